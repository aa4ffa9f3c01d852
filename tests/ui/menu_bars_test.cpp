// The main menu bar, the picture-loading bar and the hidden command bar:
// their controls, captions and the caption counter from step to step.
#include "i18n/state_captions.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"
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
        {10115, N(1035)}, {1720, AdresseSite()}, {1722, QStringLiteral("FaceBook")}, {1712, N(1041)}, {1714, N(1043)},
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

// The entries that show the product's web address (the help menu's 1720 on
// the menu and picture-loading bars, the file menu's 1721) show the home
// page as addresses.ini sets it, and are hidden while it sets none.
TEST_F(MenuBarsTest, TheSiteEntriesShowTheHomePageAddressOrHide) {
    const struct {
        const char* adresse;
        QString legende;
    } cas[] = {
        {"", QString()},
        {"https://www.quillobant.org/", QStringLiteral("www.quillobant.org")},
        {"http://site.example:8080/fr/accueil", QStringLiteral("site.example:8080/fr/accueil")},
        {"https://nom:secret@site.example/", QStringLiteral("site.example")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.adresse);
        mod_Declaration::AdresseAccueil = QString::fromLatin1(c.adresse);
        qb::CommandBars ruban(window), menu(window), chargement(window);
        int32_t compteur = CompteurRuban;
        ConstruireRuban(ruban, compteur);
        CreerBarreMenu(menu, compteur);
        compteur = CompteurBarreChargementImage;
        CreerBarreChargementImage(chargement, compteur);
        const qb::CommandBarControl* entrees[] = {ruban.SystemMenu()->FindControl(1721),
                                                  menu.Bar(1)->FindControl(1720), chargement.Bar(1)->FindControl(1720)};
        for (const qb::CommandBarControl* entree : entrees) {
            ASSERT_NE(entree, nullptr);
            EXPECT_EQ(entree->Caption(), c.legende);
            EXPECT_EQ(entree->Visible(), !c.legende.isEmpty());
        }
    }
    mod_Declaration::AdresseAccueil.clear();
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

TEST_F(MenuBarsTest, TheChoosersReadByPositionAndThePaginationBar) {
    qb::CommandBar* haut = bars.Add(QStringLiteral("top"), 0);
    mod_Declaration::ModeDetourage = 0;
    CreerMenuPinceaux(*haut);
    CreerMenuFiltres(*haut);
    CreerMenuDetourage(*haut);
    ASSERT_EQ(haut->Count(), 4);
    qb::CommandBarControl* pinceaux = haut->Control(1);
    EXPECT_EQ(pinceaux->Caption(), N(362) + " > " + N(1264) + " > " + N(1275));
    EXPECT_EQ(pinceaux->ToolTip(), QStringLiteral("Pinceaux et outils de curseur"));
    qb::CommandBar* familles = pinceaux->PopupBar();
    ASSERT_EQ(familles->Count(), 12);
    EXPECT_EQ(familles->Control(9)->Caption(), N(887)) << "family 8";
    EXPECT_TRUE(familles->Control(10)->BeginGroup());
    EXPECT_EQ(familles->Control(1)->PopupBar()->Control(7)->Id(), 41026);

    EXPECT_EQ(haut->Control(2)->Caption(), N(1703) + " > " + N(1335));
    qb::CommandBarControl* filtres = haut->Control(3);
    EXPECT_EQ(filtres->Caption(), N(363) + " > " + N(1326) + " > " + N(1335));
    EXPECT_EQ(filtres->ToolTip(), N(363));
    qb::CommandBar* famille0 = filtres->PopupBar()->Control(1)->PopupBar();
    EXPECT_EQ(famille0->Control(11)->Id(), 40030);
    EXPECT_TRUE(famille0->Control(11)->Visible());
    qb::CommandBar* famille7 = filtres->PopupBar()->Control(8)->PopupBar();
    EXPECT_EQ(famille7->Control(6)->Id(), 40067);
    EXPECT_EQ(famille7->Control(6)->Caption(), N(1755));

    EXPECT_EQ(haut->Control(4)->Caption(), N(1237) + " > " + N(1240));
    EXPECT_EQ(mod_Declaration::ModeDetourage, 2);

    // A missing caption ends a chooser there: no later entry takes its place,
    // and the cut-out mode stays as it was.
    mod_Declaration::Captions.resize(1291);
    mod_Declaration::ModeDetourage = 0;
    qb::CommandBar* court = bars.Add(QStringLiteral("short"), 0);
    CreerMenuPinceaux(*court);
    mod_Declaration::Captions.resize(1240);
    CreerMenuDetourage(*court);
    ASSERT_EQ(court->Count(), 1) << "no cut-out menu without caption 1240";
    qb::CommandBar* f = court->Control(1)->PopupBar();
    EXPECT_EQ(f->Count(), 3) << "families 0 and 1, and family 2 without its entries";
    EXPECT_EQ(f->Control(3)->PopupBar()->Count(), 0);
    EXPECT_EQ(mod_Declaration::ModeDetourage, 0);

    mod_Declaration::Captions.resize(2051);
    for (int n = 1240; n <= 2050; ++n) mod_Declaration::Captions[size_t(n)] = N(n);
    CreerBarrePagination(bars, {});
    qb::CommandBar* pagination = bars.Bar(bars.Count());
    EXPECT_EQ(pagination->Title(), QStringLiteral("Pagination"));
    EXPECT_FALSE(pagination->Visible());
    ASSERT_EQ(pagination->Count(), 11);
    EXPECT_EQ(pagination->Control(1)->Caption(), N(2039));
    EXPECT_EQ(pagination->Control(11)->Id(), 1167);
}

TEST_F(MenuBarsTest, ThePublicationTabBarShowsEachTabsControls) {
    for (const bool variante15 : {true, false}) {
        QMainWindow host;
        qb::CommandBars on(host);
        Ecran ecran;
        ecran.variante15 = variante15;
        ecran.twipsParPixelX = variante15 ? 15 : 12;
        int32_t compteur = CompteurBarrePublication;
        CreerBarrePublication(compteur, on, {}, ecran);
        EXPECT_EQ(compteur, CompteurPublication2);
        qb::CommandBar* barre = on.Bar(1);
        EXPECT_EQ(barre->Title(), QStringLiteral("Standard Tabbed Toolbar"));
        EXPECT_FALSE(barre->Visible());
        ASSERT_EQ(barre->TabCount(), 6);
        const int onglets[] = {1467, 1646, 1466, 1465, 1464, 1463};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(barre->TabCaption(i), N(onglets[i])) << i;

        // Each control carries its tab's caption; 1012 stands on the first five tabs.
        int formats = 0;
        for (int i = 1; i <= barre->Count(); ++i) {
            qb::CommandBarControl* c = barre->Control(i);
            if (c->Id() == 1012 && c->Category() != N(1477)) {
                ++formats;
                EXPECT_EQ(c->Caption(), N(1471));
            }
        }
        EXPECT_EQ(formats, 5);
        EXPECT_EQ(barre->FindControl(25200)->Caption(), N(1472));
        EXPECT_EQ(barre->FindControl(25200)->Category(), N(1467));
        EXPECT_EQ(barre->FindControl(25370)->Caption(), N(1476));
        EXPECT_EQ(barre->FindControl(25370)->Setting(ConstructionBarres::ProprieteDrapeaux), 1);
        qb::CommandBarControl* dpi = barre->FindControl(25701);
        EXPECT_EQ(dpi->Text(), QStringLiteral("72 dpi"));
        EXPECT_EQ(dpi->ListCount(), 5);
        EXPECT_EQ(dpi->Width(), variante15 ? 70 : 82);

        // The print tab: its category is caption 1477, the same text as the tab's.
        qb::CommandBarControl* imprimer = barre->FindControl(25910);
        EXPECT_EQ(imprimer->Category(), N(1477));
        EXPECT_EQ(imprimer->Caption(), N(1478));
        EXPECT_EQ(barre->FindControl(25930)->Caption(), N(1491));
        EXPECT_EQ(barre->FindControl(259925)->Caption(), N(1483));
        qb::CommandBarControl* zoom = barre->FindControl(25913);
        EXPECT_EQ(zoom->Text(), QStringLiteral("100%"));
        EXPECT_EQ(zoom->Width(), variante15 ? 50 : 60);

        // Choosing a tab shows its controls only and tells the window.
        int choisi = -1;
        barre->SelectedChanged_ = [&](int i) { choisi = i; };
        EXPECT_TRUE(barre->ShowsCategory(N(1467)));
        barre->SelectTab(4);
        EXPECT_EQ(choisi, 4);
        EXPECT_TRUE(barre->ShowsCategory(N(1464)));
        EXPECT_FALSE(barre->ShowsCategory(N(1467)));
    }
}

} // namespace
