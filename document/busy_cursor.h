// The busy cursor over the whole application while a command works.
#ifndef DOCUMENT_BUSY_CURSOR_H
#define DOCUMENT_BUSY_CURSOR_H

#include "core/state_resources.h"

#include <QGuiApplication>

namespace busy_cursor {

// Shows the program's busy cursor, when it has been loaded.
inline void CurseurAttente() {
    if (mod_Declaration::CurseurAttente) QGuiApplication::setOverrideCursor(*mod_Declaration::CurseurAttente);
}
// Back to the normal cursor, however many busy cursors were shown.
inline void CurseurFleche() {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

} // namespace busy_cursor

#endif
