// The naming dialog of a brush preset: the typed name, made a file name,
// becomes a file of the presets folder; an existing one is replaced only
// after asking.
#ifndef BRUSHES_FRM_SAVEBRUSH_H
#define BRUSHES_FRM_SAVEBRUSH_H

#include <QDialog>

class QLineEdit;
class QPushButton;

class frm_SaveBrush : public QDialog {
public:
    explicit frm_SaveBrush(QWidget* parent = nullptr);

    // Shown modally; under a dialog script each text answer is typed in turn
    // and OK pressed, until the dialog closes or Cancel is answered.
    static void AfficherModal(QWidget* owner);

    // True once a preset was written (the dialog then closes).
    bool cmdOK_Click();
    void cmdAnnuler_Click();
    void txtNom_KeyUp(int touche);

    QLineEdit* txtNom = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAnnuler = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

#endif
