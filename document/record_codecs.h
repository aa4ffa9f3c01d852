// Stored form of the drawing object records, shared by the page store, the
// project file and the undo snapshots: each field in record order at its own
// width, little-endian, nothing between fields. Strings are a 16-bit length
// and Windows-1252 bytes; a dynamic array is its descriptor (16-bit dimension
// count, then element count and lower bound) followed by its elements, and an
// array never dimensioned is the 16-bit 0 alone. Handles are written as 0:
// their numbers mean nothing in a file, and a record read back holds none.
#ifndef DOCUMENT_RECORD_CODECS_H
#define DOCUMENT_RECORD_CODECS_H

#include "document/ObjetDessin.h"
#include "platform/binary_io.h"

namespace record_codecs {

inline constexpr int TailleNoeudChemin = 66;
// The largest magnitude a stored Single may hold (positions, sizes, matrix
// elements, text sizes): far beyond any page (at most 10000 units a side),
// well within what the drawing code's integer conversions take.
inline constexpr float MesureMax = 1e6f;

void WriteNoeudChemin(qb::BinaryWriter& out, const NoeudChemin& noeud);
void WriteRunTexte(qb::BinaryWriter& out, const RunTexte& run);
void WriteLigneTexte(qb::BinaryWriter& out, const LigneTexte& ligne);
void WriteCelluleTableau(qb::BinaryWriter& out, const CelluleTableau& cellule);
void WriteObjetDessin(qb::BinaryWriter& out, const ObjetDessin& objet);

// Each reader fills the record and returns false (the reader failed) when
// the bytes end early, an array descriptor is not a 0-based list that fits
// in the bytes left, or a Single is not a finite number within MesureMax
// (reserved fields aside); the record is then incomplete and must not be used.
bool ReadNoeudChemin(qb::BinaryReader& in, NoeudChemin& noeud);
bool ReadRunTexte(qb::BinaryReader& in, RunTexte& run);
bool ReadLigneTexte(qb::BinaryReader& in, LigneTexte& ligne);
bool ReadCelluleTableau(qb::BinaryReader& in, CelluleTableau& cellule);
bool ReadObjetDessin(qb::BinaryReader& in, ObjetDessin& objet);

// The object matrix of a record read back, from its six stored elements. A
// shape never given a matrix (glyphs, drawn shapes) stores six zeros: it gets
// none back, as it had none, instead of a matrix that collapses it.
MatrixHandle MatriceStockee(const std::array<float, 6>& elements);

} // namespace record_codecs

#endif
