// The publication page. Not built yet: what the page-size spin edits call.
#ifndef PAGES_MOD_PUBLICATION_H
#define PAGES_MOD_PUBLICATION_H

namespace Mod_Publication {

// Converts the page width and height to pixels at the chosen resolution and
// shows them with the estimated file size.
void ConvertirDimensionsPixels();

} // namespace Mod_Publication

#endif
