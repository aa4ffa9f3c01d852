// The least insertion at the caret that typing needs until the text
// subsystem lays texts out: the characters go into the caret's run, the runs
// after it move on, and the caret moves by one character.
#ifndef TEXT_RUN_INSERTION_H
#define TEXT_RUN_INSERTION_H

#include "document/ObjetDessin.h"

#include <QString>
#include <vector>

namespace run_insertion {

// Inserts s at (SelRunDebut, SelPosDebut) of runs and collapses the selection
// one character further. With ligature and a caret offset of 2 or more, the
// two characters before the caret become the oe ligature (OE unless
// LigatureOe is set) in front of s, and the four ligature flags are cleared.
// A caret outside the runs changes nothing.
void InsererAuCaret(std::vector<RunTexte>& runs, const QString& s, bool ligature);

} // namespace run_insertion

#endif
