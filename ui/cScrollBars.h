// A horizontal and a vertical scroll bar attached to a widget, with the
// events the program relies on: the bars' values are distances in whole
// steps, each change is reported once, and the wheel over the widget scrolls
// (Ctrl+wheel is left to the zoom).
#ifndef UI_CSCROLLBARS_H
#define UI_CSCROLLBARS_H

#include <QObject>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>

class QScrollBar;
class QWidget;

class cScrollBars : public QObject {
public:
    // Bar numbers.
    static constexpr int Horizontal = 0;
    static constexpr int Vertical = 1;

    cScrollBars();
    ~cScrollBars() override;

    // Attaches the bars to a widget (moving them from a previous one).
    void Create(QWidget* window);
    QWidget* Window() const { return window_; }

    bool Visible(int bar) const;
    void SetVisible(int bar, bool visible);
    // 0 horizontal only, 1 vertical only, 2 both.
    int32_t Orientation() const { return orientation_; }
    void SetOrientation(int32_t orientation);
    int32_t Style() const { return style_; }
    void SetStyle(int32_t style) { style_ = style; }
    int32_t SmallChange(int bar) const;
    void SetSmallChange(int bar, int32_t value);
    bool Enabled(int bar) const;
    void SetEnabled(int bar, bool enabled);
    int32_t Min(int bar) const;
    int32_t Max(int bar) const;
    int32_t Value(int bar) const;
    int32_t LargeChange(int bar) const;
    void SetMin(int bar, int32_t value);
    // Then reports a value that the new range moved.
    void SetMax(int bar, int32_t value);
    // Nothing when equal to the current value; the bar clamps it to its range.
    void SetValue(int bar, int32_t value);
    void SetLargeChange(int bar, int32_t value);
    bool CanBeFlat() const { return true; }
    QScrollBar* Barre(int bar) const;

    // Events.
    std::function<void(int bar, int button)> ScrollClick;
    std::function<void(int bar)> Scroll;
    std::function<void(int bar)> Change;
    std::function<void(int& bar, int& amount)> MouseWheel;
    std::function<void()> MouseMove;
    std::function<void()> EndScroll;

    // Wheel distance (signed, 120 a notch, positive away from the user) to
    // the amount of steps: minus whole notches x small change x wheel lines.
    static int32_t QuantiteMolette(int32_t distance, int32_t smallChange, int32_t lignes);
    // Handles one wheel turn over the window; true when it scrolled.
    bool TraiterMolette(int32_t distance, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Detacher();
    void Placer();
    void SignalerChangement(int bar, bool tracking);
    void Relier(int bar);

    QPointer<QWidget> window_;
    std::array<QPointer<QScrollBar>, 2> bars_{};
    std::array<QObject*, 2> objetsBarres_{}; // identity only, never dereferenced
    std::array<bool, 2> visible_{true, true};
    std::array<int32_t, 2> lastReported_{};
    int32_t orientation_ = 2;
    int32_t style_ = 0;
    int32_t wheelLines_ = 3;
    bool lastBarHorizontal_ = false;
    bool setting_ = false; // the program itself sets a value
};

#endif
