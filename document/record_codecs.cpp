/*
 * Turns path nodes, text runs, text lines, table cells and whole drawing objects into a flat run
 * of bytes and back. Each record's Write function has a Read twin that takes the same fields in
 * the same order; no tags mark the fields, so the two must change together. ReadObjetDessin and
 * ReadCelluleTableau hand their nested lists to ReadArray, which calls the element readers.
 * Failure is carried by the reader's own state: helpers such as ReadMesure set it, and the record
 * readers report it through their result. System handles go out as zero and come back empty.
 */
#include "document/record_codecs.h"

#include "document/object_kinds.h"
#include "platform/gdip_matrix.h"

#include <QTransform>
#include <algorithm>
#include <cmath>

namespace record_codecs {

namespace {

// Smallest stored sizes, used to check an element count against the bytes left.
constexpr qsizetype MinRunTexte = 54;
// These sizes must follow the Write functions: one above what a minimal record takes would refuse
// good files, while one too low only weakens the count check. A field added to WriteLigneTexte
// raises this size alone, because a cell or an object may hold no lines.
constexpr qsizetype MinLigneTexte = 52;
constexpr qsizetype MinCelluleTableau = 178;
constexpr qsizetype MinObjetDessin = 510; // every string and array empty

void WritePoint(qb::BinaryWriter& out, const PointF& p) {
    out.writeSingle(p.X);
    out.writeSingle(p.Y);
}

// A Single that sizes or places something (every Single of these records
// but the reserved ones) must be a finite number within MesureMax: the
// drawing code converts them to integers and loops over them.
float ReadMesure(qb::BinaryReader& in) {
    const float v = in.readSingle();
    // A negated test, so that NaN, for which the comparison is false, is refused along with
    // infinities and values too large on either side of zero. The value is still returned; callers
    // learn of the failure from in.ok().
    if (!(std::fabs(v) <= MesureMax)) in.fail();
    return v;
}

void ReadPoint(qb::BinaryReader& in, PointF& p) {
    p.X = ReadMesure(in);
    p.Y = ReadMesure(in);
}

// A reserved point: stored, never used, kept as read.
void ReadPointReserve(qb::BinaryReader& in, PointF& p) {
    // Read without the ReadMesure test, so that odd bits in an unused field do not make an
    // otherwise readable object fail.
    p.X = in.readSingle();
    p.Y = in.readSingle();
}

// No count is written: N comes from the member's type, so resizing such an array changes the
// stored layout and the smallest sizes above.
template <size_t N> void WritePoints(qb::BinaryWriter& out, const std::array<PointF, N>& points) {
    for (const PointF& p : points) WritePoint(out, p);
}

template <size_t N> void ReadPoints(qb::BinaryReader& in, std::array<PointF, N>& points) {
    for (PointF& p : points) ReadPoint(in, p);
}

// A handle is stored as a 32-bit number; read back it names nothing.
template <typename H> void WriteHandle(qb::BinaryWriter& out, const H&) { out.writeInt32(0); }
template <typename H> void ReadHandle(qb::BinaryReader& in, H& handle) {
    // The number is read only to move past its bytes. The reset matters when the record passed in
    // already held a handle, which would otherwise survive the read.
    in.readInt32();
    handle.reset();
}

// An empty list is a descriptor with no dimension and nothing after it. Otherwise there is one
// dimension, given as count and lower bound: three handles give {3, 0} followed by three zeros.
template <typename T, typename WriteOne>
void WriteArray(qb::BinaryWriter& out, const std::vector<T>& items, WriteOne writeOne) {
    if (items.empty()) {
        out.writeArrayDescriptor({});
        return;
    }
    out.writeArrayDescriptor({{static_cast<int32_t>(items.size()), 0}});
    for (const T& item : items) writeOne(out, item);
}

// readOne must return false on failure; the loop stops there and leaves the remaining elements as
// resize made them, so a caller that gets false has to drop the whole list.
template <typename T, typename ReadOne>
bool ReadArray(qb::BinaryReader& in, std::vector<T>& items, qsizetype minElementSize, ReadOne readOne) {
    items.clear();
    // Asks for one dimension, and passes the smallest element size so that a damaged count is
    // caught before memory is taken for it. With 1000 bytes left, no more than 18 runs of 54 bytes
    // could follow (18 x 54 = 972).
    const std::vector<qb::ArrayBounds> bounds = in.readArrayDescriptor(1, minElementSize);
    if (!in.ok()) return false;
    if (bounds.empty()) return true;
    // The vectors count from 0. An array stored with bounds 1 to 5 would come back with each
    // element one index too low, so it is refused.
    if (bounds[0].lowerBound != 0) {
        in.fail();
        return false;
    }
    items.resize(static_cast<size_t>(bounds[0].count));
    for (T& item : items)
        if (!readOne(in, item)) return false;
    return in.ok();
}

void WriteHandles(qb::BinaryWriter& out, const std::vector<RegionHandle>& items) {
    WriteArray(out, items, WriteHandle<RegionHandle>);
}

// Gives back a list of the stored length whose handles are all empty; 4 is the size in bytes of
// one stored handle.
template <typename H> bool ReadHandles(qb::BinaryReader& in, std::vector<H>& items) {
    return ReadArray(in, items, 4, [](qb::BinaryReader& r, H& h) {
        ReadHandle(r, h);
        return r.ok();
    });
}

} // namespace

// Holds no string or list, so its stored size is fixed. TailleNoeudChemin has to match what is
// written here, as it serves both the reader's own check and the count check on an object's nodes.
void WriteNoeudChemin(qb::BinaryWriter& out, const NoeudChemin& noeud) {
    WritePoints(out, noeud.Points);
    for (const RegionHandle& h : noeud.RegionsPoignees) WriteHandle(out, h);
    for (vb::Bool16 v : noeud.PoigneesVisibles) out.writeInt16(v);
    WriteHandle(out, noeud.CheminSegment);
    out.writeInt16(noeud.Reserve);
    out.writeInt16(noeud.DebutFigure);
    out.writeInt16(noeud.Selectionne);
}

bool ReadNoeudChemin(qb::BinaryReader& in, NoeudChemin& noeud) {
    if (!in.need(TailleNoeudChemin)) return false;
    ReadPoints(in, noeud.Points);
    for (RegionHandle& h : noeud.RegionsPoignees) ReadHandle(in, h);
    for (vb::Bool16& v : noeud.PoigneesVisibles) v = in.readInt16();
    ReadHandle(in, noeud.CheminSegment);
    noeud.Reserve = in.readInt16();
    noeud.DebutFigure = in.readInt16();
    noeud.Selectionne = in.readInt16();
    return in.ok();
}

void WriteRunTexte(qb::BinaryWriter& out, const RunTexte& run) {
    out.writeLengthPrefixedAnsi(run.Texte);
    WriteHandle(out, run.Format);
    WriteHandle(out, run.Police);
    out.writeLengthPrefixedAnsi(run.NomPolice);
    out.writeSingle(run.HauteurLigne);
    out.writeByte(run.Alignement);
    WriteHandle(out, run.Brosse);
    out.writeInt32(run.Couleur);
    // Two sizes are stored, this byte and the Single Taille further down; the reader restores each
    // from its own field and derives neither from the other.
    out.writeByte(run.TailleOctet);
    out.writeInt16(run.Gras);
    out.writeInt16(run.Italique);
    out.writeInt16(run.Souligne);
    out.writeInt32(run.Debut);
    out.writeInt32(run.Longueur);
    out.writeSingle(run.Retrait);
    out.writeSingle(run.Taille);
    out.writeInt32(run.NumeroPage);
    out.writeInt16(run.Reserve);
}

// Fields are read straight through with no test in between; a refused measure or the end of the
// bytes shows only in the final in.ok(). On false the run may be partly filled.
bool ReadRunTexte(qb::BinaryReader& in, RunTexte& run) {
    run.Texte = in.readLengthPrefixedAnsi();
    ReadHandle(in, run.Format);
    ReadHandle(in, run.Police);
    run.NomPolice = in.readLengthPrefixedAnsi();
    run.HauteurLigne = ReadMesure(in);
    run.Alignement = in.readByte();
    ReadHandle(in, run.Brosse);
    run.Couleur = in.readInt32();
    run.TailleOctet = in.readByte();
    run.Gras = in.readInt16();
    run.Italique = in.readInt16();
    run.Souligne = in.readInt16();
    run.Debut = in.readInt32();
    run.Longueur = in.readInt32();
    run.Retrait = ReadMesure(in);
    run.Taille = ReadMesure(in);
    run.NumeroPage = in.readInt32();
    run.Reserve = in.readInt16();
    return in.ok();
}

// Texte sits among the fixed fields, so the place of everything from X onwards depends on its
// length, and a line can be found only by reading the ones before it.
void WriteLigneTexte(qb::BinaryWriter& out, const LigneTexte& ligne) {
    out.writeInt32(ligne.Run);
    out.writeInt32(ligne.Position);
    out.writeSingle(ligne.HauteurLigne);
    out.writeLengthPrefixedAnsi(ligne.Texte);
    out.writeSingle(ligne.X);
    out.writeSingle(ligne.Y);
    out.writeSingle(ligne.Largeur);
    out.writeSingle(ligne.Hauteur);
    out.writeInt16(ligne.DebutLigne);
    out.writeInt16(ligne.EstEspace);
    out.writeInt16(ligne.HorsBordure);
    out.writeInt16(ligne.EstParagraphe);
    // Reserved numbers are written from the record and read back into it, so they pass unchanged
    // through a load and a save.
    for (int32_t v : ligne.Reserve) out.writeInt32(v);
    out.writeInt16(ligne.DebutFigure);
}

bool ReadLigneTexte(qb::BinaryReader& in, LigneTexte& ligne) {
    ligne.Run = in.readInt32();
    ligne.Position = in.readInt32();
    ligne.HauteurLigne = ReadMesure(in);
    ligne.Texte = in.readLengthPrefixedAnsi();
    ligne.X = ReadMesure(in);
    ligne.Y = ReadMesure(in);
    ligne.Largeur = ReadMesure(in);
    ligne.Hauteur = ReadMesure(in);
    ligne.DebutLigne = in.readInt16();
    ligne.EstEspace = in.readInt16();
    ligne.HorsBordure = in.readInt16();
    ligne.EstParagraphe = in.readInt16();
    for (int32_t& v : ligne.Reserve) v = in.readInt32();
    ligne.DebutFigure = in.readInt16();
    return in.ok();
}

// A cell nests its own runs and lines in the same form as an object's, so a change to either
// record's layout alters table cells too.
void WriteCelluleTableau(qb::BinaryWriter& out, const CelluleTableau& c) {
    WritePoints(out, c.Polygone);
    WritePoints(out, c.PolygoneInterieur);
    WriteArray(out, c.Caracteres, WriteRunTexte);
    WriteArray(out, c.Lignes, WriteLigneTexte);
    out.writeInt32(c.Reserve1);
    out.writeInt32(c.Reserve2);
    out.writeInt32(c.Reserve3);
    out.writeInt16(c.BordureGauche);
    out.writeInt16(c.BordureHaut);
    out.writeInt16(c.BordureDroite);
    out.writeInt16(c.BordureBas);
    out.writeInt32(c.MargeGauche);
    out.writeInt32(c.MargeHaut);
    out.writeInt32(c.MargeDroite);
    out.writeInt32(c.MargeBas);
    out.writeInt32(c.Reserve4);
    out.writeInt32(c.CouleurFond);
    out.writeInt32(c.OpaciteFond);
    out.writeSingle(c.HauteurTexte);
    out.writeSingle(c.HauteurLigne);
    out.writeSingle(c.DecalageTexte);
    out.writeInt32(c.PlacementVertical);
    out.writeInt32(c.Reserve5);
    out.writeInt16(c.FusionneeHorizontale);
    out.writeInt16(c.FusionneeVerticale);
    out.writeInt32(c.ColonnesFusionnees);
    out.writeInt32(c.LignesFusionnees);
    out.writeInt16(c.Fusionnee);
    out.writeInt32(c.CelluleTete);
    out.writeInt32(c.LigneTete);
    out.writeInt16(c.LienVertical);
    out.writeInt16(c.Selectionnee);
    WriteHandle(out, c.RegionCellule);
    WriteHandles(out, c.RegionsCaracteres);
    out.writeInt32(c.Reserve6);
    out.writeInt32(c.Reserve7);
    out.writeInt16(c.Reserve8);
}

// Has no size test on entry: inside an object, ReadArray has already weighed the cell count
// against MinCelluleTableau, and the nested lists check their own counts.
bool ReadCelluleTableau(qb::BinaryReader& in, CelluleTableau& c) {
    ReadPoints(in, c.Polygone);
    ReadPoints(in, c.PolygoneInterieur);
    // Leaves at once on failure: after a broken list the reader no longer stands at a known field,
    // and the values below would come from the wrong place.
    if (!ReadArray(in, c.Caracteres, MinRunTexte, ReadRunTexte)) return false;
    if (!ReadArray(in, c.Lignes, MinLigneTexte, ReadLigneTexte)) return false;
    c.Reserve1 = in.readInt32();
    c.Reserve2 = in.readInt32();
    c.Reserve3 = in.readInt32();
    c.BordureGauche = in.readInt16();
    c.BordureHaut = in.readInt16();
    c.BordureDroite = in.readInt16();
    c.BordureBas = in.readInt16();
    c.MargeGauche = in.readInt32();
    c.MargeHaut = in.readInt32();
    c.MargeDroite = in.readInt32();
    c.MargeBas = in.readInt32();
    c.Reserve4 = in.readInt32();
    c.CouleurFond = in.readInt32();
    c.OpaciteFond = in.readInt32();
    c.HauteurTexte = ReadMesure(in);
    c.HauteurLigne = ReadMesure(in);
    c.DecalageTexte = ReadMesure(in);
    c.PlacementVertical = in.readInt32();
    c.Reserve5 = in.readInt32();
    c.FusionneeHorizontale = in.readInt16();
    c.FusionneeVerticale = in.readInt16();
    c.ColonnesFusionnees = in.readInt32();
    c.LignesFusionnees = in.readInt32();
    c.Fusionnee = in.readInt16();
    c.CelluleTete = in.readInt32();
    c.LigneTete = in.readInt32();
    c.LienVertical = in.readInt16();
    c.Selectionnee = in.readInt16();
    ReadHandle(in, c.RegionCellule);
    if (!ReadHandles(in, c.RegionsCaracteres)) return false;
    c.Reserve6 = in.readInt32();
    c.Reserve7 = in.readInt32();
    c.Reserve8 = in.readInt16();
    return in.ok();
}

// The order and width of these fields are the file format. Inserting, removing or widening one
// shifts all that comes after it, in this object and in those behind it, so the change has to
// reach ReadObjetDessin and MinObjetDessin as well.
void WriteObjetDessin(qb::BinaryWriter& out, const ObjetDessin& o) {
    out.writeInt32(o.LargeurImage);
    out.writeInt32(o.HauteurImage);
    out.writeLengthPrefixedAnsi(o.Nom);
    out.writeInt16(o.Rang);
    out.writeInt16(o.Visible);
    out.writeInt16(o.Verrouille);
    out.writeInt16(o.Calque);
    out.writeSingle(o.EpaisseurBordure);
    out.writeInt32(o.CouleurBordure);
    WritePoint(out, o.CentreEtoile);
    out.writeInt16(o.NbBranches);
    out.writeInt16(o.CourbureEtoile);
    out.writeSingle(o.TorsionEtoile);
    out.writeByte(o.TypeObjet);
    out.writeByte(o.TypeRemplissage);
    out.writeByte(o.ModeTransparence);
    out.writeInt16(o.ParametreTransparence);
    out.writeInt16(o.Utilise);
    out.writeInt16(o.Ferme);
    WriteHandle(out, o.Chemin);
    WriteHandle(out, o.Chemin2);
    WriteHandle(out, o.Region);
    out.writeInt32(o.NbColonnes);
    out.writeInt32(o.NbLignes);
    WriteArray(out, o.Noeuds, WriteNoeudChemin);
    WriteArray(out, o.Runs, WriteRunTexte);
    WriteArray(out, o.Lignes, WriteLigneTexte);
    WriteArray(out, o.Cellules, WriteCelluleTableau);
    WriteArray(out, o.ProfilGradient, [](qb::BinaryWriter& w, uint8_t v) { w.writeByte(v); });
    WriteArray(out, o.CheminsColonnes, WriteHandle<PathHandle>);
    WriteArray(out, o.CheminsLignes, WriteHandle<PathHandle>);
    out.writeInt16(o.Opacite);
    out.writeInt16(o.Contraste);
    out.writeInt16(o.Saturation);
    out.writeInt16(o.Brillance);
    out.writeInt16(o.AjustementRouge);
    out.writeInt16(o.AjustementVert);
    out.writeInt16(o.AjustementBleu);
    out.writeInt16(o.AjustementsActifs);
    out.writeInt16(o.AvecBordure);
    out.writeInt32(o.StyleTableau);
    out.writeByte(o.Reserve128);
    WritePoints(out, o.CadreRemplissage);
    WritePoints(out, o.CadreTransparence);
    WritePoint(out, o.CentreTransparence);
    WritePoint(out, o.CentreRemplissage);
    // Colours and positions are written whole whatever NbArrets holds, so the layout does not vary
    // with that number.
    for (int32_t v : o.CouleursRemplissage) out.writeInt32(v);
    for (float v : o.PositionsRemplissage) out.writeSingle(v);
    for (const RegionHandle& h : o.RegionsCadreRemplissage) WriteHandle(out, h);
    for (const RegionHandle& h : o.RegionsCadreTransparence) WriteHandle(out, h);
    out.writeByte(o.MotifHachure);
    out.writeByte(o.NbArrets);
    out.writeSingle(o.Gauche);
    out.writeSingle(o.Haut);
    out.writeSingle(o.Largeur);
    out.writeSingle(o.Hauteur);
    out.writeInt16(o.Selectionne);
    WriteHandle(out, o.Brosse);
    // The matrix object itself goes out as a zero handle; the numbers written next are what
    // remains of it. MatriceStockee turns six such numbers back into a matrix.
    WriteHandle(out, o.MatriceTexture);
    for (float v : o.ElementsMatriceTexture) out.writeSingle(v);
    WriteHandle(out, o.Matrice);
    for (float v : o.ElementsMatrice) out.writeSingle(v);
    out.writeLengthPrefixedAnsi(o.FichierImage);
    out.writeSingle(o.FacteurAffichage);
    WritePoints(out, o.PointsCadre);
    out.writeLengthPrefixedAnsi(o.FichierSource);
    out.writeLengthPrefixedAnsi(o.PoliceGlyphe);
    out.writeInt16(o.GrasGlyphe);
    out.writeInt16(o.SouligneGlyphe);
    out.writeInt16(o.ItaliqueGlyphe);
    WriteHandles(out, o.RegionsCaracteres);
    out.writeInt32(o.NbCaracteres);
    out.writeByte(o.ModeRemplissage);
    WriteHandle(out, o.RegionCadreTexte);
    WriteHandle(out, o.RegionPoignee1);
    WriteHandle(out, o.RegionPoignee2);
    WriteHandle(out, o.RegionPoignee3);
    WritePoint(out, o.PointPoignee1);
    WritePoint(out, o.PointPoignee2);
    WritePoint(out, o.PointPoignee3);
    out.writeInt16(o.Reserve484);
    out.writeInt32(o.ModeOmbre);
    out.writeInt32(o.FlouOmbre);
    out.writeInt32(o.OpaciteOmbre);
    WriteHandle(out, o.BrosseOmbre);
    WritePoint(out, o.CentreOmbre);
    out.writeByte(o.RougeOmbre);
    out.writeByte(o.VertOmbre);
    out.writeByte(o.BleuOmbre);
    out.writeInt16(o.MarqueCombinaison);
    out.writeSingle(o.PagesMiroir);
    out.writeInt32(o.Interligne);
    out.writeInt16(o.Reserve528);
    WritePoint(out, o.Reserve532);
    out.writeSingle(o.PageDebutFond);
    out.writeInt32(o.MarqueurMilieu);
    out.writeInt16(o.Reserve548);
    WritePoint(out, o.Reserve552);
}

bool ReadObjetDessin(qb::BinaryReader& in, ObjetDessin& o) {
    // Refuses a cut-off object before any field is filled. This covers only the fixed part with
    // empty strings and lists; the lists check their own counts when they are reached.
    if (!in.need(MinObjetDessin)) return false;
    o.LargeurImage = in.readInt32();
    o.HauteurImage = in.readInt32();
    o.Nom = in.readLengthPrefixedAnsi();
    o.Rang = in.readInt16();
    o.Visible = in.readInt16();
    o.Verrouille = in.readInt16();
    o.Calque = in.readInt16();
    o.EpaisseurBordure = ReadMesure(in);
    o.CouleurBordure = in.readInt32();
    ReadPoint(in, o.CentreEtoile);
    o.NbBranches = in.readInt16();
    o.CourbureEtoile = in.readInt16();
    o.TorsionEtoile = ReadMesure(in);
    o.TypeObjet = in.readByte();
    o.TypeRemplissage = in.readByte();
    o.ModeTransparence = in.readByte();
    o.ParametreTransparence = in.readInt16();
    o.Utilise = in.readInt16();
    o.Ferme = in.readInt16();
    ReadHandle(in, o.Chemin);
    ReadHandle(in, o.Chemin2);
    ReadHandle(in, o.Region);
    o.NbColonnes = in.readInt32();
    o.NbLignes = in.readInt32();
    if (!ReadArray(in, o.Noeuds, TailleNoeudChemin, ReadNoeudChemin)) return false;
    if (!ReadArray(in, o.Runs, MinRunTexte, ReadRunTexte)) return false;
    if (!ReadArray(in, o.Lignes, MinLigneTexte, ReadLigneTexte)) return false;
    if (!ReadArray(in, o.Cellules, MinCelluleTableau, ReadCelluleTableau)) return false;
    // A table holds one cell per row and column; counts that name more cells
    // than were stored would send every loop over the grid past its cells.
    if ((o.TypeObjet == object_kinds::GenreTableau || o.TypeObjet == object_kinds::GenreTableau + 100) &&
        (o.NbColonnes < 0 || o.NbLignes < 0 || int64_t(o.NbColonnes) * o.NbLignes > int64_t(o.Cellules.size()))) {
        // Example: 3 columns by 4 rows need 12 cells, so 11 fail and 13 pass. The product is taken
        // in 64 bits because 100000 x 100000 would overflow 32. Negative counts are tested on
        // their own, as two of them would give a positive product.
        in.fail();
        return false;
    }
    if (!ReadArray(in, o.ProfilGradient, 1, [](qb::BinaryReader& r, uint8_t& v) {
            v = r.readByte();
            return r.ok();
        }))
        return false;
    if (!ReadHandles(in, o.CheminsColonnes) || !ReadHandles(in, o.CheminsLignes)) return false;
    o.Opacite = in.readInt16();
    o.Contraste = in.readInt16();
    o.Saturation = in.readInt16();
    o.Brillance = in.readInt16();
    o.AjustementRouge = in.readInt16();
    o.AjustementVert = in.readInt16();
    o.AjustementBleu = in.readInt16();
    o.AjustementsActifs = in.readInt16();
    o.AvecBordure = in.readInt16();
    o.StyleTableau = in.readInt32();
    o.Reserve128 = in.readByte();
    ReadPoints(in, o.CadreRemplissage);
    ReadPoints(in, o.CadreTransparence);
    ReadPoint(in, o.CentreTransparence);
    ReadPoint(in, o.CentreRemplissage);
    for (int32_t& v : o.CouleursRemplissage) v = in.readInt32();
    for (float& v : o.PositionsRemplissage) v = ReadMesure(in);
    for (RegionHandle& h : o.RegionsCadreRemplissage) ReadHandle(in, h);
    for (RegionHandle& h : o.RegionsCadreTransparence) ReadHandle(in, h);
    o.MotifHachure = in.readByte();
    o.NbArrets = in.readByte();
    o.Gauche = ReadMesure(in);
    o.Haut = ReadMesure(in);
    o.Largeur = ReadMesure(in);
    o.Hauteur = ReadMesure(in);
    o.Selectionne = in.readInt16();
    ReadHandle(in, o.Brosse);
    ReadHandle(in, o.MatriceTexture);
    // A NaN or infinite element would spread to the points the matrix moves, so the elements are
    // held to the same limit as coordinates.
    for (float& v : o.ElementsMatriceTexture) v = ReadMesure(in);
    ReadHandle(in, o.Matrice);
    for (float& v : o.ElementsMatrice) v = ReadMesure(in);
    o.FichierImage = in.readLengthPrefixedAnsi();
    o.FacteurAffichage = ReadMesure(in);
    ReadPoints(in, o.PointsCadre);
    o.FichierSource = in.readLengthPrefixedAnsi();
    o.PoliceGlyphe = in.readLengthPrefixedAnsi();
    o.GrasGlyphe = in.readInt16();
    o.SouligneGlyphe = in.readInt16();
    o.ItaliqueGlyphe = in.readInt16();
    if (!ReadHandles(in, o.RegionsCaracteres)) return false;
    o.NbCaracteres = in.readInt32();
    o.ModeRemplissage = in.readByte();
    ReadHandle(in, o.RegionCadreTexte);
    ReadHandle(in, o.RegionPoignee1);
    ReadHandle(in, o.RegionPoignee2);
    ReadHandle(in, o.RegionPoignee3);
    ReadPoint(in, o.PointPoignee1);
    ReadPoint(in, o.PointPoignee2);
    ReadPoint(in, o.PointPoignee3);
    o.Reserve484 = in.readInt16();
    o.ModeOmbre = in.readInt32();
    o.FlouOmbre = in.readInt32();
    o.OpaciteOmbre = in.readInt32();
    ReadHandle(in, o.BrosseOmbre);
    ReadPoint(in, o.CentreOmbre);
    o.RougeOmbre = in.readByte();
    o.VertOmbre = in.readByte();
    o.BleuOmbre = in.readByte();
    o.MarqueCombinaison = in.readInt16();
    o.PagesMiroir = ReadMesure(in);
    o.Interligne = in.readInt32();
    o.Reserve528 = in.readInt16();
    // This point and Reserve552 skip the measure test, but PageDebutFond between them is not
    // reserved and does get it.
    ReadPointReserve(in, o.Reserve532);
    o.PageDebutFond = ReadMesure(in);
    o.MarqueurMilieu = in.readInt32();
    o.Reserve548 = in.readInt16();
    ReadPointReserve(in, o.Reserve552);
    // Gathers the failures of the fields since the last list, refused measures included. On false
    // the object is already filled in part and is not to be used.
    return in.ok();
}

// Six zeros stand for "no matrix" and give an empty handle, like the one ReadHandle leaves. An
// identity such as 1, 0, 0, 1, 0, 0 has nonzero elements and does give a matrix. Each such call
// makes a new QTransform, shared only by copies of the returned handle.
MatrixHandle MatriceStockee(const std::array<float, 6>& elements) {
    if (std::all_of(elements.begin(), elements.end(), [](float v) { return v == 0.0f; })) return nullptr;
    return std::make_shared<QTransform>(qb::MatrixFromElements(elements));
}

} // namespace record_codecs
