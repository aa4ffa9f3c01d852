// Brush presets: the whole raster-brush state saved under a name as a text
// file of 42 "Key: Value" lines in the presets folder, listed on the top bar
// (control 10200 of bar 3) and loaded back from it.
#ifndef BRUSHES_MOD_SAVEBRUSH_H
#define BRUSHES_MOD_SAVEBRUSH_H

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace mod_SaveBrush {

inline constexpr int kLignesPreset = 42;

// The folder of the presets (ends with "/").
QString DossierPresets();

// The file's text for the current brush: 42 lines ended by CR LF, in the
// ANSI code page.
QByteArray TexteCourant();

// What a preset file holds, checked: every number parsed and within its
// field's range, the texture and motif names bare file names of their
// folders ("NA" gives an empty name). A byte setting outside 0 to 255 is
// kept as -1 (the current value stays).
struct Preset {
    std::array<int32_t, kLignesPreset> valeurs{};
    QString texture, motif;
    std::array<float, 6> matrice{};
};
std::optional<Preset> LireTexte(const QByteArray& texte);

// Writes the current brush to path (through a temporary file), then
// refreshes the list. False when nothing was written.
bool EnregistrerPinceau(const QString& chemin);
// Reads path and applies it; on a file that cannot be read or is malformed,
// or names a missing texture or motif, one message and nothing changes.
bool LirePinceau(const QString& chemin);

// Refills the top bar's list with the presets of the folder (names without
// ".txt"); the names are kept, and loading or deleting finds the file by the
// name the list showed.
void ActualiserListePinceaux();
// Loads the preset at 0-based position of the list.
void ChargerPinceauSauve(int32_t position);
// Moves the preset chosen in the list to the trash after asking.
void SupprimerPinceauSauve();

} // namespace mod_SaveBrush

#endif
