// The attributes pane (docking pane 10102): the task panel of the table
// controls, shown in table-cell editing, over the image container, a
// scrolling stack of the current object's groups (fill mode and outline,
// picture adjustments and transparency, line markers).
//
// The adjustment sliders preview on the pane's own worker: a press keeps a
// copy of the picture, each move stores its value and asks for one pass
// unless one runs (the pass in hand runs once more when a value moved), the
// job only computes the adjusted picture, and the user-interface thread
// sets the brush and redraws. The release starts a 100 ms commit timer that
// waits for the last pass.
#ifndef UI_FRM_ATTRIBUTS_H
#define UI_FRM_ATTRIBUTS_H

#include "core/MTConnector.h"

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class cScrollBars;
namespace qb {
class Slider;
class SpinEditReel;
class TaskPanel;
} // namespace qb
namespace mod_Attributs {
struct VueAttributs;
}

class frm_Attributs : public QWidget, public MTConnectorEvents {
public:
    explicit frm_Attributs(QWidget* parent = nullptr);
    ~frm_Attributs() override;

    // The pane while it exists, else null.
    static frm_Attributs* Instance();
    // Group 1 (the table) or 2 (the cell) of the task panel opened or closed.
    static void ReglerGroupe(int groupe, bool ouvert);
    // The transparency slider set to a position (the main window's twin).
    static void ReglerOpacite(double position);
    // The colour pane's border toggle drives this one: images 1 and 0 of the
    // set (0 normal, 1 the 15-pixel one) shown in fill mode, hidden in
    // border mode.
    static void MontrerBasculeBordure(bool serie15, bool remplissage);
    // After a change of tool mode: the image container outside picture
    // editing, the task panel in table-cell editing.
    static void AppliquerModeOutil();

    // The groups shown and filled for the current object.
    void AfficherVue(const mod_Attributs::VueAttributs& vue);
    // The reset's slider positions: transparency, contrast and saturation
    // 255, the others 0, the attributes box cleared.
    void ReinitialiserCurseurs();

    // Scroll range in bar units (15 twips each) for content and viewport
    // heights in twips; 0 or less: no bar.
    static int32_t PlageDefilement(int32_t hauteurContenu, int32_t hauteurVue);

    void Form_Activate();
    void SetScroll();
    void aScroll_Change(int bar);
    void TimerAttributs_Timer();
    void TimerVisible_Timer();
    void chkAttributs_Click();
    void cmdReset_Click();
    // F1 in the pane's controls: the help, and the key consumed (code 0).
    void ToucheAide(int& KeyCode);

    // Outline settings: fill mode, border on or off, border width and its
    // arrows (0 up, 1 down), the border-colour button's images (set 0 the
    // normal one, 1 the 15-pixel one).
    void chkAlterne_Click();
    void chkBord_Click();
    void spinBordureSize_Change();
    void spinBordureSize_Spin(int direction);
    void imgBorderColor_Click(int serie, int index);
    void imgBorderColor_MouseMove(int serie, int index);
    // The main window's border box changed: this one follows.
    static void ReglerBordure(bool avec);

    // Line markers: the kind of a cell of the chooser picture (pixels), the
    // insets of the preview's line for a start and an end kind, which third
    // of the strip a position is in (0 start, 1 middle, 2 end).
    static int32_t GenreMarqueur(float x, float y);
    static int32_t RetraitDebut(int32_t genre);
    static int32_t RetraitFin(int32_t genre);
    static int32_t TiersMarqueur(float x);
    void optDMFStyle_Click(int index);
    void pbDMFSize_Click(int index);
    void cnrDMF_MouseDown(float x);
    void cnrDMF_MouseMove(float x);
    void imgDMFSelection_MouseMove(float x, float y);
    void imgDMFSelection_MouseUp(float x, float y);
    void cnrDMFSelection_Click();
    void cnrDMFGlobal_MouseMove();
    // Draws the preview strip from the marker panel's current settings.
    void TracerDMF();
    // The preview strip's picture, as last drawn.
    QImage ImageDMF() const { return imageDMF_; }
    // Which marker the open chooser sets: 0 start, 1 middle, 2 end.
    int32_t PositionMarqueur = 0;

    // The table controls (task panel, table-cell editing).
    void cmdBord_Click(int index);
    // The twelve preview lines, the inner-line buttons and the values of
    // buttons 0 to 5 from the six line states.
    void AfficherBordures();
    void optStyle_Click();
    void spinMarge_Change(int index);
    void spinMarge_Spin(int index, int direction);
    void chkFusion_Click();
    void cmdColor_Click();
    void cmdColorBorder_Click();
    void cmdTrans_Click();

    // Slider n of kCurseurs (0 transparency, then brightness, contrast,
    // saturation, red, green, blue).
    void Curseur_Appui(int n);
    void Curseur_Change(int n);
    void Curseur_Relache(int n);

    void MTC_ThreadCallUs(int32_t Reason, int32_t Message) override;
    void MTC_ThreadCallBackUs(int32_t Reason, int32_t Message) override;

    qb::TaskPanel* TaskPanel = nullptr;
    QWidget* cnrTableau = nullptr;
    QWidget* cnrCell = nullptr;
    QWidget* cnrAttributImage = nullptr;
    QWidget* cnrAttributImage1 = nullptr;
    QWidget* cnrAttributsGlobal = nullptr;
    QCheckBox* chkAlterne = nullptr;
    QWidget* cnrBordure = nullptr;
    QCheckBox* chkBord = nullptr;
    qb::SpinEditReel* spinBordureSize = nullptr;
    // The border-colour button's two image sets; the one in use is shown.
    std::array<QWidget*, 2> picImageBordureColor{};
    std::array<std::array<QLabel*, 3>, 2> imgBorderColor{};
    QCheckBox* chkAttributs = nullptr;
    QLabel* lblClosed = nullptr;
    QWidget* cnrTransparence = nullptr;
    QLabel* lblTransparence = nullptr;
    qb::Slider* SliderTransparence = nullptr;
    QWidget* cnrAttributs = nullptr;
    qb::Slider* SliderBrightness = nullptr;
    qb::Slider* SliderContraste = nullptr;
    qb::Slider* SliderSaturation = nullptr;
    QLabel* lblBrightnessValue = nullptr;
    QLabel* lblContrasteValue = nullptr;
    QLabel* lblSaturationValue = nullptr;
    QWidget* cnrCouleur = nullptr;
    qb::Slider* SliderRed = nullptr;
    qb::Slider* SliderGreen = nullptr;
    qb::Slider* SliderBlue = nullptr;
    QLabel* lblRedValue = nullptr;
    QLabel* lblGreenValue = nullptr;
    QLabel* lblBlueValue = nullptr;
    QPushButton* cmdReset = nullptr;
    QWidget* cnrDMFGlobal = nullptr;
    std::array<QRadioButton*, 5> optDMFStyle{};
    std::array<QPushButton*, 3> pbDMFSize{};
    QLabel* cnrDMF = nullptr;
    std::array<QWidget*, 2> shpDMF{};
    QWidget* cnrDMFSelection = nullptr;
    QLabel* imgDMFSelection = nullptr;
    QWidget* shpDMFSelection = nullptr;
    std::array<QAbstractButton*, 9> cmdBord{};
    std::array<QWidget*, 6> Line_H{}, Line_V{};
    std::array<QRadioButton*, 3> optStyle{};
    QCheckBox* chkFusion = nullptr;
    std::array<qb::SpinEditReel*, 4> spinMarge{};
    QTimer TimerAttributs;
    QTimer TimerVisible;
    std::unique_ptr<MTConnector> MTC;
    std::unique_ptr<cScrollBars> aScroll;
    bool TachesCreees = false;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void CreateTaskPanel();
    void CreerGroupes();
    void CreerBoutonBordure(QWidget* parent);
    void CreerGroupeMarqueurs();
    void CreerControlesTableau();
    QImage imageDMF_;
    qb::Slider* Curseur(int n) const;
    QLabel* Libelle(int n) const;
    // One pass of the drag: the picture preview on the worker, or the
    // opacity pass of job 100.
    void LancerPasse();
};

#endif
