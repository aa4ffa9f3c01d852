// The filters' look-up tables, filled once by the pixel engine and kept as
// raw files in the per-user data folder; an empty table is not loaded. Each
// holds one spare element after those the engine fills (stored in its file
// like the others).
#ifndef FILTERS_STATE_FILTER_TABLES_H
#define FILTERS_STATE_FILTER_TABLES_H

#include "platform/vb_numbers.h"

#include <cstdint>
#include <vector>

namespace mod_Declaration {

// CIELAB coordinates of every 24-bit colour, and the colour of every cell of
// the quantised L*a*b* grid (546 L* steps of 241 x 241).
extern std::vector<float> TableL, TableA, TableB;
extern std::vector<uint8_t> TableRouge, TableVert, TableBleu;
// Curve powers; saturation; the gamma family (101 curves of 256, row 50 the
// identity) and the simple gamma family; fixed gammas 0.6, 1, 2, 5; the bell.
extern std::vector<uint8_t> TablePuissanceCourbe;
extern std::vector<float> TableSaturation, TableCourbesGamma, TableGammaSimple;
extern std::vector<float> TableGammaFixe06, TableGammaFixe1, TableGammaFixe2, TableGammaFixe5;
extern std::vector<float> TableCloche;
// The ten tables the filter sub-mode loads (CIELAB, RGB, curve, saturation,
// both gamma families) are loaded.
inline vb::Bool16 TablesFiltreChargees = vb::False;

} // namespace mod_Declaration

#endif
