// The rulers above and left of the canvas: ticks and numbers for the page
// rectangle under the current view, the marks that follow the pointer, and
// the guides pulled out of them onto the canvas.
#ifndef UI_RULERS_H
#define UI_RULERS_H

#include <QFrame>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <cstdint>

// One ruler (RulerH, RulerV): a 20-pixel strip whose coordinate along it
// equals the canvas coordinate, with its position mark.
class Regle : public QWidget {
public:
    explicit Regle(Qt::Orientation orientation, QWidget* parent = nullptr);
    Qt::Orientation Orientation() const { return orientation_; }
    // The drawing, sized to the ruler.
    QImage& Image();
    QFrame* Position() const { return position_; } // RulerHPosition / RulerVPosition

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Qt::Orientation orientation_;
    QImage image_;
    QFrame* position_;
};

namespace rulers {

// frm_SVG.SetRulerUnitW / SetRulerUnitH: major tick spacing in canvas pixels
// from the canvas pixels per page unit.
float SetRulerUnitW(float unite);
float SetRulerUnitH(float unite);
// frm_SVG.DrawRuler: redraws both rulers whole.
void DrawRuler(Regle& rulerH, Regle& rulerV);
// Draws one ruler into an image of its size; origine is the canvas
// coordinate of the page edge, espacement the major spacing.
void TracerRegle(QImage& image, Qt::Orientation orientation, double origine, double espacement);
// frm_SVG.TracerPositionRegle: the marks to (SourisX, SourisY).
void TracerPositionRegle(Regle& rulerH, Regle& rulerV);

// Guides pulled out of the rulers (x, y in the ruler's pixels; the
// canvas size for the drag line). frm_SVG.RulerV_MouseDown and the others;
// the release takes the pointer in the canvas's own coordinates.
void RulerV_MouseDown(double x, int largeurRulerV, int hauteurCanevas);
void RulerV_MouseMove(Regle& ruler, double x, int hauteurCanevas);
void RulerV_MouseUp(QPointF pointeurCanevas);
void RulerH_MouseDown(double y, int hauteurRulerH, int largeurCanevas);
void RulerH_MouseMove(Regle& ruler, double y, int largeurCanevas);
void RulerH_MouseUp(QPointF pointeurCanevas);
// The position marks report twips: ruler pixels = twips / twips per pixel.
double TwipsEnPixels(double twips, float twipsParPixel);

// The floating preview box (frm_SVG.picPreview): a press keeps the grab
// point (x, y inside the box) in SourisPixelX / SourisPixelY; a move with a
// button held gives the box's new top-left, which keeps that point under
// the pointer at (x, y).
void SaisirApercu(double x, double y);
QPoint DeplacerApercu(QPoint position, double x, double y);

} // namespace rulers

#endif
