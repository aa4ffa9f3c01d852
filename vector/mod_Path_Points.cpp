// The point commands of the node-editing group: add a point where the last
// press fell on the selected segment, delete the selected anchor, retract
// the handles beside it.
#include "vector/mod_Path.h"
#include "vector/mod_Path_Queue.h"
#include "vector/mod_SelectionVectorielle.h"

#include "core/state_resources.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/gdip_path.h"
#include "vector/mod_TransformationNonLineaire.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace D = mod_Declaration;

namespace mod_Path {

namespace {

// Node indices are 16-bit in the stored files and the hover answer.
constexpr size_t NoeudsMax = std::numeric_limits<int16_t>::max();
constexpr float LargeurTest = 10.0f; // canvas pixels of the outline test's pen
constexpr float CarreExtremite = 10.0f;
constexpr int MessageHorsContour = 19; // caption 197
constexpr int32_t IterationsMax = 100;

// The first selected node of the object, -1 when none is.
int32_t NoeudSelectionne(const ObjetDessin& objet) {
    for (size_t k = 0; k < objet.Noeuds.size(); ++k)
        if (objet.Noeuds[k].Selectionne != 0) return static_cast<int32_t>(k);
    return -1;
}

// The point of the segment for weight s on the start side (de Casteljau),
// with its construction points.
struct Decoupe {
    PointF A, B, C, D, E, F;
};

PointF Melange(float s, float t, const PointF& p, const PointF& q) { return {s * p.X + t * q.X, s * p.Y + t * q.Y}; }

Decoupe Casteljau(float s, const std::array<PointF, 4>& p) {
    const float t = 1.0f - s;
    Decoupe d;
    d.A = Melange(s, t, p[0], p[1]);
    d.B = Melange(s, t, p[1], p[2]);
    d.C = Melange(s, t, p[2], p[3]);
    d.D = Melange(s, t, d.A, d.B);
    d.E = Melange(s, t, d.B, d.C);
    d.F = Melange(s, t, d.D, d.E);
    return d;
}

double Ecart(const PointF& m, const PointF& p) {
    const float dx = m.X - p.X, dy = m.Y - p.Y;
    return std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
}

bool PresDe(const PointF& a, const PointF& p) {
    return std::fabs(a.X - p.X) < CarreExtremite && std::fabs(a.Y - p.Y) < CarreExtremite;
}

// The weight of the point of the segment nearest p by halving the interval;
// none when the distance has not settled within the iterations allowed.
std::optional<float> PoidsLePlusProche(const std::array<PointF, 4>& p, const PointF& pointeur) {
    float bas = 0.0f, milieu = 0.5f, haut = 1.0f;
    PointF m = Casteljau(milieu, p).F;
    double d = Ecart(m, pointeur), variation = 1.0;
    int32_t compte = 0;
    while (variation > 0.001 && compte <= IterationsMax) {
        ++compte;
        const float s1 = (milieu + haut) / 2.0f, s2 = (milieu + bas) / 2.0f;
        const PointF q1 = Casteljau(s1, p).F, q2 = Casteljau(s2, p).F;
        const auto d1 = static_cast<float>(Ecart(q1, pointeur)), d2 = static_cast<float>(Ecart(q2, pointeur));
        if (d1 >= d2) { // a tie goes to the end side
            haut = milieu;
            milieu = s2;
            m = q2;
        } else {
            bas = milieu;
            milieu = s1;
            m = q1;
        }
        const double avant = d;
        d = Ecart(m, pointeur);
        variation = std::fabs(d - avant);
    }
    if (compte > IterationsMax) return std::nullopt;
    return milieu;
}

void MessageHorsChemin() { vb::MsgBox(mod_Caption::GetCaption178(MessageHorsContour), vb::vbOKOnly); }

// Inserts the second half (F, E, C, old end) after node i, whose segment
// becomes its first half; closed figures stay joined at their first point.
void InsererMoitie(int16_t index, ObjetDessin& objet, int16_t i, const Decoupe& d) {
    std::vector<NoeudChemin>& noeuds = objet.Noeuds;
    const auto n = static_cast<int16_t>(noeuds.size() - 1);
    noeuds.emplace_back();
    for (int32_t k = n + 1; k >= i + 1; --k) noeuds[size_t(k)].Points = noeuds[size_t(k - 1)].Points;
    for (int32_t k = n + 1; k >= i + 2; --k) noeuds[size_t(k)].DebutFigure = noeuds[size_t(k - 1)].DebutFigure;
    NoeudChemin& premiere = noeuds[size_t(i)];
    premiere.Controle1() = d.A;
    premiere.Controle2() = d.D;
    premiere.Fin() = d.F;
    NoeudChemin& seconde = noeuds[size_t(i + 1)];
    seconde.Debut() = d.F;
    seconde.Controle1() = d.E;
    seconde.Controle2() = d.C;
    seconde.DebutFigure = vb::False;
    if (objet.Ferme == 0) return;
    const bool finFigure = i + 1 == n + 1 || noeuds[size_t(i + 2)].DebutFigure != 0;
    if (!finFigure) {
        seconde.Fin() = noeuds[size_t(i + 2)].Debut();
        return;
    }
    const int16_t debut = premiere.DebutFigure != 0 ? i : IndexPointPrecedent(index, i);
    seconde.Fin() = noeuds[size_t(debut)].Debut();
}

// Node a takes node b: the merged segment runs from a's anchor to b's end.
void Prendre(NoeudChemin& a, const NoeudChemin& b) {
    a.Controle2() = b.Controle2();
    a.Fin() = b.Fin();
}

// Which node takes the removed node i (-1: none, the segment goes).
int32_t Preneur(int16_t index, const ObjetDessin& objet, int16_t i) {
    const auto n = static_cast<int32_t>(objet.Noeuds.size()) - 1;
    const bool debutFigure = objet.Noeuds[size_t(i)].DebutFigure != 0;
    if (objet.Ferme != 0) {
        if (debutFigure) return IndexPointSuivant(index, i); // i itself for a one-node figure
        return i - 1;
    }
    if (i == 0 || (i == n && n >= 2)) return -1;
    // A later figure's start on an open path loses its first segment, as the
    // path's own start does: the node before it belongs to another figure.
    return debutFigure ? -1 : i - 1;
}

// Removes node i, the next node moving into its place with the figure start
// of either; selection and shown handles stay with the positions.
void Retirer(std::vector<NoeudChemin>& noeuds, int16_t i) {
    const size_t n = noeuds.size() - 1;
    for (size_t k = i; k < n; ++k) {
        noeuds[k].Points = noeuds[k + 1].Points;
        const bool debut = k == size_t(i) && noeuds[k].DebutFigure != 0;
        noeuds[k].DebutFigure = debut ? vb::True : noeuds[k + 1].DebutFigure;
    }
    noeuds.resize(n);
}

} // namespace

void AjouterPoint() {
    ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!objet) return;
    const int32_t selection = NoeudSelectionne(*objet);
    if (selection < 0) return;
    if (objet->Noeuds.size() >= NoeudsMax) {
        vb::MsgBox(captions_propres::Texte(captions_propres::CheminTropDePoints).arg(NoeudsMax), vb::vbOKOnly);
        return;
    }
    const auto i = static_cast<int16_t>(selection);
    const auto index = static_cast<int16_t>(D::ObjetCourant);
    const PointF pointeur{(static_cast<float>(D::SourisDepartX) - D::DecalageX) / D::Zoom,
                          (static_cast<float>(D::SourisDepartY) - D::DecalageY) / D::Zoom};
    const std::array<PointF, 4> p = objet->Noeuds[size_t(i)].Points;
    const bool surContour =
        objet->Chemin && objet->Chemin->IsOutlineVisible(QPointF(pointeur.X, pointeur.Y), LargeurTest / D::Zoom);
    if (!surContour || PresDe(p[0], pointeur) || PresDe(p[3], pointeur)) {
        MessageHorsChemin();
        return;
    }
    const std::optional<float> poids = PoidsLePlusProche(p, pointeur);
    if (!poids) return;
    InsererMoitie(index, *objet, i, Casteljau(*poids, p));
    mod_SelectionVectorielle::SelectionnerPoint(i + 1);
    RendreCheminLibre(*objet);
    TerminerEdition(index, {.Undo = true});
}

void SupprimerPoint() {
    ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!objet) return;
    const int32_t selection = NoeudSelectionne(*objet);
    if (selection < 0) return;
    const auto i = static_cast<int16_t>(selection);
    const auto index = static_cast<int16_t>(D::ObjetCourant);
    mod_TransformationNonLineaire::LibererRegionsNoeuds(*objet);
    // A path keeps its last node.
    if (objet->Noeuds.size() > 1) {
        const int32_t preneur = Preneur(index, *objet, i);
        if (preneur >= 0 && preneur != i) Prendre(objet->Noeuds[size_t(preneur)], objet->Noeuds[size_t(i)]);
        Retirer(objet->Noeuds, i);
    }
    RendreCheminLibre(*objet);
    TerminerEdition(index, {.Undo = true});
}

void ModifierPointsSelectionnes() {
    ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!objet) return;
    const int32_t i = NoeudSelectionne(*objet);
    if (i < 0) return;
    const auto index = static_cast<int16_t>(D::ObjetCourant);
    std::vector<NoeudChemin>& noeuds = objet->Noeuds;
    const auto n = static_cast<int32_t>(noeuds.size()) - 1;
    auto N = [&](int32_t k) -> NoeudChemin& { return noeuds[size_t(k)]; };
    const PointF ancre = N(i).Debut();
    const bool debutFigure = N(i).DebutFigure != 0;
    if (objet->Ferme != 0) {
        if (debutFigure)
            N(IndexPointSuivant(index, static_cast<int16_t>(i))).Controle2() = ancre;
        else if (i > 0)
            N(i - 1).Controle2() = ancre;
        N(i).Controle1() = ancre;
    } else if (i == 0) {
        N(0).Controle1() = ancre;
        if (n <= 1) N(0).Controle2() = N(0).Fin();
    } else {
        // On a path of several open figures, the segment before a figure's
        // first anchor belongs to the previous figure: it keeps its handle.
        if (!debutFigure) N(i - 1).Controle2() = ancre;
        N(i).Controle1() = ancre;
        if (i == n) {
            N(n).Controle2() = N(n).Fin();
            if (n == 1) N(0).Controle1() = N(0).Debut();
        }
    }
    RendreCheminLibre(*objet);
    TerminerEdition(index, {.Undo = true, .Enveloppe = true});
}

} // namespace mod_Path
