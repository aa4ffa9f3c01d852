// The pen tablet: the fallback without one, the pressure factor of the
// packets a connected pen sends to the canvas.
#include "canvas/input/state_input.h"
#include "canvas/input/tablet_input.h"
#include "core/state_system.h"
#include "ui/frm_Brush.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

namespace D = mod_Declaration;

class TabletTest : public ::testing::Test {
protected:
    void SetUp() override { Remettre(); }
    void TearDown() override {
        tablet_input::Deconnecter();
        tablet_input::DefinirSonde(nullptr);
        delete frm_Brush::Instance(); // loaded by the connection, with no pane to own it here
        Remettre();
    }
    // The enabled state of the brush pane's four "Pression" boxes.
    static std::vector<bool> OptionsPression() {
        std::vector<bool> etats;
        frm_Brush* volet = frm_Brush::Instance();
        if (!volet) return etats;
        for (const QCheckBox* c : {volet->chkDispersionPression, volet->chkRotationPression, volet->chkTaillePression,
                                   volet->chkOpacitePression})
            etats.push_back(c->isEnabled());
        return etats;
    }
    static void Remettre() {
        D::PressionStylet = 0.5f;
        D::PressionMax = 7;
        D::DernierePression = 0;
        D::TabletteConnectee = vb::False;
    }
    // A pen packet with this pressure, sent to the canvas as Qt sends it.
    static void Paquet(QWidget& canvas, QEvent::Type type, qreal pression) {
        QTabletEvent event(type, QPointingDevice::primaryPointingDevice(), QPointF(5, 5), QPointF(5, 5), pression,
                           0, 0, 0, 0, 0, Qt::NoModifier, Qt::LeftButton, Qt::LeftButton);
        QApplication::sendEvent(&canvas, &event);
    }
};

TEST_F(TabletTest, WithoutATabletTheBrushesGetFullPressureAndNoPressureOptions) {
    tablet_input::DefinirSonde([] { return std::optional<double>(); });
    QWidget canvas;
    ASSERT_EQ(frm_Brush::Instance(), nullptr);
    EXPECT_FALSE(tablet_input::Connecter(&canvas));
    EXPECT_FLOAT_EQ(D::PressionStylet, 1.0f);
    EXPECT_EQ(D::PressionMax, 1024);
    EXPECT_FALSE(D::TabletteConnectee);
    // The brush pane is loaded to disable its four "Pression" boxes.
    EXPECT_EQ(OptionsPression(), std::vector<bool>(4, false));
    // Packets reach no listener: the factor stays 1.
    Paquet(canvas, QEvent::TabletPress, 0.0);
    EXPECT_FLOAT_EQ(D::PressionStylet, 1.0f);

    // A tablet found at a later connection gives the boxes back.
    tablet_input::DefinirSonde([] { return std::optional<double>(1024.0); });
    ASSERT_TRUE(tablet_input::Connecter(&canvas));
    EXPECT_EQ(OptionsPression(), std::vector<bool>(4, true));
}

TEST_F(TabletTest, APenWith1023LevelsGivesTheFactorOfEachPacket) {
    tablet_input::DefinirSonde([] { return std::optional<double>(1023.0); });
    QWidget canvas;
    ASSERT_TRUE(tablet_input::Connecter(&canvas));
    EXPECT_TRUE(D::TabletteConnectee);
    EXPECT_EQ(D::PressionMax, 1023);
    EXPECT_EQ(OptionsPression(), std::vector<bool>(4, true));
    Paquet(canvas, QEvent::TabletPress, 1.0);
    EXPECT_FLOAT_EQ(D::PressionStylet, 1.0f);
    Paquet(canvas, QEvent::TabletMove, 0.0);
    EXPECT_FLOAT_EQ(D::PressionStylet, float(10.0 / 1033.0));
    clsITablet().ITablet_PacketArrival(511.5);
    EXPECT_FLOAT_EQ(D::PressionStylet, float((511.5 + 10) / 1033.0));

    tablet_input::Deconnecter();
    tablet_input::Deconnecter(); // twice does no harm
    D::PressionStylet = 1.0f;
    Paquet(canvas, QEvent::TabletMove, 0.0);
    EXPECT_FLOAT_EQ(D::PressionStylet, 1.0f) << "disconnected, packets no longer change the factor";
}

TEST_F(TabletTest, AConnectionWithNoCanvasToListenOnLeavesNothingConnected) {
    tablet_input::DefinirSonde([] { return std::optional<double>(2048.0); });
    EXPECT_FALSE(tablet_input::Connecter(nullptr));
    EXPECT_FALSE(D::TabletteConnectee);
    EXPECT_EQ(D::PressionMax, 1024);
    EXPECT_FLOAT_EQ(D::PressionStylet, 1.0f);
    EXPECT_EQ(OptionsPression(), std::vector<bool>(4, false));
}

} // namespace
