// Settings of the worker thread.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef CORE_STATE_WORKER_H
#define CORE_STATE_WORKER_H

#include <atomic>
#include <cstdint>

namespace mod_Declaration {

// Worker thread
// Set once at start: every job runs inline on the user-interface thread and no
// owner touches its MTConnector.
inline bool SansThread = false;

// Stop requests of the Escape key, written on the user-interface thread and
// read by work on the worker. ArretFiltre: a running filter or seam-carving
// pass stops once it is non-zero; the pixel engine reads it as one byte by
// address (AdresseArretFiltre). Echap: the contour walks of shape
// combination and the long passes of the user-interface thread that let
// events through (the outline of a picture's opaque area) end once it is set.
inline std::atomic<uint8_t> ArretFiltre{0};
inline std::atomic<bool> Echap{false};
static_assert(sizeof(std::atomic<uint8_t>) == 1 && std::atomic<uint8_t>::is_always_lock_free,
              "the pixel engine reads the stop byte by address");
// The stop byte as the pixel engine's routines take it: they read it with an
// atomic byte load, which is what a lock-free one-byte atomic holds.
inline const uint8_t* AdresseArretFiltre() { return reinterpret_cast<const uint8_t*>(&ArretFiltre); }

} // namespace mod_Declaration

#endif
