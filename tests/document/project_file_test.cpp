// Project files: golden bytes of the format, a multi-page round trip, files
// that must be refused, and saves that must never cost the user a document.
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/ReglagesDocument.h"
#include "document/Repere.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/mod_Transformation.h"
#include "document/project_codecs.h"
#include "document/record_codecs.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "platform/image_io.h"
#include "support/document_fixture.h"
#include "document/mod_UndoRedo.h"
#include "undo_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QTransform>
#include <QFile>
#include <QImage>
#include <functional>

namespace D = mod_Declaration;
using project_codecs::BlocPage;

namespace {

// Each int goes through uint8_t first, so only its low eight bits are kept: 0xFF and 200 become
// the bytes FF and C8 whatever the sign of char, and a value such as 256 would quietly become 0.
QByteArray Octets(std::initializer_list<int> valeurs) {
    QByteArray b;
    for (int v : valeurs) b.append(char(uint8_t(v)));
    return b;
}

// Adds a picture maker to the empty document fixture. The tests that save, open or refuse whole
// projects derive from it; the plain TEST cases further down work without a fixture and, where
// they touch the shared state in D, put it back by hand.
class ProjetTest : public DocumentVideTest {
protected:
    // A picture file whose every pixel differs, alpha included.
    QString ImageTest(const QString& nom, int w, int h, int graine) const {
        // ARGB32 is not premultiplied, so the colours of half transparent pixels come back
        // unrounded from the PNG and can be compared exactly.
        QImage image(w, h, QImage::Format_ARGB32);
        // The masks keep each channel within a byte and the seed shifts the pattern, so two
        // pictures made with different seeds can't be mistaken for one another. For the 7 x 5
        // picture with seed 1, alpha runs from 254 down to 255 - 42 - 12 - 1 = 200.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y, qRgba((x * 37 + graine) & 255, (y * 91 + graine) & 255, (x + y + graine) & 255,
                                           (255 - x * 7 - y * 3 - graine) & 255));
        const QString chemin = Chemin(nom);
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function
        // returning a QString can't do.
        EXPECT_TRUE(image.save(chemin, "PNG"));
        return chemin;
    }
};

// Fills the fields shared by all kinds, with values chosen so that a field dropped, swapped or
// read at the wrong width shows up in the byte comparison. Texte, Tableau and Image start from
// this object and add what their kind needs.
ObjetDessin Forme(uint8_t genre, int16_t rang) {
    ObjetDessin o;
    o.TypeObjet = genre;
    o.Utilise = vb::True;
    o.Visible = vb::True;
    o.Rang = rang;
    o.Calque = 1;
    // The accented letter makes the name take the text encoding path beyond plain ASCII, and the
    // rank makes each name on a page distinct.
    o.Nom = QStringLiteral("Forme é%1").arg(rang);
    o.CouleurBordure = int32_t(0xFF102030);
    // The first and last colours have the top bit set, so they are negative once cast to int32_t;
    // a round trip that lost the sign or the last of the seven entries would show here.
    o.CouleursRemplissage = {int32_t(0xFFAA0000), 1, 2, 3, 4, 5, int32_t(0x80FFFFFF)};
    o.ElementsMatrice = {1, 0, 0, 1, 0, 0};
    o.ElementsMatriceTexture = {1, 0, 0, 1, 0, 0};
    // 10.5 and 20.25 are exact in binary, so a float written and read back must be equal to the
    // bit, with no tolerance needed.
    o.Gauche = 10.5f;
    o.Haut = 20.25f;
    o.Largeur = 100;
    o.Hauteur = 50;
    o.PointsCadre[0] = {10, 20};
    o.PointsCadre[1] = {110, 70};
    o.ProfilGradient.assign(256, 7);
    NoeudChemin n;
    n.Points = {PointF{10, 20}, PointF{40, 20}, PointF{80, 70}, PointF{110, 70}};
    n.DebutFigure = vb::True;
    // Both nodes hold the same four points; only the first opens a figure, so the flag is tested
    // in both states.
    o.Noeuds = {n, n};
    o.Noeuds[1].DebutFigure = vb::False;
    return o;
}

// A text of two runs and one laid out line. The second run is a copy of the first with other
// words, which leaves its length at 16 although "suite" has 5 characters; SansChampsReconstruits
// takes run lengths from the reopened object, so this mismatch doesn't count.
ObjetDessin Texte(int16_t rang) {
    ObjetDessin o = Forme(6, rang);
    RunTexte run;
    run.Texte = QStringLiteral("Bonjour¤le monde");
    run.NomPolice = "Arial";
    run.Taille = 12;
    run.Gras = vb::True;
    // 7 letters, the separator character and the 8 characters of "le monde" make 16.
    run.Longueur = 16;
    o.Runs = {run, run};
    o.Runs[1].Texte = "suite";
    LigneTexte ligne;
    ligne.Texte = "Bonjour";
    ligne.Largeur = 55.5f;
    o.Lignes = {ligne};
    return o;
}

// Two columns by one row, hence exactly two cells. The cells differ in their character alone, x
// and y, so reading them in the wrong order is noticed.
ObjetDessin Tableau(int16_t rang) {
    ObjetDessin o = Forme(11, rang);
    o.NbColonnes = 2;
    o.NbLignes = 1;
    CelluleTableau cellule;
    cellule.Polygone = {PointF{0, 0}, PointF{50, 0}, PointF{50, 20}, PointF{0, 20}};
    RunTexte car;
    car.Texte = "x";
    car.NomPolice = "Arial";
    cellule.Caracteres = {car};
    cellule.PlacementVertical = 2;
    o.Cellules = {cellule, cellule};
    o.Cellules[1].Caracteres[0].Texte = "y";
    return o;
}

ObjetDessin Image(const QString& fichier, int16_t rang) {
    ObjetDessin o = Forme(10, rang);
    // This is the file whose pixels a save reads. The source path below is plain text to the
    // tests: no such photo is created, and it must come back as the same string.
    o.FichierImage = fichier;
    o.FichierSource = "/photos/source.jpg";
    return o;
}

// The objects with the fields that a rebuild or a new picture file sets
// taken from `lus`, so that everything else compares.
std::vector<ObjetDessin> SansChampsReconstruits(std::vector<ObjetDessin> attendus, const std::vector<ObjetDessin>& lus) {
    // Both bounds are checked so that lists of unequal length don't read past the end. The missing
    // or extra object isn't hidden: the callers compare the sizes, or the encoded bytes of the
    // whole list.
    for (size_t i = 0; i < attendus.size() && i < lus.size(); ++i) {
        attendus[i].FichierImage = lus[i].FichierImage;
        attendus[i].FacteurAffichage = lus[i].FacteurAffichage;
        attendus[i].ElementsMatriceTexture = lus[i].ElementsMatriceTexture;
        attendus[i].RegionsCaracteres = lus[i].RegionsCaracteres;
        // The handle points come from the hit regions the rebuild makes, the
        // line height of a run from its font.
        attendus[i].PointPoignee1 = lus[i].PointPoignee1;
        attendus[i].PointPoignee2 = lus[i].PointPoignee2;
        attendus[i].PointPoignee3 = lus[i].PointPoignee3;
        // The measure of a text's characters counts them and places its runs.
        attendus[i].NbCaracteres = lus[i].NbCaracteres;
        for (size_t r = 0; r < attendus[i].Runs.size() && r < lus[i].Runs.size(); ++r) {
            // Text, font name, size and the other run fields are deliberately left as expected
            // values, so losing one of them still fails the test.
            attendus[i].Runs[r].HauteurLigne = lus[i].Runs[r].HauteurLigne;
            attendus[i].Runs[r].Debut = lus[i].Runs[r].Debut;
            attendus[i].Runs[r].Longueur = lus[i].Runs[r].Longueur;
        }
        for (size_t c = 0; c < attendus[i].Cellules.size() && c < lus[i].Cellules.size(); ++c)
            attendus[i].Cellules[c].RegionsCaracteres = lus[i].Cellules[c].RegionsCaracteres;
    }
    return attendus;
}

// Comparing encoded bytes checks the stored fields in one go and ignores what lives in memory
// only, such as brushes and paths. It relies on the golden test of WriteObjetDessin: a field that
// the writer skipped would be missing on both sides.
QByteArray Encoder(const std::vector<ObjetDessin>& objets) {
    qb::BinaryWriter out;
    for (const ObjetDessin& o : objets) record_codecs::WriteObjetDessin(out, o);
    return out.bytes();
}

// Both files are brought to one pixel format first, because a PNG may load in another one than it
// was saved from. The fatal assertions end this helper at the first difference, not the test that
// called it.
void ExpectMemesPixels(const QString& attendu, const QString& lu) {
    const QImage a = QImage(attendu).convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage(lu).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(b.isNull()) << lu.toStdString();
    ASSERT_EQ(a.size(), b.size());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << x << "," << y;
}

} // namespace

// Fixes the byte layout by hand-written values rather than by reading back, since a writer and a
// reader changed together would still agree while older projects stopped opening.
TEST(ProjetFormat, GoldenHeaderSettingsObjectAndPicture) {
    ReglagesDocument r;
    r.CategorieFormat = 1;
    r.FormatPapier = 2;
    r.FormatTirage = 3;
    r.FormatTirage43 = 4;
    r.FormatPixels = 5;
    r.IndexUnite = 1;
    r.FormatLettre = 1;
    r.IndexDPI = 3;
    // A Visual Basic True is -1. Portrait takes two bytes, FF FF, while CadreRepere below, also
    // -1, takes four.
    r.Portrait = -1;
    r.Largeur = 210;
    r.Hauteur = 297;
    r.LignesRepereH = 2;
    r.LignesRepereV = 3;
    r.CadreRepere = -1;
    r.GouttiereRepere = 5;
    r.ProportionsRepere = -1;
    r.Reserve1 = 7;
    r.Reserve2 = 8;
    qb::BinaryWriter reglages;
    project_codecs::WriteReglagesDocument(reglages, r);
    // 42 bytes in all, low byte first: eight one-byte settings, the orientation, then two floats.
    // 210 is 0x43520000 and is written 00 00 52 43; 297 is 0x43948000 and is written 00 80 94 43.
    EXPECT_EQ(reglages.bytes(), Octets({1, 2, 3, 4, 5, 1, 1, 3, 0xFF, 0xFF, 0, 0, 0x52, 0x43, 0, 0x80, 0x94, 0x43,
                                        2, 0, 0, 0, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0, 0xFF, 0xFF, 7, 0,
                                        8, 0, 0, 0}));

    // Page entries count from 1, so two pages need three entries, and the unused entry 0 is
    // written to the file as well.
    std::vector<EntreePage> pages(3);
    pages[1].LargeurVignette = 1;
    pages[1].HauteurVignette = 1;
    pages[1].PixelsVignette = {9, 8, 7, 6, 0};
    qb::BinaryWriter entete;
    project_codecs::WriteEnTeteProjet(entete, 2, pages, r, {}, {}, {});
    // The format version 3, then the page count 2.
    QByteArray attendu = Octets({3, 0, 0, 0, 2, 0, 0, 0});
    // An entry without a thumbnail takes ten bytes: width 0, height 0 and a two-byte dimension
    // count of 0, with no bounds after it.
    attendu += Octets({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});                                   // entry 0
    // With pixels, the dimension count is 1 and is followed by the length 5, the lower bound 0 and
    // the five bytes themselves.
    attendu += Octets({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 5, 0, 0, 0, 0, 0, 0, 0, 9, 8, 7, 6, 0}); // entry 1
    attendu += Octets({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});                                   // entry 2
    attendu += reglages.bytes();
    // The lists passed in are empty, yet each one is written as an upper bound of 0 and one blank
    // 18-byte entry, the same form as a list holding entry 0 alone.
    attendu += QByteArray(4 + 18, 0) + QByteArray(4 + 18, 0); // guide lists: entry 0 alone
    attendu += QByteArray(26, 0);                             // reserved values
    // Compared as spaced hex so that a failure prints readable bytes.
    EXPECT_EQ(entete.bytes().toHex(' '), attendu.toHex(' '));

    // An empty object: 486 bytes of fields, four empty strings, eight empty arrays.
    ObjetDessin vide;
    vide.Utilise = vb::True;
    qb::BinaryWriter objet;
    record_codecs::WriteObjetDessin(objet, vide);
    // An empty string is a two-byte length of 0 and an empty array a two-byte dimension count of
    // 0, so 486 + 4 * 2 + 8 * 2 = 510.
    QByteArray zeros(510, 0);
    // Bytes 47 and 48 hold Utilise, the one field set above, as the two-byte True. Their position
    // also pins the size of the fields written before it.
    zeros[47] = char(0xFF);
    zeros[48] = char(0xFF);
    EXPECT_EQ(objet.bytes().toHex(), zeros.toHex());
}

TEST_F(ProjetTest, PictureBlockIsGolden) {
    QImage image(3, 2, QImage::Format_ARGB32);
    // Each channel of each pixel gets its own value, so swapped channels, swapped rows or a wrong
    // row length all give different bytes. Pixel 4 lands at x = 1, y = 1 with red 41, green 42,
    // blue 43 and alpha 204.
    for (int i = 0; i < 6; ++i) image.setPixel(i % 3, i / 3, qRgba(10 * i + 1, 10 * i + 2, 10 * i + 3, 200 + i));
    const QString fichier = Chemin("tiny.png");
    ASSERT_TRUE(image.save(fichier, "PNG"));
    D::Objets.push_back(Image(fichier, 1));
    D::EtatsCalques = {vb::False, vb::True, vb::True};
    D::TableCalques = {std::vector<int32_t>{0, 0, 0}, std::vector<int32_t>{0, 0, 0}};
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(Chemin("p.qbt"), erreur)) << erreur.toStdString();
    const QByteArray fichierProjet = ReadTestFile(Chemin("p.qbt"));
    // The block is width, height, the pixels row by row as blue, green, red, alpha, and one
    // closing zero byte: 8 + 24 + 1 = 33 bytes.
    QByteArray bloc = Octets({3, 0, 0, 0, 2, 0, 0, 0});
    for (int i = 0; i < 6; ++i) bloc += Octets({10 * i + 3, 10 * i + 2, 10 * i + 1, 200 + i});
    bloc += Octets({0});
    // Guards the two slices below: the block and the four-byte count before it must both be there.
    ASSERT_GE(fichierProjet.size(), 4 + 33);
    EXPECT_EQ(fichierProjet.right(33).toHex(' '), bloc.toHex(' '));
    EXPECT_EQ(fichierProjet.right(37).left(4), Octets({1, 0, 0, 0})); // the picture count
    EXPECT_EQ(fichierProjet.left(8), Octets({3, 0, 0, 0, 1, 0, 0, 0}));
}

// Covers the three places a document lives in: page 1 in memory, pages 2 and 3 in their page
// files, and the objects shown on every page. All of it is saved into one project, the memory is
// changed, and the project is opened again.
TEST_F(ProjetTest, SeveralPagesRoundTripFieldByFieldAndPixelByPixel) {
    const QString image1 = ImageTest("a.png", 7, 5, 1);
    const QString image2 = ImageTest("b.png", 4, 9, 2);
    const QString image3 = ImageTest("c.png", 3, 3, 3);
    const QString imageToutes = ImageTest("d.png", 2, 2, 4);

    // Indexed by page number, so pages[0] stays unused. Within a page, slot 0 is the empty slot
    // and real objects start at 1.
    std::vector<std::vector<ObjetDessin>> pages(4);
    pages[1] = {mod_Pages::EmplacementVide(), Forme(1, 1), Texte(2), Image(image1, 3), Tableau(4)};
    // Two pictures on one page, separated by a table, so that reading the second depends on the
    // first having been read to its exact end.
    pages[2] = {mod_Pages::EmplacementVide(), Image(image2, 1), Tableau(2), Image(image3, 3)};
    pages[3] = {mod_Pages::EmplacementVide()};
    // Pages other than the current one must be in the page store before the save, which takes them
    // from there and not from memory.
    for (int p = 2; p <= 3; ++p) {
        BlocPage bloc;
        bloc.EtatsCalques = {vb::False, vb::True};
        bloc.TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
        bloc.Objets = pages[size_t(p)];
        ASSERT_TRUE(mod_Pages::EcrireFichierPage(mod_Pages::CheminPage(p), bloc));
    }
    D::Objets = pages[1];
    D::EtatsCalques = {vb::False, vb::True};
    D::TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
    D::ObjetsToutesPages = {ObjetDessin{}, Image(imageToutes, 1)};
    D::NombrePages = 3;
    D::PageCourante = 1;
    D::Pages.assign(4, EntreePage{});
    // A 2 x 1 thumbnail: 2 * 1 * 4 = 8 pixel bytes and the closing zero.
    D::Pages[2] = {2, 1, {1, 2, 3, 4, 5, 6, 7, 8, 0}};
    D::GuidesRegleH = {Repere{}, Repere{120, 0, nullptr, 0, 0}};
    D::GuidesRegleV = {Repere{}, Repere{33, 0, nullptr, 0, 0}, Repere{66, 0, nullptr, 0, 0}};
    // These are the working fields of the settings. The test doesn't fill the settings record
    // itself; the copy taken after the save is what the reopened record is compared with.
    D::GenrePage = 1;
    D::FormatPapier = 2;
    D::IndexDPI = 3;
    D::OrientationPage = vb::True;
    D::DocLargeur = 210;
    D::DocHauteur = 297;
    D::RepereLignesH = 4;
    D::RepereCadre = true;
    D::ValeursReservees = {1, 2, 3, 4, 5, 6, 7};
    D::CheminProjet = Chemin("doc.qbt");
    ASSERT_TRUE(mod_Fichier::EnregistrerProjet());
    const ReglagesDocument reglages = D::ReglagesDocument;

    // The new project and the four assignments after it replace the saved values, so that finding
    // them again later proves they came from the file and weren't simply left in memory.
    mod_Fichier::NouveauProjet(false);
    D::ObjetsToutesPages.clear();
    D::GenrePage = 0;
    D::DocLargeur = 1;
    D::RepereCadre = false;
    mod_Fichier::OuvrirProjet(Chemin("doc.qbt"), false);

    EXPECT_EQ(D::CheminProjet, Chemin("doc.qbt"));
    EXPECT_EQ(D::NomProjet, "doc.qbt");
    EXPECT_EQ(D::NombrePages, 3);
    EXPECT_EQ(D::PageCourante, 1);
    ASSERT_EQ(D::Pages.size(), 4u);
    EXPECT_EQ(D::Pages[2].PixelsVignette, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 0}));
    EXPECT_EQ(D::ReglagesDocument, reglages);
    EXPECT_EQ(D::ValeursReservees, (ValeursReserveesProjet{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(D::GenrePage, 1);
    EXPECT_EQ(D::DocLargeur, 210.0f);
    EXPECT_TRUE(D::RepereCadre);
    ASSERT_EQ(D::GuidesRegleV.size(), 3u);
    EXPECT_EQ(D::GuidesRegleV[2].Position, 66);
    EXPECT_EQ(D::GuidesRegleH[1].Position, 120);

    // Page 1 in memory, rebuilt: every stored field as saved.
    ASSERT_EQ(D::Objets.size(), pages[1].size());
    for (size_t i = 1; i < D::Objets.size(); ++i) EXPECT_EQ(D::Objets[i].Selectionne, vb::False);
    // Done after the reopened objects exist, because the fields left out of the comparison are
    // copied from them.
    const std::vector<ObjetDessin> attendus = SansChampsReconstruits(pages[1], D::Objets);
    for (size_t i = 0; i < attendus.size(); ++i)
        EXPECT_EQ(Encoder({attendus[i]}).toHex().toStdString(), Encoder({D::Objets[i]}).toHex().toStdString())
            << "object " << i;
    ExpectMemesPixels(image1, D::Objets[3].FichierImage);
    // A matching file isn't enough to draw the picture: opening must also have rebuilt its texture
    // brush.
    EXPECT_TRUE(D::Objets[3].Brosse != nullptr);

    // The every-page picture came back with its own kind and pixels.
    ASSERT_EQ(D::ObjetsToutesPages.size(), 2u);
    EXPECT_EQ(D::ObjetsToutesPages[1].TypeObjet, 10);
    ExpectMemesPixels(imageToutes, D::ObjetsToutesPages[1].FichierImage);

    // Pages 2 and 3 went straight to the page store.
    for (int p = 2; p <= 3; ++p) {
        BlocPage bloc;
        // Read from the store without showing the page, so this checks what opening wrote there
        // and not what a page change would rebuild.
        ASSERT_TRUE(mod_Pages::LireFichierPage(mod_Pages::CheminPage(p), bloc));
        EXPECT_EQ(Encoder(SansChampsReconstruits(pages[size_t(p)], bloc.Objets)).toHex(), Encoder(bloc.Objets).toHex());
        if (p == 2) {
            ExpectMemesPixels(image2, bloc.Objets[1].FichierImage);
            ExpectMemesPixels(image3, bloc.Objets[3].FichierImage);
            // Each picture needs a file of its own; with a shared name, the second one extracted
            // would overwrite the first.
            EXPECT_NE(bloc.Objets[1].FichierImage, bloc.Objets[3].FichierImage);
        }
    }
}

TEST_F(ProjetTest, OpeningEmptiesTheTemporaryPicturesAndKeepsTheNameWhenAsked) {
    const QString stem = D::CheminImageTemp;
    const QString image = ImageTest("a.png", 2, 2, 9);
    // Two objects share one picture file. After opening, each has its own numbered copy.
    D::Objets = {mod_Pages::EmplacementVide(), Image(image, 1), Image(image, 2)};
    D::CheminProjet = Chemin("n.qbt");
    ASSERT_TRUE(mod_Fichier::EnregistrerProjet());
    mod_Fichier::NouveauProjet(false);
    // Files planted to show whether the folder is emptied: 1.png takes a number that the opening
    // needs, while 3.png lies beyond the two pictures and would survive if files were only
    // overwritten.
    ASSERT_TRUE(WriteTestFile(stem + "1.png", "x"));
    ASSERT_TRUE(WriteTestFile(stem + "3.png", "x"));
    D::CheminProjet = Chemin("garde.qbt");
    D::NomProjet = "garde.qbt";
    QString chemin = Chemin("n.qbt");
    // The second argument asks for the current name and path to be kept. The assertions below show
    // that the opened path isn't put at the head of the recent files either.
    mod_Fichier::OuvrirProjet(chemin, true);
    // The new project that opening starts empties the temporary folder, so
    // the pictures take the first numbers; the document keeps its own name.
    ASSERT_EQ(D::Objets.size(), 3u);
    EXPECT_EQ(D::Objets[1].FichierImage, stem + "1.png");
    EXPECT_EQ(D::Objets[2].FichierImage, stem + "2.png");
    EXPECT_FALSE(QFile::exists(stem + "3.png"));
    EXPECT_EQ(D::CheminProjet, Chemin("garde.qbt"));
    EXPECT_EQ(D::NomProjet, "garde.qbt");
    EXPECT_TRUE(D::FichiersRecents[0].isEmpty() || D::FichiersRecents[0] != chemin);
}

// A shape that holds no matrix (a glyph, a drawn shape) stores six zeros; a
// matrix that was saved, also on a glyph or on a text made from a file,
// comes back as it was: on page 1 as opened and on a page read later.
TEST_F(ProjetTest, ObjectMatricesComeBackAsSavedAndNoneWhereNoneWasHeld) {
    struct Cas {
        const char* quoi;
        uint8_t genre;
        const char* source;
        std::array<float, 6> elements;
    };
    // Six zeros mean that no matrix is held. They must not be turned into a matrix, since a zero
    // matrix would collapse every point onto the origin.
    const std::array<float, 6> aucune{};
    // Two objects hold no matrix and two hold one: a quarter turn moved by (30, 5), and a doubling
    // moved by (-4, 8). They pair up so that the kind of object or its source can't decide whether
    // a matrix comes back.
    const std::vector<Cas> cas = {
        {"glyph", 1, "A", aucune},
        {"glyph with a matrix", 1, "B", {0, 1, -1, 0, 30, 5}},
        {"drawn shape", 1, "", aucune},
        {"text from a file", 6, "/textes/lettre.txt", {2, 0, 0, 2, -4, 8}},
    };
    std::vector<ObjetDessin> objets = {mod_Pages::EmplacementVide()};
    for (const Cas& c : cas) {
        // The empty slot is already in the list, so its size is the rank of the object about to be
        // added: 1 for the first case.
        ObjetDessin o = c.genre == 6 ? Texte(int16_t(objets.size())) : Forme(c.genre, int16_t(objets.size()));
        o.FichierSource = QString::fromUtf8(c.source);
        o.ElementsMatrice = c.elements;
        objets.push_back(o);
    }
    BlocPage bloc;
    bloc.EtatsCalques = {vb::False, vb::True};
    bloc.TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
    bloc.Objets = objets;
    // The same objects are put in page 2's file and in memory as page 1, so one check serves both
    // ways of loading a page.
    ASSERT_TRUE(mod_Pages::EcrireFichierPage(mod_Pages::CheminPage(2), bloc));
    D::Objets = objets;
    D::NombrePages = 2;
    D::Pages.assign(3, EntreePage{});
    D::CheminProjet = Chemin("matrices.qbt");
    ASSERT_TRUE(mod_Fichier::EnregistrerProjet());
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(Chemin("matrices.qbt"), false);

    auto verifier = [&](const char* page) {
        ASSERT_EQ(D::Objets.size(), objets.size()) << page;
        for (size_t i = 0; i < cas.size(); ++i) {
            // Slot 0 is the empty one, so case i is object i + 1.
            const ObjetDessin& o = D::Objets[i + 1];
            EXPECT_EQ(o.ElementsMatrice, cas[i].elements) << page << ": " << cas[i].quoi;
            if (cas[i].elements == aucune) {
                // Both forms must agree: zeros in the stored elements and no matrix object in
                // memory.
                EXPECT_FALSE(o.Matrice) << page << ": " << cas[i].quoi;
            } else {
                ASSERT_TRUE(o.Matrice) << page << ": " << cas[i].quoi;
                EXPECT_EQ(*o.Matrice, qb::MatrixFromElements(cas[i].elements)) << page << ": " << cas[i].quoi;
            }
        }
    };
    verifier("page 1");

    // Moved afterwards, the glyph reopened goes where one never saved goes and
    // still stores no matrix (a zero matrix moved would store a degenerate one).
    D::Objets.push_back(objets[1]);
    const int16_t temoin = int16_t(D::Objets.size() - 1);
    const QTransform deplacement = QTransform::fromTranslate(5, 7);
    mod_Transformation::TransformerObjet(1, deplacement, vb::False);
    mod_Transformation::TransformerObjet(temoin, deplacement, vb::False);
    EXPECT_FALSE(D::Objets[1].Matrice);
    EXPECT_EQ(D::Objets[1].ElementsMatrice, aucune);
    EXPECT_EQ(D::Objets[1].Noeuds[0].Points[0].X, D::Objets[size_t(temoin)].Noeuds[0].Points[0].X);
    // The move is (5, 7), so the last point goes from y = 70 to 77.
    EXPECT_EQ(D::Objets[1].Noeuds[0].Points[3].Y, objets[1].Noeuds[0].Points[3].Y + 7);
    // The witness was only needed for the comparison; page 1 gets back its own objects before the
    // page change.
    D::Objets.pop_back();

    mod_Pages::AllerPage(2, true, true);
    ASSERT_EQ(D::PageCourante, 2);
    verifier("page 2");
}

// ---- Files that must be refused ------------------------------------------------

namespace {

// A valid project of one page holding one 2 x 2 picture.
QByteArray ProjetValide(const QString& image) {
    // These assignments also leave the small document open in D. Callers use that: the header
    // length worked out from D afterwards is the length of the header in this file.
    D::Objets = {mod_Pages::EmplacementVide(), Image(image, 1)};
    QString erreur;
    const QString chemin = D::DossierDonnees + "/valide.qbt";
    EXPECT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    return ReadTestFile(chemin);
}

// Overwrites four bytes in place, low byte first as in the format; the array must already reach
// position + 3. The shift is done on an unsigned value so that negative counts such as -1 give FF
// FF FF FF.
void EcrireInt32(QByteArray& b, qsizetype position, int32_t v) {
    for (int k = 0; k < 4; ++k) b[position + k] = char(uint8_t(uint32_t(v) >> (8 * k)));
}

} // namespace

// A new or an opened project replaces the whole page store: the undo ring
// starts again from the page shown, and no undo brings back the document
// closed, whose pages the store no longer holds.
TEST_F(ProjetTest, NoUndoReachesTheDocumentANewOrOpenedProjectCloses) {
    PreparerAnneauUndo(home_);
    mod_Pages::EnregistrerPage(1, true);
    qb::DialogScript script;
    // This rectangle is the whole content of p.qbt, which the second case opens and then
    // recognises by its name.
    mod_Creation::CreerRectangle(10, 10, 40, 30);
    D::Objets.back().Nom = "ouvert";
    D::CheminProjet = Chemin("p.qbt");
    ASSERT_TRUE(mod_Fichier::EnregistrerProjet());
    const struct {
        const char* cas;
        std::function<void()> fermer;
        std::vector<QString> noms; // the objects shown after, and after an undo
    } cas[] = {
        {"new project", [] { mod_Fichier::NouveauProjet(false); }, {}},
        {"opened project",
         [&] {
             // The answers are queued when the case runs, not when the table is built, so the
             // first case can't use them up.
             script.answerMessage(vb::vbYes); // replace the open document
             script.answerMessage(vb::vbNo);  // without saving it first
             mod_Fichier::OuvrirProjet(Chemin("p.qbt"), false);
         },
         {"ouvert"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // Two recorded states make an undo possible, which the ASSERT below confirms; without it
        // the test would pass even if closing a document left the undo ring alone.
        for (int k = 1; k <= 2; ++k) {
            mod_Creation::CreerRectangle(10 * k, 60, 40, 30);
            D::Objets.back().Nom = "ferme " + QString::number(k);
            mod_UndoRedo::SauverEtat(true);
        }
        ASSERT_EQ(D::AnnulerPossible, vb::True);
        c.fermer();
        EXPECT_EQ(D::EtatCourant, 1);
        EXPECT_EQ(D::DernierEtat, 1);
        EXPECT_EQ(D::AnnulerPossible, vb::False);
        // Slot 0 is skipped, so a new project gives an empty list.
        const auto noms = [] {
            std::vector<QString> n;
            for (size_t i = 1; i < D::Objets.size(); ++i) n.push_back(D::Objets[i].Nom);
            return n;
        };
        EXPECT_EQ(noms(), c.noms);
        // The undo is called although it is marked as not possible: the call itself must change
        // nothing, whatever the state of the menu.
        mod_UndoRedo::AnnulerRetablir(false);
        EXPECT_EQ(noms(), c.noms);
    }
    EXPECT_EQ(script.pendingAnswers(), 0);
    LibererAnneauUndo();
}

TEST_F(ProjetTest, BadFilesAreRefusedAndTheOpenDocumentStays) {
    const QString image = ImageTest("a.png", 2, 2, 5);
    const QByteArray valide = ProjetValide(image);
    // The header is written a second time only to learn its length. Page entries and guide lists
    // vary in size and so come from D; settings and reserved values have a fixed size and may be
    // blank.
    qb::BinaryWriter entete;
    project_codecs::WriteEnTeteProjet(entete, D::NombrePages, D::Pages, {}, D::GuidesRegleH, D::GuidesRegleV, {});
    const qsizetype finEntete = entete.size();
    // The last block is the 2 x 2 picture: 8 bytes of size, 16 of pixels and the closing zero, 25
    // bytes counted from the end of the file.
    const qsizetype blocImage = valide.size() - (8 + 16 + 1);
    // Offsets: page count 4; page 1's layer count at finEntete; its object
    // count after 2 flags and 4 table Longs; the picture count just before the
    // picture block.
    struct Cas {
        const char* nom;
        std::function<QByteArray(QByteArray)> abimer;
        QString message;
    };
    // Three families of damage: another version, a file that stops too early at various depths,
    // and counts or sizes that the remaining bytes can't hold. The last family must be refused
    // before anything is allocated or looped over on the strength of the count.
    const std::vector<Cas> cas = {
        {"version 2", [](QByteArray b) { b[0] = 2; return b; }, "\r\nV 2/3"},
        {"empty", [](QByteArray) { return QByteArray(); }, ""},
        {"cut in the header", [](QByteArray b) { return b.left(30); }, ""},
        {"cut in an object", [&](QByteArray b) { return b.left(finEntete + 100); }, ""},
        {"cut in the pixels", [](QByteArray b) { return b.left(b.size() - 5); }, ""},
        {"last byte missing", [](QByteArray b) { return b.left(b.size() - 1); }, ""},
        {"page count huge", [](QByteArray b) { EcrireInt32(b, 4, 0x7FFFFFFF); return b; }, ""},
        {"page count 2", [](QByteArray b) { EcrireInt32(b, 4, 2); return b; }, ""},
        {"page count negative", [](QByteArray b) { EcrireInt32(b, 4, -1); return b; }, ""},
        {"layer count huge", [&](QByteArray b) { EcrireInt32(b, finEntete, 0x7FFFFFF0); return b; }, ""},
        {"object count huge",
         [&](QByteArray b) {
             // The count follows four bytes of layer count, two two-byte flags and four Longs: 4 +
             // 4 + 16 = 24 bytes after the header. FF 7F makes it 32767, the largest signed 16-bit
             // value.
             b[finEntete + 4 + 4 + 16] = char(0xFF);
             b[finEntete + 4 + 4 + 16 + 1] = 0x7F;
             return b;
         },
         ""},
        {"picture count off", [&](QByteArray b) { EcrireInt32(b, blocImage - 4, 2); return b; }, ""},
        {"picture width huge", [&](QByteArray b) { EcrireInt32(b, blocImage, 0x7FFFFFFF); return b; }, ""},
        {"picture size overflows 32 bits",
         [&](QByteArray b) {
             // 0x10000 * 0x4000 * 4 bytes is exactly 2^32, which wraps to 0 in 32 bits. A size
             // check done in 32 bits would find that this picture needs no bytes at all and accept
             // it.
             EcrireInt32(b, blocImage, 0x10000);
             EcrireInt32(b, blocImage + 4, 0x4000);
             return b;
         },
         ""},
        {"picture height negative", [&](QByteArray b) { EcrireInt32(b, blocImage + 4, -2); return b; }, ""},
    };

    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // An open document with one object, a name and its page file.
        D::Objets = {mod_Pages::EmplacementVide(), Forme(1, 1)};
        D::NombrePages = 1;
        D::CheminProjet = Chemin("ouvert.qbt");
        D::NomProjet = "ouvert.qbt";
        // The page file is written and its bytes kept, because a refused project must leave the
        // page store alone as well as the memory.
        ASSERT_TRUE(mod_Pages::EnregistrerPage(1, true));
        const QByteArray page1 = ReadTestFile(mod_Pages::CheminPage(1));
        const QString mauvais = Chemin("mauvais.qbt");
        ASSERT_TRUE(WriteTestFile(mauvais, c.abimer(valide)));

        // Answers are given out in the order they are queued, so these three lines follow the
        // order of the dialogs.
        qb::DialogScript script;
        script.answerMessage(vb::vbYes); // replace the open document
        script.answerMessage(vb::vbNo);  // without saving it first
        script.answerMessage(vb::vbOK);  // the refusal
        QString chemin = mauvais;
        mod_Fichier::OuvrirProjet(chemin, false);

        // Fatal, since the next line reads the third dialog. It also proves that there is one
        // refusal message, not several.
        ASSERT_EQ(script.asked().size(), 3u);
        EXPECT_TRUE(script.asked()[2].text.endsWith(c.message.isEmpty() ? QString("mauvais.qbt") : c.message))
            << script.asked()[2].text.toStdString();
        EXPECT_EQ(D::Objets.size(), 2u);
        EXPECT_EQ(D::Objets[1].TypeObjet, 1);
        EXPECT_EQ(D::CheminProjet, Chemin("ouvert.qbt"));
        EXPECT_EQ(D::NomProjet, "ouvert.qbt");
        EXPECT_EQ(ReadTestFile(mod_Pages::CheminPage(1)), page1);
        // A refusal leaves the opening halfway; the busy flag must be cleared on that path too.
        EXPECT_FALSE(D::Occupe);
    }
}

TEST_F(ProjetTest, OpenStopsWhenTheSaveBeforeItIsCancelledOrFails) {
    const QString image = ImageTest("a.png", 2, 2, 5);
    // Called for the file it writes; the bytes it returns aren't needed here. The path on the next
    // line must match the one it uses.
    ProjetValide(image);
    const QString autre = D::DossierDonnees + "/valide.qbt";
    struct Cas {
        const char* nom;
        std::vector<int> reponses;
        QString chemin; // of the open document
    };
    // Cancel at the save question; and Yes to saving a document whose picture is gone.
    for (const Cas& c : {Cas{"cancel", {vb::vbYes, vb::vbCancel}, Chemin("ouvert.qbt")},
                         Cas{"save fails", {vb::vbYes, vb::vbYes, vb::vbOK}, Chemin("ouvert.qbt")}}) {
        SCOPED_TRACE(c.nom);
        // The picture file named here is not created by the test, which is what stops the save in
        // the second case. The first case gets no further than the save question.
        D::Objets = {mod_Pages::EmplacementVide(), Image(Chemin("disparue.png"), 1)};
        D::CheminProjet = c.chemin;
        qb::DialogScript script;
        for (int r : c.reponses) script.answerMessage(r);
        QString chemin = autre;
        mod_Fichier::OuvrirProjet(chemin, false);
        // No answer left over means that each expected dialog was reached, so the opening didn't
        // stop earlier for another reason.
        EXPECT_EQ(script.pendingAnswers(), 0);
        EXPECT_EQ(D::Objets.size(), 2u);
        EXPECT_EQ(D::CheminProjet, c.chemin);
        // The open document had no file before; a save that was cancelled or failed must not leave
        // one behind, not even a partial one.
        EXPECT_FALSE(QFile::exists(c.chemin));
    }
}

// ---- Saves that fail ------------------------------------------------------------

TEST_F(ProjetTest, AFailedSaveKeepsTheOldFileAndTheOldName) {
    const QString ancien = Chemin("ancien.qbt");
    // Not a project at all, just bytes to recognise: if the save opened the target for writing
    // before it was sure to succeed, they would be gone.
    const QByteArray contenu("the only copy of the user's work");
    struct Cas {
        const char* nom;
        std::function<void()> preparer;
    };
    // The failures strike at different moments. Settings are stored in one byte, so 256 and -1
    // can't be written; page 2 is announced but has no file in the store; and the last target lies
    // in a folder that doesn't exist.
    const std::vector<Cas> cas = {
        {"setting above 255", [] { D::FormatPapier = 256; }},
        {"negative setting", [] { D::IndexDPI = -1; }},
        {"page file missing", [] { D::NombrePages = 2; }},
        {"folder that cannot be written", [&] { D::CheminProjet = Chemin("absent/dossier/x.qbt"); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        mod_Fichier::NouveauProjet(false);
        // The first two cases put these fields out of range, so they are set back, or a later case
        // would fail for the wrong reason.
        D::FormatPapier = 0;
        D::IndexDPI = 0;
        ASSERT_TRUE(WriteTestFile(ancien, contenu));
        D::CheminProjet = ancien;
        D::NomProjet = "ancien.qbt";
        c.preparer();
        // Read after the case is prepared, because the last case changes the path itself.
        const QString cible = D::CheminProjet;
        qb::DialogScript script;
        script.answerMessage(vb::vbOK);
        EXPECT_FALSE(mod_Fichier::EnregistrerProjet());
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].kind, qb::ScriptedDialog::Kind::MessageBox);
        EXPECT_EQ(ReadTestFile(ancien), contenu);
        EXPECT_EQ(D::CheminProjet, cible);
        // The missing folder must not be created on the way to failing.
        EXPECT_FALSE(QFile::exists(Chemin("absent")));
    }

    // Save as: the document keeps its old name when the new file is not written.
    mod_Fichier::NouveauProjet(false);
    D::FormatPapier = 256;
    D::CheminProjet = ancien;
    D::NomProjet = "ancien.qbt";
    qb::DialogScript script;
    // The file dialog comes first, then the message reporting that the save failed.
    script.answerFile(Chemin("nouveau.qbt"));
    script.answerMessage(vb::vbOK);
    EXPECT_FALSE(mod_Fichier::EnregistrerProjetSous());
    EXPECT_EQ(D::CheminProjet, ancien);
    EXPECT_EQ(D::NomProjet, "ancien.qbt");
    EXPECT_FALSE(QFile::exists(Chemin("nouveau.qbt")));
    // D outlives the test, so the impossible value is taken out again.
    D::FormatPapier = 0;
}

// A picture whose file has gone never makes the document unsavable: it is
// written from the pixels held in memory, or, once the user agrees, as an
// empty picture; the question names exactly the pictures nothing can replace.
TEST_F(ProjetTest, MissingPicturesAreWrittenFromMemoryOrEmptyOnceTheUserAgrees) {
    const QString ancien = Chemin("ancien.qbt");
    const QByteArray contenu("the only copy of the user's work");
    // Page 2, in the page store, holds a picture whose file has gone too.
    BlocPage page2;
    page2.EtatsCalques = {vb::False, vb::True};
    page2.TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
    page2.Objets = {mod_Pages::EmplacementVide(), Image(Chemin("ailleurs.png"), 1)};
    ASSERT_TRUE(mod_Pages::EcrireFichierPage(mod_Pages::CheminPage(2), page2));
    D::NombrePages = 2;
    D::Pages.assign(3, EntreePage{});
    ObjetDessin tenue = Image(Chemin("tenue.png"), 2); // its pixels are held in memory
    QImage copie(2, 1, QImage::Format_ARGB32);
    copie.setPixel(0, 0, qRgba(1, 2, 3, 255));
    copie.setPixel(1, 0, qRgba(4, 5, 6, 128));
    // A textured brush keeps the image, and that is where the save finds the pixels once the file
    // is gone.
    tenue.Brosse = std::make_shared<QBrush>(copie);
    // The same lost file is used by objects 1 and 3, on either side of the picture held in memory.
    // It must be listed once in the question but written twice in the project.
    D::Objets = {mod_Pages::EmplacementVide(), Image(Chemin("disparue.png"), 1), tenue,
                 Image(Chemin("disparue.png"), 3)};
    D::EtatsCalques = {vb::False, vb::True};
    D::TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
    // Page 1 comes first, then the page read from the store; tenue.png is absent because its
    // pixels can still be saved.
    EXPECT_EQ(mod_Fichier::ImagesIntrouvables(), (QStringList{Chemin("disparue.png"), Chemin("ailleurs.png")}));

    ASSERT_TRUE(WriteTestFile(ancien, contenu));
    D::CheminProjet = ancien;
    D::NomProjet = "ancien.qbt";
    {
        qb::DialogScript script;
        // Refusing is a choice, not an error: the save returns false, adds no message and leaves
        // the old file as it was.
        script.answerMessage(vb::vbNo);
        EXPECT_FALSE(mod_Fichier::EnregistrerProjet());
        ASSERT_EQ(script.asked().size(), 1u); // the question only: no failure message
        const QString question = script.asked()[0].text;
        EXPECT_TRUE(question.contains(Chemin("disparue.png")));
        EXPECT_TRUE(question.contains(Chemin("ailleurs.png")));
        EXPECT_FALSE(question.contains(Chemin("tenue.png")));
        EXPECT_EQ(ReadTestFile(ancien), contenu);
    }
    {
        qb::DialogScript script;
        script.answerMessage(vb::vbYes);
        EXPECT_TRUE(mod_Fichier::EnregistrerProjet());
        EXPECT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.unexpected(), 0);
    }
    // Page 1 ends with its three picture blocks, then page 2's block ends with
    // its one: an empty picture is one transparent pixel.
    const QByteArray vide = Octets({1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    // Width 2, height 1, then blue, green, red, alpha for each pixel, so the colour (1, 2, 3, 255)
    // is written 3, 2, 1, 255.
    const QByteArray enMemoire = Octets({2, 0, 0, 0, 1, 0, 0, 0, 3, 2, 1, 255, 6, 5, 4, 128, 0});
    const QByteArray ecrit = ReadTestFile(ancien);
    EXPECT_TRUE(ecrit.endsWith(vide));
    // The three blocks must follow each other without a gap and in object order, which shows that
    // the empty picture takes the exact place of the lost one.
    EXPECT_TRUE(ecrit.contains(vide + enMemoire + vide));

    // The project opens again, and saves again after the same question.
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(ancien, false);
    EXPECT_EQ(D::NombrePages, 2);
    ASSERT_EQ(D::Objets.size(), 4u);
    // The lost picture is now a real 1 x 1 file, and the one held in memory has a file again at
    // its own size.
    EXPECT_EQ(qb::ReadPictureSize(D::Objets[1].FichierImage), QSize(1, 1));
    EXPECT_EQ(qb::ReadPictureSize(D::Objets[2].FichierImage), QSize(2, 1));
    // No answer is queued: after opening, each picture has a file, so this save has nothing to
    // ask.
    qb::DialogScript script;
    EXPECT_TRUE(mod_Fichier::EnregistrerProjet());
    EXPECT_TRUE(script.asked().empty());
}

TEST_F(ProjetTest, SaveAsNamesTheDocumentAndTemplatesAreNeverOverwritten) {
    const QString modeles = D::DossierDonnees + "/Quillobant/Ressources/Modele/";
    QDir().mkpath(modeles);
    const QByteArray modele("template");
    ASSERT_TRUE(WriteTestFile(modeles + "m.qbt", modele));
    // The open document is itself a file of the template folder, so a plain save must ask for
    // another name instead of writing there.
    D::CheminProjet = modeles + "m.qbt";
    qb::DialogScript script;
    script.answerFile(Chemin("copie.qbt"));
    EXPECT_TRUE(mod_Fichier::EnregistrerProjet());
    EXPECT_EQ(ReadTestFile(modeles + "m.qbt"), modele);
    EXPECT_EQ(D::CheminProjet, Chemin("copie.qbt"));
    EXPECT_EQ(D::NomProjet, "copie.qbt");
    // The folder of the saved file is remembered with its closing slash, the form DossierFichier
    // returns.
    EXPECT_EQ(D::DossierProjets, home_.root() + "/");
    EXPECT_EQ(D::FichiersRecents[0], Chemin("copie.qbt"));

    // A cancelled save as changes nothing.
    script.answerFile(QString());
    EXPECT_FALSE(mod_Fichier::EnregistrerProjetSous());
    EXPECT_EQ(D::CheminProjet, Chemin("copie.qbt"));
}

// Save as offers the project filter first; a name typed without an ending is
// saved as name.qbt, a typed ending is kept.
TEST_F(ProjetTest, SaveAsAddsTheProjectEndingToANameTypedWithoutOne) {
    struct Cas {
        const char* tape;
        const char* ecrit;
    };
    // "rapport.v2" has an ending, though not the project one, and is kept; only "nom", with no dot
    // in it, gets .qbt.
    for (const Cas& c : {Cas{"nom", "nom.qbt"}, Cas{"rapport.v2", "rapport.v2"}, Cas{"fin.qbt", "fin.qbt"}}) {
        qb::DialogScript script;
        script.answerFile(Chemin(c.tape));
        EXPECT_TRUE(mod_Fichier::EnregistrerProjetSous()) << c.tape;
        ASSERT_EQ(script.asked().size(), 1u);
        // The filter is a chain of label and pattern pairs separated by bars, and the project pair
        // must come first.
        EXPECT_TRUE(script.asked()[0].filter.startsWith(mod_Caption::CaptionOuVide(1031) + "(*.qbt)|*.qbt|")) << script.asked()[0].filter.toStdString();
        EXPECT_EQ(D::CheminProjet, Chemin(c.ecrit));
        EXPECT_TRUE(QFile::exists(Chemin(c.ecrit))) << c.ecrit;
        // Both sides are turned into strings, since comparing the two char pointers would compare
        // addresses. When the ending was added, no second file may remain under the bare name.
        if (QString::fromLatin1(c.tape) != QString::fromLatin1(c.ecrit)) {
            EXPECT_FALSE(QFile::exists(Chemin(c.tape))) << c.tape;
        }
    }
    // Any other save dialog adds the ending of its own first filter, none for "all files".
    EXPECT_EQ(qb::EndingOfFilter("PNG (*.png *.PNG);;Tous (*.*)"), "png");
    EXPECT_EQ(qb::EndingOfFilter("Tous (*.*);;PNG (*.png)"), "");
    EXPECT_EQ(qb::WithEnding("/tmp/a", "png"), "/tmp/a.png");
    EXPECT_EQ(qb::WithEnding("/tmp/a.jpg", "png"), "/tmp/a.jpg");
}

TEST_F(ProjetTest, SavingOverALongerFileLeavesNoTail) {
    const QString chemin = Chemin("long.qbt");
    // Far longer than the project about to be written, so writing over the start without cutting
    // the file would leave it at 100000 bytes.
    ASSERT_TRUE(WriteTestFile(chemin, QByteArray(100000, 'x')));
    D::CheminProjet = chemin;
    ASSERT_TRUE(mod_Fichier::EnregistrerProjet());
    EXPECT_LT(ReadTestFile(chemin).size(), 100000);
    EXPECT_EQ(ReadTestFile(chemin).left(4), Octets({3, 0, 0, 0}));
}

// The cut is made after the last slash, which stays with the folder, so folder and name joined
// give the path again. A path ending in a slash has an empty name, and one without any slash has
// an empty folder.
TEST(ProjetChemins, NameAndFolderOfAPath) {
    const std::tuple<QString, QString, QString> cas[] = {
        {"/a/b.txt", "b.txt", "/a/"},
        {"b.txt", "b.txt", ""},
        {"/a/b/", "", "/a/b/"},
        {"", "", ""},
        {"/x/a.b.png", "a.b.png", "/x/"},
    };
    for (const auto& [chemin, nom, dossier] : cas) {
        EXPECT_EQ(mod_Fichier::NomFichier(chemin), nom) << chemin.toStdString();
        EXPECT_EQ(mod_Fichier::DossierFichier(chemin), dossier) << chemin.toStdString();
    }
}

TEST(ProjetReconstruction, WorkingSizeOfPictures) {
    struct Cas {
        float w, h;
        int niveau;
        float s;
        int largeur, hauteur;
    };
    for (const Cas& c : {Cas{1600, 1200, 5, 1.408f, 1600, 1200}, Cas{4000, 3000, 0, 0.1792f, 717, 538},
                         Cas{30, 40, 0, 17.92f, 31, 41}}) {
        // The file doesn't exist, so the sizes can only come from the rectangle passed to the
        // rebuild.
        D::Objets = {ObjetDessin{}, Image("/absent.png", 1)};
        D::ResolutionAffichage = c.niveau;
        D::ModeOutil = 18; // keeps the texture builder from changing the sizes
        mod_Fichier::ReconstruireObjet(1, {0, 0, c.w, c.h});
        EXPECT_NEAR(D::Objets[1].FacteurAffichage, c.s, 1e-5);
        EXPECT_EQ(D::ImageLargeur, c.largeur);
        EXPECT_EQ(D::ImageHauteur, c.hauteur);
        EXPECT_EQ(D::Objets[1].Selectionne, vb::False);
        EXPECT_TRUE(D::Objets[1].Matrice != nullptr);
    }
    // There is no fixture here to reset D, so the tool mode, the display level and the objects are
    // put back for the tests that follow.
    D::ModeOutil = 0;
    D::ResolutionAffichage = 0;
    D::Objets.clear();
}

// The handles set first are live ones, so finding them null afterwards shows that they were
// cleared and hadn't merely been empty.
TEST(ProjetReconstruction, ViderHandlesClearsEveryHandleButKeepsTheRest) {
    ObjetDessin o = Texte(1);
    o.Chemin = std::make_shared<qb::GdipPath>();
    o.Matrice = std::make_shared<QTransform>();
    o.Runs[0].Police = std::make_shared<QFont>();
    o.Noeuds[0].PoigneesVisibles = {vb::True, vb::True, vb::True, vb::True};
    o.Noeuds[0].Reserve = 5;
    o.RegionsCaracteres.resize(4);
    // The list receives a copy. The original keeps its values and serves as the reference for the
    // fields that must survive.
    D::Objets = {ObjetDessin{}, o};
    mod_Fichier::ViderHandlesObjet(1);
    const ObjetDessin& v = D::Objets[1];
    EXPECT_FALSE(v.Chemin);
    EXPECT_FALSE(v.Matrice);
    EXPECT_FALSE(v.Runs[0].Police);
    EXPECT_EQ(v.Noeuds[0].PoigneesVisibles[2], vb::False);
    EXPECT_EQ(v.Noeuds[0].Reserve, 0);
    // The four regions are reduced to one entry, not to none.
    EXPECT_EQ(v.RegionsCaracteres.size(), 1u);
    // Clearing the font handle must not touch the run's text, and clearing the matrix must leave
    // its six stored elements, from which it can be built again.
    EXPECT_EQ(v.Runs[0].Texte, o.Runs[0].Texte);
    EXPECT_EQ(v.ElementsMatrice, o.ElementsMatrice);
    D::Objets.clear();
}
