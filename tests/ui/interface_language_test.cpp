// What the user reads in the language chosen: the menu bar and the canvas
// context menu in English after an English installation, in German after
// Deutsch is chosen and the program started again; and the publication tab
// bar, whose tabs each show their own controls only, whose "fit to the
// pictures" box starts checked, whose strip shows all its tabs whole and
// whose print zoom list shows its text whole.
#include "app/mod_Ouverture.h"
#include "canvas/state_view.h"
#include "core/PreferencesFichier.h"
#include "core/state_preferences.h"
#include "document/mod_Creation.h"
#include "document/mod_UndoRedo.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "platform/command_bars.h"
#include "support/window_fixture.h"
#include "ui/frm_Langue.h"
#include "ui/state_ribbon.h"

#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include "document/state_clipboard.h"

namespace {

namespace D = mod_Declaration;

// The edit menu of the main menu bar, entry by entry, in English and German.
struct EntreeEdition {
    int32_t id;
    const char* anglais;
    const char* allemand;
};
const QString kF = QString(13, ' ') + "Ctrl+F";
const QString kH = QString(13, ' ') + "Ctrl+H";
const EntreeEdition kEdition[] = {
    {1101, "Undo", "Rückgängig"},     {1102, "Redo", "Wiederholen"},    {1103, "Cut", "Ausschneiden"},
    {1104, "Copy", "Kopieren"},       {1105, "Paste", "Einfügen"},      {1107, "Delete", "Löschen"},
    {1106, "Select all", "Alles auswählen"},
};

// Every entry of a menu and of its sub-menus, and the texts they show.
void ParcourirMenu(const QMenu& menu, const std::function<void(QAction*)>& visite) {
    for (QAction* a : menu.actions()) {
        if (a->isSeparator()) continue;
        visite(a);
        if (a->menu()) ParcourirMenu(*a->menu(), visite);
    }
}

class InterfaceLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("QB_PROGRAM_FOLDER", QB_SOURCE_RESOURCES);
        // The installer was run in English.
        ASSERT_TRUE(WriteTestFile(home.dataHome() + "/Quillobant/LangueEnglish.txt", "x"));
        Demarrer();
    }
    void TearDown() override {
        mod_Ouverture::LibererFenetres();
        ResetStartupState();
        captions_propres::Retenir({});
    }
    void Demarrer() {
        ResetStartupState();
        mod_Ouverture::Main();
        window = mod_Ouverture::FenetrePrincipale();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(WaitFor([] { return D::OuvertureTerminee; }));
        D::DelaiOuvertureEcoule = true;
    }
    // Closes the program, keeping none of the drawing, and starts it again.
    void Redemarrer() {
        script.answerMessage(vb::vbNo); // the drawn rectangles are not saved
        window->close();
        mod_Ouverture::LibererFenetres();
        Demarrer();
    }

    // The edit menu of bar 2 reads, entry by entry, the names of the language.
    void VerifierMenuEdition(bool allemand) {
        const qb::CommandBarControl* edition = window->CommandBars->Bar(2)->FindControl(101);
        ASSERT_NE(edition, nullptr);
        EXPECT_EQ(edition->Caption(), allemand ? "Bearbeiten" : "Edit");
        const qb::CommandBar* menu = edition->PopupBar();
        ASSERT_NE(menu, nullptr);
        for (const EntreeEdition& e : kEdition) {
            const qb::CommandBarControl* c = menu->FindControl(e.id);
            ASSERT_NE(c, nullptr) << e.id;
            EXPECT_EQ(c->Caption(), QString::fromUtf8(allemand ? e.allemand : e.anglais)) << e.id;
        }
        EXPECT_EQ(menu->FindControl(1109)->Caption(), (allemand ? "Suchen" : "Find") + kF);
        EXPECT_EQ(menu->FindControl(1113)->Caption(), (allemand ? "Ersetzen" : "Replace") + kH);
    }

    // A rectangle, selected; a right click on it opens the context menu.
    // Every entry has a text; choosing the copy entry copies the rectangle.
    void CopierParLeMenu(const QString& copier, const QString& coller) {
        window->resize(1000, 800);
        QCoreApplication::processEvents();
        mod_UndoRedo::SauverEtat(true);
        mod_Creation::CreerRectangle(50, 50, 200, 100);
        mod_UndoRedo::SauverEtat(true);
        const size_t avant = D::Objets.size();
        D::ObjetCourant = int32_t(avant) - 1;
        D::ModeOutil = tool_modes::OutilSelection;
        window->ChangeCommandBars(false, false);
        const QPoint sur(int(std::lround(150 * D::Zoom + D::DecalageX)), int(std::lround(100 * D::Zoom + D::DecalageY)));
        const auto choisir = [&](const QString& texte) {
            bool trouve = false;
            int entrees = 0;
            window->ChoixMenu = [&](QMenu& menu) {
                ParcourirMenu(menu, [&](QAction* a) {
                    ++entrees;
                    EXPECT_FALSE(a->text().trimmed().isEmpty()) << "an entry without a text";
                    if (!trouve && a->text() == texte && !a->menu()) {
                        trouve = true;
                        EXPECT_TRUE(a->isEnabled()) << texte.toStdString();
                        a->trigger();
                    }
                });
            };
            QTest::mouseMove(window->picDraw, sur);
            QTest::mousePress(window->picDraw, Qt::RightButton, Qt::NoModifier, sur);
            QTest::mouseRelease(window->picDraw, Qt::RightButton, Qt::NoModifier, sur);
            window->ChoixMenu = nullptr;
            EXPECT_GT(entrees, 20) << "the general menu with its sub-menus";
            EXPECT_TRUE(trouve) << texte.toStdString();
        };
        choisir(copier);
        // The internal clipboard holds the rectangle (element 0 is unused).
        ASSERT_EQ(D::ObjetsCopies.size(), 2u);
        EXPECT_EQ(D::ObjetsCopies[1].TypeObjet, D::Objets[avant - 1].TypeObjet);
        // The paste entry is offered, with its text, once something is copied.
        choisir(coller);
    }

    // The publication bar as the ribbon's publication tab shows it, with the
    // tab `onglet` of its strip chosen, the window at the size it starts with.
    qb::CommandBar& BarrePublication(int onglet) {
        auto* ruban = window->findChild<QTabBar*>(QStringLiteral("ribbonTabs"));
        EXPECT_NE(ruban, nullptr);
        if (ruban) ruban->setCurrentIndex(3);
        qb::CommandBar& barre = *window->CommandBars->Bar(8);
        barre.SelectTab(onglet);
        window->CommandBars->UpdateControls();
        QCoreApplication::processEvents();
        return barre;
    }
    // The publication bar's tab strip.
    QTabBar* BandeOnglets(const qb::CommandBar& barre) const {
        for (QTabBar* bande : window->findChildren<QTabBar*>(QStringLiteral("barTabs")))
            if (bande->count() == barre.TabCount() && bande->tabText(0) == barre.TabCaption(0)) return bande;
        return nullptr;
    }

    TempHome home;
    qb::DialogScript script;
    frm_SVG* window = nullptr;
};

TEST_F(InterfaceLanguageTest, TheMenusSpeakTheChosenLanguageBeforeAndAfterARestart) {
    ASSERT_EQ(D::Langue, 1);
    VerifierMenuEdition(false);
    CopierParLeMenu("Copy", "Paste");

    // Deutsch chosen in the language dialog takes effect at the next start.
    frm_Langue::AfficherEnfant(window);
    frm_Langue* dialogue = frm_Langue::Instance();
    ASSERT_NE(dialogue, nullptr);
    const auto deutsch = dialogue->lstLangue->findItems("Deutsch.txt", Qt::MatchExactly);
    ASSERT_EQ(deutsch.size(), 1);
    dialogue->lstLangue->setCurrentItem(deutsch.first());
    script.answerMessage(vb::vbOK);
    dialogue->cmdAppliquer->click();
    VerifierMenuEdition(false);

    Redemarrer();
    ASSERT_EQ(D::Langue, 3);
    EXPECT_EQ(D::Preferences.FichierLangue.trimmed(), "Deutsch.txt");
    VerifierMenuEdition(true);
    CopierParLeMenu("Kopieren", "Einfügen");
}

// Each tab of the publication bar shows its own controls and no other
// output's: the controls' categories are the captions of their tabs.
TEST_F(InterfaceLanguageTest, EachPublicationTabShowsOnlyItsOwnControls) {
    qb::CommandBar* onglets = window->CommandBars->Bar(8);
    ASSERT_NE(onglets, nullptr);
    ASSERT_EQ(onglets->TabCount(), 6);
    const std::vector<int32_t> impression = {25910, 25911, 25912, 25913, 25923, 25914, 25915, 25921, 25916,
                                             25917, 25918, 25919, 1012,  0,     25930};
    const std::vector<std::vector<int32_t>> attendus = {
        {0, 25101, 25102, 25103, 0, 1012, 0, 25200, 25203, 25302, 25204, 25300, 0, 25205, 25201, 0, 25350, 0, 25701,
         0, 25530, 25360, 25361, 0, 25370, 25371, 0},
        {0, 25101, 25102, 0, 1012, 0, 25842},
        {0, 1012, 0, 25840},
        {0, 1012, 0, 25841},
        {0, 25101, 25102, 25103, 0, 1012},
        impression,
    };
    for (int t = 0; t < 6; ++t) {
        onglets->SelectTab(t);
        std::vector<int32_t> montres;
        for (int i = 1; i <= onglets->Count(); ++i) {
            const qb::CommandBarControl* c = onglets->Control(i);
            if (c->Visible() && onglets->ShowsCategory(c->Category())) montres.push_back(c->Id());
        }
        EXPECT_EQ(montres, attendus[size_t(t)]) << "tab " << t << ", " << onglets->TabCaption(t).toStdString();
    }
}

// A new start shows "fit to the pictures" (25350) checked, on the bar as in
// the state the commands read.
TEST_F(InterfaceLanguageTest, FitToThePicturesStartsChecked) {
    qb::CommandBar& barre = BarrePublication(0);
    EXPECT_EQ(D::OptionRegionPublication, vb::True);
    qb::CommandBarControl* ajuster = barre.FindControl(25350);
    ASSERT_NE(ajuster, nullptr);
    EXPECT_TRUE(ajuster->Checked());
    auto* case25350 = qobject_cast<QToolButton*>(ajuster->Widget(nullptr));
    ASSERT_NE(case25350, nullptr);
    EXPECT_TRUE(case25350->isChecked());
}

// On each tab the strip shows all six tabs whole, the bar's row being cut
// instead; a "»" shown at the bar's end always has something in its menu.
TEST_F(InterfaceLanguageTest, ThePublicationStripShowsAllItsTabsOnEachTab) {
    for (int onglet = 0; onglet < 6; ++onglet) {
        qb::CommandBar& barre = BarrePublication(onglet);
        const QTabBar* bande = BandeOnglets(barre);
        ASSERT_NE(bande, nullptr);
        ASSERT_TRUE(bande->isVisible());
        EXPECT_GE(bande->width(), bande->sizeHint().width()) << "tab " << onglet;
        for (int i = 0; i < bande->count(); ++i)
            EXPECT_TRUE(bande->rect().contains(bande->tabRect(i))) << "tab " << onglet << ", tab rectangle " << i;
        for (QToolButton* suite : window->findChildren<QToolButton*>(QStringLiteral("suiteDeBarre"))) {
            if (!suite->isVisible()) continue;
            Q_EMIT suite->menu()->aboutToShow();
            EXPECT_FALSE(suite->menu()->actions().isEmpty()) << "tab " << onglet;
        }
    }
}

// Zoomed in twice, the print preview's zoom list shows its whole text, the
// style's arrow beside it.
TEST_F(InterfaceLanguageTest, ThePrintZoomListShowsItsWholeText) {
    qb::CommandBar& barre = BarrePublication(5);
    auto* zoomAvant = qobject_cast<QToolButton*>(barre.FindControl(25911)->Widget(nullptr));
    ASSERT_NE(zoomAvant, nullptr);
    zoomAvant->click();
    zoomAvant->click();
    QCoreApplication::processEvents();
    auto* liste = qobject_cast<QComboBox*>(barre.FindControl(25913)->Widget(nullptr));
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(liste->isVisible());
    ASSERT_EQ(barre.FindControl(25913)->Text(), QStringLiteral("121%"));
    // A text not among the entries shows as the list's placeholder.
    const QString montre = liste->currentIndex() < 0 ? liste->placeholderText() : liste->currentText();
    ASSERT_EQ(montre, QStringLiteral("121%"));
    QStyleOptionComboBox option;
    option.initFrom(liste);
    option.editable = liste->isEditable();
    option.frame = liste->hasFrame();
    const QRect champ =
        liste->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, liste);
    // The label is drawn one pixel in from each side of the field.
    EXPECT_GE(champ.width() - 2, liste->fontMetrics().horizontalAdvance(montre));
}

} // namespace
