// The shape library pane's item commands in the started main window: a copy
// pasted back into the shown category, an insertion from the focused item,
// the close-editing button refilling the view, and a click in picture mode
// making the shape the selection outline.
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "platform/thumbnail_list.h"
#include "support/window_fixture.h"
#include "ui/frm_Controles.h"
#include "ui/frm_Shape.h"
#include "ui/state_ribbon.h"
#include "vector/mShape_Operations.h"
#include "vector/mod_Shape.h"
#include "vector/state_shapes.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;

// Position in the category box of the category that these tests open.
constexpr int FormeSimple = 32;

class ShapeItemsRoadTest : public StartedWindowTest {
protected:
    // The base reset runs first, then the shape library's own state. The pending paste and the
    // clipboard are cleared too, so a copy made in one test cannot be pasted in the next.
    void ResetState() override {
        StartedWindowTest::ResetState();
        D::ModeOutil = tool_modes::OutilSelection;
        D::FichierFormeCourant.clear();
        D::IndexCategorie = 0;
        D::IndexForme = 0;
        D::CategorieForme.clear();
        D::CheminCategorie.clear();
        D::Choix5220 = 0;
        mShape::CollageEnAttente = mShape::CollageDeplace = false;
        mShape::FichierEnAttente.clear();
        QGuiApplication::clipboard()->clear();
    }
    // May return null when the pane did not load, so callers check it before use.
    frm_Shape::Fenetre* Panneau() {
        window->SelectPane(6);
        QCoreApplication::processEvents();
        return frm_Shape::Chargee();
    }
    // The list is filled in steps by a timer, and an inactive timer means the fill has ended. The
    // result is false if the wait runs out first.
    bool Rempli(frm_Shape::Fenetre& p) {
        const bool fini = WaitFor([&] { return !p.tmrExploreShapeFolder.isActive(); });
        QCoreApplication::processEvents();
        return fini;
    }
    void Choisir(frm_Shape::Fenetre& p, int index) {
        p.cmbDir->setCurrentIndex(index);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is
        // sent by hand.
        Q_EMIT p.cmbDir->activated(index);
        ASSERT_TRUE(Rempli(p));
    }
};

TEST_F(ShapeItemsRoadTest, ACopyPastedBackShowsInTheListAndInsertPutsTheFocusedShapeOnThePage) {
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    Choisir(*p, FormeSimple);
    const int avant = p->ucShapeView->Count();
    // At least three items are needed, because the item at index 2 is selected later for the
    // insertion.
    ASSERT_GT(avant, 2);
    const QString premier = p->ucShapeView->ItemText(0);
    p->ucShapeView_ItemClick(0);
    QCoreApplication::processEvents();
    ASSERT_EQ(D::ModeOutil, tool_modes::OutilForme);
    mShape::CopierShape();
    mShape::CollerShape();
    ASSERT_TRUE(Rempli(*p));
    ASSERT_EQ(p->ucShapeView->Count(), avant + 1);
    QString copie = premier;
    // Drops the last four characters, the file extension, since the copy's name continues after
    // the base name with " - ".
    copie.chop(4);
    bool trouve = false;
    for (int i = 0; i < p->ucShapeView->Count(); ++i)
        trouve = trouve || p->ucShapeView->ItemText(i).startsWith(copie + " - ");
    EXPECT_TRUE(trouve);
    // Insert leaves the shape tool for the selection mode and takes an undo step.
    p->ucShapeView->SetItemSelected(2, true);
    // Taken after the paste, so only the insertion can raise the number.
    const int32_t etats = D::DernierEtat;
    mShape::InsererShape();
    QCoreApplication::processEvents();
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilSelection);
    EXPECT_GT(D::DernierEtat, etats);
    EXPECT_GT(D::ObjetCourant, 0);
}

TEST_F(ShapeItemsRoadTest, TheCloseEditingButtonRefillsTheShapeView) {
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    Choisir(*p, FormeSimple);
    const int avant = p->ucShapeView->Count();
    ASSERT_GT(avant, 0);
    frm_Controles* controles = frm_Controles::Instance();
    ASSERT_NE(controles, nullptr);
    controles->cmdFermerEdition_Click();
    // Checked before events are processed: the button empties the view at once and leaves the
    // refill to the timer.
    EXPECT_EQ(p->ucShapeView->Count(), 0);
    EXPECT_TRUE(p->tmrExploreShapeFolder.isActive());
    ASSERT_TRUE(Rempli(*p));
    EXPECT_EQ(p->ucShapeView->Count(), avant);
}

TEST_F(ShapeItemsRoadTest, APictureModeClickMakesTheShapeTheSelectionOutlineAndKeepsTheMode) {
    frm_Shape::Fenetre* p = Panneau();
    ASSERT_NE(p, nullptr);
    Choisir(*p, FormeSimple);
    ASSERT_GT(p->ucShapeView->Count(), 0);
    D::ModeOutil = tool_modes::OutilRetouche;
    D::SousModeOutil = tool_modes::RetoucheSelection;
    D::SelectionsMatricielles.clear();
    // The count is kept apart from the list, so both are cleared. The outline made by the click
    // must then be number 1.
    D::NombreSelectionsMatricielles = 0;
    p->ucShapeView_ItemClick(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(D::ModeOutil, tool_modes::OutilRetouche);
    ASSERT_EQ(D::NombreSelectionsMatricielles, 1);
    EXPECT_EQ(D::SelectionsMatricielles[1].Active, vb::True);
    EXPECT_EQ(D::SelectionsMatricielles[1].FormePersonnalisee, vb::True);
    EXPECT_EQ(D::SelectionPresente, vb::True);
    // The outline and the mode live in shared globals, so they are put back for the tests that
    // follow.
    D::SelectionsMatricielles.clear();
    D::NombreSelectionsMatricielles = 0;
    D::SelectionPresente = D::Option3001 = vb::False;
    D::ModeOutil = tool_modes::OutilSelection;
}

} // namespace
