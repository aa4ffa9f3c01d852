// The hidden holder of the ribbon's parameter controls: made with the main
// window, start values after the load, its timers; and the save question of
// a document that has a file.
#include "canvas/state_canvas.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/object_kinds.h"
#include "document/state_project.h"
#include "document/tool_modes.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "filters/state_filters.h"
#include "platform/dialogs.h"
#include "platform/slider.h"
#include "platform/spin_edit.h"
#include "platform/vb_numbers.h"
#include "support/temp_home.h"
#include "support/window_fixture.h"
#include "ui/frm_Controles.h"
#include "ui/frm_SVG.h"
#include "ui/frm_Save.h"
#include "ui/state_containers.h"
#include "ui/state_shell.h"

#include <QDir>
#include <QImage>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using namespace mod_Declaration;

// Compares the ribbon's hidden control holder with the program-wide state it feeds, then checks
// how the save question answers. The first fixture works on a started window: its tests read start
// values, push texts and numbers through the star edits, and drive the timers by running events or
// calling their handlers directly. The second fixture starts no window and gives the form just a
// temporary home, a project path and scripted dialog answers. Both read and write globals that
// outlive a test, so flags and paths have to be put back between tests.
class ControlesTest : public StartedWindowTest {
protected:
    // The base state is reset first, then the flags that the timer tests depend on. A thumbnail
    // flag left set by a failed test would otherwise keep the next unload waiting.
    void ResetState() override {
        StartedWindowTest::ResetState();
        MiseAEchelleTexte = vb::False;
        ChargementVignettes.fill(vb::False);
        FermetureDemandee = vb::False;
    }
    // Dereferences the instance without a null check, so it may be used only while the holder
    // exists.
    frm_Controles& Controles() { return *frm_Controles::Instance(); }
};

// Being a Qt child, the holder is destroyed together with the window. isHidden() tests the
// holder's own state, so the result doesn't depend on whether the window itself is on screen.
TEST_F(ControlesTest, TheHolderIsAHiddenChildOfTheWindow) {
    ASSERT_NE(frm_Controles::Instance(), nullptr);
    EXPECT_EQ(frm_Controles::Instance(), window->Controles);
    EXPECT_EQ(Controles().parentWidget(), window);
    EXPECT_TRUE(Controles().isHidden());
}

TEST_F(ControlesTest, ControlsHoldTheirStartValuesAfterTheLoad) {
    // Pointers to members let the table be written without a holder; each row is resolved against
    // the current instance inside the loop.
    const struct {
        qb::Slider* frm_Controles::*slider;
        double value;
    } sliders[] = {
        {&frm_Controles::SliderBevelSize, 10},
        {&frm_Controles::SliderBevelForce, 5},
        {&frm_Controles::SliderBevelAngle, 45},
    };
    for (const auto& s : sliders) {
        SCOPED_TRACE((Controles().*s.slider)->objectName().toStdString());
        EXPECT_DOUBLE_EQ((Controles().*s.slider)->Position(), s.value);
    }
    const struct {
        qb::SpinEdit* frm_Controles::*spin;
        int value;
    } spins[] = {
        {&frm_Controles::spinFreeHand1, 4},      {&frm_Controles::SpinRayonFiltre, 1},
        {&frm_Controles::SpinSenseFiltre, 10},   {&frm_Controles::SpinRayonNoise, 3},
        {&frm_Controles::SpinSenseNoise, 40},    {&frm_Controles::SpinNiveauNet, 30},
        {&frm_Controles::SpinRayonFlouHP, 4},    {&frm_Controles::SpinRayonFlouHPG, 6},
        {&frm_Controles::SpinNiveauFusion, 1},   {&frm_Controles::SpinNiveauPinceauFusion, 128},
        {&frm_Controles::SpinContourFiltre, 100}, {&frm_Controles::spinRayonDepous, 1},
        {&frm_Controles::spinSenseDepous, 1},    {&frm_Controles::spinPeintureSize, 4},
        {&frm_Controles::spinPeintureDoux, 40},  {&frm_Controles::spinCalliAngle, 45},
        {&frm_Controles::spinCalliTraine, 10},   {&frm_Controles::SpinNiveauHP, 5},
    };
    for (const auto& s : spins) {
        SCOPED_TRACE((Controles().*s.spin)->objectName().toStdString());
        EXPECT_EQ((Controles().*s.spin)->Value(), s.value);
    }
    // This slider belongs to the window itself, not to the holder.
    EXPECT_DOUBLE_EQ(window->SliderTransColor->Position(), 255);
    EXPECT_EQ(TailleOmbre, 8);
    EXPECT_EQ(TransparenceOmbre, 60);
    // The bevel's sliders at 10, 5 and 45 and its kind list on its second entry.
    EXPECT_EQ(TailleBevel.load(), 6);
    // Force and angle equal their slider positions, 5 and 45, unlike the size, which is 6 for a
    // slider at 10.
    EXPECT_EQ(ForceBevel.load(), 5);
    EXPECT_EQ(AngleBevel.load(), 45);
    EXPECT_EQ(StyleBevel, 1);
    EXPECT_TRUE(Option3597);
    EXPECT_FALSE(Option3595);
}

// The drawing code keeps the star edits as text; the spin edits show it.
TEST_F(ControlesTest, StarEditsShareTheirTextWithTheSpinEdits) {
    frm_Controles::spinEtoile1 = QStringLiteral("9");
    EXPECT_EQ(Controles().spinEtoileEdit[0]->Value(), 9);
    // The other direction: a value set in the spin edit must reach the text. The array counts from
    // 0 and the texts from 1, so entry 2 pairs with spinEtoile3.
    Controles().spinEtoileEdit[2]->SetValue(-7);
    EXPECT_EQ(frm_Controles::spinEtoile3, "-7");
    // A text without a number stays as it is; the spin edit keeps its value.
    frm_Controles::spinEtoile1 = QStringLiteral("abc");
    EXPECT_EQ(frm_Controles::spinEtoile1, "abc");
    EXPECT_EQ(Controles().spinEtoileEdit[0]->Value(), 9);
    // The texts are static and outlive this test, so they are left holding numbers again.
    frm_Controles::spinEtoile1 = QStringLiteral("6");
    frm_Controles::spinEtoile3 = QStringLiteral("0");
}

TEST_F(ControlesTest, TimerTextScaleHidesTheScaleAndStops) {
    MiseAEchelleTexte = vb::True;
    // The wait below allows 3000 ms for an interval of 1000 ms, which leaves room for a slow
    // machine.
    frm_Controles::RelancerTimerTextScale();
    EXPECT_TRUE(Controles().TimerTextScale.isActive());
    EXPECT_EQ(Controles().TimerTextScale.interval(), 1000);
    EXPECT_TRUE(WaitFor([] { return !MiseAEchelleTexte; }, 3000));
    EXPECT_FALSE(Controles().TimerTextScale.isActive());
}

TEST_F(ControlesTest, TimerLabelFinShowsTheClosingNotice) {
    // Hidden first, so that only the handler can account for the label showing at the end.
    window->lblFin->hide();
    EXPECT_EQ(Controles().TimerLabelFin.interval(), 1500);
    // Started just so that the handler's stopping it can be seen; the direct call saves waiting
    // out the 1500 ms.
    Controles().TimerLabelFin.start();
    Controles().TimerLabelFin_Timer();
    EXPECT_FALSE(Controles().TimerLabelFin.isActive());
    EXPECT_FALSE(window->lblFin->isHidden());
}

TEST_F(ControlesTest, TimerLoadVignettesWaitsForTheLoadersThenUnloadsTheWindow) {
    // A single loader still busy is enough to hold back the unload.
    ChargementVignettes[5] = vb::True;
    Controles().TimerLoadVignettes.start();
    // The condition is never true, so this simply runs events for 50 ms; the result is of no
    // interest.
    WaitFor([] { return false; }, 50);
    EXPECT_TRUE(Controles().TimerLoadVignettes.isActive());
    EXPECT_FALSE(window->Decharge());
    ChargementVignettes[5] = vb::False;
    EXPECT_TRUE(WaitFor([&] { return window->Decharge(); }, 2000));
}

TEST_F(ControlesTest, TimerEndVignettePdfWaitsForThePassThenForgetsTheCloseRequest) {
    VignettesPDFEnCours = vb::True;
    FermetureApresVignettesPDF = vb::True;
    // Called while the pass still runs, the handler must leave the close request standing. The
    // second call, after the pass has ended, clears it and stops the timer.
    Controles().TimerEndVignettePDF_Timer();
    EXPECT_TRUE(FermetureApresVignettesPDF);
    VignettesPDFEnCours = vb::False;
    Controles().TimerEndVignettePDF.start();
    Controles().TimerEndVignettePDF_Timer();
    EXPECT_FALSE(FermetureApresVignettesPDF);
    EXPECT_FALSE(Controles().TimerEndVignettePDF.isActive());
}

// ---------------------------------------------------------------------------
// Save question
// ---------------------------------------------------------------------------

class SaveQuestionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Makes index 1 available, which the picture test fills; TearDown shrinks the list to one
        // entry again.
        Objets.resize(2);
        NombrePages = 1;
        ModeOutil = 0;
        CheminProjet = home.root() + QStringLiteral("/dessin.qbt");
        DossierDonnees = home.dataHome(); // where the page store lives
        PageCourante = 1;
        QDir().mkpath(DossierDonnees + QStringLiteral("/Quillobant/Pages"));
    }
    void TearDown() override {
        // The path points into this test's temporary home, so it must not stay behind for later
        // tests.
        CheminProjet.clear();
        Objets.resize(1);
        ReponseEnregistrer = vb::False;
    }
    TempHome home;
    qb::DialogScript script;
};

TEST_F(SaveQuestionTest, FirstOptionIsPreselectedAndShowsThePathInQuotes) {
    frm_Save form(CheminProjet);
    EXPECT_TRUE(form.Option1->isChecked());
    EXPECT_FALSE(form.Option2->isChecked());
    EXPECT_EQ(form.Option1->text(), QStringLiteral("   \"") + CheminProjet + QLatin1Char('"'));
}

TEST_F(SaveQuestionTest, ButtonsSetTheAnswer) {
    const struct {
        const char* name;
        void (frm_Save::*click)();
        // True means the close is called off and the document stays open.
        vb::Bool16 answer;
        bool saved;
    } cases[] = {
        {"Oui saves to the file", &frm_Save::cmdOK_Click, vb::False, true},
        {"Non saves nothing", &frm_Save::cmdNon_Click, vb::False, false},
        {"Annuler keeps the document", &frm_Save::cmdAnnuler_Click, vb::True, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what an earlier row saved; otherwise the file from "Oui" would still be there
        // when "Non" is checked.
        QFile::remove(CheminProjet);
        // Starts from the opposite of the expected answer, so a button that leaves it untouched
        // fails: "Oui" expects False and therefore begins at True.
        ReponseEnregistrer = c.answer ? vb::False : vb::True;
        frm_Save form(CheminProjet);
        (form.*c.click)();
        EXPECT_EQ(ReponseEnregistrer, c.answer);
        EXPECT_EQ(QFileInfo::exists(CheminProjet), c.saved);
    }
}

// Oui with the second option goes through save-as; given up, nothing is
// saved and the document must stay open.
TEST_F(SaveQuestionTest, OuiThroughAGivenUpSaveAsKeepsTheDocument) {
    // An empty file name plays the user giving up the save dialog.
    script.answerFile(QString());
    frm_Save form(CheminProjet);
    form.Option2->setChecked(true);
    form.cmdOK_Click();
    EXPECT_TRUE(ReponseEnregistrer);
    EXPECT_FALSE(QFileInfo::exists(CheminProjet));
    // Stops the test here if the count is wrong, because the next line reads the first entry.
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].kind, qb::ScriptedDialog::Kind::SaveFile);
}

// A project opened from the template folder is never written over: "Oui"
// with the first option asks for a new name.
TEST_F(SaveQuestionTest, OuiOnAProjectOfTheTemplateFolderGoesThroughSaveAs) {
    const QString modeles = DossierDonnees + QStringLiteral("/Quillobant/Ressources/Modele/");
    QDir().mkpath(modeles);
    // Only the path lies in the template folder; no file is created there, so finding one
    // afterwards would mean the save wrote to it.
    CheminProjet = modeles + QStringLiteral("carte.qbt");
    const QString copie = home.root() + QStringLiteral("/carte.qbt");
    script.answerFile(copie);
    frm_Save form(CheminProjet);
    form.cmdOK_Click();
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].kind, qb::ScriptedDialog::Kind::SaveFile);
    EXPECT_FALSE(QFileInfo::exists(modeles + QStringLiteral("carte.qbt")));
    EXPECT_TRUE(QFileInfo::exists(copie));
    EXPECT_EQ(ReponseEnregistrer, vb::False);
}

// "Oui" while painting a picture first writes the painted pixels into the
// picture object's file, so that the project saves them.
TEST_F(SaveQuestionTest, OuiInPictureEditingSavesThePaintedPicture) {
    // A prefix for file names rather than a complete path.
    CheminImageTemp = DossierDonnees + QStringLiteral("/Quillobant/ProjetTemporaire/Temp_");
    Objets[1] = ObjetDessin{};
    Objets[1].TypeObjet = object_kinds::GenreImage;
    ObjetCourant = 1;
    ModeOutil = tool_modes::OutilRetouche;
    curImage = QImage(4, 3, QImage::Format_ARGB32);
    curImage.fill(QColor(10, 200, 30));
    frm_Save form(CheminProjet);
    form.cmdOK_Click();
    // The test never gives the object a picture file, so the path read here has to come from the
    // save.
    const QImage ecrite(Objets[1].FichierImage);
    EXPECT_EQ(ecrite.size(), QSize(4, 3));
    EXPECT_EQ(ecrite.pixelColor(2, 1), QColor(10, 200, 30));
    EXPECT_TRUE(QFileInfo::exists(CheminProjet));
    // TearDown doesn't reset the picture or the current object, so the test does it itself.
    curImage = QImage();
    ModeOutil = 0;
    ObjetCourant = 0;
}

} // namespace
