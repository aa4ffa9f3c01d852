// The command-state table: what each row shows, enables and ticks for a
// given state, and its use by the main window's refresh.
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/commands.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_system.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "platform/command_bars.h"
#include "platform/vb_numbers.h"
#include "ui/command_rules.h"
#include "ui/frm_SVG.h"
#include "ui/state_containers.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
// Flags follow the Visual Basic convention, where True is -1. A flag holding 1 is therefore
// nonzero yet not equal to T, and several cases below set 1 on purpose to show that a row tests
// for True itself.
constexpr vb::Bool16 T = vb::True;

// Every variable a case below sets, back to the state of a fresh drawing.
void EtatDeDepart() {
    // Mode 0 is the selection tool: the case for id 2000 sets nothing and still expects its tick.
    D::ModeOutil = D::SousModeOutil = D::FamilleFiltre = D::FiltreCourant = D::ModePinceau = 0;
    D::RetoucheActive = vb::False;
    D::FiltreEffet = D::FiltreFlou = D::TypePinceau = 0;
    // Slot 0 is a placeholder and objects are numbered from 1, so a table of one entry is an empty
    // page and ObjetCourant 0 means no current object.
    D::Objets.assign(1, ObjetDessin{});
    D::ObjetCourant = 0;
    D::IndexDernierObjet = 0;
    D::MultiSelection = vb::False;
    D::VisionneusePDFOuverte = vb::False;
    D::PagePDFCourante = D::NombrePagesPDF = 0;
    // Indexed by page number, like the object table, so the single entry stands for no page at
    // all.
    D::PagesPDFSelection.assign(1, vb::False);
    D::TypeOmbre = D::TailleMaxImage = D::ModeCalligraphie = 0;
    D::AnnulerPossible = D::RetablirPossible = D::AnnulerTextePossible = D::RetablirTextePossible = vb::False;
    D::AnnulerImagePossible = D::RetablirImagePossible = D::AnnulerPinceauPossible = D::RetablirPinceauPossible = vb::False;
    D::ApercuMotif = D::MasquePresent = D::FiltreMasqueOuvert = D::MasqueVisible = vb::False;
    // Same layout as Objets: one entry means that no object has been copied.
    D::ObjetsCopies.assign(1, ObjetDessin{});
    // This flag is inverted: True means there is nothing on the system clipboard. Cases that want
    // a full one set it to 0.
    D::PressePapierEstVide = T;
    D::CouleurCopieeValide = vb::False;
    D::Preferences.TipRepereMasque = vb::False;
    D::Option3001 = D::BasculeMainLevee = D::Option3145 = D::Option3912 = vb::False;
    D::WindowsVistaOuPlus = true; // as the start-up finds it on the systems the program runs on
    D::AttenuationEnAttente = D::TraitAValider = vb::False;
    D::GenreEnveloppe = 0;
    D::ModeUnion = vb::False;
    D::ChoixListe3103 = 0;
    D::TextureRepetee = D::ImageMasqueChargee = D::EditionMasque = D::EditionFusion = vb::False;
    D::ModeRemplissage = D::TypeRemplissage = 0;
    D::LimiterAuContour = vb::False;
    D::OptionsTransformation = {false, false};
    D::DeformerTexte = vb::False;
    D::TypeFusion = D::ModePinceauFusion = 0;
    D::PinceauFusion = vb::False;
    D::QualiteComposition = 0;
    D::BordureTableau10743 = D::BordureTableau10743Actif = vb::False;
    D::OngletSortie = 0;
    // Page 1 of 1. A case that raises only NombrePages is therefore on the first page.
    D::NombrePages = D::PageCourante = 1;
}

// Objects 1 to n; the current one gets the kind, fill kind and transparency mode.
void Objets(int n, int courant, int genre = 1, int remplissage = 0, int transparence = 0) {
    // One slot more than the objects asked for, because slot 0 is not an object. Objets(3, 2)
    // gives slots 0 to 3, with 2 current and 3 last. courant must not exceed n, or the writes
    // below fall outside the table.
    D::Objets.assign(size_t(n) + 1, ObjetDessin{});
    D::ObjetCourant = courant;
    // Set by hand because Verifier evaluates rows directly. In the tests that go through the
    // window, the refresh works this bound out again from the table.
    D::IndexDernierObjet = n;
    // With courant 0 the kinds passed in are ignored and the placeholder slot stays blank.
    if (courant > 0) {
        D::Objets[size_t(courant)].TypeObjet = uint8_t(genre);
        D::Objets[size_t(courant)].TypeRemplissage = uint8_t(remplissage);
        D::Objets[size_t(courant)].ModeTransparence = uint8_t(transparence);
    }
}

// Puts the program in mode 18 with a sub-mode and a brush. It leaves the objects and
// RetoucheActive alone, so it can follow Objets in a case, and a case that needs the picture ready
// must set that flag itself. Without a second argument the brush goes back to 0.
void Retouche(int sous, int pinceau = 0) {
    D::ModeOutil = 18;
    D::SousModeOutil = sous;
    D::ModePinceau = pinceau;
}

// Clears the page ticks as it opens the viewer, so a case must set its ticks after calling this,
// not before. The table gets pages + 1 entries so that it can be indexed by page number.
void PDF(int page, int pages) {
    D::VisionneusePDFOuverte = T;
    D::PagePDFCourante = page;
    D::NombrePagesPDF = pages;
    D::PagesPDFSelection.assign(size_t(pages) + 1, vb::False);
}

// The value is compared like any other, so _ is an expectation and not a gap: a row that starts to
// assign a property marked _ makes its case fail.
constexpr int8_t _ = -1; // not assigned by the row

// One line of a test table: a state, a command id and the three properties expected from its row.
struct Cas {
    // Only used in the failure messages. Several cases may share a label, which is why the id is
    // printed beside it.
    const char* quoi;
    // Runs on top of the starting state, so it sets only what differs from it. Being a
    // std::function, it accepts the capturing lambdas that build on one another further down.
    std::function<void()> etat;
    int32_t id;
    // 1 or 0 for a value the row must give, _ for a property it must leave alone.
    int8_t visible, enabled, checked;
};

// Evaluates the table without any window or control: each case finds the row of its id, computes
// the state and compares all three properties.
void Verifier(const std::vector<Cas>& cas) {
    for (const Cas& c : cas) {
        // The state lives in global variables, so each case starts from a full reset and the order
        // of the cases does not matter.
        EtatDeDepart();
        c.etat();
        const command_rules::Ligne* ligne = command_rules::Trouver(c.id);
        // A missing row ends the table here, since the pointer is dereferenced just below. The
        // EXPECT lines let the other cases go on, so one run can report several wrong rows.
        ASSERT_NE(ligne, nullptr) << c.quoi << " " << c.id;
        const command_rules::Etat e = command_rules::Evaluer(*ligne, c.id);
        EXPECT_EQ(e.visible, c.visible) << c.quoi << ", id " << c.id << ": visible";
        EXPECT_EQ(e.enabled, c.enabled) << c.quoi << ", id " << c.id << ": enabled";
        EXPECT_EQ(e.checked, c.checked) << c.quoi << ", id " << c.id << ": checked";
    }
    // Keeps the last case's globals from reaching the next test.
    EtatDeDepart();
}

// Visibility and enabling are computed apart: with the viewer closed on page 3 of 5, id 201 is
// hidden yet enabled. On page 1 of 5 ids 201 and 202 are disabled and 203 and 204 enabled; on page
// 5 of 5 id 202 comes on and 203 goes off. The tick of 230 is read at the current page, so a tick
// on page 2 does not show on page 3, and page 9 with only six entries must give 0 rather than read
// past the table.
TEST(CommandRulesTest, PdfViewerShadowFileAndEditCommands) {
    // The shadow tick follows TypeOmbre in whatever mode, while mode 17 decides visibility: kind 1
    // ticks 301 and not 300, even when 301 is hidden. A texture limit of 3 ticks both 1063 and
    // 1059. Id 1106 needs objects on the page but no current one, as Objets(3, 0) shows. Id 1123
    // needs a copied colour and an unlocked object.
    Verifier({
        {"viewer closed", [] {}, 200, 0, _, _},
        {"viewer closed", [] { D::PagePDFCourante = 3; D::NombrePagesPDF = 5; }, 201, 0, 1, _},
        {"viewer closed", [] {}, 204, 0, 0, _},
        {"page 1 of 5", [] { PDF(1, 5); }, 201, 1, 0, _},
        {"page 1 of 5", [] { PDF(1, 5); }, 202, 1, 0, _},
        {"page 1 of 5", [] { PDF(1, 5); }, 203, 1, 1, _},
        {"page 1 of 5", [] { PDF(1, 5); }, 204, 1, 1, _},
        {"page 5 of 5", [] { PDF(5, 5); }, 202, 1, 1, _},
        {"page 5 of 5", [] { PDF(5, 5); }, 203, 1, 0, _},
        {"page 2 ticked", [] { PDF(2, 5); D::PagesPDFSelection[2] = T; }, 230, 0, _, 1},
        {"page 3 not ticked", [] { PDF(3, 5); D::PagesPDFSelection[2] = T; }, 230, 0, _, 0},
        {"page past the ticks", [] { PDF(2, 5); D::PagePDFCourante = 9; }, 230, 0, _, 0},
        {"shadow kind 1", [] { D::ModeOutil = 17; D::TypeOmbre = 1; }, 301, 1, _, 1},
        {"shadow kind 1", [] { D::ModeOutil = 17; D::TypeOmbre = 1; }, 300, 1, _, 0},
        {"not the shadow tool", [] { D::TypeOmbre = 1; }, 301, 0, _, 1},
        {"texture limit 3", [] { D::TailleMaxImage = 3; }, 1063, _, _, 1},
        {"texture limit 3", [] { D::TailleMaxImage = 3; }, 1059, _, _, 1},
        {"no texture limit", [] {}, 1059, _, _, 0},
        // Paste: text mode pastes with both clipboards empty; glyphs and envelopes never.
        {"text mode, clipboards empty", [] { D::ModeOutil = 11; }, 1105, _, 1, _},
        {"glyphs, objects copied", [] { D::ModeOutil = 15; D::ObjetsCopies.resize(3); }, 1105, _, 0, _},
        {"envelope, system clipboard full", [] { D::ModeOutil = 16; D::PressePapierEstVide = 0; }, 1105, _, 0, _},
        {"system clipboard full", [] { D::PressePapierEstVide = 0; }, 1105, _, 1, _},
        {"nothing to paste", [] {}, 1105, _, 0, _},
        {"empty page", [] {}, 1106, _, 0, _},
        {"three objects", [] { Objets(3, 0); }, 1106, _, 1, _},
        {"glyphs, three objects", [] { Objets(3, 0); D::ModeOutil = 15; }, 1109, _, 0, _},
        {"colour copied", [] { Objets(1, 1); D::CouleurCopieeValide = T; }, 1123, _, 1, _},
        {"colour copied, object locked", [] { Objets(1, 1); D::Objets[1].Verrouille = T; D::CouleurCopieeValide = T; }, 1123, _, 0, _},
        {"colour flag 1, not True", [] { Objets(1, 1); D::CouleurCopieeValide = 1; }, 1123, _, 0, _},
        {"two pages, on the first", [] { D::NombrePages = 2; }, 1154, _, 0, _},
        {"two pages, on the first", [] { D::NombrePages = 2; }, 1155, _, 1, _},
    });
}

// Which flag counts depends on the mode. Mode 11 reads the text flags, mode 18 the brush flags in
// sub-mode 1 and the picture flags in sub-mode 3, and plain drawing the general ones. Sub-mode 6
// stays disabled although the picture flag is set, so that flag is not a fallback for the whole of
// mode 18.
TEST(CommandRulesTest, UndoAndRedoFollowTheStoreOfTheMode) {
    // An open mask panel blocks undo for the picture store but not for the brush store. The
    // publication view and the PDF viewer hide the commands without changing how enabling is
    // computed: in mode 19 id 1101 is hidden and still enabled.
    Verifier({
        {"drawing, can undo", [] { D::AnnulerPossible = T; }, 1101, 1, 1, _},
        {"drawing, cannot redo", [] { D::AnnulerPossible = T; }, 1102, 1, 0, _},
        {"publication view", [] { D::ModeOutil = 19; D::AnnulerPossible = T; }, 1101, 0, 1, _},
        {"PDF shown", [] { PDF(1, 2); D::AnnulerPossible = T; }, 1102, 0, 0, _},
        {"calligraphy pen 2", [] { D::ModeOutil = 9; D::ModeCalligraphie = 2; D::AnnulerPossible = T; }, 1101, 1, 0, _},
        {"calligraphy pen 1", [] { D::ModeOutil = 9; D::ModeCalligraphie = 1; D::AnnulerPossible = T; }, 1101, 1, 1, _},
        {"text store", [] { D::ModeOutil = 11; D::RetablirTextePossible = T; }, 1102, 1, 1, _},
        {"brush store only", [] { Retouche(1); D::AnnulerImagePossible = T; }, 1101, 1, 0, _},
        {"brush store", [] { Retouche(1); D::AnnulerPinceauPossible = T; }, 1101, 1, 1, _},
        {"brush store, flag 1 not True", [] { Retouche(1); D::AnnulerPinceauPossible = 1; }, 1101, 1, 0, _},
        {"picture store in sub-mode 6", [] { Retouche(6); D::AnnulerImagePossible = T; }, 1101, 1, 0, _},
        {"picture store, mask panel open", [] { Retouche(3); D::AnnulerImagePossible = T; D::FiltreMasqueOuvert = T; }, 1101, 1, 0, _},
        {"picture store", [] { Retouche(3); D::AnnulerImagePossible = T; }, 1101, 1, 1, _},
        {"brush store, mask panel open", [] { Retouche(1); D::AnnulerPinceauPossible = T; D::FiltreMasqueOuvert = T; }, 1101, 1, 1, _},
    });
}

// Two groups of ids count up from a base. Fill kinds start at 1411, so kind 8 ticks 1419;
// transparency modes start at 1421, so mode 2 ticks 1423 and mode 4 ticks 1425. With no current
// object both groups tick their first id and are disabled. A texture fill or a picture keeps the
// transparency tick but disables the command.
TEST(CommandRulesTest, ViewLayerFillObjectTextAndToolCommands) {
    // For the union ids, mode 10 shows 1521 but disables it, and an envelope kind hides 1522. Id
    // 2019 stays ticked in mode 17 while a multiple selection disables it, so a tick does not
    // imply that the command can be used.
    Verifier({
        {"guide tip masked", [] { D::Preferences.TipRepereMasque = T; }, 1223, 0, _, _},
        {"guide tip shown", [] {}, 1223, 1, _, _},
        {"path mode", [] { D::ModeOutil = 1; }, 1399, 1, _, _},
        {"3D handles", [] { Retouche(7); D::Option3001 = T; }, 1399, 0, _, _},
        {"cut-out", [] { Retouche(6); }, 1399, 1, _, _},
        {"filter, option off", [] { Retouche(3); }, 1399, 0, _, _},
        {"no current object", [] { Objets(2, 0); }, 1401, _, 0, _},
        {"no current object", [] { Objets(2, 0); }, 1411, _, 0, 1},
        {"no current object", [] { Objets(2, 0); }, 1421, _, 0, 1},
        {"fill kind 0", [] { Objets(2, 2); }, 1411, _, 1, 1},
        {"fill kind 8", [] { Objets(2, 2, 1, 8); }, 1419, _, 1, 1},
        {"fill kind 8", [] { Objets(2, 2, 1, 8); }, 1411, _, 1, 0},
        {"texture fill, gradient 2", [] { Objets(1, 1, 1, 6, 2); }, 1423, _, 0, 1},
        {"picture, gradient 4", [] { Objets(1, 1, 10, 0, 4); }, 1425, _, 0, 1},
        // The chooser is kept out of picture editing, unlike the picture's other commands.
        {"picture, selection tool", [] { Objets(1, 1, 10); }, 1516, _, 1, _},
        {"picture being edited", [] { Objets(1, 1, 10); Retouche(1); }, 1516, _, 0, _},
        {"picture being edited", [] { Objets(1, 1, 10); Retouche(1); }, 1515, _, 1, _},
        {"picture, text mode", [] { Objets(1, 1, 10); D::ModeOutil = 11; }, 1516, _, 0, _},
        {"Bezier pen, no union option", [] { D::ModeOutil = 10; }, 1521, 1, 0, 0},
        {"Bezier pen in envelope", [] { D::ModeOutil = 10; D::GenreEnveloppe = 1; }, 1522, 0, 0, 0},
        {"rectangle, union", [] { D::ModeOutil = 3; D::ModeUnion = T; }, 1521, 1, 1, 1},
        {"table mode", [] { D::ModeOutil = 12; }, 1630, 1, _, 1},
        {"selection tool", [] {}, 2000, _, _, 1},
        {"shape tool", [] { D::ModeOutil = 6; }, 2030, _, _, 1},
        {"several selected", [] { Objets(2, 1); D::MultiSelection = T; D::ModeOutil = 17; }, 2019, _, 0, 1},
        {"one selected", [] { Objets(2, 1); }, 2019, _, 1, 0},
    });
}

// Most of these rows depend on several variables at once, so the cases come in pairs that change
// one of them and show which way the row turns.
TEST(CommandRulesTest, PictureModeBrushFillFilterAndMaskCommands) {
    // Mode 18, sub-mode 3, filter 6: the common ground of the filter cases.
    auto filtre6 = [] {
        Retouche(3);
        D::FiltreCourant = 6;
    };
    // The same filter with its mask panel open. Ids 3530, 3502 and 3585, shown for the plain
    // filter, must all go, and 3571 must appear. MasqueVisible alone does not bring 3571 up.
    auto panneauMasque = [filtre6] {
        filtre6();
        D::FiltreMasqueOuvert = T;
    };
    // Fill mode 3 in sub-mode 2, where 3923 is offered and 3920, seen with the blend layer, is
    // not.
    auto remplissageMasque = [] {
        Retouche(2);
        D::ModeRemplissage = 3;
    };
    // The list value picks one set of options: on 3 it shows 3105 and hides 110, on 2 it shows 110
    // and hides 3107. Sub-mode 9 is enough to show 3920 and 3925 even outside mode 18, but 3926
    // needs mode 18 as well. ApercuMotif must be True itself, since 1 leaves 3912 hidden. While a
    // mask is edited, fill mode 3 keeps the tick of 3704 but disables it.
    Verifier({
        {"filter 6", filtre6, 3530, 1, _, _},
        {"filter 6", filtre6, 3544, 1, _, _},
        {"filter 6", filtre6, 3502, 1, _, _},
        {"filter 6, no detail layers", [filtre6] { filtre6(); D::WindowsVistaOuPlus = false; }, 3585, 0, _, _},
        {"filter 6, detail layers", filtre6, 3586, 1, _, _},
        {"filter 6, detail layers", filtre6, 3585, 1, _, _},
        {"filter 6, mask panel", panneauMasque, 3530, 0, _, _},
        {"filter 6, mask panel", panneauMasque, 3502, 0, _, _},
        {"filter 6, mask panel", panneauMasque, 3585, 0, _, _},
        {"filter 6, mask panel", panneauMasque, 3571, 1, _, 0},
        {"filter 6, mask shown", [filtre6] { filtre6(); D::MasqueVisible = T; }, 3571, 0, _, 0},
        {"list on 3", [] { Retouche(1, 1); D::ChoixListe3103 = 3; }, 3105, 1, _, 0},
        {"list on 3", [] { Retouche(1, 1); D::ChoixListe3103 = 3; }, 110, 0, _, 0},
        {"list on 2", [] { Retouche(1, 1); D::ChoixListe3103 = 2; }, 110, 1, _, 0},
        {"list on 2", [] { Retouche(1, 1); D::ChoixListe3103 = 2; }, 3107, 0, _, 0},
        {"blend layer outside mode 18", [] { D::SousModeOutil = 9; }, 3920, 1, _, _},
        {"blend layer outside mode 18, stretch on from the start", [] { D::SousModeOutil = 9; }, 3925, 1, _, 1},
        {"blend layer outside mode 18", [] { D::SousModeOutil = 9; }, 3926, 0, _, 0},
        {"blend layer", [] { Retouche(9); }, 3926, 1, _, 0},
        {"mask fill", remplissageMasque, 3923, 1, _, 0},
        {"mask fill", remplissageMasque, 3920, 0, _, _},
        {"mask fill, repeated, black ground on from the start", [remplissageMasque] { remplissageMasque(); D::TextureRepetee = T; }, 3924, 0, _, 1},
        {"mask fill, picture loaded, stretch on from the start", [remplissageMasque] { remplissageMasque(); D::ImageMasqueChargee = T; }, 3925, 0, _, 1},
        {"mask edited", [] { D::EditionMasque = T; }, 3907, 1, 1, 0},
        {"mask edited", [] { D::EditionMasque = T; }, 3908, 0, 0, 0},
        {"nothing edited", [] {}, 3907, 0, 1, 0},
        {"nothing edited", [] {}, 3909, 1, 0, 0},
        // The pixel tools are offered once the picture is ready for retouching.
        {"picture ready", [] { Retouche(1); D::RetoucheActive = T; }, 3903, _, 1, 0},
        {"picture ready", [] { Retouche(1); D::RetoucheActive = T; }, 3901, _, 1, 1},
        {"picture ready", [] { Retouche(1); D::RetoucheActive = T; }, 3909, 1, 1, 0},
        {"picture ready", [] { Retouche(1); D::RetoucheActive = T; }, 2016, _, 1, 0},
        {"picture ready", [] { Retouche(1); D::RetoucheActive = T; }, 2051, _, 1, _},
        {"picture ready, 3D effect", [] { Retouche(7); D::RetoucheActive = T; }, 2051, _, 0, _},
        {"picture not ready", [] { Retouche(1); }, 3903, _, 0, 0},
        {"picture not ready", [] { Retouche(1); }, 2016, _, 0, 0},
        {"clip flag", [] { Retouche(1); D::LimiterAuContour = T; }, 3010, 0, _, 1},
        {"hidden option", [] { Retouche(1); D::Option3145 = T; }, 3145, 0, _, 1},
        {"brush 5", [] { Retouche(1, 5); D::Option3001 = T; }, 3001, 1, 0, 1},
        {"cut-out", [] { Retouche(6); }, 3001, 0, 1, 0},
        {"stroke to validate", [] { Retouche(1); D::TraitAValider = T; }, 3151, 1, _, _},
        {"no stroke to validate", [] { Retouche(1); }, 3151, 0, _, _},
        // Validation waits for the fade released below 100, not for the stroke's end.
        {"fade pending", [] { Retouche(1, 3); D::AttenuationEnAttente = T; D::TraitAValider = vb::False; }, 3152, 1, _, _},
        {"stroke ended, fade untouched", [] { Retouche(1, 3); D::AttenuationEnAttente = vb::False; D::TraitAValider = T; }, 3152, 0, _, _},
        {"fade pending, clone stamp", [] { Retouche(1, 5); D::AttenuationEnAttente = T; }, 3152, 0, _, _},
        {"pattern preview 1", [] { Retouche(1, 1); D::ApercuMotif = 1; }, 3912, 0, _, 0},
        {"pattern preview True", [] { Retouche(1, 1); D::ApercuMotif = T; }, 3912, 1, _, 0},
        {"fill mode 3 while a mask is edited", [] { D::ModeRemplissage = 3; D::EditionMasque = T; }, 3704, _, 0, 1},
    });
}

// Each transformation option has its own tick: {true, false} ticks 4022 and not 4023, and without
// a current object neither is ticked whatever the options say. Id 4024 is enabled for kinds 6 and
// 10 or a multiple selection; a plain shape stays disabled and unticked even with DeformerTexte
// set.
TEST(CommandRulesTest, TransformOutputTableBlendAndChoiceCommands) {
    // Id 6303 is on when the current object is the last, 3 of 3, and 6304 is off for 2 of 3. The
    // blend brush ids need PinceauFusion before their mode counts: with it off neither 42201 nor
    // 42202 is ticked, with it on mode 1 ticks 42202 alone. Two pages instead of one turn 25102
    // off although the output tab is the same.
    Verifier({
        {"no current object", [] { D::OptionsTransformation = {true, true}; }, 4022, 1, 0, 0},
        {"no current object", [] { D::OptionsTransformation = {true, true}; }, 4023, 1, 0, 0},
        {"current object", [] { Objets(1, 1); D::OptionsTransformation = {true, false}; }, 4022, 1, 1, 1},
        {"current object", [] { Objets(1, 1); D::OptionsTransformation = {true, false}; }, 4023, 1, 1, 0},
        {"PDF shown", [] { Objets(1, 1); PDF(1, 1); }, 4022, 0, 1, 0},
        {"text object", [] { Objets(1, 1, 6); D::DeformerTexte = T; }, 4024, 1, 1, 1},
        {"picture", [] { Objets(1, 1, 10); }, 4024, 1, 1, 0},
        {"plain shape", [] { Objets(1, 1, 1); D::DeformerTexte = T; }, 4024, 1, 0, 0},
        {"several selected", [] { Objets(2, 1); D::MultiSelection = T; }, 4024, 1, 1, 0},
        {"last object current", [] { Objets(3, 3); D::ModeOutil = 10; }, 6303, 1, 1, 1},
        {"not the last", [] { Objets(3, 2); D::ModeOutil = 10; }, 6304, 1, 0, 0},
        {"fill kind 0", [] { Objets(1, 1, 1, 0); D::ModeOutil = 13; }, 9120, 0, _, _},
        {"fill kind 3", [] { Objets(1, 1, 1, 3); D::ModeOutil = 13; }, 9131, 1, _, _},
        {"fill kind 6", [] { Objets(1, 1, 1, 6); D::ModeOutil = 13; }, 9121, 0, _, _},
        {"no print preview", [] {}, 25914, _, 0, _},
        {"no print preview", [] {}, 25917, _, 0, _},
        {"no print preview", [] {}, 259925, _, _, 0},
        {"blend type set, outside mode 18", [] { D::SousModeOutil = 10; D::TypeFusion = 2; }, 30302, 1, _, _},
        {"blend type set, mask edited", [] { D::SousModeOutil = 10; D::TypeFusion = 2; D::EditionMasque = T; }, 30302, 0, _, _},
        {"blend brush off", [] { D::ModePinceauFusion = 1; }, 42202, _, _, 0},
        {"blend brush off", [] {}, 42201, _, _, 0},
        {"blend brush on, mode 1", [] { D::PinceauFusion = T; D::ModePinceauFusion = 1; }, 42202, _, _, 1},
        {"blend brush on, mode 1", [] { D::PinceauFusion = T; D::ModePinceauFusion = 1; }, 42201, _, _, 0},
        {"right brush, blend off", [] { Retouche(1, 0); }, 42250, 0, _, _},
        {"right brush, blend on", [] { Retouche(1, 0); D::PinceauFusion = T; }, 42251, 1, _, _},
        {"right brush, blend on, mode 1", [] { Retouche(1, 0); D::PinceauFusion = T; D::ModePinceauFusion = 1; }, 42250, 0, _, _},
        {"blend view, type 4", [] { Retouche(10); D::TypeFusion = 4; }, 42120, 1, _, 1},
        {"effect 6", [] { D::FamilleFiltre = 7; D::FiltreEffet = 6; }, 40065, _, _, 1},
        {"effect 6", [] { D::FamilleFiltre = 7; D::FiltreEffet = 6; }, 40066, _, _, 0},
        {"high quality", [] { D::QualiteComposition = 1; }, 12001, _, _, 1},
        {"high quality", [] { D::QualiteComposition = 1; }, 12002, _, _, 0},
        {"border may change", [] { D::BordureTableau10743Actif = T; }, 10743, _, 1, 0},
        {"publication of one page", [] { D::OngletSortie = 4; }, 25101, _, 1, 1},
        {"publication of two pages", [] { D::OngletSortie = 4; D::NombrePages = 2; }, 25102, _, 0, 0},
    });
}

// Some of these ids sit right beside ids that do have a row, such as 2020 after 2019 and 3104
// before 3105. The lookup must return null for such gaps and not the neighbour's row.
TEST(CommandRulesTest, IdsWithoutARowHaveNone) {
    for (int32_t id : {102, 1005, 2020, 3003, 3104, 3606, 4007, 10601, 42100}) EXPECT_EQ(command_rules::Trouver(id), nullptr) << id;
}

// Through the main window's refresh: the rows are registered, an id without
// a row keeps its state, and 6303 compares with the bound of this refresh.
class CommandRulesRefreshTest : public ::testing::Test {
protected:
    void SetUp() override {
        EtatDeDepart();
        // The refresh can only use rows that have been registered, so this comes before any call
        // to CommandBars_Update.
        command_rules::Enregistrer();
        // A control has to belong to a group, so the fixture builds one tab with one group for the
        // tests to fill.
        group = window.CommandBars->InsertTab(0, 1, "Dessin")->AddGroup("G");
    }
    // Runs before the window member is destroyed, so the window goes away with the globals already
    // reset.
    void TearDown() override { EtatDeDepart(); }
    // The id is what ties the button to its row. The caption plays no part in these tests.
    qb::CommandBarControl* Controle(int32_t id) { return group->Add(qb::ControlType::Button, id, "C"); }

    frm_SVG window;
    // Set in SetUp and never deleted here.
    qb::CommandBar* group = nullptr;
};

// The same facts as the table cases for page 1 of 5, this time read from real controls after a
// refresh.
TEST_F(CommandRulesRefreshTest, ThePdfPageButtonsOnTheFirstPage) {
    PDF(1, 5);
    for (int32_t id : {201, 202, 203, 204}) {
        qb::CommandBarControl* c = Controle(id);
        window.CommandBars_Update(*c);
        EXPECT_TRUE(c->Visible()) << id;
        // On the first page 201 and 202 are off, 203 and 204 on, which the comparison with 203
        // sums up.
        EXPECT_EQ(c->Enabled(), id >= 203) << id;
    }
}

TEST_F(CommandRulesRefreshTest, AnIdWithoutARowKeepsItsState) {
    qb::CommandBarControl* c = Controle(4007);
    // Hidden and ticked is the state to preserve. It is set once, before the loop, so a write
    // during one of the three refreshes would still be seen in the later ones.
    c->SetVisible(false);
    c->SetChecked(true);
    // Three different tool modes, so that a rule depending on the mode would have a chance to show
    // itself.
    for (int mode : {0, 10, 18}) {
        D::ModeOutil = mode;
        window.CommandBars_Update(*c);
        EXPECT_FALSE(c->Visible());
        EXPECT_TRUE(c->Checked());
    }
}

TEST_F(CommandRulesRefreshTest, TheLastObjectFollowsTheBoundOfEachRefresh) {
    qb::CommandBarControl* c = Controle(6303);
    D::ModeOutil = 10;
    // Slots 0 to 2, with object 2 both current and last, so 6303 is enabled at first.
    Objets(2, 2);
    window.CommandBars_Update(*c);
    EXPECT_TRUE(c->Enabled());
    D::Objets.resize(4); // two objects appended; the current one is no longer the last
    // The test has changed only the table since the last refresh. The bound of 3 must therefore
    // come from the refresh itself, which derives it from the four slots before the row compares
    // it with the current object, still 2.
    window.CommandBars_Update(*c);
    EXPECT_EQ(D::IndexDernierObjet, 3);
    EXPECT_FALSE(c->Enabled());
}

TEST_F(CommandRulesRefreshTest, ARowWritesOnlyItsOwnProperties) {
    qb::CommandBarControl* c = Controle(1411); // enabled and checked, visibility untouched
    // Hidden beforehand, so that a row writing visibility by mistake would be noticed.
    c->SetVisible(false);
    // The object has fill kind 0, the kind that 1411 stands for, hence both the enabling and the
    // tick below.
    Objets(1, 1);
    window.CommandBars_Update(*c);
    EXPECT_FALSE(c->Visible());
    EXPECT_TRUE(c->Enabled());
    EXPECT_TRUE(c->Checked());
}

} // namespace
