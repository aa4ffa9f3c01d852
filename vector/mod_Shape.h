// The shape library. Not built yet: only what the clipboard paste calls.
#ifndef VECTOR_MOD_SHAPE_H
#define VECTOR_MOD_SHAPE_H

#include <QString>

namespace mod_Shape {

// Inserts the custom shape file as a new shape object. Not built: does nothing.
void InsererForme(const QString& path);
// Loads the custom shape file as the shape the shape tool draws. Not built.
void ChargerFormeOutil(const QString& path);


// Saves the selection as a custom shape (an empty name asks for one).
void EnregistrerForme(const QString& nom, bool demander, bool vignette);
// Prepares and frees the shape tool's chosen library shape. Not built.
void PreparerOutilForme();
void LibererOutilForme();

} // namespace mod_Shape

#endif
