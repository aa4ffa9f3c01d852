// The border-colour toggle of the main window's border box: three images
// stacked at the box's origin. Image 0, in front, is the resting look and
// hides when the pointer comes over it; image 1, in the middle, is the
// fill-colour state (a click switches border mode on by hiding it); image
// 2, at the back, is the border state uncovered while image 1 is hidden (a
// click switches the mode off). The window makes it twice and drives one.
#ifndef UI_BASCULE_BORDURE_H
#define UI_BASCULE_BORDURE_H

#include <QObject>
#include <array>
#include <functional>

class QLabel;

class BasculeBordure : public QObject {
public:
    explicit BasculeBordure(QLabel* boite);

    // The images' events: a click on image k, the pointer over image k.
    std::function<void(int)> Click_;
    std::function<void(int)> MouseMove_;

    QLabel* Image(int k) const { return images_.at(size_t(k)); }
    bool Visible(int k) const;
    void Montrer(int k, bool visible);
    // All three images shown or hidden.
    void MontrerTout(bool visible);
    // Stacks the images at the box's origin: 2 at the back, 0 in front.
    void Disposer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* boite_;
    std::array<QLabel*, 3> images_{};
};

#endif
