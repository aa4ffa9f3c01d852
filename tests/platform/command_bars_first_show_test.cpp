// Command bars make a control's widget when the control first shows: until
// then the control is there by id with all its state, and once shown it
// looks and acts as if its widget had been there from the start.
#include "platform/command_bars.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMainWindow>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Gives each test a window that has not been shown yet, with a ribbon bar in place, so the test
// itself decides what is hidden before the first show.
class FirstShowTest : public ::testing::Test {
protected:
    FirstShowTest() : bars(window) {
        bars.AddRibbonBar("Quillobant");
        // Logs ids in the order the commands run, so a test can tell a missing, repeated or wrong
        // command by comparing with a plain list.
        bars.Execute_ = [this](qb::CommandBarControl& c) { executed.push_back(c.Id()); };
    }
    // Searches the whole widget tree, widgets out of sight included, so an empty result means no
    // such button was made and not merely that it is hidden.
    QList<QToolButton*> ButtonsCaptioned(const QString& caption) const {
        QList<QToolButton*> found;
        for (QToolButton* button : window.findChildren<QToolButton*>())
            if (button->text() == caption) found.push_back(button);
        return found;
    }
    // Declared before bars, which takes it by reference: members are built in this order and
    // destroyed in reverse, so the window outlives the bars.
    QMainWindow window;
    qb::CommandBars bars;
    std::vector<int32_t> executed;
};

// Each way a control can be out of sight when the window shows, and what
// brings it up.
struct Unseen {
    const char* name;
    // Adds the control with this id and hides it that way; returns what shows it.
    std::function<std::function<void()>(qb::CommandBars&, int32_t)> build;
};

// Each case puts control 4242 out of sight, sets its state by id, brings it up and looks for the
// one button that carries that state. The cases use a window of their own and not the fixture's,
// so a button left from one case cannot be counted in the next.
TEST_F(FirstShowTest, AControlNotYetShownKeepsItsStateAndShowsItWhenItComesUp) {
    const Unseen cases[] = {
        {"ribbon tab not selected",
         [](qb::CommandBars& b, int32_t id) -> std::function<void()> {
             b.InsertTab(0, 1, "Dessin")->AddGroup("G")->Add(qb::ControlType::Button, 101, "Autre");
             b.InsertTab(1, 2, "Image")->AddGroup("Filtres")->Add(qb::ControlType::Button, id, "x");
             // The reference to b stays valid: b is a local of the loop that runs the cases, and
             // it is destroyed after this function object.
             return [&b] { b.SelectTab(1); };
         }},
        {"tool-bar tab not selected",
         [](qb::CommandBars& b, int32_t id) -> std::function<void()> {
             qb::CommandBar* bar = b.Add("Publication", 0);
             bar->InsertTab(0, "Imprimer");
             bar->InsertTab(1, "Mail");
             // The category ties the control to the bar's tab of the same caption, "Mail", which
             // is the one SelectTab(1) brings up.
             bar->Add(qb::ControlType::Button, id, "x")->SetCategory("Mail");
             return [bar] { bar->SelectTab(1); };
         }},
        {"hidden control on a shown bar",
         [](qb::CommandBars& b, int32_t id) -> std::function<void()> {
             qb::CommandBar* bar = b.Add("Options", 0);
             // This neighbour stays visible, so the bar has something to show and only the control
             // under test is out of sight.
             bar->Add(qb::ControlType::Button, 101, "Autre");
             qb::CommandBarControl* c = bar->Add(qb::ControlType::Button, id, "x");
             c->SetVisible(false);
             return [c] { c->SetVisible(true); };
         }},
        {"hidden bar",
         [](qb::CommandBars& b, int32_t id) -> std::function<void()> {
             qb::CommandBar* bar = b.Add("Retouche", 2);
             bar->Add(qb::ControlType::Button, id, "x");
             bar->SetVisible(false);
             return [bar] { bar->SetVisible(true); };
         }},
    };
    for (const Unseen& unseen : cases) {
        SCOPED_TRACE(unseen.name);
        QMainWindow host;
        qb::CommandBars b(host);
        b.AddRibbonBar("Quillobant");
        std::vector<int32_t> ran;
        b.Execute_ = [&ran](qb::CommandBarControl& c) { ran.push_back(c.Id()); };
        // The hiding has to be in place before host.show(), or the control's first show would
        // already be over when the checks start.
        const std::function<void()> bringUp = unseen.build(b, 4242);
        host.show();
        QCoreApplication::processEvents();

        // Found by id and given its state while out of sight.
        qb::CommandBarControl* control = b.FindControl(4242);
        ASSERT_NE(control, nullptr);
        // The caption goes from "x" to "Netteté", so finding the button by the new one also shows
        // that the widget takes the control's current state and not the caption given to Add.
        control->SetCaption("Netteté");
        control->SetToolTip("Rend l'image plus nette");
        control->SetChecked(true);
        EXPECT_TRUE(control->Rect().isEmpty()) << "nothing of it on screen";

        bringUp();
        QCoreApplication::processEvents();
        QList<QToolButton*> shown;
        for (QToolButton* button : host.findChildren<QToolButton*>())
            if (button->text() == "Netteté") shown.push_back(button);
        // Exactly one match also rules out a second widget made for the same control.
        ASSERT_EQ(shown.size(), 1);
        QToolButton* button = shown.front();
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->toolTip(), QString("Rend l'image plus nette"));
        EXPECT_TRUE(button->isChecked());
        EXPECT_FALSE(control->Rect().isEmpty());
        // Asked for its widget, the control has to hand back the button already on screen, not
        // another one.
        EXPECT_EQ(control->Widget(nullptr), button);

        // click() goes through the button's own signals, so this checks that a widget made late is
        // connected to its control. The one-entry list also rules out a command run twice for one
        // click.
        button->click();
        EXPECT_EQ(ran, (std::vector<int32_t>{4242})) << "its command still runs";
        // Later changes reach the widget it has now.
        control->SetEnabled(false);
        EXPECT_FALSE(button->isEnabled());
    }
}

// Looks at which widgets exist, not at how they look: a bar that made all its widgets early would
// look the same on screen but fail here. It covers both a hidden control on a shown bar and a
// control on a hidden bar.
TEST_F(FirstShowTest, ABarLeavesTheControlsItDoesNotShowWithoutWidgets) {
    qb::CommandBar* bar = bars.Add("Options", 0);
    bar->Add(qb::ControlType::Button, 101, "Montrée");
    bar->Add(qb::ControlType::ButtonPopup, 102, "Cachée")->SetVisible(false);
    qb::CommandBar* hiddenBar = bars.Add("Retouche", 0);
    hiddenBar->Add(qb::ControlType::Button, 103, "Ailleurs");
    hiddenBar->SetVisible(false);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(ButtonsCaptioned("Montrée").size(), 1);
    EXPECT_TRUE(ButtonsCaptioned("Cachée").isEmpty());
    EXPECT_TRUE(ButtonsCaptioned("Ailleurs").isEmpty());
    // Executed by the program all the same.
    bars.FindControl(103)->Execute();
    // Control 103 has no button at this point, so its id can reach the log only through the
    // control itself.
    EXPECT_EQ(executed, (std::vector<int32_t>{103}));
}

// Controls that come up in another order than the bar's still sit in the
// bar's order.
TEST_F(FirstShowTest, ControlsMadeLateTakeTheirPlaceInTheRow) {
    qb::CommandBar* bar = bars.Add("Options", 0);
    std::vector<qb::CommandBarControl*> controls;
    for (int i = 0; i < 4; ++i) controls.push_back(bar->Add(qb::ControlType::Button, 200 + i, QString("B%1").arg(i)));
    for (int i : {1, 2, 3}) controls[size_t(i)]->SetVisible(false);
    window.show();
    QCoreApplication::processEvents();
    // B3 comes up first and sits next to B0, so B1 and B2 then have to go in between. Adding
    // widgets in order of arrival would give B0, B3, B1, B2, and the comparison of B2 with B3
    // would fail.
    for (int i : {3, 1, 2}) controls[size_t(i)]->SetVisible(true);
    QCoreApplication::processEvents();
    for (int i = 1; i < 4; ++i)
        EXPECT_LT(controls[size_t(i - 1)]->Rect().left(), controls[size_t(i)]->Rect().left()) << i;
}

// A bar or control the program shows is laid out as it shows, as one whose
// widgets were there from the start: a redraw made right after it sees the
// final place and size of its controls and of the window's client area.
TEST_F(FirstShowTest, WhatTheProgramShowsIsLaidOutAtOnce) {
    enum class What { Control, Bar };
    for (What what : {What::Control, What::Bar}) {
        SCOPED_TRACE(what == What::Control ? "a hidden control" : "a hidden bar");
        // The same window with the control or bar hidden at first, or shown from the start.
        struct Window {
            QMainWindow host;
            qb::CommandBars bars{host};
            std::vector<qb::CommandBarControl*> watched;
            // Undoes the hiding. The reference window has nothing hidden and never calls it.
            std::function<void()> show;
            Window(What what, bool hidden) {
                bars.AddRibbonBar("Quillobant");
                qb::CommandBar* top = bars.Add("Options", 0);
                top->Add(qb::ControlType::Button, 300, "Premier");
                qb::CommandBarControl* late = top->Add(qb::ControlType::Button, 301, "Tardif");
                qb::CommandBar* side = bars.Add("Retouche", 2);
                qb::CommandBarControl* brush = side->Add(qb::ControlType::Button, 302, "Pinceau");
                qb::CommandBarControl* eraser = side->Add(qb::ControlType::Button, 303, "Gomme");
                if (what == What::Control) {
                    watched = {late};
                    if (hidden) late->SetVisible(false);
                    show = [late] { late->SetVisible(true); };
                } else {
                    // Both controls of the bar are watched, so their places relative to each other
                    // are compared too.
                    watched = {brush, eraser};
                    if (hidden) side->SetVisible(false);
                    show = [side] { side->SetVisible(true); };
                }
                // The central widget gets the room the bars leave, so its geometry tells whether a
                // bar shown late has claimed its share. The window takes ownership of it.
                host.setCentralWidget(new QWidget);
                // Both windows need the same size, or their rectangles could not be compared.
                host.resize(640, 420);
                host.show();
                // Settles the first layout here, so that a difference seen later comes from
                // bringing up the control or bar.
                QCoreApplication::processEvents();
            }
            std::vector<QRect> Places() const {
                std::vector<QRect> places{host.centralWidget()->geometry()};
                for (qb::CommandBarControl* c : watched) places.push_back(c->Rect());
                return places;
            }
        };
        Window reference(what, false);
        Window lazy(what, true);
        lazy.show();
        // No events are processed between the call above and this comparison. A layout that was
        // only posted for later would fail here and pass the second comparison.
        EXPECT_EQ(lazy.Places(), reference.Places()) << "at once";
        QCoreApplication::processEvents();
        // Catches the opposite mistake: places that are right at first and then moved by a pending
        // layout.
        EXPECT_EQ(lazy.Places(), reference.Places()) << "after the events";
    }
}

// A list changed before its widget exists ends as one that had its widget
// from the start, for each kind of change and their order.
TEST_F(FirstShowTest, AListMadeLateEndsAsAListMadeAtOnce) {
    using Steps = std::function<void(qb::CommandBarControl&)>;
    struct Case {
        const char* name;
        Steps steps;
    };
    // List indexes count from 1 on the control and from 0 on the QComboBox, so SetListIndex(2)
    // picks "deux", which the box reports as index 1.
    const Case cases[] = {
        {"items only", [](qb::CommandBarControl& c) { c.AddItem("un"); c.AddItem("deux"); }},
        {"an entry chosen", [](qb::CommandBarControl& c) { c.AddItem("un"); c.AddItem("deux"); c.SetListIndex(2); }},
        {"a text not in the list", [](qb::CommandBarControl& c) { c.AddItem("un"); c.SetText("autre"); }},
        {"a text before the items", [](qb::CommandBarControl& c) { c.SetText("autre"); c.AddItem("un"); }},
        {"typed text", [](qb::CommandBarControl& c) {
             c.SetDropDownListStyle(false);
             c.AddItem("un");
             c.SetText("12,5");
         }},
        {"emptied after a choice", [](qb::CommandBarControl& c) {
             // The new item takes the position of the one chosen before the emptying, so a choice
             // wrongly carried over Clear would land on "trois".
             c.AddItem("un");
             c.SetListIndex(1);
             c.Clear();
             c.AddItem("trois");
         }},
        {"refilled and pointed at again", [](qb::CommandBarControl& c) {
             // The rounds leave the items 0, then 0 and 1, then 0, 1 and 2, each ending on its
             // last item. After them, "1" names the middle item and "autre" names none.
             for (int n = 1; n <= 3; ++n) {
                 c.Clear();
                 for (int i = 0; i < n; ++i) c.AddItem(QString::number(i));
                 c.SetListIndex(1);
                 c.SetListIndex(n);
             }
             c.SetText("1");
             c.SetText("autre");
         }},
        {"a text kept over an emptying", [](qb::CommandBarControl& c) {
             // The order is the point: a text outside the list, then a choice over it, then an
             // emptying that takes the chosen item away.
             c.AddItem("un");
             c.SetText("autre");
             c.SetListIndex(1);
             c.Clear();
             c.AddItem("deux");
         }},
        {"typed text, then emptied and chosen", [](qb::CommandBarControl& c) {
             c.SetDropDownListStyle(false);
             c.AddItem("un");
             c.SetListIndex(1);
             c.SetText("12,5");
             c.Clear();
             c.AddItem("deux");
             c.SetListIndex(1);
             c.SetText("7");
         }},
        {"texts over refills and a change to typed", [](qb::CommandBarControl& c) {
             // Each round removes the item it has just added, so after three rounds the list is
             // empty and the last text set is "texte 3". The texts "a", "b" and "c" then fall on
             // both sides of the change to typed text.
             for (int n = 1; n <= 3; ++n) {
                 c.SetText(QString("texte %1").arg(n));
                 c.AddItem(QString::number(n));
                 c.Clear();
             }
             c.SetText("a");
             c.AddItem("un");
             c.SetDropDownListStyle(false);
             c.SetText("b");
             c.AddItem("deux");
             c.SetText("c");
         }},
        {"list-only again", [](qb::CommandBarControl& c) {
             // The style changes twice before the choice, so a widget made late has to end with
             // the last style, not the first change.
             c.SetDropDownListStyle(false);
             c.AddItem("un");
             c.SetDropDownListStyle(true);
             c.SetListIndex(1);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Runs the same steps on a fresh window, before or after it is shown, and returns the
        // state of the box as strings. The run shown first serves as the yardstick, so the cases
        // need no expected values of their own.
        auto look = [&k](bool shownFirst) {
            QMainWindow host;
            qb::CommandBars b(host);
            qb::CommandBarControl* c = b.Add("Options", 0)->Add(qb::ControlType::ComboBox, 3103, "Liste");
            if (shownFirst) host.show();
            k.steps(*c);
            if (!shownFirst) host.show();
            auto* box = qobject_cast<QComboBox*>(c->Widget(nullptr));
            EXPECT_NE(box, nullptr);
            // A fatal ASSERT needs a function returning void and this lambda returns a list, so
            // the failure is recorded above and an empty list ends the run.
            if (!box) return QStringList();
            // A list-only box with nothing chosen has an empty currentText and displays its
            // placeholder instead, so both are compared.
            return QStringList{QString::number(box->count()), QString::number(box->currentIndex()),
                               box->currentText(), box->placeholderText(), box->isEditable() ? "edit" : "list"};
        };
        EXPECT_EQ(look(false), look(true));
    }
}

} // namespace
