// Project files (open, save, new project) and the small text helpers that go
// with them. Only the helpers that other subsystems already call are here so far.
#ifndef DOCUMENT_MOD_FICHIER_H
#define DOCUMENT_MOD_FICHIER_H

#include <QString>

namespace mod_Fichier {

// Cleans a fixed-length text read from a file: empty when it has 3 characters
// or fewer; the text before the first run of three blanks when there is one;
// empty when its first character is NUL; otherwise the text unchanged.
QString NettoyerChaineFixe(const QString& texte);

// The text after the last '.' of the whole path (folders included), in lower
// case unless keepCase is true. A path without a dot is returned whole, under
// the same case rule.
QString ExtensionFichier(const QString& path, bool keepCase);

// Opens or inserts one file by its extension (pictures, PDF, documents,
// shapes, SVG, projects...); other extensions do nothing.
void OuvrirFichierParExtension(const QString& path);

// Starts a new, empty project (objects, temporary project folder, backup
// picture, window and title).
void NouveauProjet(bool flag);
// Opens a project file in place of the document; an empty path first asks
// the user for the file. With SansRecents the file does not join the recent
// files nor name the window.
void OuvrirProjet(const QString& path, bool SansRecents);

} // namespace mod_Fichier

#endif
