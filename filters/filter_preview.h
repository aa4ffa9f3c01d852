// The live preview jobs the ribbon's filter sliders start: one pass of the
// current filter on the reduced picture, repeated while the parameters it
// read keep moving, so that moves made during a pass are never queued and
// the last pass always uses the last values.
//
// A pass reads the parameters once, as a snapshot of the atomics of
// filters/state_filters.h, and works from that snapshot only.
#ifndef FILTERS_FILTER_PREVIEW_H
#define FILTERS_FILTER_PREVIEW_H

#include <array>
#include <cstdint>
#include <functional>

namespace filter_preview {

// Job codes of the worker table the sliders post.
inline constexpr int32_t JobFiltre = 0;
inline constexpr int32_t JobFlou = 4;
inline constexpr int32_t JobClairFonce = 50;
inline constexpr int32_t JobVibrance = 51;
inline constexpr int32_t JobEgaliseur = 60;
inline constexpr int32_t JobDetail = 61;
inline constexpr int32_t JobEtirement = 70;
inline constexpr int32_t JobLentille = 80;

// The parameters a pass reads, in one record.
struct Parametres {
    std::array<int32_t, 16> valeurs{};
    bool operator==(const Parametres&) const = default;
};
Parametres Lire();

// True for the job codes above.
bool EstJobApercu(int32_t code);

// The pass of a code: by default the filter procedure of that code. Tests
// put their own in place (an empty function restores the default).
using Passe = std::function<void(const Parametres&)>;
void DefinirPasse(int32_t code, Passe passe);

// Runs job code on the calling thread: reads the parameters, runs the pass,
// and again while they moved in the meantime; stops early when abandon()
// says so. Returns the parameters of the last pass run.
Parametres Executer(int32_t code, const std::function<bool()>& abandon);

} // namespace filter_preview

#endif
