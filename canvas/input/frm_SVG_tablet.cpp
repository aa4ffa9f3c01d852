// The main window's pen tablet: connected while it loads, disconnected when
// it closes (canvas/input/tablet_input).
#include "ui/frm_SVG.h"

#include "canvas/input/tablet_input.h"

void frm_SVG::ConnecterTablette() { tablet_input::Connecter(picDraw); }
void frm_SVG::DeconnecterTablette() { tablet_input::Deconnecter(); }
