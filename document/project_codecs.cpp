/*
 * Turns project data into bytes and back, with a writer and a reader for each block that must keep
 * the same field order and widths. LireProjet drives a whole read: version, page list, settings,
 * guides, reserved values, then one block with its pictures for each page. WriteEnTeteProjet
 * writes the part before the page blocks. Counts are checked against the bytes left before arrays
 * grow, and failures travel through the reader's failed state and the false results. Picture
 * pixels are not copied; the position where they lie is recorded.
 */
#include "document/project_codecs.h"

#include "document/guide_codecs.h"
#include "document/object_kinds.h"
#include "document/record_codecs.h"

#include <algorithm>
#include <optional>

namespace project_codecs {

namespace {

constexpr qsizetype TailleMinObjetDessin = 510; // every string and array empty
constexpr qsizetype TailleMinEntreePage = 10;   // two Longs and an empty array

// An upper bound u read from the file names u + 1 elements of at least
// `taille` bytes each; true when they can fit in what is left.
bool BorneTient(qb::BinaryReader& in, int64_t borne, qsizetype taille) {
    // The sum is done in 64 bits, so the largest 32-bit bound cannot overflow it. A bound of 3
    // with 10-byte elements needs 40 bytes. A negative bound is refused, though an empty
    // Basic-style array might suggest -1.
    if (!in.ok() || borne < 0 || (borne + 1) * int64_t(taille) > int64_t(in.remaining())) {
        in.fail();
        return false;
    }
    return true;
}

} // namespace

// Array sizes are written as upper bounds, so three layers give 2. At least one layer is written
// even when there are none, and states or table entries that are missing go out as False or 0,
// which keeps the block readable by ReadBlocPage.
void WriteBlocPage(qb::BinaryWriter& out, const std::vector<vb::Bool16>& etats,
                   const std::array<std::vector<int32_t>, 2>& table, const std::vector<ObjetDessin>& objets,
                   OrdreTableCalques ordre) {
    const size_t n = std::max<size_t>(etats.size(), 1);
    out.writeInt32(static_cast<int32_t>(n) - 1);
    for (size_t k = 0; k < n; ++k) out.writeInt16(k < etats.size() ? etats[k] : vb::False);
    auto entree = [&](size_t k, size_t colonne) { return k < table[colonne].size() ? table[colonne][k] : 0; };
    // For two layers with columns a and b, the order by layer is a0, b0, a1, b1, and the other
    // order is a0, a1, b0, b1. Nothing in the bytes tells them apart, so the reader must be given
    // the same order as the writer.
    if (ordre == OrdreTableCalques::ParCalque) {
        for (size_t k = 0; k < n; ++k) {
            out.writeInt32(entree(k, 0));
            out.writeInt32(entree(k, 1));
        }
    } else {
        for (size_t colonne = 0; colonne < 2; ++colonne)
            for (size_t k = 0; k < n; ++k) out.writeInt32(entree(k, colonne));
    }
    // An empty list is written as bound 0 with one blank object, because the reader expects
    // element 0 to be there.
    if (objets.empty()) {
        out.writeInt16(0);
        record_codecs::WriteObjetDessin(out, ObjetDessin{});
        return;
    }
    out.writeInt16(static_cast<int16_t>(objets.size() - 1));
    for (const ObjetDessin& objet : objets) record_codecs::WriteObjetDessin(out, objet);
}

void WriteBlocPage(qb::BinaryWriter& out, const BlocPage& bloc, OrdreTableCalques ordre) {
    WriteBlocPage(out, bloc.EtatsCalques, bloc.TableCalques, bloc.Objets, ordre);
}

// Fills bloc as it reads, so after a false result it may hold part of a page and must not be used.
bool ReadBlocPage(qb::BinaryReader& in, BlocPage& bloc, OrdreTableCalques ordre) {
    const int32_t n = in.readInt32();
    // Layers are numbered by 16-bit Integers (ObjetDessin.Calque).
    if (n > CalquesMax) in.fail();
    // Each layer takes 2 bytes for its state and 8 for its two table entries, so a bound of 2
    // needs at least 30 bytes. A count refused above also ends here, since the reader has already
    // failed.
    if (!BorneTient(in, n, 2 + 8)) return false;
    bloc.EtatsCalques.assign(size_t(n) + 1, vb::False);
    for (vb::Bool16& etat : bloc.EtatsCalques) etat = in.readInt16();
    for (std::vector<int32_t>& c : bloc.TableCalques) c.assign(size_t(n) + 1, 0);
    if (ordre == OrdreTableCalques::ParCalque) {
        for (size_t k = 0; k <= size_t(n); ++k) {
            bloc.TableCalques[0][k] = in.readInt32();
            bloc.TableCalques[1][k] = in.readInt32();
        }
    } else {
        for (std::vector<int32_t>& c : bloc.TableCalques)
            for (int32_t& entree : c) entree = in.readInt32();
    }
    const int16_t m = in.readInt16();
    if (!BorneTient(in, m, TailleMinObjetDessin)) return false;
    bloc.Objets.assign(size_t(m) + 1, ObjetDessin{});
    for (ObjetDessin& objet : bloc.Objets)
        if (!record_codecs::ReadObjetDessin(in, objet)) return false;
    return in.ok();
}

// A page without a thumbnail writes an empty array descriptor and no pixel bytes. Otherwise the
// descriptor gives the byte count with lower bound 0, the one lower bound ReadEntreePage accepts.
void WriteEntreePage(qb::BinaryWriter& out, const EntreePage& entree) {
    out.writeInt32(entree.LargeurVignette);
    out.writeInt32(entree.HauteurVignette);
    if (entree.PixelsVignette.empty()) {
        out.writeArrayDescriptor({});
        return;
    }
    out.writeArrayDescriptor({{static_cast<int32_t>(entree.PixelsVignette.size()), 0}});
    out.writeBytes(entree.PixelsVignette.data(), entree.PixelsVignette.size());
}

bool ReadEntreePage(qb::BinaryReader& in, EntreePage& entree) {
    entree.LargeurVignette = in.readInt32();
    entree.HauteurVignette = in.readInt32();
    const std::vector<qb::ArrayBounds> bornes = in.readArrayDescriptor(1, 1);
    entree.PixelsVignette.clear();
    if (!in.ok()) return false;
    // No bounds means an empty array: the thumbnail is absent and the entry is still valid.
    if (bornes.empty()) return true;
    if (bornes[0].lowerBound != 0) {
        in.fail();
        return false;
    }
    entree.PixelsVignette.resize(size_t(bornes[0].count));
    return in.readInto(entree.PixelsVignette.data(), entree.PixelsVignette.size());
}

// Writes entries 0 to nombrePages, so 3 pages give 4 entries. Entries missing from the vector go
// out blank, which keeps the count and the data in step.
void WriteListePages(qb::BinaryWriter& out, int32_t nombrePages, const std::vector<EntreePage>& pages) {
    out.writeInt32(nombrePages);
    const EntreePage vide;
    for (int32_t p = 0; p <= nombrePages; ++p)
        WriteEntreePage(out, size_t(p) < pages.size() ? pages[size_t(p)] : vide);
}

bool ReadListePages(qb::BinaryReader& in, int32_t& nombrePages, std::vector<EntreePage>& pages) {
    const int32_t k = in.readInt32();
    // The list needs at least one page besides entry 0, so a bound of 0 is refused here although
    // BorneTient accepts it.
    if (!BorneTient(in, k, TailleMinEntreePage) || k < 1) {
        in.fail();
        return false;
    }
    std::vector<EntreePage> lues(size_t(k) + 1);
    for (EntreePage& entree : lues)
        if (!ReadEntreePage(in, entree)) return false;
    // The caller's count and list change together, and only once all entries have been read.
    nombrePages = k;
    pages = std::move(lues);
    return true;
}

void WriteReglagesDocument(qb::BinaryWriter& out, const ReglagesDocument& r) {
    for (uint8_t b : {r.CategorieFormat, r.FormatPapier, r.FormatTirage, r.FormatTirage43, r.FormatPixels,
                      r.IndexUnite, r.FormatLettre, r.IndexDPI})
        out.writeByte(b);
    out.writeInt16(r.Portrait);
    out.writeSingle(r.Largeur);
    out.writeSingle(r.Hauteur);
    out.writeInt32(r.LignesRepereH);
    out.writeInt32(r.LignesRepereV);
    out.writeInt32(r.CadreRepere);
    out.writeInt32(r.GouttiereRepere);
    out.writeInt16(r.ProportionsRepere);
    out.writeInt16(r.Reserve1);
    out.writeInt32(r.Reserve2);
}

bool ReadReglagesDocument(qb::BinaryReader& in, ReglagesDocument& r) {
    // The whole block is asked for at once. The fields below come to 42 bytes: 8 single bytes, 2
    // for the orientation, 8 for the page sides, 16 for four guide settings and 8 for the rest.
    if (!in.need(TailleReglagesDocument)) return false;
    for (uint8_t* b : {&r.CategorieFormat, &r.FormatPapier, &r.FormatTirage, &r.FormatTirage43, &r.FormatPixels,
                       &r.IndexUnite, &r.FormatLettre, &r.IndexDPI})
        *b = in.readByte();
    r.Portrait = in.readInt16();
    r.Largeur = in.readSingle();
    r.Hauteur = in.readSingle();
    r.LignesRepereH = in.readInt32();
    r.LignesRepereV = in.readInt32();
    r.CadreRepere = in.readInt32();
    r.GouttiereRepere = in.readInt32();
    r.ProportionsRepere = in.readInt16();
    r.Reserve1 = in.readInt16();
    r.Reserve2 = in.readInt32();
    // A page side must be a size the program can draw (0 takes the default
    // page); more guide lines than it draws are refused too.
    auto cote = [](float v) { return v == 0 || (v >= 1 && v <= CotePageMax); };
    // A side of 0 passes and 0.5 is refused. A NaN is refused too, since it compares false with
    // everything.
    if (!cote(r.Largeur) || !cote(r.Hauteur) || r.LignesRepereH > LignesRepereMax || r.LignesRepereV > LignesRepereMax)
        in.fail();
    return in.ok();
}

void WriteValeursReservees(qb::BinaryWriter& out, const ValeursReserveesProjet& v) {
    out.writeInt32(v.Valeur1);
    out.writeInt32(v.Valeur2);
    out.writeInt16(v.Valeur3);
    out.writeInt32(v.Valeur4);
    out.writeInt32(v.Valeur5);
    out.writeInt32(v.Valeur6);
    out.writeInt32(v.Valeur7);
}

// Valeur3 is the one 16-bit value among 32-bit ones, so the block takes 26 bytes. Reading it at
// another width would shift everything after it.
bool ReadValeursReservees(qb::BinaryReader& in, ValeursReserveesProjet& v) {
    v.Valeur1 = in.readInt32();
    v.Valeur2 = in.readInt32();
    v.Valeur3 = in.readInt16();
    v.Valeur4 = in.readInt32();
    v.Valeur5 = in.readInt32();
    v.Valeur6 = in.readInt32();
    v.Valeur7 = in.readInt32();
    return in.ok();
}

// A picture of kind 10 has its own pixels on whichever page it stands. A copy shown on all pages,
// kind 110, counts on the first page alone, so later pages hold no picture block for it.
bool PorteImage(const ObjetDessin& objet, bool premierePage) {
    using namespace object_kinds;
    return objet.TypeObjet == GenreImage || (premierePage && objet.TypeObjet == GenreImage + DecalageToutesPages);
}

// Reads the two sizes, checks that the pixels fit in what is left and notes where they start. The
// reader stays at that start, and stepping over the pixels is left to the caller.
bool ReadImage(qb::BinaryReader& in, ImageProjet& image) {
    image.Largeur = in.readInt32();
    image.Hauteur = in.readInt32();
    if (!in.ok() || image.Largeur < 0 || image.Hauteur < 0) {
        in.fail();
        return false;
    }
    if (TailleImage(image) > int64_t(in.remaining())) {
        in.fail();
        return false;
    }
    image.Debut = in.position();
    return true;
}

// Four bytes per pixel plus one closing byte: 100 by 50 gives 20001, and a picture with a zero
// side still takes 1.
int64_t TailleImage(const ImageProjet& image) { return int64_t(image.Largeur) * 4 * int64_t(image.Hauteur) + 1; }

namespace {

// Reads a project file in stretches: a picture's pixels are stepped over by
// starting a new reader after them, so they are never copied.
class LecteurProjet {
public:
    // Keeps a reference to the bytes and reads them in place, so the array must outlive this
    // object and stay unchanged.
    explicit LecteurProjet(const QByteArray& octets) : octets_(octets) { repartir(0); }
    qb::BinaryReader& in() { return *in_; }
    // Reads a picture header, records where its pixels lie in the whole file
    // and steps over them and the last byte.
    bool lireImage(ImageProjet& image) {
        if (!ReadImage(*in_, image)) return false;
        // ReadImage counts from the start of the current stretch, and base_ makes that a position
        // in the file. In a stretch begun at 5000, pixels at 120 lie at 5120, and after a 100 by
        // 50 picture the next stretch starts at 25121.
        image.Debut += base_;
        repartir(image.Debut + qsizetype(TailleImage(image)));
        return true;
    }

private:
    // Replaces the reader held in in_. LirePageProjet is done with its reference before the first
    // picture, and the next page asks for in() again.
    void repartir(qsizetype base) {
        base_ = base;
        in_.emplace(QByteArray::fromRawData(octets_.constData() + base, octets_.size() - base));
    }
    const QByteArray& octets_;
    qsizetype base_ = 0;
    std::optional<qb::BinaryReader> in_;
};

bool LirePageProjet(LecteurProjet& lecteur, PageProjet& page, bool premierePage) {
    qb::BinaryReader& in = lecteur.in();
    if (!ReadBlocPage(in, page.Bloc, OrdreTableCalques::ParColonne)) return false;
    const int32_t nombreImages = in.readInt32();
    if (!in.ok()) return false;
    int32_t attendues = 0;
    // Element 0 is the blank record and is left out of the count.
    for (size_t i = 1; i < page.Bloc.Objets.size(); ++i)
        if (PorteImage(page.Bloc.Objets[i], premierePage)) ++attendues;
    // The count must name the pictures the objects call for, or the blocks
    // that follow would be read out of step.
    if (nombreImages != attendues) return false;
    page.Images.assign(size_t(attendues), ImageProjet{});
    for (ImageProjet& image : page.Images)
        if (!lecteur.lireImage(image)) return false;
    return true;
}

} // namespace

// The version is stored before it is judged, so a caller told that it was refused can still see
// which one the file has. The other fields are filled as the read goes on, so contenu is complete
// only when the result is Reussie.
LectureProjet LireProjet(const QByteArray& octets, ContenuProjet& contenu) {
    LecteurProjet lecteur(octets);
    contenu.Version = lecteur.in().readInt32();
    if (!lecteur.in().ok()) return LectureProjet::Endommagee;
    if (contenu.Version != VersionFormat) return LectureProjet::VersionRefusee;
    {
        qb::BinaryReader& in = lecteur.in();
        // The order is that of WriteEnTeteProjet, and the chain stops at the first block that
        // fails.
        if (!ReadListePages(in, contenu.NombrePages, contenu.Pages) || !ReadReglagesDocument(in, contenu.Reglages) ||
            !mod_Repere::LireReperes(in, contenu.GuidesH) || !mod_Repere::LireReperes(in, contenu.GuidesV) ||
            !ReadValeursReservees(in, contenu.Reserves))
            return LectureProjet::Endommagee;
    }
    contenu.PagesProjet.clear();
    for (int32_t p = 1; p <= contenu.NombrePages; ++p) {
        // Each page needs at least its smallest block; a count that names more
        // pages than the bytes can hold stops here instead of growing memory.
        PageProjet page;
        if (!LirePageProjet(lecteur, page, p == 1)) return LectureProjet::Endommagee;
        contenu.PagesProjet.push_back(std::move(page));
    }
    return LectureProjet::Reussie;
}

// Writes all that comes before the page blocks. Those must follow in page order with their layer
// tables by column, as LirePageProjet reads them.
void WriteEnTeteProjet(qb::BinaryWriter& out, int32_t nombrePages, const std::vector<EntreePage>& pages,
                       const ReglagesDocument& reglages, const std::vector<Repere>& guidesH,
                       const std::vector<Repere>& guidesV, const ValeursReserveesProjet& reserves) {
    out.writeInt32(VersionFormat);
    WriteListePages(out, nombrePages, pages);
    WriteReglagesDocument(out, reglages);
    mod_Repere::EcrireReperes(out, guidesH);
    mod_Repere::EcrireReperes(out, guidesV);
    WriteValeursReservees(out, reserves);
}

} // namespace project_codecs
