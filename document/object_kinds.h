// The kinds of drawing object as ObjetDessin::TypeObjet holds them. A copy
// shown on every page holds its kind plus 100.
#ifndef DOCUMENT_OBJECT_KINDS_H
#define DOCUMENT_OBJECT_KINDS_H

#include <cstdint>

namespace object_kinds {

inline constexpr uint8_t GenreRectangle = 1; // any plain shape made of nodes
inline constexpr uint8_t GenreRectangleArrondi = 2;
inline constexpr uint8_t GenreEllipse = 3;
inline constexpr uint8_t GenreEtoile = 4; // star or polygon
inline constexpr uint8_t GenreTexte = 6;
inline constexpr uint8_t GenreImage = 10;
inline constexpr uint8_t GenreTableau = 11;

// Added to the kind of a copy shown on every page.
inline constexpr uint8_t DecalageToutesPages = 100;

} // namespace object_kinds

#endif
