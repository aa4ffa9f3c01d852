// The colour pane on the started window: in a frame holding «Hello world»,
// "world" selected in the text tool, a click on the fill swatch shows the
// pane in hue mode; a pick on its bar and its field colours "world" alone,
// the main window's strips follow, and the runs survive a save and reopen.
// The pane's border toggle drives the main window's.
#include "core/state_resources.h"
#include "document/mod_Creation.h"
#include "document/mod_Fichier.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "support/text_road.h"
#include "support/window_fixture.h"
#include "text/mod_Texte.h"
#include "ui/bascule_bordure.h"
#include "ui/frmColorPicker.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QRadioButton>
#include <QTest>
#include <cmath>

namespace d = mod_Declaration;

namespace {

using namespace tool_modes;
using qbtest::DansCaractere;

class ColourPaneRoadTest : public StartedWindowTest {
protected:
    void ResetState() override {
        StartedWindowTest::ResetState();
        d::Objets.assign(1, ObjetDessin{});
        d::ObjetCourant = 0;
        d::ModeCouleurBordure = vb::False;
        d::FormatEnAttente = vb::False;
    }
    void TearDown() override {
        d::SelRunDebut = d::SelPosDebut = d::SelRunFin = d::SelPosFin = 0;
        d::FormatEnAttente = vb::False;
        d::ModeCouleurBordure = vb::False;
        StartedWindowTest::TearDown();
    }
};

TEST_F(ColourPaneRoadTest, APickColoursTheSelectedWordAndSurvivesASave) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    qbtest::VueUnPourUn();
    const int32_t n = qbtest::CadreTexteArial(QStringLiteral("Hello world"));
    const QString chemin = home.root() + "/couleur.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_EQ(d::Objets.size(), size_t(n) + 1);
    qb::CommandBarControl* texte = window->CommandBars->FindControl(2009);
    ASSERT_NE(texte, nullptr);
    window->CommandBars_Execute(*texte);
    ASSERT_EQ(d::ModeOutil, OutilTexte);
    mod_Texte::CalculerRegionsCaracteres(n);

    // 1. "world" selected from the keyboard.
    const QPoint avantWorld = DansCaractere(n, 6, 0.2);
    QTest::mouseMove(window->picDraw, avantWorld);
    QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, avantWorld);
    QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, avantWorld);
    QTest::keyClick(window->picDraw, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(d::SelPosDebut, 6);
    ASSERT_EQ(d::SelPosFin, 11);

    // 2. The fill swatch shows the pane, in hue mode.
    window->lblFillColor_Click();
    frmColorPicker* pane = frmColorPicker::Instance();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    EXPECT_TRUE(pane->optHue->isChecked());

    // 3. Hue 0 on the bar, then full saturation and half brightness.
    pane->resize(400, 600);
    pane->Form_Resize();
    pane->imgBar_MouseDown(1, 5, 212);
    pane->imgBar_MouseUp(1);
    pane->imgRect_MouseDown(1, 347, 106);
    pane->imgRect_MouseUp(1);

    // 4. "world" is dark red, "Hello" as it was; the strips show red.
    const ObjetDessin& o = d::Objets[size_t(n)];
    ASSERT_EQ(o.Runs.size(), 2u);
    // The layout carries the space that ends a run over to the next run.
    EXPECT_EQ(o.Runs[0].Texte, QStringLiteral("Hello"));
    EXPECT_EQ(o.Runs[0].Couleur, RunTexte{}.Couleur); // the colour the frame was made with
    EXPECT_EQ(o.Runs[1].Texte, QStringLiteral(" world"));
    EXPECT_EQ(o.Runs[1].Couleur, 0x000080);
    EXPECT_EQ(d::CouleurRemplissage, 0x000080u);
    EXPECT_FLOAT_EQ(d::TeinteCourante, 240);

    // 5. Saved, closed and reopened: the same runs.
    const std::vector<RunTexte> runs = o.Runs;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_EQ(d::Objets.size(), size_t(n) + 1);
    const ObjetDessin& relu = d::Objets[size_t(n)];
    ASSERT_EQ(relu.Runs.size(), runs.size());
    for (size_t r = 0; r < runs.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(relu.Runs[r].Texte, runs[r].Texte);
        EXPECT_TRUE(mod_Texte::ComparerStylesRuns(relu.Runs[r], runs[r]));
    }
}

TEST_F(ColourPaneRoadTest, ThePanesBorderToggleDrivesTheMainWindowsImages) {
    window->lblFillColor_Click();
    frmColorPicker* pane = frmColorPicker::Instance();
    ASSERT_NE(pane, nullptr);
    BasculeBordure& principale = d::VarianteRuban15 ? *window->imgBorderColor15 : *window->imgBorderColor;
    pane->imgBorderColor_Click(1);
    EXPECT_TRUE(vb::IsTrue(d::ModeCouleurBordure));
    EXPECT_TRUE(pane->picReference->isHidden());
    EXPECT_FALSE(principale.Visible(1));
    EXPECT_FALSE(principale.Visible(0));
    pane->imgBorderColor_Click(2);
    EXPECT_FALSE(vb::IsTrue(d::ModeCouleurBordure));
    EXPECT_TRUE(principale.Visible(1));
    EXPECT_TRUE(principale.Visible(0));
}

} // namespace
