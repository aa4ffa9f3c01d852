// The filter, brush and cut-out choosers of picture mode and its
// quick-access menu: each choice is recorded, the group retitled and the
// working picture prepared for it.
#ifndef FILTERS_CHOICE_COMMANDS_H
#define FILTERS_CHOICE_COMMANDS_H

namespace choice_commands {
void Enregistrer();
}

#endif
