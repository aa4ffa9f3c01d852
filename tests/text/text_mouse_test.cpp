// The mouse in the text being edited: the pointer turned into text positions,
// the press, the drag steps of the selection, the frame and its edges, the
// indent-marker press and the release.
#include "text_fixture.h"

#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_region.h"
#include "text/mod_Texte_Souris.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <QCursor>
#include <QTransform>
#include <QWidget>
#include <optional>
#include <set>

using namespace text_tests;
using namespace tool_modes;

namespace {

// The paragraph mark, which occupies a text position of its own like any other character.
const QChar Marque(0x00A4);

class SourisTexteTest : public TexteTest {
protected:
    void SetUp() override {
        TexteTest::SetUp();
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        D::SourisDepartX = D::SourisDepartY = 0;
        D::SourisX = D::SourisY = 0;
        D::TypePoignee = D::IndexSurvol = D::CaractereSurvol = 0;
        D::SelectionTexteEnCours = vb::False;
        D::ObjetTexteDeplace = 0;
        D::DepotRunDebut = D::DepotRunFin = D::DepotPosDebut = D::DepotPosFin = 0;
        D::SensGlissementTexte = vb::False;
        // Counts the rebuilds of the backdrop in place of doing them. The lambda holds the
        // fixture's address, so TearDown must remove it before the fixture is gone.
        main_window::Services().ConstruireCache = [this] { ++caches_; };
    }
    void TearDown() override {
        main_window::Services().ConstruireCache = nullptr;
        // One test installs a lambda here that refers to its own local string, so it must not stay
        // behind for later tests.
        main_window::Services().ModifierTexteCommande = nullptr;
        D::TypePoignee = D::IndexSurvol = D::CaractereSurvol = 0;
        D::SelectionTexteEnCours = vb::False;
        D::ObjetCourantSauve = 0;
        TexteTest::TearDown();
    }
    static LigneTexte Fragment(int32_t run, const QString& texte, float x, float y, bool debutLigne) {
        LigneTexte l;
        l.Run = run;
        l.Texte = texte;
        l.X = x;
        l.Y = y;
        l.Largeur = 200;
        l.Hauteur = 18;
        l.HauteurLigne = 18;
        l.DebutLigne = vb::ToBool16(debutLigne);
        return l;
    }
    // The entry of a paragraph mark standing alone on its line: it has a place and a height but no
    // text.
    static LigneTexte MarqueLigne(int32_t run, float x, float y) {
        LigneTexte l;
        l.Run = run;
        l.EstParagraphe = vb::True;
        l.DebutLigne = vb::True;
        l.X = x;
        l.Y = y;
        l.Hauteur = 18;
        return l;
    }
    // Fragments as the layout leaves them (a blank entry after the last),
    // measured, and made the text being edited.
    static void Poser(int32_t n, std::vector<LigneTexte> lignes) {
        lignes.push_back(LigneTexte{});
        Objet(n).Lignes = std::move(lignes);
        // The character boxes and regions are computed from the fragments, so the lines have to be
        // stored first. The hit tests below read these results.
        mod_Texte::CalculerRegionsCaracteres(n);
        D::ObjetCourant = int16_t(n);
        D::ObjetCourantSauve = n;
    }
    // Two lines: "ab" (run 0) and "cd" (run 1) on the first, "ef" (run 2) on
    // the second; positions 0 to 5.
    int32_t DeuxLignes(uint8_t alignement = 0, float xSecondeLigne = 100) {
        const int32_t n = Cadre(QRectF(100, 100, 200, 100), {{QStringLiteral("ab"), 12, QStringLiteral("Arial"), 0, false,
                                                               false, alignement},
                                                              {QStringLiteral("cd")},
                                                              {QStringLiteral("ef")}});
        // The second fragment starts where the measured "ab" ends, so both runs meet on the first
        // line without a gap, whatever font the machine supplies.
        const float ab = float(Boite(n, 0, QStringLiteral("ab")).width());
        Poser(n, {Fragment(0, QStringLiteral("ab"), 100, 100, true), Fragment(1, QStringLiteral("cd"), 100 + ab, 100, false),
                  Fragment(2, QStringLiteral("ef"), xSecondeLigne, 120, true)});
        return n;
    }
    // The box of the character at position k, counted through the whole text: with DeuxLignes, 1
    // is "b", 3 is "d" and 4 is "e".
    static QRectF B(int32_t n, int32_t k) { return mod_Texte::BoiteCaractere(Objet(n), k); }
    static float Milieu(const QRectF& b) { return float(b.left()) + float(b.width()) / 2.0F; }
    // Arguments in the order start run, start offset, end run, end offset; Sel() returns them in
    // the same order. The start is the anchor, and the end is what a drag moves.
    static void Selection(int32_t rd, int32_t pd, int32_t rf, int32_t pf) {
        D::SelRunDebut = rd;
        D::SelPosDebut = pd;
        D::SelRunFin = rf;
        D::SelPosFin = pf;
    }
    static std::array<int32_t, 4> Sel() { return {D::SelRunDebut, D::SelPosDebut, D::SelRunFin, D::SelPosFin}; }
    int caches_ = 0;
};

// ---- Hit tests ----

TEST_F(SourisTexteTest, TheDropEndFollowsTheHalfOfTheCharacterUnderThePointer) {
    const int32_t n = DeuxLignes();
    // The place between two runs has two names, the end of one and offset 0 of the next. The drop
    // end uses the first: left of "e", position 4, it becomes run 1, offset 2 rather than run 2,
    // offset 0. At the very start there is no run before, so 0, 0 remains.
    struct Cas {
        int32_t k;
        float decalage; // from the character's middle
        int32_t run, pos;
    } cas[] = {
        {1, 0, 0, 1},     // exactly in the middle: before it
        {4, -1, 1, 2},    // offset 0 of run 2 stands at the end of run 1
        {0, -1, 0, 0},    // offset 0 of run 0 stays
        {3, 1.5F, 1, 2},  // right half of the run's last character
    };
    for (const Cas& c : cas) {
        const QRectF b = B(n, c.k);
        mod_Texte::PlacerFinDepot(Milieu(b) + c.decalage, float(b.center().y()));
        EXPECT_EQ(D::DepotRunFin, c.run) << c.k;
        EXPECT_EQ(D::DepotPosFin, c.pos) << c.k;
    }
}

TEST_F(SourisTexteTest, ASinglePositionIsResolvedByItsHalves) {
    // With one character there is no neighbour to compare with, so its two halves alone decide
    // between offset 0 and offset 1.
    const int32_t n = Cadre(QRectF(100, 100, 200, 100), {{QStringLiteral("a")}});
    Poser(n, {Fragment(0, QStringLiteral("a"), 100, 100, true)});
    const QRectF b = B(n, 0);
    mod_Texte::PlacerFinDepot(Milieu(b) + 1, float(b.center().y()));
    EXPECT_EQ(D::DepotPosFin, 1);
    mod_Texte::PlacerFinDepot(Milieu(b) - 1, float(b.center().y()));
    EXPECT_EQ(D::DepotPosFin, 0);
}

TEST_F(SourisTexteTest, ASelectionEndOutsideTheCharactersComesFromTheLines) {
    const int32_t n = DeuxLignes();
    // The references list both runs first and then both offsets, unlike Selection() and Sel().
    // Mixing up the two orders would still compile, as all four are plain integers.
    mod_Texte::SelectionRef sel{D::SelRunDebut, D::SelRunFin, D::SelPosDebut, D::SelPosFin};
    // Below the last line, left of its characters: the start of the last line.
    Selection(1, 1, 1, 1);
    // The lines lie at 100 and 120 and are 18 high, so 160 is below both; 5 is the last position
    // of the text. The end becomes run 2, offset 0 and is not renamed to the end of run 1 as a
    // drop end would be.
    mod_Texte::PlacerFinSelectionHorsCaracteres(n, 5, 50, 160, sel);
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{1, 1, 2, 0}));
    // Above the first line and left: position 0; the anchor is never written.
    mod_Texte::PlacerFinSelectionHorsCaracteres(n, 5, 50, 90, sel);
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{1, 1, 0, 0}));
}

TEST_F(SourisTexteTest, AStretchedGapOfAJustifiedLastLineChangesNothing) {
    const int32_t justifie = DeuxLignes(3);
    mod_Texte::SelectionRef sel{D::SelRunDebut, D::SelRunFin, D::SelPosDebut, D::SelPosFin};
    Selection(0, 1, 0, 1);
    // Alignment 3 is justified. The point lies on the second line, 120 to 138, to the right of
    // "ef" but still inside the frame, so it falls into space that belongs to no character.
    mod_Texte::PlacerFinSelectionHorsCaracteres(justifie, 5, 250, 128, sel);
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 1, 0, 1}));
    // Left aligned, the same pointer goes after the last character.
    const int32_t gauche = DeuxLignes(0);
    // Only the end moves, to run 2, offset 2. The anchor stays at 0, 1.
    mod_Texte::PlacerFinSelectionHorsCaracteres(gauche, 5, 250, 128, sel);
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 1, 2, 2}));
}

TEST_F(SourisTexteTest, APressOutsideTheCharactersPlacesTheCaretFromTheLines) {
    // Below the last line's top, more than 3 right of the last character's left.
    const int32_t n = DeuxLignes();
    // The pointer is 4 right of the left edge of "f", just past the limit of 3, so the caret goes
    // after "f" and both ends of the selection are written.
    mod_Texte::PlacerInsertionHorsCaracteres(n, 5, float(B(n, 5).left()) + 4, 128);
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{2, 2, 2, 2}));
    // The last line starts left of the first: more than 20 left of the
    // text's start changes nothing.
    const int32_t decale = DeuxLignes(0, 40);
    Selection(0, 1, 0, 1);
    mod_Texte::PlacerInsertionHorsCaracteres(decale, 5, float(B(decale, 4).left()) + 0.5F, 128);
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 1, 0, 1}));
}

TEST_F(SourisTexteTest, ATextOpeningWithAMarkLineTurnsPositionOneIntoZero) {
    const int32_t n = Cadre(QRectF(100, 100, 200, 100), {{QString(Marque) + QStringLiteral("abcd")}});
    // The mark is position 0, "a" is 1 and "d" is 4, the last position passed below. A pointer at
    // 90, 125 is left of the line with "ab", which would give position 1; because the text opens
    // with a mark line, the caret goes to 0.
    Poser(n, {MarqueLigne(0, 100, 100), Fragment(0, QStringLiteral("ab"), 100, 120, true),
              Fragment(0, QStringLiteral("cd"), 100, 140, true)});
    Selection(0, 3, 0, 3);
    mod_Texte::PlacerInsertionParLigne(n, 4, 90, 125);
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(vb::IsTrue(D::SensGlissementTexte));
}

// ---- Press ----

TEST_F(SourisTexteTest, APressOnACharacterPlacesTheCaretByItsHalves) {
    const int32_t n = DeuxLignes();
    // The press works together with the hover state, so the test sets the handle, the object and
    // the character as a pointer move over that character would have left them.
    D::TypePoignee = PoigneeCaractere;
    D::IndexSurvol = n;
    D::CaractereSurvol = 1;
    // The exact middle still counts as the left half, so the caret stands before "b". Both ends of
    // the selection get the same place.
    mod_Texte::CliquerTexte(Milieu(B(n, 1)), float(B(n, 1).center().y()));
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 1, 0, 1}));
    EXPECT_TRUE(vb::IsTrue(D::ClicTexteTableau));
    // The right half of the last character: after it, the column from its line.
    D::CaractereSurvol = 5;
    mod_Texte::CliquerTexte(Milieu(B(n, 5)) + 1, float(B(n, 5).center().y()));
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{2, 2, 2, 2}));
    // "ef" fills the second line by itself, so the column after its last character is 2, although
    // five characters of the text come before "f".
    EXPECT_EQ(D::ColonneInsertion, 2);
}

TEST_F(SourisTexteTest, APressOnTheSelectionStartsAMoveAndKeepsIt) {
    const int32_t n = DeuxLignes();
    D::TypePoignee = PoigneeCaractere;
    D::IndexSurvol = n;
    // The selection 0, 0 to 1, 1 covers "a", "b" and "c", positions 0 to 2, and its moving end
    // stands just before "d". Position 3 still starts a move, position 5 places a caret. With
    // equal ends there is nothing to carry.
    struct Cas {
        std::array<int32_t, 4> sel; // rd, pd, rf, pf
        int32_t k;
        bool deplace;
    } cas[] = {
        {{0, 0, 1, 1}, 1, true},  // inside
        {{0, 0, 1, 1}, 3, true},  // the character just after the moving end
        {{0, 0, 1, 1}, 5, false}, // beyond it
        {{0, 1, 0, 1}, 1, false}, // an empty selection never moves
    };
    for (const Cas& c : cas) {
        Selection(c.sel[0], c.sel[1], c.sel[2], c.sel[3]);
        // Lowered before each case, or the move started by one case would make the next seem to
        // start one too.
        D::SelectionTexteEnCours = vb::False;
        D::CaractereSurvol = c.k;
        mod_Texte::CliquerTexte(Milieu(B(n, c.k)) - 1, float(B(n, c.k).center().y()));
        EXPECT_EQ(vb::IsTrue(D::SelectionTexteEnCours), c.deplace) << c.k;
        if (c.deplace) {
            EXPECT_EQ(Sel(), c.sel);
            // The drop range begins as a copy of the selection, so until the pointer moves on, the
            // drop names the place the text came from.
            EXPECT_EQ((std::array<int32_t, 4>{D::DepotRunDebut, D::DepotPosDebut, D::DepotRunFin, D::DepotPosFin}), c.sel);
            EXPECT_EQ(D::ObjetTexteDeplace, n);
        }
    }
}

TEST_F(SourisTexteTest, APressOnAnotherFramesHandleMakesItCurrent) {
    const int32_t n = DeuxLignes();
    const int32_t autre = Cadre(QRectF(400, 100, 100, 50), {{QStringLiteral("xyz")}});
    Poser(autre, {Fragment(0, QStringLiteral("xyz"), 400, 100, true)});
    D::ObjetCourant = int16_t(n);
    D::TypePoignee = PoigneeCadreTexte;
    D::IndexSurvol = autre;
    // "xyz" has only three characters, and the offsets 7 and 9 show that just the run number is
    // checked against the new frame.
    Selection(0, 7, 0, 9); // run 0 exists there: kept, offsets too
    mod_Texte::CliquerTexte(450, 90);
    EXPECT_EQ(D::ObjetCourant, autre);
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 7, 0, 9}));
    D::ObjetCourant = int16_t(n);
    Selection(2, 1, 2, 1); // run 2 does not: position 0
    mod_Texte::CliquerTexte(450, 90);
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 0, 0, 0}));
}

TEST_F(SourisTexteTest, APressOnEmptyCanvasLeavesNoTextAndLowersBusy) {
    DeuxLignes();
    D::TypePoignee = PoigneeAucune;
    D::IndexSurvol = 0;
    D::Occupe = true;
    // The selection is compared afterwards: leaving the text clears the current object but does
    // not touch the four selection values.
    Selection(0, 1, 1, 1);
    mod_Texte::CliquerTexte(20, 20);
    EXPECT_EQ(D::ObjetCourant, 0);
    EXPECT_FALSE(D::Occupe);
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 1, 1, 1}));
}

// ---- Indent-marker press ----

TEST_F(SourisTexteTest, TheIndentMarkerPressGivesTheMarksAtTheCaretRunsOfTheirOwn) {
    // A case gives the text of run 1, the caret in it, the runs expected and the caret afterwards.
    // Run 0, "x", keeps the split away from the start of the text. In "a", mark, mark, "b" with
    // the caret between the marks, the first mark is cut out alone, and the second stays with "b".
    // The caret keeps its place in the text and is only renamed, from run 1, offset 2 to run 2,
    // offset 1.
    struct Cas {
        QString texte;
        int32_t pos;
        std::vector<QString> runs;
        int32_t run, caret;
    } cas[] = {
        {QStringLiteral("ab") + Marque, 3, {QStringLiteral("x"), QStringLiteral("ab"), QString(Marque)}, 2, 1},
        {QString(Marque) + QStringLiteral("ab"), 0, {QStringLiteral("x"), QString(Marque), QStringLiteral("ab")}, 1, 0},
        {QStringLiteral("a") + Marque + Marque + QStringLiteral("b"), 2,
         {QStringLiteral("x"), QStringLiteral("a"), QString(Marque), QString(Marque) + QStringLiteral("b")}, 2, 1},
    };
    for (const Cas& c : cas) {
        const int32_t n = Cadre(QRectF(100, 100, 200, 100), {{QStringLiteral("x")}, {c.texte, 14, QStringLiteral("Arial"), 0, true}});
        D::ObjetCourant = int16_t(n);
        Selection(1, c.pos, 1, c.pos);
        // False means that there was only a caret. With a selection the same call returns true, as
        // the next test shows.
        EXPECT_FALSE(mod_Texte::CliquerRetraitTexte());
        std::vector<QString> textes;
        for (const RunTexte& r : Objet(n).Runs) textes.push_back(r.Texte);
        EXPECT_EQ(textes, c.runs) << c.texte.toStdString();
        for (size_t r = 1; r < Objet(n).Runs.size(); ++r) {
            EXPECT_TRUE(vb::IsTrue(Objet(n).Runs[r].Gras)); // the split run's format
            EXPECT_TRUE(Objet(n).Runs[r].Police);
        }
        // The pieces cut from one run must not share its font handle, although they keep its
        // format.
        for (size_t r = 1; r + 1 < Objet(n).Runs.size(); ++r) EXPECT_NE(Objet(n).Runs[r].Police, Objet(n).Runs[r + 1].Police);
        EXPECT_EQ(Sel(), (std::array<int32_t, 4>{c.run, c.caret, c.run, c.caret}));
    }
}

TEST_F(SourisTexteTest, AFirstRunWithoutMarkIsLeftOrWidened) {
    const int32_t n = DeuxLignes();
    // At offsets 0 and 1 run 0 has no mark beside the caret, so nothing is split and the caret
    // keeps its place.
    for (int32_t o : {0, 1}) {
        Selection(0, o, 0, o);
        EXPECT_FALSE(mod_Texte::CliquerRetraitTexte());
        EXPECT_EQ(Objet(n).Runs.size(), 3U);
        EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, o, 0, o}));
    }
    // A selection is widened to whole lines: the first line is positions 0 to 3.
    Selection(0, 1, 1, 1);
    EXPECT_TRUE(mod_Texte::CliquerRetraitTexte());
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 0, 1, 1}));
}

// ---- Drag ----

TEST_F(SourisTexteTest, TheMoveHandleFollowsTheSnappedPointer) {
    const int32_t n = DeuxLignes();
    D::TypePoignee = PoigneeCadreTexte;
    D::IndexSurvol = n;
    // The step is the snapped pointer less the previous one: 160 - 150 = 10 and 105 - 100 = 5. The
    // raw 163.4 and 107.9 are not used for it and are overwritten with the snapped values, as x
    // and y are passed by reference.
    D::SourisPixelX = 150;
    D::SourisPixelY = 100;
    D::SourisX = 160;
    D::SourisY = 105;
    float x = 163.4F, y = 107.9F;
    // Copied by value, because the drag changes the stored point.
    const PointF avant = Objet(n).PointsCadre[0];
    mod_Texte::GlisserSelectionTexte(x, y);
    EXPECT_EQ(x, 160.0F);
    EXPECT_EQ(y, 105.0F);
    EXPECT_FLOAT_EQ(Objet(n).PointsCadre[0].X, avant.X + 10);
    EXPECT_FLOAT_EQ(Objet(n).PointsCadre[0].Y, avant.Y + 5);
}

TEST_F(SourisTexteTest, TheIndentMarkerMovesAlongTheFramesOwnAxis) {
    const int32_t n = DeuxLignes();
    *Objet(n).Matrice = QTransform().rotate(90);
    Objet(n).PointPoignee3 = {0, 100};
    D::TypePoignee = PoigneeCadreTexte4;
    D::SourisPixelX = 0;
    D::SourisPixelY = 0;
    // Turned by 90 degrees, the frame's x axis points down the page. Of the movement 7, 10 only
    // the 10 lies along it, so the marker goes from 0, 100 to 0, 110 and the 7 across is dropped.
    float x = 7, y = 10; // along the turned frame's x axis: 10
    mod_Texte::GlisserSelectionTexte(x, y);
    EXPECT_NEAR(Objet(n).PointPoignee3.X, 0, 1e-4);
    EXPECT_NEAR(Objet(n).PointPoignee3.Y, 110, 1e-4);
    // With an empty first run the indent drag does nothing.
    Objet(n).Runs[0].Texte.clear();
    // The previous pointer is still 0, 0, so a step that was carried out would add another 10 and
    // leave the marker at 120.
    mod_Texte::GlisserSelectionTexte(x, y);
    EXPECT_NEAR(Objet(n).PointPoignee3.Y, 110, 1e-4);
}

// The character under the pointer, found by testing every region in order.
int32_t RegionParBalayage(const ObjetDessin& o, int32_t n, QPointF p) {
    for (int32_t k = 0; k < n && size_t(k) < o.RegionsCaracteres.size(); ++k)
        if (o.RegionsCaracteres[size_t(k)] && o.RegionsCaracteres[size_t(k)]->IsVisible(p)) return k;
    return -1;
}

TEST_F(SourisTexteTest, TheLineFirstHitTestFindsWhatAWholeScanFinds) {
    const QString texte = QStringLiteral("Un texte assez long pour passer sur plusieurs lignes") + Marque +
                          QStringLiteral("puis un second paragraphe");
    const int32_t n = Cadre(QRectF(0, 0, 120, 300), {{texte}, {QStringLiteral(" et un run de plus")}}, 0);
    MettreEnPage(n);
    mod_Texte::CalculerRegionsCaracteres(n);
    ObjetDessin& o = Objet(n);
    // The comparison is of use only if the text wraps, since with a single line there would be no
    // line to choose first.
    ASSERT_GT(o.Lignes.size(), 4U);
    const QTransform tourne = QTransform().translate(40, 30).rotate(30).scale(1.5, 0.8);
    // The regions keep the matrix they were built with, while the object's matrix may change
    // later. The last two cases separate the two, and a scale of 1, 0 also has no inverse, so the
    // search cannot count on mapping the pointer back into the frame.
    struct Cas {
        const char* nom;
        QTransform regions; // the matrix the regions are built with
        QTransform ensuite; // the matrix afterwards, regions not rebuilt
    } cas[] = {
        {"upright", QTransform(), QTransform()},
        {"turned, scaled", tourne, tourne},
        {"matrix changed, regions stale", tourne, QTransform().rotate(-20)},
        {"flat matrix", QTransform(), QTransform().scale(1, 0)},
    };
    for (const Cas& c : cas) {
        *o.Matrice = c.regions;
        mod_Texte::CalculerRegionsCaracteres(n);
        *o.Matrice = c.ensuite;
        const int32_t fin = mod_Texte::souris_detail::DernierePosition(o);
        // Every box's centre and corners, and a grid over the whole frame.
        std::vector<QPointF> points;
        // Points are mapped with the matrix of the regions, not the later one, so that they really
        // land on the characters. Corners are included because neighbouring boxes meet there.
        for (const QRectF& b : o.BoitesCaracteres)
            for (QPointF q : {b.center(), b.topLeft(), b.bottomRight(), b.topRight()}) points.push_back(c.regions.map(q));
        for (double y = -20; y < 320; y += 1.3)
            for (double x = -20; x < 200; x += 3.7) points.push_back(c.regions.map(QPointF(x, y)));
        int trouves = 0;
        // Half the range as bound checks that a character beyond the bound is not returned even
        // when the pointer is on it.
        for (int32_t borne : {fin, fin / 2}) {
            for (QPointF p : points) {
                const int32_t attendu = RegionParBalayage(o, borne, p);
                trouves += attendu >= 0;
                ASSERT_EQ(mod_Texte::souris_detail::RegionSousPointeur(o, borne, p), attendu)
                    << c.nom << " at " << p.x() << ", " << p.y() << " below " << borne;
            }
        }
        // Both searches would also agree if they found nothing anywhere, so a minimum number of
        // hits is required.
        EXPECT_GT(trouves, 100) << c.nom;
    }
}

TEST_F(SourisTexteTest, AMoveOfSelectedTextShowsTheDragCursorFromItsPress) {
    const int32_t n = DeuxLignes();
    QWidget boite;
    // The widget lives on this test's stack, so the shared pointer to it is cleared again before
    // the test ends. The drag cursor is shared too and is put back.
    D::BoiteDessin = &boite;
    const std::optional<QCursor> avant = D::CurseurDrag;
    D::CurseurDrag = QCursor(Qt::ClosedHandCursor);
    D::TypePoignee = PoigneeCaractere;
    D::IndexSurvol = n;
    struct Cas {
        int32_t k;
        Qt::CursorShape curseur;
    } cas[] = {
        {5, Qt::IBeamCursor},       // outside the selection: a caret, the cursor stays
        {1, Qt::ClosedHandCursor},  // on the selection: a move starts
    };
    for (const Cas& c : cas) {
        // Set anew for each case, so that an arrow of the wrong shape can only come from the press
        // being tested.
        boite.setCursor(Qt::IBeamCursor);
        Selection(0, 0, 1, 1);
        D::SelectionTexteEnCours = vb::False;
        D::CaractereSurvol = c.k;
        mod_Texte::CliquerTexte(Milieu(B(n, c.k)) - 1, float(B(n, c.k).center().y()));
        EXPECT_EQ(boite.cursor().shape(), c.curseur) << c.k;
    }
    D::CurseurDrag = avant;
    D::BoiteDessin = nullptr;
}

// ---- Edge drag ----

namespace {

// The frame's outline as nodes: four straight segments from corner k to
// corner k + 1, as a drawn frame stores them.
void DonnerNoeuds(ObjetDessin& o, const QRectF& cadre) {
    // The first corner is listed twice so that the fourth segment can run from corner 3 back to
    // the start.
    const QPointF c[] = {cadre.topLeft(), cadre.topRight(), cadre.bottomRight(), cadre.bottomLeft(), cadre.topLeft()};
    o.Noeuds.clear();
    for (int k = 0; k < 4; ++k) {
        const PointF a{float(c[k].x()), float(c[k].y())}, b{float(c[k + 1].x()), float(c[k + 1].y())};
        NoeudChemin noeud;
        // The inner points coincide with the end points, which makes the segment a straight line.
        noeud.Points = {a, a, b, b};
        noeud.DebutFigure = vb::ToBool16(k == 0);
        o.Noeuds.push_back(noeud);
    }
    o.Ferme = vb::True;
}

// Runs the drag steps as the canvas does: the pointer of each step becomes
// the previous pointer of the next.
void Glisser(QPoint depart, std::initializer_list<QPoint> pas) {
    D::SourisPixelX = depart.x();
    D::SourisPixelY = depart.y();
    for (const QPoint& q : pas) {
        // The step is taken before the previous pointer is updated, as the frame moves by the
        // difference of the two. The update follows even when the frame refused the step.
        mod_Texte::DeplacerCadreTexte(float(q.x()), float(q.y()));
        D::SourisPixelX = q.x();
        D::SourisPixelY = q.y();
    }
}

// The shape option on, the picture option off: a resized frame lays its
// text out again; the options are put back afterwards.
class BordCadreTest : public SourisTexteTest {
protected:
    void SetUp() override {
        SourisTexteTest::SetUp();
        options_ = D::OptionsTransformation;
        deformer_ = D::DeformerTexte;
        D::OptionsTransformation = {false, true};
    }
    void TearDown() override {
        D::OptionsTransformation = options_;
        D::DeformerTexte = deformer_;
        SourisTexteTest::TearDown();
    }
    // Corner k is the start of segment k, in the order top left, top right, bottom right, bottom
    // left.
    static std::array<QPointF, 4> Coins(int32_t n) {
        std::array<QPointF, 4> c;
        for (size_t k = 0; k < 4; ++k) c[k] = QPointF(Objet(n).Noeuds[k].Debut().X, Objet(n).Noeuds[k].Debut().Y);
        return c;
    }
    // Counts distinct heights instead of fragments, because several fragments can stand on one
    // row. Entries without text, such as the blank one after the last, are left out.
    static int Lignes(int32_t n) {
        // The rows the words stand on.
        std::set<float> rangees;
        for (const LigneTexte& l : Objet(n).Lignes)
            if (!l.Texte.isEmpty()) rangees.insert(l.Y);
        return int(rangees.size());
    }

private:
    std::array<bool, 2> options_{};
    vb::Bool16 deformer_ = vb::False;
};

} // namespace

TEST_F(BordCadreTest, TheRightAndBottomEdgesFollowThePointerWithinTheirLimits) {
    // After the stop at 115, the refused step to 105 still becomes the previous pointer. Going on
    // to 125 is then a step of 20, and the edge lands on 115 + 20 = 135 instead of under the
    // pointer. A pointer at 90 is left of the frame's edge at 100 and moves neither the right nor
    // the bottom edge, even though 260 would be a valid bottom.
    struct Cas {
        const char* nom;
        int32_t poignee;
        QPoint depart;
        std::initializer_list<QPoint> pas;
        float droite, bas; // corner 2 afterwards
    } cas[] = {
        // 300 -> 115 gives a width of 15; 105 would give 5: the frame stays at 15.
        {"width stop", PoigneeLargeur, {300, 150}, {{115, 150}, {105, 150}}, 115, 200},
        // The refused step is not carried over: the next one measures from 105.
        {"after a stop", PoigneeLargeur, {300, 150}, {{115, 150}, {105, 150}, {125, 150}}, 135, 200},
        {"right edge, pointer left of the frame", PoigneeLargeur, {300, 150}, {{90, 150}}, 300, 200},
        {"bottom edge, pointer left of the frame", PoigneeHauteur, {200, 200}, {{90, 260}}, 300, 200},
        // The sideways movement is ignored, and the bottom passes above the top.
        {"bottom above the top", PoigneeHauteur, {200, 200}, {{250, 50}}, 300, 50},
    };
    for (const Cas& c : cas) {
        // Earlier frames stay in D::Objets, so each case works on the index returned here.
        const int32_t n = Cadre(QRectF(100, 100, 200, 100), {{QStringLiteral("Hello world")}});
        DonnerNoeuds(Objet(n), QRectF(100, 100, 200, 100));
        D::ObjetCourant = int16_t(n);
        D::TypePoignee = c.poignee;
        Glisser(c.depart, c.pas);
        const auto coin = Coins(n);
        EXPECT_EQ(coin[0], QPointF(100, 100)) << c.nom;
        EXPECT_EQ(coin[1], QPointF(c.droite, 100)) << c.nom;
        EXPECT_EQ(coin[2], QPointF(c.droite, c.bas)) << c.nom;
        EXPECT_EQ(coin[3], QPointF(100, c.bas)) << c.nom;
        EXPECT_EQ(Objet(n).Noeuds[3].Fin(), (PointF{100, 100})) << c.nom; // the outline stays closed
        // The outline path is rebuilt from the nodes.
        EXPECT_EQ(Objet(n).Chemin->toQPainterPath().boundingRect(),
                  QRectF(QPointF(100, std::min(100.0F, c.bas)), QPointF(c.droite, std::max(100.0F, c.bas))))
            << c.nom;
    }
}

TEST_F(BordCadreTest, WithTheScalingSwitchOnTheTextStillFlows) {
    const int32_t n = Cadre(QRectF(100, 100, 200, 100), {{QStringLiteral("Hello world")}});
    DonnerNoeuds(Objet(n), QRectF(100, 100, 200, 100));
    MettreEnPage(n);
    ASSERT_EQ(Lignes(n), 1);
    // The width is measured, not assumed, because it depends on the fonts of the machine. Three
    // quarters of it cannot hold both words on one row.
    const float hello = float(Boite(n, 0, QStringLiteral("Hello world")).width());
    D::ObjetCourant = int16_t(n);
    D::TypePoignee = PoigneeLargeur;
    D::DeformerTexte = vb::True;
    // Narrower than the whole text, wider than its first word.
    Glisser({300, 150}, {{100 + int(hello * 0.75F), 150}});
    EXPECT_TRUE(vb::IsTrue(D::DeformerTexte));
    EXPECT_TRUE(Objet(n).Matrice->isIdentity()); // not stretched
    EXPECT_EQ(Objet(n).Runs[0].Taille, 12.0F);
    EXPECT_FLOAT_EQ(Objet(n).PointsCadre[1].X, float(100 + int(hello * 0.75F)));
    EXPECT_EQ(Lignes(n), 2);
}

TEST_F(BordCadreTest, NoTextObjectMeansNoEdgeDrag) {
    const int32_t n = Cadre(QRectF(100, 100, 200, 100), {{QStringLiteral("ab")}});
    DonnerNoeuds(Objet(n), QRectF(100, 100, 200, 100));
    D::TypePoignee = PoigneeLargeur;
    const auto avant = Coins(n);
    D::ObjetCourant = 0;
    Glisser({300, 150}, {{200, 150}});
    // First there is no current object, then there is one of another kind. The nodes are the same
    // both times, so it is the kind and not the shape that stops the second drag.
    Objet(n).TypeObjet = object_kinds::GenreRectangle;
    D::ObjetCourant = int16_t(n);
    Glisser({300, 150}, {{200, 150}});
    EXPECT_EQ(Coins(n), avant);
}

// ---- Release ----

TEST_F(SourisTexteTest, AMoveReleasedInsideTheSelectionLeavesACaretInItsFirstRun) {
    const int32_t n = DeuxLignes();
    D::TypePoignee = PoigneeCaractere; // the move began on a selected character
    D::IndexSurvol = n;
    D::SelectionTexteEnCours = vb::True;
    D::ObjetTexteDeplace = n;
    Selection(0, 0, 1, 1);
    // The drop at run 0, offset 1 lies inside the selection 0, 0 to 1, 1. Moving text into itself
    // makes no sense, so the selection closes to a caret there.
    D::DepotRunFin = 0;
    D::DepotPosFin = 1;
    mod_Texte::RelacherTexte(0, 0);
    EXPECT_FALSE(vb::IsTrue(D::SelectionTexteEnCours));
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 1, 0, 1}));
}

TEST_F(SourisTexteTest, AMoveDroppedWhileTheDropIsNotBuiltEndsCleanly) {
    const int32_t n = DeuxLignes();
    D::SelectionTexteEnCours = vb::True;
    D::ObjetTexteDeplace = n;
    D::ObjetCourant = 0; // released over no text
    Selection(0, 0, 1, 1);
    mod_Texte::RelacherTexte(5, 5);
    EXPECT_FALSE(vb::IsTrue(D::SelectionTexteEnCours));
    std::vector<QString> textes;
    for (const RunTexte& r : Objet(n).Runs) textes.push_back(r.Texte);
    EXPECT_EQ(textes, (std::vector<QString>{QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("ef")}));
}

TEST_F(SourisTexteTest, FourPixelsAreAClickAndFiveADrag) {
    const int32_t n = DeuxLignes();
    D::TypePoignee = PoigneeObjet;
    D::IndexSurvol = n;
    D::SourisDepartX = 200;
    D::SourisDepartY = 200;
    Selection(1, 2, 1, 0); // dragged backwards inside run 1
    // The pointer went 5 across and 4 down from the press at 200, 200, so 5 on one axis is enough
    // for a drag. The selection is kept and its ends are put in order.
    mod_Texte::RelacherTexte(205, 204);
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{1, 0, 1, 2}));
    // Set again, because the release before has already reordered the ends.
    Selection(1, 2, 1, 0);
    mod_Texte::RelacherTexte(204, 204);
    EXPECT_EQ(D::SelPosDebut, D::SelPosFin); // a click: a caret
    EXPECT_EQ(D::SelRunDebut, D::SelRunFin);
}

TEST_F(SourisTexteTest, ABackwardsSelectionIsPutInOrderWithTheRunBoundaryRules) {
    const int32_t n = DeuxLignes();
    D::TypePoignee = PoigneeCaractere;
    D::IndexSurvol = n;
    // Once in order, the start would be run 0, offset 2, which holds no character of run 0, so it
    // is renamed to run 1, offset 0. In the second selection the end at run 2, offset 0 becomes
    // run 1, offset 2 for the same reason. The first and last run named thus both contain selected
    // text.
    Selection(2, 1, 0, 2); // anchor in run 2, moving end at the end of run 0
    mod_Texte::RelacherTexte(300, 300);
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{1, 0, 2, 1}));
    Selection(2, 0, 0, 1); // an end at offset 0 moves to the end of the run before
    mod_Texte::RelacherTexte(300, 300);
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 1, 1, 2}));
}

TEST_F(SourisTexteTest, ARubberBandMakesTheSameFrameEitherWay) {
    std::vector<QRectF> cadres;
    // The same two corners, dragged once from the top left and once from the bottom right.
    for (auto [x0, y0, x, y] : {std::array<float, 4>{100, 100, 400, 220}, std::array<float, 4>{400, 220, 100, 100}}) {
        D::Objets.assign(1, ObjetDessin{});
        D::ObjetCourant = 0;
        D::TypePoignee = PoigneeAucune;
        D::SourisDepartX = int32_t(x0);
        D::SourisDepartY = int32_t(y0);
        D::SourisX = x;
        D::SourisY = y;
        mod_Texte::RelacherTexte(x, y);
        ASSERT_EQ(D::Objets.size(), 2U);
        const ObjetDessin& o = Objet(1);
        EXPECT_EQ(o.TypeObjet, object_kinds::GenreTexte);
        // The first two frame points are opposite corners, top left and bottom right, so they are
        // enough to build the rectangle.
        cadres.emplace_back(QPointF(o.PointsCadre[0].X, o.PointsCadre[0].Y), QPointF(o.PointsCadre[1].X, o.PointsCadre[1].Y));
    }
    EXPECT_EQ(cadres[0], cadres[1]);
    EXPECT_EQ(cadres[0], QRectF(100, 100, 300, 120));
    // A band that rounds to zero makes no frame, but the backdrop is rebuilt.
    D::Objets.assign(1, ObjetDessin{});
    D::ObjetCourant = 0;
    D::SourisDepartX = 100;
    // The band is 0.4 wide, which rounds to 0. The counter is cleared next so that rebuilds from
    // the two releases above are not counted.
    D::SourisX = 100.4F;
    caches_ = 0;
    mod_Texte::RelacherTexte(100.4F, 220);
    EXPECT_EQ(D::Objets.size(), 1U);
    EXPECT_EQ(caches_, 1);
}

TEST_F(SourisTexteTest, TheRibbonShowsTheRunAtTheCaret) {
    const int32_t n = Cadre(QRectF(100, 100, 200, 100),
                            {{QStringLiteral("ab"), 12, QStringLiteral("Arial"), 0, false, false, 3},
                             {QStringLiteral("cd"), 12.9F, QStringLiteral("Arial"), 0x0000FF, true, true, 1}});
    Poser(n, {Fragment(0, QStringLiteral("ab"), 100, 100, true), Fragment(1, QStringLiteral("cd"), 120, 100, false)});
    QString taille;
    main_window::Services().ModifierTexteCommande = [&](int32_t, int32_t, const QString& t) { taille = t; };
    D::TypePoignee = PoigneeCaractere;
    Selection(1, 1, 1, 1);
    mod_Texte::ActualiserControlesTexte();
    EXPECT_EQ(taille, QStringLiteral("12"));
    EXPECT_EQ(D::AlignementCourant, 3); // a justified run 0 holds for the text
    EXPECT_TRUE(vb::IsTrue(D::GrasCourant));
    EXPECT_TRUE(vb::IsTrue(D::SouligneCourant));
    EXPECT_EQ(D::CouleurRemplissage, 0x0000FFU);
}

TEST_F(SourisTexteTest, TheSpacingSliderFollowsTheCaretUnderItsGuard) {
    const int32_t n = DeuxLignes();
    // The frame and the shared setting begin with different values, 75 and 40, so the result shows
    // the direction: the frame's spacing goes to the slider and the setting, and the frame keeps
    // its own.
    Objet(n).Interligne = 75;
    D::InterligneTexte = 40;
    std::vector<std::pair<double, bool>> reglages; // position, guard raised
    // Records the guard at the moment of the call, which is when it matters: a slider being set by
    // the program must not be taken for one moved by the user.
    main_window::Services().ReglerInterligne = [&](double p) {
        reglages.emplace_back(p, vb::IsTrue(D::SynchroEnCours));
    };
    D::TypePoignee = PoigneeCaractere;
    Selection(0, 1, 0, 1);
    mod_Texte::ActualiserControlesTexte();
    // The lambda refers to the local list, so it is removed before the list goes out of scope.
    main_window::Services().ReglerInterligne = nullptr;
    EXPECT_EQ(reglages, (std::vector<std::pair<double, bool>>{{75.0, true}}));
    EXPECT_FALSE(vb::IsTrue(D::SynchroEnCours)) << "lowered again";
    EXPECT_EQ(D::InterligneTexte, 75);
    EXPECT_EQ(Objet(n).Interligne, 75);
}

TEST_F(SourisTexteTest, AReleaseOnThePageNumberSelectsItsFirstRun) {
    const int32_t n = DeuxLignes();
    Objet(n).Runs[0].NumeroPage = 1;
    D::TypePoignee = PoigneeCaractere;
    D::IndexSurvol = n;
    // The caret is in run 1, outside the page number. The release still selects the whole of run
    // 0, offsets 0 to 2 of "ab".
    Selection(1, 1, 1, 1);
    mod_Texte::RelacherTexte(300, 300);
    EXPECT_EQ(Sel(), (std::array<int32_t, 4>{0, 0, 0, 2}));
}

} // namespace
