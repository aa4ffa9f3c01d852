// The first stage of a watershed segmentation of the working picture (its
// grey edge strength), and the pointer bookkeeping of the cut-out selection
// brush.
#ifndef VECTOR_MOD_LPE_H
#define VECTOR_MOD_LPE_H

#include <QImage>
#include <atomic>
#include <cstdint>
#include <vector>

namespace mod_LPE {

// The previous pointer position (SourisPrecedenteX/Y) becomes the current
// one, rounded to whole canvas pixels, halves to even.
void MemoriserPositionSouris();

// The edge strength of a picture, w x h x 4 bytes (blue, green, red carry
// it, alpha the picture's): its grey, blurred 5 x 5 when avecFlou is set and
// the picture is 5 pixels or more each way, then for each inner pixel the
// largest rise to one of its four direct neighbours (times 4/3 with the
// blur). progression, when given, follows the blur's rows from 0 to 100.
std::vector<uint8_t> Gradient(const QImage& image, bool avecFlou, std::atomic<int32_t>* progression);
// Worker job 3: the working picture's gradient, with the blur option of the
// morphology workbench (mod_Declaration::AvecFlou), into a buffer of the
// job's own.
void CalculerGradient();
// The segmentation after the gradient does nothing yet.
void SegmenterLPE();

} // namespace mod_LPE

#endif
