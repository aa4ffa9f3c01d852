// The alignment panel ("Alignements"): the alignment of the selection on its
// bounding box, a distribution mode with its spacing and the size options,
// applied by mod_Aligner. A tool window of the main window; it shares its
// place with the position panel, which it closes while it is open.
#ifndef UI_FRM_ALIGNEMENT_H
#define UI_FRM_ALIGNEMENT_H

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {
class CommandBars;
class CommandBar;
class CommandBarControl;
class SpinEdit;
} // namespace qb

class frm_Alignement : public QMainWindow {
public:
    // Loads the panel as a child window of owner and shows it (raised when open).
    static void AfficherEnfant(QWidget* owner);
    // Unloads the panel when it is open.
    static void Decharger();
    static frm_Alignement* Instance();

    explicit frm_Alignement(QWidget* owner);
    ~frm_Alignement() override;

    void SetAlignVar();
    void SetLinePosition();
    void SetCHK();
    void ModifierHauteur();
    void ModifierStyle();
    // The panel's height in twips for the mode and the dimension section.
    static int32_t HauteurTwips();

    void cmdAppliquer_Click();
    void CommandBars_Execute(qb::CommandBarControl& control);
    void CommandBars_Update(qb::CommandBarControl& control);
    void SpinEspacement_Change();
    void SpinEspacement_Spin(int direction);

    std::unique_ptr<qb::CommandBars> CommandBars;
    QFrame* cnrAlignement = nullptr;
    QCheckBox* chkLeft = nullptr;
    QCheckBox* chkVMiddle = nullptr;
    QCheckBox* chkRight = nullptr;
    QCheckBox* chkTop = nullptr;
    QCheckBox* chkHMiddle = nullptr;
    QCheckBox* chkBottom = nullptr;
    QFrame* Shape1 = nullptr;
    QFrame* LineV = nullptr;
    QFrame* LineH = nullptr;
    QFrame* cnrRepartition = nullptr;
    QLabel* lblEspace = nullptr;
    qb::SpinEdit* SpinEspacement = nullptr;
    QCheckBox* chkBordure = nullptr;
    QFrame* cnrDim = nullptr;
    QCheckBox* chkProportion = nullptr;
    QCheckBox* chkHW = nullptr;
    QCheckBox* chkW = nullptr;
    QCheckBox* chkH = nullptr;
    QPushButton* cmdAppliquer = nullptr;
    QPushButton* cmdFermer = nullptr;
    QTimer TimerFocus;

    // Whether the dimension options are shown; kept from one opening to the next.
    static inline bool AfficherDimensions = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void CreerControles();
    void CreerBarres();
    void AjusterAuxTextes();
    std::array<QWidget*, 4> CadresDesTextes() const;
    void ChoisirMode(int32_t mode);
    // A box of an alignment row ticked: the other two of the row are unticked.
    void CaseAlignement(QCheckBox* caseCochee, QCheckBox* autre1, QCheckBox* autre2);
    void chkProportion_Click();
    void chkHW_Click();
    void chkW_Click();
    void chkH_Click();

    bool FormChargee = false;
    bool dechargee_ = false;
    // The panel's width in pixels: the designed one, or what its texts need.
    int largeur_ = 0;
};

#endif
