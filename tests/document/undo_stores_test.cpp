// The text store, the picture dumps and ring, and the brush history.
#include "core/mod_Api.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_retouche.h"
#include "document/mod_UndoRedoPinceau.h"
#include "document/mod_UndoRedoTexte.h"
#include "undo_fixture.h"

#include <QFile>
#include <QFileInfo>

namespace {

namespace d = mod_Declaration;

// ---------------------------------------------------------------------------
// Text store
// ---------------------------------------------------------------------------

class TextUndoTest : public UndoFixture {
protected:
    void SetUp() override {
        UndoFixture::SetUp();
        d::NombreMaxEtatsTexte = 400;
        d::ModeOutil = 11;
        Texte("A");
        Texte("B");
        d::ObjetCourant = 1;
        mod_UndoRedoTexte::InitialiserEtats();
    }
    static void Texte(const QString& texte) {
        ObjetDessin o = mod_Pages::EmplacementVide();
        o.TypeObjet = 6;
        o.Runs[0].Texte = texte;
        o.Runs[0].Taille = 12;
        d::Objets.push_back(o);
    }
    static void Taper(int32_t objet, const QString& ajout) {
        d::ObjetCourant = objet;
        d::Objets[size_t(objet)].Runs[0].Texte += ajout;
        d::SelPosDebut = d::SelPosFin = int32_t(d::Objets[size_t(objet)].Runs[0].Texte.size());
        mod_UndoRedoTexte::SauverEtat();
    }
};

TEST_F(TextUndoTest, UndoBringsBackTheTextAndCaretAndRedoTheTyping) {
    mod_UndoRedoTexte::SauverEtat();
    EXPECT_EQ(d::AnnulerTextePossible, vb::False);
    Taper(1, "x");
    EXPECT_EQ(d::AnnulerTextePossible, vb::True);
    mod_UndoRedoTexte::AnnulerRetablir(false);
    EXPECT_EQ(d::Objets[1].Runs[0].Texte, "A");
    EXPECT_EQ(d::SelPosDebut, 0);
    EXPECT_EQ(d::AnnulerTextePossible, vb::False);
    EXPECT_EQ(d::OperationTexte, 8);
    mod_UndoRedoTexte::AnnulerRetablir(true);
    EXPECT_EQ(d::Objets[1].Runs[0].Texte, "Ax");
    EXPECT_EQ(d::SelPosDebut, 2);
    // After undo, a change drops the redo states.
    mod_UndoRedoTexte::AnnulerRetablir(false);
    Taper(1, "y");
    EXPECT_EQ(d::EtatTexteCourant, 2);
    EXPECT_EQ(d::DernierEtatTexte, 2);
    EXPECT_EQ(d::RetablirTextePossible, vb::False);
}

TEST_F(TextUndoTest, TheFourHundredAndFirstStateDropsTheOldest) {
    for (int k = 0; k < 401; ++k) Taper(1, "x");
    EXPECT_EQ(d::DernierEtatTexte, 400);
    EXPECT_EQ(d::EtatTexteCourant, 400);
    EXPECT_EQ(d::EtatsTexte[1].RunsTexte[0].Texte, "Axx");
}

TEST_F(TextUndoTest, AStateFollowsItsObjectWhenTheObjectsAreReordered) {
    Taper(1, "1");
    Taper(1, "2");
    std::swap(d::Objets[1], d::Objets[2]); // "A12" is now object 2
    d::ObjetCourant = 2;
    mod_UndoRedoTexte::AnnulerRetablir(false);
    EXPECT_EQ(d::Objets[2].Runs[0].Texte, "A1");
    EXPECT_EQ(d::Objets[1].Runs[0].Texte, "B");
    EXPECT_EQ(d::ObjetCourant, 2);
}

TEST_F(TextUndoTest, DeletingAnObjectRemovesItsStatesAndNoCounterFallsBelowOne) {
    Taper(2, "b");  // state 1, object 2
    Taper(1, "a");  // 2, object 1
    Taper(2, "c");  // 3
    Taper(2, "d");  // 4
    mod_UndoRedoTexte::AnnulerRetablir(false);
    mod_UndoRedoTexte::AnnulerRetablir(false); // current 2; states 3 and 4 left above
    Taper(1, "e"); // state 3, object 1; entry 4 still holds an old state of object 2
    // Object 2 is deleted.
    d::ObjetCourantSauve = 2;
    d::Objets.erase(d::Objets.begin() + 2);
    mod_UndoRedoTexte::RetirerEtatsObjet();
    EXPECT_EQ(d::DernierEtatTexte, 2);
    EXPECT_EQ(d::EtatTexteCourant, 2);
    mod_UndoRedoTexte::AnnulerRetablir(false);
    EXPECT_EQ(d::Objets[1].Runs[0].Texte, "Aa");
    // Only object 1's states are left; deleting it too empties the store.
    d::ObjetCourantSauve = 1;
    d::Objets.erase(d::Objets.begin() + 1);
    mod_UndoRedoTexte::RetirerEtatsObjet();
    EXPECT_EQ(d::DernierEtatTexte, 0);
    EXPECT_EQ(d::EtatTexteCourant, 0);
    mod_UndoRedoTexte::AnnulerRetablir(false);
    mod_UndoRedoTexte::AnnulerRetablir(true);
    EXPECT_EQ(d::EtatTexteCourant, 0);
}

// ---------------------------------------------------------------------------
// Picture dumps and ring
// ---------------------------------------------------------------------------

class ImageUndoTest : public UndoFixture {
protected:
    void SetUp() override {
        UndoFixture::SetUp();
        d::NombreMaxEtatsImage = 20;
        d::ModeOutil = 18;
        d::SousModeOutil = 2;
        Peindre(0);
        mod_UndoRedoImage::InitialiserUndoImage();
    }
    static QString Dump(int n) { return undo_files::Chemin(d::DossierUndoImage, n); }
    // A 3 x 2 picture whose top-left pixel carries the step.
    static void Peindre(int step) {
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(qRgba(10, 20, 30, 255));
        image.setPixel(0, 0, qRgba(step, 2, 3, 4));
        d::curImage = image;
        d::ImageLargeur = 3;
        d::ImageHauteur = 2;
    }
    static int Marque() { return qRed(d::curImage.pixel(0, 0)); }
};

TEST_F(ImageUndoTest, ARawDumpStartsWithTheTopLeftPixelAndEndsWithItsSize) {
    const QByteArray octets = ReadTestFile(Dump(1));
    ASSERT_EQ(octets.size(), 25 + 8);
    EXPECT_EQ(octets.left(4), QByteArray("\x03\x02\x00\x04", 4)); // blue, green, red, alpha
    EXPECT_EQ(octets.mid(25), QByteArray("\x03\x00\x00\x00\x02\x00\x00\x00", 8));
    EXPECT_EQ(ReadTestFile(Dump(0)), octets);
    EXPECT_EQ(d::AnnulerImagePossible, vb::False);
    EXPECT_EQ(d::RetablirImagePossible, vb::False);
}

TEST_F(ImageUndoTest, TheRingKeepsTwentyStatesAndTheBaseStays) {
    for (int k = 1; k <= 21; ++k) {
        Peindre(k);
        mod_UndoRedoImage::SauverEtat();
    }
    EXPECT_EQ(d::DernierEtatImage, 20);
    std::vector<uint8_t> pixels;
    ASSERT_TRUE(mod_UndoRedoImage::LireDump(Dump(1), 3, 2, pixels));
    EXPECT_EQ(pixels[2], 2) << "state 1 is the second push";
    ASSERT_TRUE(mod_UndoRedoImage::LireDump(Dump(0), 3, 2, pixels));
    EXPECT_EQ(pixels[2], 0);
    mod_UndoRedoImage::AnnulerRetablir(false);
    EXPECT_EQ(Marque(), 20);
    mod_UndoRedoImage::AnnulerRetablir(true);
    EXPECT_EQ(Marque(), 21);
}

TEST_F(ImageUndoTest, OnlyThePixelToolsThatChangeThePicturePush) {
    for (int sous : {1, 6, 7, 9, 10, 11}) {
        d::SousModeOutil = sous;
        mod_UndoRedoImage::SauverEtat();
        EXPECT_EQ(d::DernierEtatImage, 1) << sous;
    }
    EXPECT_FALSE(QFileInfo::exists(Dump(2)));
}

TEST_F(ImageUndoTest, AShortOrOtherSizedDumpIsRefusedAndThePictureKept) {
    struct Cas {
        const char* nom;
        QByteArray contenu;
    };
    QByteArray autreTaille = ReadTestFile(Dump(1));
    autreTaille[25] = 2; // says 2 x 2
    const std::vector<Cas> cas = {{"short", ReadTestFile(Dump(1)).left(20)}, {"other size", autreTaille}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        mod_UndoRedoImage::InitialiserUndoImage();
        Peindre(7);
        mod_UndoRedoImage::SauverEtat();
        ASSERT_TRUE(WriteTestFile(Dump(1), c.contenu));
        const QImage avant = d::curImage;
        qb::DialogScript local;
        mod_UndoRedoImage::AnnulerRetablir(false);
        EXPECT_EQ(local.asked().size(), 1u);
        EXPECT_EQ(d::curImage, avant);
        EXPECT_EQ(d::EtatImageCourant, 2);
    }
}

// ---------------------------------------------------------------------------
// Brush history
// ---------------------------------------------------------------------------

TEST(BrushUndoCapacity, FollowsTheBudgetAndThePictureSize) {
    EXPECT_EQ(mod_UndoRedoPinceau::Capacite(153, 2048, 1536), 12);
    EXPECT_EQ(mod_UndoRedoPinceau::Capacite(153, 40000, 40000), 1);
    EXPECT_EQ(mod_UndoRedoPinceau::Capacite(153, 0, 0), 1);
}

class BrushUndoTest : public UndoFixture {
protected:
    void SetUp() override {
        UndoFixture::SetUp();
        d::ModeOutil = 18;
        d::SousModeOutil = 1;
        d::ModePinceau = 7;
        d::BudgetMemoire = 1;
        d::ImageLargeur = 100;
        d::ImageHauteur = 100; // 40,000 bytes: 25 states
        Peindre(0);
        mod_UndoRedoPinceau::InitialiserEtats();
    }
    static void Peindre(int step) {
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(qRgba(step, 0, 0, 255));
        d::curImage = image;
    }
    static int Marque() { return qRed(d::curImage.pixel(0, 0)); }
};

TEST_F(BrushUndoTest, StrokesUndoAndRedoAndTheFullHistoryDropsTheOldest) {
    EXPECT_EQ(d::NombreMaxEtatsPinceau, 25);
    for (int k = 1; k <= 30; ++k) {
        Peindre(k);
        mod_UndoRedoPinceau::SauverEtat();
    }
    EXPECT_EQ(d::DernierEtatPinceau, 25);
    EXPECT_EQ(qRed(d::EtatsPinceau[1].pixel(0, 0)), 6);
    mod_UndoRedoPinceau::AnnulerRetablir(false);
    EXPECT_EQ(Marque(), 29);
    mod_UndoRedoPinceau::AnnulerRetablir(false);
    Peindre(50);
    mod_UndoRedoPinceau::SauverEtat();
    EXPECT_EQ(d::DernierEtatPinceau, 24);
    EXPECT_TRUE(d::EtatsPinceau[25].isNull()) << "the undone state is released";
    EXPECT_EQ(d::RetablirPinceauPossible, vb::False);
}

// A 1x1 picture under a 900 MB budget may keep 225,000,000 states; the
// history makes a slot only when a state reaches it.
TEST_F(BrushUndoTest, ATinyPictureKeepsItsCapacityWithoutAllocatingIt) {
    d::BudgetMemoire = 900;
    d::ImageLargeur = d::ImageHauteur = 1;
    d::curImage = QImage(1, 1, QImage::Format_ARGB32);
    mod_UndoRedoPinceau::InitialiserEtats();
    EXPECT_EQ(d::NombreMaxEtatsPinceau, 225000000);
    for (int k = 1; k <= 40; ++k) {
        d::curImage.fill(qRgba(k, 0, 0, 255));
        mod_UndoRedoPinceau::SauverEtat();
    }
    EXPECT_EQ(d::DernierEtatPinceau, 41);
    EXPECT_LT(d::EtatsPinceau.capacity() * sizeof(QImage), size_t(50) << 20);
    mod_UndoRedoPinceau::AnnulerRetablir(false);
    EXPECT_EQ(Marque(), 39);
}

TEST_F(BrushUndoTest, AnEmptySlotIsRefusedAndThePictureKept) {
    Peindre(1);
    mod_UndoRedoPinceau::SauverEtat();
    d::EtatsPinceau[1] = QImage();
    mod_UndoRedoPinceau::AnnulerRetablir(false);
    EXPECT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(Marque(), 1);
    EXPECT_EQ(d::EtatPinceauCourant, 2);
}

} // namespace

// ---------------------------------------------------------------------------
// Reloads of the working picture from stored pictures
// ---------------------------------------------------------------------------

class ReloadTest : public ImageUndoTest {
protected:
    void SetUp() override {
        ImageUndoTest::SetUp();
        d::DossierDonneesUtilisateur = home.configHome();
        // Start-up makes these folders.
        QDir().mkpath(home.configHome() + "/Quillobant/CurImage");
        QDir().mkpath(home.configHome() + "/Quillobant/DataMask");
        d::SousModeOutil = 4;
        d::FusionEnAttente = vb::False;
    }
    void TearDown() override {
        d::DossierDonneesUtilisateur.clear();
        d::FusionImage = QImage();
        d::FusionChargee = vb::False;
        ImageUndoTest::TearDown();
    }
};

TEST_F(ReloadTest, TheBaseStateComesBackAndAShortOneIsRefused) {
    Peindre(9);
    mod_PreparationFinir::RechargerImageTravail(false);
    EXPECT_EQ(Marque(), 0);
    EXPECT_TRUE(script.asked().empty());
    Peindre(9);
    ASSERT_TRUE(WriteTestFile(Dump(0), ReadTestFile(Dump(0)).left(10)));
    mod_PreparationFinir::RechargerImageTravail(false);
    EXPECT_EQ(Marque(), 9);
    EXPECT_EQ(script.asked().size(), 1u);
}

TEST_F(ReloadTest, ThePictureSavedForMaskEditingIsStretchedToTheWorkingSize) {
    std::vector<uint8_t> pixels(2 * 1 * 4 + 1, 0);
    for (size_t k = 0; k < 8; k += 4) {
        pixels[k + 2] = 200; // red
        pixels[k + 3] = 255;
    }
    mod_Api::SauverPixels(pixels, home.configHome() + "/Quillobant/CurImage/CurImage.dat", 2, 1);
    mod_PreparationFinir::ChargerImageCourante();
    ASSERT_EQ(d::curImage.size(), QSize(3, 2));
    EXPECT_EQ(qRed(d::curImage.pixel(2, 1)), 200);
    // Without the file the working picture is released.
    QFile::remove(home.configHome() + "/Quillobant/CurImage/CurImage.dat");
    mod_PreparationFinir::ChargerImageCourante();
    EXPECT_TRUE(d::curImage.isNull());
}

TEST_F(ReloadTest, TheBlendLayerIsMadeFromTheBaseState) {
    Peindre(9);
    mod_PreparationFinir::CreerFusionDepuisSauvegarde(false);
    std::vector<uint8_t> pixels;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(mod_Api::ChargerPixels(pixels, home.configHome() + "/Quillobant/DataMask/DataFusion.dat", w, h));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(pixels[2], 0);
    EXPECT_EQ(d::FusionChargee, vb::True);
    EXPECT_EQ(d::FusionImage.size(), QSize(3, 2));
    mod_PreparationFinir::CreerFusionDepuisImage();
    ASSERT_TRUE(mod_Api::ChargerPixels(pixels, home.configHome() + "/Quillobant/DataMask/DataFusion.dat", w, h));
    EXPECT_EQ(pixels[2], 9);
}
