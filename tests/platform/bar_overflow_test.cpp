// A tool bar cut at the window's edge shows a "»" button whose menu reaches
// the controls out of sight, as their own clicks and choices do.
#include "platform/command_bars.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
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
        for (int i = 1; i <= 12; ++i)
            controles.push_back(bar->Add(qb::ControlType::Button, 100 + i, QStringLiteral("Commande %1").arg(i)));
        liste = bar->Add(qb::ControlType::ComboBox, 300, QString());
        liste->AddItem("Rond");
        liste->AddItem("Carré");
        liste->SetListIndex(1);
        controles.push_back(liste);
        controles.push_back(bar->Add(qb::ControlType::Button, 113, "Fermer"));
        controles.back()->SetEnabled(false);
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
    static QString Libelle(QWidget& controle) {
        if (auto* liste = qobject_cast<QComboBox*>(&controle)) return liste->currentText();
        return static_cast<QToolButton&>(controle).text();
    }
    static constexpr QRgb kTeinte = 0xffff00ff;
    static bool Teinte(const QImage& image, const QRect& zone) {
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                if (image.pixel(x, y) == kTeinte) return true;
        return false;
    }
    // Every control whole in sight and not in the menu, or in the menu with
    // no pixel of it in sight. The controls are painted in a colour nothing
    // else on the bar has, so that any pixel of them in sight tells.
    void VerifierCoupe() {
        for (qb::CommandBarControl* c : controles) {
            QWidget* w = c->Widget(nullptr);
            ASSERT_NE(w, nullptr);
            QPalette teinte = w->palette();
            teinte.setColor(w->backgroundRole(), QColor::fromRgb(kTeinte));
            w->setPalette(teinte);
            w->setAutoFillBackground(true);
        }
        QToolButton* suite = Suite();
        ASSERT_NE(suite, nullptr);
        QWidget* cadre = suite->parentWidget();
        const QImage image = cadre->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.width(), cadre->width()) << "one pixel a point";
        const int limite = suite->isVisible() ? suite->x() : cadre->width();
        QStringList menu;
        if (suite->isVisible())
            for (QAction* a : Ouvrir()->actions()) menu << a->text();
        for (qb::CommandBarControl* c : controles) {
            QWidget* w = c->Widget(nullptr);
            if (!w->isVisible()) continue;
            const std::string libelle = Libelle(*w).toStdString();
            const QRect place(w->mapTo(cadre, QPoint(0, 0)), w->size());
            const QRect enVue = place.intersected(cadre->rect());
            if (place.right() < limite && enVue == place) {
                EXPECT_FALSE(menu.contains(Libelle(*w))) << libelle << " is in sight";
                EXPECT_TRUE(Teinte(image, enVue)) << libelle << " is not drawn";
            } else {
                EXPECT_TRUE(menu.contains(Libelle(*w))) << libelle << " is out of reach";
                EXPECT_FALSE(Teinte(image, enVue)) << libelle << " shows cut";
            }
        }
    }
    QMainWindow window;
    qb::CommandBars bars;
    qb::CommandBarControl* liste = nullptr;
    std::vector<qb::CommandBarControl*> controles; // in their order on the bar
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

TEST_F(BarOverflowTest, ControlsOutOfSightComeBackWhenTheRowMakesRoom) {
    Montrer(455);
    ASSERT_TRUE(Suite()->isVisible());
    VerifierCoupe();
    for (int i = 0; i < 10; ++i) controles[size_t(i)]->SetVisible(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Suite()->isVisible());
    VerifierCoupe();
}

TEST_F(BarOverflowTest, ABarThatFitsHasNoButton) {
    Montrer(4000);
    ASSERT_NE(Suite(), nullptr);
    EXPECT_FALSE(Suite()->isVisible());
    Montrer(300);
    EXPECT_TRUE(Suite()->isVisible()) << "narrowed, the window cuts the bar";
}

// However narrow the bar, a control shows whole, left of the "»" button, or
// not at all and is in the button's menu: no caption shows cut.
struct CasLargeur {
    int avant;   // the window's width before, 0 for none
    int largeur; // the window's width when checked
};

class BarOverflowCutTest : public BarOverflowTest, public ::testing::WithParamInterface<CasLargeur> {};

TEST_P(BarOverflowCutTest, AControlShowsWholeOrOnlyInTheMenu) {
    if (GetParam().avant > 0) Montrer(GetParam().avant);
    Montrer(GetParam().largeur);
    VerifierCoupe();
}

INSTANTIATE_TEST_SUITE_P(Largeurs, BarOverflowCutTest,
                         ::testing::Values(CasLargeur{0, 50}, CasLargeur{0, 180}, CasLargeur{0, 300},
                                           CasLargeur{0, 455}, CasLargeur{0, 620}, CasLargeur{0, 777},
                                           CasLargeur{0, 4000}, CasLargeur{300, 4000}, CasLargeur{4000, 520},
                                           CasLargeur{300, 700}),
                         [](const testing::TestParamInfo<CasLargeur>& info) {
                             return std::to_string(info.param.avant) + "Then" + std::to_string(info.param.largeur);
                         });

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

// A hosted window (the colour strip of a narrow window) cut before a
// listed control keeps the part that fits in sight: the menu cannot reach it.
TEST(BarOverflowHostedTest, AHostedWindowCutBeforeAListedControlKeepsItsPartInSight) {
    QMainWindow window;
    qb::CommandBars bars(window);
    qb::CommandBar* bar = bars.Add("Options", 0);
    qb::CommandBarControl* premier = bar->Add(qb::ControlType::Button, 101, "Commande 1");
    QWidget bande;
    bande.setFixedSize(300, 20);
    bar->Add(qb::ControlType::HostedWindow, 20001, QString())->SetHostedWindow(&bande);
    bar->Add(qb::ControlType::Button, 102, "Suite");
    window.resize(4000, 200);
    window.show();
    QCoreApplication::processEvents();
    QWidget* visible = premier->Widget(nullptr);
    ASSERT_NE(visible, nullptr);
    window.resize(visible->mapTo(&window, QPoint(visible->width(), 0)).x() + 120, 200);
    QCoreApplication::processEvents();
    auto* suite = window.findChild<QToolButton*>("suiteDeBarre");
    ASSERT_NE(suite, nullptr);
    ASSERT_TRUE(suite->isVisible());
    Q_EMIT suite->menu()->aboutToShow();
    ASSERT_EQ(suite->menu()->actions().size(), 1);
    EXPECT_EQ(suite->menu()->actions().first()->text(), "Suite");
    // The row is masked to what shows; the part of the strip before the
    // button is inside the mask.
    QWidget* rangee = bande.parentWidget();
    while (rangee && rangee->mask().isEmpty()) rangee = rangee->parentWidget();
    ASSERT_NE(rangee, nullptr) << "the cut row is masked";
    const int avantBouton = suite->x() - bande.mapTo(suite->parentWidget(), QPoint()).x();
    ASSERT_GT(avantBouton, 10);
    EXPECT_TRUE(rangee->mask().contains(bande.mapTo(rangee, QPoint(avantBouton - 5, 10))))
        << "the part of the strip that fits shows";
}

} // namespace
