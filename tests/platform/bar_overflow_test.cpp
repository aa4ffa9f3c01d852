// A tool bar cut at the window's edge shows a "»" button whose menu reaches
// the controls out of sight, as their own clicks and choices do.
#include "platform/command_bars.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

#include <vector>

namespace {

class BarOverflowTest : public ::testing::Test {
protected:
    BarOverflowTest() : bars(window) {
        bars.Execute_ = [this](qb::CommandBarControl& c) { executed.push_back(c.Id()); };
        qb::CommandBar* bar = bars.Add("Options", 0);
        for (int i = 1; i <= 12; ++i) bar->Add(qb::ControlType::Button, 100 + i, QStringLiteral("Commande %1").arg(i));
        liste = bar->Add(qb::ControlType::ComboBox, 300, QString());
        liste->AddItem("Rond");
        liste->AddItem("Carré");
        liste->SetListIndex(1);
        bar->Add(qb::ControlType::Button, 113, "Fermer")->SetEnabled(false);
    }
    QToolButton* Suite() const { return window.findChild<QToolButton*>("suiteDeBarre"); }
    // The "»" menu as it opens.
    QMenu* Ouvrir() const {
        QMenu* menu = Suite()->menu();
        Q_EMIT menu->aboutToShow();
        return menu;
    }
    static QAction* Entree(const QMenu& menu, const QString& texte) {
        for (QAction* a : menu.actions())
            if (a->text() == texte) return a;
        return nullptr;
    }
    void Montrer(int largeur) {
        window.resize(largeur, 200);
        window.show();
        QCoreApplication::processEvents();
    }
    QMainWindow window;
    qb::CommandBars bars;
    qb::CommandBarControl* liste = nullptr;
    std::vector<int32_t> executed;
};

TEST_F(BarOverflowTest, TheControlsCutOffAreInTheMenuOfTheBarsEnd) {
    Montrer(300);
    ASSERT_NE(Suite(), nullptr);
    ASSERT_TRUE(Suite()->isVisible());
    const QMenu* menu = Ouvrir();
    EXPECT_EQ(Entree(*menu, "Commande 1"), nullptr) << "in sight";
    QAction* derniere = Entree(*menu, "Commande 12");
    ASSERT_NE(derniere, nullptr);
    // In their order on the bar, each once.
    const QList<QAction*> entrees = menu->actions();
    EXPECT_EQ(entrees.indexOf(derniere), entrees.size() - 3);
    ASSERT_NE(Entree(*menu, "Fermer"), nullptr);
    EXPECT_FALSE(Entree(*menu, "Fermer")->isEnabled());
    derniere->trigger();
    EXPECT_EQ(executed, std::vector<int32_t>{112});
}

TEST_F(BarOverflowTest, AListCutOffIsChosenFromASubmenu) {
    Montrer(300);
    const QMenu* menu = Ouvrir();
    QAction* sous = Entree(*menu, "Rond");
    ASSERT_NE(sous, nullptr);
    ASSERT_NE(sous->menu(), nullptr);
    EXPECT_TRUE(Entree(*sous->menu(), "Rond")->isChecked());
    Entree(*sous->menu(), "Carré")->trigger();
    EXPECT_EQ(executed, std::vector<int32_t>{300});
    EXPECT_EQ(liste->ListIndex(), 2);
    // Opened again, the menu lists each control once more, not twice.
    menu = Ouvrir();
    EXPECT_EQ(menu->actions().size(), Ouvrir()->actions().size());
}

TEST_F(BarOverflowTest, ABarThatFitsHasNoButton) {
    Montrer(4000);
    ASSERT_NE(Suite(), nullptr);
    EXPECT_FALSE(Suite()->isVisible());
    Montrer(300);
    EXPECT_TRUE(Suite()->isVisible()) << "narrowed, the window cuts the bar";
}

// A bar whose cut part holds only spacers has nothing for the menu: it shows
// no "»"; a button cut with them shows it, with the button's entry.
struct CasQueueCoupee {
    const char* nom;
    bool boutonApres; // a button follows the spacer
};

class BarOverflowTailTest : public ::testing::TestWithParam<CasQueueCoupee> {};

TEST_P(BarOverflowTailTest, TheButtonShowsOnlyWhenItsMenuHasAnEntry) {
    QMainWindow window;
    qb::CommandBars bars(window);
    qb::CommandBar* bar = bars.Add("Options", 0);
    qb::CommandBarControl* premier = bar->Add(qb::ControlType::Button, 101, "Commande 1");
    bar->Add(qb::ControlType::Label, 0, QString(80, ' '));
    if (GetParam().boutonApres) bar->Add(qb::ControlType::Button, 102, "Suite");
    window.resize(4000, 200);
    window.show();
    QCoreApplication::processEvents();
    // Narrowed to the first button and part of the spacer.
    QWidget* visible = premier->Widget(nullptr);
    ASSERT_NE(visible, nullptr);
    window.resize(visible->mapTo(&window, QPoint(visible->width(), 0)).x() + 60, 200);
    QCoreApplication::processEvents();
    auto* suite = window.findChild<QToolButton*>("suiteDeBarre");
    ASSERT_NE(suite, nullptr);
    EXPECT_EQ(suite->isVisible(), GetParam().boutonApres);
    if (!GetParam().boutonApres) return;
    Q_EMIT suite->menu()->aboutToShow();
    const QList<QAction*> entrees = suite->menu()->actions();
    ASSERT_EQ(entrees.size(), 1);
    EXPECT_EQ(entrees.first()->text(), "Suite");
}

INSTANTIATE_TEST_SUITE_P(Queues, BarOverflowTailTest,
                         ::testing::Values(CasQueueCoupee{"OnlySpacersCut", false},
                                           CasQueueCoupee{"AButtonCutAfterTheSpacer", true}),
                         [](const testing::TestParamInfo<CasQueueCoupee>& info) { return info.param.nom; });

} // namespace
