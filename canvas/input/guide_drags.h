// Live feedback of the drags that run under the drag overlay: the line of a
// guide being dragged, and the magnetised move of an object (its drag frame
// and the read-out of the frame's position in the page unit). Nothing is
// redrawn on the canvas; the window moves its overlay marks by these values.
#ifndef CANVAS_INPUT_GUIDE_DRAGS_H
#define CANVAS_INPUT_GUIDE_DRAGS_H

#include <QLineF>
#include <QPointF>
#include <QString>
#include <cstdint>

namespace guide_drags {

// The line of a vertical guide through the pointer's x over the canvas
// height, and of a horizontal guide through its y over the canvas width. The
// guide drags follow the raw pointer: no snapping.
QLineF LigneRepereV(float x, int hauteurCanevas);
QLineF LigneRepereH(float y, int largeurCanevas);

struct DeplacementAimante {
    // How far the drag frame moves (the snapped step from the previous pointer).
    QPointF Pas;
    // Top-left corner of the read-out box: 14 pixels right of and 30 above the pointer.
    QPointF PositionLecture;
    // The read-out, when the page has a size to measure it by.
    bool LectureValide = false;
    int32_t X = 0, Y = 0;
    QString TexteX, TexteY;
};

// The magnetised move step: x and y are replaced by the snapped pointer
// (mod_Declaration::SourisX, SourisY), which the object drag then uses.
DeplacementAimante IsInMagnetMove(float& x, float& y);

// The read-out value of one axis: ((pointer + 0.4 - grab offset - view
// offset) / zoom - page edge) * (page size in the unit / page size in
// pixels), rounded halves to even; -1 reads as 0.
int32_t ValeurLecture(float pointeur, float decalageSaisie, float decalageVue, float zoom, int32_t bordPage,
                      float tailleUnite, int32_t taillePixels);

} // namespace guide_drags

#endif
