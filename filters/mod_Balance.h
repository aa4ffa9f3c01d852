// Colour-balance presets: the preset files of the colour-balance filter and
// the list of the tool-options bar that offers them. A preset is a text file
// of three lines, the deltas of L, a and b, in the preset folder of the
// common app-data folder.
#ifndef FILTERS_MOD_BALANCE_H
#define FILTERS_MOD_BALANCE_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace mod_Balance {

// The preset list of the tool-options bar.
inline constexpr int32_t BarreBalance = 4, ListeBalance = 3652;
// The deltas' range, the sliders' own.
inline constexpr int32_t DeltaMin = -50, DeltaMax = 50;

using Deltas = std::array<int32_t, 3>;

// The folder of the preset files, ending in "/".
QString DossierBalance();
// The names of the files of the preset folder, sorted; list item k (from 1)
// is file k - 1.
QStringList FichiersBalance();

// The three lines of a preset file: each number with a blank before it
// unless negative, then a blank, CR LF.
QByteArray TexteBalance(const Deltas& d);
// The deltas a preset file holds: three whole numbers separated by blanks or
// line ends; nothing when the text holds fewer. bornee tells whether a value
// was brought into DeltaMin..DeltaMax.
std::optional<Deltas> LireTexteBalance(const QByteArray& texte, bool* bornee = nullptr);
// A typed name with the characters preset names may not hold turned into
// "_" and the blanks around it removed.
QString NettoyerNomBalance(const QString& nom);

// Fills the preset list (control 3652) with the names of the preset files.
void RemplirListeBalance();
// The preset list back to no item and its default text, unless a preset
// was just loaded (GarderNomBalance, which this clears).
void ReinitialiserListeBalance();
// Loads and applies the preset at list position n (from 1; 0 names none).
void AppliquerBalance(int32_t n);
// Reads the preset file's deltas, sets the sliders, runs the filter and
// commits it. False, with a message, when the file holds no three numbers.
bool LireBalance(const QString& chemin);
// Writes the current deltas to the preset file, refills the list and shows
// the preset's name. False, with a message, when the file could not be
// written: the list then shows what the folder holds.
bool EnregistrerBalance(const QString& chemin);
// Deletes the preset chosen in the list.
void SupprimerBalance();

} // namespace mod_Balance

#endif
