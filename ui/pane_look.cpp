#include "ui/pane_look.h"

#include "core/state_preferences.h"
#include "platform/command_bars.h"

#include <QWidget>

namespace pane_look {

void SuivreStyleFenetre(QWidget& volet) {
    const int style = mod_Declaration::Style;
    if (style < 0 || style > 5) return;
    volet.setStyleSheet(qb::VisualStyleSheet(style));
}

} // namespace pane_look
