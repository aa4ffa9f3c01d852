// The look shared by the docked list panes (layers, page list): they follow
// the main window's visual style.
#ifndef UI_PANE_LOOK_H
#define UI_PANE_LOOK_H

class QWidget;

namespace pane_look {

// Gives `volet` the style sheet of the visual style in force (the one the
// main window shows);
// a style outside 0..5 leaves the pane its look.
void SuivreStyleFenetre(QWidget& volet);

} // namespace pane_look

#endif
