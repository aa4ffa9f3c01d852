// One compound path from the selection, compound paths split back into their
// objects or figures, and two open paths joined into one.
#include "path_fixture.h"

#include "canvas/state_view.h"
#include "document/mod_UndoRedo.h"
#include "i18n/captions_propres.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/not_built.h"
#include "support/numbered_captions.h"
#include "vector/mod_CombineUnionDisjoint.h"

#include <QRectF>

namespace {

namespace D = mod_Declaration;
namespace C = mod_CombineUnionDisjoint;
using path_fixture::Droit;
using path_fixture::Polyligne;

// Tests three operations on selected paths: CombinerSelection merges them into one compound
// object, SeparerChemins splits a compound again, and JoindreChemins links two open paths end to
// end. Objet builds the selected sources and Compose strings several figures into one node list.
// Figure starts on the nodes say where a figure begins, while the marks in Lignes, written when
// combining, tell a source's inner figures from the start of the next source, and the split relies
// on them. The operations remove objects, so the tests save what they need beforehand and look up
// the results under shifted indices.
std::vector<NoeudChemin> Carre(float x, float y, float c) {
    return Polyligne({{x, y}, {x + c, y}, {x + c, y + c}, {x, y + c}, {x, y}});
}

// The figures one after the other, each starting a figure.
std::vector<NoeudChemin> Compose(const std::vector<std::vector<NoeudChemin>>& figures) {
    std::vector<NoeudChemin> noeuds;
    for (const auto& f : figures) {
        noeuds.insert(noeuds.end(), f.begin(), f.end());
        // After the insert, the size less f.size() is the index of this figure's first node: for a
        // second square of four nodes 8 - 4 = 4. A figure must therefore have at least one node.
        noeuds[noeuds.size() - f.size()].DebutFigure = vb::True;
    }
    return noeuds;
}

std::vector<int> DebutsFigures(const ObjetDessin& o) {
    std::vector<int> d;
    for (size_t k = 0; k < o.Noeuds.size(); ++k)
        if (o.Noeuds[k].DebutFigure != 0) d.push_back(int(k));
    return d;
}

// Reads the marks in the line list, not the flags on the nodes. The two differ on purpose: the
// first node of a source starts a figure but carries no mark.
std::vector<int> Marques(const ObjetDessin& o) {
    std::vector<int> d;
    for (size_t k = 0; k < o.Lignes.size(); ++k)
        if (o.Lignes[k].DebutFigure != 0) d.push_back(int(k));
    return d;
}

// Returns copies, because combining removes the source objects and references into them would not
// survive.
std::vector<std::array<PointF, 4>> Points(const ObjetDessin& o) {
    std::vector<std::array<PointF, 4>> p;
    for (const NoeudChemin& n : o.Noeuds) p.push_back(n.Points);
    return p;
}

class CompoundPathsTest : public PathFixture {
protected:
    void SetUp() override {
        PathFixture::SetUp();
        SetNumberedCaptions();
        D::OptionsTransformation = {true, true};
        D::ModeRemplissage = 1;
        // Gives each object with a path the bounding box of its outline as frame. Slot 0 is
        // skipped, since the objects of the page begin at index 1.
        main_window::Services().ReCalculAllCadres = [] {
            for (size_t i = 1; i < D::Objets.size(); ++i) {
                ObjetDessin& o = D::Objets[i];
                if (!o.Chemin) continue;
                const QRectF r = o.Chemin->toQPainterPath().boundingRect();
                o.Gauche = float(r.left()), o.Haut = float(r.top());
                o.Largeur = float(r.width()), o.Hauteur = float(r.height());
            }
        };
        qb::SetNotBuiltJournal(&journal);
    }
    void TearDown() override {
        // The journal is a member of this fixture, so the pointer must be withdrawn before the
        // fixture is destroyed.
        qb::SetNotBuiltJournal(nullptr);
        D::Captions.clear();
        PathFixture::TearDown();
    }

    // A selected object of the page, its fill colours c, c + 1, ...
    static int Objet(std::vector<NoeudChemin> noeuds, bool ferme, const char* nom, int32_t couleur = 0x100,
                     uint8_t genre = 1) {
        const int i = Poser(std::move(noeuds), ferme, genre);
        O(i).Nom = nom;
        O(i).Selectionne = vb::True;
        O(i).Calque = 1;
        // Border width follows the index and the colours follow the base colour, so a check can
        // tell which source gave the result its look.
        O(i).EpaisseurBordure = float(i);
        O(i).CouleurBordure = couleur + 50;
        for (int k = 0; k < 7; ++k) O(i).CouleursRemplissage[size_t(k)] = couleur + k;
        O(i).NbArrets = 2;
        // Set even for a single object. CombinerSelection does nothing while this flag is false,
        // whatever the objects say.
        D::MultiSelection = vb::True;
        return i;
    }
    static void Deselectionner() {
        for (ObjetDessin& o : D::Objets) o.Selectionne = vb::False;
    }
    static int Dernier() { return int(D::Objets.size()) - 1; }

    std::vector<std::string> journal;
};

// ---- Combining ----

TEST_F(CompoundPathsTest, TwoRectanglesBecomeOneObjectWhereTheHigherOneStood) {
    const int a = Objet(Carre(0, 0, 10), true, "A", 0x100);
    const int b = Objet(Carre(50, 0, 10), true, "B", 0x200);
    const int c = Objet(Carre(100, 0, 10), true, "C", 0x300);
    O(c).Selectionne = vb::False;
    O(a).Rang = 1, O(b).Rang = 2, O(c).Rang = 3;
    O(a).MarqueCombinaison = O(b).MarqueCombinaison = 1;
    // The expected order is A's nodes, then B's. They are collected now because both objects are
    // gone after the call.
    auto attendu = Points(O(a));
    for (const auto& p : Points(O(b))) attendu.push_back(p);

    EXPECT_TRUE(C::CombinerSelection());
    ASSERT_EQ(D::Objets.size(), 3u) << "both rectangles are gone";
    // With A and B removed, C drops from index 3 to 1 and the compound follows at 2. Stacking goes
    // by Rang and not by index, so the compound is still below C.
    const ObjetDessin& r = O(2);
    EXPECT_EQ(O(1).Nom, "C");
    EXPECT_EQ(r.TypeObjet, 1);
    EXPECT_EQ(r.Ferme, vb::True);
    EXPECT_EQ(r.TypeRemplissage, 0);
    EXPECT_EQ(Points(r), attendu);
    EXPECT_EQ(DebutsFigures(r), (std::vector<int>{0, 4}));
    EXPECT_EQ(r.Lignes.size(), r.Noeuds.size());
    // Each source has a single figure, so there is no inner start to mark.
    EXPECT_TRUE(Marques(r).empty());
    EXPECT_EQ(r.Nom, "B");
    EXPECT_EQ(r.CouleursRemplissage[0], 0x200);
    EXPECT_EQ(r.CouleurBordure, 0x200 + 50);
    EXPECT_EQ(r.ModeRemplissage, 1) << "the current fill mode";
    EXPECT_EQ(r.Opacite, 255);
    EXPECT_EQ(r.Rang, 1);
    EXPECT_EQ(O(1).Rang, 2) << "still under the unselected shape above B";
    EXPECT_EQ(r.MarqueCombinaison, 0);
    EXPECT_EQ(r.Selectionne, vb::False);
    EXPECT_EQ(D::ObjetCourant, 2);
    EXPECT_EQ(D::MultiSelection, vb::False);
    // Together the squares span 0 to 60 by 0 to 10, and the middle of that is (30, 5).
    EXPECT_EQ(r.CentreRemplissage, (PointF{30, 5}));
    ASSERT_TRUE(r.Region);
    // The point lies in the square that came from B, so the region must cover the second figure
    // too.
    EXPECT_TRUE(r.Region->IsVisible({55, 5}));
}

TEST_F(CompoundPathsTest, OneOpenSourceOneUnfilledSourceOrAGradientReferenceDecideTheFill) {
    // B, the upper source, is the reference: its colours and stops pass to the result even when
    // its gradient does not. The result is closed only if both sources are, and one source without
    // fill, type 7, leaves the whole without fill.
    struct Cas {
        bool ouvert, sansRemplissage;
        uint8_t remplissageReference;
        vb::Bool16 ferme;
        uint8_t remplissage;
    } cas[] = {
        {false, false, 0, vb::True, 0},
        {true, false, 0, vb::False, 0}, // one open path among closed shapes
        {false, true, 0, vb::True, 7},  // one shape without fill
        {false, false, 2, vb::True, 0}, // a gradient reference: a plain fill
    };
    for (const Cas& k : cas) {
        // Drops the objects of the previous case but keeps slot 0, so indices start at 1 again.
        D::Objets.resize(1);
        const int a = Objet(k.ouvert ? Polyligne({{0, 0}, {5, 5}, {9, 0}}) : Carre(0, 0, 9), !k.ouvert, "A");
        if (k.sansRemplissage) O(a).TypeRemplissage = 7;
        const int b = Objet(Carre(20, 0, 9), true, "B", 0x700);
        O(b).TypeRemplissage = k.remplissageReference;
        O(b).PositionsRemplissage = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 1};
        O(b).NbArrets = 7;
        const auto couleurs = O(b).CouleursRemplissage;
        const auto arrets = O(b).PositionsRemplissage;
        ASSERT_TRUE(C::CombinerSelection());
        const ObjetDessin& r = O(Dernier());
        EXPECT_EQ(r.Ferme, k.ferme) << k.ouvert;
        EXPECT_EQ(r.TypeRemplissage, k.remplissage) << k.sansRemplissage;
        EXPECT_EQ(r.CouleursRemplissage, couleurs);
        EXPECT_EQ(r.PositionsRemplissage, arrets);
        EXPECT_EQ(r.NbArrets, 7);
    }
}

TEST_F(CompoundPathsTest, TheInnerFigureStartsOfASourceAreMarked) {
    Objet(Compose({Carre(0, 0, 5), Carre(10, 0, 5), Carre(20, 0, 5)}), true, "trois");
    Objet(Carre(40, 0, 5), true, "R");
    ASSERT_TRUE(C::CombinerSelection());
    const ObjetDessin& r = O(Dernier());
    // The first source has nodes 0 to 11 and the second starts at 12. Marks at 4 and 8 say that
    // these starts lie inside one source, so a later split by object cuts only at 12.
    EXPECT_EQ(DebutsFigures(r), (std::vector<int>{0, 4, 8, 12}));
    EXPECT_EQ(Marques(r), (std::vector<int>{4, 8})) << "neither source's first node";
}

TEST_F(CompoundPathsTest, TextsTablesAndPicturesAreRefused) {
    enum : uint8_t { R = 1, T = 6, I = 10, G = 11 };
    // The rows also fix the order of the checks: a picture is refused even where two texts alone
    // would go to the text merge, and a single text beside another shape gets a message of its
    // own. In each row the call returns false and the objects stay as they were.
    struct Cas {
        std::vector<uint8_t> genres;
        QString message; // empty: none
        bool fusion;
    } cas[] = {
        {{T, R}, "#36", false},
        {{R, G}, "#36", false},
        {{T, T, I}, "#1084", false}, // a picture even after texts
        {{I, R}, "#1084", false},
        {{T, R, T}, "", true}, // two texts: the text merge, the rectangle untouched
    };
    for (const Cas& k : cas) {
        D::Objets.resize(1);
        for (size_t g = 0; g < k.genres.size(); ++g) Objet(Carre(20.0f * float(g), 0, 9), true, "o", 0x100, k.genres[g]);
        const std::vector<ObjetDessin> avant = D::Objets;
        journal.clear();
        // Collects the messages asked from here on, so it has to exist before the call; a new one
        // for each case starts the count at zero.
        qb::DialogScript messages;
        EXPECT_FALSE(C::CombinerSelection());
        EXPECT_EQ(D::Objets, avant) << k.message.toStdString();
        ASSERT_EQ(messages.asked().size(), k.message.isEmpty() ? 0u : 1u);
        if (!k.message.isEmpty()) {
            EXPECT_EQ(messages.asked()[0].text, k.message);
        }
#ifndef QB_RELEASE
        // The optimised build records no call of a service still waiting.
        const bool fusion = std::find(journal.begin(), journal.end(), "mod_PDF::FusionnerTextes") != journal.end();
        EXPECT_EQ(fusion, k.fusion);
#endif
    }
}

TEST_F(CompoundPathsTest, LockedSourcesTakePartAndAFreeLastSlotIsReused) {
    const int a = Objet(Carre(0, 0, 5), true, "A");
    const int b = Objet(Carre(10, 0, 5), true, "B");
    O(a).Verrouille = vb::True; // a locked source below the reference: its nodes are kept
    O(b).Verrouille = vb::True;
    D::Objets.emplace_back(); // a free last slot
    // Four nodes from each square: locked objects are counted like the others.
    EXPECT_EQ(C::CompterNoeudsSelection(Dernier()), 8);
    ASSERT_TRUE(C::CombinerSelection());
    // Slot 0 and the compound are left. Taking a new slot instead would have left the empty one in
    // the list as a third entry.
    ASSERT_EQ(D::Objets.size(), 2u) << "the free slot took the compound object";
    EXPECT_EQ(O(1).Noeuds.size(), 8u);
    EXPECT_EQ(O(1).Verrouille, vb::True);
}

TEST_F(CompoundPathsTest, NothingHappensWithoutAMultiSelection) {
    Objet(Carre(0, 0, 5), true, "A");
    Objet(Carre(10, 0, 5), true, "B");
    // Both objects are still selected; clearing the flag alone is enough to stop the call.
    D::MultiSelection = vb::False;
    const std::vector<ObjetDessin> avant = D::Objets;
    EXPECT_FALSE(C::CombinerSelection());
    EXPECT_EQ(D::Objets, avant);
}

// ---- Separating ----

TEST_F(CompoundPathsTest, ACombinedObjectSplitsBackIntoItsObjectsOrIntoEveryFigure) {
    for (const bool parFigure : {false, true}) {
        D::Objets.resize(1);
        Objet(Carre(0, 0, 5), true, "rectangle", 0x100);
        Objet(Polyligne({{10, 0}, {15, 5}, {10, 10}, {5, 5}, {10, 0}}), true, "ellipse", 0x200);
        Objet(Compose({Carre(20, 0, 5), Carre(30, 0, 5), Carre(40, 0, 5)}), true, "trois", 0x300);
        ASSERT_TRUE(C::CombinerSelection());
        O(1).TypeRemplissage = 3; // a gradient on the compound
        const int etats = D::DernierEtat;
        // Combining left the compound unselected but made it the current object, and that is
        // enough for it to be split.
        C::SeparerChemins(parFigure);
        // Split by object there are three pieces, split by figure 1 + 1 + 3 = 5; slot 0 makes it 4
        // or 6.
        ASSERT_EQ(D::Objets.size(), parFigure ? 6u : 4u) << parFigure;
        if (!parFigure) {
            // The piece that came from the third source is one object and still holds its three
            // figures.
            EXPECT_EQ(DebutsFigures(O(3)), (std::vector<int>{0, 4, 8}));
        }
        for (int i = 1; i <= Dernier(); ++i) {
            EXPECT_EQ(O(i).TypeObjet, 1);
            EXPECT_EQ(O(i).Nom, "trois") << "the compound's look";
            EXPECT_EQ(O(i).CouleursRemplissage[0], 0x300);
            EXPECT_EQ(O(i).TypeRemplissage, 0) << "a plain fill, even from a gradient";
            EXPECT_EQ(O(i).Ferme, vb::True);
            EXPECT_EQ(O(i).ModeRemplissage, 0);
            EXPECT_EQ(O(i).Lignes.size(), 1u) << "a piece keeps no marks";
            EXPECT_EQ(O(i).Selectionne, vb::False);
            EXPECT_TRUE(O(i).Brosse);
        }
        EXPECT_EQ(D::ObjetCourant, Dernier());
        EXPECT_EQ(D::DernierEtat, etats + 1) << "one undo step";
    }
    // A piece of marked figures splits fully the next time.
    D::Objets.resize(1);
    Objet(Carre(0, 0, 5), true, "rectangle");
    Objet(Compose({Carre(20, 0, 5), Carre(30, 0, 5), Carre(40, 0, 5)}), true, "trois");
    ASSERT_TRUE(C::CombinerSelection());
    C::SeparerChemins(false);
    ASSERT_EQ(D::Objets.size(), 3u);
    // Pieces come out unselected, so this one is selected again. Its marks are gone, so the same
    // call now cuts at each figure: the rectangle, three pieces and slot 0 make 5.
    O(2).Selectionne = vb::True;
    C::SeparerChemins(false);
    EXPECT_EQ(D::Objets.size(), 5u);
}

TEST_F(CompoundPathsTest, AMarkListOfAnotherLengthCountsForNothing) {
    // An imported compound path: its line list does not follow its nodes.
    const int i = Objet(Compose({Carre(0, 0, 5), Carre(10, 0, 5), Carre(20, 0, 5)}), true, "importe");
    // Three entries stand against twelve nodes. Marks go by node index, so a list of another
    // length cannot be matched, and the path splits at each figure as if it had none.
    O(i).Lignes.assign(3, LigneTexte{});
    O(i).Lignes[1].DebutFigure = vb::True;
    C::SeparerChemins(false);
    EXPECT_EQ(D::Objets.size(), 4u);
}

TEST_F(CompoundPathsTest, OpenSourcesGiveOpenPiecesWithoutFill) {
    const int i = Objet(Compose({Polyligne({{0, 0}, {5, 5}}), Polyligne({{10, 0}, {15, 5}, {20, 0}})}), false, "o");
    // The source has a plain fill, yet its pieces must come out with type 7, no fill, because they
    // are open.
    O(i).TypeRemplissage = 0;
    C::SeparerChemins(true);
    ASSERT_EQ(D::Objets.size(), 3u);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(O(k).Ferme, vb::False);
        EXPECT_EQ(O(k).TypeRemplissage, 7);
    }
    EXPECT_EQ(O(2).Noeuds.size(), 2u);
}

TEST_F(CompoundPathsTest, OnlyUnlockedSelectedOrCurrentPathsOfSeveralFiguresAreSplit) {
    const auto deux = [](float x) { return Compose({Carre(x, 0, 5), Carre(x + 10, 0, 5)}); };
    const int seul = Objet(Carre(0, 0, 5), true, "une figure");
    const int courant = Objet(deux(100), true, "courant");
    // Not selected, so it can be reached only through ObjetCourant below.
    O(courant).Selectionne = vb::False;
    const int verrouille = Objet(deux(200), true, "verrouille");
    O(verrouille).Verrouille = vb::True;
    // These hold two figures and are selected, so only their kind keeps them whole.
    for (const uint8_t genre : {3, 4, 6, 10}) Objet(deux(300 + 100 * genre), true, "autre genre", 0x100, genre);
    const int dernier = Objet(deux(2000), true, "dernier");
    D::ObjetCourant = courant;
    C::SeparerChemins(true);
    // The one-figure rectangle, the locked path and the four other kinds stay,
    // unselected; the current and the last path become two pieces each.
    ASSERT_EQ(D::Objets.size(), size_t(dernier - 2 + 4 + 1));
    EXPECT_EQ(O(seul).Nom, "une figure");
    // The locked path moves from 3 to 2 because the current one below it is removed. In all, two
    // of the eight objects go and four pieces come, which leaves ten besides slot 0.
    EXPECT_EQ(O(2).Nom, "verrouille");
    EXPECT_EQ(O(2).Noeuds.size(), 8u);
    for (int i = 1; i <= Dernier(); ++i) EXPECT_EQ(O(i).Selectionne, vb::False) << i;
    // The pieces stand at 7 to 10, after the objects left whole: the first two from the current
    // path, the last two from the last one.
    for (int i = Dernier() - 3; i <= Dernier(); ++i) {
        EXPECT_EQ(O(i).Noeuds.size(), 4u);
        EXPECT_EQ(O(i).Nom, i < Dernier() - 1 ? "courant" : "dernier");
    }
}

TEST_F(CompoundPathsTest, NothingSplittableClearsTheSelectionAndKeepsTheCurrentObject) {
    Objet(Carre(0, 0, 5), true, "A");
    Objet(Carre(10, 0, 5), true, "B");
    D::ObjetCourant = 1;
    // Kept to show that a call which splits nothing records no undo step, although it does clear
    // the selection.
    const int etats = D::DernierEtat;
    const auto avant1 = Points(O(1)), avant2 = Points(O(2));
    C::SeparerChemins(false);
    ASSERT_EQ(D::Objets.size(), 3u);
    EXPECT_EQ(Points(O(1)), avant1);
    EXPECT_EQ(Points(O(2)), avant2);
    EXPECT_EQ(O(1).Selectionne, vb::False);
    EXPECT_EQ(O(2).Selectionne, vb::False);
    EXPECT_EQ(D::ObjetCourant, 1);
    EXPECT_EQ(D::MultiSelection, vb::False);
    EXPECT_EQ(D::DernierEtat, etats);
}

TEST_F(CompoundPathsTest, AFigureOfTwentyThousandNodesSeparatesWhole) {
    std::vector<PointF> points;
    // The points fill rows of 200, so the last one, k = 20000, is (0, 100). The 20001 points make
    // 20000 nodes.
    for (int k = 0; k <= 20000; ++k) points.push_back({float(k % 200), float(k / 200)});
    Objet(Compose({Polyligne(points), Carre(-50, 0, 5)}), false, "long");
    C::SeparerChemins(true);
    ASSERT_EQ(D::Objets.size(), 3u);
    EXPECT_EQ(O(1).Noeuds.size(), 20000u);
    EXPECT_EQ(O(1).Noeuds.back().Fin(), points.back());
}

// ---- Joining ----

struct Bout {
    // Where path B starts and ends before the join; path A always runs from (0, 0) to (10, 0).
    PointF debut, fin;
};

TEST_F(CompoundPathsTest, TheNearestEndsMeetAndTheirCaseSaysWhatIsReversed) {
    // The labels name A's end first, then B's. A keeps its place and B is shifted so that the
    // nearest ends coincide. In the first row the two starts are nearest: A is reversed and B
    // moves by (1, -5), so it begins at (0, 0) and ends at (-19, 0).
    struct Cas {
        const char* quoi;
        Bout b;
        PointF debut, fin; // of the joined path
    } cas[] = {
        {"start-start: A reversed", {{-1, 5}, {-20, 5}}, {10, 0}, {-19, 0}},
        {"start-end: both reversed", {{-20, 5}, {-1, 5}}, {10, 0}, {-19, 0}},
        {"end-start: B only moved", {{11, 5}, {30, 5}}, {0, 0}, {29, 0}},
        {"end-end: B reversed", {{30, 5}, {11, 5}}, {0, 0}, {29, 0}},
        {"d1 = d3: case 1", {{5, 5}, {5, 50}}, {10, 0}, {0, 45}},
        {"touching: a zero move", {{10, 0}, {10, 30}}, {0, 0}, {10, 30}},
        {"far apart: B moves whole", {{1000, 1000}, {1000, 1030}}, {0, 0}, {10, 30}},
        {"ends that meet: still open", {{10, 0}, {0, 0}}, {10, 0}, {10, 0}},
    };
    // On a tie the earlier case wins. A start at (5, 5) is equally far from both ends of A, and
    // start-start is taken. In the last row start-end and end-start are both 0, so start-end is
    // taken, both paths are reversed, and the result runs from (10, 0) back to (10, 0) without
    // being closed.
    for (const Cas& k : cas) {
        D::Objets.resize(1);
        const int a = Objet({Droit({0, 0}, {10, 0}, true)}, false, "A");
        Objet({Droit(k.b.debut, k.b.fin, true)}, false, "B");
        const int etats = D::DernierEtat;
        C::JoindreChemins();
        ASSERT_EQ(D::Objets.size(), 2u) << k.quoi;
        const ObjetDessin& r = O(a);
        ASSERT_EQ(r.Noeuds.size(), 2u) << k.quoi << ": no connecting segment";
        EXPECT_EQ(r.Noeuds.front().Debut(), k.debut) << k.quoi;
        EXPECT_EQ(r.Noeuds[0].Fin(), r.Noeuds[1].Debut()) << k.quoi;
        EXPECT_EQ(r.Noeuds.back().Fin(), k.fin) << k.quoi;
        // The figure start of B's first node is cleared; otherwise the joined path would still
        // count as two figures.
        EXPECT_EQ(DebutsFigures(r), std::vector<int>{0}) << k.quoi;
        EXPECT_EQ(r.Ferme, vb::False);
        EXPECT_EQ(r.Nom, "A");
        EXPECT_EQ(D::ObjetCourant, a);
        EXPECT_EQ(D::MultiSelection, vb::False);
        EXPECT_EQ(D::DernierEtat, etats + 1);
    }
}

TEST_F(CompoundPathsTest, TheTwoLowestOpenPathsJoinAndEverythingElseIsUnselected) {
    const int texte = Objet(Carre(0, 0, 5), true, "texte", 0x100, 6);
    const int a = Objet(Polyligne({{0, 0}, {10, 0}, {20, 0}}), false, "A");   // nA + 1 = 2 nodes
    const int b = Objet(Compose({Polyligne({{20, 0}, {20, 10}}), Polyligne({{50, 50}, {60, 60}, {70, 50}})}), false,
                        "B"); // nB + 1 = 3 nodes, compound
    const int troisieme = Objet(Polyligne({{500, 0}, {510, 0}}), false, "C");
    O(a).MarqueCombinaison = 1;
    C::JoindreChemins();
    ASSERT_EQ(D::Objets.size(), 4u);
    EXPECT_EQ(O(a).Noeuds.size(), 5u) << "nA + nB + 2";
    // A has nodes 0 and 1, B's first figure becomes node 2, and B's second figure begins at 3 and
    // keeps its start.
    EXPECT_EQ(DebutsFigures(O(a)), (std::vector<int>{0, 3})) << "only B's first figure start goes";
    // B begins at (20, 0), exactly where A ends, so nothing is reversed or shifted and B's last
    // point stays as written.
    EXPECT_EQ(O(a).Noeuds.back().Fin(), (PointF{70, 50}));
    EXPECT_EQ(O(a).MarqueCombinaison, 0);
    EXPECT_EQ(O(3).Nom, "C");
    // Removing B moved C down by one, hence troisieme - 1.
    for (const int i : {texte, a, troisieme - 1}) EXPECT_EQ(O(i).Selectionne, vb::False);
    (void)b;
}

TEST_F(CompoundPathsTest, AJoinIsRefusedForLockedPathsOrFewerThanTwoOpenPaths) {
    struct Cas {
        const char* quoi;
        // The flags act on different paths: verrouille locks B, texte turns B into a text, and
        // ferme closes A.
        bool verrouille, texte, ferme;
        QString message;
    } cas[] = {
        {"a locked path", true, false, false,
         captions_propres::Texte(captions_propres::JonctionCheminVerrouille)},
        {"one open path and a text", false, true, false,
         captions_propres::Texte(captions_propres::JonctionSansDeuxChemins)},
        {"a closed path first: silent", false, false, true, QString()},
    };
    for (const Cas& k : cas) {
        D::Objets.resize(1);
        const int a = Objet(Polyligne({{0, 0}, {10, 0}}), k.ferme, "A");
        const int b = Objet(Polyligne({{20, 0}, {30, 0}}), false, "B", 0x100, k.texte ? 6 : 1);
        if (k.verrouille) O(b).Verrouille = vb::True;
        const std::vector<ObjetDessin> avant = D::Objets;
        qb::DialogScript messages;
        C::JoindreChemins();
        EXPECT_EQ(D::Objets, avant) << k.quoi;
        // A refusal must leave both objects with their path and region built, so nothing may be
        // released before the join is certain.
        for (const int i : {a, b}) {
            EXPECT_TRUE(O(i).Chemin) << k.quoi << ": no object left with freed handles";
            EXPECT_TRUE(O(i).Region) << k.quoi;
        }
        ASSERT_EQ(messages.asked().size(), k.message.isEmpty() ? 0u : 1u) << k.quoi;
        if (!k.message.isEmpty()) {
            EXPECT_EQ(messages.asked()[0].text, k.message);
        }
    }
}

} // namespace
