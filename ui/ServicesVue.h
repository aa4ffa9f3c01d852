// What the view operations (zoom, scroll, guides, page format, range bar) ask
// of the canvas, the editing subsystems and the main window. The main window
// connects each entry to its owner when it loads; an entry nobody has
// connected yet is reported as not built and does nothing, so that the view
// code runs and can be tested before its neighbours exist.
#ifndef UI_SERVICESVUE_H
#define UI_SERVICESVUE_H

#include <QLineF>
#include <functional>

struct ServicesVue {
    using Action = std::function<void()>;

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
    // The snapshot that covers the canvas during a guide drag, the line that
    // shows the dragged guide (canvas pixels) and the snapping markers.
    Action SetPicDrag;
    Action UnSetPicDrag;
    std::function<void(QLineF)> MontrerLineDrag;
    Action CacherLineDrag;
    Action CacherMarqueursAimant;
};

namespace mod_ServicesVue {

// The connections in force.
ServicesVue& Services();
// Runs an entry, or reports it not built (name: the service) when unconnected.
void Appeler(const ServicesVue::Action& action, const char* nom);
void Redessiner(bool flag);

} // namespace mod_ServicesVue

#endif
