// The layers panel: the size and picture lines of object rows, the painting
// of the rows into the pane, and the pane in the started program.
#include "layers_fixture.h"

#include "app/mod_InitialisationDestruction.h"
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "document/mod_Creation.h"
#include "document/mod_Fichier.h"
#include "document/object_kinds.h"
#include "document/state_project.h"
#include "document/tool_modes.h"
#include "i18n/state_captions.h"
#include "platform/gdip_path.h"
#include "support/window_fixture.h"
#include "ui/frm_Vignette.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>

#include <algorithm>

using namespace layers_test;

namespace {

// One case for the size line of an object row. The document size is in the unit of the page, while
// the page and object sizes are in pixels; their ratio converts the object's size.
struct CasTaille {
    const char* nom;
    int typeFormat, indexUnite, indexDpi;
    float docLargeur, docHauteur;
    int pageLargeur, pageHauteur;
    float largeur, hauteur;
    const char* texte;
};

class SizeLabels : public LayersTest, public testing::WithParamInterface<CasTaille> {
protected:
    // The page settings are globals that outlive the test, so they are put back to zero before the
    // base class finishes its own cleanup.
    void TearDown() override {
        d::GenrePage = 0;
        d::IndexUnite = 0;
        d::IndexDPI = 0;
        d::DocLargeur = d::DocHauteur = 0;
        d::PageLargeur = d::PageHauteur = 0;
        LayersTest::TearDown();
    }
};

TEST_P(SizeLabels, GiveTheObjectsSizeInTheUnitOfThePage) {
    const CasTaille& c = GetParam();
    Page({{1}}, 1);
    d::GenrePage = c.typeFormat;
    d::IndexUnite = c.indexUnite;
    d::IndexDPI = c.indexDpi;
    d::DocLargeur = c.docLargeur;
    d::DocHauteur = c.docHauteur;
    d::PageLargeur = c.pageLargeur;
    d::PageHauteur = c.pageHauteur;
    d::Objets[1].Largeur = c.largeur;
    d::Objets[1].Hauteur = c.hauteur;
    EXPECT_EQ(mod_Vignette::TexteTailleObjet(1).toStdString(), c.texte);
}

// ASeries: 1240 / 2480 x 210 gives 105 mm, and 877 / 3508 x 297 gives 74.25, cut to 74.
// FreeSizeInInches: 150 / 800 x 8 is 1.5 inches, shown as 225 pixels at 150 dpi. PhotoFormat: 100
// / 1500 x 150 is 10 mm, which at 300 dpi is 118.11, cut to 118. A resolution index outside the
// table gives zeros, an unknown family or unit an empty text, and a page width of 0 a width of 0
// without spoiling the height.
INSTANTIATE_TEST_SUITE_P(
    Layers, SizeLabels,
    testing::Values(
        // The pixel counts come from the unrounded sizes: 74.25 mm at 300 dpi is 876.97.
        CasTaille{"ASeries", 1, 0, 3, 210, 297, 2480, 3508, 1240, 877,
                  "105 X 74  mm       300 dpi       1240 X 876  pixel"},
        CasTaille{"ScreenFormat", 4, 0, 0, 2048, 1536, 2048, 1536, 100.7f, 60, "100  X  60      pixel"},
        CasTaille{"FreeSizeInMillimetres", 0, 0, 0, 200, 100, 2000, 1000, 150, 55, "15  X  5      mm"},
        CasTaille{"FreeSizeInPixels", 0, 1, 0, 800, 600, 800, 600, 150, 55, "150  X  55      pixel"},
        CasTaille{"FreeSizeInInches", 0, 2, 2, 8, 6, 800, 600, 150, 60, "225  X  90      pixel"},
        CasTaille{"PhotoFormat", 2, 0, 3, 150, 100, 1500, 1000, 100, 100, "118  X  118      pixel"},
        CasTaille{"ResolutionOutsideTheTable", 5, 0, 7, 216, 279, 2160, 2790, 1000, 1000, "0  X  0      pixel"},
        CasTaille{"UnknownFamily", 6, 0, 3, 210, 297, 2480, 3508, 1240, 877, ""},
        CasTaille{"UnknownUnit", 0, 3, 3, 210, 297, 2480, 3508, 1240, 877, ""},
        CasTaille{"PageWithoutPixels", 4, 0, 0, 2048, 1536, 0, 1536, 100, 60, "0  X  60      pixel"}),
    [](const testing::TestParamInfo<CasTaille>& info) { return info.param.nom; });

TEST_F(LayersTest, ThePictureLineGivesItsMemorySizeAndItsPixels) {
    // Takes hold of the current default locale so that the end of the test can restore it. The
    // checks are all EXPECTs, so a mismatch does not skip that restoring.
    const QLocale avant;
    QLocale::setDefault(QLocale::c());
    // The table needs at least 87 entries, because the picture line reads its prefix from entry
    // 86.
    d::Captions.assign(90, QString());
    d::Captions[86] = QStringLiteral("Mémoire : ");
    Page({{1}}, 1);
    ObjetDessin& image = d::Objets[1];
    image.TypeObjet = object_kinds::GenreImage;
    image.LargeurImage = 1280;
    image.HauteurImage = 960;
    // The size counts three bytes per pixel and a million bytes per Mo: 1280 x 960 x 3 = 3686400,
    // shown as 3.686.
    EXPECT_EQ(mod_Vignette::TexteImageObjet(1), QStringLiteral("Mémoire : ") + "3.686" + " Mo" + QString(10, ' ') +
                                                    "1280" + "  X  " + "960" + "      pixel");
    // Three decimals, halves to the even digit, no trailing zeros.
    const struct {
        int largeur, hauteur;
        const char* mega;
    } cas[] = {{25, 20, "0.002"}, {50, 30, "0.004"}, {1000, 1000, "3"}, {1000, 500, "1.5"}, {0, 0, "0"}};
    // 25 x 20 gives 0.0015 and 50 x 30 gives 0.0045. Both are exact halves at the third decimal,
    // and the even digit wins: up to 0.002, down to 0.004.
    for (const auto& c : cas) {
        image.LargeurImage = c.largeur;
        image.HauteurImage = c.hauteur;
        EXPECT_TRUE(mod_Vignette::TexteImageObjet(1).startsWith(QStringLiteral("Mémoire : ") + c.mega + " Mo"))
            << c.largeur << " x " << c.hauteur;
    }
    // The user's decimal notation.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // The loop above ended with a picture of 0 x 0, so the size is set again.
    image.LargeurImage = 1280;
    image.HauteurImage = 960;
    EXPECT_TRUE(mod_Vignette::TexteImageObjet(1).startsWith(QStringLiteral("Mémoire : 3,686 Mo")));
    QLocale::setDefault(avant);
    d::Captions.clear();
}

// ---- Painting -------------------------------------------------------------------

class PanelTest : public LayersTest {
protected:
    void SetUp() override {
        // The pens, brushes, pictures and surface made at start-up.
        if (d::EcranRefLargeur == 0) {
            d::EcranRefLargeur = 1920;
            d::EcranRefHauteur = 1200;
        }
        mod_InitialisationDestruction::CreerRessourcesGraphiques();
        panneau = std::make_unique<frm_Vignette>();
        panneau->resize(330, 240);
        panneau->show();
        // Delivers the pending show and resize events, so the pane has its final layout before a
        // test draws into it.
        QApplication::processEvents();
    }
    void TearDown() override {
        // The pane goes first, while the document state it displays still exists.
        panneau.reset();
        LayersTest::TearDown();
    }
    static bool Blanc(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }
    static QColor Couleur(const QImage& image, int x, int y) { return QColor::fromRgba(image.pixel(x, y)); }

    std::unique_ptr<frm_Vignette> panneau;
};

TEST_F(PanelTest, TheScrollRangeFollowsTheRows) {
    Page({}, 1);
    mod_Vignette::DessinerCalques(0, 0, false, true);
    EXPECT_TRUE(panneau->vScroll->isHidden());
    EXPECT_EQ(d::DecalageCalques, 0);
    EXPECT_EQ(d::HautLigneSurlignee, 0); // layer 1 is current

    Page({{1}, {1}, {1}, {1}, {1}}, 1);
    mod_Vignette::DessinerCalques(0, 0, false, false);
    ASSERT_FALSE(panneau->vScroll->isHidden());
    // The content is one layer row of 20, five object rows of 50 and 40 more at the end, 310 in
    // all. The range is what the container cannot show of it.
    EXPECT_EQ(panneau->vScroll->maximum(), 20 + 5 * 50 + 40 - panneau->HauteurConteneur());

    // Collapsed, the layer takes its row only.
    d::EtatsCalques[1] = vb::False;
    // The row list has to be rebuilt after the layer's state changes, since drawing takes its rows
    // from that list.
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    EXPECT_TRUE(panneau->vScroll->isHidden());

    // Scrolling moves the rows.
    d::EtatsCalques[1] = vb::True;
    mod_Vignette::DessinerCalques(0, 0, false, true);
    // A scroll bar clamps the value to its range, so reaching -30 below also shows that the range
    // is back after expanding. The offset is the negated scroll value and is added to row
    // positions.
    panneau->vScroll->setValue(30);
    EXPECT_EQ(d::DecalageCalques, -30);
}

TEST_F(PanelTest, TheCurrentRowIsHighlightedAndTheThumbnailDrawn) {
    Page({{1}, {1}}, 1);
    for (int i = 1; i <= 2; ++i) {
        ObjetDessin& o = d::Objets[size_t(i)];
        auto chemin = std::make_shared<qb::GdipPath>();
        chemin->AddRectangle(QRectF(10, 10, 100, 60));
        o.Chemin = chemin;
        o.Brosse = std::make_shared<QBrush>(QColor(255, 0, 0));
    }
    d::ObjetCourant = 2; // the top row, 20 to 70
    mod_Vignette::DessinerCalques(0, 0, false, false);
    const QImage& image = panneau->ImagePresentee();
    // The pixels read below go down to the end of the second object row: 20 + 2 x 50. A shorter
    // image would make those reads invalid.
    ASSERT_GE(image.height(), 120);
    EXPECT_EQ(d::HautLigneSurlignee, 20);
    // x 300 lies to the right of the thumbnail cells. Height 45 is the middle of the current row
    // and 95 the middle of the other, which must keep its white background.
    EXPECT_FALSE(Blanc(image, 300, 45));
    EXPECT_TRUE(Blanc(image, 300, 95));
    // The red drawing inside the cell of the second row (x 53 to 103).
    bool rouge = false;
    // Scans one line through the cell and stops at the first clearly red pixel. Limits are used
    // rather than the exact colour because scaling and smoothing may blend it.
    for (int x = 55; x < 100 && !rouge; ++x) {
        const QColor c = Couleur(image, x, 95);
        rouge = c.red() > 200 && c.green() < 60 && c.blue() < 60;
    }
    EXPECT_TRUE(rouge);
}

// The darkest grey and the most saturated colour of a part of the pane.
struct Encre {
    // Both fields start at the weakest possible value, so the first pixel read already replaces
    // them if it is darker or more coloured.
    int sombre = 255;
    int saturation = 0;
};
Encre EncreDe(const QImage& image, const QRect& zone) {
    Encre e;
    // QRect's bottom and right are the last coordinates inside the rectangle, hence the inclusive
    // loops. The zone must lie within the image.
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            e.sombre = std::min(e.sombre, qGray(c.rgb()));
            e.saturation = std::max(e.saturation, c.hsvSaturation());
        }
    return e;
}

TEST_F(PanelTest, AHiddenOrLockedObjectsRowShowsItBesideItsThumbnail) {
    Page({{1}, {1}}, 1);
    // Only object 2 is changed; object 1 keeps the default state and serves as the comparison in
    // the same picture.
    d::Objets[2].Visible = vb::False;
    d::Objets[2].Verrouille = vb::True;
    mod_Vignette::DessinerCalques(0, 0, false, false);
    const QImage& image = panneau->ImagePresentee();
    ASSERT_GE(image.height(), 120);
    // Object 2 heads the rows (20 to 70), object 1 follows (70 to 120); the
    // eye sits 40 above a row's bottom, the padlock 20 above it.
    const auto oeil = [&](int bas) { return EncreDe(image, QRect(22, bas - 40, 16, 16)); };
    const auto cadenas = [&](int bas) { return EncreDe(image, QRect(23, bas - 20, 16, 16)); };
    // The limits 100 and 150 leave a gap between plain and faint, so small differences in
    // rendering do not turn one into the other.
    EXPECT_LT(oeil(120).sombre, 100) << "a shown object's eye is drawn plainly";
    EXPECT_GT(oeil(70).sombre, 150) << "a hidden object's eye is faint";
    EXPECT_GT(cadenas(70).saturation, 120) << "a locked object shows its padlock";
    EXPECT_LT(cadenas(120).saturation, 60) << "an unlocked one only its empty box";
}

TEST_F(PanelTest, PictureModeMarksTheRowsOfTheSelectionShapes) {
    Page({{1}, {1}}, 1);
    d::ModeOutil = tool_modes::OutilRetouche;
    // Element 0 is unused, shapes 1 and 2 belong to the two objects, and shape 3 is the drawn one.
    // Only shape 3 gets a row of its own, at the top of the list.
    d::SelectionsMatricielles.assign(4, FormeSelection{});
    auto trait = std::make_shared<qb::GdipPath>();
    trait->AddLine(0, 5, 200, 5);
    d::SelectionsMatricielles[3].Chemin = trait;
    d::SelectionsMatricielles[3].Active = vb::True;
    mod_Vignette::ActualiserListeCalques();
    ASSERT_EQ(Lignes(), "s3 L1 o2 o1");
    // An arbitrary value that the drawing must leave alone: in picture mode the highlight of the
    // current object's row is not recorded.
    d::HautLigneSurlignee = 77;
    mod_Vignette::DessinerCalques(0, 0, false, false);
    const QImage& image = panneau->ImagePresentee();
    // The row of shape 3 covers heights 0 to 50, so 25 is its middle. Layer 1 follows up to 70 and
    // object 2 up to 120, which makes 95 the middle of an unmarked row.
    const QColor bande = Couleur(image, 300, 25);
    EXPECT_GT(bande.green(), bande.red());
    EXPECT_TRUE(Blanc(image, 300, 95));
    EXPECT_EQ(d::HautLigneSurlignee, 77);
}

// ---- The pane in the program ---------------------------------------------------------

class LayersPaneTest : public StartedWindowTest {
protected:
    void ResetState() override {
        StartedWindowTest::ResetState();
        // Leaves just the unused element 0, which is a page without objects.
        d::Objets.assign(1, ObjetDessin{});
    }
};

TEST_F(LayersPaneTest, OrderLockAndNameMadeInThePaneSurviveSavingAndOpening) {
    frm_Vignette* panneau = frm_Vignette::Instance();
    ASSERT_NE(panneau, nullptr);
    for (int i = 0; i < 3; ++i) {
        mod_Creation::CreerRectangle(20 + 40 * i, 20, 30, 30);
        mod_Vignette::ActualiserListeCalques();
        mod_Vignette::DessinerCalques(0, 0, false, false);
    }
    ASSERT_EQ(d::Objets.size(), 4u);
    ASSERT_EQ(Pile(), (std::vector<int>{1, 2, 3}));

    // Object 1 to the front, with Alt and Page Up in the list.
    d::ObjetCourant = 1;
    QKeyEvent devant(QEvent::KeyPress, Qt::Key_PageUp, Qt::AltModifier);
    // sendEvent handles the key before it returns, so the order can be checked on the next line,
    // and the event may live on the stack.
    QApplication::sendEvent(panneau->picLayer, &devant);
    EXPECT_EQ(Pile(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(Lignes(), "L1 o1 o3 o2");

    // Object 2 locked, object 3 renamed in the list's name box.
    d::ObjetCourant = 2;
    panneau->CommandBars_Execute(105);
    d::ObjetCourant = 3;
    // Opens the name box on the row of the current object, with the old name selected so that
    // typing replaces it.
    panneau->CommandBars_Execute(23105);
    ASSERT_FALSE(panneau->txtTitre->isHidden());
    EXPECT_EQ(panneau->txtTitre->selectedText(), d::Objets[3].Nom);
    EXPECT_EQ(panneau->txtTitre->y(), mod_Vignette::PositionLigneCourante());
    panneau->txtTitre->setText(QStringLiteral("Ciel"));
    // The box takes the name when Return is released, so a key release is sent and not a press.
    QKeyEvent entree(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(panneau->txtTitre, &entree);
    EXPECT_TRUE(panneau->txtTitre->isHidden());
    EXPECT_EQ(d::Objets[3].Nom, "Ciel");

    d::CheminProjet = home.root() + "/calques.qbt";
    ASSERT_TRUE(mod_Fichier::EnregistrerProjet());
    // Empties the document first; otherwise the checks after opening could pass on values left in
    // memory instead of values read from the file.
    mod_Fichier::NouveauProjet(false);
    ASSERT_EQ(d::Objets.size(), 1u);
    mod_Fichier::OuvrirProjet(home.root() + "/calques.qbt", false);

    ASSERT_EQ(d::Objets.size(), 4u);
    EXPECT_EQ(Pile(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(d::Objets[2].Verrouille, vb::True);
    EXPECT_EQ(d::Objets[1].Verrouille, vb::False);
    EXPECT_EQ(d::Objets[3].Verrouille, vb::False);
    EXPECT_EQ(d::Objets[3].Nom, "Ciel");
    EXPECT_EQ(Lignes(), "L1 o1 o3 o2");
}

// A picture inserted from a file has its row right at once: the frame's size
// and the thumbnail, as a later redraw of the pane shows them, whether the
// insertion redraws the canvas or leaves that to its caller.
struct CasInsertion {
    const char* nom;
    int largeur, hauteur;
    bool sansRedessiner;
};

class PictureRowTest : public LayersPaneTest, public testing::WithParamInterface<CasInsertion> {};

TEST_P(PictureRowTest, ShowsTheFrameAndTheThumbnailOfTheInsertedPicture) {
    const CasInsertion& c = GetParam();
    window->resize(1600, 1000);
    window->SelectPane(2); // the layers pane
    // The pane must be laid out before the insertion, because the test looks at what the insertion
    // itself has drawn.
    QCoreApplication::processEvents();
    frm_Vignette* panneau = frm_Vignette::Instance();
    ASSERT_NE(panneau, nullptr);
    QImage photo(c.largeur, c.hauteur, QImage::Format_RGB32);
    photo.fill(QColor(0, 160, 0));
    const QString fichier = home.root() + "/photo.png";
    ASSERT_TRUE(photo.save(fichier));

    mod_Fichier::InsererImage(fichier, c.sansRedessiner);
    // The inserted picture becomes the current object, which gives its number without searching.
    const int32_t n = d::ObjetCourant;
    ASSERT_GT(n, 0);
    const ObjetDessin& o = d::Objets[size_t(n)];
    ASSERT_EQ(o.TypeObjet, object_kinds::GenreImage);
    // Points 0 and 1 of the frame differ by the width in X and by the height in Y. One unit of
    // difference is allowed for rounding.
    EXPECT_NEAR(o.Largeur, o.PointsCadre[1].X - o.PointsCadre[0].X, 1.0);
    EXPECT_NEAR(o.Hauteur, o.PointsCadre[1].Y - o.PointsCadre[0].Y, 1.0);
    EXPECT_FALSE(mod_Vignette::TexteTailleObjet(n).startsWith(QStringLiteral("0  X  0")));

    // Held as a separate image, not a reference, so that the redraw further down cannot change it
    // before the comparison.
    const QImage montree = panneau->ImagePresentee();
    // The picture's green inside the thumbnail cell of its (current) row.
    const int haut = d::HautLigneSurlignee + d::DecalageCalques;
    ASSERT_GE(montree.height(), haut + 50);
    bool vert = false;
    for (int y = haut + 4; y < haut + 46 && !vert; ++y)
        for (int x = 35; x < 110 && !vert; ++x) {
            const QColor p = QColor::fromRgb(montree.pixel(x, y));
            vert = p.green() > 120 && p.red() < 60 && p.blue() < 60;
        }
    EXPECT_TRUE(vert) << "the thumbnail shows the picture";
    // Nothing changes between the two images, so a full redraw must give the same pixels. A
    // difference would mean the row was drawn from values not yet up to date.
    mod_Vignette::DessinerCalques(0, 0, false, false);
    EXPECT_TRUE(montree == panneau->ImagePresentee()) << "the row is drawn as a later redraw draws it";
}

INSTANTIATE_TEST_SUITE_P(
    Layers, PictureRowTest,
    testing::Values(CasInsertion{"LandscapeRedrawn", 1200, 800, false},
                    CasInsertion{"LandscapeLeftToTheCaller", 1200, 800, true},
                    CasInsertion{"PortraitRedrawn", 800, 1200, false},
                    CasInsertion{"PortraitLeftToTheCaller", 800, 1200, true}),
    [](const testing::TestParamInfo<CasInsertion>& info) { return info.param.nom; });

} // namespace
