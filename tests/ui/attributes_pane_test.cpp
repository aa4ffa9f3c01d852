// The attributes pane: what it shows for the current object, the opacity
// applied to the selection, the picture adjustments with their live preview
// on the pane's worker and their commit, the reset, and the pane's shell
// (scrolling, task panel, help key).
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/ObjetDessin.h"
#include "document/mod_Tableau.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/mod_Aide.h"
#include "platform/dialogs.h"
#include "platform/slider.h"
#include "platform/spin_edit.h"
#include "platform/task_panel.h"
#include "support/cell_edges.h"
#include "support/picture_fixtures.h"
#include "support/temp_home.h"
#include "support/window_fixture.h"
#include "ui/cScrollBars.h"
#include "ui/frm_Attributs.h"
#include "ui/frm_Controles.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/state_tool_options.h"
#include "vector/mod_Attributs.h"
#include "vector/mod_DMF.h"
#include "vector/mod_Texture.h"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using mod_Attributs::VueAttributs;

// Opacity, contrast and saturation start at 255, the neutral values the reset test expects back,
// so a change in a result comes from what a test sets. The two fill colours differ in every
// channel, which lets a test tell which gradient point was written.
ObjetDessin Forme(uint8_t genre) {
    ObjetDessin o;
    o.TypeObjet = genre;
    o.Opacite = 255;
    o.Contraste = 255;
    o.Saturation = 255;
    o.EpaisseurBordure = 2;
    o.CouleursRemplissage[0] = int32_t(0xFF112233);
    o.CouleursRemplissage[1] = int32_t(0xFF445566);
    return o;
}

// Most of the state under test is global in mod_Declaration, so SetUp and TearDown put it back by
// hand. No pane exists until a test calls Panneau(), and the tests of the computed view alone run
// without one.
class AttributsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Index 0 stays occupied by an empty object, so the first object a test adds gets index 1.
        // The label test writes D::Objets[1] directly and relies on this.
        D::Objets.assign(1, ObjetDessin{});
        D::ObjetCourant = 0;
        D::MultiSelection = vb::False;
        D::ModeOutil = tool_modes::OutilSelection;
        D::TypeEnveloppePV = 0;
        D::ActionEnCours = false;
        D::Occupe = false;
        D::ReglageEnCours = vb::False;
        // Keeps the picture passes off the worker, so a test can read the result right after the
        // call. The drag test sets this to false and then has to wait for ActionEnCours to fall.
        D::SansThread = true;
        D::Langue = 0;
        D::Opacite = 255;
        D::PointGradientCourant = 0;
        D::sImage = QImage();
        // Tests install callbacks that capture their local variables by reference. Starting from
        // an empty set keeps a callback of an earlier test from being called once those locals are
        // gone.
        main_window::Services() = ServicesFenetre{};
        mod_Attributs::LibererApercuImage();
    }
    void TearDown() override {
        // The pane goes first, while the objects and the preview it may refer to still exist. Left
        // to the member's own destruction, it would outlive the clean-up below.
        pane.reset();
        mod_Attributs::LibererApercuImage();
        D::Objets.assign(1, ObjetDessin{});
        D::ObjetCourant = 0;
        D::ModeOutil = 0;
        D::SansThread = false;
        D::ActionEnCours = false;
        D::ReglageEnCours = vb::False;
        D::MultiSelection = vb::False;
    }
    // Returns the index, not a reference, because adding an object can move the ones already in
    // the list. The tests that hold a reference take it after the last object has been added.
    int Ajouter(const ObjetDessin& o) {
        D::Objets.push_back(o);
        return int(D::Objets.size()) - 1;
    }
    // A picture object of a 40 x 30 file of mid grey.
    int Image() {
        // The object names a picture by its path, so the grey has to exist as a real file. PNG is
        // lossless, so the value 100 read back from the brush can be compared exactly.
        QImage gris(40, 30, QImage::Format_ARGB32);
        gris.fill(QColor(100, 100, 100));
        const QString chemin = home.root() + "/gris.png";
        EXPECT_TRUE(gris.save(chemin));
        ObjetDessin o = Forme(10);
        o.FichierImage = chemin;
        return Ajouter(o);
    }
    void Panneau() {
        pane = std::make_unique<frm_Attributs>();
        pane->resize(330, 500);
        // isVisible() is true only when the ancestors are shown too, so the visibility checks need
        // the pane itself on screen, with its pending show and layout events handled.
        pane->show();
        QApplication::processEvents();
    }
    // Fails the test when no view is computed, so cases that expect a refusal call CalculerVue
    // directly. With garderEtoile left true the star values are not asked for.
    VueAttributs Vue(bool garderEtoile = true) {
        VueAttributs v;
        EXPECT_TRUE(mod_Attributs::CalculerVue(garderEtoile, v));
        return v;
    }

    // Members are destroyed in reverse order, so the temporary home, which holds the picture
    // files, goes after the dialog script and the pane.
    TempHome home;
    qb::DialogScript script;
    std::unique_ptr<frm_Attributs> pane;
};

TEST_F(AttributsTest, ClosedAndOpenPathLabelsFollowTheLanguage) {
    // Language 3 shares the English text for a closed path but has its own for an open one,
    // "Opened path", so it needs a row for each state. The text is read as UTF-8 because of the
    // accent in the French label.
    struct Cas {
        int langue;
        bool ferme;
        const char* texte;
    } cas[] = {{0, true, "Chemin fermé"}, {0, false, "Chemin ouvert"}, {1, true, "Closed path"},
               {3, true, "Closed path"},  {2, true, "Cerrado"},        {2, false, "Abierto"},
               {3, false, "Opened path"}};
    D::ObjetCourant = Ajouter(Forme(1));
    for (const Cas& c : cas) {
        D::Langue = c.langue;
        D::Objets[1].Ferme = vb::ToBool16(c.ferme);
        EXPECT_EQ(Vue().libelleFerme, QString::fromUtf8(c.texte)) << c.langue << c.ferme;
    }
}

// The steps share one set of globals and run in order: each block undoes the flag it raised before
// the next begins, otherwise a later expectation would be met or missed for the wrong reason.
TEST_F(AttributsTest, TheViewFollowsTheKindTheSelectionAndTheToolMode) {
    const int image = Image();
    const int forme = Ajouter(Forme(1));
    const int tableau = Ajouter(Forme(11));
    D::Objets[size_t(tableau)].NbLignes = 4;
    D::Objets[size_t(tableau)].StyleTableau = 3;

    D::ObjetCourant = image;
    VueAttributs v = Vue();
    EXPECT_TRUE(v.image);
    EXPECT_FALSE(v.marqueurs);
    EXPECT_TRUE(v.libelleFerme.isEmpty());

    // Two selected, one a picture: the whole pane hidden.
    D::ObjetCourant = forme;
    // The current object is the shape and the picture is only marked as selected, so hiding the
    // pane has to come from a look through the selection, not from the current object's kind.
    D::Objets[size_t(image)].Selectionne = vb::True;
    D::MultiSelection = vb::True;
    EXPECT_TRUE(Vue().masquerTout);
    D::Objets[size_t(image)].Selectionne = vb::False;
    // Two shapes: the border boxes are kept.
    EXPECT_EQ(Vue().avecBordure, -1);
    // Back to a single object. With several selected avecBordure was -1, which is neither on nor
    // off; from here it gives the object's own state, 1 further down.
    D::MultiSelection = vb::False;

    // A border width of 0: 1 in the main window's spin, 0 in the pane's.
    D::Objets[size_t(forme)].EpaisseurBordure = 0;
    D::Objets[size_t(forme)].AvecBordure = vb::True;
    // Fields are shared between kinds: on a path NbCaracteres holds the marker size code and
    // StyleTableau the dash style, while on a table StyleTableau belongs to the table. This is why
    // the table case below must not feed the marker panel.
    D::Objets[size_t(forme)].NbCaracteres = 1;
    D::Objets[size_t(forme)].StyleTableau = 2;
    // Mode 1 is winding and mode 0 alternate, so alterne is expected false here.
    D::Objets[size_t(forme)].ModeRemplissage = 1;
    v = Vue();
    EXPECT_EQ(v.bordureFenetre, 1);
    EXPECT_EQ(v.bordurePanneau, 0);
    EXPECT_EQ(v.avecBordure, 1);
    EXPECT_TRUE(v.marqueurs);
    EXPECT_EQ(v.boutonTaille, 0); // size code 1 is the small button 0
    EXPECT_EQ(v.styleTrait, 2);
    EXPECT_FALSE(v.alterne);

    // A table keeps its rows and line style out of the marker panel.
    D::ObjetCourant = tableau;
    v = Vue();
    EXPECT_FALSE(v.marqueurs);
    EXPECT_TRUE(v.garderMarqueurs);

    // Star spins: π/2 shows 50, and only when asked.
    D::ObjetCourant = forme;
    D::Objets[size_t(forme)].TorsionEtoile = float(3.14159265 / 2);
    D::Objets[size_t(forme)].NbBranches = 7;
    EXPECT_FALSE(Vue(true).etoile);
    v = Vue(false);
    EXPECT_TRUE(v.etoile);
    EXPECT_EQ(v.angle, 50);
    EXPECT_EQ(v.branches, 7);

    // Tool modes that own the pane, and a pass under way, leave it alone.
    VueAttributs rien;
    // Only the return value matters in these refusals, so the contents of rien are not looked at.
    for (int32_t mode : {tool_modes::OutilRetouche, tool_modes::OutilTransformation, tool_modes::OutilCalligraphie}) {
        D::ModeOutil = mode;
        EXPECT_FALSE(mod_Attributs::CalculerVue(true, rien)) << mode;
    }
    // The Bezier tool alone does not refuse the view: it is refused with TypeEnveloppePV at 2 and
    // computed again at 0. That accepted call also shows that the last refusal comes from
    // ActionEnCours and nothing else.
    D::ModeOutil = tool_modes::OutilBezier;
    D::TypeEnveloppePV = 2;
    EXPECT_FALSE(mod_Attributs::CalculerVue(true, rien));
    D::TypeEnveloppePV = 0;
    EXPECT_TRUE(mod_Attributs::CalculerVue(true, rien));
    D::ActionEnCours = true;
    EXPECT_FALSE(mod_Attributs::CalculerVue(true, rien));
}

TEST_F(AttributsTest, ThePaneShowsTheGroupsOfTheKindAndFillsWithoutWritingBack) {
    const int image = Image();
    const int texte = Ajouter(Forme(6));
    // Values away from neutral, so each label and slider proves it was filled from the object:
    // contrast shows 300 - 255 = 45, saturation 1000 / 10 = 100, and the opacity slider takes 120
    // as it is.
    D::Objets[size_t(image)].Contraste = 300;
    D::Objets[size_t(image)].Saturation = 1000;
    D::Objets[size_t(image)].Opacite = 120;
    D::Objets[size_t(image)].AjustementsActifs = vb::True;
    Panneau();
    std::vector<int32_t> fenetre;
    // Records each opacity sent to the main window. The comparison with a list of one value checks
    // both the value, 120, and that showing the object once sends it once.
    main_window::Services().AfficherAttributsFenetre = [&](int32_t o, double, int32_t) { fenetre.push_back(o); };

    D::ObjetCourant = image;
    mod_Attributs::AfficherAttributs(true);
    EXPECT_TRUE(pane->cnrAttributs->isVisible());
    EXPECT_TRUE(pane->cnrCouleur->isVisible());
    EXPECT_FALSE(pane->lblClosed->isVisible());
    EXPECT_FALSE(pane->cnrDMFGlobal->isVisible());
    EXPECT_EQ(pane->lblContrasteValue->text(), "45");
    EXPECT_EQ(pane->lblSaturationValue->text(), "100");
    EXPECT_EQ(pane->SliderTransparence->Position(), 120);
    EXPECT_TRUE(pane->chkAttributs->isChecked());
    EXPECT_EQ(fenetre, std::vector<int32_t>{120});
    // Filling wrote nothing back and set no opacity.
    EXPECT_EQ(D::Objets[size_t(image)].Contraste, 300);
    // The object's opacity is 120, so a slider handler that reacted to being filled would have
    // moved this global away from 255.
    EXPECT_EQ(D::Opacite, 255);
    EXPECT_FALSE(D::AffichageAttributsEnCours);

    D::ObjetCourant = texte;
    mod_Attributs::AfficherAttributs(true);
    EXPECT_TRUE(pane->lblClosed->isVisible());
    EXPECT_FALSE(pane->cnrAttributs->isVisible());
    EXPECT_FALSE(pane->chkAttributs->isVisible());

    // Kind 3 is a path that carries markers, so the marker strip appears. The text tool below then
    // leaves it visible while hiding the transparency and border groups.
    D::ObjetCourant = Ajouter(Forme(3));
    mod_Attributs::AfficherAttributs(true);
    EXPECT_TRUE(pane->cnrDMFGlobal->isVisible());

    D::ModeOutil = tool_modes::OutilTexte;
    mod_Attributs::AfficherAttributs(true);
    EXPECT_TRUE(pane->cnrAttributImage->isVisible());
    EXPECT_FALSE(pane->cnrTransparence->isVisible());
    EXPECT_FALSE(pane->cnrBordure->isVisible());
    EXPECT_TRUE(pane->cnrDMFGlobal->isVisible()); // left as it was
}

TEST_F(AttributsTest, OpacityGoesToTheUnlockedSelectionAndKeepsTheCurrentObject) {
    // All three are selected but b is locked, so it must keep its colour. The current object is c,
    // which the call has to leave current after working through the selection.
    const int a = Ajouter(Forme(1)), b = Ajouter(Forme(1)), c = Ajouter(Forme(1));
    for (int i : {a, b, c}) D::Objets[size_t(i)].Selectionne = vb::True;
    D::Objets[size_t(b)].Verrouille = vb::True;
    D::ObjetCourant = c;
    // Selects the second gradient colour, so only CouleursRemplissage[1] may change and colour 0
    // acts as the control.
    D::PointGradientCourant = 1;
    for (int opacite : {128, 1}) {
        D::Opacite = opacite;
        // Raised beforehand to show that AppliquerCouleur leaves the flag down when it returns. A
        // flag left up would make CalculerVue refuse the view.
        D::ActionEnCours = true;
        mod_Attributs::AppliquerCouleur();
        EXPECT_FALSE(D::ActionEnCours);
        EXPECT_EQ(D::ObjetCourant, c);
        for (int i : {a, c}) {
            // Only the top byte is replaced: opacity 128 turns 0xFF445566 into 0x80445566. The
            // stored colour is a signed 32-bit value, negative once the top bit is set, so it is
            // compared as unsigned.
            EXPECT_EQ(uint32_t(D::Objets[size_t(i)].CouleursRemplissage[1]), (uint32_t(opacite) << 24) | 0x445566u);
            EXPECT_EQ(uint32_t(D::Objets[size_t(i)].CouleursRemplissage[0]), 0xFF112233u);
        }
        EXPECT_EQ(uint32_t(D::Objets[size_t(b)].CouleursRemplissage[1]), 0xFF445566u);
    }
}

TEST_F(AttributsTest, ValueLabelsOfTheAdjustmentSliders) {
    // The contrast label is the position less 255, the saturation label a tenth of it, both
    // without rounding up: 255.7 gives 0, and 255 gives 25 from 25.5. The last row, -0.5 to -1,
    // tells rounding down from cutting toward zero, which would give 0.
    struct Cas {
        QString (*libelle)(double);
        double position;
        const char* texte;
    } cas[] = {{mod_Attributs::LibelleContraste, 0, "-255"},     {mod_Attributs::LibelleContraste, 500, "245"},
               {mod_Attributs::LibelleContraste, 255.7, "0"},    {mod_Attributs::LibelleSaturation, 1000, "100"},
               {mod_Attributs::LibelleSaturation, 255, "25"},    {mod_Attributs::LibelleSaturation, 14.5, "1"},
               {mod_Attributs::LibelleEntier, -255, "-255"},     {mod_Attributs::LibelleEntier, -0.5, "-1"}};
    for (const Cas& c : cas) EXPECT_EQ(c.libelle(c.position), QString::fromUtf8(c.texte)) << c.position;
}

// A drag over the contrast slider with the preview on the pane's worker:
// the picture shown follows the last value, one pass at a time, and the
// commit frees the copy.
TEST_F(AttributsTest, ADragPreviewsOnTheWorkerAndTheCommitFreesTheCopy) {
    D::SansThread = false;
    D::ObjetCourant = Image();
    Panneau();
    ObjetDessin& o = D::Objets[size_t(D::ObjetCourant)];
    ASSERT_FALSE(pane->chkAttributs->isChecked());

    pane->Curseur_Appui(2);
    EXPECT_TRUE(pane->chkAttributs->isChecked()); // the press turned the attributes on
    EXPECT_TRUE(vb::IsTrue(o.AjustementsActifs));
    EXPECT_TRUE(mod_Attributs::ApercuPrepare());
    // Three values in a row while a pass may still be running, so the later ones must not be lost.
    // The last, 510, lies past the upper limit and is stored as 500.
    for (double p : {300.0, 400.0, 510.0}) pane->SliderContraste->SetPosition(p);
    EXPECT_EQ(o.Contraste, 500);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    // Read only after the wait, once no pass is under way. The values on the way would give about
    // 118 for 300 and 157 for 400, so a tolerance of 1 is enough to prove that the last value is
    // the one shown.
    const QImage montre = o.Brosse->textureImage();
    // Grey 100 x 500 / 255, the last value.
    EXPECT_NEAR(qRed(montre.pixel(5, 5)), 196, 1);

    // A release while a pass runs: the commit waits for it.
    D::ActionEnCours = true;
    // ActionEnCours is raised by hand to stand for a running pass. No events are processed from
    // here on, so the timer ticks are exactly the direct calls, and the first must leave both the
    // timer and the prepared copy in place.
    pane->Curseur_Relache(2);
    pane->TimerAttributs_Timer();
    EXPECT_TRUE(pane->TimerAttributs.isActive());
    EXPECT_TRUE(mod_Attributs::ApercuPrepare());
    // A press while the commit timer runs is ignored.
    pane->Curseur_Appui(1);
    EXPECT_FALSE(D::ReglageEnCours);
    // With the pass over, the next tick commits: it stops the timer and frees the copy.
    D::ActionEnCours = false;
    pane->TimerAttributs_Timer();
    EXPECT_FALSE(pane->TimerAttributs.isActive());
    EXPECT_FALSE(mod_Attributs::ApercuPrepare());
}

TEST_F(AttributsTest, ResetGivesNeutralValuesThePlainPictureAndKeepsTheTransparency) {
    D::ObjetCourant = Image();
    ObjetDessin& o = D::Objets[size_t(D::ObjetCourant)];
    o.Opacite = 90;
    o.Contraste = 400;
    o.Brillance = -30;
    o.AjustementRouge = 20;
    o.AjustementsActifs = vb::True;
    Panneau();
    mod_Attributs::AfficherAttributs(true);
    // Starts at a value no position takes, so finding 255 afterwards proves the callback was
    // called.
    double transColor = -1;
    main_window::Services().ReglerTransColor = [&](double p) { transColor = p; };

    pane->cmdReset_Click();
    EXPECT_EQ(o.Contraste, 255);
    EXPECT_EQ(o.Saturation, 255);
    EXPECT_EQ(o.Brillance, 0);
    EXPECT_EQ(o.AjustementRouge, 0);
    EXPECT_FALSE(vb::IsTrue(o.AjustementsActifs));
    // The object keeps its 90 although the slider, the main window's control and D::Opacite all go
    // to 255. Moving the slider during the reset must therefore not write back to the object.
    EXPECT_EQ(o.Opacite, 90);
    EXPECT_EQ(pane->SliderTransparence->Position(), 255);
    EXPECT_EQ(transColor, 255);
    EXPECT_EQ(D::Opacite, 255);
    EXPECT_EQ(pane->lblContrasteValue->text(), "0");
    ASSERT_TRUE(o.Brosse);
    // The grey of the file, 100, is back unchanged. Contrast 400 would have given about 157 before
    // the other settings.
    EXPECT_EQ(qRed(o.Brosse->textureImage().pixel(5, 5)), 100);
    EXPECT_FALSE(D::ActionEnCours);
}

TEST_F(AttributsTest, ShellScrollsTheStackBuildsItsTaskPanelOnceAndTakesF1) {
    EXPECT_EQ(frm_Attributs::PlageDefilement(2000, 1000), 66);
    EXPECT_LE(frm_Attributs::PlageDefilement(1000, 1000), 0);
    Panneau();

    // Content no taller than the viewport: no bar, back at top 0.
    pane->cnrAttributImage1->move(0, -40);
    // The content was moved to -40, as if scrolled, so that its return to 0 can be seen. At 100
    // pixels it fits in the viewport and needs no bar.
    pane->cnrAttributImage1->resize(300, 100);
    pane->SetScroll();
    EXPECT_FALSE(pane->aScroll->Visible(cScrollBars::Vertical));
    EXPECT_EQ(pane->cnrAttributImage1->y(), 0);
    // Taller content: a bar whose value moves the content.
    pane->cnrAttributImage1->resize(300, pane->cnrAttributImage->height() + 80);
    // The content is 80 pixels taller than the viewport, and that excess is the bar's maximum. The
    // value 66 set below lies within it and moves the content to -66.
    pane->SetScroll();
    EXPECT_TRUE(pane->aScroll->Visible(cScrollBars::Vertical));
    EXPECT_EQ(pane->aScroll->Max(cScrollBars::Vertical), 80);
    pane->aScroll->SetValue(cScrollBars::Vertical, 66);
    pane->aScroll_Change(cScrollBars::Vertical);
    EXPECT_EQ(pane->cnrAttributImage1->y(), -66);

    EXPECT_EQ(pane->TaskPanel->GroupCount(), 2);
    // Showing and activating the pane a second time must not add the task panel's groups again, so
    // the count stays at 2.
    pane->hide();
    pane->show();
    pane->Form_Activate();
    EXPECT_EQ(pane->TaskPanel->GroupCount(), 2);
    EXPECT_EQ(pane->TaskPanel->GroupId(1), 8220);
    frm_Attributs::ReglerGroupe(2, true);
    EXPECT_TRUE(pane->TaskPanel->Expanded(2));
    EXPECT_FALSE(pane->TaskPanel->Expanded(1));

    D::ModeOutil = tool_modes::OutilTableau;
    frm_Attributs::AppliquerModeOutil();
    EXPECT_TRUE(pane->TaskPanel->isVisible());
    D::ModeOutil = tool_modes::OutilRetouche;
    frm_Attributs::AppliquerModeOutil();
    EXPECT_FALSE(pane->cnrAttributImage->isVisible());
    EXPECT_FALSE(pane->TaskPanel->isVisible());

    // F1 opens the help and is consumed; another key is left alone.
    for (QWidget* cible : {static_cast<QWidget*>(pane->SliderContraste->Inner()),
                           static_cast<QWidget*>(pane->chkAttributs)}) {
        // The key is sent to inner controls, as it would be when one of them has the focus, and
        // not to the pane. The pane has to catch it there for sendEvent to report it as handled.
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        EXPECT_TRUE(QApplication::sendEvent(cible, &f1));
    }
    EXPECT_TRUE(mod_Aide::DerniereAide().has_value());
    // ToucheAide changes the code it is given: 112, the Windows key code of F1, becomes 0 to mark
    // it consumed, while 38, the up arrow, comes back as it was.
    int code = 38;
    pane->ToucheAide(code);
    EXPECT_EQ(code, 38);
    code = 112;
    pane->ToucheAide(code);
    EXPECT_EQ(code, 0);
}

TEST_F(AttributsTest, BorderBoxGoesToTheUnlockedTargetsAndItsTwinFollowsOnce) {
    // One object for each case: a is selected, b selected but locked, c neither selected nor
    // current, and the last is current without being selected. The change must reach a and the
    // current one only.
    const int a = Ajouter(Forme(1)), b = Ajouter(Forme(1)), c = Ajouter(Forme(1)), courant = Ajouter(Forme(3));
    D::Objets[size_t(a)].Selectionne = D::Objets[size_t(b)].Selectionne = vb::True;
    D::Objets[size_t(b)].Verrouille = vb::True;
    for (int i : {a, b, c, courant}) D::Objets[size_t(i)].AvecBordure = vb::True;
    D::ObjetCourant = courant;
    Panneau();
    std::vector<bool> fenetre;
    // The main window's box answers by setting the pane's box again. The single entry expected in
    // fenetre shows that this echo does not start another round.
    main_window::Services().ReglerBordureFenetre = [&](bool avec) {
        fenetre.push_back(avec);
        frm_Attributs::ReglerBordure(avec); // the twin's handler gives its state back
    };
    pane->chkBord->setChecked(false);
    EXPECT_FALSE(vb::IsTrue(D::Objets[size_t(a)].AvecBordure));
    EXPECT_FALSE(vb::IsTrue(D::Objets[size_t(courant)].AvecBordure));
    EXPECT_TRUE(vb::IsTrue(D::Objets[size_t(b)].AvecBordure));
    EXPECT_TRUE(vb::IsTrue(D::Objets[size_t(c)].AvecBordure));
    EXPECT_FALSE(vb::IsTrue(D::AvecBordure));
    EXPECT_EQ(fenetre, std::vector<bool>{false});

    // Shown an alternate object while unchecked: checked, mode 0, nothing written.
    pane->chkAlterne->setChecked(false);
    // The current object is alternate again while a still holds winding. If showing the object
    // wrote the newly checked box back to its targets, a would turn to 0 too, and the last line
    // checks that it stays 1.
    D::Objets[size_t(courant)].ModeRemplissage = 0;
    mod_Attributs::AfficherAttributs(true);
    EXPECT_TRUE(pane->chkAlterne->isChecked());
    EXPECT_EQ(D::ModeRemplissagePV, 0);
    EXPECT_EQ(D::Objets[size_t(a)].ModeRemplissage, 1); // the uncheck above wrote winding
}

TEST_F(AttributsTest, WidthBoxStepsWithinOneToTenStoresTypedWidthsAndRefusesTheRest) {
    const int a = Ajouter(Forme(1));
    D::ObjetCourant = a;
    Panneau();
    // Direction 0 goes up and 1 goes down. The limits are compared with the value before the step:
    // 10 stays at 10, but 9.5 is still below it and goes to 10.5, and 0.5, already under 1, does
    // not go down.
    struct Cas {
        double depart;
        int sens;
        double attendu;
    } cas[] = {{10, 0, 10}, {1, 1, 1}, {9.5, 0, 10.5}, {4, 1, 3}, {0.5, 1, 0.5}};
    for (const Cas& c : cas) {
        pane->spinBordureSize->SetValue(c.depart);
        pane->spinBordureSize_Spin(c.sens);
        EXPECT_DOUBLE_EQ(pane->spinBordureSize->Value(), c.attendu) << c.depart;
        EXPECT_FLOAT_EQ(D::Objets[size_t(a)].EpaisseurBordure, float(c.attendu));
    }
    // Typing into the inner line edit sends a change for every keystroke, as a user would. The old
    // text is selected first so that the first key replaces it.
    QLineEdit* saisie = pane->spinBordureSize->findChild<QLineEdit*>();
    ASSERT_NE(saisie, nullptr);
    const auto taper = [&](const char* texte) {
        saisie->selectAll();
        QTest::keyClicks(saisie, QString::fromLatin1(texte));
    };
    // A typed width may go beyond the 10 at which the arrows stop.
    taper("25");
    EXPECT_FLOAT_EQ(D::Objets[size_t(a)].EpaisseurBordure, 25);
    EXPECT_FLOAT_EQ(D::EpaisseurBordure, 25);
    // A decimal comma as a point.
    for (const char* virgule : {"2,5", "2.5"}) {
        taper(virgule);
        EXPECT_FLOAT_EQ(D::Objets[size_t(a)].EpaisseurBordure, 2.5f) << virgule;
        EXPECT_FLOAT_EQ(D::EpaisseurBordure, 2.5f) << virgule;
    }
    // Negative, huge and non-numeric entries never reach the objects.
    for (const char* refus : {"-3", "5000", "abc"}) {
        // The bounds are checked, not an exact width, because the text is taken key by key: "5000"
        // passes through 5, 50 and 500, which are valid widths, before it becomes too large.
        taper(refus);
        EXPECT_GE(D::Objets[size_t(a)].EpaisseurBordure, 0) << refus;
        EXPECT_LE(D::Objets[size_t(a)].EpaisseurBordure, 1000) << refus;
    }
    const float garde = D::Objets[size_t(a)].EpaisseurBordure;
    // The text is set in one go and the handler called directly, so there is no valid text on the
    // way and the stored width must stay exactly as it was.
    saisie->setText(QStringLiteral("x"));
    pane->spinBordureSize_Change();
    EXPECT_FLOAT_EQ(D::Objets[size_t(a)].EpaisseurBordure, garde);
}

TEST_F(AttributsTest, BorderColourButtonTurnsTheModeOnAndOff) {
    Panneau();
    std::vector<bool> series;
    main_window::Services().AfficherModeCouleurBordure = [&](bool serie15) { series.push_back(serie15); };
    // The checks use isHidden(), which reads the picture's own state. isVisible() would also
    // depend on whether the containers around it are shown.
    auto& images = pane->imgBorderColor[0];
    pane->imgBorderColor_MouseMove(0, 0);
    EXPECT_TRUE(images[0]->isHidden());
    pane->imgBorderColor_Click(0, 1);
    EXPECT_TRUE(images[1]->isHidden());
    EXPECT_TRUE(vb::IsTrue(D::ModeCouleurBordure));
    pane->imgBorderColor_Click(0, 2);
    EXPECT_FALSE(images[1]->isHidden());
    EXPECT_FALSE(vb::IsTrue(D::ModeCouleurBordure));
    pane->imgBorderColor_Click(1, 1);
    // One report for each click and none for the mouse move. The flag follows the first index:
    // false for the two clicks on 0, true for the click on 1.
    EXPECT_EQ(series, (std::vector<bool>{false, false, true}));
    // The last click left the mode on, and the fixture does not reset this global, so it would
    // carry over into the next test.
    D::ModeCouleurBordure = vb::False;
}

TEST_F(AttributsTest, MarkerChooserStoresTheKindOfTheCellInTheUnlockedPaths) {
    // The cells are 50 wide and 25 high in two columns, and the kind is 2 x row + column - 1: (10,
    // 80) is row 3, column 0, so 5. The whole first row gives 0, no marker. Positions past the
    // grid are not bounded: y = 280 gives 21 and y = -5, row -1, gives -3.
    struct Cas {
        float x, y;
        int32_t genre;
    } cas[] = {{10, 80, 5}, {60, 80, 6}, {70, 10, 0}, {10, 12, 0}, {10, 30, 1}, {99, 270, 20}, {10, 280, 21},
               {10, -5, -3}};
    for (const Cas& c : cas) EXPECT_EQ(frm_Attributs::GenreMarqueur(c.x, c.y), c.genre) << c.x << "," << c.y;

    // The locked path and the text are selected beside the free path, so each shows a reason to be
    // passed over. The table added next is current without being selected.
    const int libre = Ajouter(Forme(1)), verrou = Ajouter(Forme(2)), texte = Ajouter(Forme(6));
    const int tableau = Ajouter(Forme(11));
    for (int i : {libre, verrou, texte}) D::Objets[size_t(i)].Selectionne = vb::True;
    D::Objets[size_t(verrou)].Verrouille = vb::True;
    D::Objets[size_t(tableau)].NbColonnes = 3;
    D::ObjetCourant = tableau;
    Panneau();
    // The strip is shown by hand, and the events are processed so that its layout is settled
    // before positions are mapped from it.
    pane->cnrDMFGlobal->show();
    QApplication::processEvents();

    // A press in the right third opens the chooser flush with the strip's right edge.
    pane->cnrDMF_MouseDown(100);
    EXPECT_EQ(pane->PositionMarqueur, 2);
    EXPECT_TRUE(pane->cnrDMFSelection->isVisible());
    const QPoint bande = pane->cnrDMF->mapTo(pane->cnrAttributsGlobal, QPoint(pane->cnrDMF->width(), 0));
    // QRect::right() is the last column inside the rectangle, one less than left plus width, hence
    // the + 1 before comparing it with the strip's edge.
    EXPECT_EQ(pane->cnrDMFSelection->geometry().right() + 1, bande.x());
    pane->imgDMFSelection_MouseUp(10, 80);
    EXPECT_FALSE(pane->cnrDMFSelection->isVisible());
    EXPECT_EQ(D::MarqueurFinCourant, 5);
    // On a path NbColonnes holds the kind of the end marker, on a table its number of columns.
    // Without a check of the kind, this choice would turn the 3 columns of the table into 5.
    EXPECT_EQ(D::Objets[size_t(libre)].NbColonnes, 5);
    EXPECT_EQ(D::Objets[size_t(verrou)].NbColonnes, 0);
    EXPECT_EQ(D::Objets[size_t(texte)].NbColonnes, 0);
    EXPECT_EQ(D::Objets[size_t(tableau)].NbColonnes, 3); // a table keeps its columns

    // A press in the left third picks the start marker. The release at (80, 3) then falls in the
    // first row, where both columns mean no marker.
    pane->cnrDMF_MouseDown(5);
    EXPECT_EQ(pane->PositionMarqueur, 0);
    pane->imgDMFSelection_MouseUp(80, 3);
    EXPECT_EQ(D::MarqueurDebutCourant, 0);

    // Size button 0 stores code 1, button 1 code 0.
    pane->pbDMFSize_Click(0);
    EXPECT_EQ(D::TailleMarqueursCourante, 1);
    EXPECT_TRUE(pane->pbDMFSize[0]->isChecked());
    pane->pbDMFSize_Click(1);
    EXPECT_EQ(D::TailleMarqueursCourante, 0);
    EXPECT_FALSE(pane->pbDMFSize[0]->isChecked());
}

TEST_F(AttributsTest, PreviewLineRunsBetweenTheInsetsOfItsKinds) {
    // The inset is the gap left between the end of the strip and the line, for the marker to fill.
    // It differs between start and end, as for kind 2 with 15 and 30, and kinds outside the list,
    // 21 and -3, leave none.
    struct Cas {
        int32_t genre, debut, fin;
    } cas[] = {{0, 25, 25}, {1, 25, 25}, {2, 15, 30}, {8, 25, 30}, {9, 25, 25}, {17, 15, 20},
               {18, 18, 23}, {19, 20, 25}, {20, 22, 27}, {21, 0, 0}, {-3, 0, 0}};
    for (const Cas& c : cas) {
        EXPECT_EQ(frm_Attributs::RetraitDebut(c.genre), c.debut) << c.genre;
        EXPECT_EQ(frm_Attributs::RetraitFin(c.genre), c.fin) << c.genre;
    }
    Panneau();
    // Kind 2 at the start lets the line begin at x = 15, so 13 is blank and 16 has ink. Kind 1 at
    // the end stops it at w - 25, so w - 26 has ink and w - 23 is blank.
    D::MarqueurDebutCourant = 2;
    D::MarqueurFinCourant = 1;
    D::StyleTraitCourant = 0;
    pane->TracerDMF();
    const QImage bande = pane->ImageDMF();
    const int w = bande.width(), y = bande.height() / 2 - 2;
    // Ink on either of two neighbouring rows counts, so the check does not hang on which of them
    // the line is drawn in.
    const auto encre = [&](int x) { return qGray(bande.pixel(x, y)) < 128 || qGray(bande.pixel(x, y + 1)) < 128; };
    EXPECT_FALSE(encre(13));
    EXPECT_TRUE(encre(16));
    EXPECT_TRUE(encre(w - 26));
    EXPECT_FALSE(encre(w - 23));
}

// Each dash option shows its own pattern: along the line of its picture the
// solid style has no gap and the others break into dashes.
TEST_F(AttributsTest, EachDashOptionShowsAPictureOfItsPattern) {
    Panneau();
    const auto traits = [](const QImage& image) {
        // The row of most ink, then the dashes counted along it.
        int meilleure = 0, ligne = 0;
        // The row with the most dark pixels is taken as the line, so the test needs no knowledge
        // of where the widget draws it.
        for (int y = 0; y < image.height(); ++y) {
            int encre = 0;
            for (int x = 0; x < image.width(); ++x) encre += qGray(image.pixel(x, y)) < 96;
            if (encre > meilleure) meilleure = encre, ligne = y;
        }
        int n = 0;
        bool dedans = false;
        // Two thresholds: a dash begins below 96 and ends only above 200. The greys between, from
        // smoothed edges, change nothing, so a soft edge is not counted as an extra dash.
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(image.pixel(x, ligne));
            if (g < 96 && !dedans) ++n, dedans = true;
            if (g > 200) dedans = false;
        }
        return n;
    };
    // The grab takes the whole widget, so the count for the solid style includes whatever else
    // crosses that row. The other styles are compared with this base and not with a fixed number.
    const int cercle = traits(pane->optDMFStyle[0]->grab().toImage());
    for (size_t i = 1; i < pane->optDMFStyle.size(); ++i)
        EXPECT_GE(traits(pane->optDMFStyle[i]->grab().toImage()), cercle + 3) << "style " << i;
}

// The chooser shows each kind's marker in its cell: ink off the cell's line
// in every cell, and more of it in the filled circle, square and diamond
// than in their outlines beside them.
TEST_F(AttributsTest, TheChooserShowsEveryKindsMarkerInItsCell) {
    // The markers are created before the pane draws and destroyed at the end of the test, as the
    // fixture does neither.
    mod_DMF::CreerMarqueurs();
    Panneau();
    pane->cnrDMFGlobal->show();
    QApplication::processEvents();
    pane->cnrDMF_MouseDown(100);
    const QImage choix = pane->imgDMFSelection->pixmap().toImage();
    // Two columns of 50 by eleven rows of 25: the first row for no marker and ten rows for kinds 1
    // to 20.
    ASSERT_EQ(choix.size(), QSize(100, 275));
    // Dark pixels of kind k's cell away from the line through its middle.
    const auto encre = [&](int k) {
        // The inverse of GenreMarqueur: kind 12 is row 6, column 1, so its cell starts at (50,
        // 150) with the line at y = 162. The loops start one pixel in from the corner, and the
        // rows within one pixel of the line are left out so that only the marker counts.
        const int r = (k + 1) / 2, c = (k - 1) % 2, ligne = r * 25 + 12;
        int n = 0;
        for (int y = r * 25 + 1; y < r * 25 + 25; ++y)
            for (int x = c * 50 + 1; x < c * 50 + 50; ++x)
                if (std::abs(y - ligne) > 1 && qGray(choix.pixel(x, y)) < 128) ++n;
        return n;
    };
    for (int k = 1; k <= 20; ++k) EXPECT_GT(encre(k), 0) << "kind " << k;
    for (int plein : {12, 14, 16}) EXPECT_GT(encre(plein), encre(plein - 1)) << "kind " << plein;
    // (60, 160) lies in row 6, column 1, so the release must choose kind 12, the same cell the ink
    // count above used for it.
    pane->imgDMFSelection_MouseUp(60, 160);
    EXPECT_EQ(D::MarqueurFinCourant, 12);
    mod_DMF::DetruireMarqueurs();
}

// The markers of the preview: filled or outlined, pointing outward at the
// start, scaled by the size code. Ink is looked for at the centre of the
// triangle the kind draws, where an outline leaves white.
TEST_F(AttributsTest, PreviewDrawsEachPositionsMarkerAtItsSize) {
    mod_DMF::CreerMarqueurs();
    Panneau();
    // Each row with ink is paired with one at the same place that must be blank, so the ink can
    // only come from the marker or size that differs. The size codes are 0 for medium, 1 for small
    // and 2 for large.
    struct Cas {
        int32_t debut, milieu, fin, taille;
        int dx; // from the left edge; from the right edge when negative
        int dy;
        bool encre;
    } cas[] = {
        {0, 0, 5, 0, -25, 0, true},   // end: a filled triangle past the line
        {0, 0, 3, 0, -25, 0, false},  // its outline leaves the inside white
        {0, 0, 0, 0, -22, 0, false},  // no marker, the line stops at w - 25
        {6, 0, 0, 0, 20, 0, true},    // start: filled, pointing left of x = 25
        {0, 0, 0, 0, 20, 0, false},
        {0, 5, 0, 0, 0, 3, true},     // middle (dx 0 means w / 2 - 3)
        {0, 0, 0, 0, 0, 3, false},
        {0, 0, 5, 2, -15, 0, true},   // large: the tip reaches w - 13
        {0, 0, 5, 0, -15, 0, false},  // medium: it stops at w - 17
        {0, 0, 21, 0, -2, 3, false},  // kinds outside 1..20 draw nothing
    };
    // Every global that TracerDMF draws from is set for each case, since a value left by the case
    // before would change the picture.
    for (const Cas& c : cas) {
        D::MarqueurDebutCourant = c.debut;
        D::MarqueurMilieuCourant = c.milieu;
        D::MarqueurFinCourant = c.fin;
        D::TailleMarqueursCourante = c.taille;
        D::StyleTraitCourant = 0;
        pane->TracerDMF();
        const QImage bande = pane->ImageDMF();
        // y0 is the row of the line itself. Cases with dy = 3 look below it, as the line would
        // give ink of its own: kind 21, for one, has an inset of 0 and the line runs to the edge.
        const int w = bande.width(), y0 = bande.height() / 2 - 2;
        const int x = c.dx < 0 ? w + c.dx : c.dx == 0 ? w / 2 - 3 : c.dx;
        EXPECT_EQ(qGray(bande.pixel(x, y0 + c.dy)) < 128, c.encre)
            << c.debut << " " << c.milieu << " " << c.fin << " size " << c.taille << " at " << x;
    }
    mod_DMF::DetruireMarqueurs();
}

// Adds a table and the globals of the cell selection to the attributes fixture.
class TableauTest : public AttributsTest {
protected:
    // A 4 x 4 table with every line drawn, current.
    ObjetDessin& Table() {
        ObjetDessin t = Forme(11);
        t.NbColonnes = 4;
        t.NbLignes = 4;
        // The cells lie row by row, so cell (r, c) is at r x 4 + c. All borders start drawn, and
        // any missing edge was removed by the test.
        t.Cellules.resize(16);
        for (CelluleTableau& c : t.Cellules)
            c.BordureGauche = c.BordureHaut = c.BordureDroite = c.BordureBas = vb::True;
        D::ObjetCourant = Ajouter(t);
        return D::Objets[size_t(D::ObjetCourant)];
    }
    // The four edges of cell (r, c) of the 4 x 4 table.
    static std::string Bords(const ObjetDessin& t, int r, int c) {
        // The text gives the edges in the order left, top, right, bottom as G, H, D, B, with a
        // dash for one that is off: "GHD-" lacks only its bottom edge.
        return qbtest::BordsCellule(t.Cellules[size_t(r * 4 + c)]);
    }
    void TearDown() override {
        // The base SetUp does not touch the cell selection, so a rectangle left here would decide
        // which cells the next test changes.
        D::SelColonneDebut = D::SelLigneDebut = D::SelColonneFin = D::SelLigneFin = 0;
        D::SelPlusieursLignes = D::SelPlusieursColonnes = vb::False;
        D::CelluleCourante = 0;
        AttributsTest::TearDown();
    }
};

TEST_F(TableauTest, BorderPresetsRewriteTheRectangleAndTheFacingEdgesAround) {
    ObjetDessin& t = Table();
    Panneau();
    // The rectangle is counted from 0 with both ends included: rows 1 and 2 by columns 1 and 2,
    // the middle four cells. This leaves a ring of neighbours to check on every side.
    D::SelColonneDebut = D::SelLigneDebut = 1;
    D::SelColonneFin = D::SelLigneFin = 2;
    D::SelPlusieursLignes = D::SelPlusieursColonnes = vb::True;

    pane->cmdBord_Click(6);
    for (int r : {1, 2})
        for (int c : {1, 2}) EXPECT_EQ(Bords(t, r, c), "----") << r << c;
    // A line between two cells is stored in both, so clearing the block must also clear the facing
    // edge of each neighbour: the bottom of the cell above, the top of the one below. The corner
    // cell (0, 0) shares no edge with the block and keeps all four.
    EXPECT_EQ(Bords(t, 0, 1), "GHD-");
    EXPECT_EQ(Bords(t, 3, 2), "G-DB");
    EXPECT_EQ(Bords(t, 1, 0), "GH-B");
    EXPECT_EQ(Bords(t, 2, 3), "-HDB");
    EXPECT_EQ(Bords(t, 0, 0), "GHDB");
    // A checked button stands for lines that are off, as after preset 6, which removes them all.
    EXPECT_TRUE(pane->cmdBord[0]->isChecked());
    EXPECT_TRUE(pane->Line_H[0]->isHidden());
    EXPECT_FALSE(pane->Line_H[3]->isHidden());

    pane->cmdBord_Click(8);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(Bords(t, r, c), "GHDB") << r << c;

    // Preset 7 keeps the outline and removes the inner lines, so each cell of the block keeps only
    // the two edges on its outer side.
    pane->cmdBord_Click(7);
    EXPECT_EQ(Bords(t, 1, 1), "GH--");
    EXPECT_EQ(Bords(t, 2, 2), "--DB");
    EXPECT_EQ(Bords(t, 1, 2), "-HD-");
    EXPECT_EQ(Bords(t, 0, 1), "GHDB");

    // One cell: no inner-line buttons; an edge rectangle changes nothing outside.
    D::SelColonneDebut = D::SelColonneFin = D::SelLigneDebut = D::SelLigneFin = 0;
    // The block is now the corner cell alone, with no neighbour above or to the left. The cells to
    // its right and below still lose their facing edges.
    D::SelPlusieursLignes = D::SelPlusieursColonnes = vb::False;
    pane->cmdBord_Click(6);
    EXPECT_TRUE(pane->cmdBord[1]->isHidden());
    EXPECT_TRUE(pane->cmdBord[4]->isHidden());
    EXPECT_EQ(Bords(t, 0, 0), "----");
    EXPECT_EQ(Bords(t, 0, 1), "-HDB");
    EXPECT_EQ(Bords(t, 1, 0), "G-DB");

    // While the refresh writes the controls nothing changes.
    D::ActualisationTableau = vb::True;
    pane->cmdBord_Click(8);
    D::ActualisationTableau = vb::False;
    EXPECT_EQ(Bords(t, 0, 0), "----");
}

// The line commands of the table menu act through the pane's buttons: a
// family switched over keeps the others as the buttons show them.
TEST_F(TableauTest, ALineCommandSwitchesItsFamilyOverAndKeepsTheOthers) {
    ObjetDessin& t = Table();
    Panneau();
    D::SelColonneDebut = D::SelLigneDebut = 1;
    D::SelColonneFin = D::SelLigneFin = 2;
    D::SelPlusieursLignes = D::SelPlusieursColonnes = vb::True;

    // Number 0 is the top line of the block. Both cells of its first row lose their top edge and
    // the cells above their bottom one, while (2, 1) keeps its top, which belongs to the inner
    // horizontal lines.
    mod_Tableau::BasculerBordure(0);
    EXPECT_TRUE(pane->cmdBord[0]->isChecked());
    EXPECT_EQ(Bords(t, 1, 1), "G-DB");
    EXPECT_EQ(Bords(t, 1, 2), "G-DB");
    EXPECT_EQ(Bords(t, 0, 1), "GHD-") << "the facing edge above the block";
    EXPECT_EQ(Bords(t, 2, 1), "GHDB");

    // Number 4 is the inner vertical line, so (1, 1) loses its right edge. The top stays off
    // because the command starts from the state of all the buttons and changes just one.
    mod_Tableau::BasculerBordure(4);
    EXPECT_EQ(Bords(t, 1, 1), "G--B") << "the inner vertical line goes too, the top stays off";
    mod_Tableau::BasculerBordure(0);
    EXPECT_EQ(Bords(t, 1, 1), "GH-B");

    mod_Tableau::CliquerBordure(6);
    EXPECT_EQ(Bords(t, 1, 1), "----");
    mod_Tableau::CliquerBordure(8);
    EXPECT_EQ(Bords(t, 1, 1), "GHDB");

    // Numbers outside each range change nothing.
    mod_Tableau::BasculerBordure(6);
    // The block was fully drawn just before, so a number wrongly accepted would show as a missing
    // edge. BasculerBordure must ignore 6 and -1, and CliquerBordure, which takes the presets,
    // must ignore 5.
    mod_Tableau::CliquerBordure(5);
    mod_Tableau::BasculerBordure(-1);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(Bords(t, r, c), "GHDB") << r << c;
}

TEST_F(TableauTest, MarginsAreBoundedRoundedAndReachTheSelectedAndCurrentCells) {
    ObjetDessin& t = Table();
    Panneau();
    // Cells 2 and 3 are selected and 5 is current without being selected; all three take the
    // margin. Cell 4, between them, is neither and must stay at 0.
    t.Cellules[2].Selectionnee = t.Cellules[3].Selectionnee = vb::True;
    D::CelluleCourante = 5;
    qb::SpinEditReel* marge = pane->spinMarge[0];
    // Values are bounded to 0 and 40 and stored whole, with halves going to the even neighbour:
    // 12.5 gives 12 but 13.5 gives 14.
    struct Cas {
        double saisie;
        int32_t stockee;
    } cas[] = {{55, 40}, {12.5, 12}, {13.5, 14}, {-3, 0}};
    for (const Cas& c : cas) {
        marge->SetValue(c.saisie);
        for (size_t k : {2u, 3u, 5u}) EXPECT_EQ(t.Cellules[k].MargeGauche, c.stockee) << c.saisie << " " << k;
        EXPECT_EQ(t.Cellules[4].MargeGauche, 0);
        EXPECT_EQ(D::CelluleCourante, 5);
    }
    // A margin of 7 first, so that the 0 stored for an empty box is a visible change.
    marge->SetValue(7);
    marge->findChild<QLineEdit*>()->setText(QString());
    pane->spinMarge_Change(0);
    EXPECT_EQ(t.Cellules[5].MargeGauche, 0);
    // The arrows stop at 0 and 40.
    pane->spinMarge_Spin(0, 1);
    EXPECT_EQ(marge->Value(), 0);
    marge->SetValue(40);
    // Direction 0 goes up and is refused at 40. Direction 1 then goes down, and the 39 reaches the
    // selected cell 3 as well as the box.
    pane->spinMarge_Spin(0, 0);
    EXPECT_EQ(marge->Value(), 40);
    pane->spinMarge_Spin(0, 1);
    EXPECT_EQ(t.Cellules[3].MargeGauche, 39);

    pane->optStyle[2]->setChecked(true);
    EXPECT_EQ(t.StyleTableau, 2);
}

// The pass a drag runs gives the pixels of the plain formula, rounding
// included, for settings at their edges.
TEST_F(AttributsTest, TheAdjustmentPassMatchesThePlainMatrixFormula) {
    // Red takes every value from 0 to 255 along a row, and the other channels change at their own
    // pace so that many combinations occur. ARGB32 does not multiply colour by alpha, so pixels
    // with a low alpha keep their exact colour.
    QImage source(256, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x) source.setPixel(x, y, qRgba(x, (x * 7 + y * 13) & 255, (y * 37) & 255, (x + y * 4) & 255));
    // The neutral settings come first, then every value at its lowest, then the highest contrast,
    // saturation and offsets, which drive results past 0 and 255. The last two are mixed settings.
    struct Cas {
        int16_t opacite, contraste, saturation, brillance, rouge, vert, bleu;
    } cas[] = {{255, 255, 255, 0, 0, 0, 0}, {0, 0, 0, -255, -255, -255, -255}, {255, 500, 1000, 255, 255, 255, 255},
               {128, 300, 400, 20, 10, -5, 0}, {77, 13, 999, -100, 3, 200, -7}};
    for (const Cas& c : cas) {
        ObjetDessin o;
        o.Opacite = c.opacite;
        o.Contraste = c.contraste;
        o.Saturation = c.saturation;
        o.Brillance = c.brillance;
        o.AjustementRouge = c.rouge;
        o.AjustementVert = c.vert;
        o.AjustementBleu = c.bleu;
        const mod_Texture::Matrice5x5 m = mod_Texture::MatriceCouleurs(o);
        // The pass works in place, so it gets its own copy and source stays intact for the
        // expected values.
        QImage image = source.copy();
        mod_Texture::AppliquerMatriceCouleurs(image, m);
        // Differences are counted and reported once per case; a check per pixel could print up to
        // 16384 failures.
        int ecarts = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 256; ++x) {
                const QRgb p = source.pixel(x, y);
                // The pixel as a row of five, red, green, blue, alpha and a constant 1, each
                // channel scaled to 0..1. The 1 brings in the matrix's last row, which holds the
                // offsets.
                const float v[5] = {qRed(p) / 255.0f, qGreen(p) / 255.0f, qBlue(p) / 255.0f, qAlpha(p) / 255.0f, 1.0f};
                int attendu[4];
                for (size_t j = 0; j < 4; ++j) {
                    // Column j of the matrix gives channel j. The result is scaled back to 255,
                    // rounded with halves away from zero and only then bounded, and the comparison
                    // allows no difference, so AppliquerMatriceCouleurs has to round in the same
                    // way.
                    const float r = v[0] * m[0][j] + v[1] * m[1][j] + v[2] * m[2][j] + v[3] * m[3][j] + m[4][j];
                    attendu[j] = int(std::clamp(std::lround(r * 255.0f), 0L, 255L));
                }
                const QRgb q = image.pixel(x, y);
                if (qRed(q) != attendu[0] || qGreen(q) != attendu[1] || qBlue(q) != attendu[2] || qAlpha(q) != attendu[3])
                    ++ecarts;
            }
        EXPECT_EQ(ecarts, 0) << c.opacite << " " << c.contraste << " " << c.saturation;
    }
}

} // namespace
