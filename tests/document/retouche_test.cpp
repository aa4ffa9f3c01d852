// Picture retouching: the working buffers, their sizes and release, entering
// and leaving the picture mode, and the texture of picture objects.
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/ObjetDessin.h"
#include "document/mod_Fichier.h"
#include "document/mod_PreparationFinir.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "filters/seamcarving/frm_SeamCarving.h"
#include "filters/seamcarving/mod_SeamCarving.h"
#include "io/mod_OuverturePhotoRetouche.h"
#include "platform/dialogs.h"
#include "platform/gdip_matrix.h"
#include "platform/not_built.h"
#include "platform/vb_numbers.h"
#include "support/temp_home.h"
#include "ui/mod_Format.h"
#include "ui/state_shell.h"
#include "vector/mod_Texture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QLineF>
#include <QTransform>

namespace {

namespace D = mod_Declaration;
namespace P = mod_PreparationFinir;
using namespace tool_modes;

// The report of a state with nothing held. It lists the names of held bitmaps and painters, a
// blank line, the names of filled arrays, then the end line, so an empty state still gives the
// blank line and the end line.
const QString kRapportVide = QStringLiteral("\r\n----  FIN  ----\r\n");

// The functions under test work on the globals of mod_Declaration, not on an object of their own.
// The fixture therefore puts those globals into a known state before a test and clears them
// afterwards, with the file paths set inside a temporary home.
class Retouche : public ::testing::Test {
protected:
    void SetUp() override {
        D::DossierDonnees = home_.dataHome();
        // This is a prefix, not a folder: new picture files get names that begin with Temp_,
        // inside ProjetTemporaire. That folder has to exist, hence the mkpath below.
        D::CheminImageTemp = home_.dataHome() + "/Quillobant/ProjetTemporaire/Temp_";
        D::DossierUndo = home_.dataHome() + "/Quillobant/Undo";
        D::DossierUndoImage = home_.dataHome() + "/Quillobant/UndoRedoI";
        QDir().mkpath(home_.dataHome() + "/Quillobant/Pages");
        QDir().mkpath(home_.dataHome() + "/Quillobant/ProjetTemporaire");
        QDir().mkpath(D::DossierUndo);
        QDir().mkpath(D::DossierUndoImage);
        main_window::Services() = ServicesFenetre{};
        D::ModeOutil = OutilSelection;
        mod_Fichier::NouveauProjet(false);
        D::EcranRefLargeur = 1920;
        D::EcranRefHauteur = 1200;
        D::PageGauche = 100;
        D::PageHaut = 50;
        D::PageLargeur = 800;
        D::PageHauteur = 600;
        // The display diagonal and the quality decide the size of the display copies. At quality 1
        // a 4000 x 3000 picture has a diagonal of 5000, so its factor is 1280 / 5000 = 0.256.
        D::DiagonaleAffichage = 1280;
        D::ResolutionAffichage = 1;
        D::SousModeOutil = RetouchePinceau;
        // Released last, after the new project, so that a test can compare the report with
        // kRapportVide from a known start.
        P::LibererTampons();
    }
    void TearDown() override {
        qb::SetNotBuiltJournal(nullptr);
        P::LibererTampons();
        D::ModeOutil = OutilSelection;
        mod_Fichier::NouveauProjet(false);
        D::ResolutionAffichage = 0;
        D::DossierDonnees.clear();
        D::CheminImageTemp.clear();
    }

    // A picture object of the page showing the file, framed (x1, y1)-(x2, y2).
    int32_t AjouterImage(const QString& fichier, float x1, float y1, float x2, float y2) {
        ObjetDessin o;
        o.TypeObjet = 10;
        o.Utilise = vb::True;
        o.Visible = vb::True;
        // The rank is the index the object is about to get, because it is read before the push. A
        // new project holds one object at index 0, so the first picture added gets index and rank
        // 1.
        o.Rang = int16_t(D::Objets.size());
        o.FichierImage = fichier;
        o.PointsCadre[0] = {x1, y1};
        o.PointsCadre[1] = {x2, y2};
        // Both matrices start as separate identities, so the frame corners are page coordinates as
        // they stand. No brush is built here; a test that needs one has to have the texture
        // created.
        o.Matrice = std::make_shared<QTransform>();
        o.MatriceTexture = std::make_shared<QTransform>();
        D::Objets.push_back(o);
        // An index is handed back rather than a reference, since a later push into the vector may
        // move the objects.
        return int32_t(D::Objets.size()) - 1;
    }

    // PNG keeps pixel values exactly, so tests can compare colours after a round trip. A failed
    // save is reported but does not stop the test, and the path is returned all the same.
    QString Ecrire(const QImage& image, const QString& nom) {
        const QString chemin = home_.dataHome() + "/" + nom;
        EXPECT_TRUE(image.save(chemin, "PNG"));
        return chemin;
    }

    static QImage Unie(int w, int h, QColor c) {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(c);
        return image;
    }

    TempHome home_;
    // Records the messages asked during a test, so that a failure path can be checked for exactly
    // one message without a window opening.
    qb::DialogScript dialogs_;
};

TEST_F(Retouche, ReducedCopiesFollowTheDiagonalAndTheSubMode) {
    struct Cas {
        int32_t sous, qualite, w, h;
        float echelle;
        int32_t lw, lh;
    };
    // The filter sub-mode gets a diagonal of 1024 here, 0.8 of the 1280 used by the 3D effect:
    // 1024 / 5000 = 0.2048, and 4000 x 0.2048 = 819.2 gives 819. For 640 x 480 the ratio would be
    // 1024 / 800 = 1.28, but the scale stops at 1, so a small picture is not enlarged.
    const Cas cas[] = {
        {RetoucheFiltre, 1, 4000, 3000, 0.2048f, 819, 614},
        {RetoucheFiltre, 1, 640, 480, 1.0f, 640, 480},
        {RetoucheEffet3D, 1, 4000, 3000, 0.256f, 1024, 768},
    };
    for (const Cas& c : cas) {
        D::SousModeOutil = c.sous;
        D::ResolutionAffichage = c.qualite;
        D::ImageLargeur = c.w;
        D::ImageHauteur = c.h;
        D::curImageRoot = Unie(c.w, c.h, Qt::red);
        P::CreerImagesReduites();
        EXPECT_FLOAT_EQ(D::EchelleApercu, c.echelle) << c.w;
        EXPECT_EQ(D::sImage.size(), QSize(c.lw, c.lh)) << c.w;
        EXPECT_EQ(D::sImageRoot.size(), QSize(c.lw, c.lh)) << c.w;
        // Four bytes per pixel plus one extra byte: 640 x 480 gives 1228801.
        EXPECT_EQ(D::sData.size(), size_t(c.lw) * 4 * c.lh + 1);
        EXPECT_EQ(D::sImage.pixel(c.lw / 2, c.lh / 2), qRgb(255, 0, 0));
    }
    // These sub-modes use no reduced copies. The two images are filled first to show that the call
    // drops copies left by an earlier sub-mode instead of just not making new ones.
    for (int32_t sous : {1, 2, 4, 5, 9, 11}) {
        D::SousModeOutil = sous;
        D::sImage = D::sImageRoot = Unie(10, 10, Qt::red);
        D::sData.clear();
        P::CreerImagesReduites();
        EXPECT_TRUE(D::sImage.isNull()) << sous;
        EXPECT_TRUE(D::sImageRoot.isNull()) << sous;
        EXPECT_TRUE(D::sData.empty()) << sous;
    }
}

// The view is an opaque picture whose grey level is the alpha of curImage: alpha 0 gives black and
// alpha 255 gives white, whatever the pixel's own colour, here (10, 20, 30).
TEST_F(Retouche, AlphaViewIsBlackWhereTransparentAndWhiteWhereOpaque) {
    D::ModePinceau = 0;
    D::PinceauFusion = vb::False;
    QImage image = Unie(4, 2, Qt::transparent);
    image.setPixelColor(3, 1, QColor(10, 20, 30, 255));
    D::curImage = image;
    D::ImageLargeur = 4;
    D::ImageHauteur = 2;
    P::CreerImageBlanche();
    ASSERT_EQ(D::curImageBlanche.size(), QSize(4, 2));
    EXPECT_EQ(D::curImageBlanche.pixel(0, 0), qRgba(0, 0, 0, 255));
    EXPECT_EQ(D::curImageBlanche.pixel(3, 1), qRgba(255, 255, 255, 255));
    EXPECT_TRUE(D::curImageBlancheGraphics);
    // In brush mode 10 the same opaque pixel comes out as mid grey 128, so the view depends on the
    // brush mode as well as on the alpha.
    D::ModePinceau = 10;
    P::CreerImageBlanche();
    EXPECT_EQ(D::curImageBlanche.pixel(3, 1), qRgba(128, 128, 128, 255));
}

TEST_F(Retouche, LoadingFromAShapeOrAnUnreadableFileChangesNothing) {
    ObjetDessin forme;
    forme.TypeObjet = 1;
    D::Objets.push_back(forme);
    // Index 1 is the shape just pushed, because a new project already holds an object at index 0.
    D::ObjetCourant = 1;
    // A known picture is put in place first: a refused load must leave both the buffer and its
    // recorded size alone, not half replaced.
    D::curImage = Unie(3, 3, Qt::blue);
    D::ImageLargeur = D::ImageHauteur = 3;
    EXPECT_FALSE(P::ChargerImageTampon());
    EXPECT_EQ(D::curImage.size(), QSize(3, 3));
    EXPECT_EQ(D::ImageLargeur, 3);

    // The file exists and can be opened but holds no image, so the refusal comes from decoding and
    // not from a missing path.
    QFile faux(home_.dataHome() + "/faux.png");
    ASSERT_TRUE(faux.open(QIODevice::WriteOnly));
    faux.write("not a picture");
    faux.close();
    D::ObjetCourant = AjouterImage(faux.fileName(), 0, 0, 10, 10);
    EXPECT_FALSE(P::ChargerImageTampon());
    EXPECT_EQ(D::curImage.pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_TRUE(D::data.empty());
}

// The frame is 200 x 100 units and the picture 400 x 200 pixels. The scale is picture pixels per
// page unit, 400 / 200 = 2, which is the factor that takes a page distance to a picture distance.
TEST_F(Retouche, PlacementUnderTheIdentity) {
    D::ObjetCourant = AjouterImage(QString(), 10, 20, 210, 120);
    D::ImageLargeur = 400;
    D::ImageHauteur = 200;
    P::PlacerImage();
    EXPECT_EQ(D::ImagePositionX, 10);
    EXPECT_EQ(D::ImagePositionY, 20);
    EXPECT_EQ(D::ImageAffLargeur, 200);
    EXPECT_EQ(D::ImageAffHauteur, 100);
    EXPECT_FLOAT_EQ(D::EchelleImageX, 2.0f);
    EXPECT_FLOAT_EQ(D::EchelleImageY, 2.0f);
    ASSERT_TRUE(D::MatriceInverse);
    EXPECT_TRUE(D::MatriceInverse->isIdentity());
}

TEST_F(Retouche, StrokeBitmapAndReducedMaskOnlyInTheirSubModes) {
    D::ImageLargeur = 8;
    D::ImageHauteur = 6;
    D::LargeurMasqueReduit = 4;
    D::HauteurMasqueReduit = 3;
    D::SousModeOutil = RetoucheFiltre;
    P::CreerBitmapTravail();
    P::CreerMasqueReduit();
    // In the filter sub-mode both calls return without creating a buffer, so the report stays
    // empty.
    EXPECT_EQ(P::RapportTampons(), kRapportVide);

    D::SousModeOutil = RetouchePinceau;
    P::CreerBitmapTravail();
    EXPECT_EQ(D::DataPinceau.size(), size_t(8 * 6 * 4 + 1));
    ASSERT_EQ(D::pincImage.size(), QSize(8, 6));
    // The bitmap paints into the array itself.
    D::pincGraphics->fillRect(0, 0, 1, 1, QColor(1, 2, 3, 255));
    // Painting is ended before the array is read. The painter object stays held after that, which
    // is why pincGraphics still appears in the report below.
    D::pincGraphics->end();
    // The bytes of a pixel lie in the order blue, green, red, alpha. The colour (1, 2, 3, 255)
    // therefore puts 3 in byte 0 and 255 in byte 3.
    EXPECT_EQ(D::DataPinceau[0], 3);
    EXPECT_EQ(D::DataPinceau[3], 255);
    P::CreerMasqueReduit();
    EXPECT_TRUE(D::dmImage.isNull());

    D::SousModeOutil = RetoucheDetourage;
    P::CreerMasqueReduit();
    EXPECT_EQ(D::dmImage.size(), QSize(4, 3));
    // The stroke bitmap made in the brush sub-mode is still listed: changing the sub-mode and
    // creating the mask releases nothing. Each image is backed by an array, DataPinceau or
    // DataMask, named in the second part.
    EXPECT_EQ(P::RapportTampons(),
              QStringLiteral("pincImage\r\npincGraphics\r\ndmImage\r\ndmGraphics\r\n\r\nDataMask\r\nDataPinceau\r\n"
                             "----  FIN  ----\r\n"));
}

TEST_F(Retouche, ReportListsWhatIsHeldAndReleasingTwiceDoesNothing) {
    EXPECT_EQ(P::RapportTampons(), kRapportVide);
    D::DataRoot.assign(9, 0);
    D::DataRoot.clear();
    D::DataRoot.shrink_to_fit();
    EXPECT_EQ(P::RapportTampons(), kRapportVide); // allocated, then erased
    D::curImageRoot = Unie(2, 2, Qt::red);
    D::sData.assign(17, 0);
    D::Topo.assign(3, 0);
    // The order of the names is fixed by the report and not by the filling: Topo was filled after
    // sData but comes before it.
    EXPECT_EQ(P::RapportTampons(), QStringLiteral("curImageRoot\r\n\r\nTopo\r\nsData\r\n----  FIN  ----\r\n"));
    P::LibererTampons();
    EXPECT_EQ(P::RapportTampons(), kRapportVide);
    // A second release finds nothing held and must be harmless, since SetUp, TearDown and the
    // leaving of the mode can all follow one another.
    P::LibererTampons();
    EXPECT_EQ(P::RapportTampons(), kRapportVide);
}

TEST_F(Retouche, PredicatesOfTheSubModes) {
    struct Cas {
        int32_t sous;
        bool filtre, reduites, sansMasque;
    };
    // Of these sub-modes 3 is the one that counts as a filter. Sub-modes 6, 7, 8 and 10 use
    // reduced copies without being filters, so the two predicates cannot stand in for each other.
    const Cas cas[] = {{0, false, false, false}, {1, false, false, false}, {3, true, true, true},
                       {6, false, true, false},  {7, false, true, false},  {8, false, true, false},
                       {10, false, true, false}, {11, false, false, false}};
    D::FiltreMasqueOuvert = vb::False;
    for (const Cas& c : cas) {
        D::SousModeOutil = c.sous;
        EXPECT_EQ(P::EstModeFiltre(), c.filtre) << c.sous;
        EXPECT_EQ(P::UtiliseImagesReduites(), c.reduites) << c.sous;
        EXPECT_EQ(P::EstFiltreSansMasque(), c.sansMasque) << c.sous;
    }
    D::SousModeOutil = RetoucheFiltre;
    // An open filter mask is enough to turn the predicate off, with the sub-mode still the filter.
    D::FiltreMasqueOuvert = vb::True;
    EXPECT_FALSE(P::EstFiltreSansMasque());
    D::FiltreMasqueOuvert = vb::False;
    D::SousModeOutil = RetouchePinceau;
    // The paint mask depends on the brush mode together with its variant: mode 2 uses it with
    // variant 3 and not with variant 0.
    D::ModePinceau = 2;
    D::VariantePinceau2 = 3;
    EXPECT_TRUE(P::UtiliseMasquePeinture());
    D::VariantePinceau2 = 0;
    EXPECT_FALSE(P::UtiliseMasquePeinture());
    // Put back by hand, because neither SetUp nor TearDown sets the brush mode directly.
    D::ModePinceau = 0;
}

TEST_F(Retouche, DisplaySizeAndFactorOfPictureTextures) {
    struct Cas {
        int32_t qualite, w, h;
        float facteur;
        QSize taille;
    };
    // The factor is the display diagonal over the picture's diagonal and may exceed 1, but the
    // size does not follow it upwards. 800 x 600 has the factor 1280 / 1000 = 1.28 and keeps its
    // size, while 60 x 40 has 17.75 and gains one pixel each way. Quality 6 allows a diagonal of
    // 3200, giving 0.64 for 4000 x 3000.
    const Cas cas[] = {
        {1, 4000, 3000, 0.256f, {1024, 768}},
        {6, 4000, 3000, 0.64f, {2560, 1920}},
        {1, 800, 600, 1.28f, {800, 600}},
        {1, 60, 40, 17.7504f, {61, 41}},
    };
    for (const Cas& c : cas) {
        D::ResolutionAffichage = c.qualite;
        const float f = mod_Texture::FacteurAffichage(c.w, c.h);
        EXPECT_NEAR(f, c.facteur, 1e-4) << c.w;
        EXPECT_EQ(mod_Texture::TailleAffichage(c.w, c.h, f), c.taille) << c.w;
    }
    // The budget limits the pixel count and keeps the proportions. With 12 million pixels against
    // 6 million, each side shrinks by the square root of one half: 4000 gives 2828 and 3000 gives
    // 2121, in all 5998188 pixels.
    EXPECT_EQ(mod_OuverturePhotoRetouche::TailleDansBudget(4000, 3000, mod_OuverturePhotoRetouche::BudgetPixels(6)),
              QSize(2828, 2121));
}

TEST_F(Retouche, TextureFollowsTheDisplayQualityAndReducesIntoANewFile) {
    const QString fichier = Ecrire(Unie(4000, 3000, QColor(200, 100, 50)), "grande.png");
    const int32_t i = AjouterImage(fichier, 0, 0, 400, 300);
    D::ResolutionAffichage = 1;
    mod_Texture::CreerTextureObjet(i, fichier, false, false);
    ASSERT_TRUE(D::Objets[size_t(i)].Brosse);
    EXPECT_EQ(D::Objets[size_t(i)].Brosse->textureImage().size(), QSize(1024, 768));
    EXPECT_FLOAT_EQ(D::Objets[size_t(i)].FacteurAffichage, 0.256f);

    // Two reductions are kept apart here. The display factor above shrinks just the brush's copy,
    // while this limit, with the last argument true, shrinks the stored picture and writes it to a
    // new file that the object then points to.
    D::TailleMaxImage = 6;
    mod_Texture::CreerTextureObjet(i, fichier, false, true);
    const ObjetDessin& o = D::Objets[size_t(i)];
    EXPECT_NE(o.FichierImage, fichier); // the user's file is left as it was
    EXPECT_TRUE(o.FichierImage.startsWith(D::CheminImageTemp));
    EXPECT_EQ(QImage(o.FichierImage).size(), QSize(2828, 2121));
    EXPECT_EQ(QImage(fichier).size(), QSize(4000, 3000));
    EXPECT_EQ(D::LargeurImageSource, 2828);
    // The limit is a global that TearDown does not name, so it is cleared here to keep it from the
    // next test.
    D::TailleMaxImage = 0;
}

TEST_F(Retouche, NeutralAdjustmentsOnlyAddTheSmallBrightnessOffset) {
    ObjetDessin o;
    // 255 is the neutral value of these three settings, so the matrix should be the identity apart
    // from the offset.
    o.Opacite = o.Contraste = o.Saturation = 255;
    const mod_Texture::Matrice5x5 m = mod_Texture::MatriceCouleurs(o);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            // Row 4 holds the offsets added to red, green and blue. An offset of 0.001 is 0.255 of
            // a level out of 255, less than half a level, so the pixel below comes back unchanged
            // after rounding.
            const float attendu = i == j ? 1.0f : (i == 4 && j < 3 ? 0.001f : 0.0f);
            EXPECT_NEAR(m[size_t(i)][size_t(j)], attendu, 1e-6) << i << " " << j;
        }
    QImage image = Unie(2, 1, QColor(12, 130, 250, 200));
    mod_Texture::AppliquerMatriceCouleurs(image, m);
    EXPECT_EQ(image.pixelColor(1, 0), QColor(12, 130, 250, 200));
    // With no saturation the three channels must become equal. The test does not fix the grey
    // level itself.
    o.Saturation = 0;
    mod_Texture::AppliquerMatriceCouleurs(image, mod_Texture::MatriceCouleurs(o));
    const QColor gris = image.pixelColor(0, 0);
    EXPECT_EQ(gris.red(), gris.green());
    EXPECT_EQ(gris.green(), gris.blue());
}

TEST_F(Retouche, EntryPreparesTheSubModeThenTheBrush) {
    const QString fichier = Ecrire(Unie(40, 20, QColor(0, 200, 0)), "photo.png");
    D::ObjetCourant = AjouterImage(fichier, 10, 20, 210, 120);
    D::SousModeOutil = RetoucheSelection;
    // The previous sub-mode and the previous brush mode are both set to differ from the current
    // ones, so that a set-up step that records its value can be told from one that did not run.
    D::SousModePrecedent = RetoucheFiltre;
    D::ModePinceau = 4;
    D::ModePinceauPrecedent = 99;
    D::ModeOutil = OutilRetouche;
    P::EntrerModeImage();
    // The set-up of sub-mode 0 ran (and recorded it), then the brush was prepared.
    EXPECT_EQ(D::SousModePrecedent, RetoucheSelection);
    EXPECT_EQ(D::ModePinceauPrecedent, 4);
    // The entry ends in the brush sub-mode although it began in the selection sub-mode.
    EXPECT_EQ(D::SousModeOutil, RetouchePinceau);
    EXPECT_EQ(D::RetoucheActive, vb::True);
    EXPECT_EQ(D::curImage.size(), QSize(40, 20));
    EXPECT_EQ(D::curImage.pixel(5, 5), qRgb(0, 200, 0));
    EXPECT_EQ(D::ImageAffLargeur, 200);
    // The picture is 40 pixels wide in a frame of 200 units: 40 / 200 = 0.2 pixels per unit.
    EXPECT_FLOAT_EQ(D::EchelleImageX, 0.2f);
    // The first picture state is recorded on entry, so that an undo has the unedited picture to
    // return to.
    EXPECT_EQ(D::DernierEtatImage, 1);
}

TEST_F(Retouche, AnUnreadablePictureStopsTheEntryWithNothingHeld) {
    QFile faux(home_.dataHome() + "/faux.png");
    ASSERT_TRUE(faux.open(QIODevice::WriteOnly));
    faux.write("no picture here");
    faux.close();
    D::ObjetCourant = AjouterImage(faux.fileName(), 0, 0, 100, 100);
    D::ModeOutil = OutilRetouche;
    P::EntrerModeImage();
    // The caller had already set the retouching tool. A failed entry has to put the selection tool
    // back itself, otherwise the program would stay in a mode without a picture.
    EXPECT_EQ(D::ModeOutil, OutilSelection);
    EXPECT_EQ(D::RetoucheActive, vb::False);
    EXPECT_EQ(P::RapportTampons(), kRapportVide);
    EXPECT_TRUE(D::curImage.isNull());
    ASSERT_EQ(dialogs_.asked().size(), 1u);
}

// Enters picture mode on a fresh picture and paints one pixel red.
class Sortie : public Retouche {
protected:
    // The base set-up runs first because it makes a new project, which would discard the picture
    // added here. If the entry fails, the ASSERT below keeps the test body from running on empty
    // buffers.
    void SetUp() override {
        Retouche::SetUp();
        fichier_ = Ecrire(Unie(40, 20, QColor(0, 0, 200)), "photo.png");
        D::ObjetCourant = AjouterImage(fichier_, 0, 0, 40, 20);
        D::ModeOutil = OutilRetouche;
        D::SousModeOutil = RetouchePinceau;
        P::EntrerModeImage();
        ASSERT_EQ(D::RetoucheActive, vb::True);
        // The pixel is written straight into the working picture and no state is pushed, so the
        // tests see what leaving does with the buffer alone.
        D::curImage.setPixel(3, 4, qRgb(255, 0, 0));
        // Leaving is done with the next tool already chosen: FinirEffet is called after the mode
        // has changed.
        D::ModeOutil = OutilSelection;
    }
    QString fichier_;
};

TEST_F(Sortie, LeavingCommitsIntoANewFileAndReleasesEverything) {
    const int32_t etats = D::DernierEtat;
    const QRgb voile = qRgba(10, 20, 30, 128);
    D::curImage.setPixel(5, 6, voile);
    P::FinirEffet(false, false);
    const ObjetDessin& o = D::Objets[1];
    EXPECT_NE(o.FichierImage, fichier_);
    // Every pixel as it was edited, a see-through one included.
    const QImage ecrite = QImage(o.FichierImage).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(ecrite.size(), QSize(40, 20));
    EXPECT_EQ(ecrite.pixel(3, 4), qRgb(255, 0, 0));
    EXPECT_EQ(ecrite.pixel(5, 6), voile);
    EXPECT_EQ(ecrite.pixel(0, 0), qRgb(0, 0, 200));
    EXPECT_EQ(QImage(fichier_).pixel(3, 4), qRgb(0, 0, 200)); // the previous file stays for older snapshots
    ASSERT_TRUE(o.Brosse); // rebuilt from the new file, display-sized
    EXPECT_EQ(o.Brosse->textureImage().size(), QSize(41, 21));
    // The brush shows a copy resampled from 40 x 20 to 41 x 21, so the red pixel is blended with
    // its blue neighbours. The test asks for a strong red and not for 255.
    EXPECT_GT(qRed(o.Brosse->textureImage().pixel(3, 4)), 150);
    EXPECT_EQ(P::RapportTampons(), kRapportVide);
    EXPECT_TRUE(D::curImage.isNull());
    EXPECT_EQ(D::DernierEtatImage, 0);
    // The whole retouching session becomes one state of the document, while the picture states
    // recorded inside the mode are dropped.
    EXPECT_EQ(D::DernierEtat, etats + 1);
    EXPECT_FALSE(D::Occupe);
}

// Three ways of leaving without a commit: a new project is being made, the second argument is
// true, or the 3D effect ends with the first argument true. The buffers must be released in each
// case.
TEST_F(Sortie, NoCommitForANewProjectOrFromThe3DEffect) {
    struct Cas {
        bool nouveauProjet, remplacer;
        int32_t sous;
    };
    for (const Cas& c : {Cas{true, false, RetouchePinceau}, Cas{false, true, RetouchePinceau},
                         Cas{false, false, RetoucheEffet3D}}) {
        // The previous pass has left the mode, so it is entered again on the same object. Without
        // this the later cases would leave a mode that is not active and prove nothing.
        if (!D::RetoucheActive) {
            D::ObjetCourant = 1;
            D::ModeOutil = OutilRetouche;
            D::SousModeOutil = RetouchePinceau;
            P::EntrerModeImage();
            D::ModeOutil = OutilSelection;
        }
        D::SousModeOutil = c.sous;
        D::NouveauProjetEnCours = vb::ToBool16(c.nouveauProjet);
        D::Effet3DApplique = vb::True;
        // The folder's file names are compared before and after, which also catches a picture
        // written to disk but not attached to the object.
        const QStringList avant = QDir(QFileInfo(D::CheminImageTemp).absolutePath()).entryList(QDir::Files);
        P::FinirEffet(c.sous == RetoucheEffet3D, c.remplacer);
        // The two flags are cleared before the checks, so that the next pass starts with its own
        // settings.
        D::NouveauProjetEnCours = vb::False;
        D::Effet3DApplique = vb::False;
        EXPECT_EQ(QDir(QFileInfo(D::CheminImageTemp).absolutePath()).entryList(QDir::Files), avant) << c.sous;
        EXPECT_EQ(D::Objets[1].FichierImage, fichier_);
        EXPECT_EQ(P::RapportTampons(), kRapportVide);
        EXPECT_EQ(D::DernierEtatImage, 0);
        EXPECT_EQ(D::DernierEtatPinceau, 0);
    }
}

TEST_F(Sortie, AFailedWriteKeepsThePreviousPicture) {
    // The temporary picture folder cannot be made: a file stands in its path.
    const QString bloquant = home_.dataHome() + "/bloquant";
    QFile f(bloquant);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The folder part of the prefix is now an ordinary file. No folder can be made under it, so
    // the write fails on the path whatever the rights of the user are.
    D::CheminImageTemp = bloquant + "/Temp_";
    P::FinirEffet(false, false);
    EXPECT_EQ(D::Objets[1].FichierImage, fichier_);
    EXPECT_EQ(QImage(fichier_).pixel(3, 4), qRgb(0, 0, 200));
    EXPECT_EQ(dialogs_.asked().size(), 1u);
    // The buffers are released even when the write fails. The object goes on showing its previous
    // file.
    EXPECT_EQ(P::RapportTampons(), kRapportVide);
}

// A picture's display copy follows its diagonal, so a carving that changes
// the picture's size changes the copy's size too: leaving the mode lays the
// new copy over the frame the carving re-fitted (the matrix made for the old
// copy drew it smaller and tiled). A run that leaves the size as it was keeps
// the texture matrix the object had.
TEST_F(Retouche, LeavingAfterSeamCarvingLaysTheNewCopyOverTheFrame) {
    struct Cas {
        const char* nom;
        int32_t largeur, hauteur;
        QTransform matrice;
    };
    const Cas cas[] = {
        {"widened", 480, 300, QTransform()},
        {"narrowed, turned and flipped", 320, 300, QTransform().translate(600, 100).rotate(30).scale(-1, 1)},
        {"taller, turned a quarter", 400, 360, QTransform().translate(50, 500).rotate(-90)},
        {"unchanged", 400, 300, QTransform().translate(600, 100).rotate(30)},
    };
    // The destructor restores the two globals on any way out of the test, including an ASSERT that
    // returns from inside the loop.
    struct Remise {
        ~Remise() {
            D::DiagonaleAffichage = 1280;
            D::SansThread = false;
        }
    } remise;
    const auto point = [](QPointF p) { return PointF{float(p.x()), float(p.y())}; };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A fresh project for each case, so that k is the sole picture. The display diagonal has
        // to be set after this call, which puts it back to 1280.
        SetUp();
        // The display copy of the 400 x 300 picture is half its size.
        D::DiagonaleAffichage = 250;
        QImage photo(400, 300, QImage::Format_ARGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 5) % 256, 90));
        const int32_t k = AjouterImage(Ecrire(photo, "photo.png"), 0, 0, 0, 0);
        {
            ObjetDessin& o = D::Objets[size_t(k)];
            *o.Matrice = c.matrice;
            // The stored corners are page positions, already passed through the matrix. In the
            // object's own coordinates the frame runs from (20, 30) to (220, 180), that is 200 x
            // 150.
            o.PointsCadre[0] = point(c.matrice.map(QPointF(20, 30)));
            o.PointsCadre[1] = point(c.matrice.map(QPointF(220, 180)));
        }
        mod_Format::PreparerAffichageImage(k);
        const bool memeTaille = c.largeur == 400 && c.hauteur == 300;
        if (memeTaille) {
            // A texture moved inside its frame: kept as it is.
            ObjetDessin& o = D::Objets[size_t(k)];
            *o.MatriceTexture = QTransform::fromTranslate(7, 3) * *o.MatriceTexture;
            // The texture matrix is kept in three places: the shared matrix, its list of elements
            // and the brush's transform. They must be changed together, and the checks after
            // leaving compare all three.
            o.ElementsMatriceTexture = qb::MatrixElements(*o.MatriceTexture);
            o.Brosse->setTransform(*o.MatriceTexture);
        }
        const QTransform avant = *D::Objets[size_t(k)].MatriceTexture;

        D::ModeOutil = OutilRetouche;
        D::SousModeOutil = RetouchePinceau;
        P::EntrerModeImage();
        ASSERT_EQ(D::RetoucheActive, vb::True);
        ASSERT_EQ(D::curImage.size(), QSize(400, 300));
        D::SousModeOutil = RetoucheSeamCarving;
        // Without the thread the carving is finished when the click returns, so the size can be
        // checked on the next line.
        D::SansThread = true;
        mod_SeamCarving::OuvrirRedimension();
        frm_SeamCarving* f = frm_SeamCarving::Instance();
        ASSERT_NE(f, nullptr);
        f->SpinW->setText(QString::number(c.largeur));
        f->SpinH->setText(QString::number(c.hauteur));
        f->cmdAppliquer_Click();
        ASSERT_EQ(D::curImage.size(), QSize(c.largeur, c.hauteur));
        frm_SeamCarving::Decharger();
        D::ModeOutil = OutilSelection;
        P::FinirEffet(false, false);

        const ObjetDessin& o = D::Objets[size_t(k)];
        ASSERT_TRUE(o.Brosse);
        ASSERT_TRUE(o.MatriceTexture);
        EXPECT_EQ(o.Brosse->transform(), *o.MatriceTexture);
        EXPECT_EQ(o.ElementsMatriceTexture, qb::MatrixElements(*o.MatriceTexture));
        if (memeTaille) {
            EXPECT_EQ(*o.MatriceTexture, avant);
            continue;
        }
        // Mapping the corners back through the matrix gives a frame with upright sides even for a
        // turned or flipped object, so its width and height are plain differences.
        const QTransform inverse = c.matrice.inverted();
        const QPointF p0 = inverse.map(QPointF(o.PointsCadre[0].X, o.PointsCadre[0].Y));
        const QPointF p1 = inverse.map(QPointF(o.PointsCadre[1].X, o.PointsCadre[1].Y));
        // The frame grows with the picture: carving 400 pixels to 480 takes the width from 200 to
        // 240 units, and 300 to 360 takes the height from 150 to 180.
        EXPECT_NEAR(p1.x() - p0.x(), 200.0 * c.largeur / 400, 1.0);
        EXPECT_NEAR(p1.y() - p0.y(), 150.0 * c.hauteur / 300, 1.0);
        const QSizeF copie = o.Brosse->textureImage().size();
        const QPointF coinsCopie[4] = {{0, 0}, {copie.width(), 0}, {copie.width(), copie.height()}, {0, copie.height()}};
        // The corners are listed in the same order as those of the copy. Comparing them pair by
        // pair catches a copy that fills the frame but is turned or mirrored wrongly.
        const QPointF coinsCadre[4] = {p0, {p1.x(), p0.y()}, p1, {p0.x(), p1.y()}};
        for (size_t i = 0; i < 4; ++i) {
            const QPointF vu = o.Brosse->transform().map(coinsCopie[i]);
            EXPECT_LT(QLineF(vu, c.matrice.map(coinsCadre[i])).length(), 0.5) << "corner " << i;
        }
    }
}

TEST_F(Retouche, AnUnpaintedTransparentLayerGoesWhenLeaving) {
    D::GenrePage = 1;
    D::IndexDPI = 0;
    D::DocLargeur = 200;
    D::DocHauteur = 100;
    ASSERT_EQ(D::Objets.size(), 1u);
    // With index 0 no picture is current, so entering the mode adds a transparent layer of its
    // own; the count goes from 1 to 2.
    D::ObjetCourant = 0;
    D::ModeOutil = OutilRetouche;
    P::EntrerModeImage();
    ASSERT_EQ(D::Objets.size(), 2u);
    ASSERT_EQ(D::RetoucheActive, vb::True);
    D::ModeOutil = OutilSelection;
    P::FinirEffet(false, false);
    EXPECT_EQ(D::Objets.size(), 1u);
    EXPECT_EQ(D::CalqueTransparentRetire, vb::True);

    // Painted (a brush state pushed), it stays.
    D::ModeOutil = OutilRetouche;
    D::ObjetCourant = 0;
    P::EntrerModeImage();
    ASSERT_EQ(D::Objets.size(), 2u);
    // This flag decides whether the layer is kept: the first pass left it as the entry set it and
    // lost the layer.
    D::CalqueTransparentVide = vb::False; // what any pushed picture state does
    D::ModeOutil = OutilSelection;
    P::FinirEffet(false, false);
    EXPECT_EQ(D::Objets.size(), 2u);
}

TEST_F(Retouche, LeavingTextEditingDeletesExactlyTheEmptyFrames) {
    const auto texte = [](const QString& t) {
        ObjetDessin o;
        o.TypeObjet = 6;
        o.Utilise = vb::True;
        RunTexte r;
        // An empty frame here still has one run, whose text is empty. Emptiness has to be judged
        // by the text and not by the number of runs.
        r.Texte = t;
        o.Runs = {r};
        return o;
    };
    ObjetDessin forme;
    forme.TypeObjet = 1;
    // The shape is selected beforehand, so a deletion that went by the selection flag without
    // clearing it first would take the shape as well.
    forme.Selectionne = vb::True;
    D::Objets.push_back(texte("un"));
    D::Objets.push_back(texte(""));
    D::Objets.push_back(forme);
    D::Objets.push_back(texte(""));
    D::Objets.push_back(texte("deux"));
    P::QuitterModeTexte();
    // Six objects, the one at index 0 included, lose the two empty frames at 2 and 4. The
    // survivors move down: the shape from 3 to 2 and "deux" from 5 to 3.
    ASSERT_EQ(D::Objets.size(), 4u);
    EXPECT_EQ(D::Objets[1].Runs[0].Texte, "un");
    EXPECT_EQ(D::Objets[2].TypeObjet, 1);
    EXPECT_EQ(D::Objets[3].Runs[0].Texte, "deux");
    EXPECT_EQ(D::EtatsTexte.size(), 1u);
}

} // namespace
