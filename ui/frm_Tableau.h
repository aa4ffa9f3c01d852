// The new-table dialog: the numbers of rows and columns of the table being
// drawn, each 1 to 50. Every count accepted is stored at once in
// LignesTableau and ColonnesTableau (ui/state_dialogs.h), also when the
// dialog is then cancelled, and TableauAnnule tells the table creator
// whether to make the table.
#ifndef UI_FRM_TABLEAU_H
#define UI_FRM_TABLEAU_H

#include <QDialog>

class QLabel;
class QPushButton;
namespace qb { class SpinEdit; }

class frm_Tableau : public QDialog {
public:
    // Loads the window: its captions, the stored counts, not cancelled.
    explicit frm_Tableau(QWidget* parent = nullptr);

    // Shows the dialog modally over the main window. Under a dialog script
    // it is one message answer: vb::vbOK is "OK", any other "Annuler".
    static void Afficher();

    QLabel* lblRow = nullptr;
    QLabel* lblCol = nullptr;
    qb::SpinEdit* SpinRow = nullptr;
    qb::SpinEdit* SpinCol = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAnnuler = nullptr;

    void cmdOK_Click();
    void cmdAnnuler_Click();

protected:
    void showEvent(QShowEvent* event) override;
    // The window has no close box; any other way out counts as "Annuler".
    void reject() override;
};

#endif
