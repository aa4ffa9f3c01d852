// The main window started as the user starts the program, for the tests that
// need the whole start-up: the wait on the event loop, the reset of the
// start-up state between runs, and a fixture holding one started window.
#ifndef TESTS_SUPPORT_WINDOW_FIXTURE_H
#define TESTS_SUPPORT_WINDOW_FIXTURE_H

#include "app/mod_Ouverture.h"
#include "brushes/state_brushes.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/PreferencesFichier.h"
#include "core/commands.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/ObjetDessin.h"
#include "document/mod_Fichier.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "platform/dialogs.h"
#include "platform/slider.h"
#include "support/temp_home.h"
#include "ui/frm_Accueil.h"
#include "ui/frm_Controles.h"
#include "ui/frm_SVG.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <QApplication>
#include <QBrush>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Runs the event loop until done() holds or the time is up; returns done().
template <class Condition>
bool WaitFor(Condition done, int milliseconds = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return done();
}

// The start-up state of one run of the program.
inline void ResetStartupState() {
    using namespace mod_Declaration;
    Preferences = PreferencesFichier();
    Occupe = ActionEnCours = ChargementLance = ThreadDemarre = AideGenerale = false;
    FichierLigneCommande = FinOuvertureArmee = DemarrageTermine = OuvertureTerminee = false;
    DelaiOuvertureEcoule = SansThread = false;
    // A window closed as the user closes it leaves its redraws suspended.
    RedessinSuspendu = vb::False;
    LigneCommande.clear();
    // The undo folders and rings of the run before.
    DossierUndo.clear();
    DossierUndoImage.clear();
    DernierEtat = EtatCourant = 0;
    // A project saved by the test before would take the next test's Ctrl+S.
    CheminProjet.clear();
    // The start makes the temporary pictures' folder in its own home.
    CheminImageTemp.clear();
    // The reduced preview of a picture an earlier test edited: the selection
    // fixtures size their masks by it.
    LargeurApercu = HauteurApercu = 0;
    // The picture edit's last sub-mode and the last tool, which the next
    // tool's start ends.
    SousModePrecedent = ModeOutilPrecedent = 0;
    // Each start is a program's first: it measures the screen, sets the view
    // and the page format and makes the drawing resources again.
    PremierChargementFait = vb::False;
    // A balance preset loaded leaves its slider adjustment open until a
    // slider is released; the next program starts with none.
    ReglageEnCours = vb::False;
    // The brush a program starts with: an earlier test's preset or size
    // would change the width of the next test's strokes.
    ModePinceau = TypePinceau = VariantePinceau1 = VariantePinceau2 = VariantePinceau4 = 0;
    TaillePinceau = 40;
    RayonPinceau = 20;
    OpacitePinceau = OpacitePinceauSauvee = 255;
    NiveauDispersion = NiveauRotation = NiveauTaille = 0;
    DispersionActive = DispersionPression = vb::False;
    AttenuationEnAttente = vb::False; // a fade slider released below 100
    // The shape tools' options live in memory only: a program starts with
    // outlines on, square corners and no combining mode.
    AvecBordure = vb::True;
    RectangleArrondi = ModeUnion = ModeIntersection = ModeExclusion = vb::False;
    // The frame handles of an earlier test's last selection stay until the
    // next frame is drawn; a program holds none before its first.
    for (auto& poignee : RegionsPoignees) poignee.reset();
    // A brush keeps its painters open on the working pictures until its tool
    // is left. The program's end closes them; a later start would replace
    // the pictures under them.
    curImageGraphics.reset();
    curImageTempGraphics.reset();
    curImageBlancheGraphics.reset();
}

// A program starts with no window open: the windows an earlier test of the
// same process left open (help, a tool window) are closed first.
inline void FermerFenetresRestantes() {
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->isVisible()) fenetre->close();
    QCoreApplication::processEvents();
    // A key sequence that a closing window cut short leaves a modifier held
    // in Qt's keyboard state, which the offscreen platform then adds to
    // every pointer move: the keys are all up when a program starts.
    if (QGuiApplication::keyboardModifiers() != Qt::NoModifier) {
        QWidget cible;
        QTest::keyRelease(&cible, Qt::Key_Control);
    }
}

// One started program: the whole start-up with the shipped language files,
// the window open a while (a close goes through), released at the end.
// ResetState() puts back the start-up state before and after; a fixture
// that changes more state extends it.
class StartedWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("QB_PROGRAM_FOLDER", QB_SOURCE_RESOURCES);
        FermerFenetresRestantes();
        ResetState();
        mod_Ouverture::Main();
        window = mod_Ouverture::FenetrePrincipale();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(WaitFor([] { return mod_Declaration::OuvertureTerminee; }));
        mod_Declaration::DelaiOuvertureEcoule = true;
    }
    void TearDown() override {
        mod_Ouverture::LibererFenetres();
        ResetState();
    }
    virtual void ResetState() { ResetStartupState(); }
    // Runs ribbon command `id` as a click does, then its pending events.
    void Commande(int32_t id) {
        qb::CommandBarControl* c = window->CommandBars->FindControl(id);
        ASSERT_NE(c, nullptr) << id;
        window->CommandBars_Execute(*c);
        QCoreApplication::processEvents();
    }
    // Runs the row of command `id`, which no bar holds, as the dispatch runs
    // it (the row does not read the control it is given), then its pending
    // events.
    void LigneCommande(int32_t id) {
        const commands::Gestionnaire* ligne = commands::TrouverCommande(id);
        ASSERT_NE(ligne, nullptr) << id;
        qb::CommandBarControl* controle = window->CommandBars->FindControl(2000);
        ASSERT_NE(controle, nullptr);
        (*ligne)(*controle);
        QCoreApplication::processEvents();
    }

    // The shadow tool chosen (its hint answered), then its size and opacity
    // sliders set as the user drags them; returns once no worker job runs.
    void ChoisirOmbre(double taille, double opacite) {
        script.answerMessage(vb::vbOK);
        Commande(2019);
        ASSERT_EQ(mod_Declaration::ModeOutil, tool_modes::OutilOmbre);
        frm_Controles* c = frm_Controles::Instance();
        ASSERT_NE(c, nullptr);
        ASSERT_NO_FATAL_FAILURE(PlacerCurseurOmbre(c->SliderOmbreSize, taille));
        ASSERT_NO_FATAL_FAILURE(PlacerCurseurOmbre(c->SliderOmbreTrans, opacite));
        ASSERT_TRUE(WaitFor([] { return !mod_Declaration::ActionEnCours; }));
    }
    // A shadow slider pressed, moved and released; the next press waits for
    // the shadow timer, which drops the changes that follow a release.
    void PlacerCurseurOmbre(qb::Slider* s, double position) {
        ASSERT_TRUE(WaitFor([this] { return !window->TimerOmbre.isActive(); }));
        s->MouseDown_();
        s->SetPosition(position);
        s->MouseUp_();
        QCoreApplication::processEvents();
    }

    // A reopened object's shadow as it was saved: mode, blur, opacity and
    // centre in the record, and its brush drawn again from them.
    static void OmbreRelue(const ObjetDessin& relu, const ObjetDessin& sauve, int32_t mode, int32_t flou,
                           int32_t opacite) {
        EXPECT_EQ(relu.ModeOmbre, mode);
        EXPECT_EQ(relu.FlouOmbre, flou);
        EXPECT_EQ(relu.OpaciteOmbre, opacite);
        EXPECT_EQ(relu.CentreOmbre, sauve.CentreOmbre);
        ASSERT_TRUE(relu.BrosseOmbre) << "rebuilt from the stored settings";
        ASSERT_TRUE(sauve.BrosseOmbre);
        EXPECT_EQ(relu.BrosseOmbre->textureImage(), sauve.BrosseOmbre->textureImage());
    }

    // Opens a saved project in place of the open document, answering the two
    // questions as the user does: replace the document (No would insert the
    // file into the page) without saving it first. The page then holds the
    // objects it held when it was saved, each once.
    void RouvrirSurPlace(const QString& chemin, bool conserverNom = false) {
        // The kind and name of each object of the page (the slots with a rank).
        const auto page = [] {
            std::vector<std::pair<int, QString>> objets;
            for (size_t i = 1; i < mod_Declaration::Objets.size(); ++i)
                if (mod_Declaration::Objets[i].Rang > 0)
                    objets.emplace_back(mod_Declaration::Objets[i].TypeObjet, mod_Declaration::Objets[i].Nom);
            return objets;
        };
        const auto objets = page();
        const int imprevus = script.unexpected(), reponses = script.pendingAnswers();
        script.answerMessage(vb::vbYes);
        script.answerMessage(vb::vbNo);
        QString ouvert = chemin;
        mod_Fichier::OuvrirProjet(ouvert, conserverNom);
        QCoreApplication::processEvents();
        EXPECT_EQ(script.pendingAnswers(), reponses) << "both questions were asked";
        EXPECT_EQ(script.unexpected(), imprevus);
        EXPECT_EQ(page(), objets) << "the page holds what was saved, once";
    }

    TempHome home;
    qb::DialogScript script;
    frm_SVG* window = nullptr;
};

// The started window at the size of a common screen with the welcome window
// passed by "Démarrer directement": the page waits for the user's tools.
class ReadyWindowTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        window->resize(1600, 1000);
        QCoreApplication::processEvents();
        frm_Accueil accueil(window);
        QTest::mouseClick(accueil.cmdEscape, Qt::LeftButton);
    }
};

#endif
