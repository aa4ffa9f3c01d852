// The words of a text on the started window: Ctrl+F finds, Ctrl+H replaces
// all, Ctrl+Shift+S writes the text as TXT and as RTF, and leaving text
// editing closes the two windows; outside text editing Ctrl+H does nothing
// and the find command opens the object search.
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "support/text_road.h"
#include "support/window_fixture.h"
#include "text/frm_RechercherTexte.h"
#include "text/mod_Texte.h"
#include "ui/frm_Rechercher.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace d = mod_Declaration;

namespace {

using namespace tool_modes;

class TextWordsRoadTest : public StartedWindowTest {
protected:
    void ResetState() override {
        StartedWindowTest::ResetState();
        d::Objets.assign(1, ObjetDessin{});
        d::ObjetCourant = 0;
        d::SourisEnfoncee = vb::False;
    }
    void TearDown() override {
        d::SelRunDebut = d::SelPosDebut = d::SelRunFin = d::SelPosFin = 0;
        d::DossierPhotos.clear();
        StartedWindowTest::TearDown();
    }
    void Touche(Qt::Key touche, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(window->picDraw, touche, mod);
        QCoreApplication::processEvents();
    }
    // A frame holding the text, edited with the caret at its start.
    int32_t Editer(const QString& texte) {
        window->resize(1200, 900);
        QCoreApplication::processEvents();
        qbtest::VueUnPourUn();
        const int32_t n = qbtest::CadreTexteArial(texte);
        Commande(2009);
        EXPECT_EQ(d::ModeOutil, OutilTexte);
        mod_Texte::CalculerRegionsCaracteres(n);
        const QPoint p = qbtest::DansCaractere(n, 0, 0.1);
        QTest::mouseMove(window->picDraw, p);
        QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, p);
        EXPECT_EQ(d::ObjetCourant, n);
        Selection(0, 0);
        return n;
    }
    static void Selection(int32_t debut, int32_t fin) {
        d::SelRunDebut = d::SelRunFin = 0;
        d::SelPosDebut = debut;
        d::SelPosFin = fin;
    }
    static std::array<int32_t, 4> Sel() { return {d::SelRunDebut, d::SelPosDebut, d::SelRunFin, d::SelPosFin}; }
};

TEST_F(TextWordsRoadTest, FindReplaceAndSaveTheText) {
    const int32_t n = Editer(QStringLiteral("Teh wrod is here. Teh end."));

    // Ctrl+F with a caret: an empty box; "end" and Enter select it, the
    // focus on "Rechercher".
    Touche(Qt::Key_F, Qt::ControlModifier);
    frm_RechercherTexte* f = frm_RechercherTexte::Instance();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->txtRecherche->text().isEmpty());
    EXPECT_EQ(f->parentWidget(), window);
    f->txtRecherche->setText("end");
    f->txtRecherche->setFocus();
    QTest::keyClick(f->txtRecherche, Qt::Key_Return);
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 22, 0, 25}));
    EXPECT_EQ(f->focusWidget(), f->cmdRecherche);

    // Ctrl+H with "Teh" selected: the box holds it; replace all.
    Selection(0, 3);
    Touche(Qt::Key_H, Qt::ControlModifier);
    frm_RemplacerTexte* r = frm_RemplacerTexte::Instance();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->txtRecherche->text(), "Teh");
    EXPECT_FALSE(r->chkCasse->isChecked());
    r->txtRemplacement->setText("The");
    QTest::mouseClick(r->cmdRemplacerTout, Qt::LeftButton);
    EXPECT_EQ(d::Objets[size_t(n)].Runs[0].Texte, "The wrod is here. The end.");
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 0, 0, 0}));

    // Closed with its box ticked, reopened by the command: unticked.
    r->chkCasse->setChecked(true);
    QTest::mouseClick(r->cmdFermer, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(frm_RemplacerTexte::Instance(), nullptr);
    Commande(command_ids::ReplaceText);
    ASSERT_NE(frm_RemplacerTexte::Instance(), nullptr);
    EXPECT_FALSE(frm_RemplacerTexte::Instance()->chkCasse->isChecked());

    // Ctrl+Shift+S (the text menu's save row runs the same): TXT, then RTF.
    d::DossierPhotos = home.root();
    for (const char* nom : {"/mots.txt", "/mots.rtf"}) {
        script.answerFile(home.root() + nom);
        Touche(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_FALSE(script.asked().empty());
        EXPECT_EQ(script.asked().back().kind, qb::ScriptedDialog::Kind::SaveFile) << script.asked().back().text.toStdString();
    }
    EXPECT_EQ(ReadTestFile(home.root() + "/mots.txt"), "The wrod is here. The end.\r\n");
    std::vector<RunTexte> relus;
    ASSERT_TRUE(mod_Texte::RunsDepuisRTF(ReadTestFile(home.root() + "/mots.rtf"), relus));
    ASSERT_EQ(relus.size(), 1u);
    EXPECT_EQ(relus[0].Texte, "The wrod is here. The end.");
    EXPECT_EQ(relus[0].NomPolice, "Arial");
    EXPECT_EQ(relus[0].Taille, 20);

    // Leaving text editing closes both windows.
    // (once the saving indicator, which holds the commands back, is gone)
    ASSERT_TRUE(WaitFor([this] { return !window->picSave->isVisible(); }));
    Commande(command_ids::ToolFirst);
    ASSERT_NE(d::ModeOutil, OutilTexte);
    QCoreApplication::processEvents();
    EXPECT_EQ(frm_RechercherTexte::Instance(), nullptr);
    EXPECT_EQ(frm_RemplacerTexte::Instance(), nullptr);

    // Outside text editing: Ctrl+H does nothing, the find command opens the
    // object search.
    Touche(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(frm_RemplacerTexte::Instance(), nullptr);
    Commande(command_ids::Search);
    EXPECT_EQ(frm_RechercherTexte::Instance(), nullptr);
    EXPECT_NE(frm_Rechercher::Instance(), nullptr);
    frm_Rechercher::Decharger();
    EXPECT_EQ(script.unexpected(), 0);
}

} // namespace
