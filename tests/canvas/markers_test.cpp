// Line markers on the canvas: their sizes, where they point, what draws none,
// and the pane operations that hand the current settings to the shapes.
#include "canvas/band_composition.h"
#include "canvas_fixture.h"

#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "vector/mod_DMF.h"
#include "vector/state_shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace {

namespace D = mod_Declaration;

constexpr QRgb Fond = 0xFFFFFFFF;

class MarkersTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        mod_Tracer::RedimensionnerCanvas(QSize(400, 200));
        mod_DMF::CreerMarqueurs();
    }

    // A black open path through the points, width 2, with its markers
    // (start, middle, end kinds and size).
    static ObjetDessin Chemin(const std::vector<PointF>& points, int32_t debut, int32_t milieu, int32_t fin,
                              int32_t taille = 0, float largeur = 2) {
        ObjetDessin o;
        o.TypeObjet = 1;
        o.EpaisseurBordure = largeur;
        o.CouleurBordure = static_cast<int32_t>(0xFF000000);
        o.NbLignes = debut;
        o.MarqueurMilieu = milieu;
        o.NbColonnes = fin;
        o.NbCaracteres = taille;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const PointF a = points[i], b = points[i + 1];
            NoeudChemin n;
            n.Points = {a, PointF{a.X + (b.X - a.X) / 3, a.Y + (b.Y - a.Y) / 3},
                        PointF{a.X + 2 * (b.X - a.X) / 3, a.Y + 2 * (b.Y - a.Y) / 3}, b};
            o.Noeuds.push_back(n);
        }
        return o;
    }

    // Markers alone on a white buffer, at zoom 1.
    static void Dessiner(const ObjetDessin& o, QPen stylo = QPen(Qt::black, 2)) {
        D::GraphicsCanvas.ResetTransform();
        D::GraphicsCanvas.Clear(QColor(Fond));
        mod_DMF::DessinerMarqueurs(D::GraphicsCanvas, o, stylo);
    }

    // The painted pixels inside [x0, x1] x [y0, y1], the line's band
    // |y - 100| <= 2 left out.
    static int Encre(int x0, int x1, int y0 = 0, int y1 = 199) {
        int n = 0;
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                if (std::abs(y - 100) > 2 && Pixel(x, y) != Fond) ++n;
        return n;
    }
    // The painted columns' extent off the line.
    static std::pair<int, int> Etendue() {
        int gauche = 400, droite = -1;
        for (int x = 0; x < 400; ++x)
            for (int y = 0; y < 200; ++y)
                if (std::abs(y - 100) > 2 && Pixel(x, y) != Fond) {
                    gauche = std::min(gauche, x);
                    droite = std::max(droite, x);
                }
        return {gauche, droite};
    }
};

TEST_F(MarkersTest, SizeIndexesScaleByTheOutlineWidth) {
    struct Cas {
        int32_t taille;
        float echelle, decalage;
    };
    for (const Cas c : {Cas{0, 0.5f, 0}, Cas{1, 0.25f, 2}, Cas{2, 0.75f, 0}, Cas{3, 0, 0}, Cas{7, 0, 0}, Cas{-1, 0, 0}}) {
        const float attendue = c.echelle == 0 ? 1 : c.echelle * 4;
        EXPECT_FLOAT_EQ(mod_DMF::EchelleMarqueur(c.taille, 4), attendue) << c.taille;
        EXPECT_FLOAT_EQ(mod_DMF::DecalageSupplementaire(c.taille), c.decalage) << c.taille;
    }
}

TEST_F(MarkersTest, TheEndArrowheadSpansItsScaledShapeAndStopsAtTheTip) {
    // Medium, width 2: 20 units long and 20 across, tip at (300, 100).
    Dessiner(Chemin({{100, 100}, {300, 100}}, 0, 0, 1));
    EXPECT_GT(Encre(279, 304, 89, 111), 0);
    EXPECT_EQ(Encre(305, 399), 0);
    EXPECT_EQ(Encre(0, 276), 0); // the barbs end at x = 280, the pen one unit round them
    EXPECT_GT(Encre(279, 283, 89, 92), 0) << "the upper barb";
    EXPECT_GT(Encre(279, 283, 108, 111), 0) << "the lower barb";
    // Small: half the size.
    Dessiner(Chemin({{100, 100}, {300, 100}}, 0, 0, 1, 1));
    const auto [gauche, droite] = Etendue();
    EXPECT_NEAR(gauche, 290, 1.5);
    EXPECT_LE(droite, 301);
    // Kind 0 draws nothing.
    Dessiner(Chemin({{100, 100}, {300, 100}}, 0, 0, 0));
    EXPECT_EQ(Encre(0, 399), 0);
}

TEST_F(MarkersTest, ArrowheadsPointAlongTheDrawingDirection) {
    const std::vector<PointF> ligne = {{100, 100}, {200, 100}, {300, 100}};
    // Start 2 points left (barbs right of x = 100), middle 1 right (barbs left
    // of 200), end 1 right (barbs left of 300); the start arrowhead is added
    // at the junction, pointing left.
    Dessiner(Chemin(ligne, 2, 1, 1));
    EXPECT_GT(Encre(103, 121), 0);
    EXPECT_EQ(Encre(70, 97), 0);
    EXPECT_GT(Encre(179, 197), 0);
    EXPECT_GT(Encre(203, 221), 0) << "the added start arrowhead";
    EXPECT_GT(Encre(279, 297), 0);
    // Without an end kind only the forward arrowhead stands at the junction.
    Dessiner(Chemin(ligne, 2, 1, 0));
    EXPECT_GT(Encre(179, 197), 0);
    EXPECT_EQ(Encre(203, 260), 0);
}

TEST_F(MarkersTest, AControlPointOnTheEndTakesTheDirectionFromTheStart) {
    ObjetDessin o = Chemin({{100, 100}, {300, 100}}, 0, 0, 1);
    o.Noeuds[0].Points[2] = {298.5f, 101.5f}; // within 1.9 units: not apart
    Dessiner(o);
    EXPECT_GT(Encre(279, 283, 89, 92), 0);
    EXPECT_GT(Encre(279, 283, 108, 111), 0);
    EXPECT_EQ(Encre(0, 270), 0);
}

TEST_F(MarkersTest, WhatDrawsNoMarkerAndWhatIsPutBack) {
    struct Cas {
        const char* nom;
        uint8_t genre;
        int32_t fin, taille;
        int32_t mode;
        bool sansNoeuds;
    };
    for (const Cas& c : {Cas{"kind 21", 1, 21, 0, 0, false}, Cas{"path tool", 1, 1, 0, tool_modes::OutilChemin, false},
                         Cas{"table", 11, 1, 0, 0, false}, Cas{"table on every page", 111, 1, 0, 0, false},
                         Cas{"no nodes", 1, 1, 0, 0, true}}) {
        ObjetDessin o = Chemin({{100, 100}, {300, 100}}, c.fin, c.fin, c.fin, c.taille);
        o.TypeObjet = c.genre;
        if (c.sansNoeuds) o.Noeuds.clear();
        D::ModeOutil = c.mode;
        const QTransform avant = D::GraphicsCanvas.Transformation();
        Dessiner(o);
        EXPECT_EQ(Encre(0, 399), 0) << c.nom;
        EXPECT_EQ(D::GraphicsCanvas.Transformation(), avant) << c.nom;
    }
    D::ModeOutil = 0;
    // Size 7 leaves the marker unscaled: 20 units at width 4, not 40.
    Dessiner(Chemin({{100, 100}, {300, 100}}, 0, 0, 1, 7, 4));
    EXPECT_NEAR(Etendue().first, 280, 3.5); // 40 units would reach x = 260
    // A dashed pen is solid afterwards.
    QPen tirets(Qt::black, 2, Qt::DashLine);
    mod_DMF::DessinerMarqueurs(D::GraphicsCanvas, Chemin({{100, 100}, {300, 100}}, 0, 0, 1), tirets);
    EXPECT_EQ(tirets.style(), Qt::SolidLine);
}

TEST_F(MarkersTest, AStrokedMarkerLeavesThePixelsOfItsTemplateStrokedWithThePen) {
    // End markers of a line drawn left to right: the template sits unrotated
    // at the tip, scaled by the size factor, under the canvas zoom. Rows one
    // after another change the width, the size, the caps and joins and the
    // zoom, so a marker drawn with what an earlier one left behind shows.
    struct Cas {
        int32_t genre;
        float largeur;
        int32_t taille;
        Qt::PenCapStyle bout;
        Qt::PenJoinStyle jointure;
        double zoom;
        PointF pointe;
    };
    const Cas cas[] = {
        {1, 2, 0, Qt::FlatCap, Qt::MiterJoin, 1, {300, 100}},
        {1, 6, 2, Qt::FlatCap, Qt::MiterJoin, 1, {300, 100}},
        {1, 6, 2, Qt::SquareCap, Qt::BevelJoin, 1, {300, 100}},
        {1, 2, 0, Qt::RoundCap, Qt::RoundJoin, 3, {100, 33}},
        {1, 1, 1, Qt::FlatCap, Qt::MiterJoin, 1, {300, 100}}, // a hairline: a quarter pixel wide
        {1, 4, 7, Qt::FlatCap, Qt::MiterJoin, 0.5, {600, 200}},
        {11, 2, 0, Qt::FlatCap, Qt::MiterJoin, 4, {60, 25}},
        {11, 2, 0, Qt::FlatCap, Qt::MiterJoin, 1, {200, 100}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "kind " << c.genre << " width " << c.largeur << " size " << c.taille
                                        << " zoom " << c.zoom);
        const ObjetDessin o = Chemin({{c.pointe.X - 100, c.pointe.Y}, c.pointe}, 0, 0, c.genre, c.taille, c.largeur);
        QPen stylo(QBrush(Qt::black), c.largeur, Qt::SolidLine, c.bout, c.jointure);
        D::GraphicsCanvas.ResetTransform();
        D::GraphicsCanvas.Clear(QColor(Fond));
        D::GraphicsCanvas.ScaleTransform(c.zoom, c.zoom, qb::MatrixOrder::Append);
        mod_DMF::DessinerMarqueurs(D::GraphicsCanvas, o, stylo);
        D::GraphicsCanvas.ResetTransform();

        QImage attendue(D::GraphicsCanvas.Tampon().size(), D::GraphicsCanvas.Tampon().format());
        attendue.fill(Fond);
        QPainter p(&attendue);
        p.setRenderHint(QPainter::Antialiasing);
        const double e = mod_DMF::EchelleMarqueur(c.taille, c.largeur);
        p.setWorldTransform(QTransform::fromScale(e, e) * QTransform::fromTranslate(c.pointe.X, c.pointe.Y) *
                            QTransform::fromScale(c.zoom, c.zoom));
        p.setPen(stylo);
        const QPainterPath gabarit = (c.genre == 1 ? D::PathFleche : D::PathCercle)->toQPainterPath();
        p.drawPath(gabarit);
        p.end();

        int encre = 0, ecart = 0;
        for (int y = 0; y < attendue.height(); ++y)
            for (int x = 0; x < attendue.width(); ++x) {
                const QRgb a = attendue.pixel(x, y), b = Pixel(x, y);
                encre += a != Fond;
                ecart = std::max({ecart, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_GT(encre, 5);
        EXPECT_LE(ecart, 8) << "only the antialiasing of the edges may differ";
    }
}

TEST_F(MarkersTest, AMarkerReachingIntoTheCanvasOrTheClipIsDrawn) {
    // The arrowheads' tips lie outside the buffer or the clip, their barbs
    // inside.
    struct Cas {
        const char* nom;
        PointF debut, fin;
        QRect clip, encre;
    };
    const Cas cas[] = {
        {"past the right edge", {300, 100}, {410, 100}, QRect(), QRect(391, 89, 9, 23)},
        {"above the top", {200, 150}, {200, -8}, QRect(), QRect(189, 3, 23, 9)},
        {"past the clip", {100, 100}, {300, 100}, QRect(0, 0, 286, 200), QRect(279, 89, 7, 23)},
    };
    for (const Cas& c : cas) {
        D::GraphicsCanvas.ResetTransform();
        D::GraphicsCanvas.Clear(QColor(Fond));
        if (!c.clip.isNull()) D::GraphicsCanvas.SetClipRect(c.clip, ModeClip::Remplacer);
        QPen stylo(Qt::black, 2);
        mod_DMF::DessinerMarqueurs(D::GraphicsCanvas, Chemin({c.debut, c.fin}, 0, 0, 1), stylo);
        D::GraphicsCanvas.ResetClip();
        int n = 0;
        for (int x = c.encre.left(); x <= c.encre.right(); ++x)
            for (int y = c.encre.top(); y <= c.encre.bottom(); ++y) n += Pixel(x, y) != Fond;
        EXPECT_GT(n, 0) << c.nom;
    }
}

// The largest difference of one channel between two pictures.
int Ecart(const QImage& a, const QImage& b) {
    int ecart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            ecart = std::max({ecart, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return ecart;
}

TEST_F(MarkersTest, AMarkerDrawnAgainLeavesThePixelsOfItsFirstDrawing) {
    // Drawn again at the same place, a marker comes from a kept picture of
    // its fill: it must leave the pixels of the first drawing, which filled
    // it. Each row has a colour of its own, so its first drawing is the
    // first of that fill.
    struct Cas {
        const char* nom;
        std::vector<PointF> points;
        int32_t debut, milieu, fin, taille;
        float largeur;
        double zoom;
        uint32_t couleur;
        QRectF clip;
        bool clipRond;
    };
    const Cas cas[] = {
        {"an arrowhead at whole pixels", {{100, 100}, {300, 100}}, 0, 0, 1, 0, 2, 1, 0xFF102030, {}, false},
        {"a filled circle between pixels, turned", {{100.3f, 50.7f}, {300.6f, 120.2f}}, 0, 0, 12, 0, 2, 1,
         0xFF203040, {}, false},
        {"middle arrowheads a quarter pixel apart", {{100, 100}, {150.25f, 100}, {200.5f, 100}, {250.75f, 100}, {300, 100}},
         0, 1, 0, 0, 2, 1, 0xFF0060A0, {}, false},
        {"translucent triangles under a zoom", {{50, 60}, {150, 60}, {250, 140}}, 6, 5, 5, 2, 3, 1.5, 0x80C04010,
         {}, false},
        {"chevrons past the buffer's edge", {{300, 100}, {398, 100}}, 0, 0, 9, 1, 4, 1, 0xFF304050, {}, false},
        {"under a rectangle clip", {{100, 100}, {300, 100}}, 0, 0, 1, 2, 6, 1, 0xFF405060, {250, 60, 40, 40}, false},
        {"under a round clip", {{100, 100}, {300, 100}}, 0, 0, 1, 2, 6, 1, 0xFF506070, {255, 85, 40, 30}, true},
    };
    for (const Cas& c : cas) {
        ObjetDessin o = Chemin(c.points, c.debut, c.milieu, c.fin, c.taille, c.largeur);
        o.CouleurBordure = static_cast<int32_t>(c.couleur);
        std::vector<QImage> dessins;
        for (int fois = 0; fois < 3; ++fois) {
            D::GraphicsCanvas.ResetTransform();
            D::GraphicsCanvas.Clear(QColor(0xFF808080));
            if (c.clipRond) {
                QPainterPath rond;
                rond.addEllipse(c.clip);
                D::GraphicsCanvas.SetClipPath(rond, ModeClip::Remplacer);
            } else if (!c.clip.isNull()) {
                D::GraphicsCanvas.SetClipRect(c.clip, ModeClip::Remplacer);
            }
            D::GraphicsCanvas.ScaleTransform(c.zoom, c.zoom, qb::MatrixOrder::Append);
            QPen stylo(QColor::fromRgba(c.couleur), c.largeur);
            mod_DMF::DessinerMarqueurs(D::GraphicsCanvas, o, stylo);
            D::GraphicsCanvas.ResetClip();
            D::GraphicsCanvas.ResetTransform();
            dessins.push_back(D::GraphicsCanvas.Tampon().copy());
        }
        QImage fond(dessins[0].size(), dessins[0].format());
        fond.fill(0xFF808080);
        EXPECT_GT(Ecart(dessins[0], fond), 32) << c.nom << ": nothing drawn";
        EXPECT_LE(Ecart(dessins[0], dessins[1]), 1) << c.nom;
        EXPECT_LE(Ecart(dessins[0], dessins[2]), 1) << c.nom;
    }
}

TEST_F(MarkersTest, AMarkerChangedAtTheSamePlaceIsNotDrawnFromAnEarlierPicture) {
    // One end marker after another at the tip (300, 100), each drawn three
    // times, against Qt drawing its template there: a picture kept for an
    // earlier colour, width, size or pen shape must not stand for the next.
    struct Cas {
        int32_t genre;
        uint32_t couleur;
        float largeur;
        int32_t taille;
        Qt::PenCapStyle bout;
        Qt::PenJoinStyle jointure;
    };
    const Cas cas[] = {
        {1, 0xFF000000, 2, 0, Qt::SquareCap, Qt::BevelJoin}, {1, 0xFFC00000, 2, 0, Qt::SquareCap, Qt::BevelJoin},
        {1, 0xFFC00000, 4, 0, Qt::SquareCap, Qt::BevelJoin}, {1, 0xFFC00000, 4, 2, Qt::SquareCap, Qt::BevelJoin},
        {1, 0xFFC00000, 4, 2, Qt::RoundCap, Qt::RoundJoin},  {12, 0xFF000000, 4, 2, Qt::SquareCap, Qt::BevelJoin},
        {12, 0xFF00A000, 4, 2, Qt::SquareCap, Qt::BevelJoin},
    };
    const PointF pointe{300, 100};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "kind " << c.genre << " colour " << std::hex << c.couleur << std::dec
                                        << " width " << c.largeur << " size " << c.taille);
        ObjetDessin o = Chemin({{200, 100}, pointe}, 0, 0, c.genre, c.taille, c.largeur);
        o.CouleurBordure = static_cast<int32_t>(c.couleur);
        const QPen stylo(QBrush(QColor::fromRgba(c.couleur)), c.largeur, Qt::SolidLine, c.bout, c.jointure);

        QImage attendue(D::GraphicsCanvas.Tampon().size(), D::GraphicsCanvas.Tampon().format());
        attendue.fill(Fond);
        QPainter p(&attendue);
        p.setRenderHint(QPainter::Antialiasing);
        const double e = mod_DMF::EchelleMarqueur(c.taille, c.largeur);
        const QTransform place = QTransform::fromScale(e, e) * QTransform::fromTranslate(pointe.X, pointe.Y);
        if (c.genre == 1) {
            p.setWorldTransform(place);
            p.setPen(stylo);
            p.drawPath(D::PathFleche->toQPainterPath());
        } else { // filled, ten units back
            p.setWorldTransform(QTransform::fromTranslate(-10, 0) * place);
            p.fillPath(D::PathCercle->toQPainterPath(), QColor::fromRgba(c.couleur));
        }
        p.end();
        for (int fois = 0; fois < 3; ++fois) {
            Dessiner(o, stylo);
            EXPECT_LE(Ecart(attendue, D::GraphicsCanvas.Tampon()), 8) << "drawing " << fois;
        }
    }
}

TEST_F(MarkersTest, MoreMarkersThanThePicturesHoldAreDrawnAlikeRoundAfterRound) {
    // Two pages of 1,600 arrowheads, each page's of colours of its own,
    // redrawn one after the other: pictures are kept, refused and let go of
    // along the rounds, and every round leaves the pixels of the first.
    const auto page = [](uint32_t numero) {
        std::vector<ObjetDessin> objets;
        for (int i = 0; i < 800; ++i) {
            const float x = float(10 * (i % 40)), y = float(10 * (i / 40) + 5);
            ObjetDessin o = Chemin({{x + 1, y}, {x + 9, y}}, 2, 0, 1);
            o.CouleurBordure = static_cast<int32_t>(0xFF000000u | numero << 16 | uint32_t(i) * 37u);
            objets.push_back(o);
        }
        return objets;
    };
    const auto dessiner = [](const std::vector<ObjetDessin>& objets) {
        D::GraphicsCanvas.ResetTransform();
        D::GraphicsCanvas.Clear(QColor(Fond));
        for (const ObjetDessin& o : objets) {
            QPen stylo(QColor::fromRgba(static_cast<uint32_t>(o.CouleurBordure)), o.EpaisseurBordure);
            mod_DMF::DessinerMarqueurs(D::GraphicsCanvas, o, stylo);
        }
        return D::GraphicsCanvas.Tampon().copy();
    };
    const std::vector<ObjetDessin> a = page(1), b = page(2);
    const QImage premierA = dessiner(a);
    EXPECT_LE(Ecart(premierA, dessiner(a)), 1);
    const QImage premierB = dessiner(b);
    for (int tour = 1; tour < 16; ++tour) EXPECT_LE(Ecart(premierB, dessiner(b)), 1) << "round " << tour;
    EXPECT_LE(Ecart(premierA, dessiner(a)), 1);
    EXPECT_LE(Ecart(premierA, dessiner(a)), 1);
}

TEST_F(MarkersTest, TheCanvasDrawsTheMarkersAfterTheOutline) {
    ObjetDessin o = Chemin({{100, 100}, {300, 100}}, 0, 0, 1);
    o.Rang = 1;
    o.Visible = o.Utilise = o.AvecBordure = vb::True;
    auto chemin = std::make_shared<qb::GdipPath>();
    chemin->AddLine(100, 100, 300, 100);
    o.Chemin = chemin;
    Place(1, o);
    mod_Tracer::Redessiner(false);
    const QRgb fond = Pixel(380, 20);
    int barbes = 0, apres = 0;
    for (int x = 279; x <= 304; ++x)
        for (int y = 89; y <= 111; ++y) barbes += std::abs(y - 100) > 2 && Pixel(x, y) != fond;
    for (int x = 306; x < 400; ++x)
        for (int y = 80; y <= 120; ++y) apres += Pixel(x, y) != fond;
    EXPECT_GT(barbes, 0);
    EXPECT_EQ(apres, 0);
    D::Objets[1].NbColonnes = 0;
    mod_Tracer::Redessiner(false);
    barbes = 0;
    for (int x = 279; x <= 304; ++x)
        for (int y = 89; y <= 111; ++y) barbes += std::abs(y - 100) > 2 && Pixel(x, y) != fond;
    EXPECT_EQ(barbes, 0);
}

// A page of the same arrow many times over is still drawn in tiles, where
// the markers are filled on every core rather than blitted, with the pixels
// one painter gives the page.
TEST_F(MarkersTest, APageOfRepeatedMarkersIsStillDrawnInTiles) {
    for (int32_t k = 1; k <= 40; ++k) {
        const float x = float(20 + (k % 8) * 45), y = float(20 + (k / 8) * 35);
        ObjetDessin o = Chemin({{x, y}, {x + 35, y}}, 0, 0, 1);
        o.Rang = static_cast<int16_t>(k);
        o.Visible = o.Utilise = o.AvecBordure = vb::True;
        auto chemin = std::make_shared<qb::GdipPath>();
        chemin->AddLine(x, y, x + 35, y);
        o.Chemin = chemin;
        Place(k, o);
    }
    const auto page = [](int tuiles) {
        band_composition::DefinirNombreTuiles(tuiles);
        mod_Tracer::Redessiner(false);
        mod_Tracer::Redessiner(false); // the arrows met again
        return D::GraphicsCanvas.Tampon().copy();
    };
    const QImage unPeintre = page(1);
    const QImage tuiles = page(0);
    EXPECT_GT(band_composition::DernierNombreTuiles(), 1);
    EXPECT_LE(Ecart(tuiles, unPeintre), 1);
    band_composition::DefinirNombreTuiles(0);
}

TEST_F(MarkersTest, ThePaneSettingsGoToTheCurrentAndSelectedUnlockedShapes) {
    for (int k = 1; k <= 4; ++k) Place(k, Chemin({{0, 0}, {10, 0}}, 0, 0, 0));
    D::Objets[2].Selectionne = vb::True;
    D::Objets[3].Selectionne = D::Objets[3].Verrouille = vb::True;
    D::Objets[4].Selectionne = vb::True;
    D::Objets[4].TypeObjet = 6;
    D::StyleTraitCourant = 3;
    D::TailleMarqueursCourante = 2;
    D::ObjetCourant = 0; // the picture: only the selection takes them
    mod_DMF::AppliquerStyleTrait();
    mod_DMF::AppliquerTailleMarqueurs();
    D::ObjetCourant = 1;
    D::StyleTraitCourant = 4;
    mod_DMF::AppliquerStyleTrait();
    const std::array<int32_t, 5> styles = {0, 4, 4, 0, 0}, tailles = {0, 0, 2, 0, 0};
    for (size_t k = 1; k <= 4; ++k) {
        EXPECT_EQ(D::Objets[k].StyleTableau, styles[k]) << k;
        EXPECT_EQ(D::Objets[k].NbCaracteres, tailles[k]) << k;
    }

    D::MarqueurDebutCourant = 2;
    D::MarqueurMilieuCourant = 9;
    D::MarqueurFinCourant = 1;
    mod_DMF::CopierMarqueursCourants(1);
    mod_DMF::CopierMarqueursCourants(99); // outside the page: nothing
    EXPECT_EQ(D::Objets[1].NbLignes, 2);
    EXPECT_EQ(D::Objets[1].MarqueurMilieu, 9);
    EXPECT_EQ(D::Objets[1].NbColonnes, 1);
    EXPECT_EQ(D::Objets[1].NbCaracteres, 2);
    EXPECT_EQ(D::Objets[1].StyleTableau, 4);
    D::MarqueurDebutCourant = D::MarqueurMilieuCourant = D::MarqueurFinCourant = 0;
    D::StyleTraitCourant = D::TailleMarqueursCourante = 0;
}

} // namespace
