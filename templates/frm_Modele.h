// The template window: the files of the template folder as a list, to open a
// template as a new composition, delete one, or go back to the welcome window.
#ifndef TEMPLATES_FRM_MODELE_H
#define TEMPLATES_FRM_MODELE_H

#include <QTimer>
#include <QWidget>

class QFrame;
class QListWidget;
class QPushButton;

class frm_Modele : public QWidget {
public:
    // Shows the window as a child window of owner, without waiting; an open
    // one comes to the front.
    static void AfficherEnfant(QWidget* owner);
    // The window while it is open, else null.
    static frm_Modele* Instance();

    // The template a list entry stands for: in the file name only, every
    // ".bmp", ".jpg", ".png" and ".tif" (lower case only) becomes ".qbt", so
    // that a preview picture kept beside a template names it.
    static QString CheminModele(const QString& chemin);

    explicit frm_Modele(QWidget* owner);
    ~frm_Modele() override;

    void Form_Load();
    void Form_Resize();
    void tmrExploreModeleFolder_Timer();
    void pbFermer_Click();
    void ucModeleView_ItemDblClick();
    void pbSupprimer_Click();
    void pbAccueil_Click();
    void pbTelecharger_Click();

    QFrame* cnr1 = nullptr;
    QListWidget* ucModeleView = nullptr;
    QPushButton* pbSupprimer = nullptr;
    QPushButton* pbTelecharger = nullptr;
    QPushButton* pbFermer = nullptr;
    QPushButton* pbAccueil = nullptr;
    QTimer tmrExploreModeleFolder;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreerControles();
    void Decharger();
    // Lists the template folder into the list and selects the first entry
    // when none is selected.
    void ChargerDossierModeles();
    // The folder followed by the text of the focused entry (the folder alone
    // when none is focused).
    QString CheminFocalise() const;
};

#endif
