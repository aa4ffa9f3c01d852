/*
 * Sets the cursor position and reads it back, so that true means the pointer was seen exactly at
 * the target.
 */
#include "platform/pointer_warp.h"

#include <QCursor>
#include <QGuiApplication>

namespace qb {

namespace {
bool refuse = false;
}

bool DeplacerPointeurEcran(QPoint ecran) {
    if (refuse || QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return false;
    QCursor::setPos(ecran);
    return QCursor::pos() == ecran;
}

void SetDeplacementPointeurRefuse(bool r) { refuse = r; }

} // namespace qb
