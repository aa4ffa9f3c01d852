// The libraries a few commands need are opened from their modules on first
// use. Each family, used once through its wrapper, does its work from the
// module found beside libtarnwick.so; with its module missing, the wrapper
// takes its usual "unavailable" way (nothing read, no code, no source...)
// instead of failing.
#include "platform/colour_reduction.h"
#include "platform/image_io.h"
#include "platform/library_modules.h"
#include "platform/ocr_engine.h"
#include "platform/office_text.h"
#include "platform/qr_encoder.h"
#include "platform/scanner.h"
#include "platform/spell_checker.h"
#include "support/picture_fixtures.h"
#include "support/temp_home.h"
#include "support/zip_package.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <functional>

namespace {

// One use of a family through its wrapper: true when the library did its
// work. `pret` is false when the system lacks the data the use needs.
struct Famille {
    // Name handed to qb::ModuleTable. Several entries may share one, each testing another use of
    // the same library.
    const char* module;
    // Returns false both when the library is unavailable and when its result is wrong, so one
    // function serves the working and the missing case.
    std::function<bool(const QString& dossier)> utiliser;
    // Ready by default; families that rely on dictionaries or language data installed on the
    // machine replace it.
    std::function<bool()> pret = [] { return true; };
};

// Returns the path of the written picture, or an empty string if the writing failed.
QString Ecrite(const QString& dossier, const char* nom, const QImage& image, const char* format) {
    const QString chemin = dossier + "/" + nom;
    return qbtest::EcrireImage(image, chemin, format) ? chemin : QString();
}

bool ImageDeTaille(const QImage& image, QSize taille) { return !image.isNull() && image.size() == taille; }

// Built once and shared by the tests. The uses capture nothing and get their folder as an
// argument, so nothing carries over from one test to the next.
const std::vector<Famille>& Familles() {
    static const std::vector<Famille> familles = {
        {"magick",
         [](const QString& d) {
             // With the module missing this use has to fail, so a format that Qt reads by itself
             // would not do here.
             const QString pcx = Ecrite(d, "a.pcx", qbtest::MotifCouleurs(9, 7), "pcx");
             return qb::ReadPictureSize(pcx) == QSize(9, 7) && ImageDeTaille(qb::ReadPicture(pcx), QSize(9, 7));
         }},
        {"magick",
         [](const QString& d) {
             std::vector<qb::PictureLayer> calques;
             const QString tif = Ecrite(d, "b.tif", qbtest::MotifCouleurs(6, 5), "tif");
             return qb::ReadPictureLayers(tif, calques) && calques.size() == 1 &&
                    calques[0].picture.size() == QSize(6, 5);
         }},
        {"magick",
         [](const QString& d) {
             const QString gif = d + "/c.gif";
             // Only the writing goes through the wrapper; QImage reads the result back with Qt's
             // own GIF reader.
             return qb::WriteGif(qbtest::MotifCouleurs(8, 8), gif) && QImage(gif).size() == QSize(8, 8);
         }},
        {"magick",
         [](const QString&) {
             qb::ReductionCouleurs reduction;
             reduction.Prendre(qbtest::MotifCouleurs(16, 16));
             return reduction.Reduire(2) && reduction.Rendre().size() == QSize(16, 16);
         }},
        {"raw",
         [](const QString& d) {
             const QString dng = d + "/d.dng";
             return qbtest::EcrireDngLineaire(dng, 48, 32) && qb::ReadPictureSize(dng) == QSize(48, 32) &&
                    ImageDeTaille(qb::ReadPicture(dng), QSize(48, 32));
         }},
        {"qrencode",
         [](const QString&) {
             qb::QrModules code;
             // 21 modules a side is the smallest QR symbol, which has room for these ten
             // characters at level M.
             return qb::EncodeQr("Quillobant", qb::QrLevel::M, code) == qb::QrResult::Ok && code.width == 21;
         }},
        {"archive",
         [](const QString&) {
             const QByteArray paquet = qbtest::PaquetZip({{"content.xml", "<texte/>"}});
             return office_text::EntreeZip(paquet, "content.xml", 100) == QByteArray("<texte/>");
         }},
        {"hunspell",
         [](const QString& d) {
             // The lexicon is a small text file that names the dictionary to use. It is closed
             // before Charger so that its contents are on disk.
             const QString lex = d + "/SpellUS.lex";
             QFile f(lex);
             if (!f.open(QIODevice::WriteOnly) || f.write("en_US\r\n") < 0) return false;
             f.close();
             spell_checker::Verificateur verificateur;
             // A correct word comes back as its own first suggestion. A misspelt one must have at
             // least one suggestion, and the first must differ from what was typed.
             return verificateur.Charger(lex) && verificateur.Suggestion(1, "house") == "house" &&
                    verificateur.NombreSuggestions("hosue") >= 1 && verificateur.Suggestion(1, "hosue") != "hosue";
         },
         [] {
             // The dictionary belongs to the system, not to the test, so the use is tried only
             // where it is installed.
             return QFileInfo::exists(QString::fromLatin1(spell_checker::DossierHunspell) + "/en_US.dic");
         }},
        {"tesseract",
         [](const QString& d) {
             const QString png = Ecrite(d, "e.png", qbtest::MotifCouleurs(40, 20), "png");
             ocr_engine::Moteur moteur;
             std::atomic<bool> arret{false};
             std::atomic<int32_t> progression{0};
             // The steps depend on each other: image, then language, then recognition, and the
             // first failure ends the chain. No recognised text is compared, only that recognition
             // succeeds.
             return moteur.ChargerImage(png) &&
                    moteur.Preparer("eng", 1.0) == ocr_engine::Moteur::Preparation::Faite &&
                    moteur.Reconnaitre(arret, progression);
         },
         [] { return ocr_engine::LanguesInstallees("eng"); }},
    };
    return familles;
}

class ModulesTest : public ::testing::Test {
protected:
    // Both settings reach beyond the fixture object, so they are put back here. GoogleTest runs
    // this even after a fatal assertion, which keeps a failed test from leaving modules missing
    // for the next one.
    void TearDown() override {
        qb::SetModulesMissing(false);
        qb::SetScannerDevice(nullptr);
    }
    TempHome home;
};

TEST_F(ModulesTest, EachFamilyWorksOnFirstUseFromItsModule) {
    // "sane" has no entry in Familles, so here only its table is looked up; the scanner calls are
    // exercised in the next test.
    for (const char* module : {"magick", "raw", "tesseract", "sane", "hunspell", "qrencode", "archive"})
        EXPECT_NE(qb::ModuleTable(module), nullptr) << module;
    for (const Famille& famille : Familles()) {
        SCOPED_TRACE(famille.module);
        // A family whose data is not installed is passed over without marking the test as skipped.
        if (!famille.pret()) continue;
        EXPECT_TRUE(famille.utiliser(home.root()));
    }
}

TEST_F(ModulesTest, AMissingModuleTakesTheWrappersUnavailableWay) {
    // This must hold even if an earlier test in the same process has already opened the modules.
    qb::SetModulesMissing(true);
    for (const Famille& famille : Familles()) {
        SCOPED_TRACE(famille.module);
        // Checked before pret, because the table must be null whether or not the family's data is
        // installed.
        EXPECT_EQ(qb::ModuleTable(famille.module), nullptr);
        if (!famille.pret()) continue;
        EXPECT_FALSE(famille.utiliser(home.root()));
    }
    // Without SANE's module the scanner lists no source: the program's "no
    // scanner" message, not a crash.
    qb::SetScannerDevice(qb::MakeSaneScanner(1));
    // Each scanner call is made regardless of the one before, so each has to cope alone with
    // having no source.
    EXPECT_FALSE(qb::ScannerAvailable());
    EXPECT_FALSE(qb::SelectScannerSource());
    EXPECT_TRUE(qb::AcquireFromScanner().isNull());
    // Qt's own readers still read what they know.
    const QString png = Ecrite(home.root(), "f.png", qbtest::MotifCouleurs(5, 4), "png");
    // The modules are still marked missing at this point.
    EXPECT_TRUE(ImageDeTaille(qb::ReadPicture(png), QSize(5, 4)));
}

TEST_F(ModulesTest, AModuleThatIsNotThereIsNull) {
    EXPECT_EQ(qb::ModuleTable("absent"), nullptr);
    // The second request checks that a failed first lookup still leaves a null answer.
    EXPECT_EQ(qb::ModuleTable("absent"), nullptr);
}

} // namespace
