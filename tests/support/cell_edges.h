// The four lines of a table cell as the letters "GHDB" (left, top, right,
// bottom), a dash for each line that is not drawn.
#ifndef TESTS_SUPPORT_CELL_EDGES_H
#define TESTS_SUPPORT_CELL_EDGES_H

#include "document/ObjetDessin.h"
#include "platform/vb_numbers.h"

#include <string>

namespace qbtest {

inline std::string BordsCellule(const CelluleTableau& x) {
    std::string s;
    s += vb::IsTrue(x.BordureGauche) ? 'G' : '-';
    s += vb::IsTrue(x.BordureHaut) ? 'H' : '-';
    s += vb::IsTrue(x.BordureDroite) ? 'D' : '-';
    s += vb::IsTrue(x.BordureBas) ? 'B' : '-';
    return s;
}

} // namespace qbtest

#endif
