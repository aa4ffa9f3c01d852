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

class PageListPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        D::DossierDonnees = home_.dataHome();
        D::CheminImageTemp = home_.dataHome() + "/Quillobant/ProjetTemporaire/Temp_";
        QDir().mkpath(home_.dataHome() + "/Quillobant/Pages");
        QDir().mkpath(home_.dataHome() + "/Quillobant/ProjetTemporaire");
        D::ModeOutil = 0;
        D::PaginationEnEdition = vb::False;
        main_window::Services() = ServicesFenetre{};
        mod_Fichier::NouveauProjet(false);
        D::PageGauche = 100;
        D::PageHaut = 50;
        D::PageLargeur = 960;
        D::PageHauteur = 720;
        pane_.resize(330, 700);
        pane_.show();
        pane_.layout()->activate();
        QApplication::processEvents();
    }
    void TearDown() override {
        mod_Fichier::NouveauProjet(false);
        D::DossierDonnees.clear();
    }

    void Bouton(int32_t id) {
        for (QAction* action : pane_.CommandBars->actions())
            if (action->objectName() == QStringLiteral("cmd%1").arg(id)) action->trigger();
    }

    // Left button down at y, moves to each point, up at the last.
    void Glisser(std::initializer_list<int> ys) {
        const std::vector<int> points(ys);
        Souris(QEvent::MouseButtonPress, points.front(), Qt::LeftButton, Qt::LeftButton);
        for (int y : points) Souris(QEvent::MouseMove, y, Qt::NoButton, Qt::LeftButton);
        Souris(QEvent::MouseButtonRelease, points.back(), Qt::LeftButton, Qt::NoButton);
    }
    void Souris(QEvent::Type type, int y, Qt::MouseButton bouton, Qt::MouseButtons boutons,
                Qt::KeyboardModifiers touches = Qt::NoModifier) {
        const QPointF point(60, y);
        QMouseEvent evenement(type, point, pane_.picPage->mapToGlobal(point), bouton, boutons, touches);
        QApplication::sendEvent(pane_.picPage, &evenement);
    }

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

    TempHome home_;
    frm_PageListe pane_;
};

} // namespace

TEST_F(PageListPaneTest, DraggingTheLastPageToTheFirstPlaceHoldsThroughSaveAndReopen) {
    ASSERT_GT(pane_.picPage->height(), 4 * 120);
    NommerPage("1");
    for (const char* nom : {"2", "3", "4"}) {
        Bouton(frm_PageListe::IdAjouter);
        NommerPage(nom);
    }
    ASSERT_EQ(D::NombrePages, 4);
    ASSERT_EQ(D::PageCourante, 4);

    Glisser({3 * 120 + 60, 200, 10});
    EXPECT_EQ(D::PageCourante, 1);
    EXPECT_EQ(D::Objets[1].Nom, "4");
    EXPECT_EQ(D::GlissementLignes, vb::False);
    EXPECT_EQ(D::PageListeAppui, vb::False);

    const QString chemin = home_.root() + "/ordre.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    ASSERT_EQ(D::NombrePages, 1);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_EQ(D::NombrePages, 4);
    EXPECT_EQ(NomsDesPages(), (QStringList{"4", "1", "2", "3"}));
}

TEST_F(PageListPaneTest, ClicksMoveOpenOrRefreshASlot) {
    NommerPage("1");
    for (const char* nom : {"2", "3"}) {
        Bouton(frm_PageListe::IdAjouter);
        NommerPage(nom);
    }
    mod_Pages::AllerPage(1, true, false);
    // A click on another page opens it; on the current page, its thumbnail is remade.
    Glisser({130, 125});
    EXPECT_EQ(D::PageCourante, 2);
    D::PageModifiee = vb::True;
    D::Pages[2] = EntreePage{};
    Glisser({130});
    EXPECT_EQ(D::PageModifiee, vb::False);
    EXPECT_EQ(D::Pages[2].LargeurVignette, 110);
    // Released below the pressed slot: the page moves down; with Shift nothing happens.
    Glisser({130, 300});
    EXPECT_EQ(NomsDesPages(), (QStringList{"1", "3", "2"}));
    EXPECT_EQ(D::PageCourante, 3);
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
    D::Pages.resize(11);
    pane_.SetScrollPage(1240);
    EXPECT_FALSE(pane_.pScroll->isHidden());
    EXPECT_EQ(pane_.pScroll->minimum(), 0);
    EXPECT_EQ(pane_.pScroll->maximum(), 740);
    EXPECT_EQ(pane_.pScroll->pageStep(), 740);
    pane_.pScroll->setValue(240);
    EXPECT_EQ(D::DecalagePages, -240);
    D::NombrePages = 3;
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
    mod_Pages::TracerListePages(0, 0, true);
    ASSERT_FALSE(pane_.pScroll->isHidden());
    Souris(QEvent::MouseButtonPress, 130, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(D::LigneCliquee, 2);
    EXPECT_EQ(D::DecalageSourisGlisse, 10);
    for (int pas = 1; pas <= 3; ++pas) {
        Souris(QEvent::MouseMove, 600, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(D::DecalagePages, -10 * pas);
        EXPECT_EQ(D::ContourGlisseVisible, vb::False);
        EXPECT_EQ(D::DecalageSourisGlisse, 10 - 10 * pas);
    }
    // Back inside: the outline shows again under the pointer.
    Souris(QEvent::MouseMove, 300, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(D::ContourGlisseVisible, vb::True);
    EXPECT_EQ(D::LigneCible, 3);
    Souris(QEvent::MouseButtonRelease, 300, Qt::RightButton, Qt::LeftButton);
    EXPECT_EQ(D::PageListeAppui, vb::False);
}
