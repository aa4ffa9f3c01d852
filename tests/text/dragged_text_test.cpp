// Selected text dragged and released: the cut out of the runs with the drop
// point re-expressed, the new frame at the pointer, and the three drops
// (inside the text, into another text, onto empty canvas).
#include "text_fixture.h"

#include "canvas/input/state_input.h"
#include "document/mod_UndoRedoTexte.h"
#include "document/state_clipboard.h"
#include "document/state_undo.h"
#include "platform/dialogs.h"
#include "support/numbered_captions.h"
#include "support/temp_home.h"
#include "text/mod_Texte_Souris.h"

#include <QDir>

using namespace text_tests;

namespace {

// Runs the steps of a text drag against shared state: the tests fill in the selection, the drop
// point or the pointer, call into mod_Texte, then read back the runs, the caret and the clipboard.
// RetirerSelectionGlissee does the cut alone and leaves the selection collapsed on the drop
// point's new place, while DeposerSelectionTexte carries out a whole drop into the same text,
// another text or a new frame. Positions are a run index and an offset in that run, with the end
// offset excluded. The shared state outlives a test, so the fixture sets it before and resets it
// after.
const QString M(QChar(0x00A4));

// Filled by position, so the field order matters: {"FG", 12, 0.5F} is text, size, indent. Runs
// given by text alone share the defaults and therefore count as alike when the cut joins
// neighbours.
struct R {
    QString texte;
    float taille = 12;
    float retrait = 0;
    QString police = QStringLiteral("Arial");
};

class GlisserTexteTest : public TexteTest {
protected:
    void SetUp() override {
        TexteTest::SetUp();
        SetNumberedCaptions();
        // The undo folder lies under the temporary home and has to exist before a drop records a
        // state there. The path keeps its final slash.
        D::DossierUndo = home_.dataHome() + "/Quillobant/UndoRedo/";
        QDir().mkpath(D::DossierUndo);
        // Starting from 0 lets a test read DernierEtat as the number of document states its drop
        // has added.
        D::DernierEtat = D::EtatCourant = 0;
        // The limit is shared with other tests, so the old value is kept here for TearDown to put
        // back.
        maxEtats_ = D::NombreMaxEtatsTexte;
        D::NombreMaxEtatsTexte = 100;
        mod_UndoRedoTexte::InitialiserEtats();
        // With zoom 1 and no offset, pointer coordinates equal document coordinates; only the test
        // of the dropped frame's place changes them.
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        D::Opacite = 255;
        D::PressePapierTexte.assign(1, RunTexte{});
    }
    void TearDown() override {
        D::PressePapierTexte.assign(1, RunTexte{});
        mod_UndoRedoTexte::InitialiserEtats();
        D::NombreMaxEtatsTexte = maxEtats_;
        D::DossierUndo.clear();
        D::DernierEtat = D::EtatCourant = 0;
        D::DepotRunFin = D::DepotPosFin = 0;
        D::ObjetTexteDeplace = 0;
        // A dialog that no test answered in advance counts as a failure, which also proves that
        // the silent drops ask nothing.
        EXPECT_EQ(script_.unexpected(), 0);
        TexteTest::TearDown();
    }

    // A frame of runs without fonts (the cut reads none).
    static int32_t Runs(const std::vector<R>& runs) {
        ObjetDessin o;
        o.TypeObjet = object_kinds::GenreTexte;
        o.Utilise = o.Visible = vb::True;
        for (const R& r : runs) {
            RunTexte run;
            run.Texte = r.texte;
            run.Taille = r.taille;
            run.Retrait = r.retrait;
            run.NomPolice = r.police;
            // Police and Brosse hold real objects, so that the test of the emptied text can see
            // the cut release them.
            run.Police = std::make_shared<QFont>();
            run.Brosse = std::make_shared<QBrush>();
            o.Runs.push_back(run);
        }
        D::Objets.push_back(o);
        // The index stays valid as long as the list is not reassigned; tests that loop therefore
        // build a new frame after each assign.
        return int32_t(D::Objets.size()) - 1;
    }
    static void Selection(int32_t a, int32_t s, int32_t b, int32_t e) {
        D::SelRunDebut = a;
        D::SelPosDebut = s;
        D::SelRunFin = b;
        D::SelPosFin = e;
    }
    // Compares run by run, so it also catches a wrong split or a missed join, which the joined
    // string from Tout hides.
    static std::vector<QString> Textes(int32_t n) {
        std::vector<QString> t;
        for (const RunTexte& r : Objet(n).Runs) t.push_back(r.Texte);
        return t;
    }
    static QString Tout(int32_t n) {
        QString s;
        for (const RunTexte& r : Objet(n).Runs) s += r.Texte;
        return s;
    }
    // A frame with fonts, laid out and measured, current.
    int32_t Edite(QRectF cadre, std::initializer_list<Morceau> runs) {
        const int32_t n = Cadre(cadre, runs);
        Objet(n).Largeur = float(cadre.width());
        Objet(n).Hauteur = float(cadre.height());
        // Layout comes before measuring, so that the character boxes follow the line breaks of
        // this frame width.
        MettreEnPage(n);
        mod_Texte::CalculerRegionsCaracteres(n);
        return n;
    }

    TempHome home_;
    qb::DialogScript script_;
    int32_t maxEtats_ = 0;
};

struct CasCoupe {
    const char* nom;
    std::vector<R> runs;
    std::array<int32_t, 4> selection; // run, offset, run, offset
    // Run and offset as they stand before the cut; caret below gives the same spot counted after
    // it.
    std::array<int32_t, 2> depot;
    std::vector<QString> attendu;
    std::array<int32_t, 2> caret;
};

// The drop point shifts by what was cut before it and by what was joined. In the first case,
// offset 2 of "FGHI" lies between G and H; once "CDE" is gone, "AB" and "FGHI" become one run and
// the point is 2 + 2 = 4. A point at the end of a run that is not the last moves to offset 0 of
// the next, as {1, 3} becoming {2, 0} shows.
TEST_F(GlisserTexteTest, TheCutJoinsAlikeRunsAndKeepsTheDropPointOnItsCharacter) {
    const CasCoupe cas[] = {
        {"whole middle run, neighbours alike",
         {{"AB"}, {"CDE", 14}, {"FGHI"}}, {1, 0, 1, 3}, {2, 2}, {"ABFGHI"}, {0, 4}},
        {"indents 0.5 apart join", {{"AB"}, {"CDE", 14}, {"FG", 12, 0.5F}}, {1, 0, 1, 3}, {0, 0}, {"ABFG"}, {0, 0}},
        {"indents 1.0 apart stay", {{"AB"}, {"CDE", 14}, {"FG", 12, 1}}, {1, 0, 1, 3}, {0, 0}, {"AB", "FG"}, {0, 0}},
        {"family case counts",
         {{"AB"}, {"CDE", 14}, {"FG", 12, 0, "arial"}}, {1, 0, 1, 3}, {0, 0}, {"AB", "FG"}, {0, 0}},
        {"sizes 12 and 12.01 differ", {{"AB"}, {"CDE", 14}, {"FG", 12.01F}}, {1, 0, 1, 3}, {0, 0}, {"AB", "FG"}, {0, 0}},
        {"mid-run to mid-run, 1 to 4",
         {{"r"}, {"abc", 13}, {"def", 14}, {"ghi", 15}, {"jkl", 16}, {"mno"}},
         {1, 1, 4, 1},
         {4, 2},
         {"r", "a", "kl", "mno"},
         {2, 1}},
        {"drop at the end of a run not the last",
         {{"abc"}, {"def", 14}, {"ghi"}}, {0, 0, 0, 1}, {1, 3}, {"bc", "def", "ghi"}, {2, 0}},
        {"run middle, drop behind", {{"abcdef"}}, {0, 1, 0, 3}, {0, 5}, {"adef"}, {0, 3}},
        {"from a run start", {{"abc"}, {"def", 14}, {"ghi"}}, {0, 0, 1, 1}, {1, 3}, {"ef", "ghi"}, {1, 0}},
        {"to a run end joins", {{"abc"}, {"def", 14}, {"ghi"}}, {0, 1, 1, 3}, {2, 1}, {"aghi"}, {0, 2}},
        {"every run of several", {{"abc", 13}, {"def", 14}}, {0, 0, 1, 3}, {0, 0}, {""}, {0, 0}},
    };
    for (const CasCoupe& c : cas) {
        // Entry 0 is a placeholder, so the frame under test gets index 1.
        D::Objets.assign(1, ObjetDessin{});
        const int32_t n = Runs(c.runs);
        Selection(c.selection[0], c.selection[1], c.selection[2], c.selection[3]);
        D::DepotRunFin = c.depot[0];
        D::DepotPosFin = c.depot[1];
        mod_Texte::RetirerSelectionGlissee(n);
        EXPECT_EQ(Textes(n), c.attendu) << c.nom;
        // Both ends must land on the same caret, since the selected text no longer exists and the
        // insertion reads its place from there.
        EXPECT_EQ(D::SelRunDebut, c.caret[0]) << c.nom;
        EXPECT_EQ(D::SelPosDebut, c.caret[1]) << c.nom;
        EXPECT_EQ(D::SelRunFin, c.caret[0]) << c.nom;
        EXPECT_EQ(D::SelPosFin, c.caret[1]) << c.nom;
    }
}

TEST_F(GlisserTexteTest, AWholeOneRunTextDraggedAwayKeepsOneEmptyRunWithoutHandles) {
    const int32_t n = Runs({{"abc", 14}});
    Selection(0, 0, 0, 3);
    D::DepotRunFin = 0;
    // Offset 2 lies inside the text being cut, so the drop point falls back to the start of what
    // remains.
    D::DepotPosFin = 2;
    mod_Texte::RetirerSelectionGlissee(n);
    ASSERT_EQ(Objet(n).Runs.size(), 1u);
    const RunTexte& r = Objet(n).Runs[0];
    EXPECT_TRUE(r.Texte.isEmpty());
    EXPECT_FALSE(r.Police || r.Brosse || r.Format);
    // The size survives in the empty run although its font does not.
    EXPECT_EQ(r.Taille, 14);
    EXPECT_EQ(D::SelRunDebut + D::SelPosDebut + D::SelRunFin + D::SelPosFin, 0);
}

TEST_F(GlisserTexteTest, TheDroppedFrameLiesAtThePointerRoundedDownWithItsSizeRoundedHalfToEven) {
    struct Cas {
        float zoom, w, h;
        float gauche, haut, largeur, hauteur;
    };
    // Place: (110 - 10) / 2 = 50 and (60 - 20) / 2 = 20 at zoom 2; at zoom 3, 33.3 and 13.3 are
    // cut to 33 and 13. Size: 100.5 and 40.5 go to the even 100 and 40, 101.5 and 41.5 to the even
    // 102 and 42. The zoom does not divide the size.
    const Cas cas[] = {{2, 100.5F, 40.5F, 50, 20, 100, 40}, {3, 101.5F, 41.5F, 33, 13, 102, 42}};
    D::SourisX = 110;
    D::SourisY = 60;
    D::DecalageX = 10;
    D::DecalageY = 20;
    for (const Cas& c : cas) {
        D::Objets.assign(1, ObjetDessin{});
        D::Zoom = c.zoom;
        const int32_t n = mod_Texte::CreerTexteDepose(QRectF(0, 0, c.w, c.h));
        ASSERT_EQ(n, 1);
        const ObjetDessin& o = Objet(n);
        EXPECT_EQ(D::ObjetCourant, n);
        EXPECT_EQ(o.Gauche, c.gauche);
        EXPECT_EQ(o.Haut, c.haut);
        EXPECT_EQ(o.Largeur, c.largeur);
        EXPECT_EQ(o.Hauteur, c.hauteur);
        EXPECT_TRUE(vb::IsTrue(o.Visible));
        EXPECT_FALSE(vb::IsTrue(o.Verrouille));
        EXPECT_FALSE(vb::IsTrue(o.AvecBordure));
        ASSERT_EQ(o.Runs.size(), 1u);
        EXPECT_TRUE(o.Runs[0].Texte.isEmpty());
    }
    D::ObjetCourant = 0;
    // A width of 0.4 rounds to 0, so 0 comes back as "no object" and the current object stays as
    // it was.
    EXPECT_EQ(mod_Texte::CreerTexteDepose(QRectF(0, 0, 0.4, 30)), 0) << "no width: no frame";
    EXPECT_EQ(D::ObjetCourant, 0);
}

TEST_F(GlisserTexteTest, AWordDroppedLaterInItsTextStandsThereWithItsFormat) {
    // Runs that end without a blank: the layout moves final blanks on.
    const int32_t n = Edite(QRectF(0, 0, 400, 100), {{"one"}, {" two", 14}, {" three four"}});
    D::ObjetCourant = D::ObjetTexteDeplace = n;
    Selection(1, 0, 1, 4);
    D::DepotRunFin = 2;
    // Offset 6 follows " three". The cut first joins "one" and " three four", which moves the
    // point to 3 + 6 = 9; inserting there splits the joined run into "one three" and " four".
    D::DepotPosFin = 6;
    int32_t cible = n;
    mod_Texte::DeposerSelectionTexte(cible);
    EXPECT_EQ(Textes(n), (std::vector<QString>{"one three", " two", " four"}));
    EXPECT_EQ(Objet(n).Runs[1].Taille, 14);
    ASSERT_EQ(D::PressePapierTexte.size(), 1u);
    EXPECT_EQ(D::PressePapierTexte[0].Texte, " two");
    // The clipboard keeps the text but holds no font handle.
    EXPECT_FALSE(D::PressePapierTexte[0].Police);
}

TEST_F(GlisserTexteTest, AReleaseOnEitherEndOfTheSelectionMovesNothing) {
    const int32_t n = Edite(QRectF(0, 0, 400, 100), {{"one two three"}});
    // "two" spans offsets 4 to 7, and a release on either bound would put the word back where it
    // is.
    for (int32_t bout : {4, 7}) {
        D::ObjetCourant = D::ObjetTexteDeplace = n;
        Selection(0, 4, 0, 7);
        D::DepotRunFin = 0;
        D::DepotPosFin = bout;
        D::SelectionTexteEnCours = vb::True;
        mod_Texte::RelacherTexte(0, 0);
        EXPECT_EQ(Tout(n), "one two three") << bout;
        EXPECT_FALSE(vb::IsTrue(D::SelectionTexteEnCours));
    }
}

// Offset 4 is still on the first line, whereas offset 6 is the "b" of the second, so the same
// measure grows by a line. The width is that of the frame, 45, not of the selected characters.
TEST_F(GlisserTexteTest, TheMeasuredHeightTakesTheCharacterAfterTheSelection) {
    // "alpha " fills the first line, "beta" goes to the second.
    const int32_t n = Edite(QRectF(0, 0, 45, 100), {{"alpha beta"}});
    ASSERT_GT(Objet(n).BoitesCaracteres[6].top(), Objet(n).BoitesCaracteres[0].bottom() - 1);
    Selection(0, 0, 0, 4);
    const double une = mod_Texte::MesurerSelectionTexte(n).height();
    Selection(0, 0, 0, 6);
    const QRectF deux = mod_Texte::MesurerSelectionTexte(n);
    EXPECT_GT(une, 0);
    EXPECT_GT(deux.height(), une * 1.5) << "the next character stands on the next line";
    EXPECT_EQ(deux.width(), 45);
}

TEST_F(GlisserTexteTest, ADropOnAnotherTextInsertsAtThePointerAndMakesItCurrent) {
    const int32_t s = Edite(QRectF(0, 0, 400, 100), {{"one t" + M + "wo"}});
    const int32_t t = Edite(QRectF(0, 200, 400, 100), {{"abc"}});
    D::ObjetTexteDeplace = s;
    D::ObjetCourant = t;
    // The mark counts as one character: offsets 4 to 8 cover "t", the mark and "wo".
    Selection(0, 4, 0, 8);
    D::DepotRunFin = 0;
    D::DepotPosFin = 1;
    int32_t cible = t;
    mod_Texte::DeposerSelectionTexte(cible);
    EXPECT_EQ(D::ObjetCourant, t);
    EXPECT_EQ(Tout(s), "one ");
    EXPECT_EQ(Tout(t), "at" + M + "wobc") << "the mark stays a mark";
    const int32_t dernier = int32_t(Objet(t).Runs.size()) - 1;
    // The selection left behind must point into the runs of the target, not those of the source.
    EXPECT_LE(D::SelRunFin, dernier);
    EXPECT_LE(D::SelPosFin, int32_t(Objet(t).Runs[size_t(D::SelRunFin)].Texte.size()));
    // The internal clipboard pastes the dropped text again.
    D::SelRunDebut = D::SelRunFin = dernier;
    D::SelPosDebut = D::SelPosFin = int32_t(Objet(t).Runs.back().Texte.size());
    mod_Texte::CollerTexte(t, true);
    EXPECT_EQ(Tout(t), "at" + M + "wobct" + M + "wo");
}

TEST_F(GlisserTexteTest, ADropOnEmptyCanvasMakesAFrameAsWideAsTheSourceAndOneUndoState) {
    const int32_t s = Edite(QRectF(0, 0, 300, 100), {{"alpha beta"}});
    D::ObjetTexteDeplace = s;
    // No current object and a target of 0 stand for a release over empty canvas.
    D::ObjetCourant = 0;
    D::SourisX = 40.7F;
    D::SourisY = 500;
    Selection(0, 6, 0, 10);
    int32_t cible = 0;
    mod_Texte::DeposerSelectionTexte(cible);
    ASSERT_EQ(D::Objets.size(), 3u);
    const ObjetDessin& n = Objet(2);
    EXPECT_EQ(D::ObjetCourant, 2);
    EXPECT_EQ(Tout(2), "beta");
    EXPECT_EQ(Tout(s), "alpha ");
    // 40.7 is rounded down, not to the nearest.
    EXPECT_EQ(n.Gauche, 40);
    EXPECT_EQ(n.Haut, 500);
    EXPECT_EQ(n.Largeur, 300);
    EXPECT_GT(n.Hauteur, 0);
    EXPECT_EQ(D::DernierEtat, 1) << "the new object has a document undo state";
}

TEST_F(GlisserTexteTest, ADropOnCanvasWithoutHeightOrRoomMovesNothing) {
    const int32_t s = Edite(QRectF(0, 0, 300, 100), {{"abc" + M}});
    D::ObjetTexteDeplace = s;
    // Only the final mark selected: no character of positive height.
    Selection(0, 3, 0, 4);
    int32_t cible = 0;
    mod_Texte::DeposerSelectionTexte(cible);
    EXPECT_EQ(D::Objets.size(), 2u);
    EXPECT_EQ(Tout(s), "abc" + M);

    Selection(0, 0, 0, 2);
    ObjetDessin occupe;
    occupe.Utilise = vb::True;
    // Every added entry is marked as used, so no free place is left for a new frame. The drop must
    // find this out before cutting, or the text would be lost from the source.
    D::Objets.resize(32768, occupe);
    // The answer is queued before the drop, which asks exactly once and then gives up without an
    // undo state.
    script_.answerMessage(vb::vbOK);
    cible = 0;
    mod_Texte::DeposerSelectionTexte(cible);
    EXPECT_EQ(script_.asked().size(), 1u);
    EXPECT_EQ(D::Objets.size(), 32768u);
    EXPECT_EQ(Tout(s), "abc" + M);
    EXPECT_EQ(D::DernierEtat, 0);
}

} // namespace
