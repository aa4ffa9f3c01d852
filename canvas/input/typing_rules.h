// The typing rules of text objects and table cells that the text routines do
// not know: the dead key of the circumflex and the diaeresis, the French
// guillemets of the double-quote key and the automatic oe ligature. Plain
// functions over their inputs, so that each rule is tested alone.
#ifndef CANVAS_INPUT_TYPING_RULES_H
#define CANVAS_INPUT_TYPING_RULES_H

#include <QString>

namespace typing_rules {

// The paragraph mark of the text runs; Enter types it.
inline const QChar MarqueParagraphe = QChar(0x00A4);

// The vowel a dead key composes: with the circumflex, a e i o u become
// â ê î ô û; else with the diaeresis ä ë ï ö ü. Only those five lower-case
// letters compose; any other text comes back unchanged.
QString Composer(const QString& s, bool circonflexe, bool trema);
// The letters after o and e that make the o and the e one ligature:
// u i t c d s, in either case.
bool LettreLigature(const QString& s);
// o or O: the start of a possible ligature; e or E: its second letter.
bool LettreO(const QString& s);
bool LettreE(const QString& s);
// The character a key typed is the double quote that becomes guillemets.
bool EstGuillemet(const QString& s);
// The opening guillemet and a space, or a space and the closing one.
QString Guillemets(bool ouvrant);
// Whether the guillemet key opens: at a paragraph start, after a deletion,
// or when no word is under way.
bool GuillemetOuvrant(bool motEnCours, bool debutParagraphe, bool apresEffacement);
// A control character other than the paragraph mark, which the text routines
// must never receive (Escape gives character 27).
bool EstCaractereControle(const QString& s);

} // namespace typing_rules

#endif
