// The owner-drawn push button: its built-in click, the frames of a picture
// strip and the size they give, the property bag with its defaults, the
// caption's placement, the hover poll, and the sound, played from memory
// through a player the test puts in place.
#include "platform/dialogs.h"
#include "platform/easy_button.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Records what would be played; no audio device is touched.
class LecteurTest : public qb::LecteurSon {
public:
    LecteurTest() { qb::RemplacerLecteurSon(this); }
    ~LecteurTest() override { qb::RemplacerLecteurSon(nullptr); }
    void Jouer(const qb::SonPCM& son) override { joues.push_back(son); }
    void Arreter() override { ++arrets; }
    std::vector<qb::SonPCM> joues;
    int arrets = 0;
};

uint32_t Mot32(const QByteArray& o, int i) { return qFromLittleEndian<uint32_t>(o.constData() + i); }
uint16_t Mot16(const QByteArray& o, int i) { return qFromLittleEndian<uint16_t>(o.constData() + i); }

// A strip of four 100 x 40 frames: red, green, blue, then the mask, black
// on its left half, white on its right half.
QImage Bande() {
    QImage strip(100, 160, QImage::Format_ARGB32);
    const QRgb couleurs[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int f = 0; f < 3; ++f)
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 100; ++x) strip.setPixel(x, f * 40 + y, couleurs[f]);
    for (int y = 120; y < 160; ++y)
        for (int x = 0; x < 100; ++x) strip.setPixel(x, y, x < 50 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return strip;
}

TEST(EasyButtonTest, TheBuiltInClickIsTheStoredWaveImage) {
    const QByteArray o = qb::EasyButton::ClicIntegre();
    ASSERT_EQ(o.size(), 170);
    EXPECT_EQ(o.left(4), "RIFF");
    EXPECT_EQ(Mot32(o, 4), 1818u);
    EXPECT_EQ(o.mid(8, 4), "WAVE");
    EXPECT_EQ(o.mid(12, 4), "fmt ");
    EXPECT_EQ(Mot32(o, 16), 18u);
    EXPECT_EQ(Mot16(o, 20), 1);
    EXPECT_EQ(Mot16(o, 22), 2);
    EXPECT_EQ(Mot32(o, 24), 8000u);
    EXPECT_EQ(Mot32(o, 28), 16000u);
    EXPECT_EQ(Mot16(o, 32), 2);
    EXPECT_EQ(Mot16(o, 34), 8);
    const std::vector<uint8_t> echantillons(o.begin() + 58, o.begin() + 78);
    EXPECT_EQ(echantillons, std::vector<uint8_t>({131, 131, 169, 169, 90, 90, 0, 0, 0, 0, 81, 81, 206, 206, 125, 125,
                                                  110, 110, 90, 90}));
    EXPECT_EQ(o.mid(78, 4), "DISP");
    EXPECT_EQ(Mot32(o, 82), 1740u);
    EXPECT_EQ(Mot32(o, 94), 31u);
    EXPECT_EQ(uint8_t(o[136]), 191);
    EXPECT_EQ(uint8_t(o[139]), 191);
}

// The image declares more than it holds: only the data chunk's 10 frames
// are played, and nothing is read past the buffer.
TEST(EasyButtonTest, OnlyTheDataChunkIsPlayedAndNeverPastTheBuffer) {
    const std::optional<qb::SonPCM> son = qb::LireWave(qb::EasyButton::ClicIntegre());
    ASSERT_TRUE(son);
    EXPECT_EQ(son->canaux, 2);
    EXPECT_EQ(son->frequence, 8000);
    EXPECT_EQ(son->bits, 8);
    EXPECT_EQ(son->donnees, qb::EasyButton::ClicIntegre().mid(58, 20));
    struct Cas {
        const char* cas;
        QByteArray image;
        qsizetype octets; // -1: no sound
    };
    QByteArray coupe = qb::EasyButton::ClicIntegre().left(67); // 9 bytes of data left
    QByteArray sansData = qb::EasyButton::ClicIntegre().left(50);
    QByteArray enorme = qb::EasyButton::ClicIntegre();
    qToLittleEndian<uint32_t>(0xFFFFFFF0u, enorme.data() + 42); // fact chunk claims 4 GB
    const Cas cas[] = {
        {"cut inside the data", coupe, 8},
        {"no data chunk", sansData, -1},
        {"a chunk larger than the image", enorme, -1},
        {"not a wave", QByteArray("RIFX...."), -1},
        {"empty", QByteArray(), -1},
    };
    for (const Cas& c : cas) {
        const std::optional<qb::SonPCM> lu = qb::LireWave(c.image);
        EXPECT_EQ(lu ? lu->donnees.size() : -1, c.octets) << c.cas;
    }
}

TEST(EasyButtonTest, AStripSetsTheSizeOfOneFrameAndAResizeReturnsToIt) {
    qb::EasyButton bouton;
    bouton.SetPicture(Bande());
    EXPECT_TRUE(bouton.HasStrip());
    EXPECT_EQ(bouton.size(), QSize(100, 40));
    bouton.resize(300, 90);
    EXPECT_EQ(bouton.size(), QSize(100, 40));
    // Frame 1 is the normal look; white in the mask is cut out.
    EXPECT_EQ(bouton.Surface().pixelColor(10, 10), QColor(255, 0, 0));
    EXPECT_TRUE(bouton.mask().contains(QPoint(10, 10)));
    EXPECT_FALSE(bouton.mask().contains(QPoint(80, 10)));
    bouton.SetPicture(QImage());
    EXPECT_FALSE(bouton.HasStrip());
}

struct CasAlign {
    int32_t align;
    int flags;
    Qt::Alignment place;
};

TEST(EasyButtonTest, TheAlignmentPlacesTheCaptionAndAnyOtherValueIsTopLeft) {
    const CasAlign cas[] = {
        {0, 5, Qt::AlignHCenter | Qt::AlignVCenter}, {1, 1, Qt::AlignHCenter | Qt::AlignTop},
        {2, 9, Qt::AlignHCenter | Qt::AlignBottom},  {3, 4, Qt::AlignLeft | Qt::AlignVCenter},
        {4, 0, Qt::AlignLeft | Qt::AlignTop},        {5, 8, Qt::AlignLeft | Qt::AlignBottom},
        {6, 6, Qt::AlignRight | Qt::AlignVCenter},   {7, 2, Qt::AlignRight | Qt::AlignTop},
        {8, 10, Qt::AlignRight | Qt::AlignBottom},   {9, 0, Qt::AlignLeft | Qt::AlignTop},
        {-1, 0, Qt::AlignLeft | Qt::AlignTop},
    };
    qb::EasyButton bouton;
    for (const CasAlign& c : cas) {
        EXPECT_EQ(qb::EasyButton::AlignToFormat(c.align), c.flags) << c.align;
        bouton.SetAlign(c.align);
        EXPECT_EQ(bouton.AlignementLegende(), c.place) << c.align;
    }
}

// A stored button without "Align" is bottom left; a new one is centred and
// stores its 0; values equal to the bag defaults are not stored.
TEST(EasyButtonTest, ThePropertyBagReadsItsDefaultsAndStoresOnlyWhatDiffers) {
    LecteurTest lecteur;
    qb::EasyButton neuf;
    EXPECT_EQ(neuf.Align(), 0);
    EXPECT_EQ(neuf.UseSound(), 0);
    const QVariantMap ecrit = neuf.WriteProperties();
    EXPECT_EQ(ecrit.value("Align"), QVariant(0));
    EXPECT_EQ(ecrit.value("Caption"), QVariant(QString()));
    EXPECT_EQ(ecrit.value("UseSound"), QVariant(0));
    EXPECT_EQ(ecrit.value("BackColor").value<QColor>(), QColor(192, 192, 192));

    qb::EasyButton stocke;
    stocke.ReadProperties({{"Caption", QStringLiteral("&Valider")}});
    EXPECT_EQ(stocke.Align(), 5);
    EXPECT_EQ(stocke.AlignementLegende(), Qt::AlignLeft | Qt::AlignBottom);
    EXPECT_EQ(stocke.BackColor(), QColor(224, 224, 224));
    EXPECT_EQ(stocke.UseSound(), 1);
    EXPECT_EQ(stocke.SoundBuffer(), qb::EasyButton::ClicIntegre());
    EXPECT_EQ(stocke.AccessKey(), "V");
    const QVariantMap relu = stocke.WriteProperties();
    EXPECT_FALSE(relu.contains("Align"));
    EXPECT_FALSE(relu.contains("UseSound"));
    EXPECT_FALSE(relu.contains("BackColor"));
    EXPECT_EQ(relu.value("AccessKey"), QVariant(QStringLiteral("V")));

    // Option 2 with a blank name reads back as no sound; a blank caption
    // keeps the stored access key.
    qb::EasyButton muet;
    muet.ReadProperties({{"UseSound", 2}, {"SoundFileName", QStringLiteral("  ")}, {"Caption", QStringLiteral(" ")},
                         {"AccessKey", QStringLiteral("k")}});
    EXPECT_EQ(muet.UseSound(), 0);
    EXPECT_EQ(muet.AccessKey(), "k");
}

TEST(EasyButtonTest, AMissingSoundFileShowsItsMessageAndSwitchesTheSoundOff) {
    LecteurTest lecteur;
    qb::EasyButton bouton;
    bouton.SetUseSound(2);
    qb::DialogScript script;
    script.answerMessage(vb::vbOK);
    bouton.SetSoundFileName(QStringLiteral("/nonexistent/clic.wav"));
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].text, "File not found");
    EXPECT_EQ(script.asked()[0].style & vb::vbCritical, int(vb::vbCritical));
    EXPECT_EQ(bouton.UseSound(), 0);
    EXPECT_TRUE(bouton.SoundFileName().isEmpty());
}

// A file's sound replaces the click until the properties are read again;
// the player is stopped before its buffer is replaced.
TEST(EasyButtonTest, AClickPlaysTheSoundFromMemoryThenRaisesClick) {
    LecteurTest lecteur;
    QTemporaryDir dossier;
    QByteArray wave = qb::EasyButton::ClicIntegre().left(78);
    wave[60] = char(7);
    const QString chemin = dossier.filePath("son.wav");
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(wave);
    }
    qb::EasyButton bouton;
    bouton.ReadProperties({{"Caption", QStringLiteral("OK")}});
    bouton.show();
    int clics = 0;
    std::vector<size_t> jouesAuClic;
    QObject::connect(&bouton, &QAbstractButton::clicked, [&] {
        ++clics;
        jouesAuClic.push_back(lecteur.joues.size()); // the sound starts first
    });
    QTest::mouseClick(&bouton, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(clics, 1);
    EXPECT_EQ(jouesAuClic, std::vector<size_t>({1}));
    EXPECT_EQ(lecteur.joues[0].donnees, qb::EasyButton::ClicIntegre().mid(58, 20));
    const int arrets = lecteur.arrets;
    bouton.SetSoundFileName(chemin);
    EXPECT_GT(lecteur.arrets, arrets);
    EXPECT_EQ(bouton.SoundBuffer(), wave);
    QTest::mouseClick(&bouton, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(lecteur.joues.size(), 2u);
    EXPECT_EQ(uint8_t(lecteur.joues[1].donnees[2]), 7);
    bouton.SetUseSound(0);
    QTest::mouseClick(&bouton, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clics, 3);
    EXPECT_EQ(jouesAuClic, std::vector<size_t>({1, 2, 2}));
    EXPECT_EQ(lecteur.joues.size(), 2u);
}

// With a strip, only the black of the mask is the button.
TEST(EasyButtonTest, AClickOffTheStripsShapeIsDropped) {
    LecteurTest lecteur;
    qb::EasyButton bouton;
    bouton.ReadProperties({{"Picture", Bande()}});
    bouton.show();
    int clics = 0;
    QObject::connect(&bouton, &QAbstractButton::clicked, [&] { ++clics; });
    QTest::mouseClick(&bouton, Qt::LeftButton, {}, QPoint(75, 20));
    EXPECT_EQ(clics, 0);
    EXPECT_TRUE(lecteur.joues.empty());
    QTest::mouseClick(&bouton, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(lecteur.joues.size(), 1u);
}

struct CasPoll {
    QPoint pointeur;
    Qt::MouseButton tenu; // Qt::NoButton: none
    int16_t look;
    bool timer;
};

// The poll's looks: the far edges count as inside; a left button held off
// the button shows the raised look; the right button keeps the hover look.
TEST(EasyButtonTest, TheHoverPollChoosesTheLook) {
    const CasPoll cas[] = {
        {{10, 10}, Qt::NoButton, 1, true},    {{156, 47}, Qt::NoButton, 1, true}, // 156 x 47: the far edges
        {{157, 10}, Qt::NoButton, 0, false},  {{10, 10}, Qt::LeftButton, 2, true},
        {{-1, 10}, Qt::LeftButton, 1, true},  {{10, 10}, Qt::RightButton, 1, true},
    };
    for (const CasPoll& c : cas) {
        qb::EasyButton bouton;
        ASSERT_EQ(bouton.size(), QSize(156, 47));
        bouton.show();
        QTest::mouseMove(&bouton, QPoint(5, 5));
        if (c.tenu != Qt::NoButton) QTest::mousePress(&bouton, c.tenu, {}, QPoint(5, 5));
        bouton.PositionPointeur = [&] { return c.pointeur; };
        bouton.Timer1.start();
        bouton.Timer1_Timer();
        EXPECT_EQ(bouton.CurrentLook(), c.look) << c.pointeur.x() << "," << c.pointeur.y() << " " << c.tenu;
        EXPECT_EQ(bouton.Timer1.isActive(), c.timer) << c.pointeur.x() << "," << c.pointeur.y();
        if (c.tenu != Qt::NoButton) QTest::mouseRelease(&bouton, c.tenu, {}, QPoint(5, 5));
    }
}

} // namespace
