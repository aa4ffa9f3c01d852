/*
 * Turns one pointer step on a frame handle into a matrix and applies it to the current object or
 * to the whole multi-selection. The two move functions read the pointer state and convert canvas
 * pixels to document units, then pass plain numbers to a builder, which returns false when the
 * step must be dropped. Only after a true result does Appliquer touch the objects. The previous
 * pointer position is only read here, so it has to advance between moves or earlier travel would
 * be applied again.
 */
#include "canvas/input/frame_drags.h"

#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/mod_Matrice.h"
#include "document/mod_Transformation.h"
#include "document/state_transformation.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "platform/gdip_matrix.h"

#include <QTransform>
#include <cmath>
#include <numbers>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace frame_drags {

int32_t AncrePoignee(int32_t poignee) {
    // Handles 1 to 4 run clockwise from the top left corner and 5 to 8 from the top edge. Handle 1
    // thus gives code 3, the bottom right corner, and handle 5 gives 7, the bottom edge.
    static constexpr int32_t ancres[9] = {-1, 3, 4, 0, 1, 7, 8, 5, 6};
    return poignee >= 1 && poignee <= 8 ? ancres[poignee] : -1;
}

namespace {

// Only a shrinking step is refused, so a small frame can still be enlarged: at W = 4, handle 8
// ignores dx = 1 but accepts dx = -1. On a corner, one refused axis drops the whole step. An
// unknown handle is refused too, which lets the caller take any number up to 4 as a corner.
bool PasIgnore(int32_t poignee, float W, float H, float dx, float dy) {
    const bool wPetit = W < 5, hPetit = H < 5;
    switch (poignee) {
    case 1: return (wPetit && dx > 0) || (hPetit && dy > 0);
    case 2: return (wPetit && dx < 0) || (hPetit && dy > 0);
    case 3: return (wPetit && dx < 0) || (hPetit && dy < 0);
    case 4: return (wPetit && dx > 0) || (hPetit && dy < 0);
    case 5: return hPetit && dy > 0;
    case 6: return wPetit && dx < 0;
    case 7: return hPetit && dy < 0;
    case 8: return wPetit && dx > 0;
    default: return true;
    }
}

// Which motion leads a corner drag: true when the horizontal one does.
bool HorizontalMene(int32_t poignee, const RectangleF& c, float dx, float dy, float px, float py, float qx) {
    const float L = c.Gauche, T = c.Haut, W = c.Largeur, H = c.Hauteur;
    const bool verticalPlusGrand = std::fabs(dy) >= std::fabs(dx);
    switch (poignee) {
    case 1:
        // A pointer below the top edge, coming from at most 20 units right of the left edge, is
        // sliding along that side, so the horizontal motion leads whatever the step sizes. The
        // other corners mirror this test.
        if (py > T && qx <= L + 20) return true;
        if (px > L) return false;
        // Equal motions count as vertical.
        return !verticalPlusGrand;
    case 2:
        if (py > T && qx >= L + W - 20) return true;
        if (px < L + W) return false;
        return !verticalPlusGrand;
    case 3:
        if (py < T + H && qx >= L + W - 20) return true;
        if (px < L + W) return false;
        return dx > dy; // signed, unlike the other corners
    default:
        if (py < T + H && qx <= L + 20) return true;
        if (px > L) return false;
        return !verticalPlusGrand;
    }
}

void Appliquer(const QTransform& m) {
    if (D::MultiSelection != 0) {
        // Index 0 is skipped: objects are numbered from 1, and 0 means no current object.
        for (size_t i = 1; i < D::Objets.size(); ++i)
            if (D::Objets[i].Selectionne != 0) mod_Transformation::TransformerObjet(static_cast<int16_t>(i), m, vb::True);
        return;
    }
    mod_Transformation::TransformerObjet(static_cast<int16_t>(D::ObjetCourant), m, vb::True);
}

} // namespace

bool MatriceRedimensionnement(int32_t poignee, const RectangleF& cadre, float dx, float dy, float px, float py,
                              float qx, QTransform& m) {
    const float W = cadre.Largeur, H = cadre.Hauteur;
    if (PasIgnore(poignee, W, H, dx, dy)) return false;
    // A flat frame has no ratio and no scale along its zero side.
    const bool coin = poignee <= 4;
    if ((coin || poignee == 6 || poignee == 8) && W == 0) return false;
    if ((coin || poignee == 5 || poignee == 7) && H == 0) return false;
    // The leading motion replaces the other one so that both scales come out equal. With W = 200,
    // H = 100 and dx = 10 on handle 1, dy becomes 5 and both scales are 0.95. On handles 2 and 4
    // the axes grow in opposite directions, hence the negative s.
    if (coin) {
        const float r = W / H;
        const float s = (poignee == 1 || poignee == 3) ? 1.0f : -1.0f;
        if (HorizontalMene(poignee, cadre, dx, dy, px, py, qx))
            dy = s * dx / r;
        else
            dx = s * dy * r;
    }
    float sx = 1, sy = 1;
    // A left or top handle enlarges the frame when its step is negative, a right or bottom one
    // when it is positive.
    switch (poignee) {
    case 1: sx = 1 - dx / W; sy = 1 - dy / H; break;
    case 2: sx = 1 + dx / W; sy = 1 - dy / H; break;
    case 3: sx = 1 + dx / W; sy = 1 + dy / H; break;
    case 4: sx = 1 - dx / W; sy = 1 + dy / H; break;
    case 5: sy = 1 - dy / H; break;
    case 6: sx = 1 + dx / W; break;
    case 7: sy = 1 + dy / H; break;
    case 8: sx = 1 - dx / W; break;
    default: return false;
    }
    mod_Matrice::RedimensionnerMatriceAncre(m, AncrePoignee(poignee), cadre.Gauche, cadre.Haut, W, H, sx, sy);
    return true;
}

QPointF CentreRotation(const RectangleF& c) {
    // On the blend layer the frame passed in plays no part.
    if (D::ModeOutil == OutilRetouche && D::SousModeOutil == RetoucheFusion)
        return {static_cast<float>(D::CentreRotationX) + 20.0f, static_cast<float>(D::CentreRotationY) - 6.0f};
    const float cx = c.Largeur / 2 + c.Gauche - 0.52f;
    const float cy = c.Hauteur / 2 + c.Haut - 0.52f;
    return {cx, cy};
}

double AnglePoint(double px, double py, double cx, double cy) { return std::atan2(py - cy, -(px - cx)); }

double EcartAngle(double a1, double a0) {
    // For a1 = -3.1 and a0 = 3.1 the raw difference is -6.2, but the result is about 0.083, the
    // short way round.
    double d = std::remainder(a1 - a0, 2 * std::numbers::pi);
    // The remainder can be exactly -pi; it is moved to pi so that a half turn has a single value.
    if (d <= -std::numbers::pi) d += 2 * std::numbers::pi;
    return d;
}

bool MatriceRotation(int32_t poignee, const RectangleF& c, QPointF centre, float px, float py, float qx, float qy,
                     float dx, float dy, QTransform& m) {
    const float L = c.Gauche, T = c.Haut, W = c.Largeur, H = c.Hauteur;
    if (poignee >= 1 && poignee <= 4) {
        const double a1 = AnglePoint(px, py, centre.x(), centre.y());
        const double a0 = AnglePoint(qx, qy, centre.x(), centre.y());
        const double delta = EcartAngle(a1, a0);
        // The sign flips because AnglePoint grows counter-clockwise on the screen, where y points
        // down.
        mod_Matrice::TournerMatricePoint(m, static_cast<float>(-delta), static_cast<float>(centre.x()),
                                         static_cast<float>(centre.y()));
        return true;
    }
    // The skew factor is the edge's step over half the other side, taken
    // directly: a frame flat along one side still skews along the other.
    using qb::MatrixOrder;
    switch (poignee) {
    case 5:
    case 7: {
        if (H == 0) return false;
        // With T = 50, H = 100 and dx = 5 on handle 5, k is -0.1 and the translation below is 10:
        // the top edge moves by 5, the middle line stays and the bottom edge moves by -5.
        const float k = (poignee == 5 ? -2.0f : 2.0f) * dx / H;
        // A tiny but nonzero height can overflow the quotient, and an infinite factor would ruin
        // the objects' coordinates.
        if (!std::isfinite(k)) return false;
        qb::ShearMatrix(m, k, 0, MatrixOrder::Append);
        // Appended after the shear, this cancels the shift at mid-height; the other order would
        // give another matrix.
        qb::TranslateMatrix(m, -(H / 2 + T) * k, 0, MatrixOrder::Append);
        return true;
    }
    case 6:
    case 8: {
        if (W == 0) return false;
        // The sign is opposite to the top handle's because the right edge lies on the positive
        // side of the fixed middle column.
        const float k = (poignee == 6 ? 2.0f : -2.0f) * dy / W;
        if (!std::isfinite(k)) return false;
        qb::ShearMatrix(m, 0, k, MatrixOrder::Append);
        qb::TranslateMatrix(m, 0, -(W / 2 + L) * k, MatrixOrder::Append);
        return true;
    }
    default: return false;
    }
}

void IsInBezierCadreElargirMove(float& x, float& y) {
    if (D::ObjetCourant == 0) return;
    const RectangleF cadre = D::CadreSelection;
    const float dx = (x - static_cast<float>(D::SourisPixelX)) / D::Zoom;
    const float dy = (y - static_cast<float>(D::SourisPixelY)) / D::Zoom;
    if (D::TypePoignee != PoigneeContour) return;
    // Positions need the canvas offset removed, while in the steps above it cancels out. At zoom 2
    // and offset 30, a move from x = 120 to 130 gives qx = 45, px = 50 and dx = 5.
    const float px = (x - D::DecalageX) / D::Zoom, py = (y - D::DecalageY) / D::Zoom;
    const float qx = (static_cast<float>(D::SourisPixelX) - D::DecalageX) / D::Zoom;
    QTransform m;
    if (!MatriceRedimensionnement(D::PoigneeSurvolee, cadre, dx, dy, px, py, qx, m)) return;
    Appliquer(m);
}

void IsInBezierCadreRotateMove(float& x, float& y) {
    if (D::ObjetCourant == 0) return;
    const RectangleF cadre = D::CadreSelection;
    if (D::TypePoignee != PoigneeContour) return;
    const float px = (x - D::DecalageX) / D::Zoom, py = (y - D::DecalageY) / D::Zoom;
    const float qx = (static_cast<float>(D::SourisPixelX) - D::DecalageX) / D::Zoom;
    const float qy = (static_cast<float>(D::SourisPixelY) - D::DecalageY) / D::Zoom;
    const float dx = (x - static_cast<float>(D::SourisPixelX)) / D::Zoom;
    const float dy = (y - static_cast<float>(D::SourisPixelY)) / D::Zoom;
    QTransform m;
    if (!MatriceRotation(D::PoigneeSurvolee, cadre, CentreRotation(cadre), px, py, qx, qy, dx, dy, m)) return;
    Appliquer(m);
}

} // namespace frame_drags
