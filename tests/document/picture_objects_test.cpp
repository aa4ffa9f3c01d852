/*
 * Checks how an object of the drawing takes a picture as its fill, whether the picture comes from
 * an image file, the clipboard, a scanner or a rendering of the object itself. The state under
 * test is global: the fixture puts one rectangle in d::Objets, makes it current and points the
 * numbered picture files at a temporary folder. A test then queues the dialog answers it needs,
 * calls the mod_Creation or clipboard routine, and compares the object, the files left in the
 * folder and the messages the dialog script recorded. Refusals matter as much as successes, so
 * several tests also check that object, folder and tool mode stay as they were.
 */
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/mod_CouperCopierColler_PressePapier.h"
#include "document/mod_Creation.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "i18n/state_captions.h"
#include "platform/dialogs.h"
#include "platform/gdip_matrix.h"
#include "platform/image_io.h"
#include "platform/vb_numbers.h"
#include "support/fake_scanner.h"
#include "support/picture_fixtures.h"
#include "support/temp_home.h"
#include "text/mod_Texte.h"
#include "ui/state_dialogs.h"
#include "canvas/state_view.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QTransform>

namespace {

namespace d = mod_Declaration;

// A rectangle of 200 x 100 at (100, 50), red.
ObjetDessin Rectangle() {
    ObjetDessin o;
    o.TypeObjet = 1;
    o.Utilise = vb::True;
    o.Visible = vb::True;
    o.Ferme = vb::True;
    o.Rang = 1;
    o.Calque = 1;
    o.Noeuds.assign(4, NoeudChemin{});
    const PointF a{100, 50}, b{300, 50}, c{300, 150}, e{100, 150};
    const std::array<std::array<PointF, 2>, 4> bords = {{{a, b}, {b, c}, {c, e}, {e, a}}};
    // Each side holds four points, the inner two repeating the ends, which keeps it straight: side
    // 0 is (100,50), (100,50), (300,50), (300,50). The last side ends where the first begins.
    for (size_t i = 0; i < 4; ++i) o.Noeuds[i].Points = {bords[i][0], bords[i][0], bords[i][1], bords[i][1]};
    o.Gauche = 100, o.Haut = 50, o.Largeur = 200, o.Hauteur = 100;
    o.CouleursRemplissage[0] = int32_t(0xFFFF0000u);
    o.Brosse = std::make_shared<QBrush>(QColor(255, 0, 0));
    // Differs from the 255 a new picture gets, so a creation that forgot to reset the opacity
    // would be noticed.
    o.Opacite = 128;
    o.Runs.assign(1, RunTexte{});
    o.Lignes.assign(1, LigneTexte{});
    return o;
}

class PictureObjectsTest : public testing::Test {
protected:
    TempHome home;
    qb::DialogScript script;
    QString dossier;

    void SetUp() override {
        dossier = home.dataHome() + "/Quillobant/ProjetTemporaire";
        QDir().mkpath(dossier);
        // A prefix, not a folder: the number and ".png" are appended to it, so picture 1 is
        // Temp_1.png in the project folder.
        d::CheminImageTemp = dossier + "/Temp_";
        // Sized well past the highest index used here, so that a caption lookup stays in range;
        // captions without a text below read as empty.
        d::Captions.assign(1100, QString());
        d::Captions[181] = "Illisible ";
        d::Captions[182] = "Pas de scanner";
        d::Captions[183] = "Scanner";
        d::Captions[560] = "Pas maintenant";
        // Slot 0 is a placeholder and the objects start at index 1, which is why ObjetCourant is 1
        // and a document with one object has a size of 2.
        d::Objets = {ObjetDessin{}, Rectangle()};
        d::ObjetCourant = 1;
        // These three values stay clear of the combination 18, 7 and False, which makes the insert
        // and scan commands refuse to run.
        d::ModeOutil = 0;
        d::SousModeOutil = 0;
        d::Effet3DParAngles = vb::True;
        d::ResolutionAffichage = 0;
        d::sImage = QImage();
        d::CalqueCourant = 1;
        d::DossierPhotos = home.root() + "/";
    }
    // The globals outlive the fixture, so what a test leaves in them would otherwise reach the
    // next one.
    void TearDown() override {
        d::Objets.clear();
        d::ObjetCourant = 0;
        d::Captions.clear();
        d::ModeOutil = 0;
    }
    QString Fichier(const QString& nom) const { return home.root() + "/" + nom; }
    QString Temp(int n) const { return d::CheminImageTemp + QString::number(n) + ".png"; }
    // Returns bare file names without the folder, so a caller that wants to delete one has to put
    // dossier in front.
    QStringList FichiersTemp() const { return QDir(dossier).entryList(QDir::Files); }
    // Walks back from the newest dialog and skips the file dialogs, so the answer is the last
    // message box even if a file was asked for after it. Without a message it is an empty string.
    QString DernierMessage() const {
        for (auto it = script.asked().rbegin(); it != script.asked().rend(); ++it)
            if (it->kind == qb::ScriptedDialog::Kind::MessageBox) return it->text;
        return {};
    }
    size_t NombreMessages() const {
        return size_t(std::count_if(script.asked().begin(), script.asked().end(), [](const qb::ScriptedDialog& s) {
            return s.kind == qb::ScriptedDialog::Kind::MessageBox;
        }));
    }
};

// Texture pixel (u, v) lands at (L + (u - 3) kx Wo / W, ...): the texture
// covers the bounds with a margin.
void AttendrePlacementTexture(const ObjetDessin& o) {
    // The size comes from globals and not from the object, so this has to run before another
    // picture is loaded.
    const double w = d::ImageLargeur, h = d::ImageHauteur;
    const QTransform m = qb::MatrixFromElements(o.ElementsMatriceTexture);
    // Pixel (3, 3), not (0, 0), is the one that falls on the top left corner of the bounds; the
    // pixels before it lie in the margin outside.
    const QPointF coin = m.map(QPointF(3, 3));
    EXPECT_NEAR(coin.x(), 100, 1e-3);
    EXPECT_NEAR(coin.y(), 50, 1e-3);
    const QPointF fin = m.map(QPointF(w, h));
    // With w = 37 the end lands at 100 + 34 x (41 / 37) x 200 / 37, about 303.65, which is a
    // little past the right edge at 300. With h = 29 the same sum gives about 152.02 against a
    // bottom edge at 150.
    EXPECT_NEAR(fin.x(), 100 + (w - 3) * ((w + 4) / w) * 200 / w, 1e-2);
    EXPECT_NEAR(fin.y(), 50 + (h - 3) * ((h + 4) / h) * 100 / h, 1e-2);
}

TEST_F(PictureObjectsTest, EveryFormatBecomesAPictureObject) {
    const QImage source = qbtest::MotifCouleurs(37, 29);
    std::vector<QString> chemins;
    for (const char* format : qbtest::FormatsLisibles()) {
        chemins.push_back(Fichier(QString("photo.") + format));
        ASSERT_TRUE(qbtest::EcrireImage(source, chemins.back(), format));
    }
    // The upper-case extension makes the test fail if the format were recognised by a lower-case
    // name alone.
    chemins.push_back(Fichier("photo.DNG"));
    ASSERT_TRUE(qbtest::EcrireDngLineaire(chemins.back(), 37, 29));
    // Taken by value because CreerObjetImage can write to the path it is given; the list keeps its
    // own strings.
    for (QString chemin : chemins) {
        SCOPED_TRACE(chemin.toStdString());
        // Object and folder are both reset for each format. With a file left from the previous
        // round, number 1 would be taken and the expected name Temp_1.png would no longer hold.
        d::Objets[1] = Rectangle();
        for (const QString& f : FichiersTemp()) QFile::remove(dossier + "/" + f);
        mod_Creation::CreerObjetImage(chemin);
        const ObjetDessin& o = d::Objets[1];
        EXPECT_EQ(o.TypeObjet, 10);
        EXPECT_EQ(o.TypeRemplissage, 8);
        EXPECT_EQ(o.Opacite, 255);
        EXPECT_EQ(o.Saturation, 255);
        EXPECT_EQ(o.Contraste, 255);
        EXPECT_EQ(o.LargeurImage, 37);
        EXPECT_EQ(o.HauteurImage, 29);
        EXPECT_EQ(o.FichierImage, Temp(1));
        EXPECT_EQ(qb::ReadPictureSize(o.FichierImage), QSize(37, 29));
        ASSERT_TRUE(o.Brosse);
        EXPECT_EQ(o.ElementsMatrice, (std::array<float, 6>{1, 0, 0, 1, 0, 0}));
        // The frame's second point is the lower right corner of the bounds: 100 + 200 and 50 +
        // 100.
        EXPECT_EQ(o.PointsCadre[1], (PointF{300, 150}));
        EXPECT_EQ(o.Gauche, 100); // the outline stays
        AttendrePlacementTexture(o);
    }
    EXPECT_EQ(NombreMessages(), 0u);
}

TEST_F(PictureObjectsTest, StoredFileByVariant) {
    const QImage source = qbtest::MotifCouleurs(10, 8);
    // Direct: the bytes as they are; TIFF and converted formats: PNG.
    for (const char* format : {"bmp", "tif", "pcx"}) {
        SCOPED_TRACE(format);
        QString chemin = Fichier(QString("p.") + format);
        ASSERT_TRUE(qbtest::EcrireImage(source, chemin, format));
        mod_Creation::CreerObjetImage(chemin);
        // Read back from the object's own path, since the stored file keeps the .png name even
        // when its bytes are those of a BMP.
        const QByteArray stocke = ReadTestFile(d::Objets[1].FichierImage);
        if (QString(format) == "bmp") EXPECT_EQ(stocke, ReadTestFile(chemin));
        else EXPECT_TRUE(stocke.startsWith("\x89PNG"));
    }
    // Each new picture replaced the object's previous file.
    EXPECT_EQ(FichiersTemp().size(), 1);
}

TEST_F(PictureObjectsTest, TheSmallestFreeNumberIsTaken) {
    // Both files exist on disk but belong to no object, so the free number has to be found by
    // looking in the folder. Going by d::Objets alone would give 1 and overwrite the first file.
    ASSERT_TRUE(WriteTestFile(Temp(1), "a"));
    ASSERT_TRUE(WriteTestFile(Temp(2), "b"));
    QString chemin = Fichier("p.png");
    ASSERT_TRUE(qbtest::EcrireImage(qbtest::MotifCouleurs(5, 5), chemin, "png"));
    mod_Creation::CreerObjetImage(chemin);
    EXPECT_EQ(d::Objets[1].FichierImage, Temp(3));
    EXPECT_EQ(ReadTestFile(Temp(1)), "a");
}

// A file that gives no picture: caption 181 with its ending, and the object
// exactly as it was (fill, brush, kind, picture file).
TEST_F(PictureObjectsTest, UnreadableFileChangesNothing) {
    QString image = Fichier("p.png");
    ASSERT_TRUE(qbtest::EcrireImage(qbtest::MotifCouleurs(5, 5), image, "png"));
    // The object first gets a valid picture, so that each failed load has an existing file and
    // fill it could damage.
    mod_Creation::CreerObjetImage(image);
    ASSERT_EQ(d::Objets[1].TypeObjet, 10);

    for (QString nom : {"scan.xyz", "scan.tif", "scan.dng", "scan.png", "scan.pcx"}) {
        SCOPED_TRACE(nom.toStdString());
        QString chemin = Fichier(nom);
        // The same filler bytes go under an unknown extension and under known ones, so the refusal
        // is checked both for the name and for the content.
        ASSERT_TRUE(WriteTestFile(chemin, QByteArray(300, 'z')));
        const ObjetDessin avant = d::Objets[1];
        mod_Creation::CreerObjetImage(chemin);
        EXPECT_TRUE(d::Objets[1] == avant);
        // The message is caption 181, the last three letters of the name in capitals and a full
        // stop: scan.xyz gives "Illisible XYZ.".
        EXPECT_EQ(DernierMessage(), "Illisible " + nom.right(3).toUpper() + ".");
        // The earlier picture file is still there, and no Temp_2.png is left behind by the failed
        // attempt.
        EXPECT_EQ(FichiersTemp(), QStringList{"Temp_1.png"});
    }
}

TEST_F(PictureObjectsTest, CancelledDialogChangesNothing) {
    const ObjetDessin avant = d::Objets[1];
    const QString dossierPhotos = d::DossierPhotos;
    // An empty answer stands for a cancelled file dialog. The dialog comes up because the path
    // passed in is empty too.
    script.answerFile(QString());
    QString chemin;
    mod_Creation::CreerObjetImage(chemin);
    EXPECT_TRUE(d::Objets[1] == avant);
    EXPECT_EQ(d::DossierPhotos, dossierPhotos);

    const QString choisi = home.root() + "/photos/p.jpg";
    QDir().mkpath(home.root() + "/photos");
    ASSERT_TRUE(qbtest::EcrireImage(qbtest::MotifCouleurs(6, 6), choisi, "jpg"));
    script.answerFile(choisi);
    // The path must be empty again for the dialog to be used; the chosen file then comes back
    // through the same variable.
    chemin.clear();
    mod_Creation::CreerObjetImage(chemin);
    EXPECT_EQ(chemin, choisi);
    // The remembered folder is that of the chosen file, with its trailing slash, as in SetUp.
    EXPECT_EQ(d::DossierPhotos, home.root() + "/photos/");
    EXPECT_EQ(d::Objets[1].TypeObjet, 10);
}

TEST_F(PictureObjectsTest, TextObjectKeepsItsKindAndFrame) {
    d::Objets[1].TypeObjet = 6;
    // A marker value: a rectangle would have its frame recalculated to (300, 150), so (7, 7)
    // surviving shows that the text frame was not touched.
    d::Objets[1].PointsCadre[1] = {7, 7};
    QString chemin = Fichier("p.png");
    ASSERT_TRUE(qbtest::EcrireImage(qbtest::MotifCouleurs(5, 5), chemin, "png"));
    mod_Creation::CreerObjetImage(chemin);
    EXPECT_EQ(d::Objets[1].TypeObjet, 6);
    EXPECT_EQ(d::Objets[1].TypeRemplissage, 8);
    EXPECT_EQ(d::Objets[1].PointsCadre[1], (PointF{7, 7}));
    EXPECT_FALSE(d::Objets[1].MatriceTexture);
}

// The remembered picture pasted back into its own object: the copy is made
// before the object's previous file goes.
TEST_F(PictureObjectsTest, PictureCopiedBackIntoItsOwnObject) {
    QString chemin = Fichier("p.png");
    ASSERT_TRUE(qbtest::EcrireImage(qbtest::MotifCouleurs(5, 5), chemin, "png"));
    mod_Creation::CreerObjetImage(chemin);
    mod_CouperCopierColler::CopierImage();
    mod_CouperCopierColler::CollerImage();
    // The number 2 proves the order of the steps. Had Temp_1.png been removed first, 1 would have
    // been the smallest free number, and the source of the copy would have been gone.
    EXPECT_EQ(d::Objets[1].FichierImage, Temp(2));
    EXPECT_FALSE(QFile::exists(Temp(1)));
    EXPECT_EQ(d::Objets[1].LargeurImage, 5);
}

TEST_F(PictureObjectsTest, InsertFileCommand) {
    d::InsertionAnnulee = false;
    // The combination that makes the command refuse with caption 560. Changing ModeOutil alone, as
    // done below, is enough to lift the refusal.
    d::ModeOutil = 18, d::SousModeOutil = 7, d::Effet3DParAngles = vb::False;
    mod_Creation::InsererFichier();
    EXPECT_EQ(DernierMessage(), "Pas maintenant");
    EXPECT_FALSE(d::InsertionAnnulee); // the guard leaves it alone

    d::ModeOutil = 0;
    const QString dossierPhotos = d::DossierPhotos;
    script.answerFile(QString());
    mod_Creation::InsererFichier();
    EXPECT_TRUE(d::InsertionAnnulee);
    EXPECT_EQ(d::DossierPhotos, dossierPhotos);

    // The figure is never written to disk, as only the flag and the remembered folder are checked.
    // The flag is still set from the cancelled call, so it has to be cleared actively.
    script.answerFile(home.root() + "/dessins/figure.svg");
    mod_Creation::InsererFichier();
    EXPECT_FALSE(d::InsertionAnnulee);
    EXPECT_EQ(d::DossierPhotos, home.root() + "/dessins/");
}

// ----- Conversion of an object into a picture -----

TEST_F(PictureObjectsTest, ConversionSizeFollowsThePageSetup) {
    struct Cas {
        int32_t genre, unite, dpi;
        float docL, docH;
        int32_t pageL, pageH;
        float w, h;
        QSize attendu;
    };
    // The size is the object's share of the page times the document size, in pixels. Row 2: 420 /
    // 840 x 210 mm is 105 mm, or 1240.2 pixels at 300 dpi; 297 / 1188 x 297 mm is 74.25 mm, or
    // 876.97 pixels. The expected 876 shows that the fraction is cut off, not rounded. Row 4 gives
    // 0.5 and therefore a width of 0.
    const std::vector<Cas> cas = {
        {4, 0, 3, 2048, 1536, 800, 600, 300, 150, {768, 384}},     // screen sizes: pixels
        {1, 0, 3, 210, 297, 840, 1188, 420, 297, {1240, 876}},     // A series at 300 dpi
        {0, 2, 2, 8, 10, 800, 1000, 100, 100, {150, 150}},         // inches at 150 dpi
        {0, 1, 4, 800, 600, 800, 600, 0.5f, 10, {0, 10}},          // narrower than a pixel
    };
    for (const Cas& c : cas) {
        d::GenrePage = c.genre, d::IndexUnite = c.unite, d::IndexDPI = c.dpi;
        d::DocLargeur = c.docL, d::DocHauteur = c.docH, d::PageLargeur = c.pageL, d::PageHauteur = c.pageH;
        EXPECT_EQ(mod_Creation::TailleImageConversion(c.w, c.h), c.attendu);
    }
}

TEST_F(PictureObjectsTest, ShapeConvertsToAPictureOfItsFill) {
    // The page is shown at twice the document size, so the 200 x 100 rectangle becomes a picture
    // of 100 x 50 pixels.
    d::GenrePage = 4, d::DocLargeur = 400, d::DocHauteur = 300, d::PageLargeur = 800, d::PageHauteur = 600;
    ASSERT_TRUE(WriteTestFile(Temp(1), "taken"));
    mod_Creation::ConvertirObjetEnImage();
    const ObjetDessin& o = d::Objets[1];
    EXPECT_EQ(o.TypeObjet, 10);
    EXPECT_EQ(o.TypeRemplissage, 8);
    EXPECT_EQ(o.FichierImage, Temp(2));
    EXPECT_EQ(o.LargeurImage, 100);
    EXPECT_EQ(o.HauteurImage, 50);
    // The frame moves out by 0.6 from the object's corner at (100, 50).
    EXPECT_EQ(o.PointsCadre[0], (PointF{99.4f, 49.4f}));
    EXPECT_EQ(d::ModeOutil, 14);
    const QImage rendu = qb::ReadPicture(o.FichierImage);
    ASSERT_EQ(rendu.size(), QSize(100, 50));
    // qRgb is fully opaque, so this also requires that the object's Opacite of 128 is not rendered
    // into the pixels.
    EXPECT_EQ(rendu.pixel(0, 0), qRgb(255, 0, 0)); // the corners too
    EXPECT_EQ(rendu.pixel(99, 49), qRgb(255, 0, 0));
    EXPECT_EQ(o.ElementsMatrice, (std::array<float, 6>{1, 0, 0, 1, 0, 0}));
    const QTransform m = qb::MatrixFromElements(o.ElementsMatriceTexture);
    // The texture reaches one unit past the bounds on either side, from 99 to 301 for an object
    // lying between 100 and 300.
    EXPECT_NEAR(m.map(QPointF(0, 0)).x(), 99, 1e-4);
    EXPECT_NEAR(m.map(QPointF(d::ImageLargeur, 0)).x(), 301, 1e-3);
}

// A text frame becomes the picture of its text as the canvas draws it: the
// runs' colours, the glyphs at their places.
TEST_F(PictureObjectsTest, TextConvertsToThePictureOfItsText) {
    // Page and document have the same size, so one page unit is one pixel and the rendering can be
    // compared with a direct drawing.
    d::GenrePage = 4, d::DocLargeur = 400, d::DocHauteur = 300, d::PageLargeur = 400, d::PageHauteur = 300;
    ASSERT_TRUE(WriteTestFile(Temp(1), "taken"));
    // This reference is still used after the conversion, which therefore has to change the object
    // in place; growing d::Objets would leave it dangling.
    ObjetDessin& o = d::Objets[1];
    o.TypeObjet = 6;
    o.Brosse.reset();
    o.Matrice = std::make_shared<QTransform>();
    o.PointsCadre[0] = {100, 50};
    o.PointsCadre[1] = {300, 150};
    o.Interligne = 50;
    o.Runs = {RunTexte{}, RunTexte{}};
    o.Runs[0].Texte = QStringLiteral("Noir ");
    o.Runs[1].Texte = QStringLiteral("rouge");
    // Red sits in the low byte of this colour, the reverse of the 0xAARRGGBB order used for
    // CouleursRemplissage.
    o.Runs[1].Couleur = 0x0000FF;
    for (size_t r = 0; r < 2; ++r) {
        o.Runs[r].NomPolice = QStringLiteral("Arial");
        o.Runs[r].Taille = 20;
        d::OperationTexte = 8;
        mod_Texte::CreerPolicesTexte(1, int32_t(r), false);
    }
    mod_Texte::CalculerPositionsRuns(1);
    mod_Texte::MettreEnPageTexte(1);
    // The reference drawing needs the text object as it was, and the conversion is about to turn
    // that very object into a picture.
    const ObjetDessin avant = o;

    mod_Creation::ConvertirObjetEnImage();
    ASSERT_EQ(o.TypeObjet, 10);
    const QImage rendu = qb::ReadPicture(o.FichierImage).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(rendu.size(), QSize(200, 100));
    QImage attendu(rendu.size(), QImage::Format_ARGB32);
    attendu.fill(0);
    QPainter p(&attendu);
    p.setRenderHint(QPainter::Antialiasing);
    // Moves the frame's corner at (100, 50) to pixel (0, 0). This and the antialiasing must match
    // the conversion, because the images are compared pixel for pixel.
    p.setTransform(QTransform::fromTranslate(-100, -50));
    mod_Texte::DessinerTexte(p, avant);
    p.end();
    EXPECT_EQ(rendu, attendu);
    // Two blank images would also be equal, so the red pixels are counted to show that the second
    // run was really drawn. The alpha limit leaves out the faint pixels at the glyph edges.
    int rouges = 0;
    for (int y = 0; y < rendu.height(); ++y)
        for (int x = 0; x < rendu.width(); ++x) {
            const QColor c = rendu.pixelColor(x, y);
            rouges += c.alpha() > 128 && c.red() > 150 && c.green() < 80;
        }
    EXPECT_GT(rouges, 20);
}

TEST_F(PictureObjectsTest, RetouchConversionLeavesRetouchMode) {
    d::GenrePage = 4, d::DocLargeur = 800, d::DocHauteur = 600, d::PageLargeur = 800, d::PageHauteur = 600;
    d::Objets[1].Brosse.reset(); // no fill: a transparent picture
    mod_Creation::ConvertirObjetEnImageRetouche();
    // The ordinary conversion ends in mode 14; this variant runs on the same kind of object but
    // must end in 18.
    EXPECT_EQ(d::ModeOutil, 18);
    const QImage rendu = qb::ReadPicture(d::Objets[1].FichierImage);
    ASSERT_EQ(rendu.size(), QSize(200, 100));
    EXPECT_EQ(qAlpha(rendu.pixel(50, 50)), 0);
}

// An object too small for one output pixel is refused and left as it was.
TEST_F(PictureObjectsTest, ConversionWithoutAPictureIsRefused) {
    // The width comes to 200 / 800 x 1 = 0.25 pixel, which is cut to 0, so there is nothing to
    // render.
    d::GenrePage = 4, d::DocLargeur = 1, d::DocHauteur = 1, d::PageLargeur = 800, d::PageHauteur = 600;
    mod_Creation::ConvertirObjetEnImage();
    EXPECT_EQ(d::Objets[1].TypeObjet, 1);
    EXPECT_TRUE(d::Objets[1].FichierImage.isEmpty());
    EXPECT_TRUE(FichiersTemp().isEmpty());
    EXPECT_EQ(NombreMessages(), 1u);
}

// ----- Scanner -----

TEST_F(PictureObjectsTest, ScannedPictureIsFittedToThePage) {
    d::PageLargeur = 800, d::PageHauteur = 1100, d::EcranRefLargeur = 1920, d::EcranRefHauteur = 1200;
    struct Cas {
        int32_t il, ih;
        std::array<int32_t, 4> attendu;
    };
    // Results are left, top, width, height. A landscape scan takes the page width: 3000 x 2000
    // becomes 800 x 533, with left (1920 - 800) / 2 = 560. Otherwise the page height decides: 2480
    // x 3508 becomes 778 x 1100, and a square 1100 x 1100. The top is 40 plus half the height left
    // over, with halves rounded to the even number: 323.5 gives 324, but 322.5 gives 322.
    for (const Cas& c : {Cas{3000, 2000, {560, 324, 800, 533}}, Cas{3200, 2140, {560, 322, 800, 535}},
                         Cas{2480, 3508, {571, 40, 778, 1100}}, Cas{1000, 1000, {410, 40, 1100, 1100}}})
        EXPECT_EQ(mod_Creation::PlacementScanner(c.il, c.ih), c.attendu) << c.il << "x" << c.ih;
}

TEST_F(PictureObjectsTest, ScanAddsAPictureObject) {
    d::PageLargeur = 800, d::PageHauteur = 1100, d::EcranRefLargeur = 1920, d::EcranRefHauteur = 1200;
    // Any mode other than 0 would do here; the test ends by checking that the scan has put it back
    // to 0.
    d::ModeOutil = 3;
    QImage scan(300, 200, QImage::Format_RGB32);
    scan.fill(Qt::darkGreen);
    qbtest::FakeScannerInPlace fake({"fake:0"}, scan);
    ASSERT_TRUE(WriteTestFile(Temp(1), "a"));
    ASSERT_TRUE(WriteTestFile(Temp(2), "b"));
    mod_Creation::CreerObjetScanner(vb::False);
    ASSERT_EQ(d::Objets.size(), 3u);
    // The scan is appended in a new slot instead of filling the current object, and that slot
    // becomes current. Its index also appears in the name "Scan 2".
    EXPECT_EQ(d::ObjetCourant, 2);
    const ObjetDessin& o = d::Objets[2];
    EXPECT_EQ(o.Nom, "Scan 2");
    EXPECT_EQ(o.TypeObjet, 10);
    EXPECT_EQ(o.FichierImage, Temp(3));
    EXPECT_EQ(qb::ReadPicture(o.FichierImage).size(), QSize(300, 200));
    EXPECT_EQ(o.LargeurImage, 300);
    EXPECT_EQ(o.HauteurImage, 200);
    EXPECT_EQ(o.Opacite, 255);
    EXPECT_EQ(o.AvecBordure, vb::False);
    // 300 x 200 has the proportions of the 3000 x 2000 case above, so it is placed at (560, 324)
    // with a size of 800 x 533. The opposite corner is then (1360, 857).
    EXPECT_EQ(o.Noeuds[0].Points[0], (PointF{560, 324}));
    EXPECT_EQ(o.Noeuds[1].Points[3], (PointF{1360, 857}));
    EXPECT_EQ(o.Noeuds[0].DebutFigure, vb::False);
    EXPECT_EQ(o.PointsCadre[1], (PointF{1360, 857}));
    const QTransform m = qb::MatrixFromElements(o.ElementsMatriceTexture);
    // The far corner of the scan falls exactly on the frame's corner, without the margin that a
    // picture loaded from a file gets.
    EXPECT_NEAR(m.map(QPointF(300, 200)).x(), 1360, 1e-3);
    EXPECT_NEAR(m.map(QPointF(300, 200)).y(), 857, 1e-3);
    EXPECT_EQ(d::ModeOutil, 0);
    EXPECT_EQ(NombreMessages(), 0u);
}

TEST_F(PictureObjectsTest, ScanRefusals) {
    // Each refusal below has its own block, so that one fake scanner is gone before the next takes
    // its place. The object count and the folder are compared once, after all of them.
    const size_t avant = d::Objets.size();
    {
        qbtest::FakeScannerInPlace fake({}, QImage());
        mod_Creation::CreerObjetScanner(vb::False);
        EXPECT_EQ(DernierMessage(), "Pas de scanner");
        EXPECT_EQ(script.asked().back().title, "Scanner");
        EXPECT_EQ(script.asked().back().style & vb::vbCritical, vb::vbCritical);
    }
    {
        QImage scan(10, 10, QImage::Format_RGB32);
        qbtest::FakeScannerInPlace fake({"fake:0"}, scan);
        d::ModeOutil = 18, d::SousModeOutil = 7, d::Effet3DParAngles = vb::False;
        mod_Creation::CreerObjetScanner(vb::False);
        EXPECT_EQ(DernierMessage(), "Pas maintenant");
        // The refusal has to come before the device is used: nothing was acquired, although a
        // scanner was available.
        EXPECT_TRUE(fake.device->acquiredFrom.isEmpty());
    }
    {
        qbtest::FakeScannerInPlace fake({"fake:0"}, QImage()); // cancelled scan
        d::ModeOutil = 0;
        // Set beforehand, so that finding it false afterwards shows that a cancelled scan clears
        // the busy flag as well.
        d::Occupe = true;
        mod_Creation::CreerObjetScanner(vb::False);
        EXPECT_FALSE(d::Occupe);
    }
    EXPECT_EQ(d::Objets.size(), avant);
    EXPECT_TRUE(FichiersTemp().isEmpty());
}

TEST_F(PictureObjectsTest, ScanWithTheSaneTestDevice) {
    qbtest::SaneTestBackend sane(home.root());
    if (!sane.installed()) GTEST_SKIP() << "SANE's test backend is not installed";
    qb::SetScannerDevice(qb::MakeSaneScanner(20));
    d::PageLargeur = 800, d::PageHauteur = 1100, d::EcranRefLargeur = 1920, d::EcranRefHauteur = 1200;
    mod_Creation::CreerObjetScanner(vb::True);
    // Unset before the assertions, because a failing ASSERT leaves the test at once and the device
    // would stay in place for later tests.
    qb::SetScannerDevice(nullptr);
    ASSERT_EQ(d::Objets.size(), 3u);
    const ObjetDessin& o = d::Objets[2];
    const QSize taille = qb::ReadPictureSize(o.FichierImage);
    ASSERT_TRUE(taille.isValid());
    EXPECT_EQ(o.LargeurImage, taille.width());
    EXPECT_EQ(o.HauteurImage, taille.height());
    const auto [l, t, w, h] = mod_Creation::PlacementScanner(d::ImageLargeur, d::ImageHauteur);
    EXPECT_EQ(o.Noeuds[0].Points[0], (PointF{float(l), float(t)}));
    // The third side starts at the lower right corner, so its first point is left plus width and
    // top plus height.
    EXPECT_EQ(o.Noeuds[2].Points[0], (PointF{float(l + w), float(t + h)}));
    EXPECT_EQ(h, 1100); // the test device's page is portrait
}

} // namespace
