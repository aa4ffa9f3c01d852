/*
 * Checks the byte layout of drawing objects and their sub-records in both directions, writing
 * through qb::BinaryWriter and reading through qb::BinaryReader. Two sources feed the tests:
 * sample objects filled with telling values, and expected bytes built by hand, either as hex text
 * or through a small chained builder. Layout tests compare written bytes with the handmade ones,
 * round-trip tests read them back and also require the reader to end exactly at the last byte, and
 * the last test feeds damaged bytes that must be refused. Live graphics objects are stored as four
 * zero bytes and come back null, so the samples meant for direct comparison hold none.
 */
#include "document/record_codecs.h"

#include "platform/gdip_path.h"
#include "platform/gdip_region.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <cstring>

namespace {

// The expected bytes, built by hand in the stored order.
struct Octets {
    QByteArray b;
    Octets& u8(int v) { b.append(static_cast<char>(v)); return *this; }
    // Takes an int so that plain literals can be passed, then narrows it: -1 becomes ff ff, and
    // 104 becomes 68 00.
    Octets& i16(int v) { return raw(static_cast<int16_t>(v)); }
    Octets& i32(int32_t v) { return raw(v); }
    Octets& f32(float v) { return raw(v); }
    Octets& pt(float x, float y) { return f32(x).f32(y); }
    // A string is a 16-bit byte count followed by the bytes, with no terminator: "N" gives 01 00
    // 4e, and an empty string is just 00 00.
    Octets& str(const char* text) {
        i16(static_cast<int>(std::strlen(text)));
        b.append(text);
        return *this;
    }
    // An empty array is only its 16-bit number of dimensions, 0. The element count and lower bound
    // follow only when there is a dimension.
    Octets& tableauVide() { return i16(0); }
    // The width written is that of T, so the argument's type decides the layout: the callers above
    // fix it to 16 or 32 bits. Converting to little-endian first keeps the expected bytes the same
    // on a big-endian host.
    template <typename T> Octets& raw(T v) {
        const T le = qToLittleEndian(v);
        b.append(reinterpret_cast<const char*>(&le), sizeof le);
        return *this;
    }
};

QByteArray Ecrire(const ObjetDessin& objet) {
    qb::BinaryWriter out;
    record_codecs::WriteObjetDessin(out, objet);
    return out.bytes();
}

// These values also stand as hex in TextFrameRunsHaveTheirStoredLayout, so a change here needs the
// same change there: 18 is 00009041 as a float, 4.5 is 00009040, and 110 is 6e000000. Italique and
// Reserve stay at their defaults for that test to set.
RunTexte RunExemple(const QString& texte) {
    RunTexte run;
    run.Texte = texte;
    run.NomPolice = "Arial";
    run.HauteurLigne = 18;
    run.Alignement = 2;
    // Four different bytes, so that the stored order shows: 11 22 33 00.
    run.Couleur = 0x00332211;
    run.TailleOctet = 9;
    run.Gras = -1;
    run.Souligne = -1;
    run.Debut = 3;
    run.Longueur = static_cast<int32_t>(texte.size());
    run.Retrait = 4.5f;
    run.Taille = 12;
    run.NumeroPage = 110;
    return run;
}

LigneTexte LigneExemple() {
    LigneTexte ligne;
    ligne.Run = 1;
    ligne.Position = 2;
    ligne.HauteurLigne = 18;
    ligne.Texte = "ligne";
    ligne.X = 1.5f;
    ligne.Y = 2.5f;
    ligne.Largeur = 40;
    ligne.Hauteur = 16;
    ligne.DebutLigne = -1;
    ligne.EstParagraphe = -1;
    ligne.DebutFigure = -1;
    return ligne;
}

// A table object with every kind of sub-record and no graphics objects.
ObjetDessin ObjetExemple() {
    ObjetDessin o;
    // The accented letter and the currency sign lie outside ASCII, so the round trip also covers
    // the conversion of text to stored bytes.
    o.Nom = QString::fromUtf8("Tableau é ¤");
    o.TypeObjet = 11;
    o.Utilise = -1;
    o.NbColonnes = 2;
    o.NbLignes = 1;
    NoeudChemin noeud;
    noeud.Points = {PointF{1, 2}, PointF{3, 4}, PointF{5, 6}, PointF{7, 8}};
    noeud.DebutFigure = -1;
    o.Noeuds = {noeud, noeud};
    o.Runs = {RunExemple("abc")};
    o.Lignes = {LigneExemple(), LigneTexte{}};
    for (int i = 0; i < 2; ++i) {
        CelluleTableau c;
        // The index makes the two cells differ: cell 1 has x = 10 here and CelluleTete = 1, while
        // both are 0 in cell 0. Cells read back in the wrong order would not compare equal.
        c.Polygone[2] = {10.0f * i, 20};
        c.PolygoneInterieur[1] = {1, 1};
        c.Caracteres = {RunExemple("cellule"), RunExemple(QString::fromUtf8("¤"))};
        c.Lignes = {LigneExemple()};
        c.BordureBas = -1;
        c.MargeHaut = 2;
        c.CouleurFond = -1;
        c.PlacementVertical = 1;
        c.CelluleTete = i;
        // Null entries only: the number of entries is stored and must survive, while a live region
        // would come back null and break the comparison.
        c.RegionsCaracteres.resize(3);
        c.Reserve8 = 7;
        o.Cellules.push_back(c);
    }
    o.ProfilGradient = {0, 128, 255};
    o.CheminsColonnes.resize(2);
    o.CheminsLignes.resize(2);
    o.RegionsCaracteres.resize(1);
    o.ElementsMatrice = {1, 0, 0, 1, 5, 6};
    o.FichierImage = "/tmp/image.png";
    o.Reserve552 = {9, 10};
    return o;
}

} // namespace

TEST(RecordCodecs, NodeIsSixtySixBytesWithDebutFigureAt62) {
    NoeudChemin noeud;
    noeud.Points = {PointF{1, 2}, PointF{3, 4}, PointF{5, 6}, PointF{7, 8}};
    // A live region here and a live path below show that the writer puts 0 in their place rather
    // than anything taken from the pointer.
    noeud.RegionsPoignees[1] = std::make_shared<qb::GdipRegion>(QRectF(0, 0, 1, 1));
    noeud.PoigneesVisibles = {-1, 0, -1, 0};
    noeud.CheminSegment = std::make_shared<qb::GdipPath>();
    noeud.Reserve = 0x1234;
    noeud.DebutFigure = -1;
    noeud.Selectionne = 0;
    qb::BinaryWriter out;
    record_codecs::WriteNoeudChemin(out, noeud);
    const QByteArray golden = QByteArray::fromHex(
        "0000803f" "00000040" "00004040" "00008040" "0000a040" "0000c040" "0000e040" "00000041"
        "00000000" "00000000" "00000000" "00000000" // handle regions, written as 0
        "ffff" "0000" "ffff" "0000"                 // handles shown
        "00000000"                                  // segment path, written as 0
        "3412" "ffff" "0000");                      // Reserve, DebutFigure (62), Selectionne (64)
    // Points 32 bytes, handle regions 16, handle flags 8, segment path 4, then three 16-bit
    // fields: 66. DebutFigure follows Reserve, at 32 + 16 + 8 + 4 + 2 = 62.
    ASSERT_EQ(golden.size(), 66);
    EXPECT_EQ(out.bytes().toHex(), golden.toHex());

    // Reads the handmade bytes, not the writer's output, so that a mistake shared by writer and
    // reader cannot cancel out.
    qb::BinaryReader in(golden);
    NoeudChemin lu;
    ASSERT_TRUE(record_codecs::ReadNoeudChemin(in, lu));
    EXPECT_TRUE(in.atEnd());
    NoeudChemin attendu = noeud;
    attendu.RegionsPoignees[1].reset();
    attendu.CheminSegment.reset();
    EXPECT_EQ(lu, attendu);
}

// Every default must be stored as zero, and each empty string or array still takes its two-byte
// count. The 510 bytes are the base size that the text frame test below adds to.
TEST(RecordCodecs, EmptyObjectIsAllZeroes) {
    EXPECT_EQ(Ecrire(ObjetDessin{}), QByteArray(510, '\0'));
}

// Each statement sets a field and appends its expected bytes at once, so the order of the
// statements is the stored order and moving one changes what is tested. Fields left unset still
// need their zero bytes appended.
TEST(RecordCodecs, ObjectFieldsStandInTheirStoredOrder) {
    ObjetDessin o;
    Octets g;
    // Each field gets a value of its own, so that a field written at the wrong
    // place or width shows.
    o.LargeurImage = 101; g.i32(101);
    o.HauteurImage = 102; g.i32(102);
    o.Nom = "N"; g.str("N");
    o.Rang = 104; g.i16(104);
    o.Visible = -1; g.i16(-1);
    o.Verrouille = 106; g.i16(106);
    o.Calque = 107; g.i16(107);
    o.EpaisseurBordure = 1.5f; g.f32(1.5f);
    o.CouleurBordure = 109; g.i32(109);
    o.CentreEtoile = {110, 111}; g.pt(110, 111);
    o.NbBranches = 112; g.i16(112);
    o.CourbureEtoile = 113; g.i16(113);
    o.TorsionEtoile = 0.25f; g.f32(0.25f);
    o.TypeObjet = 4; g.u8(4);
    o.TypeRemplissage = 6; g.u8(6);
    o.ModeTransparence = 5; g.u8(5);
    o.ParametreTransparence = 117; g.i16(117);
    o.Utilise = 118; g.i16(118);
    o.Ferme = 119; g.i16(119);
    o.Chemin = std::make_shared<qb::GdipPath>(); g.i32(0);
    o.Chemin2 = std::make_shared<qb::GdipPath>(); g.i32(0);
    o.Region = std::make_shared<qb::GdipRegion>(); g.i32(0);
    o.NbColonnes = 123; g.i32(123);
    o.NbLignes = 124; g.i32(124);
    g.tableauVide().tableauVide().tableauVide().tableauVide(); // nodes, runs, lines, cells
    // One dimension, two elements, lower bound 0, then the elements: 10 bytes of descriptor and 2
    // of data.
    o.ProfilGradient = {7, 8}; g.i16(1).i32(2).i32(0).u8(7).u8(8);
    // The same descriptor for a single entry, followed by the four zero bytes that stand for its
    // null path.
    o.CheminsColonnes.resize(1); g.i16(1).i32(1).i32(0).i32(0);
    g.tableauVide(); // row edge paths
    o.Opacite = 132; g.i16(132);
    o.Contraste = 133; g.i16(133);
    o.Saturation = 134; g.i16(134);
    o.Brillance = 135; g.i16(135);
    o.AjustementRouge = 136; g.i16(136);
    o.AjustementVert = 137; g.i16(137);
    o.AjustementBleu = 138; g.i16(138);
    o.AjustementsActifs = 139; g.i16(139);
    o.AvecBordure = 140; g.i16(140);
    o.StyleTableau = 141; g.i32(141);
    o.Reserve128 = 142; g.u8(142);
    o.CadreRemplissage = {PointF{1, 2}, PointF{3, 4}, PointF{5, 6}}; g.pt(1, 2).pt(3, 4).pt(5, 6);
    o.CadreTransparence = {PointF{7, 8}, PointF{9, 10}, PointF{11, 12}}; g.pt(7, 8).pt(9, 10).pt(11, 12);
    o.CentreTransparence = {13, 14}; g.pt(13, 14);
    o.CentreRemplissage = {15, 16}; g.pt(15, 16);
    for (int i = 0; i < 7; ++i) { o.CouleursRemplissage[i] = 200 + i; g.i32(200 + i); }
    // Eighths are exact in binary, so both sides hold the same float bits.
    for (int i = 0; i < 7; ++i) { o.PositionsRemplissage[i] = i / 8.0f; g.f32(i / 8.0f); }
    o.RegionsCadreRemplissage[0] = std::make_shared<qb::GdipRegion>(); g.i32(0).i32(0).i32(0);
    g.i32(0).i32(0).i32(0); // transparency frame regions
    o.MotifHachure = 151; g.u8(151);
    // Less than the seven colours and positions above: those arrays are stored whole, whatever
    // this count says.
    o.NbArrets = 5; g.u8(5);
    o.Gauche = 153; g.f32(153);
    o.Haut = 154; g.f32(154);
    o.Largeur = 155; g.f32(155);
    o.Hauteur = 156; g.f32(156);
    o.Selectionne = 157; g.i16(157);
    g.i32(0).i32(0); // brush, texture matrix
    for (int i = 0; i < 6; ++i) { o.ElementsMatriceTexture[i] = 300.0f + i; g.f32(300.0f + i); }
    g.i32(0); // matrix
    for (int i = 0; i < 6; ++i) { o.ElementsMatrice[i] = 400.0f + i; g.f32(400.0f + i); }
    o.FichierImage = "img"; g.str("img");
    o.FacteurAffichage = 0.5f; g.f32(0.5f);
    for (int i = 0; i < 6; ++i) { o.PointsCadre[i] = {500.0f + i, 600.0f + i}; g.pt(500.0f + i, 600.0f + i); }
    o.FichierSource = "src"; g.str("src");
    o.PoliceGlyphe = "Arial"; g.str("Arial");
    o.GrasGlyphe = 168; g.i16(168);
    o.SouligneGlyphe = 169; g.i16(169);
    o.ItaliqueGlyphe = 170; g.i16(170);
    g.tableauVide(); // character regions
    o.NbCaracteres = 172; g.i32(172);
    o.ModeRemplissage = 1; g.u8(1);
    g.i32(0).i32(0).i32(0).i32(0); // frame and handle regions
    o.PointPoignee1 = {1, 78}; g.pt(1, 78);
    o.PointPoignee2 = {2, 79}; g.pt(2, 79);
    o.PointPoignee3 = {3, 80}; g.pt(3, 80);
    o.Reserve484 = 181; g.i16(181);
    o.ModeOmbre = 2; g.i32(2);
    o.FlouOmbre = 8; g.i32(8);
    o.OpaciteOmbre = 100; g.i32(100);
    g.i32(0); // shadow brush
    o.CentreOmbre = {86, 87}; g.pt(86, 87);
    o.RougeOmbre = 187; g.u8(187);
    o.VertOmbre = 188; g.u8(188);
    o.BleuOmbre = 189; g.u8(189);
    o.MarqueCombinaison = 190; g.i16(190);
    // A whole number, but stored as a 32-bit float: -2 is 000000c0. PageDebutFond below is stored
    // the same way.
    o.PagesMiroir = -2; g.f32(-2);
    o.Interligne = 192; g.i32(192);
    o.Reserve528 = 193; g.i16(193);
    o.Reserve532 = {94, 95}; g.pt(94, 95);
    o.PageDebutFond = 3; g.f32(3);
    o.MarqueurMilieu = 196; g.i32(196);
    o.Reserve548 = 197; g.i16(197);
    o.Reserve552 = {98, 99}; g.pt(98, 99);

    const QByteArray bytes = Ecrire(o);
    // Compared as hex so that a failure prints readable bytes.
    EXPECT_EQ(bytes.toHex(), g.b.toHex());

    qb::BinaryReader in(bytes);
    ObjetDessin lu;
    ASSERT_TRUE(record_codecs::ReadObjetDessin(in, lu));
    EXPECT_TRUE(in.atEnd());
    EXPECT_FALSE(lu.Chemin || lu.Chemin2 || lu.Region || lu.RegionsCadreRemplissage[0]);
    // The object read cannot be compared with o, which still holds live paths and regions. Writing
    // it again and comparing bytes checks every stored field instead.
    EXPECT_EQ(Ecrire(lu), bytes);
}

TEST(RecordCodecs, EveryRecordKindReadsBackEqual) {
    const ObjetDessin objet = ObjetExemple();
    const QByteArray bytes = Ecrire(objet);
    qb::BinaryReader in(bytes);
    ObjetDessin lu;
    ASSERT_TRUE(record_codecs::ReadObjetDessin(in, lu));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(lu, objet);
    EXPECT_EQ(lu.Nom, QString::fromUtf8("Tableau é ¤"));

    // Each sub-record alone, too.
    qb::BinaryWriter out;
    // The three records follow one another with no separator, so they must be read in this same
    // order. A reader that took too few or too many bytes would spoil the next record or miss the
    // end.
    record_codecs::WriteRunTexte(out, objet.Runs[0]);
    record_codecs::WriteLigneTexte(out, objet.Lignes[0]);
    record_codecs::WriteCelluleTableau(out, objet.Cellules[1]);
    qb::BinaryReader sous(out.bytes());
    RunTexte run;
    LigneTexte ligne;
    CelluleTableau cellule;
    ASSERT_TRUE(record_codecs::ReadRunTexte(sous, run));
    ASSERT_TRUE(record_codecs::ReadLigneTexte(sous, ligne));
    ASSERT_TRUE(record_codecs::ReadCelluleTableau(sous, cellule));
    EXPECT_TRUE(sous.atEnd());
    EXPECT_EQ(run, objet.Runs[0]);
    EXPECT_EQ(ligne, objet.Lignes[0]);
    EXPECT_EQ(cellule, objet.Cellules[1]);
}

TEST(RecordCodecs, SubRecordWidthsMatchTheirLayout) {
    qb::BinaryWriter out;
    // The two strings are empty and leave only their two-byte counts, so 54 is the smallest size
    // of a run.
    record_codecs::WriteRunTexte(out, RunTexte{});
    EXPECT_EQ(out.size(), 54);
    qb::BinaryWriter lignes;
    record_codecs::WriteLigneTexte(lignes, LigneTexte{});
    EXPECT_EQ(lignes.size(), 52);
    qb::BinaryWriter cellules;
    record_codecs::WriteCelluleTableau(cellules, CelluleTableau{});
    EXPECT_EQ(cellules.size(), 178);
    // LigneTexte: twelve unused bytes before DebutFigure, the last field.
    LigneTexte marquee;
    marquee.DebutFigure = -1;
    qb::BinaryWriter fin;
    record_codecs::WriteLigneTexte(fin, marquee);
    EXPECT_EQ(fin.bytes().right(14).toHex(), QByteArray("000000000000000000000000ffff"));
}

// A text frame's runs as stored files hold them: 54 bytes with empty strings.
TEST(RecordCodecs, TextFrameRunsHaveTheirStoredLayout) {
    ObjetDessin cadre;
    cadre.TypeObjet = 6;
    cadre.Utilise = -1;
    RunTexte run = RunExemple("ab");
    // Not a usual true or false value: the expected bytes 02 01 show that the 16 bits are stored
    // as they are, not reduced to -1 or 0. Reserve does the same with 04 03.
    run.Italique = 0x0102;
    run.Reserve = 0x0304;
    cadre.Runs = {run};
    const QByteArray golden = QByteArray::fromHex(
        "0100" "01000000" "00000000"  // one dimension: one run from index 0
        "0200" "6162"                 // text
        "00000000" "00000000"         // string format and font, written as 0
        "0500" "417269616c"           // font name
        "00009041"                    // line height
        "02"                          // alignment
        "00000000"                    // brush, written as 0
        "11223300"                    // colour
        "09"                          // size byte
        "ffff" "0201" "ffff"          // bold, italic, underline
        "03000000" "02000000"         // start, length
        "00009040"                    // indent
        "00004041"                    // size
        "6e000000"                    // page-number format
        "0403");                      // last Integer
    // Descriptor 10, run with empty strings 54, then 2 bytes for "ab" and 5 for "Arial": 71.
    ASSERT_EQ(golden.size(), 10 + 54 + 2 + 5);
    const QByteArray bytes = Ecrire(cadre);
    // The runs follow the empty nodes array, whose descriptor is at byte 71.
    EXPECT_EQ(bytes.mid(73, golden.size()).toHex(), golden.toHex());
    // The 510 bytes of an empty object already count two for its empty runs array, which this
    // longer one replaces: 510 + 71 - 2 = 579.
    EXPECT_EQ(bytes.size(), 510 + golden.size() - 2);

    qb::BinaryReader in(bytes);
    ObjetDessin lu;
    ASSERT_TRUE(record_codecs::ReadObjetDessin(in, lu));
    EXPECT_TRUE(in.atEnd());
    ASSERT_EQ(lu.Runs.size(), 1u);
    EXPECT_EQ(lu.Runs[0], run);
}

TEST(RecordCodecs, DamagedBytesFailTheRead) {
    const QByteArray bytes = Ecrire(ObjetExemple());
    struct Cas { const char* nom; QByteArray octets; };
    QByteArray borneUn = Ecrire(ObjetDessin{});
    // The nodes descriptor starts at byte 71: one dimension, one node, lower bound 1.
    borneUn.replace(71, 2, QByteArray::fromHex("0100"));
    // Completes the descriptor with count 1 and lower bound 1, then a full 66-byte node of zeroes.
    // No bytes are missing, so the bound alone is left as the reason to refuse.
    borneUn.insert(73, QByteArray::fromHex("0100000001000000") + QByteArray(66, '\0'));
    QByteArray tropDeNoeuds = Ecrire(ObjetDessin{});
    tropDeNoeuds.replace(71, 2, QByteArray::fromHex("0100"));
    // Claims 2,147,483,647 nodes from index 0, with only the 437 bytes of the remaining fields
    // behind it.
    tropDeNoeuds.insert(73, QByteArray::fromHex("ffffff7f00000000"));
    // The first case loses a single byte, the last of Reserve552, so even the final field must be
    // checked for its full width.
    const Cas cas[] = {
        {"truncated", bytes.left(bytes.size() - 1)},
        {"cut in a cell", bytes.left(bytes.size() / 2)},
        {"lower bound 1", borneUn},
        {"count beyond the bytes", tropDeNoeuds},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        qb::BinaryReader in(c.octets);
        ObjetDessin lu;
        EXPECT_FALSE(record_codecs::ReadObjetDessin(in, lu));
    }
}
