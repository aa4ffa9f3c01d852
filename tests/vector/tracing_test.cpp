// Tracing a picture into filled shapes: the working copy's size and contrast,
// the marking by colour, the crack table's room, the regions traced into
// objects (rings, dots, short contours, edges, Escape) and the traced
// objects' figures and look.
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "core/state_worker.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "platform/vb_numbers.h"
#include "vector/mod_Combine.h"
#include "vector/mod_Tracing.h"
#include "vector/state_tracing.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTransform>
#include <cmath>
#include <functional>

namespace {

namespace D = mod_Declaration;
namespace T = mod_Tracing;

constexpr uint32_t Blanc = 0xFFFFFF;

// A w x h picture where couleur gives each pixel's RGB.
QImage Image(int w, int h, const std::function<QRgb(int, int)>& couleur) {
    QImage im(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) im.setPixel(x, y, couleur(x, y) | 0xFF000000u);
    return im;
}

QRgb Gris(int v) { return qRgb(v, v, v); }

bool DansAnneau(int x, int y, double cx, double cy, double r0, double r1) {
    const double d = std::hypot(x - cx, y - cy);
    return d >= r0 && d <= r1;
}

std::vector<size_t> DebutsFigures(const ObjetDessin& o) {
    std::vector<size_t> debuts;
    for (size_t i = 0; i < o.Noeuds.size(); ++i)
        if (vb::IsTrue(o.Noeuds[i].DebutFigure)) debuts.push_back(i);
    return debuts;
}

class Tracing : public ::testing::Test {
protected:
    void SetUp() override {
        D::Objets.assign(2, ObjetDessin{});
        D::Objets[1].TypeObjet = 10;
        D::Objets[1].Utilise = vb::True;
        D::ObjetCourant = 1;
        D::SeuilTrace = 100;
        D::MiniPointsTrace = 10;
        D::DiagonaleTravail = 1280;
        D::CouleurBordure = 0x112233;
        D::RougeRemplissage = D::VertRemplissage = D::BleuRemplissage = 180;
        D::EtatsCalques.assign(2, vb::True);
        mod_Combine::CrochetEvenements() = [] {};
    }
    void TearDown() override {
        mod_Combine::CrochetEvenements() = nullptr;
        T::LibererImageTrace();
        T::CopieRegionsTrace = QImage();
        T::AretesTrace = {};
        D::Objets.clear();
        D::ObjetCourant = 0;
        D::Echap = false;
        D::MatriceInverse.reset();
    }
    // The working copy as given, over a picture rectangle of the same size
    // at (x, y), then marked.
    static bool Marquer(const QImage& copie, const T::OptionsTrace& options, uint32_t reference = Blanc, int x = 0,
                        int y = 0) {
        T::sImage = copie;
        D::ImagePositionX = x, D::ImagePositionY = y;
        D::ImageAffLargeur = copie.width(), D::ImageAffHauteur = copie.height();
        return T::MarquerImage(options, reference);
    }
    static T::OptionsTrace Fin(bool inverser) {
        T::OptionsTrace o;
        o.fin = true;
        o.inverser = inverser;
        return o;
    }
    static QRgb Marque(int x, int y) { return T::sImage.pixel(x, y) & 0xFFFFFFu; }
    // The picture object 1 shows `image` from a file, over (0, 0, w, h).
    void Fichier(const QImage& image, uint8_t genre = 10) {
        const QString chemin = dossier_.filePath("image.png");
        ASSERT_TRUE(image.save(chemin));
        ObjetDessin& o = D::Objets[1];
        o.TypeObjet = genre;
        o.FichierImage = chemin;
        o.PointsCadre[0] = {0, 0};
        o.PointsCadre[1] = {float(image.width()), float(image.height())};
    }
    QTemporaryDir dossier_;
};

TEST_F(Tracing, WorkingCopyHasTheSameDiagonalWhateverThePictureSize) {
    struct Cas {
        int w, h, attenduW, attenduH;
    };
    for (const Cas& c : {Cas{4000, 3000, 983, 737}, Cas{400, 300, 983, 737}, Cas{300, 400, 737, 983}}) {
        EXPECT_EQ(T::TailleCopie(c.w, c.h), QSize(c.attenduW, c.attenduH)) << c.w << " x " << c.h;
    }
    EXPECT_TRUE(T::TailleCopie(0, 0).isEmpty());
}

TEST_F(Tracing, PreparationAcceptsPicturesOnlyAndRaisesTheContrastUnlessFin) {
    Fichier(Image(40, 30, [](int, int) { return Gris(150); }));
    ASSERT_EQ(T::PreparerImageTrace(false), T::Preparation::Faite);
    EXPECT_EQ(T::sImage.size(), QSize(983, 737));
    EXPECT_EQ(D::LargeurImageComplete, 983);
    EXPECT_EQ(D::ImageAffLargeur, 40);
    EXPECT_EQ(Marque(500, 300), 0u) << "grey 150 becomes black";
    ASSERT_EQ(T::PreparerImageTrace(true), T::Preparation::Faite);
    EXPECT_EQ(Marque(500, 300), Gris(150) & 0xFFFFFFu) << "with Fin it stays";

    // A table, or an object whose file cannot be read, leaves the copy as it was.
    const QImage avant = T::sImage;
    for (uint8_t genre : {uint8_t(11), uint8_t(1), uint8_t(6)}) {
        D::Objets[1].TypeObjet = genre;
        EXPECT_EQ(T::PreparerImageTrace(true), T::Preparation::PasUneImage) << int(genre);
    }
    D::Objets[1].TypeObjet = 110;
    EXPECT_EQ(T::PreparerImageTrace(true), T::Preparation::Faite) << "the every-page copy of a picture";
    D::Objets[1].FichierImage = dossier_.filePath("absent.png");
    EXPECT_EQ(T::PreparerImageTrace(true), T::Preparation::Illisible);
    EXPECT_EQ(T::sImage, avant);
}

TEST_F(Tracing, DefaultsLeaveDarkOnlyWhatIsWithinTheThresholdOfWhiteAfterTheContrast) {
    // One column per grey: after the contrast change 216 lies within 100 of
    // white, 215 does not; one channel too far is enough to be lit.
    const QRgb colonnes[] = {Gris(255), Gris(216), Gris(215), qRgb(216, 216, 215), Gris(0)};
    const bool sombre[] = {true, true, false, false, false};
    Fichier(Image(50, 10, [&](int x, int) { return colonnes[x / 10]; }));
    ASSERT_EQ(T::PreparerImageTrace(false), T::Preparation::Faite);
    T::OptionsTrace defaut;
    ASSERT_TRUE(T::MarquerImage(defaut, Blanc));
    const int w = T::sImage.width(), h = T::sImage.height();
    for (int k = 0; k < 5; ++k) {
        const int x = (2 * k + 1) * w / 10;
        EXPECT_EQ(Marque(x, h / 2), sombre[k] ? 0u : (T::Allume & 0xFFFFFFu)) << "column " << k;
    }
}

TEST_F(Tracing, ColourMarkingIsStrictAndThinningNeedsAmincir) {
    // Exactly the threshold away is not near: unmarked (dark) without
    // "Inverser".
    D::SeuilTrace = 40;
    const QImage im = Image(12, 12, [](int x, int) { return x < 6 ? Gris(255 - 40) : Gris(255 - 39); });
    Marquer(im, Fin(false));
    EXPECT_EQ(Marque(2, 6), 0u);
    EXPECT_EQ(Marque(9, 6), T::Allume & 0xFFFFFFu);

    // "X 2" alone thins nothing; "Amincir" thins a thick bar by one pass,
    // "X 2" with it by a second.
    const QImage barre = Image(30, 30, [](int x, int y) { return x >= 8 && x < 22 && y >= 5 && y < 25 ? 0u : Blanc; });
    auto allumes = [] {
        int n = 0;
        for (int y = 0; y < T::sImage.height(); ++y)
            for (int x = 0; x < T::sImage.width(); ++x) n += qGreen(T::sImage.pixel(x, y)) != 0;
        return n;
    };
    T::OptionsTrace o = Fin(true);
    Marquer(barre, o);
    const int plein = allumes();
    o.amincirX2 = true;
    Marquer(barre, o);
    EXPECT_EQ(allumes(), plein);
    o.amincir = true;
    o.amincirX2 = false;
    Marquer(barre, o);
    const int unePasse = allumes();
    EXPECT_LT(unePasse, plein);
    o.amincirX2 = true;
    Marquer(barre, o);
    EXPECT_LT(allumes(), unePasse);
}

TEST_F(Tracing, ACheckerboardStopsAtTheTableRoomWithNoIndexBeyondIt) {
    const QImage damier = Image(40, 30, [](int x, int y) { return (x + y) % 2 ? Blanc : 0u; });
    EXPECT_FALSE(Marquer(damier, Fin(false)));
    const int64_t capacite = T::CapaciteTable(40, 30);
    EXPECT_EQ(T::AretesTrace.nombre, capacite);
    EXPECT_EQ(T::AretesTrace.bordures.size(), size_t(capacite));
    for (const IndexAretes& i : T::AretesTrace.index)
        for (int32_t v : {i.top, i.right, i.bottom, i.left}) ASSERT_LT(v, 9 * capacite);
    // Tracing what was kept reads nothing past the table.
    T::TraitementTracing(Fin(false));
    SUCCEED();
}

TEST_F(Tracing, ALitRingIsOneObjectOfTwoFiguresAndADotInsideASecond) {
    D::ImagePositionX = D::ImagePositionY = 0;
    const QImage anneau = Image(120, 100, [](int x, int y) {
        return DansAnneau(x, y, 60, 50, 25, 35) || DansAnneau(x, y, 60, 50, 0, 6) ? 0u : Blanc;
    });
    ASSERT_TRUE(Marquer(anneau, Fin(true)));
    EXPECT_FALSE(T::BordureAllumeeTrace);
    T::TraitementTracing(Fin(true));
    ASSERT_EQ(D::Objets.size(), 4u) << "the picture, the ring, the dot";
    const ObjetDessin& bague = D::Objets[2];
    EXPECT_EQ(DebutsFigures(bague).size(), 2u);
    EXPECT_EQ(DebutsFigures(bague).front(), 0u);
    EXPECT_EQ(DebutsFigures(D::Objets[3]).size(), 1u);
    for (size_t i : {size_t(2), size_t(3)}) {
        const ObjetDessin& o = D::Objets[i];
        EXPECT_EQ(o.TypeObjet, 1);
        EXPECT_EQ(o.Nom, QStringLiteral("Trace G %1").arg(T::CalqueTrace));
        EXPECT_EQ(o.Calque, T::CalqueTrace);
        EXPECT_EQ(uint32_t(o.CouleursRemplissage[0]), 0xFF000000u) << "black with Inverser";
        EXPECT_EQ(uint32_t(o.CouleurBordure) >> 24, 100u);
        EXPECT_EQ(o.Opacite, 255);
        EXPECT_EQ(o.Selectionne, vb::True);
    }
    EXPECT_EQ(T::CalqueTrace, 2) << "one new layer";
    EXPECT_EQ(D::Objets[1].Selectionne, vb::False);
    EXPECT_EQ(D::ObjetCourant, 3);
}

TEST_F(Tracing, ShortContoursMakeNothing) {
    // A 2 x 2 dot has 8 cracks, not more than the minimum of 10.
    const QImage point = Image(30, 30, [](int x, int y) { return x >= 10 && x < 12 && y >= 10 && y < 12 ? 0u : Blanc; });
    Marquer(point, Fin(true));
    T::TraitementTracing(Fin(true));
    EXPECT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(D::ObjetCourant, 1) << "nothing made: the current object stays";

    // A contour that fits in fewer than three segments adds nothing.
    std::vector<float> points;
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * M_PI * i / 12;
        points.push_back(float(20 + 0.3 * std::cos(a)));
        points.push_back(float(20 + 0.3 * std::sin(a)));
    }
    points.resize(points.size() + 2);
    T::ObjetCreePourRegion = false;
    EXPECT_FALSE(T::AjouterContourObjet(points, 12));
    EXPECT_EQ(D::Objets.size(), 2u);
}

TEST_F(Tracing, EdgeModeDropsContoursThatStartAtTheLeftOrTopEdge) {
    // Three blocks, the first in scan order inside, one touching the left
    // edge, one the right edge; marked by colour, then traced as edges.
    const QImage blocs = Image(80, 60, [](int x, int y) {
        const bool interieur = x >= 30 && x < 45 && y >= 4 && y < 14;
        const bool gauche = x < 15 && y >= 25 && y < 40;
        const bool droite = x >= 65 && y >= 25 && y < 40;
        return interieur || gauche || droite ? 0u : Blanc;
    });
    struct Cas {
        bool contour;
        size_t objets;
    };
    for (const Cas& c : {Cas{false, 5}, Cas{true, 4}}) {
        SetUp();
        Marquer(blocs, Fin(true), Blanc, 7, 9);
        T::OptionsTrace o = Fin(true);
        o.contour = c.contour;
        T::TraitementTracing(o);
        EXPECT_EQ(D::Objets.size(), c.objets) << (c.contour ? "edges" : "colour");
    }
    // The kept block at the right edge lies right of the picture's middle.
    EXPECT_GT(D::Objets.back().Noeuds[0].Debut().X, 7 + 40);
}

TEST_F(Tracing, EscapeKeepsWhatWasMadeAndSelectsNone) {
    // Two dots on separate rows; Escape after the first dot's rows.
    const QImage points = Image(60, 80, [](int x, int y) {
        return DansAnneau(x, y, 30, 15, 0, 6) || DansAnneau(x, y, 30, 60, 0, 6) ? 0u : Blanc;
    });
    Marquer(points, Fin(true));
    T::TraitementTracing(Fin(true), [](int32_t y) {
        if (y == 30) D::Echap = true;
    });
    ASSERT_EQ(D::Objets.size(), 3u);
    EXPECT_EQ(D::Objets[2].Selectionne, vb::False);
    EXPECT_EQ(D::ObjetCourant, 1);
}

TEST_F(Tracing, ADarkDrawingOnWhiteWithoutInverserIsAGreyFrameWithHoles) {
    const QImage dessin = Image(100, 80, [](int x, int y) { return DansAnneau(x, y, 50, 40, 15, 22) ? 0u : Blanc; });
    Marquer(dessin, Fin(false), Blanc, 10, 20);
    EXPECT_TRUE(T::BordureAllumeeTrace);
    T::TraitementTracing(Fin(false));
    ASSERT_GE(D::Objets.size(), 3u);
    const ObjetDessin& page = D::Objets[2];
    EXPECT_EQ(DebutsFigures(page), (std::vector<size_t>{0, 4}));
    EXPECT_EQ(page.Noeuds[0].Debut().X, 10);
    EXPECT_EQ(page.Noeuds[0].Debut().Y, 20);
    EXPECT_EQ(page.Noeuds[1].Debut().X, 110);
    EXPECT_EQ(page.Noeuds[2].Debut().Y, 100);
    EXPECT_EQ(uint32_t(page.CouleursRemplissage[0]), 0xFFB4B4B4u);
    EXPECT_FALSE(T::BordureAllumeeTrace) << "the frame goes to one object only";
    EXPECT_EQ(DebutsFigures(D::Objets[3]).front(), 0u) << "the disc inside the ring has no frame";
}

TEST_F(Tracing, FiguresFollowThePictureMatrixAndControlsStayInside) {
    // A circle around a point of the picture's left edge: its control points
    // are pulled onto the edge, its anchors are not.
    D::ImagePositionX = D::ImagePositionY = 5;
    D::ImageAffLargeur = D::ImageAffHauteur = 60;
    std::vector<float> cercle;
    for (int i = 0; i < 80; ++i) {
        const double a = 2 * M_PI * i / 80;
        cercle.push_back(float(5 + 20 * std::cos(a)));
        cercle.push_back(float(35 + 20 * std::sin(a)));
    }
    cercle.resize(cercle.size() + 2);
    T::ObjetCreePourRegion = false;
    ASSERT_TRUE(T::AjouterContourObjet(cercle, 80));
    float gaucheAncres = 100;
    for (const NoeudChemin& n : D::Objets[size_t(D::DernierObjetCree)].Noeuds) {
        EXPECT_GE(n.Controle1().X, 5);
        EXPECT_GE(n.Controle2().X, 5);
        gaucheAncres = std::min(gaucheAncres, n.Debut().X);
    }
    EXPECT_LT(gaucheAncres, 0);

    // A picture turned a quarter: the frame corners go through its matrix.
    SetUp();
    QTransform quart;
    quart.rotate(90);
    D::Objets[1].Matrice = std::make_shared<QTransform>(quart);
    const QImage blanc = Image(40, 30, [](int x, int y) { return DansAnneau(x, y, 20, 15, 0, 6) ? 0u : Blanc; });
    Marquer(blanc, Fin(false), Blanc, 0, 0);
    T::TraitementTracing(Fin(false));
    ASSERT_GE(D::Objets.size(), 3u);
    const PointF coin = D::Objets[2].Noeuds[1].Debut(); // (40, 0) turned
    EXPECT_NEAR(coin.X, 0, 1e-3);
    EXPECT_NEAR(coin.Y, 40, 1e-3);
}

} // namespace
