// The pen's construction overlay: the start of the path, the node placed
// last with its handles, the end that follows the pointer, the guides of the
// axis sub-mode, the hint and the length and direction read-out of the
// straight sub-mode, the mirror join mark. In document units, under the
// canvas transform the pen's redraw has set.
#include "vector/mod_Bezier.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "platform/gdip_region.h"
#include "ui/state_ribbon.h"
#include "vector/pen_construction.h"

#include <QPainterPath>
#include <array>
#include <cmath>

namespace mod_Bezier {

namespace D = mod_Declaration;
using namespace pen_construction;
using Forme = TraceConstruction::Forme;
using Outil = TraceConstruction::Outil;

namespace {

constexpr int CaptionAideBezier = 1087;
constexpr double Pi = 3.14159265358979;
// Half the length of the axis sub-mode's guides (document units).
constexpr double DemiGuide = 1000;
// The mirror join mark shows while the end lies within this of its image.
constexpr float ToleranceMiroir = 4;
// The multiples of 30 and of 45 degrees over one turn, each listed once: 12 + 8 less the 4 they
// share (0, 90, 180, 270) gives 16.
constexpr std::array<float, 16> AnglesAimantes{0,   30,  45,  60,  90,  120, 135, 150,
                                               180, 210, 225, 240, 270, 300, 315, 330};

QPointF Q(PointF p) { return {p.X, p.Y}; }
QRectF Boite(PointF p, float cote) { return {p.X - cote / 2.0, p.Y - cote / 2.0, cote, cote}; }
int32_t Arrondi(float v) { return static_cast<int32_t>(std::nearbyint(v)); }

// Collects the marks as records instead of painting them, so the list can be examined without a
// canvas. DessinerConstruction replays it in insertion order, so a mark added later lies over the
// earlier ones. S_ is the common mark size; Carre takes its own side because the closing mark is
// twice as large.
class Traces {
public:
    explicit Traces(float S) : S_(S) {}
    void Ligne(Outil o, QPointF a, QPointF b) { liste_.push_back({Forme::Ligne, o, a, b, {}, {}, 0}); }
    void Carre(Outil o, PointF p, float cote) { liste_.push_back({Forme::Carre, o, {}, {}, Boite(p, cote), {}, 0}); }
    void CarrePlein(PointF p) { liste_.push_back({Forme::CarrePlein, Outil::Rouge, {}, {}, Boite(p, S_), {}, 0}); }
    void Cercle(PointF p) { liste_.push_back({Forme::Cercle, Outil::Detour, {}, {}, Boite(p, S_), {}, 0}); }
    void Region(const QRectF& r) { liste_.push_back({Forme::RegionPleine, Outil::Rouge, {}, {}, r, {}, 0}); }
    void Texte(const QString& t, const QRectF& r, int taille) {
        liste_.push_back({Forme::Texte, Outil::Noir, {}, {}, r, t, taille});
    }
    // The arms reach S_ / 2 to each side, so a cross spans the same width as the square and circle
    // marks.
    void Croix(PointF p) {
        const float h = S_ / 2;
        Ligne(Outil::Detour, {p.X - h, p.Y}, {p.X + h, p.Y});
        Ligne(Outil::Detour, {p.X, p.Y - h}, {p.X, p.Y + h});
    }
    std::vector<TraceConstruction> liste_;

private:
    float S_;
};

// The index is signed and 64 bits wide so that callers can ask for NC - 1 or NC - 2 on a short
// path: a negative index gives null instead of wrapping to a huge size_t.
const NoeudChemin* Noeud(const ObjetDessin& objet, int64_t i) {
    return i >= 0 && size_t(i) < objet.Noeuds.size() ? &objet.Noeuds[size_t(i)] : nullptr;
}

// The read-out of one segment, from its start to its end. Either point at exactly (0, 0) counts as
// absent and nothing is added. The length is measured after UniteDocument has converted both ends,
// while the direction and the positions of the marks use the points as stored.
void Mesure(Traces& t, const NoeudChemin& noeud) {
    const PointF e = noeud.Fin(), a = noeud.Debut();
    if ((e.X == 0 && e.Y == 0) || (a.X == 0 && a.Y == 0)) return;
    const PointF ue = UniteDocument(e), ua = UniteDocument(a);
    const float longueur = std::sqrt((ue.X - ua.X) * (ue.X - ua.X) + (ue.Y - ua.Y) * (ue.Y - ua.Y));
    const float degres = DirectionDegres(a, e);
    const QRectF boite(a.X + 12.0, a.Y - 25.0, 200, 50);
    // On a magnetic direction the segment is overdrawn in cyan, the text takes the larger font,
    // and a horizontal line of 140 units from the start shows where the angle is measured from.
    if (vb::IsTrue(D::AimantationAngle) && DirectionAimantee(degres)) {
        t.Ligne(Outil::Cyan, Q(e), Q(a));
        t.Texte(TexteMesure(longueur, degres), boite, 12);
        t.Ligne(Outil::Detour, Q(a), {a.X + 140.0, a.Y});
    } else {
        t.Texte(TexteMesure(longueur, degres), boite, 8);
    }
}

// Tools without a pen of their own fall back to the outline pen, so a new Outil used for a line
// needs a case here.
const QPen& Stylo(Outil o) {
    switch (o) {
    case Outil::NoirLeger: return D::PenNoirTranslucide1;
    case Outil::Cyan: return D::PenCyan4;
    default: return D::PenDetourage;
    }
}

const QBrush& Brosse(Outil o) { return o == Outil::Noir ? D::BrushNoir : D::BrushRouge; }

} // namespace

// Takes a point relative to the page's corner and scales each axis by document size over page
// size. With PageGauche 100, PageLargeur 500 and DocLargeur 1000, X = 150 gives (150 - 100) * 2 =
// 100. A page size of zero or less means a scale of 1, which avoids the division.
PointF UniteDocument(PointF p) {
    const float sx = D::PageLargeur > 0 ? D::DocLargeur / float(D::PageLargeur) : 1;
    const float sy = D::PageHauteur > 0 ? D::DocHauteur / float(D::PageHauteur) : 1;
    return {(p.X - float(D::PageGauche)) * sx, (p.Y - float(D::PageHaut)) * sy};
}

float TailleMarque(float zoom) { return 8 / (zoom + 0.5f); }

QString TexteMesure(float longueur, float degres) {
    return QString::number(Arrondi(longueur)) + QStringLiteral(" px  / ") + QString::number(Arrondi(degres)) +
           QChar(0x00B0);
}

float DirectionDegres(PointF a, PointF e) { return float(Direction(a, e) * 180 / Pi); }

bool DirectionAimantee(float degres) {
    for (float a : AnglesAimantes)
        if (EgalAUnPixelPres(degres, a)) return true;
    return false;
}

// Builds the overlay from the object under construction; the list is empty in the arc sub-mode or
// without an object that has nodes. It is not a pure query: it also writes D::DernierNoeud.
std::vector<TraceConstruction> TracesConstruction() {
    if (D::TypeConstructionBezier == PlumeArc) return {};
    const ObjetDessin* objet = ObjetConstruit();
    if (!objet || objet->Noeuds.empty()) return {};
    const float S = TailleMarque(D::Zoom);
    const int64_t NC = int64_t(objet->Noeuds.size()) - 1;
    // Brings the shared index back to the real last node, the live one. The early returns above
    // leave it as it was.
    D::DernierNoeud = int32_t(NC);
    // Closing is offered only when the hovered start handle belongs to the path being built and a
    // node precedes the live one; a single segment has nothing to close yet.
    const bool fermeture = D::TypePoignee == tool_modes::PoigneePointDebut &&
                           D::IndexSurvol == D::DernierObjetCree && NC > 0;
    Traces t(S);
    const NoeudChemin& premier = objet->Noeuds[0];
    const NoeudChemin& dernier = objet->Noeuds.back();
    if (fermeture) {
        if (premier.RegionsPoignees[0]) t.Region(premier.RegionsPoignees[0]->GetBounds());
        t.Carre(Outil::Detour, premier.Debut(), 2 * S);
    } else {
        t.Carre(Outil::Detour, premier.Debut(), S);
    }
    t.Ligne(Outil::Detour, Q(dernier.Debut()), Q(dernier.Controle1()));
    if (vb::IsTrue(D::NoeudRelache)) {
        t.Cercle(dernier.Controle1());
        // When closing, the enlarged start square already marks the target, so the cross at the
        // pointer's end is left out.
        if (!fermeture) t.Croix(dernier.Controle2());
        if (D::TypeConstructionBezier == PlumeAxes) {
            const PointF p = dernier.Controle2();
            t.Ligne(Outil::NoirLeger, {p.X - DemiGuide, p.Y}, {p.X + DemiGuide, p.Y});
            t.Ligne(Outil::NoirLeger, {p.X, p.Y - DemiGuide}, {p.X, p.Y + DemiGuide});
        }
    } else {
        t.Croix(dernier.Controle1());
        // Up to two anchors before the live node are marked. With NC = 1 only k = 0 exists; k = -1
        // yields null and is skipped.
        for (int64_t k : {NC - 1, NC - 2})
            if (const NoeudChemin* n = Noeud(*objet, k)) t.CarrePlein(n->Fin());
    }
    if (const NoeudChemin* avant = Noeud(*objet, NC - 1)) {
        t.Ligne(Outil::Detour, Q(avant->Fin()), Q(avant->Controle2()));
        t.Cercle(avant->Controle2());
    }
    if (vb::IsTrue(D::Option1535)) {
        const PointF e = dernier.Fin();
        // Reflects the end across the vertical line through the first anchor. The reflection
        // leaves Y unchanged, so comparing X is enough. The gap is twice the distance to the axis:
        // with the axis at 100, an end at 101.5 has its image at 98.5, a gap of 3, and is marked;
        // an end at 102 has a gap of 4 and is not.
        const float image = 2 * premier.Debut().X - e.X;
        if (std::fabs(image - e.X) < ToleranceMiroir) t.CarrePlein(e);
    }
    // Where the pointer could not be sent: the next press starts there.
    if (vb::IsTrue(D::CibleCurseurEnAttente)) {
        const QPointF c = CibleCurseur();
        // CibleCurseur answers in canvas pixels, but the overlay is drawn in document units, so
        // the offset is removed first and the zoom divided out after.
        t.Croix({float((c.x() - D::DecalageX) / D::Zoom), float((c.y() - D::DecalageY) / D::Zoom)});
    }
    // TerminerChemin sets the counter to 10, which makes this test fail.
    if (vb::IsTrue(D::NoeudRelache) && NC > 0 && CompteurEtiquette < 2)
        t.Texte(mod_Caption::CaptionOuVide(CaptionAideBezier), QRectF(dernier.Debut().X + 15.0, dernier.Debut().Y, 400, 20),
                8);
    if (D::TypeConstructionBezier == PlumeDroites) Mesure(t, dernier);
    // The list is a member of a local object, which a plain return would copy; the move hands over
    // its storage.
    return std::move(t.liste_);
}

void DessinerConstruction() {
    auto& g = D::GraphicsCanvas;
    for (const TraceConstruction& trace : TracesConstruction()) {
        switch (trace.forme) {
        case Forme::Ligne: g.DrawLine(Stylo(trace.outil), UniteStylo::Pixel, trace.a, trace.b); break;
        case Forme::Carre: g.DrawRectangle(Stylo(trace.outil), UniteStylo::Pixel, trace.rect); break;
        case Forme::CarrePlein:
        case Forme::RegionPleine: g.FillRectangle(Brosse(trace.outil), trace.rect); break;
        case Forme::Cercle: {
            QPainterPath cercle;
            cercle.addEllipse(trace.rect);
            g.DrawPath(Stylo(trace.outil), UniteStylo::Pixel, cercle);
            break;
        }
        case Forme::Texte: {
            // Only size 12 selects the larger font; any other value draws with the size 8 one. A
            // font that has not been set up leaves the text out without stopping the other marks.
            const std::optional<QFont>& police = trace.taillePolice == 12 ? D::PoliceArial12 : D::PoliceArial8;
            if (police) g.DrawString(trace.texte, *police, Brosse(trace.outil), trace.rect);
            break;
        }
        }
    }
}

} // namespace mod_Bezier
