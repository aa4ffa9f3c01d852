// The position, size and rotation panel. Not built yet: only what the
// transformations call.
#ifndef UI_FRM_LTWH_H
#define UI_FRM_LTWH_H

#include <cstdint>

class QWidget;

class frm_LTWH {
public:
    // Refills the x, y, width and height edits from the selection frame, all
    // but edit `exclu` (1 x, 2 y, 3 width, 4 height, 0 none); with
    // `reinitialiser` the guide lines move and the values become the reset values.
    static void SetSpin(bool reinitialiser, int32_t exclu);
    // Loads the panel as a child of owner and shows it (the panel's load
    // sets mod_Declaration::LTWHOuvert), and unloads it (which clears it).
    // Not built: only the flag follows.
    static void AfficherEnfant(QWidget* owner);
    static void Decharger();
};

#endif
