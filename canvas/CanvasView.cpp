/*
 * Bridges Qt's widget events to the canvas code: painting is handed to mod_Tracer, while mouse,
 * wheel, resize and drop events leave as signals for the owner to act on. The widget keeps no
 * drawing state of its own. It publishes itself through mod_Declaration::BoiteDessin for as long
 * as it lives.
 */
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
    // Without tracking, Qt sends moves only while a button is held, and MouseMove would miss plain
    // hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    mod_Declaration::BoiteDessin = this;
}

CanvasView::~CanvasView() {
    // A view created later may have replaced the pointer; only its current holder clears it.
    if (mod_Declaration::BoiteDessin == this) mod_Declaration::BoiteDessin = nullptr;
}

void CanvasView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    mod_Tracer::PeindreImagePresentee(painter, event->rect());
}

void CanvasView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The order matters: the canvas takes its new size before Resized is emitted, so receivers
    // called directly already see it, and the redraw comes last.
    mod_Tracer::RedimensionnerCanvas(event->size());
    Q_EMIT Resized(event->size());
    mod_Tracer::RedessinerApresRedimensionnement();
}

void CanvasView::mousePressEvent(QMouseEvent* event) { Q_EMIT MouseDown(event); }
void CanvasView::mouseMoveEvent(QMouseEvent* event) { Q_EMIT MouseMove(event); }
void CanvasView::mouseReleaseEvent(QMouseEvent* event) { Q_EMIT MouseUp(event); }
void CanvasView::mouseDoubleClickEvent(QMouseEvent* event) { Q_EMIT DblClick(event); }
void CanvasView::wheelEvent(QWheelEvent* event) { Q_EMIT Wheel(event); }

namespace {

QList<QUrl> ElementsDeposes(const QMimeData* data) {
    QList<QUrl> elements;
    if (!data || !data->hasUrls()) return elements;
    for (const QUrl& url : data->urls()) {
        const QString scheme = url.scheme().toLower();
        if (url.isLocalFile() || scheme == QLatin1String("http") || scheme == QLatin1String("https")) elements << url;
    }
    return elements;
}

} // namespace

void CanvasView::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasFormat(QLatin1String(MimeSourceInterne)) ||
        !ElementsDeposes(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CanvasView::dropEvent(QDropEvent* event) {
    // The internal format wins over any URLs the same drag carries.
    if (event->mimeData()->hasFormat(QLatin1String(MimeSourceInterne))) {
        event->acceptProposedAction();
        const QString source = QString::fromUtf8(event->mimeData()->data(QLatin1String(MimeSourceInterne)));
        Q_EMIT SourceDropped(source, event->position());
        return;
    }
    if (ElementsDeposes(event->mimeData()).isEmpty()) return;
    event->acceptProposedAction();
    // Receivers get the whole mime data, including URLs the filter rejected, and the reference is
    // only good during the event.
    Q_EMIT FilesDropped(*event->mimeData());
}
