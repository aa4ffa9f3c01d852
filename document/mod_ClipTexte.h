// The room a shape's outline leaves for one line of text flowing inside it.
#ifndef DOCUMENT_MOD_CLIPTEXTE_H
#define DOCUMENT_MOD_CLIPTEXTE_H

#include "document/ObjetDessin.h"
#include "platform/vb_numbers.h"

#include <vector>

namespace mod_ClipTexte {

// points: the flattened outline in elements 0 to nombre - 1, element nombre
// a trailing blank (0, 0). Gives the smallest and largest x of the outline's
// vertices whose edges reach height y, plus margins of 2 and 4; when the
// outline gives none, the defaults plus the same margins and aucune True.
// A list without element 0 leaves the outputs as they were.
void MesurerBordureTexte(const std::vector<PointF>& points, int32_t nombre, float y, float& gauche,
                         float& droite, vb::Bool16& aucune, float gaucheDefaut, float droiteDefaut);

} // namespace mod_ClipTexte

#endif
