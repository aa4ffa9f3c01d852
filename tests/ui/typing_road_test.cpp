// Typing in a text frame in the started window: characters and Enter go in,
// the caret keys move, a word selected with Ctrl+Shift+Left is typed over,
// Backspace takes characters out and Ctrl+Z brings one back; the text saved
// and reopened is the same.
#include <QString>

#include "document/mod_Creation.h"
#include "document/mod_Fichier.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "support/window_fixture.h"
#include "text/mod_Texte.h"

#include <QKeyEvent>

namespace d = mod_Declaration;

namespace {

// Keys go straight to the window's picDraw handlers, and results are read back from the shared
// mod_Declaration state.
class TypingRoadTest : public StartedWindowTest {
protected:
    void ResetState() override {
        StartedWindowTest::ResetState();
        d::Objets.assign(1, ObjetDessin{});
    }
    void TearDown() override {
        // The selection is global and outlives the test, so it is zeroed lest a later test start
        // with offsets into a frame it does not have.
        d::SelRunDebut = d::SelPosDebut = d::SelRunFin = d::SelPosFin = 0;
        StartedWindowTest::TearDown();
    }
    void Touche(int key, const QString& texte, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent bas(QEvent::KeyPress, key, mods, texte);
        window->picDraw_KeyDown(&bas);
        QKeyEvent haut(QEvent::KeyRelease, key, mods, texte);
        window->picDraw_KeyUp(&haut);
    }
    void Taper(const QString& mot) {
        for (const QChar c : mot) {
            // Qt's codes for the letters A to Z equal their uppercase Latin values, so 'h' gives
            // 'H' (0x48), which is Qt::Key_H; the shift state travels separately in the modifiers.
            const int key = c == QLatin1Char(' ') ? int(Qt::Key_Space) : int(c.toUpper().unicode());
            Touche(key, QString(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }
    // Joins the runs, so a check does not depend on how the text is split between them; the stored
    // line break 0xA4 is shown as '|'.
    static QString Texte(int32_t n) {
        QString t;
        for (const RunTexte& r : d::Objets[size_t(n)].Runs) t += r.Texte;
        return t.replace(QChar(0xA4), QLatin1Char('|'));
    }
    // Start and end must coincide for a plain caret. A mismatch is reported, but the start is
    // still returned.
    static std::pair<int32_t, int32_t> Caret() {
        EXPECT_EQ(d::SelRunDebut, d::SelRunFin);
        EXPECT_EQ(d::SelPosDebut, d::SelPosFin);
        return {d::SelRunDebut, d::SelPosDebut};
    }
};

TEST_F(TypingRoadTest, TypingMovingDeletingAndUndoingInAFrame) {
    window->resize(1000, 800);
    // Handles the pending resize before the page origin is read for placing the frame.
    QCoreApplication::processEvents();
    mod_Creation::CreerTexte(d::PageGauche + 20, d::PageHaut + 40, 400, 150);
    const int32_t n = int32_t(d::Objets.size()) - 1;
    d::ModeOutil = tool_modes::OutilSelection;
    d::ObjetCourant = n;
    window->picDraw_DblClick();
    ASSERT_EQ(d::ModeOutil, tool_modes::OutilTexte);
    d::SelRunDebut = d::SelRunFin = d::SelPosDebut = d::SelPosFin = 0;

    Taper(QStringLiteral("Hello world"));
    Touche(Qt::Key_Return, QStringLiteral("\r"));
    Taper(QStringLiteral("again"));
    ASSERT_EQ(Texte(n), QStringLiteral("Hello world|again"));
    const ObjetDessin& o = d::Objets[size_t(n)];
    // 11 characters, the break and 5 more make 17 boxes; index 12 is the first letter of "again".
    ASSERT_GE(o.BoitesCaracteres.size(), 17u);
    EXPECT_GT(o.BoitesCaracteres[12].center().y(), o.BoitesCaracteres[0].bottom()) << "two lines";
    EXPECT_NEAR(o.BoitesCaracteres[12].left(), o.BoitesCaracteres[0].left(), 1) << "again starts the line";

    Touche(Qt::Key_Home, QString());
    // Home and End reach the ends of the whole text, not of the current line: 17 to 0, then back
    // to 17.
    EXPECT_EQ(Caret(), std::make_pair(0, 0));
    Touche(Qt::Key_End, QString());
    EXPECT_EQ(Caret(), std::make_pair(0, 17));
    Touche(Qt::Key_Left, QString());
    EXPECT_EQ(Caret(), std::make_pair(0, 16));
    Touche(Qt::Key_Up, QString());
    // Position 16 is column 4 of the second line (16 - 12), hence 4 on the first.
    EXPECT_EQ(Caret(), std::make_pair(0, 4)) << "the same column on the line above";

    Touche(Qt::Key_End, QString());
    Touche(Qt::Key_Left, QString(), Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(std::make_pair(d::SelPosDebut, d::SelPosFin), std::make_pair(12, 17)) << "again is selected";
    Taper(QStringLiteral("X"));
    EXPECT_EQ(Texte(n), QStringLiteral("Hello world|X"));

    Touche(Qt::Key_Backspace, QStringLiteral("\b"));
    // The first Backspace removes the X, the second the line break; the single undo below restores
    // just the break.
    Touche(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(Texte(n), QStringLiteral("Hello world"));
    Touche(Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
    EXPECT_EQ(Texte(n), QStringLiteral("Hello world|"));

    // Copies, because the reference o points into Objets, which the new and reopened projects
    // replace.
    const std::vector<RunTexte> runs = o.Runs;
    const std::vector<LigneTexte> lignes = o.Lignes;
    const QString chemin = home.root() + "/saisie.qbt";
    QString erreur;
    ASSERT_TRUE(mod_Fichier::EcrireProjet(chemin, erreur)) << erreur.toStdString();
    // Emptying the document first ensures that the text compared comes from the file.
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(chemin, false);
    ASSERT_EQ(d::Objets.size(), size_t(n) + 1);
    const ObjetDessin& relu = d::Objets[size_t(n)];
    ASSERT_EQ(relu.Runs.size(), runs.size());
    for (size_t r = 0; r < runs.size(); ++r) EXPECT_EQ(relu.Runs[r].Texte, runs[r].Texte);
    EXPECT_EQ(relu.Lignes, lignes);
}

} // namespace
