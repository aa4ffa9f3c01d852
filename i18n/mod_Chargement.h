// Loading of the interface language while the main window loads: the language
// file is read into the caption table mod_Declaration::Captions.
#ifndef I18N_MOD_CHARGEMENT_H
#define I18N_MOD_CHARGEMENT_H

#include <QString>
#include <vector>

namespace mod_Chargement {

// Captions 0 to 1950 must be in the file: the main window's load reads
// captions up to 1950 before it shortens the table.
inline constexpr int RequiredCaptionCount = 1951;
// The block of captions that the main window's load moves down, and the
// length of the table afterwards.
inline constexpr int MovedCaptionsStart = 900;
inline constexpr int MovedCaptionsOffset = 800;
inline constexpr int CaptionCountAfterLoad = 1151;
// The program's own messages follow the specified captions (0 to 2050) in the
// language files; ChargerLangue keeps them in mod_Declaration::OwnCaptions.
inline constexpr int FirstOwnCaption = 2051;

// The text of the language file "<program folder>/Langue/<nom>.txt", or of
// "<program folder>/francais.txt" (read as French) when that file is missing;
// empty when neither exists. Sets mod_Declaration::Langue from the name
// ("Français" 0, "English" 1, "Spanish" 2, "Deutsch" 3; another name leaves
// it unchanged). French and English files are taken byte for byte; Spanish
// and German files are read line by line, each line ending at a CR (with the
// LF after it) and given a CR LF, the last line included. A name holding
// '/' or NUL, which would reach outside the folder, counts as missing.
QString LireFichierLangue(const QString& nom);

// The caption table of a language file's text: every CR LF CR LF is first
// folded to one CR LF (one pass, left to right), then the text is cut at each
// CR LF. An empty text gives no caption.
std::vector<QString> CaptionsFromText(const QString& text);

// Reads the language named nom (the stored name without ".txt") into
// mod_Declaration::Captions. When the name is empty or unusable, or the file
// holds fewer than RequiredCaptionCount captions, it says so in a message box,
// sets the stored language back to "Français", writes the preferences and
// returns false: the caller then tears the main window down and ends the
// program, and the next start loads the French file.
bool ChargerLangue(const QString& nom);

// The main window's load, once its panes exist: captions 900 to 1150 take
// the file's captions 1700 to 1950 and the table is cut after caption 1150.
// False, with the table unchanged, when it does not hold captions 0 to 1950.
bool RenumberCaptionsAfterLoad();

} // namespace mod_Chargement

#endif
