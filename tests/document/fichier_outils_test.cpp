// The small procedures of the project-file module: size estimates, the page
// rectangle after an open, palette bitmaps, the mail link, the parked
// picture, a text file as a text object and the transparent layer.
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/binary_io.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "support/document_fixture.h"
#include "support/temp_home.h"
#include "ui/state_shell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QUrl>
#include <functional>

namespace D = mod_Declaration;

// The ratio applies to width x height x 3: 100 x 100 x 3 = 30000, and 600 / 30000 is 0.02 at
// quality 50.
TEST(FichierEstimation, RatiosOfTheQuality) {
    EXPECT_FLOAT_EQ(mod_Fichier::EstimerPoidsImage(100, 100, 50), 600.0f);
    // At 75 the two estimates take the boundary on different sides.
    EXPECT_NEAR(mod_Fichier::EstimerPoidsImage(1, 1, 75) / 3, 0.025f, 1e-6);
    EXPECT_NEAR(mod_Fichier::EstimerPoids(1, 75), 0.02604f, 1e-5);
    EXPECT_NEAR(mod_Fichier::EstimerPoids(1, 74), 0.0248f, 1e-6);
    EXPECT_NEAR(mod_Fichier::EstimerPoids(1, 90), 0.0558f, 1e-4);
    EXPECT_NEAR(mod_Fichier::EstimerPoids(1, 100), 0.18f, 1e-6);
    // Above 90 the slope is steeper: 0.008 x 91 - 0.62 = 0.108, and 300 x 0.108 = 32.4.
    EXPECT_NEAR(mod_Fichier::EstimerPoidsImage(10, 10, 91), 300 * (0.008f * 91 - 0.62f), 1e-3);
}

TEST(FichierCadrePage, AZeroDocumentSizeBecomesTheDefaultPixelFormat) {
    D::EcranRefLargeur = 1920;
    D::EcranRefHauteur = 1200;
    // One zero side is enough for both to be replaced: the height of 297 does not survive either.
    D::DocLargeur = 0;
    D::DocHauteur = 297;
    D::GenrePage = 1;
    D::FormatGenre4 = 0;
    mod_Fichier::AjusterCadrePage();
    EXPECT_EQ(D::DocLargeur, 2048.0f);
    EXPECT_EQ(D::DocHauteur, 1536.0f);
    EXPECT_EQ(D::GenrePage, 4);
    EXPECT_EQ(D::FormatGenre4, 5);
    // The page keeps the proportions of the document: 2048 x 960 / 1536 = 1280 wide, which leaves
    // (1920 - 1280) / 2 = 320 on the left. The top is 10 less than the centred (1200 - 960) / 2 =
    // 120.
    EXPECT_EQ(D::PageHauteur, 960);
    EXPECT_EQ(D::PageLargeur, 1280);
    EXPECT_EQ(D::PageGauche, 320);
    EXPECT_EQ(D::PageHaut, 110);

    // A size that is set is kept, and an odd difference truncates.
    D::DocLargeur = 210;
    D::DocHauteur = 297;
    // The first call left 4 here, so the kind is set again to show that a valid size does not
    // change it.
    D::GenrePage = 1;
    mod_Fichier::AjusterCadrePage();
    EXPECT_EQ(D::GenrePage, 1);
    EXPECT_EQ(D::PageLargeur, 678); // Int(210 x 960 / 297)
    EXPECT_EQ(D::PageGauche, 621);  // (1920 - 678) \ 2
}

TEST(FichierPalette, ColourTableOrEightBitsOrFewer) {
    TempHome home;
    // Builds the two BMP headers by hand: 14 bytes of file header, then 40 of info header, 54 in
    // all. The last argument cuts the result, which makes a truncated file without a second
    // builder.
    auto bmp = [&](const QString& nom, uint16_t bits, int32_t couleurs, int taille) {
        qb::BinaryWriter out;
        out.writeByte('B');
        out.writeByte('M');
        for (int i = 0; i < 12; ++i) out.writeByte(0);
        out.writeInt32(40);
        out.writeInt32(1);
        out.writeInt32(1);
        out.writeInt16(1);
        out.writeInt16(int16_t(bits));
        // Skips the four fields between the bit depth and the colour count, which puts the colour
        // count at offset 46.
        for (int i = 0; i < 4; ++i) out.writeInt32(0);
        out.writeInt32(couleurs);
        out.writeInt32(0);
        const QString chemin = home.root() + "/" + nom;
        EXPECT_TRUE(WriteTestFile(chemin, out.bytes().left(taille)));
        return chemin;
    };
    struct Cas {
        QString chemin;
        bool attendu;
    };
    // A table is reported for a depth of 8 bits or fewer, or for a colour count that is not zero.
    // The file cut at 40 bytes still holds its depth at offset 28 but not its colour count, and is
    // refused. The same bytes under a png name are refused too, while the case of the extension
    // does not matter.
    const Cas cas[] = {
        {bmp("huit.bmp", 8, 0, 54), true}, // a full table of its depth, biClrUsed 0
        {bmp("un.BMP", 1, 0, 54), true},
        {bmp("vingt-quatre.bmp", 24, 0, 54), false},
        {bmp("table.bmp", 24, 16, 54), true},
        {bmp("court.bmp", 8, 0, 40), false},
        {bmp("huit.png", 8, 0, 54), false},
        {home.root() + "/absent.bmp", false},
    };
    for (const Cas& c : cas) EXPECT_EQ(mod_Fichier::BMPAvecPalette(c.chemin), c.attendu) << c.chemin.toStdString();
}

TEST(FichierMail, TheLinkIsOneMailtoAddress) {
    EXPECT_EQ(mod_Fichier::LienMailto("contact@exemple.fr").toString(), "mailto:contact@exemple.fr");
    // An address with nothing around the @ gives a bare link.
    EXPECT_EQ(mod_Fichier::LienMailto(" @ ").toString(), "mailto:");
    // Whatever the address holds stays inside the address.
    const QUrl lien = mod_Fichier::LienMailto("a@b.fr?attach=/etc/passwd&x=\" ; rm -rf ~");
    // A raw question mark would start a query and let the text add mail fields such as an
    // attachment, so it has to stay encoded within the address.
    EXPECT_EQ(lien.scheme(), "mailto");
    EXPECT_FALSE(lien.hasQuery());
    EXPECT_FALSE(lien.toEncoded().contains(' '));
}

namespace {

// Gives every test a new project in its own temporary home, with a known screen, page rectangle,
// colour and opacity. The state is global, so whatever a test changes beyond the values set here
// must be put back by the test itself.
class FichierDocument : public ::testing::Test {
protected:
    void SetUp() override {
        PreparerDossiersDocument(home_);
        D::ModeOutil = 0;
        D::PaginationEnEdition = vb::False;
        // Comes after the folders are prepared and before the page values below, so those values
        // stand whatever the new project sets.
        mod_Fichier::NouveauProjet(false);
        D::EcranRefLargeur = 1920;
        D::EcranRefHauteur = 1200;
        D::PageGauche = 100;
        D::PageHaut = 50;
        D::PageLargeur = 800;
        D::PageHauteur = 600;
        // 128 becomes the alpha byte 0x80 in the object colours that the tests read back.
        D::Opacite = 128;
        D::CouleurRemplissage = 0x0000FF;
        D::DiagonaleTravail = 1280;
        D::ResolutionAffichage = 0;
    }
    void TearDown() override {
        // The project is reset while its folders are still set. The paths are cleared afterwards
        // because home_ is destroyed after TearDown and they would point into a folder that is
        // gone.
        mod_Fichier::NouveauProjet(false);
        D::DossierDonnees.clear();
        D::CheminImageTemp.clear();
    }
    TempHome home_;
};

} // namespace

TEST_F(FichierDocument, BoxDatRecordsItsSizeAndRefusesAnother) {
    D::curImage = QImage(2, 1, QImage::Format_ARGB32);
    // Every channel has a different value, so a swapped byte order shows in the file: red 1, green
    // 2, blue 3 and alpha 4 are stored as 03 02 01 04.
    D::curImage.setPixel(0, 0, qRgba(1, 2, 3, 4));
    D::curImage.setPixel(1, 0, qRgba(5, 6, 7, 8));
    D::ImageLargeur = 2;
    D::ImageHauteur = 1;
    D::ImageMemorisee = vb::False;
    mod_Fichier::MemoriserImage();
    EXPECT_EQ(D::ImageMemorisee, vb::True);
    // 2 x 1 x 4 pixel bytes and the spare byte, then width and height.
    const QByteArray box = ReadTestFile(mod_Fichier::CheminBox());
    // 8 pixel bytes, 1 spare byte and two little-endian 32-bit numbers: 17 bytes.
    const QByteArray attendu = QByteArray::fromHex("0302010407060508" "00" "02000000" "01000000");
    EXPECT_EQ(box.toHex(), attendu.toHex());

    // Back at the same size: the parked pixels return.
    D::curImage.fill(Qt::black);
    mod_Fichier::RestaurerImageMemorisee();
    EXPECT_EQ(D::curImage.pixel(1, 0), qRgba(5, 6, 7, 8));

    // At another working size the parked picture is refused, not sheared.
    D::curImage = QImage(1, 2, QImage::Format_ARGB32);
    // 1 x 2 takes the same 8 pixel bytes as 2 x 1, so the length of the file cannot tell them
    // apart. Only the recorded width and height can.
    D::curImage.fill(Qt::white);
    D::ImageLargeur = 1;
    D::ImageHauteur = 2;
    qb::DialogScript script;
    // The answer is queued before the call, since the refusal asks for it while the call is
    // running.
    script.answerMessage(vb::vbOK);
    mod_Fichier::RestaurerImageMemorisee();
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(script.asked()[0].text, captions_propres::Texte(captions_propres::UndoIllisible));
    // The white pixels are still there, so the refusal came before anything was written to the
    // picture.
    EXPECT_EQ(D::curImage.pixel(0, 1), qRgba(255, 255, 255, 255));
}

TEST_F(FichierDocument, TextFileFrameRoundsHalvesToEven) {
    struct Cas {
        int32_t ecranL, pageL, ecranH, pageH, x, y;
    };
    // A left margin of 677 / 2 = 338.5 goes to 338 and one of 679 / 2 = 339.5 goes to 340, both to
    // the even neighbour. The top is half the difference less 10: 240 / 2 - 10 = 110. In the last
    // row 21 / 2 = 10.5 rounds to 10, the subtraction gives 0, and 0 moves to 1.
    const Cas cas[] = {
        {1920, 1920 - 677, 1200, 960, 338, 110},
        {1920, 1920 - 679, 1200, 960, 340, 110},
        {1920, 1920, 1200, 1180, 1, 1}, // edges of 0 move to 1
        {1920, 1919, 1200, 1179, 1, 1}, // 0.5 rounds to 0, 10.5 to 10
    };
    for (const Cas& c : cas) {
        D::EcranRefLargeur = c.ecranL;
        D::PageLargeur = c.pageL;
        D::EcranRefHauteur = c.ecranH;
        D::PageHauteur = c.pageH;
        const QRect cadre = mod_Fichier::CadreTexteFichier();
        EXPECT_EQ(cadre, QRect(c.x, c.y, c.pageL, c.pageH)) << c.pageL << " " << c.pageH;
    }
}

TEST_F(FichierDocument, TextFileBecomesABlackTextObjectFramedByThePage) {
    const QString chemin = home_.root() + "/texte.txt";
    // The bytes are single-byte text: E9 is é and A4 is the paragraph mark. They are not valid
    // UTF-8, so decoding them that way would lose both characters.
    ASSERT_TRUE(WriteTestFile(chemin, QByteArray("Caf\xe9\r\nligne\xa4suite")));
    mod_Fichier::InsererFichierTexte(chemin);
    // The new project already holds one entry at index 0, so the first inserted object is number
    // 1.
    ASSERT_EQ(D::Objets.size(), 2u);
    const ObjetDessin& o = D::Objets[1];
    EXPECT_EQ(o.TypeObjet, 6);
    EXPECT_EQ(D::ObjetCourant, 1);
    ASSERT_FALSE(o.Runs.empty());
    EXPECT_EQ(o.Runs[0].Texte, QString::fromUtf8("Café\r\nligne¤suite"));
    EXPECT_EQ(o.Nom, mod_Caption::CaptionOuVide(850));
    // The fixture set another fill colour; the insertion changes the current colour itself, not
    // just that of the object.
    EXPECT_EQ(D::CouleurRemplissage, 0u);
    EXPECT_EQ(uint32_t(o.CouleursRemplissage[0]), 0x80000000u); // black, the current opacity as alpha
    EXPECT_EQ(o.Opacite, 128);
    // The frame is centred on the screen and does not use PageGauche: (1920 - 800) / 2 = 560 and
    // (1200 - 600) / 2 - 10 = 290. The right side is then at 1360 and the bottom at 890.
    const QRect cadre = mod_Fichier::CadreTexteFichier();
    EXPECT_EQ(o.Gauche, float(cadre.x()));
    EXPECT_EQ(o.Largeur, 800.0f);
    ASSERT_EQ(o.Noeuds.size(), 4u);
    EXPECT_EQ(o.Noeuds[1].Points[0].X, float(cadre.x() + 800));
    EXPECT_EQ(o.PointsCadre[5].Y, float(cadre.y() + 600));
    EXPECT_EQ(o.Visible, vb::True);

    // A missing file makes nothing; an empty one an empty text object.
    mod_Fichier::InsererFichierTexte(home_.root() + "/absent.txt");
    EXPECT_EQ(D::Objets.size(), 2u);
    ASSERT_TRUE(WriteTestFile(home_.root() + "/vide.txt", QByteArray()));
    mod_Fichier::InsererFichierTexte(home_.root() + "/vide.txt");
    ASSERT_EQ(D::Objets.size(), 3u);
    // The run must exist even without text, as the line reads Runs[0].
    EXPECT_TRUE(D::Objets[2].Runs[0].Texte.isEmpty());
}

TEST_F(FichierDocument, LoremIpsumInsertsTheShippedSampleTextAsParagraphs) {
    // The common folder as the start leaves it: the shipped copy of the text.
    const QByteArray livre = ReadTestFile(QStringLiteral(QB_SOURCE_RESOURCES) + "/LoremIpsum.txt");
    ASSERT_TRUE(WriteTestFile(home_.dataHome() + "/Quillobant/LoremIpsum.txt", livre));
    D::ModeOutil = tool_modes::OutilTexte;
    mod_Fichier::InsererLoremIpsum();
    // Starting from the text tool shows that the insertion itself switches to the selection tool.
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilSelection);
    ASSERT_EQ(D::Objets.size(), 2u);
    const ObjetDessin& o = D::Objets[1];
    EXPECT_EQ(o.TypeObjet, 6);
    ASSERT_EQ(o.Runs.size(), 1u);
    const QString texte = o.Runs[0].Texte;
    EXPECT_TRUE(texte.startsWith("Lorem ipsum dolor sit amet")) << texte.left(40).toStdString();
    // Paragraphs are parted by the paragraph mark alone: a line end would
    // show as a character of the text.
    EXPECT_GE(texte.count(QChar(0xA4)), 2);
    EXPECT_FALSE(texte.contains('\r') || texte.contains('\n'));
    // Qt puts this character where bytes cannot be decoded, so its absence shows that the file was
    // read in the right encoding.
    EXPECT_FALSE(texte.contains(QChar::ReplacementCharacter));
}

TEST_F(FichierDocument, TransparentLayerOfAnA4PageAt300Dpi) {
    D::GenrePage = 1;
    D::IndexDPI = 3;
    D::DocLargeur = 210;
    D::DocHauteur = 297;
    // 210 / 25.4 x 300 = 2480.3 and 297 / 25.4 x 300 = 3507.9. The height is cut to 3507, where
    // rounding would give 3508.
    EXPECT_EQ(mod_Fichier::TailleCalqueTransparent(), QSize(2480, 3507));
    // Both sides shrink by the same factor, about 0.2086, which brings the diagonal from about
    // 4295 to 896. The 640 x 480 layer has a diagonal of 800 and stays as it is.
    EXPECT_EQ(mod_Fichier::TailleTravailCalque(QSize(2480, 3507)), QSize(517, 732));
    EXPECT_EQ(mod_Fichier::TailleTravailCalque(QSize(640, 480)), QSize(640, 480)); // never enlarged

    D::RetoucheActive = vb::False;
    mod_Fichier::CreerCalqueTransparent();
    EXPECT_EQ(D::RetoucheActive, vb::True);
    EXPECT_EQ(D::CalqueTransparentVide, vb::True);
    EXPECT_EQ(D::ImageLargeurOrigine, 2480);
    EXPECT_EQ(D::ImageHauteurOrigine, 3507);
    ASSERT_EQ(D::Objets.size(), 2u);
    const ObjetDessin& o = D::Objets[1];
    EXPECT_EQ(D::ObjetCourant, 1);
    EXPECT_EQ(o.TypeObjet, 10);
    EXPECT_EQ(o.Nom, "Transparent");
    EXPECT_EQ(o.Opacite, 255);
    EXPECT_EQ(uint32_t(o.CouleursRemplissage[0]) >> 24, 128u); // the colours keep the current opacity
    EXPECT_EQ(o.TypeRemplissage, 8);
    // The object records the full size of 2480, while the file on disk only has the working size
    // of 517 x 732. Code that mixes the two would scale the layer wrongly.
    EXPECT_EQ(o.LargeurImage, 2480);
    EXPECT_EQ(o.FichierImage, D::CheminImageTemp + "1.png");
    EXPECT_EQ(o.FichierSource, o.FichierImage);
    const QImage image(o.FichierImage);
    ASSERT_EQ(image.size(), QSize(517, 732));
    EXPECT_EQ(qAlpha(image.pixel(200, 300)), 0);
    // The texture matrix stretches the 517 working pixels over the 800 of the page width, a factor
    // of about 1.547, and then moves them to PageGauche, 100. The right side of the frame follows
    // at 100 + 800 = 900.
    EXPECT_FLOAT_EQ(o.ElementsMatriceTexture[0], 800.0f / 517);
    EXPECT_FLOAT_EQ(o.ElementsMatriceTexture[4], 100.0f);
    EXPECT_EQ(o.PointsCadre[1].X, 900.0f);
}

TEST_F(FichierDocument, TransparentLayerTakesTheFirstFreePictureNumbers) {
    D::GenrePage = 4;
    D::DocLargeur = 640;
    D::DocHauteur = 480;
    // The content is no picture: a number counts as taken as soon as its file exists.
    ASSERT_TRUE(WriteTestFile(D::CheminImageTemp + "1.png", "x"));
    ASSERT_TRUE(WriteTestFile(D::CheminImageTemp + "3.png", "x"));
    mod_Fichier::CreerCalqueTransparent();
    D::ObjetCourant = 0;
    mod_Fichier::CreerCalqueTransparent();
    ASSERT_EQ(D::Objets.size(), 3u);
    // With 1 and 3 taken the first layer fills the gap at 2. The second then finds 1, 2 and 3
    // taken and gets 4.
    EXPECT_EQ(D::Objets[1].FichierImage, D::CheminImageTemp + "2.png");
    EXPECT_EQ(D::Objets[2].FichierImage, D::CheminImageTemp + "4.png");
    EXPECT_EQ(QImage(D::Objets[1].FichierImage).size(), QSize(640, 480));
}

TEST_F(FichierDocument, TransparentLayerRefusedOutsideTheKnownFormats) {
    struct Cas {
        int32_t categorie, unite, dpi;
    };
    // The first two rows have a page kind outside the known ones, the third has unit 3 with kind
    // 0, and the last a resolution index of 7.
    const Cas cas[] = {{6, 0, 3}, {-1, 0, 3}, {0, 3, 3}, {1, 0, 7}};
    for (const Cas& c : cas) {
        D::GenrePage = c.categorie;
        D::IndexUnite = c.unite;
        D::IndexDPI = c.dpi;
        D::DocLargeur = 210;
        D::DocHauteur = 297;
        // Starts as true so that the false expected below can only come from the refusal.
        D::RetoucheActive = vb::True;
        qb::DialogScript script;
        script.answerMessage(vb::vbOK);
        mod_Fichier::CreerCalqueTransparent();
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].text, "Espace de travail trop grand pour créer un calque transparent");
        EXPECT_EQ(script.asked()[0].style, vb::vbOKOnly);
        EXPECT_EQ(D::RetoucheActive, vb::False);
        // A refusal leaves no trace: no object is added and no picture file stays in the temporary
        // project folder.
        EXPECT_EQ(D::Objets.size(), 1u);
        EXPECT_TRUE(QDir(home_.dataHome() + "/Quillobant/ProjetTemporaire").isEmpty());
    }
    D::IndexUnite = 0;
}

// Each open dialog opens on the kind of file it asks for, not on "all files"
// that comes first in its list.
TEST_F(FichierDocument, OpenDialogsOpenOnTheKindTheyAskFor) {
    struct Cas {
        const char* nom;
        std::function<void()> ouvrir;
        const char* motifs; // of the filter selected when the dialog opens
    };
    const Cas cas[] = {
        {"open a project", [] { mod_Fichier::OuvrirProjet(QString(), false); }, "*.qbt"},
        {"insert a project", [] { QString vide; mod_Fichier::InsererProjet(vide); }, "*.qbt"},
        {"document", [] { mod_Fichier::ChoisirDocument(); }, "*.txt"},
        {"shape", [] { mod_Fichier::ChoisirForme(); }, "*.vxs"},
        {"PSD", [] { mod_Fichier::ChoisirPSD(); }, "*.psd"},
        {"PDF", [] { mod_Fichier::ChoisirPDF(); }, "*.pdf"},
        {"SVG", [] { mod_Fichier::ChoisirSVG(); }, "*.svg"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        qb::DialogScript script;
        // An empty path stands for a cancelled dialog, so the openers can run without a file to
        // read.
        script.answerFile(QString());
        c.ouvrir();
        ASSERT_EQ(script.asked().size(), 1u);
        const qb::ScriptedDialog& d = script.asked()[0];
        EXPECT_EQ(d.kind, qb::ScriptedDialog::Kind::OpenFile);
        // The filter string alternates labels and patterns, so the pattern of filter n is at 2n +
        // 1: filter 1 is read at index 3.
        EXPECT_EQ(d.filter.split('|').value(2 * d.chosenFilter + 1).toStdString(), c.motifs) << d.filter.toStdString();
        EXPECT_EQ(D::Objets.size(), 1u);
    }
}

TEST_F(FichierDocument, OpenDialogsRememberTheFolderAndDoNothingWhenCancelled) {
    D::DossierProjets = "/projets/";
    D::DossierPhotos = "/photos/";
    {
        qb::DialogScript script;
        // Two answers are queued because two dialogs follow, and they are used in that order.
        script.answerFile(QString());
        script.answerFile(QString());
        mod_Fichier::ChoisirDocument();
        mod_Fichier::ChoisirSVG();
        ASSERT_EQ(script.asked().size(), 2u);
        EXPECT_EQ(script.asked()[0].kind, qb::ScriptedDialog::Kind::OpenFile);
        EXPECT_EQ(D::DossierProjets, "/projets/");
        EXPECT_EQ(D::DossierPhotos, "/photos/");
    }
    {
        // A document of an unknown kind: its folder is remembered, nothing imported.
        qb::DialogScript script;
        script.answerFile(home_.root() + "/lettre.xyz");
        mod_Fichier::ChoisirDocument();
        // The folder is remembered with its trailing slash, even though lettre.xyz is never
        // created and nothing is imported from it.
        EXPECT_EQ(D::DossierProjets, home_.root() + "/");
        EXPECT_EQ(D::Objets.size(), 1u);
    }
    {
        // The 3D-effect handles without their option refuse with caption 560.
        D::ModeOutil = tool_modes::OutilRetouche;
        D::SousModeOutil = tool_modes::RetoucheEffet3D;
        D::Effet3DParAngles = vb::False;
        qb::DialogScript script;
        script.answerMessage(vb::vbOK);
        mod_Fichier::ChoisirDocument();
        // A single dialog, the message, was shown: the refusal comes before the file dialog opens.
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].text, mod_Caption::CaptionOuVide(560));
        // SetUp assigns ModeOutil but neither of the other two, so all three are put back here for
        // the tests that follow.
        D::Effet3DParAngles = vb::True;
        D::SousModeOutil = 0;
        D::ModeOutil = 0;
    }
}
