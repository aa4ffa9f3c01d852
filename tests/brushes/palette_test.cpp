// The mixing palette: the colours it shows and gives, its files and comb,
// and the comb's stroke steps.
#include "brushes/frm_Palette.h"
#include "brushes/state_brushes.h"
#include "canvas/input/state_input.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "platform/dialogs.h"
#include "support/full_disk.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>

namespace {

namespace D = mod_Declaration;

// Used where a test needs the colour of bare palette; one case below spells it out as 199, 176,
// 153 instead, so a change of the constant itself is noticed too.
constexpr uint32_t kFond = frm_Palette::kFondPalette;

// Red sits in the low byte, so Rgb(1, 2, 3) is 0x030201. Qt's qRgb has red and blue the other way
// round: the two can't be compared directly.
uint32_t Rgb(int r, int g, int b) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16; }

// The CRC of a PNG chunk (type and data).
uint32_t Crc32(const QByteArray& octets) {
    uint32_t crc = 0xFFFFFFFFu;
    for (char c : octets) {
        // The cast matters where char is signed: a byte of 0x80 or more would be sign-extended and
        // would flip the upper 24 bits of the register as well.
        crc ^= uint8_t(c);
        // The bracket at the end is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The palette works on the globals of mod_Declaration, which outlive a test. SetUp therefore gives
// them known values before the window is built, and TearDown puts the tool, button and comb flags
// back for the next test.
class Palette : public ::testing::Test {
protected:
    void SetUp() override {
        D::DossierDonnees = home_.dataHome();
        QDir().mkpath(home_.dataHome() + "/Quillobant/Ressources");
        qputenv("QB_PROGRAM_FOLDER", home_.programFolder().toUtf8());
        D::PaletteGrandPeigne = D::PaletteSansRecharge = vb::False;
        FixerRemplissage(10, 200, 30);
        // Built last: opening looks for its pictures in the data folder and the program folder, so
        // both paths must be set by now.
        palette_ = std::make_unique<frm_Palette>();
    }
    void TearDown() override {
        // Closing writes Palette.png to the data folder and empties the comb, so it comes before
        // the globals and the environment are put back.
        palette_.reset();
        D::SourisEnfoncee = vb::False;
        D::PaletteGrandPeigne = D::PaletteSansRecharge = vb::False;
        D::OutilPalettePinceau = vb::True;
        D::OutilPaletteCouteau = D::OutilPalettePipette = vb::False;
        qunsetenv("QB_PROGRAM_FOLDER");
    }
    // The fill colour is held twice, as three channels and as one packed value. Setting them
    // together keeps them in agreement.
    static void FixerRemplissage(int r, int g, int b) {
        D::RougeRemplissage = r;
        D::VertRemplissage = g;
        D::BleuRemplissage = b;
        D::CouleurRemplissage = Rgb(r, g, b);
    }
    // A stroke step from the previous point to (x, y), the button held.
    int32_t Pas(float x, float y) {
        D::SourisX = x;
        D::SourisY = y;
        // The previous point comes from the press or from the last step that painted. The result
        // is the last row laid in the trail, 0 when the step laid nothing.
        return palette_->TracerPalette();
    }
    // Paint means full opacity; an alpha of 254 still counts as bare, as it does for
    // CouleurAffichee.
    bool Peint(int x, int y) const { return palette_->Pixels.pixelColor(x, y).alpha() == 255; }
    int PixelsPeints() const {
        int n = 0;
        for (int y = 0; y < palette_->Hauteur; ++y)
            for (int x = 0; x < palette_->Largeur; ++x) n += Peint(x, y);
        return n;
    }

    // Members are destroyed in reverse order, so the temporary home outlives the palette, whose
    // close writes into it.
    TempHome home_;
    qb::DialogScript script_;
    std::unique_ptr<frm_Palette> palette_;
};

TEST_F(Palette, BarePaletteShowsAndGivesTheWoodColourAndOutsideGivesNothing) {
    palette_->Executer(70001);
    palette_->Pixels.setPixelColor(5, 6, QColor(1, 2, 3, 255));
    // One short of opaque, the nearest value that must still read as bare.
    palette_->Pixels.setPixelColor(7, 6, QColor(1, 2, 3, 254));
    struct Cas {
        int x, y;
        std::optional<uint32_t> montree;
    };
    for (const Cas& c : {Cas{0, 0, Rgb(199, 176, 153)}, Cas{5, 6, Rgb(1, 2, 3)}, Cas{7, 6, kFond},
                         Cas{-1, 0, std::nullopt}, Cas{palette_->Largeur, 0, std::nullopt},
                         Cas{0, palette_->Hauteur, std::nullopt}}) {
        EXPECT_EQ(palette_->CouleurAffichee(c.x, c.y), c.montree) << c.x << "," << c.y;
    }
    palette_->PrendreCouleurPalette(0, 0);
    EXPECT_EQ(D::CouleurRemplissage, Rgb(199, 176, 153));
    EXPECT_EQ(D::RougeRemplissage, 199);
    EXPECT_EQ(D::BleuRemplissage, 153);
    palette_->PrendreCouleurPalette(palette_->Largeur + 3, 10);
    EXPECT_EQ(D::CouleurRemplissage, Rgb(199, 176, 153));
    // The pipette picks at the release, wherever the press was.
    D::OutilPalettePipette = vb::True;
    // The tools are three separate flags, so choosing one by hand means clearing the other.
    D::OutilPalettePinceau = vb::False;
    palette_->SourisEnfonceeA(0, 0);
    palette_->SourisRelacheeA(5, 6);
    EXPECT_EQ(D::CouleurRemplissage, Rgb(1, 2, 3));
}

TEST_F(Palette, KnifeKeepsMoreOfItsColourThanTheBrushAfterItsFirstSteps) {
    struct Cas {
        bool couteau;
        int32_t pas;
        double facteur;
    };
    // This is 0.06 as a float holds it. The brush's factor falls in a straight line by this much
    // over 150 steps and then stays: step 75 gives 1 - 0.03 = 0.97. It meets the knife's constant
    // 0.96 at step 100 and is lower from there on.
    const double ecart = 0.0600000024;
    for (const Cas& c : {Cas{true, 0, 0.96}, Cas{true, 500, 0.96}, Cas{false, 0, 1.0}, Cas{false, 1, 1 - ecart / 150},
                         Cas{false, 75, 1 - ecart * 75 / 150}, Cas{false, 149, 1 - ecart * 149 / 150},
                         Cas{false, 150, 0.94}, Cas{false, 1000, 0.94}}) {
        EXPECT_FLOAT_EQ(frm_Palette::FacteurMelange(c.couteau, c.pas), float(c.facteur)) << c.couteau << " " << c.pas;
    }
}

TEST_F(Palette, KeysAndMenuSetExactlyOneToolAndTheCombSizeReloadsTheFillColour) {
    struct Cas {
        int touche;
        bool pinceau, couteau, pipette;
    };
    // The cases run on from one another, starting from the brush, so each key must also clear the
    // flag set by the one before.
    for (const Cas& c : {Cas{Qt::Key_M, false, true, false}, Cas{Qt::Key_P, false, false, true},
                         Cas{Qt::Key_I, true, false, false}}) {
        palette_->ToucheRelachee(c.touche);
        EXPECT_EQ(vb::IsTrue(D::OutilPalettePinceau), c.pinceau) << c.touche;
        EXPECT_EQ(vb::IsTrue(D::OutilPaletteCouteau), c.couteau) << c.touche;
        EXPECT_EQ(vb::IsTrue(D::OutilPalettePipette), c.pipette) << c.touche;
    }
    // A value unlike any channel set below, so that a bristle left over from the old comb would
    // show.
    D::Peigne.assign(D::Peigne.size(), 77); // what the comb carried
    FixerRemplissage(1, 2, 3);
    palette_->Executer(70011);
    EXPECT_EQ(palette_->LargeurPeigne, 40);
    EXPECT_EQ(D::Peigne.size(), size_t(3 * 40 + 4));
    palette_->Executer(70010);
    ASSERT_EQ(palette_->LargeurPeigne, 20);
    // Three channels for each of the 21 bristles 0 to 20 make 63 values, and the comb holds one
    // more. An assertion, because the loop below indexes into it.
    ASSERT_EQ(D::Peigne.size(), size_t(3 * 20 + 4));
    for (int i = 0; i <= 20; ++i) {
        // A bristle is stored blue, green, red: the fill 1, 2, 3 reads back as 3, 2, 1.
        EXPECT_EQ(D::Peigne[size_t(3 * i)], 3) << i;
        EXPECT_EQ(D::Peigne[size_t(3 * i + 1)], 2) << i;
        EXPECT_EQ(D::Peigne[size_t(3 * i + 2)], 1) << i;
    }
    palette_->Executer(70009);
    EXPECT_TRUE(vb::IsTrue(D::PaletteSansRecharge));
    palette_->Executer(70009);
    EXPECT_FALSE(vb::IsTrue(D::PaletteSansRecharge));
}

TEST_F(Palette, SaveAddsThePngEndingOnlyWhenTheNameLacksIt) {
    const QString dossier = home_.root() + "/sorties/";
    QDir().mkpath(dossier);
    script_.answerFile(dossier + "mix");
    palette_->Executer(70004);
    EXPECT_TRUE(QFile::exists(dossier + "mix.png"));
    script_.answerFile(dossier + "mix.png");
    // The name now belongs to an existing file, so this save also asks a question, which needs its
    // own answer.
    script_.answerMessage(vb::vbYes); // replace it
    palette_->Executer(70004);
    EXPECT_FALSE(QFile::exists(dossier + "mix.png.png"));
    script_.answerFile(QString()); // Cancel
    palette_->Executer(70004);
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files), QStringList{"mix.png"});
}

TEST_F(Palette, AnUnreadableOrHugePictureLeavesThePaletteAndSaysSo) {
    palette_->Executer(70003); // the swatch chart, opaque everywhere
    const QImage avant = palette_->Pixels.copy();
    // A sound PNG header claiming 20000 x 20000 pixels, more than the reader takes.
    const QByteArray ihdr("IHDR\0\0N \0\0N \x08\x06\0\0\0", 17);
    // The lengths are given because the bytes contain zeros, at which a plain literal would end.
    // Here 12 is the 8-byte signature plus the chunk length, whose last byte \r is 13; the 17
    // above is the 4-byte type plus those 13 bytes.
    QByteArray enorme = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\r", 12) + ihdr;
    // With a correct checksum the header isn't refused as damaged, which leaves the claimed size
    // as the reason. The checksum covers type and data, not the length.
    const uint32_t crc = Crc32(ihdr);
    // PNG stores its numbers with the high byte first.
    for (int decalage : {24, 16, 8, 0}) enorme.append(char(crc >> decalage));
    const QString trop = home_.root() + "/enorme.png", casse = home_.root() + "/casse.png";
    ASSERT_TRUE(WriteTestFile(trop, enorme));
    ASSERT_TRUE(WriteTestFile(casse, "not a picture"));
    for (const QString& chemin : {trop, casse, home_.root() + "/absent.png"}) {
        script_.answerFile(chemin);
        script_.answerMessage(vb::vbOK);
        palette_->Executer(70002);
        EXPECT_EQ(palette_->Pixels, avant) << chemin.toStdString();
    }
    // All three file names and all three messages were used up, so each failure did show its
    // message.
    EXPECT_EQ(script_.pendingAnswers(), 0);
    EXPECT_EQ(script_.unexpected(), 0);
    // A readable one of another size is stretched over the whole palette.
    QImage petite(4, 2, QImage::Format_ARGB32);
    petite.fill(qRgb(250, 0, 0));
    const QString bonne = home_.root() + "/rouge.png";
    ASSERT_TRUE(petite.save(bonne));
    script_.answerFile(bonne);
    palette_->Executer(70002);
    // The far corner tells stretching from pasting: 4 x 2 pixels laid at the origin would leave
    // the chart there.
    EXPECT_EQ(palette_->CouleurAffichee(palette_->Largeur - 1, palette_->Hauteur - 1), Rgb(250, 0, 0));
}

TEST_F(Palette, AFailedSaveKeepsTheOldFileAndSaysSo) {
    const QString dossier = home_.root() + "/plein";
    FullDisk disque(dossier);
    // Written while the disk still has room; this is the content the failed save must not destroy.
    ASSERT_TRUE(WriteTestFile(dossier + "/mix.png", "ancien"));
    disque.fill();
    palette_->Executer(70003);
    script_.answerMessage(vb::vbOK);
    EXPECT_FALSE(palette_->SavePaletteSous(dossier + "/mix.png"));
    EXPECT_EQ(ReadTestFile(dossier + "/mix.png"), QByteArray("ancien"));
    EXPECT_EQ(script_.pendingAnswers(), 0);
}

TEST_F(Palette, OpeningReadsTheKeptPaletteElseTheBaseElseTheProgramsDefault) {
    const QString ressources = home_.dataHome() + "/Quillobant/Ressources/";
    QImage programme(8, 8, QImage::Format_ARGB32);
    programme.fill(qRgb(0, 0, 250));
    // SetUp only names this folder in the environment and doesn't create it.
    QDir().mkpath(home_.programFolder());
    ASSERT_TRUE(programme.save(home_.programFolder() + "/PaletteBase.png"));
    QImage base(8, 8, QImage::Format_ARGB32);
    base.fill(qRgb(0, 250, 0));
    struct Cas {
        bool garde, base;
        uint32_t vue;
    };
    for (const Cas& c : {Cas{false, false, Rgb(0, 0, 250)}, Cas{false, true, Rgb(0, 250, 0)},
                         Cas{true, true, Rgb(250, 0, 0)}}) {
        // Closed before the files are removed, since the close writes a Palette.png that the next
        // opening would pick up.
        palette_.reset();
        QFile::remove(ressources + "Palette.png");
        QFile::remove(ressources + "PaletteBase.png");
        if (c.base) {
            ASSERT_TRUE(base.save(ressources + "PaletteBase.png"));
        }
        palette_ = std::make_unique<frm_Palette>();
        if (c.garde) {
            palette_->Pixels.fill(0);
            palette_->Pixels.setPixelColor(1, 1, QColor(250, 0, 0));
            palette_.reset(); // the close writes Palette.png
            ASSERT_TRUE(QFile::exists(ressources + "Palette.png"));
            palette_ = std::make_unique<frm_Palette>();
            // One opaque pixel was kept on a transparent picture. Its neighbour must come back
            // transparent, so the file has to carry alpha.
            EXPECT_EQ(palette_->CouleurAffichee(2, 2), kFond) << "bare palette stays bare";
        }
        EXPECT_EQ(palette_->CouleurAffichee(1, 1), c.vue) << c.garde << c.base;
        EXPECT_TRUE(vb::IsTrue(D::PaletteOuverte));
    }
    palette_.reset();
    EXPECT_FALSE(vb::IsTrue(D::PaletteOuverte));
    EXPECT_TRUE(D::Peigne.empty());
}

// Starts each stroke test on a bare palette, so any opaque pixel found later was laid by the
// test's own strokes.
class PaletteTrait : public Palette {
protected:
    void SetUp() override {
        Palette::SetUp();
        palette_->Executer(70001);
    }
    void Presser(double x, double y) { palette_->SourisEnfonceeA(x, y); }
    // The trail's record of row s, bristle i.
    const int32_t* Trace(int32_t s, int32_t i) const {
        // A record is five numbers, the first two being x and y, and a row holds one record per
        // unit of comb width. With a comb of 20, row 3, bristle 10 starts at 5 * (3 * 20 + 10) =
        // 350. The release empties the trail, so read the pointer before it.
        return D::TracePeigne.data() + 5 * (s * palette_->LargeurPeigne + i);
    }
};

TEST_F(PaletteTrait, AMoveOfTwoPixelsOrLessPaintsNothingAndKeepsItsStart) {
    Presser(100, 100);
    for (auto [x, y] : {std::pair{102.f, 102.f}, {98.f, 100.f}, {100.f, 98.f}, {102.f, 98.f}}) {
        EXPECT_EQ(Pas(x, y), 0) << x << "," << y;
        // The start stays put so that small moves add up. The axes are judged separately: (102,
        // 102) is about 2.8 away, yet still too short.
        EXPECT_EQ(D::SourisPrecedenteX, 100);
        EXPECT_EQ(D::SourisPrecedenteY, 100);
    }
    EXPECT_EQ(D::CompteurTrait, 0);
    EXPECT_EQ(PixelsPeints(), 0);
    // Only one pixel beyond the last x tried, but three from the kept start, which is enough.
    EXPECT_GT(Pas(103, 100), 0);
    EXPECT_EQ(D::CompteurTrait, 1);
    EXPECT_GT(PixelsPeints(), 0);
    // Without the button held nothing is laid.
    D::SourisEnfoncee = vb::False;
    // The distance is ample, so the released button alone stops this step.
    EXPECT_EQ(Pas(150, 100), 0);
}

TEST_F(PaletteTrait, AStraightStrokeToTheRightLaysABandOfTheCombsWidthCentredOnThePath) {
    for (vb::Bool16 grand : {vb::False, vb::True}) {
        D::PaletteGrandPeigne = grand;
        palette_->ModifierDiametre();
        palette_->Executer(70001);
        const int w = palette_->LargeurPeigne, cy = 120;
        Presser(50, cy);
        Pas(90, cy);
        // Column 100, checked below, lies within this second step.
        Pas(130, cy);
        // Inside the band every row is painted with the fill colour, a pixel
        // apart; outside it nothing.
        for (int y = cy - w / 2 + 1; y < cy + w / 2; ++y) {
            EXPECT_TRUE(Peint(100, y)) << w << " " << y;
            EXPECT_EQ(palette_->CouleurAffichee(100, y), Rgb(10, 200, 30)) << w << " " << y;
        }
        // For a comb of 20 the rows checked as painted are 111 to 129, and 107 and 133 must be
        // bare. The few rows between are left open, as the edge may round either way.
        for (int y : {cy - w / 2 - 3, cy + w / 2 + 3}) EXPECT_FALSE(Peint(100, y)) << w << " " << y;
        EXPECT_FALSE(Peint(40, cy));
        palette_->SourisRelacheeA(130, cy);
        EXPECT_TRUE(D::TracePeigne.empty());
    }
}

TEST_F(PaletteTrait, ReversingTurnsWithoutATurningPhaseARightAngleTurnsInPlaceFirst) {
    // The comb's centre bristle across a step: rows 0 to `rangs` stay at
    // the start when it turns in place.
    struct Cas {
        float x, y;
        int32_t rangs; // rows spent turning before travelling
    };
    const int32_t n = 20;
    for (const Cas& c : {Cas{100, 100, 0}, Cas{130, 70, 11}, Cas{130, 130, 11}}) {
        palette_->Executer(70001);
        Presser(100, 100);
        Pas(130, 100); // to the right
        const int32_t derniere = Pas(c.x, c.y);
        // At least 20 travelling rows, two beyond the end, and the turn.
        // 20 travelling rows after row 0, two beyond the end, and the turn.
        EXPECT_EQ(derniere, c.rangs == 0 ? 22 : 32) << c.x << "," << c.y;
        // Row 0 is now the start of the second step, the corner at (130, 100).
        const int32_t* debut = Trace(0, n / 2);
        for (int32_t s = 1; s <= c.rangs; ++s) {
            const int32_t* r = Trace(s, n / 2);
            // Turning in place swings the outer bristles about the centre one, which may shift by
            // rounding only.
            EXPECT_LE(std::abs(r[0] - debut[0]) + std::abs(r[1] - debut[1]), 2) << c.x << "," << c.y << " row " << s;
        }
        const int32_t* apres = Trace(c.rangs + 2, n / 2);
        EXPECT_GT(std::abs(apres[0] - debut[0]) + std::abs(apres[1] - debut[1]), 0) << c.x << "," << c.y;
        palette_->SourisRelacheeA(c.x, c.y);
    }
}

TEST_F(PaletteTrait, ALongMoveIsLaidInStepsThatFitTheTrail) {
    for (vb::Bool16 grand : {vb::False, vb::True}) {
        D::PaletteGrandPeigne = grand;
        palette_->ModifierDiametre();
        palette_->Executer(70001);
        Presser(2, 2);
        const int32_t derniere = Pas(float(palette_->Largeur - 3), float(palette_->Hauteur - 3));
        EXPECT_GT(derniere, 0);
        // The path crosses the whole palette, yet the last row stays within 100, so the move must
        // have been cut into pieces.
        EXPECT_LE(derniere, 100);
        // The stroke reaches the far corner.
        EXPECT_TRUE(Peint(palette_->Largeur - 8, palette_->Hauteur - 8));
        // The midpoint of the path, where a gap between pieces could show.
        EXPECT_TRUE(Peint(palette_->Largeur / 2, palette_->Hauteur / 2));
        palette_->SourisRelacheeA(0, 0);
    }
}

TEST_F(PaletteTrait, WithoutReloadBarePaletteGetsNoPaintAndTheKnifeScoopsTheFirstPaint) {
    D::PaletteSansRecharge = vb::True;
    Presser(50, 100);
    Pas(150, 100);
    // With no reload the comb depends on what it picks up, and bare palette gives it nothing, so
    // even the fill colour stays off.
    EXPECT_EQ(PixelsPeints(), 0);
    palette_->SourisRelacheeA(150, 100);
    D::PaletteSansRecharge = vb::False;
    // Paint on the right half; a knife pressed on bare palette draws nothing
    // there and carries the paint once the pointer reaches it.
    QPainter(&palette_->Pixels).fillRect(QRect(200, 0, 240, 250), QColor(0, 0, 250));
    palette_->ToucheRelachee(Qt::Key_M);
    palette_->SourisEnfonceeA(100, 100);
    palette_->SourisDeplaceeA(150, 100, true, Qt::NoModifier);
    EXPECT_FALSE(Peint(120, 100));
    palette_->SourisDeplaceeA(210, 100, true, Qt::NoModifier);
    palette_->SourisDeplaceeA(260, 100, true, Qt::NoModifier);
    // Blue, not the wood colour (red 199, blue 153) the press loaded.
    for (int i = 0; i < 20; ++i) {
        EXPECT_GT(D::Peigne[size_t(3 * i)], 200) << i;
        EXPECT_LT(D::Peigne[size_t(3 * i + 2)], 60) << i;
    }
}

} // namespace
