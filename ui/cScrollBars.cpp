/*
 * Wraps two QScrollBar widgets so that moves by the user, the program and the wheel end in one
 * reporting step, SignalerChangement, which compares the value with the last one reported. Create
 * attaches the bars to a window and filters its events: a resize lays the bars out again, a wheel
 * turn goes to TraiterMolette. The setters raise setting_ while Qt changes the bar, which silences
 * the valueChanged handler, and then report themselves. lastBarHorizontal_ remembers the bar the
 * user last worked, and the wheel follows it.
 */
#include "ui/cScrollBars.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

namespace {
constexpr int kEpaisseur = 16; // thickness of a bar in pixels
}

cScrollBars::cScrollBars() {
    for (int bar = 0; bar < 2; ++bar) {
        bars_[size_t(bar)] = new QScrollBar(bar == Horizontal ? Qt::Horizontal : Qt::Vertical);
        bars_[size_t(bar)]->setRange(0, 0);
        bars_[size_t(bar)]->setSingleStep(1);
        bars_[size_t(bar)]->setPageStep(0);
        bars_[size_t(bar)]->installEventFilter(this);
        objetsBarres_[size_t(bar)] = bars_[size_t(bar)].data();
        Relier(bar);
    }
}

// The bars may have died already as children of the window; their QPointer is then null and the
// delete does nothing.
cScrollBars::~cScrollBars() {
    Detacher();
    for (auto& bar : bars_) delete bar.data();
}

// A nonzero number means the vertical bar, here and in the arrays indexed by bar != 0.
QScrollBar* cScrollBars::Barre(int bar) const { return bars_[size_t(bar != 0)].data(); }

void cScrollBars::Relier(int bar) {
    QScrollBar* b = Barre(bar);
    // The user moved the bar (arrows, page, thumb, keys): report the new value
    // and let the wheel turn that bar. A value the program sets (a zoom step,
    // the wheel's own scroll) does neither.
    connect(b, &QAbstractSlider::valueChanged, this, [this, bar](int) {
        if (setting_) return;
        lastBarHorizontal_ = bar == Horizontal;
        SignalerChangement(bar, false);
    });
    // A tracked position equal to the value but never reported (a range change
    // moved it) is raised as Scroll.
    connect(b, &QAbstractSlider::sliderMoved, this, [this, bar](int position) {
        if (position == Value(bar)) SignalerChangement(bar, true);
    });
}

void cScrollBars::Detacher() {
    if (window_) window_->removeEventFilter(this);
    for (auto& bar : bars_)
        if (bar) bar->setParent(nullptr);
    window_ = nullptr;
}

void cScrollBars::Create(QWidget* window) {
    Detacher();
    window_ = window;
    if (!window) return;
    for (auto& bar : bars_) bar->setParent(window);
    window->installEventFilter(this);
    const int lignes = QApplication::wheelScrollLines();
    wheelLines_ = lignes > 0 ? lignes : 3;
    // setParent hides a widget, so the bars have to be shown again after the attachment.
    SetOrientation(orientation_);
    Placer();
}

void cScrollBars::Placer() {
    if (!window_) return;
    const int w = window_->width(), h = window_->height();
    // isVisibleTo also answers for a window not yet on screen. With both bars shown in a 400 x 300
    // window, the horizontal one is 384 wide at y 284 and the vertical one 284 high at x 384,
    // which leaves the corner free.
    const bool hv = bars_[0]->isVisibleTo(window_), vv = bars_[1]->isVisibleTo(window_);
    bars_[0]->setGeometry(0, h - kEpaisseur, w - (vv ? kEpaisseur : 0), kEpaisseur);
    bars_[1]->setGeometry(w - kEpaisseur, 0, kEpaisseur, h - (hv ? kEpaisseur : 0));
    for (auto& bar : bars_) bar->raise();
}

bool cScrollBars::Visible(int bar) const { return visible_[size_t(bar != 0)]; }

void cScrollBars::SetVisible(int bar, bool visible) {
    visible_[size_t(bar != 0)] = visible;
    // The wish is kept in visible_ even with no window; showing a bar without a parent would open
    // it as a window of its own.
    Barre(bar)->setVisible(visible && window_);
    Placer();
}

void cScrollBars::SetOrientation(int32_t orientation) {
    orientation_ = orientation;
    const bool h = orientation == 0 || orientation == 2, v = orientation == 1 || orientation == 2;
    bars_[0]->setVisible(h && window_);
    bars_[1]->setVisible(v && window_);
    Placer();
}

int32_t cScrollBars::SmallChange(int bar) const { return Barre(bar)->singleStep(); }
void cScrollBars::SetSmallChange(int bar, int32_t value) { Barre(bar)->setSingleStep(value); }
bool cScrollBars::Enabled(int bar) const { return Barre(bar)->isEnabled(); }
void cScrollBars::SetEnabled(int bar, bool enabled) { Barre(bar)->setEnabled(enabled); }
int32_t cScrollBars::Min(int bar) const { return Barre(bar)->minimum(); }
int32_t cScrollBars::Max(int bar) const { return Barre(bar)->maximum(); }
int32_t cScrollBars::Value(int bar) const { return Barre(bar)->value(); }
int32_t cScrollBars::LargeChange(int bar) const { return Barre(bar)->pageStep(); }

void cScrollBars::SetMin(int bar, int32_t value) {
    const bool before = setting_;
    // Raising the minimum can push the value up. setting_ keeps the valueChanged handler quiet
    // meanwhile, so the wheel's bar stays the same and the call below makes the single report.
    setting_ = true;
    Barre(bar)->setMinimum(value);
    setting_ = before;
    SignalerChangement(bar, false);
}

void cScrollBars::SetMax(int bar, int32_t value) {
    const bool before = setting_;
    setting_ = true;
    Barre(bar)->setMaximum(value);
    setting_ = before;
    SignalerChangement(bar, false);
}

void cScrollBars::SetValue(int bar, int32_t value) {
    if (value == Value(bar)) return;
    const bool before = setting_;
    setting_ = true;
    Barre(bar)->setValue(value);
    setting_ = before;
    // Reported after the clamp: setting 120 on a range that ends at 100 reports 100, or nothing if
    // 100 was the last value reported.
    SignalerChangement(bar, false);
}

void cScrollBars::SetLargeChange(int bar, int32_t value) { Barre(bar)->setPageStep(value); }

void cScrollBars::SignalerChangement(int bar, bool tracking) {
    const size_t i = size_t(bar != 0);
    const int32_t value = Value(bar);
    if (value == lastReported_[i]) return;
    // Recorded before the call and even with no handler connected. If the handler for 10 sets 12,
    // the nested call sees 12 against 10 and reports it once.
    lastReported_[i] = value; // a handler that sets the value again is reported once
    if (tracking) {
        if (Scroll) Scroll(bar);
    } else if (Change) {
        Change(bar);
    }
    // The value as the handler left it counts as reported, so a later call without a further move
    // stays silent.
    lastReported_[i] = Value(bar);
}

int32_t cScrollBars::QuantiteMolette(int32_t distance, int32_t smallChange, int32_t lignes) {
    const int32_t d = -distance;
    // Whole notches only: 120 with small change 1 and 3 lines gives -3, towards the minimum, while
    // 60 gives 0 and is not carried over to the next turn.
    return (d / 120) * smallChange * lignes;
}

bool cScrollBars::TraiterMolette(int32_t distance, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::ControlModifier) return false; // Ctrl+wheel zooms
    // The vertical bar's small change sets the amount even when the horizontal bar is turned.
    int amount = QuantiteMolette(distance, SmallChange(Vertical), wheelLines_);
    int bar = (modifiers & Qt::AltModifier) || lastBarHorizontal_ ? Horizontal : Vertical;
    // Both arguments go by reference and before the zero test, so the handler can pick the other
    // bar, change the amount or cancel the scroll with 0.
    if (MouseWheel) MouseWheel(bar, amount);
    if (amount == 0) return false;
    SetValue(bar, Value(bar) + amount);
    return true;
}

bool cScrollBars::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::Resize) Placer();
        if (event->type() == QEvent::Wheel) {
            auto* e = static_cast<QWheelEvent*>(event);
            // With Alt held Qt reports a vertical wheel as horizontal.
            const int distance = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
            if (TraiterMolette(distance, e->modifiers())) {
                e->accept();
                return true;
            }
        }
        return false;
    }
    for (int bar = 0; bar < 2; ++bar) {
        // Compared as plain objects: a bar being destroyed still sends events.
        if (watched != objetsBarres_[size_t(bar)]) continue;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            // A press alone hands the wheel to this bar, even if its value does not move.
            lastBarHorizontal_ = bar == Horizontal;
            const auto* e = static_cast<QMouseEvent*>(event);
            const int button = e->button() == Qt::RightButton ? 2 : e->button() == Qt::LeftButton ? 1 : 0;
            if (button && ScrollClick) ScrollClick(bar, button);
            break;
        }
        case QEvent::MouseButtonRelease:
            SignalerChangement(bar, false);
            if (EndScroll) EndScroll();
            break;
        case QEvent::MouseMove:
        case QEvent::HoverMove:
            if (MouseMove) MouseMove();
            break;
        default:
            break;
        }
    }
    // The bars are only observed: their events go on to Qt, which does the actual scrolling.
    return false;
}
