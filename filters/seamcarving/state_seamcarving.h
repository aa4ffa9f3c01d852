// State of the seam-carving tool: the marks painted over the working picture,
// the targets and pass settings of a run, and what the tool keeps from its
// opening. The dialog sets the targets before a run; the run (worker thread
// or inline) changes them and the pictures while ActionEnCours is up, and
// nothing on the user-interface thread touches them meanwhile.
#ifndef FILTERS_SEAMCARVING_STATE_SEAMCARVING_H
#define FILTERS_SEAMCARVING_STATE_SEAMCARVING_H

#include "platform/vb_numbers.h"

#include <QImage>
#include <atomic>
#include <cstdint>
#include <vector>

namespace mod_Declaration {

// The marks: Format_ARGB32 of the working size (narrower after an enlargement
// until the run ends), transparent where nothing is marked. Green raises the
// energy (keep), red lowers it (remove); red above 0 marks a column and a row.
extern QImage ImageMarques;
// The marks' pixel bytes while a pass works on them (W x 4 x H and one spare).
extern std::vector<uint8_t> DataMarques;
// The marks are drawn over the picture.
inline vb::Bool16 AfficherMarques = vb::False;
// Targets: the width (during a pass, the width this pass reaches), the height,
// and the width a removal pass enlarges back to.
inline int32_t LargeurCible = 0, HauteurCible = 0, LargeurFinale = 0;
// Edge preservation 0 to 10 handed to the seam search.
inline int32_t CoefficientBordures = 2;
// 1 reduce, 2 enlarge, 3 remove the marked region then enlarge.
inline int32_t ModePasse = 0;
// The picture is turned a quarter turn for a height pass; the marks hold red.
inline vb::Bool16 ImageTournee = vb::False, MarquesSuppression = vb::False;
// The picture's size when the tool opened.
inline int32_t LargeurAvantSC = 0, HauteurAvantSC = 0;
// The starting picture kept in memory (shared with the file DataRoot.dat,
// which the compare view reads): Stop and Cancel go back to it.
extern QImage ImageAvantSC;
// The marks are to be written to ScData.dat at the next Apply.
inline vb::Bool16 SauverMarques = vb::False;
// Energy map of a pass (W x H and one spare), kept between its two halves.
extern std::vector<int32_t> CarteEnergie;
// The removed seams are left red and the inserted ones yellow (the dialog's
// box, read by the run).
inline std::atomic<bool> AfficherCoutures{false};

} // namespace mod_Declaration

#endif
