// A full redraw drawn in tiles gives the very pixels of the same redraw drawn
// by one painter, and frames the tiles cannot take are drawn the ordinary way.
#include "canvas/backdrop_cache.h"
#include "canvas/band_composition.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "canvas_fixture.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QSemaphore>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <atomic>
#include <cstring>
#include <functional>
#include <random>
#include <stdexcept>
#include <vector>

namespace D = mod_Declaration;

namespace {

// Mixed shapes over the whole canvas: filled and bordered rectangles and
// ellipses, every dash style, borders 1 to 4 wide, translucent fills,
// gradients and drop shadows, many of them across the edges of tiles.
ObjetDessin Melange(int32_t k, std::mt19937& hasard, QSizeF taille) {
    std::uniform_real_distribution<float> x(-40, float(taille.width())), y(-40, float(taille.height())),
        cote(3, 220);
    const QRectF rect(x(hasard), y(hasard), cote(hasard), cote(hasard));
    ObjetDessin objet;
    objet.TypeObjet = 1;
    objet.Rang = static_cast<int16_t>(k);
    objet.Visible = vb::True;
    objet.Ferme = vb::True;
    objet.Utilise = vb::True;
    objet.Gauche = static_cast<float>(rect.x());
    objet.Haut = static_cast<float>(rect.y());
    objet.Largeur = static_cast<float>(rect.width());
    objet.Hauteur = static_cast<float>(rect.height());
    auto chemin = std::make_shared<qb::GdipPath>();
    if (k % 2 == 0)
        chemin->AddEllipse(objet.Gauche, objet.Haut, objet.Largeur, objet.Hauteur);
    else
        chemin->AddRectangle(rect);
    objet.Chemin = chemin;
    objet.Region = std::make_shared<qb::GdipRegion>(rect);
    const QColor couleur = QColor::fromHsv(static_cast<int>(k * 37 % 360), 180, 220, k % 3 == 0 ? 160 : 255);
    if (k % 5 == 0) {
        QLinearGradient degrade(rect.topLeft(), rect.bottomRight());
        degrade.setColorAt(0, couleur);
        degrade.setColorAt(1, Qt::white);
        objet.Brosse = std::make_shared<QBrush>(degrade);
    } else if (k % 11 == 0) {
        QRadialGradient degrade(rect.center(), rect.width() / 2);
        degrade.setColorAt(0, couleur);
        degrade.setColorAt(1, QColor(0, 0, 0, 40));
        objet.Brosse = std::make_shared<QBrush>(degrade);
    } else if (k % 7 != 0) {
        objet.Brosse = std::make_shared<QBrush>(couleur);
    }
    objet.AvecBordure = vb::ToBool16(k % 3 != 1);
    objet.EpaisseurBordure = static_cast<float>(k % 13 == 0 ? 0.5 : 1 + k % 4);
    objet.CouleurBordure = static_cast<int32_t>(k % 4 == 0 ? 0x80203080 : 0xFF202020);
    objet.StyleTableau = k % 6;
    if (k % 25 == 0) {
        objet.ModeOmbre = 1 + (k / 25) % 2;
        objet.FlouOmbre = 6;
        objet.CentreOmbre = PointF{objet.Gauche + objet.Largeur / 2 + 8, objet.Haut + objet.Hauteur / 2 + 8};
        objet.BrosseOmbre = std::make_shared<QBrush>(QColor(0, 0, 0, 90));
    }
    return objet;
}

class BandCompositionTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        mod_Tracer::RedimensionnerCanvas(QSize(960, 540));
    }
    void TearDown() override {
        band_composition::DefinirNombreTuiles(0);
        backdrop_cache::Oublier();
        D::SourisEnfoncee = vb::False;
        D::ModeOutil = 0;
        D::ObjetCourant = 0;
        D::ChangementVue = vb::False;
        CanvasTest::TearDown();
    }

    void Page(int32_t nombre, uint32_t graine) {
        std::mt19937 hasard(graine);
        D::Objets.assign(1, ObjetDessin{});
        for (int32_t k = 1; k <= nombre; ++k) D::Objets.push_back(Melange(k, hasard, QSizeF(960, 540)));
        D::PageGauche = 10;
        D::PageHaut = 10;
        D::PageLargeur = 900;
        D::PageHauteur = 500;
    }

    // The frame drawn in about `tuiles` tiles.
    static QImage Image(int tuiles) {
        band_composition::DefinirNombreTuiles(tuiles);
        mod_Tracer::Redessiner(false);
        return D::GraphicsCanvas.Tampon().copy();
    }

    // The frame `dessin` draws, by one painter (returned), then drawn again
    // over a black canvas in about `tuiles` tiles (left in the buffer).
    static QImage ParUnPeintrePuisEnTuiles(const std::function<void()>& dessin, int tuiles) {
        auto& g = D::GraphicsCanvas;
        g.Composer(dessin);
        const QImage unPeintre = g.Tampon().copy();
        g.Clear(Qt::black);
        band_composition::DefinirNombreTuiles(tuiles);
        band_composition::Composer(g, dessin);
        return unPeintre;
    }

    static int Differents(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return -1;
        int differents = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y) && ++differents <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << a.pixel(x, y) << " vs "
                                  << b.pixel(x, y);
        return differents;
    }
};

struct Vue {
    const char* nom;
    double zoom, decalageX, decalageY;
    int tuiles;
};

TEST_F(BandCompositionTest, SamePixelsAsOnePainterAtEveryZoomAndTileCount) {
    const Vue vues[] = {
        {"zoom 1", 1.0, 0, 0, 0},
        {"zoom 1, 7 tiles", 1.0, 0, 0, 7},
        {"zoom 1.37, fractional offsets", 1.37, -13.25, 7.5, 0},
        {"zoom 0.41, 22 tiles", 0.41, 31.7, -3.3, 22},
        {"zoom 3, offset off the page", 3.0, -400.5, -250.25, 0},
    };
    Page(400, 12345);
    for (const Vue& v : vues) {
        SCOPED_TRACE(v.nom);
        D::Zoom = v.zoom;
        D::DecalageX = v.decalageX;
        D::DecalageY = v.decalageY;
        const QImage unPeintre = Image(1);
        ASSERT_EQ(band_composition::DernierNombreTuiles(), 0);
        const QImage tuiles = Image(v.tuiles);
        ASSERT_GT(band_composition::DernierNombreTuiles(), 1);
        ASSERT_EQ(tuiles.size(), unPeintre.size());
        int differents = 0;
        for (int y = 0; y < tuiles.height(); ++y)
            for (int x = 0; x < tuiles.width(); ++x)
                if (tuiles.pixel(x, y) != unPeintre.pixel(x, y) && ++differents <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << tuiles.pixel(x, y) << " vs "
                                  << unPeintre.pixel(x, y);
        EXPECT_EQ(differents, 0);
    }
}

// Curves whose control points lie on whole pixels are split by the raster
// engine into points on odd 128ths of a pixel, which it rounds to 64ths half
// away from zero. A tile must therefore see every point of a shape at the
// coordinates one painter gives it: drawn with its origin moved to the tile's
// corner, points left of or above the tile would turn negative and round the
// other way. Solid closed curves, translucent or opaque, across tiles.
TEST_F(BandCompositionTest, CurvesOnWholePixelsHaveThePixelsOfOnePainter) {
    std::mt19937 hasard(4242);
    std::uniform_int_distribution<int> x(0, 960), y(0, 540);
    D::Objets.assign(1, ObjetDessin{});
    for (int16_t k = 1; k <= 60; ++k) {
        auto chemin = std::make_shared<qb::GdipPath>();
        QPointF debut(x(hasard), y(hasard)), point = debut;
        for (int s = 0; s < 3; ++s) {
            const QPointF suivant(x(hasard), y(hasard));
            chemin->AddBezier(point, QPointF(x(hasard), y(hasard)), QPointF(x(hasard), y(hasard)), suivant);
            point = suivant;
        }
        chemin->AddBezier(point, QPointF(x(hasard), y(hasard)), QPointF(x(hasard), y(hasard)), debut);
        chemin->CloseFigure();
        ObjetDessin objet = Rectangle(chemin->GetBounds(), k);
        objet.Chemin = chemin;
        objet.Brosse = std::make_shared<QBrush>(QColor::fromHsv(k * 37 % 360, 180, 220, k % 3 == 0 ? 160 : 255));
        D::Objets.push_back(objet);
    }
    D::PageGauche = 10;
    D::PageHaut = 10;
    D::PageLargeur = 900;
    D::PageHauteur = 500;
    D::DecalageX = 0;
    D::DecalageY = 0;
    for (const double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        D::Zoom = zoom;
        const QImage unPeintre = Image(1);
        const QImage tuiles = Image(12);
        ASSERT_GT(band_composition::DernierNombreTuiles(), 1);
        EXPECT_EQ(Differents(tuiles, unPeintre), 0);
    }
}

// Stroked rectangles and lines across the tiles, the page's frame and lines
// across the whole page among them, at fractional places: cut to each tile
// when they stay upright (lines across or down) and their pen is a pixel or
// more, drawn whole otherwise (slanting lines too); either way the pixels of
// one painter. Pens of width 0 to 3, cosmetic or scaled, solid, dashed
// and dotted, with square and round caps, translucent, with and without a
// fill and antialiasing, under moves, scales and a turn, and translucent pens
// thinner than a pixel (which come out otherwise when cut).
TEST_F(BandCompositionTest, StrokedRectanglesAndLinesHaveThePixelsOfOnePainter) {
    struct Cas {
        const char* nom;
        QPen stylo;
        QBrush brosse;
        QTransform transformation;
        bool lisse;
    };
    const auto cosmetique = [](QPen p) {
        p.setCosmetic(true);
        return p;
    };
    QLinearGradient degrade(QPointF(0, 0), QPointF(960, 540));
    degrade.setColorAt(0, QColor(250, 120, 0, 140));
    degrade.setColorAt(1, QColor(0, 60, 200, 200));
    const QColor gris(128, 128, 128), translucide(20, 90, 200, 140);
    const Cas cas[] = {
        {"cosmetic pixel", cosmetique(QPen(gris, 1)), Qt::NoBrush, {}, true},
        {"width 0 under a scale", QPen(gris, 0), Qt::NoBrush, QTransform::fromScale(1.7, 1.7), true},
        {"translucent, filled, fractional move", cosmetique(QPen(translucide, 1)), QColor(20, 200, 40, 100),
         QTransform::fromTranslate(10.25, 3.5), true},
        {"scaled pen of 1", QPen(gris, 1), Qt::NoBrush, QTransform::fromScale(1.7, 1.3), true},
        {"dashed", cosmetique(QPen(gris, 1, Qt::DashLine)), Qt::NoBrush, {}, true},
        {"dotted, 3 wide, round caps", cosmetique(QPen(translucide, 3, Qt::DotLine, Qt::RoundCap)), Qt::NoBrush, {},
         true},
        {"square caps, 2 wide", cosmetique(QPen(gris, 2, Qt::SolidLine, Qt::SquareCap)), Qt::NoBrush, {}, true},
        {"gradient fill", cosmetique(QPen(gris, 1)), QBrush(degrade), {}, true},
        {"aliased", cosmetique(QPen(gris, 1)), Qt::NoBrush, QTransform::fromTranslate(0.37, 0.61), false},
        {"half a pixel, translucent", cosmetique(QPen(translucide, 0.5)), Qt::NoBrush, {}, true},
        {"a translucent pixel scaled below one", QPen(translucide, 1), Qt::NoBrush, QTransform::fromScale(0.8, 1.3),
         true},
        {"turned", cosmetique(QPen(gris, 1)), Qt::NoBrush, QTransform().rotate(7), true},
    };
    std::mt19937 hasard(777);
    std::uniform_real_distribution<double> x(-30, 950), y(-30, 530), cote(0, 600);
    std::vector<QRectF> rectangles{QRectF(10.5, 10.5, 900, 500)};
    for (int k = 0; k < 24; ++k) rectangles.emplace_back(x(hasard), y(hasard), cote(hasard), cote(hasard) * 0.6);
    // Across, down (the layout grid's lines over the whole page), of no
    // length, and slanting.
    std::vector<QLineF> lignes{QLineF(10, 260.5, 910, 260.5), QLineF(480.25, 10, 480.25, 510)};
    for (int k = 0; k < 24; ++k) {
        const QPointF p(x(hasard), y(hasard));
        switch (k % 4) {
        case 0: lignes.emplace_back(p, p + QPointF(cote(hasard), 0)); break;
        case 1: lignes.emplace_back(p, p + QPointF(0, cote(hasard))); break;
        case 2: lignes.emplace_back(p, p); break;
        default: lignes.emplace_back(p, QPointF(x(hasard), y(hasard))); break;
        }
    }
    auto& g = D::GraphicsCanvas;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto dessin = [&] {
            g.ResetTransform();
            g.ResetClip();
            g.Clear(Qt::white);
            QPainter* p = g.Painter();
            p->save();
            p->setRenderHint(QPainter::Antialiasing, c.lisse);
            p->setWorldTransform(c.transformation);
            p->setPen(c.stylo);
            p->setBrush(c.brosse);
            // One call each: enough of them to start the tiles.
            for (const QRectF& r : rectangles) p->drawRects(&r, 1);
            for (const QLineF& l : lignes) p->drawLines(&l, 1);
            p->restore();
        };
        const QImage unPeintre = ParUnPeintrePuisEnTuiles(dessin, 12);
        ASSERT_GT(band_composition::DernierNombreTuiles(), 1);
        EXPECT_EQ(Differents(g.Tampon(), unPeintre), 0);
    }
}

// The tiles' pictures serve again from frame to frame: what an earlier page
// left on them never reaches the frame of the next one.
TEST_F(BandCompositionTest, ANewPageDrawnOverTheLastFramesPicturesHasThePixelsOfOnePainter) {
    D::Zoom = 1;
    D::DecalageX = 0;
    D::DecalageY = 0;
    Page(400, 12345);
    Image(0);
    ASSERT_GT(band_composition::DernierNombreTuiles(), 1);
    Page(150, 777);
    const QImage unPeintre = Image(1);
    const QImage tuiles = Image(0);
    ASSERT_GT(band_composition::DernierNombreTuiles(), 1);
    EXPECT_EQ(Differents(tuiles, unPeintre), 0);
}

// Pictures, text and points are not recorded: the tiles draw what comes
// before them and one painter the rest, in order, with the pixels one painter
// gives the whole frame. A clip sends the whole frame to one painter. Forty
// ellipses come first, enough calls to start the tiles.
TEST_F(BandCompositionTest, FramesWithPicturesTextOrPointsAreFinishedByOnePainter) {
    QImage photo(40, 30, QImage::Format_ARGB32);
    photo.fill(QColor(10, 200, 30, 180));
    const QFont police(QStringLiteral("DejaVu Sans"), 14);
    const auto ellipses = [](CanvasGraphics& g, int premiere) {
        for (int k = premiere; k < premiere + 40; ++k)
            g.DrawPath(QPen(Qt::darkBlue, 3), UniteStylo::Pixel, [k] {
                QPainterPath c;
                c.addEllipse(QRectF(20 + k % 20 * 40, 10 + k * 11 % 400, 90, 70));
                return c;
            }());
    };
    struct Cas {
        const char* nom;
        std::function<void(CanvasGraphics&)> milieu;
        bool tuiles;
    };
    const Cas cas[] = {
        {"picture", [&](CanvasGraphics& g) { g.DrawImage(photo, QRectF(300, 200, 80, 60)); }, true},
        {"text",
         [&](CanvasGraphics& g) {
             g.DrawString(QStringLiteral("Quillobant"), police, QBrush(Qt::black), QRectF(50, 400, 300, 40));
         },
         true},
        {"text under a turn",
         [&](CanvasGraphics& g) {
             g.DefinirTransformation(QTransform().rotate(12));
             g.DrawString(QStringLiteral("Quillobant"), police, QBrush(Qt::darkRed), QRectF(250, 100, 300, 40));
             g.ResetTransform();
         },
         true},
        {"points",
         [&](CanvasGraphics& g) {
             const QPointF points[] = {{30.5, 40.5}, {200, 150}, {640.25, 333.75}};
             g.Painter()->setPen(QPen(Qt::red, 4));
             g.Painter()->drawPoints(points, 3);
         },
         true},
        {"underlined and struck-out text",
         [&](CanvasGraphics& g) {
             QFont decoree = police;
             decoree.setUnderline(true);
             decoree.setStrikeOut(true);
             g.DrawString(QStringLiteral("Quillobant"), decoree, QBrush(QColor(0, 0, 200, 120)),
                          QRectF(50, 400, 300, 40));
         },
         true},
        {"lines, one of no length",
         [&](CanvasGraphics& g) {
             const QLineF lignes[] = {{20, 20, 60, 20}, {700.5, 400.5, 700.5, 400.5}};
             g.Painter()->setPen(QPen(Qt::red, 6, Qt::SolidLine, Qt::SquareCap));
             g.Painter()->drawLines(lignes, 2);
         },
         true},
        {"text, then a clip",
         [&](CanvasGraphics& g) {
             g.DrawString(QStringLiteral("Quillobant"), police, QBrush(Qt::black), QRectF(50, 400, 300, 40));
             g.SetClipRect(QRectF(100, 100, 300, 200), ModeClip::Remplacer);
         },
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto& g = D::GraphicsCanvas;
        const auto dessin = [&] {
            g.ResetTransform();
            g.ResetClip();
            g.Clear(Qt::white);
            ellipses(g, 0);
            c.milieu(g);
            ellipses(g, 40);
            g.FillRectangle(QBrush(QColor(200, 40, 40, 150)), QRectF(120, 60, 500, 300));
        };
        const QImage unPeintre = ParUnPeintrePuisEnTuiles(dessin, 0);
        EXPECT_EQ(band_composition::DernierNombreTuiles() > 1, c.tuiles);
        EXPECT_EQ(Differents(g.Tampon(), unPeintre), 0);
        g.ResetClip();
    }
}

// A frame of fewer calls than start the tiles (the empty page at start-up)
// is played by one painter, alone or around a picture, with the pixels the
// ordinary drawing gives it.
TEST_F(BandCompositionTest, AFrameOfFewCallsIsPlayedByOnePainterWithTheOrdinaryPixels) {
    QImage photo(40, 30, QImage::Format_ARGB32);
    photo.fill(QColor(10, 200, 30, 180));
    auto& g = D::GraphicsCanvas;
    const auto formes = [&g] {
        QLinearGradient degrade(QPointF(0, 0), QPointF(900, 500));
        degrade.setColorAt(0, QColor(250, 120, 0));
        degrade.setColorAt(1, QColor(0, 60, 200, 120));
        g.FillRectangle(QBrush(degrade), QRectF(30, 20, 880, 480));
        QPainterPath boucle;
        boucle.addEllipse(QRectF(200.5, 100.25, 400, 260));
        g.DrawPath(QPen(QColor(20, 20, 20, 200), 5, Qt::DashLine), UniteStylo::Pixel, boucle);
        g.FillEllipse(QBrush(QColor(200, 0, 90, 140)), QRectF(500, 300, 300, 200));
    };
    struct Cas {
        const char* nom;
        bool image;
    };
    for (const Cas c : {Cas{"shapes only", false}, Cas{"shapes round a picture", true}}) {
        SCOPED_TRACE(c.nom);
        const auto dessin = [&] {
            g.ResetTransform();
            g.Clear(Qt::white);
            formes();
            if (c.image) g.DrawImage(photo, QRectF(300, 200, 80, 60));
            formes();
        };
        const QImage ordinaire = ParUnPeintrePuisEnTuiles(dessin, 0);
        EXPECT_EQ(band_composition::DernierNombreTuiles(), 0);
        EXPECT_EQ(Differents(g.Tampon(), ordinaire), 0);
        EXPECT_EQ(g.Painter()->device(), &g.Tampon());
    }
}

// The shown picture is a copy of the buffer made on the pool: it keeps the
// copy's storage from frame to frame, and takes pixels from rows of any
// length.
TEST(CopierPixels, CopiesEveryRowWhateverTheirLength) {
    QImage modele(37, 23, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < modele.height(); ++y)
        for (int x = 0; x < modele.width(); ++x) modele.setPixel(x, y, qRgba(x * 7, y * 11, (x ^ y) * 5, 255));
    std::vector<uchar> large(size_t(modele.bytesPerLine() + 64) * size_t(modele.height()));
    for (int y = 0; y < modele.height(); ++y)
        std::memcpy(large.data() + size_t(y) * (size_t(modele.bytesPerLine()) + 64), modele.constScanLine(y),
                    size_t(modele.bytesPerLine()));
    const QImage rangsLarges(large.data(), modele.width(), modele.height(), modele.bytesPerLine() + 64,
                             modele.format());

    QImage cible(modele.size(), modele.format());
    const uchar* stockage = cible.constBits();
    band_composition::CopierPixels(modele, cible);
    EXPECT_TRUE(cible == modele);
    EXPECT_EQ(cible.constBits(), stockage) << "same layout: the storage is kept";

    QImage depuisRangsLarges;
    band_composition::CopierPixels(rangsLarges, depuisRangsLarges);
    EXPECT_TRUE(depuisRangsLarges == modele);

    QImage partagee = cible; // shared: the copy must not write into it
    band_composition::CopierPixels(QImage(modele.size(), modele.format()), cible);
    EXPECT_TRUE(partagee == modele);
}

// A second frame after a tiled one: the canvas painter is back on the
// buffer with the canvas's transform and clip, so ordinary drawing goes on.
TEST_F(BandCompositionTest, CanvasPainterIsBackOnTheBufferAfterwards) {
    Page(30, 7);
    Image(0);
    ASSERT_GT(band_composition::DernierNombreTuiles(), 1);
    auto& g = D::GraphicsCanvas;
    ASSERT_TRUE(g.EstPret());
    EXPECT_EQ(g.Painter()->device(), &g.Tampon());
    EXPECT_TRUE(g.Painter()->testRenderHint(QPainter::Antialiasing));
    g.ResetTransform();
    g.FillRectangle(QBrush(Qt::red), QRectF(5, 5, 4, 4));
    EXPECT_EQ(g.Tampon().pixel(6, 6), qRgb(255, 0, 0));
}

// The first frame of a drag renders the layers under and over the dragged
// object in tiles: they hold the pixels one painter gives them, and so does
// the frame drawn over them.
TEST_F(BandCompositionTest, DragLayersHaveThePixelsOfOnePainter) {
    Page(300, 99);
    D::Zoom = 1.21;
    D::DecalageX = -7.5;
    D::DecalageY = 3.25;
    D::ObjetCourant = 150;
    D::ModeOutil = tool_modes::OutilSelection;
    D::SourisEnfoncee = vb::True;
    D::TraitCommence = vb::True;
    D::TypePoignee = tool_modes::PoigneeObjet;
    D::SourisX = D::SourisY = 200;
    D::SourisPixelX = D::SourisPixelY = 200;
    ASSERT_FALSE(backdrop_cache::TrancheGlissee().Vide());
    struct Rendu {
        QImage dessous, dessus, image;
    };
    const auto rendre = [](int tuiles) {
        // Outside the drag's clip the frame keeps what the buffer held: the
        // same full redraw before each.
        band_composition::DefinirNombreTuiles(1);
        D::ChangementVue = vb::True;
        mod_Tracer::Redessiner(false);
        D::ChangementVue = vb::False;
        backdrop_cache::Oublier();
        band_composition::DefinirNombreTuiles(tuiles);
        mod_Tracer::Redessiner(false);
        EXPECT_TRUE(backdrop_cache::Present());
        return Rendu{backdrop_cache::Dessous().copy(), backdrop_cache::Dessus().copy(),
                     D::GraphicsCanvas.Tampon().copy()};
    };
    const Rendu unPeintre = rendre(1);
    const Rendu tuiles = rendre(0);
    EXPECT_GT(band_composition::DernierNombreTuiles(), 1);
    EXPECT_EQ(Differents(tuiles.dessous, unPeintre.dessous), 0) << "lower layer";
    EXPECT_EQ(Differents(tuiles.dessus, unPeintre.dessus), 0) << "upper layer";
    EXPECT_EQ(Differents(tuiles.image, unPeintre.image), 0) << "drag frame";
}

// Outlines are kept from frame to frame: a border whose dashes change while
// its path stays is outlined again.
TEST_F(BandCompositionTest, ABorderWhoseDashesChangeIsOutlinedAgain) {
    Page(200, 4242);
    Image(0); // keeps this frame's outlines
    for (size_t k = 1; k < D::Objets.size(); ++k) D::Objets[k].StyleTableau = (D::Objets[k].StyleTableau + 1) % 6;
    const QImage unPeintre = Image(1);
    const QImage tuiles = Image(0);
    ASSERT_GT(band_composition::DernierNombreTuiles(), 1);
    EXPECT_EQ(Differents(tuiles, unPeintre), 0);
}

// The tiles play the calls while the frame is still being recorded. A
// composition that fails half-way hands its error to the caller, leaves no
// tile waiting, and the next frame is whole.
TEST_F(BandCompositionTest, AFailureHalfWayReachesTheCallerAndTheNextFrameIsWhole) {
    Page(300, 31);
    auto& g = D::GraphicsCanvas;
    const auto ellipses = [&g](int nombre) {
        for (int k = 0; k < nombre; ++k)
            g.FillEllipse(QBrush(QColor(20 * (k % 12), 90, 160, 200)), QRectF(15 * k % 900, 7 * k % 500, 60, 40));
    };
    band_composition::DefinirNombreTuiles(0);
    EXPECT_THROW(band_composition::Composer(g,
                                            [&] {
                                                g.Clear(Qt::white);
                                                ellipses(200);
                                                throw std::runtime_error("half-way");
                                            }),
                 std::runtime_error);
    ASSERT_TRUE(g.EstPret());
    EXPECT_EQ(g.Painter()->device(), &g.Tampon());
    const QImage unPeintre = Image(1);
    const QImage tuiles = Image(0);
    ASSERT_GT(band_composition::DernierNombreTuiles(), 1);
    EXPECT_EQ(Differents(tuiles, unPeintre), 0);
}

// While the tiles wait for calls they hold pool threads; the composition may
// still queue work of its own on the pool and wait for it.
TEST_F(BandCompositionTest, TheCompositionCanWaitForWorkItQueuesOnThePool) {
    auto& g = D::GraphicsCanvas;
    band_composition::DefinirNombreTuiles(40);
    std::atomic<bool> fait{false};
    band_composition::Composer(g, [&] {
        g.Clear(Qt::white);
        // Enough calls to start the tiles before the wait.
        for (int k = 0; k < 40; ++k) g.FillRectangle(QBrush(Qt::blue), QRectF(10 + k, 10, 300, 200));
        QSemaphore fin;
        QThreadPool::globalInstance()->start([&] {
            fait = true;
            fin.release();
        });
        fin.acquire();
        g.FillRectangle(QBrush(Qt::red), QRectF(100, 100, 50, 50));
    });
    EXPECT_TRUE(fait);
    EXPECT_GT(band_composition::DernierNombreTuiles(), 1);
    EXPECT_EQ(g.Tampon().pixel(20, 20), qRgb(0, 0, 255));
    EXPECT_EQ(g.Tampon().pixel(120, 120), qRgb(255, 0, 0));
}

} // namespace
