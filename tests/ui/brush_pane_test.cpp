// The brush pane: its task panel, the dynamics options and the globals they
// write, the opacity slider of the brush and of the correction brush, the
// reset, the resize rule and F1.
#include "ui/frm_Brush.h"

#include "brushes/brush_pane.h"
#include "brushes/frm_CurseurMenu.h"
#include "brushes/state_brushes.h"
#include "brushes/state_stroke.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "i18n/mod_Aide.h"
#include "platform/slider.h"
#include "platform/task_panel.h"
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "document/state_transformation.h"
#include "filters/mask/state_mask.h"
#include "platform/thumbnail_list.h"
#include "support/numbered_captions.h"
#include "support/temp_home.h"
#include "ui/frm_Curseur.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

namespace D = mod_Declaration;

// Fixture around one live pane. The pane's options live in process-wide globals which outlast a
// test, so SetUp puts those the cases start from at known values and TearDown puts back what the
// cases may have changed.
class BrushPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetNumberedCaptions();
        D::ModeOutil = tool_modes::OutilRetouche;
        D::SousModeOutil = tool_modes::RetouchePinceau;
        D::ModePinceau = 0;
        D::OpacitePinceau = 255;
        D::OpaciteCorrecteur = 80;
        D::RotationAleatoire = D::TailleAleatoire = vb::True;
        D::RotationPinceau = D::RotationPression = D::TaillePression = vb::False;
        D::TailleActive = vb::False;
        // Made after the assignments above, so the pane meets the starting values if it reads or
        // writes these globals while it is being built.
        volet = std::make_unique<frm_Brush>();
    }
    void TearDown() override {
        // The pane goes first, so none of its handlers can run after the values below are put
        // back.
        volet.reset();
        D::ModeOutil = 0;
        D::SousModeOutil = 0;
        D::ModePinceau = 0;
        D::OpacitePinceau = 255;
        D::OpaciteCorrecteur = 80;
        // SetUp does not set the hardness, the three levels, the flips, the passes, the ellipse
        // ratio or the angle. This restore alone keeps one case's values out of the next, so a new
        // test that changes another global has to add it here.
        D::DuretePinceau = 0;
        D::NiveauDispersion = D::NiveauRotation = D::NiveauTaille = 0;
        D::DispersionActive = D::RotationActive = D::TailleActive = vb::False;
        D::RotationAleatoire = D::TailleAleatoire = vb::True;
        D::RotationPinceau = D::RotationPression = D::TaillePression = D::DispersionPression = vb::False;
        D::PinceauFlipX = D::PinceauFlipY = D::Option3148 = D::OpacitePression = vb::False;
        D::PassesAquarelle = 4;
        D::RapportEllipsePinceau = 100;
        D::AnglePinceau = 0;
    }
    std::unique_ptr<frm_Brush> volet;
};

TEST_F(BrushPaneTest, TheTaskPanelHasFiveCollapsedGroupsAddressedByPosition) {
    // The static calls further down take no pane, and reach the one the fixture built through this
    // instance.
    EXPECT_EQ(frm_Brush::Instance(), volet.get());
    volet->CreateTaskPanel();
    qb::TaskPanel& panneau = *volet->TaskPanel;
    struct Groupe {
        int32_t id;
        QString titre;
        QWidget* conteneur;
    };
    // The ids skip 8202, so an id cannot be worked out from a position: position 3 is id 8203. The
    // last title is plain text, not a numbered caption like the other four.
    const Groupe attendus[] = {{8200, "#145", volet->cnrCurseur},
                               {8201, "#146", volet->cnrDynamique},
                               {8203, "#147", volet->cnrTexture},
                               {8204, "#148", volet->cnrMotif},
                               {8205, "Masques", volet->cnrMask}};
    ASSERT_EQ(panneau.GroupCount(), 5);
    for (int i = 1; i <= 5; ++i) {
        // Panel positions start at 1 and the table at 0: position 1 is row 0, id 8200.
        const Groupe& g = attendus[i - 1];
        EXPECT_EQ(panneau.GroupId(i), g.id) << i;
        EXPECT_EQ(panneau.Caption(i), g.titre) << i;
        EXPECT_EQ(panneau.Content(i), g.conteneur) << i;
        EXPECT_FALSE(panneau.Expanded(i)) << i;
    }
    // The first group hosts a tip editor of its own.
    EXPECT_NE(dynamic_cast<frm_Curseur*>(panneau.Content(1)), nullptr);

    // Callers open and close groups by position; the panel shows in picture editing only.
    frm_Brush::DeplierGroupe(3);
    EXPECT_TRUE(panneau.Expanded(3));
    // isHidden reads the panel's own state, whereas isVisible would also depend on its ancestors
    // being shown.
    EXPECT_FALSE(panneau.isHidden());
    frm_Brush::ReplierGroupe(3);
    EXPECT_FALSE(panneau.Expanded(3));
    // Writing the mode does not touch the panel by itself; AppliquerModeOutil has to be called for
    // the pane to follow it.
    D::ModeOutil = tool_modes::OutilSelection;
    frm_Brush::AppliquerModeOutil();
    EXPECT_TRUE(panneau.isHidden());
    // The main window's group service reaches the pane.
    main_window::Services().DeplierGroupePinceaux = [](int32_t g) { frm_Brush::DeplierGroupe(g); };
    // The call goes through the service table to the lambda and from there to the pane. The table
    // is global, so the entry is emptied again right after.
    main_window::DeplierGroupePinceaux(1);
    main_window::Services().DeplierGroupePinceaux = nullptr;
    // The tool is still the selection here, so a group opens by position outside picture editing
    // too.
    EXPECT_TRUE(panneau.Expanded(1));
}

TEST_F(BrushPaneTest, TheControlsCarryTheirCaptions) {
    const std::pair<QWidget*, QString> cas[] = {
        {volet->cmdReset, "#398"},           {volet->cnrDispersion, "#385"},      {volet->cnrRotation, "#386"},
        {volet->cnrTaille, "#387"},          {volet->cnrFlip, "#388"},            {volet->cnrOpacite, "#389"},
        {volet->cnrAqua, "#390"},            {volet->chkAqua, "#391"},            {volet->chkRotationPinceau, "#394"},
        {volet->chkRotationAleatoire, "#395"}, {volet->chkTailleAleatoire, "#396"}, {volet->chkFlipX, "X"},
    };
    // A group box carries its caption as title and a button as text. A control that is neither
    // leaves the string empty and fails the comparison.
    for (const auto& [controle, texte] : cas) {
        QString lu;
        if (auto* g = qobject_cast<QGroupBox*>(controle)) lu = g->title();
        if (auto* b = qobject_cast<QAbstractButton*>(controle)) lu = b->text();
        EXPECT_EQ(lu, texte) << controle->objectName().toStdString();
    }
    // The start-up state: random rotation and size on, water colour with 4 passes.
    EXPECT_TRUE(volet->chkRotationAleatoire->isChecked());
    EXPECT_TRUE(volet->chkTailleAleatoire->isChecked());
    EXPECT_EQ(volet->lblOpacite->text(), "255");
    EXPECT_EQ(volet->lblAqua->text(), "4");
}

// The exclusion is not the same in both directions for pressure: ticking pressure clears random
// rotation, but ticking random rotation afterwards leaves pressure on, as the third and fourth
// rows show.
TEST_F(BrushPaneTest, RandomRotationAndRotationAlongTheBrushExcludeEachOther) {
    struct Cas {
        const char* nom;
        // Pointers to members let the table name the boxes without a pane; each is resolved on the
        // fixture's pane inside the loop.
        QCheckBox* frm_Brush::*premier;
        QCheckBox* frm_Brush::*second;
        bool aleatoire, pinceau, pression;
    };
    const Cas cas[] = {
        {"follow after random", &frm_Brush::chkRotationAleatoire, &frm_Brush::chkRotationPinceau, false, true, false},
        {"random after follow", &frm_Brush::chkRotationPinceau, &frm_Brush::chkRotationAleatoire, true, false, false},
        {"random after pressure", &frm_Brush::chkRotationPression, &frm_Brush::chkRotationAleatoire, true, false, true},
        {"pressure after random", &frm_Brush::chkRotationAleatoire, &frm_Brush::chkRotationPression, false, false,
         true},
    };
    for (const Cas& c : cas) {
        // All three boxes start clear, so the two ticks that follow are real changes: Qt sends
        // toggled only when the state differs, and a box already ticked would run no handler.
        for (QCheckBox* b : {volet->chkRotationAleatoire, volet->chkRotationPinceau, volet->chkRotationPression})
            b->setChecked(false);
        (volet.get()->*c.premier)->setChecked(true);
        (volet.get()->*c.second)->setChecked(true);
        // Box and global are compared separately, since a handler that cleared only one of them
        // would leave the pane showing something other than what the brush uses.
        EXPECT_EQ(volet->chkRotationAleatoire->isChecked(), c.aleatoire) << c.nom;
        EXPECT_EQ(vb::IsTrue(D::RotationAleatoire), c.aleatoire) << c.nom;
        EXPECT_EQ(volet->chkRotationPinceau->isChecked(), c.pinceau) << c.nom;
        EXPECT_EQ(vb::IsTrue(D::RotationPinceau), c.pinceau) << c.nom;
        EXPECT_EQ(vb::IsTrue(D::RotationPression), c.pression) << c.nom;
    }
}

TEST_F(BrushPaneTest, SizePressureKeepsTheSizeDynamicsOnOnlyWithASizeLevel) {
    // With level 0 only the pressure holds the size dynamics on, so unticking it turns them off.
    // With level 10 the level holds them on by itself and they stay.
    for (const auto& [niveau, actif] : {std::pair{0.0, false}, std::pair{10.0, true}}) {
        volet->SliderTaille->SetPosition(niveau);
        // Ticked again in each round because the pressure box clears it; without this the second
        // round would find it already clear and prove nothing.
        volet->chkTailleAleatoire->setChecked(true);
        volet->chkTaillePression->setChecked(true);
        // Holds at level 0 as well: pressure turns the dynamics on whatever the slider says.
        EXPECT_TRUE(vb::IsTrue(D::TailleActive)) << niveau;
        EXPECT_TRUE(vb::IsTrue(D::TaillePression)) << niveau;
        EXPECT_FALSE(volet->chkTailleAleatoire->isChecked()) << "size pressure clears random size";
        volet->chkTaillePression->setChecked(false);
        // Unticking falls back on the level alone: 0 gives off, 10 gives on.
        EXPECT_EQ(vb::IsTrue(D::TailleActive), actif) << niveau;
    }
}

// Halves round to the even neighbour: 12.5 gives 12 and 33.5 gives 34. Rounding halves upward
// would give 13 for the first, so the two rows together pin the rule.
TEST_F(BrushPaneTest, SlidersWriteTheirLevelsRoundedAndTheirLabels) {
    struct Cas {
        qb::Slider* frm_Brush::*slider;
        QLabel* frm_Brush::*label;
        double position;
        int32_t* niveau;
        // Null for the water colour passes, which have no on/off global to look at.
        vb::Bool16* actif;
        int32_t attendu;
    };
    const Cas cas[] = {
        {&frm_Brush::SliderDispersion, &frm_Brush::lblDispersion, 12.5, &D::NiveauDispersion, &D::DispersionActive, 12},
        {&frm_Brush::SliderRotation, &frm_Brush::lblRotation, 33.5, &D::NiveauRotation, &D::RotationActive, 34},
        {&frm_Brush::SliderTaille, &frm_Brush::lblTaille, 0.25, &D::NiveauTaille, &D::TailleActive, 0},
        {&frm_Brush::SliderAqua, &frm_Brush::lblAqua, 50, &D::PassesAquarelle, nullptr, 50},
    };
    for (const Cas& c : cas) {
        (volet.get()->*c.slider)->SetPosition(c.position);
        EXPECT_EQ(*c.niveau, c.attendu) << c.position;
        EXPECT_EQ((volet.get()->*c.label)->text(), QString::number(c.attendu)) << c.position;
        // The switch follows the raw position, not the rounded level: the size slider at 0.25
        // writes level 0 and still turns TailleActive on.
        if (c.actif) {
            EXPECT_TRUE(vb::IsTrue(*c.actif)) << "any level above 0 turns the option on";
        }
    }
    const std::pair<QCheckBox*, vb::Bool16*> cases[] = {
        {volet->chkAqua, &D::Option3148},           {volet->chkOpacitePression, &D::OpacitePression},
        {volet->chkDispersionPression, &D::DispersionPression}, {volet->chkFlipX, &D::PinceauFlipX},
        {volet->chkFlipY, &D::PinceauFlipY},
    };
    // Each box is driven both ways, so a handler that only ever sets its global would fail on the
    // second check.
    for (const auto& [boite, global] : cases) {
        boite->setChecked(true);
        EXPECT_TRUE(vb::IsTrue(*global)) << boite->objectName().toStdString();
        boite->setChecked(false);
        EXPECT_FALSE(vb::IsTrue(*global)) << boite->objectName().toStdString();
    }
}

TEST_F(BrushPaneTest, TheOpacitySliderWritesTheCorrectionOpacityOnlyWithTheCorrectionBrush) {
    // Setting the opacity from outside moves the slider as well, and with brush mode 0 the value
    // lands in OpacitePinceau while the correction opacity keeps its 80.
    brush_pane::DefinirOpacite(120);
    EXPECT_EQ(volet->SliderOpacite->Position(), 120);
    EXPECT_EQ(D::OpacitePinceau, 120);
    EXPECT_EQ(D::OpaciteCorrecteur.load(), 80);

    // Mode 8 inside the brush sub-mode sends the same slider to the other global: 40 goes to
    // OpaciteCorrecteur and the plain brush keeps its 120. The label follows the slider in both
    // cases.
    D::ModePinceau = 8;
    volet->SliderOpacite->SetPosition(40);
    EXPECT_EQ(D::OpaciteCorrecteur.load(), 40);
    EXPECT_EQ(D::OpacitePinceau, 120);
    EXPECT_EQ(volet->lblOpacite->text(), "40");
    // Outside the brush sub-mode brush mode 8 is no correction brush.
    D::SousModeOutil = tool_modes::RetoucheMotif;
    // The mode is still 8, but the sub-mode has changed, so 60 goes to OpacitePinceau and the
    // correction opacity stays at 40. Both conditions are needed.
    volet->SliderOpacite->SetPosition(60);
    EXPECT_EQ(D::OpacitePinceau, 60);
    EXPECT_EQ(D::OpaciteCorrecteur.load(), 40);
}

TEST_F(BrushPaneTest, TheResetPutsTheDynamicsBackAndTheTipHardnessToZero) {
    // The test makes no tip editor, so the instance must have come with the pane.
    frm_Curseur* editeur = frm_Curseur::Instance();
    ASSERT_NE(editeur, nullptr);
    // Everything is moved off its reset value first; a setting left at its default would pass even
    // if the reset forgot it.
    editeur->SliderDur->SetPosition(70);
    volet->SliderDispersion->SetPosition(30);
    volet->SliderRotation->SetPosition(40);
    volet->SliderTaille->SetPosition(50);
    volet->SliderOpacite->SetPosition(90);
    volet->SliderAqua->SetPosition(9);
    // Two of these ticks have a side effect: rotation along the brush and size pressure clear the
    // random boxes, so the reset has to turn both random options on again.
    for (QCheckBox* b : {volet->chkDispersionPression, volet->chkRotationPinceau, volet->chkTaillePression,
                         volet->chkOpacitePression, volet->chkFlipX, volet->chkFlipY, volet->chkAqua})
        b->setChecked(true);
    D::RapportEllipsePinceau = 40;
    D::AnglePinceau = 1;
    // Set beforehand to show that the reset leaves the flag down whatever it was, so it cannot
    // stay up after the click.
    frm_CurseurMenu::IgnorerSliderCurseur = true;

    volet->cmdReset->click();

    for (QLabel* l : {volet->lblDispersion, volet->lblRotation, volet->lblTaille}) EXPECT_EQ(l->text(), "0");
    EXPECT_EQ(volet->lblOpacite->text(), "255");
    // The reset unticks the water colour option but does not touch its number of passes, which
    // stays at 9.
    EXPECT_EQ(volet->lblAqua->text(), "9") << "the passes are kept";
    EXPECT_TRUE(volet->chkRotationAleatoire->isChecked());
    EXPECT_TRUE(volet->chkTailleAleatoire->isChecked());
    EXPECT_TRUE(vb::IsTrue(D::RotationAleatoire) && vb::IsTrue(D::TailleAleatoire));
    for (QCheckBox* b : {volet->chkDispersionPression, volet->chkRotationPression, volet->chkRotationPinceau,
                         volet->chkTaillePression, volet->chkOpacitePression, volet->chkFlipX, volet->chkFlipY,
                         volet->chkAqua})
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    // The globals are checked apart from the boxes above, because the brush reads these and not
    // the widgets.
    for (vb::Bool16 v : {D::DispersionActive, D::RotationActive, D::TailleActive, D::DispersionPression,
                         D::RotationPression, D::RotationPinceau, D::TaillePression, D::OpacitePression,
                         D::PinceauFlipX, D::PinceauFlipY, D::Option3148})
        EXPECT_FALSE(vb::IsTrue(v));
    EXPECT_EQ(D::OpacitePinceau, 255);
    EXPECT_EQ(D::DuretePinceau, 0);
    // The tip editor's slider must come back together with the global, or the editor would go on
    // showing 70.
    EXPECT_EQ(editeur->SliderDur->Position(), 0);
    EXPECT_FALSE(frm_CurseurMenu::IgnorerSliderCurseur);
    EXPECT_EQ(D::RapportEllipsePinceau, 100);
    EXPECT_EQ(D::AnglePinceau, 0);
}

TEST_F(BrushPaneTest, TheGroupBoxesFollowTheContainersWidthAboveTheLimits) {
    // The width before any call is what the refused widths must leave. The two refused cases come
    // first in the list, since an accepted one changes the width for good.
    const int avant = volet->cnrFlip->width();
    struct Cas {
        // The argument is in twips and the result in pixels, at 15 twips to a pixel. The accepted
        // cases fit twips / 15 - 20: 330 gives 22 - 20 = 2, 1500 gives 80 and 3000 gives 180. At
        // 329 the boxes do not move.
        int32_t twips;
        int largeur; // 0: unchanged
    };
    for (const Cas& c : {Cas{19, 0}, Cas{329, 0}, Cas{330, 2}, Cas{1500, 80}, Cas{3000, 180}}) {
        volet->cnrDynamique_Resize(c.twips);
        const int attendu = c.largeur ? c.largeur : avant;
        for (QGroupBox* g : {volet->cnrDispersion, volet->cnrRotation, volet->cnrTaille, volet->cnrFlip,
                             volet->cnrOpacite, volet->cnrAqua})
            EXPECT_EQ(g->width(), attendu) << c.twips;
    }
}

// The modifiers are compared as a whole set, not bit by bit: Ctrl alone or Alt alone blocks the
// help, while Ctrl with Shift lets it open.
TEST_F(BrushPaneTest, F1OpensTheHelpUnlessOnlyCtrlOrOnlyAltIsHeld) {
    struct Cas {
        Qt::KeyboardModifiers touches;
        bool aide;
    };
    const Cas cas[] = {{Qt::NoModifier, true},
                       {Qt::ShiftModifier, true},
                       {Qt::ControlModifier, false},
                       {Qt::AltModifier, false},
                       {Qt::ControlModifier | Qt::ShiftModifier, true}};
    for (const Cas& c : cas) {
        int code = 112;
        volet->Form_KeyDown(code, c.touches);
        // The key code is passed by reference. The handler sets it to 0 once it has used the key
        // and leaves 112 when it has not.
        EXPECT_EQ(code, c.aide ? 0 : 112) << int(c.touches);
    }
    int autre = 38;
    volet->Form_KeyDown(autre, Qt::NoModifier);
    EXPECT_EQ(autre, 38);
    // This one travels as a Qt event through the widget's own key handling instead of calling
    // Form_KeyDown directly.
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::ShiftModifier);
    QApplication::sendEvent(volet.get(), &f1);
    EXPECT_TRUE(mod_Aide::DerniereAide().has_value());
}

// ---- Libraries ----

class BrushLibrariesTest : public BrushPaneTest {
protected:
    void SetUp() override {
        // Set before the base SetUp builds the pane, so the library folders resolve inside the
        // temporary home from the start.
        D::DossierDonnees = home_.dataHome();
        BrushPaneTest::SetUp();
        D::EditionFusion = D::EditionMasque = vb::False;
        D::FichierMasque.clear();
        D::FichierCalque.clear();
        D::FichierPinceau.clear();
    }
    void TearDown() override {
        D::EditionFusion = D::EditionMasque = vb::False;
        // These paths name files of the temporary home and would mean nothing to the next case.
        D::FichierMasque.clear();
        D::FichierCalque.clear();
        D::FichierPinceau.clear();
        // The base comes last because it destroys the pane, in the reverse of SetUp's order.
        BrushPaneTest::TearDown();
    }
    // The folder must end with a separator, since the name is simply appended. The content is PNG
    // whatever the ending, so "x.ico" holds PNG data too.
    static void Image(const QString& dossier, const QString& nom) {
        QDir().mkpath(dossier);
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::gray);
        ASSERT_TRUE(image.save(dossier + nom, "PNG")) << nom.toStdString();
    }
    TempHome home_;
};

// The files are written b first and a second, so finding "a.png" chosen shows that the list is
// sorted and does not follow the order of creation.
TEST_F(BrushLibrariesTest, TheScanListsTheFolderAndChoosesItsFirstItemOnce) {
    const QString masques = frm_Brush::Dossier(frm_Brush::Masques);
    Image(masques, "b.png");
    Image(masques, "a.png");
    EXPECT_EQ(frm_Brush::ElementMaskSelectionne(), "");
    volet->ExplorerDossier(frm_Brush::Masques);
    ASSERT_EQ(volet->ucMaskView->Count(), 2);
    // The loading flag has to be down again when the scan returns, because choices are treated
    // differently while it runs.
    EXPECT_FALSE(volet->ChargementMasques);
    EXPECT_EQ(frm_Brush::ElementMaskSelectionne(), "a.png");
    EXPECT_EQ(D::FichierMasque, masques + "a.png") << "the scan's selection chooses the item";

    // A refresh empties the list until its scan, 100 ms later, fills it again.
    volet->ucMaskView->setCurrentRow(1);
    // The row was just moved to "b.png", so getting "a.png" back below proves that the new scan
    // chose its first item afresh.
    frm_Brush::RafraichirMask();
    EXPECT_EQ(volet->ucMaskView->Count(), 0);
    EXPECT_EQ(frm_Brush::ElementMaskSelectionne(), "");
    // Waits with the event loop running, well past the 100 ms delay, so that the pending scan can
    // fire.
    QTest::qWait(300);
    EXPECT_EQ(volet->ucMaskView->Count(), 2);
    EXPECT_EQ(frm_Brush::ElementMaskSelectionne(), "a.png");
}

TEST_F(BrushLibrariesTest, AChosenTextureBecomesTheTipOnlyWhenTheScanIsOver) {
    const QString textures = frm_Brush::Dossier(frm_Brush::Textures);
    Image(textures, "Absent.png");
    Image(textures, "Bois.png");
    // A known tip type, so that a change made by the scan would show.
    D::TypePinceau = 0;
    volet->ExplorerDossier(frm_Brush::Textures);
    // "Absent.png" sorts before "Bois.png", so it is the item the scan chooses.
    EXPECT_EQ(D::FichierPinceau, "") << "a name holding Absent clears the tip's picture";
    EXPECT_EQ(D::TypePinceau, 0) << "the scan's own choice keeps the tip type";
    D::ModeOutil = tool_modes::OutilSelection;
    volet->ucBrushView->setCurrentRow(1);
    EXPECT_EQ(D::FichierPinceau, textures + "Bois.png");
    EXPECT_EQ(D::TypePinceau, 0) << "outside picture editing only the path changes";
}

// Each file is paired with a mode that refuses it. "x.ico" is admitted as a blend picture, so it
// is tried only while the mask is edited; "x.jpeg" is refused in both modes.
TEST_F(BrushLibrariesTest, AMaskItemNamesTheMaskOrTheBlendPictureAndOpensOnlyListedEndings) {
    const QString masques = frm_Brush::Dossier(frm_Brush::Masques);
    for (const char* nom : {"x.ico", "x.jpeg"}) Image(masques, nom);
    // While the mask is edited the item names the mask, while the blend layer
    // is edited the blend picture. Neither file opens: ".ico" is no mask
    // ending and ".jpeg" reads as "jpe".
    D::EditionMasque = vb::True;
    // "x.ico" sorts first, so the scan itself makes this choice.
    volet->ExplorerDossier(frm_Brush::Masques);
    EXPECT_EQ(D::FichierMasque, masques + "x.ico");
    EXPECT_EQ(D::FichierCalque, "");
    D::EditionMasque = vb::False;
    D::EditionFusion = vb::True;
    volet->ucMaskView->setCurrentRow(1);
    EXPECT_EQ(D::FichierCalque, masques + "x.jpeg");
    // Choosing the blend picture leaves the mask's path as it was.
    EXPECT_EQ(D::FichierMasque, masques + "x.ico");
    EXPECT_EQ(D::SousModeOutil, tool_modes::RetouchePinceau);
}

// The ending is cut to three letters and then looked up without regard to case: "tiff" becomes
// "tif" and matches for a blend picture, "jpeg" becomes "jpe" and matches nothing. A dot in a
// folder's name does not count as an ending.
TEST(BrushLibraryEndings, OnlyTheFirstThreeLettersOfTheEndingCount) {
    struct Cas {
        const char* chemin;
        bool masque, calque;
    };
    const Cas cas[] = {{"fond.jpg", true, true},   {"fond.JPG", true, true},   {"fond.jpeg", false, false},
                       {"x.ico", false, true},     {"x.tiff", false, true},    {"x.png", true, true},
                       {"dossier.v2/x", false, false}, {"sans", false, false}, {"x.webp", false, false}};
    for (const Cas& c : cas) {
        // The second argument picks the list: false for masks, true for blend pictures, which also
        // take ico and tif.
        EXPECT_EQ(frm_Brush::ExtensionAdmise(c.chemin, false), c.masque) << c.chemin;
        EXPECT_EQ(frm_Brush::ExtensionAdmise(c.chemin, true), c.calque) << c.chemin;
    }
}

TEST_F(BrushLibrariesTest, ThePopUpsListTheirItemsByLibrary) {
    struct Cas {
        frm_Brush::Bibliotheque b;
        std::vector<int> ids;
    };
    const Cas cas[] = {{frm_Brush::Textures, {61102, 61103}},
                       {frm_Brush::Motifs, {61112, 61113}},
                       {frm_Brush::Masques, {61122, 61123, 0, 61124, 61125}}};
    for (const Cas& c : cas) {
        // The menu is handed back without being opened, so its entries can be read with no event
        // loop held up by a pop-up.
        QMenu* menu = volet->MenuBibliotheque(c.b, false);
        ASSERT_NE(menu, nullptr);
        std::vector<int> ids;
        // Each action carries its command number as data; a separator is written as 0, so its
        // place in the order is compared too.
        for (QAction* a : menu->actions()) ids.push_back(a->isSeparator() ? 0 : a->data().toInt());
        EXPECT_EQ(ids, c.ids) << c.b;
        EXPECT_EQ(menu->actions().front()->text(), "#585");
    }
}

} // namespace
