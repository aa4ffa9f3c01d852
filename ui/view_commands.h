// The page and view commands: pages and page numbering, rulers, bars,
// display quality, smoothing, guides, colour profile and visual style.
#ifndef UI_VIEW_COMMANDS_H
#define UI_VIEW_COMMANDS_H

namespace view_commands {
void Enregistrer();
}

#endif
