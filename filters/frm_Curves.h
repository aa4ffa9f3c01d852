// The curves dialog: a tool window over the main window's lower right
// corner while the curves filter is edited. One tone curve per channel in a
// 256 x 256 box (histogram behind, grid, diagonal, curves, point handles),
// two range handles under the input strip, four pipettes, a CIELAB switch
// and a Preview box. Every change redraws the box, rewrites the channel
// tables the curves pass reads and starts one pass on the dialog's own
// worker (inline while it loads or without workers), unless one runs.
#ifndef FILTERS_FRM_CURVES_H
#define FILTERS_FRM_CURVES_H

#include "core/MTConnector.h"
#include "filters/modele_courbes.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;
class QToolButton;

class frm_Curves : public QWidget, public MTConnectorEvents {
public:
    explicit frm_Curves(QWidget* parent);
    ~frm_Curves() override;

    static frm_Curves* Instance();
    // The filter preparation shows it as a child of the main window (made
    // once) and unloads it; the accept redraws it for the final pass; the
    // eyedropper hands it the pick of the armed pipette.
    static void AfficherEnfant();
    static void Decharger();
    static void Redessiner();
    static void PipetteAppliquee();
    // The Preview box ticked again, as a click on it would: the preview is
    // switched back on.
    static void RetablirApercu();
    // The curve box taken from or given back to the user around a final
    // CIELAB pass.
    static void ActiverBoite(bool actif);

    // The box units of the pointer (0 to 255 both ways, y from the top).
    void picCurve_MouseDown(float x, float y);
    void picCurve_MouseMove(float x, float y);
    void picCurve_MouseUp();
    // The range handles, x the pointer inside the handle (strip units).
    void ButtonLeftHot_MouseDown(float x);
    void ButtonLeftHot_MouseMove(float x);
    void ButtonLeftHot_MouseUp();
    void ButtonRightHot_MouseDown(float x);
    void ButtonRightHot_MouseMove(float x);
    void ButtonRightHot_MouseUp();

    void cmbCouche_Click();
    void chkLab_Click();
    void chkPreview_Click();
    void cmdReset_Click();
    void cmdHelp_Click();
    // A pipette button clicked (0 white, 1 grey, 2 black, 3 colour).
    void cmdPicker_Click(int32_t pipette);

    // The eyedropper's picks: the fill colour (white, grey, black) or the
    // balance colour mapped onto the fill colour (colour pipette).
    void BalanceBlanc();
    void BalanceGris();
    void BalanceNoir();
    void BalanceCouleur();

    void ResetCourbe();
    void ModifierAffichageCourbe();
    void drawCubicSpline();
    void DrawHistogramme();

    void MTC_ThreadCallUs(int32_t Reason, int32_t Message) override;

    modele_courbes::Courbes Courbes;
    std::array<std::array<float, 256>, 4> Histo{};
    std::array<int32_t, 4> MinX{}, MaxX{};
    bool Pret = false, Modifie = false;
    bool PointDeplace = false;
    int32_t PointSelectionne = -1;
    bool BoutonGaucheEnfonce = false, BoutonDroitEnfonce = false;
    float PositionClic = 0;
    // The pointer over the box, for the crosshair.
    float SourisX = 0, SourisY = 0;
    // Left edge and width of the input strip: the handles' origin and span.
    float BandeGauche = 32, BandeLargeur = 256;
    std::unique_ptr<MTConnector> MTC;

    QComboBox* cmbCouche = nullptr;
    QCheckBox* chkLab = nullptr;
    QCheckBox* chkPreview = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdHelp = nullptr;
    QWidget* picCurve = nullptr;
    QWidget* picGradientV = nullptr;
    QWidget* picGradientH = nullptr;
    QWidget* cnrButton = nullptr;
    QWidget* ButtonLeftHot = nullptr;
    QWidget* ButtonRightHot = nullptr;
    std::array<QToolButton*, 4> cmdPicker{};
    // The colour holders of the colour pipette: the target, the picked
    // pixel before the curves and the same pixel after them.
    QColor lblColor, lblAvant, lblApres;
    // The box, the histogram behind it and the two strips as last drawn.
    QImage Boite, Fond, DegradeV, DegradeH;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void RemplirCanaux();
    void PlacerPoignees(float gauche, float droite);
    void DessinerCanal(int32_t canal, QImage& image, bool poignees);
    void DessinerGradientV();
    void DessinerGradientH();
    void LancerFiltre();
    void LireApres();
    spline_naturelle::Spline& Courante();
};

#endif
