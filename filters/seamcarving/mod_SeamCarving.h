// Seam carving of the working picture: the marks picture and its stroke, the
// run that removes or inserts seams (on the width; the height on the picture
// turned a quarter turn), and the tool's opening and closing.
//
// A run (Redimensionner) works on the worker thread or inline. It touches
// pictures and run state only; its first and last steps, which show buttons,
// the progress bar and cursors and redraw, go to the user-interface thread
// through the relay the dialog sets (run inline while none is set).
#ifndef FILTERS_SEAMCARVING_MOD_SEAMCARVING_H
#define FILTERS_SEAMCARVING_MOD_SEAMCARVING_H

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace mod_SeamCarving {

// ---- Marks ----
// A blank marks picture of the working size.
void CreerMarques();
// Mouse-down of a marking stroke: the marks show, the stroke starts at the pointer.
void DebuterTrait();
// Mouse-up: the button is up; the marks stay shown.
void TerminerTrait();

// ---- The run ----
// How a run ended: it changed nothing (targets at the current size, no red
// marks), it was refused (red marks over the whole carved side), or it ran
// its passes (finished or stopped).
enum class Issue : int32_t { Rien = 0, Refusee = 1, Terminee = 2 };
// The steps handed to the user-interface thread.
enum class Etape : int32_t { Debut = 1, Fin = 2 };
using Relais = std::function<void(Etape, Issue)>;
// Set by the dialog; empty: the steps run in the caller.
void DefinirRelais(Relais relais);

// The run: chooses and runs the passes, then hands its end over.
void Redimensionner();
// The run's steps on the user-interface thread: Debut (busy cursor, Stop
// instead of Apply); the end: after passes, back to the starting picture when
// a stop was asked, blank hidden marks, the result kept as curImageRoot,
// redraws; a refusal says so; then the busy flag goes down. Both do nothing
// while the busy flag is already down (a run already ended).
void EtapeDebut();
void TerminerRedimension(Issue issue);

// One pass on the width by ModePasse (turning back a turned picture at its end).
void ExecuterPasse();
// Removes W - LargeurCible seams in place, in data and DataMarques.
void RetirerCoutures();
// Finds LargeurCible - W seams, then inserts them.
void AjouterCoutures();
// The widened working picture from the seam table (seam k, row y at k + n y).
void InsererCoutures(const std::vector<int32_t>& coutures, int32_t n);
// Crops picture and marks to w x h; W = w, H = h.
void RognerImages(int32_t w, int32_t h);
// Quarter turns of picture and marks, swapping sizes and targets; the turn
// back takes LargeurCible as the new height (cropping the carved side).
void TournerGauche();
void TournerDroite();
// The starting picture back as the working picture, with its size: the copy
// kept in memory, else DataRoot.dat.
void RestaurerOrigine();

// ---- The tool ----
// The raw file of the starting picture and of the marks of the first Apply.
QString CheminDataRoot();
QString CheminScData();
// Opening: the pixel selection dropped, DataRoot.dat written (the user is
// told once when it cannot be), blank marks, the dialog shown.
void OuvrirRedimension();
// Closing (the dialog's unload): buffers freed; with a changed size the
// picture object re-fitted and picture undo restarted.
void FermerRedimension();

} // namespace mod_SeamCarving

#endif
