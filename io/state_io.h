// Module-level state of the file openers: the load in progress, the picture
// count, the file a failed load names, and the reduce-image wizard's flag.
#ifndef IO_STATE_IO_H
#define IO_STATE_IO_H

#include "platform/vb_numbers.h"

#include <QString>
#include <cstdint>

namespace mod_Declaration {

// A file is being opened: the redraws asked meanwhile are dropped.
inline vb::Bool16 ChargementEnCours = vb::False;
// A new workspace's empty transparent layer waits for its first picture,
// which replaces it without asking.
inline vb::Bool16 CalqueTransparentNeuf = vb::False;
// The file last opened or inserted; a failed load names it in its message.
extern QString FichierCourant;
// Pictures inserted as objects since the last new project.
inline int32_t CompteurImages = 0;
// The reduce-image wizard is loaded (the page setup refreshes its labels
// when it closes meanwhile).
inline vb::Bool16 ReductionOuverte = vb::False;

} // namespace mod_Declaration

#endif
