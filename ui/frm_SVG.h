// The main editing window. Its code is split by subsystem:
//   frm_SVG.cpp          life cycle: load, close request, tear-down
//   frm_SVG_shell.cpp    command bars, docking panes, style, output tabs,
//                        docked containers, title, status text, recent files,
//                        ribbon titles and information boxes
//   frm_SVG_timers.cpp   the window's timers
//   frm_SVG_commands.cpp command dispatch frame and command-state refresh
//   frm_SVG_base64.cpp   picture <-> Base64 text
//   frm_SVG_tool_mode.cpp the tool-mode switch (ChangeCommandBars)
//   frm_SVG_view.cpp     the canvas and its view: zoom and wheel, scroll bars,
//                        rulers and guides, page format, client layout, range
//                        bar, and the canvas input handlers
//   canvas/input/frm_SVG_canvas_input.cpp  drag and freeze overlays, object
//                        frames, the position panel, guide and magnetised drags
// Other subsystems add theirs in their own folders.
#ifndef UI_FRM_SVG_H
#define UI_FRM_SVG_H

#include "canvas/CanvasView.h"
#include "core/MTConnector.h"
#include "platform/font_box.h"
#include "ui/VueCanevas.h"

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Regle;
class cScrollBars;
class QComboBox;
class QMouseEvent;
class QWheelEvent;
class QCheckBox;
class QFrame;
class QLabel;
class QKeyEvent;
class QMenu;
class QCursor;
class QEvent;
class QMimeData;
class QProgressBar;
class QPushButton;

namespace qb {
class CommandBars;
class CommandBar;
class CommandBarControl;
class DockingPane;
class DockingPaneManager;
class Slider;
class SpinEditReel;
class PopupControl;
struct PopupItem;
} // namespace qb

namespace context_menus {
struct Entree;
}

namespace mod_Wheel {
class IntercepteurMolette;
}

class frm_Controles;
class frm_Curseur;
class BandeNumerique;
class BasculeBordure;
class QLineEdit;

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

    // ---- Life cycle (frm_SVG.cpp) -----------------------------------------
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

    // ---- View (frm_SVG_view.cpp) --------------------------------------------
    // Page format, client layout, display copies.
    void ChangerFormatPage();
    void CommandBars_Resize();
    void ModifierAffichage();
    // Zoom and the mouse wheel.
    void AugmenterZoom();
    void DiminuerZoom();
    void ResetZoom();
    void TimerZoom_Timer();
    void WheelCtl1_MouseWheel(int32_t delta, Qt::KeyboardModifiers modifiers);
    // Installs the application-wide wheel interceptor (once).
    void SetWheel();
    // Scroll bars: ranges from the zoom (their events go to scrolling).
    void SetScroll();
    // Rulers.
    void DrawRuler();
    float SetRulerUnitW(float unite);
    float SetRulerUnitH(float unite);
    void TracerPositionRegle();
    void RulerV_MouseDown(QMouseEvent* event);
    void RulerV_MouseMove(QMouseEvent* event);
    void RulerV_MouseUp(QMouseEvent* event);
    void RulerH_MouseDown(QMouseEvent* event);
    void RulerH_MouseMove(QMouseEvent* event);
    void RulerH_MouseUp(QMouseEvent* event);
    // The light/dark range bar.
    void picMarge_MouseDown(QMouseEvent* event);
    void picMarge_MouseMove(QMouseEvent* event);
    void picMarge_MouseUp(QMouseEvent* event);
    void picMarge_Paint();
    void picMarge_DblClick();
    void AfficherBarreMarge();
    // Canvas input. Built so far: the pointer's constraint step of a move
    // (canvas/input/pointer_constraints) and the ruler marks.
    void picDraw_MouseDown(QMouseEvent* event);
    void picDraw_MouseMove(QMouseEvent* event);
    void picDraw_MouseUp(QMouseEvent* event);
    void picDraw_DblClick(QMouseEvent* event);
    void picDraw_Resize(QSize size);
    // Files dropped on the canvas: in the picture mode the first one, when it
    // is a common picture, goes to the picture mode's opener; otherwise each
    // file opens by its ending (a layered picture after the tool is left).
    void picDraw_OLEDragDrop(const QStringList& paths);
    // What the system dropped: local files (each by its ending, made
    // absolute, in their order) and web addresses (by their scheme: each
    // becomes text in a new text frame). One undo snapshot at the end.
    void picDraw_OLEDragDrop(const QMimeData& Data);
    // The blend-layer box: the first file, when a plain picture or a TIFF.
    void picCalque_OLEDragDrop(const QMimeData& Data);
    // Drags from inside the program (the photo browser, the library panes,
    // the fill swatch): the source's name, the drop point in canvas pixels;
    // the item's path is in mod_Declaration::FichierCourant.
    void picDraw_DragDrop(const QString& Source, float x, float y);
    void picCalque_DragDrop(const QString& Source);
    void picDraw_GotFocus();
    void picDraw_LostFocus();
    // The canvas keyboard. Key-down's entry sequence and the plain keys
    // (canvas/input/frm_SVG_canvas_keydown.cpp) hand the keys with modifiers,
    // the arrows and the typing to the routines below
    // (canvas/input/frm_SVG_canvas_keys.cpp). KeyCode: virtual-key code;
    // Shift: the modifier mask (both may be changed).
    void picDraw_KeyDown(QKeyEvent* event);
    void picDraw_KeyDown(int16_t& KeyCode, int16_t& Shift);
    void picDraw_KeyUp(QKeyEvent* event);
    void picDraw_KeyPress(int16_t& KeyAscii);
    // The focus is about to leave the canvas: kept while Tab is down.
    void picDraw_Validate(bool& Cancel, bool TabEnfoncee);
    // The colour strip's keys: pages with Page Up and Page Down, colours and
    // the mixing palette's tool at key-up.
    void picColor_KeyDown(int16_t KeyCode, int16_t Shift);
    void picColor_KeyUp(int16_t KeyCode, int16_t Shift);
    // Swaps the fill and background colours.
    void PermuterCouleurs();
    // Key-up: the arrow release and the single-letter commands.
    void picDraw_KeyUp(int16_t& KeyCode, int16_t& Shift);
    // The keys with Ctrl, Ctrl+Shift, Ctrl+Alt or Alt (Shift is the whole mask).
    void ToucheModificateur(int16_t& KeyCode, int16_t Shift);
    // Plain and Shift arrows: nudging by mode.
    void ToucheFleche(int16_t KeyCode, int16_t Shift);
    // Typing into the current text object, table cell or glyph line.
    void ToucheTexte(int16_t& KeyCode, int16_t& Shift);
    void ToucheCellule(int16_t& KeyCode, int16_t& Shift);
    void ToucheGlyphe(int16_t& KeyCode, int16_t& Shift);
    // The floating preview box: dragged by its grab point with any button,
    // hidden by a double click.
    void picPreview_MouseDown(QMouseEvent* event);
    void picPreview_MouseMove(QMouseEvent* event);
    void picPreview_DblClick();

    // ---- Canvas overlays, object frames, guide drags -------------------------
    // (canvas/input/frm_SVG_canvas_input.cpp)
    // The drag overlay: a still capture over the canvas while a rubber band,
    // a guide or a magnetised object is dragged, and its end.
    void SetPicDrag();
    void UnSetPicDrag();
    // Places the rubber band between the drag start and the pointer.
    void SetDragSelection();
    // The freeze overlay over the canvas during long work.
    void FigerPicDraw();
    void IniPicDraw();
    // Repaints the canvas with the view of the tool mode and sub-mode.
    void picDraw_Paint();
    // Recomputes the frames of every object, or of object index, from their outlines.
    void ReCalculAllCadres();
    void ReCalculCadres(int16_t& index);
    // Closes the position panel for a while, and reopens it.
    void SetLTWHTemporay();
    void ReOpenLTWHTemporary();
    // Drag steps under the drag overlay: the guide lines, and the magnetised
    // move, which replaces x and y by the snapped pointer.
    void IsInRepereRVMove(float& x, float& y);
    void IsInRepereRHMove(float& x, float& y);
    void IsInMagnetMove(float& x, float& y);

    // ---- Colour selection (ui/frm_SVG_couleurs.cpp) ---------------------------
    // The strips that hand a picked colour to RouterCouleur.
    enum class BandeCouleur : uint8_t { Teinte, Palette, Recentes };
    // Shows the current object's colour (or the colour in use) on the hue and
    // colour strips, and with tout also in the colour pane; the strips' hue,
    // saturation and brightness stay as they were.
    void ActuCouleurs(bool tout);
    // The swatch box for fill or border mode, the colour in use on the strips.
    void ActuBorderColor();
    // Appends the fill colour to the recent colours (the oldest drops out
    // once twenty are kept).
    void ActuColorSelection();
    // The recent-colours strip or the hue and colour strips, after
    // mod_Declaration::CouleursRecentesVisibles.
    void ActuColorSelectionVisible();
    // A colour picked on a strip with Button (1 left, 2 right) and the
    // modifier mask Shift: to the QR-code and calendar windows, then (no
    // modifier) to the current colours and objects, the text or table being
    // edited. x: the release position on the colour strip.
    void RouterCouleur(uint32_t couleur, int16_t Button, int16_t Shift, BandeCouleur bande, float x);
    void picColorSelection_MouseDown(int16_t Button, int16_t Shift, float x);
    // The swatches: a click opens the colour pane; Ctrl+press on the fill
    // swatch drags the fill colour onto the canvas; "<>" swaps.
    void lblFillColor_Click();
    void lblFondColor_Click();
    void lblFillColor_MouseDown(int16_t Shift);
    void lblFillColor_MouseUp();
    void lblShiftColor_Click();
    void StartDragLabelFillColor();
    // The hue strip (black, grey and white swatches, then one hue per pixel),
    // the colour strip (white, the pure hue, black) and the tint strip of the
    // recolour retouch. Button: the buttons held (moves) or the one released.
    void picHue_MouseDown(int16_t Button, float x);
    void picHue_MouseMove(int16_t Button, float x);
    void picHue_MouseUp(int16_t Button, int16_t Shift, float x);
    void picColor_MouseDown(int16_t Button, int16_t Shift, float x);
    void picColor_MouseMove(int16_t Button, int16_t Shift, float x);
    void picColor_MouseUp(int16_t Button, int16_t Shift, float x);
    void picTeinte_MouseMove(int16_t Button, float x);
    void picTeinte_MouseUp();
    // The swatch box inside cnrLabelColor.
    QLabel* lblFillColor = nullptr;
    QLabel* lblFondColor = nullptr;
    QLabel* lblShiftColor = nullptr;
    QLabel* lblBordureInfo = nullptr;

    // ---- Border colour and width (ui/frm_SVG_bordure.cpp) ---------------------
    // The border-colour toggle: a click on image k (1 switches border mode
    // on, 2 off); the pointer over image k (0 hides the resting look). The
    // 15 twins drive the toggle of 96-dpi screens, the one VarianteRuban15
    // chooses at start-up; the plain routines hand over to them then.
    void imgBorderColor_Click(int k);
    void imgBorderColor15_Click(int k);
    void imgBorderColor_MouseMove(int k);
    void imgBorderColor15_MouseMove(int k);
    void picImageBordureColor_Resize();
    void picImageBordureColor15_Resize();
    // Leaves border mode; Hide also hides the toggle, Show shows it again in
    // fill state (not in picture editing).
    void FermerBordureColor();
    void FermerBordureColor15();
    void HideBordureColor();
    void HideBordureColor15();
    void ShowBordureColor();
    void ShowBordureColor15();
    // The border width: a value typed or stepped applies to the current and
    // selected unlocked objects; the arrows (0 up, 1 down) keep 1 to 10.
    void SpinBordure_OnChange();
    void SpinBordure_OnSpin(int sens);
    void SpinBordure_OnMouseMove();
    void SpinBordure_OnMouseUp();
    BasculeBordure* imgBorderColor = nullptr;
    BasculeBordure* imgBorderColor15 = nullptr;
    qb::SpinEditReel* SpinBordure = nullptr;

    // ---- Hatch grid, gradient stops, picture textures (ui/frm_SVG_motifs.cpp)
    // The hatch grid of 13 x 4 cells of 25 pixels: a press, a drag or a
    // release on a cell gives its hatch to the current and selected unlocked
    // hatch-filled objects.
    void picMotif_MouseDown();
    void picMotif_MouseMove(float x, float y);
    void picMotif_MouseUp(float x, float y);
    // The gradient editor strip: a press selects the stops under the pointer,
    // a drag moves the selected one, a move without button marks the stops
    // under the pointer.
    void picGradient_MouseDown();
    void picGradient_MouseMove(float x, float y);
    void picGradient_MouseUp();
    void picGradient_Paint();
    // The working picture of pixel painting as a texture for the canvas,
    // its diagonal kept within the display limit.
    void SetCurImageTexture();
    // The current picture object's (or picture-filled text's) texture
    // rebuilt from its file, slightly enlarged; the cached view freed.
    void CreerGradient();
    // Kept for the callers of the gradient dialog; does nothing.
    void SaveGradient() {}

    // ---- The eyedropper (ui/frm_SVG_eyedropper.cpp) --------------------------
    // Takes the colour shown on the canvas at (x, y), canvas pixels, for the
    // armed eyedropper (the colour picker's or the trace dialog's) and makes
    // it the fill colour and the colour a paste applies. A point off the
    // canvas changes nothing.
    void PrendreCouleurPipette(float x, float y);
    // The curves and levels pipettes: the working picture's own pixel under
    // the pointer (SourisX, SourisY), through the picture object's inverse
    // transform; a point off the picture changes nothing.
    void GetColorFromDataRoot();
    // One of the curves or levels windows' pipettes is armed.
    static bool PipetteReglageArmee();
    // The working picture's pixel under the pointer by that mapping, or
    // nothing off the picture.
    static std::optional<QPoint> PixelSousPointeur();

    // ---- Canvas gestures (canvas/input/frm_SVG_canvas_mouse.cpp) -------------
    // The press arms a gesture from the last hover answer (Button 1 left,
    // 2 right, 4 middle; Shift the modifier mask; X, Y canvas pixels).
    void picDraw_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void picDraw_DblClick();
    void picDraw_Click();
    // A press on the drag overlay ends the guide drag it was left for.
    void picDrag_MouseDown();
    // The drag dispatcher: one move of a held button, by tool mode.
    void MoveRegion(float& X, float& Y, int16_t Shift);
    // A pointer move (hover test or drag step, then the tool's feedback) and
    // the release (the gesture's end, then the common tail).
    void picDraw_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void picDraw_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    // A text frame is made by a release of the text tool only for a box
    // larger than 15 pixels on both axes (canvas pixels).
    static bool CadreTexteACreer(int32_t departX, int32_t departY, float x, float y);
    // The new position of a dragged guide released at x, y (document pixels,
    // halves to even).
    static int32_t PositionRepereRelache(bool vertical, float X, float Y);
    // The 3D-effect corner nearest p; of equal distances the lowest index.
    static uint8_t CoinLePlusProche(const std::array<QPointF, 4>& coins, QPointF p);
    // The chosen filter is adjusted by dragging on the canvas: colour
    // balance, gamma and saturation while their drag option is on, and the
    // family-7 kinds 6 and 7 (filter sub-mode of picture editing).
    static bool FiltreRegleSurCanvas();

    // ---- Docking panes and containers (frm_SVG_shell.cpp) ------------------
    // Shows pane NoPanel (1 to 7, creation order) as the active tab.
    void SelectPane(int32_t NoPanel);
    // Shows or collapses the panes as a whole, choosing the pane of the mode.
    void ModifierPaneVisible();
    // Enables or disables the ribbon tabs of the publication and batch modes.
    void SetPubliEnabled(bool IsEnabled);
    void DockingPaneManager_AttachPane(qb::DockingPane& Pane);
    void DockingPaneManager_Action(int Action, qb::DockingPane& Pane, bool& Cancel);
    // Applies the visual style mod_Declaration::Style (0 to 5).
    void ModifierStyle();
    // Docks the output panel of tab Index (0 save, 1 SVG, 2 PDF, 3 DOCX, 4 mail, 5 print).
    void TabToolBar_SelectedChanged(int Index);
    // Page switch buttons of the status bar: 51 previous page, 52 next page.
    void StatusBar_SwitchPaneClick(int32_t Id);
    void Modifierbalance();
    void chkBordure_Click();
    void chkBordure_MouseUp();
    void chkTrans_Click();
    void cmdFermer_Click();
    void cmdFermerInfo_Click();
    void cnrInfo_DblClick();
    void cmdFermerInfoFiltreMask_Click();
    void cmdCalque_MouseUp();
    void cmdCalqueOpen_Click();
    void cmdFermerEditFusion_Click();
    void cmdFermerEditMask_Click();
    // The canvas context menu of the tool mode and the current object.
    void AfficherMenu();
    // The caption of the ribbon control with that id along its menu path;
    // "" for an id outside the path table or when a control is missing.
    QString GetMenuCaption(int32_t id) const;
    // Tests answer the context menu through this chooser instead of the
    // user (it may trigger one of the menu's actions).
    std::function<void(QMenu&)> ChoixMenu;
    // The same, telling whether the control was found (an id outside the
    // path table counts as found, with "").
    QString LibelleMenu(int32_t id, bool& trouve) const;
    // Layout of the docked containers when they change size.
    void cnrAutomatiser_Resize();
    void cnrCalque_Resize();
    void picCalque_Depot(class QDropEvent* event);
    void cnrInfo_Resize();
    void cnrInfoFiltreMask_Resize();
    void cnrColor_Resize();
    void cnrImageViewer_Resize();
    // The page viewer's keyboard (Qt key codes; Shift, Ctrl or Alt count as a modifier).
    void cnrImageViewer_KeyDown(int KeyCode, Qt::KeyboardModifiers Shift);
    void cnrImageViewer_KeyUp();

    // ---- Title, status text, recent files ---------------------------------
    void SetTitreFeuille();
    void UpdateStatusBar(float x, float y, float percent, bool clear);
    // Puts path at the head of the recent files (paths holding "Temp_" are not recorded).
    void ActuRecent(const QString& path);
    // Reopens recent entry n (1 to 9) with the opener of its extension.
    void ExeRecent(uint8_t n);

    // ---- Ribbon titles and information boxes ------------------------------
    void ModifierTitreFiltre();
    void ModifierTitrePinceau();
    void ModifierTitreDetourer();
    void ModifierTitreRemplissageMode();
    void ModifierTitreRemplissageType();
    void ActuMaskEditCaption();
    void ResetTransformContourImage();
    void AfficherInfoPanneaux();
    void AfficherInfoFiltreMask();
    // Sets the caption of control id of command bar barre.
    void ModifierCaptionCommande(int32_t barre, int32_t id, const QString& caption);

    // ---- Command dispatch (frm_SVG_commands.cpp) --------------------------
    void CommandBars_Execute(qb::CommandBarControl& Control);
    // The user chose another ribbon tab: the tab control's command switches
    // the mode to the tab's.
    void CommandBars_SelectedTabChanged();
    void CommandBars_ControlNotify();
    void CommandBars_Update(qb::CommandBarControl& Control);
    void CommandBars_Notify();
    void CommandBars_ControlSelected(qb::CommandBarControl* Control);
    void CommandBars_InitCommandsPopup(qb::CommandBar& CommandBar);
    // The ribbon's font box: the family chosen applies to the text being
    // edited; while the box has the focus or its list open the wheel does not zoom.
    void FontCombo_Click();
    void FontCombo_DropDown();
    void FontCombo_GotFocus();
    void FontCombo_LostFocus();
    void FontCombo_CloseUp();
    void FontCombo_Change();
    // The button on the canvas that cycles the live histogram's style.
    void Command1_Click();
    // Moves the window to the tool mode mod_Declaration::ModeOutil: leaves the
    // mode of the last switch, enters the new one, then brings bars, tabs,
    // panes, title, cursor and status bar in line (frm_SVG_tool_mode.cpp).
    // SansRuban: only the leave and enter actions; the busy flag stays raised
    // for the caller's second call (tool_switch::BasculeEnDeuxTemps).
    // SansQuestion: a picture edit left ends without questions.
    void ChangeCommandBars(bool SansRuban, bool SansQuestion);
    // Selects the ribbon's first tab when it is not selected.
    void SetRibbonToGraphic();

    // ---- Quick commands and the notification pop-up (ui/frm_SVG_quick.cpp)
    // Quick access 1 to 15 (ui/quick_commands.h; 8 the eyedropper, 9 the
    // palette window are the window's).
    void AccesRapide(int32_t numero);
    // Starts the eyedropper: the fill colour is saved for a cancel.
    void cmdPicker_Click();
    void AjouterMotif();
    void AjouterPinceau();
    void AjouterBevel();
    // The photo browser pane, when selected, is hidden and selected again.
    void ResetKeyDown();
    void SuppimerReperes();
    // The pop-up that suggests optimising the project; a click on its text
    // closes it and opens the tip window.
    void ShowPopUp();
    void PopupControl_ItemClick(qb::PopupItem& item);
    qb::PopupControl* PopupControl = nullptr;
    // The quick commands as the modules below the windows reach them.
    void ConnecterServicesRapides();
    void DeconnecterServicesRapides();

    // ---- Picture <-> Base64 (frm_SVG_base64.cpp) --------------------------
    void Image2Base64(const QString& path, QString& text);
    void Base642Image(const QString& text, const QString& path);

    // ---- Timers (frm_SVG_timers.cpp) ---------------------------------------
    void TimerFinOuverture_Timer();
    void TimerInfoTime_Timer();
    void TimerInfo_Timer();
    void TimerInfoFiltreMask_Timer();
    void TimerTimeOpen_Timer();
    void TimerUnLoad_Timer();
    void TimerUnLoadLast_Timer();
    void TimerAbortLoading_Timer();
    void TimerPaneSelected_Timer();
    void TimerPage_Timer();
    void TimerCreateRegion_Timer();
    void TimerQRCode_Timer();
    void TimerLineSpace_Timer();
    void TimerOmbre_Timer();
    void TimerFiltre_Timer();
    void TimerProgression_Timer();
    void TimerAttributs_Timer();
    void TimerSaveDataImage_Timer();
    void TimerCurseur_Timer();
    void TimerCaret_Timer();
    void TimerSave_Timer();
    // Freezes the canvas under picSave and starts the shrinking save rectangle.
    void ShowRectangleSave();

    void MTC_ThreadCallUs(int32_t Reason, int32_t Message) override;

    // True once a tear-down has run.
    bool Decharge() const { return decharge_; }

    // ---- Controls ----------------------------------------------------------
    std::unique_ptr<qb::CommandBars> CommandBars;
    std::unique_ptr<qb::DockingPaneManager> DockingPaneManager;
    // The client area under the ribbon, laid out by CommandBars_Resize.
    QWidget* Client = nullptr;
    // The canvas, its rulers and its scroll bars.
    CanvasView* picDraw = nullptr;
    Regle* RulerH = nullptr;
    Regle* RulerV = nullptr;
    std::unique_ptr<cScrollBars> mScroll;
    // Lines over the canvas: the guide being dragged out of a ruler and the
    // two snapping markers.
    QFrame* LineDrag = nullptr;
    QFrame* ShapeHitX = nullptr;
    QFrame* ShapeHitY = nullptr;
    // The drag overlay and its marks: the rubber band, the frame of a
    // magnetised move (its place kept in fractions of a pixel) and the
    // position read-out beside the pointer.
    QLabel* picDrag = nullptr;
    QFrame* ShapeSelection = nullptr;
    QFrame* ShapeDrag = nullptr;
    QPointF PositionShapeDrag;
    QFrame* picXY = nullptr;
    QLabel* lblX = nullptr;
    QLabel* lblY = nullptr;
    // Overlay that freezes the canvas during long work, and the save rectangle.
    QLabel* picSave = nullptr;
    QFrame* Shape = nullptr;
    QLabel* picPreview = nullptr;
    QPushButton* cmdFermer = nullptr; // close button of picPreview
    QLabel* picTeinte = nullptr;   // tint strip of the recolour retouch
    QLabel* picMotif = nullptr;    // hatch samples
    QLabel* picGradient = nullptr; // gradient bar
    QLabel* picMarge = nullptr;    // margin bar
    QImage barreMargeAffichee_;    // the bar picMarge shows
    QWidget* cnrTeinte = nullptr;  // shows the tint chosen on picTeinte
    // The text options' font list, made when they first show it or the
    // program first reads it.
    qb::FontComboOnDemand FontCombo;
    QComboBox* ComboPlugIns = nullptr; // plug-in list of the filter ribbon
    QLabel* lblFin = nullptr;      // "closing" notice on the canvas
    // The hidden holder of the ribbon's parameter controls (a child).
    frm_Controles* Controles = nullptr;
    // The tip editor the tip control's drop-down (3021) shows: a second
    // editor beside the brushes pane's, editing the same tip. Made when the
    // bars are built, once the captions are read.
    frm_Curseur* EditeurPointe = nullptr;
    QFrame* cnrInfo = nullptr;     // panes information box
    std::array<QLabel*, 7> lblInfo{};
    QLabel* imgInfo = nullptr;
    QPushButton* cmdFermerInfo = nullptr;
    QFrame* cnrInfoFiltreMask = nullptr;
    QLabel* lblInfoFiltreMask = nullptr;
    QLabel* imgInfoFiltreMask = nullptr;
    QPushButton* cmdFermerInfoFiltreMask = nullptr;
    // The colour labels (border, swap, background and fill colours), hosted
    // by the colour bar.
    QWidget* cnrLabelColor = nullptr;
    // The colour strip, hosted by a command bar: hue strip, colours, recent
    // colours, the transparency slider and the border box with its swatch.
    QWidget* cnrColor = nullptr;
    QLabel* picHue = nullptr;
    QLabel* picColor = nullptr;
    QLabel* picColorSelection = nullptr;
    QWidget* cnrSliderTransColor = nullptr;
    qb::Slider* SliderTransColor = nullptr;
    // The tool-option sliders (frm_SVG_sliders.cpp), each in its container
    // cnr<Suffix>: the fill tool, the raster and comb brushes, the fade of the
    // last stroke, the colour conversion and the ten colour adjustments.
    // Seventeen of the containers are the numeric strips' pop-ups, shown
    // under the ribbon while a strip is dragged.
    QWidget* cnrSeuil = nullptr;
    qb::Slider* SliderSeuil = nullptr;
    QWidget* cnrRemplissageOpacite = nullptr;
    qb::Slider* SliderRemplissageOpacite = nullptr;
    QWidget* cnrNombreMarches = nullptr;
    qb::Slider* SliderNombreMarches = nullptr;
    QWidget* cnrDecontaminer = nullptr;
    qb::Slider* SliderDecontaminer = nullptr;
    QWidget* cnrNiveauBrosse = nullptr;
    qb::Slider* SliderNiveauBrosse = nullptr;
    QWidget* cnrGrain = nullptr;
    qb::Slider* SliderGrain = nullptr;
    QWidget* cnrWarper = nullptr;
    qb::Slider* SliderWarper = nullptr;
    QWidget* cnrAjoutPeigne = nullptr;
    qb::Slider* SliderAjoutPeigne = nullptr;
    QWidget* cnrMelangePeigne = nullptr;
    qb::Slider* SliderMelangePeigne = nullptr;
    QWidget* cnrAttenuation = nullptr;
    qb::Slider* SliderAttenuation = nullptr;
    QWidget* cnrConvertTo = nullptr;
    qb::Slider* SliderConvertTo = nullptr;
    QLineEdit* txtConvertTo = nullptr;
    QWidget* cnrBrillance = nullptr;
    qb::Slider* SliderBrillance = nullptr;
    QWidget* cnrContraste = nullptr;
    qb::Slider* SliderContraste = nullptr;
    QWidget* cnrGamma = nullptr;
    qb::Slider* SliderGamma = nullptr;
    QWidget* cnrSaturation = nullptr;
    qb::Slider* SliderSaturation = nullptr;
    QWidget* cnrRed = nullptr;
    qb::Slider* SliderRed = nullptr;
    QWidget* cnrGreen = nullptr;
    qb::Slider* SliderGreen = nullptr;
    QWidget* cnrBlue = nullptr;
    qb::Slider* SliderBlue = nullptr;
    QWidget* cnrDeltaL = nullptr;
    qb::Slider* SliderDeltaL = nullptr;
    QWidget* cnrDeltaA = nullptr;
    qb::Slider* SliderDeltaA = nullptr;
    QWidget* cnrDeltaB = nullptr;
    qb::Slider* SliderDeltaB = nullptr;
    // The numeric strips the ribbon hosts in bar 4 (frm_SVG_strips.cpp): the
    // container cnr<Suffix>TB with its button pic<Suffix>, the image
    // pic<Suffix>12 over it and the number box txt<Suffix>.
    BandeNumerique* cnrNiveauBrosseTB = nullptr;
    BandeNumerique* cnrGrainTB = nullptr;
    BandeNumerique* cnrWarperTB = nullptr;
    BandeNumerique* cnrRemplissageOpaciteTB = nullptr;
    BandeNumerique* cnrSeuilTB = nullptr;
    BandeNumerique* cnrNombreMarchesTB = nullptr;
    BandeNumerique* cnrDecontaminerTB = nullptr;
    BandeNumerique* cnrContrasteTB = nullptr;
    BandeNumerique* cnrBrillanceTB = nullptr;
    BandeNumerique* cnrGammaTB = nullptr;
    BandeNumerique* cnrSaturationTB = nullptr;
    BandeNumerique* cnrRedTB = nullptr;
    BandeNumerique* cnrGreenTB = nullptr;
    BandeNumerique* cnrBlueTB = nullptr;
    BandeNumerique* cnrDeltaLTB = nullptr;
    BandeNumerique* cnrDeltaATB = nullptr;
    BandeNumerique* cnrDeltaBTB = nullptr;
    QWidget* cnrBordure = nullptr;
    QCheckBox* chkBordure = nullptr;
    QLabel* picImageBordureColor = nullptr;
    QLabel* picImageBordureColor15 = nullptr;
    // The page viewer of the PDF import; ImageViewerFichier names the page
    // picture it shows ("" when it shows none).
    QWidget* cnrImageViewer = nullptr;
    QLabel* ImageViewer = nullptr;
    QString ImageViewerFichier;
    // The docked batch-processing wizard and the blend layer's box.
    QWidget* cnrAutomatiser = nullptr;
    QFrame* cnrCalque = nullptr;
    QPushButton* cmdCalque = nullptr;          // edit the blend layer
    QPushButton* cmdCalqueOpen = nullptr;      // the layer box's menu
    QPushButton* cmdFermerEditFusion = nullptr; // end blend-layer editing
    QPushButton* cmdFermerEditMask = nullptr;   // end mask editing
    QLabel* lblCalque = nullptr;
    QLabel* picCalque = nullptr;               // the layer's thumbnail, a drop target
    QProgressBar* ProgressBar = nullptr;
    FileList fileTemp;
    FileList lstProjet;
    FileList lstPages;
    // What the view operations move.
    VueCanevas Vue;

    QTimer TimerFinOuverture;
    QTimer TimerInfoTime;
    QTimer TimerInfo;
    QTimer TimerInfoFiltreMask;
    QTimer TimerTimeOpen;
    QTimer TimerUnLoad;
    QTimer TimerUnLoadLast;
    QTimer TimerAbortLoading;
    QTimer TimerPaneSelected;
    QTimer TimerPage;
    QTimer TimerCreateRegion;
    QTimer TimerQRCode;
    QTimer TimerLineSpace;
    QTimer TimerOmbre;
    QTimer TimerFiltre; // 100 ms: the final filter pass after a preview slider is released
    QTimer TimerProgression;
    QTimer TimerCaret;
    QTimer TimerSave;
    QTimer TimerZoom;
    // 100 ms: the end of an opacity adjustment once its job is over.
    QTimer TimerAttributs;
    // 1 ms, one shot: a finished filter's picture undo snapshot.
    QTimer TimerSaveDataImage;
    // 1 ms: sets the canvas cursor for the tool once the program is free
    // (after a colour pick, a zoom in picture editing).
    QTimer TimerCurseur;

    // The window's worker; exists from the load step to the tear-down.
    std::unique_ptr<MTConnector> MTC;

    // A font named "Calibri" is installed (found by IniControles).
    bool PoliceCalibriTrouvee = false;
    // The command bars are being rebuilt: commands are dropped.
    bool ChangementBarres = false;
    // The client was resized while the bars were rebuilt: its layout, skipped
    // then, is due once they are.
    bool DispositionEnAttente = false;
    // A ribbon drop-down list has just been chosen from.
    bool ListeRubanModifiee = false;
    // Saving indicator: percentage of the canvas still covered and its step.
    int32_t PourcentSauvegarde = 0;
    float PasSauvegarde = 0;
    // Path of the file whose load failed (reported by TimerAbortLoading).
    QString FichierEchec;

protected:
    void closeEvent(QCloseEvent* event) override;
    // No list of bars and panes on a right click: the bars' controls take the
    // right button's press and release themselves, and a menu's grab would
    // take the release from them (the panes have their own menu).
    QMenu* createPopupMenu() override { return nullptr; }

private:
    // Parts of the press and of the drag dispatcher.
    bool AppuiPipette(float X, float Y);
    void AppuiMilieu();
    void AppuiEnveloppe(float X, float Y);
    void AppuiSelection(int16_t Shift, float X, float Y);
    void AppuiRemplissage(int16_t Shift);
    void AppuiTransparence();
    void CascadeCadre(float& X, float& Y);
    void CascadeVectorielle(float& X, float& Y);
    void MoveRegionRetouche(float& X, float& Y, int16_t Shift);
    // The context menu's pop-up bar and the menu that shows it.
    void AjouterEntreesMenu(qb::CommandBar& barre, const std::vector<context_menus::Entree>& entrees);
    void RemplirMenu(qb::CommandBar& barre, QMenu& menu);
    // Parts of the canvas keyboard.
    void ToucheGenerale(int16_t KeyCode, int16_t Shift);
    void ToucheMainLevee(int16_t KeyCode);
    void BasculerRotationCadre();
    bool ToucheCanevas(QEvent* event);
    // Parts of the move.
    void ContraindrePointeur(int16_t Shift, float X, float Y);
    void PoserCurseur(const QCursor& curseur);
    void GlissementCanevas(float& X, float& Y, int16_t Shift);
    void SurvolCanevas(int16_t Shift, float& X, float& Y);
    void RedessinMouvement();
    void RetourVisuel(int16_t Shift);
    void RetourVisuelRetouche(int16_t Shift);
    void PanoramiqueMilieu(float X, float Y);
    // Parts of the release.
    enum class FinMode { Suite, SuiteSansInstantane, Queue, Arret };
    static std::optional<QRectF> BoiteGlissee();
    void FinPanoramique();
    bool FinOngletsTexte();
    FinMode FinOutil(int16_t Button, int16_t Shift, float X, float Y);
    FinMode FinTexte(float X, float Y);
    FinMode FinRetouche(int16_t Button, int16_t Shift, float X, float Y);
    void ChoisirSourceClone(float X, float Y);
    void PostTraitementRelachement(float X, float Y);
    void QueueRelachement(bool instantane = true);
    // Parts of the press in picture editing.
    bool AppuiRetouche(int16_t Shift, float X, float Y);
    bool AppuiPinceau(int16_t Shift, float X, float Y);
    void AppuiGesteCurseur(int16_t Shift);
    void AppuiMasque(int16_t Shift);
    void FixerDecalageClone(float X, float Y);
    // Its closing timers show the notice and close the window.
    friend class frm_Controles;
    void InitialiserTimers();
    void IniSpinsControles();
    void CreerControles();
    QFontComboBox* CreerFontCombo();
    void CreerBarresCommandes();
    void AvancerSplash();
    bool ExecuterChargement();
    void PremierChargement();
    bool EstOccupe() const;
    bool ChargementVignettesEnCours() const;
    void DiffererFermeture();
    void AfficherLabelFin();
    bool DemanderEnregistrement();
    void TerminerTravailEnCours();
    void LibererObjetsFenetre();
    void ViderDossierProjetTemporaire();
    void DechargerAutresFenetres();
    void LibererRessourcesPartagees();
    void CreerVoletsAncrage();
    // The docked containers (frm_SVG_shell.cpp) and their events.
    void CreerConteneurs();
    bool EvenementConteneur(QObject* watched, QEvent* event);
    // The containers' share of IniControles.
    void IniConteneurs();
    // The tool-option sliders and the numeric strips: made with the window,
    // wired, and given their start positions and texts by IniControles.
    void CreerCurseursOutils();
    void IniCurseursOutils();
    void CreerBandes();
    void IniBandes();
    QString LibelleEntree(int32_t id, int k, int m = 0) const;
    // Rectangle of control id of bar number barre, in this window's coordinates.
    QRect RectangleCommande(int barre, int32_t id) const;
    // Services of the window's own shell that are not built yet.
    void CreerDossierPlugIns();
    void CreerBarresDefilement();
    void ConnecterTablette();
    void DeconnecterTablette();
    void DecrocherMolette();
    void FermerBasesVignettes();
    // View (frm_SVG_view.cpp).
    void CreerVue();
    // The swatch box and the mouse and key events of the colour strips
    // (ui/frm_SVG_couleurs.cpp).
    void CreerCouleurs();
    bool EvenementCouleurs(QObject* watched, QEvent* event);
    // The border box's toggles and width (ui/frm_SVG_bordure.cpp).
    void CreerBordure();
    BasculeBordure& BasculeConduite() const;
    void CliquerBascule(BasculeBordure& bascule, int k);
    void FermerBascule(BasculeBordure& bascule);
    void MontrerBascule(BasculeBordure& bascule);
    // The drag overlay and its marks (canvas/input/frm_SVG_canvas_input.cpp).
    void CreerCalquesCanevas();
    // The tool-mode switch's steps (frm_SVG_tool_mode.cpp).
    void EntrerMode(int32_t M);
    void AjusterPanneaux(int32_t M);
    void AjusterBarres(int32_t M);
    void RetablirFocus();
    // The services this window gives the modules below it (core/main_window.h):
    // its own members when it is made, withdrawn when it goes; the canvas and
    // editing services when it loads.
    void ConnecterServicesFenetre();
    void DeconnecterServicesFenetre();
    void ConnecterServices();
    void LibererCanevas();
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<mod_Wheel::IntercepteurMolette> WheelCtl1;
    bool decharge_ = false;
};

#endif
