// The main window's share of canvas input: the drag and freeze overlays over
// the canvas, the canvas's repaint and layout, the object frames, the
// position panel closed for a while by a tool, and the drag steps of guides
// and magnetised moves. The values come from the plain modules beside this
// file; here they are applied to the window's controls.
#include "ui/frm_SVG.h"

#include "canvas/input/canvas_overlays.h"
#include "canvas/input/guide_drags.h"
#include "canvas/input/object_frames.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "document/state_editing.h"
#include "platform/not_built.h"
#include "ui/tool_switch.h"

#include <QFrame>
#include <QLabel>
#include <cmath>

namespace D = mod_Declaration;

namespace {

int Arrondi(double v) { return int(std::lround(v)); }

QFrame* CreerCadre(QWidget* parent, const QString& style) {
    auto* cadre = new QFrame(parent);
    cadre->setAttribute(Qt::WA_TransparentForMouseEvents);
    cadre->setStyleSheet(style);
    cadre->hide();
    return cadre;
}

// A horizontal or vertical line (canvas pixels) shown as a thin frame.
void PlacerLigne(QFrame* frame, const QLineF& ligne) {
    const QRectF r = QRectF(ligne.p1(), ligne.p2()).normalized();
    frame->setGeometry(Arrondi(r.left()), Arrondi(r.top()), std::max(1, Arrondi(r.width())),
                       std::max(1, Arrondi(r.height())));
    frame->show();
    frame->raise();
}

} // namespace

// The drag overlay lies over the canvas and holds the marks that move during
// a drag: the guide line, the two snapping markers, the rubber band, the
// frame of a magnetised move and its read-out.
void frm_SVG::CreerCalquesCanevas() {
    picDrag = new QLabel(picDraw);
    picDrag->setObjectName(QStringLiteral("picDrag"));
    picDrag->hide();
    for (QFrame* ligne : {LineDrag, ShapeHitX, ShapeHitY}) ligne->setParent(picDrag);
    ShapeSelection = CreerCadre(picDrag, QStringLiteral("border: 1px dashed #000000;"));
    ShapeDrag = CreerCadre(picDrag, QStringLiteral("border: 1px solid #0078d7;"));
    picXY = CreerCadre(picDrag, QStringLiteral("background: #ffffe1; border: 1px solid #808080;"));
    picXY->resize(70, 34);
    lblX = new QLabel(picXY);
    lblX->setGeometry(4, 2, 64, 15);
    lblY = new QLabel(picXY);
    lblY->setGeometry(4, 17, 64, 15);
}

// ---------------------------------------------------------------------------
// Overlays
// ---------------------------------------------------------------------------

void frm_SVG::SetPicDrag() {
    picDrag->setGeometry(0, 0, picDraw->width(), picDraw->height());
    picDrag->setPixmap(picDraw->grab());
    picDrag->show();
    picDrag->raise();
    picDrag->repaint();
}

// The canvas shows the presented picture, which no redraw changed while the
// overlay covered it: hiding the overlay leaves that same picture until the
// next redraw covers it.
void frm_SVG::UnSetPicDrag() {
    picDrag->hide();
    picDrag->clear();
}

void frm_SVG::SetDragSelection() {
    const auto r = canvas_overlays::RectangleElastique(D::SourisDepartX, D::SourisDepartY, D::SourisX, D::SourisY);
    if (!r) return;
    ShapeSelection->setGeometry(Arrondi(r->left()), Arrondi(r->top()), Arrondi(r->width()), Arrondi(r->height()));
}

void frm_SVG::FigerPicDraw() {
    picSave->setGeometry(0, 0, picDraw->width(), picDraw->height());
    Shape->setGeometry(0, 0, 0, 0);
    picSave->setPixmap(picDraw->grab());
    picSave->show();
    picSave->raise();
}

// The canvas keeps no background picture of its own besides the presented
// one, so there is nothing to empty.
void frm_SVG::IniPicDraw() {}

void frm_SVG::picDraw_Paint() {
    using canvas_overlays::Repeinte;
    switch (canvas_overlays::ChoisirRepeinte()) {
    case Repeinte::Tout: mod_Tracer::Redessiner(false); break;
    case Repeinte::Image: mod_Tracer::RedessinerImage(); break;
    case Repeinte::ApercuImage: mod_Tracer::RedessinerApercuImage(); break;
    // The brush, filter and blend-layer views come with picture editing.
    case Repeinte::VueRetouche: QB_NOT_BUILT(); break;
    case Repeinte::Rien: break;
    }
}

// The preview box and the closing notice lie on the canvas; the progress
// bar lives in the status bar here.
void frm_SVG::picDraw_Resize(QSize taille) {
    const canvas_overlays::DispositionCanevas d = canvas_overlays::Disposer(taille, QSize());
    if (picPreview) picPreview->setGeometry(d.picPreview);
    if (lblFin) lblFin->setGeometry(d.lblFin);
}

// ---------------------------------------------------------------------------
// Object frames and the position panel
// ---------------------------------------------------------------------------

void frm_SVG::ReCalculAllCadres() { object_frames::ReCalculAllCadres(); }
void frm_SVG::ReCalculCadres(int16_t& index) { object_frames::ReCalculCadres(index); }
void frm_SVG::SetLTWHTemporay() { tool_switch::SetLTWHTemporay(); }
void frm_SVG::ReOpenLTWHTemporary() { tool_switch::ReOpenLTWHTemporary(this); }

// ---------------------------------------------------------------------------
// Drag steps under the drag overlay
// ---------------------------------------------------------------------------

void frm_SVG::IsInRepereRVMove(float& x, float&) { PlacerLigne(LineDrag, guide_drags::LigneRepereV(x, picDraw->height())); }

void frm_SVG::IsInRepereRHMove(float&, float& y) { PlacerLigne(LineDrag, guide_drags::LigneRepereH(y, picDraw->width())); }

void frm_SVG::IsInMagnetMove(float& x, float& y) {
    const guide_drags::DeplacementAimante d = guide_drags::IsInMagnetMove(x, y);
    PositionShapeDrag += d.Pas;
    ShapeDrag->move(Arrondi(PositionShapeDrag.x()), Arrondi(PositionShapeDrag.y()));
    picXY->move(Arrondi(d.PositionLecture.x()), Arrondi(d.PositionLecture.y()));
    if (!d.LectureValide) return;
    lblX->setText(d.TexteX);
    lblY->setText(d.TexteY);
}
