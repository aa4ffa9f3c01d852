// Which node is selected and which handles are shown after a press on a path
// (the release in the node-editing modes) or after a point was added. The
// canvas draws the handles whose PoigneesVisibles flag is set; the point
// commands act on the selected node. The rows below are read in order and
// the first whose case holds is applied; a mark on a node outside the array
// is skipped.
#include "vector/mod_SelectionVectorielle.h"

#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "vector/mod_Path.h"

#include <QPainterPath>
#include <array>
#include <span>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace mod_SelectionVectorielle {

namespace {

// The nodes a mark names, from the grabbed node j, the last node n, and the
// first (F) and last (L) nodes of j's figure.
enum class Ref : uint8_t { J, JMoins1, JMoins2, JPlus1, JPlus2, N, NMoins1, NMoins2, F, FPlus1, L, LMoins1, Zero, Un, Deux };
// The condition a mark is written under.
enum class Garde : uint8_t { Toujours, JSup0, JSup1, JInfN, JInfNMoins1, NSup0, NSup1 };
// The case of a row. A figure-start test on a node outside the array holds.
enum class Cas : uint8_t { J0, J1, JN, JNMoins1, DebutJ, DebutJMoins1, DebutJPlus1, DebutJPlus2, Autre };

// Flags of PoigneesVisibles as bits: point p is bit p.
constexpr uint8_t P01 = 0b0011, P012 = 0b0111, P2 = 0b0100, P3 = 0b1000, P23 = 0b1100, P0123 = 0b1111;

struct Marque {
    Ref noeud;
    uint8_t points;
    Garde garde = Garde::Toujours;
};

struct Ligne {
    Cas cas;
    std::array<Marque, 4> marques;
    uint8_t nombre;
};

// Press on an anchor or its out-handle (kinds 1 and 2), and the selection of
// a node: the anchor (node j: 0, 1, 2, always marked first) and its neighbours.
constexpr Ligne AncreOuverte[] = {
    {Cas::J0, {{{Ref::Un, P01, Garde::NSup0}}}, 1},
    {Cas::J1, {{{Ref::Deux, P01, Garde::NSup1}, {Ref::Zero, P012}}}, 2},
    {Cas::JN, {{{Ref::NMoins1, P012, Garde::NSup0}, {Ref::NMoins2, P2, Garde::NSup1}}}, 2},
    {Cas::Autre, {{{Ref::JMoins1, P012, Garde::JSup0}, {Ref::JMoins2, P2, Garde::JSup1}, {Ref::JPlus1, P01, Garde::JInfN}}}, 3},
};
constexpr Ligne AncreFermee[] = {
    {Cas::DebutJ, {{{Ref::JPlus1, P01, Garde::JInfN}, {Ref::L, P012}, {Ref::LMoins1, P2}}}, 3},
    {Cas::J1, {{{Ref::Deux, P01}, {Ref::Zero, P012}, {Ref::L, P2}}}, 3},
    {Cas::DebutJMoins1, {{{Ref::JPlus1, P01, Garde::JInfN}, {Ref::JMoins1, P012, Garde::JSup0}, {Ref::L, P2}}}, 3},
    {Cas::JN, {{{Ref::NMoins1, P012}, {Ref::NMoins2, P2, Garde::NSup1}, {Ref::F, P01}}}, 3},
    {Cas::DebutJPlus1, {{{Ref::F, P01}, {Ref::J, P3}, {Ref::JMoins1, P012}, {Ref::JMoins2, P2}}}, 4},
    {Cas::Autre, {{{Ref::JMoins1, P012, Garde::JSup0}, {Ref::JMoins2, P2, Garde::JSup1}, {Ref::JPlus1, P01, Garde::JInfN}}}, 3},
};

// Press on a second control point (kind 3).
constexpr Ligne ControleOuvert[] = {
    {Cas::JNMoins1, {{{Ref::JMoins1, P2, Garde::JSup0}, {Ref::J, P012}, {Ref::JPlus1, P0123}}}, 3},
    {Cas::JN, {{{Ref::JMoins1, P2, Garde::JSup0}, {Ref::J, P0123}}}, 2},
    {Cas::J0, {{{Ref::Zero, P012}, {Ref::Un, P012, Garde::NSup0}, {Ref::Deux, P01, Garde::NSup1}}}, 3},
    {Cas::Autre,
     {{{Ref::JMoins1, P2, Garde::JSup0}, {Ref::J, P012}, {Ref::JPlus1, P012, Garde::JInfN},
       {Ref::JPlus2, P01, Garde::JInfNMoins1}}},
     4},
};
constexpr Ligne ControleFerme[] = {
    {Cas::J0, {{{Ref::L, P2}, {Ref::Zero, P012}, {Ref::Un, P012}, {Ref::Deux, P01, Garde::NSup1}}}, 4},
    {Cas::JNMoins1, {{{Ref::J, P012}, {Ref::JMoins1, P2, Garde::JSup0}, {Ref::JPlus1, P012}, {Ref::F, P01}}}, 4},
    {Cas::JN, {{{Ref::J, P012}, {Ref::JMoins1, P2}, {Ref::F, P012}, {Ref::FPlus1, P01}}}, 4},
    {Cas::DebutJPlus1, {{{Ref::J, P012}, {Ref::JMoins1, P2}, {Ref::F, P012}, {Ref::FPlus1, P01}}}, 4},
    {Cas::DebutJPlus2, {{{Ref::J, P012}, {Ref::JMoins1, P2, Garde::JSup0}, {Ref::JPlus1, P012}, {Ref::F, P01}}}, 4},
    {Cas::DebutJ, {{{Ref::L, P2}, {Ref::J, P012}, {Ref::JPlus1, P012}, {Ref::JPlus2, P01, Garde::NSup1}}}, 4},
    {Cas::Autre,
     {{{Ref::JMoins1, P2, Garde::JSup0}, {Ref::J, P012}, {Ref::JPlus1, P012, Garde::JInfN},
       {Ref::JPlus2, P01, Garde::JInfNMoins1}}},
     4},
};

// Press on the curve of a segment (kind 11): both ends with their handles.
constexpr Ligne SegmentOuvert[] = {
    {Cas::J0, {{{Ref::Zero, P012}, {Ref::Un, P01, Garde::NSup0}}}, 2},
    {Cas::JN, {{{Ref::NMoins1, P2, Garde::NSup0}, {Ref::N, P0123}}}, 2},
    {Cas::Autre, {{{Ref::JMoins1, P2, Garde::JSup0}, {Ref::J, P012}, {Ref::JPlus1, P01, Garde::JInfN}}}, 3},
};
constexpr Ligne SegmentFerme[] = {
    {Cas::DebutJ, {{{Ref::L, P2}, {Ref::J, P012}, {Ref::JPlus1, P01}}}, 3},
    {Cas::JN, {{{Ref::NMoins1, P2}, {Ref::N, P012}, {Ref::F, P01}}}, 3},
    {Cas::DebutJPlus1, {{{Ref::JMoins1, P2}, {Ref::J, P012}, {Ref::F, P01}}}, 3},
    {Cas::Autre, {{{Ref::JMoins1, P2, Garde::JSup0}, {Ref::J, P012}, {Ref::JPlus1, P01, Garde::JInfN}}}, 3},
};

// The end of an open path, after every kind, when j is the last node.
constexpr Ligne FinAncre[] = {{Cas::JN, {{{Ref::N, P23}}}, 1}};
constexpr Ligne FinExtremite[] = {{Cas::JN, {{{Ref::NMoins1, P2, Garde::NSup0}, {Ref::N, P0123}}}, 2}};

struct Contexte {
    ObjetDessin& objet;
    int32_t j, n, F, L;
};

bool Debut(const Contexte& c, int32_t k) {
    if (k < 0 || k > c.n) return true;
    return c.objet.Noeuds[size_t(k)].DebutFigure != 0;
}

bool CasVrai(Cas cas, const Contexte& c) {
    switch (cas) {
    case Cas::J0: return c.j == 0;
    case Cas::J1: return c.j == 1;
    case Cas::JN: return c.j == c.n;
    case Cas::JNMoins1: return c.j == c.n - 1;
    case Cas::DebutJ: return Debut(c, c.j);
    case Cas::DebutJMoins1: return Debut(c, c.j - 1);
    case Cas::DebutJPlus1: return Debut(c, c.j + 1);
    case Cas::DebutJPlus2: return Debut(c, c.j + 2);
    case Cas::Autre: return true;
    }
    return false;
}

int32_t Noeud(Ref ref, const Contexte& c) {
    switch (ref) {
    case Ref::J: return c.j;
    case Ref::JMoins1: return c.j - 1;
    case Ref::JMoins2: return c.j - 2;
    case Ref::JPlus1: return c.j + 1;
    case Ref::JPlus2: return c.j + 2;
    case Ref::N: return c.n;
    case Ref::NMoins1: return c.n - 1;
    case Ref::NMoins2: return c.n - 2;
    case Ref::F: return c.F;
    case Ref::FPlus1: return c.F + 1;
    case Ref::L: return c.L;
    case Ref::LMoins1: return c.L - 1;
    case Ref::Zero: return 0;
    case Ref::Un: return 1;
    case Ref::Deux: return 2;
    }
    return -1;
}

bool GardeVraie(Garde garde, const Contexte& c) {
    switch (garde) {
    case Garde::Toujours: return true;
    case Garde::JSup0: return c.j > 0;
    case Garde::JSup1: return c.j > 1;
    case Garde::JInfN: return c.j < c.n;
    case Garde::JInfNMoins1: return c.j < c.n - 1;
    case Garde::NSup0: return c.n > 0;
    case Garde::NSup1: return c.n > 1;
    }
    return false;
}

void Marquer(const Contexte& c, const Marque& m) {
    const int32_t k = Noeud(m.noeud, c);
    if (k < 0 || k > c.n || !GardeVraie(m.garde, c)) return;
    auto& visibles = c.objet.Noeuds[size_t(k)].PoigneesVisibles;
    for (size_t p = 0; p < visibles.size(); ++p)
        if (m.points & (1u << p)) visibles[p] = vb::True;
}

void Appliquer(std::span<const Ligne> lignes, const Contexte& c) {
    for (const Ligne& ligne : lignes) {
        if (!CasVrai(ligne.cas, c)) continue;
        for (uint8_t k = 0; k < ligne.nombre; ++k) Marquer(c, ligne.marques[k]);
        return;
    }
}

bool Ouvert(const Contexte& c) { return c.objet.Ferme == 0; }

// Every node of the page unselected with its handles hidden. The end square
// (flag 3) goes on every node, not only each object's last: a closed figure
// that ends before the last node shows its end square too, and a stale one
// would stay on screen and in the saved files.
void Effacer() {
    for (size_t i = 1; i < D::Objets.size(); ++i)
        for (NoeudChemin& noeud : D::Objets[i].Noeuds) {
            noeud.Selectionne = vb::False;
            noeud.PoigneesVisibles = {};
        }
}

// The context of node j of object `index`; the object must have nodes.
Contexte Preparer(int32_t index, int32_t j) {
    ObjetDessin& objet = D::Objets[size_t(index)];
    const auto n = static_cast<int32_t>(objet.Noeuds.size()) - 1;
    const auto i16 = static_cast<int16_t>(index), j16 = static_cast<int16_t>(j);
    return {objet, j, n, mod_Path::IndexPointPrecedent(i16, j16), mod_Path::IndexPointSuivant(i16, j16)};
}

ObjetDessin* AvecNoeuds(int32_t index) {
    ObjetDessin* objet = page_objects::ObjetDeLaPage(index);
    return objet && !objet->Noeuds.empty() ? objet : nullptr;
}

void Selectionner(const Contexte& c) {
    if (c.j >= 0 && c.j <= c.n) c.objet.Noeuds[size_t(c.j)].Selectionne = vb::True;
}

void MontrerAncre(const Contexte& c) {
    Marquer(c, {Ref::J, P012});
    if (Ouvert(c))
        Appliquer(AncreOuverte, c);
    else
        Appliquer(AncreFermee, c);
}

} // namespace

void SelectionnerPoint(int32_t noeud) {
    Effacer();
    if (!AvecNoeuds(D::ObjetCourant)) return;
    const Contexte c = Preparer(D::ObjetCourant, static_cast<int16_t>(noeud));
    Selectionner(c);
    MontrerAncre(c);
    if (Ouvert(c)) Appliquer(FinAncre, c);
}

void TerminerDeplacementPoint(float, float) {
    Effacer();
    if (!AvecNoeuds(D::IndexSurvol)) return;
    const Contexte c = Preparer(D::IndexSurvol, D::NoeudSurvol);
    Selectionner(c);
    const int32_t genre = D::TypePoignee;
    if (genre == PoigneePointDebut || genre == PoigneeControle1) MontrerAncre(c);
    if (genre == PoigneeControle2) Appliquer(Ouvert(c) ? std::span<const Ligne>(ControleOuvert) : ControleFerme, c);
    if (genre == PoigneeSegment) Appliquer(Ouvert(c) ? std::span<const Ligne>(SegmentOuvert) : SegmentFerme, c);
    if (!Ouvert(c)) return;
    if (genre == PoigneePointDebut || genre == PoigneeControle1) Appliquer(FinAncre, c);
    if (genre == PoigneePointFin) Appliquer(FinExtremite, c);
}

void CalculerBornesSelection() {
    QPainterPath ensemble;
    for (size_t i = 0; i < D::Objets.size(); ++i) {
        const ObjetDessin& objet = D::Objets[i];
        if (objet.Selectionne == 0 || objet.Verrouille != 0 || !objet.Chemin) continue;
        ensemble.addPath(objet.Chemin->toQPainterPath());
    }
    const QRectF cadre = ensemble.boundingRect();
    D::CadreSelection = {float(cadre.x()), float(cadre.y()), float(cadre.width()), float(cadre.height())};
}

} // namespace mod_SelectionVectorielle
