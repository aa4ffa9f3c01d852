// The cache files of the filters' look-up tables: raw little-endian
// elements, no header, in the per-user data folder under
// "/Quillobant/Data/". A file is read only when its length is exactly its
// table's; the CIELAB (L, A, B) and RGB (red, green, blue) files are read or
// rebuilt as whole sets.
#ifndef FILTERS_FILTER_TABLES_H
#define FILTERS_FILTER_TABLES_H

#include <QString>

#include <cstdint>
#include <functional>
#include <span>

namespace filter_tables {

struct FichierTable {
    const char* nom;  // "DataL.dat"...
    int64_t octets;   // exact length of the file
};

// The fifteen files, in the order of the table of the filters' tables.
std::span<const FichierTable> Fichiers();
// The folder of the files (ending with a slash).
QString Dossier();
// Every file of the set is there with its exact length.
bool JeuValide(std::span<const FichierTable> jeu);
std::span<const FichierTable> JeuLab();
std::span<const FichierTable> JeuRGB();

// The RGB set's computation counts L* steps 0 to 545: as a percentage.
int32_t PourcentEtapesRGB(int32_t etape);

// Fills the table of a file (its elements, the spare one included, at
// table) and may write progress; by default the pixel engine's routine.
// Tests put their own in place (an empty function puts the default back).
using Remplisseur = std::function<void(const FichierTable& fichier, void* table, int32_t* progression)>;
void DefinirRemplisseur(Remplisseur remplisseur);

// A run in which a table could not be written says so once; tests start over.
void OublierAvertissement();

} // namespace filter_tables

#endif
