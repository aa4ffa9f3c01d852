// Working regions of the two shapes of a combination and the point tests the
// outline walks make against them.
#include "vector/mod_Combine.h"

#include "core/state_resources.h"
#include "core/state_worker.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/pool_team.h"
#include "vector/contour_simple.h"
#include "vector/mod_Debug.h"

#include <cmath>
#include <memory>
#include <utility>

namespace mod_Combine {

namespace D = mod_Declaration;

namespace {

// The whole-unit bounds of a region: the float edges widened to whole units,
// an edge within a ten-thousandth of a whole unit taken as that unit (the
// region's area passes through path arithmetic that leaves such crumbs).
QRect BornesEntieres(const QRectF& b) {
    auto bas = [](double v) { return std::abs(v - std::round(v)) < 1e-4 ? std::round(v) : std::floor(v); };
    auto haut = [](double v) { return std::abs(v - std::round(v)) < 1e-4 ? std::round(v) : std::ceil(v); };
    const int x = int(bas(b.left())), y = int(bas(b.top()));
    return QRect(x, y, int(haut(b.right())) - x, int(haut(b.bottom())) - y);
}

// GdipRegion::Xor, with its two differences clipped side by side.
void OuExclusif(qb::GdipRegion& region, const qb::GdipRegion& autre) {
    const QPainterPath a = region.toQPainterPath(), b = autre.toQPainterPath();
    if (!autre.IsInfinite() && b.isEmpty()) return;
    if (!region.IsInfinite() && a.isEmpty()) {
        region = autre;
        return;
    }
    // Each difference reads paths of its own: the first copies that share no data.
    QPainterPath aMoinsB, bMoinsA;
    const QPainterPath a2 = qb::CopieDetachee(a), b2 = qb::CopieDetachee(b);
    qb::SurLePool(2, [&](int k) {
        if (k == 0)
            aMoinsB = a2.subtracted(b2);
        else
            bMoinsA = b.subtracted(a);
    });
    region = qb::GdipRegion(aMoinsB.united(bMoinsA));
}

// The hit region is the area of the object's own outline (not one left from
// an earlier outline, nor an infinite or transformed one).
bool RegionDuChemin(const ObjetDessin& objet) {
    const QPainterPath r = objet.Region->toQPainterPath(), c = objet.Chemin->toQPainterPath();
    if (objet.Region->IsInfinite() || r.fillRule() != c.fillRule() || r.elementCount() != c.elementCount())
        return false;
    for (int i = 0; i < r.elementCount(); ++i) {
        const QPainterPath::Element e = r.elementAt(i), f = c.elementAt(i);
        if (e.type != f.type || e.x != f.x || e.y != f.y) return false;
    }
    return true;
}

// Whether the object's working region must be clipped: an object without
// outline or hit region gets an empty one, and so does an outline that
// crosses itself nowhere, which fills the same area under both rules.
bool ADecouper(int32_t index) {
    if (index <= 0 || size_t(index) >= D::Objets.size()) return false;
    const ObjetDessin& objet = D::Objets[size_t(index)];
    if (!objet.Chemin || !objet.Region) return false;
    return !(RegionDuChemin(objet) && ContourSimple(*objet.Chemin));
}

// The object's hit region combined with its outline under the other fill
// rule; exclusion for A, exclusive or for B. Empty when it is not clipped.
void RegionTravail(int32_t index, bool decouper, bool exclure, RegionHandle& region, vb::Bool16& vide,
                   QRect& bornes) {
    region = std::make_shared<qb::GdipRegion>(qb::GdipRegion::Empty());
    vide = vb::True;
    bornes = QRect();
    if (!decouper) return;
    const ObjetDessin& objet = D::Objets[size_t(index)];
    qb::GdipPath autreRegle = *objet.Chemin;
    autreRegle.SetFillMode(objet.ModeRemplissage == 1 ? qb::FillMode::Alternate : qb::FillMode::Winding);
    *region = *objet.Region;
    if (exclure)
        region->Exclude(qb::GdipRegion(autreRegle));
    else
        OuExclusif(*region, qb::GdipRegion(autreRegle));
    vide = vb::ToBool16(region->IsEmpty());
    if (!vide) bornes = BornesEntieres(region->GetBounds());
}

} // namespace

void PreparerRegionsFormes(int32_t a, int32_t b) {
    const bool decouperA = ADecouper(a), decouperB = ADecouper(b);
    auto regionA = [&] {
        RegionTravail(a, decouperA, true, D::RegionWindingA, D::RegionWindingAVide, D::BornesWindingA);
    };
    auto regionB = [&] {
        RegionTravail(b, decouperB, false, D::RegionWindingB, D::RegionWindingBVide, D::BornesWindingB);
    };
    // Two clippings run side by side (one object's paths are not read from
    // two threads); a single one, or none, is not worth waking a thread for.
    if (a == b || !decouperA || !decouperB) {
        regionA();
        regionB();
        return;
    }
    qb::SurLePool(2, [&](int k) { k == 0 ? regionA() : regionB(); });
}

bool PointDansForme(float x, float y, int32_t propre, int32_t a) {
    const bool deA = propre == a;
    const RegionHandle& region = deA ? D::RegionWindingA : D::RegionWindingB;
    const QRect& bornes = deA ? D::BornesWindingA : D::BornesWindingB;
    if ((deA ? D::RegionWindingAVide : D::RegionWindingBVide) != 0 || !region) return false;
    // The bounds hold on all four sides.
    if (x < float(bornes.x()) || x > float(bornes.x() + bornes.width()) || y < float(bornes.y()) ||
        y > float(bornes.y() + bornes.height()))
        return false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if ((dx != 0 || dy != 0) && region->IsVisible(QPointF(double(x) + dx, double(y) + dy))) return true;
    return false;
}

int32_t AnneauSousChemin::Position(int32_t pas) const {
    int32_t p = pas + Decalage;
    if (p > Dernier) p = p + Premier - Dernier - 1;
    return p;
}

namespace {

bool PointValide(const std::vector<PointF>& points, int32_t p) { return p >= 0 && size_t(p) < points.size(); }

} // namespace

bool ChercherPointExterieur(const std::vector<PointF>& points, int32_t& pas, const AnneauSousChemin& anneau,
                            int32_t propre, int32_t a) {
    for (int32_t k = pas + 1; k <= anneau.DernierPas; ++k) {
        const int32_t p = anneau.Position(k);
        if (!PointValide(points, p)) continue;
        if (!PointDansForme(points[size_t(p)].X, points[size_t(p)].Y, propre, a)) {
            pas = k;
            return true;
        }
    }
    return false;
}

// The advance stops after more than 10 points of the flattened path (inserted
// points do not count) outside the working region, backing the step off by
// 10 (false); or when the outline comes back within 4 units of where it began
// after more than 4 steps (true, step there); it reports finished when it
// runs to the end of the ring.
bool AvancerSurContour(const std::vector<PointF>& points, int32_t& pas, const AnneauSousChemin& anneau,
                       int32_t propre, int32_t a, bool& fini) {
    D::PauseParcours = D::ParcoursPasAPas = D::DebogageParcours = vb::False;
    const int32_t sp = anneau.Position(pas);
    const PointF depart = PointValide(points, sp) ? points[size_t(sp)] : PointF{};
    const std::vector<vb::Bool16>& inseres = propre == a ? D::PointsInseresA : D::PointsInseresB;
    int32_t dehors = 0;
    bool presDepart = false, resultat = false;
    for (int32_t k = pas + 1; k <= anneau.DernierPas; ++k) {
        mod_Debug::AttendrePause();
        D::PauseParcours = vb::True;
        LaisserPasserEvenements();
        const int32_t p = anneau.Position(k);
        if (!PointValide(points, p)) continue;
        const PointF& point = points[size_t(p)];
        const bool dedans = PointDansForme(point.X, point.Y, propre, a);
        const double d = std::hypot(double(point.X) - depart.X, double(point.Y) - depart.Y);
        if (k > pas + 4 && d < 4) {
            presDepart = true;
            resultat = true;
            pas = k;
        }
        if (!dedans) {
            const bool insere = size_t(p) < inseres.size() && inseres[size_t(p)] != 0;
            if (!insere) ++dehors;
            const bool assezDehors = !insere && dehors > 10;
            if (assezDehors) {
                pas = k - 10;
                resultat = false;
            }
            if (assezDehors || presDepart) return resultat;
        }
        if (D::DebogageParcours) mod_Debug::DessinerDebugAvance(p, k, points, dedans, dehors, presDepart);
    }
    fini = true;
    return true;
}

} // namespace mod_Combine
