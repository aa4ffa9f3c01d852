/*
 * Turns the raw position of a canvas drag into the one stored in SourisX and SourisY, measuring
 * the drag from SourisDepartX and SourisDepartY, which must already hold its start. The rules are
 * tried in a fixed order and the first that applies ends the search: pen under construction, fixed
 * ratio, Shift constraints, guide snapping, free pointer.
 */
#include "canvas/input/pointer_constraints.h"

#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "ui/state_ribbon.h"
#include "document/tool_modes.h"
#include "vector/mod_Bezier.h"
#include "vector/mod_BezierCercle.h"

#include <cmath>
#include <cstdlib>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace pointer_constraints {

// Choice 3 is one over the square root of 2, and choice 5 is 9/16. A result of 0 would flatten the
// box, so callers test for a choice of at least 1 first.
double RapportProportion(int32_t choix) {
    switch (choix) {
    case 1: return 1.0;
    case 2: return 0.75;
    case 3: return 1.0 / 1.4142135623731;
    case 4: return 2.0 / 3.0;
    case 5: return 0.5625;
    default: return 0.0;
    }
}

namespace {

// The drag split into absolute lengths (dx, dy) and directions (sx, sy, each -1, 0 or 1), so that
// a corrected length can be put back on the side the pointer went.
struct Geste {
    float x, y;
    double dx, dy;
    int sx, sy;
};

int Signe(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

Geste Mesurer(float x, float y) {
    const double ex = double(x) - D::SourisDepartX, ey = double(y) - D::SourisDepartY;
    return {x, y, std::fabs(ex), std::fabs(ey), Signe(ex), Signe(ey)};
}

// x follows the pointer, y is the start's moved by v in the pointer's direction.
void GarderX(const Geste& g, double v) {
    D::SourisX = g.x;
    D::SourisY = float(D::SourisDepartY + g.sy * v);
}

void GarderY(const Geste& g, double v) {
    D::SourisY = g.y;
    D::SourisX = float(D::SourisDepartX + g.sx * v);
}

void PointeurLibre(float x, float y) {
    D::SourisX = x;
    D::SourisY = y;
}

// The longer side of the drag follows the pointer and the other is derived; a tie goes to x. From
// (100, 100) to (180, 70) with 0.75, dx is 80, so y moves 60 upwards and the result is (180, 40).
void Rapport(const Geste& g, double r) {
    if (g.dx >= g.dy) GarderX(g, g.dx * r);
    else GarderY(g, g.dy * r);
}

void Carre(const Geste& g) { Rapport(g, 1.0); }

// The library shape's own proportions. A shape without a size has none: the
// pointer stays free rather than dividing by zero.
void ProportionsForme(const Geste& g) {
    // Here the shape, not the drag, picks the leading axis: for a 200 by 100 shape x leads, and a
    // dx of 80 gives a height of 40.
    const double w = D::TailleFormeOutil.width(), h = D::TailleFormeOutil.height();
    if (w > h) GarderX(g, g.dx * h / w);
    else if (h > 0) GarderY(g, g.dy * w / h);
    else PointeurLibre(g.x, g.y);
}

// True means the pen has dealt with the move and no other rule may run.
bool Plume(float x, float y) {
    if (D::ModeOutil != OutilBezier || !vb::IsTrue(D::ConstructionEnCours)) return false;
    float px = x, py = y;
    switch (D::TypeConstructionBezier) {
    case 1:
        if (vb::IsTrue(D::NoeudRelache)) mod_BezierCercle::AimanterAngleCurseur(px, py);
        else mod_Bezier::AjusterPositionCurseur(px, py);
        break;
    case 2: mod_Bezier::AimanterAngleCurseur(px, py); break;
    case 3:
        if (D::NoeudRelache == vb::True) {
            mod_Bezier::AjusterPositionCurseur(px, py);
            break;
        }
        PointeurLibre(x, y);
        break;
    default: PointeurLibre(x, y); break;
    }
    return true;
}

} // namespace

// Shift is compared with exact values, so Shift with Ctrl (3) matches no box or axis rule and goes
// on to the guides or the free pointer.
bool ContraindrePointeur(int16_t Shift, float x, float y, mod_Repere::MarqueursAimantation& marqueurs,
                         int largeur, int hauteur) {
    if (Plume(x, y)) return false;
    const Geste g = Mesurer(x, y);
    const int32_t mode = D::ModeOutil;
    const int32_t choix = D::RatioTrace;
    const bool garder = vb::IsTrue(D::FormeOption9905);
    if (Shift == 0 && (mode == OutilRectangle || mode == OutilCercle) && choix >= 1) {
        Rapport(g, RapportProportion(choix));
        return false;
    }
    if (Shift == 0 && mode == OutilForme && (choix >= 1 || garder)) {
        // The shape's own proportions take precedence over the ribbon's ratio.
        if (garder) ProportionsForme(g);
        else Rapport(g, RapportProportion(choix));
        return false;
    }
    if (Shift == 1 && (mode == OutilRectangle || mode == OutilCercle || mode == OutilTableau)) {
        Carre(g);
        return false;
    }
    if (Shift == 1 && mode == OutilForme) {
        if (vb::IsTrue(D::FormeOption9902)) Carre(g);
        else ProportionsForme(g);
        return false;
    }
    if (Shift == 1 && mode == OutilSelection) {
        // Axis lock: the smaller movement is dropped, so a drag from (50, 50) to (90, 60) stays at
        // y 50.
        if (g.dx >= g.dy) {
            D::SourisX = x;
            D::SourisY = float(D::SourisDepartY);
        } else {
            D::SourisY = y;
            D::SourisX = float(D::SourisDepartX);
        }
        return false;
    }
    if (vb::IsTrue(D::AimantationActive)) {
        float px = x, py = y;
        mod_Repere::AimanterReperes(px, py, marqueurs, largeur, hauteur);
        return true;
    }
    PointeurLibre(x, y);
    return false;
}

} // namespace pointer_constraints
