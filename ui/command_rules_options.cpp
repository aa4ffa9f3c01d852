// State rows of the transformation and object options, the vector-mode
// groups, the tables, the output panels and print preview, the masks and
// blend layers, and the filter, brush, cut-out and blend choices.
#include "canvas/input/state_input.h"
#include "core/state_preferences.h"
#include "core/state_system.h"
#include "document/command_ids.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "document/state_undo.h"
#include "pages/print_preview.h"
#include "ui/command_predicates.h"
#include "ui/command_rules.h"
#include "document/state_retouche.h"

namespace command_rules {

using namespace command_predicates;

namespace {

// Compares the variant number only. The number has a meaning for brush family 0, so the users of
// this test pair it with Pinceau(0).
bool Variante0(int32_t v) { return D::TypePinceau == v; }
// Serves for any pixel sub-mode, not only the brush one: the selection, bevel, 3D effect and
// cut-out rows use it too. Both halves are needed because the sub-mode is a separate variable that
// Sous compares without looking at the tool mode.
bool Brosse(int32_t s) { return Retouche() && Sous(s); }
// GenreEnveloppe counts only in the Bezier and freehand modes; a non-zero value in another mode
// has no effect here.
bool FormesEnveloppe() { return ModeFormes() && Enveloppe(); }
// Shows 4030 and 4031. The second returns MarquerExtremites as its visibility, so it appears only
// when the option that 4030 ticks is on.
bool CheminOuEnveloppe() { return FormesEnveloppe() || Mode(OutilTransformation) || Mode(OutilChemin); }
// Adds the closed PDF viewer to a row's own condition. The argument is evaluated by the caller, so
// each row can pass a different set of modes.
bool SelectionHorsPDF(bool montre) { return montre && !PDF(); }
// Construction type 1 is the one that command 1532 ticks in the document rows. Both 4006 and 40068
// are shown by this test.
bool ArcBezier() { return D::TypeConstructionBezier == 1 && Mode(OutilBezier); }
// Stricter than CalqueEdite, which accepts any non-zero value: a flag holding 1 counts as editing
// there but not here. Row 30320 uses it to choose its condition: while editing, a stored image is
// enough; otherwise the context menu must be open as well.
bool EditionEgalVrai() { return EgalVrai(D::EditionFusion) || EgalVrai(D::EditionMasque); }
// Variants in Lab of the blend types that have no second option.
bool FusionLabSombreOuClair() {
    // A Lab flag counts only together with its own blend type, 2 for darken and 3 for lighten, so
    // a flag left at 1 has no effect once another type is chosen. When true, 42140, 42141 and
    // 42151 are hidden; 42151 also has a third case of its own, type 1 with FusionIncrustationLab
    // at 1.
    return (D::FusionObscurcirLab == 1 && D::TypeFusion == 2) || (D::FusionEclaircirLab == 1 && D::TypeFusion == 3);
}
// Where the blend brush options may show: brush family 0, variant 0 or 5 (the ones 41020 and 41025
// tick), brush sub-mode, and no blend layer or mask being edited.
bool PinceauFusionPossible() {
    // PinceauFusion is left out on purpose of this test: the rows return it as their value, so
    // 42250 to 42252 stay hidden while it is 0. 42250 and 42251 also need ModePinceauFusion at 0,
    // which 42252 does not.
    return (Variante0(0) || Variante0(5)) && Pinceau(0) && Brosse(RetouchePinceau) && !CalqueEdite();
}

// Enabled of 4024 and 4025: any non-zero part of the current object's state enables.
int32_t DeformationPossible() {
    // The bitwise OR is zero only if every part is zero, so the number itself means nothing beyond
    // that. Transparency kind 2 with fill kind 4 gives 6, and a multiple selection of -1 gives -1;
    // both enable. The Checked cell of 4024 and 4025 calls this again, so a disabled control is
    // never ticked.
    return int32_t(D::MultiSelection) | int32_t(Genre() == 6) | int32_t(Genre() == 10) | GenreTransparence() |
           GenreRemplissage();
}

int32_t OptionTransformation(int32_t id) {
    // Shared by two rows with different visibility, 4000 with 4008 and 4001 with 4002. The default
    // stands for 4008.
    switch (id) {
    case 4000: return D::BasculeMainLevee;
    case 4001: return D::TangentesLiees;
    case 4002: return D::AfficherTangentes;
    default: return D::DetectionChemins;
    }
}
int32_t Bordure(int32_t id) {
    // The default stands for 10747. Borders 10743 and 10746 are absent because each has its own
    // row, with a separate flag for Enabled.
    switch (id) {
    case 10742: return D::BordureTableau10742;
    case 10744: return D::BordureTableau10744;
    case 10745: return D::BordureTableau10745;
    default: return D::BordureTableau10747;
    }
}
int32_t ZoomDuBouton(int32_t id) {
    // The zoom numbers do not follow the ids, so they are listed one by one: with the preview in
    // zoom mode 3 only 25924 is ticked, and in mode 4 only 259925. The values must match those
    // that print_preview::ModeZoom returns.
    switch (id) {
    case 25924: return 3;
    case 25926: return 2;
    case 25927: return 1;
    default: return 4; // 259925
    }
}
int32_t TypeFusionDuBouton(int32_t id) {
    // The types cannot be had by subtracting 42110: 42112 is type 3 and 42113 is type 2, and 42120
    // stands apart as type 4. The tests on TypeFusion elsewhere in this table use these same
    // numbers.
    switch (id) {
    case 42110: return 0;
    case 42111: return 1;
    case 42113: return 2;
    case 42112: return 3;
    default: return 4; // 42120
    }
}
// Continues the effects 0 to 4 of 40060 to 40064, but not in id order: 40065 is effect 6, 40066 is
// effect 7 and 40067 is effect 5.
int32_t EffetDuChoix(int32_t id) { return id == 40065 ? 6 : id == 40066 ? 7 : 5; }

// Builds the rows once; the locals are cells shared by several of them. Where Checked depends on
// the same state as Enabled, the cell repeats the condition instead of reading the control back.
// The TransformPicture row also tests for a current object before it indexes
// OptionsTransformation. Its index is the distance from TransformPicture, so the two ids must stay
// close enough for both to fall inside that array.
std::vector<Ligne> Construire() {
    // Hides the control for good, yet its other cells still apply: 5222 and 42200 keep their tick
    // up to date and 30311 its enabled state.
    const Valeur cache = SI(false);
    // The object number serves as a truth value, 0 meaning that nothing is current.
    const Valeur courant = SI(D::ObjetCourant);
    // Selection tool with the PDF viewer closed. Rows 4010 to 4016 and 4021 do not share it
    // because they also show in the pixel selection sub-mode.
    const Valeur selectionHorsPDF = SI(SelectionHorsPDF(Mode(OutilSelection)));
    // Covers both variants of the shape tools. Rows 6504 and 6505 exclude the envelope variant,
    // while 5220 and 5221 require it.
    const Valeur formes = SI(ModeFormes());
    // Row 6510 narrows this further through Enabled: in calligraphy modes 0 and 1 it follows
    // TabletteConnectee, and in the others it is disabled.
    const Valeur calligraphie = SI(Mode(OutilCalligraphie));
    // In this mode FormeOption9905, the option that 9905 ticks, disables both 9902 and 5211. The
    // latter also shows for the rectangle-to-circle modes, where the option is ignored.
    const Valeur forme = SI(Mode(OutilForme));
    // The object type then splits the rows in two ways: 4110 and 4120 remain visible but are
    // disabled unless the type is 10, whereas 4104, 4105 and 4130 are hidden for types of 10 and
    // above.
    const Valeur transparence = SI(Mode(OutilTransparence));
    // Gives the whole blend group its visibility. Rows such as 42114 to 42119 carry only a tick,
    // so their visibility is left alone.
    const Valeur vueFusion = SI(VueFusion());
    // Row 7100 needs more than this: it returns Effet3DParAngles in the sub-mode, so it shows only
    // when the option that 7110 ticks is on.
    const Valeur effet3D = SI(Brosse(RetoucheEffet3D));
    // Keeps 21007, 26000 and 26003 disabled while the pagination is being edited.
    const Valeur horsPagination = SI(!Vrai(D::PaginationEnEdition));
    // Offsets are not always the first id of a row: 40032 and 40033 subtract 40020 like the row
    // before them, giving filters 12 and 13. Those choices also test the family, since each family
    // keeps its own current filter. For 30300, a pending filter result counts in the mask and
    // filter sub-modes, and a blend type other than 0 in the blend sub-mode; an open filter mask
    // or an edited layer hides it in both cases. 30302 drops filter 6 of family 0 from its
    // pending-result case.
    return {
        // Transformations and object options
        {Ids({4000, 4008}), formes, nullptr, OptionTransformation},
        {Ids({4001, 4002}), SI(Mode(OutilTransformation) || Mode(OutilChemin)), nullptr, OptionTransformation},
        {Plage(4003, 4005), SI(Mode(OutilTransformation) || Mode(OutilChemin))},
        {Ids({4006}), SI(ArcBezier())},
        {Plage(4010, 4016), SI(SelectionHorsPDF(Brosse(RetoucheSelection) || Mode(OutilSelection))), courant},
        {Ids({4017, 4018}), selectionHorsPDF, nullptr, SI(id == 4017 ? D::Option4017 : D::LTWHOuvert)},
        {Ids({4019}), SI(Mode(OutilBezier) && Entre(D::TypeConstructionBezier, 1, 2)), nullptr, SI(D::AimantationAngle)},
        {Ids({4021}),
         SI(SelectionHorsPDF(Mode(OutilSelection) || Mode(OutilCalligraphie) || Brosse(RetoucheSelection) || FormesEnveloppe())),
         SI(!Retouche() || Vrai(D::Effet3DParAngles) || !Sous(RetoucheEffet3D)), SI(D::Option3912), Ordre::VCE},
        // The tick reads the enabled state just written: never ticked while disabled.
        {Ids({command_ids::TransformPicture, command_ids::TransformOutline}), selectionHorsPDF, SI(AvecCourant()),
         SI(AvecCourant() && D::OptionsTransformation[size_t(id - command_ids::TransformPicture)])},
        {Ids({4024, 4025}), selectionHorsPDF, SI(DeformationPossible()),
         SI(DeformationPossible() != 0 && Vrai(id == 4024 ? D::DeformerTexte : D::AfficherPoigneesFlot))},
        {Ids({4030}), SI(CheminOuEnveloppe()), nullptr, SI(D::MarquerExtremites)},
        {Ids({4031}), SI(CheminOuEnveloppe() ? D::MarquerExtremites : 0), nullptr, SI(D::Option4031)},
        {Ids({4100}), transparence},
        {Ids({4104}), SI(Genre() < 10 && Mode(OutilTransparence)), SI(Entre(D::ModeTransparence, 2, 5)), SI(D::DeplacerFoyerTransparence),
         Ordre::VCE},
        {Ids({4105}), SI(Genre() < 10 && Mode(OutilTransparence)), nullptr, SI(D::Option4105)},
        {Ids({4110}), transparence, SI(Genre() == 10 && D::ModeTransparence > 0)},
        {Ids({4120}), transparence, SI(Genre() == 10)},
        {Ids({4130}), SI(Genre() < 10 && D::ModeTransparence == 0 && Mode(OutilTransparence))},
        // Vector-mode groups
        {Plage(5001, 5006), SI(Brosse(RetoucheBiseau))},
        {Ids({5007}), SI(Brosse(RetoucheBiseau)), nullptr, SI(D::Option5007)},
        {Plage(5100, 5105), SI(Mode(OutilEtoile))},
        {Ids({5200}), SI(Mode(OutilRectangle)), nullptr, SI(D::RectangleArrondi)},
        {Ids({5210}), SI(Mode(OutilForme) || Entre(D::ModeOutil, OutilRectangle, OutilCercle))},
        {Ids({5211}), SI(Mode(OutilForme) || Entre(D::ModeOutil, OutilRectangle, OutilCercle)),
         SI(Mode(OutilForme) ? !Vrai(D::FormeOption9905) : true)},
        {Ids({5220, 5221}), SI(FormesEnveloppe()), nullptr, SI(D::Choix5220 == id - 5220)},
        {Ids({5222}), cache, nullptr, SI(D::Choix5220 == 2)},
        {Plage(6100, 6103), SI(Mode(OutilMainLevee))},
        {Ids({6200, 6201}), SI(Mode(OutilCalligraphie) && D::ModeCalligraphie == 0)},
        {Ids({6300, 6301}), SI(Mode(OutilCalligraphie) || FormesEnveloppe())},
        {Ids({6302, 6502, 6503}), formes},
        {Ids({6303}), formes, SI(D::ObjetCourant == D::IndexDernierObjet), SI(!Vrai(D::Choix6303)), Ordre::VCE},
        {Ids({6304}), formes, SI(Entre(D::Choix5220, 0, 1) && D::IndexDernierObjet == D::ObjetCourant), SI(D::Choix6303),
         Ordre::VCE},
        {Ids({6400, 6401, 6500, 6501}), calligraphie},
        {Ids({6504, 6505}), SI(ModeFormes() && !Enveloppe())},
        {Ids({6510}), calligraphie, SI(Entre(D::ModeCalligraphie, 0, 1) ? D::TabletteConnectee : 0), SI(D::Option6510)},
        {Ids({7100}), SI(Brosse(RetoucheEffet3D) ? D::Effet3DParAngles : 0)},
        {Ids({7110}), effet3D, nullptr, SI(D::Effet3DParAngles)},
        {Ids({7200}), effet3D},
        {Ids({8100}), SI(Retouche() && !Vrai(D::FiltreMasqueOuvert) && Sous(RetoucheMasque))},
        // No plug-in can run on this platform: the command shows, disabled.
        {Ids({8101}), SI(Retouche() && !Vrai(D::FiltreMasqueOuvert) && Sous(RetoucheMasque)), SI(false)},
        {Ids({9100}), SI(Mode(OutilRemplissage))},
        {Ids({9101}), SI(Mode(OutilRemplissage) && Entre(D::TypeRemplissageChoisi, 2, 5)), nullptr,
         SI(D::OptionRemplissage9101)},
        {Ids({9110}), SI(Mode(OutilRemplissage) && D::TypeRemplissageChoisi == 6)},
        {Ids({9120, 9121, 9130, 9131}), SI((GenreRemplissage() < 6 && Mode(OutilRemplissage)) ? GenreRemplissage() : 0)},
        {Ids({9900}), forme, nullptr, SI(D::BibliothequeFormesOuverte)},
        {Ids({9901}), forme, courant},
        {Ids({9902}), forme, SI(!Vrai(D::FormeOption9905)), SI(D::FormeOption9902), Ordre::VCE},
        {Ids({9903}), forme},
        {Ids({9904, 9905}), forme, nullptr, SI(id == 9904 ? D::FormeOutilOption9904 : D::FormeOption9905)},
        // Tables and related commands
        {Ids({10110}), nullptr, nullptr, SI(D::PanneauxVisibles)},
        {Ids({10112, 10117}), nullptr, SI(!Retouche())},
        {Ids({10114}), nullptr, SI(Retouche())},
        {Plage(10200, 10202), SI(Brosse(RetouchePinceau) && Entre(D::ModePinceau, 0, 1))},
        {Ids({10203}), SI(Retouche() && (D::ModePinceau > 1 || !Sous(RetouchePinceau)))},
        {Ids({10600, 10615, 10616, 10617, 10625, 10626, 10627, 10700}), SI(Mode(OutilTableau))},
        {Ids({10614, 10624, 10780}), cache},
        {Ids({10742, 10744, 10745, 10747}), nullptr, nullptr, Bordure},
        {Ids({10743}), nullptr, SI(D::BordureTableau10743Actif), SI(D::BordureTableau10743), Ordre::VCE},
        {Ids({10746}), nullptr, SI(D::BordureTableau10746Actif), SI(D::BordureTableau10746), Ordre::VCE},
        {Ids({10760, 10761}), nullptr, SI(id == 10760 ? D::Option10760 : D::Option10761)},
        // Options, output panels, page setup and print preview
        {Ids({12001, 12002}), nullptr, nullptr, SI(D::QualiteComposition == (id == 12001 ? 1 : 0))},
        {Ids({20003}), nullptr, nullptr, SI(D::CouleursRecentesVisibles)},
        {Ids({20004}), nullptr, nullptr, SI(D::PipetteActive)},
        {Ids({21007, 26000, 26003}), nullptr, horsPagination},
        {Ids({23000}), nullptr, SI(!Sous(RetoucheEffet3D) || Vrai(D::Effet3DParAngles))},
        {Ids({23011, 23012}), nullptr, SI(!CalqueEdite())},
        {Ids({23300}), SI(ApercuOuvert() && !Vrai(D::EditionMasque)), nullptr, SI(EgalVrai(D::HistogrammeVisible))},
        {Plage(23301, 23305), nullptr, nullptr, SI(D::StyleHistogramme == id - 23301)},
        {Ids({25101, 25102}), nullptr,
         SI((D::OngletSortie == 4 && D::NombrePages == 1) || Entre(D::OngletSortie, 0, 1)),
         SI(D::SourcePublication == id - 25101), Ordre::VCE},
        {Ids({25103}), nullptr, nullptr, SI(D::SourcePublication == 2)},
        {Ids({25200, 25201, 25203, 25204, 25302}), SI(D::FormatEnregistrement != 5)},
        {Ids({25205, 25300, 25701}), SI(D::FormatEnregistrement == 5 ? 0 : D::FormatPhysique)},
        {Ids({25350}), SI(D::FormatEnregistrement != 5 && D::SourcePublication != 2), nullptr,
         SI(D::OptionRegionPublication)},
        {Ids({25370, 25371}), SI(D::FormatEnregistrement == 1 || D::FormatEnregistrement == 5)},
        {Ids({25530}), SI(D::DimensionsEnPixels)},
        {Ids({25914, 25915}), nullptr, SI(print_preview::PageAffichee() > 1)},
        {Ids({25916, 25917}), nullptr, SI(print_preview::PageAffichee() < print_preview::NombrePages())},
        {Ids({25924, 25926, 25927, 259925}), nullptr, nullptr, SI(print_preview::ModeZoom() == ZoomDuBouton(id))},
        {Ids({25930}), nullptr, nullptr, SI(D::Option25930)},
        // Masks and blend layers
        {Ids({30300}), SI(Retouche() && !Vrai(D::FiltreMasqueOuvert) && !CalqueEdite() &&
                          (((Sous(RetoucheMasque) || Sous(RetoucheFiltre)) && Vrai(D::ResultatFiltreEnAttente)) ||
                           (Sous(RetoucheMasqueFusion) && D::TypeFusion != 0)))},
        {Ids({30302}), SI((Retouche() && (Sous(RetoucheMasque) || Sous(RetoucheFiltre)) && !(Famille(0) && Filtre(6)) &&
                           Vrai(D::ResultatFiltreEnAttente)) ||
                          (Sous(RetoucheMasqueFusion) && D::TypeFusion != 0 && !CalqueEdite()))},
        {Ids({command_ids::MaskMenu}), SI(Retouche() && !Sous(RetoucheDetourage) && !Sous(RetoucheEffet3D))},
        {Ids({30311}), cache, SI(EditionEgalVrai())},
        {Ids({30312}), nullptr, SI(EgalVrai(D::EditionMasque))},
        // The blend layer's entries act from the canvas menu and the layer
        // box's pop-up, which both open through the context menu.
        {Ids({30315, 30316, 30318, 30319}), nullptr, SI(Vrai(D::MenuContextuelOuvert) || EditionEgalVrai())},
        {Ids({30317}), SI(!Sous(RetoucheSeamCarving) && !Vrai(D::EditionFusion) && !Vrai(D::EditionMasque))},
        {Ids({30320}), nullptr,
         SI(EditionEgalVrai() ? Vrai(D::ImageMemorisee) : (Vrai(D::ImageMemorisee) && Vrai(D::MenuContextuelOuvert)))},
        // Brush shortcuts, filter choice and brush families
        {Ids({31011, command_ids::BrushMenu}), SI(Brosse(RetouchePinceau))},
        {Ids({31021, 31031, 31091}), SI(OutilPinceau(id == 31021 ? 0 : id == 31031 ? 1 : 2))},
        {Ids({command_ids::FilterMenu}), SI(ApercuOuvert())},
        {Plage(40001, 40008), nullptr, nullptr, SI(D::FamilleFiltre == id - 40001)},
        {Ids({command_ids::FilterTitle}), SI(D::FiltreMasqueOuvert)},
        {Plage(40020, 40030), nullptr, nullptr, SI(Famille(0) && D::FiltreCourant == id - 40020)},
        {Ids({40032, 40033}), nullptr, nullptr, SI(Famille(0) && D::FiltreCourant == id - 40020)},
        {Plage(40040, 40043), nullptr, nullptr, SI(Famille(1) && D::FiltreFlou == id - 40040)},
        {Plage(40050, 40055), nullptr, nullptr, SI(Famille(6) && D::FiltreMorphologie == id - 40050)},
        {Plage(40060, 40064), nullptr, nullptr, SI(Famille(7) && D::FiltreEffet == id - 40060)},
        {Plage(40065, 40067), nullptr, nullptr, SI(Famille(7) && D::FiltreEffet == EffetDuChoix(id))},
        {Ids({40068}), SI(ArcBezier())},
        {Plage(41001, 41012), nullptr, nullptr, SI(D::ModePinceau == id - 41001)},
        {Plage(41020, 41026), nullptr, nullptr, SI(Pinceau(0) && D::TypePinceau == id - 41020)},
        {Plage(41040, 41042), nullptr, nullptr, SI(Pinceau(1) && D::VariantePinceau1 == id - 41040)},
        {Plage(41050, 41053), nullptr, nullptr, SI(Pinceau(2) && D::VariantePinceau2 == id - 41050)},
        {Ids({41054}), SI(Brosse(RetouchePinceau) && Pinceau(2) && D::VariantePinceau2 < 3)},
        {Plage(41055, 41057), SI(Brosse(RetouchePinceau) && ((Pinceau(0) && Variante0(6)) ||
                                                             (Pinceau(2) && D::VariantePinceau2 < 3) ||
                                                             Entre(D::ModePinceau, 9, 11)))},
        {Ids({41060, 41061}), nullptr, nullptr, SI(Pinceau(4) && D::VariantePinceau4 == id - 41060)},
        {Plage(41200, 41205), SI(OutilPinceau(8))},
        // Cut-out selection, blend layer and blend brush
        {Ids({command_ids::CutOutMenu}), SI(Brosse(RetoucheDetourage))},
        {Plage(42001, 42003), nullptr, nullptr, SI(D::ModeDetourage == id - 42001)},
        {Ids({42101, 42152}), vueFusion},
        {Ids({42110, 42111, 42112, 42113, 42120}), vueFusion, nullptr, SI(D::TypeFusion == TypeFusionDuBouton(id))},
        {Ids({42114, 42117}), nullptr, nullptr, SI(D::FusionIncrustationLab == (id == 42117 ? 1 : 0))},
        {Ids({42115, 42118}), nullptr, nullptr, SI(D::FusionEclaircirLab == (id == 42118 ? 1 : 0))},
        {Ids({42116, 42119}), nullptr, nullptr, SI(D::FusionObscurcirLab == (id == 42119 ? 1 : 0))},
        {Ids({42121, 42122}), nullptr, nullptr, SI(D::FusionRecupFonce == id - 42121)},
        {Ids({42140, 42141}), SI(VueFusion() && !FusionLabSombreOuClair())},
        {Ids({42150}), SI(VueFusion() && D::TypeFusion != 4), nullptr, SI(D::FusionOption1)},
        {Ids({42151}),
         SI(VueFusion() && D::TypeFusion != 4 &&
            !(FusionLabSombreOuClair() || (D::FusionIncrustationLab == 1 && D::TypeFusion == 1))),
         nullptr, SI(D::FusionOption2)},
        {Ids({42153}), vueFusion, SI(D::TypeFusion != 0)},
        {Ids({42154}), SI(VueFusion() && D::TypeFusion == 4), nullptr, SI(D::FusionOption3)},
        {Ids({42200}), cache, nullptr, SI(D::PinceauFusion)},
        {Ids({42201, 42202}), nullptr, nullptr, SI(D::ModePinceauFusion == id - 42201 ? D::PinceauFusion : 0)},
        {Ids({42250, 42251}),
         SI((PinceauFusionPossible() && D::ModePinceauFusion == 0) ? D::PinceauFusion : 0)},
        {Ids({42252}), SI(PinceauFusionPossible() ? D::PinceauFusion : 0), nullptr, SI(D::FusionOption4)},
    };
}

} // namespace

// The index by id keeps pointers to these rows, so the vector must not be copied, rebuilt or
// resized after the first call.
const std::vector<Ligne>& LignesOptions() {
    // Only function pointers are stored at this point; the shared state is first read when a row
    // is evaluated or applied, so the table can be built before that state is filled.
    static const std::vector<Ligne> lignes = Construire();
    return lignes;
}

} // namespace command_rules
