// The position panel: the selection's frame as numbers in page units (left,
// top, width, height) and a rotation counter, in five collapsible sections,
// with Lock, keep proportions, aspect presets and the fixed point that stays in
// place. A tool window of the main window; it shares its place with the
// alignment panel. Callers refresh it with RafraichirSiOuvert after a change of
// the selection.
#ifndef UI_FRM_LTWH_H
#define UI_FRM_LTWH_H

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {
class CommandBars;
class CommandBar;
class CommandBarControl;
class SpinEditReel;
} // namespace qb

class frm_LTWH : public QMainWindow {
public:
    // Refills the x, y, width and height fields from the selection frame, all
    // but field `exclu` (1 x, 2 y, 3 width, 4 height, 0 none); with
    // `reinitialiser` the guide lines move and the values become the reset values.
    // Does nothing while the panel is closed.
    static void SetSpin(bool reinitialiser, int32_t exclu);
    // The full refresh (SetSpin(true, 0)) when the panel is open: what every
    // change of the selection outside the panel ends with, so that a value
    // typed next applies to the new selection and not to the previous one.
    static void RafraichirSiOuvert();
    // Loads the panel as a child window of owner and shows it (raised when open).
    static void AfficherEnfant(QWidget* owner);
    // Unloads the panel when it is open.
    static void Decharger();
    static frm_LTWH* Instance();

    explicit frm_LTWH(QWidget* owner);
    ~frm_LTWH() override;

    void Rafraichir(bool complet, int32_t champExclu);
    void SetUnite();
    void SetLinePosition();
    void SetOPT();
    void ModifierHauteur();
    void ModifierStyle();
    void ResetSpin();
    // The panel's height in twips for the open sections.
    static int32_t HauteurTwips();

    void CommandBars_Execute(qb::CommandBarControl& control);
    void CommandBars_Update(qb::CommandBarControl& control);
    void optV_Click(int index);
    void optH_Click(int index);
    void cmdFermer_Click();

    void SpinX_Change();
    void SpinY_Change();
    void SpinW_Change();
    void SpinH_Change();
    void SpinA_Change();
    void SpinX_Spin(int direction);
    void SpinY_Spin(int direction);
    void SpinW_Spin(int direction);
    void SpinH_Spin(int direction);
    void SpinA_Spin(int direction);
    void SpinA_MouseDown();
    void SpinA_MouseUp();
    // A further notification of the X field: a code other than 0 is shown in a message box.
    void SpinX_Notification(int16_t code);
    void chkLock_Click();
    void chkProportion_Click();
    void cmbSpecial_Click(int index);
    void TimerRegions_Timer();

    std::unique_ptr<qb::CommandBars> CommandBars;
    QFrame* picXY = nullptr;
    QFrame* picWH = nullptr;
    QFrame* picRotation = nullptr;
    QFrame* picAlignement = nullptr;
    qb::SpinEditReel* SpinX = nullptr;
    qb::SpinEditReel* SpinY = nullptr;
    qb::SpinEditReel* SpinW = nullptr;
    qb::SpinEditReel* SpinH = nullptr;
    qb::SpinEditReel* SpinA = nullptr;
    std::array<QLabel*, 4> lblUnite{};
    QLabel* lblLargeur = nullptr;
    QLabel* lblHauteur = nullptr;
    QLabel* lblAngle = nullptr;
    QCheckBox* chkLock = nullptr;
    QCheckBox* chkProportion = nullptr;
    QComboBox* cmbSpecial = nullptr;
    QFrame* Shape1 = nullptr;
    std::array<QRadioButton*, 3> optV{};
    std::array<QRadioButton*, 3> optH{};
    QFrame* LineV = nullptr;
    QFrame* LineH = nullptr;
    QPushButton* cmdFermer = nullptr;
    QTimer TimerFocus;
    QTimer TimerRegions;

    bool Actif = false;
    int16_t EtatTouches = 0;
    float Rapport = 0;
    bool RotationEnCours = false;
    float DerniereLargeur = 0, DerniereHauteur = 0;
    float InitialX = 0, InitialY = 0, InitialLargeur = 0, InitialHauteur = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void CreerControles();
    void CreerSections();
    void CreerPointFixe();
    void CreerBarres();
    void AjusterAuxTextes();
    std::array<QWidget*, 5> CadresDesTextes() const;
    void Relier();
    // The program writes a field without the write being applied.
    void EcrireSansAppliquer(qb::SpinEditReel* champ, double valeur);
    // A panel change of the selection: handles left out meanwhile, regions rebuilt later.
    void Appliquer(const std::function<void()>& operation);
    // An arrow writes its step with the panel active, so that the field's reaction applies it.
    void EcrireFleche(qb::SpinEditReel* champ, double valeur);
    void ChangementTaille(bool largeur);
    void SpinTaille(qb::SpinEditReel* champ, int direction);
    void RafraichirRotation();
    // The undo snapshot of a change typed, picked or reset at once; of a run
    // of arrows when the mouse or the key is released.
    void InstantaneSaisie();
    void InstantaneRelachement();
    float PasPosition() const;
    float PasTaille() const;

    bool fleche_ = false;
    bool instantaneEnAttente_ = false;
    bool dechargee_ = false;
    // The panel's width in pixels: the designed one, or what its texts need.
    int largeur_ = 0;
};

#endif
