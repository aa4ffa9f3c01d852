// The fill commands, the gradient stops and the routing of picked colours.
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/mod_PreparationFinir.h"
#include "brushes/state_brushes.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "platform/dialogs.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "support/numbered_captions.h"
#include "support/picture_fixtures.h"
#include "support/temp_home.h"
#include "brushes/frm_Palette.h"
#include "ui/frmColorPicker.h"
#include "ui/mod_Couleur.h"
#include "ui/mod_Fill.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <thread>

namespace {

namespace D = mod_Declaration;

// Kind 7, mode 2 and the True flag differ from what most commands below write, so a test can tell
// from these values whether an object was touched.
ObjetDessin Rectangle() {
    ObjetDessin o;
    o.TypeObjet = 1;
    o.Largeur = 100;
    o.Hauteur = 50;
    o.Chemin = std::make_shared<qb::GdipPath>();
    o.Chemin->AddRectangle(QRectF(0, 0, 100, 50));
    o.CouleursRemplissage[0] = int32_t(0xFFFF0000);
    o.TypeRemplissage = 7;
    o.CadreRemplissage = {PointF{100, 25}, PointF{50, 25}, PointF{50, 0}};
    o.CentreRemplissage = PointF{50, 25};
    o.ModeTransparence = 2;
    o.ParametreTransparence = vb::True;
    return o;
}

// The commands work on global state, so the fixture writes it before each test and resets much of
// it afterwards. Object 1 is the current one, and objects 2 and 3 serve the tests of several
// objects. Slot 0 stays blank, because ObjetCourant 0 means no current object.
class FillCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetNumberedCaptions();
        D::DossierUndo = home.dataHome() + "/Quillobant/UndoRedo/";
        QDir().mkpath(D::DossierUndo);
        D::DossierPhotos = home.root() + "/";
        // The picture fill copies its picture into the temporary folder.
        QDir().mkpath(home.dataHome() + "/Quillobant/ProjetTemporaire");
        D::CheminImageTemp = home.dataHome() + "/Quillobant/ProjetTemporaire/Temp_";
        D::Objets.assign(4, Rectangle());
        D::Objets[0] = ObjetDessin{};
        D::ObjetCourant = 1;
        D::MultiSelection = vb::False;
        D::ModeOutil = tool_modes::OutilSelection;
        D::EcranRefLargeur = 1920;
        D::Zoom = 1;
        D::Opacite = 255;
        D::OuvertureTerminee = true;
        D::PointGradientCourant = 0;
        D::Option4105 = vb::False;
        // Drops callbacks installed by an earlier test: TransparencyModeListSuitsTheObject hands
        // over lambdas that refer to its own local variables.
        main_window::Services() = ServicesFenetre{};
    }
    void TearDown() override {
        D::Objets.assign(1, ObjetDessin{});
        D::ObjetCourant = 0;
        D::ModeOutil = 0;
        D::MultiSelection = vb::False;
        D::QRCodeOuvert = D::CalendrierOuvert = D::ModeCouleurBordure = vb::False;
        D::CheminImageTemp.clear();
        // Checked after each test of the fixture. A pending answer means that an expected dialog
        // did not come, an unexpected one that a dialog came unscripted. A test where no question
        // may appear therefore needs no check of its own.
        EXPECT_EQ(script.pendingAnswers(), 0);
        EXPECT_EQ(script.unexpected(), 0);
    }
    // Returns the live element, so writing through it changes the document. The default 1 is a
    // fixed index and not ObjetCourant: it still reaches object 1 when the current object is set
    // to 0.
    ObjetDessin& Objet(size_t i = 1) { return D::Objets[i]; }
    std::vector<QString> Messages() const {
        std::vector<QString> m;
        for (const auto& d : script.asked())
            if (d.kind == qb::ScriptedDialog::Kind::MessageBox) m.push_back(d.text);
        return m;
    }

    TempHome home;
    qb::DialogScript script;
};

// Object 1 is current without its Selectionne flag, 2 is selected, and 3 is selected but locked.
// Kind 0 has to reach 1 and 2 and pass over 3 without a message.
TEST_F(FillCommandsTest, PlainColourGoesToTheUnlockedSelection) {
    Objet(2).Selectionne = vb::True;
    Objet(3).Selectionne = vb::True;
    Objet(3).Verrouille = vb::True;
    D::MultiSelection = vb::True;
    D::TypeRemplissageChoisi = 0;
    // Two objects change, yet the counter grows by 1: the command counts as one state for the
    // whole selection.
    const int32_t etat = D::EtatCourant;
    mod_Fill::AppliquerRemplissage();
    for (size_t i : {size_t(1), size_t(2)}) {
        EXPECT_EQ(Objet(i).TypeRemplissage, 0);
        EXPECT_EQ(Objet(i).ModeTransparence, 0);
        EXPECT_EQ(Objet(i).ParametreTransparence, vb::False);
        EXPECT_NE(Objet(i).Brosse, nullptr);
    }
    EXPECT_EQ(Objet(3).TypeRemplissage, 7);
    EXPECT_EQ(D::EtatCourant, etat + 1);
    EXPECT_EQ(D::ObjetCourant, 1);
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilRemplissage);
}

TEST_F(FillCommandsTest, RefusalsShowTheirCaption) {
    D::MultiSelection = vb::True;
    struct Cas {
        int32_t genre;
        const char* caption;
    };
    // Kinds 2 and 8 are turned down for a multiple selection, each with its own message. Kind 7
    // still in the object shows that the fill was not written, although the tool changes.
    for (const Cas c : {Cas{2, "#61"}, Cas{8, "#62"}}) {
        script.answerMessage(vb::vbOK);
        D::TypeRemplissageChoisi = c.genre;
        // Set back in each round, or the fill tool left by kind 2 would already satisfy the check
        // for kind 8.
        D::ModeOutil = 0;
        mod_Fill::AppliquerRemplissage();
        EXPECT_EQ(Messages().back(), c.caption);
        EXPECT_EQ(Objet().TypeRemplissage, 7);
        EXPECT_EQ(D::ModeOutil, tool_modes::OutilRemplissage); // entered all the same
    }
    script.answerMessage(vb::vbOK);
    // A refused transparency behaves differently from a refused fill: mode 2 stays and the tool
    // remains 0 as well.
    D::ModeTransparence = 1;
    D::ModeOutil = 0;
    mod_Fill::AppliquerModeTransparence();
    EXPECT_EQ(Messages().back(), "#63");
    EXPECT_EQ(Objet().ModeTransparence, 2);
    EXPECT_EQ(D::ModeOutil, 0);

    D::MultiSelection = vb::False;
    // With a single object the lock alone stops the command, and message 70 says so.
    Objet().Verrouille = vb::True;
    script.answerMessage(vb::vbOK);
    D::TypeRemplissageChoisi = 3;
    mod_Fill::AppliquerRemplissage();
    EXPECT_EQ(Messages().back(), "#70");
    EXPECT_EQ(Objet().TypeRemplissage, 7);
}

TEST_F(FillCommandsTest, GradientOrHatchOnAPictureMakesARectangle) {
    for (int32_t genre : {3, 6}) {
        // Set again in each round, because the first round has already turned the object into type
        // 1.
        Objet().TypeObjet = 10;
        Objet().Matrice = std::make_shared<QTransform>();
        D::TypeRemplissageChoisi = genre;
        mod_Fill::AppliquerRemplissage();
        EXPECT_EQ(Objet().TypeObjet, 1);
        EXPECT_EQ(Objet().TypeRemplissage, genre);
        EXPECT_EQ(Objet().ModeTransparence, 0);
        EXPECT_NE(Objet().Brosse, nullptr);
    }
}

TEST_F(FillCommandsTest, PictureFillAsksForTheFileFirst) {
    // Cancelled: the object is exactly as it was.
    const ObjetDessin avant = Objet();
    script.answerFile(QString());
    D::TypeRemplissageChoisi = 8;
    mod_Fill::AppliquerRemplissage();
    EXPECT_EQ(Objet(), avant);

    // A file: the rectangle becomes a picture object without matrices.
    const QString png = home.root() + "/motif.png";
    ASSERT_TRUE(qbtest::EcrireImage(qbtest::MotifCouleurs(8, 8), png, "png"));
    // A scale of 2 cannot pass for the identity, so the check further down fails if the
    // rectangle's own matrix survives the change to a picture.
    Objet().Matrice = std::make_shared<QTransform>(QTransform::fromScale(2, 2));
    Objet().MatriceTexture = std::make_shared<QTransform>();
    script.answerFile(png);
    mod_Fill::AppliquerRemplissage();
    EXPECT_EQ(Objet().TypeObjet, 10);
    EXPECT_EQ(Objet().TypeRemplissage, 8);
    EXPECT_EQ(Objet().ModeTransparence, 0);
    // The rectangle's matrix is gone; the picture brings its own, identity.
    EXPECT_TRUE(!Objet().Matrice || Objet().Matrice->isIdentity());
    EXPECT_NE(Objet().Brosse, nullptr);
}

TEST_F(FillCommandsTest, PictureFillOnTextAsksWhetherToKeepTheText) {
    const QString png = home.root() + "/motif.png";
    ASSERT_TRUE(qbtest::EcrireImage(qbtest::MotifCouleurs(8, 8), png, "png"));
    D::TypeRemplissageChoisi = 8;
    for (int reponse : {vb::vbYes, vb::vbNo}) {
        Objet().TypeObjet = 6;
        // Real pointers are put in so that their release can be seen. After No the lists keep
        // their entries, and the pointers inside them are null.
        Objet().RegionsCaracteres = {std::make_shared<qb::GdipRegion>()};
        Objet().Runs.assign(1, RunTexte{});
        Objet().Runs[0].Police = std::make_shared<QFont>();
        Objet().Runs[0].Brosse = std::make_shared<QBrush>(Qt::red);
        Objet().RegionCadreTexte = std::make_shared<qb::GdipRegion>();
        // Both answers are used up in each round, so the file is asked for even when the text is
        // then kept.
        script.answerFile(png);
        script.answerMessage(reponse);
        mod_Fill::AppliquerRemplissage();
        EXPECT_EQ(Messages().back(), "#37");
        if (reponse == vb::vbYes) {
            EXPECT_EQ(Objet().TypeObjet, 6);
            EXPECT_EQ(D::ModeOutil, 0);
        } else {
            EXPECT_EQ(Objet().TypeObjet, 10);
            EXPECT_EQ(Objet().RegionsCaracteres[0], nullptr);
            EXPECT_EQ(Objet().Runs[0].Police, nullptr);
            EXPECT_EQ(Objet().Runs[0].Brosse, nullptr);
            EXPECT_EQ(Objet().RegionCadreTexte, nullptr);
        }
    }
}

TEST_F(FillCommandsTest, TransparencyModeAndItsReverseToggle) {
    Objet().TypeRemplissage = 0;
    D::ModeTransparence = 1;
    // The flag follows Option4105. The first round leaves it True, so the False of the second
    // shows that the value is really written.
    for (vb::Bool16 inverse : {vb::True, vb::False}) {
        D::Option4105 = inverse;
        // Emptied first, so a brush found afterwards was made by this call.
        Objet().Brosse.reset();
        mod_Fill::AppliquerModeTransparence();
        EXPECT_EQ(Objet().ModeTransparence, 1);
        EXPECT_EQ(Objet().ParametreTransparence, inverse);
        EXPECT_NE(Objet().Brosse, nullptr);
        EXPECT_EQ(D::ModeOutil, tool_modes::OutilTransparence);
    }
    // A locked object takes it all the same.
    Objet().Verrouille = vb::True;
    // AppliquerRemplissage refuses a locked object with message 70, whereas this command stores
    // mode 3 and shows no message.
    D::ModeTransparence = 3;
    mod_Fill::AppliquerModeTransparence();
    EXPECT_EQ(Objet().ModeTransparence, 3);
}

TEST_F(FillCommandsTest, PictureTransparencyModesAndProfile) {
    Objet().TypeObjet = 10;
    // The later comparison is of pointers, so even an equal brush built anew would fail it. On a
    // picture, modes 1 and 4 leave a table of 256 entries and do not replace the brush; mode 0
    // cuts the table to one entry.
    const auto brosse = std::make_shared<QBrush>(Qt::blue);
    Objet().Brosse = brosse;
    D::ModeTransparence = 1;
    mod_Fill::AppliquerModeTransparence();
    ASSERT_EQ(Objet().ProfilGradient.size(), 256u);
    EXPECT_EQ(Objet().ProfilGradient[200], 200);
    D::ModeTransparence = 4;
    mod_Fill::AppliquerModeTransparence();
    EXPECT_EQ(Objet().ModeTransparence, 4);
    EXPECT_EQ(Objet().ProfilGradient.size(), 256u);
    EXPECT_EQ(Objet().Brosse, brosse);
    D::ModeTransparence = 0;
    mod_Fill::AppliquerModeTransparence();
    EXPECT_EQ(Objet().ProfilGradient.size(), 1u);
}

TEST_F(FillCommandsTest, StopsAreAddedAndRemovedEvenly) {
    Objet().TypeRemplissage = 1;
    // With n stops, stop i stands at i / (n + 1): three give 1/4, 2/4 and 3/4. An addition spreads
    // the earlier stops again, so the fourth moves them to 0.2, 0.4 and 0.6, and the newest
    // becomes the selected one.
    for (int i = 0; i < 3; ++i) mod_Fill::AjouterPointGradient();
    EXPECT_EQ(Objet().NbArrets, 3);
    EXPECT_FLOAT_EQ(Objet().PositionsRemplissage[1], 0.25f);
    EXPECT_FLOAT_EQ(Objet().PositionsRemplissage[2], 0.5f);
    EXPECT_FLOAT_EQ(Objet().PositionsRemplissage[3], 0.75f);
    EXPECT_EQ(D::PointGradientCourant, 3);
    EXPECT_EQ(D::ArretSelectionne[3], vb::True);
    mod_Fill::AjouterPointGradient();
    for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(Objet().PositionsRemplissage[size_t(i)], 0.2f * float(i));
    mod_Fill::AjouterPointGradient();
    // Moved off the last stop so that the jump to 5 is visible when a sixth is turned down. Five
    // stops fit between colour 0, the start, and colour 6, the end.
    D::PointGradientCourant = 1;
    const auto positions = Objet().PositionsRemplissage;
    mod_Fill::AjouterPointGradient(); // a sixth: only the selection moves
    EXPECT_EQ(Objet().NbArrets, 5);
    EXPECT_EQ(Objet().PositionsRemplissage, positions);
    EXPECT_EQ(D::PointGradientCourant, 5);

    Objet().NbArrets = 3;
    Objet().PositionsRemplissage[1] = 0.1f;
    Objet().PositionsRemplissage[2] = 0.3f;
    Objet().PositionsRemplissage[3] = 0.9f;
    // A removal lowers the count but does not clear the slot, so this colour comes back when a
    // third stop is added again.
    Objet().CouleursRemplissage[3] = int32_t(0xFF123456);
    mod_Fill::SupprimerPointGradient();
    EXPECT_EQ(Objet().NbArrets, 2);
    EXPECT_FLOAT_EQ(Objet().PositionsRemplissage[1], 1 / 3.0f);
    EXPECT_FLOAT_EQ(Objet().PositionsRemplissage[2], 2 / 3.0f);
    mod_Fill::AjouterPointGradient();
    EXPECT_EQ(Objet().CouleursRemplissage[3], int32_t(0xFF123456));
    Objet().NbArrets = 0;
    mod_Fill::SupprimerPointGradient();
    EXPECT_EQ(D::PointGradientCourant, 0);
}

TEST_F(FillCommandsTest, PickedColoursFindTheirPlace) {
    // A pick on an object without fill makes it plain colour, into the stop
    // being edited, with the opacity as alpha.
    D::Opacite = 128;
    // Picked colours carry red in the lowest byte and blue in the third, while stored ones are
    // ARGB. Green reads the same both ways, so 0x0000FF00 with opacity 128 gives 0x8000FF00; the
    // next two picks show the swap.
    mod_Couleur::AffecterCouleurChoisie(0x0000FF00, 1, false);
    EXPECT_EQ(Objet().TypeRemplissage, 0);
    EXPECT_EQ(uint32_t(Objet().CouleursRemplissage[0]), 0x8000FF00u);
    ASSERT_NE(Objet().Brosse, nullptr);
    EXPECT_EQ(Objet(2).CouleursRemplissage[0], int32_t(0xFFFF0000)); // not selected
    // The right button: the end stop.
    D::PointGradientCourant = 2;
    // 0x00FF0000 is blue in the picked order, so slot 6 gets 0x800000FF. Stop 2 is being edited
    // but stays 0.
    mod_Couleur::AffecterCouleurChoisie(0x00FF0000, 2, false);
    EXPECT_EQ(uint32_t(Objet().CouleursRemplissage[6]), 0x800000FFu);
    EXPECT_EQ(Objet().CouleursRemplissage[2], 0);
    // Border mode: the outline, with the opacity as alpha.
    D::ModeCouleurBordure = vb::True;
    mod_Couleur::AffecterCouleurChoisie(0x000000FF, 2, false);
    EXPECT_EQ(uint32_t(Objet().CouleurBordure), 0x80FF0000u);
    D::ModeCouleurBordure = vb::False;
    // With the QR-code or calendar dialog open no object changes.
    const ObjetDessin avant = Objet();
    // One flag is set at a time, so each dialog has to hold the colour back by itself.
    D::QRCodeOuvert = vb::True;
    mod_Fill::AffecterCouleurRemplissage(0x00123456, false);
    D::QRCodeOuvert = vb::False;
    D::CalendrierOuvert = vb::True;
    mod_Fill::AffecterCouleurRemplissage(0x00123456, false);
    EXPECT_EQ(Objet(), avant);
}

TEST_F(FillCommandsTest, PicturesAreAskedAboutAndShadowsTakeTheirColour) {
    Objet().TypeObjet = 10;
    Objet().TypeRemplissage = 8;
    script.answerMessage(vb::vbYes);
    mod_Fill::AffecterCouleurRemplissage(0x000000FF, false);
    EXPECT_EQ(Messages().back(), "#50");
    EXPECT_EQ(Objet().TypeObjet, 1);
    EXPECT_EQ(Objet().TypeRemplissage, 0);
    // A drag over the strips never asks.
    Objet().TypeObjet = 10;
    // True as the second argument suppresses the question. The picture stays a picture, and a
    // message box here would count as unexpected in TearDown.
    mod_Fill::AffecterCouleurRemplissage(0x000000FF, true);
    EXPECT_EQ(Objet().TypeObjet, 10);

    Objet(2).Selectionne = vb::True;
    D::ModeOutil = tool_modes::OutilOmbre;
    // Split from the lowest byte up: red 0x12, green 0x34, blue 0x56. Object 2 carries its
    // Selectionne flag, but MultiSelection is False, so its shadow stays as it was.
    mod_Fill::AffecterCouleurRemplissage(0x00563412, false);
    EXPECT_EQ(Objet().RougeOmbre, 0x12);
    EXPECT_EQ(Objet().VertOmbre, 0x34);
    EXPECT_EQ(Objet().BleuOmbre, 0x56);
    EXPECT_EQ(Objet(2).RougeOmbre, 0);
    EXPECT_EQ(D::RougeRemplissage, 0x12);
}

TEST_F(FillCommandsTest, APictureKeptAsAPictureDropsTheEntryTheColourPaneWaitsToApply) {
    frmColorPicker pane;
    Objet().TypeObjet = 10;
    Objet().TypeRemplissage = 8;
    // The Yes case comes last because it turns the picture into type 1 and the loop does not
    // restore it. The 0 of the first case is not scripted, as no question is asked there.
    const struct {
        bool sansQuestion;
        int reponse;
    } cas[] = {{true, 0}, {false, vb::vbNo}, {false, vb::vbYes}};
    int rouge = 10;
    for (const auto& c : cas) {
        // The number differs in each round, since QLineEdit signals a text change only when the
        // text is a new one.
        pane.txtRed->setText(QString::number(rouge++));
        ASSERT_TRUE(pane.tmrKeyboard.isActive()) << "the typed red waits for the timer";
        if (!c.sansQuestion) script.answerMessage(c.reponse);
        mod_Fill::AffecterCouleurRemplissage(0x000000FF, c.sansQuestion);
        // True for the call without a question and for No. The typed entry must then be dropped,
        // or the timer would apply it later to the picture just kept.
        const bool resteImage = c.reponse != vb::vbYes;
        EXPECT_EQ(Objet().TypeObjet, resteImage ? 10 : 1) << c.sansQuestion << c.reponse;
        EXPECT_EQ(pane.tmrKeyboard.isActive(), !resteImage) << c.sansQuestion << c.reponse;
    }
}

TEST_F(FillCommandsTest, TheOpenPaletteTakesTheColourAlsoInPictureEditingWhereNoObjectDoes) {
    // The palette is kept in the data folder when it closes.
    const QString dossier = D::DossierDonnees;
    // Redirected for the palette's file and put back at the end of the test, because TearDown does
    // not restore it.
    D::DossierDonnees = home.dataHome();
    ASSERT_TRUE(QDir().mkpath(home.dataHome() + "/Quillobant/Ressources"));
    QWidget fenetre;
    for (const int mode : {int(tool_modes::OutilSelection), int(tool_modes::OutilRetouche)}) {
        D::ModeOutil = mode;
        D::CouleurRemplissage = 0x000000FF; // red
        frm_Palette::AfficherEnfant(&fenetre);
        ASSERT_TRUE(vb::IsTrue(D::PaletteOuverte));
        // Cleared after the palette has opened, so the size check shows that applying the colour
        // filled it again.
        D::Peigne.clear();
        const auto avant = Objet().CouleursRemplissage;
        // A pasted colour need not be the fill colour: the swatch shows it,
        // the comb is washed in the fill colour.
        mod_Fill::AffecterCouleurRemplissage(0x0000FF00, false);
        QLabel* pastille = frm_Palette::Instance()->lblFillColor;
        EXPECT_EQ(pastille->grab().toImage().pixelColor(pastille->width() / 2, pastille->height() / 2), QColor(0, 255, 0))
            << mode;
        ASSERT_GE(D::Peigne.size(), 3u) << mode;
        EXPECT_EQ(D::Peigne[2], 255) << "the comb carries the fill colour's red " << mode;
        EXPECT_EQ(Objet().CouleursRemplissage == avant, mode == tool_modes::OutilRetouche) << mode;
        frm_Palette::Decharger();
    }
    D::DossierDonnees = dossier;
}

// A colour applied from a worker's job reaches the objects on the
// user-interface thread, and only there.
TEST_F(FillCommandsTest, AColourFromAWorkerIsAppliedOnTheInterfaceThread) {
    D::ActionEnCours = true;
    std::thread travail([] { mod_Fill::AffecterCouleurRemplissage(0x0000FF00, false); });
    // The worker finishes while this thread handles no events, so the call only posts its work. If
    // it waited for this thread, join would not return.
    travail.join();
    EXPECT_EQ(Objet().TypeRemplissage, 7);
    EXPECT_TRUE(D::ActionEnCours);
    // The posted call runs here: kind 7 becomes 0, and ActionEnCours is cleared only now.
    QCoreApplication::processEvents();
    EXPECT_EQ(Objet().TypeRemplissage, 0);
    EXPECT_EQ(uint32_t(Objet().CouleursRemplissage[0]), 0xFF00FF00u);
    EXPECT_FALSE(D::ActionEnCours);
}

TEST_F(FillCommandsTest, TransparencyModeListSuitsTheObject) {
    QStringList entrees;
    int selection = 0;
    // Checks the target of a call and keeps what was sent. index1 counts from 1, so the object's
    // mode 2 arrives as selection 3.
    main_window::Services().RemplirListeCommande = [&](int32_t barre, int32_t id, const QStringList& e, int index1) {
        EXPECT_EQ(barre, 4);
        EXPECT_EQ(id, 4100);
        entrees = e;
        selection = index1;
    };
    mod_PreparationFinir::RemplirListeMode();
    EXPECT_EQ(entrees, QStringList({"#376", "#377", "#378", "#379", "#380", "#381"}));
    EXPECT_EQ(selection, 3);
    Objet().TypeObjet = 10;
    Objet().ModeTransparence = 1;
    mod_PreparationFinir::RemplirListeMode();
    EXPECT_EQ(entrees, QStringList({"#376", "#377", "#378"}));
    // With no current object only the fill-kind list and the editor are touched.
    entrees.clear();
    int indexRemplissage = 0;
    // The list callback stays installed beside this one, so entrees remaining empty shows that the
    // mode list was not refilled without a current object.
    main_window::Services().ModifierListIndexCommande = [&](int32_t, int32_t id, int index1) {
        EXPECT_EQ(id, 9100);
        indexRemplissage = index1;
    };
    D::ObjetCourant = 0;
    const auto profil = Objet().ProfilGradient;
    mod_PreparationFinir::RemplirListeMode();
    mod_PreparationFinir::InitialiserTableCourbe();
    mod_PreparationFinir::ActualiserListeMode();
    EXPECT_TRUE(entrees.isEmpty());
    EXPECT_EQ(indexRemplissage, 1);
    EXPECT_EQ(Objet().ProfilGradient, profil);
}

} // namespace
