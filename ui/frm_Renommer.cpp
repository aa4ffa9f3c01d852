#include "ui/frm_Renommer.h"

#include "platform/not_built.h"

namespace frm_Renommer {

void Afficher() { QB_NOT_BUILT(); }

} // namespace frm_Renommer
