/*
 * Two drags on the canvas set the tip's angle and its roundness. The press stores the start values
 * and raises the drag's flag, each move computes the new value from the whole distance since the
 * press, and the release redraws the canvas and then the cursor pane. The start values are shared
 * by both drags, so a drag's Debuter call has to come before its moves.
 */
#include "brushes/mod_PinceauAngle.h"

#include "brushes/mod_Curseur.h"
#include "brushes/state_brushes.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Curseur.h"
#include "ui/state_dialogs.h"
#include "vector/mod_DetourageSelection.h"

#include <algorithm>

namespace mod_PinceauAngle {

namespace D = mod_Declaration;

namespace {

// The values at the press; each move measures from them.
float g_angleDepart = 0;
int32_t g_rondeurDepart = 100;

constexpr float kDeuxPiSimple = 6.2831855f;
constexpr double kDeuxPi = 6.28318530717958;

void Fleche() { mod_Curseur::AppliquerCurseurDessin(D::CurseurFleche); }

// Both drags divide by this, so a zoom of zero or less counts as 1.
double Zoom() { return D::Zoom > 0 ? double(D::Zoom) : 1.0; }

void FinDeGlissement() {
    mod_Tracer::Redessiner(true);
    mod_Tracer::RedessinerImage();
}

} // namespace

// With a diameter of 40, c is 20: the ellipse fills 0 to 40 and the axis runs from -20 to 60, its
// head starting at 50.
QPainterPath ContourAxe(int32_t diametre) {
    const double d = diametre;
    const double c = vb::IntDiv(diametre, 2);
    QPainterPath p;
    p.setFillRule(Qt::OddEvenFill);
    p.addEllipse(QRectF(c - c, c - c, d, d));
    p.moveTo(c - c - 20, c);
    p.lineTo(c + c + 20, c);
    p.moveTo(c + c + 10, c - 10);
    p.lineTo(c + c + 20, c);
    p.moveTo(c + c + 10, c + 10);
    p.lineTo(c + c + 20, c);
    return p;
}

void DebuterRotationCurseur() {
    Fleche();
    D::ChangementRotation = vb::True;
    g_angleDepart = D::AnglePinceau;
    mod_DetourageSelection::RafraichirCalque();
}

void DebuterEllipseCurseur() {
    Fleche();
    D::ChangementEllipse = vb::True;
    g_angleDepart = D::AnglePinceau;
    g_rondeurDepart = D::RapportEllipsePinceau;
    mod_DetourageSelection::RafraichirCalque();
}

void DeplacerEllipseCurseur() {
    Fleche();
    if (!vb::IsTrue(D::SourisEnfoncee)) return;
    D::ChangementEllipse = vb::True;
    // Half a unit per pixel at zoom 1: from 60, a drag of 100 pixels right at zoom 2 gives 85. The
    // clamp precedes the conversion to an integer.
    const double r = vb::RoundHalfEven((D::SourisX - D::SourisDepartX) * 0.5 / Zoom() + g_rondeurDepart);
    D::RapportEllipsePinceau = int32_t(std::clamp(r, 2.0, 100.0));
    mod_Curseur::DessinerFormeCurseur(ContourAxe(D::TaillePinceau));
}

void DeplacerRotationCurseur() {
    Fleche();
    if (!vb::IsTrue(D::SourisEnfoncee)) return;
    D::ChangementRotation = vb::True;
    const float a = g_angleDepart + float((D::SourisX - D::SourisDepartX) * -0.04 / Zoom());
    if (a < -10000) D::AnglePinceau = 0;
    else if (a > 100000) D::AnglePinceau = kDeuxPiSimple;
    else D::AnglePinceau = a;
    // Brings the angle back by a turn: 50 pixels right at zoom 1 subtract 2 radians, so 0.5
    // becomes -1.5, then about 4.78.
    if (D::AnglePinceau < 0) D::AnglePinceau = float(D::AnglePinceau + kDeuxPi);
    if (D::AnglePinceau > kDeuxPiSimple) D::AnglePinceau = float(D::AnglePinceau - kDeuxPi);
    mod_Curseur::DessinerFormeCurseur(ContourAxe(D::TaillePinceau));
}

void TerminerRotationCurseur() {
    FinDeGlissement();
    D::ChangementRotation = vb::False;
    frm_Curseur::TracerPicCurseur();
}

void TerminerEllipseCurseur() {
    FinDeGlissement();
    D::ChangementEllipse = vb::False;
    frm_Curseur::CreerPoigneesCurseur();
    frm_Curseur::TracerPicCurseur();
}

} // namespace mod_PinceauAngle
