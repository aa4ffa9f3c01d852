/*
 * Checks two operations on a picture object: tracing its opaque shapes into an outline, and
 * shrinking its stored picture through the wizard. Objet puts a picture on the page and makes it
 * current; the operations take no index and work on the current object. The undo fixture adds a
 * ring of snapshots, so a test can record a starting state, run the operation and compare views of
 * the object before, after, undone and redone. The state in mod_Declaration is shared by the whole
 * process; GenrePage and Echap, which the fixtures do not reset, are put back by the tests that
 * change them.
 */
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_worker.h"
#include "document/ObjetDessin.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/mod_Transformation.h"
#include "document/mod_UndoRedo.h"
#include "document/undo_fixture.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "canvas/state_view.h"
#include "document/state_project.h"
#include "document/state_transformation.h"
#include "i18n/mod_Aide.h"
#include "ui/state_shell.h"
#include "io/frm_Reduire.h"
#include "io/mod_OuverturePhotoRetouche.h"
#include "io/mod_ReduireImage.h"
#include "io/mod_RognerTransparence.h"
#include "io/state_io.h"
#include "platform/dialogs.h"
#include "platform/gdip_matrix.h"
#include "platform/image_io.h"
#include "platform/slider.h"
#include "support/numbered_captions.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

namespace d = mod_Declaration;
namespace op = mod_OuverturePhotoRetouche;
namespace ri = mod_ReduireImage;

// Gives a test a private home, a script that records dialogs, and a 1280 x 960 page whose object
// list holds just the filler at index 0.
class PictureObjectTest : public testing::Test {
protected:
    TempHome home;
    qb::DialogScript script;
    QString dossier;

    void SetUp() override {
        dossier = home.dataHome() + "/Quillobant/ProjetTemporaire";
        QDir().mkpath(dossier);
        // A prefix to which a number and an ending are added, not a folder. A test can make
        // storing fail by pointing it at an impossible place.
        d::CheminImageTemp = dossier + "/Temp_";
        SetNumberedCaptions();
        d::Objets.assign(1, ObjetDessin{});
        d::ObjetCourant = 0;
        d::ModeOutil = 0;
        d::MultiSelection = vb::False;
        d::TailleMaxImage = 1;
        d::EcranRefLargeur = 1920;
        d::EcranRefHauteur = 1200;
        d::PageLargeur = 1280;
        d::PageHauteur = 960;
        d::CalqueCourant = 1;
        d::ReductionFaite = vb::False;
        // Drops the callbacks an earlier test may have left, then gives the repaint an empty body.
        main_window::Services() = ServicesFenetre{};
        main_window::Services().Redessiner = [](bool) {};
    }
    void TearDown() override {
        d::Objets.clear();
        d::ObjetCourant = 0;
        d::Captions.clear();
    }
    // A picture object of the picture, fitted to the page (1280 x 960 at 320, 110 for 4:3).
    int32_t Objet(const QImage& image) {
        // The next call overwrites this source file; the object goes on with its own stored copy
        // in the temporary folder.
        const QString chemin = home.root() + "/source.png";
        // EXPECT and not ASSERT, because the fatal form returns without a value and does not
        // compile in a function that returns int32_t.
        EXPECT_TRUE(image.save(chemin));
        const int32_t n = op::AjouterNouvelleImage(chemin, op::Route::Commune);
        EXPECT_GT(n, 0);
        return n;
    }
    // A node with DebutFigure set opens a new contour, so counting these nodes counts the separate
    // contours, those of holes included.
    static int Figures(const ObjetDessin& o) {
        return int(std::count_if(o.Noeuds.begin(), o.Noeuds.end(), [](const NoeudChemin& n) { return n.DebutFigure != 0; }));
    }
    // Reads the script as it stands, without running events. The list grows during a test, so a
    // caller that wants the new texts has to skip the earlier ones.
    QStringList Messages() const {
        QStringList textes;
        for (const qb::ScriptedDialog& s : script.asked())
            if (s.kind == qb::ScriptedDialog::Kind::MessageBox) textes << s.text;
        return textes;
    }
};

// The same, with the undo ring of the page in place: the operations on a
// picture object each take one snapshot, after their change.
class PictureUndoTest : public PictureObjectTest {
protected:
    void SetUp() override {
        // The ring is prepared with the home and on the page state that the base sets up, so the
        // base goes first; TearDown goes in the reverse order.
        PictureObjectTest::SetUp();
        PreparerAnneauUndo(home);
    }
    void TearDown() override {
        LibererAnneauUndo();
        PictureObjectTest::TearDown();
    }
    // The snapshot of the page as it is now, the state an undo goes back
    // to; its number.
    static int32_t EtatDeDepart() {
        // Call this once the object is in place, or an undo would lead back to a page without it.
        // Clearing PageModifiee makes a later True proof that the operation under test set it.
        mod_UndoRedo::SauverEtat(true);
        d::PageModifiee = vb::False;
        return d::DernierEtat;
    }
    // What the page shows of a picture object: outline, frame, matrix,
    // picture file and size, and where the brush lays the picture.
    using Noeud = std::pair<std::array<PointF, 4>, vb::Bool16>;
    // Holds copies and no references, so a view taken before an operation stays comparable after
    // d::Objets has changed.
    struct Vue {
        std::vector<Noeud> noeuds;
        QRectF cadre;
        std::array<float, 6> matrice{};
        QString fichier;
        QSize image;
        QRect place;
    };
    static Vue VueDe(const ObjetDessin& o) {
        QRect place;
        // The brush's transform is applied to the whole texture, and rounding to whole page pixels
        // absorbs small float differences. Without a brush the rectangle stays empty.
        if (o.Brosse)
            place = o.Brosse->transform().mapRect(QRectF(QPointF(), o.Brosse->textureImage().size())).toRect();
        std::vector<Noeud> noeuds;
        for (const NoeudChemin& n : o.Noeuds) noeuds.emplace_back(n.Points, n.DebutFigure);
        return {noeuds, QRectF(o.Gauche, o.Haut, o.Largeur, o.Hauteur), o.ElementsMatrice, o.FichierImage,
                QSize(o.LargeurImage, o.HauteurImage), place};
    }
    static void ExpectVue(const ObjetDessin& o, const Vue& attendue) {
        const Vue v = VueDe(o);
        EXPECT_EQ(v.noeuds, attendue.noeuds);
        EXPECT_EQ(v.cadre, attendue.cadre);
        EXPECT_EQ(v.matrice, attendue.matrice);
        EXPECT_EQ(v.fichier, attendue.fichier);
        EXPECT_EQ(v.image, attendue.image);
        EXPECT_EQ(v.place, attendue.place);
        // Two objects without a brush would have equal, empty places and pass the comparison
        // above; this line catches them.
        EXPECT_FALSE(v.place.isEmpty());
    }
};

QImage Transparente(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the transparent ground has to be painted explicitly.
    image.fill(Qt::transparent);
    return image;
}

// The copy's diagonal is 96 % of the display's: 1280 x 0.96 = 1228.8. A 4:3 picture therefore gets
// 1228.8 x 0.8 = 983 by 1228.8 x 0.6 = 737, whatever its own size, and a square gets 1228.8 /
// sqrt(2) = 869. Small pictures are enlarged: 100 x 100 becomes 869 x 869.
TEST(OutlineTest, TheWorkingCopyKeepsItsDiagonal) {
    d::DiagonaleAffichage = 1280;
    EXPECT_EQ(mod_RognerTransparence::TailleCopieTravail(4000, 3000), QSize(983, 737));
    EXPECT_EQ(mod_RognerTransparence::TailleCopieTravail(1024, 768), QSize(983, 737));
    EXPECT_EQ(mod_RognerTransparence::TailleCopieTravail(100, 100), QSize(869, 869));
}

TEST(OutlineTest, TheEdgeListHasRoomForEveryEdgeOfAFinePattern) {
    // A checkerboard: every opaque pixel has four edges, more than the
    // w x 4 x h + 1 integers (nine a edge) would hold.
    QImage damier = Transparente(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            if ((x + y) % 2 == 0) damier.setPixel(x, y, qRgba(0, 200, 0, 255));
    // Half of the 100 pixels are opaque and no two share a side, so there are 50 x 4 = 200 edges.
    // With nine integers an edge, 401 integers would hold 44.
    EXPECT_EQ(mod_RognerTransparence::CapaciteBordures(damier), 200);
    EXPECT_GT(200, (4 * 10 * 10 + 1) / 9);
}

TEST_F(PictureObjectTest, AShapeOnTransparencyGetsItsOutlineAndThePictureStays) {
    d::DiagonaleAffichage = 1280;
    QImage image = Transparente(400, 300);
    {
        // The inner block ends the painter before the picture is saved.
        QPainter p(&image);
        p.setBrush(QColor(40, 120, 220));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(100, 50, 200, 200));
    }
    const int32_t n = Objet(image);
    const auto brosse = d::Objets[size_t(n)].Brosse;
    const QTransform avant = brosse->transform();
    // Takes no argument: it traces the object in d::ObjetCourant, which is the one just added.
    mod_RognerTransparence::DetourerTransparence();
    const ObjetDessin& o = d::Objets[size_t(n)];
    EXPECT_EQ(Figures(o), 1);
    // The frame is the shape's bounds on the page (scale 3.2 from the picture).
    EXPECT_NEAR(o.Gauche, 640, 6);
    // The picture is laid at (320, 110), so the circle starts at 320 + 100 x 3.2 = 640 and 110 +
    // 50 x 3.2 = 270 and measures 200 x 3.2 = 640. The margins of 6 and 12 are about two and four
    // picture pixels.
    EXPECT_NEAR(o.Haut, 270, 6);
    EXPECT_NEAR(o.Largeur, 640, 12);
    EXPECT_NEAR(o.Hauteur, 640, 12);
    // Tracing changes the outline and the frame, but the brush has to stay the very same one, with
    // its transform untouched.
    EXPECT_EQ(o.Brosse, brosse);
    EXPECT_EQ(o.Brosse->transform(), avant);
    EXPECT_EQ(o.ElementsMatriceTexture, qb::MatrixElements(avant)); // rebuilt brushes land at the same place
    EXPECT_EQ(o.TypeObjet, 10);
}

TEST_F(PictureObjectTest, HolesGetFiguresOfTheirOwnAndUntraceablePicturesStayAsTheyWere) {
    d::DiagonaleAffichage = 1280;
    QImage anneau = Transparente(400, 300);
    {
        QPainter p(&anneau);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 220, 60));
        p.drawRect(50, 50, 300, 200);
        // Clear makes the painted pixels transparent again, which cuts a hole into the rectangle.
        // The rim of the rectangle and the rim of the hole make two figures.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawRect(150, 100, 100, 100);
    }
    int32_t n = Objet(anneau);
    mod_RognerTransparence::DetourerTransparence();
    EXPECT_EQ(Figures(d::Objets[size_t(n)]), 2);

    // Wholly opaque: no edge. One opaque pixel: a boundary too short to trace.
    QImage opaque(400, 300, QImage::Format_ARGB32);
    opaque.fill(Qt::red);
    // The picture is about as large as its working copy of 983 x 737, so the dot stays about one
    // pixel there. In a 400 x 300 picture it would grow to about 2.5 pixels a side.
    QImage point = Transparente(1000, 750);
    point.setPixel(500, 400, qRgba(0, 255, 0, 255));
    for (const QImage& image : {opaque, point}) {
        n = Objet(image);
        // A full copy, because tracing changes the object in place.
        const ObjetDessin avant = d::Objets[size_t(n)];
        mod_RognerTransparence::DetourerTransparence();
        EXPECT_EQ(d::Objets[size_t(n)].Noeuds, avant.Noeuds);
        EXPECT_EQ(d::Objets[size_t(n)].ElementsMatrice, avant.ElementsMatrice);
    }
}

TEST_F(PictureObjectTest, EscapeBeforeTheFirstShapeStopsTheScanAndLeavesTheObject) {
    d::DiagonaleAffichage = 1280;
    QImage deux = Transparente(400, 300);
    {
        QPainter p(&deux);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 220, 60));
        p.drawRect(50, 100, 100, 60);
        p.drawRect(200, 200, 100, 60);
    }
    int32_t n = Objet(deux);
    // The run without Escape comes first: it shows that this picture does give two figures, so an
    // unchanged object below is due to the key.
    mod_RognerTransparence::DetourerTransparence();
    EXPECT_EQ(Figures(d::Objets[size_t(n)]), 2);

    // A fresh object, since the first one already carries its outline.
    n = Objet(deux);
    const ObjetDessin avant = d::Objets[size_t(n)];
    // Escape arrives with the first events the scan lets through, after its
    // first row and long before the first shape.
    QTimer::singleShot(0, [] { d::Echap.store(true); });
    // No events run between the timer's start and this call, so the timer fires inside the scan.
    mod_RognerTransparence::DetourerTransparence();
    EXPECT_EQ(d::Objets[size_t(n)].Noeuds, avant.Noeuds);
    // The flag is global and would otherwise stay set for later tests.
    d::Echap.store(false);
}

TEST_F(PictureUndoTest, TheOutlineIsOneUndoStepThatGivesThePictureBack) {
    d::DiagonaleAffichage = 1280;
    QImage image = Transparente(400, 300);
    {
        QPainter p(&image);
        p.setBrush(QColor(40, 120, 220));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(100, 50, 200, 200));
    }
    const int32_t n = Objet(image);
    // Taken after the picture was added, so the undo leads back to the page with the untraced
    // picture on it.
    const int32_t depart = EtatDeDepart();
    const size_t objets = d::Objets.size();
    const Vue avant = VueDe(d::Objets[size_t(n)]);

    mod_RognerTransparence::DetourerTransparence();
    ASSERT_EQ(Figures(d::Objets[size_t(n)]), 1);
    const Vue apres = VueDe(d::Objets[size_t(n)]);
    // Exactly one more than at the start: a user needs a single undo to take the outline back.
    EXPECT_EQ(d::DernierEtat, depart + 1);
    EXPECT_EQ(d::EtatCourant, depart + 1);
    EXPECT_EQ(d::AnnulerPossible, vb::True);
    EXPECT_EQ(d::PageModifiee, vb::True);

    // false undoes and true redoes. The object is looked up by its index afterwards, because a
    // reference into d::Objets may not survive the change.
    mod_UndoRedo::AnnulerRetablir(false);
    EXPECT_EQ(d::EtatCourant, depart);
    ASSERT_EQ(d::Objets.size(), objets);
    ExpectVue(d::Objets[size_t(n)], avant);
    EXPECT_EQ(d::Objets[size_t(n)].TypeObjet, 10);

    mod_UndoRedo::AnnulerRetablir(true);
    ASSERT_EQ(d::Objets.size(), objets);
    ExpectVue(d::Objets[size_t(n)], apres);
    EXPECT_TRUE(Messages().isEmpty());
}

// Where the brush lays the four corners of the picture on the page.
std::array<QPointF, 4> CoinsImage(const ObjetDessin& o) {
    // Without a brush, the four corners come out as (0, 0).
    if (!o.Brosse) return {};
    const QTransform t = o.Brosse->transform();
    const QSizeF s = o.Brosse->textureImage().size();
    // The order is top left, top right, bottom left, bottom right of the picture itself, so a turn
    // or a mirroring moves the corners and is noticed.
    return {t.map(QPointF(0, 0)), t.map(QPointF(s.width(), 0)), t.map(QPointF(0, s.height())),
            t.map(QPointF(s.width(), s.height()))};
}

// Allows half a page pixel for rounding in float matrices; etape names the path that moved the
// picture.
void ExpectCoins(const ObjetDessin& o, const std::array<QPointF, 4>& attendus, const char* etape) {
    const std::array<QPointF, 4> coins = CoinsImage(o);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(coins[k].x(), attendus[k].x(), 0.5) << etape << ", corner " << k;
        EXPECT_NEAR(coins[k].y(), attendus[k].y(), 0.5) << etape << ", corner " << k;
    }
}

// A turned picture keeps its place through every path that places a
// picture from its frame corners and its matrix: undo, redo, a change of
// page, a save read back, and a second outline traced in its own frame.
TEST_F(PictureUndoTest, AnOutlinedTurnedPictureStaysInPlaceOnEveryPath) {
    d::DiagonaleAffichage = 1280;
    d::OptionsTransformation = {true, true};
    // The page change needs this folder to write its page files to, and nothing else in the test
    // creates it.
    QDir().mkpath(home.dataHome() + "/Quillobant/Pages");
    QImage image = Transparente(400, 300);
    {
        QPainter p(&image);
        p.setBrush(QColor(40, 120, 220));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(100, 50, 200, 200));
    }
    int32_t n = Objet(image);
    const ObjetDessin& avant = d::Objets[size_t(n)];
    const QPointF centre(avant.Gauche + avant.Largeur / 2, avant.Haut + avant.Hauteur / 2);
    QTransform tour;
    // QTransform applies the last call first: the centre moves to the origin, the picture turns by
    // 30 degrees, and the centre moves back. In the opposite order the picture would swing about
    // another point.
    tour.translate(centre.x(), centre.y());
    tour.rotate(30);
    tour.translate(-centre.x(), -centre.y());
    mod_Transformation::TransformerObjet(int16_t(n), tour, vb::False);
    const std::array<QPointF, 4> coins = CoinsImage(d::Objets[size_t(n)]);
    // An object without a brush gives four equal corners, and the comparisons below would then
    // pass without proving anything.
    ASSERT_NE(coins[0], coins[3]);
    EtatDeDepart();

    mod_RognerTransparence::DetourerTransparence();
    ASSERT_EQ(Figures(d::Objets[size_t(n)]), 1);
    ExpectCoins(d::Objets[size_t(n)], coins, "outlined");
    // The upright frame of the first outline, kept for comparison with the second one at the end.
    const QRectF cadre(d::Objets[size_t(n)].Gauche, d::Objets[size_t(n)].Haut, d::Objets[size_t(n)].Largeur,
                       d::Objets[size_t(n)].Hauteur);

    mod_UndoRedo::AnnulerRetablir(false);
    ExpectCoins(d::Objets[size_t(n)], coins, "undone");
    mod_UndoRedo::AnnulerRetablir(true);
    ExpectCoins(d::Objets[size_t(n)], coins, "redone");
    ASSERT_EQ(Figures(d::Objets[size_t(n)]), 1);

    d::NombrePages = 2;
    // Pages are numbered from 1 and entry 0 is unused, so two pages need three entries.
    d::Pages.assign(3, EntreePage{});
    ASSERT_TRUE(mod_Pages::CreerPageVide(2));
    mod_Pages::AllerPage(2, true, true);
    ASSERT_EQ(d::PageCourante, 2);
    mod_Pages::AllerPage(1, true, true);
    ASSERT_EQ(d::PageCourante, 1);
    ExpectCoins(d::Objets[size_t(n)], coins, "page changed and back");

    const QString projet = home.root() + "/tourne.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(projet, erreur)) << erreur.toStdString();
    // The project is emptied before it is read, so the corners compared next come from the file
    // and not from memory.
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(projet, false);
    ASSERT_EQ(d::Objets.size(), size_t(n) + 1);
    ExpectCoins(d::Objets[size_t(n)], coins, "saved and read back");

    // The second outline traces the picture in its own frame: the same shape.
    d::ObjetCourant = n;
    mod_RognerTransparence::DetourerTransparence();
    const ObjetDessin& o = d::Objets[size_t(n)];
    ASSERT_EQ(Figures(o), 1);
    ExpectCoins(o, coins, "outlined again");
    // Two page pixels of play, because the same shape is sampled a second time.
    EXPECT_NEAR(o.Gauche, cadre.left(), 2);
    EXPECT_NEAR(o.Haut, cadre.top(), 2);
    EXPECT_NEAR(o.Largeur, cadre.width(), 2);
    EXPECT_NEAR(o.Hauteur, cadre.height(), 2);
    EXPECT_TRUE(Messages().isEmpty());
}

// Runs the tracing on pictures that give no outline and checks that the page is not marked as
// changed and the undo ring keeps its number. An extra snapshot would give the user an undo step
// that does nothing.
TEST_F(PictureUndoTest, AnOutlineThatChangesNothingTakesNoSnapshot) {
    d::DiagonaleAffichage = 1280;
    QImage opaque(400, 300, QImage::Format_ARGB32);
    opaque.fill(Qt::red);
    QImage point = Transparente(1000, 750);
    point.setPixel(500, 400, qRgba(0, 255, 0, 255));
    QImage deux = Transparente(400, 300);
    {
        QPainter p(&deux);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 220, 60));
        p.drawRect(50, 100, 100, 60);
        p.drawRect(200, 200, 100, 60);
    }
    enum class Fin { Rien, FichierPerdu, Echap };
    struct Cas {
        const char* nom;
        QImage image;
        Fin fin;
    };
    const Cas cas[] = {
        {"wholly opaque", opaque, Fin::Rien},
        {"no opaque pixel", Transparente(400, 300), Fin::Rien},
        {"one opaque pixel", point, Fin::Rien},
        {"picture file gone", opaque, Fin::FichierPerdu},
        {"escape before the first shape", deux, Fin::Echap},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Objects pile up over the cases, so the index grows with each pass and the starting
        // snapshot has to be taken anew.
        const int32_t n = Objet(c.image);
        // The brush already holds the picture in memory, so the view stays complete although the
        // file is gone.
        if (c.fin == Fin::FichierPerdu) QFile::remove(d::Objets[size_t(n)].FichierImage);
        const int32_t depart = EtatDeDepart();
        const size_t objets = d::Objets.size();
        const Vue avant = VueDe(d::Objets[size_t(n)]);
        // Escape arrives with the first events the scan lets through.
        if (c.fin == Fin::Echap) QTimer::singleShot(0, [] { d::Echap.store(true); });
        mod_RognerTransparence::DetourerTransparence();
        // Cleared in each pass, so the key does not carry over into another case or test.
        d::Echap.store(false);
        EXPECT_EQ(d::DernierEtat, depart);
        EXPECT_EQ(d::EtatCourant, depart);
        EXPECT_EQ(d::PageModifiee, vb::False);
        ASSERT_EQ(d::Objets.size(), objets);
        ExpectVue(d::Objets[size_t(n)], avant);
    }
}

TEST_F(PictureObjectTest, AFinePatternIsTracedWithoutOverrunningTheEdgeList) {
    d::DiagonaleAffichage = 1280;
    // Squares of 6 pixels make 50 columns and 38 rows, the last row 3 pixels high. Half of the
    // 1900 cells, 950, are opaque and meet at their corners only, so a great number of separate
    // contours is expected.
    QImage damier = Transparente(300, 225);
    for (int y = 0; y < 225; ++y)
        for (int x = 0; x < 300; ++x)
            if ((x / 6 + y / 6) % 2 == 0) damier.setPixel(x, y, qRgba(0, 180, 0, 255));
    const int32_t n = Objet(damier);
    mod_RognerTransparence::DetourerTransparence();
    EXPECT_GT(Figures(d::Objets[size_t(n)]), 100);
}

// The position is the share to take away, in thousandths: (1 - 2480 / 4000) x 1000 = 380, shown as
// the 62 % that remain. It is held between 0 and 900: a target larger than the picture gives 0,
// and 5000 to 100 would be 980 but stops at 900. A picture of size zero gives 0 as well.
TEST(ReduceWizardTest, TheOptimalPositionReachesTheTarget) {
    const float p = ri::PositionOptimale({4000, 3000}, {2480, 1860});
    EXPECT_FLOAT_EQ(p, 380);
    EXPECT_EQ(ri::TexteReduction(p), "62 %");
    EXPECT_EQ(ri::TailleReduite({4000, 3000}, p), QSize(2480, 1860));
    EXPECT_FLOAT_EQ(ri::PositionOptimale({1000, 800}, {2000, 1600}), 0); // already smaller
    EXPECT_FLOAT_EQ(ri::PositionOptimale({5000, 4000}, {100, 100}), 900);
    EXPECT_EQ(ri::TexteReduction(900), "10 %");
    EXPECT_FLOAT_EQ(ri::PositionOptimale({0, 0}, {10, 10}), 0);
    // Halves go to the even neighbour.
    EXPECT_EQ(ri::TailleReduite({1001, 1003}, 500), QSize(500, 502));
}

// The weight is three bytes a pixel: 333333 pixels are 999,999 bytes and round to 1000 K, while
// one pixel more makes 1,000,002 bytes and the unit changes.
TEST(ReduceWizardTest, TheWeightSwitchesToMegabytesAboveAMillionBytes) {
    EXPECT_EQ(ri::TextePoids({333333, 1}), "1000  K");
    EXPECT_EQ(ri::TextePoids({333334, 1}), "1  Mo");
    EXPECT_EQ(ri::TextePoids({0, 0}), "0  K");
}

// The paper size in millimetres becomes pixels, and the fraction is dropped: 297 / 25.4 x 300 =
// 3507.9 gives 3507. The object's share of the page then scales it. There is no fixture here, so
// the test sets the globals it needs and clears the main ones at the end.
TEST(ReduceWizardTest, TheTargetFollowsThePageFormatAndResolution) {
    SetNumberedCaptions();
    d::Objets.assign(2, ObjetDessin{});
    d::ObjetCourant = 1;
    d::GenrePage = 1;
    d::FormatPapier = 2;
    d::OrientationPage = 1;
    d::DocLargeur = 210;
    d::DocHauteur = 297;
    d::PageLargeur = 679;
    d::PageHauteur = 960;
    d::Objets[1].Largeur = 679;
    d::Objets[1].Hauteur = 960;
    struct Cas {
        int dpi;
        QSize cible;
    };
    // Index 3 is 300 dpi, as the resolution text below confirms. Index 0 works out at 72 dpi: 210
    // / 25.4 x 72 = 595.3.
    for (const Cas& c : {Cas{3, {2480, 3507}}, Cas{0, {595, 841}}}) {
        d::IndexDPI = c.dpi;
        EXPECT_EQ(ri::TailleCible(), c.cible);
    }
    d::IndexDPI = 3;
    // Half the page's width asks for half the pixels: 2480 / 2 = 1240.
    d::Objets[1].Largeur = 679.0f / 2;
    EXPECT_EQ(ri::TailleCible().width(), 1240);
    EXPECT_EQ(ri::TexteFormat(), "Format international :    A4     #427     210  X  297    mm");
    EXPECT_EQ(ri::TexteDimension({2480, 3507}), "#167" + QString(50, ' ') + "2480 X 3507  pixel");
    EXPECT_TRUE(ri::TexteResolution().startsWith("#165        300 dpi\r\n\r\n#773"));
    d::FormatPapier = 9; // out of range: the sizes alone
    EXPECT_EQ(ri::TexteFormat(), "210  X  297      mm");
    // A page in pixels: the object's size in page pixels, whatever the resolution.
    d::GenrePage = 4;
    d::DocLargeur = 1280;
    d::DocHauteur = 960;
    d::PageLargeur = 1280;
    d::PageHauteur = 960;
    d::Objets[1].Largeur = 640;
    d::Objets[1].Hauteur = 480;
    EXPECT_EQ(ri::TailleCible(), QSize(640, 480));
    EXPECT_EQ(ri::TexteResolution(), "#165        #177");
    d::Objets.clear();
    d::Captions.clear();
    d::GenrePage = 0;
}

TEST_F(PictureObjectTest, OptimiseWritesTheSmallerPictureThenPointsTheObjectAtIt) {
    // The pixels are left undefined, because this test looks at sizes alone.
    const int32_t n = Objet(QImage(400, 300, QImage::Format_RGB32));
    const QString ancien = d::Objets[size_t(n)].FichierImage;
    d::GenrePage = 4;
    d::DocLargeur = 320; // the object covers the page: 200 x 150 page pixels
    d::DocHauteur = 240;
    // The object is as large as the page, so its target is the document's full 320 x 240 pixels.
    d::Objets[size_t(n)].Largeur = 1280;
    d::Objets[size_t(n)].Hauteur = 960;
    QString reduc, poids;
    // The callback gets the open form and plays the user's part. The label texts are copied out,
    // because the form belongs to the call and is not used after it.
    frm_Reduire::AfficherModal(nullptr, [&](frm_Reduire& f) {
        EXPECT_EQ(d::ReductionOuverte, vb::True);
        EXPECT_EQ(f.Etape, 0);
        EXPECT_EQ(f.LargeurCible, 320);
        f.cmdSuivant_Click();
        f.cmdSuivant_Click();
        EXPECT_TRUE(f.optNon->isChecked());
        f.optOui->setChecked(true);
        f.optOui_Click();
        // Answering yes hides both navigation buttons; going back to no has to let the wizard move
        // on to step 3.
        EXPECT_TRUE(f.cmdSuivant->isHidden());
        EXPECT_TRUE(f.cmdPrecedent->isHidden());
        f.optNon->setChecked(true);
        f.optNon_Click();
        f.cmdSuivant_Click();
        EXPECT_EQ(f.Etape, 3);
        // Step 3 shows the upper part of its page and none of the lower one;
        // step 4 shows it all: no control is cut by the page's edge.
        const auto coupes = [&f] {
            // Counts the direct children that start above the page's lower edge and end below it.
            // QRect::bottom() is y + height - 1, so on a page 100 high a control at 90 with height
            // 10 ends at 99 and is not cut.
            const QWidget* page = f.cnr[3];
            int n = 0;
            for (const QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->y() < page->height() && w->geometry().bottom() >= page->height()) ++n;
            return n;
        };
        EXPECT_EQ(coupes(), 0) << "step 3";
        // Steps 3 and 4 share one page at two heights, so a control at or below the lower edge is
        // out of sight.
        EXPECT_GE(f.lblTitreObjet->y(), f.cnr[3]->height()) << "step 3 hides the lower part";
        f.cmdAvance_Click();
        EXPECT_EQ(f.Etape, 4);
        EXPECT_EQ(coupes(), 0) << "step 4";
        EXPECT_LT(f.lblW->geometry().bottom(), f.cnr[3]->height()) << "step 4 shows the lower part";
        // The proposal is (1 - 320 / 400) x 1000 = 200, shown as 80 %.
        EXPECT_FLOAT_EQ(float(f.SliderReduc->Position()), 200);
        reduc = f.lblReduc->text();
        poids = f.lblPoids->text();
        // Moved away from the proposal on purpose: 500 halves 400 x 300 to 200 x 150, which shows
        // that the slider's position is used and not the optimum.
        f.SliderReduc->SetPosition(500);
        f.cmdOptimiser_Click(); // step 4: the position the user chose
    });
    EXPECT_EQ(d::ReductionOuverte, vb::False);
    EXPECT_EQ(reduc, "80 %");
    EXPECT_EQ(poids, "230  K"); // 320 x 240 x 3
    const ObjetDessin& o = d::Objets[size_t(n)];
    EXPECT_NE(o.FichierImage, ancien);
    // The earlier file has to stay, because an undo points the object back at it.
    EXPECT_TRUE(QFile::exists(ancien));
    EXPECT_EQ(qb::ReadPictureSize(o.FichierImage), QSize(200, 150));
    EXPECT_EQ(o.LargeurImage, 200);
    EXPECT_EQ(o.HauteurImage, 150);
    EXPECT_EQ(d::ReductionFaite, vb::True);
    // The texture still covers the frame.
    const QTransform m = qb::MatrixFromElements(o.ElementsMatriceTexture);
    // With fewer pixels the matrix has to scale up, so that the far corner still meets the frame's
    // right edge at 320 + 1280.
    EXPECT_NEAR(m.map(QPointF(d::ImageLargeur, d::ImageHauteur)).x(), 1600, 1e-2);

    // With a reduction done, the wizard opens at step 3.
    frm_Reduire::AfficherModal(nullptr, [](frm_Reduire& f) { EXPECT_EQ(f.Etape, 3); });
    // The fixture does not reset the page kind, so the test puts it back.
    d::GenrePage = 0;
}

TEST_F(PictureObjectTest, AnUnreadablePictureIsRefusedAndTheObjectKeepsItsFile) {
    const int32_t n = Objet(QImage(40, 30, QImage::Format_RGB32));
    QFile::remove(d::Objets[size_t(n)].FichierImage);
    const ObjetDessin avant = d::Objets[size_t(n)];
    frm_Reduire::AfficherModal(nullptr, [](frm_Reduire& f) {
        EXPECT_EQ(f.lblPoids->text(), "0  K");
        // Jumps straight to the step where the reduction can be started.
        f.Etape = 3;
        f.cmdOptimiser_Click();
    });
    // The whole object is compared, so a field changed before the picture was read would show.
    EXPECT_EQ(d::Objets[size_t(n)], avant);
    EXPECT_EQ(Messages(), QStringList{"#199PNG."});
    // The stored picture was removed above and the source lies outside this folder, so a file
    // found here could only be left over from the attempt.
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files).size(), 0);
}

TEST_F(PictureUndoTest, AReductionIsOneUndoStepThatPointsTheObjectBackAtItsPicture) {
    const int32_t n = Objet(QImage(400, 300, QImage::Format_RGB32));
    d::GenrePage = 4;
    d::DocLargeur = 320; // the object covers the page: a target of 320 x 240 pixels
    d::DocHauteur = 240;
    d::Objets[size_t(n)].Largeur = 1280;
    d::Objets[size_t(n)].Hauteur = 960;
    const int32_t depart = EtatDeDepart();
    const size_t objets = d::Objets.size();
    const Vue avant = VueDe(d::Objets[size_t(n)]);

    frm_Reduire::AfficherModal(nullptr, [](frm_Reduire& f) {
        // Three clicks lead from step 0 to step 3, where the optimal position is applied without
        // the slider: 400 x 300 becomes 320 x 240.
        for (int k = 0; k < 3; ++k) f.cmdSuivant_Click();
        f.cmdOptimiser_Click();
    });
    const Vue apres = VueDe(d::Objets[size_t(n)]);
    ASSERT_EQ(apres.image, QSize(320, 240));
    EXPECT_NE(apres.fichier, avant.fichier);
    // The scale grows from 1280 / 400 = 3.2 to 1280 / 320 = 4, so the place on the page stays
    // equal while the file and its size change.
    EXPECT_EQ(apres.place, avant.place) << "the smaller picture covers the same frame";
    EXPECT_EQ(d::DernierEtat, depart + 1);
    EXPECT_EQ(d::EtatCourant, depart + 1);
    EXPECT_EQ(d::PageModifiee, vb::True);

    mod_UndoRedo::AnnulerRetablir(false);
    ASSERT_EQ(d::Objets.size(), objets);
    ExpectVue(d::Objets[size_t(n)], avant);
    // The view holds the object's recorded size; the texture shows that the brush itself carries
    // the matching picture again.
    EXPECT_EQ(d::Objets[size_t(n)].Brosse->textureImage().size(), QSize(400, 300));

    mod_UndoRedo::AnnulerRetablir(true);
    ASSERT_EQ(d::Objets.size(), objets);
    ExpectVue(d::Objets[size_t(n)], apres);
    EXPECT_EQ(d::Objets[size_t(n)].Brosse->textureImage().size(), QSize(320, 240));
    EXPECT_TRUE(Messages().isEmpty());
    d::GenrePage = 0;
}

// A reduction that ends early has to leave no trace: the same snapshot number, the same object,
// the same files and no mark of a change. Cancelling is silent, while the two failures each give
// one message.
TEST_F(PictureUndoTest, ACancelledOrRefusedReductionTakesNoSnapshot) {
    enum class Fin { Annule, FichierPerdu, EcritureImpossible };
    struct Cas {
        const char* nom;
        Fin fin;
        QStringList messages;
    };
    const Cas cas[] = {
        {"cancelled at the last step", Fin::Annule, {}},
        {"picture file gone", Fin::FichierPerdu, {"#199PNG."}},
        {"temporary folder unwritable", Fin::EcritureImpossible, {"#199PNG."}},
    };
    const QString temp = d::CheminImageTemp;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The case with the unwritable folder changes the prefix, so each pass starts from the
        // saved one; Objet needs a working folder to store its picture.
        d::CheminImageTemp = temp;
        // The script keeps earlier messages, so their number is noted and skipped in the
        // comparison at the end.
        const qsizetype deja = Messages().size();
        const int32_t n = Objet(QImage(40, 30, QImage::Format_RGB32));
        if (c.fin == Fin::FichierPerdu) QFile::remove(d::Objets[size_t(n)].FichierImage);
        // A file where the folder should be: no picture can be written there.
        if (c.fin == Fin::EcritureImpossible) d::CheminImageTemp = d::Objets[size_t(n)].FichierImage + "/Temp_";
        const int32_t depart = EtatDeDepart();
        const size_t objets = d::Objets.size();
        const Vue avant = VueDe(d::Objets[size_t(n)]);
        // Listed after the case has been prepared, so a file removed on purpose is not taken for a
        // loss.
        const QStringList fichiers = QDir(dossier).entryList(QDir::Files);
        frm_Reduire::AfficherModal(nullptr, [&](frm_Reduire& f) {
            for (int k = 0; k < 3; ++k) f.cmdSuivant_Click();
            if (c.fin == Fin::Annule) f.cmdAnnuler_Click();
            else f.cmdOptimiser_Click();
        });
        EXPECT_EQ(d::DernierEtat, depart);
        EXPECT_EQ(d::EtatCourant, depart);
        EXPECT_EQ(d::PageModifiee, vb::False);
        EXPECT_EQ(d::ReductionFaite, vb::False);
        ASSERT_EQ(d::Objets.size(), objets);
        ExpectVue(d::Objets[size_t(n)], avant);
        EXPECT_EQ(QDir(dossier).entryList(QDir::Files), fichiers);
        EXPECT_EQ(Messages().mid(deja), c.messages);
    }
}

TEST_F(PictureObjectTest, HelpOpensTheWizardsTopicFromTheButtonAndF1) {
    Objet(QImage(40, 30, QImage::Format_RGB32));
    frm_Reduire::AfficherModal(nullptr, [](frm_Reduire& f) {
        // Cleared before each of the two ways to the help, so the value found afterwards was set
        // by that way alone.
        d::PanneauActif.clear();
        // click() goes through the button's signal, so the connection to the handler is tested
        // along with the handler.
        f.cmdHelp->click();
        EXPECT_EQ(d::PanneauActif, "frm_Reduire");
        EXPECT_EQ(mod_Aide::DerniereAide(), "Creation_dune_selection.htm");

        d::PanneauActif.clear();
        int touche = Qt::Key_F1;
        // The key is passed by reference: F1 comes back as 0, while a key the form does not handle
        // keeps its value.
        f.Form_KeyDown(touche);
        EXPECT_EQ(touche, 0); // the key is consumed
        EXPECT_EQ(d::PanneauActif, "frm_Reduire");
        int autre = Qt::Key_F2;
        f.Form_KeyDown(autre);
        EXPECT_EQ(autre, Qt::Key_F2);
    });
}

// The opener refuses twice without showing the wizard: first with no object current, which gives
// caption 221, then with an object that is not a picture, which gives caption 220.
TEST_F(PictureObjectTest, TheOpenerNeedsAPictureObject) {
    ri::ReduireImage();
    d::Objets.push_back(ObjetDessin{});
    d::Objets[1].Utilise = vb::True;
    d::Objets[1].TypeObjet = 1;
    d::ObjetCourant = 1;
    ri::ReduireImage();
    EXPECT_EQ(Messages(), (QStringList{"#221", "#220"}));
}

} // namespace
