// Parameters of the painting tools set from the ribbon's sliders and spin
// edits. Those that a worker job reads (the correction tip's angle, the
// vector brush's thickness) are atomics.
#ifndef BRUSHES_STATE_BRUSHES_H
#define BRUSHES_STATE_BRUSHES_H

#include <atomic>
#include <cstdint>

namespace mod_Declaration {

// Correction brush: tip angle in radians, opacity 1 to 255.
inline std::atomic<float> AngleCorrecteur{0.0f};
inline std::atomic<uint8_t> OpaciteCorrecteur{80};
// Comb-brush level; transparency 0 to 255 handed to the tint and red-eye brushes.
inline std::atomic<int32_t> NiveauPeigne{60};
inline std::atomic<int32_t> TransparencePinceau{0};
// Thickness of calligraphic and vector-brush strokes.
inline std::atomic<float> EpaisseurCalligraphie{20.0f};
// Calligraphy nib angle in radians (45 degrees) and trail.
inline std::atomic<float> AngleCalligraphie{0.785398163397448f};
inline std::atomic<int16_t> TraineCalligraphie{10};

} // namespace mod_Declaration

#endif
