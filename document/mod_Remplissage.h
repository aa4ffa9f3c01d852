// The pixel fill of picture mode (fill sub-mode): a tolerance fill of colour,
// motif or transparency computed from the untouched backup copy into the
// working picture, the one-pixel grow and shrink of the filled area, the
// validation that makes the result the new reference, and the channel views.
#ifndef DOCUMENT_MOD_REMPLISSAGE_H
#define DOCUMENT_MOD_REMPLISSAGE_H

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <cstdint>
#include <vector>

namespace mod_Remplissage {

// Runs the fill with the current settings at the last fill point.
// OublierVueCanal switches the channel view off first; without Forcer the
// motif and mask placements suppress the fill. A fill that a slider, the
// worker or a click started (ActionEnCours up) takes no undo state and leaves
// the sliders shown; any other call hides them and records a picture state.
// On the worker the pass works on its own copies and hands the result to the
// user-interface thread, which puts it in place and presents it.
void Remplir(bool OublierVueCanal, bool Forcer);

// Grow (Dilater) or shrink (Eroder) the filled area by one pixel for the fill
// type, then present; each records one picture state.
void EroderCouleur();
void EroderTexture();
void EroderTransparence();
void DilaterCouleur();
void DilaterTexture();
void DilaterTransparence();
// Makes the working picture the new backup copy, redraws, and records one
// picture state.
void ValiderRemplissage();
// The grey views of the red, green and blue channels and of their mean, at
// the preview size.
void CreerVuesCanaux();
// The fill tool closes: a fill shown but not validated is recorded as one
// picture state, so that undo finds it.
void TerminerRemplissage();
// A fill is shown that no picture state holds yet.
bool RemplissageEnAttente();

// ---- The computation, shared by the fill and its tests ----
struct Reglages {
    int32_t type = 0;  // 0 colour, 1 motif, 2 transparency
    int32_t mode = 1;  // 0 every pixel, 1 tolerance, 2 inverted tolerance, 3 and 4 mask
    int32_t canal = 0; // compared channel: 0 all, 1 red, 2 green, 3 blue
    int32_t opacite = 0, seuil = 0, marches = 0, decontaminer = 0;
    int32_t rouge = 0, vert = 0, bleu = 0; // fill colour
    bool restreindre = false;              // only where the selection's alpha is not 0
};

// The seed pixel of a fill point in canvas pixels: through the view, the
// inverse object matrix and the picture's rectangle and scale. A coordinate
// outside the picture becomes 10, kept inside a picture narrower or lower
// than 11 pixels.
QPoint PixelGraine(QPointF pointCanevas);

// One pass: the backup copy racine filled from the seed into resultat
// (racine's size, ARGB32). motif and masque are read at racine's size; an
// empty selection, or one of another size, restricts nothing. False, with
// resultat untouched, when the tolerance does not fit a byte, a mask mode
// has no mask picture, or the result cannot be had. A result of that size
// that shares its pixels with no other picture is written over in place.
bool CalculerPasse(const Reglages& r, const QImage& racine, const QImage& motif, const QImage& masque,
                   const std::vector<uint8_t>& selection, QPoint graine, QImage& resultat);

} // namespace mod_Remplissage

#endif
