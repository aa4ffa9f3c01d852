// The custom-shape file (.vxs): a preview picture, the outline's nodes and
// whether it is closed. The shape library, the shape tool, insertion and the
// library's thumbnails read it; saving a shape writes it.
//
// Layout, little-endian, nothing between fields: preview width and height
// (int32, 100 as written), the preview block (width x height x 4 + 1 bytes:
// rows of width x 4 bytes whose first half holds RGB 555 words, the rest and
// the last byte zero), n (int32, the index of the last node), n + 1 node
// records of record_codecs::TailleNoeudChemin bytes, a reserved int32 that
// nothing interprets and the open flag (int16: 0 closed, -1 open).
#ifndef VECTOR_SHAPE_FILE_H
#define VECTOR_SHAPE_FILE_H

#include "document/ObjetDessin.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace shape_file {

inline constexpr int32_t CoteApercu = 100;
// A file may announce another preview size; anything beyond this side is
// taken for damage, since it would only make the reader allocate.
inline constexpr int32_t CoteApercuMax = 1000;
// No shape of the library comes near this; a larger file is refused unread.
inline constexpr qint64 TailleFichierMax = qint64(64) << 20;

// Bytes of the preview block for a width x height preview.
qint64 TailleApercu(int32_t largeur, int32_t hauteur);
// Bytes of a whole file with that preview and that many nodes.
qint64 TailleFichier(int32_t largeur, int32_t hauteur, qint64 nombreNoeuds);

struct ApercuFichier {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
    QByteArray Pixels; // the whole preview block
};

struct FichierForme {
    ApercuFichier Apercu;
    // Of each node only the four points and DebutFigure; every other field 0.
    std::vector<NoeudChemin> Noeuds;
    int32_t Reserve = 0;
    int16_t Ouvert = 0; // as stored: 0 closed, -1 open
    bool Ferme() const { return Ouvert == 0; }
};

// The file's content, or nothing when the bytes are not a whole shape file:
// a side outside 1..CoteApercuMax, a negative n, a length other than the one
// the header announces, or a node that is no finite measure.
std::optional<FichierForme> Decoder(const QByteArray& bytes);
// Reads and decodes the file; nothing when it is no regular file, cannot be
// read or is refused.
std::optional<FichierForme> Lire(const QString& path);
// The header and the preview only, for thumbnails: the same checks of the
// sides, and the preview block present in full.
std::optional<ApercuFichier> LireApercu(const QString& path);

// The bytes of a file: the 100 x 100 preview block (resized to its length,
// missing bytes 0), the nodes as they stand, the reserved value and the
// complement of the closed flag. At least one node is written: an empty
// list stores one blank node, since n = 0 means one record.
QByteArray Encoder(const QByteArray& apercu, const std::vector<NoeudChemin>& noeuds, int32_t reserve, bool ferme);
// Writes those bytes through the program's save writer; false (no file left,
// `erreur` says why) on failure.
bool Ecrire(const QString& path, const QByteArray& apercu, const std::vector<NoeudChemin>& noeuds, int32_t reserve,
            bool ferme, QString* erreur = nullptr);

} // namespace shape_file

#endif
