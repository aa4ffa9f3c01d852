// The shape library pane in the started main window: the starter library in
// the category combo, the one-shot fill and the item click by tool mode.
#include "core/state_resources.h"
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

#include <QComboBox>
#include <QDir>
#include <QFile>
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

} // namespace
