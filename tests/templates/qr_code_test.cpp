// The QR-code dialog and the picture object it inserts: placement, the
// picture's background and modules, the contrast rule, the text's limits,
// the levels, the groups of its panel, the failures that must leave nothing
// behind, and codes read back with zbar.
#include "canvas/state_canvas.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "platform/qr_encoder.h"
#include "platform/task_panel.h"
#include "support/document_fixture.h"
#include "support/full_disk.h"
#include "support/numbered_captions.h"
#include "templates/frm_QRCode.h"
#include "templates/zbar_reader.h"
#include "ui/state_shell.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextCursor>
#include <QToolButton>

#include <cstring>
#include <memory>
#include <optional>
#include <set>

namespace D = mod_Declaration;

namespace {

// Red sits in the low byte and blue in the third, the reverse of Qt's qRgb: (200, 10, 10) gives
// 0x0A0AC8. Colours given to the dialog use this order, while pixels read from an image are
// compared with qRgb.
constexpr uint32_t RGBv(int r, int g, int b) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16; }
// The letters mix one, two and three byte UTF-8 sequences (é takes two, € takes three), so a code
// written in a one-byte character set would not read back equal.
const QString kAccents = QStringLiteral("Café été, Élise, Köln, œuvre, 5 € ©");

class QRCodeTest : public DocumentVideTest {
protected:
    // The base fixture goes first, then the globals the dialog reads. With a page height of 1123
    // on a 1920 by 1200 screen, the code gets the side of 562 that the placement test works out.
    void SetUp() override {
        DocumentVideTest::SetUp();
        // Captions become a number after a hash sign, so the tests can compare "#976" without
        // depending on a language file.
        SetNumberedCaptions();
        D::DossierDonneesUtilisateur = home_.configHome();
        D::PageHauteur = 1123;
        D::EcranRefLargeur = 1920;
        D::EcranRefHauteur = 1200;
        // Black on white satisfies the contrast rule, so only a test that changes these colours
        // can meet a refusal.
        D::CouleurRemplissage = RGBv(0, 0, 0);
        D::CouleurFond = RGBv(255, 255, 255);
        D::Opacite = 255;
        D::ObjetCourant = 0;
        D::FermetureQRCode = vb::False;
    }
    void TearDown() override {
        // A dialog left open by a refusal or by a failed assertion is removed before the base
        // fixture takes its state down. Deleting null does nothing, so tests that closed the
        // dialog need no special case.
        delete frm_QRCode::Instance();
        D::DossierDonneesUtilisateur.clear();
        DocumentVideTest::TearDown();
    }
    // Opens the dialog by its usual entry and returns the live instance. The pointer must not be
    // used after a successful creation, which closes the dialog and leaves Instance() null.
    frm_QRCode* Ouvrir(const QString& texte) {
        frm_QRCode::AfficherEnfant(nullptr);
        frm_QRCode* f = frm_QRCode::Instance();
        EXPECT_NE(f, nullptr);
        f->Text1->setPlainText(texte);
        return f;
    }
    // Counting begins at slot 1, since slot 0 is a placeholder on an empty page. The && yields 0
    // or 1 whatever value Utilise uses for true, so each match adds exactly one; freed slots are
    // ignored even if they keep the name.
    int ObjetsQR() const {
        int n = 0;
        for (size_t i = 1; i < D::Objets.size(); ++i) n += D::Objets[i].Utilise && D::Objets[i].Nom == "QR Code";
        return n;
    }
    // Gives the file names in the temporary project folder. A folder that does not exist yet gives
    // an empty list, the same as an empty one.
    QStringList Temporaires() const {
        return QDir(home_.dataHome() + "/Quillobant/ProjetTemporaire").entryList(QDir::Files);
    }
    // An insertion leaves its object in the last slot, so this is the newest code. It needs a
    // non-empty list.
    const ObjetDessin& Dernier() const { return D::Objets.back(); }
};

} // namespace

TEST(QRCodePlacement, SideTopAndLeftRoundHalvesToEven) {
    struct Cas {
        int32_t page, S, T, L;
    };
    // The side is half the page height: 1123 gives 561.5 and goes up to 562, while 1121 gives
    // 560.5 and goes down to 560. The left centres that side, (1920 - 562) / 2 = 679, and the top
    // is ten less than centred, (1200 - 562) / 2 - 10 = 309.
    for (const Cas& c : {Cas{1123, 562, 309, 679}, Cas{1121, 560, 310, 680}, Cas{1000, 500, 340, 710}}) {
        const frm_QRCode::Placement p = frm_QRCode::PlacementCode(c.page, 1920, 1200);
        EXPECT_EQ(p.S, c.S) << c.page;
        EXPECT_EQ(p.T, c.T) << c.page;
        EXPECT_EQ(p.L, c.L) << c.page;
    }
}

TEST(QRCodeModules, WholePixelModulesCentredOnExactWhite) {
    qb::QrModules code;
    ASSERT_EQ(qb::EncodeQr("Quillobant", qb::QrLevel::M, code), qb::QrResult::Ok);
    // Pure white would vanish with the background: it is sent just off white.
    EXPECT_EQ(frm_QRCode::CouleurModules(true, RGBv(255, 255, 255)), RGBv(254, 255, 255));
    // Any other chosen colour passes unchanged. With the first argument false the choice is
    // ignored and the modules are black.
    EXPECT_EQ(frm_QRCode::CouleurModules(true, RGBv(200, 10, 10)), RGBv(200, 10, 10));
    EXPECT_EQ(frm_QRCode::CouleurModules(false, RGBv(200, 10, 10)), 0u);
    const QImage image = frm_QRCode::PeindreModules(code, RGBv(254, 255, 255));
    ASSERT_EQ(image.size(), QSize(1000, 1000));
    // A module takes a whole number of pixels and the remainder is shared between the margins. For
    // a code 21 modules wide, m is 47, the code covers 987 pixels, and it starts at (1000 - 987) /
    // 2 = 6.
    const int m = 1000 / code.width, debut = (1000 - m * code.width) / 2;
    // The pixel just outside the corner must still be background; the next two checks take the
    // first and last pixel of the corner module.
    EXPECT_EQ(image.pixel(debut - 1, debut - 1), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(debut, debut), qRgb(254, 255, 255)); // the finder's corner module
    EXPECT_EQ(image.pixel(debut + m - 1, debut + m - 1), qRgb(254, 255, 255));
    // The whole picture may hold only these two colours, so smoothing at a module's edge would be
    // caught. The assertion stops at the first wrong pixel rather than reporting thousands.
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 1000; ++x) {
            const QRgb p = image.pixel(x, y);
            ASSERT_TRUE(p == qRgb(255, 255, 255) || p == qRgb(254, 255, 255)) << x << "," << y;
        }
}

// The object as the table of its fields gives it, in the first free slot
// after the pictures already numbered.
TEST_F(QRCodeTest, InsertedObjectAndItsPicture) {
    // Two numbers are taken in advance, so the inserted picture has to become Temp_3.png and leave
    // these files alone.
    for (const char* nom : {"Temp_1.png", "Temp_2.png"})
        ASSERT_TRUE(WriteTestFile(home_.dataHome() + "/Quillobant/ProjetTemporaire/" + nom, "x"));
    frm_QRCode* f = Ouvrir(QStringLiteral("https://example.org"));
    f->pbCreer_Click();
    EXPECT_EQ(frm_QRCode::Instance(), nullptr);
    EXPECT_EQ(D::FermetureQRCode, vb::True); // until the main window's timer redraws once
    ASSERT_EQ(D::Objets.size(), 2u); // an empty page: slot 1
    const ObjetDessin& o = D::Objets[1];
    EXPECT_EQ(D::ObjetCourant, 1);
    EXPECT_EQ(o.Nom, "QR Code");
    EXPECT_EQ(o.TypeObjet, 10);
    EXPECT_EQ(o.TypeRemplissage, 8);
    EXPECT_EQ(o.Opacite, 255);
    EXPECT_EQ(o.AvecBordure, vb::False);
    EXPECT_EQ(o.LargeurImage, 1000);
    EXPECT_EQ(o.HauteurImage, 1000);
    EXPECT_TRUE(o.FichierImage.endsWith("/Temp_3.png")) << o.FichierImage.toStdString();
    EXPECT_EQ(o.FichierSource, frm_QRCode::CheminBitmap());
    ASSERT_EQ(o.Noeuds.size(), 4u);
    const float L = 679, T = 309, S = 562;
    // Point 3 of each node is the end of its side. The outline runs from top left to top right,
    // bottom right and bottom left, and the fourth node returns to the start to close the square.
    EXPECT_EQ(o.Noeuds[0].Points[0], (PointF{L, T}));
    EXPECT_EQ(o.Noeuds[0].Points[3], (PointF{L + S, T}));
    EXPECT_EQ(o.Noeuds[1].Points[3], (PointF{L + S, T + S}));
    EXPECT_EQ(o.Noeuds[2].Points[3], (PointF{L, T + S}));
    EXPECT_EQ(o.Noeuds[3].Points[3], (PointF{L, T}));
    // The fill frame is kept as a centre and the middle of the right edge, at 281, half of the
    // side of 562. The gradient centre agrees with it.
    EXPECT_EQ(o.CadreRemplissage[1], (PointF{L + 281, T + 281}));
    EXPECT_EQ(o.CadreRemplissage[0], (PointF{L + S, T + 281}));
    EXPECT_EQ(o.CentreRemplissage, (PointF{L + 281, T + 281}));
    EXPECT_EQ(o.PointsCadre[1], (PointF{L + S, T + S}));
    ASSERT_TRUE(o.Brosse);
    // The brush shrinks the 1000-pixel picture to the 562-unit square and moves it there; checking
    // two opposite corners covers both the scale and the offset.
    EXPECT_EQ(o.Brosse->transform().map(QPointF(1000, 1000)), QPointF(L + S, T + S));
    EXPECT_EQ(o.Brosse->transform().map(QPointF(0, 0)), QPointF(L, T));

    // "Blanc" with the black foreground: opaque white around the code, which
    // lies within 130..869 and reads back.
    const QImage png(o.FichierImage);
    ASSERT_EQ(png.size(), QSize(1000, 1000));
    // Starting beyond each edge makes a blank picture fail, since gauche would stay at 1000 and
    // miss the upper bound of 140.
    int gauche = 1000, droite = -1;
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 1000; ++x)
            if (png.pixel(x, y) != qRgb(255, 255, 255)) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
            }
    EXPECT_GE(gauche, 130);
    EXPECT_LE(droite, 869);
    // The other bounds would also pass for a code drawn too small; this one demands that it nearly
    // fills its 740-pixel area.
    EXPECT_LE(gauche, 140);
    EXPECT_EQ(LireQRCode(png), QByteArray("https://example.org"));
}

TEST_F(QRCodeTest, BackgroundsOfThePicture) {
    // Transparent: nothing but the modules, the margin included.
    D::CouleurRemplissage = RGBv(200, 0, 0);
    frm_QRCode* f = Ouvrir(QStringLiteral("QR"));
    f->optCouleur[1]->click();
    f->optFond[2]->click();
    // Visibility is asked relative to the group's content, so the answer does not depend on
    // whether that group is open on screen.
    EXPECT_TRUE(f->shpTrans->isVisibleTo(f->cnrCouleurs));
    EXPECT_FALSE(f->lblFond->isVisibleTo(f->cnrCouleurs));
    f->pbCreer_Click();
    ASSERT_EQ(ObjetsQR(), 1);
    QImage png(Dernier().FichierImage);
    png = png.convertToFormat(QImage::Format_ARGB32);
    // Two lines cross the 130-pixel margin: the diagonal from the top left corner, and row 500
    // inward from the right edge, columns 999 to 870.
    for (int i = 0; i < 130; ++i) {
        EXPECT_EQ(qAlpha(png.pixel(i, i)), 0) << i;
        EXPECT_EQ(qAlpha(png.pixel(999 - i, 500)), 0) << i;
    }
    qb::QrModules code;
    ASSERT_EQ(qb::EncodeQr("QR", qb::QrLevel::M, code), qb::QrResult::Ok);
    // The module size is worked out as in PeindreModules, then place() carries it into the final
    // picture, where the 1000-pixel bitmap is drawn 740 wide after a margin of 130. With a width
    // of 21, m is 47 and debut 6, so module 0.5 falls at 130 + 29.5 * 0.74, pixel 151.
    const int m = 1000 / code.width, debut = (1000 - m * code.width) / 2;
    // The centre of the corner module, and of the light module inside the finder.
    auto place = [&](double module) { return int(130 + (debut + module * m) * 0.74); };
    // A finder has a dark outer ring with a light ring inside it. Module (0, 0) must therefore
    // carry the colour, while module (1, 1) must let the page show through.
    EXPECT_EQ(png.pixel(place(0.5), place(0.5)), qRgb(200, 0, 0));
    EXPECT_EQ(qAlpha(png.pixel(place(1.5), place(1.5))), 0);

    // White with a red foreground: opaque white and red modules.
    f = Ouvrir(QStringLiteral("QR"));
    // Only the foreground is changed in this second dialog, so the background is the default white
    // one.
    f->optCouleur[1]->click();
    f->pbCreer_Click();
    ASSERT_EQ(ObjetsQR(), 2);
    png = QImage(Dernier().FichierImage).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(png.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(png.pixel(place(0.5), place(0.5)), qRgb(200, 0, 0));
    EXPECT_EQ(png.pixel(place(1.5), place(1.5)), qRgb(255, 255, 255));
}

// The foreground must be darker than the background by 125 (in mean of
// bytes), against the background the code will really have.
TEST_F(QRCodeTest, ContrastRule) {
    struct Cas {
        const char* nom;
        int couleur, fond;
        uint32_t remplissage, arrierePlan;
        bool accepte;
    };
    // The two greys sit on either side of the limit: 255 - 130 = 125 is accepted, while a mean of
    // 130.33 leaves 124.67 and is refused. The same grey passes on Blanc whatever the background
    // colour holds, but fails once that black background colour is really selected.
    const Cas cas[] = {
        {"brightness 130 on Blanc", 1, 0, RGBv(130, 130, 130), RGBv(255, 255, 255), true},
        {"brightness 130.33 on Blanc", 1, 0, RGBv(131, 130, 130), RGBv(255, 255, 255), false},
        {"Blanc is white whatever the background colour", 1, 0, RGBv(130, 130, 130), RGBv(0, 0, 0), true},
        {"the background colour itself", 1, 1, RGBv(130, 130, 130), RGBv(0, 0, 0), false},
        {"Noir on a black background colour", 0, 1, RGBv(255, 255, 255), RGBv(0, 0, 0), true},
        {"Transparent with a white foreground", 1, 2, RGBv(255, 255, 255), RGBv(255, 255, 255), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        D::CouleurRemplissage = c.remplissage;
        D::CouleurFond = c.arrierePlan;
        // Accepted codes stay on the page from one case to the next, so the count is compared with
        // its value before this case.
        const int avant = ObjetsQR();
        frm_QRCode* f = Ouvrir(QStringLiteral("contraste"));
        f->optCouleur[size_t(c.couleur)]->click();
        f->optFond[size_t(c.fond)]->click();
        qb::DialogScript script;
        // The answer is queued before the click, so that a refusal's message box does not wait for
        // a user. Accepted cases leave it unused.
        script.answerMessage(vb::vbOK);
        f->pbCreer_Click();
        EXPECT_EQ(ObjetsQR(), avant + (c.accepte ? 1 : 0));
        EXPECT_EQ(frm_QRCode::Instance() == nullptr, c.accepte);
        if (!c.accepte) {
            ASSERT_EQ(script.asked().size(), 1u);
            EXPECT_EQ(script.asked()[0].text, "#977");
            EXPECT_EQ(D::FermetureQRCode, vb::False);
            // A refusal keeps the dialog open with its options set, so it is deleted and the next
            // case starts from a new one.
            delete f;
        } else {
            EXPECT_TRUE(script.asked().empty());
        }
    }
}

TEST_F(QRCodeTest, TextLimitCounterAndEmptyText) {
    frm_QRCode* f = Ouvrir(QString(1000, QLatin1Char('a')));
    // The counter is caption 974 directly followed by the numbers, so "#9741000 / 1000" means a
    // count of 1000. The title, caption 975, is separated from it by at least twenty blanks.
    EXPECT_TRUE(f->TaskPanel->Caption(1).endsWith("#9741000 / 1000")) << f->TaskPanel->Caption(1).toStdString();
    EXPECT_TRUE(f->TaskPanel->Caption(1).startsWith("#975" + QString(20, ' ')));
    f->Text1->moveCursor(QTextCursor::End);
    // The insertion is made in code rather than typed, so the limit must hold for any change to
    // the text, not only for key presses.
    f->Text1->insertPlainText(QStringLiteral("b"));
    EXPECT_EQ(f->Text1->toPlainText(), QString(1000, QLatin1Char('a')));

    f->Text1->clear();
    EXPECT_TRUE(f->TaskPanel->Caption(1).endsWith("#9740 / 1000"));
    qb::DialogScript script;
    script.answerMessage(vb::vbOK);
    f->pbCreer_Click();
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].text, "#976");
    EXPECT_EQ(ObjetsQR(), 0);
    EXPECT_EQ(frm_QRCode::Instance(), f);
    // After the refusal the open flag must still agree with the dialog, which remains on screen
    // for the user to add a text.
    EXPECT_EQ(D::QRCodeOuvert, vb::True);
}

// A paste past the limit keeps what fits, as a maximum-length box does: the
// end of the pasted text goes, the text around it stays, the caret follows it.
TEST_F(QRCodeTest, PastePastTheLimitKeepsWhatFits) {
    struct Cas {
        QString avant;
        int curseur;
        int colles;
        QString attendu;
        int curseurAttendu;
    };
    const QString x = QStringLiteral("x");
    // In the last case two characters are already there, so 998 of the 1000 pasted fit. They go
    // between a and b, and the caret moves from 1 to 1 + 998 = 999.
    const Cas cas[] = {
        {QString(), 0, 999, x.repeated(999), 999},
        {QString(), 0, 1000, x.repeated(1000), 1000},
        {QString(), 0, 1001, x.repeated(1000), 1000},
        {QStringLiteral("ab"), 1, 1000, "a" + x.repeated(998) + "b", 999},
    };
    for (const Cas& c : cas) {
        const std::string quoi = c.avant.toStdString() + " + " + std::to_string(c.colles);
        frm_QRCode* f = Ouvrir(c.avant);
        QTextCursor curseur = f->Text1->textCursor();
        curseur.setPosition(c.curseur);
        // textCursor() returns a copy, so moving it has no effect on the box until it is set back.
        f->Text1->setTextCursor(curseur);
        // The text travels through the real clipboard and paste(), the path a user's paste takes,
        // rather than being inserted directly.
        QGuiApplication::clipboard()->setText(x.repeated(c.colles));
        f->Text1->paste();
        EXPECT_EQ(f->Text1->toPlainText(), c.attendu) << quoi;
        EXPECT_EQ(f->Text1->textCursor().position(), c.curseurAttendu) << quoi;
        EXPECT_TRUE(f->TaskPanel->Caption(1).endsWith(QStringLiteral("#974%1 / 1000").arg(c.attendu.size())))
            << quoi << ": " << f->TaskPanel->Caption(1).toStdString();
        delete f;
    }
}

// Level 3 is H: the code written is the one libqrencode makes at level H.
TEST_F(QRCodeTest, LevelButtonsAndTheLevelEncoded) {
    frm_QRCode* f = Ouvrir(QStringLiteral("Quillobant, composition de pages"));
    // A new dialog starts at index 1, which is level M; the background test relies on this when it
    // encodes its reference at M.
    EXPECT_EQ(f->CorrectionLevel, 1);
    f->pbCorrectionLevel[3]->click();
    EXPECT_EQ(f->CorrectionLevel, 3);
    // The four buttons have to act as one choice, so pressing the last must release the default.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f->pbCorrectionLevel[size_t(i)]->isChecked(), i == 3) << i;
    EXPECT_EQ(f->pbCorrectionLevel[3]->text(), "#967");
    f->pbCreer_Click();
    qb::QrModules h, l;
    ASSERT_EQ(qb::EncodeQr(QByteArray("Quillobant, composition de pages"), qb::QrLevel::H, h), qb::QrResult::Ok);
    ASSERT_EQ(qb::EncodeQr(QByteArray("Quillobant, composition de pages"), qb::QrLevel::L, l), qb::QrResult::Ok);
    // This guards the comparison below: if both levels gave the same width, a match with the level
    // H picture would say less about the level really used.
    ASSERT_NE(h.width, l.width);
    // This file holds the bare code, before the margin and background are added. The format is
    // converted because QImage treats two images of different formats as unequal.
    const QImage bitmap(frm_QRCode::CheminBitmap());
    EXPECT_EQ(bitmap.convertToFormat(QImage::Format_RGB32), frm_QRCode::PeindreModules(h, 0));
}

// Every level reads back to the typed text, accents, ligature, euro and
// copyright signs included, as UTF-8.
TEST_F(QRCodeTest, CodesReadBackAtEveryLevel) {
    // The indexes 0 to 3 stand for L, M, Q and H, in rising order of error correction.
    for (int niveau = 0; niveau < 4; ++niveau) {
        SCOPED_TRACE(niveau);
        frm_QRCode* f = Ouvrir(kAccents);
        f->pbCorrectionLevel[size_t(niveau)]->click();
        f->pbCreer_Click();
        // The test stops here if a code was refused, because Dernier() would then return an older
        // object and the read-back would check the wrong picture.
        ASSERT_EQ(frm_QRCode::Instance(), nullptr);
        EXPECT_EQ(LireQRCode(QImage(Dernier().FichierImage)), kAccents.toUtf8());
    }
}

TEST_F(QRCodeTest, TooLongForItsLevelNamesTheLimit) {
    // The text keeps within the limit of 1000 characters, but é takes two bytes in UTF-8, so 2000
    // bytes must be encoded and level H holds at most 1273.
    frm_QRCode* f = Ouvrir(QString(1000, QChar(0xE9)));
    f->pbCorrectionLevel[3]->click();
    qb::DialogScript script;
    script.answerMessage(vb::vbOK);
    f->pbCreer_Click();
    ASSERT_EQ(script.asked().size(), 1u);
    // The message gives the size in bytes, the level's caption and that level's maximum, in this
    // order.
    EXPECT_EQ(script.asked()[0].text,
              captions_propres::Texte(captions_propres::TexteQRTropLong).arg(2000).arg("#967").arg(1273));
    EXPECT_EQ(ObjetsQR(), 0);
    // The refusal must come without leaving a picture in the temporary folder, and the dialog
    // stays open so another level can be tried.
    EXPECT_TRUE(Temporaires().isEmpty());
    EXPECT_EQ(frm_QRCode::Instance(), f);
    // The same text fits at level L.
    f->pbCorrectionLevel[0]->click();
    // Level L holds up to 2953 bytes, so the same 2000 go through without the text being changed.
    f->pbCreer_Click();
    EXPECT_EQ(ObjetsQR(), 1);
}

TEST_F(QRCodeTest, APictureThatCannotBeWrittenLeavesNothing) {
    frm_QRCode* f = Ouvrir(QStringLiteral("plein"));
    // The disk is filled after the dialog has opened, so the failure falls on writing the picture
    // and not on an earlier step.
    FullDisk disque(home_.dataHome() + "/Quillobant/ProjetTemporaire");
    disque.fill();
    qb::DialogScript script;
    script.answerMessage(vb::vbOK);
    f->pbCreer_Click();
    ASSERT_EQ(script.asked().size(), 1u);
    // Only the fixed beginning is compared, since the rest of the message may depend on the
    // system's error.
    EXPECT_TRUE(script.asked()[0].text.startsWith(captions_propres::Texte(captions_propres::QRCodeNonCree).arg("")));
    // The list must be back to its placeholder alone and the selection to none, or the page would
    // show an object without a picture.
    EXPECT_EQ(D::Objets.size(), 1u);
    EXPECT_EQ(D::ObjetCourant, 0);
    QStringList restants = Temporaires();
    // The filler belongs to the test's own full disk and is not something the dialog left behind.
    restants.removeAll(QStringLiteral(".filler"));
    EXPECT_TRUE(restants.isEmpty()) << restants.join(' ').toStdString();
    EXPECT_EQ(frm_QRCode::Instance(), f);
}

// A free last slot is taken again, reset first.
TEST_F(QRCodeTest, AFreeLastSlotIsReusedBlank) {
    ObjetDessin vieux;
    vieux.Utilise = vb::False;
    vieux.Nom = QStringLiteral("ancien");
    vieux.FlouOmbre = 3;
    // The list holds the placeholder and one freed slot that still carries old values. The size
    // must therefore stay at 2 after the insertion.
    D::Objets = {mod_Pages::EmplacementVide(), vieux};
    frm_QRCode* f = Ouvrir(QStringLiteral("slot"));
    f->pbCreer_Click();
    ASSERT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(D::Objets[1].Nom, "QR Code");
    // A leftover shadow blur would show that the slot had only been partly overwritten; zero means
    // it was blanked before being filled.
    EXPECT_EQ(D::Objets[1].FlouOmbre, 0);
}

// While the dialog is open, the colour strip's picks become its colours.
TEST_F(QRCodeTest, PickedColoursFeedTheDialog) {
    frm_QRCode* f = Ouvrir(QString());
    // Button 2 sets the background and button 1 the foreground, and each pick also selects the
    // matching colour option. Pure blue shows up a mix-up of byte order, since it must appear as
    // #0000ff in the style sheet.
    frm_QRCode::CouleurChoisie(2, RGBv(0, 0, 255));
    EXPECT_TRUE(f->optFond[1]->isChecked());
    EXPECT_TRUE(f->lblClicDroit->isVisibleTo(f->cnrCouleurs));
    EXPECT_TRUE(f->lblFond->styleSheet().contains("#0000ff"));
    frm_QRCode::CouleurChoisie(1, RGBv(0, 128, 0));
    EXPECT_TRUE(f->optCouleur[1]->isChecked());
    EXPECT_TRUE(f->lblClicGauche->isVisibleTo(f->cnrCouleurs));
    EXPECT_TRUE(f->lblColor->styleSheet().contains("#008000"));
    EXPECT_EQ(f->optFond[1]->text(), captions_propres::Texte(captions_propres::FondQRCouleur));
}

// Open groups stack in the fixed window without covering one another, each
// keeps its height, and the panel scrolls down to the last background option.
TEST_F(QRCodeTest, OpenGroupsStackAndScroll) {
    // Every combination of two or three open groups is tried, as overlap needs at least two.
    const std::set<int> cas[] = {{1, 2}, {2, 3}, {1, 3}, {1, 2, 3}};
    for (const std::set<int>& ouverts : cas) {
        std::string quoi = "open";
        for (int g : ouverts) quoi += " " + std::to_string(g);
        frm_QRCode* f = Ouvrir(QString());
        qb::TaskPanel* panneau = f->TaskPanel;
        for (int g = 1; g <= 3; ++g)
            if (panneau->Expanded(g) != (ouverts.count(g) == 1)) panneau->Toggle(g);
        // The layout has to settle before sizes and positions are measured.
        QCoreApplication::processEvents();
        std::vector<QWidget*> visibles;
        for (QToolButton* entete : panneau->findChildren<QToolButton*>()) visibles.push_back(entete);
        for (int g : ouverts) {
            ASSERT_TRUE(panneau->Expanded(g)) << quoi;
            QWidget* contenu = panneau->Content(g);
            EXPECT_GE(contenu->height(), contenu->minimumHeight()) << quoi << " group " << g;
            visibles.push_back(contenu);
        }
        // Three headers plus the open contents must be all there is. An extra or missing tool
        // button would make the pairwise check cover the wrong widgets.
        ASSERT_EQ(visibles.size(), 3 + ouverts.size()) << quoi;
        // The widgets have different parents, so their frames are brought into the panel's
        // coordinates before being compared.
        auto cadre = [panneau](QWidget* w) { return QRect(w->mapTo(panneau, QPoint(0, 0)), w->size()); };
        // Starting j after i takes each pair once and never compares a widget with itself; three
        // open groups give six frames and fifteen pairs.
        for (size_t i = 0; i < visibles.size(); ++i)
            for (size_t j = i + 1; j < visibles.size(); ++j)
                EXPECT_FALSE(cadre(visibles[i]).intersects(cadre(visibles[j])))
                    << quoi << ": " << visibles[i]->metaObject()->className() << " " << i << " and "
                    << visibles[j]->metaObject()->className() << " " << j;
        if (ouverts.count(3)) {
            auto* defilement = panneau->findChild<QScrollArea*>();
            ASSERT_NE(defilement, nullptr) << quoi;
            defilement->ensureWidgetVisible(f->optFond[2]);
            // The option is checked first against the scrolled area and then against the panel,
            // because a viewport reaching past the panel would pass the first check and still hide
            // the option.
            const QRect option(f->optFond[2]->mapTo(defilement->viewport(), QPoint(0, 0)), f->optFond[2]->size());
            EXPECT_TRUE(defilement->viewport()->rect().contains(option)) << quoi;
            EXPECT_TRUE(panneau->rect().contains(QRect(f->optFond[2]->mapTo(panneau, QPoint(0, 0)),
                                                       f->optFond[2]->size())))
                << quoi;
        }
        delete f;
    }
}
