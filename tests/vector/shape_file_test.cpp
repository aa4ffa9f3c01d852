// The custom-shape file: its byte layout as written, what a reader keeps of
// a node, and the files a reader refuses before it sizes anything.
#include "vector/shape_file.h"

#include "document/record_codecs.h"
#include "platform/binary_io.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <climits>

namespace {

// Both inner points lie on the ends, which makes the Bezier segment a straight line from a to b.
NoeudChemin Segment(PointF a, PointF b, bool debut) {
    NoeudChemin n;
    n.Points = {a, a, b, b};
    n.DebutFigure = vb::ToBool16(debut);
    return n;
}

// Integers in the file are little-endian whatever the host. Reading through a byte pointer also
// permits odd offsets such as 40009, where an int32_t pointer would be misaligned.
int32_t Int32A(const QByteArray& b, qsizetype offset) {
    return qFromLittleEndian<int32_t>(reinterpret_cast<const uchar*>(b.constData() + offset));
}

// Overwrites four bytes in place and never lengthens the array, so offset + 4 must not exceed its
// size. The non-const data() detaches first, so a copy can be changed without touching the array
// it came from.
void PoserInt32(QByteArray& b, qsizetype offset, int32_t v) {
    qToLittleEndian(v, reinterpret_cast<uchar*>(b.data() + offset));
}

TEST(ShapeFileTest, LayoutOfWrittenFiles) {
    struct Cas {
        const char* nom;
        int noeuds;
        bool ferme;
        // For one node: 8 bytes of width and height, 100 * 100 * 4 + 1 = 40001 of preview, 4 for
        // the last node index, 66 for the node, 4 for the reserve and 2 for the open flag, 40085
        // in all. Each further node adds 66.
        qsizetype taille;
        uint8_t drapeau; // both bytes of the open flag
    };
    const Cas cas[] = {
        {"one closed node", 1, true, 40085, 0x00},
        {"one open node", 1, false, 40085, 0xFF},
        {"three closed nodes", 3, true, 40085 + 2 * 66, 0x00},
    };
    for (const Cas& c : cas) {
        std::vector<NoeudChemin> noeuds;
        // The nodes form a row, node k starting at x = 10 * k, and only the first one opens a
        // figure.
        for (int k = 0; k < c.noeuds; ++k) noeuds.push_back(Segment({10.0f * k, 0}, {10.0f * k + 10, 5}, k == 0));
        const QByteArray b = shape_file::Encoder(QByteArray(40001, char(0x11)), noeuds, 0x12345678, c.ferme);
        // The reads below use fixed offsets and offsets from the end, so a wrong size has to stop
        // the test here.
        ASSERT_EQ(b.size(), c.taille) << c.nom;
        EXPECT_EQ(b.size(), shape_file::TailleFichier(100, 100, c.noeuds)) << c.nom;
        EXPECT_EQ(Int32A(b, 0), 100) << c.nom;
        EXPECT_EQ(Int32A(b, 4), 100) << c.nom;
        // The file stores the highest node index, not the count: three nodes are written as 2.
        EXPECT_EQ(Int32A(b, 40009), c.noeuds - 1) << c.nom;
        qb::BinaryReader premier(b.mid(40013, record_codecs::TailleNoeudChemin));
        NoeudChemin lu;
        ASSERT_TRUE(record_codecs::ReadNoeudChemin(premier, lu)) << c.nom;
        EXPECT_EQ(lu.Points, noeuds[0].Points) << c.nom;
        // The reserve and the open flag are the last 4 + 2 bytes, so counting from the end finds
        // them for any number of nodes.
        EXPECT_EQ(Int32A(b, b.size() - 6), 0x12345678) << c.nom;
        EXPECT_EQ(uint8_t(b[b.size() - 2]), c.drapeau) << c.nom;
        EXPECT_EQ(uint8_t(b[b.size() - 1]), c.drapeau) << c.nom;

        const auto f = shape_file::Decoder(b);
        ASSERT_TRUE(f) << c.nom;
        EXPECT_EQ(f->Ferme(), c.ferme) << c.nom;
        EXPECT_EQ(f->Reserve, 0x12345678) << c.nom;
        EXPECT_EQ(f->Noeuds, noeuds) << c.nom;
        EXPECT_EQ(f->Apercu.Pixels, QByteArray(40001, char(0x11))) << c.nom;
    }
}

TEST(ShapeFileTest, AReaderKeepsOnlyThePointsAndTheFigureStartsOfANode) {
    NoeudChemin plein = Segment({1, 2}, {3, 4}, true);
    // The fields a reader must drop get values other than their defaults; otherwise a reader that
    // kept them would pass unnoticed.
    plein.PoigneesVisibles = {-1, -1, 7, 9};
    plein.Reserve = 5;
    plein.Selectionne = vb::True;
    // An empty preview is still written at its full 40001 bytes, so the first node stays at offset
    // 40013.
    QByteArray b = shape_file::Encoder({}, {plein}, 0, true);
    // Non-zero handle numbers, as another process may have left them.
    for (int k = 0; k < 4; ++k) PoserInt32(b, 40013 + 32 + 4 * k, 1000 + k);
    // Within a node, four points of two floats fill bytes 0 to 31 and the four handle numbers
    // bytes 32 to 47. The value at byte 56 is one more that must not reach the decoded node.
    PoserInt32(b, 40013 + 56, 77);

    const auto f = shape_file::Decoder(b);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Noeuds.size(), 1u);
    // Built from a default node, so the comparison expects defaults in the fields set above, not
    // just equal points.
    NoeudChemin attendu;
    attendu.Points = plein.Points;
    attendu.DebutFigure = vb::True;
    EXPECT_EQ(f->Noeuds[0], attendu);
    EXPECT_FALSE(f->Noeuds[0].CheminSegment);
}

TEST(ShapeFileTest, FilesThatAreNotWholeShapeFilesAreRefused) {
    // A valid file with one node, 40085 bytes long. Each case below departs from it in one
    // respect.
    const QByteArray bon = shape_file::Encoder({}, {Segment({0, 0}, {10, 10}, true)}, 0, true);
    auto avec = [&](qsizetype offset, int32_t v) {
        QByteArray b = bon;
        PoserInt32(b, offset, v);
        return b;
    };
    struct Cas {
        const char* nom;
        QByteArray bytes;
    };
    // A 10 x 100 preview takes 4001 bytes, so a one-node file of that width would be 4085 bytes
    // long, not 40085.
    QByteArray largeurPetite = avec(0, 10); // a 10 x 100 preview with the bytes of a 100 x 100 one
    QByteArray nanNoeud = bon;
    // These bits are a float NaN, placed in the first coordinate of the first node. The length
    // stays right, so only a check of the values can refuse the file.
    PoserInt32(nanNoeud, 40013, 0x7FC00000);
    // The stored number is the last index, so INT_MAX would mean 2147483648 nodes, more than an
    // int32_t holds, and -1 would mean none.
    const Cas cas[] = {
        {"empty", QByteArray()},
        {"cut at 40000 bytes", bon.left(40000)},
        {"one byte short", bon.left(bon.size() - 1)},
        {"one byte over", bon + QByteArray(1, '\0')},
        {"n = 2147483647", avec(40009, INT_MAX)},
        {"n = -1", avec(40009, -1)},
        {"negative width", avec(0, -100)},
        {"width 0", avec(0, 0)},
        {"width 100000", avec(0, 100000)},
        {"height 100000", avec(4, 100000)},
        {"length of another width", largeurPetite},
        {"a point that is no number", nanNoeud},
    };
    for (const Cas& c : cas) EXPECT_FALSE(shape_file::Decoder(c.bytes)) << c.nom;
}

TEST(ShapeFileTest, OtherPreviewSizesAreReadWhenTheLengthMatches) {
    qb::BinaryWriter out;
    out.writeInt32(2);
    out.writeInt32(3);
    // The preview length follows the stored sizes: 2 * 3 * 4 + 1 = 25 bytes, which makes the whole
    // file 109 bytes long.
    out.writeBytes(QByteArray(2 * 3 * 4 + 1, char(0x22)));
    out.writeInt32(0);
    record_codecs::WriteNoeudChemin(out, Segment({0, 0}, {4, 4}, true));
    out.writeInt32(9);
    // The flag says open, not closed: -1 is an open shape, hence Ferme() is false below.
    out.writeInt16(-1);
    const auto f = shape_file::Decoder(out.bytes());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Apercu.Largeur, 2);
    EXPECT_EQ(f->Apercu.Hauteur, 3);
    EXPECT_FALSE(f->Ferme());
}

TEST(ShapeFileTest, WritingThenReadingTheFileAndItsPreviewAlone) {
    TempHome home;
    const QString path = home.root() + "/Coeur.vxs";
    QByteArray apercu(40001, '\0');
    apercu[0] = char(0xFF);
    apercu[1] = char(0x7F);
    const std::vector<NoeudChemin> noeuds = {Segment({0, 0}, {5, 0}, true), Segment({5, 0}, {0, 5}, false)};
    ASSERT_TRUE(shape_file::Ecrire(path, apercu, noeuds, 42, false));
    const auto f = shape_file::Lire(path);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Noeuds, noeuds);
    EXPECT_EQ(f->Reserve, 42);
    // Reads the preview from the same file without asking for its nodes.
    const auto a = shape_file::LireApercu(path);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Largeur, 100);
    EXPECT_EQ(a->Pixels, apercu);

    EXPECT_FALSE(shape_file::Lire(home.root() + "/absent.vxs"));
    EXPECT_FALSE(shape_file::LireApercu(home.root() + "/absent.vxs"));
    // In 100 zero bytes the width and height read as 0, and there is no room for a 100 x 100
    // preview.
    ASSERT_TRUE(WriteTestFile(home.root() + "/court.vxs", QByteArray(100, '\0')));
    EXPECT_FALSE(shape_file::LireApercu(home.root() + "/court.vxs"));
    // A folder in the way: nothing is written and the reason is given.
    QString erreur;
    // The parent folder does not exist and Ecrire does not create it. The call returns false and
    // puts the reason into the optional last argument.
    EXPECT_FALSE(shape_file::Ecrire(home.root() + "/absent/x.vxs", apercu, noeuds, 0, true, &erreur));
    EXPECT_FALSE(erreur.isEmpty());
}

} // namespace
