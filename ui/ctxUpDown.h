// The spin button of the colour pane: an up arrow over a down arrow in one
// rectangle. It keeps no value: each step goes to Spin_ (+1 up, -1 down),
// and the pane adds it to the box beside it. A press repeats after 500 ms,
// then every 50 ms, while the pointer stays over the pressed half.
#ifndef UI_CTXUPDOWN_H
#define UI_CTXUPDOWN_H

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>

class ctxUpDown : public QWidget {
public:
    explicit ctxUpDown(QWidget* parent = nullptr);

    std::function<void(int32_t)> Spin_;

    // 0 no press, 1 the upper half pressed, 2 the lower half.
    int32_t MoitieActive() const { return moitieActive_; }
    bool EnfonceDedans() const { return enfonceDedans_; }
    // The repeat timer; its tick is Timer1_Timer (tests call it in its place).
    QTimer Timer1;
    void Timer1_Timer();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int32_t DemiHauteur() const { return height() / 2; }
    bool DansHaut(QPoint p) const;
    bool DansBas(QPoint p) const;
    void Appui(QPoint p);

    bool enfonceDedans_ = false;
    int32_t moitieActive_ = 0;
};

#endif
