// A pop-up notification window of items drawn in a frameless box: each item
// has a rectangle, a caption, optional back and border colours, a text
// colour and alignment, an optional icon and an id that a click reports.
#ifndef PLATFORM_POPUP_CONTROL_H
#define PLATFORM_POPUP_CONTROL_H

#include <QColor>
#include <QIcon>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qb {

struct PopupItem {
    QRect Rectangle; // left, top, right, bottom as given (not normalised)
    QString Caption;
    std::optional<QColor> BackColor, BorderColor;
    QColor TextColor = Qt::black;
    // Alignment as Qt::Alignment flags; word wrapping as well when set.
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignTop;
    bool WordWrap = false;
    QIcon Icon;
    int Id = 0;
    // Grows or shrinks the bottom to fit the caption in the item's width.
    void CalculateHeight(const QFont& font);
};

class PopupControl : public QWidget {
public:
    explicit PopupControl(QWidget* parent = nullptr);

    void RemoveAllItems() { items_.clear(); }
    void RemoveAllIcons();
    // The rectangle is given by its left, top, right and bottom.
    PopupItem& AddItem(int left, int top, int right, int bottom, const QString& caption,
                       std::optional<QColor> back = std::nullopt, std::optional<QColor> border = std::nullopt);
    const std::vector<std::unique_ptr<PopupItem>>& Items() const { return items_; }
    // Display settings: the showing animation (0 none, 1 fade, ...), its
    // delay in milliseconds, how long the pop-up stays (0: until closed),
    // whether the user may move it, and its transparency (0 opaque to 255).
    void SetAnimation(int kind, int delay) { animation_ = kind, animationDelay_ = delay; }
    void SetShowDelay(int delay) { showDelay_ = delay; }
    void SetAllowMove(bool allow) { allowMove_ = allow; }
    void SetTransparency(int value) { transparency_ = value; }
    void SetPopupSize(int width, int height) { setFixedSize(width, height); }
    // Shows the pop-up in the lower-right corner of the parent (or the screen).
    void Show();
    void Close() { hide(); }

    std::function<void(PopupItem&)> ItemClick_;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::vector<std::unique_ptr<PopupItem>> items_;
    int animation_ = 0, animationDelay_ = 0, showDelay_ = 0, transparency_ = 0;
    bool allowMove_ = false;
    QPoint pressed_;
    bool moved_ = false;
};

} // namespace qb

#endif
