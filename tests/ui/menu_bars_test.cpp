// The main menu bar, the picture-loading bar and the hidden command bar:
// their controls, captions and the caption counter from step to step.
#include "i18n/state_captions.h"
#include "platform/command_bars.h"
#include "ui/commandbars/ConstructionBarres.h"
#include "ui/commandbars/mod_Chargement_Barres.h"

#include <QMainWindow>
#include <gtest/gtest.h>

namespace {

using namespace mod_Chargement;

QString N(int n) { return QStringLiteral("#%1").arg(n); }

class MenuBarsTest : public ::testing::Test {
protected:
    MenuBarsTest() : bars(window) {
        auto& captions = mod_Declaration::Captions;
        captions.assign(2051, QString());
        for (int n = 0; n <= 2050; ++n) captions[size_t(n)] = N(n);
    }
    ~MenuBarsTest() override { mod_Declaration::Captions.clear(); }
    QMainWindow window;
    qb::CommandBars bars;
};

TEST_F(MenuBarsTest, TheMainMenuBarTakesCaptions972To1043) {
    int32_t compteur = CompteurBarreMenu;
    CreerBarreMenu(bars, compteur);
    EXPECT_EQ(compteur, CompteurBarreHaut);
    qb::CommandBar* barre = bars.Bar(1);
    ASSERT_NE(barre, nullptr);
    EXPECT_EQ(barre->Title(), N(972));
    EXPECT_EQ(barre->DockingFlags(), 64);
    const struct {
        int32_t id;
        QString caption;
    } rows[] = {
        {1003, N(973)},  {1151, N(975)},  {1012, N(919)}, {1159, N(1699)},
        {1121, N(988)},  {1109, N(993) + QString(13, ' ') + "Ctrl+F"},
        {1113, N(1901) + QString(13, ' ') + "Ctrl+H"},    {1226, N(1000)},
        {1404, N(1012)}, {2100, N(1027)}, {2104, N(1676)}, {10117, N(1643) + "   F10"},
        {10115, N(1035)}, {1720, AdresseSite}, {1722, QStringLiteral("FaceBook")}, {1712, N(1041)}, {1714, N(1043)},
    };
    for (const auto& r : rows) {
        qb::CommandBarControl* c = barre->FindControl(r.id);
        ASSERT_NE(c, nullptr) << r.id;
        EXPECT_EQ(c->Caption(), r.caption) << r.id;
    }
    EXPECT_FALSE(barre->FindControl(1130)->Visible());
    EXPECT_TRUE(barre->FindControl(1154)->BeginGroup());
    EXPECT_EQ(barre->FindControl(2100)->Setting(ConstructionBarres::ProprieteDrapeaux), 1);
    EXPECT_EQ(barre->FindControl(1003)->Setting(ConstructionBarres::ProprieteDrapeaux), 0);
}

TEST_F(MenuBarsTest, ThePictureLoadingAndHiddenCommandBars) {
    int32_t compteur = CompteurBarreChargementImage;
    CreerBarreChargementImage(bars, compteur);
    EXPECT_EQ(compteur, CompteurRetoucheSansImage);
    qb::CommandBar* chargement = bars.Bar(1);
    EXPECT_EQ(chargement->Title(), QStringLiteral("Chargement image"));
    EXPECT_FALSE(chargement->Visible());
    EXPECT_EQ(chargement->FindControl(22000)->Caption(), N(1492));
    EXPECT_EQ(chargement->FindControl(10117)->Caption(), N(1643) + "   F10");
    EXPECT_EQ(chargement->FindControl(1714)->Caption(), N(1508));

    compteur = CompteurBarreCommandes;
    CreerBarreCommandes(bars, compteur);
    EXPECT_EQ(compteur, CompteurBarrePagination);
    qb::CommandBar* commandes = bars.Bar(2);
    EXPECT_FALSE(commandes->Visible());
    EXPECT_EQ(commandes->Position(), 1);
    ASSERT_EQ(commandes->Count(), 49);
    EXPECT_EQ(commandes->Control(1)->Caption(), N(1509));
    EXPECT_EQ(commandes->FindControl(1419)->Caption(), N(1521));
    EXPECT_EQ(commandes->FindControl(1911)->Caption(), N(1143));
    EXPECT_EQ(commandes->FindControl(1510)->Caption(), N(1534));
    EXPECT_EQ(commandes->Control(49)->Id(), 106);
    EXPECT_EQ(commandes->Control(49)->Caption(), N(1551));
}

} // namespace
