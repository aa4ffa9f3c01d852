// Tracing a picture object into filled vector shapes: a working copy of the
// picture scaled to a diagonal of about 1228.8 pixels, marked lit or dark by
// closeness to a reference colour or by edge strength, its boundary cracks
// extracted, then every connected lit region turned into one path object
// whose figures are the region's contours.
#ifndef VECTOR_MOD_TRACING_H
#define VECTOR_MOD_TRACING_H

#include "document/contour_tracing.h"

#include <QImage>
#include <QSize>
#include <cstdint>
#include <functional>
#include <vector>

namespace mod_Tracing {

// The choices of the vectorisation dialog that the marking and the run read.
struct OptionsTrace {
    bool fin = false;       // no contrast change before marking
    bool contour = false;   // marking by edge strength, else by colour
    bool inverser = true;   // the marking inverted
    bool amincir = false;   // one thinning pass
    bool amincirX2 = false; // a second one, only with amincir
    bool lisser = false;    // rounder curves at the simplification
};

// The marked picture's pixels: lit (blue 0, green and red 255) or dark.
inline constexpr QRgb Allume = 0xFFFFFF00u;
inline constexpr QRgb Eteint = 0xFF000000u;

// The working copy (ARGB32): after a marking it holds the marked picture.
inline QImage sImage;
// The region bitmap (RGB32): the marked picture, which the run fills blue
// then black region by region.
inline QImage CopieRegionsTrace;
// The crack records and their index of the last marking, and whether the
// whole border of the marked picture is lit.
inline contour_tracing::Aretes AretesTrace;
inline bool BordureAllumeeTrace = false;
// Working-copy pixels per document unit.
inline float EchelleTraceX = 1, EchelleTraceY = 1;
// The run: the first object index it may create, the layer it adds,
// whether the region being traced has its object.
inline int32_t PremierNouvelObjet = 0;
inline int32_t CalqueTrace = 0;
inline bool ObjetCreePourRegion = false;

// Size of the working copy of a w x h picture.
QSize TailleCopie(int32_t w, int32_t h);
// The record table's room for a w x h working copy: (4 w h + 1) / 9.
int64_t CapaciteTable(int32_t w, int32_t h);

// Makes the working copy of the current object, which must be a picture
// (kind 10 or its every-page copy 110) whose file can be read; nothing
// changes otherwise. Without `fin`, a strong brightness and contrast change
// follows.
enum class Preparation { Faite, PasUneImage, Illisible };
Preparation PreparerImageTrace(bool fin);
void LibererImageTrace();

// Marks the working copy by the options, the threshold SeuilTrace and the
// reference colour (RGB, byte 0 red), thins it, extracts its cracks and
// copies it into the region bitmap. False when the cracks outnumber the
// record table: the table then keeps its first records only.
bool MarquerImage(const OptionsTrace& options, uint32_t reference);

// The run over the region bitmap, rows 2 to h - 3: one object per region
// with a long enough contour, all in one new layer. apresLigne(y) runs after
// each row (progress, events); Echap then stops the run. The new objects are
// selected and simplified when the run covered every row.
void TraitementTracing(const OptionsTrace& options, const std::function<void(int32_t)>& apresLigne = {});

// The 4-connected area around (x, y) bounded by black pixels of the region
// bitmap takes the colour; its pixels go to `rempli` when given.
void RemplirRegion(int32_t x, int32_t y, QRgb couleur, std::vector<int32_t>* rempli = nullptr);
// The contours of the blue region, walked from the records of its pixels
// (every record the first time), into one object.
// `points` has room for one point per record and the closing copy.
void TracerContoursRegion(const OptionsTrace& options, bool premiere, const std::vector<int32_t>& rempli,
                          std::vector<float>& points);
// Adds the closed contour points[0..n-1] (x, y pairs, document units; room
// for n + 1 points) as one figure of the region's object: false when it
// fits in fewer than three segments.
bool AjouterContourObjet(std::vector<float>& points, int32_t n);
// Bounds, colours, brush, name and layer of the object DernierObjetCree.
void TerminerObjetTrace(const OptionsTrace& options);

} // namespace mod_Tracing

#endif
