// Text frames as the started window draws them: red while "transform text"
// (command 4024) is on, the state label and scale kept a moment after a
// resize, the outline while the position panel applies a value, and the other
// frames' tabs offered as drop targets while a tab is dragged.
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "document/mod_Creation.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_region.h"
#include "platform/spin_edit.h"
#include "support/canvas_gestures.h"
#include "support/text_road.h"
#include "support/window_fixture.h"
#include "ui/frm_Controles.h"
#include "ui/frm_LTWH.h"
#include "ui/state_ribbon.h"

#include <QImage>
#include <QTest>
#include <array>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;
using qbtest::Ecran;

class TextFramesRoadTest : public qbtest::TextRoadTest {
protected:
    void SetUp() override {
        qbtest::TextRoadTest::SetUp();
        window->resize(1200, 900);
        QCoreApplication::processEvents();
        qbtest::VueUnPourUn();
    }
    void ResetState() override {
        qbtest::TextRoadTest::ResetState();
        D::TypePoignee = 0;
        D::ModeOutil = 0;
        D::OptionsTransformation = {true, true};
        D::DeformerTexte = vb::False;
        D::MiseAEchelleTexte = vb::False;
        D::AfficherPoigneesFlot = vb::False;
        D::TexteDeplacerEnCours = D::TexteCouperEnCours = vb::False;
        // The last hover answer: a later test would outline that object in red.
        D::IndexSurvol = D::ObjetSurvole = 0;
    }
    void TearDown() override {
        frm_LTWH::Decharger();
        D::LTWHOuvert = vb::False;
        qbtest::TextRoadTest::TearDown();
    }
    void OutilSelection() {
        D::ModeOutil = tool_modes::OutilSelection;
        window->ChangeCommandBars(false, false);
    }
    static QImage Composer() {
        mod_CreerPathRegionBorder::CreerRegionsCadre();
        mod_Tracer::Redessiner(false);
        return D::GraphicsCanvas.Tampon().copy();
    }
    // The canvas pixels of the document rectangle whose colour passes `test`.
    static int Compter(const QImage& im, const QRectF& zone, bool (*test)(QColor)) {
        const QRect r(Ecran(zone.topLeft()), Ecran(zone.bottomRight()));
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += test(im.pixelColor(x, y));
        return n;
    }
    static bool Rouge(QColor c) { return c.red() - c.blue() > 60 && c.red() - c.green() > 60; }
    static bool Bleu(QColor c) { return c.blue() - c.red() > 60 && c.blue() - c.green() > 60; }
    static bool Encre(QColor c) { return c != QColor(Qt::white); }
    // A strip over the left edge of frame n, clear of its text.
    static QRectF BordGauche(int32_t n) {
        const ObjetDessin& o = D::Objets[size_t(n)];
        return QRectF(o.PointsCadre[0].X - 2, o.PointsCadre[1].Y - 40, 4, 30);
    }
    // The box above frame n where its state label goes.
    static QRectF Etiquette(int32_t n) {
        const ObjetDessin& o = D::Objets[size_t(n)];
        return QRectF(o.PointsCadre[0].X + 12, o.PointsCadre[0].Y - 33, 70, 14);
    }
};

} // namespace

TEST_F(TextFramesRoadTest, TransformTextDrawsTheTextFramesInRed) {
    const int32_t n = qbtest::CadreTexteArial(QStringLiteral("Hello"));
    D::Objets[size_t(n)].AvecBordure = vb::True;
    D::ObjetCourant = 0;
    // Off, on, off again: the frame follows the command each time.
    for (const bool rouge : {false, true, false}) {
        SCOPED_TRACE(rouge);
        if (rouge != vb::IsTrue(D::DeformerTexte)) Commande(4024);
        QCoreApplication::processEvents();
        ASSERT_EQ(vb::IsTrue(D::DeformerTexte), rouge);
        const QImage vue = Composer();
        EXPECT_EQ(Compter(vue, BordGauche(n), Rouge) > 0, rouge);
        EXPECT_EQ(Compter(vue, BordGauche(n), Bleu) > 0, !rouge);
    }
}

TEST_F(TextFramesRoadTest, AResizedTextKeepsItsScaleLabelAMomentAfterTheRelease) {
    const int32_t n = qbtest::CadreTexteArial(QStringLiteral("Hello"));
    Commande(4024);
    QCoreApplication::processEvents();
    ASSERT_TRUE(vb::IsTrue(D::DeformerTexte));
    OutilSelection();
    D::ObjetCourant = n;
    Composer();
    ASSERT_TRUE(D::RegionsPoignees[3]);
    const QPoint coin = Ecran(D::RegionsPoignees[3]->GetBounds().center());
    qbtest::Glisser(window->picDraw, coin, coin + QPoint(60, 20));
    ASSERT_FALSE(vb::IsTrue(D::SourisEnfoncee));
    ASSERT_NE(D::Objets[size_t(n)].ElementsMatrice[0], 1.0f) << "the text was scaled";
    // Released: the red label and the scale box are still there...
    EXPECT_GT(Compter(D::GraphicsCanvas.Tampon(), Etiquette(n), Rouge), 20);
    // ...until the scale timer ends them and redraws.
    frm_Controles* controles = frm_Controles::Instance();
    ASSERT_NE(controles, nullptr);
    ASSERT_TRUE(WaitFor([controles] { return !controles->TimerTextScale.isActive(); }, 3000));
    EXPECT_EQ(Compter(D::GraphicsCanvas.Tampon(), Etiquette(n), Rouge), 0);
}

TEST_F(TextFramesRoadTest, ThePositionPanelOutlinesTheTextAndHidesItsTabsWhileItApplies) {
    const int32_t n = qbtest::CadreTexteArial(QStringLiteral("Hello"));
    D::Objets[size_t(n)].AvecBordure = vb::False;
    D::Objets[size_t(n)].Selectionne = vb::True;
    D::AfficherPoigneesFlot = vb::True;
    OutilSelection();
    D::ObjetCourant = n;
    QImage vue = Composer();
    const auto onglet = [n] {
        const PointF p = D::Objets[size_t(n)].PointPoignee1;
        return QRectF(p.X - 2, p.Y - 2, 4, 4);
    };
    ASSERT_GT(Compter(vue, onglet(), Encre), 0) << "the current text's tabs";
    ASSERT_EQ(Compter(vue, BordGauche(n), Bleu), 0) << "no outline at rest";
    frm_LTWH::AfficherEnfant(window);
    frm_LTWH* panneau = frm_LTWH::Instance();
    ASSERT_NE(panneau, nullptr);
    // The value typed moves the frame 30 units right; the redraw made while
    // it applies is the one on the canvas until the regions are rebuilt.
    panneau->SpinX->SetValue(panneau->SpinX->Value() + 30);
    ASSERT_TRUE(panneau->TimerRegions.isActive());
    vue = D::GraphicsCanvas.Tampon().copy();
    EXPECT_GT(Compter(vue, BordGauche(n), Bleu), 0) << "the outline of a frame without border";
    EXPECT_EQ(Compter(vue, onglet(), Encre), 0) << "no tabs";
}

TEST_F(TextFramesRoadTest, DraggingATabShowsTheOtherFramesTabsAsDropTargets) {
    const int32_t a = qbtest::CadreTexteArial(QStringLiteral("Hello"));
    mod_Creation::CreerTexte(D::PageGauche + 100, D::PageHaut + 400, 300, 100);
    const int32_t b = int32_t(D::Objets.size()) - 1;
    ASSERT_GT(b, a);
    // No borders: only the tabs draw near the frames' corners.
    D::Objets[size_t(a)].AvecBordure = D::Objets[size_t(b)].AvecBordure = vb::False;
    D::AfficherPoigneesFlot = vb::True;
    OutilSelection();
    D::ObjetCourant = b;
    Composer(); // lays out the tabs of b
    ASSERT_NEAR(D::Objets[size_t(b)].PointPoignee1.Y, D::PageHaut + 400, 10);
    D::ObjetCourant = a;
    const auto onglets = [b] {
        const ObjetDessin& o = D::Objets[size_t(b)];
        return std::array<QRectF, 2>{QRectF(o.PointPoignee1.X - 2, o.PointPoignee1.Y - 2, 4, 4),
                                     QRectF(o.PointPoignee2.X - 2, o.PointPoignee2.Y - 2, 4, 4)};
    };
    QImage vue = Composer();
    for (const QRectF& r : onglets()) ASSERT_EQ(Compter(vue, r, Encre), 0) << "another frame's tabs at rest";

    // The top tab of the current frame pressed and dragged over empty page,
    // then brought back and released on itself, which passes nothing on.
    const ObjetDessin& source = D::Objets[size_t(a)];
    const QPoint tab = Ecran(source.RegionPoignee1->GetBounds().center());
    QTest::mouseMove(window->picDraw, tab);
    ASSERT_EQ(D::TypePoignee, PoigneeTexteDeplacer);
    QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, tab);
    QTest::mouseMove(window->picDraw, tab + QPoint(300, 200));
    vue = Composer();
    for (const QRectF& r : onglets()) EXPECT_GT(Compter(vue, r, Encre), 0) << "a drop target";
    QTest::mouseMove(window->picDraw, tab);
    QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, tab);
    vue = Composer();
    for (const QRectF& r : onglets()) EXPECT_EQ(Compter(vue, r, Encre), 0) << "the drag is over";
}
