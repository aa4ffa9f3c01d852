// The canvas's overlays, as plain values the main window applies to its
// controls: the rubber band of a selection drag, the layout of the canvas's
// own children, and which view a repaint of the canvas draws; and the
// geometry of the shape being dragged out, which mod_Tracer's shape
// overlays (DessinerFormeEnCours, DessinerRectangleElastique,
// DessinerLigneElastique, DessinerPlumeElastique) draw.
#ifndef CANVAS_INPUT_CANVAS_OVERLAYS_H
#define CANVAS_INPUT_CANVAS_OVERLAYS_H

#include <QRect>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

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

// The rectangle spanned by the drag start and the pointer (canvas pixels), in
// document units; none when the pointer is level with the start on an axis.
std::optional<QRectF> RectangleGlisseDocument(int32_t departX, int32_t departY, float x, float y);

// Turn of the library shape for a drag from the start to the pointer
// (canvas pixels): a quarter or half turn by the quadrant and the dominant
// direction, an eighth with Shift; 0 when level or when the shape must not turn.
double AngleFormeOutil(int32_t departX, int32_t departY, float x, float y, bool majuscule, bool orienter, bool fixe);

// The library shape turned by the angle and fitted into the drag rectangle
// (document units), as the release will create it; none when the tool holds
// no shape.
std::optional<QPainterPath> FormeOutilPlacee(const QPainterPath& forme, QSizeF taille, double angle,
                                             const QRectF& cible);

// The 2n vertices of the star dragged from the start to the pointer (canvas
// pixels): the centre is the start in document units, the outer radius the
// pointer's travel in canvas pixels, the inner radius half of it.
std::vector<QPointF> SommetsEtoile(int32_t departX, int32_t departY, float x, float y, int32_t branches);

// Orientation of the calligraphy nib: -1 when the nib turns with the stroke
// and the pointer (canvas Y, converted to document units) is not above the
// stroke's last point (DernierPointY, document units); otherwise 1.
int32_t SensPlume(float sourisY);

// The ends of the calligraphy nib at the pointer (document units), by the
// nib angle and the orientation s (1 or -1).
std::pair<QPointF, QPointF> ExtremitesPlume(QPointF pointeur, double anglePlume, int32_t s);

} // namespace canvas_overlays

#endif
