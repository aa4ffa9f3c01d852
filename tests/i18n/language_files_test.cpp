// The language files shipped in resources/Langue are generated from
// i18n/captions.tsv; these tests keep the two from drifting apart and read
// the shipped files as the program does.
#include "core/state_preferences.h"
#include "i18n/mod_Chargement.h"
#include "i18n/state_captions.h"
#include "platform/dialogs.h"
#include "support/temp_home.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <utility>

namespace {

const QString kResources = QStringLiteral(QB_SOURCE_RESOURCES);
const QString kScript = kResources + QStringLiteral("/../scripts/make-language-files.py");

struct Language {
    const char16_t* name;
    int code;
};

const Language kLanguages[] = {
    {u"Français", 0},
    {u"English", 1},
    {u"Spanish", 2},
    {u"Deutsch", 3},
};

QString FileName(const Language& l) { return QString::fromUtf16(l.name) + QStringLiteral(".txt"); }

TEST(LanguageFilesTest, ShippedFilesMatchTheCaptionTable) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess python;
    python.start(QStringLiteral("python3"), {kScript, QStringLiteral("--out"), out.path()});
    ASSERT_TRUE(python.waitForFinished(60000)) << python.errorString().toStdString();
    ASSERT_EQ(python.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();

    for (const Language& l : kLanguages) {
        const QByteArray generated = ReadTestFile(out.path() + "/" + FileName(l));
        const QByteArray shipped = ReadTestFile(kResources + "/Langue/" + FileName(l));
        ASSERT_FALSE(generated.isEmpty()) << FileName(l).toStdString();
        EXPECT_TRUE(generated == shipped) << FileName(l).toStdString()
                                          << " differs: run scripts/make-language-files.py";
    }
}

class ShippedLanguageTest : public ::testing::Test {
protected:
    TempHome home;
    qb::DialogScript dialogs;

    void SetUp() override {
        for (const Language& l : kLanguages)
            ASSERT_TRUE(WriteTestFile(home.programFolder() + "/Langue/" + FileName(l),
                                      ReadTestFile(kResources + "/Langue/" + FileName(l))));
    }
    void TearDown() override {
        mod_Declaration::Captions.clear();
        mod_Declaration::Langue = 0;
    }

    std::vector<QString> Load(const Language& l) {
        mod_Declaration::Captions.clear();
        EXPECT_TRUE(mod_Chargement::ChargerLangue(QString::fromUtf16(l.name)));
        EXPECT_EQ(mod_Declaration::Langue, l.code);
        EXPECT_TRUE(dialogs.asked().empty());
        return mod_Declaration::Captions;
    }
    // A language as the program holds it once its main window has loaded:
    // captions 900 to 1150 are then the file's 1700 to 1950.
    std::vector<QString> LoadAfterStartUp(const Language& l) {
        Load(l);
        EXPECT_TRUE(mod_Chargement::RenumberCaptionsAfterLoad());
        return mod_Declaration::Captions;
    }
    // In every shipped language, the two captions of each pair read alike.
    void ExpectPairesEgales(std::initializer_list<std::pair<int, int>> paires) {
        for (const Language& l : kLanguages) {
            SCOPED_TRACE(FileName(l).toStdString());
            const std::vector<QString> captions = Load(l);
            ASSERT_GE(captions.size(), 2051u);
            for (const auto& [a, b] : paires) EXPECT_EQ(captions[size_t(a)], captions[size_t(b)]) << "caption " << a;
        }
    }
};

TEST_F(ShippedLanguageTest, EveryLanguageLoadsWithTheSameCaptions) {
    const std::vector<QString> french = Load(kLanguages[0]);
    ASSERT_GE(french.size(), 2051u);
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(FileName(l).toStdString());
        const std::vector<QString> captions = Load(l);
        ASSERT_EQ(captions.size(), french.size());
        // A caption written in one language is written in all of them.
        for (size_t n = 0; n < captions.size(); ++n)
            EXPECT_EQ(captions[n].isEmpty(), french[n].isEmpty()) << "caption " << n;
        // The start-up messages, the welcome window and the settings dialogs.
        for (int n : {54, 59, 80, 195, 196, 198, 222, 223, 361, 605, 606, 607, 611, 612, 613, 614, 616, 617, 643,
                      644, 645, 646, 647, 648, 651, 653, 654, 655, 656, 658, 660, 747, 748, 880, 881, 882})
            EXPECT_FALSE(captions[size_t(n)].isEmpty()) << "caption " << n;
        EXPECT_TRUE(mod_Chargement::RenumberCaptionsAfterLoad());
    }
}

TEST_F(ShippedLanguageTest, FrenchKeepsTheWindowsDesignTexts) {
    const std::vector<QString> fr = Load(kLanguages[0]);
    EXPECT_EQ(fr[645], QStringLiteral("Ouvrir une page blanche en choisissant un format et des repères"));
    EXPECT_EQ(fr[647], QStringLiteral("Créer une composition (document, flyer, affiche etc.) en utilisant un modèle"));
    EXPECT_EQ(fr[655], QStringLiteral("Régler simplement une photo (luminosité, contraste, couleur, etc.)"));
    EXPECT_EQ(fr[747], QStringLiteral("Démarrer directement"));
    EXPECT_EQ(fr[880], QStringLiteral("Ouvrir une photo  :"));
    EXPECT_EQ(fr[882], QStringLiteral("Remplacer l'image existante"));
    EXPECT_EQ(fr[611], QStringLiteral("Préférences"));
    EXPECT_EQ(fr[612], QStringLiteral("Dossiers au démarrage"));

    const std::vector<QString> de = Load(kLanguages[3]);
    EXPECT_EQ(de[606], QStringLiteral("Übernehmen"));
    const std::vector<QString> es = Load(kLanguages[2]);
    EXPECT_EQ(es[644], QStringLiteral("¿Qué desea hacer?"));
}

// The quick-access menu's entries (captions 1048 to 1062, quick access 1 to
// 15) open a filter, a brush or a tool of picture editing: each entry bears
// the name that filter, brush or tool has in its own menu or bar.
TEST_F(ShippedLanguageTest, TheQuickAccessEntriesBearTheNamesOfWhatTheyOpen) {
    ExpectPairesEgales({
        {1048, 1335}, // brightness and contrast filter
        {1049, 1336}, // colour balance filter
        {1050, 1337}, // gamma and colours filter
        {1051, 887},  // healing brush
        {1052, 1273}, // red-eye brush
        {1053, 1271}, // clone stamp
        {1056, 1302}, // mixing palette
        {1057, 1457}, // cut-out tool
        {1058, 1025}, // 3D effect
        {1060, 1459}, // bevel tool
        {1061, 1272}, // warp brush
        {1062, 1046}, // the picture as it was opened (command 2051)
    });
}

// The hidden bar's fill kinds (1412 to 1416, captions 1514 to 1518) apply the
// kinds the tool-options list 9100 names (captions 1211 to 1215), and the path
// pop-up's 1915 sets the even-odd fill that the freehand bar's box names.
TEST_F(ShippedLanguageTest, TheFillEntriesBearTheNamesOfTheirTwins) {
    ExpectPairesEgales({{1514, 1211}, {1515, 1212}, {1516, 1213}, {1517, 1214}, {1518, 1215}, {1682, 1642}});
}

// The messages and names the program asks for by number once the table is
// loaded, each written in every language: a blank one shows an empty box.
TEST_F(ShippedLanguageTest, TheMessagesAndNamesAskedByNumberAreWritten) {
    const struct {
        int numero;
        const char* usage;
    } cas[] = {
        {37, "a picture fill on a text: keep it a text?"},
        {50, "a colour on a picture: make it a rectangle?"},
        {61, "a gradient on several objects"},
        {62, "a picture fill on several objects"},
        {63, "a transparency gradient on several objects"},
        {70, "a fill on a locked object"},
        {197, "a point added off the outline"},
        {224, "the opacity slider on a picture"},
        {225, "the opacity slider on a picture, second line"},
        {563, "picture editing entered on a text"},
        {854, "the name of a calligraphic stroke"},
        {855, "the name of a freehand stroke"},
        {857, "the name of a shape made from the pixel selection"},
        {942, "a changed mask would replace the saved one"},
        {449, "the notice of the transparent layer made for picture editing"},
        {957, "a changed mask: save it?"},
        {978, "a blend shown as the layer is edited"},
        {979, "a blend shown as the layer is edited, second line"},
    };
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(FileName(l).toStdString());
        const std::vector<QString> captions = LoadAfterStartUp(l);
        ASSERT_EQ(captions.size(), size_t(mod_Chargement::CaptionCountAfterLoad));
        for (const auto& c : cas)
            EXPECT_FALSE(captions[size_t(c.numero)].trimmed().isEmpty()) << "caption " << c.numero << ": " << c.usage;
    }
}

// Every caption the program's sources read by a fixed number with no design
// text to fall back on is written in every language once the table is
// loaded: a blank one shows an empty message or notice.
TEST_F(ShippedLanguageTest, EveryCaptionTheSourcesReadWithoutAFallbackIsWritten) {
    const QString racine = QDir::cleanPath(kResources + QStringLiteral("/.."));
    const QRegularExpression lecture(QStringLiteral("CaptionOuVide\\((\\d+)\\)"));
    std::set<int> numeros;
    QDirIterator fichiers(racine, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (fichiers.hasNext()) {
        const QString chemin = fichiers.next();
        const QString relatif = chemin.mid(racine.size() + 1);
        if (relatif.startsWith(QStringLiteral("build")) || relatif.startsWith(QStringLiteral("tests/"))) continue;
        const QString texte = QString::fromUtf8(ReadTestFile(chemin));
        for (auto m = lecture.globalMatch(texte); m.hasNext();) numeros.insert(m.next().captured(1).toInt());
    }
    ASSERT_GT(numeros.size(), 50u) << "the sources were not found under " << racine.toStdString();
    // Captions 900 to 1150 are read from the file's 1700 to 1950 once the
    // main window has loaded; the others read the file's own line.
    const auto ecrite = [](const std::vector<QString>& captions, int n) {
        return size_t(n) < captions.size() && !captions[size_t(n)].trimmed().isEmpty();
    };
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(FileName(l).toStdString());
        const std::vector<QString> fichier = Load(l);
        const std::vector<QString> chargees = LoadAfterStartUp(l);
        for (const int n : numeros)
            EXPECT_TRUE(n >= 900 && n <= 1150 ? ecrite(chargees, n) : ecrite(fichier, n)) << "caption " << n;
    }
}

// The tool-options list 4100 offers the transparency kinds 0 to 5 (captions
// 376 to 381) that the context menu's 1421 to 1426 apply (captions 1523 to 1528).
TEST_F(ShippedLanguageTest, TheTransparencyListNamesTheKindsOfTheContextMenu) {
    ExpectPairesEgales({{376, 1523}, {377, 1524}, {378, 1525}, {379, 1526}, {380, 1527}, {381, 1528}});
    const std::vector<QString> fr = Load(kLanguages[0]);
    for (int n = 376; n <= 381; ++n) EXPECT_FALSE(fr[size_t(n)].isEmpty()) << "caption " << n;
}

// The canvas draws its drawing tools' hints in 8-point Arial, each in a box
// 400 units wide and 20 high: a hint that wraps has its second line cut off.
TEST_F(ShippedLanguageTest, TheCanvasHintsFitOnOneLine) {
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(8);
    QImage canvas(1, 1, QImage::Format_ARGB32_Premultiplied);
    const QFontMetricsF mesure(police, &canvas);
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(FileName(l).toStdString());
        const std::vector<QString> captions = LoadAfterStartUp(l);
        ASSERT_EQ(captions.size(), size_t(mod_Chargement::CaptionCountAfterLoad));
        // The path-cut hint, the pen's next-node hint (also the arc tool's),
        // the shape tools' Shift hint and the arc tool's three hints, as
        // numbered once the table is loaded.
        for (int n : {1086, 1087, 1088, 1089, 1090, 1091}) {
            const QString& hint = captions[size_t(n)];
            EXPECT_FALSE(hint.isEmpty()) << "caption " << n;
            EXPECT_LE(mesure.horizontalAdvance(hint), 400.0) << "caption " << n << ": " << hint.toStdString();
        }
    }
}

} // namespace
