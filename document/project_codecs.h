// Stored form of the page store and the project file, above the record codecs:
// the page block (layer flags, layer table, objects), page-list entries, the
// document settings, ruler guides and the picture blocks of a project file.
//
// The page store and the project file lay out the layer table differently:
// a page file holds it layer by layer ((0, k) then (1, k) for each layer k),
// the project file column by column (every (0, k), then every (1, k)). Both
// are kept so that files of either kind written before still open.
//
// Readers check every count and size against the bytes left (in 64 bits)
// before they trust it, and fail rather than read past the end; the document
// settings must also lie within what the program draws (ReglagesDocument.h).
#ifndef DOCUMENT_PROJECT_CODECS_H
#define DOCUMENT_PROJECT_CODECS_H

#include "document/ObjetDessin.h"
#include "document/ReglagesDocument.h"
#include "platform/binary_io.h"
#include "document/Repere.h"

#include <array>
#include <cstdint>
#include <vector>

namespace project_codecs {

inline constexpr int32_t VersionFormat = 3;
inline constexpr int TailleReglagesDocument = 42;
inline constexpr int TailleValeursReservees = 26;

enum class OrdreTableCalques { ParCalque, ParColonne };

// The largest layer count of a page block: layers are numbered by 16-bit
// Integers.
inline constexpr int32_t CalquesMax = 32767;

// One page: its layer flags and layer table (same upper bound) and its
// objects, element 0 being the reserved slot.
struct BlocPage {
    std::vector<vb::Bool16> EtatsCalques;
    std::array<std::vector<int32_t>, 2> TableCalques; // [0][k] = entry (0, k), [1][k] = entry (1, k)
    std::vector<ObjetDessin> Objets;
};

// An empty list of layer flags is written as one layer slot, an empty object
// list as one blank reserved slot, so that every block reads back.
void WriteBlocPage(qb::BinaryWriter& out, const std::vector<vb::Bool16>& etats,
                   const std::array<std::vector<int32_t>, 2>& table, const std::vector<ObjetDessin>& objets,
                   OrdreTableCalques ordre);
void WriteBlocPage(qb::BinaryWriter& out, const BlocPage& bloc, OrdreTableCalques ordre);
bool ReadBlocPage(qb::BinaryReader& in, BlocPage& bloc, OrdreTableCalques ordre);

void WriteEntreePage(qb::BinaryWriter& out, const EntreePage& entree);
bool ReadEntreePage(qb::BinaryReader& in, EntreePage& entree);
// The page count k, then entries 0..k (the thumbnails file and the project
// file both hold this). An empty list is written as k = 0 and one blank entry.
void WriteListePages(qb::BinaryWriter& out, int32_t nombrePages, const std::vector<EntreePage>& pages);
bool ReadListePages(qb::BinaryReader& in, int32_t& nombrePages, std::vector<EntreePage>& pages);

void WriteReglagesDocument(qb::BinaryWriter& out, const ReglagesDocument& r);
bool ReadReglagesDocument(qb::BinaryReader& in, ReglagesDocument& r);

void WriteValeursReservees(qb::BinaryWriter& out, const ValeursReserveesProjet& v);
bool ReadValeursReservees(qb::BinaryReader& in, ValeursReserveesProjet& v);

// Objects that carry a picture block in a project file: pictures, and on
// page 1 the every-page pictures as well.
bool PorteImage(const ObjetDessin& objet, bool premierePage);

// Where a picture block's pixels lie in the bytes read: w x 4 x h bytes
// (blue, green, red, alpha; rows top to bottom, no padding) from Debut,
// followed by one 0 byte that is not part of the picture.
struct ImageProjet {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
    qsizetype Debut = 0;
};
// Reads the two Longs and checks that the pixels and the last byte fit in
// what is left; Debut is then the reader's position of the first pixel byte.
bool ReadImage(qb::BinaryReader& in, ImageProjet& image);
// w x 4 x h + 1, in 64 bits.
int64_t TailleImage(const ImageProjet& image);

struct PageProjet {
    BlocPage Bloc;
    std::vector<ImageProjet> Images; // one per object that carries one, in object order
};

// A whole project file as read; the pixels stay in the bytes read.
struct ContenuProjet {
    int32_t Version = 0;
    int32_t NombrePages = 0;
    std::vector<EntreePage> Pages;
    ReglagesDocument Reglages;
    std::vector<Repere> GuidesH;
    std::vector<Repere> GuidesV;
    ValeursReserveesProjet Reserves;
    std::vector<PageProjet> PagesProjet; // index 0 is page 1
};

enum class LectureProjet { Reussie, VersionRefusee, Endommagee };

// Reads and checks the whole file. Nothing is trusted before it is checked:
// the version first, then every count and picture size against the bytes
// left. Bytes after the last page block (the tail of an older, longer file)
// are ignored.
LectureProjet LireProjet(const QByteArray& octets, ContenuProjet& contenu);

// Items 1 to 7 of the project file: version, page list, settings, guides,
// reserved values.
void WriteEnTeteProjet(qb::BinaryWriter& out, int32_t nombrePages, const std::vector<EntreePage>& pages,
                       const ReglagesDocument& reglages, const std::vector<Repere>& guidesH,
                       const std::vector<Repere>& guidesV, const ValeursReserveesProjet& reserves);

} // namespace project_codecs

#endif
