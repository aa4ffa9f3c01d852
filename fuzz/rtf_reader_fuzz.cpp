// libFuzzer entry: any bytes through the RTF reader and on into runs, as a
// paste from the clipboard would take them.
#include "platform/rich_text.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rich_text::Boite boite;
    if (boite.LireRTF(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)))) {
        // What the run conversion reads: every character's format and the
        // paragraphs, one more than the CR LF pairs.
        const QString& t = boite.Texte();
        for (qsizetype k = 0; k < t.size(); ++k) (void)boite.FormatA(int32_t(k));
        if (boite.Paragraphes().size() != size_t(t.count(QStringLiteral("\r\n"))) + 1) __builtin_trap();
        (void)boite.TexteRTF();
    }
    return 0;
}
