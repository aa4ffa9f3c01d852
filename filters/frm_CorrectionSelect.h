// The selective colour correction's small dialog: red, green and blue
// changes (-50 to 50) and the tolerance (0 to 100), each with a read-only
// box showing its value. Every slider move runs the selective correction at
// once on the user-interface thread: on the reduced copy while the slider is
// held, on the working picture when it is let go.
#ifndef FILTERS_FRM_CORRECTIONSELECT_H
#define FILTERS_FRM_CORRECTIONSELECT_H

#include <QWidget>

#include <array>
#include <cstdint>

class QLineEdit;
namespace qb { class Slider; }

class frm_CorrectionSelect : public QWidget {
public:
    explicit frm_CorrectionSelect(QWidget* parent);
    ~frm_CorrectionSelect() override;

    static frm_CorrectionSelect* Instance();
    // Shown by the filter preparation as a child of the main window.
    static void AfficherEnfant();
    static void Decharger();

    // The sliders in the order red, green, blue, tolerance.
    std::array<qb::Slider*, 4> Curseur{};
    std::array<QLineEdit*, 4> Texte{};

    void Slider_OnMouseDown();
    void Slider_OnPositionChange(int32_t i);
    void Slider_OnMouseUp();

private:
    void Form_Load();
};

#endif
