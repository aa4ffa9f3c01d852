// Fitting windows laid out at fixed places to their texts. Their places were
// measured for narrower fonts than this desktop's, and a text's length
// differs from one language to another, so a label, check box, button or
// list box can be too small for what it shows once its text is set.
#ifndef PLATFORM_TEXT_FIT_H
#define PLATFORM_TEXT_FIT_H

#include <initializer_list>

class QWidget;

namespace text_fit {

// The width a label, check box, radio button or push button needs to show
// its whole text on one line, and a list box (not one typed in) to show each
// of its items whole; 0 for any other widget, for an empty text and for a
// label that wraps its text.
int LargeurTexte(const QWidget& controle);

// Widens each control of `fenetre` placed by hand (in no layout) whose text
// does not fit. It takes the free room on its row, first on the side its
// text runs towards (a label aligned to the right, or a check box with its
// box on the right, grows to the left): up to the nearest control on each
// side that shares some of its height. With no control after it, the room
// runs to its container's right edge less the control's own left margin (at
// most 8 pixels); with none before it, its left edge stays, keeping a column
// of controls lined up (mirrored for a text at the right). What it still
// lacks moves the controls after it on its row to the right, and widens the
// containers, up to the window, that they would pass.
void ElargirPourLesTextes(QWidget& fenetre);

// The width `cadre` needs for each label, check box or button placed by hand
// among its direct children to show its whole text from where it starts,
// with the margin ElargirPourLesTextes keeps at the right; 0 without any.
int LargeurPourLesTextes(const QWidget& cadre);

// Where the texts of `controles` end, the furthest right: a control's left
// edge plus the width its text needs (LargeurTexte).
int FinDesTextes(std::initializer_list<const QWidget*> controles);

// The width of a panel designed `dessin` pixels wide: at least what the
// texts of its `sections` need (LargeurPourLesTextes). The `boutons` under
// the sections move right by half the width added, staying centred, and the
// panel is also as wide as the texts of their container need.
int LargeurDePanneau(int dessin, std::initializer_list<const QWidget*> sections,
                     std::initializer_list<QWidget*> boutons);

// Keeps each wrapping label among the direct children of `fenetre` within
// the window and lengthens it when its text needs more lines than its height
// holds, moving what starts lower than its top down and growing the window
// by as much (a fixed-size window stays fixed at its new size).
void GrandirPourLesTextes(QWidget& fenetre);

} // namespace text_fit

#endif
