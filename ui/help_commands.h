// The text tool's remaining commands (spelling, cell text placement,
// special characters, glyph line), the envelope kinds, and the help menu:
// help, language and information windows, keyboard shortcuts, web pages.
#ifndef UI_HELP_COMMANDS_H
#define UI_HELP_COMMANDS_H

#include <QString>
#include <cstdint>

namespace help_commands {
void Enregistrer();
// The web page that command id opens: empty when its address is not set.
QString AdressePage(int32_t id);
} // namespace help_commands

#endif
