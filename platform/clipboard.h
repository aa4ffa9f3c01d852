// The system clipboard as the text routines use it. Text handed in and out
// here ends its lines with CR LF, as the text routines are written for; other
// programs on this system write and expect LF, so a lone LF read becomes
// CR LF and CR LF is written as LF.
#ifndef PLATFORM_CLIPBOARD_H
#define PLATFORM_CLIPBOARD_H

#include <QByteArray>
#include <QString>

class QMimeData;

namespace clipboard {

// Rich text and plain text together, in one content: the RTF under
// text/rtf, text/richtext and application/rtf, the text under text/plain.
// An empty rtf writes the plain text alone.
void EcrireTexteEtRTF(const QByteArray& rtf, const QString& texte);
// The RTF alone, in place of the whole content.
void EcrireRTF(const QByteArray& rtf);
// Sets the plain text and keeps the rich text already there (setting the
// text alone would drop it).
void RemplacerTexte(const QString& texte);
void Vider();

bool ATexte();
bool ATexteRiche();
bool AUnTexteRiche(const QMimeData& donnees);
// The plain text, lines ended by CR LF; empty when there is none.
QString LireTexte();
// The RTF bytes; empty when there are none.
QByteArray LireRTF();

// The line-end conversions both ways.
QString VersCRLF(const QString& texte);
QString VersLF(const QString& texte);

} // namespace clipboard

#endif
