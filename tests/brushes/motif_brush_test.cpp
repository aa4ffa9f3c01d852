// The motif texture: its reduction, the motif layer strokes read, the
// transforms kept across rebuilds, and an unreadable motif file.
#include "brushes/mod_BrosseSub.h"
#include "brushes/state_brushes.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "ui/state_ribbon.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

namespace {

namespace D = mod_Declaration;

class Motif : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        D::DemarrageTermine = true;
        D::ResolutionAffichage = 1;
        D::DiagonaleAffichage = 1280;
        D::ImageLargeur = 40;
        D::ImageHauteur = 30;
        D::Option3926 = D::ApercuMotif = vb::False;
        D::ModeOutil = tool_modes::OutilRetouche;
        D::SousModeOutil = tool_modes::RetouchePinceau;
        D::ModePinceau = 1;
        D::Objets.assign(2, ObjetDessin{});
        D::ObjetCourant = 1;
        D::MotifMatrix.reset();
    }
    void TearDown() override {
        mod_BrosseSub::LibererBrosseMotif();
        D::MotifMatrix.reset();
        D::MotifSelection = QBrush();
        D::CheminMotif.clear();
        D::DataRoot.clear();
        D::PixelSelected.clear();
        D::Objets.clear();
        D::ObjetCourant = 0;
        D::ModePinceau = 0;
        D::ModeOutil = tool_modes::OutilSelection;
        D::DemarrageTermine = false;
    }
    // A motif file whose left half is red and right half blue.
    QString Fichier(int w, int h, const char* nom = "motif.png") {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w / 2; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
        const QString chemin = dossier.filePath(nom);
        EXPECT_TRUE(image.save(chemin));
        return chemin;
    }
    QTemporaryDir dossier;
};

TEST_F(Motif, TheTextureIsReducedToTheReferenceDiagonalAndNeverEnlarged) {
    const struct {
        int w, h, qualite;
        int largeur, hauteur;
    } cas[] = {
        {1000, 1000, 1, 905, 905}, // 1280 / 1414.2 = 0.905
        {1000, 500, 0, 801, 401},  // 1280 x 0.7 / 1118.0 = 0.8014
        {60, 20, 1, 60, 20},       // small: kept as it is
    };
    for (const auto& c : cas) {
        D::ResolutionAffichage = c.qualite;
        D::CheminMotif = Fichier(c.w, c.h);
        mod_BrosseSub::CreerBrosseMotif(false);
        ASSERT_EQ(D::MotifTexture.style(), Qt::TexturePattern) << c.w;
        EXPECT_EQ(D::MotifTexture.textureImage().size(), QSize(c.largeur, c.hauteur)) << c.w << " " << c.qualite;
        EXPECT_EQ(D::MotifLargeur, float(c.largeur));
        EXPECT_EQ(D::MotifHauteur, float(c.hauteur));
        EXPECT_LE(D::FacteurMotif, 1.0f);
    }
}

TEST_F(Motif, TheLayerTilesTheMotifWithNoAlphaAndAStrokeCopiesIt) {
    D::CheminMotif = Fichier(10, 10);
    mod_BrosseSub::CreerBrosseMotif(false);
    ASSERT_EQ(D::MotifImage.size(), QSize(40, 30));
    for (const int x : {2, 12, 22, 32}) {
        EXPECT_EQ(D::MotifImage.pixel(x, 25), qRgba(255, 0, 0, 0)) << x;
        EXPECT_EQ(D::MotifImage.pixel(x + 5, 25), qRgba(0, 0, 255, 0)) << x;
    }
    mod_BrosseSub::ChargerMotifDansDataRoot();
    ASSERT_EQ(D::DataRoot.size(), size_t(40) * 30 * 4);
    const size_t i = (size_t(25) * 40 + 12) * 4; // B, G, R, A
    EXPECT_EQ(D::DataRoot[i + 2], 255);
    EXPECT_EQ(D::DataRoot[i + 0], 0);
    EXPECT_EQ(D::DataRoot[i + 3], 0);
    mod_BrosseSub::LibererBrosseMotif();
    EXPECT_EQ(D::MotifTexture.style(), Qt::NoBrush);
    EXPECT_TRUE(D::MotifImage.isNull());
}

TEST_F(Motif, MirrorsAndQuarterTurnsComeBackAndTransformsSurviveARebuild) {
    D::CheminMotif = Fichier(10, 10);
    mod_BrosseSub::CreerBrosseMotif(false);
    const struct {
        const char* nom;
        void (*transformer)();
        int fois;
    } cas[] = {
        {"horizontal", mod_BrosseSub::RetournerMotifHorizontal, 2},
        {"vertical", mod_BrosseSub::RetournerMotifVertical, 2},
        {"quarter turn", mod_BrosseSub::PivoterMotif, 4},
    };
    for (const auto& c : cas) {
        const QTransform avant = D::MotifTexture.transform();
        c.transformer();
        EXPECT_NE(D::MotifTexture.transform(), avant) << c.nom;
        for (int i = 1; i < c.fois; ++i) c.transformer();
        const QTransform apres = D::MotifTexture.transform();
        for (const QPointF p : {QPointF(0, 0), QPointF(7, 3)}) {
            EXPECT_NEAR(apres.map(p).x(), avant.map(p).x(), 1e-4) << c.nom;
            EXPECT_NEAR(apres.map(p).y(), avant.map(p).y(), 1e-4) << c.nom;
        }
    }
    mod_BrosseSub::AgrandirMotif();
    EXPECT_EQ(*D::MotifMatrix, D::MotifTexture.transform());
    // The see-through rebuild keeps the placement and halves the alpha.
    D::Option3926 = vb::True;
    mod_BrosseSub::CreerBrosseMotif(true);
    EXPECT_DOUBLE_EQ(D::MotifTexture.transform().m11(), 2);
    EXPECT_NEAR(qAlpha(D::MotifTexture.textureImage().pixel(2, 2)), 128, 1);
    // A motif chosen afresh starts from no transform.
    mod_BrosseSub::CreerBrosseMotif(false);
    EXPECT_TRUE(D::MotifTexture.transform().isIdentity());
    EXPECT_TRUE(D::MotifMatrix->isIdentity());
}

// A handle drag's matrix reaches the motif through the object's texture
// space. A drag translation t moves the texture by t over the scale between
// the two spaces, and a drag scale keeps the point where the spaces meet.
TEST_F(Motif, AHandleDragMovesTheMotifThroughTheTextureSpace) {
    D::CheminMotif = Fichier(10, 10);
    mod_BrosseSub::CreerBrosseMotif(false);
    ASSERT_EQ(D::MotifTexture.style(), Qt::TexturePattern);
    const struct {
        const char* nom;
        int32_t poignee;
        bool cadre;
        float reduction;          // the object's FacteurAffichage
        double texture;           // the object's texture scale
        int W, H;                 // the working picture
        float w, h, f;            // the reduced motif and its factor
        double pas;               // how far a drag of 8 moves the motif
        QPointF fixe;             // the point a drag scale keeps
    } cas[] = {
        {"plain drag", tool_modes::PoigneeAucune, false, 1, 1, 40, 30, 10, 10, 1, 8, {0, 0}},
        {"texture at half", tool_modes::PoigneeAucune, false, 1, 0.5, 40, 30, 10, 10, 1, 16, {0, 0}},
        {"frame handle, frame hidden", tool_modes::PoigneeContour, false, 1, 1, 40, 30, 10, 10, 1, 8, {0, 0}},
        {"object at half size", tool_modes::PoigneeObjet, false, 0.5f, 1, 40, 30, 10, 10, 1, 16, {0, 0}},
        {"object factor never set", tool_modes::PoigneeObjet, false, 0, 1, 40, 30, 10, 10, 1, 8, {0, 0}},
        // Wide picture, wide motif: k = W / w = 4, centred at (15, 10).
        {"frame, wide on wide", tool_modes::PoigneeContour, true, 1, 1, 40, 30, 10, 10, 1, 2, {15, 10}},
        // Wide picture, tall motif: k = (4 + 1.5) / 2, oy = (15 + 5) / 2.
        {"frame, tall on wide", tool_modes::PoigneeContour, true, 1, 1, 40, 30, 10, 20, 1, 8 / 2.75, {15, 10}},
        // Tall picture, tall motif: k = H / h = 2, centred at (10, 10).
        {"frame, tall on tall", tool_modes::PoigneeContour, true, 1, 1, 30, 40, 10, 20, 1, 4, {10, 10}},
        // Tall picture, wide motif: k = (1.5 + 4) / 2, ox = (5 + 15) / 2.
        {"frame, wide on tall", tool_modes::PoigneeContour, true, 1, 1, 30, 40, 20, 10, 1, 8 / 2.75, {10, 15}},
        // A motif larger than the picture is not shrunk (k = 1); the
        // reduction factor still scales the drag.
        {"frame, large motif", tool_modes::PoigneeContour, true, 1, 1, 40, 30, 100, 100, 0.5f, 16, {-30, -35}},
    };
    for (const auto& c : cas) {
        D::TypePoignee = c.poignee;
        D::ModeRotationCadre = vb::Bool16(c.cadre);
        D::Objets[1].FacteurAffichage = c.reduction;
        D::Objets[1].MatriceTexture = std::make_shared<QTransform>(QTransform::fromScale(c.texture, c.texture));
        D::ImageLargeur = c.W;
        D::ImageHauteur = c.H;
        D::MotifLargeur = c.w;
        D::MotifHauteur = c.h;
        D::FacteurMotif = c.f;
        D::MotifTexture.setTransform(QTransform());
        D::MotifMatrix = std::make_shared<QTransform>();
        mod_BrosseSub::TransformerMotif(QTransform::fromTranslate(8, 0));
        const QTransform deplace = D::MotifTexture.transform();
        EXPECT_EQ(*D::MotifMatrix, deplace) << c.nom;
        const QPointF p = deplace.map(QPointF(3, 4));
        EXPECT_NEAR(p.x(), 3 + c.pas, 1e-4) << c.nom;
        EXPECT_NEAR(p.y(), 4, 1e-4) << c.nom;

        D::MotifTexture.setTransform(QTransform());
        mod_BrosseSub::TransformerMotif(QTransform::fromScale(2, 2));
        const QTransform agrandi = D::MotifTexture.transform();
        EXPECT_NEAR(agrandi.map(c.fixe).x(), c.fixe.x(), 1e-4) << c.nom;
        EXPECT_NEAR(agrandi.map(c.fixe).y(), c.fixe.y(), 1e-4) << c.nom;
        EXPECT_NEAR(agrandi.m11(), 2, 1e-6) << c.nom;
    }
    // Without a texture the drag changes nothing.
    mod_BrosseSub::LibererBrosseMotif();
    const QTransform garde = *D::MotifMatrix;
    mod_BrosseSub::TransformerMotif(QTransform::fromScale(3, 3));
    EXPECT_EQ(*D::MotifMatrix, garde);
    D::TypePoignee = tool_modes::PoigneeAucune;
    D::ModeRotationCadre = vb::False;
}

TEST_F(Motif, AnUnreadableFileLeavesNoTextureAndSaysWhich) {
    D::CheminMotif = Fichier(10, 10);
    mod_BrosseSub::CreerBrosseMotif(false);
    ASSERT_EQ(D::MotifTexture.style(), Qt::TexturePattern);
    const QString abime = dossier.filePath("abime.png");
    {
        QFile f(abime);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    for (const QString& chemin : {abime, dossier.filePath("absent.png")}) {
        D::CheminMotif = chemin;
        qb::DialogScript script;
        mod_BrosseSub::CreerBrosseMotif(false);
        EXPECT_EQ(D::MotifTexture.style(), Qt::NoBrush) << chemin.toStdString();
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_TRUE(script.asked()[0].text.contains(chemin)) << script.asked()[0].text.toStdString();
        // With no texture, the transforms do nothing.
        mod_BrosseSub::AgrandirMotif();
        EXPECT_EQ(D::MotifTexture.style(), Qt::NoBrush);
    }
    // Nothing chosen: nothing is built and nothing is said.
    D::CheminMotif.clear();
    qb::DialogScript script;
    mod_BrosseSub::CreerBrosseMotif(false);
    EXPECT_TRUE(script.asked().empty());
}

} // namespace
