// The arc tool's press, drag and release, its pointer snapping and the end
// point of an arc. The overlay is in mod_BezierCercle_Poignees.cpp, the
// finishing in mod_BezierCercle_Terminer.cpp.
#include "vector/mod_BezierCercle.h"

#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/main_window.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Matrice.h"
#include "document/mod_UndoRedo.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "ui/state_containers.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Bezier.h"
#include "vector/mod_Combine.h"
#include "vector/mod_PinceauPV_Forme.h"
#include "vector/pen_construction.h"
#include "vector/state_arcs.h"

#include <QBrush>
#include <QColor>
#include <QLineF>
#include <cmath>

namespace mod_BezierCercle {

namespace D = mod_Declaration;
using namespace pen_construction;

namespace {

constexpr double Pi = 3.14159265358979;
// The first node's hit square is this many canvas pixels wide at the press's zoom.
constexpr float CotePremierNoeud = 5;

PointF Document(float x, float y) { return {(x - D::DecalageX) / D::Zoom, (y - D::DecalageY) / D::Zoom}; }
QPointF Canevas(PointF p) { return {double(p.X) * D::Zoom + D::DecalageX, double(p.Y) * D::Zoom + D::DecalageY}; }

bool SurPremierNoeud() {
    return D::TypePoignee == tool_modes::PoigneePointDebut && D::IndexSurvol == D::DernierObjetCree;
}

// A press on the first node of a path of two nodes or more: the figure is
// closed and filled in the current colour and opacity, combined, one undo step.
void Fermer(ObjetDessin& objet) {
    D::ConstructionEnCours = D::NoeudRelache = D::ArcEnCours = vb::False;
    CheminProlonge.reset();
    objet.Noeuds[0].DebutFigure = vb::True;
    objet.Ferme = objet.Utilise = vb::True;
    objet.Opacite = int16_t(D::Opacite);
    objet.TypeRemplissage = RemplissageUni;
    objet.CouleursRemplissage[0] = int32_t(Argb(D::CouleurRemplissage, D::Opacite));
    objet.Brosse = std::make_shared<QBrush>(QColor::fromRgba(uint32_t(objet.CouleursRemplissage[0])));
    mod_CreerPathRegionBorder::CreerPath(int16_t(D::DernierObjetCree));
    mod_CreerPathRegionBorder::CreerRegion();
    D::SourisEnfoncee = vb::False;
    mod_Combine::CombinerFormes();
    D::ObjetCourant = static_cast<int32_t>(D::Objets.size()) - 1;
    main_window::Redessiner(true);
    mod_UndoRedo::SauverEtat(true);
}

// Any other press of a construction: the press is the next arc's centre;
// after an arc a new node opens at the path's end. The pointer goes onto the
// path's end, where the drag that sweeps the arc starts.
void PlacerCentre(ObjetDessin& objet, PointF p) {
    D::SauterDessinArc = vb::True;
    D::PointFixeX = p.X;
    D::PointFixeY = p.Y;
    if (vb::IsTrue(D::ArcEnCours)) {
        const size_t n = objet.Noeuds.size();
        objet.Noeuds.resize(n + 1);
        objet.Noeuds[n].Debut() = objet.Noeuds[n - 1].Fin();
        objet.Noeuds[n].Controle1() = objet.Noeuds[n].Debut();
    }
    D::DernierNoeud = static_cast<int32_t>(objet.Noeuds.size()) - 1;
    const QPointF fin = Canevas(objet.Noeuds.back().Debut());
    // Where the platform keeps the pointer, the drag goes on from where it is:
    // only its direction about the centre counts.
    mod_Bezier::PlacerPointeur(fin);
    D::ArcEnCours = vb::True;
    D::NoeudRelache = vb::False;
}

// The arc's points from the graphics library: the ellipse of half-axes r·k
// across and r along the start direction, from its top over `degres`
// (clockwise positive), turned about C so that its top lands on the start.
std::vector<QPointF> PointsArc(float rotation, PointF c, float r, float k, float degres) {
    qb::GdipPath chemin;
    chemin.AddArc(c.X - r * k, c.Y - r, 2 * r * k, 2 * r, -90, degres);
    std::vector<QPointF> points = chemin.Points();
    QTransform matrice;
    mod_Matrice::TournerMatricePoint(matrice, rotation, c.X, c.Y);
    for (QPointF& p : points) p = matrice.map(p);
    // A release on a multiple of a quarter turn gives a sweep a rounding
    // above it, and the library a last segment of no length: not a node.
    auto nul = [&points](size_t i) { return QLineF(points[i], points[points.size() - 4]).length() < 1e-3; };
    while (points.size() >= 7 && nul(points.size() - 3) && nul(points.size() - 2) && nul(points.size() - 1))
        points.resize(points.size() - 3);
    return points;
}

PointF F(QPointF p) { return {float(p.x()), float(p.y())}; }

// Writes the m segments of the 1 + 3m points into nodes `premier` onwards.
void EcrireNoeuds(ObjetDessin& objet, size_t premier, const std::vector<QPointF>& points) {
    const size_t m = (points.size() - 1) / 3;
    objet.Noeuds.resize(premier + m);
    for (size_t i = 0; i < m; ++i)
        for (size_t k = 0; k < 4; ++k) objet.Noeuds[premier + i].Points[k] = F(points[3 * i + k]);
}

// The arc is dropped: the next press places a centre anew without opening a node.
void Abandonner() { D::ArcEnCours = D::NoeudRelache = D::SourisEnfoncee = vb::False; }

// The centre of the next arc: at distance r from the path's end, square to
// its last tangent, on the inner side of the turn. The pointer goes there,
// so a press without moving starts the next arc tangent to the path.
void ProposerCentre(const ObjetDessin& objet, float r) {
    const NoeudChemin& dernier = objet.Noeuds.back();
    const PointF e = dernier.Fin();
    const float a = mod_Bezier::Direction(e, dernier.Controle2());
    const double phi = vb::IsTrue(D::SensArc) ? a + Pi / 2 : a - Pi / 2;
    D::PointFixeX = float(e.X + r * std::cos(phi));
    D::PointFixeY = float(e.Y - r * std::sin(phi));
    const QPointF centre = Canevas({D::PointFixeX, D::PointFixeY});
    D::SourisX = float(centre.x());
    D::SourisY = float(centre.y());
    // Refused by the platform: the next press starts from the centre all the same.
    D::CibleCurseurEnAttente = vb::ToBool16(!mod_Bezier::PlacerPointeur(centre));
}

} // namespace

float RapportLargeur(float v) { return v >= 0 ? v / 10 + 1 : 1 / (1 - v / 10); }

void PlacerNoeudArc(float& x, float& y) {
    const float cote = CotePremierNoeud / D::Zoom;
    if (vb::IsTrue(D::RedessinBezierComplet)) {
        main_window::Redessiner(true);
        D::RedessinBezierComplet = vb::False;
    }
    const PointF p = Document(x, y);
    if (!vb::IsTrue(D::ConstructionEnCours)) {
        mod_Bezier::DemarrerConstruction(p, cote);
        return;
    }
    ObjetDessin* objet = ObjetConstruit();
    if (!objet || objet->Noeuds.empty()) return;
    if (D::ModeOutil == tool_modes::OutilBezier && SurPremierNoeud() && D::DernierNoeud > 0) Fermer(*objet);
    else PlacerCentre(*objet, p);
}

void TesterPremierNoeud(float& x, float& y) {
    if (!vb::IsTrue(D::ConstructionEnCours)) return;
    if (vb::IsTrue(D::RedessinBezierComplet)) {
        D::RedessinBezierComplet = vb::False;
        main_window::Redessiner(true);
    }
    D::TypePoignee = tool_modes::PoigneeAucune;
    const ObjetDessin* objet = ObjetConstruit();
    if (objet && !objet->Noeuds.empty()) {
        const RegionHandle& region = objet->Noeuds[0].RegionsPoignees[0];
        const PointF p = Document(x, y);
        if (region && region->IsVisible(QPointF(p.X, p.Y))) {
            D::TypePoignee = tool_modes::PoigneePointDebut;
            D::IndexSurvol = D::DernierObjetCree;
            D::NoeudSurvol = 0;
        }
    }
    main_window::Redessiner(false);
}

void ConstruireArc(float& x, float& y) {
    D::NoeudRelache = vb::True;
    if (!vb::IsTrue(D::ArcEnCours)) return;
    ObjetDessin* objet = ObjetConstruit();
    if (!objet || objet->Noeuds.empty()) return;
    const size_t L = objet->Noeuds.size() - 1;
    const float k = RapportLargeur(D::ReglageLargeurHauteur);
    const PointF c{D::PointFixeX, D::PointFixeY};
    D::MesuresArcs.push_back(0);
    D::SourisX = x;
    D::SourisY = y;
    const PointF s = objet->Noeuds[L].Debut();
    const float debut = mod_Bezier::Direction(c, s);
    const float pointeur = mod_Bezier::Direction(c, Document(x, y));
    const float dx = c.X - s.X, dy = c.Y - s.Y;
    const float r = std::sqrt(dx * dx + dy * dy);
    if (r == 0) {
        Abandonner();
        return;
    }
    float balayage = pointeur - debut;
    if (vb::IsTrue(D::SensArc) && balayage > 0) balayage = float(balayage - 2 * Pi);
    else if (!vb::IsTrue(D::SensArc) && balayage < 0) balayage = float(balayage + 2 * Pi);
    const std::vector<QPointF> points =
        PointsArc(float(Pi / 2 - debut), c, r, k, float(-balayage * 180 / Pi));
    // Fewer than one cubic (a sweep of 0): nothing to write, and the start stays.
    if (points.size() < 4) {
        Abandonner();
        return;
    }
    if (L == 0) {
        EcrireNoeuds(*objet, 0, points);
    } else {
        // The step of this arc begins at the path's last node before it, so
        // Delete takes the whole arc back.
        D::NoeudsArcs.push_back(static_cast<int32_t>(L) - 1);
        EcrireNoeuds(*objet, L, points);
        objet->Noeuds[L - 1].Fin() = objet->Noeuds[L].Debut();
    }
    if (SurPremierNoeud() && D::DernierNoeud > 0) {
        const vb::Bool16 fermer = D::BasculeMainLevee;
        D::BasculeMainLevee = vb::True;
        TerminerConstructionArc();
        D::BasculeMainLevee = fermer;
        if (D::PinceauPVChoisi != 0) mod_PinceauPV_Forme::CreerObjetPV();
        return;
    }
    mod_CreerPathRegionBorder::CreerPath(int16_t(D::DernierObjetCree));
    if (!vb::IsTrue(D::ModeBezierChange)) ProposerCentre(*objet, r);
    main_window::Redessiner(false);
}

void AimanterAngleCurseur(float& x, float& y) {
    D::SourisX = x;
    D::SourisY = y;
    if (!vb::IsTrue(D::AimantationAngle)) return;
    const ObjetDessin* objet = ObjetConstruit();
    if (!objet || objet->Noeuds.empty()) return;
    const NoeudChemin& dernier = objet->Noeuds.back();
    const PointF ancre = vb::IsTrue(D::ArcEnCours) && objet->Noeuds.size() > 1 ? dernier.Fin() : dernier.Debut();
    const QPointF r = Canevas(ancre);
    const PointF R{float(r.x()), float(r.y())};
    const float degres = float(mod_Bezier::Direction(R, {x, y}) * 180 / Pi);
    const float dx = x - R.X, dy = y - R.Y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (const std::optional<float> angle = mod_Bezier::AngleAimante(degres))
        mod_Bezier::PlacerSourisSurCercle(R.X, R.Y, distance, *angle);
}

PointF CalculerFinArc(float rotation, float cx, float cy, float rayon, float rapport, float balayage) {
    const std::vector<QPointF> points = PointsArc(rotation, {cx, cy}, rayon, rapport, float(-balayage * 180 / Pi));
    return points.empty() ? PointF{0, 0} : F(points.back());
}

} // namespace mod_BezierCercle
