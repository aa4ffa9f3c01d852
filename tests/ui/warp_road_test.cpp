// The road of warping a photo in the started window: the warp brush pushes a
// red dot along a drag, a restore stroke brings it back, the reset shows the
// captured picture, Ctrl+Z takes the last stroke back; the round
// transparency brush drags a transparent band; the picture mode left, the
// project saved and reopened with both.
#include "brushes/mod_Brosse.h"
#include "brushes/state_brushes.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/mod_Fichier.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "support/canvas_gestures.h"
#include "support/filter_road.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace D = mod_Declaration;
using qbtest::CadreObjet;
using qbtest::Ecran;

class WarpRoadTest : public FilterRoadTest {
protected:
    // The document point over a picture pixel.
    QPointF Point(QPointF pixel) const {
        return {cadre_.L + pixel.x() / kW * cadre_.W, cadre_.T + pixel.y() / kH * cadre_.H};
    }
    void Glisser(QPointF de, QPointF a, int pas = 15) {
        QTest::mouseMove(window->picDraw, Ecran(Point(de)));
        QTest::mousePress(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran(Point(de)));
        for (int i = 1; i <= pas; ++i) QTest::mouseMove(window->picDraw, Ecran(Point(de + (a - de) * i / double(pas))));
        QTest::mouseRelease(window->picDraw, Qt::LeftButton, Qt::NoModifier, Ecran(Point(a)));
        QCoreApplication::processEvents();
    }
    static bool Rouge(QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60; }
    // The red pixels of row 100 right of the dot's column.
    static int RougesADroite(const QImage& image) {
        int n = 0;
        for (int x = 101; x < 160; ++x) n += Rouge(image.pixel(x, 100)) ? 1 : 0;
        return n;
    }

    static constexpr int kW = 400, kH = 300;
    qbtest::Cadre cadre_{};
};

TEST_F(WarpRoadTest, PushRestoreResetUndoTransparentBandSaveAndReopen) {
    QImage photo(kW, kH, QImage::Format_ARGB32);
    photo.fill(qRgba(255, 255, 255, 255));
    photo.setPixel(100, 100, qRgba(255, 0, 0, 255));
    OuvrirEnRetouche(photo, QStringLiteral("photo.png"));
    ASSERT_FALSE(HasFatalFailure());
    const int k = D::ObjetCourant;
    cadre_ = CadreObjet(k);
    D::RayonPinceau = 20;
    D::TaillePinceau = 40;
    Commande(3901);
    Commande(41007);
    ASSERT_EQ(D::ModePinceau, 6);
    ASSERT_EQ(D::ModeWarp, 0);
    ASSERT_EQ(D::ForceWarp, 3);
    ASSERT_GT(Ecran(Point({100, 100})).x(), 100) << "steps near the canvas's left edge leave the field alone";
    ASSERT_FALSE(D::DataWarp.empty());

    // Push: red pixels now lie along the drag, right of the dot.
    Glisser({100, 100}, {130, 100});
    const QImage pousse = D::curImage.copy();
    EXPECT_GT(RougesADroite(pousse), 0);

    // Restore over the place brings back the captured pixel.
    // (the mode list and the strength strip's release rebuild the tables so)
    D::ModeWarp = 5;
    D::ForceWarp = 10;
    mod_Brosse::PreparerTampon(false);
    Glisser({95, 100}, {135, 100}, 40);
    Glisser({135, 100}, {95, 100}, 40);
    EXPECT_TRUE(Rouge(D::curImage.pixel(100, 100)));

    // Ctrl+Z: the picture as before the last stroke, a push downwards.
    D::ModeWarp = 0;
    D::ForceWarp = 3;
    mod_Brosse::PreparerTampon(false);
    const QImage avantDernier = D::curImage.copy();
    Glisser({100, 100}, {100, 130});
    ASSERT_NE(D::curImage, avantDernier);
    QTest::keyClick(window->picDraw, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(D::curImage, avantDernier);

    // The reset shows the captured source: the undo captured the picture again.
    Glisser({100, 100}, {130, 100});
    ASSERT_NE(D::curImage, avantDernier);
    Commande(3113);
    EXPECT_EQ(D::curImage, avantDernier);
    Glisser({100, 100}, {130, 100});
    const QImage warpee = D::curImage.copy();
    ASSERT_GT(RougesADroite(warpee), 0);

    // The round transparency brush, "opaque" off: a band of alpha 0.
    Commande(41053);
    ASSERT_EQ(D::ModePinceau, 2);
    ASSERT_EQ(D::VariantePinceau2, 3);
    D::Option3141 = vb::False;
    D::TaillePinceau = int32_t(std::lround(cadre_.W * 0.05));
    Glisser({40, 250}, {360, 250});
    for (int x = 60; x < 340; x += 20) EXPECT_EQ(qAlpha(D::curImage.pixel(x, 250)), 0) << x;
    EXPECT_EQ(qAlpha(D::curImage.pixel(200, 150)), 255);
    const QImage finale = D::curImage.copy();

    // Leaving commits the picture; the saved project reopens with it.
    qb::CommandBarControl* selection = window->CommandBars->FindControl(5, 2000);
    ASSERT_NE(selection, nullptr);
    selection->Execute();
    QCoreApplication::processEvents();
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilSelection);
    const QString projet = home.root() + "/warp.qbt";
    script.answerFile(projet);
    QTest::keyClick(window->picDraw, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(QFileInfo::exists(projet));
    RouvrirSurPlace(projet);
    const QImage rouverte = QImage(D::Objets[size_t(k)].FichierImage).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(rouverte.size(), photo.size());
    for (int x = 60; x < 340; x += 20) EXPECT_EQ(qAlpha(rouverte.pixel(x, 250)), 0) << x;
    for (int x = 101; x < 160; ++x) EXPECT_EQ(Rouge(rouverte.pixel(x, 100)), Rouge(finale.pixel(x, 100))) << x;
    EXPECT_GT(RougesADroite(rouverte), 0);
}

} // namespace
