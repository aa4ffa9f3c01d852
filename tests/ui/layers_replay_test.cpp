// Picture mode in the layers pane: marking selection shapes by click, Ctrl
// and Shift, and turning the marked shapes into recorded strokes with the
// pressure profile (long outlines whole, Escape stopping the walk, input
// held back while it runs).
#include "layers_fixture.h"

#include "app/mod_InitialisationDestruction.h"
#include "brushes/state_pression.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "ui/frm_Vignette.h"
#include "ui/state_ribbon.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <memory>

using namespace layers_test;

namespace {

// Gauche goes into the button argument, Maj and Ctrl into the shift argument, so the shared value
// 1 causes no clash.
constexpr int Gauche = 1, Maj = 1, Ctrl = 2;

std::shared_ptr<qb::GdipPath> Ligne(const std::vector<QPointF>& points) {
    auto chemin = std::make_shared<qb::GdipPath>();
    chemin->AddLines(points);
    return chemin;
}

// An open polyline of `n` points along x from (x0, y).
std::vector<QPointF> Horizontale(int n, double x0 = 0, double y = 0) {
    std::vector<QPointF> points;
    points.reserve(size_t(n));
    // Odd points are raised by 0.5: three points from x 50 are (50, 0), (51, 0.5), (52, 0). Tests
    // can therefore tell points apart by both coordinates.
    for (int i = 0; i < n; ++i) points.emplace_back(x0 + i, y + (i % 2) * 0.5);
    return points;
}

class ReplayTest : public LayersTest {
protected:
    void SetUp() override {
        if (d::EcranRefLargeur == 0) {
            d::EcranRefLargeur = 1920;
            d::EcranRefHauteur = 1200;
        }
        mod_InitialisationDestruction::CreerRessourcesGraphiques();
        panneau = std::make_unique<frm_Vignette>();
        panneau->resize(330, 400);
        panneau->show();
        QApplication::processEvents();
        d::Occupe = false;
        d::LongueurEntree = 0;
        d::LongueurSortie = 1;
        // With a length-in of 0, a length-out of 1 and both levels 0, every point after the very
        // first has full pressure.
        d::NiveauEntree = d::NiveauSortie = 0;
        // Replay is off at the start, so marking a shape does not convert it unless the test turns
        // replay on.
        d::Option3158 = d::RejeuTrace = d::EnregistrementSouris = vb::False;
        d::PremierGroupeSelections = vb::False;
        d::TraceEnregistre = vb::False;
        d::ImagePositionX = d::ImagePositionY = 0;
    }
    void TearDown() override {
        panneau.reset();
        d::PointsTraits.clear();
        d::PressionsTraits.clear();
        // The list of stroke ends keeps its leading 0, which marks where the first stroke begins.
        d::FinsTraits = {0};
        d::Option3158 = d::RejeuTrace = d::TraceEnregistre = vb::False;
        d::Option3001 = d::SelectionPresente = d::PremierGroupeSelections = vb::False;
        d::LimiteSelectionsMatricielles = d::NombreSelectionsMatricielles = 0;
        d::FormeAncre = 0;
        LayersTest::TearDown();
    }
    // Object outlines 1..objets (identity matrices) and drawn shapes after
    // them, given as polylines, all unmarked; picture mode.
    void Formes(int objets, const std::vector<std::vector<QPointF>>& dessinees) {
        Page(std::vector<Place>(size_t(objets), Place{1}), 1);
        d::ModeOutil = tool_modes::OutilRetouche;
        // One element more than there are shapes, because element 0 is unused. Outlines come
        // first, so shape i and object i share their number.
        d::SelectionsMatricielles.assign(size_t(objets) + dessinees.size() + 1, FormeSelection{});
        for (int i = 1; i <= objets; ++i) {
            const double x = 10.0 * i;
            d::SelectionsMatricielles[size_t(i)].Chemin = Ligne({{x, 0}, {x + 5, 0}, {x + 5, 5}});
        }
        for (size_t k = 0; k < dessinees.size(); ++k)
            d::SelectionsMatricielles[size_t(objets) + k + 1].Chemin = Ligne(dessinees[k]);
        // The limit is the number of the last outline; every shape above it is a drawn one. The
        // two counters have to agree with the array just filled.
        d::LimiteSelectionsMatricielles = objets;
        d::NombreSelectionsMatricielles = int32_t(d::SelectionsMatricielles.size()) - 1;
        // Rebuilds the rows for the new shapes, which YForme needs in order to find them.
        mod_Vignette::ActualiserListeCalques();
    }
    std::vector<int> Marquees() const {
        std::vector<int> m;
        for (int i = 1; i <= d::NombreSelectionsMatricielles; ++i)
            if (d::SelectionsMatricielles[size_t(i)].Active != 0) m.push_back(i);
        return m;
    }
    // The drawn middle of the row of shape e.
    float YForme(int e) const {
        int haut = 0;
        for (size_t i = 1; i < d::ListeCalques.size(); ++i) {
            const LigneCalque& l = d::ListeCalques[i];
            if (l.EstCalque == 0 && l.Objet == e) return float(haut + 25 + d::DecalageCalques);
            haut += mod_Vignette::HauteurLigne(int32_t(i));
        }
        ADD_FAILURE() << "no row for shape " << e;
        return -1;
    }
    void Relacher(int e, int shift, float x = 100) {
        // The position is computed once, so press and release hit the same point even if the press
        // redraws the list.
        const float y = YForme(e);
        panneau->picLayer_MouseDown(Gauche, shift, x, y);
        panneau->picLayer_MouseUp(Gauche, shift, x, y);
    }
    void Marquer(const std::vector<int>& formes) {
        for (int e : formes) d::SelectionsMatricielles[size_t(e)].Active = vb::True;
    }
    // The number of recorded points. Element 0 of the array is not a point, so 0 means nothing is
    // recorded.
    int32_t T() const { return int32_t(d::PointsTraits.size()) - 1; }

    std::unique_ptr<frm_Vignette> panneau;
};

// ---- Marking by release ----------------------------------------------------------------

TEST_F(ReplayTest, ReleasesMarkShapesWithoutMixingOutlinesAndDrawnShapes) {
    struct Cas {
        const char* nom;
        std::vector<int> avant;  // marked before
        int ancre;               // FormeAncre before
        bool dansObjets;         // PremierGroupeSelections before
        int forme, shift;
        // 100 lies beyond the icons, 30 on the icon column.
        float x;
        std::vector<int> apres;
        int ancreApres;
    };
    // Shapes 1..3 are object outlines, 4 and 5 drawn selections.
    const Cas cas[] = {
        {"a plain click marks one and anchors there", {1, 3}, 0, true, 2, 0, 100, {2}, 2},
        {"a plain click on the icon column changes nothing", {1}, 1, true, 2, 0, 30, {1}, 1},
        {"Shift on the anchor leaves nothing marked", {2}, 2, true, 2, Maj, 100, {}, 2},
        {"Shift below the anchor marks the range", {3}, 3, true, 1, Maj, 100, {1, 2, 3}, 3},
        {"Shift above the anchor marks the range", {4}, 4, false, 5, Maj, 100, {4, 5}, 4},
        {"Ctrl adds one without moving the anchor", {2}, 2, true, 3, Ctrl, 100, {2, 3}, 2},
        {"Ctrl removes a marked one", {2, 3}, 2, true, 3, Ctrl, 100, {2}, 2},
        {"Ctrl on a drawn shape while outlines are marked changes nothing", {2}, 2, true, 4, Ctrl, 100, {2}, 2},
        {"Shift on an outline while drawn shapes are marked changes nothing", {4}, 4, false, 1, Maj, 100, {4}, 4},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Every case starts from fresh unmarked shapes, and the marks, anchor and flags are then
        // set by hand, so no case depends on the one before.
        Formes(3, {Horizontale(3), Horizontale(3, 50)});
        Marquer(c.avant);
        d::FormeAncre = c.ancre;
        // Tells whether the present marks are outlines or drawn shapes; the refusals in the last
        // two cases rest on it.
        d::PremierGroupeSelections = vb::ToBool16(c.dansObjets);
        d::SelectionPresente = vb::ToBool16(!c.avant.empty());
        d::Option3001 = vb::False;
        Relacher(c.forme, c.shift, c.x);
        EXPECT_EQ(Marquees(), c.apres);
        EXPECT_EQ(d::FormeAncre, c.ancreApres);
        EXPECT_FALSE(d::Occupe);
        // The marks restrict painting once there are some.
        if (c.apres != c.avant) {
            EXPECT_EQ(d::SelectionPresente != 0, !c.apres.empty());
            if (!c.apres.empty()) {
                EXPECT_NE(d::Option3001, vb::False);
            }
        }
    }
}

TEST_F(ReplayTest, WithReplayOnAMarkingReleaseOrAnArrowKeyConvertsTheMarks) {
    Formes(1, {Horizontale(10)});
    d::RejeuTrace = vb::True;
    Relacher(2, 0);
    EXPECT_EQ(Marquees(), std::vector<int>{2});
    EXPECT_NE(d::TraceEnregistre, vb::False);
    EXPECT_EQ(T(), 10);

    // The marks changed behind the pane's back: an arrow key takes them again.
    d::SelectionsMatricielles[2].Active = vb::False;
    // No shape is marked any more, so the renewed conversion finds nothing and drops the ten
    // recorded points and the flag.
    panneau->picLayer_KeyUp(39, 0);
    EXPECT_EQ(d::TraceEnregistre, vb::False);
    EXPECT_EQ(T(), 0);
    EXPECT_FALSE(d::Occupe);
}

// ---- Conversion ------------------------------------------------------------------------

TEST_F(ReplayTest, NothingMarkedGivesNoStrokeAndLeavesTheButtonsEnabled) {
    Formes(2, {Horizontale(5)});
    // Set beforehand, so the check below shows that an empty conversion clears the flag and does
    // not merely leave it alone.
    d::TraceEnregistre = vb::True;
    frm_Vignette::Courbe2DataMouse();
    EXPECT_EQ(d::TraceEnregistre, vb::False);
    EXPECT_TRUE(panneau->cmdPlay->isEnabled());
    EXPECT_TRUE(panneau->cmdPlayFast->isEnabled());
    EXPECT_EQ(T(), 0);
}

TEST_F(ReplayTest, DrawnShapesAreTakenAtThePicturePositionThroughTheObjectMatrix) {
    Formes(1, {{{0, 0}, {10, 0}, {10, 4}}, {{1, 1}, {2, 2}}});
    d::ImagePositionX = 100;
    d::ImagePositionY = 50;
    d::ObjetCourant = 1;
    d::Objets[1].Matrice = std::make_shared<QTransform>(QTransform::fromScale(2, 3));
    Marquer({2, 3});
    frm_Vignette::Courbe2DataMouse();
    // The picture position is added first and the matrix applied after: (10, 4) becomes (110, 54),
    // then (220, 162). In the other order the first point would be (100, 50) instead of (200,
    // 150). The leading empty point is the unused element 0.
    const std::vector<QPointF> attendus{{}, {200, 150}, {220, 150}, {220, 162}, {202, 153}, {204, 156}};
    EXPECT_EQ(d::PointsTraits, attendus);
    // Each entry is the index of a stroke's last point: three points, then two more.
    EXPECT_EQ(d::FinsTraits, (std::vector<int32_t>{0, 3, 5}));
    EXPECT_NE(d::TraceEnregistre, vb::False);
}

TEST_F(ReplayTest, ThePressureProfileShapesAllPointsTogether) {
    struct Cas {
        const char* nom;
        float longueurEntree, niveauEntree, longueurSortie, niveauSortie;
        std::vector<std::pair<int, float>> pressions; // (index, pressure)
    };
    // In the third case pressure rises from 0.2 to 1 over the first tenth, so point 5 has 0.2 +
    // 0.8 / 2 = 0.6. It falls from point 80 on and is 0.5 at point 90. The length-out is thus the
    // place where the fall begins, and at 1 there is no fall, so the level-out of 0.3 is not
    // reached.
    const Cas cas[] = {
        {"the start-up profile", 0, 0, 1, 0, {{0, 0}, {1, 1}, {50, 1}, {100, 1}}},
        {"a length-out of 1 ends at full pressure", 0, 0.5f, 1, 0.3f, {{0, 0.5f}, {1, 1}, {100, 1}}},
        {"rise, hold and fall", 0.1f, 0.2f, 0.8f, 0, {{0, 0.2f}, {5, 0.6f}, {10, 1}, {80, 1}, {90, 0.5f}, {100, 0}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Two drawn curves of 60 and 40 points: T = 100.
        Formes(1, {Horizontale(60), Horizontale(40, 0, 20)});
        Marquer({2, 3});
        d::LongueurEntree = c.longueurEntree;
        d::NiveauEntree = c.niveauEntree;
        d::LongueurSortie = c.longueurSortie;
        d::NiveauSortie = c.niveauSortie;
        frm_Vignette::Courbe2DataMouse();
        ASSERT_EQ(T(), 100);
        // The strokes end at 60 and 100, yet the profile runs over all 100 points: the pressure
        // does not start again at point 61.
        EXPECT_EQ(d::FinsTraits, (std::vector<int32_t>{0, 60, 100}));
        for (auto [j, p] : c.pressions) EXPECT_NEAR(d::PressionsTraits[size_t(j)], p, 1e-5) << j;
    }
}

TEST_F(ReplayTest, ThePointsTakenFollowTheStepOfTheReplaySpeed) {
    struct Cas {
        const char* nom;
        bool objet, rapide;
        int pas; // 0: every point
    };
    // 1001 points: the step is 1000 x 0.005 + 1 = 6 in fast replay, 1000 x 0.0005 + 1 = 1.5 -> 2 else.
    const Cas cas[] = {
        {"fast replay of a drawn shape", false, true, 6},
        {"normal replay of a drawn shape", false, false, 2},
        {"normal replay of an object outline keeps every point", true, false, 0},
        {"fast replay of an object outline", true, true, 6},
    };
    const std::vector<QPointF> courbe = Horizontale(1001);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Formes(1, {courbe});
        // The outline takes the long curve in place of its three points. The picture position is 0
        // and the matrices are identities, so the recorded points equal the source points.
        if (c.objet) d::SelectionsMatricielles[1].Chemin = Ligne(courbe);
        Marquer({c.objet ? 1 : 2});
        d::PremierGroupeSelections = vb::ToBool16(c.objet);
        d::Option3158 = vb::ToBool16(c.rapide);
        frm_Vignette::Courbe2DataMouse();
        // The last point is kept even when the step misses it. With step 6 the points 0 to 996
        // give 167 and point 1000 is added, 168 in all; with step 2 point 1000 is already among
        // the 501.
        std::vector<QPointF> attendus{QPointF()};
        for (int j = 0; j <= 1000; ++j)
            if (c.pas == 0 || j % c.pas == 0 || j == 1000) attendus.push_back(courbe[size_t(j)]);
        EXPECT_EQ(d::PointsTraits, attendus);
    }
}

TEST_F(ReplayTest, ALongOutlineIsRecordedWholeAndTheNextCurveFollowsIt) {
    Formes(2, {});
    d::SelectionsMatricielles[1].Chemin = Ligne(Horizontale(150000));
    Marquer({1, 2});
    d::PremierGroupeSelections = vb::True;
    frm_Vignette::Courbe2DataMouse();
    // An outline in normal replay keeps every point, so all 150000 are expected, followed by the
    // three of shape 2.
    ASSERT_EQ(T(), 150000 + 3);
    EXPECT_EQ(d::FinsTraits, (std::vector<int32_t>{0, 150000, 150003}));
    // Recorded points start at index 1, so this is source point 149999; its number is odd, hence
    // 0.5. The next one is the first corner of shape 2's outline, at x = 10 x 2.
    EXPECT_EQ(d::PointsTraits[150000], QPointF(149999, 0.5));
    EXPECT_EQ(d::PointsTraits[150001], QPointF(20, 0));
    EXPECT_NE(d::TraceEnregistre, vb::False);
}

TEST_F(ReplayTest, EscapeStopsTheWalkKeepsWhatWasRecordedAndOtherInputWaits) {
    Formes(2, {});
    d::SelectionsMatricielles[1].Chemin = Ligne(Horizontale(150000));
    Marquer({1, 2});
    d::PremierGroupeSelections = vb::True;
    // Fast replay takes about every 751st point, so a complete walk of shape 1 would record some
    // 200 points. A count below 200 therefore shows that the walk was cut short.
    d::Option3158 = vb::True;
    // A click on the row of shape 2 would clear the marks; Escape comes after it.
    const QPointF ligne(100, YForme(2));
    // Posted events wait in the queue until the conversion itself looks at it, which places them
    // in the middle of the walk. The queue takes ownership, so they must be allocated with new.
    QApplication::postEvent(panneau->picLayer, new QMouseEvent(QEvent::MouseButtonPress, ligne, ligne, Qt::LeftButton,
                                                               Qt::LeftButton, Qt::NoModifier));
    QApplication::postEvent(panneau->picLayer, new QMouseEvent(QEvent::MouseButtonRelease, ligne, ligne,
                                                               Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QApplication::postEvent(panneau->picLayer, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    frm_Vignette::Courbe2DataMouse();
    EXPECT_GT(T(), 1);
    EXPECT_LT(T(), 200);
    // One stroke, ending at the last recorded point: the broken-off curve is closed properly and
    // shape 2 is not begun.
    EXPECT_EQ(d::FinsTraits, (std::vector<int32_t>{0, T()}));
    // The Escape flag must be down again, or the next conversion would stop at once.
    EXPECT_FALSE(d::Echap.load());
    EXPECT_NE(d::TraceEnregistre, vb::False);
    // Both marks are still there, so the click that came before Escape was not carried out during
    // the walk.
    EXPECT_EQ(Marquees(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(frm_Vignette::RejeuEnCours());
}

} // namespace
