// The layout-grid dialog (caption "Repères de mise en page"): grid lines,
// gutters, frame and print flag of the layout grid, applied at once while it
// stays open; Cancel puts back what it found.
#ifndef UI_FRM_REPERE_H
#define UI_FRM_REPERE_H

#include <QWidget>
#include <QTimer>
#include <cstdint>

class MTConnector;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;

namespace qb {
class SpinEdit;
}

class frm_Repere : public QWidget {
public:
    // Shows the dialog as a child window of owner, without waiting.
    static void AfficherEnfant(QWidget* owner);
    // The dialog while it is open, else null.
    static frm_Repere* Instance();

    explicit frm_Repere(QWidget* owner);
    ~frm_Repere() override;

    void Form_Load();
    void Timer1_Timer();
    void chkCadre_Click();
    void chkRelatif_Click();
    void chkImprimer_Click();
    void cmdOK_Click();
    void cmdAnnuler_Click();
    void cmdReset_Click();
    void SpinV_Change();
    void SpinH_Change();
    // direction 0: up (at most 9); any other: down (at least 0).
    void SpinV_Spin(int16_t direction);
    void SpinH_Spin(int16_t direction);
    void SliderGouttiere_OnPositionChange();
    void SliderGouttiere_OnMouseDown();
    void SliderGouttiere_OnMouseUp();
    // The ending of the worker's full redraw, on the user-interface thread.
    static void FinRedessinTout();

    // The worker that runs the full redraw (job 120); the main window's by default.
    MTConnector* Connecteur = nullptr;

    QFrame* Picture1 = nullptr;
    QLabel* lblV = nullptr;
    qb::SpinEdit* SpinV = nullptr;
    QCheckBox* chkImprimer = nullptr;
    QLabel* lblH = nullptr;
    qb::SpinEdit* SpinH = nullptr;
    QCheckBox* chkCadre = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* lblGouttiere = nullptr;
    QSlider* SliderGouttiere = nullptr;
    QLabel* lblVal = nullptr;
    QCheckBox* chkRelatif = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdAnnuler = nullptr;
    QTimer Timer1;

    // The spin buttons' range; typed values are not held to it.
    static constexpr int LignesMaximum = 9;

private:
    void CreerControles();
    void AjusterAuxTextes();
    void Decharger();
    void LancerRedessinTout();

    // Settings found at the load, put back by Cancel.
    int16_t AncienCadre = 0;
    int16_t AncienImprimer = 0;
    int32_t AnciennesLignesV = 0;
    int32_t AnciennesLignesH = 0;
    int32_t AncienneGouttiere = 0;
    int16_t AnciennesProportions = 0;
};

#endif
