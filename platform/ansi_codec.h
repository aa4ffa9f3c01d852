// Windows-1252, the code page of the program's text files. Latin-1 differs
// from it at 0x80-0x9F, where Windows-1252 places the euro sign, curly
// quotes, dashes and a few letters.
#ifndef PLATFORM_ANSI_CODEC_H
#define PLATFORM_ANSI_CODEC_H

#include <QByteArray>
#include <QString>

namespace qb {

QString FromAnsi(const QByteArray& bytes);
QString FromAnsi(const char* data, qsizetype length);
// Characters outside the code page become '?'.
QByteArray ToAnsi(const QString& text);
char ToAnsiChar(QChar c);

} // namespace qb

#endif
