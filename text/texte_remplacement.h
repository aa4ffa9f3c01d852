// The replacing pass of the text's replace commands, over one string.
#ifndef TEXT_TEXTE_REMPLACEMENT_H
#define TEXT_TEXTE_REMPLACEMENT_H

#include <QString>

namespace mod_Texte {

// Every occurrence of cherche in t replaced, left to right; what was put in
// is not searched again.
void RemplacerDans(QString& t, const QString& cherche, const QString& remplacement, Qt::CaseSensitivity c);

} // namespace mod_Texte

#endif
