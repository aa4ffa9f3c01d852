// The preferences dialog: the projects and photos folders that the program
// opens first. Its changes apply to the preferences record and the working
// folders at once; the file is written at the end of the run.
#ifndef UI_FRM_PREFERENCE_H
#define UI_FRM_PREFERENCE_H

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frm_Preference : public QDialog {
public:
    explicit frm_Preference(QWidget* parent = nullptr);

    // Shows the dialog modally over owner and returns when it closes.
    // Under a qb::DialogScript it loads and closes without waiting.
    static void AfficherModal(QWidget* owner);

    void Form_Load();
    void cmdProjets_MouseUp();
    void cmdPhotos_MouseUp();
    void cmdAppliquer_Click();
    void cmdAnnuler_Click();

    QGroupBox* cnrDossier = nullptr;
    QLabel* lblProjets = nullptr;
    QLineEdit* txtProjets = nullptr;
    QPushButton* cmdProjets = nullptr;
    QLabel* lblPhotos = nullptr;
    QLineEdit* txtPhotos = nullptr;
    QPushButton* cmdPhotos = nullptr;
    QPushButton* cmdAppliquer = nullptr;
    QPushButton* cmdAnnuler = nullptr;

private:
    void CreerControles();
    // Shows the start-up folder chooser for the photos (true) or projects folder.
    void ChoisirDossier(bool photos);
};

#endif
