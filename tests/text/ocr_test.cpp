// Reading the text of a picture object: the accent repair, the engine's
// handles and background run, and the hidden window from the command to the
// new text frame, its failures and its release.
#include "text_fixture.h"

#include "core/MTConnector.h"
#include "core/state_preferences.h"
#include "core/state_startup.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "platform/not_built.h"
#include "platform/ocr_engine.h"
#include "support/temp_home.h"
#include "text/frm_OCR.h"
#include "text/mod_OCR.h"
#include "text/ocr_moteur.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <algorithm>
#include <string>
#include <vector>

using namespace text_tests;

namespace {

// A white picture holding the lines in DejaVu Sans, black.
QImage Page(const QStringList& lignes, QSize taille, int pixels = 40) {
    QImage image(taille, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont police(QStringLiteral("DejaVu Sans"));
    // The size is set in pixels, so the height of the letters in the picture does not depend on
    // any screen resolution.
    police.setPixelSize(pixels);
    p.setFont(police);
    p.setPen(Qt::black);
    // The point given to drawText is the left end of the baseline. Lines are one and a half letter
    // sizes apart: at 40 pixels the baselines fall at 90, 150, 210. At 36 pixels the 24th falls at
    // 30 + 54 * 24 = 1326, inside a picture 1600 high.
    for (int k = 0; k < lignes.size(); ++k) p.drawText(QPoint(30, 30 + pixels * 3 / 2 * (k + 1)), lignes[k]);
    return image;
}

// Trims both ends and turns each run of white space into one space, so that a comparison depends
// on the words read and not on line ends or spacing.
QString Normaliser(const QString& s) { return s.simplified(); }

// Tests that need the engine to read a page skip themselves when this is false.
bool DonneesAnglaises() { return ocr_engine::LanguesInstallees(QStringLiteral("eng")); }

// Runs each job at once on the worker, as frm_OCR's own job does.
class Proprietaire : public MTConnectorEvents {
public:
    // Both arguments are ignored: the call itself is the order to run the job. Without an engine
    // the call does nothing, so the pointer has to be set before a background run is asked for.
    void MTC_ThreadCallUs(int32_t, int32_t) override {
        if (moteur) moteur->ExecuterReconnaissance();
    }
    // Not owned. The engine is built after the connector, which itself needs this object, so the
    // pointer can only be filled in afterwards.
    MoteurOCR* moteur = nullptr;
};

class OCRTest : public TexteTest {
protected:
    void SetUp() override {
        TexteTest::SetUp();
        // Saved because the interface language is global state shared with other tests. Language 1
        // is the one whose default recognition language is "eng" alone, the data these tests look
        // for.
        langue_ = D::Langue;
        D::Langue = 1;
        qb::SetNotBuiltJournal(&journal_);
    }
    void TearDown() override {
        // Detached first: the journal is a member of this fixture, and nothing may write to it
        // once the fixture is gone.
        qb::SetNotBuiltJournal(nullptr);
        // A test that failed halfway may leave its window open. It is unloaded, and pending events
        // are delivered, while the test's language and document are still in place.
        frm_OCR::Decharger();
        QCoreApplication::processEvents();
        D::Langue = langue_;
        TexteTest::TearDown();
    }

    // A picture object whose file holds the picture, made current.
    int32_t ObjetImage(const QImage& image) {
        // The number of objects before the insertion is also the index of the new one, so the
        // pictures of one test get different file names as the list grows.
        const QString chemin = home_.root() + QStringLiteral("/image%1.png").arg(D::Objets.size());
        EXPECT_TRUE(image.save(chemin));
        ObjetDessin o;
        o.TypeObjet = object_kinds::GenreImage;
        o.Utilise = o.Visible = vb::True;
        o.FichierImage = chemin;
        D::Objets.push_back(o);
        D::ObjetCourant = int32_t(D::Objets.size()) - 1;
        return D::ObjetCourant;
    }

    // Runs the command and waits (polling the window's timer) until the window is gone.
    void Reconnaitre() {
        // The command returns while the recognition is still running. The end is seen only by the
        // window's instance becoming null.
        mod_OCR::LancerOCR();
        const QDeadlineTimer fin(60000);
        while (frm_OCR::Instance() && !fin.hasExpired()) {
            // The window's timer fires only from the event loop, so sleeping alone would never let
            // the recognition finish.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(5);
        }
        // A fatal assertion in a helper leaves the helper only: the calling test goes on to its
        // next line.
        ASSERT_EQ(frm_OCR::Instance(), nullptr) << "the recognition never ended";
        QCoreApplication::processEvents();
    }

    // Checks the frames a run asked the document import for: the new text
    // objects, or, while the import is not built, its reports (which a
    // release build does not keep).
    void AttendreCadres(size_t objetsAvant, int32_t attendus, const std::string& quoi = {}) {
        // The journal is emptied after the count, so a test that runs the command twice counts the
        // imports of each run separately.
        const auto importations = std::count(journal_.begin(), journal_.end(), std::string("ImporterDocument"));
        journal_.clear();
        // A frame counts whether it shows as a new object or as a report. With one object before
        // and after and one "ImporterDocument" in the journal, the sum is 0 + 1 = 1.
        const int32_t demandes = int32_t(D::Objets.size() - objetsAvant) + int32_t(importations);
#ifdef QB_RELEASE
        // With neither an object nor a report, a release build cannot tell an import that is not
        // built from one never asked for, so nothing is checked, even when a frame was expected.
        if (demandes == 0 && D::Objets.size() == objetsAvant) return;
#endif
        EXPECT_EQ(demandes, attendus) << quoi;
    }

    static QString TexteDe(const ObjetDessin& o) {
        QString s;
        for (const RunTexte& r : o.Runs) s += r.Texte;
        return s;
    }

    TempHome home_;
    std::vector<std::string> journal_;

private:
    int32_t langue_ = 0;
};

TEST(XML2Accent, RepairsTheSmallLettersOfTheTableAndNothingElse) {
    struct Cas {
        QString entree;
        QString sortie;
    };
    // An accented letter takes two bytes in UTF-8, and read one character per byte "é" (C3 A9)
    // becomes "Ã©". The second halves of "à" and "í" are a no-break space and a soft hyphen,
    // written as escapes because they cannot be seen in the source.
    for (const Cas& c : std::vector<Cas>{
             {QStringLiteral("Ã©tÃ©"), QStringLiteral("été")},
             {QStringLiteral("Ã\u00A0 la"), QStringLiteral("à la")},
             {QStringLiteral("Ã\u00ADcono"), QStringLiteral("ícono")},
             {QStringLiteral("Ã¨Ã§Ã¢ÃªÃ´Ã¼Ã«Â©Ã¬Ã®Ã¯Ã±Ã²Ã³ÃµÃ¹ÃºÃ»Ã½Ã¿Ã¦Ã£Ã¤Ã¥"),
              QStringLiteral("èçâêôüë©ìîïñòóõùúûýÿæãäå")},
             // Capitals and pairs outside the table stay as they are.
             {QStringLiteral("Ã‰tÃ© Ã€ Ã¡ Ãx"), QStringLiteral("Ã‰té Ã€ Ã¡ Ãx")},
             {QStringLiteral("plain"), QStringLiteral("plain")},
         })
        EXPECT_EQ(frm_OCR::XML2Accent(c.entree), c.sortie) << c.entree.toStdString();
}

TEST_F(OCRTest, RecognisedLinesBecomeParagraphsATabASpaceAndNoFinalMark) {
    // What the window hands to the plain-text insertion of the new frame.
    const int32_t n = Cadre(QRectF(10, 10, 600, 300), {{QString()}});
    D::ObjetCourant = n;
    // The accents are repaired before the insertion. The line feed between the two lines ends up
    // as the mark "¤", while the one at the end leaves nothing.
    mod_Texte::InsererTexteBrut(n, frm_OCR::XML2Accent(QStringLiteral("Un\tdeux\nÃ©tÃ©\n")));
    EXPECT_EQ(TexteDe(Objet(n)), QStringLiteral("Un deux¤été"));
}

TEST_F(OCRTest, TheEngineRunsInTheBackgroundReportsProgressAndStopsOnRequest) {
    if (!DonneesAnglaises()) GTEST_SKIP() << "no English language data";
    QStringList lignes;
    // Enough text to keep the engine busy while the test polls it: a page read too quickly would
    // leave nothing to stop.
    for (int k = 0; k < 24; ++k) lignes << QStringLiteral("Line %1 of a page that takes the engine a while to read").arg(k);
    const QString chemin = home_.root() + "/page.png";
    ASSERT_TRUE(Page(lignes, QSize(1600, 1600), 36).save(chemin));

    Proprietaire proprietaire;
    MTConnector connecteur(proprietaire);
    connecteur.StartThread();
    MoteurOCR moteur(connecteur, 1);
    proprietaire.moteur = &moteur;
    int32_t cfg = 0, ocr = 0, img = 0;
    EXPECT_EQ(moteur.Img_LoadFile(3, chemin), MoteurOCR::Erreur) << "no handle before the engine starts";
    moteur.Engine_Initialize();
    // Each handle is made from the one before: configuration, then engine, then picture.
    ASSERT_EQ(moteur.Cfg_Create(cfg), MoteurOCR::Reussi);
    ASSERT_EQ(moteur.Ocr_Create(cfg, ocr), MoteurOCR::Reussi);
    ASSERT_EQ(moteur.Img_Create(ocr, img), MoteurOCR::Reussi);
    // The same call succeeds below, once the picture is loaded and the range 0 to 111 has been
    // run.
    EXPECT_EQ(moteur.Img_OCR(img, 112, 255, MoteurOCR::EnFond), MoteurOCR::Erreur) << "nothing prepared yet";
    ASSERT_EQ(moteur.Img_LoadFile(img, chemin), MoteurOCR::Reussi);
    int32_t l = 0, h = 0;
    ASSERT_EQ(moteur.Img_GetSize(img, l, h), 0);
    EXPECT_EQ(QSize(l, h), QSize(1600, 1600));
    ASSERT_EQ(moteur.Img_OCR(img, 0, 111, MoteurOCR::ATout), MoteurOCR::Reussi);
    ASSERT_EQ(moteur.Img_OCR(img, 112, 255, MoteurOCR::EnFond), MoteurOCR::Reussi);
    // The state is already "in progress" when the background call returns, whether or not the
    // worker has taken up the job.
    EXPECT_EQ(moteur.Img_OCR(img, 0, 0, MoteurOCR::Interroger), MoteurOCR::EnCours);
    EXPECT_EQ(moteur.Img_Destroy(img), MoteurOCR::Erreur) << "never released under the running job";
    // Stopped once the words are being read.
    const QDeadlineTimer fin(60000);
    while (moteur.Img_OCR(img, 0, 0, MoteurOCR::Progression) == 0 && !fin.hasExpired()) QThread::msleep(2);
    // If the wait above ran out of time, progress is still 0 here and the next check fails.
    const int32_t progression = moteur.Img_OCR(img, 0, 0, MoteurOCR::Progression);
    EXPECT_GT(progression, 0);
    EXPECT_LT(progression, 100);
    // Without this check a page already finished would make the stop request below prove nothing.
    ASSERT_EQ(moteur.Img_OCR(img, 0, 0, MoteurOCR::Interroger), MoteurOCR::EnCours) << "the page was read too fast";

    moteur.Img_OCR(img, 0, 0, MoteurOCR::Arreter);
    // The thread is ended before the engine is told that its worker is done. Only after both is
    // the state read again and the picture released.
    connecteur.EndThread();
    moteur.WorkerTermine();
    EXPECT_EQ(moteur.Img_OCR(img, 0, 0, MoteurOCR::Interroger), MoteurOCR::Reussi);
    // A stopped run also answers Reussi when polled, so this flag is what tells it from a page
    // read to its end.
    EXPECT_TRUE(moteur.Arrete()) << "the run ended on the stop request, before the page was read";
    EXPECT_EQ(moteur.Img_Destroy(img), MoteurOCR::Reussi);
    EXPECT_EQ(moteur.Engine_Uninitialize(), MoteurOCR::Reussi);
}

TEST_F(OCRTest, SmallPicturesAreScaledUpOnlyWithAutoScale) {
    // The connector's thread is never started: options and scale are worked out without a job.
    Proprietaire proprietaire;
    MTConnector connecteur(proprietaire);
    MoteurOCR moteur(connecteur, 1);
    int32_t cfg = 0;
    moteur.Engine_Initialize();
    moteur.Cfg_Create(cfg);
    EXPECT_DOUBLE_EQ(moteur.Echelle(QSize(400, 100)), 1.0);
    ASSERT_EQ(moteur.Cfg_SetOption(cfg, 0, "ImgAlizer/AutoScale", "1"), MoteurOCR::Reussi);
    ASSERT_EQ(moteur.Cfg_SetOption(cfg, 0, "ImgAlizer/ScaleFactor", "1.0"), MoteurOCR::Reussi);
    // The three sizes show both limits: 100 x 50 stops at 3, 1600 x 1200 stays at 1, and 500 x 100
    // falls between them with 2.
    EXPECT_DOUBLE_EQ(moteur.Echelle(QSize(500, 100)), 2.0);
    EXPECT_DOUBLE_EQ(moteur.Echelle(QSize(100, 50)), 3.0) << "at most three times";
    EXPECT_DOUBLE_EQ(moteur.Echelle(QSize(1600, 1200)), 1.0);
    EXPECT_EQ(moteur.Cfg_SetOption(cfg, 0, "ImgAlizer/ScaleFactor", "-2"), MoteurOCR::Erreur);
}

TEST_F(OCRTest, DefaultLanguagesFollowTheInterfaceLanguage) {
    EXPECT_EQ(LanguesParDefaut(0), "fra+eng");
    EXPECT_EQ(LanguesParDefaut(1), "eng");
    EXPECT_EQ(LanguesParDefaut(2), "spa+eng");
    EXPECT_EQ(LanguesParDefaut(3), "deu+eng");
    EXPECT_EQ(LanguesParDefaut(4), "eng");
    EXPECT_FALSE(ocr_engine::LanguesInstallees("../eng")) << "a language is a plain name, never a path";
    // One missing language is enough to refuse the whole list.
    EXPECT_FALSE(ocr_engine::LanguesInstallees("eng+zzz"));
}

TEST_F(OCRTest, ALineOfTextMakesOneFrameEachRunAndTheClipboardStays) {
    if (!DonneesAnglaises()) GTEST_SKIP() << "no English language data";
    QGuiApplication::clipboard()->setText(QStringLiteral("what the user copied"));
    const QString ligne = QStringLiteral("The quick brown fox jumps over the lazy dog");
    ObjetImage(Page({ligne}, QSize(1100, 120)));
    qb::DialogScript dialogs;
    for (int run = 0; run < 2; ++run) {
        const int32_t image = D::ObjetCourant;
        const size_t avant = D::Objets.size();
        Reconnaitre();
        AttendreCadres(avant, 1, "run " + std::to_string(run));
        // The words can be compared only where the import really made a frame; otherwise the count
        // above is the whole check.
        if (D::Objets.size() > avant) {
            EXPECT_EQ(Normaliser(TexteDe(D::Objets.back())), ligne);
        }
        // The picture is made current again so that the second run reads it and not whatever the
        // first run left current.
        D::ObjetCourant = image;
    }
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("what the user copied"));
    EXPECT_FALSE(D::Occupe);
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilSelection);
}

TEST_F(OCRTest, APictureWithoutTextMakesNoFrame) {
    if (!DonneesAnglaises()) GTEST_SKIP() << "no English language data";
    ObjetImage(Page({}, QSize(600, 300)));
    const size_t avant = D::Objets.size();
    Reconnaitre();
    AttendreCadres(avant, 0);
}

TEST_F(OCRTest, FailedStartsSayWhyReleaseTheEngineAndMakeNoFrame) {
    if (!DonneesAnglaises()) GTEST_SKIP() << "no English language data";
    struct Cas {
        const char* quoi;
        QByteArray options; // Config.dat of the program folder
        bool fichierLisible;
        QString message;
    };
    const QString absentes = captions_propres::Texte(captions_propres::LanguesOCRAbsentes).arg("zzz");
    for (const Cas& c : std::vector<Cas>{
             {"unreadable picture file", {}, false, QStringLiteral("Erreur de chargement")},
             {"missing language data", "# languages\nlangue zzz\n", true, absentes},
         }) {
        // Written for each case, so the first one runs with an empty file and the second does not
        // depend on what came before.
        WriteTestFile(home_.programFolder() + "/Config.dat", c.options);
        const int32_t n = ObjetImage(Page({"Some words"}, QSize(400, 100)));
        // The file is spoilt after the object is made: the object still looks like a picture, and
        // only loading it fails.
        if (!c.fichierLisible) WriteTestFile(Objet(n).FichierImage, "not a picture");
        qb::DialogScript dialogs;
        dialogs.answerMessage(vb::vbOK);
        const size_t avant = D::Objets.size();
        // Called directly and not through Reconnaitre, because a failed start must have released
        // the window by the time the command returns.
        mod_OCR::LancerOCR();
        EXPECT_EQ(frm_OCR::Instance(), nullptr) << c.quoi << ": the engine is released at once";
        ASSERT_EQ(dialogs.asked().size(), 1u) << c.quoi;
        EXPECT_EQ(dialogs.asked()[0].text, c.message) << c.quoi;
        AttendreCadres(avant, 0, c.quoi);
    }
}

TEST_F(OCRTest, OptionsComeOnlyFromTheProgramFolder) {
    if (!DonneesAnglaises()) GTEST_SKIP() << "no English language data";
    // A Config.dat in the working folder configures nothing.
    const QString ici = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(home_.root()));
    // If this file were read, the unknown language would bring up the missing data message and no
    // frame would be made.
    WriteTestFile(home_.root() + "/Config.dat", "langue zzz\n");
    ObjetImage(Page({"Words"}, QSize(300, 100)));
    qb::DialogScript dialogs;
    const size_t avant = D::Objets.size();
    Reconnaitre();
    // Restored before the checks, so a failed one cannot leave later tests in this test's folder.
    QDir::setCurrent(ici);
    EXPECT_TRUE(dialogs.asked().empty());
    AttendreCadres(avant, 1);
}

TEST_F(OCRTest, ANonPictureObjectIsNotRead) {
    D::ObjetCourant = Cadre(QRectF(10, 10, 200, 100), {{QStringLiteral("text")}});
    qb::DialogScript dialogs;
    const size_t avant = D::Objets.size();
    mod_OCR::LancerOCR();
    EXPECT_EQ(frm_OCR::Instance(), nullptr);
    EXPECT_TRUE(dialogs.asked().empty());
    AttendreCadres(avant, 0);
}

TEST_F(OCRTest, ClosingTheMainWindowDuringTheRecognitionStopsTheEngine) {
    if (!DonneesAnglaises()) GTEST_SKIP() << "no English language data";
    QStringList lignes;
    for (int k = 0; k < 24; ++k) lignes << QStringLiteral("Line %1 of a page that takes the engine a while to read").arg(k);
    ObjetImage(Page(lignes, QSize(1600, 1600), 36));
    auto fenetre = std::make_unique<QWidget>();
    // Loaded without the command, to give the window a parent that the test itself can destroy.
    frm_OCR::Charger(fenetre.get())->InitialiserOCR();
    frm_OCR* ocr = frm_OCR::Instance();
    ASSERT_NE(ocr, nullptr);
    ASSERT_TRUE(ocr->Reconnaissant());
    // No events are processed between the start and the destruction, so the window's timer has no
    // chance to end the recognition by itself.
    EXPECT_FALSE(ocr->ReconnaissanceTerminee());
    const size_t avant = D::Objets.size();
    QElapsedTimer montre;
    montre.start();
    fenetre.reset(); // takes its children, the hidden window and its engine
    // The time taken to stop is recorded in the test report but not judged, as it depends on the
    // machine.
    RecordProperty("stop_ms", std::to_string(montre.elapsed()));
    EXPECT_EQ(frm_OCR::Instance(), nullptr);
    // Delivers whatever the destroyed window left in the queue before checking that no late import
    // was asked for.
    QCoreApplication::processEvents();
    AttendreCadres(avant, 0);
}

} // namespace
