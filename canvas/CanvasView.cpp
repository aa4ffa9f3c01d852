#include "canvas/CanvasView.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWidget>

CanvasView::CanvasView(QWidget* parent) : QWidget(parent) {
    // Every pixel comes from the presented picture: Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    mod_Declaration::BoiteDessin = this;
}

CanvasView::~CanvasView() {
    if (mod_Declaration::BoiteDessin == this) mod_Declaration::BoiteDessin = nullptr;
}

void CanvasView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    mod_Tracer::PeindreImagePresentee(painter, event->rect());
}

void CanvasView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    mod_Tracer::RedimensionnerCanvas(event->size());
    Q_EMIT Resized(event->size());
    mod_Tracer::Redessiner(false);
}

void CanvasView::mousePressEvent(QMouseEvent* event) { Q_EMIT MouseDown(event); }
void CanvasView::mouseMoveEvent(QMouseEvent* event) { Q_EMIT MouseMove(event); }
void CanvasView::mouseReleaseEvent(QMouseEvent* event) { Q_EMIT MouseUp(event); }
void CanvasView::mouseDoubleClickEvent(QMouseEvent* event) { Q_EMIT DblClick(event); }
void CanvasView::wheelEvent(QWheelEvent* event) { Q_EMIT Wheel(event); }

namespace {

QStringList FichiersLocaux(const QMimeData* data) {
    QStringList chemins;
    if (!data || !data->hasUrls()) return chemins;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) chemins << url.toLocalFile();
    return chemins;
}

} // namespace

void CanvasView::dragEnterEvent(QDragEnterEvent* event) {
    if (!FichiersLocaux(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CanvasView::dropEvent(QDropEvent* event) {
    const QStringList chemins = FichiersLocaux(event->mimeData());
    if (chemins.isEmpty()) return;
    event->acceptProposedAction();
    Q_EMIT FilesDropped(chemins);
}
