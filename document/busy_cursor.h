// The busy cursor over the whole application while a command works.
#ifndef DOCUMENT_BUSY_CURSOR_H
#define DOCUMENT_BUSY_CURSOR_H

#include "core/state_resources.h"

#include <QCoreApplication>
#include <QCursor>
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

// The busy cursor for the length of a scope (a save, an open), the system's
// wait cursor until the program's is loaded; the cursor shown before comes
// back on every way out. Does nothing without a GUI application.
class CurseurAttenteTemporaire {
public:
    CurseurAttenteTemporaire() : actif_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (actif_)
            QGuiApplication::setOverrideCursor(mod_Declaration::CurseurAttente.value_or(QCursor(Qt::WaitCursor)));
    }
    ~CurseurAttenteTemporaire() {
        if (actif_) QGuiApplication::restoreOverrideCursor();
    }
    CurseurAttenteTemporaire(const CurseurAttenteTemporaire&) = delete;
    CurseurAttenteTemporaire& operator=(const CurseurAttenteTemporaire&) = delete;

private:
    bool actif_;
};

} // namespace busy_cursor

#endif
