#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "platform/gdip_matrix.h"
#include "ui/mod_Format.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTransform>
#include <gtest/gtest.h>
#include <memory>

namespace D = mod_Declaration;

namespace {

// Pictures written once for the whole suite: decoding and scaling a
// 4000 x 3000 picture is the slow part.
class DisplayResolutionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dossier = new QTemporaryDir;
        Ecrire(QStringLiteral("grande.png"), 4000, 3000);
        Ecrire(QStringLiteral("petite.png"), 400, 300);
    }
    static void TearDownTestSuite() {
        delete dossier;
        dossier = nullptr;
    }
    static void Ecrire(const QString& nom, int largeur, int hauteur) {
        QImage image(largeur, hauteur, QImage::Format_ARGB32);
        image.fill(QColor(200, 40, 40));
        ASSERT_TRUE(image.save(Chemin(nom)));
    }
    static QString Chemin(const QString& nom) { return dossier->filePath(nom); }

    void SetUp() override {
        D::ModeOutil = 0;
        D::ObjetCourant = 0;
        D::DiagonaleAffichage = 1280;
        D::EchelleAffichage = 0.5f; // untouched unless a display copy is made
        D::ImageLargeur = D::ImageHauteur = 0;
        D::sImage = QImage();
        D::sImageRoot = QImage();
        D::Objets.assign(2, ObjetDessin{});
    }
    void TearDown() override {
        D::Objets.clear();
        D::sImage = QImage();
        D::sImageRoot = QImage();
        D::MatriceInverse.reset();
        D::ResolutionAffichage = 0;
    }

    // The one display level drives both the display copy and the texture.
    static void Niveau(int32_t niveau) { D::ResolutionAffichage = niveau; }

    // A picture object placed by `matrice`, its frame given by the corners
    // in the picture's own coordinates.
    static ObjetDessin& Image(const QString& fichier, uint8_t mode, const QTransform& matrice, QPointF coin0,
                              QPointF coin1) {
        ObjetDessin& o = D::Objets[1];
        o.TypeObjet = 10;
        o.ModeTransparence = mode;
        o.FichierImage = fichier;
        o.Matrice = std::make_shared<QTransform>(matrice);
        o.ElementsMatrice = qb::MatrixElements(matrice);
        const QPointF a = matrice.map(coin0), b = matrice.map(coin1);
        o.PointsCadre[0] = {float(a.x()), float(a.y())};
        o.PointsCadre[1] = {float(b.x()), float(b.y())};
        return o;
    }

    static inline QTemporaryDir* dossier = nullptr;
};

// Doubled and moved by (100, 50); the frame starts at (2.5, 3.5) in the
// picture's coordinates and measures 1000.5 x 750.5: every value lies on a
// half, which CLng takes to the even neighbour.
const QTransform kMatrice(2, 0, 0, 2, 100, 50);
const QPointF kCoin0(2.5, 3.5), kCoin1(1003, 754);

struct CasNiveau {
    int32_t niveau;
    uint8_t mode;
    float echelle;          // EchelleAffichage after the pass
    int32_t copieLargeur;   // size of the display copy (0: none made)
    int32_t copieHauteur;
    int32_t textureLargeur; // size of the texture picture
    int32_t textureHauteur;
};

TEST_F(DisplayResolutionTest, PictureObjectAtLevelsAndTransparencyModes) {
    const CasNiveau cas[] = {
        {6, 1, 0.64f, 2560, 1920, 2560, 1920},
        {0, 1, 0.1792f, 717, 538, 717, 538},
        {6, 0, 0.5f, 0, 0, 2560, 1920},
        {0, 0, 0.5f, 0, 0, 717, 538},
    };
    for (const CasNiveau& c : cas) {
        SCOPED_TRACE(testing::Message() << "level " << c.niveau << ", mode " << int(c.mode));
        SetUp();
        Niveau(c.niveau);
        ObjetDessin& o = Image(Chemin(QStringLiteral("grande.png")), c.mode, kMatrice, kCoin0, kCoin1);

        mod_Format::PreparerAffichageImage(1);

        EXPECT_EQ(D::ImageAffLargeur, 1000);
        EXPECT_EQ(D::ImageAffHauteur, 750);
        EXPECT_EQ(D::ImagePositionX, 2);
        EXPECT_EQ(D::ImagePositionY, 4);
        ASSERT_TRUE(D::MatriceInverse);
        EXPECT_EQ(*D::MatriceInverse, kMatrice.inverted());
        EXPECT_FLOAT_EQ(D::EchelleAffichage, c.echelle);
        EXPECT_LE(D::EchelleAffichage, 1.0f);
        if (c.copieLargeur == 0) {
            EXPECT_TRUE(D::sImageRoot.isNull());
        } else {
            EXPECT_EQ(D::sImageRoot.size(), QSize(c.copieLargeur, c.copieHauteur));
            EXPECT_EQ(D::sImageRoot.format(), QImage::Format_ARGB32);
            EXPECT_EQ(D::LargeurImageComplete, c.copieLargeur);
            EXPECT_EQ(D::HauteurImageComplete, c.copieHauteur);
        }
        EXPECT_TRUE(D::sImage.isNull());
        EXPECT_EQ(D::ObjetCourant, 1);

        EXPECT_EQ(D::ImageLargeur, c.textureLargeur);
        EXPECT_EQ(D::ImageHauteur, c.textureHauteur);
        ASSERT_TRUE(o.Brosse);
        ASSERT_TRUE(o.MatriceTexture);
        // Scale onto the frame, move to its corner, then the object's matrix.
        const std::array<float, 6> attendu = {float(2 * 1000.5 / c.textureLargeur), 0, 0,
                                              float(2 * 750.5 / c.textureHauteur), 105, 57};
        for (size_t k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(o.ElementsMatriceTexture[k], attendu[k]) << k;
        EXPECT_EQ(qb::MatrixElements(*o.MatriceTexture), o.ElementsMatriceTexture);
        EXPECT_EQ(o.Brosse->transform(), *o.MatriceTexture);
    }
}

// A turned picture smaller than the display diagonal keeps its size, and its
// texture lands exactly on the frame's corners.
TEST_F(DisplayResolutionTest, TextureCoversTheFrameOfATurnedPicture) {
    QTransform matrice;
    qb::RotateMatrix(matrice, 30, qb::MatrixOrder::Append);
    qb::TranslateMatrix(matrice, 300, 200, qb::MatrixOrder::Append);
    for (int32_t niveau : {0, 6}) {
        SCOPED_TRACE(niveau);
        SetUp();
        Niveau(niveau);
        ObjetDessin& o = Image(Chemin(QStringLiteral("petite.png")), 2, matrice, QPointF(10, 20), QPointF(410, 320));

        mod_Format::PreparerAffichageImage(1);

        EXPECT_FLOAT_EQ(D::EchelleAffichage, 1.0f);
        EXPECT_EQ(D::sImageRoot.size(), QSize(400, 300));
        EXPECT_EQ(D::ImageAffLargeur, 400);
        EXPECT_EQ(D::ImageAffHauteur, 300);
        ASSERT_TRUE(o.MatriceTexture);
        const QPointF debut = o.MatriceTexture->map(QPointF(0, 0));
        const QPointF fin = o.MatriceTexture->map(QPointF(D::ImageLargeur, D::ImageHauteur));
        EXPECT_NEAR(debut.x(), o.PointsCadre[0].X, 1e-3);
        EXPECT_NEAR(debut.y(), o.PointsCadre[0].Y, 1e-3);
        EXPECT_NEAR(fin.x(), o.PointsCadre[1].X, 1e-3);
        EXPECT_NEAR(fin.y(), o.PointsCadre[1].Y, 1e-3);
    }
}

// A copy left over from other work is not this picture: the brush comes from
// the object's own file, and no copy is left behind.
TEST_F(DisplayResolutionTest, OpaquePictureIgnoresALeftoverCopy) {
    D::sImage = QImage(50, 50, QImage::Format_ARGB32);
    ObjetDessin& o = Image(Chemin(QStringLiteral("petite.png")), 0, kMatrice, QPointF(0, 0), QPointF(400, 300));

    mod_Format::PreparerAffichageImage(1);

    EXPECT_EQ(D::ImageLargeur, 400);
    EXPECT_EQ(D::ImageHauteur, 300);
    EXPECT_TRUE(D::sImage.isNull());
    ASSERT_TRUE(o.Brosse);
    EXPECT_EQ(o.Brosse->textureImage().size(), QSize(400, 300));
}

// A picture whose file is gone gets no brush; its stored texture matrix is
// kept for the day the file comes back, and the pass goes on.
TEST_F(DisplayResolutionTest, MissingPictureKeepsItsTextureMatrix) {
    for (uint8_t mode : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(mode));
        SetUp();
        D::ImageLargeur = 640; // left by an earlier picture
        D::ImageHauteur = 480;
        ObjetDessin& o = Image(Chemin(QStringLiteral("absente.png")), mode, kMatrice, kCoin0, kCoin1);
        const std::array<float, 6> stockee = {0.5f, 0, 0, 0.5f, 7, 9};
        o.ElementsMatriceTexture = stockee;
        o.MatriceTexture = std::make_shared<QTransform>(qb::MatrixFromElements(stockee));

        mod_Format::PreparerAffichageImage(1);

        EXPECT_EQ(D::ImageAffLargeur, 1000);
        EXPECT_FALSE(o.Brosse);
        EXPECT_TRUE(D::sImage.isNull());
        EXPECT_TRUE(D::sImageRoot.isNull());
        EXPECT_EQ(o.ElementsMatriceTexture, stockee);
        EXPECT_EQ(*o.MatriceTexture, qb::MatrixFromElements(stockee));
    }
}

// A frame squashed flat (no inverse) is passed over without a texture.
TEST_F(DisplayResolutionTest, FlatMatrixIsPassedOver) {
    ObjetDessin& o = Image(Chemin(QStringLiteral("petite.png")), 1, QTransform(), QPointF(0, 0), QPointF(400, 300));
    *o.Matrice = QTransform(1, 0, 0, 0, 0, 0);
    D::ImageAffLargeur = 77;

    mod_Format::PreparerAffichageImage(1);

    EXPECT_EQ(D::ImageAffLargeur, 77);
    EXPECT_FALSE(o.Brosse);
    EXPECT_FALSE(o.MatriceTexture);
}

} // namespace
