// The 3D effect of picture editing (sub-mode 7): the picture turned in space
// (Effet3DParAngles) or stretched between four dragged corners (torsion).
// The drags change the effect's values and preview it on the reduced copies;
// finishing the edit applies it once at full size, the torsion as worker job 30.
#ifndef FILTERS_MOD_EFFET3D_H
#define FILTERS_MOD_EFFET3D_H

#include <array>
#include <cstdint>
#include <vector>

class QPointF;

namespace mod_Effet3D {

// The slots of AnglesEffet3D (and AnglesEffet3DDepart): the turns about the
// picture's vertical and horizontal axes and in its own plane, in degrees,
// and the viewing distance (100 fills the frame, never less).
inline constexpr std::size_t Lacet = 0, Tangage = 1, Roulis = 2, Distance = 3;

float DegresEnRadians(float degres);
// The direction of the current object's x axis on the canvas, counter-clockwise
// from the rightward direction, in [0, 2 pi).
float AngleObjet3D();

// One drag step at (x, y) canvas pixels, the button held since the press at
// SourisDepartX, SourisDepartY.
void DeplacerPoignee3D(float x, float y);
// The button's release: the preview of the values reached.
void TerminerDeplacement3D();
// The preview of the current values on the reduced copies.
void AfficherEffet3D();
void AfficherTorsion();
// Stretches source (w x h, 4 bytes a pixel) into destination between the
// four corners (destination pixels: top-left, top-right, bottom-right,
// bottom-left); marks the effect changed.
void AppliquerTorsion(const std::vector<uint8_t>& source, std::vector<uint8_t>& destination, int32_t w, int32_t h,
                      const std::array<QPointF, 4>& coins);

// Applies the effect to the working picture at full size when it has changed
// and writes it to a new picture file of the object. True when a torsion job
// was started instead: the edit is finished when the job ends.
bool AppliquerEffet3D();
// Starts the full-size torsion job; false when there is nothing to do.
bool LancerTorsion3D();
// Worker job 30: stretches the job's own copy of the picture into its own
// result, advancing ValeurProgression.
void CalculerTorsion3D();
// The job's ending, on the user-interface thread once the job has returned:
// installs the result, writes it and finishes the edit. While the work of a
// later launch is still being computed, it does nothing: that job's own
// ending finishes the edit with the newer result.
void TerminerTorsion3D();

} // namespace mod_Effet3D

#endif
