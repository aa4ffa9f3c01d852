// A numeric spin edit of whole numbers. The change event is raised whenever
// the value changes (typing, spinning or the program), and also when the
// text is emptied; the spin event in addition when the up or down button or
// arrow key moved it.
//
// A spin edit may instead leave the stepping to its owner (SetPasManuel):
// its arrows then only raise SpinDemande_ with the direction (0 up, 1 down)
// and the owner writes the stepped text itself.
#ifndef PLATFORM_SPIN_EDIT_H
#define PLATFORM_SPIN_EDIT_H

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <functional>

namespace qb {

class SpinEdit : public QSpinBox {
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    int Value() const { return value(); }
    void SetValue(int v) { setValue(v); }
    void stepBy(int steps) override;

    // The text shown (without prefix or suffix); may be empty.
    QString Text() const;
    // The width the field needs to show `texte` whole, with its arrows and frame.
    int LargeurPour(const QString& texte) const;
    // Writes the text; a whole number in range becomes the value. Raises the
    // change event when the value moves or the text becomes empty.
    void SetText(const QString& text);

    void SetPasManuel(bool manuel) { pasManuel_ = manuel; }

    std::function<void()> Change_;
    // +1 up, -1 down.
    std::function<void(int)> Spin_;
    // With SetPasManuel(true): the arrow pressed, 0 up and 1 down.
    std::function<void(int)> SpinDemande_;
    // A key typed; the handler may change the code (0 drops the key).
    std::function<void(int&)> KeyPress_;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    StepEnabled stepEnabled() const override;

private:
    bool pasManuel_ = false;
};

// The same over real values (the publication page size).
class SpinEditReel : public QDoubleSpinBox {
public:
    explicit SpinEditReel(QWidget* parent = nullptr);

    double Value() const { return value(); }
    void SetValue(double v) { setValue(v); }
    QString Text() const;
    void stepBy(int steps) override;
    // The width the field needs to show `texte` whole, with its arrows and frame.
    int LargeurPour(const QString& texte) const;

    // A typed "," or "." is the decimal point, whatever the locale, and no
    // thousands separator is taken: "100,5" and "100.5" are both 100.5.
    QValidator::State validate(QString& input, int& pos) const override;
    double valueFromText(const QString& text) const override;
    void fixup(QString& input) const override;

    std::function<void()> Change_;
    // The arrow pressed, 0 up and 1 down; the owner steps the value.
    std::function<void(int)> SpinDemande_;
    // A key pressed or released in the field: key code and modifier mask (1 Shift, 2 Ctrl, 4 Alt).
    std::function<void(int, int16_t)> KeyDown_;
    std::function<void(int, int16_t)> KeyUp_;
    // A mouse button pressed or released over the field (its arrows included).
    std::function<void()> MouseDown_;
    std::function<void()> MouseUp_;

    // The modifier mask of the events above.
    static int16_t MasqueModificateurs(Qt::KeyboardModifiers modifiers);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString AvecPointDecimal(QString texte) const;
};

} // namespace qb

#endif
