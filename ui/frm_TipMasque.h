// The tip shown the first time the mask is edited with no mask made: the
// picture itself becomes the starting mask. Its check box sets
// PreferencesFichier::TipMasqueMasque, which keeps it from showing again.
#ifndef UI_FRM_TIPMASQUE_H
#define UI_FRM_TIPMASQUE_H

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class frm_TipMasque : public QDialog {
public:
    // Shows the window modally over owner and returns when it closes. Under
    // a dialog script it is one message answer: vb::vbYes ticks "Ne plus
    // afficher cette page" before the window closes, any other answer closes
    // it as it is.
    static void AfficherModal(QWidget* owner);

    explicit frm_TipMasque(QWidget* parent = nullptr);

    QLabel* lblComment = nullptr;
    QCheckBox* chkAffichage = nullptr;
    QPushButton* cmdFermer = nullptr;

    void chkAffichage_Click();
    void cmdFermer_Click();
};

#endif
