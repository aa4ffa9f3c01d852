// Our own control suite: command bars with a ribbon,
// docking panes, task panel, slider, spin edit, font box.
#include "platform/command_bars.h"
#include "platform/docking_panes.h"
#include "platform/font_box.h"
#include "platform/slider.h"
#include "platform/spin_edit.h"
#include "platform/task_panel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDockWidget>
#include <QImage>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Holds a window with its bars and keeps the ids passed to Execute_ and Update_, in call order, so
// a test can check which controls were reported and in what sequence. The window comes before the
// bars because they are built on it and must be destroyed first. No test here needs the window on
// screen.
class CommandBarsTest : public ::testing::Test {
protected:
    // The ribbon is added first, so it takes bar number 1 and the tabs a test inserts have a place
    // to go.
    CommandBarsTest() : bars(window) {
        bars.AddRibbonBar("Quillobant");
        bars.Execute_ = [this](qb::CommandBarControl& c) { executed.push_back(c.Id()); };
        bars.Update_ = [this](qb::CommandBarControl& c) {
            updated.push_back(c.Id());
            // Control 102 is the one whose rule says "disabled": a test that adds it can see that
            // an update ran and that its result reached the widget or the menu entry.
            if (c.Id() == 102) c.SetEnabled(false);
        };
    }
    QMainWindow window;
    qb::CommandBars bars;
    std::vector<int32_t> executed, updated;
};

// A search without a bar number reaches into tabs and pop-ups; with one it stays on that bar.
// Control 40000 sits on the ribbon, so it is found on bar 1 and gives null on bar 2, as an unknown
// id does everywhere.
TEST_F(CommandBarsTest, ControlsAreFoundByIdOnTabsBarsAndPopups) {
    qb::RibbonTab* tab0 = bars.InsertTab(0, 1, "Dessin");
    qb::RibbonTab* tab1 = bars.InsertTab(1, 2, "Image");
    qb::CommandBar* group = tab1->AddGroup("Filtres");
    qb::CommandBarControl* popup = group->Add(qb::ControlType::ButtonPopup, 40000, "Filtre");
    popup->PopupBar()->Add(qb::ControlType::Button, 40001, "Flou");
    qb::CommandBar* toolBar = bars.Add("Outils", 0);
    toolBar->Add(qb::ControlType::Button, 4022, "Image");

    // Bars count from 1, and a tab's group or a control's pop-up is not counted: the ribbon and
    // "Outils" make 2. Tabs count from 0, so the second tab is index 1.
    EXPECT_EQ(bars.Count(), 2) << "the ribbon is bar 1";
    EXPECT_EQ(bars.Bar(2), toolBar);
    EXPECT_EQ(bars.FindControl(40001)->Caption(), QString("Flou"));
    EXPECT_EQ(bars.FindControl(2, 4022)->Caption(), QString("Image"));
    EXPECT_EQ(bars.FindControl(2, 40000), nullptr) << "not on that bar";
    EXPECT_EQ(bars.FindControl(1, 40000), popup);
    EXPECT_EQ(bars.FindControl(999), nullptr);
    // Nothing has selected a tab yet, so the first one is the chosen one by default; selecting the
    // other takes the choice away from it.
    EXPECT_TRUE(tab0->Selected());
    tab1->SetSelected(true);
    EXPECT_FALSE(tab0->Selected());
    EXPECT_EQ(bars.SelectedTab(), 1);
    tab1->SetEnabled(false);
    EXPECT_FALSE(tab1->Enabled());
}

TEST_F(CommandBarsTest, ClicksAndListChoicesRaiseTheirEventsAtOnce) {
    qb::CommandBar* group = bars.InsertTab(0, 1, "Dessin")->AddGroup("G");
    qb::CommandBarControl* button = group->Add(qb::ControlType::Button, 101, "Nouveau");
    qb::CommandBarControl* combo = group->Add(qb::ControlType::ComboBox, 3103, "Liste");
    combo->AddItem("un");
    combo->AddItem("deux");
    int dropDowns = 0;
    // The handler itself checks the list index: the new choice has to be stored before the event
    // goes out, or a handler reading the control would see the old one.
    bars.DropDown_ = [&](qb::CommandBarControl& c) {
        EXPECT_EQ(c.ListIndex(), 2);
        ++dropDowns;
    };

    static_cast<QToolButton*>(button->Widget(nullptr))->click();
    auto* box = static_cast<QComboBox*>(combo->Widget(nullptr));
    // Emitting the signal does not move the box's own current index, so the control has to take
    // the choice from the argument. Qt counts entries from 0 and the control from 1: 1 here
    // becomes ListIndex 2, "deux".
    box->activated(1);
    EXPECT_EQ(executed, (std::vector<int32_t>{101, 3103}));
    EXPECT_EQ(combo->Text(), QString("deux"));
    EXPECT_EQ(dropDowns, 1);
    // The list has two entries and 2 was chosen; 5 is neither brought down to 2 nor ignored, it
    // clears the choice, which reads as 0.
    combo->SetListIndex(5);
    EXPECT_EQ(combo->ListIndex(), 0) << "an index outside the list chooses nothing";
}

// "Shown" is decided by the chosen tab and the bar's own visibility, not by the window, which is
// not on screen here. Control 103 is on the tab behind and 104 on a hidden bar, so neither is
// asked about.
TEST_F(CommandBarsTest, UpdateSetsTheStateOfTheShownControlsOnly) {
    bars.InsertTab(0, 1, "Dessin")->AddGroup("G")->Add(qb::ControlType::Button, 102, "Coller");
    bars.InsertTab(1, 2, "Image")->AddGroup("G")->Add(qb::ControlType::Button, 103, "Filtre");
    qb::CommandBar* hidden = bars.Add("Cachée");
    hidden->Add(qb::ControlType::Button, 104, "x");
    hidden->SetVisible(false);

    // The update runs inside this call; no events are processed before the results are read. The
    // exact list also proves that 102 was asked about once and that building the bars asked for
    // nothing.
    bars.RecalcLayout();
    EXPECT_EQ(updated, (std::vector<int32_t>{102}));
    EXPECT_FALSE(bars.FindControl(102)->Enabled());
    // The state must reach the widget too, since that is what takes the user's clicks.
    EXPECT_FALSE(bars.FindControl(102)->Widget(nullptr)->isEnabled());
}

TEST_F(CommandBarsTest, APopupAsksForItsStateBeforeItOpens) {
    qb::CommandBarControl* popup =
        bars.InsertTab(0, 1, "Dessin")->AddGroup("G")->Add(qb::ControlType::SplitButtonPopup, 3700, "Mode");
    popup->PopupBar()->Add(qb::ControlType::Button, 102, "Coller");
    int opened = 0;
    int32_t selected = 0;
    // The control may be null, so the handler tests it before reading the id; -1 marks that case
    // apart from the starting 0.
    bars.ControlSelected_ = [&](qb::CommandBarControl* control) { selected = control ? control->Id() : -1; };
    bars.PopupOpening_ = [&](qb::CommandBar&) {
        ++opened;
        EXPECT_EQ(selected, 3700) << "the pop-up's own control is reported selected before it opens";
    };
    QMenu* menu = static_cast<QToolButton*>(popup->Widget(nullptr))->menu();
    // The signal stands in for opening the menu, which would need a shown window. During it the
    // control is reported selected, PopupOpening_ runs, the entries are updated and the menu is
    // filled, so the checks below can follow directly.
    menu->aboutToShow();
    EXPECT_EQ(opened, 1);
    // Only the entry inside the pop-up is updated at opening; the pop-up's own control 3700 is not
    // in the list.
    EXPECT_EQ(updated, (std::vector<int32_t>{102}));
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    menu->actions()[0]->trigger();
    EXPECT_TRUE(executed.empty()) << "a disabled entry does nothing";
}

// Panes are created with an id but addressed by a position counted from 1: id 7 is the second
// pane, so its text is set at 2 and FindPane(7) gives 2.
TEST_F(CommandBarsTest, StatusPanesSwitchButtonsAndRecentFiles) {
    qb::StatusBarPanes& status = bars.StatusBar();
    EXPECT_EQ(status.AddPane(0), 1);
    EXPECT_EQ(status.AddPane(7), 2);
    status.SetPaneText(2, "Indice");
    EXPECT_EQ(status.PaneText(2), QString("Indice"));
    EXPECT_EQ(status.FindPane(7), 2);
    // Two panes exist, so position 3 is outside; the call must simply return.
    status.SetPaneText(3, "ignored");
    int32_t clicked = 0;
    bars.SwitchPaneClick_ = [&](int32_t id) { clicked = id; };
    status.AddSwitchButton(52, ">");
    status.ClickSwitchButton(52);
    EXPECT_EQ(clicked, 52);

    qb::RecentFileList& recent = bars.RecentFiles();
    for (const char* name : {"c", "b", "a"}) recent.Add(name);
    EXPECT_EQ(recent.Item(1), QString("a")) << "the last one added is on top";
    // Removing an item moves the later ones up: a, b, c becomes b, c, and item 1 is then "b".
    recent.Remove(1);
    EXPECT_EQ(recent.Item(1), QString("b"));
}

TEST_F(CommandBarsTest, SixVisualStylesAndNothingElse) {
    for (int style = 0; style <= 5; ++style) {
        bars.SetVisualStyle(style);
        EXPECT_EQ(bars.VisualStyle(), style);
        EXPECT_EQ(window.menuWidget()->styleSheet(), qb::VisualStyleSheet(style)) << "the ribbon";
    }
    EXPECT_NE(qb::VisualStyleSheet(0), qb::VisualStyleSheet(1)) << "shaded and flat differ";
    EXPECT_NE(qb::VisualStyleSheet(0), qb::VisualStyleSheet(2)) << "the schemes differ";
    // The loop above ended on 5. Values outside 0 to 5 must leave it there; a -1 brought up to 0,
    // for example, would fail the check.
    bars.SetVisualStyle(7);
    bars.SetVisualStyle(-1);
    EXPECT_EQ(bars.VisualStyle(), 5);
}

// A window with a ribbon group, a tool bar, status panes and a docked pane,
// laid out at a fixed size.
struct FenetreStylee {
    // The bars and the pane manager are built on the window, so it is declared first and outlives
    // both.
    QMainWindow window;
    qb::CommandBars bars{window};
    qb::DockingPaneManager panes{window};
    FenetreStylee() {
        bars.AddRibbonBar("Quillobant");
        qb::CommandBar* group = bars.InsertTab(0, 1, "Dessin")->AddGroup("Formes");
        group->Add(qb::ControlType::Button, 4022, "Image");
        group->Add(qb::ControlType::Label, 4023, "Taille");
        bars.InsertTab(1, 2, "Image");
        qb::CommandBar* toolBar = bars.Add("Outils", 0);
        toolBar->Add(qb::ControlType::Button, 4024, "Outil");
        toolBar->Add(qb::ControlType::Label, 4025, "Largeur");
        // AddPane returns the position that SetPaneText expects, so the two are chained; passing
        // the id 7 would point at no pane.
        bars.StatusBar().SetPaneText(bars.StatusBar().AddPane(7), "Indice");
        panes.CreatePane(10101, 120, "Calques")->Select();
        window.setCentralWidget(new QWidget);
        window.resize(640, 420);
    }
    // Events are processed between showing and grabbing so that pending layout and style work is
    // done before the picture is taken. The picture covers the window and its children, not its
    // dialogs, which are windows of their own.
    QImage Rendu() {
        window.show();
        QCoreApplication::processEvents();
        return window.grab().toImage();
    }
    // A dialog of the window in colours of its own, opened after the style
    // is set: its button's outline follows the palette it is drawn with.
    QImage RenduDialogue(const QString& ownSheet = {}) {
        // The window owns the dialog and it stays open after the picture, so a later style change
        // still finds it.
        auto* dialog = new QDialog(&window);
        QPalette dark = dialog->palette();
        dark.setColor(QPalette::Window, QColor(39, 46, 59));
        dialog->setPalette(dark);
        dialog->setStyleSheet(ownSheet);
        auto* button = new QPushButton("Vidéos", dialog);
        button->setEnabled(false);
        button->setGeometry(10, 10, 120, 30);
        dialog->resize(140, 50);
        dialog->show();
        QCoreApplication::processEvents();
        return dialog->grab().toImage();
    }
};

// Compares pixels of two identical windows: one styled through the bars, the other with the same
// sheet set on the whole window. The empty sheet checked at the end of each round shows that the
// match is not reached by setting it on the window after all.
TEST(VisualStyleTest, TheWindowLooksAsWithTheStyleOnTheWholeWindow) {
    for (int style = 0; style <= 5; ++style) {
        FenetreStylee scoped;
        scoped.bars.SetVisualStyle(style);
        FenetreStylee whole;
        whole.window.setStyleSheet(qb::VisualStyleSheet(style));
        EXPECT_TRUE(scoped.Rendu() == whole.Rendu()) << "style " << style;
        EXPECT_TRUE(scoped.RenduDialogue() == whole.RenduDialogue()) << "style " << style;
        EXPECT_TRUE(scoped.window.styleSheet().isEmpty())
            << "the tool bars, holders and canvas are drawn by the plain style";
    }
    FenetreStylee scoped;
    scoped.bars.SetVisualStyle(1);
    scoped.RenduDialogue();
    scoped.RenduDialogue("QPushButton { color: red; }");
    // Both dialogs are open at this point. The first carries the sheet of style 1 and must move to
    // that of style 2; the second came with its own sheet and must be left alone.
    scoped.bars.SetVisualStyle(2);
    const QList<QDialog*> dialogs = scoped.window.findChildren<QDialog*>();
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_EQ(dialogs[0]->styleSheet(), qb::VisualStyleSheet(2)) << "an open dialog takes the new look";
    EXPECT_EQ(dialogs[1]->styleSheet(), QString("QPushButton { color: red; }")) << "a dialog keeps its own sheet";
}

// Two tabbed panes with a few controls each; the first is behind the second.
struct PanesStylees {
    QMainWindow window;
    qb::CommandBars bars{window};
    qb::DockingPaneManager panes{window};
    PanesStylees() {
        bars.AddRibbonBar("Quillobant");
        for (int32_t id : {10101, 10102}) {
            qb::DockingPane* pane = panes.CreatePane(id, 160, QString("Volet %1").arg(id));
            auto* contenu = new QWidget;
            auto* bouton = new QPushButton(QString("Bouton %1").arg(id), contenu);
            bouton->setGeometry(8, 8, 120, 28);
            auto* grise = new QPushButton("Grisé", contenu);
            grise->setEnabled(false);
            grise->setGeometry(8, 44, 120, 28);
            // The content is attached at creation, so these panes need no AttachPane_ handler.
            pane->Attach(contenu);
        }
        // Selecting the second pane puts the first one behind it, the starting point of the test.
        panes.Pane(2)->Select();
        window.setCentralWidget(new QWidget);
        window.resize(640, 420);
    }
    // Gives the first pane's dock whatever its state: the test goes on using it after that pane
    // has been selected.
    QDockWidget* Behind() const { return panes.Pane(1)->Dock(); }
    // Unlike the other window's picture, this one does not show the window, because the test has
    // to set styles and close a pane before the first show.
    QImage Rendu() {
        QCoreApplication::processEvents();
        return window.grab().toImage();
    }
};

// A pane behind the shown tab takes the look only when it comes on screen,
// and then looks as a pane that had it from the start.
TEST(VisualStyleTest, APaneBehindTheShownTabTakesTheLookWhenItsTabIsChosen) {
    struct Case {
        const char* name;
        std::vector<int> styles; // given in turn before the window shows
        bool closedFirst;        // the pane is closed, then opened again
    };
    // In the second case style 1 is replaced by 4 before the pane is ever seen, so the pane must
    // take 4 directly; the last style given is the expected one.
    const Case cases[] = {
        {"one look", {1}, false},
        {"the look changed while behind", {1, 4}, false},
        {"a closed pane opened again", {3}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PanesStylees lazy;
        for (int style : k.styles) lazy.bars.SetVisualStyle(style);
        if (k.closedFirst) lazy.panes.Pane(1)->Close();
        lazy.window.show();
        // Draws once with the pane still out of sight, so the empty sheet checked next means that
        // showing the window did not style it.
        lazy.Rendu();
        EXPECT_TRUE(lazy.Behind()->styleSheet().isEmpty()) << "drawn nowhere yet";
        lazy.panes.Pane(1)->Select();
        const QImage shown = lazy.Rendu();
        EXPECT_EQ(lazy.Behind()->styleSheet(), qb::VisualStyleSheet(k.styles.back()));

        // The same panes with the look put on every pane at once.
        PanesStylees eager;
        eager.bars.SetVisualStyle(k.styles.back());
        for (int i = 1; i <= eager.panes.Count(); ++i)
            eager.panes.Pane(i)->Dock()->setStyleSheet(qb::VisualStyleSheet(k.styles.back()));
        // The close, show, draw and select steps are repeated in the same order, so the two
        // windows differ only in when the pane got its sheet.
        if (k.closedFirst) eager.panes.Pane(1)->Close();
        eager.window.show();
        eager.Rendu();
        eager.panes.Pane(1)->Select();
        EXPECT_TRUE(shown == eager.Rendu());
    }
}

// ---------------------------------------------------------------------------

TEST(DockingPanesTest, PanesKeepTheirOrderAttachOnceAndReportActivation) {
    QMainWindow window;
    qb::DockingPaneManager panes(window);
    std::vector<int32_t> attached;
    std::vector<std::pair<int, int32_t>> actions;
    panes.AttachPane_ = [&](qb::DockingPane& pane) {
        attached.push_back(pane.Id());
        pane.Attach(new QWidget);
    };
    panes.Action_ = [&](int code, qb::DockingPane& pane, bool&) { actions.emplace_back(code, pane.Id()); };
    // Each pane is selected, then hidden, before the next is made. The ids are out of numeric
    // order on purpose for the check: positions follow creation, so 10101 is pane 2.
    for (int32_t id : {10106, 10101, 10102}) {
        panes.CreatePane(id, 330, "t")->Select();
        panes.Pane(panes.Count())->Hide();
    }
    EXPECT_EQ(panes.Count(), 3);
    EXPECT_EQ(panes.Pane(2)->Id(), 10101);
    EXPECT_EQ(panes.FindPane(10102), panes.Pane(3));
    EXPECT_EQ(panes.SelectedIndex(), 3) << "a hidden pane is still the group's chosen one";
    EXPECT_TRUE(panes.Pane(3)->Hidden());

    actions.clear();
    panes.Pane(1)->Select();
    EXPECT_EQ(attached, (std::vector<int32_t>{10106, 10101, 10102}));
    // The pane was hidden, so selecting it first reports that it expanded, then that it is active.
    EXPECT_EQ(actions, (std::vector<std::pair<int, int32_t>>{{qb::PaneActionExpanded, 10106},
                                                              {qb::PaneActionActivated, 10106}}));
    EXPECT_EQ(panes.SelectedIndex(), 1);
    EXPECT_FALSE(panes.Pane(1)->Hidden());
    panes.Pane(1)->Select();
    EXPECT_EQ(attached.size(), 3u) << "the window is asked for once";

    actions.clear();
    // A slide reported with true gives the pair collapsing, then collapsed, in that order.
    panes.NotifySlide(*panes.Pane(1), true);
    EXPECT_EQ(actions, (std::vector<std::pair<int, int32_t>>{{qb::PaneActionCollapsing, 10106},
                                                              {qb::PaneActionCollapsed, 10106}}));
}

// A click on another tab of the group brings its dock to the front: the pane
// becomes the active one and says so, as a selection from the program does.
TEST(DockingPanesTest, AClickedTabActivatesItsPane) {
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.resize(800, 600);
    qb::DockingPaneManager panes(window);
    panes.AttachPane_ = [](qb::DockingPane& pane) { pane.Attach(new QWidget); };
    std::vector<std::pair<int, int32_t>> actions;
    panes.Action_ = [&](int code, qb::DockingPane& pane, bool&) { actions.emplace_back(code, pane.Id()); };
    for (int32_t id : {10106, 10101}) panes.CreatePane(id, 330, "t");
    window.show();
    panes.Pane(1)->Select();
    // Lets the events of the show and of the first selection arrive now; otherwise they could end
    // up in the list after it is cleared and mix with those of the tab change.
    QCoreApplication::processEvents();
    actions.clear();
    // Raising the dock is what a click on its tab does. The pane was behind but not hidden, so a
    // tab change is reported here instead of an expansion.
    panes.Pane(2)->Dock()->raise();
    QCoreApplication::processEvents();
    EXPECT_EQ(panes.SelectedIndex(), 2);
    EXPECT_EQ(actions, (std::vector<std::pair<int, int32_t>>{{qb::PaneActionTabChanged, 10101},
                                                              {qb::PaneActionActivated, 10101}}));
}

// Groups count from 1 and start open, so a first toggle closes. Toggling 1, 2, 1 leaves group 1
// open and 2 closed, with one event for each toggle giving the state just reached.
TEST(TaskPanelTest, GroupsOpenAndCloseIndependently) {
    qb::TaskPanel panel;
    panel.AddGroup(1, "Un", new QWidget);
    panel.AddGroup(2, "Deux", new QWidget);
    std::vector<std::pair<int, bool>> events;
    panel.GroupExpanded_ = [&](int index, bool expanded) { events.emplace_back(index, expanded); };
    panel.Toggle(1);
    EXPECT_FALSE(panel.Expanded(1));
    EXPECT_TRUE(panel.Expanded(2));
    panel.Toggle(2);
    panel.Toggle(1);
    EXPECT_TRUE(panel.Expanded(1));
    EXPECT_FALSE(panel.Expanded(2));
    EXPECT_EQ(events, (std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {1, true}}));
    EXPECT_EQ(panel.GroupId(2), 2);
}

TEST(SliderTest, CodeAndUserChangesRaiseTheChangeEvent) {
    qb::Slider slider;
    slider.SetRange(0, 255);
    int changes = 0;
    slider.PositionChange_ = [&] { ++changes; };
    struct Case {
        double set;
        double expected;
        int changes;
    };
    // The count is a running total. 12.5 raises one change, the same value again none, 300 is held
    // at 255 and -4 at 0, each raising one more.
    const Case cases[] = {{12.5, 12.5, 1}, {12.5, 12.5, 1}, {300, 255, 2}, {-4, 0, 3}};
    for (const Case& c : cases) {
        slider.SetPosition(c.set);
        EXPECT_DOUBLE_EQ(slider.Position(), c.expected) << c.set;
        EXPECT_EQ(changes, c.changes) << c.set;
    }
    // The inner slider works in whole hundredths, which lets fractions such as 12.5 survive: 5000
    // there reads as 50.0 outside.
    slider.Inner()->setValue(5000); // the user drags to 50.00
    EXPECT_DOUBLE_EQ(slider.Position(), 50.0);
    EXPECT_EQ(changes, 4);
}

TEST(SpinEditTest, ChangeOnEveryValueAndSpinOnTheButtons) {
    qb::SpinEdit spin;
    spin.setRange(0, 10);
    int changes = 0;
    std::vector<int> spins;
    spin.Change_ = [&] { ++changes; };
    spin.Spin_ = [&](int direction) { spins.push_back(direction); };
    spin.SetValue(4);
    spin.stepBy(1);
    spin.stepBy(-1);
    spin.SetValue(10);
    spin.stepBy(1); // at the top: nothing moves
    // Setting 4, stepping to 5, back to 4 and setting 10 make four changes. Setting a value
    // reports no spin, and neither does the step blocked at the top.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(spins, (std::vector<int>{1, -1}));
}

// A real value typed and entered, as the position panel's fields take it
// (keyboard tracking off): a decimal comma reads as a decimal point, in the
// C locale (where "," would otherwise group thousands) as in French, and the
// field then shows the value in its usual form.
TEST(SpinEditTest, RealValuesTypedWithACommaOrAPoint) {
    struct Cas {
        const char* tape;
        double valeur;
    } cas[] = {{"100,5", 100.5}, {"100.5", 100.5}, {"-50", -50}, {"0", 0}, {"12,25", 12.25}};
    for (const QLocale& langue : {QLocale::c(), QLocale(QLocale::French, QLocale::France)}) {
        // No range is set, so the field's default one has to admit both -50 and 100.5.
        qb::SpinEditReel spin;
        spin.setLocale(langue);
        spin.setDecimals(2);
        spin.setKeyboardTracking(false);
        std::vector<double> changes;
        spin.Change_ = [&] { changes.push_back(spin.Value()); };
        // Starts from a value none of the cases uses, so the first typed one is a real change; the
        // change this line causes is then dropped.
        spin.SetValue(7);
        changes.clear();
        for (const Cas& c : cas) {
            SCOPED_TRACE(langue.name().toStdString() + " " + c.tape);
            spin.selectAll();
            QTest::keyClicks(&spin, QString::fromLatin1(c.tape));
            // The owners that read the typed text read it with the locale.
            EXPECT_DOUBLE_EQ(langue.toDouble(spin.Text()), c.valeur);
            QTest::keyClick(&spin, Qt::Key_Return);
            EXPECT_DOUBLE_EQ(spin.Value(), c.valeur);
            ASSERT_FALSE(changes.empty());
            // The list is not cleared between cases: "100.5" follows "100,5" with the same value
            // and may raise no change of its own, so the last recorded value is compared, not the
            // count.
            EXPECT_DOUBLE_EQ(changes.back(), c.valeur);
            // With two decimals, 100.5 is shown as "100,50" in French and "100.50" in the C
            // locale, whichever sign was typed.
            EXPECT_EQ(spin.Text(), langue.toString(c.valeur, 'f', 2));
        }
    }
}

TEST(FontBoxTest, EntriesCanBeRemovedAndChosenByName) {
    qb::FontBox box;
    // Stops the test on an empty list, since all that follows reads entry 0. Entries count from 0
    // here, and removing the first brings the next one to its place.
    ASSERT_GT(box.ListCount(), 0);
    const QString first = box.List(0);
    box.RemoveItem(0);
    EXPECT_NE(box.List(0), first);
    box.SetText(box.List(0));
    EXPECT_EQ(box.Text(), box.List(0));
}

} // namespace
