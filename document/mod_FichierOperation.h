// Copying and renaming files as the desktop's file manager does, and the
// names it gives to copies.
#ifndef DOCUMENT_MOD_FICHIEROPERATION_H
#define DOCUMENT_MOD_FICHIEROPERATION_H

#include <QString>

namespace mod_FichierOperation {

// Copies a file (or a folder with its content) to the target, replacing an
// existing target file and creating missing folders; a target that is an
// existing folder receives the copy under the source's name. True on success.
bool CopierFichier(const QString& source, const QString& target);

// Renames or moves a file to the target path. An existing target is never
// replaced. True on success.
bool RenommerFichier(const QString& source, const QString& target);

// The full path, in folder, of the first copy name of `name` that no file has
// yet: "photo - Copie.jpg", "photo - Copie (2).jpg", ... (or "Copie de
// photo.jpg", "Copie(2) de photo.jpg", ... in the older form), in French or
// English after mod_Declaration::SystemeFrancais and
// mod_Declaration::WindowsVistaOuPlus. A name without a dot has no extension.
QString GetNomCopie(const QString& folder, const QString& name);

} // namespace mod_FichierOperation

#endif
