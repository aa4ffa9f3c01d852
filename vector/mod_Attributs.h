// The attributes pane and the main window's controls that follow the current
// object, the colours and opacity applied to the selection, and the live
// preview of a picture's adjustments.
//
// Threads: everything here runs on the user-interface thread except
// CalculerApercuImage, the preview job, which reads only the copy of the
// picture and the values taken when its pass was asked for.
#ifndef VECTOR_MOD_ATTRIBUTS_H
#define VECTOR_MOD_ATTRIBUTS_H

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

namespace mod_Attributs {

// What the controls show for the current object. A "keep" field leaves its
// control as it is.
struct VueAttributs {
    // The whole image container hidden (several objects, one a picture).
    bool masquerTout = false;
    // Text editing: only the image container, every group hidden but the markers'.
    bool texte = false;
    int32_t opacite = 255;
    // The main window's border spin (never 0) and the pane's.
    double bordureFenetre = 1;
    double bordurePanneau = 0;
    // Border check boxes: 1 or 0, -1 keeps them (several objects selected).
    int32_t avecBordure = -1;
    bool image = false;
    // The seven adjustments and their labels (pictures).
    int32_t contraste = 255, brillance = 0, saturation = 255, rouge = 0, vert = 0, bleu = 0;
    bool reglages = false;
    // The marker group shown and filled (kinds 0 to 4); kept for other kinds.
    bool marqueurs = false;
    bool garderMarqueurs = false;
    int32_t styleTrait = 0;
    // The size button shown pressed (0 small, 1 medium, 2 large).
    int32_t boutonTaille = 1;
    // Fill-mode box: checked for alternate.
    bool alterne = true;
    QString libelleFerme;
    // The star spins, filled unless the caller keeps them.
    bool etoile = false;
    int32_t branches = 0, angle = 0, creux = 0;
};

// The labels of the adjustment sliders for a position.
QString LibelleEntier(double position);
QString LibelleContraste(double position);
QString LibelleSaturation(double position);
// "Chemin fermé" / "Closed path" / "Cerrado" ... by language.
QString LibelleChemin(bool ferme, int32_t langue);

// True when the current object or a selected one is a picture; ...Libre
// also asks that it be unlocked.
bool SelectionContientImage();
bool SelectionContientImageLibre();

// What AfficherAttributs would show; false when it leaves the controls alone
// (a pass runs, or a tool mode that owns the pane).
bool CalculerVue(bool garderEtoile, VueAttributs& vue);
// Fills the attributes pane and the main window's controls from the current
// object. With garderEtoile false the star spins are filled too.
void AfficherAttributs(bool garderEtoile);

// Job 100, and the pane's passes on the user-interface thread: the opacity
// (and a picture's adjustments) applied to what is being edited. Expects
// ActionEnCours up and lowers it.
void AppliquerCouleur();
// The current object alone: a picture's preview rebuilt while a slider is
// dragged, else the opacity put into its current gradient colour.
void AppliquerReglagesImage();
// The reset button of the adjustments: every slider neutral, then one pass.
void ReinitialiserReglagesImage();

// The current picture's texture (or a picture-filled text's fill) rebuilt
// with its transparency gradient and profile, then the canvas redrawn.
void CreerGradientObjet();

// ---- The picture preview of a slider drag --------------------------------
// The press: keeps a copy of the current picture at display size (the
// reduced working picture when one is prepared). False without a picture.
bool PreparerApercuImage();
// The commit: the copy is freed.
void LibererApercuImage();
bool ApercuPrepare();
// The current object's seven values, as the next pass should use them.
using ValeursImage = std::array<int32_t, 7>;
ValeursImage ValeursCourantes();
// Asks for a pass with the current values (user-interface thread).
void DemanderApercuImage();
// The job (any thread): the adjusted copy for the values last asked for.
void CalculerApercuImage();
// Back on the user-interface thread: the picture becomes the object's brush
// and the canvas is redrawn. True when the values moved since the pass
// started, a drag still runs, and another pass is wanted.
bool PoserApercuImage();
// The last picture made (tests).
QImage DernierApercu();

} // namespace mod_Attributs

#endif
