/*
 * Applies a corrective brush at the pointer and lets a drag turn the angle it works with.
 * AppliquerCorrecteur maps the last two pointer positions to picture pixels, hands the newer one
 * to Corriger, which runs BR_Correcteur on the working picture, then redraws the area around both.
 * AngleCorrecteur is shared by the strokes, the outline and the slider. A turn goes through
 * DebuterRotation, then DessinerCurseurCorrecteur on each move, then TerminerRotation.
 */
#include "brushes/mod_Correcteur.h"

#include "brushes/brush_stroke.h"
#include "brushes/brush_view.h"
#include "brushes/mod_Brosse.h"
#include "brushes/state_brushes.h"
#include "brushes/state_stroke.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_Matrice.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "platform/slider.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/frm_Controles.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "vector/mod_DetourageSelection.h"

#include <QPainterPath>
#include <array>
#include <cmath>

namespace mod_Correcteur {

namespace D = mod_Declaration;

namespace {

constexpr double Pi = 3.14159265358979;

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
double N(double v) { return std::nearbyint(v); }

// The threshold slider (0 to 40, 20 at start), read at every step.
double Seuil() {
    const frm_Controles* c = frm_Controles::Instance();
    return c && c->SliderCorrecteurSeuil ? c->SliderCorrecteurSeuil->Position() : 20.0;
}

bool Conforme(const QImage& i) {
    return i.format() == QImage::Format_ARGB32 && i.width() == D::ImageLargeur && i.height() == D::ImageHauteur;
}

// One application at the pixel (x, y), in place in the working picture; the
// untouched copy gives the colours the threshold compares.
void Corriger(int32_t x, int32_t y, int32_t r) {
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    if (!Conforme(D::curImage) || !Conforme(D::curImageRoot)) return;
    // The tip mask must hold a square of 2r by 2r pixels at four bytes each; with a smaller one
    // the step is skipped.
    if (D::MasqueCurseur.size() < size_t(2 * r) * size_t(2 * r) * 4) return;
    const int32_t gauche = std::max(x - r, 0), haut = std::max(y - r, 0);
    const int32_t droite = std::min(x + r, w - 1), bas = std::min(y + r, h - 1);
    if (droite <= gauche || bas <= haut) return;
    const bool limite = vb::IsTrue(D::SelectionPresente) && vb::IsTrue(D::Option3001);
    const bool masquePret = D::PixelSelected.size() >= size_t(w) * size_t(h) * 4;
    // Limited to a selection whose mask is missing: nothing may be changed.
    if (limite && !masquePret) return;
    D::curImageGraphics.reset();
    // The slider runs opposite to the tolerance: 40 gives 0, 20 gives 20, 0 gives 40.
    const int32_t tolerance = int32_t(N(40 - Seuil()));
    // The box is passed as offsets from the centre. With x 5 and r 10 in a wide enough picture,
    // the left edge is cut at 0 and passed as -5, while the right one is passed as 10.
    BR_Correcteur(D::curImageRoot.constBits(), D::curImage.bits(), D::MasqueCurseur.data(),
                  masquePret ? D::PixelSelected.data() : nullptr, tolerance, brush_stroke::TableNormalisation().data(), 1.0f, w, h,
                  x, y, gauche - x, haut - y, droite - x, bas - y, r, D::AngleCorrecteur.load(), limite ? 1 : 0);
}

// The tip outline at q (frame units) with its line towards the source, over
// the cached view.
void DessinerContour(QPointF q, double angle) {
    const double d = D::TaillePinceau;
    // At least 1 percent, so the division by f further down does not meet zero.
    const double f = std::max(1, D::RapportEllipsePinceau) / 100.0;
    const double hc = vb::IntDiv(vb::CLng(d * D::RapportEllipsePinceau), 100);
    const double r = vb::IntDiv(vb::CLng(d), 2);
    QPainterPath chemin;
    chemin.addEllipse(QRectF(0, 0, d, d));
    QTransform m = QTransform::fromScale(1, f);
    mod_Matrice::TournerMatricePoint(m, -D::AnglePinceau, float(r), float(r * f));
    m *= QTransform::fromTranslate(q.x() - d / 2, q.y() - hc / 2);
    chemin = m.map(chemin);
    const QPointF centre = chemin.boundingRect().center();
    chemin.moveTo(centre);
    // hc / f brings the height back to about the diameter, so the line keeps about the same length
    // at every angle: d 20 at 50 percent gives 10 / 0.5 = 20. The minus sign is there because y
    // grows downwards.
    chemin.lineTo(centre + QPointF(d * std::cos(angle), -hc * std::sin(angle) / f));
    {
        auto verrou = mod_Tracer::VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        g.ResetTransform();
        if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
        brush_view::AppliquerVueObjet(g, brush_view::ObjetCourant());
        g.DrawPath(QPen(Qt::white, 2), UniteStylo::Pixel, chemin);
        g.DrawPath(QPen(Qt::black, 1), UniteStylo::Pixel, chemin);
        g.ResetTransform();
        g.ResetClip();
    }
    mod_Tracer::AfficherTampon();
}

} // namespace

void AppliquerCorrecteur() {
    const QPointF p0 = brush_view::VersImage(QPointF(D::SourisPrecedenteX, D::SourisPrecedenteY));
    const QPointF p1 = brush_view::VersImage(QPointF(D::SourisX, D::SourisY));
    // Slow moves add up until the pointer is more than one frame unit away.
    if (std::fabs(p1.x() - p0.x()) <= 1 && std::fabs(p1.y() - p0.y()) <= 1) return;
    // Half the tip in pixels: size 20 at scale 1.5 gives 30 / 2 = 15. A tiny tip is raised to 1,
    // since 0 would leave Corriger an empty box.
    int32_t r = int32_t(N(double(D::EchelleImageX) * D::TaillePinceau)) / 2;
    if (r == 0) r = 1;
    const double pd = vb::IsTrue(D::DispersionPression) ? double(D::PressionStylet) : 1.0;
    const double marge = 1.1 * r + pd * D::NiveauDispersion;
    const auto pixels = [](QPointF p) {
        return QPoint(int32_t(N((p.x() - D::ImagePositionX) * D::EchelleImageX)),
                      int32_t(N((p.y() - D::ImagePositionY) * D::EchelleImageY)));
    };
    const QPoint a = pixels(p0), b = pixels(p1);
    Corriger(b.x(), b.y(), r);
    const int32_t gauche = int32_t(N(std::min(a.x(), b.x()) - marge)), haut = int32_t(N(std::min(a.y(), b.y()) - marge));
    const int32_t droite = int32_t(N(std::max(a.x(), b.x()) + marge)), bas = int32_t(N(std::max(a.y(), b.y()) + marge));
    const QRect zone = QRect(QPoint(gauche, haut), QPoint(droite - 1, bas - 1))
                           .intersected(QRect(0, 0, D::ImageLargeur - 1, D::ImageHauteur - 1));
    D::PremierPointFait = vb::True;
    mod_Brosse::RedessinerImage(zone);
    // Moved on only after an applied step; doing it before the distance test would lose slow
    // moves.
    D::SourisPrecedenteX = int32_t(N(D::SourisX));
    D::SourisPrecedenteY = int32_t(N(D::SourisY));
}

void DebuterRotation() {
    D::RotationCorrecteur = vb::True;
    D::AngleCorrecteurDepart = D::AngleCorrecteur.load();
    mod_DetourageSelection::RafraichirCalque();
}

void DessinerCurseurCorrecteur() {
    if (!vb::IsTrue(D::SourisEnfoncee)) return;
    D::RotationCorrecteur = vb::True;
    const float zoom = D::Zoom != 0 ? D::Zoom : 1.0f;
    // Measured from the press, not from the previous move. At zoom 1 a drag of 25 pixels to the
    // right turns by -1 radian: from 0.5 it reaches -0.5, and adding a full turn stores about
    // 5.78. A higher zoom makes the turn finer.
    const float delta = -0.04f * (D::SourisX - float(D::SourisDepartX)) / zoom;
    float a = D::AngleCorrecteurDepart + delta;
    if (a < -10000) a = 0;
    if (a > 100000) a = float(2 * Pi);
    if (a < 0) a += float(2 * Pi);
    if (a > float(2 * Pi)) a -= float(2 * Pi);
    D::AngleCorrecteur = a;
    DessinerContour(brush_view::VersImage(QPointF(D::SourisDepartX, D::SourisDepartY)), a);
}

void TerminerRotation() {
    D::ReglageEnCours = vb::True;
    // The slider gets whole degrees, rounded down: 1 radian, 57.29 degrees, becomes 57.
    // ReglageEnCours is raised just around this call, marking the change as made by the program.
    if (frm_Controles* c = frm_Controles::Instance(); c && c->SliderCorrecteurAngle)
        c->SliderCorrecteurAngle->SetPosition(std::floor(double(D::AngleCorrecteur.load()) * 180 / Pi));
    D::ReglageEnCours = vb::False;
    mod_Tracer::Redessiner(true);
    mod_Tracer::RedessinerImage();
    D::RotationCorrecteur = vb::False;
}

void DessinerApercuCorrecteur() {
    const QPointF q(D::SourisDepartX, D::SourisDepartY);
    float dessine = 0;
    // The angle can change while the outline is being drawn, so the drawing repeats until the
    // angle shown is the current one. At least one pass runs.
    do {
        dessine = D::AngleCorrecteur.load();
        DessinerContour(q, dessine);
    } while (dessine != D::AngleCorrecteur.load());
}

} // namespace mod_Correcteur
