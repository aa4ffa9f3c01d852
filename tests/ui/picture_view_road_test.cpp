// Picture mode in the started window: a photo cut to an ellipse (an
// ellipse drawn over it in intersection mode) shows only inside its outline
// until command 3010 lets the whole working picture show; a plain page
// redraw asked for in picture mode leaves the canvas to picture mode; the
// display quality chosen (commands 1211 to 1217) sizes the transparent layer
// that picture mode makes on an empty page; leaving picture mode shows the
// "effect finished" notice until the holder's timer takes it away; choosing
// the fill tool draws the picture again over what the tool before left; a
// resized canvas shows the picture over its backdrop again; a view that
// stands in for the picture (the picture as editing began, the memorised
// picture, a colour channel) shown right after a zoom step draws the page as
// it is at the new zoom.
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/object_kinds.h"
#include "document/state_clipboard.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "support/canvas_gestures.h"
#include "support/filter_road.h"
#include "support/picture_fixtures.h"
#include "ui/frm_Controles.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/tool_switch.h"

#include <QTabBar>
#include <QTest>
#include <cmath>
#include <optional>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using qbtest::Ecran;

class PictureViewRoadTest : public FilterRoadTest {
protected:
    void TearDown() override {
        D::LimiterAuContour = vb::True;
        D::ResolutionAffichage = 0;
        D::ModeIntersection = vb::False;
        FilterRoadTest::TearDown();
    }
    // A document point at fractions of the frame the photo was dropped in.
    QPointF Point(double fx, double fy) const { return {cadre_.L + cadre_.W * fx, cadre_.T + cadre_.H * fy}; }
    // The canvas pixel over a document point, as the last redraw left it.
    static QRgb Canevas(QPointF p) { return D::GraphicsCanvas.Tampon().pixel(Ecran(p)); }
    // A photo of four coloured quarters opened in picture mode, its frame kept.
    void OuvrirQuarts() {
        OuvrirEnRetouche(qbtest::MotifCouleurs(240, 160), QStringLiteral("photo.png"));
        cadre_ = qbtest::CadreObjet(D::ObjetCourant);
    }
    // A blue mark on the canvas over a document point, as the picture mode's
    // own redraws put one over the picture (a brush or filter preview).
    static void Marquer(QPointF p) {
        D::GraphicsCanvas.ResetTransform();
        D::GraphicsCanvas.FillRectangle(QBrush(QColor(kBleu)), QRectF(Ecran(p) - QPoint(3, 3), QSize(7, 7)));
    }
    static constexpr QRgb kBleu = 0xFF0000FFu;
    // The picture-editing tab clicked: picture mode on the current object,
    // or on a new transparent layer when there is none.
    void EntrerEnRetouche() {
        auto* onglets = window->findChild<QTabBar*>(QStringLiteral("ribbonTabs"));
        ASSERT_NE(onglets, nullptr);
        QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(tool_switch::OngletRetouche).center());
        QCoreApplication::processEvents();
        ASSERT_EQ(D::ModeOutil, tool_modes::OutilRetouche);
    }
    // A photo of four coloured quarters dropped on the page, cut to the
    // ellipse drawn just inside its frame, then opened in picture mode.
    void OuvrirPhotoEnEllipse() {
        const QString fichier = home.root() + "/photo.png";
        ASSERT_TRUE(qbtest::MotifCouleurs(240, 160).save(fichier));
        window->picDraw_OLEDragDrop(QStringList{fichier});
        ASSERT_GT(D::ObjetCourant, 0);
        cadre_ = qbtest::CadreObjet(D::ObjetCourant);
        qb::CommandBarControl* ellipse = window->CommandBars->FindControl(5, 2004);
        ASSERT_NE(ellipse, nullptr);
        ellipse->Execute();
        D::ModeIntersection = vb::True;
        qbtest::Glisser(window->picDraw, Ecran(Point(0.05, 0.05)), Ecran(Point(0.95, 0.95)));
        D::ModeIntersection = vb::False;
        ASSERT_EQ(qbtest::NombreObjets(), 1);
        ASSERT_EQ(D::Objets[size_t(D::ObjetCourant)].TypeObjet, object_kinds::GenreImage);
        EntrerEnRetouche();
    }

    qbtest::Cadre cadre_{};
};

TEST_F(PictureViewRoadTest, ThePictureShowsInsideItsOutlineUntil3010LetsItAllShow) {
    OuvrirPhotoEnEllipse();
    ASSERT_FALSE(HasFatalFailure());
    const QRgb rouge = qRgb(200, 30, 30), jaune = qRgb(240, 240, 20);
    // Near the frame's corners, outside the ellipse, and well inside it.
    const QPointF coin = Point(0.03, 0.04), coinOppose = Point(0.97, 0.96), interieur = Point(0.3, 0.3);
    struct Etat {
        bool limite;
        const char* quand;
    };
    const Etat etats[] = {{true, "as picture mode opens"}, {false, "after 3010"}};
    for (const Etat& e : etats) {
        if (&e != etats) Commande(3010);
        EXPECT_EQ(vb::IsTrue(D::LimiterAuContour), e.limite) << e.quand;
        EXPECT_EQ(Canevas(coin) == rouge, !e.limite) << e.quand;
        EXPECT_EQ(Canevas(coinOppose) == jaune, !e.limite) << e.quand;
        EXPECT_EQ(Canevas(interieur), rouge) << e.quand;
        qb::CommandBarControl* bouton = window->CommandBars->FindControl(3010);
        ASSERT_NE(bouton, nullptr);
        window->CommandBars_Update(*bouton);
        EXPECT_EQ(bouton->Checked(), e.limite) << e.quand;
    }
}

TEST_F(PictureViewRoadTest, APlainRedrawLeavesTheEditedViewToPictureMode) {
    OuvrirQuarts();
    ASSERT_FALSE(HasFatalFailure());
    // A mark over the picture, where the page has the red quarter.
    const QPointF marque = Point(0.25, 0.25);
    Marquer(marque);
    ASSERT_EQ(Canevas(marque), kBleu);
    // The page's plain redraw, as brushes, filters and panels ask for it,
    // leaves the view as picture mode drew it.
    mod_Tracer::Redessiner(false);
    EXPECT_EQ(Canevas(marque), kBleu);
    // A redraw that rebuilds the cached view still draws the page.
    mod_Tracer::Redessiner(true);
    mod_Tracer::RedessinerImage();
    EXPECT_EQ(Canevas(marque), qRgb(200, 30, 30));
}

// The canvas resized in picture mode (a bar of another height, the window
// or the panes resized) shows the picture over its backdrop again at once,
// and the picture's own redraws after it draw over a backdrop of the new
// size: nothing drawn before the resize stays beside the picture.
TEST_F(PictureViewRoadTest, AResizedCanvasShowsThePictureOverItsBackdropAgain) {
    OuvrirQuarts();
    ASSERT_FALSE(HasFatalFailure());
    const QPointF dedans = Point(0.25, 0.25), dehors = Point(-0.05, 0.5);
    ASSERT_TRUE(D::GraphicsCanvas.Tampon().rect().contains(Ecran(dehors)));
    const QRgb fond = Canevas(dehors);
    ASSERT_EQ(Canevas(dedans), qRgb(200, 30, 30));
    window->picDraw->resize(window->picDraw->size() - QSize(40, 30));
    QCoreApplication::processEvents();
    ASSERT_EQ(D::GraphicsCanvas.Taille(), window->picDraw->size());
    EXPECT_EQ(Canevas(dedans), qRgb(200, 30, 30));
    EXPECT_EQ(Canevas(dehors), fond);
    Marquer(dehors);
    ASSERT_EQ(Canevas(dehors), kBleu);
    mod_Tracer::RedessinerImage();
    EXPECT_EQ(Canevas(dehors), fond) << "the backdrop drawn again under the picture";
    EXPECT_EQ(Canevas(dedans), qRgb(200, 30, 30));
}

TEST_F(PictureViewRoadTest, TheDisplayQualityChosenSizesTheNewTransparentLayer) {
    // The layer's working copy has the diagonal 1280 x (0.7 + 0.3 x level),
    // and never more than the page's own size.
    for (const int32_t niveau : {0, 3, 6}) {
        SCOPED_TRACE(testing::Message() << "level " << niveau);
        Commande(1211 + niveau);
        ASSERT_EQ(D::ResolutionAffichage, niveau);
        ASSERT_EQ(D::ObjetCourant, 0);
        EntrerEnRetouche();
        ASSERT_EQ(vb::IsTrue(D::RetoucheActive), true);
        ASSERT_EQ(D::curImage.size(), QSize(D::ImageLargeur, D::ImageHauteur));
        const double complete = std::hypot(D::ImageLargeurOrigine, D::ImageHauteurOrigine);
        const double attendue = std::min(complete, 1280 * (0.7 + 0.3 * niveau));
        EXPECT_NEAR(std::hypot(D::ImageLargeur, D::ImageHauteur), attendue, 2);
        EXPECT_NEAR(double(D::ImageLargeur) / D::ImageHauteur, double(D::ImageLargeurOrigine) / D::ImageHauteurOrigine,
                    0.01);
        // Left unpainted, the layer goes with the mode.
        TerminerParSelection();
        ASSERT_EQ(qbtest::NombreObjets(), 0);
        D::ObjetCourant = 0;
    }
}

TEST_F(PictureViewRoadTest, LeavingPictureModeShowsTheFinishedNoticeUntilItsTimerEnds) {
    OuvrirEnRetouche(qbtest::MotifCouleurs(240, 160), QStringLiteral("photo.png"));
    ASSERT_FALSE(HasFatalFailure());
    frm_Controles* support = frm_Controles::Instance();
    ASSERT_NE(support, nullptr);
    ASSERT_FALSE(support->TimerCalqueTrans.isActive());
    // The notice's white box, centred on the canvas, and the caption in it.
    const QSize taille = D::GraphicsCanvas.Tampon().size();
    const QRect boite((taille.width() - 200) / 2 - 4, (taille.height() - 30) / 2 - 4, 200, 30);
    const auto blancs = [&boite] {
        const QImage& tampon = D::GraphicsCanvas.Tampon();
        int n = 0;
        for (int y = boite.top(); y <= boite.bottom(); ++y)
            for (int x = boite.left(); x <= boite.right(); ++x) n += tampon.pixel(x, y) == qRgb(255, 255, 255);
        return n;
    };
    TerminerParSelection();
    EXPECT_TRUE(vb::IsTrue(D::AvisEffetTermine));
    EXPECT_TRUE(support->TimerCalqueTrans.isActive());
    EXPECT_EQ(support->TimerCalqueTrans.interval(), 1500);
    // White but for the caption's letters.
    const int avecAvis = blancs();
    EXPECT_GT(avecAvis, boite.width() * boite.height() / 2);
    EXPECT_LT(avecAvis, boite.width() * boite.height());
    ASSERT_TRUE(WaitFor([support] { return !support->TimerCalqueTrans.isActive(); }, 5000));
    EXPECT_FALSE(vb::IsTrue(D::AvisEffetTermine));
    EXPECT_LT(blancs(), avecAvis * 3 / 4) << "the photo shows again where the notice was";
}

// The fill tool's entry draws the picture mode's view: what the tool before
// left on the canvas (a filter's probe or preview stands for it) goes.
TEST_F(PictureViewRoadTest, ChoosingTheFillToolDrawsThePictureAgain) {
    OuvrirQuarts();
    ASSERT_FALSE(HasFatalFailure());
    const QPointF marque = Point(0.25, 0.25);
    Marquer(marque);
    ASSERT_EQ(Canevas(marque), kBleu);
    Commande(3917);
    ASSERT_EQ(D::SousModeOutil, tool_modes::RetoucheMotif);
    EXPECT_EQ(Canevas(marque), qRgb(200, 30, 30));

    // The colour balance shows its probe beside the picture; the fill tool
    // chosen next shows the backdrop there again.
    const QPoint sonde(D::CentreSondeX + 10, D::CentreSondeY + 45);
    const QRgb fond = D::GraphicsCanvas.Tampon().pixel(sonde);
    Commande(23002);
    ASSERT_EQ(D::SousModeOutil, tool_modes::RetoucheFiltre);
    ASSERT_NE(D::GraphicsCanvas.Tampon().pixel(sonde), fond) << "the probe is drawn";
    Commande(3917);
    EXPECT_EQ(D::GraphicsCanvas.Tampon().pixel(sonde), fond);
}

// The views that stand in for the working picture, each asked for by its
// command right after four zoom steps, the pointer kept off the canvas.
struct VueApresZoom {
    const char* nom; // the picture shown
    int32_t preparation; // a command run first, 0 for none
    int32_t commande;
    vb::Bool16* drapeau;
    QRgb quartRouge; // what it shows of the photo's red quarter
};

void PrintTo(const VueApresZoom& cas, std::ostream* os) { *os << cas.nom; }

class StoredViewAfterZoomRoadTest : public PictureViewRoadTest,
                                    public ::testing::WithParamInterface<VueApresZoom> {
protected:
    void TearDown() override {
        *GetParam().drapeau = vb::False;
        PictureViewRoadTest::TearDown();
    }
};

// The page behind the picture is the one of the new zoom: where the picture
// lay before the zoom steps and lies no more, the plain backdrop shows, not
// the picture's checkerboard of before.
TEST_P(StoredViewAfterZoomRoadTest, ShowsTheBackdropWhereThePictureLayBeforeTheZoom) {
    const VueApresZoom& cas = GetParam();
    OuvrirEnFiltre(qbtest::MotifCouleurs(240, 160), QStringLiteral("photo.png"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(D::SousModeOutil, tool_modes::RetoucheFiltre);
    cadre_ = qbtest::CadreObjet(D::ObjetCourant);
    const auto rectangle = [this] { return QRect(Ecran(Point(0, 0)), Ecran(Point(1, 1))); };
    // The bars laid out again after a step give the canvas a new size, which
    // draws the page afresh: the place left is the one of the last step.
    for (int i = 0; i < 3; ++i) Commande(command_ids::ZoomOut);
    const QRect avant = rectangle();
    Commande(command_ids::ZoomOut);
    // Inside the old place, clear of the new outline's pen: near one of its corners.
    const QRect apres = rectangle().adjusted(-3, -3, 3, 3);
    const QRect dedans = avant.adjusted(2, 2, -2, -2);
    std::optional<QPoint> quitte;
    for (const QPoint coin : {dedans.topLeft(), dedans.topRight(), dedans.bottomLeft(), dedans.bottomRight()})
        if (!quitte && !apres.contains(coin)) quitte = coin;
    ASSERT_TRUE(quitte.has_value()) << "the picture left part of its place";
    ASSERT_TRUE(D::GraphicsCanvas.Tampon().rect().contains(*quitte));
    if (cas.preparation) Commande(cas.preparation);
    Commande(cas.commande);
    ASSERT_TRUE(vb::IsTrue(*cas.drapeau));
    EXPECT_EQ(QColor(D::GraphicsCanvas.Tampon().pixel(*quitte)).name(), QColor(40, 40, 40).name());
    EXPECT_EQ(QColor(Canevas(Point(0.25, 0.25))).name(), QColor(cas.quartRouge).name()) << "the picture at the new zoom";
}

INSTANTIATE_TEST_SUITE_P(
    Vues, StoredViewAfterZoomRoadTest,
    ::testing::Values(
        VueApresZoom{"AsEditingBegan", 0, command_ids::CompareOriginal, &D::VueAvantRetouche, qRgb(200, 30, 30)},
        VueApresZoom{"Memorised", command_ids::ParkPicture, command_ids::CompareParked, &D::VueSauvegardeRetouche,
                     qRgb(200, 30, 30)},
        // The grey channel, the first one shown.
        VueApresZoom{"ColourChannel", 0, 3529, &D::AfficherCanal, qRgb(81, 81, 81)}),
    [](const ::testing::TestParamInfo<VueApresZoom>& info) { return std::string(info.param.nom); });

} // namespace
