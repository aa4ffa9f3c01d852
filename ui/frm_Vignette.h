// The layers pane: the panel docked in the main window's layers pane, which
// shows the picture that mod_Vignette::DessinerCalques paints, scrolls it
// (also smoothly to the current row), carries its tool bar, its right-click
// menu and the in-place rename box, passes its keys to the canvas's key
// handler, and turns presses, drags and releases on the rows into selection,
// visibility, lock, renaming, opening of layers and reordering
// (frm_Vignette_souris.cpp).
#ifndef UI_FRM_VIGNETTE_H
#define UI_FRM_VIGNETTE_H

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class cScrollBars;
class QLineEdit;
class QMenu;
class QTimer;
class QScrollBar;
class QToolBar;
class QKeyEvent;

class frm_Vignette : public QWidget {
public:
    // The pane while it exists, else null.
    static frm_Vignette* Instance();
    // Rebuilds the recorded strokes from the marked selection shapes, with
    // the pressure profile; paints nothing, takes no undo snapshot. Sets
    // TraceEnregistre when some point was recorded, clears it otherwise.
    static void Courbe2DataMouse();
    // The cmdPlay button: paints the current brush along the marked shapes
    // (a press on the canvas, a dab per point taken, the stroke's end), records
    // them as Courbe2DataMouse does, and takes an undo snapshot.
    static void cmdPlay_Click();
    // A conversion or replay walks the curves: user input other than Escape
    // is held back meanwhile, and neither starts again.
    static bool RejeuEnCours();

    explicit frm_Vignette(QWidget* parent = nullptr);
    ~frm_Vignette() override;

    // Builds the pane's controls (called by the constructor); the unload
    // stops the smooth scroll; a resize of the window does nothing itself.
    void Form_Load();
    void Form_Unload();
    void Form_Resize();
    // The area left to the list below the tool bar: the container fills it
    // less 16 pixels at the bottom; an inverted area collapses it.
    void CommandBars_ResizeClient(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
    // The tool bar's shown and enabled states by tool mode.
    void CommandBars_Update();

    // The list's picture box and its container, the rename box, the
    // vertical scroll bar (the vertical bar of the container's bars), the
    // tool bar.
    QWidget* cnrLayer = nullptr;
    QWidget* picLayer = nullptr;
    QLineEdit* txtTitre = nullptr;
    QScrollBar* vScroll = nullptr;
    QToolBar* CommandBars = nullptr;
    // The strip of picture buttons: only cmdPlay and cmdPlayFast serve
    // picture mode (the main window shows them there); the delete button's
    // left edge is where a drop above the list deletes.
    QWidget* cnrCmdLayer = nullptr;
    QWidget* cmdOeil = nullptr;
    QWidget* cmdCadenas = nullptr;
    QWidget* cmdNouveauGroup = nullptr;
    QWidget* cmdSupprimerGroup = nullptr;
    QWidget* cmdSupprimer = nullptr;
    QWidget* cmdRecherche = nullptr;
    QWidget* cmdPlay = nullptr;
    QWidget* cmdPlayFast = nullptr;
    // The smooth scroll to the current row.
    QTimer* Timer1 = nullptr;

    // The drawn list plus 40 pixels: the scroll range that shows it all, or
    // no scroll bar (and no offset) when it fits.
    void SetScrollLayer(int32_t HauteurVignette);
    // Shows the panel's surface in the picture box.
    void Presenter(const QImage& surface);
    // The inner height of the container.
    int HauteurConteneur() const;
    // The picture shown (for its tests).
    const QImage& ImagePresentee() const { return image_; }

    // Command ids of the pane's controls: 100 to 103 and 200 on the tool
    // bar, 23100 to 23105 in the right-click menu, 104 to 106, 23106 and
    // 23107 from controls elsewhere carrying them.
    void CommandBars_Execute(int32_t id);
    void cnrLayer_Resize();
    void picLayer_KeyDown(QKeyEvent* event);
    // Ctrl with X, C, V, A or F (Shift = 2 is Ctrl alone).
    void picLayer_KeyUp(int KeyCode, int Shift);
    // Enter (13) stores the box's text as the current object's name.
    void txtTitre_KeyUp(int KeyCode);
    void vScroll_Change();
    void vScroll_Scroll();
    // Brings the current row into view by a few timer ticks.
    void SetPosVignetteSelected();
    void Timer1_Timer();
    // The right-click menu, built at each call; null when none is shown
    // (glyph or envelope mode, picture mode). `montrer` false only builds it.
    QMenu* AfficherMenuLayer(bool montrer = true);

    // ---- Mouse on the rows (Button 1 left, 2 right; Shift 1 Shift, 2 Ctrl)
    void picLayer_MouseDown(int Button, int Shift, float X, float Y);
    void picLayer_MouseMove(int Button, int Shift, float X, float Y);
    void picLayer_MouseUp(int Button, int Shift, float X, float Y);
    // The y of the rename box for row PosCase: the rows' heights down to it,
    // less 46 (4 pixels below the top of an object row).
    static int32_t GetPositionTitre(int32_t nbCases, int32_t PosCase);
    // For layer row PosCase: the layer of the row above, and the stacking
    // number of the nearest object row at or above it (0 when none).
    static void PreviousGroupAndPosition(int32_t PosCase, int32_t& PreviousGroup, int32_t& Position);
    // The stacking number of the first object row below PosCase; 0 when none.
    static int32_t GetNextPosition(int32_t nbCases, int32_t PosCase);
    // Moves object NoCourbeIni from stacking number PosIni to PosFinal and
    // into layer NewNoGroup; the others shift so that the numbers stay 1..nbCourbes.
    static void TransferCourbePosition(int32_t nbCourbes, int32_t nbCases, int32_t PosIni, int32_t PosFinal,
                                       int32_t NoCourbeIni, int32_t NewNoGroup);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreerBandeBoutons();
    // One flattened curve (points 0..n, mapped in place to document units)
    // written to the stroke buffers from index Debut; Nombre receives the
    // points written. PeindreCourbe also paints them with the brush.
    static void PeindreCourbe(std::vector<QPointF>& Points, int32_t Debut, int32_t& Nombre);
    static void AjouterCourbeAuTrace(std::vector<QPointF>& Points, int32_t Debut, int32_t& Nombre);
    // Picture mode: a release on row PosCase marks selection shapes and
    // prepares the brush for them (frm_Vignette_peinture.cpp); false when
    // the click would mix object outlines and drawn selections.
    static bool RelacherEnPeinture(int32_t PosCase, int Shift, float X);
    // The recorded strokes follow the marks when replay is on; else the
    // brush is clipped to them.
    static void ActualiserTracePeinture();
    QImage image_;
    QPointer<QMenu> menuLayer_;
    // The container's bars: they own vScroll and turn it on the wheel.
    std::unique_ptr<cScrollBars> barres_;
};

#endif
