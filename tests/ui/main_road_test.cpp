// The road a new user takes in the started window: "Démarrer directement",
// a rectangle drawn, undone, redone, nudged and saved, the save undone; a
// picture dropped on the page and dragged; a picture named on the command
// line, then a change undone; and the first screen, the welcome window over
// the canvas and the photo browser's pane. Nothing is set up behind the
// window's back: the tools, the transformation options and the undo ring are
// as the start leaves them.
#include "canvas/mod_Tracer.h"
#include "core/state_resources.h"
#include "i18n/mod_Caption.h"
#include "core/state_startup.h"
#include "document/command_ids.h"
#include "document/mod_Fichier.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "ui/state_shell.h"
#include "ui/tool_switch.h"
#include "document/state_project.h"
#include "document/state_undo.h"
#include "platform/command_bars.h"
#include "platform/docking_panes.h"
#include "support/canvas_gestures.h"
#include "support/picture_fixtures.h"
#include "support/window_fixture.h"
#include "ui/bascule_bordure.h"
#include "ui/frmColorPicker.h"
#include "ui/frm_Accueil.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using qbtest::CadreObjet;
using qbtest::Ecran;
using qbtest::NombreObjets;

constexpr QRgb kBlanc = 0xFFFFFFFF;

// The started window at the size of a common screen, and the user's hands.
class RoadTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        window->resize(1600, 1000);
        QCoreApplication::processEvents();
        ASSERT_GT(D::Zoom, 0);
    }

    // A tool of the tool column, pressed.
    void Outil(int32_t id) {
        qb::CommandBarControl* bouton = window->CommandBars->FindControl(5, id);
        ASSERT_NE(bouton, nullptr) << id;
        bouton->Execute();
    }
    void Touche(Qt::Key touche, Qt::KeyboardModifiers modificateurs) {
        QTest::keyClick(window->picDraw, touche, modificateurs);
    }
    // The undo and redo buttons of the tool-options bar, once the window has
    // had its turn, against what the undo ring allows.
    void ExpectBoutons(bool annuler, bool retablir, const char* etape) {
        QCoreApplication::processEvents();
        SCOPED_TRACE(etape);
        EXPECT_EQ(D::AnnulerPossible != vb::False, annuler);
        EXPECT_EQ(D::RetablirPossible != vb::False, retablir);
        const qb::CommandBarControl* undo = window->CommandBars->FindControl(4, command_ids::Undo);
        const qb::CommandBarControl* redo = window->CommandBars->FindControl(4, command_ids::Redo);
        ASSERT_TRUE(undo && redo);
        EXPECT_EQ(undo->Enabled(), annuler);
        EXPECT_EQ(redo->Enabled(), retablir);
    }
    // The pixel of the screen (the canvas as presented) at a document point.
    static QRgb Pixel(QPointF p) { return mod_Tracer::ImagePresentee().pixel(Ecran(p)); }
};

class MainRoadTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        // The welcome window, left with its "Démarrer directement" button.
        frm_Accueil accueil(window);
        QTest::mouseClick(accueil.cmdEscape, Qt::LeftButton);
    }
};

// The program started with a picture named on its command line.
class CommandLineStartTest : public RoadTest {
protected:
    void SetUp() override {
        photo_ = home.root() + "/photo.png";
        ASSERT_TRUE(qbtest::MotifCouleurs(120, 80).save(photo_));
        RoadTest::SetUp();
    }
    void TearDown() override {
        photo_.clear();
        RoadTest::TearDown();
    }
    void ResetState() override {
        RoadTest::ResetState();
        if (!photo_.isEmpty()) D::LigneCommande = mod_Ouverture::LigneCommandeDepuisArguments({photo_});
    }
    QString photo_;
};

TEST_F(MainRoadTest, DrawUndoRedoNudgeSaveAndUndoFromAStartedWindow) {
    ExpectBoutons(false, false, "start");

    // A rectangle drawn with the rectangle tool, which stays chosen.
    Outil(2003);
    qbtest::Glisser(window->picDraw, Ecran({100, 100}), Ecran({300, 200}));
    ASSERT_EQ(NombreObjets(), 1);
    const qbtest::Cadre dessine = CadreObjet(D::ObjetCourant);
    const QPointF milieu(200, 150);
    EXPECT_NE(Pixel(milieu), kBlanc);
    ExpectBoutons(true, false, "drawn");

    // The first change of the document goes back to the empty page.
    Touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(NombreObjets(), 0);
    EXPECT_EQ(Pixel(milieu), kBlanc);
    ExpectBoutons(false, true, "undone");

    Touche(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(NombreObjets(), 1);
    EXPECT_NE(Pixel(milieu), kBlanc);
    ExpectBoutons(true, false, "redone");

    // Selected with the selection tool, then Shift+Right three times: ten
    // document pixels a step.
    Outil(2000);
    QTest::mouseMove(window->picDraw, Ecran(milieu));
    QTest::mouseClick(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran(milieu));
    const int k = D::ObjetCourant;
    ASSERT_GT(k, 0);
    // The options bar offers "Image libre" and "Contour libre", both on.
    QCoreApplication::processEvents();
    for (int32_t id : {command_ids::TransformPicture, command_ids::TransformOutline}) {
        const qb::CommandBarControl* option = window->CommandBars->FindControl(4, id);
        ASSERT_NE(option, nullptr) << id;
        EXPECT_TRUE(option->Visible() && option->Enabled() && option->Checked()) << id;
        EXPECT_FALSE(option->Caption().isEmpty()) << id;
    }
    for (int i = 1; i <= 3; ++i) {
        Touche(Qt::Key_Right, Qt::ShiftModifier);
        EXPECT_NEAR(CadreObjet(k).L, dessine.L + 10 * i, 0.01) << i;
        EXPECT_NEAR(CadreObjet(k).T, dessine.T, 0.01) << i;
    }
    ExpectBoutons(true, false, "nudged");
    // A point the third step covered, away from the handles.
    const QPointF bordDroit(dessine.L + dessine.W + 27, dessine.T + dessine.H / 4);
    EXPECT_NE(Pixel(bordDroit), kBlanc);

    // Saved with Ctrl+S: the first time under the name the save dialog gives
    // (the status bar lays its progress bar out then), the second time in
    // place. Right after that save the last step is undone: the screen shows
    // it at once.
    const QString chemin = home.root() + "/route.qbt";
    script.answerFile(chemin);
    Touche(Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(D::CheminProjet, chemin);
    ASSERT_TRUE(QFile::remove(chemin));
    Touche(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo::exists(chemin));
    ExpectBoutons(true, false, "saved");
    Touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NEAR(CadreObjet(k).L, dessine.L + 20, 0.01);
    EXPECT_EQ(Pixel(bordDroit), kBlanc);
    ExpectBoutons(true, true, "undone after the save");
}

// A new document never drops the open one unasked: File > New and Ctrl+N ask
// whether to save it first. Cancel, or a save that writes nothing, keeps it;
// No starts the new one.
TEST_F(MainRoadTest, ANewProjectOffersToSaveTheOpenDocumentFirst) {
    ASSERT_GT(qbtest::DessinerRectangle(*window, {100, 100}, {300, 200}), 0);
    Outil(2000);
    const int objets = NombreObjets();
    ASSERT_GT(objets, 0);

    script.answerMessage(vb::vbCancel);
    Commande(command_ids::NewProject);
    ASSERT_FALSE(script.asked().empty());
    EXPECT_EQ(script.asked().back().text, mod_Caption::CaptionOuVide(709));
    EXPECT_EQ(NombreObjets(), objets) << "cancelled";

    script.answerMessage(vb::vbYes);
    script.answerFile(QString()); // the save's name is not chosen
    Touche(Qt::Key_N, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(script.pendingAnswers(), 0);
    EXPECT_EQ(NombreObjets(), objets) << "nothing was saved";

    script.answerMessage(vb::vbNo);
    Commande(command_ids::NewProject);
    EXPECT_EQ(script.pendingAnswers(), 0);
    EXPECT_EQ(NombreObjets(), 0) << "the new document";

    // An empty document is replaced without a question.
    const size_t questions = script.asked().size();
    Commande(command_ids::NewProject);
    EXPECT_EQ(script.asked().size(), questions);
    EXPECT_EQ(script.unexpected(), 0);
}

// The save command's status: "Enregistrement terminé..." once the project is
// written; a save whose name is not chosen, or whose write fails (said by a
// message), leaves the tool's hint instead.
TEST_F(MainRoadTest, TheStatusBarSaysSavedOnlyOnceTheProjectIsWritten) {
    ASSERT_GT(qbtest::DessinerRectangle(*window, {100, 100}, {300, 200}), 0);
    qb::StatusBarPanes& etat = window->CommandBars->StatusBar();
    auto message = [&] { return etat.PaneText(etat.FindPane(2)); };
    const QString enregistre = QStringLiteral("  Enregistrement terminé...");
    Outil(2000);

    script.answerFile(QString());
    Commande(command_ids::SaveProject);
    EXPECT_NE(message(), enregistre) << "no name chosen";
    EXPECT_TRUE(D::CheminProjet.isEmpty());

    const QString chemin = home.root() + "/statut.qbt";
    script.answerFile(chemin);
    Commande(command_ids::SaveProject);
    ASSERT_TRUE(QFileInfo::exists(chemin));
    EXPECT_EQ(message(), enregistre);
    // Commands wait for the shrinking picture of the save to go.
    ASSERT_TRUE(WaitFor([&] { return window->picSave->isHidden(); }));

    const int avant = script.unexpected();
    script.answerFile(home.root() + "/absent/statut.qbt");
    script.answerMessage(vb::vbOK);
    Commande(command_ids::SaveProjectAs);
    EXPECT_EQ(script.pendingAnswers(), 0) << "the failure was said";
    EXPECT_EQ(script.unexpected(), avant);
    EXPECT_NE(message(), enregistre) << "the earlier save's message does not stay";
    EXPECT_EQ(D::CheminProjet, chemin);
}

// A picture dropped on the page and dragged by its body: its picture moves
// with its outline, and no "fixed picture" label is drawn over it.
TEST_F(MainRoadTest, APictureDraggedAfterStartUpTakesItsPictureAlong) {
    const QString fichier = home.root() + "/photo.png";
    ASSERT_TRUE(qbtest::MotifCouleurs(120, 80).save(fichier));
    window->picDraw_OLEDragDrop(QStringList{fichier});
    const int k = D::ObjetCourant;
    ASSERT_GT(k, 0);
    ASSERT_EQ(D::Objets[size_t(k)].TypeObjet, 10);
    const qbtest::Cadre avant = CadreObjet(k);
    const float textureAvant = D::Objets[size_t(k)].ElementsMatriceTexture[4];

    mod_Tracer::Redessiner(false);
    const QPointF centre(avant.L + avant.W / 2, avant.T + avant.H / 2);
    qbtest::Glisser(window->picDraw, Ecran(centre), Ecran(centre + QPointF(60, 0)));
    const qbtest::Cadre apres = CadreObjet(k);
    EXPECT_NEAR(apres.L - avant.L, 60, 2);
    EXPECT_NEAR(D::Objets[size_t(k)].ElementsMatriceTexture[4] - textureAvant, apres.L - avant.L, 0.01);
    // The picture's top-left quarter (red) is where the frame's is.
    const QRgb coin = Pixel({apres.L + apres.W / 4, apres.T + apres.H / 4});
    EXPECT_GT(qRed(coin), 150);
    EXPECT_LT(qGreen(coin), 80);
}

// A picture retouched: picture editing chosen on the ribbon shows the working
// picture; a pixel block changed there goes into a new picture file and the
// object's texture when the selection tool is chosen, as one undo step; undo
// brings the picture back, and the project saved before the undo reopens
// with the edit.
TEST_F(MainRoadTest, APictureRetouchedThenCommittedUndoneAndReopened) {
    const QString fichier = home.root() + "/photo.png";
    const QImage photo = qbtest::MotifCouleurs(120, 80);
    ASSERT_TRUE(photo.save(fichier));
    window->picDraw_OLEDragDrop(QStringList{fichier});
    const int k = D::ObjetCourant;
    ASSERT_GT(k, 0);
    const qbtest::Cadre cadre = CadreObjet(k);
    const QString fichierAvant = D::Objets[size_t(k)].FichierImage;

    // The user clicks the picture-editing tab of the ribbon.
    auto* onglets = window->findChild<QTabBar*>(QStringLiteral("ribbonTabs"));
    ASSERT_NE(onglets, nullptr);
    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(tool_switch::OngletRetouche).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilRetouche);
    ASSERT_EQ(D::RetoucheActive, vb::True);
    ASSERT_EQ(D::curImage.size(), photo.size());
    // The border colour's picture goes while pixels are edited, and so does
    // the colour pane's border toggle; the background colour is white.
    QLabel* bordure = D::VarianteRuban15 ? window->picImageBordureColor15 : window->picImageBordureColor;
    EXPECT_TRUE(bordure->isHidden());
    const frmColorPicker* pipette = frmColorPicker::Instance();
    ASSERT_NE(pipette, nullptr);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(pipette->imgBorderColor->Visible(k)) << k;
    EXPECT_EQ(D::CouleurFond, 0xFFFFFFu);
    EXPECT_EQ(D::RougeFond + D::VertFond + D::BleuFond, 3 * 255);
    // Under the centre of the picture's top-left quarter, the file's colour.
    const QPointF quart(cadre.L + cadre.W / 4, cadre.T + cadre.H / 4);
    const QRgb vu = Pixel(quart);
    EXPECT_NEAR(qRed(vu), qRed(photo.pixel(30, 20)), 12);
    EXPECT_NEAR(qGreen(vu), qGreen(photo.pixel(30, 20)), 12);

    // The edit: the top-left quarter painted white.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) D::curImage.setPixel(x, y, qRgb(255, 255, 255));
    const int32_t etats = D::DernierEtat;
    // The edit's progress bar, which leaving takes away.
    window->ProgressBar->show();
    Outil(2000);
    QCoreApplication::processEvents();
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilSelection);
    EXPECT_FALSE(bordure->isHidden());
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(pipette->imgBorderColor->Visible(k)) << k;
    EXPECT_TRUE(window->ProgressBar->isHidden());
    const ObjetDessin& objet = D::Objets[size_t(k)];
    EXPECT_NE(objet.FichierImage, fichierAvant);
    EXPECT_EQ(QImage(objet.FichierImage).pixel(30, 20), qRgb(255, 255, 255));
    EXPECT_EQ(D::DernierEtat, etats + 1);
    EXPECT_EQ(Pixel(quart), kBlanc);

    const QString projet = home.root() + "/retouche.qbt";
    script.answerFile(projet);
    Touche(Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(QFileInfo::exists(projet));

    Touche(Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(D::Objets[size_t(D::ObjetCourant > 0 ? D::ObjetCourant : 1)].FichierImage, fichierAvant);
    EXPECT_NEAR(qRed(Pixel(quart)), qRed(photo.pixel(30, 20)), 12);

    // Opening replaces the page (Yes) without saving it first (No).
    script.answerMessage(vb::vbYes);
    script.answerMessage(vb::vbNo);
    mod_Fichier::OuvrirProjet(projet, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(script.unexpected(), 0);
    ASSERT_EQ(NombreObjets(), 1);
    mod_Tracer::Redessiner(false);
    EXPECT_EQ(Pixel(quart), kBlanc);
}

// Picture editing chosen on a text asks first: No keeps the text, the
// selection tool and the first tab of the ribbon.
TEST_F(MainRoadTest, PictureEditingRefusedOnATextGoesBackToTheFirstTab) {
    ObjetDessin texte;
    texte.TypeObjet = 6;
    RunTexte run;
    run.Texte = QStringLiteral("Quillobant");
    run.Longueur = int32_t(run.Texte.size());
    texte.Runs.push_back(run);
    D::Objets.push_back(texte);
    D::ObjetCourant = int32_t(D::Objets.size()) - 1;
    script.answerMessage(vb::vbNo);
    auto* onglets = window->findChild<QTabBar*>(QStringLiteral("ribbonTabs"));
    ASSERT_NE(onglets, nullptr);
    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(tool_switch::OngletRetouche).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilSelection);
    EXPECT_EQ(window->CommandBars->SelectedTab(), 0);
    EXPECT_EQ(D::Objets.back().TypeObjet, 6);
}

// The page as the command line left it is the state the first change goes
// back to: the picture stays, the rectangle drawn after it goes.
TEST_F(CommandLineStartTest, TheFirstChangeAfterTheOpenCanBeUndone) {
    ASSERT_EQ(NombreObjets(), 1);
    ASSERT_EQ(D::Objets[1].TypeObjet, 10);
    ExpectBoutons(false, false, "opened");
    Outil(2003);
    qbtest::Glisser(window->picDraw, Ecran({400, 400}), Ecran({500, 480}));
    ASSERT_EQ(NombreObjets(), 2);
    ExpectBoutons(true, false, "drawn");
    Touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(NombreObjets(), 1);
    EXPECT_EQ(D::Objets[1].TypeObjet, 10);
    ExpectBoutons(false, true, "undone");
}

// What the user sees first: the welcome window's texts light on its dark
// ground and in the interface language, and the photo browser's pane at its
// own width beside the canvas.
// The publication tab gives the canvas the whole window and draws nothing on
// it: the part of the canvas beyond its last picture is blank, not what the
// rulers, bars and panes left on the screen there.
TEST_F(MainRoadTest, TheCanvasGrownByThePublicationTabShowsNoStalePixels) {
    ASSERT_GT(qbtest::DessinerRectangle(*window, {100, 100}, {300, 200}), 0);
    const QSize avant = window->picDraw->size();
    auto* onglets = window->findChild<QTabBar*>(QStringLiteral("ribbonTabs"));
    ASSERT_NE(onglets, nullptr);
    onglets->setCurrentIndex(3);
    QCoreApplication::processEvents();
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilPublication);
    const QSize apres = window->picDraw->size();
    ASSERT_GT(apres.width(), avant.width());
    ASSERT_GT(apres.height(), avant.height());
    // Only the canvas's own painting reaches this picture: what it leaves
    // unpainted keeps the marker.
    constexpr QRgb kMarqueur = 0xFFFF00FF;
    QImage rendu(apres, QImage::Format_ARGB32);
    rendu.fill(kMarqueur);
    window->picDraw->render(&rendu, QPoint(), QRegion(), QWidget::RenderFlags());
    for (const QPoint p : {QPoint(apres.width() - 2, 10), QPoint(10, apres.height() - 2),
                           QPoint(apres.width() - 2, apres.height() - 2)})
        EXPECT_EQ(rendu.pixel(p), kBlanc) << p.x() << ", " << p.y();
}

// The client's layout waits while the bars change. On X11 every resize that
// leaving the publication tab causes (bars, rulers, status bar and panes
// shown again) arrives during that change: the change's end lays the canvas
// out beside the rulers, where no later resize would.
TEST_F(MainRoadTest, TheCanvasTakesItsPlaceBesideTheRulersOnceTheBarsHaveChanged) {
    ASSERT_TRUE(D::ReglesVisibles);
    window->ChangementBarres = true;
    window->resize(1400, 900);
    QCoreApplication::processEvents();
    window->ChangementBarres = false;
    const QRect client = window->Client->rect();
    const QRect place(20, 20, client.width() - 20, client.height() - 20);
    ASSERT_NE(window->picDraw->geometry(), place) << "the resize came while the bars changed";
    Commande(2003);
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilRectangle);
    EXPECT_EQ(window->picDraw->geometry(), place);
}

// The colour bar's hue strip is painted by the window's load, whatever the
// start goes through next: its black, grey and white swatches, then the hue
// columns from x = 30 (cyan at 90 and red at 270 on these strips).
TEST_F(RoadTest, TheHueStripIsPaintedFromTheStart) {
    const QImage bande = window->picHue->pixmap().toImage();
    ASSERT_FALSE(bande.isNull());
    EXPECT_EQ(bande.size(), window->picHue->size());
    const struct {
        int x;
        QRgb couleur;
    } cas[] = {{5, 0xFF000000}, {15, 0xFF646464}, {25, 0xFFFFFFFF}, {90, 0xFF00FFFF}, {270, 0xFFFF0000}};
    for (const auto& c : cas) EXPECT_EQ(bande.pixel(c.x, 10), c.couleur) << c.x;
}

TEST_F(RoadTest, TheFirstScreenIsReadableAndLeavesTheCanvasItsRoom) {
    frm_Accueil accueil(window);
    accueil.show();
    const QImage vue = accueil.grab().toImage();
    const QColor fond = vue.pixelColor(5, 5);
    ASSERT_LT(fond.lightness(), 100);
    // The lightest pixel of a text (of a check box, beside its box).
    auto plusClair = [&vue](const QWidget* w) {
        int clair = 0;
        const QRect r = w->geometry().adjusted(qobject_cast<const QCheckBox*>(w) ? 24 : 0, 0, 0, 0);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) clair = std::max(clair, vue.pixelColor(x, y).lightness());
        return clair;
    };
    for (const QWidget* texte : {static_cast<const QWidget*>(accueil.lblTitre),
                                 static_cast<const QWidget*>(accueil.LH[1]), static_cast<const QWidget*>(accueil.LB[1]),
                                 static_cast<const QWidget*>(accueil.chkAffichage)})
        EXPECT_GT(plusClair(texte), 200) << texte->objectName().toStdString();
    accueil.hide();
    // In the French interface every text is French, the title and the page
    // list's buttons included.
    EXPECT_EQ(accueil.lblTitre->text(), QString::fromUtf8("Que voulez-vous faire ?"));
    window->SelectPane(1);
    const QWidget* pages = window->DockingPaneManager->Pane(1)->Window();
    ASSERT_NE(pages, nullptr);
    const QAction* monter = pages->findChild<QAction*>("cmd1154");
    const QAction* descendre = pages->findChild<QAction*>("cmd1155");
    ASSERT_TRUE(monter && descendre);
    EXPECT_EQ(monter->text(), "Monter");
    EXPECT_EQ(descendre->text(), "Descendre");
    window->SelectPane(7);

    qb::DockingPane* photos = window->DockingPaneManager->Pane(7);
    ASSERT_FALSE(photos->Hidden());
    EXPECT_EQ(photos->Dock()->width(), 330);
    EXPECT_GT(window->picDraw->width(), window->width() - 330 - 200);
}

} // namespace
