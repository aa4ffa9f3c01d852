// Pictures to Base64 text and back, for the SVG writer and readers. The
// conversion is done in memory: no shared temporary file, so two uses can
// never see each other's data.
#include "ui/frm_SVG.h"

#include "platform/read_file.h"
#include "platform/save_file.h"

namespace {

// 54 bytes per line give lines of 72 characters, ended by CR LF.
constexpr int kOctetsParLigne = 54;

} // namespace

void frm_SVG::Image2Base64(const QString& path, QString& text) {
    text.clear();
    QByteArray bytes;
    if (!qb::LireFichierOrdinaire(path, qb::kTailleMaxImage, bytes)) return;
    QByteArray out;
    out.reserve(bytes.size() * 4 / 3 + bytes.size() / kOctetsParLigne * 2 + 8);
    for (qsizetype at = 0; at < bytes.size(); at += kOctetsParLigne) {
        if (at > 0) out += "\r\n";
        out += bytes.mid(at, kOctetsParLigne).toBase64();
    }
    text = QString::fromLatin1(out);
}

void frm_SVG::Base642Image(const QString& text, const QString& path) {
    // Line breaks and blanks between the groups are skipped.
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    qb::SaveFile(path, bytes);
}
