// The combine hook of the shape creators, the choice of operands, the
// attribute copy and removal of sources, and the cut-out shape command.
#include "path_fixture.h"

#include "canvas/state_canvas.h"
#include "core/state_startup.h"
#include "document/mod_UndoRedo.h"
#include "platform/gdip_region.h"
#include "platform/not_built.h"
#include "support/numbered_captions.h"
#include "vector/mod_Combine.h"
#include "vector/mod_CombineExclusion.h"
#include "vector/mod_CombineIntersection.h"
#include "vector/mod_CombineUnion.h"

#include <QBrush>
#include <QTransform>

namespace {

namespace D = mod_Declaration;
using path_fixture::Droit;
using path_fixture::Polyligne;

// Objects are numbered from 1 because slot 0 of D::Objets is a placeholder. Each size checked
// below is therefore one more than the number of records: a page with two shapes has size 3.
class CombineCommandsTest : public PathFixture {
protected:
    // The journal pointer is a setting outside the fixture, so it is cleared before the base class
    // tears down and does not carry over into the next test.
    void TearDown() override {
        qb::SetNotBuiltJournal(nullptr);
        PathFixture::TearDown();
    }
    // Places a closed right triangle, 10 wide and 10 high, and returns its object number. The last
    // point repeats the first. Calls 100 apart give separate shapes, while 0 and 5 give
    // overlapping ones.
    static int Forme(float x, uint8_t genre = 1) {
        return Poser(Polyligne({{x, 0}, {x + 10, 0}, {x + 10, 10}, {x, 0}}), true, genre);
    }
    // A picture with a triangular cut outline inside its frame (10, 20) to (110, 70).
    static int Image() {
        // The outline stays strictly inside the frame on all sides, so a point such as (15, 65) is
        // in the frame but outside the outline and tells the two apart.
        const int i = Poser(Polyligne({{20, 30}, {100, 30}, {60, 65}, {20, 30}}), true, 10);
        O(i).PointsCadre[0] = {10, 20};
        O(i).PointsCadre[1] = {110, 70};
        // The picture gets a matrix and a brush of its own so that a test can see which object
        // holds each of them after a command.
        O(i).Matrice = std::make_shared<QTransform>();
        O(i).Brosse = std::make_shared<QBrush>(Qt::red);
        O(i).Nom = "Photo";
        return i;
    }
};

// The hook needs a current object, a different last created one and a mode that is on. If one is
// missing, both shapes stay and the last created becomes current.
TEST_F(CombineCommandsTest, TheHookCombinesOnlyWithAModeAndTwoObjects) {
    struct Cas {
        int32_t courant, dernier;
        // Points at the mode flag to raise for the row; null leaves all three down.
        vb::Bool16* mode;
        size_t objets; // after the hook, slot 0 included
    } cas[] = {
        {0, 2, &D::ModeUnion, 3},  // no current object: the new shape becomes current
        {1, 1, &D::ModeUnion, 3},  // the only shape of the page
        {1, 2, nullptr, 3},        // no mode
        {1, 2, &D::ModeUnion, 2},
        {1, 2, &D::ModeIntersection, 2},
        {1, 2, &D::ModeExclusion, 2},
    };
    for (const Cas& c : cas) {
        // Drops all but slot 0, so the two squares are objects 1 and 2 again in each row.
        D::Objets.resize(1);
        Poser(Polyligne({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}), true);
        Poser(Polyligne({{50, 50}, {150, 50}, {150, 150}, {50, 150}, {50, 50}}), true);
        // All three flags go down first, otherwise a row would also run with the mode of the row
        // before.
        D::ModeUnion = D::ModeIntersection = D::ModeExclusion = vb::False;
        if (c.mode) *c.mode = vb::True;
        D::ObjetCourant = c.courant;
        D::DernierObjetCree = c.dernier;
        // Object 1 starts out selected so that the check after the hook proves the selection is
        // cleared, even when nothing was combined.
        O(1).Selectionne = vb::True;
        mod_Combine::CombinerFormes();
        EXPECT_EQ(D::Objets.size(), c.objets) << c.courant << " " << c.dernier;
        // After a combination the sources are gone and the result is object 1. Otherwise the
        // current object is the last created: 2, 1 and 2 in the first three rows.
        EXPECT_EQ(D::ObjetCourant, c.objets == 3 ? c.dernier : 1);
        for (size_t i = 1; i < D::Objets.size(); ++i) EXPECT_EQ(D::Objets[i].Selectionne, vb::False);
        EXPECT_FALSE(D::Occupe);
    }
    // The last row leaves ModeExclusion raised, and the flags are globals that outlive the loop.
    D::ModeUnion = D::ModeIntersection = D::ModeExclusion = vb::False;
    EXPECT_TRUE(script.asked().empty());
}

// The search takes the lowest and highest selected numbers, skips those between, then puts the one
// with the lower Rang first. With 1 and 3 selected at ranks 5 and 2, the answer is 3 then 1. A
// single selected object comes back as the second, with 0 as the first.
TEST_F(CombineCommandsTest, OperandsAreTheFirstAndLastSelectedLowerStackFirst) {
    for (int k = 0; k < 4; ++k) Forme(100.0f * k);
    O(4).TypeObjet = 10;
    struct Cas {
        std::vector<int> selection;
        std::vector<int16_t> rangs; // of objects 1 to 4
        int premiere, seconde;
        bool deux, image;
    } cas[] = {
        {{1, 2, 3}, {1, 2, 3, 4}, 1, 3, true, false},
        {{3, 1}, {5, 2, 2, 4}, 3, 1, true, false}, // 3 below 1 in the stack
        {{1, 2}, {1, 1, 3, 4}, 2, 1, true, false}, // equal: the later one first
        {{2}, {1, 2, 3, 4}, 0, 2, false, false},
        {{2, 4}, {1, 2, 3, 4}, 2, 4, true, true},
    };
    for (const Cas& c : cas) {
        for (int i = 1; i <= 4; ++i) {
            O(i).Selectionne = vb::False;
            O(i).Rang = c.rangs[size_t(i - 1)];
        }
        for (int i : c.selection) O(i).Selectionne = vb::True;
        // Starting from -1 shows that the search writes both numbers itself, including the 0
        // expected when only one object is selected.
        int32_t premiere = -1, seconde = -1;
        bool deux = false, image = false;
        mod_Combine::ChercherFormesSelectionnees(premiere, seconde, deux, image);
        EXPECT_EQ(premiere, c.premiere) << c.selection.size();
        EXPECT_EQ(seconde, c.seconde) << c.selection.size();
        EXPECT_EQ(deux, c.deux);
        EXPECT_EQ(image, c.image);
    }
}

// Removal shifts the later objects down one number and closes the gap in the ranks. Taking out
// object 1, of rank 3, leaves ranks 2 and 1 alone and lowers those above, which gives 2, 1, 3, 4.
TEST_F(CombineCommandsTest, RemovingAnObjectKeepsStackingNumbersDenseAndTheLastCreatedInPlace) {
    for (int k = 0; k < 5; ++k) {
        Forme(100.0f * k);
        // The name keeps the original number, so an object can still be recognised after the
        // removals have renumbered it.
        O(k + 1).Nom = QString::number(k + 1);
    }
    O(1).Rang = 3;
    O(3).Rang = 1;
    D::DernierObjetCree = 5;
    D::ObjetCourant = 1;
    mod_Combine::SupprimerObjetCourant();
    ASSERT_EQ(D::Objets.size(), 5u);
    EXPECT_EQ(O(1).Nom, "2");
    std::vector<int16_t> rangs;
    for (int i = 1; i <= 4; ++i) rangs.push_back(O(i).Rang);
    EXPECT_EQ(rangs, (std::vector<int16_t>{2, 1, 3, 4}));
    EXPECT_EQ(D::DernierObjetCree, 4);
    EXPECT_EQ(O(D::DernierObjetCree).Nom, "5");
    EXPECT_EQ(D::ObjetCourant, 1);

    // With no current object the call must remove nothing, slot 0 included.
    D::ObjetCourant = 0;
    mod_Combine::SupprimerObjetCourant();
    EXPECT_EQ(D::Objets.size(), 5u);
    // Object 4 is the last one here, so nothing shifts and object 3 keeps the name "4".
    D::ObjetCourant = 4;
    mod_Combine::RetirerObjetCourant();
    EXPECT_EQ(D::Objets.size(), 4u);
    EXPECT_EQ(O(3).Nom, "4");
}

// The hover outline keeps to the object the pointer was over: the objects
// above a removed one move down a number, and the removed one is hovered no more.
TEST_F(CombineCommandsTest, RemovingAnObjectKeepsTheHoveredObject) {
    // Hovered number before and after object 2 is removed: 1 lies below it and stays, 2 becomes 0
    // for none, 3 moves down to 2, and 0 stays 0.
    const struct {
        int32_t avant, apres;
    } cas[] = {{1, 1}, {2, 0}, {3, 2}, {0, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.avant);
        D::Objets.resize(1);
        for (int k = 0; k < 3; ++k) Forme(100.0f * k);
        D::IndexSurvol = D::ObjetSurvole = c.avant;
        D::ObjetCourant = 2;
        mod_Combine::SupprimerObjetCourant();
        EXPECT_EQ(D::IndexSurvol, c.apres);
        EXPECT_EQ(D::ObjetSurvole, c.apres);
    }
    D::IndexSurvol = D::ObjetSurvole = 0;
}

// CopierAttributsForme takes the target first and the source second. The brush is handed over, not
// shared: the source's handle ends up empty. The matrix is handed over for types 10 and 6 only,
// and a type 1 source keeps its own. The border is switched on for types 1 and 6 but stays off for
// 10.
TEST_F(CombineCommandsTest, TheResultTakesTheSourcesLookAndHandles) {
    struct Cas {
        uint8_t genre;
        vb::Bool16 bordure;
        uint8_t genreAttendu;
        vb::Bool16 bordureAttendue;
        bool matriceTransmise;
    } cas[] = {
        {1, vb::False, 1, vb::True, false},
        {10, vb::False, 10, vb::False, true},
        {6, vb::False, 6, vb::True, true},
    };
    for (const Cas& c : cas) {
        const int s = Forme(0, c.genre);
        const int r = Forme(50);
        O(s).AvecBordure = c.bordure;
        O(s).Nom = "Source";
        O(s).CouleursRemplissage[3] = 1234;
        O(s).Opacite = 77;
        O(s).Brosse = std::make_shared<QBrush>(Qt::blue);
        O(s).Matrice = std::make_shared<QTransform>(QTransform::fromTranslate(5, 6));
        O(s).Runs = {RunTexte{}, RunTexte{}};
        O(s).Runs[1].Texte = "abc";
        // Both handles are kept from before the call because the source may give them up;
        // comparing with them proves that the target received the very same objects.
        const BrushHandle brosse = O(s).Brosse;
        const MatrixHandle matrice = O(s).Matrice;
        mod_Combine::CopierAttributsForme(r, s);
        EXPECT_EQ(O(r).TypeObjet, c.genreAttendu);
        EXPECT_EQ(O(r).AvecBordure, c.bordureAttendue);
        EXPECT_EQ(O(r).Nom, "Source");
        EXPECT_EQ(O(r).Opacite, 77);
        EXPECT_EQ(O(r).CouleursRemplissage[3], 1234);
        EXPECT_EQ(O(r).Brosse, brosse);
        EXPECT_FALSE(O(s).Brosse);
        EXPECT_EQ(O(r).Matrice == matrice, c.matriceTransmise) << int(c.genre);
        EXPECT_EQ(!O(s).Matrice, c.matriceTransmise) << int(c.genre);
        // Text runs reach the target only from a source of type 6.
        EXPECT_EQ(O(r).Runs.size() == 2, c.genre == 6);
        EXPECT_EQ(D::ObjetCourant, r);
        EXPECT_EQ(O(r).Selectionne, vb::False);
    }
}

// Each combination is checked against a plain formula for the expected area. Exclusion here means
// the lower square minus the upper one, not the symmetric difference: the part of the upper square
// outside the lower must be empty too.
TEST_F(CombineCommandsTest, TwoOverlappingSquaresBecomeOneObjectWithTheLowerOnesLook) {
    struct Cas {
        void (*combiner)();
        std::function<bool(double, double)> dedans;
    } cas[] = {
        {mod_CombineUnion::Combiner,
         [](double x, double y) { return (x < 100 && y < 100) || (x > 50 && y > 50 && x < 150 && y < 150); }},
        {mod_CombineIntersection::Combiner, [](double x, double y) { return x > 50 && y > 50 && x < 100 && y < 100; }},
        {mod_CombineExclusion::Combiner,
         [](double x, double y) { return x < 100 && y < 100 && !(x > 50 && y > 50); }},
    };
    for (const Cas& c : cas) {
        D::Objets.resize(1);
        const int a = Poser(Polyligne({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}), true);
        const int b = Poser(Polyligne({{50, 50}, {150, 50}, {150, 150}, {50, 150}, {50, 50}}), true);
        // The ranks decide which square is the lower operand, and so whose name the result takes
        // and what exclusion cuts away.
        O(a).Rang = 1, O(b).Rang = 2;
        O(a).Nom = "Dessous";
        O(b).Nom = "Dessus";
        O(a).Selectionne = O(b).Selectionne = vb::True;
        D::MultiSelection = vb::True;
        c.combiner();
        // Slot 0 and the result: both sources must have been removed.
        ASSERT_EQ(D::Objets.size(), 2u) << &c - cas;
        const ObjetDessin& r = O(1);
        EXPECT_EQ(r.Nom, "Dessous");
        EXPECT_EQ(D::ObjetCourant, 1);
        EXPECT_EQ(D::DernierObjetCree, 1);
        EXPECT_EQ(D::MultiSelection, vb::False);
        // The working lists and the region are globals, and must be empty again once the command
        // ends.
        EXPECT_TRUE(D::SommetsA.empty() && D::SegmentsResultat.empty() && !D::RegionWindingA);
        ASSERT_TRUE(r.Chemin && r.Region);
        int faux = 0;
        // Samples sit at 2.5, 7.5 and so on up to 157.5, so none falls on an edge at 0, 50, 100 or
        // 150, where inside and outside depend on rounding.
        for (double x = 2.5; x < 160; x += 5)
            for (double y = 2.5; y < 160; y += 5)
                if (r.Region->IsVisible({x, y}) != c.dedans(x, y)) ++faux;
        EXPECT_EQ(faux, 0) << &c - cas;
    }
    EXPECT_TRUE(script.asked().empty());
}

// A free record at the end of the page does not stand for the result: the
// combination makes a record of its own and the free one stays free.
TEST_F(CombineCommandsTest, AFreeLastRecordDoesNotTakeTheResult) {
    D::Objets.resize(1);
    const int a = Poser(Polyligne({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}), true);
    const int b = Poser(Polyligne({{50, 50}, {150, 50}, {150, 150}, {50, 150}, {50, 50}}), true);
    O(a).Rang = 1, O(b).Rang = 2;
    O(a).Nom = "Dessous";
    O(a).Selectionne = O(b).Selectionne = vb::True;
    D::MultiSelection = vb::True;
    // A default record counts as free, since its Utilise is 0. It is added last, in the slot where
    // a new object would be looked for.
    D::Objets.emplace_back();
    mod_CombineUnion::Combiner();
    EXPECT_TRUE(script.asked().empty());
    // The records are counted by content, not by number, so the test does not depend on where the
    // result lands relative to the free record.
    int resultats = 0, libres = 0;
    for (size_t i = 1; i < D::Objets.size(); ++i) {
        if (D::Objets[i].Utilise == 0) ++libres;
        else if (D::Objets[i].Nom == "Dessous" && !D::Objets[i].Noeuds.empty()) ++resultats;
    }
    EXPECT_EQ(resultats, 1);
    EXPECT_EQ(libres, 1);
}

TEST_F(CombineCommandsTest, CombinationsThatCannotRunSayWhyAndChangeNothing) {
    SetNumberedCaptions();
    const int a = Forme(0);
    const int b = Forme(5);
    // Each row breaks one condition: two selected shapes, the same Calque, closed outlines, not
    // both of type 6, and no MarqueCombinaison set.
    struct Cas {
        std::function<void()> preparer;
        const char* message;
    } cas[] = {
        {[&] { O(b).Selectionne = vb::False; }, "#179"},
        {[&] { O(b).Calque = 3; }, "#180"},
        {[&] { O(a).Ferme = vb::False; }, "#64"},
        {[&] { O(a).TypeObjet = O(b).TypeObjet = 6; }, "#35"},
        {[&] { O(b).MarqueCombinaison = 1; }, "#761"},
    };
    for (const Cas& c : cas) {
        // Restores all the conditions, so that only the one broken by this row can cause the
        // refusal.
        for (int i : {a, b}) {
            O(i).Selectionne = O(i).Ferme = vb::True;
            O(i).Calque = 0;
            O(i).TypeObjet = 1;
            O(i).MarqueCombinaison = 0;
        }
        c.preparer();
        // Taken after the row's own change, so that any difference found later comes from the
        // command.
        const std::vector<ObjetDessin> avant = D::Objets;
        const size_t questions = script.asked().size();
        mod_CombineUnion::Combiner();
        // Exactly one new message is required, which also makes sure that the last one read below
        // belongs to this row.
        ASSERT_EQ(script.asked().size(), questions + 1) << c.message;
        EXPECT_EQ(script.asked().back().text, c.message);
        EXPECT_EQ(D::Objets, avant) << c.message;
    }
    D::Captions.clear();
}

TEST_F(CombineCommandsTest, CutOutShapeTakesThePictureOutlineAndThePictureItsFrame) {
    D::CouleurRemplissage = 0x0000FF; // red, as RGB
    D::CouleurFond = 0x00FF00;
    D::CouleurBordure = 0xFF0000;
    D::Opacite = 128;
    D::EpaisseurBordure = 3;
    D::ModeOutil = 1;
    // With four shapes below the picture and four above, a new shape placed just over it cannot be
    // confused with one at the bottom or on top.
    for (int k = 0; k < 4; ++k) Forme(200.0f * k); // objects 1 to 4
    const int image = Image();                     // 5
    for (int k = 0; k < 4; ++k) Forme(300.0f + 10 * k); // 6 to 9, above it
    for (int i = 1; i <= 9; ++i) O(i).Rang = int16_t(i);
    // Copied now because the command replaces the picture's nodes with its frame.
    const std::vector<NoeudChemin> decoupe = O(image).Noeuds;
    D::ObjetCourant = image;
    // Records the page as it is, which gives the undo at the end a state to return to.
    mod_UndoRedo::SauverEtat(true);

    mod_Combine::ExtraireFormeDecoupe();

    // Slot 0, the nine objects and the new shape, which is appended as number 10 although its rank
    // is 6.
    ASSERT_EQ(D::Objets.size(), 11u);
    const int t = 10;
    const ObjetDessin& forme = O(t);
    EXPECT_EQ(forme.TypeObjet, 0);
    // The literal is split because a hex escape takes as many hex digits as follow, and the "c" of
    // "coupe" would be read as part of it.
    EXPECT_EQ(forme.Nom, QString::fromUtf8("Forme d\xc3\xa9" "coupe"));
    EXPECT_EQ(forme.Rang, 6); // just above the picture, not on top
    EXPECT_EQ(O(6).Rang, 7);
    EXPECT_EQ(forme.Noeuds.size(), decoupe.size());
    EXPECT_EQ(forme.Noeuds[1].Points, decoupe[1].Points);
    // Opacity 128 becomes the alpha byte 0x80, and the red and blue bytes change places: 0x0000FF
    // gives 0x80FF0000.
    EXPECT_EQ(uint32_t(forme.CouleursRemplissage[0]), 0x80FF0000u);
    EXPECT_EQ(uint32_t(forme.CouleursRemplissage[6]), 0x8000FF00u);
    EXPECT_EQ(uint32_t(forme.CouleurBordure), 0x800000FFu);
    EXPECT_EQ(forme.EpaisseurBordure, 3);
    EXPECT_EQ(forme.TypeRemplissage, 0);
    EXPECT_EQ(D::ObjetCourant, t);
    EXPECT_EQ(D::ModeOutil, 0);
    // The two share no graphics object, so each is freed once.
    EXPECT_TRUE(forme.Chemin && forme.Chemin != O(image).Chemin);
    EXPECT_NE(forme.Brosse, O(image).Brosse);
    EXPECT_FALSE(forme.Matrice);
    EXPECT_TRUE(O(image).Matrice);

    // The frame's corners in order, with the first repeated so that side k runs from corner k to
    // corner k + 1, the last side included.
    const std::vector<PointF> rectangle = {{10, 20}, {110, 20}, {110, 70}, {10, 70}, {10, 20}};
    ASSERT_EQ(O(image).Noeuds.size(), 4u);
    // A straight side is stored as a curve whose two control points lie on its ends: points 0 and
    // 1 at the start, 2 and 3 at the end.
    for (size_t k = 0; k < 4; ++k) {
        const auto& p = O(image).Noeuds[k].Points;
        EXPECT_EQ(p[0], rectangle[k]);
        EXPECT_EQ(p[1], rectangle[k]);
        EXPECT_EQ(p[2], rectangle[k + 1]);
        EXPECT_EQ(p[3], rectangle[k + 1]);
    }
    EXPECT_EQ(D::ImagePositionX, 10);
    EXPECT_EQ(D::ImagePositionY, 20);
    EXPECT_EQ(D::ImageAffLargeur, 100);
    EXPECT_EQ(D::ImageAffHauteur, 50);
    // The picture's hit region is its rectangle now, not the cut outline.
    EXPECT_TRUE(O(image).Region->IsVisible({15, 65}));

    // One undo takes the whole command back.
    mod_UndoRedo::AnnulerRetablir(false);
    // Back to slot 0 and nine objects: the same step removes the new shape and restores the
    // picture's outline.
    ASSERT_EQ(D::Objets.size(), 10u);
    EXPECT_EQ(O(image).Noeuds.size(), decoupe.size());
    EXPECT_EQ(O(image).Noeuds[2].Points, decoupe[2].Points);
}

// Unlike a combination, this command does fill a free record at the end of the page, so the size
// stays at 3.
TEST_F(CombineCommandsTest, CutOutReusesAFreeLastSlotAndIgnoresOtherKinds) {
    const int image = Image();
    Forme(300);
    // The record keeps its old nodes and name; clearing Utilise is enough to make it free.
    O(2).Utilise = vb::False;
    D::ObjetCourant = image;
    mod_Combine::ExtraireFormeDecoupe();
    EXPECT_EQ(D::Objets.size(), 3u);
    EXPECT_EQ(O(2).Nom, QString::fromUtf8("Forme d\xc3\xa9" "coupe"));
    EXPECT_EQ(O(2).Utilise, vb::True);

    // Each object is closed and current, so its type alone makes the command leave it as it is.
    for (uint8_t genre : {uint8_t(1), uint8_t(6), uint8_t(11), uint8_t(100)}) {
        const int i = Forme(500, genre);
        const size_t avant = D::Objets.size();
        const std::vector<NoeudChemin> noeuds = O(i).Noeuds;
        D::ObjetCourant = i;
        mod_Combine::ExtraireFormeDecoupe();
        EXPECT_EQ(D::Objets.size(), avant) << int(genre);
        EXPECT_EQ(O(i).Noeuds, noeuds) << int(genre);
    }
}

} // namespace
