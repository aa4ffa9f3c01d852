// The shape library pane in the started main window: the starter library in
// the category combo, the one-shot fill and the item click by tool mode.
#include "canvas/CanvasView.h"
#include "canvas/input/state_input.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "io/state_io.h"
#include "i18n/captions_propres.h"
#include "platform/command_bars.h"
#include "platform/docking_panes.h"
#include "platform/not_built.h"
#include "support/canvas_gestures.h"
#include "canvas/state_canvas.h"
#include "core/state_preferences.h"
#include "ui/state_containers.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"
#include "document/mod_Fichier.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/state_captions.h"
#include "support/window_fixture.h"
#include "platform/thumbnail_list.h"
#include "ui/frm_Shape.h"
#include "ui/state_ribbon.h"
#include "vector/fenetres_Formes_AConstruire.h"
#include "vector/mod_Shape.h"
#include "vector/shape_file.h"
#include "vector/state_shapes.h"

#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QGuiApplication>
#include <QUrl>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;

constexpr int FormeSimple = 32;

class ShapePaneTest : public StartedWindowTest {
protected:
    void ResetState() override {
        StartedWindowTest::ResetState();
        D::ModeOutil = tool_modes::OutilSelection;
        D::FichierFormeCourant.clear();
        D::IndexCategorie = 0;
        D::IndexForme = 0;
        D::CategorieForme.clear();
        D::CheminCategorie.clear();
        D::ExplorationLancee = vb::False;
        D::Choix5220 = 0;
        D::PinceauPVChoisi = 0;
        D::IndexPinceauSVG = D::IndexMotifPV = 0;
        D::FichierPinceauSVG.clear();
        D::FichierMotifPV.clear();
        D::FichierCourant.clear();
        D::FermetureDemandee = vb::False;
        D::ChargementVignettes.fill(vb::False);
        QGuiApplication::clipboard()->clear();
    }
    frm_Shape::Fenetre* Panneau() {
        window->SelectPane(6);
        QCoreApplication::processEvents();
        return frm_Shape::Chargee();
    }
    // A choice in the combo, then the fill after its timer.
    void Choisir(frm_Shape::Fenetre& p, int index) {
        p.cmbDir->setCurrentIndex(index);
        Q_EMIT p.cmbDir->activated(index);
        ASSERT_TRUE(WaitFor([&] { return !p.tmrExploreShapeFolder.isActive(); }));
        QCoreApplication::processEvents();
    }
    // The shape-pane command of the shape tool's ribbon, through the main
    // window's dispatch.
    void Commande9900() {
        qb::CommandBar barre(*window->CommandBars, qb::CommandBar::Kind::Popup, QStringLiteral("Popup"));
        window->CommandBars_Execute(*barre.Add(qb::ControlType::Button, 9900, QStringLiteral("9900")));
        QCoreApplication::processEvents();
    }
    static QString Simple(const char* nom) {
        return mod_Shape::DossierFormes() + "Forme-Simple/" + nom;
    }
};

TEST_F(ShapePaneTest, TheComboListsTheCategoriesAndAChoiceShowsItsShapes) {
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(vb::IsTrue(D::BibliothequeFormesOuverte));
    ASSERT_EQ(p->cmbDir->count(), mod_Shape::NombreCategories);
    EXPECT_EQ(p->cmbDir->currentIndex(), 0);
    EXPECT_EQ(p->cmbDir->itemText(FormeSimple), "Formes - Simples");
    EXPECT_EQ(p->cmbDir->itemText(mod_Shape::CategorieDefaut), "Par défaut");
    Choisir(*p, FormeSimple);
    EXPECT_FALSE(D::ChangementCategorieForme);
    // The fill lists the shipped shapes by name and selects the first one.
    ASSERT_EQ(p->ucShapeView->Count(), 6);
    EXPECT_EQ(p->ucShapeView->ItemText(0), "Carre.vxs");
    EXPECT_TRUE(p->ucShapeView->ItemSelected(0));
    EXPECT_FALSE(p->ucShapeView->item(0)->icon().isNull());
    // Filling chooses nothing for the tool.
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilSelection);
    // A category without a folder gives an empty list and no selection.
    Choisir(*p, 45);
    EXPECT_EQ(p->ucShapeView->Count(), 0);
    EXPECT_EQ(p->ucShapeView->ItemFindState(-1, false), -1);
    // A category change left unfinished ends with the next fill.
    D::ChangementCategorieForme = vb::True;
    p->tmrExploreShapeFolder_Timer();
    EXPECT_FALSE(D::ChangementCategorieForme);
}

TEST_F(ShapePaneTest, AClickHandsTheShapeToTheToolOfTheMode) {
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    Choisir(*p, FormeSimple);
    ASSERT_EQ(p->ucShapeView->Count(), 6);
    const QString troisieme = Simple("Hexagone.vxs");
    ASSERT_EQ(p->ucShapeView->ItemText(2), "Hexagone.vxs");
    // Selection mode: the click enters the shape tool with that shape.
    p->ucShapeView_ItemClick(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilForme);
    EXPECT_EQ(D::FichierFormeCourant, troisieme);
    EXPECT_EQ(D::IndexForme, 2);
    ASSERT_FALSE(D::NoeudsForme.empty());
    EXPECT_EQ(D::NoeudsForme.size(), 6u);
    // Shape tool: the click loads the tool's shape and keeps the mode.
    p->ucShapeView_ItemClick(5);
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilForme);
    EXPECT_EQ(D::FichierFormeCourant, Simple("Triangle.vxs"));
    EXPECT_EQ(D::NoeudsForme.size(), 3u);
}

TEST_F(ShapePaneTest, TheRefreshAfterASaveShowsTheUsersFolder) {
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    Choisir(*p, FormeSimple);
    QDir().mkpath(mod_Shape::DossierMesFormes());
    ASSERT_TRUE(QFile::copy(Simple("Carre.vxs"), mod_Shape::DossierMesFormes() + "Mien.vxs"));
    frm_Shape::RafraichirShape();
    ASSERT_TRUE(WaitFor([&] { return !p->tmrExploreShapeFolder.isActive(); }));
    EXPECT_EQ(p->cmbDir->currentIndex(), 0);
    EXPECT_EQ(D::CategorieForme, "MesFormes");
    ASSERT_EQ(p->ucShapeView->Count(), 1);
    EXPECT_EQ(p->ucShapeView->ItemText(0), "Mien.vxs");
}

TEST_F(ShapePaneTest, AReloadAfterStartUpKeepsTheCategoryNamesAndStaysEmptyUntilAChoice) {
    ASSERT_NE(Panneau(), nullptr);
    // After start-up the caption table stops below the category names.
    D::Captions.resize(1151);
    frm_Shape::Fenetre second;
    EXPECT_EQ(frm_Shape::Chargee(), &second);
    ASSERT_EQ(second.cmbDir->count(), mod_Shape::NombreCategories);
    EXPECT_EQ(second.cmbDir->itemText(FormeSimple), "Formes - Simples");
    second.show();
    QTest::qWait(150);
    EXPECT_EQ(second.ucShapeView->Count(), 0);
    Choisir(second, FormeSimple);
    EXPECT_EQ(second.ucShapeView->Count(), 6);
}

// The first showing after start-up fills the views once, on the category
// the combo shows: MesFormes at the first start.
TEST_F(ShapePaneTest, TheFirstShowingFillsTheShownCategory) {
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(D::ExplorationLancee);
    EXPECT_TRUE(p->cnrShape->isVisible());
    ASSERT_TRUE(WaitFor([&] { return !p->tmrExploreShapeFolder.isActive() && !p->tmrExploreSVGFolder.isActive(); }));
    EXPECT_EQ(D::CategorieForme, "MesFormes");
    EXPECT_EQ(D::CheminCategorie, mod_Shape::DossierMesFormes());
    EXPECT_EQ(p->ucShapeView->Count(), 0);
    EXPECT_EQ(p->ucShapeView->ItemFindState(-1, false), -1);
}

// Shown while the start-up still ran, the pane fills when its tab is
// clicked afterwards: the tab brings its dock to the front without showing
// its window again.
TEST_F(ShapePaneTest, ItsTabClickedAfterStartUpFillsThePane) {
    D::OuvertureTerminee = false;
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    window->SelectPane(5);
    QCoreApplication::processEvents();
    D::OuvertureTerminee = true;
    ASSERT_FALSE(D::ExplorationLancee);
    auto* dock = qobject_cast<QDockWidget*>(p->parentWidget());
    ASSERT_NE(dock, nullptr);
    dock->raise();
    QCoreApplication::processEvents();
    EXPECT_TRUE(D::ExplorationLancee);
    EXPECT_TRUE(p->cnrShape->isVisible());
    Choisir(*p, FormeSimple);
    EXPECT_EQ(p->ucShapeView->Count(), 6);
}

// The items are listed before their thumbnails are made, and the view gives
// every item the size of its first: each takes a thumbnail's room from the
// start, so that the thumbnails show whole.
TEST_F(ShapePaneTest, EveryItemTakesAThumbnailsRoom) {
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    Choisir(*p, FormeSimple);
    ASSERT_EQ(p->ucShapeView->Count(), 6);
    for (int i = 0; i < p->ucShapeView->Count(); ++i) {
        const QRect cellule = p->ucShapeView->visualItemRect(p->ucShapeView->item(i));
        EXPECT_GE(cellule.height(), p->ucShapeView->ThumbnailSize()) << i;
        EXPECT_GE(cellule.width(), p->ucShapeView->ThumbnailSize()) << i;
    }
}

// A click in each tool mode: which loader takes the file and which mode follows.
TEST_F(ShapePaneTest, AClickGoesToTheLoaderOfTheToolMode) {
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    Choisir(*p, FormeSimple);
    ASSERT_GE(p->ucShapeView->Count(), 3);
    struct Cas {
        const char* nom;
        int32_t mode;
        int32_t pinceau;
        int32_t modeApres;
        std::vector<std::string> appels;
        bool formeOutil; // the shape's nodes were read (the selection outline reads them too)
    };
    const Cas cas[] = {
        {"pixel painting makes a selection outline", tool_modes::OutilRetouche, 0, tool_modes::OutilRetouche, {},
         true},
        {"a freehand vector brush takes the shape", tool_modes::OutilMainLevee, 1, tool_modes::OutilMainLevee,
         {"mod_PinceauPV_Forme::ChargerFormePV"}, false},
        {"a pen vector brush takes the shape", tool_modes::OutilBezier, 2, tool_modes::OutilBezier,
         {"mod_PinceauPV_Forme::ChargerFormePV"}, false},
        {"freehand without a brush loads the tool's shape", tool_modes::OutilMainLevee, 0, tool_modes::OutilMainLevee,
         {}, true},
        {"another tool leaves for the shape tool", tool_modes::OutilRectangle, 0, tool_modes::OutilForme, {}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        D::ModeOutil = c.mode;
        D::PinceauPVChoisi = c.pinceau;
        D::NoeudsForme.clear();
        D::FichierFormeCourant.clear();
        std::vector<std::string> journal;
        qb::SetNotBuiltJournal(&journal);
        p->ucShapeView_ItemClick(2);
        qb::SetNotBuiltJournal(nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(D::ModeOutil, c.modeApres);
        EXPECT_EQ(D::FichierFormeCourant, Simple("Hexagone.vxs"));
        EXPECT_EQ(D::IndexForme, 2);
        std::vector<std::string> chargeurs;
        for (const std::string& j : journal)
            if (j.find("Charger") != std::string::npos) chargeurs.push_back(j);
#ifndef QB_RELEASE // optimised builds record no call of a service not yet built
        EXPECT_EQ(chargeurs, c.appels);
#endif
        EXPECT_EQ(D::NoeudsForme.size(), c.formeOutil ? 6u : 0u);
        EXPECT_FALSE(D::FocusCanevas);
    }
}

TEST_F(ShapePaneTest, AClickWithShiftOrCtrlAloneChoosesNothing) {
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    Choisir(*p, FormeSimple);
    ASSERT_TRUE(p->ucShapeView->isVisible());
    const QPoint troisieme = p->ucShapeView->visualItemRect(p->ucShapeView->item(2)).center();
    for (Qt::KeyboardModifier touche : {Qt::ShiftModifier, Qt::ControlModifier}) {
        QTest::mouseClick(p->ucShapeView->viewport(), Qt::LeftButton, touche, troisieme);
        EXPECT_EQ(D::ModeOutil, tool_modes::OutilSelection);
        EXPECT_TRUE(D::FichierFormeCourant.isEmpty());
    }
    QTest::mouseClick(p->ucShapeView->viewport(), Qt::LeftButton, Qt::NoModifier, troisieme);
    EXPECT_EQ(D::FichierFormeCourant, Simple("Hexagone.vxs"));
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilForme);
}

// A drag from the shape view is the canvas's own kind of drop: the shape is
// inserted centred on the page and becomes the current shape.
TEST_F(ShapePaneTest, ADraggedShapeLandsOnTheCanvas) {
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    Choisir(*p, FormeSimple);
    QMimeData* donnees = nullptr;
    p->ExecuterGlisser = [&](QDrag& glisser) { donnees = glisser.mimeData(); };
    // Strokes and a busy program take no drag.
    for (int32_t mode : {tool_modes::OutilMainLevee, tool_modes::OutilCalligraphie, tool_modes::OutilBezier}) {
        D::ModeOutil = mode;
        p->ucShapeView_BeginDrag();
        EXPECT_EQ(donnees, nullptr) << mode;
        EXPECT_EQ(D::ModeOutil, mode);
    }
    D::ModeOutil = tool_modes::OutilSelection;
    D::Occupe = true;
    p->ucShapeView_BeginDrag();
    D::Occupe = false;
    EXPECT_EQ(donnees, nullptr);
    EXPECT_TRUE(D::FichierCourant.isEmpty());

    // The pointer goes back where the press left it once the drag runs, and
    // no further: the move to the drop point stays.
    const QPoint depart = p->ucShapeView->mapToGlobal(QPoint(20, 20));
    const QPoint ailleurs = depart + QPoint(300, 40), lacher = depart + QPoint(500, 80);
    QPoint apresDebut;
    p->ExecuterGlisser = [&](QDrag& glisser) {
        donnees = glisser.mimeData();
        QCursor::setPos(ailleurs);
        QCoreApplication::processEvents();
        apresDebut = QCursor::pos();
        QCursor::setPos(lacher);
        QCoreApplication::processEvents();
    };
    QCursor::setPos(depart);
    const int avant = qbtest::NombreObjets();
    p->ucShapeView_BeginDrag();
    ASSERT_NE(donnees, nullptr);
    EXPECT_EQ(apresDebut, depart);
    EXPECT_EQ(QCursor::pos(), lacher);
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilForme);
    EXPECT_EQ(D::FichierCourant, Simple("Carre.vxs"));
    const QPoint centre(window->picDraw->width() / 2, window->picDraw->height() / 2);
    QDragEnterEvent entree(centre, Qt::CopyAction, donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->picDraw, &entree);
    ASSERT_TRUE(entree.isAccepted());
    QDropEvent depot(QPointF(centre), Qt::CopyAction, donnees, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->picDraw, &depot);
    EXPECT_EQ(qbtest::NombreObjets(), avant + 1);
    EXPECT_EQ(D::FichierFormeCourant, Simple("Carre.vxs"));
    window->ReCalculAllCadres();
    const qbtest::Cadre cadre = qbtest::CadreObjet(D::DernierObjetCree);
    EXPECT_NEAR(cadre.L + cadre.W / 2, D::PageGauche + D::PageLargeur / 2, 1.5);
    EXPECT_NEAR(cadre.T + cadre.H / 2, D::PageHaut + D::PageHauteur / 2, 1.5);
}

// The SVG-brush and motif views: the mode shows exactly its view, a refresh
// fills it from its folder, and a click chooses the file without changing the
// tool; only a vector-brush stroke hands it on.
TEST_F(ShapePaneTest, TheBrushViewsFollowTheModeAndChooseTheirFiles) {
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    QImage image(100, 60, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QDir().mkpath(D::DossierPinceaux);
    QDir().mkpath(D::DossierMotifsPV);
    QFile svg(D::DossierPinceaux + "Etoile.svg");
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><rect width='40' height='40'/></svg>");
    svg.close();
    ASSERT_TRUE(image.save(D::DossierMotifsPV + "Feuille.png"));
    ASSERT_TRUE(image.save(D::DossierMotifsPV + "Herbe.png"));
    struct Cas {
        int32_t mode;
        qb::ThumbnailList* vue;
        QTimer* minuteur;
        std::function<void()> rafraichir;
        QString* fichier;
        QString attendu;
        const char* service;
    };
    const Cas cas[] = {
        {1, p->ucSVGView, &p->tmrExploreSVGFolder, [p] { p->RafraichirSVG(); }, &D::FichierPinceauSVG,
         D::DossierPinceaux + "Etoile.svg", "mod_PinceauPV_SVG::ChangerPinceauSVG"},
        {2, p->ucMotifPVView, &p->tmrExploreMotifPVFolder, [p] { p->RafraichirMotifPV(); }, &D::FichierMotifPV,
         D::DossierMotifsPV + "Herbe.png", "mod_PinceauPV_Motif::AfficherMotifsDiffus"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mode);
        D::Choix5220 = c.mode;
        frm_Shape::ModifierPanel();
        EXPECT_TRUE(c.vue->isVisible());
        EXPECT_FALSE(p->ucShapeView->isVisible());
        c.rafraichir();
        ASSERT_TRUE(WaitFor([&] { return !c.minuteur->isActive() && !D::ChargementVignettes[size_t(3 + c.mode + 1)]; }));
        ASSERT_GE(c.vue->Count(), 1);
        EXPECT_TRUE(c.vue->ItemSelected(0));
        EXPECT_FALSE(c.vue->item(0)->icon().isNull());
        const int dernier = c.vue->Count() - 1;
        D::ModeOutil = tool_modes::OutilSelection;
        std::vector<std::string> journal;
        qb::SetNotBuiltJournal(&journal);
        c.vue->ItemClick(dernier);
        EXPECT_EQ(*c.fichier, c.attendu);
        EXPECT_TRUE(journal.empty());
        D::ModeOutil = tool_modes::OutilMainLevee;
        D::PinceauPVChoisi = 1;
        c.vue->ItemClick(dernier);
        qb::SetNotBuiltJournal(nullptr);
        D::PinceauPVChoisi = 0;
#ifndef QB_RELEASE // optimised builds record no call of a service not yet built
        EXPECT_EQ(journal, std::vector<std::string>{c.service});
#endif
        EXPECT_EQ(D::ModeOutil, tool_modes::OutilMainLevee);
    }
    EXPECT_EQ(D::IndexPinceauSVG, 0);
    EXPECT_EQ(D::IndexMotifPV, 1);
    // ModifierAffichage leaves the motif view as it is.
    D::Choix5220 = 0;
    frm_Shape::ModifierAffichage();
    EXPECT_TRUE(p->ucShapeView->isVisible());
    EXPECT_TRUE(p->ucMotifPVView->isVisible());
}

// The thumbnails come in slices after the items: a refresh meanwhile starts
// again, a close asked for stops the fill, and a damaged file keeps an empty tile.
TEST_F(ShapePaneTest, AFillRunsInSlicesThatARefreshOrACloseStops) {
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    Choisir(*p, mod_Shape::CategorieMesFormes);
    const QString mes = mod_Shape::DossierMesFormes();
    QDir().mkpath(mes);
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(QFile::copy(Simple("Carre.vxs"), mes + QStringLiteral("F%1.vxs").arg(i, 3, 10, QChar('0'))));
    QFile abime(mes + "Abime.vxs");
    ASSERT_TRUE(abime.open(QIODevice::WriteOnly));
    abime.write("not a shape");
    abime.close();
    vb::Bool16& occupe = D::ChargementVignettes[4];

    p->tmrExploreShapeFolder_Timer();
    EXPECT_EQ(p->ucShapeView->Count(), 201);
    EXPECT_TRUE(p->ucShapeView->ItemSelected(0));
    EXPECT_TRUE(occupe);
    EXPECT_TRUE(p->ucShapeView->item(200)->icon().isNull());
    p->RafraichirShape();
    EXPECT_FALSE(occupe);
    EXPECT_EQ(p->ucShapeView->Count(), 0);
    ASSERT_TRUE(WaitFor([&] { return !p->tmrExploreShapeFolder.isActive() && !occupe; }));
    ASSERT_EQ(p->ucShapeView->Count(), 201);
    EXPECT_EQ(p->ucShapeView->ItemText(0), "Abime.vxs");
    EXPECT_TRUE(p->ucShapeView->item(0)->icon().isNull());
    EXPECT_FALSE(p->ucShapeView->item(200)->icon().isNull());

    p->tmrExploreShapeFolder_Timer();
    ASSERT_TRUE(occupe);
    D::FermetureDemandee = vb::True;
    QCoreApplication::processEvents();
    EXPECT_FALSE(occupe);
    EXPECT_FALSE(p->RemplissageFormes->EnCours());
    EXPECT_TRUE(p->ucShapeView->item(200)->icon().isNull());
    D::FermetureDemandee = vb::False;
}

// A damaged file of a category: an empty tile, and its click leaves the
// shape tool working on the default shape after one message.
TEST_F(ShapePaneTest, ADamagedShapeClickedGivesTheToolTheDefaultShape) {
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    QDir().mkpath(mod_Shape::DossierMesFormes());
    ASSERT_TRUE(WriteTestFile(mod_Shape::DossierMesFormes() + "Abime.vxs", QByteArray(40000, '\0')));
    Choisir(*p, mod_Shape::CategorieMesFormes);
    ASSERT_TRUE(WaitFor([&] { return !p->RemplissageFormes->EnCours(); }));
    ASSERT_EQ(p->ucShapeView->Count(), 1);
    EXPECT_TRUE(p->ucShapeView->item(0)->icon().isNull());
    EXPECT_TRUE(script.asked().empty());
    p->ucShapeView_ItemClick(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(script.asked().size(), 1u);
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilForme);
    EXPECT_EQ(D::FichierFormeCourant, mod_Shape::CheminFormeDefaut());
    EXPECT_TRUE(D::CheminFormeOutil);
    EXPECT_FALSE(D::NoeudsForme.empty());
}

// Command 9900 unloads the pane's window, and loads it again into its pane.
TEST_F(ShapePaneTest, TheShapePaneCommandUnloadsAndReloadsTheWindow) {
    ASSERT_NE(Panneau(), nullptr);
    D::ModeOutil = tool_modes::OutilForme;
    window->ChangeCommandBars(false, false);
    Commande9900();
    EXPECT_EQ(frm_Shape::Chargee(), nullptr);
    EXPECT_FALSE(D::BibliothequeFormesOuverte);
    D::Captions.resize(1151);
    Commande9900();
    frm_Shape::Fenetre* p = frm_Shape::Chargee();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(D::BibliothequeFormesOuverte);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(window->DockingPaneManager->FindPane(10107)->Window(), p);
    EXPECT_EQ(p->cmbDir->itemText(FormeSimple), "Formes - Simples");
    EXPECT_TRUE(p->ucShapeView->isVisible());
    // The bars keep the texts of the first load.
    EXPECT_EQ(p->CommandBars->FindControl(200)->Caption(), "Formes");
    EXPECT_EQ(p->CommandBars->FindControl(109)->Caption(), "Actualiser");
    QTest::qWait(150);
    EXPECT_EQ(p->ucShapeView->Count(), 0);
}

// The Download bar is there exactly when the collection's marker file is
// missing at load; its button needs the configured address.
TEST_F(ShapePaneTest, TheDownloadBarShowsWhileTheCollectionIsMissing) {
    ASSERT_NE(Panneau(), nullptr);
    const QString marque = frm_Shape::FichierCollectionTelechargee();
    struct Cas {
        bool marque;
        QString adresse;
        bool barre, actif;
    };
    const Cas cas[] = {
        {false, QString(), true, false},
        {false, "https://example.org/formes", true, true},
        {true, QString(), false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.adresse.toStdString() + (c.marque ? " marker" : " no marker"));
        QFile::remove(marque);
        if (c.marque) {
            QFile f(marque);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        D::AdresseFormes = c.adresse;
        frm_Shape::Fenetre p;
        qb::CommandBarControl* telecharger = p.CommandBars->FindControl(110);
        ASSERT_NE(telecharger, nullptr);
        EXPECT_EQ(telecharger->Parent().Visible(), c.barre);
        EXPECT_EQ(telecharger->Enabled(), c.actif);
        EXPECT_EQ(telecharger->ToolTip(),
                  c.actif ? QString() : captions_propres::Texte(captions_propres::AdresseAbsente));
        // Installing the collection later changes nothing until the next load.
        QFile f(marque);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        p.CommandBars->UpdateControls();
        EXPECT_EQ(telecharger->Parent().Visible(), c.barre);
    }
    D::AdresseFormes.clear();
}

// Which controls show and which mode is checked, by library mode and tool.
TEST_F(ShapePaneTest, TheBarsFollowTheLibraryModeAndTheTool) {
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    struct Cas {
        int32_t mode, outil;
        bool combo, enregistrerForme, enregistrerSVG, modeSVG;
        int32_t coche;
    };
    const Cas cas[] = {
        {0, tool_modes::OutilSelection, true, true, false, true, 200},
        {1, tool_modes::OutilForme, false, false, true, true, 201},
        {2, tool_modes::OutilSelection, false, false, false, true, 202},
        {0, tool_modes::OutilRetouche, true, true, false, false, 200},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mode * 100 + c.outil);
        D::Choix5220 = c.mode;
        D::ModeOutil = c.outil;
        p->CommandBars->UpdateControls();
        const auto controle = [&](int32_t id) { return p->CommandBars->FindControl(id); };
        EXPECT_EQ(controle(106)->Visible(), c.combo);
        EXPECT_EQ(controle(108)->Visible(), c.enregistrerForme);
        EXPECT_EQ(controle(208)->Visible(), c.enregistrerSVG);
        EXPECT_EQ(controle(201)->Visible(), c.modeSVG);
        EXPECT_FALSE(controle(202)->Visible());
        EXPECT_TRUE(controle(109)->Visible());
        EXPECT_TRUE(controle(100)->Visible());
        for (int32_t id : {200, 201, 202}) EXPECT_EQ(controle(id)->Checked(), id == c.coche) << id;
    }
    D::ModeOutil = tool_modes::OutilSelection;
}

// The mode buttons switch the shown view; the shapes mode inserts the
// stamped SVG-brush copies that wait (no result pending).
TEST_F(ShapePaneTest, TheModeButtonsSwitchTheView) {
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    std::vector<std::string> journal;
    qb::SetNotBuiltJournal(&journal);
    p->CommandBars->FindControl(201)->Execute();
    EXPECT_EQ(D::Choix5220, 1);
    EXPECT_TRUE(p->ucSVGView->isVisible());
    EXPECT_FALSE(p->ucShapeView->isVisible());
    EXPECT_TRUE(p->CommandBars->FindControl(201)->Checked());
#ifndef QB_RELEASE // optimised builds record no call of a service not yet built
    EXPECT_EQ(journal, (std::vector<std::string>{"frm_RotatePV::Decharger", "frm_RotateMotif::Decharger"}));
#endif
    journal.clear();
    D::FormesPinceauSVG.assign(2, ObjetDessin{});
    p->CommandBars->FindControl(200)->Execute();
    qb::SetNotBuiltJournal(nullptr);
    D::FormesPinceauSVG.clear();
    EXPECT_EQ(D::Choix5220, 0);
    EXPECT_TRUE(p->ucShapeView->isVisible());
#ifndef QB_RELEASE // optimised builds record no call of a service not yet built
    EXPECT_EQ(journal,
              (std::vector<std::string>{"frm_RotateMotif::Decharger", "mod_PinceauPV_SVG::InsererFormesPinceau"}));
#endif
}

// The item menu offers edit and insert; the menu beside the items only paste.
TEST_F(ShapePaneTest, TheContextMenusOfferTheirCommands) {
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    struct Entree {
        QString texte;
        bool actif;
    };
    std::vector<Entree> entrees;
    QAction* coller = nullptr;
    p->ChoixMenu = [&](QMenu& menu) {
        entrees.clear();
        for (QAction* a : menu.actions()) {
            if (a->isSeparator()) continue;
            entrees.push_back({a->text(), a->isEnabled()});
            if (a->data().toInt() == 103) coller = a;
        }
        if (coller) coller->trigger();
    };
    p->ucShapeView_ItemRightClick(0);
    ASSERT_EQ(entrees.size(), 2u);
    EXPECT_EQ(entrees[0].texte, "Éditer");
    EXPECT_EQ(entrees[1].texte, captions_propres::Texte(captions_propres::InsererElementForme));
    EXPECT_TRUE(entrees[0].actif && entrees[1].actif);
    std::vector<std::string> journal;
    qb::SetNotBuiltJournal(&journal);
    p->ucShapeView_RightClick();
    qb::SetNotBuiltJournal(nullptr);
    ASSERT_EQ(entrees.size(), 4u);
    const char* textes[] = {"Couper", "Copier", "Coller", "Supprimer"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(entrees[i].texte, textes[i]);
        EXPECT_EQ(entrees[i].actif, i == 2) << i;
    }
    EXPECT_TRUE(journal.empty()) << "Paste with nothing cut or copied does nothing";
}

TEST_F(ShapePaneTest, AStyleOutsideTheSixGivesTheStartStyle) {
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    const std::pair<int32_t, int> cas[] = {{0, 0}, {5, 5}, {-1, 2}, {6, 2}};
    for (const auto& [style, attendu] : cas) {
        D::Style = style;
        p->ModifierStyle();
        EXPECT_EQ(p->CommandBars->VisualStyle(), attendu) << style;
    }
    D::Style = 0;
}

// Refresh (109) fills the view of the mode; 107 unloads the window once its
// command has returned.
TEST_F(ShapePaneTest, RefreshAndUnloadCommands) {
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    Choisir(*p, FormeSimple);
    D::Choix5220 = 0;
    p->CommandBars->FindControl(109)->Execute();
    EXPECT_EQ(p->ucShapeView->Count(), 0);
    EXPECT_TRUE(p->tmrExploreShapeFolder.isActive());
    ASSERT_TRUE(WaitFor([&] { return !p->tmrExploreShapeFolder.isActive(); }));
    EXPECT_EQ(p->ucShapeView->Count(), 6);
    p->ExecuterCommande(107);
    EXPECT_EQ(frm_Shape::Chargee(), p);
    QCoreApplication::processEvents();
    EXPECT_EQ(frm_Shape::Chargee(), nullptr);
}

// The user's road through the pane: a category, a click that enters the
// shape tool and a drawn shape, a drag onto the canvas, a save into the
// library, a file list pasted into it, and the project saved and opened again.
TEST_F(ShapePaneTest, TheUsersRoadThroughTheLibrary) {
    window->resize(1200, 900);
    QCoreApplication::processEvents();
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    Choisir(*p, FormeSimple);
    ASSERT_EQ(p->ucShapeView->Count(), 6);
    EXPECT_TRUE(p->ucShapeView->ItemSelected(0));

    QTest::mouseClick(p->ucShapeView->viewport(), Qt::LeftButton, Qt::NoModifier,
                      p->ucShapeView->visualItemRect(p->ucShapeView->item(2)).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilForme);
    EXPECT_EQ(D::FichierFormeCourant, Simple("Hexagone.vxs"));
    const int avant = qbtest::NombreObjets();
    qbtest::Glisser(window->picDraw, qbtest::Ecran({D::PageGauche + 100.0, D::PageHaut + 100.0}),
                    qbtest::Ecran({D::PageGauche + 300.0, D::PageHaut + 250.0}));
    QCoreApplication::processEvents();
    ASSERT_EQ(qbtest::NombreObjets(), avant + 1);
    const int dessine = int(D::Objets.size()) - 1;
    EXPECT_EQ(D::Objets[size_t(dessine)].Noeuds.size(), 6u);

    p->ExecuterGlisser = [&](QDrag& glisser) {
        const QPoint centre(window->picDraw->width() / 2, window->picDraw->height() / 2);
        QDropEvent depot(QPointF(centre), Qt::CopyAction, glisser.mimeData(), Qt::LeftButton, Qt::NoModifier);
        QDragEnterEvent entree(centre, Qt::CopyAction, glisser.mimeData(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window->picDraw, &entree);
        QCoreApplication::sendEvent(window->picDraw, &depot);
    };
    p->ucShapeView->setCurrentRow(0);
    p->ucShapeView_BeginDrag();
    ASSERT_EQ(qbtest::NombreObjets(), avant + 2);
    EXPECT_EQ(D::FichierFormeCourant, Simple("Carre.vxs"));

    script.answerText(QStringLiteral("Mien"));
    D::ObjetCourant = dessine;
    p->CommandBars->FindControl(108)->Execute();
    ASSERT_TRUE(WaitFor([&] { return !p->tmrExploreShapeFolder.isActive(); }));
    EXPECT_TRUE(QFile::exists(mod_Shape::DossierMesFormes() + "Mien.vxs"));
    EXPECT_EQ(p->cmbDir->currentIndex(), mod_Shape::CategorieMesFormes);
    ASSERT_EQ(p->ucShapeView->Count(), 1);
    EXPECT_EQ(p->ucShapeView->ItemText(0), "Mien.vxs");

    // A file manager's list with a shape file, pasted from the menu beside
    // the items: a copy lands in the shown category, the listed file stays.
    const QString dehors = home.root() + "/Importee.vxs";
    ASSERT_TRUE(QFile::copy(Simple("Triangle.vxs"), dehors));
    auto* liste = new QMimeData;
    liste->setUrls({QUrl::fromLocalFile(dehors)});
    QGuiApplication::clipboard()->setMimeData(liste);
    p->ChoixMenu = [](QMenu& menu) {
        for (QAction* a : menu.actions())
            if (a->data().toInt() == 103 && a->isEnabled()) a->trigger();
    };
    const QPoint vide = p->ucShapeView->viewport()->rect().bottomRight() - QPoint(5, 5);
    ASSERT_EQ(p->ucShapeView->itemAt(vide), nullptr);
    QTest::mousePress(p->ucShapeView->viewport(), Qt::RightButton, Qt::NoModifier, vide);
    QTest::mouseRelease(p->ucShapeView->viewport(), Qt::RightButton, Qt::NoModifier, vide);
    ASSERT_TRUE(WaitFor([&] { return !p->tmrExploreShapeFolder.isActive(); }));
    EXPECT_EQ(D::CategorieForme, "MesFormes");
    EXPECT_EQ(ReadTestFile(mod_Shape::DossierMesFormes() + "Importee.vxs"), ReadTestFile(Simple("Triangle.vxs")));
    EXPECT_TRUE(QFile::exists(dehors));
    ASSERT_EQ(p->ucShapeView->Count(), 2);
    EXPECT_EQ(p->ucShapeView->ItemText(0), "Importee.vxs");
    EXPECT_EQ(p->ucShapeView->ItemText(1), "Mien.vxs");
    EXPECT_EQ(script.unexpected(), 0);

    std::vector<std::vector<NoeudChemin>> noeuds;
    for (size_t k = 1; k < D::Objets.size(); ++k) noeuds.push_back(D::Objets[k].Noeuds);
    const QString chemin = home.root() + "/formes.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_EQ(D::Objets.size(), noeuds.size() + 1);
    for (size_t k = 1; k < D::Objets.size(); ++k) {
        ASSERT_EQ(D::Objets[k].Noeuds.size(), noeuds[k - 1].size()) << k;
        for (size_t n = 0; n < noeuds[k - 1].size(); ++n)
            EXPECT_EQ(D::Objets[k].Noeuds[n].Fin(), noeuds[k - 1][n].Fin()) << k << " " << n;
    }
}

} // namespace
