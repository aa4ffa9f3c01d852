/*
 * Checks how picture files become objects on the page: the pixel budget, the frame on the page,
 * adding, replacing, the choice by file ending, and layered pictures. The fixture gives a test a
 * temporary home and resets shared state in mod_Declaration; the test then writes a picture file,
 * passes it to an opener and looks at d::Objets, the temporary folder and the recorded dialogs.
 * Slot 0 of d::Objets is a filler, so the first picture lands at index 1. A refusal is announced
 * by a deferred message, so the event loop has to run before the dialogs are read.
 */
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "canvas/state_view.h"
#include "document/ObjetDessin.h"
#include "document/mod_Fichier.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "io/mod_OuverturePhotoRetouche.h"
#include "io/mod_PSD.h"
#include "pdf/frm_Done.h"
#include "io/state_io.h"
#include "platform/dialogs.h"
#include "platform/gdip_matrix.h"
#include "platform/image_io.h"
#include "support/numbered_captions.h"
#include "support/picture_fixtures.h"
#include "support/temp_home.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QImageWriter>
#include <QTransform>

namespace {

namespace d = mod_Declaration;
namespace op = mod_OuverturePhotoRetouche;

// Both sides shrink by the square root of budget over pixel count and are rounded to the nearest
// integer. For 6000 x 4000 the factor is sqrt(16 / 24) = 0.8165, which gives 4899 x 3266. That is
// 16,000,134 pixels, so rounding can pass the budget by a little.
TEST(PictureBudgetTest, LargePicturesKeepTheBudgetsPixelCount) {
    struct Cas {
        int w, h;
        int64_t budget;
        QSize attendu;
    };
    const Cas cas[] = {
        {6000, 4000, 16'000'000, {4899, 3266}},
        {20000, 10000, 16'000'000, {5657, 2828}},
        {4000, 4000, 16'000'000, {4000, 4000}}, // exactly the budget: kept
        {1000, 800, 6'000'000, {1000, 800}},
    };
    for (const Cas& c : cas) EXPECT_EQ(op::TailleDansBudget(c.w, c.h, c.budget), c.attendu) << c.w << "x" << c.h;
    // The setting is a code, not a count of millions: 1 gives 16 million and 0 gives 100 million.
    EXPECT_EQ(op::BudgetPixels(1), 16'000'000);
    EXPECT_EQ(op::BudgetPixels(6), 6'000'000);
    EXPECT_EQ(op::BudgetPixels(0), 100'000'000);
}

// One side is matched to the page and the other follows the picture's proportions; the frame is
// centred on the reference screen and raised by 10. For 1024 x 768 on a 1280 x 960 page, left is
// (1920 - 1280) / 2 = 320 and top is (1200 - 960) / 2 - 10 = 110. A square goes by the height. The
// side that follows is not held to the page: 538 x 717 becomes 825 wide on a page of 800.
TEST(PictureFrameTest, TheFrameFillsThePagesWidthOrHeightByOrientation) {
    d::EcranRefLargeur = 1920;
    d::EcranRefHauteur = 1200;
    struct Cas {
        int pw, ph, wi, hi;
        std::array<int32_t, 4> attendu; // left, top, width, height
    };
    const Cas cas[] = {
        {1280, 960, 1024, 768, {320, 110, 1280, 960}},
        {1280, 960, 800, 800, {480, 110, 960, 960}},
        {1280, 960, 600, 800, {600, 110, 720, 960}},
        {800, 1100, 717, 538, {560, 290, 800, 600}},
        {800, 1100, 538, 717, {548, 40, 825, 1100}}, // 547.5 goes to the even neighbour
    };
    for (const Cas& c : cas) {
        d::PageLargeur = c.pw;
        d::PageHauteur = c.ph;
        EXPECT_EQ(op::CadreImage(c.wi, c.hi), c.attendu) << c.wi << "x" << c.hi;
    }
}

class OpeningTest : public testing::Test {
protected:
    TempHome home;
    qb::DialogScript script;
    QString dossier;
    // Counts the calls of ChangeCommandBars, which tell a test whether the tool mode was switched.
    int changements = 0;

    void SetUp() override {
        dossier = home.dataHome() + "/Quillobant/ProjetTemporaire";
        QDir().mkpath(dossier);
        // A prefix for file names, not a folder: the first stored picture becomes Temp_1.png.
        d::CheminImageTemp = dossier + "/Temp_";
        SetNumberedCaptions();
        // Index 0 is the filler, so ObjetCourant = 0 means that no real object is current.
        d::Objets.assign(1, ObjetDessin{});
        d::ObjetCourant = 0;
        d::ModeOutil = 0;
        d::SousModeOutil = 0;
        d::RetoucheActive = vb::False;
        d::CalqueTransparentNeuf = vb::False;
        d::EditionMasque = d::EditionFusion = vb::False;
        d::Effet3DParAngles = vb::True;
        d::TailleMaxImage = 1;
        d::CompteurImages = 0;
        d::EcranRefLargeur = 1920;
        d::EcranRefHauteur = 1200;
        d::PageLargeur = 1280;
        d::PageHauteur = 960;
        // The corner agrees with the frame of a picture that fills this page: (1920 - 1280) / 2
        // and (1200 - 960) / 2 - 10.
        d::PageGauche = 320;
        d::PageHaut = 110;
        d::CalqueCourant = 1;
        d::sImage = QImage();
        main_window::Services() = ServicesFenetre{};
        // The lambda holds this fixture's address, so TearDown has to replace the services before
        // the fixture is destroyed.
        main_window::Services().ChangeCommandBars = [this](bool, bool) { ++changements; };
        main_window::Services().Redessiner = [](bool) {};
        main_window::Services().RedessinerImage = [] {};
    }
    void TearDown() override {
        Messages(); // no message of this test is left to show in the next
        main_window::Services() = ServicesFenetre{};
        d::Objets.clear();
        d::ObjetCourant = 0;
        d::Captions.clear();
        d::ModeOutil = 0;
        d::RetoucheActive = vb::False;
    }
    QString Fichier(const QString& nom) const { return home.root() + "/" + nom; }
    QStringList FichiersTemp() const { return QDir(dossier).entryList(QDir::Files); }
    // The deferred message, once the events have run.
    QStringList Messages() { return Messages(script); }
    // Runs events for the full 100 ms even if a message comes sooner, because a test that expects
    // none needs the same wait. The script keeps what it has recorded, so a later call returns the
    // earlier texts again. The script is a parameter so that a test can read one of its own.
    static QStringList Messages(const qb::DialogScript& script) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QStringList textes;
        for (const qb::ScriptedDialog& s : script.asked())
            if (s.kind == qb::ScriptedDialog::Kind::MessageBox) textes << s.text;
        return textes;
    }
};

// An object of another type is put in place first, so the comparison also shows that existing
// objects are left untouched.
TEST_F(OpeningTest, AMissingPictureAddsNothingAndIsNamedOnceTheCommandEnds) {
    d::Objets.push_back(ObjetDessin{});
    d::Objets[1].Utilise = vb::True;
    d::Objets[1].TypeObjet = 1;
    d::ObjetCourant = 1;
    const auto avant = d::Objets;
    op::AjouterImage(Fichier("photo.jpg"));
    EXPECT_EQ(d::Objets, avant);
    EXPECT_EQ(d::ObjetCourant, 1);
    EXPECT_TRUE(FichiersTemp().isEmpty());
    EXPECT_TRUE(script.asked().empty()); // not while the command runs
    // A numbered caption reads as # and its index: here caption 199, then the file's ending in
    // capitals and a full stop.
    EXPECT_EQ(Messages(), QStringList{"#199JPG."});
    // The path is kept as the current file although the opening failed.
    EXPECT_EQ(d::FichierCourant, Fichier("photo.jpg"));

    // The same for a picture in place of the current one.
    op::RemplacerImage(Fichier("photo.jpg"));
    EXPECT_EQ(d::Objets, avant);
    EXPECT_TRUE(FichiersTemp().isEmpty());
    // The first refusal is still in the script, so two texts mean one new message.
    EXPECT_EQ(Messages().size(), 2);
}

TEST_F(OpeningTest, APictureAddedAsANewObjectIsFittedStoredAndMadeCurrent) {
    const QString jpg = Fichier("a.jpg");
    ASSERT_TRUE(QImageWriter(jpg, "jpeg").write(qbtest::MotifCouleurs(640, 480)));
    op::AjouterImage(jpg);
    ASSERT_EQ(d::Objets.size(), 2u);
    const ObjetDessin& o = d::Objets[1];
    EXPECT_EQ(d::ObjetCourant, 1);
    EXPECT_EQ(o.TypeObjet, 10);
    EXPECT_EQ(o.Nom, "a.jpg");
    EXPECT_EQ(o.FichierSource, jpg);
    // The stored name ends in .png while the bytes stay JPEG, so code that reads it back has to go
    // by the content.
    EXPECT_EQ(o.FichierImage, d::CheminImageTemp + "1.png");
    EXPECT_EQ(ReadTestFile(o.FichierImage), ReadTestFile(jpg)); // within the budget: the bytes as they are
    EXPECT_EQ(o.LargeurImage, 640);
    EXPECT_EQ(o.HauteurImage, 480);
    ASSERT_TRUE(o.Brosse);
    // A landscape picture takes the page's width, centred, 10 pixels higher.
    EXPECT_EQ(o.PointsCadre[0], (PointF{320, 110}));
    // PointsCadre[1] is the corner opposite PointsCadre[0]: 320 + 1280 and 110 + 960.
    EXPECT_EQ(o.PointsCadre[1], (PointF{1600, 1070}));
    // This matrix takes picture positions to page positions; the picture's far corner has to meet
    // the frame's right edge.
    const QTransform m = qb::MatrixFromElements(o.ElementsMatriceTexture);
    EXPECT_NEAR(m.map(QPointF(d::ImageLargeur, d::ImageHauteur)).x(), 1600, 1e-3);
    EXPECT_EQ(d::CompteurImages, 1);
    EXPECT_EQ(d::FichiersRecents[0], jpg);
    EXPECT_TRUE(Messages().isEmpty());

    // A second one takes the next free name and lies above.
    op::AjouterImage(jpg);
    // The reference o is not used from here on, because adding an object may move the vector's
    // storage.
    ASSERT_EQ(d::Objets.size(), 3u);
    EXPECT_EQ(d::Objets[2].FichierImage, d::CheminImageTemp + "2.png");
    EXPECT_GT(d::Objets[2].Rang, d::Objets[1].Rang);
}

TEST_F(OpeningTest, EveryReadableFormatBecomesAPictureObject) {
    // Two different odd sides make a swapped or rounded size show up.
    const QImage source = qbtest::MotifCouleurs(37, 29);
    std::vector<QString> chemins;
    for (const char* format : qbtest::FormatsLisibles()) {
        chemins.push_back(Fichier(QString("photo.") + format));
        ASSERT_TRUE(qbtest::EcrireImage(source, chemins.back(), format));
    }
    chemins.push_back(Fichier("photo.DNG"));
    ASSERT_TRUE(qbtest::EcrireDngLineaire(chemins.back(), 37, 29));
    for (const QString& chemin : chemins) {
        SCOPED_TRACE(chemin.toStdString());
        // The result is the new object's index, or a negative number when the file is refused; 0
        // would be the filler.
        const int32_t n = op::AjouterNouvelleImage(chemin, op::RoutePour(chemin));
        ASSERT_GT(n, 0);
        EXPECT_EQ(d::Objets[size_t(n)].LargeurImage, 37);
        EXPECT_EQ(qb::ReadPictureSize(d::Objets[size_t(n)].FichierImage), QSize(37, 29));
    }
    EXPECT_TRUE(Messages().isEmpty());
}

// 3000 x 2400 is 7.2 million pixels, so the factor sqrt(6 / 7.2) = 0.9129 gives 2739 x 2191. The
// object's size fields have to follow the stored picture, not the source.
TEST_F(OpeningTest, APictureAboveTheBudgetIsStoredReducedAsPng) {
    d::TailleMaxImage = 6; // 6 000 000 pixels
    const QString png = Fichier("grand.png");
    QImage grand(3000, 2400, QImage::Format_RGB32);
    grand.fill(Qt::darkCyan);
    ASSERT_TRUE(grand.save(png));
    op::AjouterImage(png);
    ASSERT_EQ(d::Objets.size(), 2u);
    const QSize attendu = op::TailleDansBudget(3000, 2400, 6'000'000);
    EXPECT_EQ(qb::ReadPictureSize(d::Objets[1].FichierImage), attendu);
    EXPECT_EQ(d::Objets[1].LargeurImage, attendu.width());
}

// Bitwise CRC-32 as PNG uses it. The register starts with all bits set and is inverted at the end,
// so empty input gives 0. When the low bit is 1, 0u - 1 is a mask of ones and the polynomial is
// applied; when it is 0, the mask is zero. The cast to uint8_t keeps a negative char from
// spreading its sign into the upper bits.
uint32_t Crc32(const QByteArray& octets) {
    uint32_t crc = 0xFFFFFFFFu;
    for (char c : octets) {
        crc ^= uint8_t(c);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG header with a valid checksum that claims w x h pixels, and no pixels.
QByteArray PngAnnoncant(uint32_t w, uint32_t h) {
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr("IHDR");
    // PNG stores the highest byte first: 100000 is 0x000186A0 and goes out as 00 01 86 A0.
    for (uint32_t v : {w, h}) ihdr.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
    // The length is passed because the literal holds zero bytes, at which a C string would end.
    // Two sides of four bytes and these five make the 13 (0x0d) bytes announced as the chunk
    // length below.
    ihdr.append("\x08\x06\x00\x00\x00", 5);
    // The checksum covers the chunk's type and data but not its length, so it is taken before the
    // length is put in front.
    const uint32_t crc = Crc32(ihdr);
    png.append(QByteArray("\x00\x00\x00\x0d", 4)).append(ihdr);
    png.append(char(crc >> 24)).append(char(crc >> 16)).append(char(crc >> 8)).append(char(crc));
    QByteArray idat("IDAT");
    png.append(QByteArray(4, '\0')).append(idat).append(QByteArray(4, '\0'));
    return png;
}

// Four kinds of damage in four formats and one oversized header make 17 files. Each has to leave
// the filler as the sole object, the temporary folder empty and exactly one message.
TEST_F(OpeningTest, DamagedAndHugePicturesAreRefusedWithTheMessage) {
    const QImage motif = qbtest::MotifCouleurs(120, 90);
    std::vector<std::pair<QString, QByteArray>> fichiers;
    for (const char* ext : {"jpg", "png", "tif", "psd"}) {
        const QString sain = Fichier(QString("sain.") + ext);
        ASSERT_TRUE(qbtest::EcrireImage(motif, sain, ext));
        const QByteArray octets = ReadTestFile(sain);
        ASSERT_GT(octets.size(), 64);
        QByteArray tete = octets;
        for (int i = 0; i < 16; ++i) tete[i] = char(0xA5 ^ i); // the signature and header garbled
        fichiers.push_back({QString("entete.") + ext, tete});
        fichiers.push_back({QString("debut.") + ext, octets.left(24)});
        fichiers.push_back({QString("vide.") + ext, QByteArray()});
        QByteArray zeros = octets;
        // Given a size, fill also resizes, so this is a file of 64 zero bytes, not the picture
        // with a blank start.
        zeros.fill('\0', 64);
        fichiers.push_back({QString("zeros.") + ext, zeros});
    }
    // This claims 10,000,000,000 pixels, more than a 32-bit product can hold.
    fichiers.push_back({"immense.png", PngAnnoncant(100000, 100000)});
    for (const auto& [nom, octets] : fichiers) {
        SCOPED_TRACE(nom.toStdString());
        const QString chemin = Fichier(nom);
        ASSERT_TRUE(WriteTestFile(chemin, octets));
        // A fresh script for each file starts empty, so the list compared below holds this file's
        // message alone.
        qb::DialogScript local;
        op::AjouterImage(chemin);
        EXPECT_EQ(d::Objets.size(), 1u);
        EXPECT_TRUE(FichiersTemp().isEmpty());
        EXPECT_EQ(Messages(local), QStringList{"#199" + nom.right(3).toUpper() + "."});
    }
    // The huge one is refused on its header's word, before any decoding.
    EXPECT_EQ(qb::ReadPictureSize(Fichier("immense.png")), QSize(100000, 100000));
    EXPECT_TRUE(qb::ReadPicture(Fichier("immense.png")).isNull());
}

// What a reader makes of a cut file depends on the format and the cut, so both outcomes are
// accepted as long as they are complete.
TEST_F(OpeningTest, TruncatedPicturesNeverCrashAndLeaveNothingHalfMade) {
    const QImage motif = qbtest::MotifCouleurs(160, 120);
    for (const char* ext : {"jpg", "png", "tif", "psd"}) {
        const QString sain = Fichier(QString("sain.") + ext);
        ASSERT_TRUE(qbtest::EcrireImage(motif, sain, ext));
        const QByteArray octets = ReadTestFile(sain);
        for (double part : {0.1, 0.5, 0.9}) {
            SCOPED_TRACE(std::string(ext) + " " + std::to_string(part));
            const QString chemin = Fichier(QString("coupe.") + ext);
            ASSERT_TRUE(WriteTestFile(chemin, octets.left(qsizetype(octets.size() * part))));
            const size_t avant = d::Objets.size();
            const int32_t n = op::AjouterNouvelleImage(chemin, op::RoutePour(chemin));
            if (n < 0) {
                // Refused: nothing added, nothing stored.
                EXPECT_EQ(d::Objets.size(), avant);
            } else {
                // Some readers give what they could read: then the object is whole.
                EXPECT_TRUE(d::Objets[size_t(n)].Brosse);
                EXPECT_TRUE(QFile::exists(d::Objets[size_t(n)].FichierImage));
            }
        }
    }
    // One stored file for each object besides the filler; a file left behind by a refused picture
    // would break this balance.
    EXPECT_EQ(FichiersTemp().size(), d::Objets.size() - 1);
}

// The 400 x 800 picture gets a frame 480 wide that starts at (1920 - 480) / 2 = 720. The 900 x 300
// picture that takes its place fills the page's width, so its frame starts at 320.
TEST_F(OpeningTest, ReplacingReadsFirstAndKeepsTheObjectsPlace) {
    const QString png = Fichier("b.png");
    ASSERT_TRUE(qbtest::MotifCouleurs(400, 800).save(png));
    op::AjouterImage(png);
    ASSERT_EQ(d::Objets.size(), 2u);
    d::RetoucheActive = vb::True;
    d::CalqueTransparentNeuf = vb::True; // replaces without asking
    d::ModeOutil = tool_modes::OutilRetouche;

    // An unreadable picture: no mode switch, the edited picture stays.
    const auto avant = d::Objets;
    WriteTestFile(Fichier("casse.png"), "not a picture");
    changements = 0;
    op::OuvrirFichier(Fichier("casse.png"));
    EXPECT_EQ(changements, 0);
    ASSERT_EQ(d::Objets.size(), 2u);
    const ObjetDessin& o = d::Objets[1];
    EXPECT_EQ(o.Nom, avant[1].Nom);
    EXPECT_EQ(o.FichierImage, avant[1].FichierImage);
    EXPECT_EQ(o.Brosse, avant[1].Brosse);
    EXPECT_EQ(o.Noeuds, avant[1].Noeuds);
    EXPECT_EQ(o.ElementsMatriceTexture, avant[1].ElementsMatriceTexture);
    EXPECT_EQ(Messages(), QStringList{"#199PNG."});

    const QString jpg = Fichier("c.jpg");
    ASSERT_TRUE(QImageWriter(jpg, "jpeg").write(qbtest::MotifCouleurs(900, 300)));
    // Set again so that this opening replaces without asking too, whatever the refused one left in
    // the flag.
    d::CalqueTransparentNeuf = vb::True;
    op::OuvrirFichier(jpg);
    EXPECT_EQ(changements, 2); // out of the picture mode, and back
    EXPECT_EQ(d::ModeOutil, tool_modes::OutilRetouche);
    ASSERT_EQ(d::Objets.size(), 2u);
    EXPECT_EQ(d::ObjetCourant, 1);
    EXPECT_EQ(d::Objets[1].Nom, "c.jpg");
    EXPECT_EQ(d::Objets[1].LargeurImage, 900);
    EXPECT_EQ(d::Objets[1].PointsCadre[0].X, 320); // landscape now
}

TEST_F(OpeningTest, TheDispatcherInsertsTheFirstPictureAndEntersThePictureMode) {
    const QString png = Fichier("p.png");
    ASSERT_TRUE(qbtest::MotifCouleurs(30, 20).save(png));
    op::OuvrirFichier(png + QChar(0)); // a trailing NUL is dropped
    ASSERT_EQ(d::Objets.size(), 2u);
    EXPECT_EQ(d::ModeOutil, tool_modes::OutilRetouche);
    EXPECT_EQ(d::SousModeOutil, 1);
    EXPECT_EQ(d::ChargementEnCours, vb::False);

    // Unknown endings open nothing.
    ASSERT_TRUE(QFile::copy(png, Fichier("p.jpeg")));
    op::OuvrirFichier(Fichier("p.jpeg"));
    EXPECT_EQ(d::Objets.size(), 2u);

    // The open dialog: cancelled keeps the photos folder; a file sets it.
    d::DossierPhotos = "/avant/";
    // An empty answer stands for Cancel, and an empty path makes the opener ask for a file.
    script.answerFile(QString());
    op::OuvrirFichier(QString());
    EXPECT_EQ(d::DossierPhotos, "/avant/");
    script.answerFile(png);
    op::OuvrirFichier(QString());
    EXPECT_EQ(d::DossierPhotos, home.root() + "/");
    EXPECT_EQ(d::Objets.size(), 3u);
}

TEST_F(OpeningTest, FilesNamedOnTheCommandLineOpenByTheirEnding) {
    const QString png = Fichier("ligne.png"), tif = Fichier("ligne.tif");
    ASSERT_TRUE(qbtest::MotifCouleurs(30, 20).save(png));
    ASSERT_TRUE(qbtest::EcrireImage(qbtest::MotifCouleurs(20, 30), tif, "tif"));
    mod_Fichier::OuvrirFichierParExtension(png);
    // The second picture joins the first instead of replacing it, and the newest file leads the
    // recent list.
    mod_Fichier::OuvrirFichierParExtension(tif);
    ASSERT_EQ(d::Objets.size(), 3u);
    EXPECT_EQ(d::Objets[2].Nom, "ligne.tif");
    EXPECT_EQ(d::ObjetCourant, 2);
    EXPECT_EQ(qb::ReadPictureSize(d::Objets[2].FichierImage), QSize(20, 30));
    EXPECT_EQ(d::FichiersRecents[0], tif);
}

// A layered picture of two layers at given places, the composite first.
bool EcrirePsd(const QString& path) {
    std::vector<Magick::Image> images;
    // On a little-endian machine ARGB32 lies in memory as B, G, R, A, the order named to Magick++.
    // Rows of 32-bit pixels have no padding, so the bits can be passed as one block.
    const QImage fond = qbtest::MotifCouleurs(200, 100).convertToFormat(QImage::Format_ARGB32);
    images.emplace_back(200, 100, "BGRA", Magick::CharPixel, fond.constBits()); // composite
    images.emplace_back(200, 100, "BGRA", Magick::CharPixel, fond.constBits());
    images.back().label("Fond");
    QImage petit(50, 40, QImage::Format_ARGB32);
    petit.fill(qRgba(10, 20, 200, 255));
    images.emplace_back(50, 40, "BGRA", Magick::CharPixel, petit.constBits());
    images.back().label("Carre");
    // Width and height, then the offsets: the layer sits at x = 100, y = 50.
    images.back().page(Magick::Geometry(50, 40, 100, 50));
    try {
        Magick::Blob blob;
        for (auto& i : images) i.magick("PSD");
        Magick::writeImages(images.begin(), images.end(), &blob, true);
        QFile f(path);
        return f.open(QIODevice::WriteOnly) &&
               f.write(static_cast<const char*>(blob.data()), qint64(blob.length())) == qint64(blob.length());
    } catch (const std::exception&) {
        return false;
    }
}

TEST_F(OpeningTest, LayersBecomeObjectsPlacedAndScaledOntoThePage) {
    qbtest::EcrireImage(QImage(1, 1, QImage::Format_ARGB32), Fichier("init.psd"), "psd"); // starts ImageMagick
    const QString psd = Fichier("calques.psd");
    ASSERT_TRUE(EcrirePsd(psd));
    std::vector<qb::PictureLayer> calques;
    ASSERT_TRUE(qb::ReadPictureLayers(psd, calques));
    // Three images were written but two layers come back, because the composite does not count as
    // a layer.
    ASSERT_EQ(calques.size(), 2u);
    EXPECT_EQ(calques[1].name, "Carre");
    EXPECT_EQ(calques[1].left, 100);
    EXPECT_EQ(calques[1].top, 50);

    d::OrientationPage = 1; // portrait: the extent fills the page's width
    d::PageLargeur = 800;
    d::PageHauteur = 1100;
    d::PageGauche = 560;
    d::PageHaut = 40;
    d::OptionsTransformation = {true, true};
    mod_PSD::ImporterPSD(psd);
    ASSERT_EQ(d::Objets.size(), 3u);
    EXPECT_EQ(d::Objets[1].Nom, "Fond");
    EXPECT_EQ(d::Objets[2].Nom, "Carre");
    EXPECT_EQ(d::ObjetCourant, 2);
    EXPECT_EQ(d::CompteurImages, 2);
    ASSERT_NE(frm_Done::Instance(), nullptr); // the notice that the insertion ended
    EXPECT_EQ(frm_Done::Instance()->Label1->text(), "#624");
    // The notice is still open after the import has returned, so the test closes it.
    frm_Done::Instance()->close();
    EXPECT_EQ(d::FichiersRecents[0], psd);
    EXPECT_EQ(FichiersTemp().size(), 2u);
    // s = 800 / 200 = 4: the square lands at (560 + 400, 40 + 200), 200 x 160.
    const auto& p = d::Objets[2].Noeuds;
    // Four nodes, one for each side of the frame. The first starts at the top left and the second
    // ends at the bottom right, at 960 + 200 and 240 + 160.
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NEAR(p[0].Points[0].X, 960, 1e-3);
    EXPECT_NEAR(p[0].Points[0].Y, 240, 1e-3);
    EXPECT_NEAR(p[1].Points[3].X, 1160, 1e-3);
    EXPECT_NEAR(p[1].Points[3].Y, 400, 1e-3);
}

// The count after the insertion decides: going from 2 to 3 brings the suggestion, going from 1 to
// 2 does not. The mask preference silences the pop-up, but the picture is still counted.
TEST_F(OpeningTest, FromTheThirdPictureOnThePopUpSuggestsOptimising) {
    struct Cas {
        int32_t avant;
        vb::Bool16 masque;
        int attendus;
    };
    const Cas cas[] = {{0, vb::False, 0}, {1, vb::False, 0}, {2, vb::False, 1}, {7, vb::False, 1}, {2, vb::True, 0}};
    int popups = 0;
    main_window::Services().ShowPopUp = [&] { ++popups; };
    // The fixture does not reset this preference, so its value is put back at the end for later
    // tests.
    const vb::Bool16 masqueAvant = d::Preferences.TipReduireMasque;
    for (const Cas& c : cas) {
        popups = 0;
        d::CompteurImages = c.avant;
        d::Preferences.TipReduireMasque = c.masque;
        op::CompterImageInseree();
        EXPECT_EQ(d::CompteurImages, c.avant + 1);
        EXPECT_EQ(popups, c.attendus) << c.avant << " " << c.masque;
    }
    d::Preferences.TipReduireMasque = masqueAvant;
}

// The flag picks the side to fit: true gives 800 / 1000 = 0.8 by width, false gives 600 / 500 =
// 1.2 by height. An extent of 0 has no ratio and yields 1.
TEST(LayerScaleTest, AnEmptyExtentGivesScaleOne) {
    d::PageLargeur = 800;
    d::PageHauteur = 600;
    EXPECT_FLOAT_EQ(mod_PSD::EchelleAjustement(1000, 500, true), 0.8f);
    EXPECT_FLOAT_EQ(mod_PSD::EchelleAjustement(1000, 500, false), 1.2f);
    EXPECT_FLOAT_EQ(mod_PSD::EchelleAjustement(0, 0, true), 1.0f);
    EXPECT_FLOAT_EQ(mod_PSD::EchelleAjustement(70000, 500, true), float(800.0 / 70000)); // no 16-bit overflow
}

} // namespace
