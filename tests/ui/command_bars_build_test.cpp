// The construction of the main window's command bars: captions by counter,
// the skip rule for captions the table lacks, the ribbon's tabs and file
// menu, the recent files, the colour bar's sizes, and, in the started
// program, a click on a bar control that reaches the command dispatch.
#include "core/commands.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "i18n/mod_Chargement.h"
#include "i18n/state_captions.h"
#include "platform/command_bars.h"
#include "support/window_fixture.h"
#include "ui/commandbars/mod_Chargement_Barres.h"
#include "ui/frm_SVG.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPoint>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace mod_Chargement;
using qb::ControlType;

// Captions 0 to last read "#0" to "#last".
void NumberedCaptions(int last) {
    auto& captions = mod_Declaration::Captions;
    captions.assign(size_t(last) + 1, QString());
    for (int n = 0; n <= last; ++n) captions[size_t(n)] = QStringLiteral("#%1").arg(n);
}

QString N(int n) { return QStringLiteral("#%1").arg(n); }

class BarsBuildTest : public ::testing::Test {
protected:
    BarsBuildTest() : bars(window) { NumberedCaptions(2050); }
    ~BarsBuildTest() override {
        mod_Declaration::Captions.clear();
        mod_Declaration::FichiersRecents.fill(QString());
    }
    QMainWindow window;
    qb::CommandBars bars;
};

TEST_F(BarsBuildTest, TheRibbonHasItsFourTabsAndItsFileMenu) {
    int32_t compteur = CompteurRuban;
    ConstruireRuban(bars, compteur);
    EXPECT_EQ(compteur, CompteurBarreMenu);
    EXPECT_EQ(bars.RibbonCaption(), N(899));
    ASSERT_EQ(bars.TabCount(), 4);
    const int32_t ids[] = {1, 3, 2, 4};
    for (int position = 0; position < 4; ++position) {
        EXPECT_EQ(bars.Tab(position)->Caption(), N(900 + position));
        EXPECT_EQ(bars.Tab(position)->Id(), ids[position]);
    }
    EXPECT_EQ(bars.SelectedTab(), 0);
    EXPECT_EQ(bars.SystemButtonIcon(), 21004);

    // The file menu in order; 904, 918 and 920 are not used.
    struct Row {
        int32_t id;
        ControlType type;
        QString caption;
        bool group;
    };
    const Row rows[] = {
        {1718, ControlType::SystemButton, N(905), false}, {1721, ControlType::SystemButton, AdresseSite(), false},
        {21007, ControlType::SystemButton, N(906), false}, {1001, ControlType::Button, N(907), false},
        {1002, ControlType::Button, N(908), false},        {26003, ControlType::Button, N(909), false},
        {1003, ControlType::Button, N(910), true},         {1004, ControlType::Button, N(911), false},
        {26000, ControlType::Button, N(912), false},       {1005, ControlType::ButtonPopup, N(913), true},
        {1012, ControlType::Button, N(919), true},         {1013, ControlType::Button, N(921), true},
        {1052, ControlType::ButtonPopup, N(922), true},    {1730, ControlType::ButtonPopup, N(956), true},
        {1051, ControlType::Button, N(971), true},         {35003, ControlType::RecentFileList, N(564), true},
    };
    qb::CommandBar* menu = bars.SystemMenu();
    ASSERT_EQ(menu->Count(), int(std::size(rows)));
    for (int i = 1; i <= menu->Count(); ++i) {
        const Row& row = rows[i - 1];
        const qb::CommandBarControl* c = menu->Control(i);
        EXPECT_EQ(c->Id(), row.id) << i;
        EXPECT_EQ(c->Type(), row.type) << i;
        EXPECT_EQ(c->Caption(), row.caption) << i;
        EXPECT_EQ(c->BeginGroup(), row.group) << i;
    }
    // Pop-up entries, literal and fixed captions.
    const qb::CommandBar* import = menu->FindControl(1005)->PopupBar();
    EXPECT_EQ(import->Count(), 11);
    EXPECT_EQ(import->Control(3)->Caption(), QString("SVG              Ctrl+Maj+V"));
    EXPECT_EQ(import->Control(8)->Caption(), N(917));
    EXPECT_EQ(import->Control(9)->Caption(), N(1600));
    EXPECT_EQ(bars.FindControl(12000)->Caption(), N(1850));
    EXPECT_EQ(bars.FindControl(12002)->Caption(), N(1848));
    EXPECT_EQ(bars.FindControl(1219)->Caption(), N(935));
    EXPECT_EQ(bars.FindControl(1066)->Caption(), N(946));
    EXPECT_EQ(bars.FindControl(1265)->Caption(), N(955));
    EXPECT_EQ(bars.FindControl(1744)->Caption(), N(970));
    EXPECT_EQ(bars.FindControl(1001)->ToolTip(), N(907)) << "no pictures: the caption says what it does";
}

TEST_F(BarsBuildTest, RecentFilesAreAddedOldestFirstAndEmptyOnesLeftOut) {
    auto& recents = mod_Declaration::FichiersRecents;
    recents.fill(QString());
    recents[0] = "/p/un.qbt";
    recents[1] = "/p/deux.png  ";
    recents[2] = "/p/trois.pdf";
    recents[4] = QString(200, QLatin1Char(' '));
    int32_t compteur = CompteurRuban;
    ConstruireRuban(bars, compteur);
    qb::RecentFileList& list = bars.RecentFiles();
    ASSERT_EQ(list.Count(), 3);
    // Added in the order 3, 2, 1: entry 1, the newest, shows on top.
    EXPECT_EQ(list.Item(1), QString("/p/un.qbt"));
    EXPECT_EQ(list.Item(2), QString("/p/deux.png  ")) << "kept whole, trailing blanks included";
    EXPECT_EQ(list.Item(3), QString("/p/trois.pdf"));

    // The file menu lists them where the recent-file list stands, last.
    QMenu menu;
    bars.FillSystemMenu(menu);
    const QList<QAction*> actions = menu.actions();
    ASSERT_GE(actions.size(), 3);
    EXPECT_EQ(actions.last()->text(), QString("&3 /p/trois.pdf"));
    int32_t executed = 0;
    QString caption;
    bars.Execute_ = [&](qb::CommandBarControl& c) {
        executed = c.Id();
        caption = c.Caption();
    };
    actions[actions.size() - 3]->trigger();
    EXPECT_EQ(executed, 35003);
    EXPECT_EQ(caption.at(1), QChar('1')) << "the handler reads the entry's number there";
}

TEST_F(BarsBuildTest, TheCounterEndsEachStepWhereTheNextBegins) {
    // Whatever the language file holds: a full table, and one that ends early.
    for (int last : {2050, 1000}) {
        NumberedCaptions(last);
        struct Step {
            const char* name;
            int32_t from, to;
            std::function<void(qb::CommandBars&, int32_t&)> build;
        };
        const FenetresHebergees none;
        const Step steps[] = {
            {"ribbon", CompteurRuban, CompteurBarreMenu, ConstruireRuban},
            {"top bar", CompteurBarreHaut, CompteurBarreOptions,
             [](qb::CommandBars& b, int32_t& c) { ConstruireBarreHaut(b, c, true); }},
            {"tool options", CompteurBarreOptions, CompteurGroupesSelection, ConstruireBarreOptions},
            {"drawing tools", CompteurBarreDessin, CompteurBarreRetouche, ConstruireBarreDessin},
            {"retouch tools", CompteurBarreRetouche, CompteurBarreCouleurs, ConstruireBarreRetouche},
            {"colours", CompteurBarreCouleurs, CompteurBarrePublication,
             [&none](qb::CommandBars& b, int32_t& c) { ConstruireBarreCouleurs(b, c, none, Ecran{}); }},
        };
        for (const Step& step : steps) {
            QMainWindow host;
            qb::CommandBars fresh(host);
            int32_t compteur = step.from;
            step.build(fresh, compteur);
            EXPECT_EQ(compteur, step.to) << step.name << ", captions to " << last;
        }
        QMainWindow host;
        qb::CommandBars fresh(host);
        EXPECT_EQ(ConstruireBarres(fresh, none, Ecran{}), CompteurFin) << "captions to " << last;
    }
    EXPECT_EQ(CompteurBarreHaut, CompteurBarreMenu + 72);
    EXPECT_EQ(CompteurPublication2, CompteurBarrePublication + 29) << "the tab bar with its print tab";
    EXPECT_EQ(CompteurFin, 1555);
}

TEST_F(BarsBuildTest, TheBarsTakeTheirNumbersAndFirstStates) {
    // The boxes stay the window's, which deletes them.
    QWidget* labels = new QWidget(&window);
    QWidget* strip = new QWidget(&window);
    ConstruireBarres(bars, {labels, strip}, Ecran{});
    ASSERT_EQ(bars.Count(), 13);
    const struct {
        int number;
        QString title;
        bool visible;
        int position;
    } expected[] = {
        {BarreHaut, N(1044), false, 0},  {BarreOptions, N(1089), true, 0}, {BarreDessin, N(1436), true, 2},
        {BarreRetouche, N(1451), false, 2}, {BarreCouleurs, N(1461), true, 1}, {9, "Publication 2", false, 0},
        {11, "Retouche sans image", false, 0},
    };
    for (const auto& e : expected) {
        const qb::CommandBar* bar = bars.Bar(e.number);
        ASSERT_NE(bar, nullptr) << e.number;
        EXPECT_EQ(bar->Title(), e.title) << e.number;
        EXPECT_EQ(bar->Visible(), e.visible) << e.number;
        EXPECT_EQ(bar->Position(), e.position) << e.number;
        EXPECT_FALSE(bar->Closeable()) << e.number;
    }
    EXPECT_EQ(bars.FindControl(BarreHaut, 10200)->Width(), 140.0f);
    EXPECT_EQ(bars.FindControl(BarreHaut, 10200)->Text(), N(1064));
    EXPECT_EQ(bars.FindControl(BarreHaut, 10117)->Caption(), N(1643) + "   F10");
    EXPECT_EQ(bars.FindControl(BarreHaut, 1714)->Caption(), N(1088)) << "caption 1087 is not used";
    EXPECT_EQ(bars.FindControl(BarreOptions, 205)->Caption(), N(1095)) << "kept for it, added after 235";
    EXPECT_EQ(bars.FindControl(BarreOptions, 235)->Caption(), N(1101));
    EXPECT_EQ(bars.FindControl(BarreOptions, 3001)->Caption(), N(1108));
    EXPECT_EQ(bars.FindControl(BarreOptions, 240)->Caption(), QString("1/1"));
    EXPECT_EQ(bars.FindControl(BarreDessin, 2030)->Caption(), N(1640));
    EXPECT_EQ(bars.FindControl(BarreDessin, 2019)->Caption(), N(1450));
    EXPECT_EQ(bars.FindControl(BarreRetouche, 2017)->Caption(), N(1460));
    EXPECT_EQ(bars.Bar(BarreDessin)->Count(), 17);
    EXPECT_EQ(bars.Bar(BarreRetouche)->Count(), 15);
    EXPECT_EQ(bars.FindControl(BarreCouleurs, 20000)->HostedWindow(), labels);
    EXPECT_EQ(bars.FindControl(BarreCouleurs, 20001)->HostedWindow(), strip);

    // A screen not at 15 twips per pixel gives the preset list more room.
    QMainWindow host;
    qb::CommandBars other(host);
    int32_t compteur = CompteurBarreHaut;
    ConstruireBarreHaut(other, compteur, false);
    EXPECT_EQ(other.FindControl(10200)->Width(), 160.0f);
}

TEST_F(BarsBuildTest, ThePageSelectionCaptionLosesItsKeyMark) {
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {
        {"Page (S) choisie (S)", "Page  choisie "},
        {"Pages (s)", "Pages (s)"},
        {"Pages", "Pages"},
    };
    for (const auto& c : cases) {
        mod_Declaration::Captions[595] = c.caption;
        QMainWindow host;
        qb::CommandBars fresh(host);
        int32_t compteur = CompteurBarreOptions;
        ConstruireBarreOptions(fresh, compteur);
        EXPECT_EQ(fresh.FindControl(230)->Caption(), QString(c.shown)) << c.caption;
    }
}

// A caption the table lacks: the control is not added, nothing meant for it
// reaches another control, and the counter moves on.
TEST_F(BarsBuildTest, AMissingCaptionSkipsItsControlAndAllItsSettings) {
    {
        // Captions 0 to 1450: the drawing tools bar lacks 2030 and 2011; the
        // retouch and colour bars are not made, their settings go nowhere.
        NumberedCaptions(1450);
        QMainWindow host;
        qb::CommandBars fresh(host);
        int32_t compteur = CompteurBarreDessin;
        ConstruireBarreDessin(fresh, compteur);
        ConstruireBarreRetouche(fresh, compteur);
        ConstruireBarreCouleurs(fresh, compteur, {new QWidget(&host), new QWidget(&host)}, Ecran{});
        EXPECT_EQ(compteur, CompteurBarrePublication);
        ASSERT_EQ(fresh.Count(), 1);
        EXPECT_EQ(fresh.Bar(1)->Count(), 15);
        EXPECT_EQ(fresh.FindControl(2030), nullptr);
        EXPECT_EQ(fresh.FindControl(2011), nullptr);
        EXPECT_TRUE(fresh.Bar(1)->Visible()) << "the hiding meant for the retouch bar went nowhere";
    }
    {
        // Captions 0 to 1461: the colour bar exists, 20000 and 20003 do not;
        // the colour labels' box is sized all the same.
        NumberedCaptions(1461);
        QMainWindow host;
        qb::CommandBars fresh(host);
        QWidget* labels = new QWidget(&host);
        QWidget* strip = new QWidget(&host);
        labels->resize(5, 5);
        int32_t compteur = CompteurBarreCouleurs;
        ConstruireBarreCouleurs(fresh, compteur, {labels, strip}, Ecran{});
        EXPECT_EQ(compteur, CompteurBarrePublication);
        const qb::CommandBar* bar = fresh.Bar(1);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->FindControl(20000), nullptr);
        EXPECT_EQ(bar->FindControl(20003), nullptr);
        ASSERT_EQ(bar->Count(), 4) << "two gap labels, 20004 and 20001";
        EXPECT_EQ(bar->Control(2)->Id(), 20004);
        EXPECT_EQ(bar->Control(4)->HostedWindow(), strip);
        EXPECT_EQ(labels->size(), QSize(82, 16));
    }
    {
        // Captions 0 to 2049: no histogram button, and none of its entries.
        NumberedCaptions(2049);
        QMainWindow host;
        qb::CommandBars fresh(host);
        int32_t compteur = CompteurBarreHaut;
        ConstruireBarreHaut(fresh, compteur, true);
        EXPECT_EQ(compteur, CompteurBarreOptions);
        EXPECT_EQ(fresh.FindControl(23300), nullptr);
        EXPECT_EQ(fresh.FindControl(23301), nullptr);
        EXPECT_NE(fresh.FindControl(23015), nullptr);
        EXPECT_EQ(fresh.FindControl(1714)->Caption(), N(1088)) << "later captions keep their numbers";
    }
    {
        // No caption for the pop-up 1005: its entries are skipped, their
        // captions still counted.
        NumberedCaptions(2050);
        mod_Declaration::Captions.resize(913);
        QMainWindow host;
        qb::CommandBars fresh(host);
        int32_t compteur = CompteurRuban;
        ConstruireRuban(fresh, compteur);
        EXPECT_EQ(compteur, CompteurBarreMenu);
        EXPECT_EQ(fresh.FindControl(1008), nullptr);
        EXPECT_EQ(fresh.SystemMenu()->Control(fresh.SystemMenu()->Count())->Id(), 35003);
        EXPECT_EQ(fresh.FindControl(1014), nullptr) << "no entry of the missing pop-up went elsewhere";
    }
    {
        // The file menu's own buttons are appended even without their caption.
        NumberedCaptions(904);
        QMainWindow host;
        qb::CommandBars fresh(host);
        int32_t compteur = CompteurRuban;
        ConstruireRuban(fresh, compteur);
        EXPECT_EQ(compteur, CompteurBarreMenu);
        qb::CommandBar* menu = fresh.SystemMenu();
        ASSERT_EQ(menu->Count(), 4) << "1718, 1721, 21007 and the recent-file list";
        EXPECT_EQ(menu->Control(1)->Caption(), QString());
        EXPECT_EQ(menu->Control(2)->Caption(), AdresseSite());
        EXPECT_EQ(menu->Control(4)->Caption(), N(564));
    }
}

TEST(ColourBarSizesTest, FollowTheScreen) {
    const struct {
        Ecran ecran;
        float labelsHigh, labelsWide, stripWide, stripHigh, side;
        QSize labelsBox, stripBox;
    } cases[] = {
        {{1920, 15, 15, 1.0f, true}, 16, 82, 1740, 16, 16, {82, 16}, {1740, 16}},
        {{2400, 12, 12, 1.25f, false}, 20, 102.5f, 2185, 20, 20, {103, 20}, {2185, 20}},
    };
    NumberedCaptions(2050);
    for (const auto& c : cases) {
        const TaillesBarreCouleurs t = CalculerTaillesBarreCouleurs(c.ecran);
        EXPECT_EQ(t.hauteurEtiquettes, c.labelsHigh);
        EXPECT_EQ(t.largeurEtiquettes, c.labelsWide);
        EXPECT_EQ(t.largeurBande, c.stripWide);
        EXPECT_EQ(t.hauteurBande, c.stripHigh);
        EXPECT_EQ(t.cote, c.side);

        QMainWindow host;
        qb::CommandBars bars(host);
        QWidget* labels = new QWidget(&host);
        QWidget* strip = new QWidget(&host);
        int32_t compteur = CompteurBarreCouleurs;
        ConstruireBarreCouleurs(bars, compteur, {labels, strip}, c.ecran);
        EXPECT_EQ(labels->size(), c.labelsBox);
        EXPECT_EQ(strip->geometry(), QRect(QPoint(0, 0), c.stripBox));
        EXPECT_EQ(bars.FindControl(20004)->Height(), c.side);
        EXPECT_EQ(bars.FindControl(20003)->Width(), c.side);
    }
    mod_Declaration::Captions.clear();
}

// The rectangle of w in the tool bar that shows it.
QRect DansLaBarre(const QWidget& w, const QToolBar& barre) {
    return QRect(w.mapTo(&barre, QPoint(0, 0)), w.size());
}

// Where a tool bar lays its controls out.
QRect Interieur(const QToolBar& barre) {
    return barre.contentsRect().marginsRemoved(barre.layout()->contentsMargins());
}

const QToolBar* BarreDe(const QWidget& w) {
    for (const QWidget* p = w.parentWidget(); p; p = p->parentWidget())
        if (const auto* barre = qobject_cast<const QToolBar*>(p)) return barre;
    return nullptr;
}

// The colour bar as the main window builds it: its buttons show their
// texts, wider than the sizes the bar gives them. The strip takes what is
// left of the bar, so that its right end, the transparency slider and the
// border box, stays in sight; where everything fits, it keeps its width.
TEST(ColourBarSizesTest, TheStripsRightEndStaysInTheBarShown) {
    const struct {
        Ecran ecran;
        int fenetre;
        bool pleineLargeur;
    } cases[] = {
        {{1920, 15, 15, 1.0f, true}, 1920, false},
        {{2400, 12, 12, 1.25f, false}, 2400, false},
        {{1920, 15, 15, 1.0f, true}, 2400, true},
    };
    NumberedCaptions(2050);
    mod_Declaration::Captions[1055] = QStringLiteral("Pipette");
    mod_Declaration::Captions[1597] = QStringLiteral("Couleurs récentes");
    for (const auto& c : cases) {
        frm_SVG window;
        window.resize(c.fenetre, 600);
        int32_t compteur = CompteurBarreCouleurs;
        ConstruireBarreCouleurs(*window.CommandBars, compteur, {window.cnrLabelColor, window.cnrColor}, c.ecran);
        window.show();
        const QToolBar* barre = nullptr;
        ASSERT_TRUE(WaitFor([&] { return window.cnrBordure->isVisible() && (barre = BarreDe(*window.cnrColor)); }));
        QCoreApplication::processEvents();
        const QRect place = Interieur(*barre);
        for (const QWidget* piece : {window.cnrSliderTransColor, window.cnrBordure}) {
            const QRect r = DansLaBarre(*piece, *barre);
            // Across: the pieces are taller than the strip, which cuts them.
            EXPECT_TRUE(r.left() >= place.left() && r.right() <= place.right())
                << c.fenetre << " " << piece->objectName().toStdString() << " ends at " << r.right() << ", the bar at "
                << place.right();
        }
        EXPECT_LE(barre->geometry().right(), window.rect().right());
        const int largeurBande = qRound(CalculerTaillesBarreCouleurs(c.ecran).largeurBande);
        if (c.pleineLargeur) EXPECT_EQ(window.cnrColor->width(), largeurBande);
        else EXPECT_EQ(DansLaBarre(*window.cnrColor, *barre).right(), place.right()) << c.fenetre;
        // A window widened to room for everything gives the strip its width back.
        window.resize(2600, 600);
        EXPECT_TRUE(WaitFor([&] { return window.cnrColor->width() == largeurBande; })) << window.cnrColor->width();
    }
    mod_Declaration::Captions.clear();
}

// ---------------------------------------------------------------------------
// In the started program
// ---------------------------------------------------------------------------

class StartedBarsTest : public StartedWindowTest {
protected:
    void TearDown() override {
        commands::EnregistrerCommande(2100, {});
        StartedWindowTest::TearDown();
    }
    // The language file's caption n: the bars take their texts before the
    // window's load renumbers the table.
    static QString FileCaption(int n) {
        const std::vector<QString> file = mod_Chargement::CaptionsFromText(mod_Chargement::LireFichierLangue("Français"));
        return file.at(size_t(n));
    }
};

TEST_F(StartedBarsTest, TheRibbonIsFilledAndAClickReachesTheDispatch) {
    qb::CommandBars& bars = *window->CommandBars;
    ASSERT_EQ(bars.TabCount(), 4);
    EXPECT_EQ(bars.Tab(0)->Caption(), FileCaption(900));
    EXPECT_NE(FileCaption(900), mod_Declaration::Captions.at(900)) << "the table was renumbered after the build";
    EXPECT_EQ(bars.Tab(3)->Id(), 4);
    EXPECT_EQ(bars.Count(), 13);
    EXPECT_EQ(bars.Bar(BarreDessin)->Title(), FileCaption(1436));
    EXPECT_TRUE(window->cnrColor->isVisible() == bars.Bar(BarreCouleurs)->Visible());

    int32_t reached = 0;
    commands::EnregistrerCommande(2100, [&](qb::CommandBarControl& c) {
        reached = c.Id();
        return commands::Issue::Sortie;
    });
    bars.Bar(BarreHaut)->SetVisible(true);
    auto* button = qobject_cast<QToolButton*>(bars.FindControl(BarreHaut, 2100)->Widget(nullptr));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(WaitFor([&] { return button->isVisible(); }));
    EXPECT_EQ(button->text(), FileCaption(1072));
    const QPointF centre = QRectF(button->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QApplication::sendEvent(button, &release);
    EXPECT_EQ(reached, 2100);
    EXPECT_FALSE(mod_Declaration::Occupe);
}

} // namespace
