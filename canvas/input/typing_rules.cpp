/*
 * Stateless helpers that classify or transform the text of a keystroke; the dead-key and word
 * flags come in as arguments and nothing is remembered between calls.
 */
#include "canvas/input/typing_rules.h"

namespace typing_rules {

QString Composer(const QString& s, bool circonflexe, bool trema) {
    if (s.size() != 1 || (!circonflexe && !trema)) return s;
    static const char16_t voyelles[] = u"aeiou";
    static const char16_t circonflexes[] = u"âêîôû";
    static const char16_t tremas[] = u"äëïöü";
    for (int i = 0; i < 5; ++i) {
        // The three tables share one index: e is at 1, so the circumflex gives ê. With both flags
        // set the circumflex wins.
        if (s.at(0).unicode() != voyelles[i]) continue;
        return QString(QChar(circonflexe ? circonflexes[i] : tremas[i]));
    }
    return s;
}

bool LettreLigature(const QString& s) {
    return s.size() == 1 && QStringLiteral("uitcdsUITCDS").contains(s.at(0));
}

bool LettreO(const QString& s) { return s == QLatin1String("o") || s == QLatin1String("O"); }
bool LettreE(const QString& s) { return s == QLatin1String("e") || s == QLatin1String("E"); }

bool EstGuillemet(const QString& s) { return s == QLatin1String("\""); }

QString Guillemets(bool ouvrant) {
    return ouvrant ? QString(QChar(0x00AB)) + QLatin1Char(' ') : QLatin1Char(' ') + QString(QChar(0x00BB));
}

bool GuillemetOuvrant(bool motEnCours, bool debutParagraphe, bool apresEffacement) {
    // The key closes only when a word is under way and neither of the other two flags is set.
    return !motEnCours || debutParagraphe || apresEffacement;
}

bool EstCaractereControle(const QString& s) {
    // MarqueParagraphe is 164 and so passes; an empty string gives false.
    for (const QChar c : s)
        if (c.unicode() < 32 || c.unicode() == 127) return true;
    return false;
}

} // namespace typing_rules
