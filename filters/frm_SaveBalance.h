// The name dialog of a new colour-balance preset.
#ifndef FILTERS_FRM_SAVEBALANCE_H
#define FILTERS_FRM_SAVEBALANCE_H

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

class frm_SaveBalance : public QDialog {
public:
    // Asks for the preset's name and saves the current deltas under it.
    // Under a dialog script the name is the next file answer (an empty one
    // cancels), and a name refused by "OK" ends the dialog.
    static void AfficherModal(QWidget* owner);

    explicit frm_SaveBalance(QWidget* parent = nullptr);

    QLineEdit* txtNom = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAnnuler = nullptr;

    // Saves the preset and closes the dialog; false, with the dialog left
    // open, for a name that gives no file, a replacement refused or a file
    // that could not be written.
    bool cmdOK_Click();
};

#endif
