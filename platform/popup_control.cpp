/*
 * Draws a list of items in a frameless window and reports which one was clicked. Painting takes
 * the items in the order they were added and hit testing goes backwards, so a click goes to what
 * is seen on top. Both normalise the rectangle when they use it, so the stored one may stay
 * reversed. The mouse handlers share pressed_ and moved_, which tell a drag from a click.
 */
#include "platform/popup_control.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace qb {

namespace {
QRect Normalised(const QRect& r) {
    return QRect(QPoint(std::min(r.left(), r.right()), std::min(r.top(), r.bottom())),
                 QPoint(std::max(r.left(), r.right()), std::max(r.top(), r.bottom())));
}
// A rectangle given by left, top, right, bottom (right and bottom excluded).
QRect Rectangle(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)); }
} // namespace

void PopupItem::CalculateHeight(const QFont& font) {
    const QFontMetrics metrics(font);
    const int width = std::max(1, Rectangle.width());
    const int flags = int(Alignment) | (WordWrap ? int(Qt::TextWordWrap) : 0);
    // Measured with the same flags as paintEvent draws with, in a box tall enough not to limit the
    // wrapped text.
    const QRect needed = metrics.boundingRect(QRect(0, 0, width, 10000), flags, Caption);
    Rectangle.setHeight(std::max(1, needed.height()));
}

PopupControl::PopupControl(QWidget* parent) : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void PopupControl::RemoveAllIcons() {
    for (auto& item : items_) item->Icon = QIcon();
}

PopupItem& PopupControl::AddItem(int left, int top, int right, int bottom, const QString& caption,
                                 std::optional<QColor> back, std::optional<QColor> border) {
    auto item = std::make_unique<PopupItem>();
    // Edges 0, 0, 100, 20 are stored with right() 99 and bottom() 19, hence 100 x 20 pixels.
    item->Rectangle = Rectangle(left, top, right, bottom);
    item->Caption = caption;
    item->BackColor = back;
    item->BorderColor = border;
    items_.push_back(std::move(item));
    // The item sits behind a unique_ptr, so this reference survives later additions, until
    // RemoveAllItems.
    return *items_.back();
}

void PopupControl::Show() {
    QRect area;
    if (QWidget* owner = parentWidget()) area = QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    else if (QScreen* screen = QGuiApplication::primaryScreen()) area = screen->availableGeometry();
    // Uses the current size, so SetPopupSize must come before Show. In an area 1000 wide starting
    // at 0, right() is 999 and a 200-wide pop-up goes to x 791.
    move(area.right() - width() - 8, area.bottom() - height() - 8);
    setWindowOpacity(1.0 - transparency_ / 255.0);
    show();
    raise();
    if (showDelay_ > 0) QTimer::singleShot(showDelay_, this, [this] { hide(); });
}

void PopupControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const auto& item : items_) {
        const QRect r = Normalised(item->Rectangle);
        if (item->BackColor) painter.fillRect(r, *item->BackColor);
        if (item->BorderColor) {
            painter.setPen(*item->BorderColor);
            // A one-pixel pen draws the right and bottom lines one pixel past the rectangle;
            // shrinking it keeps the border inside.
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        }
        if (!item->Icon.isNull()) item->Icon.paint(&painter, QRect(r.topLeft(), QSize(32, 32)));
        if (!item->Caption.isEmpty()) {
            painter.setPen(item->TextColor);
            painter.drawText(r, int(item->Alignment) | (item->WordWrap ? int(Qt::TextWordWrap) : 0), item->Caption);
        }
    }
}

void PopupControl::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->globalPosition().toPoint();
    moved_ = false;
}

void PopupControl::mouseMoveEvent(QMouseEvent* event) {
    if (!allowMove_ || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint now = event->globalPosition().toPoint();
    // Screen coordinates are used because the window itself moves under the pointer; pressed_ then
    // advances, so each event adds only its own step.
    move(pos() + now - pressed_);
    pressed_ = now;
    moved_ = true;
}

void PopupControl::mouseReleaseEvent(QMouseEvent* event) {
    if (moved_ || event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    // The item drawn on top (the last added) under the pointer takes the click.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!Normalised((*it)->Rectangle).contains(p)) continue;
        if (ItemClick_) ItemClick_(**it);
        // Stops at the topmost item even without a handler, and leaves the iterator alone after a
        // callback that may have changed items_.
        return;
    }
}

} // namespace qb
