/*
 * Checks the mod_Api helpers against real files in a temporary home and against tables of inputs
 * and results. The file tests write through one side and look at the raw bytes on the other, so
 * both the layout on disk and the round trip are fixed. The raw pixel format recurs in several
 * tests: two 32-bit integers for width and height, then width * 4 * height bytes plus one spare
 * byte. Where a read must fail, the caller's variables start with odd values to show whether they
 * were touched.
 */
#include "core/mod_Api.h"
#include "platform/binary_io.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QtEndian>
#include <gtest/gtest.h>

#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Writes the header and the block as given, without checking that they match, so a test can state
// a size the block does not have.
QByteArray RawFile(int32_t width, int32_t height, const QByteArray& block) {
    qb::BinaryWriter w;
    w.writeInt32(width);
    w.writeInt32(height);
    w.writeBytes(block);
    return w.bytes();
}

// Steps by 37 modulo 256: 11, 48, 85 and so on. As 37 is odd, a value returns only after 256
// bytes, so a lost or shifted byte shows up in the comparison.
std::vector<uint8_t> PatternBytes(size_t count) {
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i) bytes[i] = uint8_t(i * 37 + 11);
    return bytes;
}

} // namespace

// --- Existence tests -------------------------------------------------------

TEST(ApiExistence, FilesFoldersAndPatterns) {
    TempHome home;
    const QString file = home.root() + "/note.txt";
    const QString folder = home.root() + "/Pages";
    ASSERT_TRUE(WriteTestFile(file, "x"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(WriteTestFile(home.root() + "/odd[1].pdf", "x"));

    struct Case {
        QString path;
        bool file, folder, path_;
    };
    // Only CheminExiste understands * and ?; the other two take the path literally. Square
    // brackets are ordinary characters even in a pattern: as a character class, "odd[1]*" would
    // look for "odd1" and miss the file. The empty path exists in no sense.
    const Case cases[] = {
        {file, true, false, true},
        {folder, false, true, true},
        {folder + "/", false, true, true},
        {home.root() + "/missing", false, false, false},
        {QString(), false, false, false},
        {home.root() + "/*.txt", false, false, true},
        {home.root() + "/n?te.txt", false, false, true},
        {home.root() + "/*.doc", false, false, false},
        {home.root() + "/odd[1]*", false, false, true},
        {home.root() + "/missing/*", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(mod_Api::FichierExiste(c.path), c.file);
        EXPECT_EQ(mod_Api::DossierExiste(c.path), c.folder);
        EXPECT_EQ(mod_Api::CheminExiste(c.path), c.path_);
    }
}

TEST(ApiExistence, ALockedFileIsReportedOnlyWhileTheLockIsHeld) {
    TempHome home;
    const QString path = home.root() + "/out.pdf";
    ASSERT_TRUE(WriteTestFile(path, "%PDF"));
    EXPECT_FALSE(mod_Api::FichierVerrouille(path));
    EXPECT_FALSE(mod_Api::FichierVerrouille(home.root() + "/missing.pdf"));

    const int holder = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    ASSERT_GE(holder, 0);
    // A flock lock belongs to the open file description, so a second opening of the file conflicts
    // with it even within this process. LOCK_NB makes the call fail at once instead of waiting,
    // and closing the descriptor releases the lock.
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(mod_Api::FichierVerrouille(path));
    ::close(holder);
    EXPECT_FALSE(mod_Api::FichierVerrouille(path));
}

// --- Text files ------------------------------------------------------------

TEST(ApiTextFile, WritesAnsiLinesAndReadsThemBack) {
    TempHome home;
    const QString path = home.root() + "/Liste.txt";
    // The last argument chooses between replacing the file (true) and appending to it (false).
    // Each call adds CR LF, and the text is stored one byte per character: E9 for é and 80 for €,
    // as in Windows-1252.
    ASSERT_TRUE(mod_Api::EcrireFichierTexte(path, QStringLiteral("été"), true));
    ASSERT_TRUE(mod_Api::EcrireFichierTexte(path, QStringLiteral("€"), false));
    EXPECT_EQ(ReadTestFile(path), QByteArray("\xE9t\xE9\r\n\x80\r\n"));
    bool ok = false;
    EXPECT_EQ(mod_Api::LireFichierTexte(path, &ok), QStringLiteral("été\r\n€\r\n"));
    EXPECT_TRUE(ok);

    ASSERT_TRUE(mod_Api::EcrireFichierTexte(path, QStringLiteral("new"), true));
    EXPECT_EQ(ReadTestFile(path), QByteArray("new\r\n"));

    EXPECT_EQ(mod_Api::LireFichierTexte(home.root() + "/missing.txt", &ok), QString());
    EXPECT_FALSE(ok);
    // Missing folders are not created, in either mode.
    EXPECT_FALSE(mod_Api::EcrireFichierTexte(home.root() + "/no/such/folder.txt", "x", true));
    EXPECT_FALSE(mod_Api::EcrireFichierTexte(home.root() + "/no/such/folder.txt", "x", false));
}

// --- Paths -----------------------------------------------------------------

TEST(ApiPaths, NameAndExtension) {
    // A slash at the end is dropped first, so "/a/b/" gives "b". A path without any slash gives an
    // empty name, not the path itself.
    const std::pair<QString, QString> names[] = {
        {"/a/b/", "b"}, {"/a/b.txt", "b.txt"}, {"b.txt", ""}, {"/", ""}, {"", ""},
    };
    for (const auto& [path, expected] : names) EXPECT_EQ(mod_Api::ExtraireNomFichier(path), expected) << path.toStdString();

    // The result is whatever follows the last dot, and the whole text when there is none. Slashes
    // are not considered, so a dot in a folder name yields "b/file"; a caller wanting a true
    // extension should pass the bare file name. The case is kept.
    const std::pair<QString, QString> extensions[] = {
        {"a.tar.gz", "gz"}, {"README", "README"}, {"/a.b/file", "b/file"}, {"Photo.JPG", "JPG"}, {"end.", ""},
    };
    for (const auto& [name, expected] : extensions) EXPECT_EQ(mod_Api::ExtraireExtension(name), expected) << name.toStdString();
}

// --- Raw pixel file --------------------------------------------------------

TEST(ApiRawPixels, WrittenAndReadBackByteExactly) {
    TempHome home;
    struct Case {
        int32_t width, height;
    };
    for (const Case c : {Case{2, 1}, Case{3, 2}, Case{0, 0}, Case{1, 7}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const QString path = home.dataHome() + "/CurImage.dat";
        // The block with its spare byte: 9 bytes for 2 x 1, 25 for 3 x 2, and a single byte for an
        // empty picture.
        const std::vector<uint8_t> bytes = PatternBytes(size_t(c.width) * 4 * size_t(c.height) + 1);
        mod_Api::SauverPixels(bytes, path, c.width, c.height);

        const QByteArray file = ReadTestFile(path);
        ASSERT_EQ(file.size(), qsizetype(8 + bytes.size()));
        EXPECT_EQ(qFromLittleEndian<int32_t>(file.constData()), c.width);
        EXPECT_EQ(qFromLittleEndian<int32_t>(file.constData() + 4), c.height);
        EXPECT_EQ(file.mid(8), QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));

        // Starts with two foreign bytes to show that loading replaces the content and the size of
        // the array instead of adding to it.
        std::vector<uint8_t> read{9, 9};
        int32_t width = -5, height = -5;
        ASSERT_TRUE(mod_Api::ChargerPixels(read, path, width, height));
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(read, bytes);
    }
}

TEST(ApiRawPixels, ASmallerPictureReplacesTheWholeOldFile) {
    TempHome home;
    const QString path = home.dataHome() + "/DataMask.dat";
    mod_Api::SauverPixels(PatternBytes(4 * 10 * 10 + 1), path, 10, 10);
    mod_Api::SauverPixels(PatternBytes(9), path, 2, 1);
    // 8 bytes of header and 9 of pixels. The first file had 8 + 401 = 409 bytes, so a write over
    // the old content without truncation would keep its tail.
    EXPECT_EQ(QFileInfo(path).size(), 17);
}

TEST(ApiRawPixels, AMissingFileLeavesEverythingAsItWas) {
    TempHome home;
    std::vector<uint8_t> bytes{1, 2, 3};
    int32_t width = 640, height = 480;
    EXPECT_FALSE(mod_Api::ChargerPixels(bytes, home.root() + "/none.dat", width, height));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
}

// A stated size that the file's length cannot hold is refused before any
// array is sized or read: the caller's values stay as they were.
TEST(ApiRawPixels, AFileWhoseSizeDisagreesWithItsLengthIsRefused) {
    TempHome home;
    struct Case {
        const char* what;
        QByteArray file;
    };
    const QByteArray block17 = QByteArray(17, '\x5A'); // 2 x 2 would need 17 bytes
    // The sizes aim at different checks. -1 x -1 would need only 5 bytes, so the sign must be
    // tested before the product. 32768 * 16384 * 4 is 2^31, one past the signed 32-bit range.
    // 65536 * 16385 * 4 is 2^32 + 262144, which 32 bits would cut down to 262144. 8000 x 8000
    // needs 256000001 bytes, a valid size that the 17-byte block cannot hold.
    const Case cases[] = {
        {"empty file", QByteArray()},
        {"half a header", QByteArray("\x02\x00\x00", 3)},
        {"header only", RawFile(2, 2, QByteArray())},
        {"block short by the spare byte", RawFile(2, 2, block17.left(16))},
        {"block short by half", RawFile(2, 2, block17.left(8))},
        {"negative width", RawFile(-2, 2, block17)},
        {"negative height", RawFile(2, -2, block17)},
        {"both negative, positive product", RawFile(-1, -1, block17)},
        {"huge dimensions", RawFile(INT32_MAX, INT32_MAX, block17)},
        {"w*h*4 overflows 32 bits", RawFile(32768, 16384, block17)},
        {"w*h*4 wraps to a small 32-bit value", RawFile(65536, 16385, block17)},
        {"large but within 32 bits", RawFile(8000, 8000, block17)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = home.dataHome() + "/DataFusion.dat";
        ASSERT_TRUE(WriteTestFile(path, c.file));
        std::vector<uint8_t> bytes{7};
        int32_t width = 11, height = 12;
        EXPECT_FALSE(mod_Api::ChargerPixels(bytes, path, width, height));
        EXPECT_EQ(bytes, std::vector<uint8_t>{7});
        EXPECT_EQ(width, 11);
        EXPECT_EQ(height, 12);
    }
}

TEST(ApiRawPixels, BytesPastThePixelBlockAreIgnored) {
    TempHome home;
    const QString path = home.dataHome() + "/DataRoot.dat";
    // A 1 x 1 picture takes 5 bytes, "ABCDE", so reading has to go by the stated size and not to
    // the end of the file.
    ASSERT_TRUE(WriteTestFile(path, RawFile(1, 1, QByteArray("ABCDE") + QByteArray("trailing"))));
    std::vector<uint8_t> bytes;
    int32_t width = 0, height = 0;
    ASSERT_TRUE(mod_Api::ChargerPixels(bytes, path, width, height));
    EXPECT_EQ(width, 1);
    EXPECT_EQ(height, 1);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{'A', 'B', 'C', 'D', 'E'}));
}

TEST(ApiRawPixels, BlockSizeOfAPicture) {
    EXPECT_EQ(mod_Api::TaillePixels(2, 1), 9);
    EXPECT_EQ(mod_Api::TaillePixels(0, 5), 1);
    EXPECT_EQ(mod_Api::TaillePixels(-1, -1), std::nullopt);
    // The largest square that fits: 23170 * 23170 * 4 + 1 = 2147395601, below the 32-bit limit of
    // 2147483647. One more on each side gives 2147580965, which is refused. The expected value is
    // computed in 64 bits.
    EXPECT_EQ(mod_Api::TaillePixels(23170, 23170), int64_t(23170) * 4 * 23170 + 1);
    EXPECT_EQ(mod_Api::TaillePixels(23171, 23171), std::nullopt);
}

// --- Keys, binary digits, start-up tests -------------------------------------

TEST(ApiKeys, LayoutFreeKeysTypeTheirCharacter) {
    // Letters come out in lower case, and a key without a fixed character gives an empty string.
    const std::pair<int32_t, QString> cases[] = {
        {'A', "a"}, {'Z', "z"}, {'7', "7"}, {0x20, " "}, {0x0D, "\r"}, {0x08, "\b"},
        {0x60, "0"}, {0x69, "9"}, {0x6B, "+"}, {0x6F, "/"}, {0x10, ""}, {0xBC, ""}, {0x70, ""},
    };
    for (const auto& [key, expected] : cases) EXPECT_EQ(mod_Api::ConvertirToucheEnCaractere(key), expected) << key;
}

TEST(ApiKeys, NoWidgetIsUnderThePointerOfNothing) { EXPECT_FALSE(mod_Api::SourisSurFenetre(nullptr)); }

TEST(ApiBinaryDigits, BothDirections) {
    // The text has seven digits with leading zeros, which limits numbers to 0 to 127; outside that
    // range the result is empty.
    const std::pair<int32_t, QString> cases[] = {{0, "0000000"}, {5, "0000101"}, {127, "1111111"}, {64, "1000000"}};
    for (const auto& [number, digits] : cases) {
        EXPECT_EQ(mod_Api::ConvertirNombreEnBinaire(number), digits);
        bool ok = false;
        EXPECT_EQ(mod_Api::ConvertirBinaireEnNombre(digits, &ok), number);
        EXPECT_TRUE(ok);
    }
    EXPECT_EQ(mod_Api::ConvertirNombreEnBinaire(128), QString());
    EXPECT_EQ(mod_Api::ConvertirNombreEnBinaire(-1), QString());

    // A letter, a sign and a value of 2^32, too large for the result, each give 0. As 0 is also a
    // valid number, only the flag tells them apart.
    for (const QString& bad : {QString("01a"), QString("-1"), QString("1") + QString(32, '0')}) {
        bool ok = true;
        EXPECT_EQ(mod_Api::ConvertirBinaireEnNombre(bad, &ok), 0) << bad.toStdString();
        EXPECT_FALSE(ok);
    }
    // Each step doubles the sum and adds the digit: 1 * 2 + 2 = 4. The flag pointer may be left
    // out.
    EXPECT_EQ(mod_Api::ConvertirBinaireEnNombre("12"), 4); // digits are taken as numbers
    EXPECT_EQ(mod_Api::ConvertirBinaireEnNombre(QString("1") + QString(30, '0')), 1 << 30);
}

TEST(ApiStartUp, FrenchLocalesAndMemoryBudget) {
    // The language decides and not the country, so the French of Canada, Belgium and Switzerland
    // counts too.
    const std::pair<const char*, bool> locales[] = {
        {"fr_FR", true}, {"fr_CA", true}, {"fr_BE", true}, {"fr_CH", true}, {"de_DE", false}, {"en_US", false},
    };
    for (const auto& [name, french] : locales) EXPECT_EQ(mod_Api::EstSystemeFrancais(QLocale(name)), french) << name;

    // The budget is the memory in bytes divided by 28000000 and rounded down: 8589934592 gives
    // 306.8, so 306. The next two values stand on either side of the first step.
    EXPECT_EQ(mod_Api::CalculerBudgetMemoire(uint64_t(8589934592ULL)), 306);
    EXPECT_EQ(mod_Api::CalculerBudgetMemoire(uint64_t(27'999'999)), 0);
    EXPECT_EQ(mod_Api::CalculerBudgetMemoire(uint64_t(28'000'000)), 1);
    EXPECT_GT(mod_Api::CalculerBudgetMemoire(), 0);
    EXPECT_FALSE(mod_Api::EstEnvironnementDeveloppement());
}
