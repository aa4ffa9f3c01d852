// A caption table whose every entry names its own number, so that a test sees
// which caption a text came from.
#ifndef TESTS_SUPPORT_NUMBERED_CAPTIONS_H
#define TESTS_SUPPORT_NUMBERED_CAPTIONS_H

#include "i18n/state_captions.h"

#include <QString>

// Captions 0 to 1150 become "#0" to "#1150".
inline void SetNumberedCaptions() {
    auto& captions = mod_Declaration::Captions;
    captions.assign(1151, QString());
    for (int n = 0; n <= 1150; ++n) captions[size_t(n)] = QStringLiteral("#%1").arg(n);
}

#endif
