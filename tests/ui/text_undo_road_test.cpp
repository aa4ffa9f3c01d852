// Text undo on the started window: the first edit of a frame undoes to its
// untouched text whether the frame was selected before the text tool was
// chosen or first clicked in the text tool, and after an edit in a second
// frame undo gives that frame's untouched text back before the first's.
#include "canvas/state_canvas.h"
#include "document/command_ids.h"
#include "document/state_editing.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "support/text_road.h"
#include "support/window_fixture.h"
#include "text/mod_Texte.h"

#include <QLabel>
#include <QTest>
#include <array>
#include <functional>
#include <vector>

namespace d = mod_Declaration;

namespace {

using namespace tool_modes;
using qbtest::DansCaractere;
using qbtest::VueUnPourUn;

class TextUndoRoadTest : public qbtest::TextRoadTest {
protected:
    void SetUp() override {
        qbtest::TextRoadTest::SetUp();
        window->resize(1200, 900);
        QCoreApplication::processEvents();
        VueUnPourUn();
    }
    // With the selection tool, a click on the frame or on empty canvas;
    // then the text tool.
    void EntrerTexte(int32_t frame, bool choisi) {
        // The saving indicator holds the commands back until it is gone.
        ASSERT_TRUE(WaitFor([this] { return !window->picSave->isVisible(); }));
        Commande(2000);
        ASSERT_NE(d::ModeOutil, OutilTexte);
        Cliquer(choisi ? DansCaractere(frame, 1, 0.5) : qbtest::Ecran(QPointF(d::PageGauche + 40, d::PageHaut + 40)));
        ASSERT_EQ(d::ObjetCourant, choisi ? frame : 0);
        Commande(2009);
        ASSERT_EQ(d::ModeOutil, OutilTexte);
    }
    // A click on a word, then a double-click on it: the word is selected.
    void ChoisirMot(QPoint p) {
        Cliquer(p);
        QTest::mouseDClick(window->picDraw, Qt::LeftButton, Qt::NoModifier, p);
        ASSERT_NE(d::SelPosDebut, d::SelPosFin);
    }
    static void MemesRuns(int32_t n, const std::vector<RunTexte>& attendus) {
        const std::vector<RunTexte>& runs = d::Objets[size_t(n)].Runs;
        ASSERT_EQ(runs.size(), attendus.size()) << Tout(n).toStdString();
        for (size_t r = 0; r < runs.size(); ++r) {
            SCOPED_TRACE(testing::Message() << "run " << r);
            EXPECT_EQ(runs[r].Texte.toStdString(), attendus[r].Texte.toStdString());
            EXPECT_TRUE(mod_Texte::ComparerStylesRuns(runs[r], attendus[r]));
        }
    }
};

TEST_F(TextUndoRoadTest, TheFirstEditUndoesWhetherOrNotTheFrameWasSelectedBeforeTheTool) {
    struct Edition {
        const char* quoi;
        std::function<void(int32_t)> faire;
    };
    const Edition editions[] = {
        {"a letter typed",
         [this](int32_t n) {
             Cliquer(DansCaractere(n, 6, 0.2));
             QTest::keyClick(window->picDraw, Qt::Key_A, Qt::NoModifier);
         }},
        {"a word made bold",
         [this](int32_t n) {
             ASSERT_NO_FATAL_FAILURE(ChoisirMot(DansCaractere(n, 7, 0.5)));
             Commande(command_ids::Bold);
         }},
        {"a word cut",
         [this](int32_t n) {
             ASSERT_NO_FATAL_FAILURE(ChoisirMot(DansCaractere(n, 7, 0.5)));
             Touche(Qt::Key_X, Qt::ControlModifier);
         }},
    };
    for (const bool choisi : {true, false}) {
        for (const Edition& e : editions) {
            SCOPED_TRACE(std::string(e.quoi) + (choisi ? ", frame selected first" : ", nothing selected"));
            d::Objets.assign(1, ObjetDessin{});
            const int32_t n = qbtest::CadreTexteArial(QStringLiteral("Hello big world"));
            mod_Texte::CalculerRegionsCaracteres(n);
            const std::vector<RunTexte> avant = d::Objets[size_t(n)].Runs;
            ASSERT_NO_FATAL_FAILURE(EntrerTexte(n, choisi));
            mod_Texte::CalculerRegionsCaracteres(n);
            e.faire(n);
            ASSERT_NE(Textes(n), QStringList{QStringLiteral("Hello big world")});
            EXPECT_TRUE(d::AnnulerTextePossible);
            Touche(Qt::Key_Z, Qt::ControlModifier);
            MemesRuns(n, avant);
        }
    }
}

TEST_F(TextUndoRoadTest, UndoAfterEditingASecondFrameFirstGivesBackItsUntouchedText) {
    const int32_t a = qbtest::CadreTexteArial(QStringLiteral("Hello world"));
    const int32_t b = qbtest::CadreTexteArial(QStringLiteral("Bonjour"), 300);
    const std::vector<RunTexte> avantA = d::Objets[size_t(a)].Runs, avantB = d::Objets[size_t(b)].Runs;
    ASSERT_NO_FATAL_FAILURE(EntrerTexte(a, false));
    for (int32_t n : {a, b}) mod_Texte::CalculerRegionsCaracteres(n);

    Cliquer(DansCaractere(a, 5, 0.2));
    ASSERT_EQ(d::ObjetCourant, a);
    QTest::keyClick(window->picDraw, Qt::Key_X, Qt::NoModifier);
    ASSERT_EQ(Tout(a), QStringLiteral("Hellox world"));
    Cliquer(DansCaractere(b, 3, 0.2));
    ASSERT_EQ(d::ObjetCourant, b);
    QTest::keyClick(window->picDraw, Qt::Key_Y, Qt::NoModifier);
    ASSERT_EQ(Tout(b), QStringLiteral("Bonyjour"));

    // One undo: the second frame as it was, the caret where the click put
    // it there; the first keeps its edit.
    Touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d::ObjetCourant, b);
    MemesRuns(b, avantB);
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 3, 0, 3}));
    EXPECT_EQ(Tout(a), QStringLiteral("Hellox world"));
    EXPECT_TRUE(d::AnnulerTextePossible);

    // Undo goes on into the first frame down to its untouched text.
    for (int i = 0; i < 4 && Tout(a) != QStringLiteral("Hello world"); ++i) Touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d::ObjetCourant, a);
    MemesRuns(a, avantA);
    MemesRuns(b, avantB);
}

} // namespace
