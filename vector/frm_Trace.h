// "Vectoriser le bitmap": the modeless window that turns the current picture
// object into filled vector shapes. "Mettre à jour" marks the picture (by
// closeness to the reference colour or by edge strength) and shows it in the
// preview; "Tracer" makes one shape per marked region. The threshold and the
// minimum contour length are kept between openings.
#ifndef VECTOR_FRM_TRACE_H
#define VECTOR_FRM_TRACE_H

#include "vector/mod_Tracing.h"

#include <QWidget>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qb {
class SpinEdit;
}

class frm_Trace : public QWidget {
public:
    explicit frm_Trace(QWidget* owner = nullptr);
    ~frm_Trace() override;

    // The open window, or none.
    static frm_Trace* Instance();
    // The reference colour (RGB, byte 0 red) taken on the canvas; kept for
    // the window's next load when it is not open.
    static void AfficherCouleur(uint32_t couleur);
    // A canvas press ended a trace-colour pick: the first one opens the
    // window as a child of `owner`, a later one re-enables its picker.
    static void FinirPipette(QWidget* owner);

    QGroupBox* cnrOption = nullptr;
    QLabel* lblMini = nullptr;
    qb::SpinEdit* spinMini = nullptr;
    QCheckBox* chkLisser = nullptr;
    QCheckBox* chkPrecision = nullptr;
    QRadioButton* optType[2] = {nullptr, nullptr};
    QGroupBox* cnrSeuil = nullptr;
    QLabel* lblSeuil = nullptr;
    qb::SpinEdit* spinSeuil = nullptr;
    QCheckBox* chkInverser = nullptr;
    QCheckBox* chkAmincir = nullptr;
    QCheckBox* chkAmincirX2 = nullptr;
    QLabel* lblColor = nullptr;
    QToolButton* cmdPicker = nullptr;
    QToolButton* cmdHelp = nullptr;
    QPushButton* cmdJour = nullptr;
    QPushButton* cmdTracer = nullptr;
    QPushButton* cmdFermer = nullptr;
    QLabel* picPreview = nullptr;
    QLabel* lblEchap = nullptr;
    QProgressBar* ProgressBar = nullptr;

    void cmdJour_Click();
    void cmdTracer_Click();
    void cmdPicker_Click();
    void cmdHelp_Click();
    // The spin arrows: 0 up, 1 down.
    void spinSeuil_Spin(int direction);
    void spinMini_Spin(int direction);
    void TracerPreview();
    void TraitementTracing();

    // The preview matches the options ("Tracer" is enabled exactly then).
    bool AJour() const { return aJour_; }
    mod_Tracing::OptionsTrace Options() const;
    uint32_t Couleur() const { return couleur_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Construire();
    void ActiverTracer(bool aJour);
    void Liberer();

    bool aJour_ = false;
    uint32_t couleur_ = 0xFFFFFF;
    bool libere_ = false;
    bool enCours_ = false;
};

#endif
