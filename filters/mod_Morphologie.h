// The morphology operations of the pixel filters.
#ifndef FILTERS_MOD_MORPHOLOGIE_H
#define FILTERS_MOD_MORPHOLOGIE_H

namespace mod_Morphologie {

// Distance map of the working picture, then its preview. Not built.
void Distance();

} // namespace mod_Morphologie

#endif
