/*
 * Turns mouse presses on the two halves of the widget into calls of Spin_. The mouse handlers and
 * the timer share moitieActive_, the half pressed, and enfonceDedans_, whether the pointer is
 * still over it; painting reads both. The press itself steps nothing: a short click gives its one
 * step on release, and a held press gets further steps from the timer in between.
 */
#include "ui/ctxUpDown.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

ctxUpDown::ctxUpDown(QWidget* parent) : QWidget(parent) {
    Timer1.setInterval(0);
    QObject::connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

bool ctxUpDown::DansHaut(QPoint p) const {
    return p.x() >= 0 && p.x() < width() && p.y() >= 0 && p.y() < DemiHauteur();
}

// The last row of an odd height is painted by neither arrow but counts as
// the lower half.
bool ctxUpDown::DansBas(QPoint p) const {
    return p.x() >= 0 && p.x() < width() && p.y() >= DemiHauteur() && p.y() < height();
}

void ctxUpDown::Appui(QPoint p) {
    if (DansHaut(p)) moitieActive_ = 1;
    else if (DansBas(p)) moitieActive_ = 2;
    enfonceDedans_ = true;
    // The long first delay is set again at each press, since Timer1_Timer leaves the interval at
    // 50.
    Timer1.setInterval(500);
    Timer1.stop();
    Timer1.start();
    update();
}

void ctxUpDown::mousePressEvent(QMouseEvent* event) { Appui(event->position().toPoint()); }

// The second press of a double-click arrives here: it takes the press path,
// so a double-click gives two steps.
void ctxUpDown::mouseDoubleClickEvent(QMouseEvent* event) { Appui(event->position().toPoint()); }

void ctxUpDown::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // With no half pressed this is false, and a release has left enfonceDedans_ false too, so
    // hovering repaints nothing.
    const bool dedans = (moitieActive_ == 1 && DansHaut(p)) || (moitieActive_ == 2 && DansBas(p));
    if (dedans == enfonceDedans_) return;
    enfonceDedans_ = dedans;
    update();
}

void ctxUpDown::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // The half is copied and the state cleared before Spin_ runs, so a handler that reads
    // MoitieActive gets 0.
    const int32_t moitie = moitieActive_;
    moitieActive_ = 0;
    enfonceDedans_ = false;
    update();
    // The timer stops itself at its next tick.
    if (DansHaut(p) && moitie == 1 && Spin_) Spin_(1);
    else if (DansBas(p) && moitie == 2 && Spin_) Spin_(-1);
}

void ctxUpDown::Timer1_Timer() {
    Timer1.setInterval(50);
    if (moitieActive_ == 0) {
        Timer1.stop();
        return;
    }
    const int32_t pas = moitieActive_ == 1 ? 1 : -1;
    // Off the pressed half the timer keeps ticking without steps, so the repeat resumes when the
    // pointer comes back.
    if (enfonceDedans_ && Spin_) Spin_(pas);
}

void ctxUpDown::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int32_t h2 = DemiHauteur();
    for (int32_t moitie = 1; moitie <= 2; ++moitie) {
        QStyleOption option;
        option.initFrom(this);
        option.rect = QRect(0, moitie == 1 ? 0 : h2, width(), h2);
        if (moitie == moitieActive_ && enfonceDedans_) option.state |= QStyle::State_Sunken;
        else option.state |= QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &p, this);
        style()->drawPrimitive(moitie == 1 ? QStyle::PE_IndicatorSpinUp : QStyle::PE_IndicatorSpinDown, &option, &p,
                               this);
    }
}

void ctxUpDown::resizeEvent(QResizeEvent*) { update(); }
