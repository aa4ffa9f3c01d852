#include "canvas/input/canvas_overlays.h"

#include "core/state_resources.h"
#include "document/tool_modes.h"

namespace D = mod_Declaration;
using namespace tool_modes;

namespace canvas_overlays {

std::optional<QRectF> RectangleElastique(int32_t departX, int32_t departY, float x, float y) {
    const double sx = departX, sy = departY;
    if (x > sx && y > sy) return QRectF(sx, sy, x - sx, y - sy);
    if (x > sx && y < sy) return QRectF(sx, y, x - sx, sy - y);
    if (x < sx && y > sy) return QRectF(x, sy, sx - x, y - sy);
    if (x < sx && y < sy) return QRectF(x, y, sx - x, sy - y);
    return std::nullopt;
}

DispositionCanevas Disposer(QSize canevas, QSize picWait) {
    const int w = canevas.width(), h = canevas.height();
    DispositionCanevas d;
    d.picPreview = QRect(30, 30, 250, 250);
    d.ProgressBar = QRect(0, h - 14, w, 14);
    d.picWait = QPoint(w / 2 - picWait.width() / 2, h / 2 - picWait.height() / 2);
    d.lblFin = QRect(0, h / 2 - 200, w, 500);
    d.BoutonsFermer = QPoint(10, 10);
    return d;
}

Repeinte ChoisirRepeinte() {
    if (D::ModeOutil != OutilRetouche) return Repeinte::Tout;
    switch (D::SousModeOutil) {
    case RetoucheMotif:
    case RetoucheBiseau:
    case RetouchePinceauSimple:
    case RetoucheSeamCarving: return Repeinte::Image;
    case RetoucheDetourage: return Repeinte::ApercuImage;
    case RetouchePinceau:
    case RetoucheFiltre:
    case RetoucheFusion: return Repeinte::VueRetouche;
    default: return Repeinte::Rien;
    }
}

} // namespace canvas_overlays
