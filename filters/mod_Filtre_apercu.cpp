// The filter preview on the canvas: the view with the previewed picture, the
// gizmo of the filter being dragged, the colour probe; the probe's and the
// centre marker's own drags; the refresh after a change of channel view.
#include "filters/mod_Filtre.h"

#include "brushes/mod_Curseur.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/mod_PreparationFinir.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "filters/state_filters.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace mod_Filtre {

namespace D = mod_Declaration;

namespace {

// ---------------------------------------------------------------------------
// Drawing helpers (canvas pixels)
// ---------------------------------------------------------------------------

QPen Stylo(QRgb couleur, double largeur, bool fleche = false) {
    QPen p{QColor::fromRgba(couleur), largeur};
    // A flat cap ends the shaft exactly at its end point, so nothing juts out past the tip of an
    // arrow head; the square cap of plain lines runs half the pen width further at both ends.
    p.setCapStyle(fleche ? Qt::FlatCap : Qt::SquareCap);
    return p;
}

const QPen& Noir1() {
    // Built on the first call and then shared, so a caller that needs another style changes a copy
    // of it.
    static const QPen p = Stylo(0xFF000000, 1);
    return p;
}

// A line whose end at b carries an arrow head (the axes' pens).
void Fleche(CanvasGraphics& g, const QPen& stylo, QPointF a, QPointF b) {
    g.DrawLine(stylo, UniteStylo::Pixel, a, b);
    // The line runs backwards, from the tip b to a, because setLength and setAngle keep the first
    // point: both sides of the head therefore stay attached to b, 30 degrees either side of the
    // shaft. Their length follows the pen: 5 pixels for width 1, 8 for width 2.
    const QLineF l(b, a);
    const double t = 3 * stylo.widthF() + 2;
    QLineF c1 = l, c2 = l;
    c1.setLength(t), c2.setLength(t);
    c1.setAngle(l.angle() + 30), c2.setAngle(l.angle() - 30);
    const QPointF tete[3] = {b, c1.p2(), c2.p2()};
    g.FillPolygon(QBrush(stylo.color()), tete, 3, Qt::WindingFill);
}

// A pie of the rectangle, angles in degrees clockwise from +x (so (-90, 180)
// is the right half).
QPainterPath Part(const QRectF& r, double debut, double balayage) {
    QPainterPath p(r.center());
    // Qt counts arc angles counter-clockwise, hence the two minus signs: (-90, 180) becomes a
    // start at 90, the top, and a sweep of -180 through the right side to the bottom. The path
    // starts at the centre, so closing it gives a pie and not a bare arc.
    p.arcTo(r, -debut, -balayage);
    p.closeSubpath();
    return p;
}

// A 10 x 10 half-disc: right half dark, left half light, outlined.
void DemiDisque(CanvasGraphics& g, QPointF coin) {
    const QRectF r(coin, QSizeF(10, 10));
    g.FillPath(QBrush(Qt::black), Part(r, -90, 180));
    g.FillPath(QBrush(Qt::white), Part(r, 90, 180));
    g.DrawPath(Noir1(), UniteStylo::Pixel, Part(r, -90, 180));
    g.DrawPath(Noir1(), UniteStylo::Pixel, Part(r, 90, 180));
}

void Disque(CanvasGraphics& g, QRgb couleur, QPointF coin) {
    g.FillEllipse(QBrush(QColor::fromRgba(couleur)), QRectF(coin, QSizeF(10, 10)));
}

// Without the shared font an Arial 8 is made for the call, so the labels are drawn in either case.
QFont Police() { return D::PoliceArial8 ? *D::PoliceArial8 : QFont(QStringLiteral("Arial"), 8); }
double HauteurEtiquette() { return vb::IsTrue(D::VarianteRuban15) ? 17 : 19; }

void Etiquette(CanvasGraphics& g, int32_t valeur, QPointF boite, const QRectF& texte) {
    g.FillRectangle(QBrush(Qt::white), QRectF(boite, QSizeF(30, HauteurEtiquette())));
    g.DrawString(QString::number(valeur), Police(), QBrush(Qt::black), texte);
}

// "CTRL" along the diagonal, turned a quarter of a right angle back about
// its rectangle's centre.
void TexteCtrl(CanvasGraphics& g, QPointF o) {
    // The rectangle's centre lies 50 right of and 60 above the origin, while the diagonal axis
    // passes 50 above it there: the turned text runs alongside the axis, just over it.
    const QRectF r(o.x() + 20, o.y() - 70, 60, 20);
    const int32_t jeton = g.Save();
    const QPointF c = r.center();
    // Moves the rectangle's centre to the origin, turns by -45 degrees (rising to the right, as y
    // points down) and moves it back. Prepended, the turn applies to the drawing coordinates
    // before the transform already in place; Save and Restore keep it from what is drawn next.
    g.MultiplyTransform(QTransform::fromTranslate(-c.x(), -c.y()) * QTransform().rotate(-45) *
                            QTransform::fromTranslate(c.x(), c.y()),
                        qb::MatrixOrder::Prepend);
    g.DrawString(QStringLiteral("CTRL"), Police(), QBrush(Qt::black), r);
    g.Restore(jeton);
}

void Axes(CanvasGraphics& g, QPointF o, bool diagonale) {
    const QPen p = Stylo(0xFF000000, 1, true);
    Fleche(g, p, {o.x(), o.y() + 100}, {o.x(), o.y() - 100});
    Fleche(g, p, {o.x() - 100, o.y()}, {o.x() + 100, o.y()});
    if (diagonale) Fleche(g, p, {o.x() - 100, o.y() + 100}, {o.x() + 100, o.y() - 100});
}

// A value line from the centre, black with a white core when positive.
void LigneValeur(CanvasGraphics& g, QPointF o, double v) {
    // Positive values go up and to the right, negative ones down and to the left: 40 ends 40 right
    // and 40 up. The white core is one pixel narrower than the black line, which leaves a thin
    // dark edge.
    if (v == 0) return;
    const QPointF fin(o.x() + v, o.y() - v);
    g.DrawLine(Stylo(0xFF000000, 4), UniteStylo::Pixel, o, fin);
    if (v > 0) g.DrawLine(Stylo(0xFFFFFFFF, 3), UniteStylo::Pixel, o, fin);
}

// ---------------------------------------------------------------------------
// The five gizmos
// ---------------------------------------------------------------------------

void CroixLumiere(CanvasGraphics& g, QPointF o) {
    Axes(g, o, false);
    DemiDisque(g, {o.x() + 102, o.y() - 5});
    // The straight rays have the length of the diagonal ones: an offset of 6 on both axes is 6 x
    // 1.414, about 8.5 pixels from the centre. The white disc is filled after the rays to cover
    // their crossing, so that only their outer ends show, as a sun.
    const double cx = o.x(), cy = o.y() - 110, r = 6 * 1.414, d = 6;
    g.DrawLine(Noir1(), UniteStylo::Pixel, {cx - r, cy}, {cx + r, cy});
    g.DrawLine(Noir1(), UniteStylo::Pixel, {cx, cy - r}, {cx, cy + r});
    g.DrawLine(Noir1(), UniteStylo::Pixel, {cx - d, cy - d}, {cx + d, cy + d});
    g.DrawLine(Noir1(), UniteStylo::Pixel, {cx - d, cy + d}, {cx + d, cy - d});
    g.FillEllipse(QBrush(Qt::white), QRectF(cx - 4, cy - 4, 8, 8));
    QPainterPath cercle;
    cercle.addEllipse(QRectF(cx - 4, cy - 4, 8, 8));
    g.DrawPath(Noir1(), UniteStylo::Pixel, cercle);
}

void BalanceLab(CanvasGraphics& g, QPointF o) {
    // Each value is drawn at two pixels per unit, so 50 reaches the tip of its axis: L on the
    // diagonal, b horizontally, a vertically with positive upwards. With b = -20 a blue line runs
    // 40 pixels left and the label stands beyond the left end.
    const int32_t l = D::DeltaL, a = D::DeltaA, b = D::DeltaB;
    Axes(g, o, true);
    if (l != 0)
        g.DrawLine(Stylo(l > 0 ? 0xFFFFFFFF : 0xFF000000, 4), UniteStylo::Pixel, o, {o.x() + 2 * l, o.y() - 2 * l});
    if (b != 0) g.DrawLine(Stylo(b > 0 ? 0xFFFFFB00 : 0xFF006AFF, 4), UniteStylo::Pixel, o, {o.x() + 2 * b, o.y()});
    if (a != 0) g.DrawLine(Stylo(a > 0 ? 0xFFFF00FF : 0xFF00FFFF, 4), UniteStylo::Pixel, o, {o.x(), o.y() - 2 * a});
    TexteCtrl(g, o);
    const double x = o.x(), y = o.y();
    // L has one label place, at the upper right, for both signs; a and b put theirs at the end
    // their sign points to. The boxes start beyond the colour marks at the axis ends, so neither
    // covers the other.
    if (l != 0) Etiquette(g, l, {x + 120, y - 113}, {x + 125, y - 111, 30, 20});
    if (b > 0) Etiquette(g, b, {x + 120, y - 10}, {x + 125, y - 8, 20, 20});
    if (b < 0) Etiquette(g, b, {x - 150, y - 10}, {x - 145, y - 8, 30, 20});
    if (a > 0) Etiquette(g, a, {x - 15, y - 135}, {x - 10, y - 133, 20, 20});
    if (a < 0) Etiquette(g, a, {x - 15, y + 115}, {x - 10, y + 117, 30, 20});
    Disque(g, 0xFF006AFF, {x - 110, y - 5});
    Disque(g, 0xFFFFFB00, {x + 100, y - 5});
    Disque(g, 0xFFFF00FF, {x - 5, y - 110});
    Disque(g, 0xFF00FFFF, {x - 5, y + 100});
    DemiDisque(g, {x + 98, y - 108});
}

void AxesTriade(CanvasGraphics& g, QPointF o) {
    // Three arrows 100 pixels long and 120 degrees apart: 86.6 and 50 are 100 times the cosine and
    // sine of 30 degrees. The directions are those on which CalculerTriade projects the drag, so
    // they must change together.
    Fleche(g, Stylo(0xFF00FA00, 2, true), o, {o.x(), o.y() - 100});
    Fleche(g, Stylo(0xFF0000FA, 2, true), o, {o.x() + 86.6, o.y() + 50});
    Fleche(g, Stylo(0xFFFA0000, 2, true), o, {o.x() - 86.6, o.y() + 50});
}

void Pastille(CanvasGraphics& g, QPointF o) {
    const QRectF r(o.x() - 30, o.y() - 30, 60, 60);
    // The left half is white whatever the values, as a reference for the tint on the right.
    if (const std::optional<QColor> c = CouleurPastille(D::CorrectionRouge, D::CorrectionVert, D::CorrectionBleu))
        g.FillPath(QBrush(*c), Part(r, -90, 180));
    g.FillPath(QBrush(Qt::white), Part(r, 90, 180));
    g.DrawPath(Noir1(), UniteStylo::Pixel, Part(r, -90, 180));
    g.DrawPath(Noir1(), UniteStylo::Pixel, Part(r, 90, 180));
}

void TriadeGamma(CanvasGraphics& g, QPointF o) {
    AxesTriade(g, o);
    Fleche(g, Stylo(0xFF000000, 1, true), {o.x() - 100, o.y() + 100}, {o.x() + 100, o.y() - 100});
    TexteCtrl(g, o);
    DemiDisque(g, {o.x() + 98, o.y() - 108});
    Pastille(g, o);
    // Drawn after the swatch, which would otherwise hide the first 30 pixels around the origin.
    // Two pixels per unit here; the saturation line in TriadeSaturation uses one.
    LigneValeur(g, o, 2.0 * D::Gamma.load());
}

void TriadeSaturation(CanvasGraphics& g, QPointF o) {
    AxesTriade(g, o);
    Fleche(g, Stylo(0xFF000000, 1, true), {o.x() - 100, o.y() + 100}, {o.x() + 100, o.y() - 100});
    TexteCtrl(g, o);
    // Three overlapping discs, red, green and blue, mark the saturation end of the diagonal.
    Disque(g, 0xFFF00000, {o.x() + 100, o.y() - 110});
    Disque(g, 0xFF009600, {o.x() + 105, o.y() - 119});
    Disque(g, 0xFF0000FF, {o.x() + 110, o.y() - 110});
    Pastille(g, o);
    LigneValeur(g, o, D::Saturation.load());
}

// ---------------------------------------------------------------------------
// Preview
// ---------------------------------------------------------------------------

bool BalanceLabChoisie() { return D::FamilleFiltre == 0 && D::FiltreCourant == 1; }

bool SondeApercu(bool SansSonde) {
    // The probe belongs to the CIELAB balance alone: it needs the filter sub-mode, that filter
    // chosen and its sampling flag on, and the caller can still suppress it.
    return !SansSonde && vb::IsTrue(D::EchantillonBalance) && D::SousModeOutil == tool_modes::RetoucheFiltre &&
           BalanceLabChoisie();
}

// The colour of the last presented frame at the probe's sampling point.
QRgb EchantillonPresente() {
    const QImage image = mod_Tracer::ImagePresentee();
    const QPoint p = mod_Tracer::PointEchantillonSonde(D::GraphicsCanvas.Taille().height(), D::CentreSondeX,
                                                       D::CentreSondeY);
    // A sampling point outside the frame, or no frame at all, gives black, which
    // CouleurSondeApercu reads as no colour stored.
    return image.valid(p) ? image.pixel(p) : qRgb(0, 0, 0);
}

// qRgb sets full opacity, so a stored colour compares equal to another qRgb value by its three
// channels alone.
QRgb Stockee() { return qRgb(D::SondeRouge, D::SondeVert, D::SondeBleu); }
void Stocker(QRgb c) {
    D::SondeRouge = qRed(c);
    D::SondeVert = qGreen(c);
    D::SondeBleu = qBlue(c);
}

} // namespace

int32_t GizmoFiltre() {
    if (!vb::IsTrue(D::SourisEnfoncee)) return 0;
    // Only the two choices tested with this flag, filters 3 and 4 of family 0, depend on it; the
    // others show their gizmo as soon as the button is down.
    const bool lab = vb::IsTrue(D::ReglageFiltreSouris);
    if (D::FamilleFiltre == 0 && D::FiltreCourant == 0) return 1;
    if (BalanceLabChoisie()) return 2;
    if (D::FamilleFiltre == 7 && D::FiltreEffet == 7) return 3;
    if ((D::FamilleFiltre == 7 && D::FiltreEffet == 6) || (D::FamilleFiltre == 0 && D::FiltreCourant == 3 && lab))
        return 4;
    if (D::FamilleFiltre == 0 && D::FiltreCourant == 4 && lab) return 5;
    return 0;
}

std::optional<QColor> CouleurPastille(int32_t rouge, int32_t vert, int32_t bleu) {
    // The strongest positive channel lands on 255 and the others fall by 5 per unit of it: (20, 0,
    // 0) gives m = 100 and the light red (255, 155, 155), and three zeros give white. A negative
    // channel counts as 0 beside a positive one. Beyond 51 the base 255 - m goes below 0, and with
    // all three negative it exceeds 255: no colour in the latter case, nor in the former unless
    // all channels share the maximum.
    const int32_t m = 5 * std::max({rouge, vert, bleu});
    const auto part = [m](int32_t v) { return 255 - m + (v > 0 ? 5 * v : 0); };
    const int32_t r = part(rouge), v = part(vert), b = part(bleu);
    const auto octet = [](int32_t c) { return c >= 0 && c <= 255; };
    if (!octet(r) || !octet(v) || !octet(b)) return std::nullopt;
    return QColor(r, v, b, 255);
}

void DessinerGizmo(CanvasGraphics& g) {
    if (vb::IsTrue(D::MasquerGizmo)) return;
    const int32_t rang = GizmoFiltre();
    if (rang == 0) return;
    // The gizmo reaches over 100 pixels from the press point, so it must not stay cut to the clip
    // of the previewed object.
    g.ResetClip();
    const QPointF o(D::SourisDepartX, D::SourisDepartY);
    switch (rang) {
    case 1: CroixLumiere(g, o); break;
    case 2: BalanceLab(g, o); break;
    case 3:
        AxesTriade(g, o);
        Pastille(g, o);
        break;
    case 4: TriadeGamma(g, o); break;
    default: TriadeSaturation(g, o); break;
    }
}

QRgb CouleurSondeApercu(QRgb fraiche) {
    const bool neutre = D::DeltaL == 0 && D::DeltaA == 0 && D::DeltaB == 0 && D::DeltaLPrecedent == 0 &&
                        D::DeltaAPrecedent == 0 && D::DeltaBPrecedent == 0;
    // Pure black stands for "nothing stored yet", so a sample that really is black is taken afresh
    // each time.
    const bool noire = qRgb(0, 0, 0) == Stockee();
    // With all present and previous shifts at 0 the stored colour wins, even during the reduced
    // preview. Once a shift is set, that preview replaces it with the fresh sample at each frame,
    // and the full-size picture then shows the last one kept.
    if (neutre && !noire) return Stockee();
    if (vb::IsTrue(D::ApercuRapide)) {
        D::SondeMemorisee = vb::True;
        Stocker(fraiche);
        return fraiche;
    }
    return noire ? fraiche : Stockee();
}

void DessinerApercuFiltre(bool SansSonde, bool ImageTravailForcee) {
    if (D::SauterApercu) {
        D::SauterApercu = false;
        return;
    }
    mod_Tracer::SurcoucheApercu surcouche;
    surcouche.gizmo = DessinerGizmo;
    // The sample is read before the redraw, while the last presented frame is still the one on
    // show.
    if (SondeApercu(SansSonde)) surcouche.couleurSonde = CouleurSondeApercu(EchantillonPresente());
    if (vb::IsTrue(D::ApercuDesactive)) {
        // The untouched picture is made for this frame only.
        mod_PreparationFinir::CreerImageDepuisPixels();
        mod_Tracer::RedessinerImageAvec(D::curImageRoot, &surcouche);
        D::curImageRoot = QImage();
        return;
    }
    // Without a reduced copy the working picture is drawn, even in quick preview.
    const bool reduite = vb::IsTrue(D::ApercuRapide) && !ImageTravailForcee && !D::sImage.isNull();
    mod_Tracer::RedessinerImageAvec(reduite ? D::sImage : D::curImage, &surcouche);
}

void DessinerPipette() {
    if (D::VueEnCache.isNull()) return;
    {
        // The lock covers the drawing only: the block ends before AfficherTampon, and the clip
        // reset takes the lock again.
        auto verrou = mod_Tracer::VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        g.ResetTransform();
        g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
        // The cached view is the frame frozen when the probe was grabbed.
        const QPoint p = mod_Tracer::PointEchantillonSonde(g.Taille().height(), D::CentreSondeX, D::CentreSondeY);
        const QRgb c = D::VueEnCache.valid(p) ? D::VueEnCache.pixel(p) : qRgb(0, 0, 0);
        Stocker(c);
        D::SondeLue = vb::True;
        mod_Tracer::DessinerSonde(c);
        g.ResetTransform();
    }
    mod_Tracer::AfficherTampon();
    auto verrou = mod_Tracer::VerrouCanvas();
    D::GraphicsCanvas.ResetClip();
}

void DessinerMarqueurCentre() {
    if (D::VueEnCache.isNull()) return;
    {
        auto verrou = mod_Tracer::VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        g.ResetTransform();
        g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
        // Scale first, then shift: a document point p lands at p x Zoom + offset, the inverse of
        // what DeplacerMarqueurCentre computes. The clip path is set after this, since it is in
        // document coordinates.
        g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
        g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
        const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
        if (objet && objet->Chemin) g.SetClipPath(objet->Chemin->toQPainterPath(), ModeClip::Remplacer);
        if (vb::IsTrue(D::ModeRotationCadre) && D::Zoom > 0) {
            // The guide lines reach 2000 canvas pixels each way at any zoom, whereas the marker,
            // 42 document units wide, grows with it.
            const double x = D::CentreRotationX, y = D::CentreRotationY, l = 2000 / D::Zoom;
            if (!D::ImageCentreRotation.isNull()) g.DrawImage(D::ImageCentreRotation, QRectF(x - 21, y - 21, 42, 42));
            QPen tirets = Noir1();
            tirets.setStyle(Qt::DashLine);
            g.DrawLine(tirets, UniteStylo::Pixel, {x - l, y}, {x + l, y});
            g.DrawLine(tirets, UniteStylo::Pixel, {x, y - l}, {x, y + l});
        }
        g.ResetTransform();
    }
    mod_Tracer::AfficherTampon();
    auto verrou = mod_Tracer::VerrouCanvas();
    // ResetTransform leaves the clip in place, and the canvas is shared: the object's clip would
    // otherwise cut later drawing.
    D::GraphicsCanvas.ResetClip();
}

void DeplacerPipette() {
    const float dx = D::SourisX - float(D::SourisPixelX), dy = D::SourisY - float(D::SourisPixelY);
    if (D::RegionCentreSonde) D::RegionCentreSonde->Translate(dx, dy);
    // The pointer at the middle of the 40 x 60 probe.
    D::CentreSondeX = int32_t(std::nearbyint(D::SourisX - 20));
    // Both coordinates are set before DessinerPipette, which samples and draws at them.
    D::CentreSondeY = int32_t(std::nearbyint(D::SourisY - 30));
    DessinerPipette();
}

void DeplacerMarqueurCentre() {
    // The zoom divides below, so zero or less leaves the marker where it is.
    if (D::Zoom <= 0) return;
    const float z = float(D::Zoom);
    if (D::RegionCentreRotation)
        D::RegionCentreRotation->Translate((D::SourisX - float(D::SourisPixelX)) / z,
                                           (D::SourisY - float(D::SourisPixelY)) / z);
    // Computed from the pointer itself, so rounding does not build up over a drag: at zoom 2 with
    // offset 30, pointer 130 gives 50. The hit region instead adds up the moves, a 10-pixel one
    // shifting it by 5.
    D::CentreRotationX = int32_t(std::nearbyint((D::SourisX - float(D::DecalageX)) / z));
    D::CentreRotationY = int32_t(std::nearbyint((D::SourisY - float(D::DecalageY)) / z));
    DessinerMarqueurCentre();
}

void DefinirCurseurFiltre() {
    mod_Curseur::AppliquerCurseurDessin(vb::IsTrue(D::ReglageFiltreSouris) ? D::CurseurBalanceCouleurs
                                                                           : D::CurseurFleche);
}

void RafraichirApercuFiltre(bool ReinitialiserVueCanal) {
    D::ApercuDesactive = vb::False;
    // Cleared before the test below, so a reset takes the timer route and not the immediate
    // redraw.
    if (ReinitialiserVueCanal) D::AfficherCanal = vb::False;
    if (vb::IsTrue(D::AfficherCanal)) mod_Tracer::RedessinerFiltre();
    else main_window::DemarrerTimerFiltre();
}

} // namespace mod_Filtre
