// The text group's commands: character attributes (bold, italic, underline,
// size) and paragraph alignment, on the text object or table cell being
// edited, or pending for the characters typed next.
#ifndef TEXT_TEXT_COMMANDS_H
#define TEXT_TEXT_COMMANDS_H

namespace text_commands {
void Enregistrer();
// The font family just set in mod_Declaration::PoliceCourante, applied as
// the attribute commands apply theirs (the font box's change).
void AppliquerPoliceCourante();
} // namespace text_commands

#endif
