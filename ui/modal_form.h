// Showing a form modally the way every modal form of the program is shown.
#ifndef UI_MODAL_FORM_H
#define UI_MODAL_FORM_H

#include "platform/dialogs.h"

#include <QDialog>

// Runs the loaded form until it closes. Under a dialog script (tests) no
// window waits for a user: the form, already loaded, closes at once, as a
// scripted dialog without an answer does.
inline void ExecuterModal(QDialog& form) {
    if (qb::DialogScript::current()) return;
    form.exec();
}

#endif
