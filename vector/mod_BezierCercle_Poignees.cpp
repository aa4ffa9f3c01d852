// The arc tool's overlay, drawn by the pen's quick redraw over the path under
// construction: the closing highlight, then either the candidate circle of
// the next centre with its guide lines and read-outs (button up) or the arc
// being dragged with its circle, centre, angle and end guides (button down).
// Everything is in document units under the canvas transform.
#include "vector/mod_BezierCercle.h"

#include "brushes/state_stroke.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/mod_Matrice.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Bezier.h"
#include "vector/pen_construction.h"
#include "vector/state_arcs.h"

#include <QPainterPath>
#include <QTransform>
#include <array>
#include <cmath>

namespace mod_BezierCercle {

namespace D = mod_Declaration;
using pen_construction::ObjetConstruit;

namespace {

constexpr double Pi = 3.14159265358979;
constexpr int CaptionAideSuite = 1087, CaptionAideDebut = 1090, CaptionAideRayon = 1091;
// The mirrored halves join where the end lies within this of its image.
constexpr float ToleranceMiroir = 4;
// The direction decision looks this far (radians) either side of the start.
constexpr float Voisinage = 0.2f;
// A full turn less Voisinage, 6.283185 - 0.2, so directions above it lie just short of 0 on the
// clockwise side.
constexpr float TourMoinsVoisinage = 6.083185f;
// The overlay picks the direction itself while the drawn sweep is below this.
constexpr float BalayageDecision = 0.5f;
// The multiples of 30 and 45 degrees from 0 to 330; negative forms are listed for the quarter
// turns alone, so a caller with other negative angles drops the sign first.
constexpr std::array<float, 19> AnglesRemarquables{0,   180, -180, 90,  270, -90, -270, 30,  120, 210,
                                                   300, 45,  135,  225, 315, 60,  150,  240, 330};

QPointF Q(PointF p) { return {p.X, p.Y}; }
float Degres(float radians) { return float(radians * 180 / Pi); }
// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t Arrondi(float v) { return static_cast<int32_t>(std::nearbyint(v)); }
float Distance(PointF a, PointF b) { return std::hypot(a.X - b.X, a.Y - b.Y); }
// (0, 0) is the mark for no point: CalculerFinArc returns it when there is no arc, and finishing a
// path resets the fixed centre to it.
bool Absent(PointF p) { return p.X == 0 && p.Y == 0; }

bool Remarquable(float degres) {
    for (float a : AnglesRemarquables)
        if (mod_Bezier::EgalAUnPixelPres(degres, a)) return true;
    return false;
}

CanvasGraphics& G() { return D::GraphicsCanvas; }

// The ellipse of half-axes r·k across and r along the vertical about o.
QRectF Ellipse(PointF o, float r, float k) { return {o.X - r * k, o.Y - r, 2.0 * r * k, 2.0 * r}; }

// Angles are in degrees, clockwise positive from the rightward axis, so -90 is the top. Callers
// negate the counter-clockwise angles used elsewhere.
QPainterPath Arc(const QRectF& rect, float debut, float balayage) {
    qb::GdipPath arc;
    arc.AddArc(float(rect.x()), float(rect.y()), float(rect.width()), float(rect.height()), debut, balayage);
    return arc.toQPainterPath();
}

QPainterPath Cercle(const QRectF& rect) {
    QPainterPath cercle;
    cercle.addEllipse(rect);
    return cercle;
}

QTransform Rotation(float angle, PointF o) {
    QTransform m;
    mod_Matrice::TournerMatricePoint(m, angle, o.X, o.Y);
    return m;
}

// The same matrix followed by the reflection in the vertical through the path's start.
QTransform Miroir(const QTransform& m, float x0) { return m * QTransform(-1, 0, 0, 1, 2.0 * x0, 0); }

// Prepending makes m act in document units before the canvas transform. The saved state is
// restored so that what is drawn next is not turned as well.
template <typename Dessin> void Transforme(const QTransform& m, Dessin dessin) {
    const int32_t etat = G().Save();
    G().MultiplyTransform(m, qb::MatrixOrder::Prepend);
    dessin();
    G().Restore(etat);
}

void Texte(const QString& texte, bool grand, const QRectF& rect) {
    const std::optional<QFont>& police = grand ? D::PoliceArial12 : D::PoliceArial8;
    if (police) G().DrawString(texte, *police, D::BrushNoir, rect);
}

QString EnDegres(float degres) { return QString::number(Arrondi(degres)) + QChar(0x00B0); }

// The line along direction θ, centred on p, 2d long.
void LigneDirection(const QPen& stylo, PointF p, float d, double theta) {
    // Directions grow counter-clockwise while y grows downwards, hence the opposite signs on cy.
    const double cx = d * std::cos(theta), cy = d * std::sin(theta);
    G().DrawLine(stylo, UniteStylo::Pixel, {p.X - cx, p.Y + cy}, {p.X + cx, p.Y - cy});
}

// Button up: the candidate circle about the pointer through the path's end,
// the guide lines square to the last centre, the read-outs and the hints.
void PlacerProchainCentre(const ObjetDessin& objet, PointF c, PointF m, float h, float k) {
    const NoeudChemin& dernier = objet.Noeuds.back();
    // After a release the last node is swept and the path ends at its Fin; a path with no arc in
    // progress has only the Debut of its last node to start from.
    const PointF p = vb::IsTrue(D::ArcEnCours) ? dernier.Fin() : dernier.Debut();
    const float d = Distance(p, m);
    const float dPage = Distance(mod_Bezier::UniteDocument(p), mod_Bezier::UniteDocument(m));
    const float a = DirectionPointeur(p, m);
    bool memeRayon = false;
    // Each release appends a 0, and that last slot is overwritten here with the radius being
    // tried. Only the earlier slots are compared: with 50, 80 and a slot, d = 50.4 differs from 50
    // by less than 1 and the radius line turns red.
    if (!D::MesuresArcs.empty()) {
        D::MesuresArcs.back() = d;
        for (size_t i = 0; i + 1 < D::MesuresArcs.size() && !memeRayon; ++i)
            memeRayon = std::fabs(D::MesuresArcs[i] - d) < 1;
    }
    QString lecture;
    float ecart = 0;
    if (!Absent(c)) {
        PointF r = c;
        // A centre lying on the path's end gives no direction, so the last handle stands in for
        // it, or the node's start when that handle is on the end too.
        if (c == p) r = dernier.Controle2() != dernier.Fin() ? dernier.Controle2() : dernier.Debut();
        const float direction = mod_Bezier::Direction(r, p);
        // 0 puts the new centre on the same side of the path's end as the last one, 180 on the
        // opposite side. The difference of two directions can take either sign, which is why both
        // are tested below: 10 - 280 gives -270, still square.
        ecart = Degres(a - direction);
        const int32_t e = Arrondi(ecart);
        const bool aligne = e == 0 || e == 180 || e == -180;
        const bool carre = e == 90 || e == 270 || e == -90 || e == -270;
        LigneDirection(aligne ? D::PenCyan4 : D::PenMagenta1, p, d, direction);
        LigneDirection(carre ? D::PenCyan4 : D::PenMagenta1, p, d, direction + Pi / 2);
        lecture = QString::number(e) + QChar(0x00B0) + QStringLiteral(" / ");
    }
    lecture += QString::number(Arrondi(dPage)) + QStringLiteral(" px");
    const bool aimante = vb::IsTrue(D::AimantationAngle);
    Texte(lecture, aimante && Remarquable(ecart), QRectF(p.X + 12.0, p.Y - 6.0, 200, 50));
    G().DrawLine(memeRayon ? D::PenRougeTirets4 : D::PenNoirTirets1, UniteStylo::Pixel, Q(p), Q(m));
    G().DrawPath(D::PenDetourage, UniteStylo::Pixel, Cercle({m.X - h / 2.0, m.Y - h / 2.0, h, h}));
    // The ellipse keeps its half-axis d towards its top, and the turn brings that top onto the
    // path's end, so the candidate passes through p at any width ratio. With d = 100 and k = 2 it
    // is 400 by 200, and p is still 100 from the pointer.
    const QTransform rotation = Rotation(float(Pi / 2 - a), m);
    const QPainterPath candidat = Cercle(Ellipse(m, d, k));
    Transforme(rotation, [&] { G().DrawPath(D::PenNoirTirets1, UniteStylo::Pixel, candidat); });
    if (vb::IsTrue(D::Option1535))
        Transforme(Miroir(rotation, objet.Noeuds[0].Debut().X),
                   [&] { G().DrawPath(D::PenNoirTirets1, UniteStylo::Pixel, candidat); });
    // The line to the right of the pointer is the zero direction from which the angle read-out is
    // measured.
    if (aimante && Remarquable(Degres(a))) {
        G().DrawLine(D::PenCyan4, UniteStylo::Pixel, Q(m), {m.X + 80.0, m.Y});
        Texte(EnDegres(Degres(a)), true, QRectF(m.X + 16.0, m.Y - 26.0, 200, 50));
    } else {
        G().DrawLine(D::PenDetourage, UniteStylo::Pixel, Q(m), {m.X + 80.0, m.Y});
        Texte(EnDegres(Degres(a)), false, QRectF(m.X + 20.0, m.Y - 20.0, 200, 50));
    }
    const size_t n = objet.Noeuds.size() - 1;
    // TerminerConstructionArc sets both hint counters to 10, past the limit of 2 tested here and
    // below.
    if (vb::IsTrue(D::NoeudRelache) && D::AideArcSuite < 2 && n > 0) {
        const PointF fin = objet.Noeuds[n].Fin();
        Texte(mod_Caption::CaptionOuVide(CaptionAideSuite), false, QRectF(fin.X + 60.0, fin.Y - 60.0, 400, 20));
    }
    if (vb::IsTrue(D::ConstructionEnCours) && D::CompteurAideArc < 2 && n < 1) {
        Texte(mod_Caption::CaptionOuVide(CaptionAideDebut), false, QRectF(m.X + 60.0, m.Y - 60.0, 400, 20));
        if (d > 100)
            Texte(mod_Caption::CaptionOuVide(CaptionAideRayon), false, QRectF(m.X + 60.0, m.Y - 40.0, 400, 20));
    }
}

// Button down: the arc from the path's end about the centre towards the
// pointer, in the direction chosen while it is short.
void TirerArc(const ObjetDessin& objet, PointF c, PointF m, float h, float k) {
    // The press has already opened a node at the path's end, so its Debut is the arc's start; its
    // Fin is not swept yet.
    const PointF p = objet.Noeuds.back().Debut();
    const float s = mod_Bezier::Direction(c, p), t = mod_Bezier::Direction(c, m);
    float w = t - s;
    const float r = Distance(c, p);
    // BalayageArc still holds the previous redraw's sweep. From 0.5 radian, about 29 degrees, the
    // direction is locked and the arc can grow past a half turn. The raw w must be passed, before
    // the wrap below.
    if (std::fabs(D::BalayageArc) < BalayageDecision) ChoisirSensArc(s, t, w);
    // The same wrap as in ConstruireArc, so the release writes the arc shown. Clockwise with s =
    // 0.5 and t = 1.0, w goes from 0.5 to -5.783.
    if (vb::IsTrue(D::SensArc) && w > 0) w = float(w - 2 * Pi);
    else if (!vb::IsTrue(D::SensArc) && w < 0) w = float(w + 2 * Pi);
    D::BalayageArc = w;
    const QRectF ellipse = Ellipse(c, r, k);
    const QPainterPath cercle = Cercle(ellipse), arc = Arc(ellipse, -90, -Degres(w));
    const QTransform rotation = Rotation(float(Pi / 2 - s), c);
    Transforme(rotation, [&] {
        G().DrawPath(D::PenNoirTirets1, UniteStylo::Pixel, cercle);
        // Drawn to the ellipse's top, which the rotation carries onto the path's end.
        G().DrawLine(D::PenMagenta1, UniteStylo::Pixel, Q(c), {c.X, c.Y - double(r)});
        G().DrawPath(D::PenBleu4, UniteStylo::Pixel, arc);
    });
    const bool miroir = vb::IsTrue(D::Option1535);
    const float x0 = objet.Noeuds[0].Debut().X;
    if (miroir)
        Transforme(Miroir(rotation, x0), [&] {
            G().DrawPath(D::PenNoirTirets1, UniteStylo::Pixel, cercle);
            G().DrawPath(D::PenBleu4, UniteStylo::Pixel, arc);
        });
    G().DrawPath(D::PenDetourage, UniteStylo::Pixel, Cercle({c.X - h / 2.0, c.Y - h / 2.0, h, h}));
    // This small arc is drawn outside the rotation, so it starts at the real start direction,
    // negated for the library.
    G().DrawPath(D::PenDetourage, UniteStylo::Pixel, Arc({c.X - 10.0, c.Y - 10.0, 20, 20}, -Degres(s), -Degres(w)));
    const PointF e = CalculerFinArc(float(Pi / 2 - s), c.X, c.Y, r, k, w);
    // The sign is dropped because a clockwise -45 has no entry in the table, while 45 has.
    const bool aimante = vb::IsTrue(D::AimantationAngle), remarquable = aimante && Remarquable(std::fabs(Degres(w)));
    if (!Absent(e)) G().DrawLine(remarquable ? D::PenCyan4 : D::PenMagenta1, UniteStylo::Pixel, Q(c), Q(e));
    // The read-out counts clockwise as positive: w = -Pi / 2 shows 90.
    Texte(EnDegres(-Degres(w)), remarquable, QRectF(c.X + 12.0, c.Y - (remarquable ? 24.0 : 20.0), 100, 50));
    if (!Absent(e) && D::AimantationAngle == vb::True) {
        // Dividing by the zoom keeps the guides 1000 canvas pixels long each way: 500 units at
        // zoom 2.
        const double guide = 1000.0 / D::Zoom;
        G().DrawLine(D::PenNoirTirets1, UniteStylo::Pixel, {e.X - guide, e.Y}, {e.X + guide, e.Y});
        G().DrawLine(D::PenNoirTirets1, UniteStylo::Pixel, {e.X, e.Y - guide}, {e.X, e.Y + guide});
    }
    if (miroir) {
        const float image = 2 * x0 - e.X;
        // The gap to the image is twice the distance to the axis, so the end is marked within 2
        // units of it: x0 = 100 and e.X = 101.5 give 98.5, a gap of 3.
        if (std::fabs(e.X - image) < ToleranceMiroir) G().FillRectangle(D::BrushRouge, {e.X - h / 2.0, e.Y - h / 2.0, h, h});
    }
}

} // namespace

float DirectionPointeur(PointF p, PointF m) {
    const float a = mod_Bezier::Direction(m, p);
    // Without this a direction a rounding below a full turn, such as 6.28, would read 360 degrees
    // instead of 0.
    return std::fabs(a - 2 * Pi) < 0.01 ? 0.0f : a;
}

void DessinerPoigneesArc() {
    // PlacerCentre raises this flag as it sends the pointer to the path's end; one overlay is
    // skipped and the next is drawn normally.
    if (vb::IsTrue(D::SauterDessinArc)) {
        D::SauterDessinArc = vb::False;
        return;
    }
    const ObjetDessin* objet = ObjetConstruit();
    if (!objet || objet->Noeuds.empty()) return;
    const PointF c{D::PointFixeX, D::PointFixeY};
    // The pointer is stored in canvas pixels, the fixed centre already in document units.
    const PointF m{(D::SourisX - D::DecalageX) / D::Zoom, (D::SourisY - D::DecalageY) / D::Zoom};
    const float h = mod_Bezier::TailleMarque(D::Zoom);
    const float k = RapportLargeur(D::ReglageLargeurHauteur);
    if (D::TypePoignee == tool_modes::PoigneePointDebut && D::IndexSurvol == D::DernierObjetCree) {
        const NoeudChemin& premier = objet->Noeuds[0];
        const PointF s = premier.Debut();
        if (premier.RegionsPoignees[0]) G().FillRectangle(D::BrushRouge, premier.RegionsPoignees[0]->GetBounds());
        G().DrawRectangle(D::PenDetourage, UniteStylo::Pixel, {s.X - h, s.Y - h, 2.0 * h, 2.0 * h});
        G().DrawLine(D::PenDetourage, UniteStylo::Pixel, {s.X - h / 2.0, s.Y}, {s.X + h / 2.0, s.Y});
        G().DrawLine(D::PenDetourage, UniteStylo::Pixel, {s.X, s.Y - h / 2.0}, {s.X, s.Y + h / 2.0});
    }
    const bool enfoncee = vb::IsTrue(D::SourisEnfoncee);
    // Pressed with no arc in progress, there is nothing to sweep, and only the closing highlight
    // shows.
    if (enfoncee && !vb::IsTrue(D::ArcEnCours)) return;
    if (enfoncee) TirerArc(*objet, c, m, h, k);
    else PlacerProchainCentre(*objet, c, m, h, k);
}

void ChoisirSensArc(float p, float q, float w) {
    // The previous call's pointer angle and raw sweep, read before they are replaced. The
    // replacement comes ahead of the early return so that the next call compares with this one;
    // the local Q hides the function Q.
    const float Q = D::AnglePrecedentArc, W = float(D::AnglePrecedent);
    D::AnglePrecedent = w;
    D::AnglePrecedentArc = q;
    if (w == 0 || p == 0) return;
    auto horaire = [] { D::SensArc = vb::True; };
    auto antihoraire = [] { D::SensArc = vb::False; };
    if (p > 0 && p < Voisinage) {
        // The start is just above 0, so its clockwise side continues below a full turn: with p =
        // 0.1, going from 0.15 to 6.25 crosses it clockwise, and from 6.25 to 0.15
        // counter-clockwise.
        if (p < Q && Q < p + Voisinage && ((q >= 0 && q < p) || q > TourMoinsVoisinage)) horaire();
        if (Q > 0 && Q < p && p < q && q < p + Voisinage) antihoraire();
        if (Q > TourMoinsVoisinage && p < q && q < p + Voisinage) antihoraire();
    } else if (p > TourMoinsVoisinage) {
        // The mirror case, a start just below a full turn: with p = 6.2, going from 6.15 to 0.05
        // is counter-clockwise and from 0.05 to 6.1 clockwise.
        if (Q > p && p - Voisinage < q && q < p) horaire();
        if (p - Voisinage < Q && Q < p && (q > p || (q > 0 && q < Voisinage))) antihoraire();
        if (Q > 0 && Q < Voisinage && p - Voisinage < q && q < p) horaire();
    } else if (w > 0 && w < Voisinage && (W < w || W > float(Pi))) {
        // Away from 0 the sign and trend of the sweep decide: 0.05 then 0.1 is counter-clockwise.
        // Coming back from 0.1 to 0.05 changes nothing until the start is passed.
        antihoraire();
    } else if (w > -Voisinage && w < 0 && W > w) {
        horaire();
    }
}

} // namespace mod_BezierCercle
