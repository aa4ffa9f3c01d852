// Simplification of paths: merging of segments, smoothing of junctions, and
// the two simplify commands. The float and double steps are kept as written:
// the vectorisation's results and stored files depend on them bit for bit.
#include "vector/mod_Path.h"
#include "vector/mod_Path_Queue.h"

#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "ui/mod_Vignette.h"
#include "vector/mod_TransformationNonLineaire.h"

#include <cmath>

namespace D = mod_Declaration;

namespace mod_Path {

namespace {

constexpr float ToleranceFusion = 1.0f;
constexpr int32_t PassesTousChemins = 4;
constexpr double Pi = 3.14159265358979;

ObjetDessin* ObjetIndex(int16_t index) { return page_objects::ObjetDeLaPage(index); }

double Longueur(float dx, float dy) {
    return std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
}

float Distance(float dx, float dy) { return static_cast<float>(Longueur(dx, dy)); }

// Whether one of the 101 samples of the cubic (p0, p1, p2, p3) lies strictly
// within `tolerance` of q.
bool CourbePassepres(const PointF& p0, const PointF& p1, const PointF& p2, const PointF& p3, const PointF& q,
                     float tolerance) {
    bool proche = false;
    for (int s = 0; s <= 100; ++s) {
        const float t = static_cast<float>(s) / 100.0f;
        const float u = 1.0f - t;
        const float b0 = u * u * u, b1 = 3.0f * t * u * u, b2 = 3.0f * t * t * u, b3 = t * t * t;
        const float x = b0 * p0.X + b1 * p1.X + b2 * p2.X + b3 * p3.X;
        const float y = b0 * p0.Y + b1 * p1.Y + b2 * p2.Y + b3 * p3.Y;
        if (Distance(x - q.X, y - q.Y) < tolerance) proche = true;
    }
    return proche;
}

// Node k absorbs node k + 1: its second control point is the absorbed one
// lengthened by a quarter about the end point.
void Absorber(NoeudChemin& noeud, const NoeudChemin& suivant) {
    noeud.Controle2().X = (5.0f * suivant.Controle2().X - suivant.Fin().X) / 4.0f;
    noeud.Controle2().Y = (5.0f * suivant.Controle2().Y - suivant.Fin().Y) / 4.0f;
    noeud.Fin() = suivant.Fin();
}

// The node whose segment leads into the junction of node i: i - 1, or for a
// figure start the last node of its figure; -1 for node 0 without the flag.
int16_t NoeudPrecedent(int16_t index, const std::vector<NoeudChemin>& noeuds, int16_t i) {
    if (noeuds[static_cast<size_t>(i)].DebutFigure != 0) return IndexPointSuivant(index, i);
    return static_cast<int16_t>(i - 1);
}

// The direction at a junction from Controle2 of node i towards Controle1 of
// its preceding node, as an angle.
float AngleJonction(const PointF& controle2, const PointF& controle1) {
    const double dx = static_cast<double>(controle2.X) - controle1.X;
    const double dy = static_cast<double>(controle2.Y) - controle1.Y;
    auto theta = static_cast<float>(dy == 0 ? 0.0 : std::atan(dx / dy) + Pi / 2);
    if (controle1.Y > controle2.Y || (controle1.Y == controle2.Y && controle1.X < controle2.X))
        theta = static_cast<float>(static_cast<double>(theta) + Pi);
    return theta;
}

PointF Decaler(const PointF& p, float longueur, double angle) {
    return {static_cast<float>(p.X + longueur * std::cos(angle)), static_cast<float>(p.Y - longueur * std::sin(angle))};
}

// The objects the simplify-all command and the vectorisation treat: selected
// or current paths (kinds 0 to 5; every-page copies keep their nodes).
bool ASimplifier(const ObjetDessin& objet, size_t index) {
    if (objet.TypeObjet > object_kinds::GenreEtoile + 1) return false;
    return objet.Selectionne != 0 || static_cast<int32_t>(index) == D::ObjetCourant;
}

} // namespace

void FusionnerSegments(int16_t index, float tolerance) {
    ObjetDessin* objet = ObjetIndex(index);
    if (!objet) return;
    std::vector<NoeudChemin>& noeuds = objet->Noeuds;
    const auto n = static_cast<int32_t>(noeuds.size()) - 1;
    if (n <= 2) return;
    mod_TransformationNonLineaire::LibererRegionsNoeuds(*objet);
    int32_t limite = n, retires = 0;
    for (int32_t k = 0; k < limite; ++k) {
        NoeudChemin& noeud = noeuds[static_cast<size_t>(k)];
        const NoeudChemin& suivant = noeuds[static_cast<size_t>(k + 1)];
        const bool proche = CourbePassepres(noeud.Debut(), noeud.Controle1(), suivant.Controle2(), suivant.Fin(),
                                            suivant.Debut(), tolerance);
        if (!proche || suivant.DebutFigure != 0) continue;
        Absorber(noeud, suivant);
        for (int32_t j = k + 1; j <= n - retires - 1; ++j)
            noeuds[static_cast<size_t>(j)] = noeuds[static_cast<size_t>(j + 1)];
        ++retires;
        --limite;
    }
    noeuds.resize(static_cast<size_t>(n - retires + 1));
}

void LisserChemin(int16_t index, bool lisser) {
    ObjetDessin* objet = ObjetIndex(index);
    if (!objet) return;
    std::vector<NoeudChemin>& noeuds = objet->Noeuds;
    const auto n = static_cast<int16_t>(static_cast<int32_t>(noeuds.size()) - 1);
    if (n <= 2) return;
    const double diviseur = lisser ? 4.25 : 6.0;
    std::vector<float> entrant(static_cast<size_t>(n) + 1), sortant(entrant.size());
    std::vector<bool> qualifie(entrant.size(), false);
    auto N = [&](int16_t k) -> NoeudChemin& { return noeuds[static_cast<size_t>(k)]; };
    for (int16_t i = 0; i <= n; ++i) {
        const int16_t j = NoeudPrecedent(index, noeuds, i);
        if (j < 0) continue;
        const PointF p = N(i).Debut();
        const auto portee =
            static_cast<float>(Longueur(N(i).Fin().X - N(j).Debut().X, N(i).Fin().Y - N(j).Debut().Y) / diviseur);
        entrant[size_t(i)] = static_cast<float>(Longueur(N(j).Debut().X - p.X, N(j).Debut().Y - p.Y) / 3.0);
        sortant[size_t(i)] = static_cast<float>(Longueur(N(i).Fin().X - p.X, N(i).Fin().Y - p.Y) / 3.0);
        qualifie[size_t(i)] = entrant[size_t(i)] < portee && sortant[size_t(i)] < portee;
        const float theta = AngleJonction(N(i).Controle2(), N(j).Controle1());
        if (qualifie[size_t(i)]) N(j).Controle2() = Decaler(p, entrant[size_t(i)], theta);
    }
    for (int16_t i = 0; i <= n; ++i) {
        const int16_t j = NoeudPrecedent(index, noeuds, i);
        if (j < 0 || !qualifie[size_t(i)]) continue;
        const PointF p = N(i).Debut();
        const float theta = AngleJonction(N(i).Controle2(), N(j).Controle1());
        N(j).Controle2() = Decaler(p, entrant[size_t(i)], theta);
        N(i).Controle1() = Decaler(p, sortant[size_t(i)], static_cast<double>(theta) + Pi);
    }
}

void SimplifierChemin() {
    ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    // Texts, pictures, tables and every-page copies keep their nodes.
    if (!objet || objet->TypeObjet > object_kinds::GenreEtoile + 1) return;
    const auto index = static_cast<int16_t>(D::ObjetCourant);
    FusionnerSegments(index, ToleranceFusion);
    TerminerEdition(index, {.Undo = true});
}

void SimplifierTousChemins() {
    SimplifierCheminsSelectionnes(PassesTousChemins, true);
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    mod_UndoRedo::SauverEtat(true);
}

void SimplifierCheminsSelectionnes(int32_t passes, bool lisser) {
    for (size_t i = 1; i < D::Objets.size(); ++i) {
        if (!ASimplifier(D::Objets[i], i)) continue;
        const auto index = static_cast<int16_t>(i);
        for (int32_t p = 0; p < passes; ++p) FusionnerSegments(index, ToleranceFusion);
        LisserChemin(index, lisser);
        mod_CreerPathRegionBorder::CreerPath(index);
        D::Objets[i].TypeObjet = object_kinds::GenreRectangle;
    }
    mod_CreerPathRegionBorder::CreerRegion();
    main_window::Redessiner(false);
}

} // namespace mod_Path
