// The open-mode dialog: when a photo is opened while a picture is being
// edited, asks whether the photo replaces that picture or is added beside it.
// The caller reads mod_Declaration::OuvertureAnnulee and, when it is false,
// mod_Declaration::ModeOuverture.
#ifndef UI_FRM_MODEOUVERTURE_H
#define UI_FRM_MODEOUVERTURE_H

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

class frm_ModeOuverture : public QDialog {
public:
    explicit frm_ModeOuverture(QWidget* parent = nullptr);

    // Shows the dialog modally over owner and returns when it closes.
    // Under a qb::DialogScript it loads and closes without waiting.
    static void AfficherModal(QWidget* owner);

    void Form_Load();
    void Form_Activate();
    void optChoix_Click(int Index);
    void cmdOK_Click();
    void cmdAnnuler_Click();

    QLabel* lblTitre = nullptr;
    // 0 replaces the existing picture, 1 keeps it.
    std::array<QRadioButton*, 2> optChoix{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAnnuler = nullptr;

    // Escape and any other way of closing count as "Annuler".
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreerControles();
};

#endif
