// The rename dialog: one name for the current object and every selected
// object of the page that is not locked. The layers panel opens it for a
// multiple selection; a single object is renamed in the panel itself.
#ifndef UI_FRM_RENOMMER_H
#define UI_FRM_RENOMMER_H

#include <QDialog>

class QLineEdit;
class QPushButton;

class frm_Renommer : public QDialog {
public:
    explicit frm_Renommer(QWidget* parent = nullptr);

    // Shows the dialog modally over the main window. Under a dialog script
    // each text answer is typed into the name box and confirmed, until the
    // dialog closes; no answer left is "Annuler".
    static void Afficher();

    QLineEdit* txtRenommer = nullptr;
    QPushButton* cmdRenommer = nullptr;
    QPushButton* cmdAnnuler = nullptr;

    // An empty name is refused with a message and the dialog stays open;
    // otherwise the name goes, unchanged, to the objects and the dialog
    // closes.
    void cmdRenommer_Click();
    void cmdAnnuler_Click();

protected:
    void showEvent(QShowEvent* event) override;
    // Enter released in the name box renames as the button does.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

#endif
