// The canvas's overlays, as plain values the main window applies to its
// controls: the rubber band of a selection drag, the layout of the canvas's
// own children, and which view a repaint of the canvas draws.
#ifndef CANVAS_INPUT_CANVAS_OVERLAYS_H
#define CANVAS_INPUT_CANVAS_OVERLAYS_H

#include <QRect>
#include <QRectF>
#include <QSize>
#include <cstdint>
#include <optional>

namespace canvas_overlays {

// The rubber band between the drag start and the pointer (canvas pixels),
// by the pointer's quadrant. On the start's row or column there is none: the
// band keeps its previous place and size.
std::optional<QRectF> RectangleElastique(int32_t departX, int32_t departY, float x, float y);

// Places of the canvas's children for a canvas of that size (pixels); the
// waiting box keeps its size and is centred.
struct DispositionCanevas {
    QRect picPreview;
    QRect ProgressBar;
    QPoint picWait;
    QRect lblFin;
    QPoint BoutonsFermer; // cmdFermerEditMask and cmdFermerEditFusion
};
DispositionCanevas Disposer(QSize canevas, QSize picWait);

// What a repaint of the canvas draws in the current tool mode and sub-mode.
enum class Repeinte {
    Rien,
    Tout,           // mod_Tracer::Redessiner(false)
    Image,          // the picture view of picture editing
    ApercuImage,    // the cut-out preview
    VueRetouche,    // brush, filter and blend-layer views of picture editing
};
Repeinte ChoisirRepeinte();

} // namespace canvas_overlays

#endif
