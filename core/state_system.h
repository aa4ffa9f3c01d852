// Results of the environment tests made at start-up.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef CORE_STATE_SYSTEM_H
#define CORE_STATE_SYSTEM_H

#include "platform/vb_numbers.h"

#include <cstdint>

namespace mod_Declaration {

// System tests made at start-up
// Results of the environment tests, set once by the start-up code:
// WindowsVistaOuPlus selects the later forms (copy names, filters);
// SystemeFrancais is the system locale's language (not the interface's);
// BudgetMemoire is the memory budget in megabytes shared by brush undo.
inline bool WindowsVistaOuPlus = false;
inline bool SystemeFrancais = false;
inline int32_t BudgetMemoire = 0;

// A pen tablet is connected.
inline vb::Bool16 TabletteConnectee = vb::False;

} // namespace mod_Declaration

#endif
