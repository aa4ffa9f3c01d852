// The command group of select all and search.
#ifndef DOCUMENT_EDIT_COMMANDS_H
#define DOCUMENT_EDIT_COMMANDS_H

namespace edit_commands {

// The rows of select all (1106) and search (1109, the text search while a
// text is edited, else the object search), with their state rules: both
// are enabled only when the page holds objects, search not while glyphs
// are typed or an envelope is edited (modes 15 and 16).
void Enregistrer();

} // namespace edit_commands

#endif
