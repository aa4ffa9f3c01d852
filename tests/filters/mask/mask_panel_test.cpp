// The mask-filter panel's own rules: the sensitivity steps over the brush
// opacity, the reduced copy's size, the grey of the mask brush, the linear
// gradient's intermediate points and the commands' states by mask kind.
#include "filters/mask/frm_MaskFiltre.h"

#include "core/state_resources.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "filters/mask/mask_fixture.h"
#include "i18n/mod_Caption.h"
#include "i18n/state_captions.h"
#include "platform/command_bars.h"
#include "platform/slider.h"
#include "platform/task_panel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;

TEST(MaskPanelRules, TheSensitivityStepOfABrushOpacityAndBack) {
    struct Cas {
        int32_t opacite, etape;
    };
    // The step is the count of table opacities strictly below the given one: 190 has nine below it
    // and shows 9, 191 has ten and shows 10. The pairs 190/191, 100/101, 70/71 and 20/21 try both
    // sides of a limit.
    for (const Cas c : {Cas{255, 10}, Cas{191, 10}, Cas{190, 9}, Cas{101, 8}, Cas{100, 7}, Cas{71, 7}, Cas{70, 6},
                        Cas{21, 1}, Cas{20, 0}, Cas{1, 0}})
        EXPECT_EQ(frm_MaskFiltre::EtapeSensibilite(c.opacite), c.etape) << c.opacite;
    const std::array<int32_t, 11> opacites{20, 25, 30, 35, 40, 50, 70, 100, 140, 190, 255};
    for (int32_t etape = 0; etape <= 10; ++etape) {
        EXPECT_EQ(frm_MaskFiltre::OpaciteEtape(etape), opacites[size_t(etape)]);
        // Every step's own opacity shows that step again, except where the test is strict.
        EXPECT_EQ(frm_MaskFiltre::EtapeSensibilite(frm_MaskFiltre::OpaciteEtape(etape) + 1), std::min(etape + 1, 10));
    }
}

TEST(MaskPanelRules, TheReducedCopyFollowsThePreviewDiagonalAndNeverGrows) {
    struct Cas {
        int32_t w, h, diagonale;
        QSize attendue;
    };
    // The expected sizes fit a diagonal of 0.8 x 1280 = 1024. 4000 x 3000 has a diagonal of 5000,
    // so the factor is 0.2048 and 819.2 x 614.4 becomes 819 x 614. 400 x 300 has a diagonal of
    // 500, under the limit, and keeps its size.
    for (const Cas c : {Cas{4000, 3000, 1280, {819, 614}}, Cas{400, 300, 1280, {400, 300}}, Cas{1, 1, 1280, {1, 1}},
                        Cas{6000, 4000, 1280, {852, 568}}})
        EXPECT_EQ(frm_MaskFiltre::TailleCopieReduite(c.w, c.h, c.diagonale), c.attendue) << c.w << "x" << c.h;
}

// The panel made without loading it: its controls and handlers alone.
class MaskPanelControls : public mask_fixture::MasqueTest {
protected:
    // The handlers write to shared state that outlives the panel, so these values are put back for
    // the next test, after the panel itself is gone.
    void TearDown() override {
        delete panneau;
        D::NbPointsMasque = 0;
        D::PositionPointMasque1 = 0.5f;
        D::PositionPointMasque2 = 0.3f;
        D::Objets.clear();
        D::ObjetCourant = 0;
        D::CouleurRemplissage = 0;
        D::RougeRemplissage = D::VertRemplissage = D::BleuRemplissage = 0;
        D::OpacitePinceau = 255;
        mask_fixture::MasqueTest::TearDown();
    }
    // Made with the fixture, before SetUp runs, and owned by it. gtest builds a new fixture for
    // each test, so no panel is carried over.
    frm_MaskFiltre* panneau = new frm_MaskFiltre(nullptr);
};

TEST_F(MaskPanelControls, TheGreySliderReleasedHalfWayRoundsToEvenAndShowsTheLowerWhole) {
    // 127.5 lies halfway and goes to the even 128, 0x80 in each channel; 126.5 below goes to the
    // even 126, where rounding half up would give 127.
    panneau->SliderCouleur->SetPosition(127.5);
    panneau->SliderCouleur_OnMouseUp();
    EXPECT_EQ(D::CouleurRemplissage, 0x808080u);
    EXPECT_EQ(D::RougeRemplissage, 128);
    EXPECT_EQ(D::VertRemplissage, 128);
    EXPECT_EQ(D::BleuRemplissage, 128);
    // The text truncates the slider's position, so it shows 127 while the stored grey is 128.
    EXPECT_EQ(panneau->txtCouleur->text(), "127");
    panneau->SliderCouleur->SetPosition(126.5);
    panneau->SliderCouleur_OnMouseUp();
    EXPECT_EQ(D::RougeRemplissage, 126);
}

TEST_F(MaskPanelControls, TheSensitivitySliderSetsTheBrushOpacity) {
    panneau->SliderOpacite->SetPosition(6);
    panneau->SliderOpacite_OnMouseUp();
    EXPECT_EQ(D::OpacitePinceau, 70);
    EXPECT_EQ(panneau->txtOpacite->text(), "6");
}

TEST_F(MaskPanelControls, TheLinearOptionsPlaceTheIntermediatePoints) {
    D::Objets.resize(2);
    // The current object is found by its index, so index 1 needs a list of two.
    D::ObjetCourant = 1;
    D::Objets[1].CadreRemplissage[0] = {0, 0};
    D::Objets[1].CadreRemplissage[1] = {100, 0};
    panneau->optLineaire_Click(2);
    EXPECT_EQ(D::NbPointsMasque, 2);
    EXPECT_FLOAT_EQ(D::PositionPointMasque1, 0.7f);
    // A position counts back from the frame's second point: 0.7 lands at 100 x (1 - 0.7) = 30 and
    // 0.3 at 70.
    EXPECT_FLOAT_EQ(D::PointMasqueRemplissage1.X, 30);
    EXPECT_FLOAT_EQ(D::PointMasqueRemplissage1.Y, 0);
    EXPECT_FLOAT_EQ(D::PositionPointMasque2, 0.3f);
    EXPECT_FLOAT_EQ(D::PointMasqueRemplissage2.X, 70);
    panneau->optLineaire_Click(1);
    EXPECT_EQ(D::NbPointsMasque, 1);
    // Going from two points to one moves the first back to the middle instead of leaving it at
    // 0.7.
    EXPECT_FLOAT_EQ(D::PositionPointMasque1, 0.5f);
    EXPECT_FLOAT_EQ(D::PointMasqueRemplissage1.X, 50);
}

TEST_F(MaskPanelControls, TheTransformCommandOnlyForPicturesAndPaintedMasksInTheMaskView) {
    struct Cas {
        int32_t type;
        vb::Bool16 vue;
        bool transformer, autres;
    };
    // The panel is not loaded: its states are read on a bar of the test's own.
    qb::CommandBars barres(*panneau);
    qb::CommandBar* barre = barres.Add(QStringLiteral("Standard"), 0);
    qb::CommandBarControl* transformer = barre->Add(qb::ControlType::Button, 400, QString());
    qb::CommandBarControl* vue = barre->Add(qb::ControlType::CheckBox, 401, QString());
    qb::CommandBarControl* inverser = barre->Add(qb::ControlType::CheckBox, 402, QString());
    // The transform command needs the mask view on and type 1 or 2; the other two need only a type
    // other than 0. Type 1 is tried with the view off and on, so there the view alone decides.
    for (const Cas c : {Cas{0, vb::False, false, false}, Cas{0, vb::True, false, false}, Cas{1, vb::False, false, true},
                        Cas{1, vb::True, true, true}, Cas{2, vb::True, true, true}, Cas{3, vb::True, false, true},
                        Cas{4, vb::True, false, true}}) {
        D::TypeMasque = c.type;
        D::MasqueVisible = c.vue;
        for (qb::CommandBarControl* control : {transformer, vue, inverser}) panneau->CommandBars_Update(*control);
        EXPECT_EQ(transformer->Enabled(), c.transformer) << c.type << " " << c.vue;
        EXPECT_EQ(vue->Enabled(), c.autres) << c.type;
        EXPECT_EQ(inverser->Enabled(), c.autres) << c.type;
    }
}

// Every group opened at once: the window keeps the size its load gives it
// (3700 x 5200 twips at 15 twips a pixel) and its buttons stay inside it.
TEST_F(MaskPanelControls, EveryGroupOpenKeepsTheWindowSizeAndItsButtonsInside) {
    // 3700 / 15 = 246.67 and 5200 / 15 = 346.67, rounded to 247 and 347.
    const QSize taille(247, 347);
    panneau->resize(taille);
    panneau->show();
    QCoreApplication::processEvents();
    for (int g = 1; g <= panneau->TaskPanel->GroupCount(); ++g) {
        // The loop closes no group again, so the last turn is the tightest. Group numbers start at
        // 1. The events are processed before the size is read, so that pending layout changes are
        // in it.
        panneau->TaskPanel->SetExpanded(g, true);
        QCoreApplication::processEvents();
        EXPECT_EQ(panneau->size(), taille) << "group " << g;
        for (QPushButton* bouton : {panneau->cmdConfirmer, panneau->cmdAnnuler}) {
            // The button may sit inside nested widgets, so its corner is mapped to the panel's
            // coordinates before the rectangles are compared.
            const QRect cadre(bouton->mapTo(panneau, QPoint(0, 0)), bouton->size());
            EXPECT_TRUE(bouton->isVisible()) << "group " << g;
            EXPECT_TRUE(QRect(QPoint(0, 0), taille).contains(cadre)) << "group " << g;
        }
    }
}

// The panel's texts come from the caption table by its controls' names; its
// group titles and commands keep theirs.
TEST_F(MaskPanelControls, TheCaptionTableGivesThePanelItsTexts) {
    const std::vector<QString> avant = D::Captions;
    D::Captions.clear();
    // Each caption spells its own index, so a text such as c907 tells which entry a control was
    // given.
    for (int n = 0; n < 1151; ++n) D::Captions.push_back(QStringLiteral("c%1").arg(n));
    EXPECT_TRUE(mod_Caption::TraduireForm(*panneau));
    EXPECT_EQ(panneau->windowTitle(), "c903");
    const std::pair<QString, QString> textes[] = {
        {panneau->lblNiveauMask->text(), "c904"}, {panneau->cmdOpen->text(), "c905"},
        {panneau->cmdPinceau->text(), "c907"},    {panneau->lblSoustraire->text(), "c908"},
        {panneau->lblAjouter->text(), "c909"},    {panneau->lblSensibilite->text(), "c910"},
        {panneau->cmdConfirmer->text(), "c911"},  {panneau->cmdAnnuler->text(), "c912"},
        {panneau->lblDur->text(), "c913"},        {panneau->chkExcentrer->text(), "c914"},
        {panneau->cmdOpenLast->text(), "c946"},   {panneau->cmdOpenExplorer->text(), "c953"},
        {panneau->cmdOpenRoot->text(), "c954"}};
    for (const auto& [texte, attendu] : textes) EXPECT_EQ(texte, attendu);
    // The checks above are EXPECT, which goes on after a failure, so a mismatch does not keep the
    // saved captions from being put back.
    D::Captions = avant;
}

} // namespace
