// Library shapes as pixel-selection outlines in picture mode, and what the
// painting state needs after the selection or one of its options changed.
#include "shape_fixture.h"

#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "filters/mask/frm_MaskFiltre.h"
#include "i18n/captions_propres.h"
#include "ui/state_shell.h"
#include "vector/mod_Selection.h"

#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using mod_Selection::Etape;
using namespace tool_modes;

// Puts the selection and brush globals of mod_Declaration into a known state around each test.
// These globals outlive the test object, so whatever a test leaves set would otherwise leak into
// the next one. The tests write the globals directly, call mod_Selection, then read the result
// back from the same globals or from the returned list of steps.
class ShapeSelectionTest : public ShapeFixture {
protected:
    void SetUp() override {
        ShapeFixture::SetUp();
        Remettre();
        // Set after Remettre, which zeroes ModeOutil; in the other order the tests would not run
        // in picture mode.
        D::ModeOutil = OutilRetouche;
    }
    void TearDown() override {
        Remettre();
        ShapeFixture::TearDown();
    }
    static void Remettre() {
        D::ModeOutil = D::SousModeOutil = 0;
        // The vector and its count are separate globals, so they are cleared together to keep them
        // in agreement.
        D::SelectionsMatricielles.clear();
        D::NombreSelectionsMatricielles = D::LimiteSelectionsMatricielles = 0;
        D::SelectionPresente = D::PremierGroupeSelections = vb::False;
        D::Option3001 = D::Option3002 = vb::False;
        D::EnregistrementSouris = D::RejeuTrace = vb::False;
        D::ModePinceau = D::TypePinceau = D::VariantePinceau2 = 0;
        D::PinceauFusion = vb::False;
    }
    // Two earlier free shapes, both active.
    static void DeuxFormes() {
        // Shapes are numbered from 1 and slot 0 stays empty, so two shapes need a vector of three
        // while the count below is 2.
        D::SelectionsMatricielles.assign(3, FormeSelection{});
        for (size_t k = 1; k <= 2; ++k) {
            D::SelectionsMatricielles[k].Chemin = std::make_shared<qb::GdipPath>();
            D::SelectionsMatricielles[k].Chemin->AddRectangle(QRectF(0, 0, 5, 5));
            D::SelectionsMatricielles[k].Active = vb::True;
        }
        D::NombreSelectionsMatricielles = 2;
    }
    int Messages() const {
        int n = 0;
        // The comparison adds 0 or 1, so dialogs of another kind in the script's log are not
        // counted.
        for (const auto& d : script.asked()) n += d.kind == qb::ScriptedDialog::Kind::MessageBox;
        return n;
    }
};

TEST_F(ShapeSelectionTest, AShapeBecomesTheOnlyActiveOutlineCentredOnThePageAtItsOwnSize) {
    // With two active shapes already there, the test can tell adding an outline from replacing the
    // active ones.
    DeuxFormes();
    // The box is stored away from the origin, at (7, 3), so the expected position below cannot
    // come from the stored coordinates.
    D::FichierFormeCourant = Ecrire("rect.vxs", Rectangle(7, 3, 100, 60), true);
    mod_Selection::ChargerFormeSelection();
    // Slot 0, the two earlier shapes and the new one make four entries for a count of 3. ASSERT
    // stops the test here because index 3 is read next.
    ASSERT_EQ(D::SelectionsMatricielles.size(), 4u);
    ASSERT_EQ(D::NombreSelectionsMatricielles, 3);
    const FormeSelection& f = D::SelectionsMatricielles[3];
    EXPECT_EQ(f.Active, vb::True);
    EXPECT_EQ(f.FormePersonnalisee, vb::True);
    ASSERT_TRUE(f.Matrice);
    EXPECT_TRUE(f.Matrice->isIdentity());
    ASSERT_TRUE(f.Chemin);
    EXPECT_EQ(f.Chemin->fillMode(), qb::FillMode::Alternate);
    // The page centre is (500, 400): 500 - 100 / 2 = 450 and 400 - 60 / 2 = 370. Width and height
    // stay as stored, so the shape is moved but not scaled.
    EXPECT_EQ(f.Chemin->toQPainterPath().boundingRect(), QRectF(450, 370, 100, 60));
    // The node buffer keeps the moved nodes.
    ASSERT_EQ(D::NoeudsForme.size(), 4u);
    EXPECT_FLOAT_EQ(D::NoeudsForme[0].Debut().X, 450);
    EXPECT_FLOAT_EQ(D::NoeudsForme[0].Debut().Y, 370);
    // Earlier shapes are switched off rather than removed, so their slots and numbers stay valid.
    for (size_t k = 1; k <= 2; ++k) EXPECT_EQ(D::SelectionsMatricielles[k].Active, vb::False) << k;
    EXPECT_EQ(D::SelectionPresente, vb::True);
    EXPECT_EQ(D::PremierGroupeSelections, vb::False);
    EXPECT_EQ(D::Option3001, vb::True);
    // Comparing the whole vector also fails if a second panel change is recorded.
    EXPECT_EQ(panneaux, std::vector<int32_t>({2}));
    EXPECT_EQ(Messages(), 0);
    EXPECT_FALSE(D::Occupe);
}

// A selection needs an inside, so the loader closes the figure although the file is marked open.
// The shape tool differs: there the figure keeps the open or closed state of its file.
TEST_F(ShapeSelectionTest, AnOpenShapeGivesAClosedOutline) {
    // Three sides of a rectangle, stored open.
    std::vector<NoeudChemin> u = Rectangle(0, 0, 100, 60);
    // The three sides left still touch all four corners, so the box remains 100 x 60 and is
    // centred at (450, 370) as for the full rectangle.
    u.pop_back();
    D::FichierFormeCourant = Ecrire("u.vxs", u, false);
    mod_Selection::ChargerFormeSelection();
    ASSERT_EQ(D::SelectionsMatricielles.size(), 2u);
    const auto figures = D::SelectionsMatricielles[1].Chemin->Figures();
    // Exactly one figure is expected: the three sides must stay joined and not be split into
    // separate pieces.
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_TRUE(figures[0].closed);
    EXPECT_EQ(D::SelectionsMatricielles[1].Chemin->toQPainterPath().boundingRect(), QRectF(450, 370, 100, 60));
}

// Same steps as the first test except for RejeuTrace. The outline is still added, and the
// difference is that Option3001 is not switched on.
TEST_F(ShapeSelectionTest, WithStrokeReplayTheOutlineDoesNotLimitPainting) {
    D::RejeuTrace = vb::True;
    D::FichierFormeCourant = Ecrire("rect.vxs", Rectangle(0, 0, 100, 60), true);
    mod_Selection::ChargerFormeSelection();
    ASSERT_EQ(D::NombreSelectionsMatricielles, 1);
    EXPECT_EQ(D::Option3001, vb::False);
}

TEST_F(ShapeSelectionTest, TheSubModesThatDrawNoSelectionIgnoreTheClick) {
    // The file is valid, so an empty result in the loop comes from the sub-mode and not from a
    // failed load.
    D::FichierFormeCourant = Ecrire("rect.vxs", Rectangle(0, 0, 100, 60), true);
    for (int32_t sousMode : {RetoucheDetourage, RetoucheEffet3D, RetoucheSeamCarving}) {
        SCOPED_TRACE(sousMode);
        D::SousModeOutil = sousMode;
        mod_Selection::ChargerFormeSelection();
        // Not even the unused slot 0 is created. As nothing may change, the passes need no reset
        // between them.
        EXPECT_TRUE(D::SelectionsMatricielles.empty());
        EXPECT_EQ(D::SelectionPresente, vb::False);
        EXPECT_TRUE(D::NoeudsForme.empty());
    }
    EXPECT_EQ(Messages(), 0);
}

// Two failures with different messages: a file that does not exist, and one that exists but does
// not hold a shape, whose message names the file. Both must leave the earlier shapes as they were.
TEST_F(ShapeSelectionTest, AMissingOrDamagedFileIsReportedAndAddsNoShape) {
    const QString abime = Fichier("abime.vxs");
    ASSERT_TRUE(WriteTestFile(abime, "pas une forme"));
    const std::pair<QString, QString> cas[] = {
        {Fichier("absent.vxs"), "#198"},
        {abime, captions_propres::Texte(captions_propres::FichierFormeRefuse).arg("abime.vxs")},
    };
    for (const auto& [chemin, message] : cas) {
        SCOPED_TRACE(chemin.toStdString());
        DeuxFormes();
        // Both flags start at the opposite of the values expected below, which shows that the
        // loader sets them even when the load fails.
        D::PremierGroupeSelections = vb::True;
        D::SelectionPresente = vb::False;
        D::FichierFormeCourant = chemin;
        // The script's log keeps growing over the two cases, so the check is for one more entry
        // than before.
        const size_t avant = script.asked().size();
        // The answer is queued before the call because the message box is asked for during it.
        script.answerMessage(vb::vbOK);
        mod_Selection::ChargerFormeSelection();
        ASSERT_EQ(script.asked().size(), avant + 1);
        EXPECT_EQ(script.asked().back().text, message);
        EXPECT_EQ(D::SelectionsMatricielles.size(), 3u);
        EXPECT_EQ(D::NombreSelectionsMatricielles, 2);
        // The earlier shapes may be switched off only once the new file has been read; otherwise a
        // failed load would leave no active outline.
        EXPECT_EQ(D::SelectionsMatricielles[1].Active, vb::True);
        // The selection is still marked as made of free shapes.
        EXPECT_EQ(D::PremierGroupeSelections, vb::False);
        EXPECT_EQ(D::SelectionPresente, vb::True);
        EXPECT_FALSE(D::Occupe);
    }
}

// The steps come back as a list and their order is part of the check: for kind 2 with variant 3,
// BitmapTravail has to come before MasquePinceau.
TEST_F(ShapeSelectionTest, WhatAnOptionChangeRebuildsBySubModeAndBrush) {
    struct Cas {
        const char* ligne;
        // These go to SousModeOutil, ModePinceau, TypePinceau and VariantePinceau2. The rows of
        // kind 0 differ by variante, those of kind 2 by variante2.
        int32_t sousMode, genre, variante, variante2;
        bool fusion;
        std::vector<Etape> etapes;
    };
    // The first two rows differ in fusion alone: with variant 6, blending gives MasquePinceau and
    // no blending gives Recomposer, so blending is decided before the variant. Kinds 3, 6 and 12
    // rebuild nothing.
    const Cas cas[] = {
        {"blend brush on", RetouchePinceau, 0, 6, 0, true, {Etape::MasquePinceau}},
        {"standard brush, variant 6", RetouchePinceau, 0, 6, 0, false, {Etape::Recomposer}},
        {"standard brush, other variant", RetouchePinceau, 0, 2, 0, false, {Etape::ClipSelection}},
        {"kind 1", RetouchePinceau, 1, 0, 0, false, {Etape::MasquePinceau}},
        {"kind 4", RetouchePinceau, 4, 0, 0, false, {Etape::MasquePinceau}},
        {"kind 8", RetouchePinceau, 8, 0, 0, false, {Etape::MasquePinceau}},
        {"kind 2, variant 3", RetouchePinceau, 2, 0, 3, false, {Etape::BitmapTravail, Etape::MasquePinceau}},
        {"kind 2, other variant", RetouchePinceau, 2, 0, 1, false, {Etape::Recomposer}},
        {"kind 5", RetouchePinceau, 5, 0, 0, false, {Etape::BitmapTravail, Etape::MasquePinceau}},
        {"kind 7", RetouchePinceau, 7, 0, 0, false, {Etape::Recomposer}},
        {"kind 11", RetouchePinceau, 11, 0, 0, false, {Etape::Recomposer}},
        {"kind 3", RetouchePinceau, 3, 0, 0, false, {}},
        {"kind 6", RetouchePinceau, 6, 0, 0, false, {}},
        {"kind 12", RetouchePinceau, 12, 0, 0, false, {}},
        {"fill", RetoucheMotif, 0, 0, 0, false, {Etape::MasquePinceau, Etape::Remplir}},
        {"filter, mask-filter window closed", RetoucheFiltre, 0, 0, 0, false, {Etape::MasquePinceau}},
        {"simple brush", RetouchePinceauSimple, 0, 0, 0, false, {Etape::MasquePinceau}},
        {"mask", RetoucheMasque, 0, 0, 0, false, {Etape::MasquePinceau}},
        {"blend tool", RetoucheMasqueFusion, 0, 0, 0, false, {Etape::MasquePinceau}},
        {"bevel", RetoucheBiseau, 0, 0, 0, false, {}},
        {"cut-out", RetoucheDetourage, 0, 0, 0, false, {}},
        {"3D effect", RetoucheEffet3D, 0, 0, 0, false, {}},
        {"blend layer", RetoucheFusion, 0, 0, 0, false, {}},
        {"selection frame", RetoucheSelection, 0, 0, 0, false, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        // Each row writes all five globals, so its result does not depend on the row before it.
        D::SousModeOutil = c.sousMode;
        D::ModePinceau = c.genre;
        D::TypePinceau = c.variante;
        D::VariantePinceau2 = c.variante2;
        D::PinceauFusion = vb::ToBool16(c.fusion);
        EXPECT_EQ(mod_Selection::EtapesTerminerSelection(), c.etapes);
    }
    // While the mask-filter window is open the filter keeps the mask it edits.
    D::SousModeOutil = RetoucheFiltre;
    // Constructing the window is enough for it to count as open, without showing it. Deleting it
    // must bring the mask step back, which the last check confirms.
    auto* fenetre = new frm_MaskFiltre(nullptr);
    EXPECT_TRUE(mod_Selection::EtapesTerminerSelection().empty());
    delete fenetre;
    EXPECT_EQ(mod_Selection::EtapesTerminerSelection(), std::vector<Etape>({Etape::MasquePinceau}));
}

// The answers differ from those after an option change: kind 5 gives RafraichirCopie here instead
// of BitmapTravail and MasquePinceau, and kind 6 gives PreparerTampon instead of nothing.
TEST_F(ShapeSelectionTest, WhatANewOutlineRebuildsByBrush) {
    struct Cas {
        const char* ligne;
        int32_t genre, variante, variante2;
        bool fusion;
        std::vector<Etape> etapes;
    };
    // Blending decides for variant 0: CopierPixels with it, no step without it. Variant 6 without
    // blending gives Recomposer, as it does after an option change.
    const Cas cas[] = {
        {"standard brush, variant 0 blending", 0, 0, 0, true, {Etape::CopierPixels}},
        {"standard brush, variant 5 blending", 0, 5, 0, true, {Etape::CopierPixels}},
        {"standard brush, variant 0", 0, 0, 0, false, {}},
        {"standard brush, variant 6", 0, 6, 0, false, {Etape::Recomposer}},
        {"kind 2, variant 3", 2, 0, 3, false, {Etape::BitmapTravail}},
        {"kind 2, variant 0", 2, 0, 0, false, {Etape::ImageBlanche}},
        {"kind 5", 5, 0, 0, false, {Etape::RafraichirCopie}},
        {"kind 6", 6, 0, 0, false, {Etape::PreparerTampon}},
        {"kind 7", 7, 0, 0, false, {Etape::Recomposer}},
        {"kind 10", 10, 0, 0, false, {Etape::CopierPixels, Etape::ImageBlanche}},
        {"kind 3", 3, 0, 0, false, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        // SousModeOutil is not set here and keeps the 0 from Remettre; the rows vary the brush
        // fields alone.
        D::ModePinceau = c.genre;
        D::TypePinceau = c.variante;
        D::VariantePinceau2 = c.variante2;
        D::PinceauFusion = vb::ToBool16(c.fusion);
        EXPECT_EQ(mod_Selection::EtapesPinceau(), c.etapes);
    }
}

} // namespace
