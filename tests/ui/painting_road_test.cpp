// The road of painting on a picture in the started window: the clone stamp
// chosen, a source Alt-clicked and a stroke dragged; the stroke undone and
// redone; the eraser taking part of it back to the picture as it was at
// entry; the picture mode left, the project saved and reopened; the
// eraser's steps over a flat picture leaving the canvas as a redraw shows it.
#include "brushes/brush_view.h"
#include "brushes/state_brushes.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/mod_Fichier.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "support/canvas_gestures.h"
#include "support/picture_fixtures.h"
#include "support/filter_road.h"
#include "ui/frm_Accueil.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"
#include "ui/tool_switch.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

namespace D = mod_Declaration;
using qbtest::CadreObjet;
using qbtest::Ecran;

class PaintingRoadTest : public FilterRoadTest {
protected:
    // A document point at fractions of the picture's frame.
    QPointF Point(double fx, double fy) const { return {cadre_.L + cadre_.W * fx, cadre_.T + cadre_.H * fy}; }
    // The picture pixel under a document point.
    QPoint PixelImage(QPointF p) const {
        return QPoint(int((p.x() - cadre_.L) / cadre_.W * kW), int((p.y() - cadre_.T) / cadre_.H * kH));
    }
    void Glisser(QPointF de, QPointF a, Qt::KeyboardModifiers touches = Qt::NoModifier) {
        QTest::mouseMove(window->picDraw, Ecran(de));
        QTest::mousePress(window->picDraw, Qt::LeftButton, touches, Ecran(de));
        for (int i = 1; i <= 8; ++i) QTest::mouseMove(window->picDraw, Ecran(de + (a - de) * i / 8.0));
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, touches, Ecran(a));
        QCoreApplication::processEvents();
    }

    static constexpr int kW = 120, kH = 80;
    qbtest::Cadre cadre_{};
};

// The eraser dragged over a flat picture: the canvas shows what a whole
// redraw shows, with no trace of the view under the picture along the edges
// of its steps.
TEST_F(PaintingRoadTest, TheErasersStepsLeaveNoTraceOfTheViewUnderThePicture) {
    QImage photo(kW, kH, QImage::Format_ARGB32);
    photo.fill(qRgb(240, 200, 40));
    OuvrirEnRetouche(photo, QStringLiteral("photo.png"));
    ASSERT_FALSE(HasFatalFailure());
    cadre_ = CadreObjet(D::ObjetCourant);
    D::DuretePinceau = 100;
    Commande(3904);
    ASSERT_EQ(D::SousModeOutil, tool_modes::RetouchePinceauSimple);
    D::TaillePinceau = int32_t(std::lround(cadre_.W * 0.15));
    Glisser(Point(0.3, 0.2), Point(0.6, 0.8));
    const QImage vue = mod_Tracer::ImagePresentee().convertToFormat(QImage::Format_ARGB32);
    mod_Tracer::RedessinerImage();
    const QImage refaite = mod_Tracer::ImagePresentee().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(vue.size(), refaite.size());
    // A level of difference is the rounding of the picture's scaling.
    const auto ecart = [](QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    };
    int traces = 0;
    for (int y = 0; y < vue.height(); ++y)
        for (int x = 0; x < vue.width(); ++x) traces += ecart(vue.pixel(x, y), refaite.pixel(x, y)) > 2 ? 1 : 0;
    EXPECT_EQ(traces, 0);
}

TEST_F(PaintingRoadTest, CloneAStrokeUndoItRedoItEraseItPartlySaveAndReopen) {
    const QImage photo = qbtest::MotifCouleurs(kW, kH);
    OuvrirEnRetouche(photo, QStringLiteral("photo.png"));
    ASSERT_FALSE(HasFatalFailure());
    const int k = D::ObjetCourant;
    cadre_ = CadreObjet(k);
    Commande(3901);
    Commande(41006);
    ASSERT_EQ(D::SousModeOutil, tool_modes::RetouchePinceau);
    ASSERT_EQ(D::ModePinceau, 5);
    D::OpacitePinceau = 255;
    D::TaillePinceau = int32_t(std::lround(cadre_.W * 0.06));

    // The source in the red quarter, Alt-clicked; a stroke across the yellow one.
    const QPointF source = Point(0.25, 0.25);
    QTest::mouseMove(window->picDraw, Ecran(source));
    QTest::mouseClick(window->picDraw, Qt::LeftButton, Qt::AltModifier, Ecran(source));
    QCoreApplication::processEvents();
    ASSERT_EQ(D::SourceCloneChoisie, vb::True);
    const QImage avant = D::curImage.copy();
    Glisser(Point(0.55, 0.75), Point(0.8, 0.75));
    const QImage apres = D::curImage.copy();
    ASSERT_NE(apres, avant);
    // Under the stroke the source's pixels, displaced; nothing changed away from it.
    const QPoint decalage = PixelImage(Point(0.55, 0.75)) - PixelImage(source);
    const double rayon = (D::TaillePinceau / 2.0 + 2) * kW / cadre_.W;
    const QPoint debut = PixelImage(Point(0.55, 0.75)), fin = PixelImage(Point(0.8, 0.75));
    int changes = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (apres.pixel(x, y) == avant.pixel(x, y)) continue;
            ++changes;
            const double dx = x < debut.x() ? debut.x() - x : x > fin.x() ? x - fin.x() : 0;
            ASSERT_LE(std::hypot(dx, y - debut.y()), rayon + 1) << x << "," << y;
            const QPoint s(x - decalage.x(), y - decalage.y());
            ASSERT_TRUE(QRect(0, 0, kW, kH).contains(s));
            EXPECT_EQ(apres.pixel(x, y), avant.pixel(s)) << x << "," << y;
        }
    EXPECT_GT(changes, 20);
    const QPoint milieu = PixelImage(Point(0.62, 0.75));
    EXPECT_EQ(apres.pixel(milieu), photo.pixel(20, 20)) << "the red of the source";

    QTest::keyClick(window->picDraw, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(D::curImage, avant);
    QTest::keyClick(window->picDraw, Qt::Key_Y, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(D::curImage, apres);

    // The eraser across the stroke's right part: back to the picture at entry
    // (a hard tip, which the eraser's entry builds, restores it exactly).
    D::DuretePinceau = 100;
    Commande(3904);
    ASSERT_EQ(D::SousModeOutil, tool_modes::RetouchePinceauSimple);
    D::TaillePinceau = int32_t(std::lround(cadre_.W * 0.15));
    Glisser(Point(0.75, 0.55), Point(0.75, 0.95));
    const QPoint efface = PixelImage(Point(0.75, 0.75));
    EXPECT_EQ(D::curImage.pixel(efface), photo.pixel(efface)) << "erased to the picture at entry";
    EXPECT_EQ(D::curImage.pixel(milieu), photo.pixel(20, 20)) << "the stroke's left part stays";

    // Leaving the picture mode commits it; the saved project reopens with it.
    qb::CommandBarControl* selection = window->CommandBars->FindControl(5, 2000);
    ASSERT_NE(selection, nullptr);
    selection->Execute();
    QCoreApplication::processEvents();
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilSelection);
    const QString projet = home.root() + "/peinture.qbt";
    script.answerFile(projet);
    QTest::keyClick(window->picDraw, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(QFileInfo::exists(projet));
    RouvrirSurPlace(projet);
    const QImage rouverte(D::Objets[size_t(k)].FichierImage);
    ASSERT_EQ(rouverte.size(), photo.size());
    EXPECT_EQ(rouverte.pixel(milieu), photo.pixel(20, 20));
    EXPECT_EQ(rouverte.pixel(efface), photo.pixel(efface));
}

} // namespace
