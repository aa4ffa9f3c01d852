// Command bars: a hosted window stays the program's, bars hide whole, the
// file menu lists its entries and then the recent files, and a button shows
// the check its rule gives it at once.
#include "platform/command_bars.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QTest>
#include <QWidgetAction>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CommandBarsHostingTest, AHostedWindowGoesBackToTheMainWindowWithTheBars) {
    QMainWindow window;
    QPointer<QWidget> box = new QWidget(&window);
    box->resize(82, 16);
    {
        qb::CommandBars bars(window);
        qb::CommandBar* bar = bars.Add("Couleurs", 1);
        qb::CommandBarControl* host = bar->Add(qb::ControlType::HostedWindow, 20000, "Couleurs");
        host->SetHostedWindow(box);
        window.show();
        EXPECT_NE(box->parentWidget(), &window);
        EXPECT_EQ(host->Widget(nullptr)->size(), QSize(82, 16)) << "the bar shows the box at its size";
        box->resize(90, 20);
        EXPECT_EQ(host->Widget(nullptr)->size(), QSize(90, 20));
    }
    // Not left without a parent (lost at exit), and not deleted twice.
    ASSERT_FALSE(box.isNull());
    EXPECT_EQ(box->parentWidget(), &window);
}

// A window going down destroys its bars after its own members: a spin box of
// a hosted window, hidden with a typed value as its bar goes, would report
// that value to handlers that use them.
TEST(CommandBarsHostingTest, AHostedSpinBoxHiddenWithItsBarsReportsNothing) {
    QMainWindow window;
    auto* box = new QWidget(&window);
    auto* spin = new QDoubleSpinBox(box);
    spin->setKeyboardTracking(false);
    int signalees = 0;
    QObject::connect(spin, &QDoubleSpinBox::valueChanged, [&signalees] { ++signalees; });
    auto bars = std::make_unique<qb::CommandBars>(window);
    bars->Add("Position", 1)->Add(qb::ControlType::HostedWindow, 20000, "Position")->SetHostedWindow(box);
    window.show();
    ASSERT_TRUE(spin->isVisible());
    spin->selectAll();
    QTest::keyClicks(spin, "7");
    ASSERT_EQ(signalees, 0) << "a typed value is reported when the box is left";

    bars.reset();
    EXPECT_EQ(signalees, 0);
    EXPECT_EQ(box->parentWidget(), &window);
    EXPECT_FALSE(spin->signalsBlocked()) << "the box works on once shown elsewhere";
}

// A drop-down's hosted window is the menu's entry while the menu is filled,
// and comes back to the main window at the refill and when the menu goes.
TEST(CommandBarsHostingTest, ADropDownShowsItsHostedWindowAndGivesItBack) {
    QMainWindow window;
    QPointer<QWidget> editeur = new QWidget(&window);
    editeur->resize(120, 90);
    qb::CommandBars bars(window);
    qb::CommandBar* bar = bars.Add("Pointe", 1);
    qb::CommandBarControl* pointe = bar->Add(qb::ControlType::SplitButtonPopup, 3020, "Pointe");
    pointe->PopupBar()->Add(qb::ControlType::HostedWindow, 3021, "Pointe")->SetHostedWindow(editeur);
    // A hosted control whose window is not made yet gives no entry.
    pointe->PopupBar()->Add(qb::ControlType::HostedWindow, 3022, "Vide");
    {
        // The drop-down fills its menu as it opens, as the user's click does.
        auto* bouton = qobject_cast<QToolButton*>(pointe->Widget(&window));
        ASSERT_NE(bouton, nullptr);
        QMenu* menu = bouton->menu();
        ASSERT_NE(menu, nullptr);
        for (int fois = 1; fois <= 2; ++fois) {
            Q_EMIT menu->aboutToShow();
            ASSERT_EQ(menu->actions().size(), 1) << fois;
            ASSERT_NE(qobject_cast<QWidgetAction*>(menu->actions().front()), nullptr) << fois;
            ASSERT_NE(editeur->parentWidget(), &window) << fois;
            EXPECT_EQ(editeur->parentWidget()->parentWidget(), menu) << fois;
            EXPECT_EQ(editeur->parentWidget()->size(), QSize(120, 90)) << fois;
        }
        menu->clear();
        ASSERT_FALSE(editeur.isNull());
        EXPECT_EQ(editeur->parentWidget(), &window) << "the refill hands it back";
        Q_EMIT menu->aboutToShow();
        EXPECT_NE(editeur->parentWidget(), &window);
        delete bouton; // the menu goes with its button
    }
    ASSERT_FALSE(editeur.isNull()) << "the menu's end does not delete it";
    EXPECT_EQ(editeur->parentWidget(), &window);
}

// A window given by its maker is made once, by the first of: the control's
// holder shown, the window asked for; until then the bar has none of it.
TEST(CommandBarsHostingTest, AWindowGivenByItsMakerIsMadeOnceAtItsFirstShowOrAsk) {
    enum class Premier { Affichage, Demande };
    for (Premier premier : {Premier::Affichage, Premier::Demande}) {
        QMainWindow window;
        qb::CommandBars bars(window);
        qb::CommandBar* bar = bars.Add("Options", 1);
        qb::CommandBarControl* host = bar->Add(qb::ControlType::HostedWindow, 1610, "Police");
        int faites = 0;
        QPointer<QWidget> box;
        host->SetHostedWindowMaker([&] {
            ++faites;
            box = new QWidget(&window);
            box->resize(100, 30);
            return box.data();
        });
        EXPECT_EQ(faites, 0) << "made with the bar";
        if (premier == Premier::Affichage) {
            window.show();
            EXPECT_EQ(faites, 1) << "made as its holder shows";
        } else {
            EXPECT_NE(host->HostedWindow(), nullptr);
            EXPECT_EQ(faites, 1) << "made as it is asked for";
            window.show();
        }
        EXPECT_EQ(host->HostedWindow(), box.data());
        EXPECT_EQ(faites, 1) << "made once " << int(premier);
        ASSERT_FALSE(box.isNull());
        EXPECT_EQ(box->parentWidget(), host->Widget(nullptr)) << int(premier);
        EXPECT_EQ(host->Widget(nullptr)->size(), QSize(100, 30)) << "the bar shows the window at its size";
    }
}

// A hidden control does not make its window while the bar shows.
TEST(CommandBarsHostingTest, AHiddenControlLeavesItsWindowUnmade) {
    QMainWindow window;
    qb::CommandBars bars(window);
    qb::CommandBar* bar = bars.Add("Options", 1);
    qb::CommandBarControl* host = bar->Add(qb::ControlType::HostedWindow, 1610, "Police");
    host->SetVisible(false);
    int faites = 0;
    host->SetHostedWindowMaker([&] {
        ++faites;
        return new QWidget(&window);
    });
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(faites, 0);
    host->SetVisible(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(faites, 1) << "made as the control comes up";
}

TEST(CommandBarsHostingTest, AHiddenBarHidesItsWholeToolBar) {
    QMainWindow window;
    qb::CommandBars bars(window);
    qb::CommandBar* bar = bars.Add("Haut", 0);
    bar->Add(qb::ControlType::Button, 2100, "Zoom");
    window.show();
    QToolBar* toolBar = window.findChild<QToolBar*>("Haut");
    ASSERT_NE(toolBar, nullptr);
    bar->SetVisible(false);
    EXPECT_FALSE(toolBar->isVisible());
    bar->SetCloseable(false);
    EXPECT_FALSE(toolBar->toggleViewAction()->isVisible()) << "not offered in the window's bar menu";
}

// Counts the paint events a widget gets.
struct CompteurPeintures : QObject {
    int peintures = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++peintures;
        return false;
    }
};

// A tool button's check comes and goes with its rule, a click in between
// or not: the button drawn checked is the one the rule checks, and one whose
// check goes is drawn again then, not at the next time the pointer passes.
TEST(CommandBarsHostingTest, AButtonIsDrawnAgainAsItsCheckComesAndGoes) {
    QMainWindow window;
    qb::CommandBars bars(window);
    qb::CommandBar* bar = bars.Add("Outils", 1);
    qb::CommandBarControl* pinceau = bar->Add(qb::ControlType::Button, 3901, "Pinceau");
    qb::CommandBarControl* filtres = bar->Add(qb::ControlType::Button, 3903, "Filtres");
    int32_t sousMode = 3901;
    const auto regle = [&] {
        pinceau->SetChecked(sousMode == 3901);
        filtres->SetChecked(sousMode == 3903);
    };
    bars.Execute_ = [&](qb::CommandBarControl& c) {
        sousMode = c.Id();
        regle();
    };
    regle();
    window.show();
    QCoreApplication::processEvents();
    auto* boutonPinceau = qobject_cast<QToolButton*>(pinceau->Widget(nullptr));
    auto* boutonFiltres = qobject_cast<QToolButton*>(filtres->Widget(nullptr));
    ASSERT_NE(boutonPinceau, nullptr);
    ASSERT_NE(boutonFiltres, nullptr);
    CompteurPeintures peintures;
    boutonPinceau->installEventFilter(&peintures);
    for (const bool clic : {true, false}) {
        SCOPED_TRACE(clic ? "clicked" : "by the rule alone");
        sousMode = 3901;
        regle();
        QCoreApplication::processEvents();
        ASSERT_TRUE(boutonPinceau->isChecked());
        peintures.peintures = 0;
        if (clic) {
            QTest::mouseClick(boutonFiltres, Qt::LeftButton);
        } else {
            sousMode = 3903;
            regle();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(sousMode, 3903);
        EXPECT_FALSE(boutonPinceau->isChecked());
        EXPECT_TRUE(boutonFiltres->isChecked());
        EXPECT_GT(peintures.peintures, 0) << "the button that lost its check is drawn again";
        // Clicking the checked button keeps it checked.
        QTest::mouseClick(boutonFiltres, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(boutonFiltres->isChecked());
    }
}

TEST(CommandBarsHostingTest, TheFileMenuListsItsEntriesThenTheRecentFiles) {
    QMainWindow window;
    qb::CommandBars bars(window);
    bars.AddRibbonBar("Fichier");
    bars.RecentFiles().Add(QString(200, QLatin1Char(' '))); // a place no file has filled
    bars.RecentFiles().Add("/p/b.png");
    bars.RecentFiles().Add("/p/a.qbt");
    QMenu menu;
    // Without a list of its own the recent files come at the end.
    bars.SystemMenu()->Add(qb::ControlType::Button, 1001, "Nouveau");
    bars.FillSystemMenu(menu);
    QStringList texts;
    for (QAction* a : menu.actions()) texts << a->text();
    EXPECT_EQ(texts, QStringList({"Nouveau", "&1 /p/a.qbt", "&2 /p/b.png"}));

    bars.SystemMenu()->Add(qb::ControlType::RecentFileList, 35003, "Récents");
    bars.SystemMenu()->Add(qb::ControlType::SystemButton, 1051, "Quitter");
    bars.FillSystemMenu(menu);
    texts.clear();
    for (QAction* a : menu.actions()) texts << a->text();
    EXPECT_EQ(texts, QStringList({"Nouveau", "&1 /p/a.qbt", "&2 /p/b.png", "Quitter"}));
    EXPECT_EQ(bars.FindControl(1, 1051)->Caption(), QString("Quitter")) << "found on the ribbon, bar 1";
}

} // namespace
