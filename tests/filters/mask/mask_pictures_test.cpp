// Mask pictures: their reduced size, the library's names, loading, opening,
// saving, closing and inverting.
#include "mask_fixture.h"

#include "core/state_preferences.h"
#include "filters/mask/mod_Mask.h"
#include "platform/not_built.h"

#include <QFile>
#include <QFileInfo>

namespace {

using namespace mask_fixture;

TEST(ImagesMasque, TheTextureIsReducedToThePreviewScaleAndNeverEnlarged) {
    namespace D = mod_Declaration;
    struct Cas {
        int32_t w, h, qualite;
        QSize attendue;
    };
    // Both sides shrink by one factor, 717 / 4000 = 0.179, which takes 3000 to 538. 400 x 300 at
    // quality 6 already fits and comes back as it is.
    for (const Cas c : {Cas{4000, 3000, 0, {717, 538}}, Cas{400, 300, 6, {400, 300}}}) {
        D::ResolutionAffichage = c.qualite;
        EXPECT_EQ(mod_Mask::TailleTextureReduite(c.w, c.h), c.attendue) << c.w << " at " << c.qualite;
    }
    D::ResolutionAffichage = 0;
}

TEST(ImagesMasque, SaveNamesFollowTheFilterUnlessTheirEndingIsAMaskPicture) {
    struct Cas {
        QString nom;
        int32_t filtre;
        QString chemin;
        QByteArray format;
    };
    // The filter number picks the ending (1 and 3 jpg, 2 bmp, 4 gif, 5 png) unless the name
    // already has an accepted one: motif.BMP keeps its own under filter 3, motif.tif does not. The
    // dot in /a.b/motif belongs to the folder and does not count as an ending.
    const Cas cas[] = {
        {"/lib/motif", 5, "/lib/motif.png", "png"},
        {"/lib/motif.tif", 3, "/lib/motif.jpg", "jpeg"},
        {"/lib/motif.BMP", 3, "/lib/motif.BMP", "bmp"},
        {"/lib/motif", 1, "/lib/motif.jpg", "jpeg"},
        {"/lib/motif.x", 4, "/lib/motif.gif", "gif"},
        {"/a.b/motif", 2, "/a.b/motif.bmp", "bmp"},
    };
    for (const Cas& c : cas) {
        const mod_Mask::NomEnregistrement n = mod_Mask::NomEnregistrementMasque(c.nom, c.filtre);
        EXPECT_EQ(n.chemin, c.chemin) << c.nom.toStdString();
        EXPECT_EQ(n.format, c.format) << c.nom.toStdString();
    }
    // Case does not matter, but the ending jpeg is refused although it is the format name given
    // for jpg files.
    for (const auto& [chemin, accepte] : {std::pair{"m.PNG", true}, std::pair{"m.jpeg", false},
                                          std::pair{"m.gif", true}, std::pair{"m.tif", false}})
        EXPECT_EQ(mod_Mask::ExtensionMasqueAcceptee(chemin), accepte) << chemin;
}

class ImagesMasqueFichiers : public MasqueTest {
protected:
    void SetUp() override {
        MasqueTest::SetUp();
        D::DossierDonnees = home.dataHome();
        QDir().mkpath(Bibliotheque());
        qb::SetNotBuiltJournal(&journal);
    }
    void TearDown() override {
        // The journal is a member of the fixture, so the pointer to it is cleared before the
        // fixture is destroyed.
        qb::SetNotBuiltJournal(nullptr);
        D::DossierDonnees.clear();
        D::FichierMasque.clear();
        D::SousModeOutil = 0;
        D::FiltreMasqueOuvert = D::MasqueInverse = D::MasqueModifie = D::EditionMasque = vb::False;
        D::ImageEtiree = vb::True;
        D::ResolutionAffichage = 0;
        MasqueTest::TearDown();
    }
    QString Bibliotheque() const { return home.dataHome() + "/Quillobant/Ressources/Mask/"; }
    // A picture whose left half is white and right half black.
    QString Moities(const QString& nom, int32_t w, int32_t h) const {
        QImage image = Unie(w, h, qRgb(0, 0, 0));
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w / 2; ++x) image.setPixel(x, y, qRgb(255, 255, 255));
        const QString chemin = home.root() + "/" + nom;
        // PNG is lossless, so the exact 0 and 255 come back on loading; JPEG could blur the edge
        // between the halves.
        EXPECT_TRUE(image.save(chemin, "PNG"));
        return chemin;
    }
    std::vector<std::string> journal;
};

TEST_F(ImagesMasqueFichiers, TheProposedLibraryNameIsTheFirstFreeOne) {
    // The files hold a single x, not a picture: only their names count. A_2 is a gap, so the
    // search has to stop there and not go on past the highest number.
    for (const char* nom : {"A_0.jpg", "A_1.jpg", "A_3.jpg"}) ASSERT_TRUE(WriteTestFile(Bibliotheque() + nom, "x"));
    EXPECT_EQ(mod_Mask::NomProposeBibliotheque(Bibliotheque()), Bibliotheque() + "A_2.jpg");
}

TEST_F(ImagesMasqueFichiers, ALoadedPictureIsStretchedOrSitsAtTheTopLeft) {
    Taille(40, 30);
    D::ResolutionAffichage = 6;
    D::FichierMasque = Moities("m.png", 20, 10);
    D::ImageEtiree = vb::False;
    mod_Mask::ChargerImageMasque(false);
    ASSERT_EQ(D::MaskImage.size(), QSize(40, 30));
    // At its own size the 20 x 10 picture covers columns 0 to 19 and rows 0 to 9: (2, 2) is in its
    // white half, (15, 5) in its black one.
    EXPECT_EQ(D::MaskImage.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(D::MaskImage.pixel(15, 5), qRgb(0, 0, 0));
    EXPECT_EQ(D::MaskImage.pixel(5, 20), qRgb(0, 0, 0)) << "the black ground below the picture";
    EXPECT_TRUE(D::MaskMatrix.isIdentity());
    D::ImageEtiree = vb::True;
    mod_Mask::ChargerImageMasque(false);
    // The stretch is 40 / 20 = 2 across and 30 / 10 = 3 down, so (5, 25) comes from about (2, 8),
    // in the white half; unstretched, it would lie below the picture.
    EXPECT_EQ(D::MaskImage.pixel(5, 25), qRgb(255, 255, 255)) << "the left half covers the picture's";
    EXPECT_EQ(D::MaskImage.pixel(35, 25), qRgb(0, 0, 0));
    EXPECT_EQ(D::MaskMatrix, QTransform::fromScale(2, 3));
    EXPECT_EQ(D::EchelleTextureMasque, 1.0f) << "a small picture is not reduced";
    // A large one is reduced to the preview scale, which a turn of the
    // texture about the centre marker works at.
    D::ResolutionAffichage = 0;
    D::FichierMasque = Moities("grande.png", 2000, 1500);
    mod_Mask::ChargerImageMasque(false);
    // 2000 x 1500 gives the same 717 x 538 as 4000 x 3000: the shape sets the reduced size, and
    // the factor kept here is 717 / 2000 = 0.3585.
    EXPECT_NEAR(D::EchelleTextureMasque, 717.0 / 2000, 1e-6);
    EXPECT_EQ(D::MaskTexture.textureImage().size(), QSize(717, 538));
    D::EchelleTextureMasque = 1;
}

TEST_F(ImagesMasqueFichiers, OpeningTakesTheAcceptedEndingsOnlyAndStoresTheMask) {
    Taille(8, 6);
    const QString jpeg = home.root() + "/m.jpeg";
    // The content is a valid JPEG, so only the ending can be the reason for the refusal.
    ASSERT_TRUE(Unie(4, 4, qRgb(255, 255, 255)).save(jpeg, "JPEG"));
    mod_Mask::OuvrirMasque(jpeg);
    EXPECT_FALSE(QFileInfo::exists(DataMask())) << "m.jpeg is not a mask picture";
    EXPECT_TRUE(D::FichierMasque.isEmpty());

    const QString png = home.root() + "/m.PNG";
    ASSERT_TRUE(QFile::rename(Moities("tmp.png", 8, 2), png));
    // Switched off beforehand to show that opening stretches regardless and then gives the option
    // its old value back.
    D::ImageEtiree = vb::False;
    mod_Mask::OuvrirMasque(png);
    ASSERT_TRUE(QFileInfo::exists(DataMask()));
    EXPECT_EQ(D::ImageEtiree, vb::False) << "the option comes back";
    EXPECT_TRUE(D::MaskImage.isNull()) << "outside the fill sub-mode the mask lives on in its file";
    mod_Mask::ChargerDataMask();
    // The picture has 2 rows and the mask 6, so (0, 5) is white only if those rows were stretched
    // over the whole height.
    EXPECT_EQ(D::MaskImage.pixel(0, 5), qRgb(255, 255, 255)) << "an opened picture is stretched";
    EXPECT_EQ(D::MaskImage.pixel(7, 0), qRgb(0, 0, 0));
}

TEST_F(ImagesMasqueFichiers, WithThePanelOpenTheOpenedMaskIsInvertedAndApplied) {
    Taille(8, 6);
    D::FiltreMasqueOuvert = D::MasqueInverse = vb::True;
    // A value of 1 is neither the untouched 0 nor the filtered 200, so both checks on this picture
    // prove that the mix was written.
    D::curImage = Unie(8, 6, qRgb(1, 1, 1));
    D::DataRoot.assign(8 * 6 * 4 + 1, 0);
    D::DataCopie.assign(8 * 6 * 4 + 1, 200);
    mod_Mask::OuvrirMasque(Moities("m.png", 8, 6));
    EXPECT_FALSE(QFileInfo::exists(DataMask())) << "the panel stores the mask when it closes";
    ASSERT_FALSE(D::MaskImage.isNull());
    EXPECT_EQ(D::MaskImage.pixel(0, 0), qRgb(0, 0, 0)) << "inverted";
    EXPECT_EQ(D::curImageBlanche.pixel(7, 0), qRgb(255, 255, 255)) << "the working copy follows";
    EXPECT_EQ(qRed(D::curImage.pixel(0, 0)), 0) << "untouched under the black half";
    EXPECT_EQ(qRed(D::curImage.pixel(7, 0)), 200) << "filtered under the white half";
    EXPECT_EQ(D::MasqueModifie, vb::True);
}

TEST_F(ImagesMasqueFichiers, InvertingTwiceGivesTheMaskBack) {
    D::MaskImage = Unie(3, 2, qRgba(10, 20, 30, 99));
    const QImage avant = D::MaskImage;
    mod_Mask::InverserMasque();
    // Each colour becomes 255 minus itself, 10 giving 245, while alpha 99 stays.
    EXPECT_EQ(D::MaskImage.pixel(2, 1), qRgba(245, 235, 225, 99));
    mod_Mask::InverserMasque();
    EXPECT_EQ(D::MaskImage, avant);
}

TEST_F(ImagesMasqueFichiers, SavingIntoTheLibraryWritesTheNameOrSaysItFailed) {
    D::curImage = Unie(6, 4, qRgb(90, 90, 90));
    script.answerFile(Bibliotheque() + "motif");
    mod_Mask::EnregistrerMasque();
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].kind, qb::ScriptedDialog::Kind::SaveFile);
    EXPECT_TRUE(QImage(Bibliotheque() + "motif.jpg").size() == QSize(6, 4));

    script.answerFile(home.root() + "/no/such/folder/motif.png");
    mod_Mask::EnregistrerMasque();
    // The log keeps growing through the test: one file dialog from the first save, then a file
    // dialog and a message box from the second, so the message is entry 2.
    ASSERT_EQ(script.asked().size(), 3u);
    EXPECT_EQ(script.asked()[2].kind, qb::ScriptedDialog::Kind::MessageBox);
    EXPECT_TRUE(script.asked()[2].text.contains("/no/such/folder/motif.png"));
    EXPECT_EQ(D::curImage.size(), QSize(6, 4)) << "nothing lost";

    // Qt writes no GIF: ImageMagick does.
    script.answerFile(Bibliotheque() + "motif.gif");
    mod_Mask::EnregistrerMasque();
    EXPECT_EQ(QImage(Bibliotheque() + "motif.gif").size(), QSize(6, 4));
}

TEST_F(ImagesMasqueFichiers, AClosedMaskIsStoredWhiteAndKeptForTheFills) {
    for (const int32_t sousMode : {2, 3}) {
        // Grey 40 differs from the white expected after closing, so a file that merely kept the
        // mask's pixels would fail.
        mod_Mask::CreerMasqueUniforme(40);
        D::SousModeOutil = sousMode;
        mod_Mask::FermerMasque();
        EXPECT_EQ(D::MaskImage.isNull(), sousMode != 2) << sousMode;
        // The mask is read back from its file: in sub-mode 3 the picture in memory is gone, and in
        // 2 the check must see the stored one.
        mod_Mask::ChargerDataMask();
        EXPECT_EQ(D::MaskImage.pixel(0, 0), qRgb(255, 255, 255)) << sousMode;
    }
}

} // namespace
