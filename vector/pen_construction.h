// What the pen's routines share about the path under construction: its
// sub-modes, its fill kinds and the object itself.
#ifndef VECTOR_PEN_CONSTRUCTION_H
#define VECTOR_PEN_CONSTRUCTION_H

#include "core/mGDIPlus.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/page_objects.h"

#include <cstdint>
#include <optional>

namespace pen_construction {

// The pen's sub-modes (mod_Declaration::TypeConstructionBezier).
inline constexpr int32_t PlumeCourbes = 0, PlumeArc = 1, PlumeDroites = 2, PlumeAxes = 3;
// Fill kinds the pen gives a path: a solid colour when closed, none when open.
inline constexpr uint8_t RemplissageUni = 0, SansRemplissage = 7;

// A construction that continues an existing path: that path as it was,
// which dropping the construction puts back, and its node count once the
// continuation began (taking back nodes stops there).
inline std::optional<ObjetDessin> CheminProlonge;
inline int32_t NoeudsProlonges = 0;

// The path under construction, null when DernierObjetCree names no object.
inline ObjetDessin* ObjetConstruit() { return page_objects::ObjetDeLaPage(mod_Declaration::DernierObjetCree); }

// The RGB colour made opaque ARGB, then its alpha replaced.
inline uint32_t Argb(uint32_t rgb, int32_t alpha) {
    return mGDIPlus::ModifierAlpha(mGDIPlus::ConvertirRGBEnARGB(rgb, 255), static_cast<uint8_t>(alpha));
}

} // namespace pen_construction

#endif
