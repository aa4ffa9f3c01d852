// The colour-balance presets in the started window, over the colour tables
// the filter sub-mode loads: the deltas saved as a named preset from the save
// button, then chosen again from the list, which loads them into the sliders
// and applies the filter to the picture; the preset is still listed after the
// project is saved and reopened.
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "filters/mod_Balance.h"
#include "document/mod_Fichier.h"
#include "document/state_undo.h"
#include "filters/state_filter_tables.h"
#include "filters/state_filters.h"
#include "platform/command_bars.h"
#include "platform/slider.h"
#include "support/filter_road.h"
#include "support/picture_fixtures.h"
#include "ui/frm_SVG.h"
#include "ui/state_dialogs.h"

#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;

class BalanceRoadTest : public FilterRoadTest {
protected:
    void SetUp() override {
        FilterRoadTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(RemplirTablesSansEcrire());
    }
};

TEST_F(BalanceRoadTest, APresetSavedAsChaudIsListedAndAppliedFromTheList) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png"));
    // The filter sub-mode has loaded the colour tables the balance reads.
    ASSERT_EQ(D::TablesFiltreChargees, vb::True);
    ASSERT_FALSE(D::TableL.empty());
    ASSERT_FALSE(D::TableRouge.empty());
    Commande(40021);
    ASSERT_EQ(D::FamilleFiltre, 0);
    ASSERT_EQ(D::FiltreCourant, 1);

    D::DeltaL = 10;
    D::DeltaA = 5;
    D::DeltaB = -8;
    script.answerFile("Chaud");
    Commande(3653);
    EXPECT_EQ(ReadTestFile(mod_Balance::DossierBalance() + "Chaud.txt"), QByteArray(" 10 \r\n 5 \r\n-8 \r\n"));
    qb::CommandBarControl* liste = window->CommandBars->FindControl(mod_Balance::BarreBalance,
                                                                    mod_Balance::ListeBalance);
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->ListCount(), 1);
    EXPECT_EQ(liste->List(1), "Chaud");
    EXPECT_EQ(liste->Text(), "Chaud");

    D::DeltaL = D::DeltaA = D::DeltaB = 0;
    const int32_t etats = D::DernierEtatImage;
    const std::vector<uint8_t> avant = Octets(D::curImage);
    liste->SetListIndex(1);
    window->CommandBars_Execute(*liste);
    QCoreApplication::processEvents();
    // The preset's pass and its commit come from the filter timer and the
    // worker, which may not have started yet: wait for the commit first.
    WaitFor([&] { return D::DernierEtatImage == etats + 1; });
    ASSERT_TRUE(WaitFor([&] { return !window->TimerFiltre.isActive() && !D::ActionEnCours; }));
    EXPECT_EQ(D::DeltaL.load(), 10);
    EXPECT_EQ(D::DeltaA.load(), 5);
    EXPECT_EQ(D::DeltaB.load(), -8);
    EXPECT_EQ(window->SliderDeltaL->Position(), 10);
    EXPECT_EQ(window->SliderDeltaB->Position(), -8);
    EXPECT_EQ(D::DernierEtatImage, etats + 1) << "the preset was committed, one picture undo state";
    EXPECT_NE(Octets(D::curImage), avant) << "the preset changed the picture";
    EXPECT_EQ(liste->Text(), "Chaud") << "the pass after the load keeps the name";
    EXPECT_EQ(script.unexpected(), 0);

    // The preset lives in the data folder, not in the project: a saved and
    // reopened project still lists it.
    qb::CommandBarControl* selection = window->CommandBars->FindControl(5, 2000);
    ASSERT_NE(selection, nullptr);
    selection->Execute();
    QCoreApplication::processEvents();
    const QString projet = home.root() + "/balance.qbt";
    script.answerFile(projet);
    QTest::keyClick(window->picDraw, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(QFileInfo::exists(projet));
    RouvrirSurPlace(projet);
    EXPECT_EQ(script.unexpected(), 0);
    liste = window->CommandBars->FindControl(mod_Balance::BarreBalance, mod_Balance::ListeBalance);
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->ListCount(), 1);
    EXPECT_EQ(liste->List(1), "Chaud");
}

} // namespace
