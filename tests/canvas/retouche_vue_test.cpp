// The raster view of picture retouching and its companions: the clip rule,
// the quick texture view, the colour probe, the stored views and their
// refusals, the pan and channel redraws, the snapshot of a marker grab and
// the gutter preview's pass loop.
#include "canvas_fixture.h"

#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/mod_Api.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_Fichier.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "document/undo_files.h"
#include "filters/seamcarving/state_seamcarving.h"
#include "platform/dialogs.h"
#include "support/temp_home.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QDir>
#include <QFile>
#include <cstring>
#include <functional>
#include <utility>

namespace {

namespace D = mod_Declaration;
namespace T = mod_Tracer;
using namespace tool_modes;

// One pure colour per layer lets a single probed pixel tell which layer was painted last: red is
// the current picture, green a stored picture or the marks, blue a texture or a frame left from
// before, yellow the cached view.
const QColor kRouge(255, 0, 0), kVert(0, 255, 0), kBleu(0, 0, 255), kJaune(255, 255, 0);

QImage Unie(int w, int h, QColor c) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(c);
    return image;
}

// Alpha is ignored, so frames with and without an alpha channel compare alike. The match is exact,
// so probe points have to lie well inside an area, away from blended edges.
bool Est(QRgb p, QColor c) { return qRed(p) == c.red() && qGreen(p) == c.green() && qBlue(p) == c.blue(); }

// A picture object at index 1 whose outline is (20, 20)-(60, 60) and whose
// working picture, red, covers (0, 0)-(100, 100) of the document.
class VueRetouche : public CanvasTest {
protected:
    // Builds a state with three useful probe points: (40, 40) lies in both outline and picture,
    // (80, 80) in the picture but outside the outline, and (150, 100) outside both. The tests
    // below rely on these positions.
    void SetUp() override {
        CanvasTest::SetUp();
        D::DossierDonnees = home_.dataHome();
        D::DossierUndoImage = home_.dataHome() + "/Quillobant/UndoRedoI";
        QDir().mkpath(D::DossierUndoImage);
        QDir().mkpath(home_.dataHome() + "/Quillobant/Data");
        ObjetDessin& o = Place(1, Rectangle(QRectF(20, 20, 40, 40), 1));
        o.TypeObjet = 10;
        // A default QTransform is the identity, so the outline stays at the coordinates given to
        // Place.
        o.Matrice = std::make_shared<QTransform>();
        D::ObjetCourant = 1;
        D::ModeOutil = OutilRetouche;
        D::SousModeOutil = RetouchePinceau;
        D::RetoucheActive = vb::True;
        D::LimiterAuContour = vb::True;
        D::curImage = Unie(10, 10, kRouge);
        D::curImageRoot = D::curImage;
        D::ImageLargeur = D::ImageHauteur = 10;
        // Picture pixels per document unit: 10 pixels shown over 100 units give 0.1, so one
        // picture pixel covers a 10 by 10 block of the canvas.
        D::EchelleImageX = D::EchelleImageY = 0.1f;
        D::ImagePositionX = D::ImagePositionY = 0;
        D::ImageAffLargeur = D::ImageAffHauteur = 100;
    }
    // The drawing state lives in namespace variables that outlast the fixture, so what SetUp and
    // the tests changed is put back here. Values not listed, such as the mask panel flag, are
    // reset by the tests that set them. The folder paths are cleared while home_ still exists.
    void TearDown() override {
        D::RetoucheActive = D::LimiterAuContour = vb::False;
        D::curImage = D::curImageRoot = D::curImageRed = QImage();
        D::ImageInstantanee = QImage();
        D::TextureImage = QBrush();
        D::TextureImageAJour = D::HistogrammeVisible = D::EditionMasque = vb::False;
        D::ComparaisonSeamCarving = D::VueAvantRetouche = D::VueSauvegardeRetouche = vb::False;
        D::SondeMemorisee = vb::False;
        D::FamilleFiltre = D::FiltreCourant = D::CanalCourant = 0;
        D::PaginationEnEdition = vb::False;
        D::RepereGouttiere = 0;
        D::DossierDonnees.clear();
        D::DossierUndoImage.clear();
        CanvasTest::TearDown();
    }

    // Both members are built before SetUp runs, which is why SetUp can already ask home_ for its
    // folders. dialogs_ supplies scripted answers and keeps a list of the questions asked.
    qb::DialogScript dialogs_;
    TempHome home_;
};

TEST_F(VueRetouche, ThePictureIsClippedToTheOutlineButInTheHistogramView) {
    struct Cas {
        int32_t sousMode;
        bool histogramme, masqueOuvert;
        bool decoupee;
    } const cas[] = {
        {RetouchePinceau, false, false, true},
        {RetoucheFiltre, true, false, false},
        {RetoucheFiltre, true, true, true},
        {RetoucheFiltre, false, false, true},
    };
    // Red at (80, 80) means the picture was drawn past the outline. That happens for the histogram
    // with the mask panel closed; opening the panel brings the clip back even though the histogram
    // flag is still set.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.sousMode);
        D::SousModeOutil = c.sousMode;
        D::HistogrammeVisible = c.histogramme ? vb::True : vb::False;
        D::FiltreMasqueOuvert = c.masqueOuvert ? vb::True : vb::False;
        // Without this wipe, red left at (80, 80) by the unclipped case would still be there in
        // the clipped case after it.
        D::GraphicsCanvas.Clear(Qt::white);
        T::RedessinerImage();
        EXPECT_TRUE(Est(Pixel(40, 40), kRouge));
        EXPECT_EQ(Est(Pixel(80, 80), kRouge), !c.decoupee);
    }
    // TearDown does not reset this flag, so it is cleared here to keep later tests from starting
    // with the mask panel open.
    D::FiltreMasqueOuvert = vb::False;
}

TEST_F(VueRetouche, TheSeamCarvingMarksAreDrawnOverThePictureOnlyWhenShown) {
    D::SousModeOutil = RetoucheSeamCarving;
    QImage marques(10, 10, QImage::Format_ARGB32);
    marques.fill(Qt::transparent);
    // Marks picture pixels 3 and 4 both ways. At 10 units a pixel that is the block (30, 30)-(50,
    // 50), so (40, 40) is marked while (55, 55), in pixel 5, is not.
    for (int y = 3; y < 5; ++y)
        for (int x = 3; x < 5; ++x) marques.setPixel(x, y, qRgba(0, 255, 0, 255));
    struct Cas {
        bool montrees, faites;
        bool vert;
    } const cas[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    // The third case sets the show flag with a null marks picture: the redraw has to cope with
    // that and leave the picture red.
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.montrees << c.faites);
        D::AfficherMarques = c.montrees ? vb::True : vb::False;
        D::ImageMarques = c.faites ? marques : QImage();
        D::GraphicsCanvas.Clear(Qt::white);
        T::RedessinerImage();
        EXPECT_EQ(Est(Pixel(40, 40), kVert), c.vert);
        EXPECT_EQ(Est(Pixel(40, 40), kRouge), !c.vert);
        EXPECT_TRUE(Est(Pixel(55, 55), kRouge)) << "unmarked pixels show the picture";
    }
    D::AfficherMarques = vb::False;
    D::ImageMarques = QImage();
}

TEST_F(VueRetouche, TheScrollTextureSurvivesTheNextRedrawOnlyInSubMode0) {
    // The texture is blue and the picture red, so the colour at (40, 40) tells which one the
    // redraw used. In both sub modes the up-to-date flag drops, but the brush itself is kept in
    // the first and emptied in the second.
    for (const int32_t sousMode : {RetoucheSelection, RetouchePinceau}) {
        SCOPED_TRACE(sousMode);
        D::SousModeOutil = sousMode;
        D::TextureImage = QBrush(kBleu);
        D::TextureImageAJour = vb::True;
        T::RedessinerImage();
        EXPECT_FALSE(D::TextureImageAJour);
        const bool gardee = sousMode == RetoucheSelection;
        EXPECT_EQ(D::TextureImage.style() != Qt::NoBrush, gardee);
        EXPECT_TRUE(Est(Pixel(40, 40), gardee ? kBleu : kRouge));
    }
}

TEST_F(VueRetouche, TheProbeFlipsNearTheBottomAndMeasuresTheSpread) {
    struct Place {
        int32_t hauteur, y;
        bool retournee;
        int32_t decalage;
    } const places[] = {{400, 100, true, 49}, {420, 100, false, 11}, {1000, 0, false, 11}};
    // What counts is the room below the probe: 400 - 100 = 300 flips it, 420 - 100 = 320 does not.
    // The sample point is 20 to the right either way, but 49 below when flipped and 11 below
    // otherwise.
    for (const Place& p : places) {
        EXPECT_EQ(T::SondeRetournee(p.hauteur, p.y), p.retournee) << p.hauteur;
        EXPECT_EQ(T::PointEchantillonSonde(p.hauteur, 7, p.y), QPoint(27, p.y + p.decalage));
    }
    struct Couleur {
        int32_t r, v, b;
        float ecart;
    } const couleurs[] = {{128, 128, 128, 0}, {10, 10, 11, 0.5f}, {10, 11, 13, 1.2f}, {0, 255, 0, 120.2f}};
    // The expected values are the standard deviation of the three channels, dividing by 3, rounded
    // to one decimal. For (10, 11, 13) the mean is 11.33, the squares sum to 4.67, and the root of
    // 4.67 / 3 is 1.247, giving 1.2.
    for (const Couleur& c : couleurs) EXPECT_FLOAT_EQ(T::EcartSonde(c.r, c.v, c.b), c.ecart) << c.r << c.v << c.b;
    struct Traits {
        float d;
        bool blanche, noire;
        float valeur;
    } const traits[] = {{0, false, false, 0}, {0.5f, false, false, 0}, {0.7f, false, true, 0.7f},
                        {1.0f, false, true, 1.0f}, {1.2f, true, true, 1.2f}};
    // A spread of 0.5 still counts as neutral grey: no line, and the value is reported as 0. From
    // 0.7 the black line appears, and at 1.2 the white one joins it; 1.0 is not yet enough for
    // white.
    for (const Traits& t : traits) {
        const T::TraitsSonde r = T::TraitsPourEcart(t.d);
        EXPECT_EQ(r.ligneBlanche, t.blanche) << t.d;
        EXPECT_EQ(r.ligneNoire, t.noire) << t.d;
        EXPECT_FLOAT_EQ(r.valeur, t.valeur) << t.d;
    }
}

// The bars measure the frame last presented at the sample point, or the
// sample the filter preview kept; flipped, they grow upwards.
TEST_F(VueRetouche, TheProbeSamplesThePresentedFrame) {
    // Takes the probe's own picture out so that the bars are what gets measured; the last line of
    // the test puts it back, since TearDown does not.
    const QImage marqueur = std::exchange(D::ImageSonde, QImage());
    T::RedimensionnerCanvas(QSize(200, 400));
    D::CentreSondeX = 20;
    D::CentreSondeY = 10;
    D::GraphicsCanvas.Clear(QColor(200, 0, 0));
    // Presents the red frame before the back buffer is wiped to white. A probe reading the back
    // buffer would find red at 255 and draw a bar past y 260, where the test expects white.
    T::AfficherTampon();
    D::GraphicsCanvas.Clear(Qt::white);
    T::DessinerSonde();
    EXPECT_TRUE(Est(Pixel(30, 240), kRouge)); // red bar down to 50 + 200
    EXPECT_TRUE(Est(Pixel(30, 260), Qt::white));

    // From here the kept sample replaces the frame, so the red bar is 20 long whatever was
    // presented.
    D::SondeMemorisee = vb::True;
    D::SondeRouge = 20;
    D::SondeVert = D::SondeBleu = 0;
    // Flipping about (40, 40) takes (x, y) to (80 - x, 80 - y). The bar at x 30 spanning y 50 to
    // 70 lands at x 50 spanning 30 up to 10, so y 20 is inside it and y 2 beyond its end.
    T::RedimensionnerCanvas(QSize(200, 300)); // 290 below the top: flipped about (40, 40)
    D::GraphicsCanvas.Clear(Qt::white);
    T::DessinerSonde();
    EXPECT_TRUE(Est(Pixel(50, 20), kRouge));
    EXPECT_TRUE(Est(Pixel(50, 2), Qt::white));
    D::ImageSonde = marqueur;
}

TEST_F(VueRetouche, TheRasterViewShowsTheProbeOnlyOverTheFilterPreview) {
    T::RedimensionnerCanvas(QSize(200, 400));
    D::CentreSondeX = 120;
    D::CentreSondeY = 10;
    D::SondeMemorisee = vb::True;
    D::SondeRouge = 100;
    D::EchantillonBalance = vb::True;
    // The red bar would stand at x 130 from y 50 to 150. The picture ends at x 100, so red at
    // (130, 100) can come from the probe alone.
    for (const int32_t filtre : {1, 2}) {
        D::SousModeOutil = RetoucheFiltre;
        D::FiltreCourant = filtre;
        D::GraphicsCanvas.Clear(Qt::white);
        T::RedessinerImage();
        EXPECT_EQ(Est(Pixel(130, 100), kRouge), filtre == 1) << filtre;
    }
}

class VuesStockees : public VueRetouche {
protected:
    static std::vector<uint8_t> Pixels(int w, int h, QColor c) { return mod_UndoRedoImage::PixelsImage(Unie(w, h, c)); }
    QString CheminAvantSC() const { return home_.dataHome() + "/Quillobant/DataRoot.dat"; }
    // ASSERT_TRUE needs a function returning void, and a failure leaves this helper, not the
    // calling test. The file is closed when f goes out of scope, so the bytes are written before
    // the caller reads them.
    static void EcrireBrut(const QString& chemin, const QByteArray& octets) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    // Eight bytes: width then height, as 32-bit integers in the machine's byte order.
    static QByteArray Entete(int32_t w, int32_t h) {
        QByteArray b(8, 0);
        std::memcpy(b.data(), &w, 4);
        std::memcpy(b.data() + 4, &h, 4);
        return b;
    }
};

TEST_F(VuesStockees, TheHeaderOfThePictureBeforeCarvingMustMatchItsLength) {
    struct Cas {
        const char* nom;
        int32_t w, h;
        int64_t octets;
        bool lu;
    } const cas[] = {
        {"exact", 3, 2, 24, true},         {"with the spare byte", 3, 2, 25, true},
        {"one byte too many", 3, 2, 26, false}, {"short", 3, 2, 23, false},
        {"no width", 0, 2, 0, false},       {"negative", -3, 2, 24, false},
        {"huge header", 100000, 100000, 24, false},
    };
    // The pixel data must be width * height * 4 bytes, with one spare byte tolerated: 3 by 2
    // accepts 24 and 25 but refuses 23 and 26. The huge header asks for 40,000,000,000 bytes, more
    // than 32 bits can hold, and is refused as well.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EcrireBrut(CheminAvantSC(), Entete(c.w, c.h) + QByteArray(int(c.octets), char(7)));
        // Marker values: a refused file must leave the caller's buffer and sizes exactly as they
        // were, which the else branch checks.
        std::vector<uint8_t> pixels{1};
        int32_t w = -1, h = -1;
        EXPECT_EQ(T::LireImageAvantSC(CheminAvantSC(), pixels, w, h), c.lu);
        if (c.lu) {
            // The size stays 24 for the file with the spare byte too: that byte is not handed on.
            EXPECT_EQ(pixels.size(), size_t(c.w * c.h * 4));
            EXPECT_EQ(w, c.w);
        } else {
            EXPECT_EQ(pixels, std::vector<uint8_t>{1});
            EXPECT_EQ(w, -1);
        }
    }
}

// A stored view stands in for one redraw; a refused one is dropped with one
// message and the current picture is shown.
TEST_F(VuesStockees, StoredViewsAreDrawnOrRefusedWithTheCurrentPictureShown) {
    const QString depart = undo_files::Chemin(D::DossierUndoImage, 0);
    const QString box = mod_Fichier::CheminBox();
    struct Cas {
        const char* nom;
        int32_t sousMode;
        vb::Bool16* drapeau;
        std::function<void()> preparer;
        bool montree;
    } const cas[] = {
        {"start of the edit", RetouchePinceau, &D::VueAvantRetouche,
         [&] { mod_UndoRedoImage::EcrireDump(depart, Pixels(10, 10, kVert), 10, 10); }, true},
        {"start of another size", RetouchePinceau, &D::VueAvantRetouche,
         [&] { mod_UndoRedoImage::EcrireDump(depart, Pixels(5, 5, kVert), 5, 5); }, false},
        {"parked picture", RetouchePinceau, &D::VueSauvegardeRetouche,
         [&] { mod_UndoRedoImage::EcrireDump(box, Pixels(10, 10, kVert), 10, 10); }, true},
        {"no parked picture", RetouchePinceau, &D::VueSauvegardeRetouche, [&] { QFile::remove(box); }, false},
        {"before carving", RetoucheSeamCarving, &D::ComparaisonSeamCarving,
         [&] { mod_Api::SauverPixels(Pixels(10, 10, kVert) , CheminAvantSC(), 10, 10); }, true},
        {"before carving, damaged header", RetoucheSeamCarving, &D::ComparaisonSeamCarving,
         [&] { EcrireBrut(CheminAvantSC(), Entete(1000, 1000) + QByteArray(400, 0)); }, false},
    };
    // The file is prepared before its flag is raised, as the redraw reads it at once. The case
    // without a parked picture has to delete the file written by the case before it.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        c.preparer();
        D::SousModeOutil = c.sousMode;
        *c.drapeau = vb::True;
        // The list of questions grows across cases, so the count is taken before the redraw and
        // compared with it afterwards.
        const size_t questions = dialogs_.asked().size();
        // An answer is queued just for the refused cases, so none is left over to be taken by a
        // later message.
        if (!c.montree) dialogs_.answerMessage(vb::vbOK);
        D::GraphicsCanvas.Clear(Qt::white);
        T::RedessinerImage();
        EXPECT_TRUE(Est(Pixel(40, 40), c.montree ? kVert : kRouge));
        // A view that was drawn leaves its flag set, while a refusal clears it, so the following
        // redraw does not try the same file again.
        EXPECT_EQ(vb::IsTrue(*c.drapeau), c.montree);
        EXPECT_EQ(dialogs_.asked().size(), questions + (c.montree ? 0 : 1));
        *c.drapeau = vb::False;
    }
    EXPECT_EQ(D::ImageLargeur, 10);
}

// Before carving the picture was wider: it is drawn at that size, and the
// current size stays.
TEST_F(VuesStockees, ThePictureBeforeCarvingKeepsItsOwnSize) {
    // The probes at x 140 and 160 lie outside the outline, so the clip has to be off. At 0.1
    // pixels per unit a width of 15 reaches x 150: the first is inside the stored picture, the
    // second past it.
    D::LimiterAuContour = vb::False;
    D::SousModeOutil = RetoucheSeamCarving;
    D::ComparaisonSeamCarving = vb::True;
    mod_Api::SauverPixels(Pixels(15, 10, kVert), CheminAvantSC(), 15, 10);
    T::RedessinerImage();
    EXPECT_TRUE(Est(Pixel(140, 50), kVert));
    EXPECT_FALSE(Est(Pixel(160, 50), kVert));
    EXPECT_EQ(D::ImageLargeur, 10);
    EXPECT_EQ(D::ImageAffLargeur, 100);
}

TEST_F(VueRetouche, PanAndChannelRedraws) {
    const QColor fond(40, 40, 40);
    // Panning without a texture: the checkerboard shows but in seam carving.
    for (const int32_t sousMode : {RetouchePinceau, RetoucheSeamCarving}) {
        D::SousModeOutil = sousMode;
        T::RedessinerContourObjet();
        EXPECT_EQ(Est(Pixel(40, 40), fond), sousMode == RetoucheSeamCarving) << sousMode;
        EXPECT_TRUE(Est(Pixel(150, 100), fond));
    }
    D::TextureImage = QBrush(kBleu);
    T::RedessinerContourObjet();
    EXPECT_TRUE(Est(Pixel(40, 40), kBleu));

    // At zoom 2 the outline pen is 10 pixels wide: 4 pixels inside the edge
    // is the pen, 7 pixels inside is the checkerboard.
    D::TextureImage = QBrush();
    // The outline's left edge moves from x 20 to 40, and a 10 wide pen centred on it covers 35 to
    // 45. So x 44 is on the pen, which has the ground's colour, and x 47 is past it.
    D::Zoom = 2;
    D::SousModeOutil = RetouchePinceau;
    T::RedessinerContourObjet();
    EXPECT_TRUE(Est(Pixel(44, 80), fond));
    EXPECT_FALSE(Est(Pixel(47, 80), fond));
    D::Zoom = 1;
    // The view redraw of scroll and zoom steps draws the whole picture, unclipped.
    T::RedessinerContourObjetVue();
    EXPECT_TRUE(Est(Pixel(80, 80), kRouge));

    // The channel view draws the chosen channel over the cached view; 4 is none.
    D::VueEnCache = Unie(200, 150, kJaune);
    D::curImageRed = Unie(10, 10, kRouge);
    // Channel 1 leaves red on the canvas, so yellow in the second round also proves that the
    // cached view is painted again first.
    for (const int32_t canal : {1, 4}) {
        D::CanalCourant = canal;
        T::RedessinerFiltre();
        EXPECT_TRUE(Est(Pixel(40, 40), canal == 1 ? kRouge : kJaune)) << canal;
    }
}

// While a pass draws the canvas the picture redraw leaves it alone: a mask
// being applied, the fill's shape zone, the mask-filtered filter's zone, a
// tone slider's final pass pending. The view redraw of the scroll and zoom
// steps tests the fill's zone and the filter's other zone flag.
TEST_F(VueRetouche, ThePictureRedrawsLeaveTheCanvasToAPassThatDrawsIt) {
    struct Cas {
        const char* nom;
        int32_t sousMode;
        vb::Bool16* drapeau;
        bool panneauMasque;
        bool image, vue; // whether each redraw draws the picture
    };
    const Cas cas[] = {
        {"no pass", RetoucheFiltre, nullptr, false, true, true},
        {"mask being applied", RetouchePinceau, &D::MasqueEnCours, false, false, true},
        {"final pass pending", RetoucheFiltre, &D::PasseFinaleFiltre, false, false, true},
        {"the fill's zone", RetoucheMotif, &D::ZoneForme[1], false, false, false},
        {"filter zone 1, mask panel", RetoucheFiltre, &D::ZoneForme[1], true, true, false},
        {"filter zone 0, mask panel", RetoucheFiltre, &D::ZoneForme[0], true, false, true},
        {"mask zone 0, mask panel", RetoucheMasque, &D::ZoneForme[0], true, false, true},
        {"filter zone 0, no panel", RetoucheFiltre, &D::ZoneForme[0], false, true, true},
    };
    // Runs one redraw on a blue canvas and reports whether it drew the picture; a redraw that
    // steps aside leaves (40, 40) blue.
    const auto dessine = [](void (*redessin)()) {
        D::GraphicsCanvas.Clear(kBleu);
        redessin();
        return Est(Pixel(40, 40), kRouge);
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        D::SousModeOutil = c.sousMode;
        D::FiltreMasqueOuvert = vb::ToBool16(c.panneauMasque);
        // The flag stays up for both redraws and is lowered after them, because several rows share
        // the same zone flag and would otherwise affect one another.
        if (c.drapeau) *c.drapeau = vb::True;
        EXPECT_EQ(dessine(T::RedessinerImage), c.image);
        EXPECT_EQ(dessine(T::RedessinerContourObjetVue), c.vue);
        if (c.drapeau) *c.drapeau = vb::False;
    }
    D::FiltreMasqueOuvert = vb::False;
}

// The blue frame is presented first to give a known picture on screen. Afterwards the snapshot
// holds the clipped picture over the cached view, while the presented frame is still blue.
TEST_F(VueRetouche, AMarkerGrabKeepsThePlainViewWithoutPresentingIt) {
    D::GraphicsCanvas.Clear(kBleu);
    T::AfficherTampon();
    D::VueEnCache = Unie(200, 150, kJaune);
    T::RedessinerImageClip();
    // Stops here on a null snapshot, since the pixel reads below need a real image.
    ASSERT_FALSE(D::ImageInstantanee.isNull());
    EXPECT_TRUE(Est(D::ImageInstantanee.pixel(40, 40), kRouge));
    EXPECT_TRUE(Est(D::ImageInstantanee.pixel(150, 100), kJaune));
    EXPECT_TRUE(Est(T::ImagePresentee().pixel(40, 40), kBleu));
}

TEST_F(VueRetouche, TheGutterPreviewPassesAgainOnlyForANewValue) {
    struct Cas {
        const char* nom;
        std::vector<int32_t> pendantPremierePasse;
        int32_t passes;
    } const cas[] = {
        {"no change", {}, 1},
        {"one change", {10}, 2},
        {"several changes", {10, 11, 12}, 2},
        {"the same value", {5}, 1},
    };
    for (const Cas& c : cas) {
        D::RepereGouttiere = 5;
        int32_t passe = 0;
        // The value is compared once a pass has ended, so 10, 11 and 12 set during one pass cost a
        // single extra pass, and setting 5 again costs none. The callback changes the value in its
        // first run alone, which lets the loop end.
        const int32_t passes = T::PassesGouttiere([&] {
            if (passe++ == 0)
                for (const int32_t v : c.pendantPremierePasse) D::RepereGouttiere = v;
        });
        EXPECT_EQ(passes, c.passes) << c.nom;
    }
    // A whole pass: in pagination editing the ground is grey 120; the busy flag goes.
    D::ModeOutil = OutilSelection;
    // With the selection tool and another object type the redraw leaves the retouching view and
    // takes the ordinary page path.
    D::Objets[1].TypeObjet = 1;
    D::PaginationEnEdition = vb::True;
    // Raised by hand so that the last check shows the redraw lowering it. The colour is read from
    // the presented image, so the pass must also have put its result on screen.
    D::ActionEnCours = true;
    D::GraphicsCanvas.Clear(Qt::white);
    T::RedessinerTout();
    EXPECT_TRUE(Est(T::ImagePresentee().pixel(150, 100), QColor(120, 120, 120)));
    EXPECT_FALSE(D::ActionEnCours);
}

} // namespace
