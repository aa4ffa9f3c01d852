/*
 * Checks how the preferences record is written to disk, read back and turned into the program's
 * working values, against a temporary home folder and scripted dialogs. Values live in two global
 * places, the record Preferences and separate working variables in mod_Declaration; a write
 * gathers the working variables into the record, a read spreads the record back out. The fixture
 * points the data folders at the temporary home and clears that shared state around each test. The
 * tests cover the byte layout, the replacement of unusable values, a full round trip, paths too
 * long for their field, and a folder that can't be reached.
 */
#include "app/mod_Ouverture.h"
#include "core/PreferencesFichier.h"
#include "core/state_preferences.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "platform/ansi_codec.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/vb_numbers.h"
#include "support/temp_home.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

using mod_Ouverture::PreferencesRead;

// Everything the preferences touch, back to the state of a program start.
void ResetPreferenceState() {
    using namespace mod_Declaration;
    // These are globals, so a value left by one case would be seen by the next and could make a
    // failed read look like a good one. A new working variable filled from the record has to be
    // added here too.
    Preferences = {};
    BarreEtatVisible = BarreOutilsVisible = ReglesVisibles = 0;
    ResolutionAffichage = GenrePage = FormatPapier = FormatGenre2 = FormatGenre3 = FormatGenre4 = 0;
    IndexUnite = FormatGenre5 = IndexDPI = Style = 0;
    OrientationPage = 0;
    DocLargeur = DocHauteur = 0;
    Reserve1 = LissageTexte = RepereProportions = BalanceBlancsRaw = 0;
    RepereLignesH = RepereLignesV = RepereGouttiere = InterligneTexte = TailleMaxImage = 0;
    RepereCadre = false;
    DossierPhotos.clear();
    DossierProjets.clear();
    FichiersRecents = {};
    NomsFichiersRecents = {};
    Langue = 0;
}

// Expected bytes are built little-endian by hand, apart from the encoder under test, so an error
// in the encoder can't hide in the expectation. For example -1, used for True, gives ff ff.
QByteArray I16(int16_t v) {
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray I32(int32_t v) {
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}
// Takes the float's bit pattern through memcpy, not its rounded value: 2048.0f is 0x45000000 and
// so gives 00 00 00 45.
QByteArray F32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return I32(int32_t(bits));
}
QByteArray Byte(uint8_t v) { return QByteArray(1, char(v)); }
QByteArray Zeros(int n) { return QByteArray(n, 0); }
// Padding is counted on the encoded bytes, not on the characters of the string, because the field
// widths are in bytes. The text must already fit in n; it isn't cut here.
QByteArray Text(const QString& s, int n) {
    QByteArray b = qb::ToAnsi(s);
    return b + QByteArray(n - b.size(), ' ');
}

// Gives each test its own home and dialog script. Both are members, so they exist before SetUp
// asks for the folders and last until after TearDown.
class PreferencesFile : public ::testing::Test {
public:
    void SetUp() override {
        mod_Declaration::DossierDonnees = qb::CommonAppDataFolder();
        mod_Declaration::DossierDonneesUtilisateur = qb::UserAppDataFolder();
        // Both folders are made in advance: installer markers are put in the common one, the
        // preferences file goes to the user's one, and a write doesn't create a missing folder.
        QDir().mkpath(quillobant(mod_Declaration::DossierDonnees));
        QDir().mkpath(quillobant(mod_Declaration::DossierDonneesUtilisateur));
        ResetPreferenceState();
    }
    void TearDown() override {
        // Other tests in the same program share these globals, so nothing may be left pointing
        // into a home that is about to go.
        ResetPreferenceState();
        mod_Declaration::DossierDonnees.clear();
        mod_Declaration::DossierDonneesUtilisateur.clear();
    }
    static QString quillobant(const QString& root) { return root + "/Quillobant"; }
    // Where the reading cases put the installer's language markers.
    QString commonFolder() const { return quillobant(home.dataHome()); }
    QString makeFolder(const QString& name) const {
        const QString path = home.root() + "/" + name;
        QDir().mkpath(path);
        return path;
    }
    QByteArray fileBytes() const { return ReadTestFile(mod_Ouverture::PreferencesPath()); }
    void writeRecord(const PreferencesFichier& p) const {
        // A failed ASSERT in a helper leaves only the helper, so the calling test goes on and
        // fails again on what it reads.
        ASSERT_TRUE(WriteTestFile(mod_Ouverture::PreferencesPath(), mod_Ouverture::EncodePreferences(p)));
    }
    // A valid stored record, as a previous run would have left it.
    PreferencesFichier storedRecord() const {
        // Mostly the same values as the defaults, so a case that must tell "read" from "defaulted"
        // first changes a field, such as Style from 2 to 4.
        PreferencesFichier p;
        p.BarreEtatVisible = p.BarreOutilsVisible = p.ReglesVisibles = vb::True;
        p.FichierLangue = "Français.txt";
        // The folder has to exist, since a stored folder that is gone gets replaced on reading. It
        // also differs from the documents folder the defaults use.
        p.DossierPhotos = p.DossierProjets = home.root();
        p.QualitePreview = 5;
        p.GenrePage = 4;
        p.FormatPapier = 2;
        p.FormatGenre2 = p.FormatGenre3 = 3;
        p.FormatGenre4 = 5;
        p.Unite = 1;
        p.IndexDPI = 3;
        p.LargeurDocument = 2048;
        p.HauteurDocument = 1536;
        p.Style = 2;
        p.Reserve1 = p.LissageTexte = p.Reserve7 = p.BalanceBlancsRaw = vb::True;
        p.InterligneTexte = 40;
        p.QualiteJPEG = p.QualiteJPEGLot = 85;
        return p;
    }

    TempHome home;
    qb::DialogScript dialogs;
};

// Start-up's choice: the stored record, or the defaults when there is none or
// it cannot be used.
PreferencesRead ReadOrApplyDefaults() {
    const PreferencesRead result = mod_Ouverture::ReadPreferences();
    // Both NotRead and PageSizeTooLarge end in the defaults. The result is still returned, so a
    // case can tell the two reasons apart.
    if (result != PreferencesRead::Read) mod_Ouverture::ApplyDefaultPreferences();
    return result;
}

// One row of the expected layout: a field or a run of neighbouring fields, its first byte, and the
// exact bytes a default record holds there.
struct FieldBytes {
    const char* field;
    int offset;
    QByteArray bytes;
};

// Pins the stored format byte by byte, so that moving, resizing or retyping a field fails here
// before it makes existing files unreadable.
TEST_F(PreferencesFile, DefaultRecordHasEveryFieldAtItsOffset) {
    mod_Ouverture::ApplyDefaultPreferences();
    ASSERT_TRUE(mod_Ouverture::EnregistrerPreferences());
    const QByteArray file = fileBytes();
    // The size is written as a plain number, not taken from the record type, so a change of that
    // type can't move the expectation with it.
    ASSERT_EQ(file.size(), 2178);

    const QString documents = qb::DocumentsFolder();
    // Fields are packed without alignment: the single byte at 228 puts the recent files at the odd
    // offset 229, and their nine paths of 200 bytes end at 2029.
    const std::vector<FieldBytes> layout = {
        {"AccueilMasque", 0, I16(0)},
        {"BarreEtatVisible", 2, I16(-1)},
        {"BarreOutilsVisible", 4, I16(-1)},
        {"ReglesVisibles", 6, I16(-1)},
        {"FichierLangue", 8, Text("Français.txt", 20)},
        {"DossierPhotos", 28, Text(documents, 100)},
        {"DossierProjets", 128, Text(documents, 100)},
        {"QualitePreview", 228, Byte(5)},
        {"FichiersRecents", 229, QByteArray(1800, ' ')},
        {"GenrePage", 2029, Byte(4)},
        {"FormatPapier", 2030, Byte(2)},
        {"FormatGenre2", 2031, Byte(3)},
        {"FormatGenre3", 2032, Byte(3)},
        {"FormatGenre4", 2033, Byte(5)},
        {"Unite", 2034, Byte(1)},
        {"FormatGenre5", 2035, Byte(0)},
        {"IndexDPI", 2036, Byte(3)},
        {"Orientation", 2037, I16(0)},
        {"LargeurDocument", 2039, F32(2048)},
        {"HauteurDocument", 2043, F32(1536)},
        {"Style", 2047, Byte(2)},
        {"Reserve1", 2048, I16(-1)},
        {"AideEcranMasquee to TipRepereMasque", 2050, Zeros(42)},
        {"LissageTexte", 2092, I16(-1)},
        {"RepereLignesH/V, RepereCadre, RepereGouttiere", 2094, Zeros(16)},
        {"RepereProportions", 2110, I16(0)},
        {"OptionDessin4017", 2112, I16(0)},
        {"Reserve (Int32)", 2114, Zeros(4)},
        {"TipReduireMasque", 2118, I16(0)},
        {"Reserve (always True)", 2120, I16(-1)},
        {"BalanceBlancsRaw", 2122, I16(-1)},
        {"TipAutomatiserMasque to Reserve", 2124, Zeros(14)},
        {"InterligneTexte", 2138, I32(40)},
        {"TailleMaxImage", 2142, I32(0)},
        {"QualiteJPEG", 2146, I32(85)},
        {"QualiteJPEGLot", 2150, I32(85)},
        {"QualiteComposition", 2154, I32(0)},
        {"ConvertisseurPDFUtilise", 2158, I32(0)},
        {"Reserve (4 x Int32)", 2162, Zeros(16)},
    };
    // Running end of the previous row. AccueilMasque at 0 takes 2 bytes, so the next row must
    // start at 2; a gap or overlap in the table itself is reported apart from a wrong byte in the
    // file.
    int next = 0;
    for (const FieldBytes& f : layout) {
        SCOPED_TRACE(f.field);
        EXPECT_EQ(f.offset, next) << "the table leaves a gap or overlaps";
        EXPECT_EQ(file.mid(f.offset, f.bytes.size()).toHex(' '), f.bytes.toHex(' '));
        next = f.offset + int(f.bytes.size());
    }
    // The last row starts at 2162 and holds 16 bytes, so the table accounts for the whole file.
    EXPECT_EQ(next, 2178);
}

// One row of the reading table: what is on disk, how the good record is altered first, the result
// expected from the read, and the check on the globals afterwards.
struct ReadingCase {
    const char* name;
    // Record writes the altered record whole, None leaves no file, and TooShort writes it without
    // its last byte.
    enum class File { Record, None, TooShort } file;
    // Runs before the file is written and may also create folders or markers. With None, its
    // changes to the record go nowhere.
    std::function<void(const PreferencesFile&, PreferencesFichier&)> prepare;
    PreferencesRead expected;
    std::function<void(const PreferencesFile&)> check;
};

// Each case spoils one thing in an otherwise good record, then checks what the program ends up
// using.
TEST_F(PreferencesFile, ReadingReplacesWhatCannotBeUsed) {
    using namespace mod_Declaration;
    using File = ReadingCase::File;
    const auto marker = [](const PreferencesFile& t, const char* name) { return t.commonFolder() + "/" + name; };
    const auto nothing = [](const PreferencesFile&, PreferencesFichier&) {};
    const std::vector<ReadingCase> cases = {
        {"unit index 2 reads as 0", File::Record, [](auto&, auto& p) { p.Unite = 2; }, PreferencesRead::Read,
         [](auto&) { EXPECT_EQ(IndexUnite, 0); }},
        {"resolution index above 4 reads as 0", File::Record, [](auto&, auto& p) { p.IndexDPI = 5; },
         PreferencesRead::Read, [](auto&) { EXPECT_EQ(IndexDPI, 0); }},
        {"width 0 gives the default size and page kind", File::Record,
         [](auto&, auto& p) { p.LargeurDocument = 0; p.GenrePage = 1; p.FormatGenre4 = 0; },
         PreferencesRead::Read,
         [](auto&) {
             // A width of 0 brings back more than the width: the case stored 1 and 0 for the two
             // page fields below, and they return as 4 and 5.
             EXPECT_EQ(DocLargeur, 2048);
             EXPECT_EQ(DocHauteur, 1536);
             EXPECT_EQ(GenrePage, 4);
             EXPECT_EQ(FormatGenre4, 5);
         }},
        {"a height that is not a number gives the default size", File::Record,
         [](auto&, auto& p) { p.HauteurDocument = std::numeric_limits<float>::quiet_NaN(); },
         PreferencesRead::Read, [](auto&) { EXPECT_EQ(DocHauteur, 1536); }},
        {"width 10000 is accepted", File::Record, [](auto&, auto& p) { p.LargeurDocument = 10000; },
         PreferencesRead::Read, [](auto&) { EXPECT_EQ(DocLargeur, 10000); }},
        {"width 10000.5 asks for the defaults", File::Record, [](auto&, auto& p) { p.LargeurDocument = 10000.5f; },
         PreferencesRead::PageSizeTooLarge, [](auto&) { EXPECT_EQ(DocLargeur, 2048); }},
        {"width 12000 asks for the defaults", File::Record,
         [](auto&, auto& p) { p.LargeurDocument = 12000; p.Style = 4; }, PreferencesRead::PageSizeTooLarge,
         [](auto&) {
             EXPECT_EQ(DocLargeur, 2048);
             EXPECT_EQ(DocHauteur, 1536);
             // The stored Style was 4, so 2 shows that the whole record was set aside for the
             // defaults, not just its page size.
             EXPECT_EQ(Style, 2);
         }},
        {"JPEG qualities outside 1 to 100 become 85", File::Record,
         [](auto&, auto& p) { p.QualiteJPEG = 0; p.QualiteJPEGLot = 101; }, PreferencesRead::Read,
         [](auto&) {
             EXPECT_EQ(Preferences.QualiteJPEG, 85);
             EXPECT_EQ(Preferences.QualiteJPEGLot, 85);
         }},
        {"a preview quality above 6 reads as the default 5", File::Record, [](auto&, auto& p) { p.QualitePreview = 7; },
         PreferencesRead::Read, [](auto&) { EXPECT_EQ(ResolutionAffichage, 5); }},
        {"the camera's white balance is always on after reading", File::Record,
         [](auto&, auto& p) { p.BalanceBlancsRaw = 0; }, PreferencesRead::Read,
         [](auto&) { EXPECT_EQ(BalanceBlancsRaw, vb::True); }},
        {"any non-zero guide frame reads as True", File::Record, [](auto&, auto& p) { p.RepereCadre = 5; },
         PreferencesRead::Read, [](auto&) { EXPECT_TRUE(RepereCadre); }},
        {"a padded projects folder is used trimmed", File::Record,
         [](auto& t, auto& p) { p.DossierProjets = "  " + t.makeFolder("Projets") + "   "; },
         PreferencesRead::Read, [](auto& t) { EXPECT_EQ(DossierProjets, t.home.root() + "/Projets"); }},
        {"a deleted photos folder becomes the documents folder", File::Record,
         [](auto& t, auto& p) { p.DossierPhotos = t.home.root() + "/Gone"; }, PreferencesRead::Read,
         [](auto&) {
             // The replacement goes into the working variable and the record alike, so the next
             // write doesn't store the lost folder again.
             EXPECT_EQ(DossierPhotos, qb::DocumentsFolder());
             EXPECT_EQ(Preferences.DossierPhotos, qb::DocumentsFolder());
         }},
        {"recent entries: a padded path, and NUL bytes", File::Record,
         [](auto&, auto& p) {
             // The record's list counts from 1 and the working list from 0, so entry 1 here is
             // checked as entry 0 below.
             p.FichiersRecents[1] = "/home/u/Mes images/plan.qbt";
             p.FichiersRecents[2] = QString(200, QChar(0));
         },
         PreferencesRead::Read,
         [](auto&) {
             EXPECT_EQ(FichiersRecents[0], "/home/u/Mes images/plan.qbt");
             EXPECT_EQ(NomsFichiersRecents[0], "plan.qbt");
             // A field full of NUL bytes counts as an empty entry, just like one full of spaces.
             EXPECT_EQ(FichiersRecents[1], "");
             EXPECT_EQ(NomsFichiersRecents[1], "");
         }},
        {"a file too short for the record gives the defaults", File::TooShort,
         [](auto&, auto& p) { p.Style = 4; }, PreferencesRead::NotRead,
         [](auto&) {
             // One missing byte at the end rejects the record: Style 4 was intact in the file, yet
             // the default 2 is used.
             EXPECT_EQ(Style, 2);
             EXPECT_EQ(Preferences.QualiteJPEG, 85);
             EXPECT_EQ(ResolutionAffichage, 5);
         }},
        {"no file and no installer marker: French", File::None, nothing, PreferencesRead::NotRead,
         [](auto&) {
             EXPECT_EQ(Preferences.FichierLangue, "Français.txt");
             EXPECT_EQ(Langue, 0);
         }},
        {"the English marker chooses English and is used once", File::None,
         [marker](auto& t, auto&) { WriteTestFile(marker(t, "LangueEnglish.txt"), "x"); },
         PreferencesRead::NotRead,
         [marker](auto& t) {
             EXPECT_EQ(Preferences.FichierLangue, "English.txt");
             EXPECT_EQ(Langue, 1);
             // The marker is removed once it has been applied, so it can't override a language
             // chosen later.
             EXPECT_FALSE(QFileInfo::exists(marker(t, "LangueEnglish.txt")));
         }},
        {"Spanish and German markers: Spanish first, German kept", File::None,
         [marker](auto& t, auto&) {
             WriteTestFile(marker(t, "LangueSpanish.txt"), "x");
             WriteTestFile(marker(t, "LangueDeutsch.txt"), "x");
         },
         PreferencesRead::NotRead,
         [marker](auto& t) {
             EXPECT_EQ(Preferences.FichierLangue, "Spanish.txt");
             EXPECT_EQ(Langue, 2);
             EXPECT_FALSE(QFileInfo::exists(marker(t, "LangueSpanish.txt")));
             // Only the marker that was used is removed; the other one stays on disk.
             EXPECT_TRUE(QFileInfo::exists(marker(t, "LangueDeutsch.txt")));
         }},
    };

    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset comes before prepare, and the old file is removed, so a None case can't read the
        // record of the case before it.
        ResetPreferenceState();
        QFile::remove(mod_Ouverture::PreferencesPath());
        PreferencesFichier stored = storedRecord();
        c.prepare(*this, stored);
        if (c.file == File::Record) writeRecord(stored);
        if (c.file == File::TooShort)
            WriteTestFile(mod_Ouverture::PreferencesPath(), mod_Ouverture::EncodePreferences(stored).left(2177));
        // The read must follow both the preparation and the write, as it looks at the file, the
        // folders and the markers at this moment.
        EXPECT_EQ(ReadOrApplyDefaults(), c.expected);
        c.check(*this);
    }
    // Checked once after the loop: none of the replacements above, not even a deleted folder, may
    // stop the start with a question.
    EXPECT_TRUE(dialogs.asked().empty());
}

// Nearly every value differs from its default, so a field that is dropped or swapped on the way
// shows up.
TEST_F(PreferencesFile, NonDefaultValuesSurviveAWriteAndARead) {
    using namespace mod_Declaration;
    const QString photos = makeFolder("Photos été");
    const QString projects = makeFolder("Projets");
    PreferencesFichier& p = Preferences;
    // Replaces the whole record through the reference, so it has to come before the two folder
    // setters, which store into the same record.
    p = storedRecord();
    p.AccueilMasque = vb::True;
    p.FichierLangue = "Deutsch.txt";
    ASSERT_TRUE(mod_Ouverture::SetPhotosFolder(photos));
    ASSERT_TRUE(mod_Ouverture::SetProjectsFolder(projects));
    p.TipOmbreMasque = p.TipMasqueMasque = p.InfoPanneauxVue = vb::True;
    p.Reserve4 = {1, 2, 3};
    p.OptionDessin4017 = 7;
    // Four different bytes, so a wrong byte order would be seen.
    p.Reserve6 = 0x12345678;
    p.QualiteJPEG = 70;
    p.QualiteJPEGLot = 100;
    p.QualiteComposition = 1;
    p.ConvertisseurPDFUtilise = 1;
    p.Reserve9 = {-1, 2, -3, 4};
    // From here on the working variables are set, several against the record: storedRecord made
    // this one True. The values read back are these, which shows that a write takes them over the
    // record's.
    BarreEtatVisible = 0;
    BarreOutilsVisible = vb::True;
    ReglesVisibles = 0;
    ResolutionAffichage = 6;
    GenrePage = 5;
    FormatPapier = 7;
    FormatGenre2 = 1;
    FormatGenre3 = 2;
    FormatGenre4 = 4;
    IndexUnite = 2; // stored as 2, read back as 0
    FormatGenre5 = 9;
    IndexDPI = 4;
    OrientationPage = vb::True;
    DocLargeur = 210.5f;
    DocHauteur = 297.25f;
    Style = 5;
    Reserve1 = 0;
    LissageTexte = 0;
    RepereLignesH = 3;
    RepereLignesV = 4;
    RepereCadre = true;
    RepereGouttiere = 12;
    RepereProportions = vb::True;
    InterligneTexte = 55;
    BalanceBlancsRaw = 0; // stored as 0, working copy True after reading
    TailleMaxImage = 6;
    FichiersRecents[0] = home.root() + "/Été/carte.qbt";
    // Index 8 is the ninth and last entry, so both ends of the list are covered, and the entries
    // between stay empty.
    FichiersRecents[8] = "/tmp/dernier.qbt";
    ASSERT_TRUE(mod_Ouverture::EnregistrerPreferences());
    const QByteArray written = fileBytes();
    ASSERT_EQ(written.size(), 2178);

    // Without this the checks below would pass on the values just set, even if the read did
    // nothing.
    ResetPreferenceState();
    ASSERT_EQ(mod_Ouverture::ReadPreferences(), PreferencesRead::Read);
    // The record read back writes the same bytes again.
    EXPECT_EQ(mod_Ouverture::EncodePreferences(Preferences).toHex(), written.toHex());
    EXPECT_EQ(Preferences.FichierLangue.trimmed(), "Deutsch.txt");
    // The record keeps the stored 0 while the working copy becomes True, so reading doesn't change
    // the user's file on the next encoding.
    EXPECT_EQ(Preferences.BalanceBlancsRaw, 0);
    EXPECT_EQ(Preferences.Reserve6, 0x12345678);
    EXPECT_EQ(DossierPhotos, photos);
    EXPECT_EQ(DossierProjets, projects);
    EXPECT_EQ(BarreEtatVisible, 0);
    EXPECT_EQ(BarreOutilsVisible, vb::True);
    EXPECT_EQ(ResolutionAffichage, 6) << "the preview quality the display commands chose";
    EXPECT_EQ((std::array{GenrePage, FormatPapier, FormatGenre2, FormatGenre3, FormatGenre4, FormatGenre5}),
              (std::array{5, 7, 1, 2, 4, 9}));
    // Only the working index is corrected. The record still holds 2, or the byte comparison above
    // would fail.
    EXPECT_EQ(IndexUnite, 0);
    EXPECT_EQ(IndexDPI, 4);
    EXPECT_EQ(OrientationPage, vb::True);
    // 210.5 and 297.25 have exact float values, so plain equality is right here.
    EXPECT_EQ(DocLargeur, 210.5f);
    EXPECT_EQ(DocHauteur, 297.25f);
    EXPECT_EQ(Style, 5);
    EXPECT_EQ(Reserve1, 0);
    EXPECT_EQ(LissageTexte, 0);
    EXPECT_EQ((std::array{RepereLignesH, RepereLignesV, RepereGouttiere}), (std::array{3, 4, 12}));
    EXPECT_TRUE(RepereCadre);
    // The bool is stored as -1, the same number as vb::True, not as 1.
    EXPECT_EQ(Preferences.RepereCadre, -1);
    EXPECT_EQ(RepereProportions, vb::True);
    EXPECT_EQ(InterligneTexte, 55);
    EXPECT_EQ(BalanceBlancsRaw, vb::True);
    EXPECT_EQ(TailleMaxImage, 6);
    EXPECT_EQ(FichiersRecents[0], home.root() + "/Été/carte.qbt");
    EXPECT_EQ(NomsFichiersRecents[0], "carte.qbt");
    EXPECT_EQ(FichiersRecents[8], "/tmp/dernier.qbt");
    EXPECT_EQ(FichiersRecents[4], "");
}

TEST_F(PreferencesFile, AFolderTooLongForItsFieldIsRefusedWithAMessage) {
    // The slash and 99 letters make exactly the 100 bytes of the field; the next path has 101 and
    // is one too long.
    const QString fits = "/" + QString(99, 'a');
    const QString tooLong = "/" + QString(100, 'a');
    dialogs.answerMessage(vb::vbOK);
    EXPECT_TRUE(mod_Ouverture::SetProjectsFolder(fits));
    EXPECT_FALSE(mod_Ouverture::SetProjectsFolder(tooLong));
    // One message for two calls: the path that just fits was accepted silently.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(dialogs.asked()[0].text.contains("trop long"));
    EXPECT_TRUE(dialogs.asked()[0].text.contains(tooLong));
    // A refusal leaves the earlier folder in the record and in the working copy, with no cut
    // version in either.
    EXPECT_EQ(mod_Declaration::Preferences.DossierProjets, fits);
    EXPECT_EQ(mod_Declaration::DossierProjets, fits);
}

// A path cut to its field would name some other folder or file, so one that doesn't fit is stored
// as blanks.
TEST_F(PreferencesFile, WritingNeverCutsAPathIntoAnother) {
    using namespace mod_Declaration;
    mod_Ouverture::ApplyDefaultPreferences();
    Preferences.DossierPhotos = "/" + QString(120, 'p'); // set behind the setter's back
    // 251 characters for a field of 200. The short entry after it shows that its neighbour is
    // still written in its own place.
    FichiersRecents[0] = "/" + QString(250, 'r');
    FichiersRecents[1] = "/court.qbt";
    // Cut to a byte, 300 would become 44; the default 5 must stay instead.
    ResolutionAffichage = 300; // not a byte: the field keeps its value
    dialogs.answerMessage(vb::vbOK);
    // False means that something couldn't be stored, not that there is no file: the record is
    // still written whole, as the size below shows.
    EXPECT_FALSE(mod_Ouverture::EnregistrerPreferences());
    ASSERT_EQ(dialogs.asked().size(), 1u);
    const QByteArray file = fileBytes();
    ASSERT_EQ(file.size(), 2178);
    EXPECT_EQ(file.mid(28, 100), QByteArray(100, ' '));
    // The next field starts at 128 and is untouched, so the long path didn't run over into it.
    EXPECT_EQ(file.mid(128, 100), Text(qb::DocumentsFolder(), 100));
    EXPECT_EQ(file.mid(229, 200), QByteArray(200, ' '));
    // 229 + 200 = 429, the start of the second recent entry.
    EXPECT_EQ(file.mid(429, 200), Text("/court.qbt", 200));
    EXPECT_EQ(uint8_t(file.at(228)), 5);
}

TEST_F(PreferencesFile, AWriteThatCannotReachItsFolderLeavesNothing) {
    mod_Ouverture::ApplyDefaultPreferences();
    mod_Declaration::DossierDonneesUtilisateur = home.root() + "/missing";
    EXPECT_FALSE(mod_Ouverture::EnregistrerPreferences());
    // The write must not create the missing folder, nor leave a partial file there.
    EXPECT_FALSE(QFileInfo::exists(home.root() + "/missing"));
    mod_Declaration::DossierDonneesUtilisateur.clear();
    // With no user folder set, the path is empty rather than relative to the current folder, and
    // the write below reports failure.
    EXPECT_TRUE(mod_Ouverture::PreferencesPath().isEmpty());
    EXPECT_FALSE(mod_Ouverture::EnregistrerPreferences());
}

} // namespace
