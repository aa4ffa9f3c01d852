// The drawing box of the main window (frm_SVG.picDraw): shows the presented
// canvas picture and reports the pointer and keys to its owner.
//
// Its paint event only copies the presented picture; composing is the work of
// mod_Tracer::Redessiner, which the owner calls. A change of size makes the
// back buffer the box's size and composes again.
#ifndef CANVAS_CANVASVIEW_H
#define CANVAS_CANVASVIEW_H

#include <QWidget>

class QMouseEvent;
class QWheelEvent;
class QMimeData;

class CanvasView : public QWidget {
    Q_OBJECT
public:
    explicit CanvasView(QWidget* parent = nullptr);
    ~CanvasView() override;

    // The format of a drag started inside the program: its data is the
    // source's name (the fill swatch's drag is "pbxDrop").
    static constexpr const char* MimeSourceInterne = "application/x-quillobant-source";

Q_SIGNALS:
    // Raised from Qt's events; the owner connects picDraw_MouseDown and its siblings.
    void MouseDown(QMouseEvent* event);
    void MouseMove(QMouseEvent* event);
    void MouseUp(QMouseEvent* event);
    void DblClick(QMouseEvent* event);
    void Wheel(QWheelEvent* event);
    void Resized(QSize size);
    // What the system dropped on the canvas, when it holds local files or
    // web (http, https) addresses.
    void FilesDropped(const QMimeData& data);
    // A drag started inside the program was dropped at point (box pixels).
    void SourceDropped(const QString& source, QPointF point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

#endif
