// The seam-carving tool window: target size, the marking brush, the edge
// coefficient, and Apply, Stop, Compare, Cancel, Clear and Rotate. One window
// at a time, a tool window of the main window; it owns the worker connector
// the run executes on, and closing it ends the tool.
#ifndef FILTERS_SEAMCARVING_FRM_SEAMCARVING_H
#define FILTERS_SEAMCARVING_FRM_SEAMCARVING_H

#include "core/MTConnector.h"

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QToolButton;
class QWidget;

namespace qb {
class CommandBars;
class CommandBarControl;
}

class frm_SeamCarving : public QMainWindow, public MTConnectorEvents {
public:
    // The window in use, or null.
    static frm_SeamCarving* Instance();
    // Loads and shows the window (once).
    static void Afficher();
    // Unloads the window; nothing while none is there or it is unloading.
    static void Decharger();

    ~frm_SeamCarving() override;

    // Handlers (user-interface thread).
    void Form_Load();
    void Form_Unload();
    void Form_KeyDown(int KeyCode);
    void cmdAppliquer_Click();
    void chkEnergyMap_Click();
    void optGradient_Click(int index);
    void cmdArreter_Click();
    void cmdAnnuler_Click();
    void cmdComparer_Click();
    void cmdClear_Click();
    void cmdRotation_Click();
    void chkAfficherScMarques_Click();
    void imgSeam_Click();
    void optPinceau_Click(int index);
    void SliderSize_OnPositionChange(int position);
    void SliderOpacite_OnPositionChange(int position);
    void SpinW_Change();
    void SpinH_Change();
    // direction 0 up, 1 down.
    void SpinW_SpinClick(int direction);
    void SpinH_SpinClick(int direction);
    void SpinCoefLigne_Change();
    void SpinCoefLigne_SpinClick(int direction);
    void CommandBars_Execute(int32_t id);
    void CommandBars_Update(qb::CommandBarControl& control);
    void ModifierStyle();

    // Apply shown and Stop hidden, or the reverse while a run works.
    void MontrerAppliquer(bool appliquer);

    // Controls the tests drive.
    QLineEdit* SpinW = nullptr;
    QLineEdit* SpinH = nullptr;
    QLineEdit* SpinCoefLigne = nullptr;
    QSlider* SliderSize = nullptr;
    QSlider* SliderOpacite = nullptr;
    QCheckBox* chkSeam = nullptr;
    QCheckBox* chkAfficherScMarques = nullptr;
    QCheckBox* chkEnergyMap = nullptr;
    QPushButton* cmdAppliquer = nullptr;
    QPushButton* cmdArreter = nullptr;
    QPushButton* cmdComparer = nullptr;
    QPushButton* cmdAnnuler = nullptr;
    QPushButton* cmdComparer15 = nullptr;
    QPushButton* cmdAnnuler15 = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdRotation = nullptr;
    bool Proportionnel = false;

protected:
    void MTC_ThreadCallUs(int32_t Reason, int32_t Message) override;
    void MTC_ThreadCallBackUs(int32_t Reason, int32_t Message) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frm_SeamCarving(QWidget* parent);
    void Construire();
    void ConstruireBarres();
    void Textes();
    void Placer();
    // The run's end waited for and made, before anything is freed.
    void FinirRunEnCours();
    void SpinClick(QLineEdit* spin, int direction, int32_t taille);
    void LierTaille(QLineEdit* source, QLineEdit* cible, int32_t& valeurSource, int32_t numerateur,
                    int32_t denominateur);
    void CorrigerTaille(QLineEdit* spin, int32_t taille);
    void EcrireScData();
    void RelireScData();
    void TimerProgression_Timer();

    std::unique_ptr<MTConnector> MTC;
    std::unique_ptr<qb::CommandBars> CommandBars;
    QWidget* picDim = nullptr;
    QWidget* picPinceau = nullptr;
    QWidget* picOptions = nullptr;
    QLabel* lblW = nullptr;
    QLabel* lblH = nullptr;
    QLabel* lblNiveau = nullptr;
    QLabel* lblDiametre = nullptr;
    QToolButton* imgSeam = nullptr;
    std::array<QRadioButton*, 2> optPinceau{};
    std::array<QRadioButton*, 4> optGradient{};
    QTimer TimerProgression;
    bool MiseAJourEnCours = false;
    bool Dechargement = false;
};

#endif
