// Command bars: a hosted window stays the program's, bars hide whole, and
// the file menu lists its entries and then the recent files.
#include "platform/command_bars.h"

#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <gtest/gtest.h>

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
