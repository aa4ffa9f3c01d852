// The modal save question of a document that has a file: save to that file
// or through save-as, do not save, or keep the document open.
#ifndef UI_FRM_SAVE_H
#define UI_FRM_SAVE_H

#include <QDialog>
#include <QString>

class QPushButton;
class QRadioButton;

class frm_Save : public QDialog {
public:
    // Asks whether to save the document of path and leaves the answer in
    // mod_Declaration::ReponseEnregistrer: True keeps the document open
    // ("Annuler", or a save that did not happen), False lets it go.
    // Under a dialog script the answer is a scripted yes/no/cancel message
    // answer (vb::vbYes for "Oui" with the first option).
    static void Afficher(const QString& path);

    explicit frm_Save(const QString& path, QWidget* parent = nullptr);

    QRadioButton* Option1 = nullptr; // save to the file, preselected
    QRadioButton* Option2 = nullptr; // save through save-as
    QPushButton* cmdOK = nullptr;     // "Oui"
    QPushButton* cmdNon = nullptr;    // "Non"
    QPushButton* cmdAnnuler = nullptr; // "Annuler"

    void cmdOK_Click();
    void cmdNon_Click();
    void cmdAnnuler_Click();

private:
    // The first option selected, reading three blanks and the quoted path;
    // then the captions.
    void Form_Load(const QString& path);
    void Repondre(int answer);
};

#endif
