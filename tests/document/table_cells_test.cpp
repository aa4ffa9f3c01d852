// The cell commands of table editing: which cells a fill reaches, the
// stored fill of a colour (opaque white must stay a fill), no fill, the
// table's line colour, the snapshots each takes, and the two merge
// predicates on blocks that cut through merged cells or not.
#include "document/mod_Tableau.h"
#include "document/object_kinds.h"
#include "undo_fixture.h"

#include <vector>

namespace {

namespace d = mod_Declaration;

// The table is 4 x 4 with its cells stored row after row, so cell (r, c) has the index r * 4 + c.
// The tests use both forms: Cellule(1, 1) is cell 5.
class TableCellsTest : public UndoFixture {
protected:
    void SetUp() override {
        // The base prepares the undo state first and the table is added on top of it; TearDown
        // undoes this in the opposite order.
        UndoFixture::SetUp();
        ObjetDessin t = mod_Pages::EmplacementVide();
        t.TypeObjet = object_kinds::GenreTableau;
        t.NbColonnes = 4;
        t.NbLignes = 4;
        // The number of cells has to equal NbColonnes times NbLignes, since the helpers index this
        // array without a check.
        t.Cellules.assign(16, CelluleTableau{});
        d::Objets.push_back(t);
        d::ObjetCourant = int32_t(d::Objets.size()) - 1;
        d::CelluleCourante = 0;
        d::SelColonneDebut = d::SelLigneDebut = d::SelColonneFin = d::SelLigneFin = 0;
    }
    void TearDown() override {
        d::CelluleCourante = 0;
        d::SelColonneDebut = d::SelLigneDebut = d::SelColonneFin = d::SelLigneFin = 0;
        UndoFixture::TearDown();
    }
    // The table is looked up at each call, so the reference is right even if Objets has moved its
    // records. It follows ObjetCourant, which must still point to the table.
    static ObjetDessin& Table() { return d::Objets[size_t(d::ObjetCourant)]; }
    static CelluleTableau& Cellule(int ligne, int colonne) { return Table().Cellules[size_t(ligne * 4 + colonne)]; }
    // This only adds marks. A test that needs a different selection clears Selectionnee on the
    // cells first.
    static void Selectionner(std::initializer_list<int> cellules) {
        for (int k : cellules) Table().Cellules[size_t(k)].Selectionnee = vb::True;
    }
    // Both ends are included and columns come before rows: Bloc(1, 1, 2, 2) covers the four cells
    // 5, 6, 9 and 10.
    static void Bloc(int c0, int r0, int c1, int r1) {
        d::SelColonneDebut = c0;
        d::SelLigneDebut = r0;
        d::SelColonneFin = c1;
        d::SelLigneFin = r1;
    }
    // Cell (r, c) heads a merge of w x h cells; the others are covered by it.
    static void Fusionner(int r, int c, int w, int h) {
        // The head stores how many further columns and rows it spans, so a 2 x 2 merge holds 1 and
        // 1, and an ordinary cell 0 and 0.
        Cellule(r, c).ColonnesFusionnees = w - 1;
        Cellule(r, c).LignesFusionnees = h - 1;
        for (int i = r; i < r + h; ++i)
            for (int j = c; j < c + w; ++j) {
                if (i == r && j == c) continue;
                Cellule(i, j).Fusionnee = vb::True;
                // A covered cell refers to its head by index and also by row: for a merge headed
                // at (1, 1) these are 5 and 1.
                Cellule(i, j).CelluleTete = r * 4 + c;
                Cellule(i, j).LigneTete = r;
            }
    }
};

TEST_F(TableCellsTest, TheFillKeepsOpaqueWhiteAFillAndEveryOtherColourItsOpacity) {
    struct Cas {
        // The stored fill has alpha on top and red above blue, so the bytes change places:
        // 0x336699 has red 0x99 and blue 0x33, and becomes 0x996633 under its alpha. Opaque white
        // would be 0xFFFFFFFF, which is -1 as a signed number, so its alpha is lowered to 0xFE.
        uint32_t rgb; // red in the low byte
        int32_t opacite;
        uint32_t fond;
    } cas[] = {
        {0xFFFFFF, 255, 0xFEFFFFFF}, // -1 would mean no fill
        {0xFFFFFF, 200, 0xC8FFFFFF},
        {0xFFFFFE, 255, 0xFFFEFFFF}, // red 254: the alpha stays 255
        {0x0000FF, 255, 0xFFFF0000},
        {0x336699, 0, 0x00996633},
    };
    // Nothing is selected here, so the fill reaches cell 5 through CelluleCourante alone, and each
    // case overwrites the one before.
    d::CelluleCourante = 5;
    for (const Cas& c : cas) {
        d::CouleurRemplissage = c.rgb;
        d::Opacite = c.opacite;
        mod_Tableau::AppliquerCouleurFondCellules(true);
        EXPECT_EQ(uint32_t(Cellule(1, 1).CouleurFond), c.fond) << std::hex << c.rgb << " at " << c.opacite;
        EXPECT_EQ(Cellule(1, 1).OpaciteFond, c.opacite) << "the opacity itself, 255 for opaque white too";
    }
}

TEST_F(TableCellsTest, FillAndNoFillReachTheCurrentCellAndTheSelectedOnesWithTheirSnapshots) {
    d::CelluleCourante = 2; // not selected itself
    Selectionner({9, 15});
    d::CouleurRemplissage = 0x00FF00;
    d::Opacite = 255;
    const int32_t depart = d::DernierEtat;

    mod_Tableau::AppliquerCouleurFondCellules(true);
    EXPECT_EQ(d::DernierEtat, depart) << "a drag step takes no snapshot";
    // The argument tells a step of a running drag from a final choice: with true the fill is
    // applied without a snapshot, with false one is taken.
    mod_Tableau::AppliquerCouleurFondCellules(false);
    EXPECT_EQ(d::DernierEtat, depart + 1);
    // All sixteen cells are checked, so a fill that spills over to a neighbour is caught as well
    // as one that misses a cell.
    for (size_t k = 0; k < 16; ++k) {
        const bool concernee = k == 2 || k == 9 || k == 15;
        EXPECT_EQ(uint32_t(Table().Cellules[k].CouleurFond), concernee ? 0xFF00FF00U : 0U) << k;
    }

    // The opacity is changed before the fill is removed, so the 255 found below can't come from
    // the current setting.
    d::Opacite = 120;
    mod_Tableau::TransparenceCellules();
    EXPECT_EQ(d::DernierEtat, depart + 2);
    for (size_t k : {2u, 9u, 15u}) {
        EXPECT_EQ(Table().Cellules[k].CouleurFond, -1) << k;
        EXPECT_EQ(Table().Cellules[k].OpaciteFond, 255) << "no fill leaves the opacity that went with the fill";
    }
    // An untouched cell keeps 0, which is distinct from the -1 of no fill.
    EXPECT_EQ(Table().Cellules[3].CouleurFond, 0);

    // A later opaque white is a fill again.
    d::CouleurRemplissage = 0xFFFFFF;
    d::Opacite = 255;
    mod_Tableau::AppliquerCouleurFondCellules(false);
    EXPECT_EQ(uint32_t(Table().Cellules[9].CouleurFond), 0xFEFFFFFFU);
}

TEST_F(TableCellsTest, WithoutATableOrItsCellsNothingChangesAndNoSnapshotIsTaken) {
    const int32_t depart = d::DernierEtat;
    // The object is still a table here but has no cells; afterwards ObjetCourant 0 covers the case
    // of no table at all.
    Table().Cellules.clear();
    mod_Tableau::AppliquerCouleurFondCellules(false);
    mod_Tableau::TransparenceCellules();
    d::ObjetCourant = 0;
    mod_Tableau::AppliquerCouleurFondCellules(false);
    mod_Tableau::TransparenceCellules();
    mod_Tableau::AppliquerCouleurTableau();
    EXPECT_EQ(d::DernierEtat, depart);
}

TEST_F(TableCellsTest, TheLineColourTakesTheBorderColourAndOpacityWithASnapshotEachCall) {
    // Red 0xFF, green 0x80 and blue 0 under alpha 128 give 0x80FF8000.
    d::CouleurBordure = 0x0080FF; // orange, red in the low byte
    d::Opacite = 128;
    const int32_t depart = d::DernierEtat;
    mod_Tableau::AppliquerCouleurTableau();
    EXPECT_EQ(uint32_t(Table().CouleurBordure), 0x80FF8000U);
    d::CouleurBordure = 0xFFFFFF;
    d::Opacite = 255;
    mod_Tableau::AppliquerCouleurTableau();
    // Opaque white stays 0xFFFFFFFF here, that is -1, whereas a cell's fill would become
    // 0xFEFFFFFF.
    EXPECT_EQ(Table().CouleurBordure, -1) << "no white rule for the lines";
    EXPECT_EQ(d::DernierEtat, depart + 2);
}

TEST_F(TableCellsTest, AMergedCellInTheLowerRightCornerIsOneMergedCell) {
    // No neighbour is looked at: there is none.
    Fusionner(2, 2, 2, 2);
    // The current cell is a covered one, not the head at 10, and the result is still true.
    d::CelluleCourante = 15;
    Selectionner({10, 11, 14, 15});
    EXPECT_TRUE(mod_Tableau::ParcourirCellules());
}

TEST_F(TableCellsTest, AMergedCellInsideTheTableTurnsFalseWithASelectedNeighbour) {
    // Cells 5, 6, 9, 10 merged, headed by 5; the current cell is 5.
    Fusionner(1, 1, 2, 2);
    d::CelluleCourante = 5;
    // The merge fills rows 1 and 2 of columns 1 and 2. The cell to the right of its top row is 1 *
    // 4 + 3 = 7, and the one below its left column is 3 * 4 + 1 = 13. Cells 11 and 14 touch the
    // merge too, but from its other row and column.
    struct Cas {
        const char* quoi;
        int voisine; // -1: none
        bool attendu;
    } cas[] = {
        {"alone", -1, true},
        {"the cell right of its top row", 7, false},
        {"the cell below its left column", 13, false},
        {"a cell right of its bottom row, not looked at", 11, true},
        {"a cell below its right column, not looked at", 14, true},
    };
    for (const Cas& c : cas) {
        // Marks of the previous case would remain otherwise, as Selectionner doesn't clear them.
        for (CelluleTableau& cel : Table().Cellules) cel.Selectionnee = vb::False;
        if (c.voisine >= 0) Selectionner({c.voisine});
        EXPECT_EQ(mod_Tableau::ParcourirCellules(), c.attendu) << c.quoi;
    }

    // An ordinary cell first in the selection: false, even with the merge selected further on.
    for (CelluleTableau& cel : Table().Cellules) cel.Selectionnee = vb::False;
    d::CelluleCourante = 0;
    Selectionner({0, 5});
    EXPECT_FALSE(mod_Tableau::ParcourirCellules());
}

TEST_F(TableCellsTest, ABlockCanBeMergedOnlyWhenItCutsThroughNoMergedCell) {
    // Cells (1, 1) to (2, 2) merged.
    Fusionner(1, 1, 2, 2);
    // Rule a concerns a head whose span leaves the block: the head in column 1 reaches column 2,
    // past a block that ends at column 1. Rule b concerns a covered cell whose head lies before
    // the block: cell 6 is headed from column 1, while the block starts at column 2. The rows
    // follow the same two rules, and each refused case breaks just one of them.
    struct Cas {
        const char* quoi;
        int c0, r0, c1, r1;
        bool attendu;
    } cas[] = {
        {"the whole merged cell", 1, 1, 2, 2, true},
        {"the whole merged cell and more", 0, 0, 3, 3, true},
        {"its head cell only (rule a, columns)", 0, 1, 1, 2, false},
        {"its head cell only (rule a, rows)", 1, 0, 2, 1, false},
        {"covered cells whose head lies left of the block (rule b)", 2, 1, 3, 2, false},
        {"covered cells whose head lies above the block (rule b)", 1, 2, 2, 3, false},
        {"one ordinary cell", 0, 0, 0, 0, true},
        {"ordinary cells beside the merge", 3, 0, 3, 3, true},
    };
    for (const Cas& c : cas) {
        Bloc(c.c0, c.r0, c.c1, c.r1);
        EXPECT_EQ(mod_Tableau::PeutFusionnerSelection(), c.attendu) << c.quoi;
    }
}

} // namespace
