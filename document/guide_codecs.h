// The file form of the ruler guide lists, shared by project files and templates.
#ifndef DOCUMENT_GUIDE_CODECS_H
#define DOCUMENT_GUIDE_CODECS_H

#include "document/Repere.h"
#include "platform/binary_io.h"

#include <cstdint>
#include <vector>

namespace mod_Repere {

// Bytes of one guide record in project files and templates.
inline constexpr int32_t TailleRecord = 18;

// ---- File form ---------------------------------------------------------------
// A list as its upper bound followed by the records 0 to the upper bound.
// The stored path field means nothing: it is written as 0.
void EcrireReperes(qb::BinaryWriter& w, const std::vector<Repere>& liste);
// Reads a list written by EcrireReperes; every record comes back without a
// path. False, with the list untouched, when the upper bound is negative or
// the records do not fit in the bytes left.
bool LireReperes(qb::BinaryReader& r, std::vector<Repere>& liste);

} // namespace mod_Repere

#endif
