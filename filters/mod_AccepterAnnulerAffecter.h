// Accepting, cancelling and applying a previewed filter. Not built yet:
// what the filter timer calls.
#ifndef FILTERS_MOD_ACCEPTERANNULERAFFECTER_H
#define FILTERS_MOD_ACCEPTERANNULERAFFECTER_H

namespace mod_AccepterAnnulerAffecter {

// Runs the final pass of the current filter on the whole picture.
void Accepter();

} // namespace mod_AccepterAnnulerAffecter

#endif
