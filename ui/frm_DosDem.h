// The start-up folder chooser: a folder tree in which the user picks the
// projects or photos folder (mod_Declaration::ChoixDossierPhotos tells which)
// for the preferences dialog that opened it. Folders can be created and
// renamed in the tree.
#ifndef UI_FRM_DOSDEM_H
#define UI_FRM_DOSDEM_H

#include <QDialog>
#include <QPersistentModelIndex>
#include <QString>

class QFileSystemModel;
class QPushButton;
class QTreeView;
class frm_Preference;

class frm_DosDem : public QDialog {
public:
    // The chooser hands its result to the text boxes of preferences.
    explicit frm_DosDem(frm_Preference& preferences);

    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void Form_Unload();
    // The user selected a folder in the tree (its full path).
    void FolderView_FolderClick(const QString& path);
    // The user renamed the folder at oldPath to newName.
    void FolderView_AfterLabelEdit(const QString& oldPath, const QString& newName);
    // Creates a new folder in the folder selected in the tree and lets the
    // user name it.
    void cmdAjouter_Click();
    void cmdOK_Click();
    void cmdAnnuler_Click();

    // Makes the tree show and select the folder; false when it is not one.
    bool AfficherDossier(const QString& path);
    // The chosen folder, ending with '/'; empty until the user selects one.
    QString DossierChoisi() const { return dossierChoisi_; }

    // "Nouveau dossier", or "Nouveau dossier (n)" with the smallest n from 2
    // for which parent holds no such folder.
    static QString NomNouveauDossier(const QString& parent);

    QTreeView* FolderView = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAnnuler = nullptr;
    QPushButton* cmdAjouter = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    void CreerControles();
    QString DossierSelectionne() const;
    void SuivreDossierDeDepart();
    void MontrerDossierDeDepart();

    frm_Preference& preferences_;
    QFileSystemModel* modele_ = nullptr;
    QString dossierChoisi_;
    // The folder the chooser opened on, while the user has not moved in the tree.
    QPersistentModelIndex depart_;
    bool ferme_ = false;
};

#endif
