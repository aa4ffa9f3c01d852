// Matrices applied to objects, the fixed transformations of the selection,
// the picture-mode routing and the position panel's size, position and turn.
#include "canvas/state_canvas.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/FormeSelection.h"
#include "document/ObjetDessin.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Transformation.h"
#include "document/state_transformation.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"
#include "ui/state_dialogs.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QTransform>
#include <functional>

namespace {

namespace T = mod_Transformation;

// A side from a to b; a bent side has its control points off the line.
NoeudChemin Segment(PointF a, PointF b, bool debutFigure, bool courbe) {
    // For a side from (0, 0) to (30, 0) the control points are (10, 0) and (20, 0) when straight,
    // and (13, -3) and (17, 3) when bent.
    const float ecart = courbe ? 3.0f : 0.0f;
    NoeudChemin n;
    n.Points = {a, PointF{a.X + (b.X - a.X) / 3 + ecart, a.Y + (b.Y - a.Y) / 3 - ecart},
                PointF{a.X + 2 * (b.X - a.X) / 3 - ecart, a.Y + 2 * (b.Y - a.Y) / 3 + ecart}, b};
    n.DebutFigure = debutFigure ? vb::True : vb::False;
    return n;
}

// A closed quadrilateral (x, y, w, h) with gradient points, a texture brush
// and matrices, so that every piece the transformation touches is present.
ObjetDessin Objet(float x, float y, float w, float h, bool courbe = false) {
    ObjetDessin o;
    o.TypeObjet = 1;
    o.Utilise = vb::True;
    o.Ferme = vb::True;
    const PointF a{x, y}, b{x + w, y}, c{x + w, y + h}, d{x, y + h};
    // Each side ends where the next one starts and the last returns to a, and only the first opens
    // a figure, so the four nodes form one closed outline.
    o.Noeuds = {Segment(a, b, true, courbe), Segment(b, c, false, courbe), Segment(c, d, false, courbe),
                Segment(d, a, false, courbe)};
    // The offsets differ from point to point and between x and y, so two points exchanged by
    // mistake would not compare equal.
    o.CadreRemplissage = {PointF{x + 5, y + 7}, PointF{x + w - 3, y + 11}, PointF{x + 13, y + h - 2}};
    o.CadreTransparence = {PointF{x + 1, y + 2}, PointF{x + 3, y + 4}, PointF{x + 5, y + 6}};
    o.CentreRemplissage = PointF{x + w / 2, y + h / 3};
    o.CentreTransparence = PointF{x + w / 3, y + h / 2};
    o.Brosse = std::make_shared<QBrush>(Qt::red, Qt::TexturePattern);
    o.Matrice = std::make_shared<QTransform>();
    o.MatriceTexture = std::make_shared<QTransform>();
    // The frame is held as two opposite corners, top-left and bottom-right.
    o.PointsCadre[0] = a;
    o.PointsCadre[1] = c;
    // The six elements start as the identity; the last two are the shifts in x and y, which later
    // tests read as elements 4 and 5.
    o.ElementsMatrice = o.ElementsMatriceTexture = {1, 0, 0, 1, 0, 0};
    return o;
}

// The transformations read their tool, options, page and anchors from globals, so SetUp fixes them
// all, and a test changes just those it is about. Objects start at index 1 because entry 0 is a
// placeholder.
class TransformationTest : public testing::Test {
protected:
    void SetUp() override {
        using namespace mod_Declaration;
        Objets.assign(1, ObjetDessin{});
        mod_Declaration::Objets.reserve(16); // records stay where the tests hold them
        Zoom = 1;
        ModeOutil = 0;
        SousModeOutil = 0;
        ObjetCourant = 1;
        MultiSelection = vb::False;
        // The first option lets the image or fill follow a transformation, the second the contour;
        // both are on unless a test says otherwise.
        OptionsTransformation = {true, true};
        FiltreMasqueOuvert = vb::False;
        DeformerTexte = vb::False;
        PageGauche = PageHaut = 0;
        // Page and document have equal sizes, which makes one page unit one pixel in both
        // directions.
        PageLargeur = 2048;
        PageHauteur = 1536;
        DocLargeur = 2048;
        DocHauteur = 1536;
        // The anchor 2 keeps the centre in place when a size is typed.
        AncrageHorizontal = AncrageVertical = 2;
    }
    void TearDown() override {
        mod_Declaration::Objets.clear();
        mod_Declaration::SelectionsMatricielles.clear();
    }
    // The outline is built at once, since frames and size guards are worked out from it. The first
    // object added gets index 1. The returned reference stays valid while the list remains within
    // its reserved 16 records.
    static ObjetDessin& Ajouter(ObjetDessin o) {
        mod_Declaration::Objets.push_back(std::move(o));
        mod_CreerPathRegionBorder::CreerPath(static_cast<int16_t>(mod_Declaration::Objets.size() - 1));
        return mod_Declaration::Objets.back();
    }
    static ObjetDessin& O(size_t i) { return mod_Declaration::Objets[i]; }
};

void ExpectNear(const PointF& a, const PointF& b, float tol, const char* what) {
    EXPECT_NEAR(a.X, b.X, tol) << what;
    EXPECT_NEAR(a.Y, b.Y, tol) << what;
}

// Position and size are compared separately, so a failure shows whether a frame moved or was
// stretched.
void ExpectNear(const QRectF& a, const QRectF& b, double tol, const char* what) {
    EXPECT_NEAR(a.x(), b.x(), tol) << what;
    EXPECT_NEAR(a.y(), b.y(), tol) << what;
    EXPECT_NEAR(a.width(), b.width(), tol) << what;
    EXPECT_NEAR(a.height(), b.height(), tol) << what;
}

// Every point and region an object carries, against the start record.
void ExpectSameGeometry(const ObjetDessin& o, const ObjetDessin& depart, float tol) {
    for (size_t j = 0; j < o.Noeuds.size(); ++j) {
        for (size_t k = 0; k < 4; ++k) {
            ExpectNear(o.Noeuds[j].Points[k], depart.Noeuds[j].Points[k], tol, "node point");
            // A handle region that is absent counts as an empty rectangle, so one that exists on
            // just one side shows up as a difference.
            ExpectNear(o.Noeuds[j].RegionsPoignees[k] ? o.Noeuds[j].RegionsPoignees[k]->GetBounds() : QRectF(),
                       depart.Noeuds[j].RegionsPoignees[k] ? depart.Noeuds[j].RegionsPoignees[k]->GetBounds()
                                                           : QRectF(),
                       tol, "node handle region");
        }
    }
    for (size_t k = 0; k < 3; ++k) {
        ExpectNear(o.CadreRemplissage[k], depart.CadreRemplissage[k], tol, "fill gradient point");
        ExpectNear(o.CadreTransparence[k], depart.CadreTransparence[k], tol, "transparency point");
        // These regions are read without a null test, so CreerRegion must have run before either
        // record was taken.
        ExpectNear(o.RegionsCadreRemplissage[k]->GetBounds(), depart.RegionsCadreRemplissage[k]->GetBounds(), tol,
                   "gradient region");
    }
    ExpectNear(o.CentreRemplissage, depart.CentreRemplissage, tol, "fill centre");
    ExpectNear(o.CentreTransparence, depart.CentreTransparence, tol, "transparency centre");
    ExpectNear(o.PointsCadre[0], depart.PointsCadre[0], tol, "frame corner");
    ExpectNear(o.Region->GetBounds(), depart.Region->GetBounds(), tol, "hit region");
    // The stored matrices have to come back as well: a matching outline with a leftover matrix
    // would leave the fill turned or shifted.
    for (size_t k = 0; k < 6; ++k) EXPECT_NEAR(o.ElementsMatrice[k], depart.ElementsMatrice[k], tol) << k;
    for (size_t k = 0; k < 6; ++k) EXPECT_NEAR(o.ElementsMatriceTexture[k], depart.ElementsMatriceTexture[k], tol);
}

// Copies the geometry (not the shared handles) of a record.
ObjetDessin Instantane(const ObjetDessin& o) {
    // The plain copy shares its region handles with the object. If a command changed a region in
    // place, the snapshot would change with it and the comparison could not fail, so the regions
    // are duplicated one by one. The brush, the matrices and the outline path remain shared.
    ObjetDessin copie = o;
    for (NoeudChemin& n : copie.Noeuds)
        for (RegionHandle& r : n.RegionsPoignees)
            if (r) r = std::make_shared<qb::GdipRegion>(*r);
    for (RegionHandle& r : copie.RegionsCadreRemplissage)
        if (r) r = std::make_shared<qb::GdipRegion>(*r);
    // The hit region is dereferenced without a test, so the snapshot can be taken only after
    // CreerRegion.
    copie.Region = std::make_shared<qb::GdipRegion>(*o.Region);
    return copie;
}

TEST_F(TransformationTest, MatrixMovesEveryPieceTogether) {
    Ajouter(Objet(20, 30, 120, 80, true));
    mod_CreerPathRegionBorder::CreerRegion();
    const ObjetDessin depart = Instantane(O(1));
    QTransform m;
    // QTransform puts each new step in front of the earlier ones, so a point is first moved, then
    // scaled, then rotated. The corner (20, 30) goes to (27, 26), then (40.5, 19.5), and ends near
    // (25.3, 37.1).
    m.rotate(30);
    m.scale(1.5, 0.75);
    m.translate(7, -4);
    T::TransformerObjet(1, m, vb::True);
    const ObjetDessin& o = O(1);
    // The expected point is mapped in double precision and narrowed to float at the end, matching
    // the type in which the nodes are stored.
    auto attendu = [&m](const PointF& p) {
        const QPointF q = m.map(QPointF(p.X, p.Y));
        return PointF{float(q.x()), float(q.y())};
    };
    for (size_t j = 0; j < 4; ++j)
        for (size_t k = 0; k < 4; ++k) ExpectNear(o.Noeuds[j].Points[k], attendu(depart.Noeuds[j].Points[k]), 1e-3f, "node");
    for (size_t k = 0; k < 3; ++k) {
        ExpectNear(o.CadreRemplissage[k], attendu(depart.CadreRemplissage[k]), 1e-3f, "gradient");
        ExpectNear(o.CadreTransparence[k], attendu(depart.CadreTransparence[k]), 1e-3f, "transparency");
    }
    // The region's shape is mapped before its bounds are taken. Mapping the bounding rectangle
    // instead could give a larger box under a rotation.
    ExpectNear(o.Region->GetBounds(), m.map(depart.Region->toQPainterPath()).boundingRect(), 1e-3, "hit region");
    ExpectNear(o.Noeuds[2].RegionsPoignees[1]->GetBounds(),
               m.map(depart.Noeuds[2].RegionsPoignees[1]->toQPainterPath()).boundingRect(), 1e-3, "handle");
    // The object started with the identity, so its matrix must now be m itself. Passing m through
    // MatrixElements as well gives both sides the same conversion, which allows an exact
    // comparison.
    EXPECT_EQ(qb::MatrixFromElements(o.ElementsMatrice), qb::MatrixFromElements(qb::MatrixElements(m)));
    EXPECT_EQ(o.Brosse->transform(), m);
    ExpectNear(o.Chemin->GetBounds(), QRectF(), 1e9, "outline rebuilt"); // exists
    // The outline must start at the moved first node, which it would not do if the path had been
    // left as it was before the transformation.
    EXPECT_EQ(o.Chemin->Points().front(), QPointF(o.Noeuds[0].Debut().X, o.Noeuds[0].Debut().Y));
}

// Commands that, repeated, must give the start back exactly.
// Points land exactly where QTransform::map puts them, for every kind of
// matrix: the stored files and the hit tests rely on the same floats.
TEST_F(TransformationTest, PointsLandExactlyWhereQtMapsThem) {
    QTransform tourne;
    tourne.rotate(33);
    // In a product of QTransforms the left one acts first, so the scale row scales and then
    // shifts. The perspective row divides by a weight that varies with the point: (20.3, 30.7) has
    // the weight 1.01426 and lands near (22.97, 34.21).
    const struct {
        const char* nom;
        QTransform m;
    } cas[] = {
        {"identity", QTransform()},
        {"translation", QTransform::fromTranslate(7.3, -4.1)},
        {"scale", QTransform::fromScale(1.01, 0.37) * QTransform::fromTranslate(-11.7, 3.3)},
        {"rotation", tourne * QTransform::fromTranslate(0.1, 0.2)},
        {"shear", QTransform(1, 0.3, -0.2, 1, 5, 6)},
        {"perspective", QTransform(1, 0, 0.0004, 0, 1, 0.0002, 3, 4, 1)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The list restarts with its placeholder, so the new object has index 1 in every case.
        mod_Declaration::Objets.assign(1, ObjetDessin{});
        Ajouter(Objet(20.3f, 30.7f, 120.1f, 80.9f, true));
        // A plain copy is enough here, since just the points held in the record are compared, not
        // the shared regions.
        const ObjetDessin depart = O(1);
        T::TransformerObjet(1, c.m, vb::True);
        auto attendu = [&c](const PointF& p) {
            const QPointF q = c.m.map(QPointF(p.X, p.Y));
            return PointF{float(q.x()), float(q.y())};
        };
        // The comparison is exact, without a tolerance: a different order of the arithmetic that
        // changed the last bit of a float would fail.
        for (size_t j = 0; j < 4; ++j)
            for (size_t k = 0; k < 4; ++k) EXPECT_EQ(O(1).Noeuds[j].Points[k], attendu(depart.Noeuds[j].Points[k]));
        for (size_t k = 0; k < 3; ++k) EXPECT_EQ(O(1).CadreRemplissage[k], attendu(depart.CadreRemplissage[k]));
        EXPECT_EQ(O(1).CentreRemplissage, attendu(depart.CentreRemplissage));
        EXPECT_EQ(O(1).CentreTransparence, attendu(depart.CentreTransparence));
    }
}

// The field fois is the number of runs that add up to no change: 2 for a mirror, 4 for a quarter
// turn. The command is a std::function so that a lambda can supply an argument.
struct CasRetour {
    const char* nom;
    std::function<void()> commande;
    int fois;
    bool multiSelection;
};

class RetourTest : public TransformationTest, public testing::WithParamInterface<CasRetour> {};

TEST_P(RetourTest, RepeatedCommandGivesTheStartBack) {
    const CasRetour c = GetParam();
    // With multiple selection off the command acts on ObjetCourant, which is 1; with it on, the
    // objects marked Selectionne are concerned.
    mod_Declaration::MultiSelection = c.multiSelection ? vb::True : vb::False;
    Ajouter(Objet(20, 30, 120, 80, true)).Selectionne = vb::True;
    // Without multiple selection only the current object is concerned.
    Ajouter(Objet(200, 50, 40, 150, true)).Selectionne = c.multiSelection ? vb::True : vb::False;
    mod_CreerPathRegionBorder::CreerRegion();
    // The snapshots come after CreerRegion, because Instantane and the comparison both need the
    // regions to exist.
    const ObjetDessin depart1 = Instantane(O(1)), depart2 = Instantane(O(2));
    for (int i = 0; i < c.fois; ++i) c.commande();
    ExpectSameGeometry(O(1), depart1, 1e-4f);
    // In the single-object cases this shows that the second object was left alone; in the others,
    // that it came back along with the first.
    ExpectSameGeometry(O(2), depart2, 1e-4f);
}

// TournerSelection takes its angle in radians, so pi / 2 is a quarter turn and four of them make a
// full one. The names have to be unique and free of spaces, as they become part of the test names.
INSTANTIATE_TEST_SUITE_P(
    Commandes, RetourTest,
    testing::Values(CasRetour{"FlipFlipH", T::InverserHorizontalement, 2, false},
                    CasRetour{"FlipFlipV", T::InverserVerticalement, 2, false},
                    CasRetour{"QuarterTurnsCurrent", T::Tourner90, 4, false},
                    CasRetour{"QuarterTurnsSelection", T::Tourner90, 4, true},
                    CasRetour{"KeyTurns", [] { T::TournerSelection(static_cast<float>(3.14159265 / 2)); }, 4, true}),
    [](const testing::TestParamInfo<CasRetour>& info) { return std::string(info.param.nom); });

TEST_F(TransformationTest, MirrorIsExactAboutTheFrameMiddle) {
    Ajouter(Objet(20, 30, 120, 80));
    T::InverserHorizontalement();
    // Left edge 20 and right edge 140 trade places: x -> 160 - x.
    EXPECT_NEAR(O(1).Noeuds[0].Debut().X, 140, 1e-4);
    // The first side ran from x 20 to 140 along the top, so its direction is reversed while the
    // frame keeps its left edge at 20.
    EXPECT_NEAR(O(1).Noeuds[0].Fin().X, 20, 1e-4);
    const T::RectF cadre = T::CalculerCadreSelection(1);
    EXPECT_NEAR(cadre.X, 20, 1e-3);
    T::InverserVerticalement();
    // The top edge 30 and the bottom edge 110 change places: y becomes 140 - y.
    EXPECT_NEAR(O(1).Noeuds[0].Debut().Y, 110, 1e-4);
}

TEST_F(TransformationTest, QuarterTurnKeepsTheFrameCentre) {
    Ajouter(Objet(20, 30, 120, 80));
    T::Tourner90();
    // The 120 x 80 frame is centred on (80, 70). After the turn its width is the former height 80,
    // about the same centre.
    const T::RectF c = T::CalculerCadreSelection(1);
    EXPECT_NEAR(c.X + c.Width / 2, 80, 1e-3);
    EXPECT_NEAR(c.Y + c.Height / 2, 70, 1e-3);
    EXPECT_NEAR(c.Width, 80, 1e-3);
}

// Size guards: a frame of (w, h) and whether the command changes the object.
struct CasGarde {
    const char* nom;
    // The lambdas in the table capture nothing, so they convert to this plain pointer.
    void (*commande)();
    float w, h;
    bool agit;
};

class GardeTest : public TransformationTest, public testing::WithParamInterface<CasGarde> {};

TEST_P(GardeTest, CommandRespectsItsSizeGuard) {
    const CasGarde c = GetParam();
    Ajouter(Objet(0, 0, c.w, c.h));
    // Node 1 starts at the top-right corner. A scaling about the centre moves this corner as
    // surely as a shift does, so one point tells whether the command acted.
    const PointF avant = O(1).Noeuds[1].Debut();
    c.commande();
    EXPECT_EQ(!(O(1).Noeuds[1].Debut() == avant), c.agit);
}

// The limits themselves are allowed: halving acts at 3 and refuses 2.99, while doubling, stepping
// down and moving act at 4000 and refuse 4000.5. One side past the limit is enough, as the 4000 x
// 4000.5 frame shows. The limit applies even to a plain move.
INSTANTIATE_TEST_SUITE_P(
    Gardes, GardeTest,
    testing::Values(CasGarde{"HalveAt3", T::ReduireMoitie, 3, 3, true},
                    CasGarde{"HalveBelow3", T::ReduireMoitie, 2.99f, 3, false},
                    CasGarde{"DoubleAt4000", T::AgrandirDouble, 4000, 4000, true},
                    CasGarde{"DoubleAbove4000", T::AgrandirDouble, 4000, 4000.5f, false},
                    CasGarde{"StepUpAbove4000", T::AgrandirPas, 4000.5f, 10, false},
                    CasGarde{"StepDownAt4000", T::ReduirePas, 4000, 10, true},
                    CasGarde{"StepDownAbove4000", T::ReduirePas, 4000.5f, 10, false},
                    CasGarde{"MoveAbove4000", [] { T::DeplacerSelection(1, 0); }, 4000.5f, 10, false},
                    CasGarde{"MoveAt4000", [] { T::DeplacerSelection(1, 0); }, 4000, 10, true}),
    [](const testing::TestParamInfo<CasGarde>& info) { return std::string(info.param.nom); });

TEST_F(TransformationTest, ScalingKeepsTheFrameCentre) {
    Ajouter(Objet(20, 30, 120, 80));
    // The commands run one after another on the same object, each from the size left by the
    // previous one: 120 x 80 is halved to 60 x 40, then doubled again. The tolerance is wider
    // because rounding can add up over the steps.
    for (auto commande : {T::ReduireMoitie, T::AgrandirDouble, T::AgrandirPas, T::ReduirePas}) {
        commande();
        const T::RectF c = T::CalculerCadreSelection(1);
        EXPECT_NEAR(c.X + c.Width / 2, 80, 1e-2);
        EXPECT_NEAR(c.Y + c.Height / 2, 70, 1e-2);
    }
}

TEST_F(TransformationTest, LockedAndRefusedCasesChangeNothing) {
    ObjetDessin verrouille = Objet(0, 0, 50, 50);
    verrouille.Verrouille = vb::True;
    Ajouter(verrouille);
    const ObjetDessin avant = O(1);
    T::TransformerObjet(1, QTransform::fromTranslate(5, 5), vb::True);
    EXPECT_EQ(O(1).Noeuds, avant.Noeuds);
    const T::RectF cadre = T::CalculerCadreSelection(1);
    // A locked object adds nothing to the frame, which falls back to a unit rectangle at the
    // origin rather than an empty one.
    EXPECT_EQ(cadre, (T::RectF{0, 0, 1, 1}));

    O(1).Verrouille = vb::False;
    // The object is unlocked and marked as selected, yet with multiple selection off and no
    // current object the mark alone has no effect.
    mod_Declaration::ObjetCourant = 0;
    O(1).Selectionne = vb::True;
    T::InverserHorizontalement();
    EXPECT_EQ(O(1).Noeuds, avant.Noeuds);

    mod_Declaration::ObjetCourant = 1;
    mod_Declaration::ModeOutil = 5; // a tool that transforms nothing
    T::TransformerObjet(1, QTransform::fromTranslate(5, 5), vb::True);
    EXPECT_EQ(O(1).Noeuds, avant.Noeuds);
    mod_Declaration::ModeOutil = 18; // routed to the picture selection, object untouched
    // In this mode the move goes to the picture selection's list, which is empty here, so the call
    // must also cope with nothing to move.
    T::DeplacerSelection(3, 3);
    T::TransformerObjet(1, QTransform::fromTranslate(5, 5), vb::True);
    EXPECT_EQ(O(1).Noeuds, avant.Noeuds);
}

TEST_F(TransformationTest, OptionsDecideWhatFollows) {
    ObjetDessin image = Objet(0, 0, 50, 50);
    image.TypeObjet = 10;
    Ajouter(image);
    ObjetDessin sansBrosse = Objet(0, 0, 50, 50);
    // The brush is removed before the object is added, to show below that a contour-only
    // transformation moves the outline but not the fill's frame or matrix.
    sansBrosse.Brosse.reset();
    Ajouter(sansBrosse);
    const QTransform m = QTransform::fromTranslate(10, 0);

    mod_Declaration::OptionsTransformation = {true, false}; // image only
    // The three checks that follow separate the pieces: the outline stays at 0 while the frame
    // corner and the matrix both shift by 10.
    T::TransformerObjet(1, m, vb::True);
    EXPECT_EQ(O(1).Noeuds[0].Debut().X, 0);       // the outline stays
    EXPECT_EQ(O(1).PointsCadre[0].X, 10);         // the picture slides
    EXPECT_EQ(O(1).ElementsMatrice[4], 10);

    mod_Declaration::OptionsTransformation = {false, true}; // contour only
    T::TransformerObjet(1, m, vb::True);
    EXPECT_EQ(O(1).Noeuds[0].Debut().X, 10);
    // The frame corner still has the 10 from the image-only call; a value of 20 would mean that it
    // had followed the contour too.
    EXPECT_EQ(O(1).PointsCadre[0].X, 10);
    T::TransformerObjet(2, m, vb::True);
    EXPECT_EQ(O(2).Noeuds[0].Debut().X, 10);
    EXPECT_EQ(O(2).PointsCadre[0].X, 0); // no brush: frame and matrix stay
    EXPECT_EQ(O(2).ElementsMatrice[4], 0);
}

TEST_F(TransformationTest, TableCellsFollowTheContourOption) {
    ObjetDessin t = Objet(0, 0, 20, 10);
    t.TypeObjet = 11;
    t.Cellules.resize(2);
    // One vertex of the second cell stands for the cells' outlines; the other vertices are not
    // checked.
    t.Cellules[1].Polygone[2] = PointF{20, 10};
    Ajouter(t);
    const QTransform m = QTransform::fromTranslate(0, 5);
    mod_Declaration::OptionsTransformation = {true, false};
    T::TransformerObjet(1, m, vb::True);
    // With the contour option off, the cell keeps its vertex at 10 although the table was
    // transformed.
    EXPECT_EQ(O(1).Cellules[1].Polygone[2].Y, 10);
    mod_Declaration::OptionsTransformation = {false, true};
    T::TransformerObjet(1, m, vb::True);
    EXPECT_EQ(O(1).Cellules[1].Polygone[2].Y, 15);
    // Two calls each asked for a shift of 5, but the matrix holds 5 and not 10, so just one of the
    // two options carries it.
    EXPECT_EQ(O(1).ElementsMatrice[5], 5);
}

TEST_F(TransformationTest, TextAsAWholeOrReflowed) {
    ObjetDessin texte = Objet(0, 0, 100, 50);
    texte.TypeObjet = 6;
    Ajouter(texte);
    const QTransform m = QTransform::fromScale(2, 1);
    // With vb::False the text is stretched as a whole: the matrix takes the factor 2 and the
    // frame's right edge goes from 100 to 200.
    T::TransformerObjet(1, m, vb::False); // whole: the matrix is appended
    EXPECT_EQ(O(1).ElementsMatrice[0], 2);
    EXPECT_EQ(O(1).PointsCadre[1].X, 200);
    EXPECT_NE(mod_Declaration::MiseAEchelleTexte, 0);
    // With vb::True the matrix must not take the factor again, or the letters would be stretched.
    // The outline has now been doubled twice, 100 to 200 to 400, and the frame is taken from it.
    T::TransformerObjet(1, m, vb::True); // reflowed: matrix kept, frame from the outline
    EXPECT_EQ(O(1).ElementsMatrice[0], 2);
    EXPECT_NEAR(O(1).PointsCadre[1].X, 400, 1e-3);
}

TEST_F(TransformationTest, PictureModeScalesActiveSelectionsOnly) {
    Ajouter(Objet(0, 0, 100, 100));
    Ajouter(Objet(0, 0, 0.4f, 100));
    auto& formes = mod_Declaration::SelectionsMatricielles;
    // The entries have no path of their own; 1 and 2 go with the objects of the same index, which
    // supply the frames to scale and measure.
    formes.assign(3, FormeSelection{});
    formes[1].Matrice = std::make_shared<QTransform>();
    formes[2].Matrice = std::make_shared<QTransform>();
    formes[1].Active = vb::True;
    // The first group runs up to this limit. As it equals the highest index in use, no entry is
    // left for the second group.
    mod_Declaration::LimiteSelectionsMatricielles = 2;
    mod_Declaration::NombreSelectionsMatricielles = 2;
    mod_Declaration::PremierGroupeSelections = vb::True;
    T::RedimensionnerSelectionImage(2);
    EXPECT_EQ(formes[1].Matrice->map(QPointF(50, 50)), QPointF(50, 50));
    // Doubling about the centre (50, 50) of object 1 sends x 100 to 50 + 2 * 50 = 150, while the
    // centre itself stays.
    EXPECT_EQ(formes[1].Matrice->map(QPointF(100, 50)), QPointF(150, 50));
    EXPECT_TRUE(formes[2].Matrice->isIdentity());
    formes[1].Active = vb::False;
    formes[2].Active = vb::True;
    const T::RectF c = T::CalculerCadreSelectionImage();
    EXPECT_EQ(c.Width, 1); // 0.4 wide counts as 1
    mod_Declaration::PremierGroupeSelections = vb::False; // second group empty
    T::TournerSelectionImage(0.5f);
    // Entry 2 is active but belongs to the first group, so a turn meant for the second must pass
    // it by.
    EXPECT_TRUE(formes[2].Matrice->isIdentity());
}

// Typed size with each anchor: where the frame lands.
struct CasTaille {
    // Anchor 1 keeps the left edge and 3 the right edge; 2 and 0 both keep the centre.
    int ancrage;
    float largeurTapee;
    float gaucheAttendue, largeurAttendue;
};

class TailleTest : public TransformationTest, public testing::WithParamInterface<CasTaille> {};

TEST_P(TailleTest, TypedSizeKeepsTheAnchor) {
    const CasTaille c = GetParam();
    mod_Declaration::AncrageHorizontal = c.ancrage;
    // The vertical anchor is fixed and the typed height equals the present 100, so a change in Y
    // or Height would come from the horizontal side.
    mod_Declaration::AncrageVertical = 1;
    Ajouter(Objet(100, 50, 200, 100));
    T::AppliquerTailleLTWH(c.largeurTapee, 100);
    const T::RectF f = T::CalculerCadreSelection(1);
    EXPECT_NEAR(f.X, c.gaucheAttendue, 1e-3);
    EXPECT_NEAR(f.Width, c.largeurAttendue, 1e-3);
    EXPECT_NEAR(f.Y, 50, 1e-3);
    EXPECT_NEAR(f.Height, 100, 1e-3);
}

// The object spans x 100 to 300. Typed 400 wide, it starts at 100 with the left edge kept, at 300
// - 400 = -100 with the right edge kept, and at 200 - 200 = 0 with the centre kept. Typed 100
// about the centre, it starts at 150.
INSTANTIATE_TEST_SUITE_P(Ancrages, TailleTest,
                         testing::Values(CasTaille{1, 200, 100, 200}, CasTaille{1, 400, 100, 400},
                                         CasTaille{3, 400, -100, 400}, CasTaille{2, 400, 0, 400},
                                         CasTaille{0, 100, 150, 100}));

TEST_F(TransformationTest, FrameOneHighScalesOnlyAcross) {
    // All points of this object have y 20, so its outline has no height to scale.
    ObjetDessin ligne = Objet(10, 20, 100, 0);
    ligne.Ferme = vb::False;
    Ajouter(ligne);
    mod_CreerPathRegionBorder::CreerRegion();
    mod_Declaration::AncrageHorizontal = 1;
    // Only the width takes effect: with the left edge kept at 10 the first side ends at 10 + 50 =
    // 60, and the typed height of 300 leaves y at 20.
    T::AppliquerTailleLTWH(50, 300);
    EXPECT_NEAR(O(1).Noeuds[0].Fin().X, 60, 1e-3);
    EXPECT_NEAR(O(1).Noeuds[0].Fin().Y, 20, 1e-3);
}

TEST_F(TransformationTest, TypedPositionAndTurn) {
    mod_Declaration::PageGauche = 10;
    mod_Declaration::PageHaut = 20;
    // The page is 2048 pixels wide, so 1024 units across give 2 pixels each, while downwards it
    // remains 1 pixel per unit.
    mod_Declaration::DocLargeur = 1024; // two pixels per page unit across
    Ajouter(Objet(100, 50, 200, 100));
    T::AppliquerPositionLTWH(5, 7);
    T::RectF f = T::CalculerCadreSelection(1);
    // A typed position counts from the page's corner in page units: 10 + 5 * 2 = 20 across and 20
    // + 7 * 1 = 27 down.
    EXPECT_NEAR(f.X, 20, 1e-3);
    EXPECT_NEAR(f.Y, 27, 1e-3);
    // The angle is in degrees here and the pivot is in pixels. About (20, 27) a quarter turn gives
    // x' = 20 - (y - 27), so the rows from y 27 to 127 become the columns from 20 down to -80, and
    // the old height of 100 becomes the width.
    T::AppliquerRotationLTWH(90, f.X, f.Y);
    f = T::CalculerCadreSelection(1);
    EXPECT_NEAR(f.X, -80, 1e-3);
    EXPECT_NEAR(f.Width, 100, 1e-3);
}

} // namespace
