// The splash window: on screen from the first step of start-up until the main
// window is shown. The main window's load step advances its progress bar.
#ifndef UI_FRM_OUVERTURE_H
#define UI_FRM_OUVERTURE_H

#include <QPixmap>
#include <QWidget>

class QLabel;
class QPainter;
class QProgressBar;

class frm_Ouverture : public QWidget {
public:
    frm_Ouverture();
    ~frm_Ouverture() override;

    // The splash while it is loaded, else null.
    static frm_Ouverture* Instance();

    // Shows the splash and returns once it is on the screen, or after
    // kAttenteEcranMs at the most: the load that follows runs no event loop,
    // so a splash not painted by then would stay blank until it closes.
    void Montrer();
    static constexpr int kAttenteEcranMs = 200;

    // Moves the bar on by 10, wrapping to 0 after 90, and repaints at once.
    void AvancerProgression();

    QProgressBar* ProgressBar = nullptr;
    QLabel* lblVersion = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();
    void PlacerControles();
    // The splash's own picture, under its bar and label.
    void Dessiner(QPainter& p) const;

    QPixmap image_;
};

#endif
