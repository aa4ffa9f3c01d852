// Services of this module that later work builds: each does nothing.
#include "text/mod_Glyph.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Glyph {

void ChangerPoliceGlyph() {
    QB_NOT_BUILT_NAMED("mod_Glyph::ChangerPoliceGlyph");
}

void CombinerGlyphes() {
    QB_NOT_BUILT_NAMED("mod_Glyph::CombinerGlyphes");
}


void AjouterEspaceGlyph() {
    QB_NOT_BUILT_NAMED("mod_Glyph::AjouterEspaceGlyph");
}

void PasserLigneGlyph() {
    QB_NOT_BUILT_NAMED("mod_Glyph::PasserLigneGlyph");
}

void CreerGlyph(const QString& s) {
    Q_UNUSED(s);
    QB_NOT_BUILT_NAMED("mod_Glyph::CreerGlyph");
}

} // namespace mod_Glyph
