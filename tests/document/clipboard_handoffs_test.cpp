// While a text or a cell is being edited, the clipboard commands hand over to
// the text and cell editors; the cell editor is not built yet and says so.
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_CouperCopierColler_PressePapier.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/dialogs.h"
#include "platform/not_built.h"
#include "platform/vb_numbers.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <functional>

namespace {

namespace d = mod_Declaration;
namespace ccc = mod_CouperCopierColler;

// The document lives in global variables, so SetUp builds the page again for each test and
// TearDown empties it; otherwise one test's mode and objects would reach the next.
class PassagesEditeurs : public ::testing::Test {
protected:
    void SetUp() override {
        ObjetDessin texte;
        texte.TypeObjet = 6;
        texte.Utilise = vb::True;
        texte.Visible = vb::True;
        texte.Rang = 1;
        texte.Calque = 1;
        // Slot 0 is a blank placeholder and the objects of the page start at index 1. There are
        // two, so that a command acting on the whole page would show on object 2, which is not the
        // current one.
        d::Objets = {ObjetDessin{}, texte, texte};
        d::Objets[2].Rang = 2;
        d::ObjetCourant = 1;
        d::IndexObjetCopie = 0;
        // The copy list also starts with one blank entry, so a size of 1 later means that nothing
        // was copied.
        d::ObjetsCopies.assign(1, ObjetDessin{});
    }
    void TearDown() override {
        d::ModeOutil = 0;
        d::Objets.clear();
        d::ObjetCourant = 0;
        d::ObjetsCopies.clear();
        d::MultiSelection = vb::False;
    }
    TempHome home;
    qb::DialogScript dialogs;
};

} // namespace

TEST_F(PassagesEditeurs, EachClipboardCommandHandsOverToTheEditorOfItsMode) {
#ifdef QB_RELEASE
    GTEST_SKIP() << "the not-built marker counts nothing in optimised builds";
#endif
    struct Cas {
        const char* commande;
        int32_t mode;
        std::function<void()> lancer;
        // The name under which the marker counts its calls; it must match exactly the one used by
        // the service reached.
        const char* service;
    };
    const std::vector<Cas> cas = {
        {"copy", 12, [] { ccc::Copier(true, true); }, "CopierSelectionCellule"},
        {"cut", 12, [] { ccc::Couper(true); }, "CouperSelectionCellule"},
        {"paste", 12, [] { ccc::Coller(); }, "CollerCellule"},
        {"select all", 12, [] { ccc::SelectionnerTout(); }, "SelectionnerToutesCellules"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.commande) + " in mode " + std::to_string(c.mode));
        d::ModeOutil = c.mode;
        d::ObjetCourant = 1;
        // The count is read before the command and compared by difference, so earlier calls do not
        // matter and the hand-over must happen exactly once.
        const int avant = qb::NotBuiltCount(c.service);
        c.lancer();
        EXPECT_EQ(qb::NotBuiltCount(c.service), avant + 1) << c.service;
        // The page's objects are the editors' business: none is copied, cut or selected.
        EXPECT_EQ(d::Objets.size(), 3u);
        EXPECT_EQ(d::ObjetsCopies.size(), 1u);
        EXPECT_EQ(d::Objets[2].Selectionne, vb::False);
        EXPECT_EQ(d::ModeOutil, c.mode);
    }
}

TEST_F(PassagesEditeurs, InTextEditingSelectAllAndCopyReachTheTextNotThePage) {
    d::ModeOutil = 11;
    RunTexte run;
    run.Texte = "abc";
    d::Objets[1].Runs = {run};
    ccc::SelectionnerTout();
    // Positions lie between characters within a run: all of "abc" goes from position 0 to position
    // 3 of run 0.
    EXPECT_EQ(d::SelRunDebut, 0);
    EXPECT_EQ(d::SelPosDebut, 0);
    EXPECT_EQ(d::SelRunFin, 0);
    EXPECT_EQ(d::SelPosFin, 3);
    // This copy relies on the selection left by the call above. The text must reach both the
    // internal clipboard and the system one.
    ccc::Copier(true, true);
    ASSERT_EQ(d::PressePapierTexte.size(), 1u);
    EXPECT_EQ(d::PressePapierTexte[0].Texte, "abc");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "abc");
    EXPECT_EQ(d::ObjetsCopies.size(), 1u) << "no object of the page is copied";
    EXPECT_EQ(d::Objets[2].Selectionne, vb::False);
    // TearDown does not reset these globals, so the test clears them itself.
    d::PressePapierTexte.assign(1, RunTexte{});
    d::SelRunDebut = d::SelPosDebut = d::SelRunFin = d::SelPosFin = 0;
}

TEST_F(PassagesEditeurs, TextPastedOutsideEditingNeverGoesIntoTheCurrentFrame) {
    // The text goes into a new frame; the text frame that was current keeps
    // its text.
    d::ModeOutil = tool_modes::OutilSelection;
    RunTexte run;
    run.Texte = "abc";
    d::Objets[1].Runs = {run};
    d::SelRunDebut = d::SelRunFin = 0;
    // The caret sits after the "a" of the current frame, so a paste going there by mistake would
    // turn "abc" into "abrutbc".
    d::SelPosDebut = d::SelPosFin = 1;
    for (bool riche : {false, true}) {
        // The clipboard takes ownership of this object in setMimeData, so it is not deleted here.
        auto* donnees = new QMimeData;
        donnees->setText(riche ? "riche" : "brut");
        if (riche) donnees->setData("text/rtf", "{\\rtf1 riche}");
        QGuiApplication::clipboard()->setMimeData(donnees);
        d::PressePapierTexte.assign(1, RunTexte{});
        // The internal clipboard holds a different text, so the result shows that the system
        // clipboard's content was the one pasted.
        d::PressePapierTexte[0].Texte = "interne";
        const size_t avant = d::Objets.size();
        // The previous round made its new frame current, so the original frame must be chosen
        // again.
        d::ObjetCourant = 1;
        ccc::Coller();
        EXPECT_EQ(d::Objets[1].Runs[0].Texte, "abc") << riche;
        ASSERT_EQ(d::Objets.size(), avant + 1) << riche;
        // The new frame is appended, so the old size is its index: 3 in the first round, 4 in the
        // second.
        EXPECT_EQ(d::ObjetCourant, int32_t(avant));
        // Rich text is read into runs in place of the internal ones.
        EXPECT_EQ(d::Objets.back().Runs[0].Texte, riche ? "riche" : "brut");
    }
    d::PressePapierTexte.assign(1, RunTexte{});
    d::SelPosDebut = d::SelPosFin = 0;
    QGuiApplication::clipboard()->clear();
}
