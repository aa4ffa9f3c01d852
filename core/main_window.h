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
#include <QString>
#include <cstdint>
#include <functional>

class QProgressBar;
class QWidget;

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
    // Shows a text in the hint pane of the status bar.
    std::function<void(const QString&)> AfficherTexteEtat;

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
    Action MesurerCaracteresCellule;
    // Picture mode.
    Action SetCurImageTexture;
    Action CreerBitmapTravail;
    Action SauverImageCourante;
    Action RafraichirVue;
    Action DessinerMasque;
    Action RedessinerMasqueRapide;
    Action RedessinerMasqueEditionRapide;
    Action RecreerTextureTravail;
    Action DessinerFusion;
    Action RedessinerFusionRapide;
    Action DessinerBrosse;
    Action RedessinerCacheCanevas;
    Action RedessinerApercuBrosseMotif;
    // PDF viewer: pages and the thumbnail bar (moved by a signed amount).
    Action AfficherPageSuivante;
    Action AfficherPagePrecedente;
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
void ArreterTimerZoom();
void ArreterTimerCaret();
QProgressBar* BarreProgression();
void ShowRectangleSave();
void RafraichirListeProjets();
void ResetTransformContourImage();
void AfficherTexteEtat(const QString& texte);
// Recomputes the bounding frame of every object of the page from its outline
// (a canvas service: reported as not built while no window connects it).
void ReCalculAllCadres();

// Services of the main window not built yet.
// Refreshes the colour swatches and strips (and with picker the colour-picker
// pane) from the current object's colours.
void ActuCouleurs(bool picker);
// Whether the ribbon's vector-brush sliders, or the loaded vector-brush
// rotation dialog, still wait to be enabled again.
bool AttenteCurseursPV();
bool AttenteRotationPV();

} // namespace main_window

#endif
