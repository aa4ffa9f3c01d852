// The participants' points recorded relative to their bounds, and mapped
// between the two guides by the guides' lengths.
#include "vector/mod_TransformationNonLineaire.h"

#include "core/state_resources.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/page_objects.h"

#include <algorithm>

namespace mod_TransformationNonLineaire {
namespace {

namespace D = mod_Declaration;

// The point at the fraction f of the measured guide's length.
PointF PointSelonLongueur(const std::vector<PointLongueur>& table, float f) {
    // An empty table must leave here, since the next step reads its last entry.
    if (table.empty()) return {};
    // The last entry holds the whole length: with a total of 200, f = 0.25 asks for the point 50
    // along the guide.
    const float distance = f * table.back().Longueur;
    TW_PathPoint p{0, 0};
    NL_GetPointPath(&p, table.data(), static_cast<int32_t>(table.size()) - 1, distance);
    return {p.X, p.Y};
}

PointF Relatif(int32_t n) {
    // The sign is tested before the cast, which would turn a negative n into a huge index. An n
    // outside the recorded entries gives a default point.
    if (n < 0 || static_cast<size_t>(n) >= CoordonneesRelatives.size()) return {};
    return CoordonneesRelatives[static_cast<size_t>(n)];
}

const Participant* ParticipantDe(uint64_t identite) {
    if (identite == 0) return nullptr;
    // The binary search relies on CalculerCoordonneesRelatives leaving Participants sorted by
    // Identite. An object without a record gives null, and ProjeterObjet then skips it.
    const auto it = std::lower_bound(Participants.begin(), Participants.end(), identite,
                                     [](const Participant& p, uint64_t v) { return p.Identite < v; });
    return it != Participants.end() && it->Identite == identite ? &*it : nullptr;
}

// The participant's points from its recorded entries; one whose node count
// changed is left as it is, since its entries no longer match its points.
template <typename Placer>
void ProjeterObjet(ObjetDessin& objet, Placer placer) {
    const Participant* p = ParticipantDe(objet.Identite.Valeur);
    if (!p || static_cast<size_t>(p->NombreNoeuds) != objet.Noeuds.size()) return;
    // Entries are read back in the order they were recorded, node by node and point by point, so
    // the running n pairs each point with its own entry.
    int32_t n = p->Debut;
    for (NoeudChemin& noeud : objet.Noeuds)
        for (PointF& point : noeud.Points) point = placer(n++);
}

template <typename Placer>
void Projeter(Placer placer) {
    const int32_t a = IndexGuideA(), b = IndexGuideB();
    // Index 0 means no guide. Unless both guides and both length tables are there, no object is
    // touched.
    if (a == 0 || b == 0 || LongueursGuideA.empty() || LongueursGuideB.empty()) return;
    for (int32_t i = 1; i < static_cast<int32_t>(D::Objets.size()); ++i) {
        if (i == a || i == b) continue;
        ProjeterObjet(D::Objets[static_cast<size_t>(i)], placer);
        mod_CreerPathRegionBorder::CreerPath(static_cast<int16_t>(i));
    }
}

// t = 0 gives a and t = 1 gives b; from X = 10 to X = 30, t = 0.25 gives 15.
PointF Melange(PointF a, PointF b, float t) { return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t}; }

} // namespace

void CalculerCoordonneesRelatives() {
    Participants.clear();
    CoordonneesRelatives.clear();
    PointsDepart.clear();
    const RectBornes& b = BornesObjets;
    size_t total = 0;
    for (size_t k = 1; k < D::Objets.size() && k < ObjetsConcernes.size(); ++k)
        if (vb::IsTrue(ObjetsConcernes[k])) total += 4 * D::Objets[k].Noeuds.size();
    CoordonneesRelatives.reserve(total);
    PointsDepart.reserve(total);
    for (size_t k = 1; k < D::Objets.size() && k < ObjetsConcernes.size(); ++k) {
        if (!vb::IsTrue(ObjetsConcernes[k])) continue;
        ObjetDessin& objet = D::Objets[k];
        // Debut is taken before the object's points are appended, so it indexes its first entry:
        // after a first object of 2 nodes (8 points), the next one starts at 8.
        Participants.push_back({page_objects::IdentiteDe(objet), static_cast<int32_t>(objet.Noeuds.size()),
                                static_cast<int32_t>(CoordonneesRelatives.size())});
        for (const NoeudChemin& noeud : objet.Noeuds)
            for (const PointF& p : noeud.Points) {
                // With bounds starting at X = 100 and 200 wide, a point at 150 is stored as 0.25.
                CoordonneesRelatives.push_back({(p.X - b.X) / b.Largeur, (p.Y - b.Y) / b.Hauteur});
                PointsDepart.push_back(p);
            }
    }
    // Each record carries its own Debut, so sorting the records leaves the entries where they are.
    std::sort(Participants.begin(), Participants.end(),
              [](const Participant& x, const Participant& y) { return x.Identite < y.Identite; });
}

PointF ChercherPointGuideASelonX(int32_t n) { return PointSelonLongueur(LongueursGuideA, Relatif(n).X); }
PointF ChercherPointGuideBSelonX(int32_t n) { return PointSelonLongueur(LongueursGuideB, Relatif(n).X); }
PointF ChercherPointGuideASelonY(int32_t n) { return PointSelonLongueur(LongueursGuideA, Relatif(n).Y); }
PointF ChercherPointGuideBSelonY(int32_t n) { return PointSelonLongueur(LongueursGuideB, Relatif(n).Y); }

void ProjeterEntreGuidesHautBas() {
    // The horizontal fraction picks a point on each guide and the vertical one blends them: Y = 0
    // lands on guide A, Y = 1 on guide B.
    Projeter([](int32_t n) {
        return Melange(ChercherPointGuideASelonX(n), ChercherPointGuideBSelonX(n), Relatif(n).Y);
    });
}

void ProjeterEntreGuidesGaucheDroite() {
    Projeter([](int32_t n) {
        return Melange(ChercherPointGuideASelonY(n), ChercherPointGuideBSelonY(n), Relatif(n).X);
    });
}

} // namespace mod_TransformationNonLineaire
