/*
 * Checks the ownership of the graphics resources that object records hold through shared handles.
 * A plain record copy shares them, ClonerObjet then gives the copy its own, and DetruireObjet
 * drops them according to the object's kind and the text flag. The helpers fill a record with
 * resources, and Tenues condenses what is left into three flags. The tests of the cell reset and
 * of slot allocation watch dropped resources through weak pointers, which expire only once the
 * last owner is gone. The cell reset works on the global object list, so its test fills that list
 * first and clears it at the end.
 */
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_Tableau.h"
#include "document/object_slots.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/gdip_string_format.h"
#include "platform/vb_numbers.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QFont>
#include <QTransform>

namespace {

// The x offset serves as a label: regions made with different values have different bounds and
// cannot be mistaken for one another in a comparison.
RegionHandle Region(float x) { return std::make_shared<qb::GdipRegion>(QRectF(x, 0, 10, 10)); }

PathHandle Chemin(float x) {
    auto chemin = std::make_shared<qb::GdipPath>();
    chemin->AddLine(x, 0, x + 10, 10);
    return chemin;
}

RunTexte RunAvecRessources() {
    RunTexte run;
    run.Texte = "abc";
    run.Brosse = std::make_shared<QBrush>(Qt::red);
    run.Police = std::make_shared<QFont>("Arial", 12);
    run.Format = std::make_shared<qb::GdipStringFormat>();
    return run;
}

// An object of the given kind holding a graphics object in every handle.
ObjetDessin ObjetPlein(uint8_t genre) {
    ObjetDessin o;
    o.TypeObjet = genre;
    o.Utilise = vb::True;
    o.Nom = "objet";
    NoeudChemin noeud;
    // Both nodes start from this one record, so they share its handles. Node 1 then gets its own
    // first region and its own path, while its other three regions stay shared with node 0.
    for (int i = 0; i < 4; ++i) noeud.RegionsPoignees[i] = Region(i);
    noeud.CheminSegment = Chemin(0);
    o.Noeuds = {noeud, noeud};
    o.Noeuds[1].RegionsPoignees[0] = Region(50);
    o.Noeuds[1].CheminSegment = Chemin(50);
    o.Runs = {RunAvecRessources()};
    o.RegionsCaracteres = {Region(1), Region(2)};
    o.CheminsColonnes = {Chemin(3)};
    o.CheminsLignes = {Chemin(4)};
    CelluleTableau cellule;
    cellule.RegionCellule = Region(5);
    cellule.Caracteres = {RunAvecRessources()};
    cellule.RegionsCaracteres = {Region(6)};
    o.Cellules = {cellule};
    o.Chemin = Chemin(7);
    o.Chemin2 = Chemin(8);
    o.Region = Region(9);
    o.RegionsCadreRemplissage = {Region(10), Region(11), Region(12)};
    o.RegionsCadreTransparence = {Region(13), Region(14), Region(15)};
    o.RegionCadreTexte = Region(16);
    o.RegionPoignee1 = Region(17);
    o.RegionPoignee2 = Region(18);
    o.RegionPoignee3 = Region(19);
    o.Brosse = std::make_shared<QBrush>(Qt::blue);
    o.BrosseOmbre = std::make_shared<QBrush>(Qt::black);
    o.MatriceTexture = std::make_shared<QTransform>();
    // A translation rather than the identity, so that comparing matrices by value would reveal a
    // clone that was merely reset.
    o.Matrice = std::make_shared<QTransform>(QTransform::fromTranslate(1, 2));
    return o;
}

// Whether the parts each operation may skip still hold their objects.
struct Parties {
    bool texte;   // runs and character regions of a text frame
    bool tableau; // edge paths, cell regions and cell runs
    bool reste;   // nodes and the object's own handles
};

// Each flag is true only if all the handles sampled for it are set, so one released handle turns
// it false. The fixed indices need the array sizes that ObjetPlein creates, which a release must
// therefore keep.
Parties Tenues(const ObjetDessin& o) {
    return {o.Runs[0].Brosse && o.Runs[0].Police && o.Runs[0].Format && o.RegionsCaracteres[1],
            o.CheminsColonnes[0] && o.CheminsLignes[0] && o.Cellules[0].RegionCellule &&
                o.Cellules[0].Caracteres[0].Police && o.Cellules[0].RegionsCaracteres[0],
            o.Noeuds[1].RegionsPoignees[3] && o.Noeuds[1].CheminSegment && o.Chemin && o.Chemin2 && o.Region &&
                o.RegionsCadreTransparence[2] && o.RegionPoignee2 && o.Brosse && o.Matrice && o.BrosseOmbre};
}

} // namespace

TEST(DetruireObjet, ReleasesByKindAndTextFlag) {
    // The field reste holds the flags expected after the release, where true means still held.
    struct Cas { uint8_t genre; vb::Bool16 avecTexte; Parties reste; };
    const Cas cas[] = {
        {1, vb::True, {true, true, false}},
        {6, vb::True, {false, true, false}},
        {6, vb::False, {true, true, false}},   // a text frame keeps its text resources
        {11, vb::False, {false, true, false}}, // a table frees its cells whatever the flag
        {106, vb::True, {false, true, false}}, // every-page copies count as their kind
        {111, vb::True, {false, true, false}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.genre));
        ObjetDessin o = ObjetPlein(c.genre);
        mod_CouperCopierColler::DetruireObjet(o, c.avecTexte);
        const Parties t = Tenues(o);
        EXPECT_EQ(t.reste, c.reste.reste);
        // The remainder maps every-page copies to their kind: 111 gives 11. A table also loses its
        // RegionsCaracteres, which the text flag samples together with the runs, so that flag is
        // compared for the other kinds only.
        if (c.genre % 100 == 11) {
            EXPECT_FALSE(t.tableau);
            EXPECT_FALSE(o.RegionsCaracteres[0]);
        } else {
            EXPECT_TRUE(t.tableau);
            EXPECT_EQ(t.texte, c.reste.texte);
        }
        // Plain fields, strings and array sizes are left alone; a second release changes nothing.
        EXPECT_EQ(o.Nom, "objet");
        EXPECT_EQ(o.Utilise, vb::True);
        EXPECT_EQ(o.Noeuds.size(), 2u);
        // Taken after the first release, so that the comparison covers the whole record and shows
        // the second call to be without effect.
        const ObjetDessin avant = o;
        mod_CouperCopierColler::DetruireObjet(o, c.avecTexte);
        EXPECT_EQ(o, avant);
    }
    // A default record with nothing to release or clone must pass through both operations
    // unchanged.
    ObjetDessin vide;
    mod_CouperCopierColler::DetruireObjet(vide, vb::True);
    mod_CouperCopierColler::ClonerObjet(vide);
    EXPECT_EQ(vide, ObjetDessin{});
}

TEST(ClonerObjet, TheCopySharesNothingWithItsSource) {
    for (uint8_t genre : {uint8_t(1), uint8_t(6), uint8_t(11), uint8_t(106), uint8_t(111)}) {
        SCOPED_TRACE(int(genre));
        ObjetDessin source = ObjetPlein(genre);
        ObjetDessin copie = source;
        EXPECT_EQ(copie.Chemin, source.Chemin); // a plain copy shares
        // Works in place on a record that was already copied: it replaces the shared handles in
        // the copy and leaves the source's alone.
        mod_CouperCopierColler::ClonerObjet(copie);
        const bool texte = genre % 100 == 6, tableau = genre % 100 == 11;
        EXPECT_NE(copie.Chemin, source.Chemin);
        // The handles differ but the contents match: the clone is a full duplicate, not a new
        // empty path.
        EXPECT_EQ(*copie.Chemin, *source.Chemin);
        EXPECT_NE(copie.Noeuds[1].RegionsPoignees[3], source.Noeuds[1].RegionsPoignees[3]);
        EXPECT_NE(copie.Noeuds[0].CheminSegment, source.Noeuds[0].CheminSegment);
        EXPECT_NE(copie.Matrice, source.Matrice);
        EXPECT_EQ(*copie.Matrice, *source.Matrice);
        EXPECT_NE(copie.RegionPoignee3, source.RegionPoignee3);
        // Runs are checked for text frames and cells for tables; for other kinds the test makes no
        // claim about either.
        if (texte) {
            EXPECT_NE(copie.Runs[0].Police, source.Runs[0].Police);
            EXPECT_NE(copie.RegionsCaracteres[0], source.RegionsCaracteres[0]);
        }
        if (tableau) {
            EXPECT_NE(copie.Cellules[0].RegionCellule, source.Cellules[0].RegionCellule);
            EXPECT_NE(copie.Cellules[0].Caracteres[0].Brosse, source.Cellules[0].Caracteres[0].Brosse);
            EXPECT_NE(copie.CheminsLignes[0], source.CheminsLignes[0]);
            EXPECT_NE(copie.RegionsCaracteres[1], source.RegionsCaracteres[1]);
        }
        // Changing or releasing the copy leaves the source as it was.
        const qb::GdipPath cheminAvant = *source.Chemin;
        const QRectF regionAvant = source.Region->GetBounds();
        copie.Chemin->Transform(QTransform::fromScale(3, 3));
        copie.Region->Translate(100, 0);
        // The copy is released after being altered, so the checks below cover both ways in which a
        // handle still shared could damage the source.
        mod_CouperCopierColler::DetruireObjet(copie, vb::True);
        EXPECT_EQ(*source.Chemin, cheminAvant);
        EXPECT_EQ(source.Region->GetBounds(), regionAvant);
        EXPECT_TRUE(source.Brosse && source.Runs[0].Police && source.Cellules[0].RegionCellule);
    }
}

TEST(ReinitialiserCellules, LeavesOneBlankCellAndReleasesWhatItDrops) {
    mod_Declaration::Objets.assign(2, ObjetDessin{});
    ObjetDessin& table = mod_Declaration::Objets[1];
    table.Cellules.resize(6);
    table.Cellules[4].RegionCellule = Region(0);
    table.Cellules[4].Caracteres = {RunAvecRessources()};
    table.Cellules[0].MargeHaut = 2;
    // All six elements share one path, so its weak pointer expires only if every one of them lets
    // go, including element 0, whose slot remains.
    table.CheminsColonnes.assign(6, Chemin(0));
    table.CheminsLignes.assign(6, PathHandle{});
    // Weak pointers watch the resources without owning them; an ordinary handle kept here would
    // hold them alive and hide a release.
    const std::weak_ptr<qb::GdipRegion> region = table.Cellules[4].RegionCellule;
    const std::weak_ptr<QFont> police = table.Cellules[4].Caracteres[0].Police;
    const std::weak_ptr<qb::GdipPath> bord = table.CheminsColonnes[5];

    mod_Tableau::ReinitialiserCellules(int16_t{1});
    ASSERT_EQ(table.Cellules.size(), 1u);
    EXPECT_EQ(table.Cellules[0].Lignes, std::vector<LigneTexte>(1));
    EXPECT_EQ(table.Cellules[0].Caracteres, std::vector<RunTexte>(1));
    EXPECT_EQ(table.Cellules[0].RegionsCaracteres, std::vector<RegionHandle>(1));
    // The remaining cell is blanked, not just kept: its margin was 2 before the call.
    EXPECT_EQ(table.Cellules[0].MargeHaut, 0);
    EXPECT_EQ(table.CheminsColonnes, std::vector<PathHandle>(1));
    EXPECT_EQ(table.CheminsLignes, std::vector<PathHandle>(1));
    EXPECT_TRUE(region.expired());
    EXPECT_TRUE(police.expired());
    EXPECT_TRUE(bord.expired());

    const auto avant = mod_Declaration::Objets;
    // The list has two elements, so 2 is the first index past its end. That index and the negative
    // one must leave the whole list untouched.
    mod_Tableau::ReinitialiserCellules(int16_t{2});
    mod_Tableau::ReinitialiserCellules(int16_t{-1});
    EXPECT_EQ(mod_Declaration::Objets, avant);
    mod_Declaration::Objets.clear();
}

TEST(PrendreEmplacement, GrowsOrReusesOnlyTheLastFreeSlotAndStartsItBlank) {
    std::vector<ObjetDessin> objets(1);
    objets[0].Utilise = vb::True;
    EXPECT_EQ(object_slots::PrendreEmplacement(objets), 1);
    ASSERT_EQ(objets.size(), 2u);
    // A new slot starts with one blank element in each of these arrays, so index 0 can be used at
    // once.
    EXPECT_EQ(objets[1].Runs.size(), 1u);
    EXPECT_EQ(objets[1].Cellules.size(), 1u);
    EXPECT_EQ(objets[1].CheminsLignes.size(), 1u);

    // The last slot is free but still holds an old object: reused, blank.
    objets[1] = ObjetPlein(11);
    objets[1].Utilise = vb::False;
    objets[1].Nom = "ancien";
    // Watches the old object's path, to show that reusing the slot frees the resources left in it.
    const std::weak_ptr<qb::GdipPath> ancien = objets[1].Chemin;
    EXPECT_EQ(object_slots::PrendreEmplacement(objets), 1);
    EXPECT_EQ(objets.size(), 2u);
    EXPECT_TRUE(objets[1].Nom.isEmpty());
    EXPECT_TRUE(objets[1].Noeuds.empty());
    EXPECT_FALSE(objets[1].Chemin);
    EXPECT_TRUE(ancien.expired());

    // A free slot that is not the last is never reused; element 0 never is.
    objets[1].Utilise = vb::False;
    objets.emplace_back().Utilise = vb::True;
    // Slot 1 is free but slot 2, the last, is in use, so the list grows and the new index is 3.
    EXPECT_EQ(object_slots::PrendreEmplacement(objets), 3);
    // Element 0 is also the last element here and was not marked as used, yet the call must go on
    // to index 1.
    std::vector<ObjetDessin> seul(1);
    EXPECT_EQ(object_slots::PrendreEmplacement(seul), 1);
}
