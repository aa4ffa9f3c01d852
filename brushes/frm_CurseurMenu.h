// The brush window of the canvas context menu: five sliders that change the
// tip on the spot (size, roundness, angle, hardness, transparency), each with
// its read-out. While a slider moves, the tip's outline (or, for the
// hardness, a bar) is previewed at the menu's point; the release rebuilds
// the tip and the tip editor follows.
// The previews run on the user-interface thread, from a timer that draws
// again while the value drawn lags behind the slider.
#ifndef BRUSHES_FRM_CURSEURMENU_H
#define BRUSHES_FRM_CURSEURMENU_H

#include <QTimer>
#include <QWidget>

#include <cstdint>

class QLineEdit;
namespace qb {
class Slider;
}

class frm_CurseurMenu : public QWidget {
public:
    explicit frm_CurseurMenu(QWidget* parent = nullptr);

    // Set while SetControlValues places the sliders: their position
    // handlers then refresh only their read-outs.
    static inline bool IgnorerSliderCurseur = false;

    // The sliders and their read-outs from the tip's settings.
    void SetControlValues();
    // The size slider's scale: its position for a diameter, and the even
    // diameter (at least 2) for a position.
    static double PositionTaille(int32_t diametre);
    static int32_t DiametreTaille(double position);
    // The angle slider's position (degrees, -180 to 180) for an angle in radians.
    static double PositionAngle(float angle);

    qb::Slider* SliderTaille = nullptr;
    qb::Slider* SliderEllipse = nullptr;
    qb::Slider* SliderAngle = nullptr;
    qb::Slider* SliderDur = nullptr;
    qb::Slider* SliderTrans = nullptr;
    QLineEdit* txtTaille = nullptr;
    QLineEdit* txtEllipse = nullptr;
    QLineEdit* txtAngle = nullptr;
    QLineEdit* txtDur = nullptr;
    QLineEdit* txtTrans = nullptr;

    void SliderTaille_OnMouseDown();
    void SliderTaille_OnPositionChange();
    void SliderTaille_OnMouseUp();
    void SliderDur_OnPositionChange();
    void SliderDur_OnMouseUp();
    void SliderEllipse_OnPositionChange();
    void SliderEllipse_OnMouseUp();
    void SliderAngle_OnPositionChange();
    void SliderAngle_OnMouseUp();
    void SliderTrans_OnPositionChange();
    void SliderTrans_OnMouseUp();

private:
    enum class Apercu { Aucun, Taille, Angle, Durete };
    void LancerApercu(Apercu apercu);
    void DessinerApercu();
    QTimer minuterieApercu_;
    Apercu apercu_ = Apercu::Aucun;
    int32_t diametreTrace_ = 0, rondeurTracee_ = 0, dureteTracee_ = 0;
    float angleTrace_ = 0;
};

#endif
