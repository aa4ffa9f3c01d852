// The main editing window. Its code spans several subsystems: this file holds
// its life cycle (load, close request, tear-down) and the controls that the
// start-up and the shared resources fill; the subsystems that own the other
// parts of the window add theirs in their own folders.
#ifndef UI_FRM_SVG_H
#define UI_FRM_SVG_H

#include "app/MTConnector.h"

#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <memory>

class QComboBox;
class QFontComboBox;
class QLabel;

class frm_SVG : public QMainWindow, public MTConnectorEvents {
public:
    // A hidden file list box: the sorted names of the files of one folder.
    struct FileList {
        QString Path;
        QStringList Entries;
        // Lists the files of Path again, sorted by name; an empty Path lists nothing.
        void Refresh();
        int ListCount() const { return int(Entries.size()); }
        QString List(int index) const { return Entries.value(index); }
    };

    frm_SVG();
    ~frm_SVG() override;

    // The main window while it is loaded, else null.
    static frm_SVG* Instance();

    // The load step: lays out the window, brings up the shared state, the
    // language and the resources, then hands over to
    // mod_Ouverture::AfficherFenetrePrincipale. False when the load failed
    // (the window is then torn down and the program ends).
    bool Form_Load();
    // Whether a close may go on now; when not, arranges for it to be retried.
    bool Form_QueryUnload();
    // The tear-down when the window closes.
    void Form_Unload();
    // The shortened tear-down of the failure paths; the caller ends the program.
    void DechargerForm();

    void IniControles();
    void ChangerFormatPage();
    void DrawRuler();
    void SetScroll();
    void AfficherInfoPanneaux();

    // Timer events.
    void TimerFinOuverture_Timer();
    void TimerInfoTime_Timer();
    void TimerTimeOpen_Timer();
    void TimerUnLoad_Timer();
    void TimerUnLoadLast_Timer();

    void MTC_ThreadCallUs(int32_t Reason, int32_t Message) override;

    // True once a tear-down has run.
    bool Decharge() const { return decharge_; }

    // Controls that the start-up and the shared resources use.
    QLabel* picTeinte = nullptr;   // hue strip
    QLabel* picMotif = nullptr;    // hatch samples
    QLabel* picGradient = nullptr; // gradient bar
    QLabel* picMarge = nullptr;    // margin bar
    QWidget* cnrTeinte = nullptr;  // hue swatch
    QFontComboBox* FontCombo = nullptr;
    QComboBox* ComboPlugIns = nullptr; // plug-in list of the filter ribbon
    QLabel* lblFin = nullptr;      // "closing" notice on the canvas
    FileList fileTemp;
    FileList lstProjet;
    FileList lstPages;

    QTimer TimerFinOuverture;
    QTimer TimerInfoTime;
    QTimer TimerTimeOpen;
    QTimer TimerUnLoad;
    QTimer TimerUnLoadLast;

    // The window's worker; exists from the load step to the tear-down.
    std::unique_ptr<MTConnector> MTC;

    // A font named "Calibri" is installed (found by IniControles).
    bool PoliceCalibriTrouvee = false;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void InitialiserTimers();
    void AvancerSplash();
    bool ExecuterChargement();
    void PremierChargement();
    bool EstOccupe() const;
    void DiffererFermeture();
    bool DemanderEnregistrement();
    void TerminerTravailEnCours();
    void LibererObjetsFenetre();
    void ViderDossierProjetTemporaire();
    void DechargerAutresFenetres();
    void LibererRessourcesPartagees();
    // Services of the window's own shell that are not built yet.
    void CreerVoletsAncrage();
    void CreerDossierPlugIns();
    void CreerBarresDefilement();
    void ConnecterTablette();
    void DeconnecterTablette();
    void AccrocherMolette();
    void DecrocherMolette();
    void FermerBasesVignettes();

    bool chargementFait_ = false; // the first-load-only steps have run
    bool decharge_ = false;
    bool fermetureForcee_ = false;
};

#endif
