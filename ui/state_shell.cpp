// Storage of the shared variables of state_shell.h that need code to be built or
// destroyed. They live here once, so that the many files that include the
// header carry no start-up and exit code of their own for each of them.
#include "ui/state_shell.h"

namespace mod_Declaration {

QString PanneauActif;
QString TitreFiltre;

} // namespace mod_Declaration
