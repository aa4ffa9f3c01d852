/*
 * Both accessors answer null, so callers must test the result.
 */
#include "pdf/frm_VignettePDF.h"

#include "platform/not_built.h"

QWidget* frm_VignettePDF::cnrLayer() {
    QB_NOT_BUILT();
    return nullptr;
}

QScrollBar* frm_VignettePDF::ScrollBar() {
    QB_NOT_BUILT();
    return nullptr;
}
