// The overlays of text editing on the canvas: the frame band and its indent
// handle, the selection highlight of a text and of a table cell, the caret
// and the drop caret, the quick redraws and the text of the editing backdrop.
#include "canvas/backdrop_cache.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "canvas_fixture.h"
#include "core/state_resources.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/vb_numbers.h"
#include "text/mod_Texte.h"
#include "ui/state_shell.h"

#include <QLinearGradient>
#include <QTransform>
#include <functional>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

// Paragraph mark inside a run's text. It takes one character position like a letter, so "Hello" +
// Marque + "World" has positions 0 to 10 with the mark at 5.
const QString Marque = QString(QChar(0xA4));

// A mid grey ground for the dot tests: both the white rim and the black centre of a dot differ
// from it, whereas the rim would vanish on white.
const QColor Gris(128, 128, 128);

// Shared ground of the text editing tests. The drawing code reads its state from the globals of
// mod_Declaration, so a test sets those globals, calls one drawing or caret function, then reads
// pixels or the returned line. SetUp leaves a white canvas in text mode with the caret switched
// on, since LigneCaret gives nothing while CurseurTexteVisible is off.
class EditionTexteTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        D::ModeOutil = OutilTexte;
        D::CurseurTexteVisible = vb::True;
        Effacer(Qt::white);
    }
    // The globals outlive a test, so what the tests here change in selection, drop pair, flags,
    // backdrops and character maps is put back before the base class tears down. A selection or
    // map left over would otherwise point into the next test's text.
    void TearDown() override {
        D::SelRunDebut = D::SelPosDebut = D::SelRunFin = D::SelPosFin = 0;
        D::DepotRunDebut = D::DepotPosDebut = D::DepotRunFin = D::DepotPosFin = 0;
        D::CurseurTexteVisible = D::ToucheEnfoncee = D::SensGlissementTexte = vb::False;
        D::SelectionTexteEnCours = vb::False;
        D::ObjetTexteDeplace = 0;
        D::AlignementCourant = 0;
        D::MultiCellules = vb::False;
        D::CelluleCourante = 0;
        D::CacheFondEdition = QImage();
        D::CacheFondVide = QImage();
        for (auto* v : {&D::FinParagrapheCaractere, &D::SautLigneCaractere}) v->clear();
        D::DebutLigneCaractere.clear();
        D::TailleLigneCaractere.clear();
        D::FragmentCaractere.clear();
        D::DebutLigneFragment.clear();
        CanvasTest::TearDown();
    }

    // Drops the view as well as the pixels. A test that needs a zoom or shift must therefore call
    // Vue after Effacer, not before it.
    static void Effacer(const QColor& c) {
        D::GraphicsCanvas.ResetTransform();
        D::GraphicsCanvas.Clear(c);
    }
    // Sets the view globals and the canvas transform together, so that code reading either sees
    // the same view. With Append the scale comes first and the shift is in screen pixels: under
    // Vue(4, 40, 0), x = 5 lands on pixel 5 * 4 + 40 = 60.
    static void Vue(double zoom, double dx = 0, double dy = 0) {
        D::Zoom = float(zoom);
        D::DecalageX = float(dx);
        D::DecalageY = float(dy);
        D::GraphicsCanvas.ResetTransform();
        D::GraphicsCanvas.ScaleTransform(zoom, zoom, qb::MatrixOrder::Append);
        D::GraphicsCanvas.TranslateTransform(dx, dy, qb::MatrixOrder::Append);
    }

    // The current text object over the rectangle (in its own space), turned
    // by the matrix, laid out and measured.
    static ObjetDessin& Texte(const QRectF& cadre, std::vector<QString> textes, uint8_t alignement = 0,
                             const QTransform& m = QTransform()) {
        ObjetDessin& o = Place(1, Rectangle(cadre, 1));
        o.TypeObjet = object_kinds::GenreTexte;
        // The outline as a frame's nodes make it: four straight cubic
        // segments, the last ending on the first point.
        auto chemin = std::make_shared<qb::GdipPath>();
        // The first corner is repeated as the fifth point so that the loop can take c[k] and c[k +
        // 1] for the closing side too.
        const QPointF c[] = {cadre.topLeft(), cadre.topRight(), cadre.bottomRight(), cadre.bottomLeft(),
                             cadre.topLeft()};
        for (int k = 0; k < 4; ++k)
            chemin->AddBezier(m.map(c[k]), m.map(c[k]), m.map(c[k + 1]), m.map(c[k + 1]));
        chemin->CloseFigure();
        o.Chemin = chemin;
        o.Matrice = std::make_shared<QTransform>(m);
        // Only the two opposite corners are mapped, so after a turn they need not be the top left
        // and bottom right any more. For the frame (40, 40) to (100, 70) turned by 90 degrees
        // about its middle they become (85, 25) and (55, 85).
        const QPointF a = m.map(cadre.topLeft()), b = m.map(cadre.bottomRight());
        o.PointsCadre[0] = {float(a.x()), float(a.y())};
        o.PointsCadre[1] = {float(b.x()), float(b.y())};
        o.Interligne = 50;
        for (const QString& t : textes) {
            RunTexte r;
            r.Texte = t;
            r.Taille = 12;
            r.NomPolice = QStringLiteral("Arial");
            r.Alignement = alignement;
            o.Runs.push_back(r);
        }
        D::OperationTexte = 8;
        // The steps build on each other: the fonts of the runs, then the run positions, then the
        // lines, and last the character boxes. The tests take their expected places from the
        // resulting Lignes and BoitesCaracteres instead of fixed numbers, so they do not hang on
        // the exact metrics of the font.
        for (size_t r = 0; r < o.Runs.size(); ++r) mod_Texte::CreerPolicesTexte(1, int32_t(r), false);
        mod_Texte::CalculerPositionsRuns(1);
        mod_Texte::MettreEnPageTexte(1);
        mod_Texte::CalculerRegionsCaracteres(1);
        D::ObjetCourant = 1;
        return D::Objets[1];
    }
    // Each end is a run index and a position in that run, counted between characters: 0 stands
    // before the first one, 3 after the third. Two equal ends make a plain caret.
    static void Selection(int32_t r0, int32_t p0, int32_t r1, int32_t p1) {
        D::SelRunDebut = r0;
        D::SelPosDebut = p0;
        D::SelRunFin = r1;
        D::SelPosFin = p1;
    }
    // Takes a point in canvas units and sends it through the transform in force, so the result
    // depends on the last Vue. Under Vue(2) the point (7, 27) reads pixel (14, 54). A turned
    // object's own matrix is not included; the caller maps with it first.
    static QColor Couleur(QPointF p) {
        const QPointF e = D::GraphicsCanvas.Transformation().map(p);
        return QColor::fromRgb(Pixel(int(e.x()), int(e.y())));
    }
    // An exact match, so the point probed has to lie well inside a band and not on a blended edge.
    static bool BleuSelection(const QColor& c) { return c == QColor(180, 215, 255); }
    // The limit of 90 lies below Gris at 128, so an untouched grey ground does not pass for a dot.
    static bool Sombre(const QColor& c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; }
    // Drawn on a white ground (an antialiased line of one pixel may cover two half-way).
    static bool Encre(const QColor& c) { return c.red() < 200 && c.green() < 200 && c.blue() < 200; }
    // A separate copy of the pixels, which keeps its content when the canvas is cleared and drawn
    // again for a comparison.
    static QImage Image() { return D::GraphicsCanvas.Tampon().copy(); }
    static bool Uni(const QImage& image, QRgb c) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != c) return false;
        return true;
    }
};

// ---- The frame band and the indent handle ---------------------------------------------

class BandeCadreTest : public EditionTexteTest {
protected:
    // Sets the handle region by hand, 6 x 6 from (44, 33), so its middle is at (47, 36), above the
    // frame's top edge at y = 40. For a turned frame the region is the upright rectangle around
    // the turned one.
    ObjetDessin& Cadre(const QTransform& m = QTransform()) {
        ObjetDessin& o = Texte(QRectF(40, 40, 60, 30), {QStringLiteral("ab")}, 0, m);
        o.RegionPoignee3 = std::make_shared<qb::GdipRegion>(m.mapRect(QRectF(44, 33, 6, 6)));
        return o;
    }
};

TEST_F(BandeCadreTest, TheBandIsThinnerOnScreenAsTheZoomGrows) {
    struct Cas {
        double zoom, dedans, dehors; // screen rows inside and just past the band, above the top edge
    };
    // Zoom 1: 50 / 1.5 / 3 = 11.1 units, 11.1 px; zoom 3: 4.76 units, 14.3 px.
    for (const Cas& c : {Cas{1, 30, 27}, Cas{3, 107, 104}}) {
        // The top edge is on screen row 40 at zoom 1 and row 120 at zoom 3. The band then reaches
        // up to 40 - 11.1 = 28.9 and 120 - 14.3 = 105.7, which puts rows 30 and 107 inside it and
        // rows 27 and 104 just past it.
        Effacer(Qt::white);
        Cadre();
        Vue(c.zoom);
        mod_Tracer::DessinerPoigneeCadre();
        // x = 60 in canvas units is to the right of the handle, which ends at 50, so the probe
        // meets the band itself.
        const int x = int(60 * c.zoom);
        EXPECT_NE(QColor(Pixel(x, int(c.dedans))), QColor(Qt::white)) << c.zoom;
        EXPECT_EQ(QColor(Pixel(x, int(c.dehors))), QColor(Qt::white)) << c.zoom;
    }
}

TEST_F(BandeCadreTest, TheHandleIsRedUnderThePointerAndShowsTheGuideWhilePressed) {
    struct Cas {
        int32_t poignee;
        bool enfoncee;
        QColor poigneeCouleur;
        bool guide;
    };
    // The last case has the button down on another kind of handle: the press alone brings neither
    // the red nor the guide, the handle type has to match as well.
    for (const Cas& c : {Cas{PoigneeCadreTexte4, false, Qt::red, false}, Cas{PoigneeCadreTexte4, true, Qt::red, true},
                         Cas{PoigneeAucune, false, Qt::blue, false}, Cas{PoigneeCaractere, true, Qt::blue, false}}) {
        Effacer(Qt::white);
        Cadre();
        Vue(1);
        D::TypePoignee = c.poignee;
        D::SourisEnfoncee = vb::ToBool16(c.enfoncee);
        mod_Tracer::DessinerPoigneeCadre();
        EXPECT_EQ(QColor(Pixel(47, 36)), c.poigneeCouleur) << c.poignee << c.enfoncee;
        // An indent of 0 puts the guide on the frame's left edge.
        bool guide = false;
        // The rows start at 41, under the top edge, to look for a line running down the frame and
        // not for the band above it. Two columns are read because a line centred on x = 40 can
        // spread over both.
        for (int y = 41; y < 70; ++y) guide = guide || Encre(QColor(Pixel(39, y))) || Encre(QColor(Pixel(40, y)));
        EXPECT_EQ(guide, c.guide) << c.poignee << c.enfoncee;
    }
}

TEST_F(BandeCadreTest, ATurnedFrameHasItsBandAlongItsTurnedTopEdge) {
    // Qt applies the step written last first: a point is moved by (-70, -55), turned, then moved
    // back, which turns the frame about its own middle. The probe (70, 35) goes to (0, -20), then
    // (20, 0), and ends at (90, 55), to the right of the turned frame.
    QTransform m;
    m.translate(70, 55);
    m.rotate(90);
    m.translate(-70, -55);
    Cadre(m);
    Vue(1);
    mod_Tracer::DessinerPoigneeCadre();
    // Half a band above the middle of the top edge, in the frame's own space.
    EXPECT_NE(Couleur(m.map(QPointF(70, 35))), QColor(Qt::white));
    // The same point without the matrix is where an unturned band would lie, so paint here would
    // mean that the turn was ignored.
    EXPECT_EQ(Couleur(QPointF(70, 35)), QColor(Qt::white));
}

// ---- The selection highlight of a text ---------------------------------------------------

class SelectionTexteTest : public EditionTexteTest {};

TEST_F(SelectionTexteTest, EqualEndsDrawNothingAndEndFirstDrawsAsStartFirst) {
    Texte(QRectF(10, 10, 180, 130), {QStringLiteral("Hello world")});
    Vue(1);
    Selection(0, 3, 0, 3);
    mod_Tracer::DessinerSelectionTexte();
    EXPECT_TRUE(Uni(Image(), QColor(Qt::white).rgb()));
    Selection(0, 2, 0, 8);
    mod_Tracer::DessinerSelectionTexte();
    const QImage avant = Image();
    EXPECT_FALSE(Uni(avant, QColor(Qt::white).rgb()));
    // The first highlight has to go before the reversed one is drawn, or the comparison would hold
    // even if the second call painted nothing. Effacer resets the view, hence the second Vue.
    Effacer(Qt::white);
    Vue(1);
    Selection(0, 8, 0, 2);
    mod_Tracer::DessinerSelectionTexte();
    EXPECT_EQ(Image(), avant);
}

TEST_F(SelectionTexteTest, OneBandPerRowAndNoneOverAMark) {
    const ObjetDessin& o = Texte(QRectF(10, 10, 180, 130), {QStringLiteral("Hello") + Marque + QStringLiteral("World")});
    Vue(1);
    // Positions 0 to 4 are "Hello", 5 is the mark and 6 to 10 are "World", so 11 is the end of the
    // text. The probes 0, 4, 6 and 10 are the first and last letter of each row; the call paints
    // no glyphs, so the centre of a box shows the plain band.
    Selection(0, 0, 0, 11);
    mod_Tracer::DessinerSelectionTexte();
    for (int k : {0, 4, 6, 10}) EXPECT_TRUE(BleuSelection(Couleur(o.BoitesCaracteres[size_t(k)].center()))) << k;
    // Past the last character of the first row, where the mark stands, nothing.
    const QRectF o4 = o.BoitesCaracteres[4];
    EXPECT_EQ(Couleur(QPointF(o4.right() + 4, o4.center().y())), QColor(Qt::white));
}

TEST_F(SelectionTexteTest, AnEmptyParagraphGetsAWhiteRimmedDotUnlessTheIndentHandleIsDragged) {
    const ObjetDessin& o =
        Texte(QRectF(2, 2, 45, 30), {QStringLiteral("Hi") + Marque + Marque + QStringLiteral("Yo")});
    // The record of the first mark stands at the start of the empty row.
    const LigneTexte& l = o.Lignes[size_t(D::FragmentCaractere[2])];
    // The dot is centred 3 units left of the line record and halfway down its height.
    const QPointF p(l.X - 3, l.Y + l.Hauteur / 2);
    Selection(0, 0, 0, 6);
    struct Cas {
        bool poigneeTiree, point;
    };
    for (const Cas& c : {Cas{false, true}, Cas{true, false}}) {
        Effacer(Gris);
        // At zoom 4 the half unit of rim is 2 pixels wide and can be probed. The frame starts at x
        // = 2 and the dot stands 3 units left of its record, so the shift of 40 pixels, 10 units,
        // keeps it clear of the canvas edge.
        Vue(4, 40, 0);
        D::TypePoignee = c.poigneeTiree ? PoigneeCadreTexte4 : PoigneeAucune;
        D::SourisEnfoncee = vb::ToBool16(c.poigneeTiree);
        mod_Tracer::DessinerSelectionTexte();
        // Without a dot all three probes read grey 128, which is neither dark nor above 200, so
        // the same checks serve both cases. With one, 2.3 units is 9.2 pixels from the centre,
        // inside the rim from 8 to 10, and 2.8 units is 11.2, outside it.
        EXPECT_EQ(Sombre(Couleur(p)), c.point);
        // White 5 across under black 4 across: a rim between radius 2 and 2.5.
        EXPECT_EQ(Couleur(p + QPointF(2.3, 0)).red() > 200, c.point);
        EXPECT_EQ(Couleur(p + QPointF(2.8, 0)), Gris);
    }
}

TEST_F(SelectionTexteTest, ASelectionToTheEndOfATextEndingWithAMarkGetsADotAfterIt) {
    const ObjetDessin& o = Texte(QRectF(10, 10, 180, 130), {QStringLiteral("Hi") + Marque});
    // Index 2 is the mark itself, after "H" and "i"; its line record gives the place of the dot.
    // The selection end of 3 below is the position past the mark.
    const LigneTexte& l = o.Lignes[size_t(D::FragmentCaractere[2])];
    Vue(1);
    Effacer(Gris);
    Vue(1);
    Selection(0, 0, 0, 3);
    mod_Tracer::DessinerSelectionTexte();
    EXPECT_TRUE(Sombre(Couleur(QPointF(l.X - 3, l.Y + l.Hauteur / 2))));
}

TEST_F(SelectionTexteTest, AMissingMapOrAnUnknownRunDrawsNoHighlight) {
    Texte(QRectF(10, 10, 180, 130), {QStringLiteral("Hello world")});
    Vue(1);
    Selection(0, 0, 3, 4); // no run 3
    mod_Tracer::DessinerSelectionTexte();
    EXPECT_TRUE(Uni(Image(), QColor(Qt::white).rgb()));
    Selection(0, 0, 0, 5);
    // The selection is valid this time and Texte had filled the map, so the emptied map is the one
    // thing that holds the highlight back.
    D::FinParagrapheCaractere.clear();
    mod_Tracer::DessinerSelectionTexte();
    EXPECT_TRUE(Uni(Image(), QColor(Qt::white).rgb()));
}

// ---- The same for a table cell ---------------------------------------------------------------

// A table whose cell 0 holds "ab", two marks and "cd" on three rows: boxes
// of 8 x 10 from x = 10, rows 12 apart, the text 10 units down in its cell.
class SelectionCelluleTest : public EditionTexteTest {
protected:
    // Writes the layout by hand instead of running the text engine, so that the places are round
    // numbers. The records and boxes of the cell, the character maps and the selection must agree
    // on the six characters: indexes 0 and 1 are "ab", 2 and 3 the marks, 4 and 5 "cd".
    void SetUp() override {
        EditionTexteTest::SetUp();
        D::ModeOutil = OutilTableau;
        ObjetDessin& t = Place(1, Rectangle(QRectF(0, 0, 150, 100), 1));
        t.TypeObjet = object_kinds::GenreTableau;
        t.Matrice = std::make_shared<QTransform>();
        CelluleTableau c;
        RunTexte r;
        r.Texte = QStringLiteral("ab") + Marque + Marque + QStringLiteral("cd");
        r.Longueur = 6;
        c.Caracteres = {r};
        for (int k = 0; k < 4; ++k) {
            LigneTexte l;
            l.X = 10;
            l.Y = float(12 * k);
            l.Hauteur = 10;
            c.Lignes.push_back(l);
        }
        // The zeros at indexes 2 and 3 are never used as places, because the marks get an empty
        // region.
        const double y[] = {10, 10, 0, 0, 34, 34}, x[] = {10, 18, 0, 0, 10, 18};
        for (int k = 0; k < 6; ++k) {
            const bool marque = k == 2 || k == 3;
            c.RegionsCaracteres.push_back(std::make_shared<qb::GdipRegion>(
                marque ? qb::GdipRegion::Empty() : qb::GdipRegion(QRectF(x[k], y[k], 8, 10))));
        }
        // The boxes have this offset in them already, the line records do not: the first row has Y
        // = 0 but its boxes start at y = 10. Anything placed from a record has to add it.
        c.DecalageTexte = 10;
        // The list takes a copy of c, so the cell must be complete by now. A later change has to
        // go through D::Objets[1], as the test of the moved box does.
        t.Cellules = {c};
        D::ObjetCourant = 1;
        D::CelluleCourante = 0;
        // One entry for each of the six characters in these four maps. The paragraph ends are the
        // two marks, the line starts are "a" and "c", and the last map gives the index of the
        // character's record in Lignes.
        D::FinParagrapheCaractere = {vb::False, vb::False, vb::True, vb::True, vb::False, vb::False};
        D::SautLigneCaractere = {vb::True, vb::False, vb::False, vb::False, vb::True, vb::False};
        D::TailleLigneCaractere.assign(6, 10.0F);
        D::FragmentCaractere = {0, 0, 1, 2, 3, 3};
        Selection(0, 0, 0, 6);
    }
};

TEST_F(SelectionCelluleTest, DotsMoveDownByTheTextOffsetAndShowEvenWhileTheHandleIsDragged) {
    Effacer(Gris);
    Vue(2);
    D::TypePoignee = PoigneeCadreTexte4;
    D::SourisEnfoncee = vb::True;
    mod_Tracer::DessinerSelectionCellule();
    // Record 1 (the first mark's): (10 - 3, 12 + 5 + 10).
    EXPECT_TRUE(Sombre(Couleur(QPointF(7, 27))));
    // 12 + 5 = 17 is the dot's height without the text offset; grey here shows that the dot was
    // moved and not drawn twice. The band comes from the boxes and needs no such move: (14, 15) is
    // the middle of the first box.
    EXPECT_EQ(Couleur(QPointF(7, 17)), Gris);
    EXPECT_TRUE(BleuSelection(Couleur(QPointF(14, 15))));
}

TEST_F(SelectionCelluleTest, SeveralCellsSelectedDrawNothing) {
    // The selection from SetUp still covers the whole cell, so this flag alone must stop the
    // drawing.
    D::MultiCellules = vb::True;
    mod_Tracer::DessinerSelectionCellule();
    EXPECT_TRUE(Uni(Image(), QColor(Qt::white).rgb()));
}

TEST_F(SelectionCelluleTest, ABoxLeftOfTheTableAndOfZeroEndsNoBand) {
    // Character 4 moved to x = -2; the threshold is the smaller of the
    // table's left edge and 0.
    D::Objets[1].Cellules[0].RegionsCaracteres[4] = std::make_shared<qb::GdipRegion>(QRectF(-2, 34, 8, 10));
    // With the left edge at 5 the threshold is 0 and the box at -2 lies beyond it; with -10 the
    // threshold is -10 and the box counts.
    for (const float gauche : {5.0F, -10.0F}) {
        D::Objets[1].Gauche = gauche;
        Effacer(Gris);
        // The shift of 20 brings x = -2 to pixel 18, so the moved box is still on the canvas.
        Vue(1, 20, 0);
        mod_Tracer::DessinerSelectionCellule();
        // Box 4 now spans -2 to 6 and box 5 spans 18 to 26, so x = 14 is in neither. It turns blue
        // only when one band runs across the gap between them.
        EXPECT_EQ(BleuSelection(Couleur(QPointF(14, 39))), gauche < -2) << gauche;
    }
}

// ---- The caret ---------------------------------------------------------------------------

class CaretTest : public EditionTexteTest {
protected:
    // An assertion that fails here leaves this helper only, before the empty optional is read; the
    // calling test goes on. p1 is the upper end of the caret and p2 the lower one.
    static void EgalA(const std::optional<QLineF>& l, QPointF haut, QPointF bas) {
        ASSERT_TRUE(l);
        EXPECT_NEAR(l->p1().x(), haut.x(), 1e-3);
        EXPECT_NEAR(l->p1().y(), haut.y(), 1e-3);
        EXPECT_NEAR(l->p2().x(), bas.x(), 1e-3);
        EXPECT_NEAR(l->p2().y(), bas.y(), 1e-3);
    }
};

TEST_F(CaretTest, AnEmptyTextPlacesTheCaretByTheRibbonsAlignment) {
    ObjetDessin& o = Texte(QRectF(20, 30, 160, 70), {QString()});
    o.Runs[0].Retrait = 4;
    struct Cas {
        uint8_t alignement;
        double x;
    };
    // The frame runs from 20 to 180 with an indent of 4. Alignments 0 and 3 give 20 + 4 + 0.5,
    // alignment 1 the middle of 24 to 180, which is 102, and alignment 2 gives 180 - 0.5 without
    // the indent. The run itself keeps alignment 0 throughout, so the caret follows
    // AlignementCourant.
    for (const Cas& c : {Cas{0, 24.5}, Cas{3, 24.5}, Cas{1, 102}, Cas{2, 179.5}}) {
        D::AlignementCourant = c.alignement;
        EgalA(mod_Tracer::LigneCaret(), QPointF(c.x, 30), QPointF(c.x, 30 + 18));
    }
}

TEST_F(CaretTest, AfterTheLastCharacterOrAFinalMark) {
    const ObjetDessin& o = Texte(QRectF(20, 30, 160, 70), {QStringLiteral("abc")});
    Selection(0, 3, 0, 3);
    const QRectF b = o.BoitesCaracteres[2];
    EgalA(mod_Tracer::LigneCaret(), b.topRight(), b.bottomRight());

    const ObjetDessin& m = Texte(QRectF(20, 30, 160, 70), {QStringLiteral("abc") + Marque});
    Selection(0, 4, 0, 4);
    // With a mark at the end, the last record but one is the row the caret stands on. The check on
    // Y makes sure that it lies below "abc", and the caret is then half a unit inside the left
    // edge: 20 + 0.5.
    const LigneTexte& derniere = m.Lignes[m.Lignes.size() - 2];
    EXPECT_GT(derniere.Y, m.Lignes[0].Y);
    EgalA(mod_Tracer::LigneCaret(), QPointF(20.5, derniere.Y), QPointF(20.5, derniere.Y + derniere.Hauteur));
}

TEST_F(CaretTest, BeforeTheFirstCharacterOfAWrappedLineUnlessItGoesToTheNextLine) {
    const ObjetDessin& o = Texte(QRectF(20, 10, 80, 130), {QStringLiteral("alpha beta gamma delta epsilon")});
    int32_t k = 0;
    // Finds the first character that starts a second line. The search begins at 1 because
    // character 0 starts the first line, which would say nothing about wrapping.
    for (size_t i = 1; i < D::SautLigneCaractere.size() && k == 0; ++i)
        if (vb::IsTrue(D::SautLigneCaractere[i])) k = int32_t(i);
    // If the text did not wrap, k would stay 0 and k - 1 below would index outside the boxes.
    ASSERT_GT(k, 0);
    Selection(0, k, 0, k);
    const QRectF avant = o.BoitesCaracteres[size_t(k - 1)], apres = o.BoitesCaracteres[size_t(k)];
    // One position between two lines has two possible places. By default the caret stays at the
    // end of the upper line, after character k - 1; with SensGlissementTexte on it goes to the
    // start of the lower one, before character k.
    EgalA(mod_Tracer::LigneCaret(), avant.topRight(), avant.bottomRight());
    D::SensGlissementTexte = vb::True;
    EgalA(mod_Tracer::LigneCaret(), apres.topLeft(), apres.bottomLeft());
}

TEST_F(CaretTest, GatesOfTheCaret) {
    Texte(QRectF(20, 30, 160, 70), {QStringLiteral("abc")});
    Selection(0, 0, 0, 2);
    EXPECT_FALSE(mod_Tracer::LigneCaret()); // a selection with the button up
    Selection(0, 0, 0, 1);
    // A selection of exactly one character does return a line, but a null one with both ends at
    // the origin, unlike the longer selection above, which returns none.
    EgalA(mod_Tracer::LigneCaret(), QPointF(0, 0), QPointF(0, 0));
    Selection(0, 1, 0, 1);
    EXPECT_TRUE(mod_Tracer::LigneCaret());
    // From here one gate at a time is closed and opened again, starting from a state where the
    // caret was just shown, so each refusal has a single cause.
    D::ToucheEnfoncee = vb::True;
    EXPECT_FALSE(mod_Tracer::LigneCaret());
    D::ToucheEnfoncee = vb::False;
    D::CurseurTexteVisible = vb::False;
    EXPECT_FALSE(mod_Tracer::LigneCaret());
    D::CurseurTexteVisible = vb::True;
    Selection(4, 0, 4, 0); // no such run
    EXPECT_FALSE(mod_Tracer::LigneCaret());
    Vue(1);
    mod_Tracer::DessinerEditionTexte();
    EXPECT_TRUE(Uni(Image(), QColor(Qt::white).rgb()));
}

TEST_F(CaretTest, TheCaretIsDrawnInBlackAcrossItsLine) {
    const ObjetDessin& o = Texte(QRectF(20, 30, 160, 70), {QStringLiteral("abc")});
    Selection(0, 1, 0, 1);
    Vue(1);
    mod_Tracer::DessinerEditionTexte();
    const QRectF b = o.BoitesCaracteres[0];
    bool noir = false;
    // An antialiased vertical line may fall on either side of the box edge, so three columns are
    // tried. The call draws no letters, as the blank canvas in the test of the gates shows, so
    // dark ink here is the caret.
    for (int dx = -1; dx <= 1; ++dx) noir = noir || Encre(Couleur(QPointF(b.right() + dx, b.center().y())));
    EXPECT_TRUE(noir);
}

TEST_F(CaretTest, TheDropCaretFollowsTheDropPairAndLeavesThePenSolid) {
    const ObjetDessin& o = Texte(QRectF(20, 30, 160, 70), {Marque + QStringLiteral("abc")});
    D::SelectionTexteEnCours = vb::True;
    D::DepotRunFin = 0;
    D::DepotPosFin = 1;
    D::TypePoignee = PoigneeAucune;
    // Everything but the handle type is ready for a drop, so PoigneeAucune alone suppresses the
    // drop caret.
    EXPECT_FALSE(mod_Tracer::LigneCaretDepot());
    D::TypePoignee = PoigneeObjet;
    const LigneTexte& l = o.Lignes[0];
    const double x = l.X - 1 + 0.18 * o.Runs[0].HauteurLigne;
    EgalA(mod_Tracer::LigneCaretDepot(), QPointF(x, l.Y), QPointF(x, l.Y + l.Hauteur));
    Vue(1);
    mod_Tracer::DessinerEditionTexte();
    EXPECT_FALSE(Uni(Image(), QColor(Qt::white).rgb()));
    // PenNoir2 is a shared global pen: a dash style left on it would show in the next drawing that
    // uses it.
    EXPECT_EQ(D::PenNoir2.style(), Qt::SolidLine);
}

// ---- The quick redraws ---------------------------------------------------------------------

class RedessinEditionTest : public EditionTexteTest {
protected:
    // The empty backdrop is plain white, with the size and pixel format of the canvas buffer, so a
    // pixel of another colour after a redraw was painted by the redraw itself.
    void SetUp() override {
        EditionTexteTest::SetUp();
        QImage blanc(D::GraphicsCanvas.Taille(), D::GraphicsCanvas.Tampon().format());
        blanc.fill(Qt::white);
        D::CacheFondVide = blanc;
        D::EcranRefLargeur = 200;
        D::EcranRefHauteur = 150;
    }
};

TEST_F(RedessinEditionTest, APanShowsOnlyThePageFrameAndTheEditedText) {
    ObjetDessin autre = Rectangle(QRectF(150, 100, 40, 40), 2);
    autre.Brosse = std::make_shared<QBrush>(Qt::red);
    Place(2, autre);
    const ObjetDessin& o = Texte(QRectF(10, 10, 120, 60), {QStringLiteral("MMMM")});
    D::PageLargeur = 180;
    D::PageHauteur = 140;
    D::PageGauche = D::PageHaut = 5;
    mod_Tracer::RedessinerTexteEditeSouris();
    // This is the middle of the red rectangle in slot 2; white means that the pan left the other
    // object out.
    EXPECT_EQ(QColor(Pixel(170, 120)), QColor(Qt::white));
    EXPECT_NE(QColor(Pixel(5, 80)), QColor(Qt::white)); // the page's left side
    bool texte = false;
    const QRectF b = o.BoitesCaracteres[1];
    // A single pixel could fall between the strokes of the "M", so the whole middle row of its box
    // is searched.
    for (int x = int(b.left()); x < int(b.right()); ++x) texte = texte || Sombre(QColor(Pixel(x, int(b.center().y()))));
    EXPECT_TRUE(texte);
}

TEST_F(RedessinEditionTest, DraggingTextOutShowsTheCrosshairAndNoFrameHandle) {
    D::CacheFondEdition = D::CacheFondVide;
    Texte(QRectF(40, 40, 60, 30), {QStringLiteral("ab")});
    mod_Tracer::RedessinerTexteEdite();
    // y = 34 is 6 units above the frame's top edge, within the 11.1 of the band at zoom 1. This
    // first redraw shows that the band was there to be hidden.
    EXPECT_NE(QColor(Pixel(70, 34)), QColor(Qt::white)); // the band, mouse up
    D::SelectionTexteEnCours = vb::True;
    D::ObjetTexteDeplace = 1;
    // During the drag no object is current; ObjetTexteDeplace names the text the selection comes
    // from.
    D::ObjetCourant = 0;
    D::SourisEnfoncee = vb::True;
    D::SourisX = 150;
    D::SourisY = 120;
    mod_Tracer::RedessinerTexteEdite();
    EXPECT_EQ(QColor(Pixel(70, 34)), QColor(Qt::white));
    // Accepts a cyan blended with white but not white itself, whose red is 255. The lines are
    // probed at (150, 10) and (10, 120), far from both the pointer and the text frame.
    const auto cyan = [](QColor c) { return c.red() < 200 && c.green() > 200 && c.blue() > 200; };
    bool verticale = false, horizontale = false;
    for (int d = -1; d <= 1; ++d) {
        verticale = verticale || cyan(QColor(Pixel(150 + d, 10)));
        horizontale = horizontale || cyan(QColor(Pixel(10, 120 + d)));
    }
    EXPECT_TRUE(verticale);
    EXPECT_TRUE(horizontale);
}

TEST_F(RedessinEditionTest, DraggingTheFrameHandleHidesTheBand) {
    D::CacheFondEdition = D::CacheFondVide;
    Texte(QRectF(40, 40, 60, 30), {QStringLiteral("ab")});
    // Compared with the first redraw of the test before, only the handle type and the button
    // differ, and the band has to go.
    D::TypePoignee = PoigneeCadreTexte;
    D::SourisEnfoncee = vb::True;
    mod_Tracer::RedessinerTexteEdite();
    EXPECT_EQ(QColor(Pixel(70, 34)), QColor(Qt::white));
}

// ---- The text of the editing backdrop ---------------------------------------------------------

class TexteFondTest : public EditionTexteTest {
protected:
    // Two lines of "MMMM" at x = 10 and x = 130, and a third entry.
    ObjetDessin& Entrees() {
        ObjetDessin& o = Texte(QRectF(0, 0, 200, 150), {QStringLiteral("MMMM")});
        // l is a copy of a laid-out record, so it survives the clear below and keeps the metrics
        // the engine gave it; only text and place are changed for the three entries.
        LigneTexte l = o.Lignes[0];
        l.Texte = QStringLiteral("MMMM");
        o.Lignes.clear();
        for (const QPointF p : {QPointF(10, 10), QPointF(130, 40), QPointF(10, 80)}) {
            l.X = float(p.x());
            l.Y = float(p.y());
            o.Lignes.push_back(l);
        }
        return o;
    }
    // Returns the first pixel that is not white, row by row, or white when the zone is blank. That
    // pixel may be a blended glyph edge, so callers compare channels and not exact colours. The
    // name hides the base class's Encre inside this class.
    static QColor Encre(const QRectF& zone) {
        for (int y = int(zone.top()); y < int(zone.bottom()); ++y)
            for (int x = int(zone.left()); x < int(zone.right()); ++x)
                if (QColor(Pixel(x, y)) != QColor(Qt::white)) return QColor(Pixel(x, y));
        return Qt::white;
    }
};

TEST_F(TexteFondTest, OtherKindsPaintNothingAndLeaveTheTransform) {
    Place(2, Rectangle(QRectF(10, 10, 50, 50), 2));
    // A transform other than the identity, since a stray reset would go unnoticed with the default
    // one.
    Vue(2);
    const QTransform avant = D::GraphicsCanvas.Transformation();
    backdrop_cache::DessinerObjetTexte(2, D::GraphicsCanvas);
    EXPECT_EQ(D::GraphicsCanvas.Transformation(), avant);
    EXPECT_TRUE(Uni(Image(), QColor(Qt::white).rgb()));
}

TEST_F(TexteFondTest, AGradientSpansEveryEntryButOutsideEntriesAreTranslucentAndSpacesUnpainted) {
    ObjetDessin& o = Entrees();
    QLinearGradient degrade(0, 0, 200, 0);
    degrade.setColorAt(0, Qt::red);
    degrade.setColorAt(1, Qt::blue);
    o.Brosse = std::make_shared<QBrush>(degrade);
    // Marks only the third entry, at y = 80, as outside the frame; the other two keep the object's
    // brush.
    o.Lignes[2].HorsBordure = vb::True;
    // A slight turn shows that the object's matrix is applied while painting and taken off again
    // afterwards. The probe zones are mapped by the same matrix.
    QTransform m;
    m.rotate(3);
    *o.Matrice = m;
    Vue(1);
    const QTransform avant = D::GraphicsCanvas.Transformation();
    backdrop_cache::DessinerObjetTexte(1, D::GraphicsCanvas);
    EXPECT_EQ(D::GraphicsCanvas.Transformation(), avant);
    const QColor gauche = Encre(m.mapRect(QRectF(10, 10, 50, 20))), droite = Encre(m.mapRect(QRectF(130, 40, 50, 20)));
    // If the gradient began afresh at each entry, the one at x = 130 would start out red like the
    // one at x = 10.
    EXPECT_GT(gauche.red(), gauche.blue());
    EXPECT_GT(droite.blue(), droite.red());
    const QColor hors = Encre(m.mapRect(QRectF(10, 80, 50, 20)));
    EXPECT_NE(hors, QColor(Qt::white));
    // A fully covered pixel is 255 - 80 = 175 on each channel, and an edge pixel is lighter. Equal
    // red and blue rule out the object's gradient.
    EXPECT_NEAR(hors.red(), hors.blue(), 2);
    EXPECT_GT(hors.red(), 100); // black at alpha 80 over white

    Effacer(Qt::white);
    Vue(1);
    for (LigneTexte& l : o.Lignes) l.EstEspace = vb::True;
    backdrop_cache::DessinerObjetTexte(1, D::GraphicsCanvas);
    EXPECT_TRUE(Uni(Image(), QColor(Qt::white).rgb()));
}

} // namespace
