// SVG import. Not built yet: only what the clipboard paste calls.
#ifndef SVG_MOD_SVG_H
#define SVG_MOD_SVG_H

#include <QString>

namespace mod_SVG {

// Adds the drawing of the SVG file to the page as new objects. Not built: does nothing.
void ImporterSVG(const QString& path);

} // namespace mod_SVG

#endif
