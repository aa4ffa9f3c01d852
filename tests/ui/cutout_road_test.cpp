// The road of the cut-out tool in the started window: a red disc on white
// selected with a colour click, grown and shrunk back, made transparent,
// undone and redone, turned into a vector shape, then the picture left, the
// project saved and reopened with the cut and the shape in it; and a black
// ring traced into one shape by the vectorisation window, then undone; a
// filter kept to the selection previewed inside it while dragged; the
// brush chosen after a zoom step in the cut-out shows its strokes; a
// transparency fill after a colour click shows the checkerboard; a
// selection left behind keeps the filters to it only until the cut-out is
// entered again.
#include "brushes/mod_Curseur.h"
#include "canvas/input/pointer_input.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/mod_Fichier.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "filters/filter_frame.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filters.h"
#include "platform/command_bars.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/tool_switch.h"
#include "vector/frm_Trace.h"
#include "vector/mod_Combine.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;
using qbtest::CadreObjet;
using qbtest::Ecran;

constexpr int LargeurPhoto = 640, HauteurPhoto = 480;
constexpr QPoint CentreDisque(320, 240);
constexpr int RayonDisque = 80;

QImage DisqueRouge() {
    QImage image(LargeurPhoto, HauteurPhoto, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(CentreDisque, RayonDisque, RayonDisque);
    return image;
}

class CutOutRoadTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        window->resize(1600, 1000);
        QCoreApplication::processEvents();
    }
    void Touche(Qt::Key touche, Qt::KeyboardModifiers m) {
        QTest::keyClick(window->picDraw, touche, m);
        QCoreApplication::processEvents();
    }
    void Clic(QPointF document) {
        const QPoint p = Ecran(document);
        QTest::mouseMove(window->picDraw, p);
        QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, p);
        QCoreApplication::processEvents();
    }
    // The disc photo dropped on the page and opened in the cut-out sub-mode;
    // the picture object's index.
    int32_t OuvrirEnDetourage() {
        const QString fichier = home.root() + "/disque.png";
        EXPECT_TRUE(DisqueRouge().save(fichier));
        window->picDraw_OLEDragDrop(QStringList{fichier});
        const int32_t k = D::ObjetCourant;
        EXPECT_GT(k, 0);
        auto* onglets = window->findChild<QTabBar*>(QStringLiteral("ribbonTabs"));
        EXPECT_NE(onglets, nullptr);
        if (!onglets) return k;
        QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(tool_switch::OngletRetouche).center());
        QCoreApplication::processEvents();
        EXPECT_EQ(D::ModeOutil, OutilRetouche);
        Commande(3905);
        EXPECT_EQ(D::SousModeOutil, RetoucheDetourage);
        return k;
    }
    // The document point over picture pixel (x, y) of the disc photo, in
    // its frame as dropped.
    static QPointF SurPhoto(const qbtest::Cadre& cadre, QPointF pixel) {
        return QPointF(cadre.L + cadre.W * pixel.x() / LargeurPhoto, cadre.T + cadre.H * pixel.y() / HauteurPhoto);
    }
    // The presented canvas pixel over a document point.
    static QRgb Canevas(QPointF document) { return mod_Tracer::ImagePresentee().pixel(Ecran(document)); }
    static int Choisis() {
        int n = 0;
        for (size_t i = 0; i < D::DataMask.size(); i += 4) n += D::DataMask[i] == 255;
        return n;
    }
    // The mask cell over picture pixel (x, y).
    static bool Choisi(int x, int y) {
        const int cx = x * D::LargeurApercu / LargeurPhoto, cy = y * D::HauteurApercu / HauteurPhoto;
        return D::DataMask[4 * (size_t(cy) * size_t(D::LargeurApercu) + size_t(cx))] == 255;
    }
    // A black ring dropped on the page, the ribbon's vectorisation command,
    // and the canvas press that takes the colour (white, off the ring) and
    // opens the window; null when it did not open.
    frm_Trace* OuvrirTraceSurAnneau();
    // The traced shapes on the page.
    static int Traces() {
        int n = 0;
        for (const ObjetDessin& o : D::Objets) n += vb::IsTrue(o.Utilise) && o.Nom.startsWith("Trace G ");
        return n;
    }
};

TEST_F(CutOutRoadTest, ColourClickGrowShrinkCutUndoVectoriseAndSave) {
    const int32_t k = OuvrirEnDetourage();
    const qbtest::Cadre cadre = CadreObjet(k);

    // 1. Colour click, tolerance 30, a click in the disc.
    Commande(42002);
    ASSERT_EQ(D::ModeDetourage, 1);
    D::ToleranceDetourage = 30;
    ASSERT_GT(D::LargeurApercu, 0);
    const auto document = [&](double x, double y) {
        return QPointF(cadre.L + cadre.W * x / LargeurPhoto, cadre.T + cadre.H * y / HauteurPhoto);
    };
    Clic(document(CentreDisque.x() + 0.5, CentreDisque.y() + 0.5));
    // The smoothed copy the click compares in softens the disc's rim by a
    // few pixels: the mask covers the disc up to them and nothing beyond.
    for (const QPoint& d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        const QPoint dedans = CentreDisque + d * (RayonDisque - 4), dehors = CentreDisque + d * (RayonDisque + 4);
        EXPECT_TRUE(Choisi(dedans.x(), dedans.y())) << dedans.x() << "," << dedans.y();
        EXPECT_FALSE(Choisi(dehors.x(), dehors.y())) << dehors.x() << "," << dehors.y();
    }
    EXPECT_TRUE(Choisi(CentreDisque.x(), CentreDisque.y()));
    EXPECT_FALSE(Choisi(20, 20));
    EXPECT_EQ(D::SelectionPixelsActive, vb::True);

    // 2. Grow, then shrink: the same size again.
    const int choisis = Choisis();
    Commande(3421);
    EXPECT_GT(Choisis(), choisis);
    Commande(3420);
    EXPECT_EQ(Choisis(), choisis);

    // 3. To transparency, undone and redone.
    Commande(3434);
    EXPECT_EQ(qAlpha(D::curImage.pixel(CentreDisque)), 0);
    EXPECT_EQ(qAlpha(D::curImage.pixel(20, 20)), 255);
    Touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(qAlpha(D::curImage.pixel(CentreDisque)), 255);
    Touche(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(qAlpha(D::curImage.pixel(CentreDisque)), 0);

    // 4. To vector: one path object around the disc.
    const size_t objets = D::Objets.size();
    Commande(3433);
    ASSERT_EQ(D::Objets.size(), objets + 1);
    const ObjetDessin& forme = D::Objets.back();
    EXPECT_EQ(forme.TypeObjet, 1);
    ASSERT_GE(forme.Noeuds.size(), 3u);
    const QPointF centre = document(CentreDisque.x(), CentreDisque.y());
    const double rayon = cadre.W * RayonDisque / LargeurPhoto;
    for (const NoeudChemin& n : forme.Noeuds) {
        const double d = std::hypot(n.Debut().X - centre.x(), n.Debut().Y - centre.y());
        EXPECT_NEAR(d, rayon, rayon * 0.1);
    }
    EXPECT_EQ(D::NombreFormesDetourees, 1);
    EXPECT_EQ(D::RestreindreSelection, vb::True);
    const size_t noeuds = forme.Noeuds.size();
    const int32_t indexForme = int32_t(D::Objets.size()) - 1;

    // 5. Leave the picture, save, reopen: the cut and the shape are there.
    Commande(2000);
    ASSERT_EQ(D::ModeOutil, OutilSelection);
    const QString projet = home.root() + "/detourage.qbt";
    script.answerFile(projet);
    Touche(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo::exists(projet));
    RouvrirSurPlace(projet);
    ASSERT_GT(int32_t(D::Objets.size()), indexForme);
    const QImage relu(D::Objets[size_t(k)].FichierImage);
    ASSERT_FALSE(relu.isNull());
    EXPECT_EQ(qAlpha(relu.pixel(CentreDisque)), 0);
    EXPECT_EQ(qAlpha(relu.pixel(20, 20)), 255);
    EXPECT_EQ(D::Objets[size_t(indexForme)].TypeObjet, 1);
    EXPECT_EQ(D::Objets[size_t(indexForme)].Noeuds.size(), noeuds);
}

TEST_F(CutOutRoadTest, BrushPressWithoutMoveKeepsTheMaskAndNewModeClearsIt) {
    const int32_t k = OuvrirEnDetourage();
    const qbtest::Cadre cadre = CadreObjet(k);
    const QPointF centre(cadre.L + cadre.W / 2, cadre.T + cadre.H / 2);
    Commande(42002);
    Clic(centre);
    const int choisis = Choisis();
    ASSERT_GT(choisis, 0);
    Commande(42001);
    ASSERT_EQ(D::ModeDetourage, 0);
    Clic(centre + QPointF(cadre.W / 4, 0));
    EXPECT_EQ(Choisis(), choisis) << "adding: the press alone paints nothing";
    Commande(3440);
    ASSERT_EQ(D::ModePinceauSelection, 0);
    Clic(centre + QPointF(cadre.W / 4, 0));
    EXPECT_EQ(Choisis(), 0) << "new: the press empties the selection";
    EXPECT_TRUE(D::ImageSelection.isNull());
}

TEST_F(CutOutRoadTest, TheVectorisationWindowTracesABlackRingIntoOneShapeThatUndoRemoves) {
    frm_Trace* trace = OuvrirTraceSurAnneau();
    ASSERT_NE(trace, nullptr);

    const size_t objets = D::Objets.size();
    trace->cmdTracer->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(D::Objets.size(), objets + 1);
    const ObjetDessin& forme = D::Objets.back();
    int figures = 0;
    for (const NoeudChemin& n : forme.Noeuds) figures += vb::IsTrue(n.DebutFigure);
    EXPECT_EQ(figures, 2) << "the ring's outer and inner contours";
    EXPECT_EQ(D::ObjetCourant, int32_t(objets));
    EXPECT_FALSE(trace->cmdTracer->isEnabled());
    EXPECT_EQ(D::CouleurRemplissage, 0xB4B4B4u);

    Touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Traces(), 0) << "undo removes the traced shape";
    trace->close();
    EXPECT_EQ(script.unexpected(), 0);
}

// Escape pressed in the window while it traces stops the run; what was made
// stays, unselected, and the run still takes its undo snapshot.
TEST_F(CutOutRoadTest, EscapeWhileTracingKeepsWhatWasMadeAndItsUndoStep) {
    frm_Trace* trace = OuvrirTraceSurAnneau();
    ASSERT_NE(trace, nullptr);
    const int32_t etats = D::DernierEtat;
    int passes = 0;
    // The run lets events through at every row; the user's Escape arrives at
    // the tenth.
    mod_Combine::CrochetEvenements() = [&] {
        if (++passes == 10) QTest::keyClick(trace, Qt::Key_Escape);
    };
    trace->cmdTracer->click();
    mod_Combine::CrochetEvenements() = nullptr;
    QCoreApplication::processEvents();
    ASSERT_GE(passes, 10);
    EXPECT_EQ(D::DernierEtat, etats + 1) << "one undo snapshot";
    for (const ObjetDessin& o : D::Objets) {
        if (o.Nom.startsWith("Trace G ")) {
            EXPECT_FALSE(vb::IsTrue(o.Selectionne));
        }
    }
    Touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Traces(), 0);
    trace->close();
    EXPECT_EQ(script.unexpected(), 0);
}

frm_Trace* CutOutRoadTest::OuvrirTraceSurAnneau() {
    // A fresh start of the program: no mode left from a picture edit of the
    // window before.
    D::ModeOutilPrecedent = OutilSelection;
    QImage anneau(LargeurPhoto, HauteurPhoto, QImage::Format_ARGB32);
    anneau.fill(Qt::white);
    {
        QPainter p(&anneau);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 40));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(CentreDisque, RayonDisque, RayonDisque);
    }
    const QString fichier = home.root() + "/anneau.png";
    EXPECT_TRUE(anneau.save(fichier));
    window->picDraw_OLEDragDrop(QStringList{fichier});
    const int32_t k = D::ObjetCourant;
    if (k <= 0) return nullptr;
    const qbtest::Cadre cadre = CadreObjet(k);
    Commande(command_ids::Vectorise);
    EXPECT_EQ(D::PipetteTrace, vb::True);
    Clic(QPointF(cadre.L + cadre.W / 20, cadre.T + cadre.H / 20));
    frm_Trace* trace = frm_Trace::Instance();
    if (!trace) return nullptr;
    EXPECT_EQ(trace->Couleur(), 0xFFFFFFu);
    EXPECT_TRUE(trace->chkInverser->isChecked());
    EXPECT_TRUE(trace->cmdTracer->isEnabled());
    return trace;
}

// Brightness dragged on the picture while the filters keep to the cut-out
// selection: the reduced preview changes inside the selection, live, and
// nowhere else (its selection mask is made at the preview's size).
TEST_F(CutOutRoadTest, AFilterKeptToTheSelectionIsPreviewedInsideItWhileDragged) {
    const int32_t k = OuvrirEnDetourage();
    const qbtest::Cadre cadre = CadreObjet(k);
    Commande(42002);
    D::ToleranceDetourage = 30;
    const auto document = [&](QPoint p) {
        return QPointF(cadre.L + cadre.W * (p.x() + 0.5) / LargeurPhoto,
                       cadre.T + cadre.H * (p.y() + 0.5) / HauteurPhoto);
    };
    Clic(document(CentreDisque));
    Commande(3903);
    Commande(40020);
    ASSERT_EQ(D::RestreindreSelection, vb::True);
    mod_Filtre::DefinirDonneesGamma();
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
    const QImage avant = D::sImage.copy();
    ASSERT_FALSE(avant.isNull());
    const auto reduit = [&](QPoint p) {
        return QPoint(p.x() * avant.width() / LargeurPhoto, p.y() * avant.height() / HauteurPhoto);
    };
    const QPoint e = Ecran(document(CentreDisque));
    window->picDraw_MouseDown(pointer_input::BoutonGauche, 0, float(e.x()), float(e.y()));
    ASSERT_EQ(D::ApercuRapide, vb::True);
    window->picDraw_MouseMove(pointer_input::BoutonGauche, 0, float(e.x()), float(e.y() - 150));
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    ASSERT_GT(D::Brillance.load(), 0);
    EXPECT_NE(D::sImage.pixel(reduit(CentreDisque)), avant.pixel(reduit(CentreDisque))) << "inside the selection";
    EXPECT_EQ(D::sImage.pixel(reduit(QPoint(20, 20))), avant.pixel(reduit(QPoint(20, 20)))) << "outside it";
    window->picDraw_MouseUp(pointer_input::BoutonGauche, 0, float(e.x()), float(e.y() - 150));
    ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
}

// A selection traced in the cut-out keeps the filters (and the blend, which
// asks the same) to it once the cut-out is left; entering the cut-out again
// shows no outline any more, and from then on nothing keeps to it, whether
// its empty selection is cleared or not, until a new one is traced and left.
struct EtapeDetourage {
    const char* nom;
    bool clicDansLeDisque; // a colour click on the disc first
    int32_t commande;
    int32_t sousMode;
    int32_t selectionSeule; // -1: the filters change only the selected pixels
};

TEST_F(CutOutRoadTest, FiltersKeepToTheSelectionOnlyUntilTheCutOutIsEnteredAgain) {
    const int32_t k = OuvrirEnDetourage();
    const qbtest::Cadre cadre = CadreObjet(k);
    Commande(42002);
    D::ToleranceDetourage = 30;
    const QPointF disque = SurPhoto(cadre, QPointF(CentreDisque) + QPointF(0.5, 0.5));
    const EtapeDetourage route[] = {
        {"the disc selected, the cut-out left for the filters", true, 3903, RetoucheFiltre, -1},
        {"the cut-out entered again", false, 3905, RetoucheDetourage, 0},
        {"its selection cleared", false, 3462, RetoucheDetourage, 0},
        {"the filters again", false, 3903, RetoucheFiltre, 0},
        {"the cut-out entered once more", false, 3905, RetoucheDetourage, 0},
        {"the disc selected anew, the cut-out left", true, 3903, RetoucheFiltre, -1},
    };
    for (const EtapeDetourage& e : route) {
        SCOPED_TRACE(e.nom);
        if (e.clicDansLeDisque) {
            Commande(42002);
            Clic(disque);
            ASSERT_TRUE(Choisi(CentreDisque.x(), CentreDisque.y()));
        }
        Commande(e.commande);
        ASSERT_TRUE(WaitFor([&] { return !D::ActionEnCours && !window->TimerFiltre.isActive(); }));
        ASSERT_EQ(D::SousModeOutil, e.sousMode);
        EXPECT_EQ(filter_frame::SelectionSeule(), e.selectionSeule);
        if (e.sousMode == RetoucheDetourage) {
            EXPECT_TRUE(D::ImageSelection.isNull()) << "no outline is shown";
        }
    }
}

// After a zoom step in the cut-out sub-mode, the brush chosen next shows its
// strokes: the view's texture the zoom made, with the selection drawn over
// the picture, must not outlive the sub-mode.
TEST_F(CutOutRoadTest, TheBrushChosenAfterAZoomedCutOutShowsItsStroke) {
    const int32_t k = OuvrirEnDetourage();
    Commande(42001);
    ASSERT_EQ(D::ModeDetourage, 0);
    const qbtest::Cadre cadre = CadreObjet(k);
    qbtest::Glisser(window->picDraw, Ecran(SurPhoto(cadre, {60, 400})), Ecran(SurPhoto(cadre, {200, 400})));
    QCoreApplication::processEvents();
    ASSERT_GT(Choisis(), 0);
    Commande(command_ids::ZoomOut);
    ASSERT_TRUE(WaitFor([this] { return !window->TimerZoom.isActive() && !D::ActionEnCours; }));
    Commande(3461);
    Commande(3901);
    Commande(41020);
    ASSERT_EQ(D::SousModeOutil, RetouchePinceau);
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    // A hard black tip across the white top of the photo, inside the
    // inverted selection.
    D::TaillePinceau = int32_t(std::lround(20 / D::EchelleImageX));
    D::DuretePinceau = 100;
    D::OpacitePinceau = 255;
    D::RougeRemplissage = D::VertRemplissage = D::BleuRemplissage = 0;
    mod_Curseur::CreerBitmapCurseur();
    const QPoint peint(320, 60);
    const QRgb avant = Canevas(SurPhoto(cadre, peint));
    qbtest::Glisser(window->picDraw, Ecran(SurPhoto(cadre, {240, 60})), Ecran(SurPhoto(cadre, {400, 60})));
    QCoreApplication::processEvents();
    ASSERT_LT(qGray(D::curImage.pixel(peint)), 128) << "the stroke is painted";
    EXPECT_NE(Canevas(SurPhoto(cadre, peint)), avant) << "and shown";
    EXPECT_LT(qGray(Canevas(SurPhoto(cadre, peint))), 128);
}

// A transparency fill made inside a cut-out selection shows the checkerboard
// where the picture went, whether the canvas menu's entry or the fill tool
// makes it: the view the cut-out's press made holds the picture as it was.
struct RemplissageTransparent {
    const char* nom;
    bool parLeMenu; // the canvas menu's entry, else the fill tool's click
    friend void PrintTo(const RemplissageTransparent& c, std::ostream* os) { *os << c.nom; }
};

class CutOutTransparencyFillTest : public CutOutRoadTest,
                                   public ::testing::WithParamInterface<RemplissageTransparent> {};

TEST_P(CutOutTransparencyFillTest, ShowsTheCheckerboardWhereThePictureWent) {
    SCOPED_TRACE(GetParam().nom);
    const int32_t k = OuvrirEnDetourage();
    const qbtest::Cadre cadre = CadreObjet(k);
    Commande(42002);
    D::ToleranceDetourage = 30;
    const QPointF centre = SurPhoto(cadre, QPointF(CentreDisque) + QPointF(0.5, 0.5));
    Clic(centre);
    ASSERT_TRUE(Choisi(CentreDisque.x(), CentreDisque.y()));
    // The checkerboard behind a see-through picture is black and white.
    const auto damier = [](QRgb c) { return c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255); };
    ASSERT_FALSE(damier(Canevas(centre))) << "the disc shows";
    if (GetParam().parLeMenu) {
        int entrees = 0;
        window->ChoixMenu = [&](QMenu& menu) {
            entrees = int(menu.actions().size());
            if (entrees == 2) menu.actions().back()->trigger(); // 2050, then the transparency fill
        };
        const QPoint p = Ecran(centre);
        QTest::mousePress(window->picDraw, Qt::RightButton, Qt::NoModifier, p);
        QTest::mouseRelease(window->picDraw, Qt::RightButton, Qt::NoModifier, p);
        QCoreApplication::processEvents();
        window->ChoixMenu = nullptr;
        ASSERT_EQ(entrees, 2);
    } else {
        Commande(3917);
        ASSERT_EQ(D::SousModeOutil, RetoucheMotif);
        Commande(3713);
        Clic(centre);
    }
    ASSERT_TRUE(WaitFor([] { return !D::ActionEnCours; }));
    ASSERT_EQ(qAlpha(D::curImage.pixel(CentreDisque)), 0) << "the fill is made";
    EXPECT_TRUE(damier(Canevas(centre))) << std::hex << Canevas(centre);
}

INSTANTIATE_TEST_SUITE_P(Chemins, CutOutTransparencyFillTest,
                         ::testing::Values(RemplissageTransparent{"the canvas menu", true},
                                           RemplissageTransparent{"the fill tool", false}),
                         [](const auto& info) { return std::string(info.param.parLeMenu ? "Menu" : "FillTool"); });

} // namespace
