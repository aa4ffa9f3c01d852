// The page list pane: its tool bar, a click on a slot, a drag that reorders
// pages, and the scroll range of its strip.
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/project_codecs.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_transformation.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "support/document_fixture.h"
#include "support/temp_home.h"
#include "ui/frm_PageListe.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolBar>

namespace D = mod_Declaration;

namespace {

// Runs the pane without the main window, on a fresh one-page project. Slots are 120 pixels high
// and pages count from 1, so an unscrolled y of 130 lies in slot 2, which covers 120 to 239. The
// page state is global: SetUp resets what the handlers read, and tests may change the counters
// directly.
class PageListPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreparerDossiersDocument(home_);
        D::ModeOutil = 0;
        D::PaginationEnEdition = vb::False;
        // Empty services replace whatever an earlier test installed, so the page code cannot call
        // into another window.
        main_window::Services() = ServicesFenetre{};
        mod_Fichier::NouveauProjet(false);
        D::PageGauche = 100;
        D::PageHaut = 50;
        D::PageLargeur = 960;
        D::PageHauteur = 720;
        pane_.resize(330, 700);
        pane_.show();
        // The layout is applied at once and pending events are run, because the tests use the
        // strip's height and coordinates straight away.
        pane_.layout()->activate();
        QApplication::processEvents();
    }
    // Runs before the members are destroyed, so the pane still exists while the project is reset.
    void TearDown() override {
        mod_Fichier::NouveauProjet(false);
        D::DossierDonnees.clear();
    }

    // Triggers the action whose object name is "cmd" followed by the id. An id without an action
    // does nothing, and QAction ignores trigger() while it is disabled, so a test has to check the
    // effect.
    void Bouton(int32_t id) {
        for (QAction* action : pane_.CommandBars->actions())
            if (action->objectName() == QStringLiteral("cmd%1").arg(id)) action->trigger();
    }

    // Left button down at y, moves to each point, up at the last.
    void Glisser(std::initializer_list<int> ys) {
        // The list needs at least one point, as front() and back() are read. With a single point
        // this is a click: press, move and release at the same y.
        const std::vector<int> points(ys);
        Souris(QEvent::MouseButtonPress, points.front(), Qt::LeftButton, Qt::LeftButton);
        for (int y : points) Souris(QEvent::MouseMove, y, Qt::NoButton, Qt::LeftButton);
        Souris(QEvent::MouseButtonRelease, points.back(), Qt::LeftButton, Qt::NoButton);
    }
    void Souris(QEvent::Type type, int y, Qt::MouseButton bouton, Qt::MouseButtons boutons,
                Qt::KeyboardModifiers touches = Qt::NoModifier) {
        const QPointF point(60, y);
        // The x stays at 60, since only the height chooses a slot. Here bouton is the button that
        // changed and boutons those still held, so a move passes NoButton with LeftButton, and a
        // left release passes LeftButton with none.
        QMouseEvent evenement(type, point, pane_.picPage->mapToGlobal(point), bouton, boutons, touches);
        QApplication::sendEvent(pane_.picPage, &evenement);
    }

    // Marks the current page by giving it a single object with that name. Entry 0 of Objets is
    // kept and the object goes to index 1, where NomsDesPages looks for it.
    static void NommerPage(const QString& nom) {
        ObjetDessin o;
        o.TypeObjet = 1;
        o.Utilise = vb::True;
        o.Visible = vb::True;
        o.Calque = 1;
        o.Rang = 1;
        o.Nom = nom;
        o.ElementsMatrice = {1, 0, 0, 1, 0, 0};
        D::Objets.resize(1);
        D::Objets.push_back(o);
    }

    // Reads the order from the page files, not from memory, so a change to the current page shows
    // only once it is written. A file that cannot be read, or a page without an object at index 1,
    // gives "-".
    static QStringList NomsDesPages() {
        QStringList noms;
        for (int k = 1; k <= D::NombrePages; ++k) {
            project_codecs::BlocPage bloc;
            noms << (mod_Pages::LireFichierPage(mod_Pages::CheminPage(k), bloc) && bloc.Objets.size() > 1
                         ? bloc.Objets[1].Nom
                         : QString("-"));
        }
        return noms;
    }

    // Declared before the pane, so it is destroyed after it.
    TempHome home_;
    frm_PageListe pane_;
};

} // namespace

TEST_F(PageListPaneTest, DraggingTheLastPageToTheFirstPlaceHoldsThroughSaveAndReopen) {
    // All four slots must fit in the strip, or y 420 would not be a visible point of slot 4.
    ASSERT_GT(pane_.picPage->height(), 4 * 120);
    NommerPage("1");
    for (const char* nom : {"2", "3", "4"}) {
        // Adding a page also makes it current, so the name that follows goes to the new page.
        Bouton(frm_PageListe::IdAjouter);
        NommerPage(nom);
    }
    ASSERT_EQ(D::NombrePages, 4);
    ASSERT_EQ(D::PageCourante, 4);

    // Pressed at 420, in slot 4 (360 to 479), and released at 10, in slot 1. The page moves to the
    // first place and stays the current one.
    Glisser({3 * 120 + 60, 200, 10});
    EXPECT_EQ(D::PageCourante, 1);
    EXPECT_EQ(D::Objets[1].Nom, "4");
    EXPECT_EQ(D::GlissementLignes, vb::False);
    EXPECT_EQ(D::PageListeAppui, vb::False);

    const QString chemin = home_.root() + "/ordre.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    // Back to one page, so the four pages checked below can only come from the file.
    mod_Fichier::NouveauProjet(false);
    ASSERT_EQ(D::NombrePages, 1);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_EQ(D::NombrePages, 4);
    // The moved page is inserted, not swapped: the other three keep their order and shift down by
    // one.
    EXPECT_EQ(NomsDesPages(), (QStringList{"4", "1", "2", "3"}));
}

TEST_F(PageListPaneTest, ClicksMoveOpenOrRefreshASlot) {
    NommerPage("1");
    for (const char* nom : {"2", "3"}) {
        Bouton(frm_PageListe::IdAjouter);
        NommerPage(nom);
    }
    // Adding left page 3 current; starting from page 1 makes the click on slot 2 a change of page.
    mod_Pages::AllerPage(1, true, false);
    // A click on another page opens it; on the current page, its thumbnail is remade.
    Glisser({130, 125});
    EXPECT_EQ(D::PageCourante, 2);
    D::PageModifiee = vb::True;
    // The entry is blanked so that a thumbnail width of 110 can only come from a new thumbnail.
    D::Pages[2] = EntreePage{};
    Glisser({130});
    EXPECT_EQ(D::PageModifiee, vb::False);
    EXPECT_EQ(D::Pages[2].LargeurVignette, 110);
    // Released below the pressed slot: the page moves down; with Shift nothing happens.
    Glisser({130, 300});
    // From 130 in slot 2 to 300 in slot 3 (240 to 359): page "2" takes the third place, and the
    // current page follows it.
    EXPECT_EQ(NomsDesPages(), (QStringList{"1", "3", "2"}));
    EXPECT_EQ(D::PageCourante, 3);
    // Without Shift, this press in slot 3 and release in slot 1 would move the page to the top.
    Souris(QEvent::MouseButtonPress, 250, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    Souris(QEvent::MouseButtonRelease, 10, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(D::PageCourante, 3);
    // A right-button release ends the press and leaves the pane ready.
    Souris(QEvent::MouseButtonPress, 250, Qt::LeftButton, Qt::LeftButton);
    Souris(QEvent::MouseButtonRelease, 10, Qt::RightButton, Qt::LeftButton);
    EXPECT_EQ(D::PageCourante, 3);
    EXPECT_EQ(D::PageListeAppui, vb::False);
    EXPECT_EQ(D::PageListeOccupee, vb::False);
    EXPECT_EQ(D::GlissementLignes, vb::False);
    // Up on the first page and Down on the last do nothing.
    Bouton(frm_PageListe::IdDescendre);
    EXPECT_EQ(NomsDesPages(), (QStringList{"1", "3", "2"}));
    // The current page is the third, so Up has room to act: "2" returns to second place and the
    // current page becomes 2.
    Bouton(frm_PageListe::IdMonter);
    EXPECT_EQ(NomsDesPages(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(D::PageCourante, 2);
}

TEST_F(PageListPaneTest, ScrollRangeAndDisabledButtons) {
    // Ten pages (1240 pixels) in a 500-pixel container: range 0..740.
    pane_.cnrPage->setFixedHeight(500);
    pane_.layout()->activate();
    QApplication::processEvents();
    ASSERT_EQ(pane_.HauteurConteneur(), 500);
    D::NombrePages = 10;
    // Eleven entries for ten pages, because entry 0 is not a page.
    D::Pages.resize(11);
    pane_.SetScrollPage(1240);
    EXPECT_FALSE(pane_.pScroll->isHidden());
    EXPECT_EQ(pane_.pScroll->minimum(), 0);
    EXPECT_EQ(pane_.pScroll->maximum(), 740);
    EXPECT_EQ(pane_.pScroll->pageStep(), 740);
    pane_.pScroll->setValue(240);
    // The offset is the bar's value negated: the strip is drawn higher as the bar goes down.
    EXPECT_EQ(D::DecalagePages, -240);
    D::NombrePages = 3;
    // 400 pixels fit in 500, so the bar hides and the offset of -240 left by the scroll returns to
    // 0.
    pane_.SetScrollPage(400);
    EXPECT_TRUE(pane_.pScroll->isHidden());
    EXPECT_EQ(D::DecalagePages, 0);

    D::PaginationEnEdition = vb::True;
    pane_.CommandBars_Update();
    for (QAction* action : pane_.CommandBars->actions()) EXPECT_FALSE(action->isEnabled());
    D::PaginationEnEdition = vb::False;
    pane_.CommandBars_Update();
    for (QAction* action : pane_.CommandBars->actions()) EXPECT_TRUE(action->isEnabled());
}

TEST_F(PageListPaneTest, DraggingPastTheBottomScrollsTheStripAndKeepsTheGrab) {
    pane_.cnrPage->setFixedHeight(500);
    pane_.layout()->activate();
    QApplication::processEvents();
    D::NombrePages = 10;
    D::Pages.resize(11);
    // Drawing the list also sets the scroll range from the page count, which shows the bar without
    // a direct call to SetScrollPage.
    mod_Pages::TracerListePages(0, 0, true);
    ASSERT_FALSE(pane_.pScroll->isHidden());
    Souris(QEvent::MouseButtonPress, 130, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(D::LigneCliquee, 2);
    // The grab is the pointer's distance from the top of the pressed slot: 130 - 120 = 10.
    EXPECT_EQ(D::DecalageSourisGlisse, 10);
    for (int pas = 1; pas <= 3; ++pas) {
        // 600 lies below the 500-pixel container, so each move scrolls the strip by 10 more. The
        // grab drops by the same 10, giving 0, -10 and -20, and the outline stays hidden.
        Souris(QEvent::MouseMove, 600, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(D::DecalagePages, -10 * pas);
        EXPECT_EQ(D::ContourGlisseVisible, vb::False);
        EXPECT_EQ(D::DecalageSourisGlisse, 10 - 10 * pas);
    }
    // Back inside: the outline shows again under the pointer.
    Souris(QEvent::MouseMove, 300, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(D::ContourGlisseVisible, vb::True);
    // With the strip scrolled by 30, y 300 is at 330 in it, inside slot 3 (240 to 359).
    EXPECT_EQ(D::LigneCible, 3);
    // The right button ends the press without a move of pages; the ten pages here are only a count
    // and table entries, with no page added for them.
    Souris(QEvent::MouseButtonRelease, 300, Qt::RightButton, Qt::LeftButton);
    EXPECT_EQ(D::PageListeAppui, vb::False);
}

TEST_F(PageListPaneTest, TheContainerTakesTheClientAreaLeftByTheToolBar) {
    // Laid out by the pane: the strip's container fills the window below the tool bar.
    EXPECT_EQ(pane_.cnrPage->geometry(),
              QRect(0, pane_.CommandBars->height(), 330, 700 - pane_.CommandBars->height()));
    // The client area is given as edges, the expected result as position and size. An area of 30
    // to 530 is 500 high and loses 16 at the bottom, which leaves 484. Inverted edges give an
    // empty rectangle at the origin, not one at the given corner.
    struct Cas {
        int left, top, right, bottom;
        QRect attendu;
    };
    const Cas cas[] = {
        {0, 30, 300, 530, QRect(0, 30, 300, 484)}, // 16 pixels left free at the bottom
        {5, 10, 5, 10, QRect(5, 10, 0, 0)},        // empty, and too short for the bottom margin
        {10, 30, 9, 530, QRect(0, 0, 0, 0)},       // right < left
        {0, 30, 300, 29, QRect(0, 0, 0, 0)},       // bottom < top
    };
    for (const Cas& c : cas) {
        pane_.CommandBars_ResizeClient(c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(pane_.cnrPage->geometry(), c.attendu) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
    }
    // The window's own resize does nothing to the container.
    pane_.CommandBars_ResizeClient(0, 30, 300, 530);
    // Called after a known geometry is set, so that any change made by the handler would show.
    pane_.Form_Resize();
    EXPECT_EQ(pane_.cnrPage->geometry(), QRect(0, 30, 300, 484));
}

TEST_F(PageListPaneTest, TheScrollBarStandsInsideTheContainerWithSteps) {
    // 546 - 30 - 16 leaves a container of exactly 500, which keeps the ranges below simple.
    pane_.CommandBars_ResizeClient(0, 30, 300, 546);
    ASSERT_EQ(pane_.HauteurConteneur(), 500);
    // A range R: large step R, small step R / 10 rounded; the strip gives the bar its width.
    struct Cas {
        int32_t hauteur, petitPas;
    };
    // The ranges are 740, 5 and 15. A tenth of them is 74, 0.5 and 1.5, and the halves go up to 1
    // and 2.
    for (const Cas& c : {Cas{1240, 74}, Cas{505, 1}, Cas{515, 2}}) {
        pane_.SetScrollPage(c.hauteur);
        ASSERT_FALSE(pane_.pScroll->isHidden()) << c.hauteur;
        EXPECT_EQ(pane_.pScroll->pageStep(), c.hauteur - 500);
        EXPECT_EQ(pane_.pScroll->singleStep(), c.petitPas) << c.hauteur;
        EXPECT_EQ(pane_.pScroll->parentWidget(), pane_.cnrPage);
        // QRect::right() is left + width - 1, so 299 is the last column of the 300-pixel
        // container.
        EXPECT_EQ(pane_.pScroll->geometry().right(), 299);
        EXPECT_EQ(pane_.LargeurImage() + pane_.pScroll->width(), 300);
    }
    // Fitting exactly: no bar, and the strip takes the whole width again.
    pane_.SetScrollPage(500);
    EXPECT_TRUE(pane_.pScroll->isHidden());
    EXPECT_EQ(pane_.LargeurImage(), 300);
}

TEST_F(PageListPaneTest, ScrollingShiftsTheStripButAChangeWaitsForTheRelease) {
    pane_.CommandBars_ResizeClient(0, 30, 300, 546);
    D::NombrePages = 10;
    D::Pages.resize(11);
    pane_.SetScrollPage(1240);
    // During a release the bar's change is not followed; its scroll is.
    D::PageListeOccupee = vb::True;
    // setValue signals the change at once, and the busy flag makes the handler leave the offset at
    // 0. The direct scroll call below then reads the same value, 100, and applies it in spite of
    // the flag.
    pane_.pScroll->setValue(100);
    EXPECT_EQ(D::DecalagePages, 0);
    pane_.pScroll_Scroll();
    EXPECT_EQ(D::DecalagePages, -100);
    D::PageListeOccupee = vb::False;
    pane_.pScroll->setValue(300);
    EXPECT_EQ(D::DecalagePages, -300);
    // A hidden bar scrolls nothing.
    pane_.pScroll->hide();
    // The bar still holds 300, yet the offset returns to 0, because a hidden bar counts as no
    // scrolling.
    pane_.pScroll_Scroll();
    EXPECT_EQ(D::DecalagePages, 0);
}

TEST_F(PageListPaneTest, AfterUnloadThePageStoreAndTheMouseLeaveThePaneAlone) {
    ASSERT_EQ(frm_PageListe::Instance(), &pane_);
    // Unloading removes the bar and clears Instance(), but the pane is a member of the fixture and
    // lives on, so its handlers can still be called.
    pane_.Form_Unload();
    EXPECT_EQ(frm_PageListe::Instance(), nullptr);
    EXPECT_EQ(pane_.pScroll, nullptr);
    EXPECT_EQ(pane_.findChild<QScrollBar*>(), nullptr);
    // The page store's drawing and the pane's own handlers find no bar to use.
    Bouton(frm_PageListe::IdAjouter);
    EXPECT_EQ(D::NombrePages, 2);
    mod_Pages::TracerListePages(0, 0, true);
    // 5000 is far more than the container holds and would need a bar if one were left.
    pane_.SetScrollPage(5000);
    pane_.pScroll_Scroll();
    EXPECT_EQ(D::DecalagePages, 0);
    Souris(QEvent::MouseButtonPress, 130, Qt::LeftButton, Qt::LeftButton);
    // 900 is below the 700-pixel window, where a drag would otherwise scroll the strip.
    Souris(QEvent::MouseMove, 900, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(D::DecalagePages, 0);
    // The press in slot 2 and release in slot 1 still complete without the bar: the added page was
    // current as page 2, and the current page is now 1.
    Souris(QEvent::MouseButtonRelease, 10, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(D::PageCourante, 1);
    EXPECT_EQ(D::PageListeAppui, vb::False);
}
