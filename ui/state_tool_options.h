// The tool options the main window's sliders and numeric strips set: the fill
// tool, the raster and comb brushes, the fade of the last stroke, and the
// flags of their drags.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
//
// The values a worker job reads (the fill's four settings, the fade, the
// backdrop flag the fade job sets) are atomics: the sliders write them on the
// user-interface thread while a pass runs, and the pass compares them with
// the values it used to know whether to run again.
#ifndef UI_STATE_TOOL_OPTIONS_H
#define UI_STATE_TOOL_OPTIONS_H

#include "platform/vb_numbers.h"

#include <atomic>
#include <cstdint>

namespace mod_Declaration {

// Fill tool (picture sub-mode 2): colour tolerance, opacity, number of
// steps of the gradient fill, edge decontamination.
inline std::atomic<int16_t> Seuil{18};
inline std::atomic<uint8_t> RemplissageOpacite{0};
inline std::atomic<uint8_t> NombreMarches{0};
inline std::atomic<uint8_t> Decontamination{0};

// Raster brush: tip level (stored at the slider's release) and grain.
inline uint8_t NiveauBrosse = 255;
inline int32_t Grain = 50;
// Comb brush: added amount and blend (100 minus the slider's position).
inline int32_t AjoutPeigne = 0;
inline int32_t MelangePeigne = 50;

// Fade of the last stroke, an opacity in percent (100 minus the slider's
// position); the fade job reads it and rebuilds its cached backdrop while
// CacheFondValide is false. The slider's release below 100 sets
// AttenuationEnAttente (document/state_retouche.h). SynchroAttenuation: the
// end of a stroke is writing the slider.
inline std::atomic<int32_t> Attenuation{0};
inline std::atomic<bool> CacheFondValide{false};
inline vb::Bool16 SynchroAttenuation = vb::False;

// Set while code copies a position between the two opacity sliders (the
// colour bar's and the attributes pane's): their change handlers then only
// store. (While the attributes pane is filled, AffichageAttributsEnCours of
// ui/state_shell.h does the same.)
inline vb::Bool16 IgnorerCurseurs = vb::False;

} // namespace mod_Declaration

#endif
