// The text of office documents, read from their zip packages without the
// office programs: an OpenDocument text (odt, and sxw of the older office
// suite) as plain text, a Word document (docx) as a rich-text box with its
// character formats, alignments and paragraphs.
#ifndef PLATFORM_OFFICE_TEXT_H
#define PLATFORM_OFFICE_TEXT_H

#include "platform/rich_text.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace office_text {

// The plain text of an OpenDocument text's body, paragraphs ended by CR LF
// (the last one without), tabs kept, line breaks as paragraph ends; notes,
// comments and recorded deletions left out. Nothing for a file that is no
// such package or whose content cannot be read.
std::optional<QString> TexteOpenDocument(const QString& path);

// A Word document's body in a rich-text box: per character font, size, bold,
// italic, underline and colour as its runs give them, per paragraph the
// alignment. False, with the box untouched, for a file that is no such
// package or whose content cannot be read.
bool LireWord(const QString& path, rich_text::Boite& boite);

// The entry `nom` of the zip package in `octets`; nothing when the package
// cannot be read, lacks the entry or the entry is larger than `tailleMax`, or
// when libarchive's module is missing.
std::optional<QByteArray> EntreeZip(const QByteArray& octets, const char* nom, qint64 tailleMax);

} // namespace office_text

#endif
