// Bevels: a raised, lit edge given to the pixels of the edited picture along
// the outline of the current selection shapes. The outline is flattened once
// per bevel; each rendering starts again from the root picture, draws a relief
// map (depth inside the outline) and a light map (the facing of each outline
// line against the light angle), and composes them into the picture.
#ifndef FILTERS_MOD_BEVEL_H
#define FILTERS_MOD_BEVEL_H

#include "platform/gdip_path.h"

#include <QPointF>
#include <cstdint>
#include <vector>

namespace mod_Bevel {

// The segment arrays hold at most this many segments.
inline constexpr int32_t SegmentsMax = 4001;

// The flattened outline (every point, as drawn and clipped to) and the same
// points cleaned of near repeats, in picture-rectangle units: x, y pairs and
// their point types (0 figure start, 1 line, 0x81 closing line), 0 to
// DernierPoint. SensFigures[f], f from 1: the side of figure f's lines on
// which the filled area lies (0 right, 1 left, as seen on the screen).
inline qb::GdipPath CheminBevel;
inline std::vector<float> Points;
inline std::vector<uint8_t> TypesPoints;
inline int32_t DernierPoint = 0;
inline std::vector<int32_t> SensFigures;
// The direction of the line leaving each point.
inline std::vector<float> Angles;

// The runs of outline lines between corners, 0 to DernierSegment (-1: none).
struct Segments {
    std::vector<int32_t> Debut, Fin, Arrondi, Inversion, FigureEntiere;
    // The corner triangles cut away at each run's start and end, x, y pairs.
    std::vector<float> DebutA, DebutB, DebutC, FinA, FinB, FinC;
};
inline Segments SegmentsBevel;
inline int32_t DernierSegment = -1;

// The relief and light maps, 32-bit ARGB rows of the working picture's size.
inline std::vector<uint8_t> CarteRelief, CarteLumiere;

// Direction angle of a vector (y downwards), 0 to below 2 pi; 0 for (0, 0).
double AngleDirection(double dx, double dy);
// The grey level the relief pen of width w takes, for band width b.
int32_t NiveauRelief(int32_t type, int32_t w, int32_t b, int32_t force);
// The light level of an outline line of direction angle a under the light
// angle lambda (radians), turned by a half turn for inversion.
int32_t NiveauFacette(float a, float lambda, bool inversion);
// The width step of the relief pass for a picture of that size.
int32_t PasRelief(int32_t largeur, int32_t hauteur);

// Builds the outline of the current selection shapes and renders it.
void CreerBevel();
// Renders the bevel of TailleBevel, ForceBevel, AngleBevel and StyleBevel on
// the working picture, restored first from the root picture, and takes one
// picture undo snapshot. Without an outline of at least four points, says so.
void AppliquerBevel();

// The working picture restored from the root picture and bevelled, without
// redraw or undo snapshot.
void RendreBevel();

// The outline's steps, in the order CreerBevel runs them. CreerCheminBevel
// takes the active selection shapes to picture-rectangle units, flattens
// them, cuts their long edges into quarters so that the corner routine keeps
// every corner of a polygon, and hands them to DefinirContour, which makes
// them the outline.
void CreerCheminBevel();
void DefinirContour(qb::GdipPath chemin);
void SimplifierContour();
void OrienterFigures();

// The two maps for the current kind, for a picture of that size.
void TracerCartes(int32_t largeur, int32_t hauteur);
void TracerRelief(int32_t largeur, int32_t hauteur);
void CalculerAngles();
void CalculerSegments();
void TracerFacettes(int32_t largeur, int32_t hauteur);

} // namespace mod_Bevel

#endif
