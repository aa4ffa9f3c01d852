// A zip package of stored (uncompressed) entries, as office documents are
// packed, for the tests of the readers of such documents.
#ifndef TESTS_SUPPORT_ZIP_PACKAGE_H
#define TESTS_SUPPORT_ZIP_PACKAGE_H

#include "platform/binary_io.h"

#include <QByteArray>
#include <utility>
#include <vector>
#include <zlib.h>

namespace qbtest {

// Builds the package in two buffers in one pass: each entry's local header, name and data go to
// the first, while its directory record goes to the second. The directory is appended last because
// it needs offsets known once the entries are laid down. An empty list gives just the 22-byte end
// record.
inline QByteArray PaquetZip(const std::vector<std::pair<QByteArray, QByteArray>>& entrees) {
    qb::BinaryWriter fichier, repertoire;
    for (const auto& [nom, donnees] : entrees) {
        const auto crc = int32_t(crc32(0, reinterpret_cast<const Bytef*>(donnees.constData()), uInt(donnees.size())));
        // Taken before the header is written, so it is the offset of the local header itself; the
        // first entry gets 0.
        const auto position = int32_t(fichier.size());
        fichier.writeInt32(0x04034b50);
        for (int16_t v : {20, 0, 0, 0, 0}) fichier.writeInt16(v); // version, flags, stored, time, date
        // Stored data has equal packed and unpacked sizes, hence the same length twice.
        for (int32_t v : {crc, int32_t(donnees.size()), int32_t(donnees.size())}) fichier.writeInt32(v);
        fichier.writeInt16(int16_t(nom.size()));
        fichier.writeInt16(0);
        fichier.writeBytes(nom);
        fichier.writeBytes(donnees);
        repertoire.writeInt32(0x02014b50);
        for (int16_t v : {20, 20, 0, 0, 0, 0}) repertoire.writeInt16(v);
        for (int32_t v : {crc, int32_t(donnees.size()), int32_t(donnees.size())}) repertoire.writeInt32(v);
        for (int16_t v : {int16_t(nom.size()), int16_t(0), int16_t(0), int16_t(0), int16_t(0)}) repertoire.writeInt16(v);
        repertoire.writeInt32(0);
        repertoire.writeInt32(position);
        repertoire.writeBytes(nom);
    }
    // The end record must point to where the directory starts, so this is read before it is
    // appended.
    const auto debutRepertoire = int32_t(fichier.size());
    fichier.writeBytes(repertoire.bytes());
    fichier.writeInt32(0x06054b50);
    for (int16_t v : {int16_t(0), int16_t(0), int16_t(entrees.size()), int16_t(entrees.size())}) fichier.writeInt16(v);
    fichier.writeInt32(int32_t(repertoire.size()));
    fichier.writeInt32(debutRepertoire);
    fichier.writeInt16(0);
    return fichier.bytes();
}

} // namespace qbtest

#endif
