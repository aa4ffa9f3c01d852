// The mask-filter panel: a modeless tool window of the main window through
// which the result of a filter preview (or of a blend layer) is restricted by
// a mask: uniform level, mask picture, linear or radial gradient, or a mask
// painted with the brush. Closing it keeps the masked picture ("Confirmer")
// or puts the filtered picture back ("Annuler").
#ifndef FILTERS_MASK_FRM_MASKFILTRE_H
#define FILTERS_MASK_FRM_MASKFILTRE_H

#include <QMainWindow>
#include <QSize>
#include <QTimer>

#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qb {
class CommandBars;
class CommandBarControl;
class Slider;
class TaskPanel;
} // namespace qb

class frm_MaskFiltre : public QMainWindow {
public:
    // Loads the panel as a child window of owner and shows it (raised when open).
    static void AfficherEnfant(QWidget* owner);
    // Unloads the panel when it is open: confirmed when AppliquerMasqueFiltre
    // is set (the callers that ask caption 918 set it on Yes), else cancelled.
    static void Decharger();
    static frm_MaskFiltre* Instance();

    // The sensitivity step (0 to 10) of a brush opacity, and the opacity of a step.
    static int32_t EtapeSensibilite(int32_t opacite);
    static int32_t OpaciteEtape(int32_t etape);
    // The size of the panel's reduced copy of a w x h picture for a preview diagonal.
    static QSize TailleCopieReduite(int32_t w, int32_t h, int32_t diagonale);

    explicit frm_MaskFiltre(QWidget* owner);
    ~frm_MaskFiltre() override;

    // The two closing buttons.
    void cmdConfirmer_MouseUp();
    void cmdAnnuler_MouseUp();
    void CommandBars_Execute(qb::CommandBarControl& control);
    void CommandBars_Update(qb::CommandBarControl& control);
    // The group switch, run by TimerActu after a group was opened or closed.
    void ActuFiltreMaskToolBar();
    // Opens one group alone, as the panel's mask kind (D::TypeMasque) already
    // says, without running the group switch.
    void OuvrirGroupe(int groupe);
    void optLineaire_Click(int32_t index);
    void OpenLastMask();
    void OpenRootImage();
    void CreerCopieReduite();

    std::unique_ptr<qb::CommandBars> CommandBars;
    qb::TaskPanel* TaskPanel = nullptr;
    qb::Slider* SliderNiveauMask = nullptr;
    QLabel* lblNiveauMask = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdOpenExplorer = nullptr;
    QPushButton* cmdOpenLast = nullptr;
    QPushButton* cmdOpenRoot = nullptr;
    std::array<QRadioButton*, 3> optLineaire{};
    QCheckBox* chkExcentrer = nullptr;
    qb::Slider* SliderDur = nullptr;
    QLabel* lblDur = nullptr;
    QPushButton* cmdPinceau = nullptr;
    QLabel* lblSoustraire = nullptr;
    QLabel* lblAjouter = nullptr;
    qb::Slider* SliderCouleur = nullptr;
    QLineEdit* txtCouleur = nullptr;
    QLabel* lblSensibilite = nullptr;
    qb::Slider* SliderOpacite = nullptr;
    QLineEdit* txtOpacite = nullptr;
    QPushButton* cmdConfirmer = nullptr;
    QPushButton* cmdAnnuler = nullptr;
    QTimer TimerActu;

    // Set while the panel loads and while the level slider is reset: the
    // slider and group handlers then start nothing.
    bool Chargement = false;
    int32_t TypePrecedent = 0;

    // Slider handlers (press, move, release).
    void SliderNiveauMask_OnMouseDown();
    void SliderNiveauMask_OnPositionChange();
    void SliderNiveauMask_OnMouseUp();
    void SliderDur_OnMouseDown();
    void SliderDur_OnPositionChange();
    void SliderDur_OnMouseUp();
    void SliderCouleur_OnMouseUp();
    void SliderOpacite_OnMouseUp();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreerControles();
    void SetCommandBar();
    void CreateTaskPanel();
    void Form_Load();
    void Form_Unload();
    void ActuSliderOpacite();
    void SetPinceauAjouter();
    void SetPinceauSoustraire();
    void OpenReset();
    void TransfererMaskUniforme();
    void BasculerInversion();
    void BasculerAffichageMasque();
    void BasculerTransformation();
    void OuvrirMasqueDepuis(void (*chargeur)());
    void GardeOuRendFiltre(bool confirme);
    bool dechargee_ = false;
};

#endif
