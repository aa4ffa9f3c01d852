// The rules behind the main window's title and recent-file list: the list
// of the nine newest files (mod_Declaration::FichiersRecents, 0 the newest),
// the opener an entry is reopened with, and the window title.
#ifndef DOCUMENT_RECENT_FILES_H
#define DOCUMENT_RECENT_FILES_H

#include "io/file_formats.h"

#include <QString>
#include <cstdint>
#include <optional>

struct ObjetDessin;

namespace recent_files {

// Longest path an entry keeps (the preferences record's fixed field).
constexpr int kLongueurEntree = 200;

// Records path at the head of the list. A path holding "Temp_" is ignored.
// A path already listed moves to the head (the preferences record keeps the
// list it had); a new one pushes the oldest out and the whole list is copied
// into the preferences record. Returns false when the path was ignored.
bool Ajouter(const QString& path);
// Puts the path at the head of the recent files through the main window, which
// also rebuilds its menu; without a main window, only the list changes.
void Actualiser(const QString& path);

// The opener of an entry: the format of its file.
using Ouvreur = file_formats::Format;
// What an open does while page numbers are being edited.
enum class Pagination { Ouvre, SansOuvreur, Rien };
struct Ouverture {
    Ouvreur ouvreur = Ouvreur::Aucun;
    int32_t modeCible = 0; // tool mode the document is switched to (OutilSelection or OutilSelectionSimple)
    Pagination pagination = Pagination::Ouvre;
};
// The opener of an extension.
Ouverture OuvertureRecente(const QString& ext);

// The main window's title, or nothing when it stays as it is (picture mode
// without a current object). courant is the current object, or null.
std::optional<QString> TitreFenetre(int32_t modeOutil, const ObjetDessin* courant, float largeur, float hauteur,
                                    bool formatPhysique, int32_t indexDPI, const QString& nomProjet);

} // namespace recent_files

#endif
