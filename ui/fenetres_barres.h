// The windows the main window's command bars host, by the name the bar rows
// give them ("frm_Controles.cnrEtoile1", "frm_SVG.picGradient"): the parameter
// holder's sliders and spin edits and the main window's own strips and lists.
// Their forms keep them; the bars only show them.
#ifndef UI_FENETRES_BARRES_H
#define UI_FENETRES_BARRES_H

#include <cstdint>
#include <span>

class QWidget;
class frm_SVG;

namespace fenetres_barres {

// A window by name: the bar control that shows it (0 for a window a bar
// titles or retitles without hosting it), and how to reach it. A row
// without access names a window its form does not make yet: its control
// stays empty until the form makes it and the row reaches it.
struct Membre {
    int32_t id;
    const char* nom;
    QWidget* (*acces)(frm_SVG& fenetre);
};
std::span<const Membre> Membres();

// The window of that name in this main window, or null.
QWidget* Fenetre(frm_SVG& fenetre, const char* nom);

} // namespace fenetres_barres

#endif
