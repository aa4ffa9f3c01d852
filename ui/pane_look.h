// The look and layout shared by the docked list panes (layers, page list):
// they follow the main window's visual style, carry one tool bar across the
// top, and show their list in a grey container with a vertical scroll bar
// at its right edge.
#ifndef UI_PANE_LOOK_H
#define UI_PANE_LOOK_H

#include <QRect>
#include <QSize>
#include <cstdint>
#include <functional>

class QScrollBar;
class QToolBar;
class QWidget;

namespace pane_look {

// Gives `volet` the style sheet of the visual style in force (the one the
// main window shows);
// a style outside 0..5 leaves the pane its look.
void SuivreStyleFenetre(QWidget& volet);

// The client rectangle (left, top, right, bottom) left by the tool bar.
using ClientRectangle = std::function<void(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)>;

// Lays `volet` out as its command bars do: `barre` stretched across the top,
// and on every layout the area below it handed to `client`, its bottom 16
// pixels past the window's edge (the container leaves these 16 pixels free).
void DisposerVolet(QWidget& volet, QToolBar& barre, ClientRectangle client);

// The container in the client rectangle, less 16 pixels at the bottom; an
// inverted rectangle collapses it at (0, 0).
void PlacerConteneur(QWidget& conteneur, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);

// The list fills the container, less the scroll bar's width at the right
// while the bar is shown.
void PlacerListe(QWidget& conteneur, QWidget& liste, QScrollBar& barre);

// The vertical range for `reste` pixels of list below the container: a large
// step of `reste` and a small one of a tenth of it; none (bar hidden) when
// the list fits. False when the bar is hidden.
bool RegleDefilement(QScrollBar& barre, int32_t reste);

// The part of a list's surface of size `surface` that its picture box shows
// (what the pane's Presenter copies), the whole surface without a box: the
// only part a drawing of the list clears, so that the rows below it never
// take memory.
QRect PartieMontree(QSize surface, const QWidget* boite);

} // namespace pane_look

#endif
