// Adding drawing objects to the current page. Only what the welcome window
// needs so far.
#ifndef DOCUMENT_MOD_CREATION_H
#define DOCUMENT_MOD_CREATION_H

namespace mod_Creation {

// Asks the user for a picture, vector or document file and inserts it by its
// extension; sets mod_Declaration::InsertionAnnulee when the user cancels.
void InsererFichier();

} // namespace mod_Creation

#endif
