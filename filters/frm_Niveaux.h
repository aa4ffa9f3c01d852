// The levels dialog: a tool window sliding in over the main window's lower
// right corner while the levels filter is edited. For the channel shown, the
// histogram of the untouched reduced copy, a gradient bar, three input
// handles (black, middle, white) above it and two output handles (black,
// white) below; four pipettes, a reset, a Preview box, help. Every change
// writes the channel's levels and runs the levels pass on the user-interface
// thread (the reduced copy while a handle is held).
#ifndef FILTERS_FRM_NIVEAUX_H
#define FILTERS_FRM_NIVEAUX_H

#include "filters/modele_niveaux.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QPushButton;
class QToolButton;

class frm_Niveaux : public QWidget {
public:
    explicit frm_Niveaux(QWidget* parent);
    ~frm_Niveaux() override;

    static frm_Niveaux* Instance();
    // Shown by the filter preparation as a child of the main window, and
    // unloaded; the levels pass runs only while it is visible; the
    // eyedropper hands it the pick of the armed pipette.
    static void AfficherEnfant();
    static void Decharger();
    static bool Visible();
    static void PipetteAppliquee();
    // The Preview box ticked again, as a click on it would: the preview is
    // switched back on.
    static void RetablirApercu();

    // The five handles: 0 input black, 1 input middle, 2 input white,
    // 3 output black, 4 output white. x is the pointer inside the handle.
    void Poignee_MouseDown(int32_t poignee, float x);
    void Poignee_MouseMove(int32_t poignee, float x);
    void Poignee_MouseUp(int32_t poignee);

    void cmbCouche_Click();
    void chkPreview_Click();
    void cmdReset_Click();
    void cmdHelp_Click();
    void cmdPicker_Click(int32_t pipette);
    void Timer1_Timer();

    void BalanceBlanc();
    void BalanceGris();
    void BalanceNoir();
    void BalanceCouleur();
    void NivLimit2Button();
    void DrawHistogramme();

    std::array<std::array<float, 256>, 4> Histo{};
    float GaucheDegrade = 0, LargeurDegrade = 256, LargeurBouton = 9;
    float EchelleValeur = 1, EchellePosition = 1;
    float XDepart = 0, RapportMilieu = 0.5f;
    std::array<bool, 5> Glisse{};
    bool Modifie = false;

    QComboBox* cmbCouche = nullptr;
    QCheckBox* chkPreview = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdHelp = nullptr;
    QWidget* picCurve = nullptr;
    QWidget* picGradientH = nullptr;
    QWidget* cnrInButton = nullptr;
    QWidget* cnrOutButton = nullptr;
    std::array<QWidget*, 5> Bouton{};
    std::array<QToolButton*, 4> cmdPicker{};
    QTimer Timer1;
    QImage Histogramme, Degrade;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void PlacerPoignees();
    void DessinerDegrade();
    modele_niveaux::Niveaux& Courants();
};

#endif
