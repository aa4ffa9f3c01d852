// The road of painting a photo with the pen in the started window: the plain
// brush chosen, a pen stroke whose second half is pressed lightly, the
// stroke undone and redone, a dark dot taken away by the correction brush,
// the picture mode left, the project saved and reopened; two strokes with
// a fill mode chosen between them, with the channel view shown between them,
// with "Image d'origine" taking back the picture the edit started from
// between them, and with a colour typed in the colour pane between them; a
// stroke exported from picture mode; the transparency brush showing what
// lies behind the picture; the fade slider shown from a stroke's end to its
// validation; two strokes of the blend brush; a zoom step making the brush's
// cached view again, and a filter applied between two strokes too; the
// density, saturation and sharpness brushes painting with white and black.
#include "brushes/mod_BrosseSub.h"
#include "canvas/input/pointer_input.h"
#include "brushes/mod_Curseur.h"
#include "brushes/state_brushes.h"
#include "brushes/state_stroke.h"
#include "canvas/input/state_input.h"
#include "canvas/input/tablet_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/mod_Fichier.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "support/canvas_gestures.h"
#include "support/filter_road.h"
#include "ui/frm_Accueil.h"
#include "ui/frm_Brush.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/commandbars/mod_Chargement_Barres.h"
#include "ui/frm_Controles.h"
#include "ui/frmColorPicker.h"
#include "ui/tool_switch.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointingDevice>
#include <QPushButton>
#include <QTabBar>
#include <QTabletEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace D = mod_Declaration;
using qbtest::CadreObjet;
using qbtest::Ecran;

constexpr int kW = 640, kH = 480;

class BrushStrokeRoadTest : public FilterRoadTest {
protected:
    // A stroke an earlier case left waiting for its validation is not the
    // program's start: the fade slider would show before any stroke.
    void ResetState() override {
        FilterRoadTest::ResetState();
        D::TraitAValider = D::AttenuationEnAttente = vb::False;
    }
    void TearDown() override {
        tablet_input::Deconnecter();
        tablet_input::DefinirSonde(nullptr);
        D::TailleActive = D::TaillePression = vb::False;
        FilterRoadTest::TearDown();
    }
    QPointF Point(double fx, double fy) const { return {cadre_.L + cadre_.W * fx, cadre_.T + cadre_.H * fy}; }
    QPoint PixelImage(QPointF p) const {
        return QPoint(int((p.x() - cadre_.L) / cadre_.W * kW), int((p.y() - cadre_.T) / cadre_.H * kH));
    }
    // A hard black tip of `cote` picture pixels at full opacity.
    static void PointeNoire(double cote) {
        D::TaillePinceau = int32_t(std::lround(cote / D::EchelleImageX));
        D::DuretePinceau = 100;
        D::OpacitePinceau = 255;
        D::RougeRemplissage = D::VertRemplissage = D::BleuRemplissage = 0;
        mod_Curseur::CreerBitmapCurseur();
    }
    // A flat photo opened at the plain brush; cadre_ is its frame.
    void OuvrirPhotoUnie() {
        photo_ = QImage(kW, kH, QImage::Format_ARGB32);
        photo_.fill(qRgb(90, 140, 230));
        OuvrirAuPinceau(photo_, QStringLiteral("photo.png"));
        if (HasFatalFailure()) return;
        cadre_ = CadreObjet(D::ObjetCourant);
    }
    // The flat photo with a hard black tip of 20 pixels, then a first stroke
    // across column colonne_; between strokes the brush keeps its painter
    // open on the working picture.
    void PremierTrait() {
        OuvrirPhotoUnie();
        if (HasFatalFailure()) return;
        PointeNoire(20);
        colonne_ = PixelImage(Point(0.3, 0.5)).x();
        qbtest::Glisser(window->picDraw, Ecran(Point(0.2, 0.3)), Ecran(Point(0.4, 0.3)));
        QCoreApplication::processEvents();
        ASSERT_GT(Bande(photo_, D::curImage, colonne_), 0) << "the first stroke";
        ASSERT_TRUE(D::curImageGraphics) << "the brush keeps its painter between strokes";
    }
    // The second stroke, below the first across the same column.
    void SecondTrait() {
        qbtest::Glisser(window->picDraw, Ecran(Point(0.2, 0.7)), Ecran(Point(0.4, 0.7)));
        QCoreApplication::processEvents();
    }
    // A pen packet, then the mouse event Qt makes of a packet the canvas leaves.
    void Stylet(QEvent::Type type, QPointF p, qreal pression) {
        const QPointF ecran = Ecran(p);
        QTabletEvent paquet(type, &stylet_, ecran, window->picDraw->mapToGlobal(ecran), pression, 0, 0, 0, 0, 0,
                            Qt::NoModifier, Qt::LeftButton, type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton);
        QApplication::sendEvent(window->picDraw, &paquet);
        if (type == QEvent::TabletPress) QTest::mousePress(window->picDraw, Qt::LeftButton, {}, ecran.toPoint());
        if (type == QEvent::TabletMove) QTest::mouseMove(window->picDraw, ecran.toPoint());
        if (type == QEvent::TabletRelease) QTest::mouseRelease(window->picDraw, Qt::LeftButton, {}, ecran.toPoint());
    }
    // Pixels that differ between two views of the same size (their unused
    // alpha bytes left aside); all of them when the sizes differ.
    static int PixelsDifferents(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return a.width() * a.height() + 1;
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        return n;
    }
    // Rows of column x whose pixel the stroke changed.
    static int Bande(const QImage& avant, const QImage& apres, int x) {
        int n = 0;
        for (int y = 0; y < kH; ++y) n += avant.pixel(x, y) != apres.pixel(x, y) ? 1 : 0;
        return n;
    }

    qbtest::Cadre cadre_{};
    QImage photo_;
    int colonne_ = 0;
    QPointingDevice stylet_{QStringLiteral("stylet"), 7, QInputDevice::DeviceType::Stylus,
                            QPointingDevice::PointerType::Pen,
                            QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3};
};

TEST_F(BrushStrokeRoadTest, APenStrokeThinsWhereThePenPressesLessAndUndoesCorrectsAndIsSaved) {
    QImage photo(kW, kH, QImage::Format_ARGB32);
    photo.fill(qRgb(90, 140, 230));
    QPainter(&photo).fillRect(QRect(500, 100, 3, 3), qRgb(20, 20, 20));
    OuvrirAuPinceau(photo, QStringLiteral("photo.png"));
    ASSERT_FALSE(HasFatalFailure());
    const int k = D::ObjetCourant;
    cadre_ = CadreObjet(k);
    ASSERT_EQ(D::ModePinceau, 0);
    ASSERT_EQ(D::TypePinceau, 0);
    // A hard tip of 40 picture pixels whose size follows the pressure, the size slider at 0.
    D::TaillePinceau = int32_t(std::lround(40 / D::EchelleImageX));
    D::DuretePinceau = 100;
    D::OpacitePinceau = 255;
    // The pane's size-pressure box, which also turns random size off.
    frm_Brush::Instance()->chkTaillePression->setChecked(true);
    ASSERT_TRUE(vb::IsTrue(D::TailleActive) && vb::IsTrue(D::TaillePression));
    ASSERT_FALSE(vb::IsTrue(D::TailleAleatoire));
    D::NiveauTaille = 0;
    D::RougeRemplissage = D::VertRemplissage = D::BleuRemplissage = 0;
    mod_Curseur::CreerBitmapCurseur();
    tablet_input::DefinirSonde([] { return std::optional<double>(1024.0); });
    ASSERT_TRUE(tablet_input::Connecter(window->picDraw));

    const QImage avant = D::curImage.copy();
    Stylet(QEvent::TabletPress, Point(0.1, 0.5), 1.0);
    for (int i = 1; i <= 40; ++i) Stylet(QEvent::TabletMove, Point(0.1 + 0.02 * i, 0.5), i <= 20 ? 1.0 : 0.2);
    Stylet(QEvent::TabletRelease, Point(0.9, 0.5), 0.2);
    QCoreApplication::processEvents();
    const QImage apres = D::curImage.copy();
    const double leger = (0.2 * 1024 + 10) / 1034 * D::TaillePinceau * D::EchelleImageX;
    EXPECT_NEAR(Bande(avant, apres, PixelImage(Point(0.3, 0.5)).x()), 40, 2) << "full pressure";
    EXPECT_NEAR(Bande(avant, apres, PixelImage(Point(0.75, 0.5)).x()), leger, 2) << "pressure 0.2";
    EXPECT_EQ(Bande(avant, apres, PixelImage(Point(0.95, 0.5)).x()), 0) << "past the stroke's end";

    QTest::keyClick(window->picDraw, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(D::curImage, avant) << "undone byte for byte";
    QTest::keyClick(window->picDraw, Qt::Key_Y, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(D::curImage, apres);

    // The correction brush (angle 0) touched onto the dark dot: the flat blue
    // from its right takes its place.
    tablet_input::Deconnecter();
    D::PressionStylet = 1;
    Commande(41009);
    ASSERT_EQ(D::ModePinceau, 8);
    D::TaillePinceau = int32_t(std::lround(20 / D::EchelleImageX));
    D::AngleCorrecteur = 0;
    D::OpaciteCorrecteur = 255;
    mod_Curseur::CalculerProfilOpacite();
    mod_Curseur::CreerBitmapCurseur();
    const QPointF tache(cadre_.L + 501.5 / kW * cadre_.W, cadre_.T + 101.5 / kH * cadre_.H);
    ASSERT_EQ(PixelImage(tache), QPoint(501, 101));
    qbtest::Glisser(window->picDraw, Ecran(tache - QPointF(4, 0)), Ecran(tache));
    QCoreApplication::processEvents();
    for (const QPoint p : {QPoint(500, 100), QPoint(501, 101), QPoint(502, 102)})
        EXPECT_EQ(D::curImage.pixel(p), qRgb(90, 140, 230)) << p.x() << "," << p.y();
    const QImage corrigee = D::curImage.copy();

    // Leaving the picture mode commits it; the saved project reopens with it.
    qb::CommandBarControl* selection = window->CommandBars->FindControl(5, 2000);
    ASSERT_NE(selection, nullptr);
    selection->Execute();
    QCoreApplication::processEvents();
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilSelection);
    const QString projet = home.root() + "/pinceau.qbt";
    script.answerFile(projet);
    QTest::keyClick(window->picDraw, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(QFileInfo::exists(projet));
    RouvrirSurPlace(projet);
    const QImage rouverte = QImage(D::Objets[size_t(k)].FichierImage).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(rouverte.size(), corrigee.size());
    EXPECT_EQ(rouverte, corrigee.convertToFormat(QImage::Format_ARGB32));
}

// A fill mode chosen between two strokes runs a fill pass, whose result takes
// the working picture's place while the brush keeps its painter open on it:
// the next stroke paints on the new picture.
TEST_F(BrushStrokeRoadTest, AFillModeChosenBetweenTwoStrokesLeavesTheBrushPaintingOnThePicture) {
    PremierTrait();
    ASSERT_FALSE(HasFatalFailure());
    Commande(3701);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    const QImage avant = D::curImage.copy();
    SecondTrait();
    EXPECT_GT(Bande(avant, D::curImage, colonne_), 0) << "the second stroke";
}

// A colour typed in the colour pane's hexadecimal box between two strokes
// is the colour the second stroke paints, and the main window's fill swatch
// shows it: the brush paints with its tip, made again in the typed colour.
TEST_F(BrushStrokeRoadTest, AColourTypedInTheColourPaneIsTheColourOfTheNextStroke) {
    PremierTrait();
    ASSERT_FALSE(HasFatalFailure());
    window->lblFillColor_Click();
    frmColorPicker* pane = frmColorPicker::Instance();
    ASSERT_NE(pane, nullptr);
    pane->txtNewColor->setText(QStringLiteral("00FF00"));
    pane->tmrKeyboard_Timer();
    ASSERT_EQ(D::CouleurRemplissage, 0x00FF00u);
    const QImage pastille = window->lblFillColor->grab().toImage();
    EXPECT_EQ(QColor(pastille.pixel(pastille.width() / 2, pastille.height() / 2)), QColor(0, 255, 0));
    SecondTrait();
    EXPECT_EQ(QColor(D::curImage.pixel(PixelImage(Point(0.3, 0.7)))), QColor(0, 255, 0)) << "the second stroke";
}

// The channel view (3429) shown between two strokes draws the chosen
// channel in the picture's place while the brush keeps its painter open on
// the working picture: the picture stays itself, and the next stroke paints
// on it (putting the view in its place freed the painter's pixels).
TEST_F(BrushStrokeRoadTest, TheChannelViewShownBetweenTwoStrokesLeavesTheBrushPaintingOnThePicture) {
    PremierTrait();
    ASSERT_FALSE(HasFatalFailure());
    const QImage avant = D::curImage.copy();
    window->CommandBars->UpdateControls();
    qb::CommandBarControl* vue = window->CommandBars->FindControl(3429);
    ASSERT_NE(vue, nullptr);
    ASSERT_TRUE(vue->Enabled());
    window->CommandBars_Execute(*vue);
    QCoreApplication::processEvents();
    ASSERT_EQ(D::AfficherCanal, vb::True);
    EXPECT_EQ(D::curImage, avant) << "the view is only drawn";
    SecondTrait();
    EXPECT_GT(Bande(avant, D::curImage, colonne_), 0) << "the second stroke";
}

// "Image d'origine" between two strokes reloads the picture the edit started
// from while the brush keeps its painter open on the working picture: the
// next stroke paints on the reloaded picture.
TEST_F(BrushStrokeRoadTest, TheStartingPictureTakenBackBetweenTwoStrokesIsPaintedOn) {
    PremierTrait();
    ASSERT_FALSE(HasFatalFailure());
    window->CommandBars->UpdateControls();
    qb::CommandBarControl* origine = window->CommandBars->FindControl(command_ids::RevertPixelEdit);
    ASSERT_NE(origine, nullptr);
    ASSERT_TRUE(origine->Enabled());
    window->CommandBars_Execute(*origine);
    QCoreApplication::processEvents();
    EXPECT_EQ(Bande(photo_, D::curImage, colonne_), 0) << "the picture the edit started from";
    SecondTrait();
    EXPECT_GT(Bande(photo_, D::curImage, colonne_), 0) << "the second stroke";
}

// The blend brush of the plain brush, grey threshold (42201): each stroke
// tints the photo toward the black fill where its stamps fall. The brush
// keeps its painter open on the working picture after the first stroke, and
// the second stroke's steps write into that same picture.
TEST_F(BrushStrokeRoadTest, TheBlendBrushTintsTwoStrokesInARow) {
    OuvrirPhotoUnie();
    ASSERT_FALSE(HasFatalFailure());
    PointeNoire(20);
    Commande(42201);
    ASSERT_EQ(D::PinceauFusion, vb::True);
    ASSERT_EQ(D::ModePinceauFusion, 0);
    const QPoint premier = PixelImage(Point(0.3, 0.3)), second = PixelImage(Point(0.3, 0.7));
    qbtest::Glisser(window->picDraw, Ecran(Point(0.2, 0.3)), Ecran(Point(0.4, 0.3)));
    QCoreApplication::processEvents();
    ASSERT_LT(qGray(D::curImage.pixel(premier)), qGray(photo_.pixel(premier))) << "the first stroke";
    ASSERT_TRUE(D::curImageGraphics) << "the brush keeps its painter between strokes";
    const QRgb teinte = D::curImage.pixel(premier);

    SecondTrait();
    EXPECT_LT(qGray(D::curImage.pixel(second)), qGray(photo_.pixel(second))) << "the second stroke";
    EXPECT_EQ(D::curImage.pixel(premier), teinte) << "the first stroke kept";
}

// The density (41010), saturation (41011) and sharpness (41012) brushes
// paint a white stroke towards the picture's "plus" version (lighter, greyer,
// softer) and a black one towards its "minus" version (darker, more colourful,
// sharper). Each kind strokes a band of its own on a photo of one-pixel
// stripes, which gives the sharpness versions an edge to work on.
TEST_F(BrushStrokeRoadTest, TheTonalBrushesPaintTowardsThePlusAndTheMinusVersions) {
    const QRgb sombre = qRgb(60, 90, 150), clair = qRgb(150, 180, 240);
    const double milieu = (qGray(sombre) + qGray(clair)) / 2.0;
    photo_ = QImage(kW, kH, QImage::Format_ARGB32);
    for (int x = 0; x < kW; ++x)
        for (int y = 0; y < kH; ++y) photo_.setPixel(x, y, x % 2 ? clair : sombre);
    OuvrirAuPinceau(photo_, QStringLiteral("rayures.png"));
    ASSERT_FALSE(HasFatalFailure());
    cadre_ = CadreObjet(D::ObjetCourant);
    const struct {
        int32_t commande, mode;
        const char* nom;
        double (*mesure)(QRgb p, double milieu); // grows from "plus" towards "minus"
    } cas[] = {
        {41010, 9, "density", [](QRgb p, double) { return -double(qGray(p)); }},
        {41011, 10, "saturation", [](QRgb p, double) { return double(QColor(p).hsvSaturation()); }},
        {41012, 11, "sharpness", [](QRgb p, double m) { return std::abs(qGray(p) - m); }},
    };
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].nom);
        Commande(cas[i].commande);
        ASSERT_EQ(D::ModePinceau, cas[i].mode);
        const double x = 0.1 + 0.3 * double(i);
        for (const int blanc : {255, 0}) {
            const double y = blanc ? 0.3 : 0.7;
            D::TaillePinceau = int32_t(std::lround(20 / D::EchelleImageX));
            D::DuretePinceau = 100;
            D::OpacitePinceau = 255;
            D::RougeRemplissage = D::VertRemplissage = D::BleuRemplissage = blanc;
            mod_Curseur::CreerBitmapCurseur();
            qbtest::Glisser(window->picDraw, Ecran(Point(x, y)), Ecran(Point(x + 0.15, y)));
            QCoreApplication::processEvents();
            QPoint p = PixelImage(Point(x + 0.07, y));
            p.setX(p.x() & ~1); // a dark stripe
            const double avant = cas[i].mesure(photo_.pixel(p), milieu);
            const double apres = cas[i].mesure(D::curImage.pixel(p), milieu);
            if (blanc) EXPECT_LT(apres, avant) << "the white stroke, towards the plus version";
            else EXPECT_GT(apres, avant) << "the black stroke, towards the minus version";
        }
    }
}

// A zoom step in the plain brush: once the view has settled, the brush's
// cached view of the canvas, which a stroke paints over, shows the picture at
// the new zoom.
TEST_F(BrushStrokeRoadTest, AZoomStepRebuildsTheBrushsCachedView) {
    OuvrirPhotoUnie();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(D::ModePinceau, 0);
    const QImage avant = D::VueImageEnCache.copy();
    Commande(command_ids::ZoomIn);
    ASSERT_TRUE(WaitFor([this] { return !window->TimerZoom.isActive() && !D::ActionEnCours; }));
    const QImage apres = D::VueImageEnCache.copy();
    EXPECT_NE(apres, avant);
    mod_BrosseSub::RedessinerCacheCanevas();
    EXPECT_EQ(apres, D::VueImageEnCache) << "the cached view made at the new zoom";
}

// A filter applied between two strokes: back at the brush, the cached view
// the next stroke paints over shows the filtered picture, not the view made
// at the stroke before.
TEST_F(BrushStrokeRoadTest, AStrokeAfterAFilterPaintsOverTheFilteredPicture) {
    PremierTrait();
    ASSERT_FALSE(HasFatalFailure());
    const QImage vueAvant = D::VueImageEnCache.copy();
    Commande(3903);
    Commande(40020);
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
    const QImage avantFiltre = D::curImage.copy();
    const QPoint de = Ecran(Point(0.5, 0.5));
    window->picDraw_MouseDown(pointer_input::BoutonGauche, 0, de.x(), de.y());
    window->picDraw_MouseMove(pointer_input::BoutonGauche, 0, de.x() + 200, de.y() - 100);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    window->picDraw_MouseUp(pointer_input::BoutonGauche, 0, de.x() + 200, de.y() - 100);
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
    ASSERT_NE(D::curImage, avantFiltre) << "the filter changed the picture";

    Commande(3901);
    ASSERT_EQ(D::SousModeOutil, tool_modes::RetouchePinceau);
    QCoreApplication::processEvents();
    const QImage vue = D::VueImageEnCache.copy();
    EXPECT_GT(PixelsDifferents(vue, vueAvant), 0);
    mod_BrosseSub::RedessinerCacheCanevas();
    EXPECT_EQ(PixelsDifferents(vue, D::VueImageEnCache), 0) << "the cached view made over the filtered picture";
}

// The image export reads the picture's file: started from picture mode, it
// first writes the stroke into that file, and the picture object's frame is
// measured again from its outline.
TEST_F(BrushStrokeRoadTest, AnImageExportFromPictureModeReadsThePictureWithTheStroke) {
    PremierTrait();
    ASSERT_FALSE(HasFatalFailure());
    const int k = D::ObjetCourant;
    const QPoint trait = PixelImage(Point(0.3, 0.3));
    ASSERT_NE(D::curImage.pixel(trait), photo_.pixel(trait)) << "the stroke";
    const float largeur = D::Objets[size_t(k)].Largeur;
    D::Objets[size_t(k)].Largeur = 1; // a frame its outline no longer matches

    ASSERT_NO_FATAL_FAILURE(LigneCommande(command_ids::ExportImage));
    const QImage lue = QImage(D::Objets[size_t(k)].FichierImage).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(lue.size(), D::curImage.size());
    EXPECT_EQ(lue.pixel(trait), D::curImage.pixel(trait));
    EXPECT_FLOAT_EQ(D::Objets[size_t(k)].Largeur, largeur) << "the frame measured again";
}

// The fade slider (3151) and its label (3155) show on the ribbon once a
// stroke has ended; the stroke faded and validated (3152) hides them again.
TEST_F(BrushStrokeRoadTest, TheFadeSliderShowsFromAStrokesEndToItsValidation) {
    const auto montres = [this] {
        window->CommandBars->UpdateBar(*window->CommandBars->Bar(mod_Chargement::BarreOptions));
        std::vector<bool> v;
        for (const int32_t id : {3151, 3155}) {
            const qb::CommandBarControl* c = window->CommandBars->FindControl(mod_Chargement::BarreOptions, id);
            v.push_back(c && c->Visible());
        }
        return v;
    };
    OuvrirPhotoUnie();
    ASSERT_FALSE(HasFatalFailure());
    PointeNoire(20);
    EXPECT_EQ(montres(), (std::vector<bool>{false, false})) << "before any stroke";
    qbtest::Glisser(window->picDraw, Ecran(Point(0.2, 0.3)), Ecran(Point(0.4, 0.3)));
    QCoreApplication::processEvents();
    EXPECT_EQ(montres(), (std::vector<bool>{true, true})) << "the stroke ended";
    EXPECT_TRUE(window->cnrAttenuation->isVisible());

    window->SliderAttenuation->MouseDown_();
    window->SliderAttenuation->SetPosition(50);
    window->SliderAttenuation->MouseUp_();
    QCoreApplication::processEvents();
    ASSERT_TRUE(vb::IsTrue(D::AttenuationEnAttente));
    // The commands wait for the fade preview of the release.
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    Commande(3152);
    EXPECT_EQ(montres(), (std::vector<bool>{false, false})) << "the stroke validated";
}

// The transparency brush (kind 2, variant 3, "opaque" off): while the stroke
// is under way the canvas shows, through the pixels it clears, what lies
// behind the picture, not the pixels the stroke cleared. A zoom step takes
// the view afresh once the first stroke has laid the panes out.
TEST_F(BrushStrokeRoadTest, TheTransparencyBrushShowsWhatLiesBehindThePictureDuringTheStroke) {
    PremierTrait();
    ASSERT_FALSE(HasFatalFailure());
    Commande(41053);
    ASSERT_EQ(D::ModePinceau, 2);
    ASSERT_EQ(D::VariantePinceau2, 3);
    D::Option3141 = vb::False;
    Commande(command_ids::ZoomOut);
    ASSERT_TRUE(WaitFor([this] { return !window->TimerZoom.isActive() && !D::ActionEnCours; }));
    cadre_ = CadreObjet(D::ObjetCourant);
    D::TaillePinceau = int32_t(std::lround(cadre_.W * 0.05));
    const QPoint de = Ecran(Point(0.2, 0.6)), a = Ecran(Point(0.6, 0.6)), milieu = Ecran(Point(0.4, 0.6));
    QTest::mouseMove(window->picDraw, de);
    QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, de);
    for (int i = 1; i <= 8; ++i) QTest::mouseMove(window->picDraw, de + (a - de) * i / 8);
    QCoreApplication::processEvents();
    ASSERT_EQ(qAlpha(D::curImage.pixel(PixelImage(Point(0.4, 0.6)))), 0) << "the stroke cleared the pixel";
    const QImage vue = mod_Tracer::ImagePresentee();
    ASSERT_TRUE(vue.rect().contains(milieu));
    ASSERT_FALSE(D::VueEnCache.isNull());
    EXPECT_EQ(QColor(vue.pixel(milieu)), QColor(D::VueEnCache.pixel(milieu))) << "what lies behind";
    EXPECT_NE(QColor(vue.pixel(milieu)), QColor(photo_.pixel(0, 0)));
    QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, a);
    QCoreApplication::processEvents();
}

// The correction brush's angle turns with a Ctrl or a Ctrl+Alt drag on the
// canvas, from the angle it had, by the horizontal travel; the release
// leaves the gesture and shows the new angle, in whole degrees, on the
// ribbon's angle slider.
TEST_F(BrushStrokeRoadTest, ACtrlDragTurnsTheCorrectionBrushAndTheSliderShowsItsAngle) {
    OuvrirPhotoUnie();
    ASSERT_FALSE(HasFatalFailure());
    Commande(41009);
    ASSERT_EQ(D::ModePinceau, 8);
    qb::Slider* curseur = frm_Controles::Instance()->SliderCorrecteurAngle;
    ASSERT_NE(curseur, nullptr);
    const struct {
        const char* nom;
        Qt::KeyboardModifiers touches;
        float depart;
    } cas[] = {{"Ctrl", Qt::ControlModifier, 0.5f}, {"Ctrl+Alt", Qt::ControlModifier | Qt::AltModifier, 1.0f}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        D::AngleCorrecteur = c.depart;
        const QPoint de = Ecran(Point(0.6, 0.5)), a = de - QPoint(20, 0);
        QTest::mouseMove(window->picDraw, de);
        QTest::mousePress(window->picDraw, Qt::LeftButton, c.touches, de);
        for (int i = 1; i <= 4; ++i) QTest::mouseMove(window->picDraw, de + (a - de) * i / 4);
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, c.touches, a);
        // The offscreen platform keeps the keys down for the events that follow.
        QTest::keyRelease(window->picDraw, Qt::Key_Control);
        if (c.touches & Qt::AltModifier) QTest::keyRelease(window->picDraw, Qt::Key_Alt);
        QCoreApplication::processEvents();
        // A pixel of travel turns it by 0.04 / zoom; the slider keeps whole
        // degrees, and the angle follows the slider.
        const double angle = double(D::AngleCorrecteur.load());
        EXPECT_NEAR(angle, c.depart + 0.04 * 20 / D::Zoom, 0.04 / D::Zoom + 0.02) << "turned from where it was";
        EXPECT_FALSE(vb::IsTrue(D::RotationCorrecteur)) << "the gesture ended";
        EXPECT_NEAR(curseur->Position(), angle * 180 / M_PI, 1e-3) << "the slider shows the angle";
    }
}

} // namespace
