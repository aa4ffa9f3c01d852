// The one way from the modules below the windows to the main window: a table
// of the services they ask of it (redraws, window title, progress bar, the
// ribbon's titles and tool states, its timers, the parent of dialogs) and of
// the canvas and editing services the main window wires up when it loads.
// The main window fills the table (its own entries when it is made, the
// others when it loads) and empties its own entries when it goes; tests put
// fakes in it. Only the windows and the start-up and close modules include
// the main window's header.
//
// An entry nobody has connected: a window service does nothing (there is no
// window), a service of a subsystem not built yet is reported as not built.
#ifndef CORE_MAIN_WINDOW_H
#define CORE_MAIN_WINDOW_H

#include <QLineF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

class QProgressBar;
class QWidget;

namespace main_window {
// A slider's range and its width in pixels.
struct MesureCurseur {
    double maximum, minimum, largeur;
};
} // namespace main_window

struct ServicesFenetre {
    using Action = std::function<void()>;

    // ---- The main window's own members --------------------------------------
    // The window itself, as the parent of the dialogs and panels it owns.
    std::function<QWidget*()> Fenetre;
    // Switches ribbon tabs, tool states, panes and working bitmaps to the
    // current mod_Declaration::ModeOutil.
    std::function<void(bool, bool)> ChangeCommandBars;
    // Selects the graphic tab of the ribbon when it is not selected.
    Action SetRibbonToGraphic;
    // Opens recent-files entry n (1 to 9) with the opener of its extension.
    std::function<void(uint8_t)> ExeRecent;
    // Titles of the ribbon's brush and filter groups from the current choice.
    Action ModifierTitrePinceau;
    Action ModifierTitreFiltre;
    // Sets the caption of control id of command bar barre.
    std::function<void(int32_t barre, int32_t id, const QString&)> ModifierCaptionCommande;
    // The caption of the first control with this command id (empty for none):
    // read from the bars, it keeps the text of a caption that the caption
    // table loses once start-up has cut it.
    std::function<QString(int32_t id)> CaptionCommande;
    // Stops the zoom timer (the edit backdrop is rebuilt at once instead) and
    // the text caret's blink.
    Action ArreterTimerZoom;
    Action ArreterTimerCaret;
    // Puts a path at the head of the recent files and rebuilds their menu.
    std::function<void(const QString&)> ActuRecent;
    // The progress bar of the status bar (null when the window has none).
    std::function<QProgressBar*()> BarreProgression;
    // Shows the rectangle that marks a save in progress.
    Action ShowRectangleSave;
    // Reloads the list of projects of the project panel.
    Action RafraichirListeProjets;
    // Resets the picture transformation of the current outline.
    Action ResetTransformContourImage;
    // Command rows: docking pane n activated; the titles of the cut-out and
    // fill groups; zoom steps about (SourisX, SourisY) and the fitted view;
    // the canvas box's size; display quality, text smoothing, visual style,
    // camera white balance; rulers, command bar n and the status bar shown
    // or hidden (with the layout recomputed); the caret's blink started; the
    // keyboard focus given to the canvas; the window closed; the list index
    // (from 1) of control id of bar barre.
    std::function<void(int32_t)> SelectPane;
    Action ModifierTitreDetourer;
    Action ModifierTitreRemplissageMode;
    Action ModifierTitreRemplissageType;
    // Hides the containers of the fill's opacity, tolerance and steps sliders.
    Action MasquerCurseursRemplissage;
    Action AugmenterZoom;
    Action DiminuerZoom;
    Action ResetZoom;
    std::function<QSize()> TailleCanevas;
    Action ModifierAffichage;
    Action ModifierStyle;
    Action Modifierbalance;
    std::function<void(bool)> AfficherRegles;
    std::function<void(int32_t, bool)> AfficherBarre;
    std::function<void(bool)> AfficherBarreEtat;
    // Shows or hides the close button of mask edit mode and refreshes the
    // caption of the mask menu's edit entry.
    std::function<void(bool)> ActuEditionMasque;
    Action DemarrerTimerCaret;
    Action FocusCanevas;
    Action Fermer;
    std::function<void(int32_t barre, int32_t id, int index1)> ModifierListIndexCommande;
    // The entry a ribbon list shows (from 1; 0 for none).
    std::function<int(int32_t barre, int32_t id)> ListIndexCommande;
    // Replaces the entries of a ribbon list and selects one (from 1).
    std::function<void(int32_t barre, int32_t id, const QStringList& entrees, int index1)> RemplirListeCommande;
    // A ribbon drop-down has just been read: the drop-down notification
    // redraws the pixel view.
    Action MarquerListeRubanModifiee;
    // Members of the window that later work builds (reported as not built
    // while unconnected): text smoothing applied to the canvas; the frame of
    // object n recomputed; the current attributes refreshed from the caret's
    // cell character; quick-access action n; the fill-opacity slider and its
    // text box set; the cut-out threshold slider given its bounds (upper,
    // lower), answering its position; the notification pop-up that suggests
    // optimising the project.
    Action ModifierLissage;
    std::function<void(int32_t)> ReCalculCadres;
    Action ReaffecterAttributsTableau;
    std::function<void(int32_t)> AccesRapide;
    // Group n of the brush pane's task panel expanded (the pane connects it).
    std::function<void(int32_t)> DeplierGroupePinceaux;
    std::function<void(double)> ReglerOpaciteRemplissage;
    // The opacity slider (0 to 255), the border-width spin and, unless -1,
    // the border check box of the window shown for the current object; the
    // opacity slider alone set.
    std::function<void(int32_t, double, int32_t)> AfficherAttributsFenetre;
    std::function<void(double)> ReglerTransColor;
    // The border check box set (its own handler runs when its state changes).
    std::function<void(bool)> ReglerBordureFenetre;
    // The border-colour button of one image set (true: the 15-pixel one)
    // shows mod_Declaration::ModeCouleurBordure, and the swatches follow.
    std::function<void(bool)> AfficherModeCouleurBordure;
    // Leaves the colour strips' border-colour mode.
    Action FermerBordureColor;
    // Hides the border-colour toggle of the colour strip and of the colour
    // pane (leaving the border-colour mode first), and shows it again.
    Action HideBordureColor;
    Action ShowBordureColor;
    // The ribbon's brush opacity (0 to 10) and transparency (0 to 255) sliders.
    std::function<void(int32_t, int32_t)> ReglerRubanPinceau;
    // The fade slider's position (0 to 100), set by the end of a stroke.
    std::function<void(double)> PositionnerAttenuation;
    std::function<double(double, double)> BornerSeuilDetourage;
    Action ShowPopUp;
    // Shows a text in the hint pane of the status bar.
    std::function<void(const QString&)> AfficherTexteEtat;
    // The status bar's page counter: its label, " page/count", and the page
    // switches shown only while there is more than one page.
    std::function<void(int32_t, int32_t)> AfficherNumeroPage;
    // The font box selects mod_Declaration::PoliceCourante (its metric-compatible
    // face when the name itself is not listed), applying nothing.
    Action SelectionnerPoliceCourante;
    // The font box's families, in its order.
    std::function<QStringList()> PolicesListees;
    // Refreshes the enabled, checked and shown states of the ribbon's and
    // the tool bars' controls once the event being handled is over (a
    // command, an undo step or a change of the document alters them).
    Action ActualiserEtatsCommandes;

    // The ribbon's tab switch, the panes, the print preview bar and a few
    // controls the command rows reach: whether ribbon tab n (0 to 3) is
    // selected; the window's painting frozen (true) or released; the canvas
    // keeping its drawing (auto-redraw) or not; the canvas cleared; the
    // command bars' layout recomputed; every pane shown or hidden after
    // PanneauxVisibles; the key-down state reset; docking pane n activated
    // directly (without what SelectPane does first); the panes' and the
    // mask filter's information boxes hidden; the filter timer started; the
    // colour strips shown after CouleursRecentesVisibles; the eyedropper
    // started; the text of control id of bar barre.
    std::function<bool(int32_t)> OngletSelectionne;
    std::function<void(bool)> GelerAffichage;
    std::function<void(bool)> RedessinAutomatiqueCanevas;
    // The canvas frozen under a still of itself (picSave) while long work
    // runs, and shown again.
    std::function<void(bool)> FigerCanevas;
    Action EffacerCanevas;
    Action RecalculerBarres;
    Action ModifierPaneVisible;
    Action ResetKeyDown;
    std::function<void(int32_t)> ActiverPane;
    Action CacherInfoPanneaux;
    Action CacherInfoFiltreMasque;
    Action DemarrerTimerFiltre;
    // The final filter pass is pending (its timer runs); the caption of the
    // mask command follows whether a mask was saved.
    std::function<bool()> TimerFiltreActif;
    Action ActuMaskEditCaption;
    // A colour slider of the tool options (named by its suffix: "Contraste",
    // "DeltaL" ...) back at 0 with its box showing "0".
    std::function<void(const QString& curseur)> MettreCurseurAZero;
    // The same sliders' boxes show a value; the sliders take one.
    std::function<void(const QString& curseur, int32_t valeur)> EcrireBoiteCouleur;
    std::function<void(const QString& curseur, int32_t valeur)> PlacerCurseurCouleur;
    std::function<std::optional<main_window::MesureCurseur>(const QString& curseur)> MesurerCurseurCouleur;
    // The one-time hint on filter masks.
    Action AfficherInfoFiltreMask;
    Action ActuColorSelectionVisible;
    Action cmdPicker_Click;
    // The hue and colour strips (and with true the colour pane) show the
    // current object's colour.
    std::function<void(bool)> ActuCouleurs;
    std::function<void(int32_t barre, int32_t id, const QString&)> ModifierTexteCommande;
    // The line-spacing slider moved to a spacing (tenths), applying nothing
    // when the caller raised SynchroEnCours first.
    std::function<void(double)> ReglerInterligne;
    // The filter passes' endings: control id of the command bars enabled or
    // disabled; the progress timer started or stopped; the 1 ms timer of the
    // picture undo snapshot started.
    std::function<void(int32_t id, bool)> ActiverCommande;
    std::function<void(bool)> ActiverTimerProgression;
    Action DemarrerTimerSaveDataImage;
    // The colour-count slider, which its release disables until the colour
    // reduction's final pass.
    std::function<void(bool)> ActiverSliderConvertTo;

    // ---- Services connected when the main window loads ----------------------
    // Canvas redraw pipeline: redraw everything (true also keeps a copy of
    // the composed canvas for the quick redraws).
    std::function<void(bool)> Redessiner;
    Action RedessinerTout; // the full redraw that job 120 runs on the worker
    Action RedessinerBezier;
    Action RedessinerContourObjetVue;
    Action RedessinerImage;
    Action ConstruireCache; // backdrop cache of text and table editing
    // Hit regions of the current object.
    Action CreerRegion;
    Action CreerRegionsCadre;
    // Text and table measuring of the current object.
    Action CalculerRegionsCaracteres;
    // Picture mode.
    Action SetCurImageTexture;
    // The texture brush of the current picture object (or picture-filled
    // text) rebuilt from its file, and the canvas redrawn.
    Action CreerGradient;
    Action DessinerMasque;
    Action RedessinerMasqueRapide;
    Action RedessinerMasqueEditionRapide;
    Action RecreerTextureTravail;
    Action DessinerFusion;
    Action RedessinerFusionRapide;
    // PDF viewer: the thumbnail bar, moved by a signed amount.
    std::function<void(int)> DefilerVignettesPDF;
    // Light/dark range bar: drawing, hover test, filter pass.
    Action DessinerBarreClairFonce;
    std::function<void(int x, int y)> TesterMarqueurs;
    Action AppliquerClairFonce;
    // Page format: window title, page files.
    Action SetTitreFeuille;
    Action AppliquerFormatPages;
    // Recomputes the bounding frame of every object from its outline.
    Action ReCalculAllCadres;
    // The snapshot that covers the canvas during a guide drag, the line that
    // shows the dragged guide (canvas pixels) and the snapping markers.
    Action SetPicDrag;
    Action UnSetPicDrag;
    // The rubber band placed between the press and the pointer.
    Action SetDragSelection;
    std::function<void(QLineF)> MontrerLineDrag;
    Action CacherLineDrag;
    Action CacherMarqueursAimant;
};

namespace main_window {

// The connections in force.
ServicesFenetre& Services();
// Runs an entry, or reports it not built (name: the service) when unconnected.
void Appeler(const ServicesFenetre::Action& action, const char* nom);
void Redessiner(bool flag);

// The main window's members; each does nothing while no window is there.
QWidget* Fenetre();
void ChangeCommandBars(bool flag1, bool flag2);
void SetRibbonToGraphic();
void ExeRecent(uint8_t n);
void ModifierTitrePinceau();
void ModifierTitreFiltre();
void ModifierCaptionCommande(int32_t barre, int32_t id, const QString& caption);
QString CaptionCommande(int32_t id);
void ArreterTimerZoom();
void ArreterTimerCaret();
QProgressBar* BarreProgression();
void ShowRectangleSave();
void RafraichirListeProjets();
void ResetTransformContourImage();
void SelectPane(int32_t n);
void ModifierTitreDetourer();
void ModifierTitreRemplissageMode();
void ModifierTitreRemplissageType();
void AugmenterZoom();
void DiminuerZoom();
void ResetZoom();
QSize TailleCanevas(); // empty while no window is there
void ModifierAffichage();
void ModifierStyle();
void Modifierbalance();
void AfficherRegles(bool visibles);
void AfficherBarre(int32_t numero, bool visible);
void AfficherBarreEtat(bool visible);
void ActuEditionMasque(bool enCours);
void DemarrerTimerCaret();
void FocusCanevas();
void Fermer();
void ModifierListIndexCommande(int32_t barre, int32_t id, int index1);
// 0 without the window or the list.
int ListIndexCommande(int32_t barre, int32_t id);
void RemplirListeCommande(int32_t barre, int32_t id, const QStringList& entrees, int index1);
void MarquerListeRubanModifiee();
void AfficherTexteEtat(const QString& texte);
void AfficherNumeroPage(int32_t page, int32_t nombre);
void SelectionnerPoliceCourante();
QStringList PolicesListees();
void ActualiserEtatsCommandes();
// Recomputes the bounding frame of every object of the page from its outline
// (a canvas service: reported as not built while no window connects it).
void ReCalculAllCadres();

// Services of the main window not built yet.
// Refreshes the colour swatches and strips (and with picker the colour-picker
// pane) from the current object's colours.
void ActuCouleurs(bool picker);
void CreerGradient();
// Whether the ribbon's vector-brush sliders, or the loaded vector-brush
// rotation dialog, still wait to be enabled again.
bool AttenteCurseursPV();
bool AttenteRotationPV();
void ModifierLissage();
void ReCalculCadres(int32_t index);
void ReaffecterAttributsTableau();
void AccesRapide(int32_t n);
void ShowPopUp();
void DeplierGroupePinceaux(int32_t groupe);
void ReglerOpaciteRemplissage(double position);
void AfficherAttributsFenetre(int32_t opacite, double bordure, int32_t avecBordure);
void ReglerTransColor(double position);
void ReglerBordureFenetre(bool avec);
void AfficherModeCouleurBordure(bool serie15);
void FermerBordureColor();
void HideBordureColor();
void ShowBordureColor();
void ReglerRubanPinceau(int32_t opacite, int32_t transparence);
void PositionnerAttenuation(double position);
// The slider's position after its bounds are set; without the slider, the
// lower bound.
double BornerSeuilDetourage(double haut, double bas);


// The tab switch, panes and controls of the command rows (see ServicesFenetre).
// Without a window: no tab is selected, and the window's own members do
// nothing; the members later work builds are reported as not built.
bool OngletSelectionne(int32_t onglet);
void GelerAffichage(bool geler);
void RedessinAutomatiqueCanevas(bool actif);
void FigerCanevas(bool figer);
void EffacerCanevas();
void RecalculerBarres();
void ModifierPaneVisible();
void ResetKeyDown();
void ActiverPane(int32_t n);
void CacherInfoPanneaux();
void CacherInfoFiltreMasque();
void DemarrerTimerFiltre();
bool TimerFiltreActif();
void ActuMaskEditCaption();
void ActuColorSelectionVisible();
void cmdPicker_Click();
void ModifierTexteCommande(int32_t barre, int32_t id, const QString& texte);
void ReglerInterligne(double interligne);
void ActiverCommande(int32_t id, bool actif);
void ActiverTimerProgression(bool actif);
// The end of a long work: the progress bar hidden and its timer stopped.
void CacherProgression();
void DemarrerTimerSaveDataImage();
void ActiverSliderConvertTo(bool actif);
void EcrireBoiteCouleur(const QString& curseur, int32_t valeur);
void PlacerCurseurCouleur(const QString& curseur, int32_t valeur);
void AfficherInfoFiltreMask();
// The range and width of a colour slider of the tool options, which the
// canvas drags of the filters scale their displacement by; none without the
// window or for a name it has no slider of.
std::optional<MesureCurseur> MesurerCurseurCouleur(const QString& curseur);

} // namespace main_window

#endif
