// Small system and file services the whole program takes for granted:
// existence tests, whole text files, path splitting, the raw pixel file in
// which pixel edits, masks and blend layers park a picture between steps, key
// characters, and the environment tests made once at start.
#ifndef CORE_MOD_API_H
#define CORE_MOD_API_H

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QLocale;
class QWidget;

namespace mod_Api {

// --- Existence and file tests --------------------------------------------

// True when the path exists and is not a folder.
bool FichierExiste(const QString& path);
// True when the path is an existing folder.
bool DossierExiste(const QString& path);
// True when a file or folder matches the path; the last component may hold
// the wildcards '*' and '?'.
bool CheminExiste(const QString& path);
// True when another process holds a lock on the file, so that it cannot be
// had for itself; a missing file gives false.
bool FichierVerrouille(const QString& path);

// The whole file as text in the ANSI code page. A file that cannot be read
// gives an empty text and, when asked, ok false.
QString LireFichierTexte(const QString& path, bool* ok = nullptr);
// Writes the text followed by CR LF, replacing the file (replace true) or
// appending to it. True when written.
bool EcrireFichierTexte(const QString& path, const QString& text, bool replace);

// --- Paths ---------------------------------------------------------------

// The last component of the path; one trailing '/' is dropped first, so a
// folder path gives the folder's name. A text without '/' gives an empty text.
QString ExtraireNomFichier(const QString& path);
// The text after the last '.' of the whole text, case kept; a text without
// '.' is returned whole.
QString ExtraireExtension(const QString& name);

// --- Raw pixel file ------------------------------------------------------
// 32-bit width, 32-bit height (little-endian, signed), then the byte array:
// width x 4 x height pixel bytes (blue, green, red, alpha; rows from the top)
// and one spare byte. No header, signature or version.

// Bytes of the array that goes with a picture of that size (pixels plus the
// spare byte); nothing when the size is negative or too large for the
// program's 32-bit array indexes.
std::optional<int64_t> TaillePixels(int32_t width, int32_t height);

// Writes the raw pixel file, replacing any file at the path. No failure is
// reported.
void SauverPixels(const std::vector<uint8_t>& bytes, const QString& path, int32_t width,
                  int32_t height);
// Reads a raw pixel file into bytes, width and height. A missing file, or a
// file whose stated size does not fit its length, leaves all three as they
// were and gives false; bytes past the pixel block are ignored.
bool ChargerPixels(std::vector<uint8_t>& bytes, const QString& path, int32_t& width,
                   int32_t& height);

// --- Keys, mouse and windows ---------------------------------------------

// The character that the virtual key types with the current Shift state, or
// an empty text for keys whose character depends on the keyboard layout.
// A key whose key-down was noted gives the text the keyboard layout gave it
// (dead keys and AltGr included).
QString ConvertirToucheEnCaractere(int32_t virtualKey);
// Notes the text the layout gave the key being pressed; the keyboard adapter
// calls it at every key-down, before the handlers run.
void NoterToucheClavier(int32_t virtualKey, const QString& texte);
// True when the given widget is the one directly under the mouse pointer (a
// child widget under the pointer gives false).
bool SourisSurFenetre(const QWidget* window);

// --- Binary digits -------------------------------------------------------

// Sum of digit x 2^(position from the right). A character that is not a
// digit, or a sum beyond 32 bits, gives 0 and ok false.
int32_t ConvertirBinaireEnNombre(const QString& digits, bool* ok = nullptr);
// Seven binary digits of a number from 0 to 127; an empty text outside.
QString ConvertirNombreEnBinaire(int32_t number);

// --- Start-up tests ------------------------------------------------------

// True when the user's locale has French as its primary language.
bool EstSystemeFrancais();
bool EstSystemeFrancais(const QLocale& locale);
// True when the program runs inside its development environment; a delivered
// build never does, so the worker thread is always used.
bool EstEnvironnementDeveloppement();
// The memory budget in megabytes: floor(physical bytes / 28,000,000).
int32_t CalculerBudgetMemoire();
int32_t CalculerBudgetMemoire(uint64_t physicalBytes);

} // namespace mod_Api

#endif
