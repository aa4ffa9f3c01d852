// The run-based scan of a thresholded mask against the general scan of a
// tracing canvas: same figures, same points, same order, same canvas left.
#include "document/contour_tracing.h"
#include "platform/gdip_path.h"
#include "tarnwick/tarnwick.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using contour_tracing::Aretes;

// A canvas in the tracing convention: yellow where `dedans`, black elsewhere.
QImage Canevas(int w, int h, const std::function<bool(int, int)>& dedans) {
    QImage canevas(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) canevas.setPixel(x, y, dedans(x, y) ? qRgb(255, 255, 0) : qRgb(0, 0, 0));
    return canevas;
}

// Room for the edges of the canvas, and the canvas's edges built by
// `construire` then cut to their number.
template <typename Construction>
void Construire(const QImage& canevas, Aretes& a, Construction construire) {
    a.w = canevas.width();
    a.h = canevas.height();
    a.bordures.assign(size_t(contour_tracing::CapaciteAretes(a.w, a.h)), AreteContour{});
    a.index.assign(size_t(a.w) * size_t(a.h), IndexAretes{});
    uint8_t bord = 0;
    a.nombre = construire(a, &bord);
    a.bordures.resize(size_t(a.nombre));
}

// The edges of the canvas.
void Construire(const QImage& canevas, Aretes& a) {
    Construire(canevas, a, [&](Aretes& t, uint8_t* bord) {
        return TRACE_GetData(canevas.constBits(), t.bordures.data(), t.index.data(), t.w, t.h, bord);
    });
}

// The canvas's green bytes as a plane, and its edges built from the plane.
std::vector<uint8_t> Plan(const QImage& canevas, Aretes& a) {
    std::vector<uint8_t> plan;
    for (int y = 0; y < canevas.height(); ++y)
        for (int x = 0; x < canevas.width(); ++x) plan.push_back(uint8_t(qGreen(canevas.pixel(x, y))));
    Construire(canevas, a, [&](Aretes& t, uint8_t* bord) {
        return TRACE_GetDataPlan(plan.data(), t.bordures.data(), t.index.data(), t.w, t.h, bord);
    });
    return plan;
}

// Traces the canvas with the three scans and compares everything they leave.
void Comparer(const std::string& nom, const QImage& canevas, const contour_tracing::Echelle& e = {}) {
    QImage general = canevas.copy(), runs = canevas.copy();
    Aretes a, b, c;
    Construire(general, a);
    Construire(runs, b);
    const std::vector<uint8_t> plan = Plan(canevas, c);
    qb::GdipPath attendu, obtenu, duPlan;
    contour_tracing::Balayer(general, a, e, attendu);
    contour_tracing::BalayerDeuxTons(runs, b, e, obtenu);
    contour_tracing::BalayerPlan(plan.data(), c, e, duPlan);
    EXPECT_EQ(obtenu.Points(), attendu.Points()) << nom;
    EXPECT_EQ(obtenu.Types(), attendu.Types()) << nom;
    EXPECT_EQ(duPlan.Points(), attendu.Points()) << nom << ", from the plane";
    EXPECT_EQ(duPlan.Types(), attendu.Types()) << nom << ", from the plane";
    EXPECT_EQ(runs, general) << nom;
    for (int32_t k = 0; k < a.nombre; ++k) {
        ASSERT_EQ(b.bordures[size_t(k)].x, a.bordures[size_t(k)].x) << nom << ": edge " << k << " used alike";
        ASSERT_EQ(c.bordures[size_t(k)].x, a.bordures[size_t(k)].x) << nom << ": edge " << k << " used alike";
    }
}

// A selection mask's plane: 255 exactly where blue is 255, at every length
// round the 32-pixel steps.
TEST(ContourTracing, TheMaskPlaneMarksTheFullBluesOnly) {
    const uint8_t bleus[] = {0, 1, 127, 128, 254, 255};
    for (size_t n : {size_t(0), size_t(1), size_t(31), size_t(32), size_t(33), size_t(64), size_t(100)}) {
        std::vector<uint8_t> pixels(n * 4), plan(n, 7), attendu(n);
        for (size_t i = 0; i < n; ++i) {
            pixels[4 * i] = bleus[(i * 5) % 6];
            pixels[4 * i + 1] = pixels[4 * i + 2] = pixels[4 * i + 3] = uint8_t(255 - i);
            attendu[i] = pixels[4 * i] == 255 ? 255 : 0;
        }
        contour_tracing::PlanDuBleu(pixels.data(), n, plan.data());
        EXPECT_EQ(plan, attendu) << n << " pixels";
    }
}

bool Disque(int x, int y, double cx, double cy, double r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }

TEST(ContourTracing, TheRunScanOfAMaskGivesTheGeneralScansFigures) {
    struct Cas {
        const char* nom;
        std::function<bool(int, int)> dedans;
    };
    const Cas cas[] = {
        {"two discs", [](int x, int y) { return Disque(x, y, 12, 15, 7) || Disque(x, y, 30, 15, 6); }},
        {"a ring with a disc in its hole",
         [](int x, int y) { return (Disque(x, y, 20, 15, 13) && !Disque(x, y, 20, 15, 8)) || Disque(x, y, 20, 15, 3); }},
        {"a comb whose teeth join below", [](int x, int y) { return y > 20 ? y < 26 : y > 4 && x % 4 < 2; }},
        {"diagonal neighbours only", [](int x, int y) { return x > 5 && x < 30 && y > 5 && y < 25 && (x + y) % 2 == 0; }},
        {"areas reaching into the margin", [](int x, int y) { return x < 6 || y > 26 || (x > 36 && y < 3); }},
        {"an area inside the margin only", [](int x, int y) { return x < 2 && y > 5 && y < 20; }},
        {"the whole border inside", [](int x, int y) { return !Disque(x, y, 20, 15, 9); }},
        {"every pixel inside", [](int, int) { return true; }},
    };
    for (const Cas& c : cas) Comparer(c.nom, Canevas(40, 30, c.dedans));
    Comparer("two discs, scaled and moved", Canevas(40, 30, cas[0].dedans), {2.5f, 0.5f, -7, 13});
}

TEST(ContourTracing, TheRunScanMatchesOnRandomMasks) {
    // Noise at several densities: many specks, holes and areas that touch
    // one another only at corners.
    for (int graine = 0; graine < 12; ++graine) {
        std::mt19937 aleas{uint32_t(graine)};
        const int densite = 20 + 5 * graine;
        const int w = 33 + graine, h = 47 - graine;
        Comparer("seed " + std::to_string(graine),
                 Canevas(w, h, [&](int, int) { return int(aleas() % 100) < densite; }));
    }
}

// The path that the tables give for the canvas, traced after whatever they traced before.
qb::GdipPath TracerAvecTables(contour_tracing::TablesAretes& tables, QImage canevas) {
    Aretes& a = tables.Preparer(canevas.width(), canevas.height(),
                                contour_tracing::CapaciteAretes(canevas.width(), canevas.height()));
    uint8_t bord = 0;
    a.nombre = TRACE_GetData(canevas.constBits(), a.bordures.data(), a.index.data(), a.w, a.h, &bord);
    tables.NoterPixels();
    qb::GdipPath chemin;
    contour_tracing::BalayerDeuxTons(canevas, a, {}, chemin);
    return chemin;
}

TEST(ContourTracing, KeptTablesTraceTheNextMaskAsNewTablesDo) {
    const QImage anneau = Canevas(40, 30, [](int x, int y) { return Disque(x, y, 20, 15, 12) && !Disque(x, y, 20, 15, 6); });
    const QImage disques = Canevas(40, 30, [](int x, int y) { return Disque(x, y, 14, 15, 8) || Disque(x, y, 27, 12, 7); });
    contour_tracing::TablesAretes neuves, gardees;
    const qb::GdipPath attendu = TracerAvecTables(neuves, disques);
    ASSERT_GT(attendu.PointCount(), 0);
    TracerAvecTables(gardees, anneau);
    // The builders want a zero map: the entries of the last trace are gone.
    const Aretes& prete = gardees.Preparer(40, 30, contour_tracing::CapaciteAretes(40, 30));
    EXPECT_TRUE(std::all_of(prete.index.begin(), prete.index.end(), [](const IndexAretes& i) {
        return i.top == 0 && i.right == 0 && i.bottom == 0 && i.left == 0;
    }));
    EXPECT_EQ(TracerAvecTables(gardees, disques), attendu);
    // A size change starts new tables.
    TracerAvecTables(gardees, Canevas(25, 20, [](int x, int y) { return Disque(x, y, 12, 10, 6); }));
    EXPECT_EQ(TracerAvecTables(gardees, disques), attendu);
}

} // namespace
