#include "app/mod_Ouverture.h"
#include "core/PreferencesFichier.h"
#include "document/command_ids.h"
#include "core/state_preferences.h"
#include "i18n/captions_propres.h"
#include "i18n/state_captions.h"
#include "platform/dialogs.h"
#include "platform/spin_edit.h"
#include "support/numbered_captions.h"
#include "support/temp_home.h"
#include "support/window_fixture.h"
#include "templates/frm_QRCode.h"
#include "ui/frm_Langue.h"
#include "ui/frm_Repere.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;

// The dialog over a program folder holding the given language files.
class LanguageDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetNumberedCaptions();
        D::Preferences = PreferencesFichier();
        qputenv("QB_PROGRAM_FOLDER", home_.programFolder().toLocal8Bit());
        QDir().mkpath(home_.programFolder() + "/Langue");
        for (const char* name : {"Deutsch.txt", "English.txt", "Français.txt", "Spanish.txt"}) AddFile(name);
    }
    void TearDown() override {
        if (frm_Langue* dialog = frm_Langue::Instance()) delete dialog;
        D::Captions.clear();
        D::Preferences = PreferencesFichier();
    }
    void AddFile(const QString& name) {
        QFile f(home_.programFolder() + "/Langue/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    static frm_Langue& Open(const QString& stored) {
        D::Preferences.FichierLangue = stored.leftJustified(PreferencesFichier::LongueurLangue, ' ');
        frm_Langue::AfficherEnfant(nullptr);
        return *frm_Langue::Instance();
    }
    static QString Selected(frm_Langue& d) {
        const auto items = d.lstLangue->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    }
    static void Choose(frm_Langue& d, const QString& name) {
        const auto found = d.lstLangue->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        d.lstLangue->setCurrentItem(found.first());
    }

    TempHome home_;
    qb::DialogScript script_;
};

TEST_F(LanguageDialogTest, OpensWithItsTextsAndTheStoredNameSelected) {
    frm_Langue& d = Open("English.txt");
    EXPECT_EQ(d.windowTitle(), "  #608");
    EXPECT_EQ(d.cmdAppliquer->text(), "#609");
    EXPECT_EQ(d.cmdAnnuler->text(), "#610");
    EXPECT_EQ(d.lstLangue->count(), 4);
    EXPECT_EQ(Selected(d), "English.txt");
    EXPECT_TRUE(d.cmdAppliquer->isEnabled());
}

// Nothing selected: Apply stays disabled, so no empty name can reach the
// preferences and break the next start.
TEST_F(LanguageDialogTest, ApplyWaitsForAChoice) {
    for (const char* stored : {"Français", "english.txt", ""}) {
        frm_Langue& d = Open(stored);
        EXPECT_EQ(Selected(d), QString()) << stored;
        EXPECT_FALSE(d.cmdAppliquer->isEnabled()) << stored;
        d.cmdAppliquer_Click();
        EXPECT_EQ(D::Preferences.FichierLangue.trimmed(), QString::fromUtf8(stored)) << "nothing stored";
        Choose(d, "Deutsch.txt");
        EXPECT_TRUE(d.cmdAppliquer->isEnabled());
        delete &d;
    }
    EXPECT_TRUE(script_.asked().empty());
}

TEST_F(LanguageDialogTest, ApplyStoresThePaddedNameAndSaysItTakesEffectAtTheNextStart) {
    const auto captions = D::Captions;
    frm_Langue& d = Open("Français.txt");
    Choose(d, "Spanish.txt");
    script_.answerMessage(vb::vbOK);
    d.cmdAppliquer->click();
    EXPECT_EQ(D::Preferences.FichierLangue, "Spanish.txt         ");
    ASSERT_EQ(script_.asked().size(), 1u);
    EXPECT_EQ(script_.asked()[0].text, "#202");
    EXPECT_EQ(script_.asked()[0].style, vb::vbOKOnly);
    EXPECT_EQ(D::Captions, captions) << "the running interface keeps its language";
    EXPECT_TRUE(WaitFor([] { return frm_Langue::Instance() == nullptr; }));
}

// A name that does not fit the stored field is refused rather than cut: a
// cut name would make the next start fall back to French.
TEST_F(LanguageDialogTest, ANameLongerThanTheStoredFieldIsRefused) {
    AddFile("Portugues-Brasileiro.txt"); // 24 characters
    AddFile("Portugues-Europ.txt");      // 19 characters: fits
    frm_Langue& d = Open("English.txt");
    Choose(d, "Portugues-Brasileiro.txt");
    script_.answerMessage(vb::vbOK);
    d.cmdAppliquer_Click();
    EXPECT_EQ(D::Preferences.FichierLangue.trimmed(), "English.txt");
    ASSERT_EQ(script_.asked().size(), 1u);
    EXPECT_EQ(script_.asked()[0].text,
              captions_propres::Texte(captions_propres::NomLangueTropLong).arg(PreferencesFichier::LongueurLangue));
    EXPECT_EQ(frm_Langue::Instance(), &d) << "the dialog stays open for another choice";

    Choose(d, "Portugues-Europ.txt");
    script_.answerMessage(vb::vbOK);
    d.cmdAppliquer_Click();
    EXPECT_EQ(D::Preferences.FichierLangue, "Portugues-Europ.txt ");
}

// Opened from the main window (a window of its own at the screen's corner) or
// with no owner, the dialog shows at the centre of the screen's free area.
TEST_F(LanguageDialogTest, OpensCentredOnTheScreen) {
    for (const bool avecFenetre : {true, false}) {
        SCOPED_TRACE(avecFenetre);
        QWidget fenetre;
        fenetre.setGeometry(0, 0, 640, 480);
        if (avecFenetre) fenetre.show();
        frm_Langue::AfficherEnfant(avecFenetre ? &fenetre : nullptr);
        frm_Langue* d = frm_Langue::Instance();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(d->isVisible());
        ASSERT_NE(d->screen(), nullptr);
        // The frame the window system adds is not known before the window
        // shows: the window may stand off centre by as much.
        const QSize cadre = d->frameGeometry().size() - d->geometry().size() + QSize(1, 1);
        const QPoint ecart = d->frameGeometry().center() - d->screen()->availableGeometry().center();
        EXPECT_LE(std::abs(ecart.x()), cadre.width()) << ecart.x();
        EXPECT_LE(std::abs(ecart.y()), cadre.height()) << ecart.y();
        delete d;
    }
}

TEST_F(LanguageDialogTest, CancelStoresNothing) {
    frm_Langue& d = Open("English.txt");
    Choose(d, "Deutsch.txt");
    d.cmdAnnuler->click();
    EXPECT_EQ(D::Preferences.FichierLangue.trimmed(), "English.txt");
    EXPECT_TRUE(script_.asked().empty());
}

// The whole cycle: a French start, English chosen in the dialog, the program
// closed and started again in English.
class LanguageRestartTest : public StartedWindowTest {
protected:
    // The English run's own messages must not outlive this test.
    void TearDown() override {
        StartedWindowTest::TearDown();
        captions_propres::Retenir({});
    }
};

TEST_F(LanguageRestartTest, TheChosenLanguageShowsAfterTheNextStart) {
    ASSERT_EQ(D::Langue, 0);
    frm_Langue::AfficherEnfant(window);
    frm_Langue* d = frm_Langue::Instance();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "  Langue");
    const auto english = d->lstLangue->findItems("English.txt", Qt::MatchExactly);
    ASSERT_EQ(english.size(), 1);
    d->lstLangue->setCurrentItem(english.first());
    script.answerMessage(vb::vbOK);
    d->cmdAppliquer->click();
    EXPECT_EQ(D::Captions[608], "Langue") << "still French until the next start";

    mod_Declaration::DelaiOuvertureEcoule = true;
    window->close();
    mod_Ouverture::LibererFenetres();
    ResetState();

    mod_Ouverture::Main();
    window = mod_Ouverture::FenetrePrincipale();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitFor([] { return mod_Declaration::OuvertureTerminee; }));
    mod_Declaration::DelaiOuvertureEcoule = true;
    EXPECT_EQ(D::Langue, 1);
    frm_Langue::AfficherEnfant(window);
    d = frm_Langue::Instance();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "  Language");
    EXPECT_EQ(d->cmdAnnuler->text(), "Cancel");
    const auto selected = d->lstLangue->selectedItems();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first()->text(), "English.txt");
    delete d;
}

// The windows opened over the canvas by their commands take the keys at
// once: active, with the focus in their first field, so that what is typed
// reaches them and not the canvas's tool keys.
class ChildWindowKeysTest : public StartedWindowTest {};

TEST_F(ChildWindowKeysTest, EachWindowOpensActiveWithTheFocusInItsFirstField) {
    struct Cas {
        const char* nom;
        int32_t commande;
        std::function<QWidget*()> fenetre;
        std::function<QWidget*()> champ;
    };
    const Cas cas[] = {
        {"QR code", command_ids::QRCode, [] { return frm_QRCode::Instance(); },
         [] { return frm_QRCode::Instance()->Text1; }},
        {"language", command_ids::LanguageWindow, [] { return frm_Langue::Instance(); },
         [] { return frm_Langue::Instance()->lstLangue; }},
        {"layout grid", command_ids::LayoutGrid, [] { return frm_Repere::Instance(); },
         [] { return frm_Repere::Instance()->SpinV; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        window->picDraw->setFocus();
        LigneCommande(c.commande);
        QWidget* f = c.fenetre();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        EXPECT_EQ(QApplication::focusWidget(), c.champ());
        if (auto* compte = qobject_cast<QSpinBox*>(c.champ())) {
            // A count typed at once replaces the one shown.
            QTest::keyClicks(compte, QStringLiteral("12"));
            EXPECT_EQ(compte->text(), QStringLiteral("12"));
        }
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(c.fenetre(), nullptr);
    }
}

} // namespace
