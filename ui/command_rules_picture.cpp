// State rows of picture mode: the brush group, the fill tool, the cut-out
// tools, the filter previews, the mask options and the sub-mode buttons.
#include "canvas/state_view.h"
#include "core/state_system.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "ui/command_predicates.h"
#include "ui/command_rules.h"
#include "document/state_retouche.h"
#include "ui/state_shell.h"

namespace command_rules {

using namespace command_predicates;

namespace {

bool Parmi(int32_t v, std::initializer_list<int32_t> valeurs) {
    for (const int32_t x : valeurs)
        if (v == x) return true;
    return false;
}

// Looks at the variant number alone. The rows pair it with OutilPinceau(0) or Pinceau(0), because
// the number could otherwise match while another brush family is chosen.
bool Variante0(int32_t v) { return D::TypePinceau == v; }
bool Brosse(int32_t s) { return Retouche() && Sous(s); }
// The fill tool in a mode that fills by channel.
bool RemplissageCanal() { return Brosse(RetoucheMotif) && Entre(D::ModeRemplissage, 1, 2); }
// Modes 3 and 4 are the ones 3704 and 3705 tick (3704 - 3701 = 3). RemplissageCanal takes modes 1
// and 2, so mode 0 meets neither test. Retouche() is left to the callers.
bool RemplissageMasque() { return Sous(RetoucheMotif) && D::ModeRemplissage >= 3; }
// The sub-modes that take the mask options.
bool SousMasque() { return Sous(RetoucheFiltre) || Sous(RetoucheMasque); }
// Works by exclusion: a sub-mode shows 3001 and 3002 unless its number is listed here, so a new
// sub-mode gets both until it is added to the list.
bool OptionsBrosse() { return Retouche() && !Parmi(D::SousModeOutil, {4, 6, 7, 9, 11}); }
// Row 3002 uses this test to answer 0 before it looks at D::Option3001, while row 3001 writes the
// opposite test out in full. A change to the families 5 and 7 has to be made in both places.
bool PinceauSansOptions() { return (Pinceau(7) || Pinceau(5)) && Sous(RetouchePinceau); }
// Row 3593 tests ApercuEffet(5) alone: under this condition the control would disappear as soon as
// it was ticked and could not be unticked.
bool Effet5SansDecalage() { return ApercuEffet(5) && !Vrai(D::Option3593); }
// The family decides which number counts: D::FiltreEffet with family 7, D::FiltreCourant with
// family 0. Family 7 with effect 2 fails even if D::FiltreCourant still holds 2.
bool Options3660() {
    return ApercuOuvert() && ((Famille(7) && D::FiltreEffet == 6) || (Famille(0) && Parmi(D::FiltreCourant, {0, 2, 3})));
}
// Sub-mode RetoucheFusion is enough by itself. Otherwise Retouche() and OptionsMasque() must both
// hold, and the sub-mode must be 3, 8 or 10 or the fill tool in mode 3 or above.
bool Masques3920() {
    return Sous(RetoucheFusion) ||
           (Retouche() && OptionsMasque() && (Parmi(D::SousModeOutil, {3, 8, 10}) || RemplissageMasque()));
}
// Unlike in Masques3920, the fill tool does not need OptionsMasque() here: in mode 3 with
// OptionsMasque() false, 3923 is shown and 3920 is not. The rows add Retouche() and the
// RetoucheFusion case themselves.
bool Masques3923() { return (SousMasque() && OptionsMasque()) || RemplissageMasque(); }

// Given to its row by name, since a condition is called with the id of the control it answers for.
// The last branch takes every id but 3105 and 3106, so a wider row needs a new case here first.
int32_t OptionPinceau1(int32_t id) { return id == 3105 ? D::Option3105 : id == 3106 ? D::Option3106 : D::Option3107; }
int32_t OptionCachee(int32_t id) {
    switch (id) {
    case 3145: return D::Option3145;
    case 3146: return D::Option3146;
    case 3147: return D::Option3147;
    case 3148: return D::Option3148;
    // Stands for 3149, the last id of the row. The row is hidden, yet its ticks still follow these
    // options.
    default: return D::Option3149;
    }
}
int32_t Enregistrement(int32_t id) {
    return id == 3156 ? D::EnregistrementSouris : id == 3157 ? D::RejeuTrace : D::Option3158;
}
// Two rows share this function because their ticks are found the same way while their visibility
// differs: 3593 and 3595 need just effect 5, 3594 and 3597 also need D::Option3593 off.
int32_t Effet5(int32_t id) {
    switch (id) {
    case 3593: return D::Option3593;
    case 3594: return D::Option3594;
    case 3595: return D::Option3595;
    default: return D::Option3597;
    }
}
int32_t Pinceau4(int32_t id) { return id == 3601 ? D::Option3601 : id == 3602 ? D::Option3602 : D::Option3605; }
// The sub-mode each sub-mode button ticks.
int32_t SousDuBouton(int32_t id) {
    // The row ticks a button when D::SousModeOutil equals the value returned here. 3907, 3908 and
    // 3909 are not listed: their own rows test the sub-mode directly, since their visibility
    // depends on CalqueEdite().
    switch (id) {
    case 3901: return RetouchePinceau;
    case 3902: return RetoucheSelection;
    case 3903: return RetoucheFiltre;
    case 3904: return RetouchePinceauSimple;
    case 3905: return RetoucheDetourage;
    case 3906: return RetoucheBiseau;
    default: return RetoucheMotif; // 3917
    }
}
// The effect numbers do not follow the ids, 3564 being effect 0 after 1 and 2, so subtracting a
// base from the id, as other rows do, would not work.
int32_t EffetDuBouton(int32_t id) {
    switch (id) {
    case 3562: return 1;
    case 3563: return 2;
    case 3564: return 0;
    default: return 4; // 3569
    }
}

// A row holds its ids, then its conditions, with nullptr filling a skipped place. id is not a
// variable of this function: SI supplies it, so one expression can serve a whole range of
// controls.
std::vector<Ligne> Construire() {
    const Valeur cache = SI(false);
    const Valeur canal = SI(RemplissageCanal());
    // Shows 3720 and 3900 whatever the preview state. The row of 3910 starts from the same
    // GroupeMotif() but then returns D::ApercuMotif, so its controls appear once 3900 is ticked.
    const Valeur motif = SI(GroupeMotif());
    const Valeur pinceau1 = SI(OutilPinceau(1));
    const Valeur prete = SI(D::RetoucheActive);
    // Filter 6 has two separate stretches of ids, 3530 to 3535 and 3542 to 3544. The ids between
    // them belong to filters 7, 2 and 11, so a single range would show those controls under the
    // wrong filter.
    std::vector<int32_t> filtre6 = Plage(3530, 3535);
    filtre6.insert(filtre6.end(), {3542, 3543, 3544});
    // Where a tick compares a state with id minus a base, the ids must stay in step with the
    // values: 3424 to 3427 give channels 0 to 3, and 3441 and 3442 with base 3440 give 1 and 2.
    // 3704 and 3705 keep the base 3701 and so give fill modes 3 and 4; they have their own row
    // because they also depend on CalqueEdite().
    return {
        // Brush group
        {Ids({3001}), SI(OptionsBrosse()), SI((!(Pinceau(7) || Pinceau(5)) || !Sous(RetouchePinceau)) && !Vrai(D::FiltreMasqueOuvert)),
         SI(D::Option3001), Ordre::VCE},
        {Ids({3002}), SI(OptionsBrosse()), SI((PinceauSansOptions() || Vrai(D::FiltreMasqueOuvert)) ? 0 : D::Option3001),
         SI(D::Option3002), Ordre::VCE},
        {Ids({3010}), cache, nullptr, SI(D::LimiterAuContour)},
        {Ids({3020}), cache},
        {Ids({3033, 3034}), SI(Brosse(RetoucheMotif))},
        {Ids({3040, 3142, 3143, 3150, 3190}), cache},
        {Ids({3101}), SI(Brosse(RetouchePinceau))},
        {Ids({3102}), SI(OutilPinceau(0))},
        {Ids({3103, 3108}), pinceau1},
        {Plage(3105, 3107), SI(OutilPinceau(1) && Entre(D::ChoixListe3103, 3, 4)), nullptr, OptionPinceau1},
        {Ids({3109}), SI(OutilPinceau(2))},
        {Plage(3110, 3113), SI(OutilPinceau(6))},
        {Ids({3130}), SI(OutilPinceau(0) && Variante0(6))},
        {Ids({3131, 3132}), SI(ApercuFiltre(4))},
        {Plage(3133, 3136), SI(ApercuFiltre(0))},
        {Ids({3137, 3138}), SI(ApercuOuvert() && ((Famille(0) && Filtre(3)) || (Famille(7) && D::FiltreEffet == 6)))},
        {Ids({3139, 3140}), SI(Retouche() && (Sous(RetouchePinceauSimple) || (Pinceau(4) && Sous(RetouchePinceau))))},
        {Ids({3141}), SI(OutilPinceau(2) && D::VariantePinceau2 == 3), nullptr, SI(D::Option3141)},
        {Plage(3145, 3149), cache, nullptr, OptionCachee},
        {Ids({3151, 3155}),
         SI((Brosse(RetouchePinceau) && (Parmi(D::ModePinceau, {0, 3, 8}) || (Pinceau(1) && D::VariantePinceau1 != 2)))
                ? D::TraitAValider
                : 0)},
        {Ids({3152}), SI((Brosse(RetouchePinceau) && Parmi(D::ModePinceau, {0, 1, 3, 8})) ? D::AttenuationEnAttente : 0)},
        {Ids({3153}), SI(Retouche() && (Sous(RetouchePinceau) || Sous(RetouchePinceauSimple) ||
                                        (Sous(RetoucheDetourage) && D::ModeDetourage == 0)))},
        {Ids({3154}), SI(Brosse(RetouchePinceau) && !(Pinceau(0) && Variante0(6)) && !Parmi(D::ModePinceau, {7, 8}))},
        {Plage(3156, 3158), SI(Brosse(RetouchePinceau) && D::ModePinceau < 5), nullptr, Enregistrement},
        {Plage(3160, 3163), SI(OutilPinceau(3))},
        {Ids({3170, 3171}), SI(OutilPinceau(3)), nullptr, SI(id == 3170 ? D::Option3170 : D::Option3171)},
        {Ids({3199}), SI(Retouche() && (Sous(RetouchePinceauSimple) ||
                                        (Sous(RetouchePinceau) && (Entre(D::ModePinceau, 0, 2) || Entre(D::ModePinceau, 9, 11)))))},
        {Plage(3201, 3206), SI(ApercuEffet(7))},
        {Ids({3210}), nullptr, nullptr, SI(D::Option3210)},
        // Fill tool, cut-out tools and filter previews
        {Ids({3415, 3416}), SI(RemplissageCanal() || (Brosse(RetoucheDetourage) && D::ModeDetourage != 0))},
        {Ids({3417}), SI(Brosse(RetoucheDetourage) && Entre(D::ModeDetourage, 1, 2))},
        // Shrink and grow: the cut-out selection, and the filled area of the fill tool.
        {Ids({3420, 3421}), SI(Brosse(RetoucheDetourage) || Brosse(RetoucheMotif))},
        {Ids({3461, 3462}), SI(Brosse(RetoucheDetourage))},
        {Ids({3422, 3423, 3428}), canal},
        {Plage(3424, 3427), canal, nullptr, SI(D::CanalCourant == id - 3424)},
        {Ids({3429}), canal, nullptr, SI(D::AfficherCanal)},
        {Ids({3430, 3431}), SI(RemplissageCanal() && D::TypeRemplissage == 2)},
        {Ids({3433, 3434, 3440, 3460, 3503}), cache},
        {Ids({3441, 3442}), SI(Brosse(RetoucheDetourage)), nullptr, SI(D::ModePinceauSelection == id - 3440)},
        {Ids({3501}), SI(ApercuFamille(1) && D::FiltreFlou == 3)},
        {Ids({3502}), SI(ApercuOuvert() && ((Famille(0) && Parmi(D::FiltreCourant, {6, 8, 9})) ||
                                            (Famille(1) && D::FiltreFlou == 3) ||
                                            (Famille(7) && Parmi(D::FiltreEffet, {2, 4, 5})) || Famille(5)))},
        {Ids({3520}), SI((Brosse(RetoucheFiltre) && Famille(6)) ? D::Commande3520Active : 0)},
        {Plage(3524, 3527), cache, nullptr, SI(D::CanalCourant == id - 3524)},
        {Ids({3529}), cache, nullptr, SI(D::AfficherCanal)},
        {filtre6, SI(ApercuFiltre(6))},
        {Ids({3536, 3537}), SI(ApercuFiltre(7))},
        {Ids({3538, 3539}), SI(ApercuFiltre(2))},
        {Ids({3540, 3541}), SI(ApercuFiltre(11))},
        {Ids({3545, 3546}), SI(ApercuFiltre(10))},
        {Plage(3547, 3549), SI(ApercuFiltre(10)), nullptr, SI(D::Choix3547 == id - 3547)},
        {Plage(3550, 3553), SI(ApercuFamille(1) && D::FiltreFlou == 2)},
        {Ids({3554, 3555}), SI(ApercuFamille(4))},
        {Plage(3556, 3559), SI(ApercuFiltre(8))},
        {Ids({3560, 3561}), SI(ApercuFamille(5))},
        {Ids({3562, 3563, 3564, 3569}), SI(ApercuEffet(EffetDuBouton(id)))},
        {Plage(3565, 3568), SI(ApercuEffet(3))},
        {Ids({3570}), SI(ApercuOuvert() && ((Famille(0) && Entre(D::FiltreCourant, 8, 9)) ||
                                            (Famille(7) && Parmi(D::FiltreEffet, {3, 5})) ||
                                            (Famille(1) && D::FiltreFlou != 3) || Entre(D::FamilleFiltre, 2, 4) || Famille(6)))},
        {Ids({3571}), SI(Brosse(RetoucheFiltre) && Famille(0) && !Vrai(D::MasqueVisible) && !Vrai(D::MasquePresent)), nullptr,
         SI(D::ApercuDesactive)},
        {Plage(3573, 3578), SI(ApercuFiltre(1))},
        {Plage(3580, 3583), SI(ApercuFamille(3))},
        // The detail slider drives the detail layers, which the filter builds
        // on the systems that have them.
        {Ids({3585, 3586}), SI(ApercuFiltre(6) && D::WindowsVistaOuPlus)},
        {Ids({3588, 3592, 3596}), SI(Effet5SansDecalage())},
        {Ids({3589}), SI(ApercuEffet(5))},
        {Ids({3590, 3591}), SI(ApercuFiltre(9))},
        {Ids({3593, 3595}), SI(ApercuEffet(5)), nullptr, Effet5},
        {Ids({3594, 3597}), SI(Effet5SansDecalage()), nullptr, Effet5},
        {Ids({3598}), SI(ApercuEffet(5) && EgalVrai(D::Option3593))},
        {Ids({3599}), SI(ApercuFiltre(5))},
        {Ids({3600, 3604}), SI(OutilPinceau(4))},
        {Ids({3601, 3602, 3605}), SI(OutilPinceau(4)), nullptr, Pinceau4},
        {Ids({3603}), cache, nullptr, SI(D::Option3603)},
        // Variants of brush family 0, filter options, fill and mask commands
        {Ids({3610, 3611}), SI(OutilPinceau(0) && (Variante0(2) || (Variante0(1) && Vrai(D::Option3613))))},
        {Ids({3612, 3613}), SI(OutilPinceau(0) && Variante0(1)), nullptr, SI(id == 3612 ? D::Option3612 : D::Option3613)},
        {Ids({3614, 3615}), SI(OutilPinceau(0) && Variante0(3))},
        {Ids({3620}), SI(OutilPinceau(0) && Variante0(5))},
        {Ids({3650, 3652, 3653, 3654}), SI(ApercuFiltre(1))},
        {Ids({3651}), SI(ApercuFiltre(1)), nullptr, SI(D::EchantillonBalance)},
        {Ids({3660}), SI(Options3660())},
        {Ids({3661}), SI(Options3660()), nullptr, SI(D::Option3661)},
        {Ids({3663}), SI(ApercuFiltre(3))},
        {Ids({3664}), SI(ApercuFamille(0) && Entre(D::FiltreCourant, 3, 4)), nullptr, SI(D::ReglageFiltreSouris)},
        {Ids({3700, 3710}), SI(Brosse(RetoucheMotif))},
        {Plage(3701, 3703), nullptr, nullptr, SI(D::ModeRemplissage == id - 3701)},
        {Ids({3704, 3705}), nullptr, SI(!CalqueEdite()), SI(D::ModeRemplissage == id - 3701), Ordre::VCE},
        {Plage(3711, 3713), nullptr, nullptr, SI(D::TypeRemplissage == id - 3711)},
        {Ids({3720}), motif},
        {Ids({3721}), SI((Brosse(RetoucheMotif) && D::ModeRemplissage < 3) ? !Vrai(D::ApercuMotif) : false)},
        {Ids({3722}), SI(Brosse(RetoucheMotif) && D::ModeRemplissage > 2)},
        {Ids({3900}), motif, nullptr, SI(D::ApercuMotif)},
        {Ids({3901, 3902, 3903, 3904, 3905, 3906, 3917}), nullptr, prete, SI(D::SousModeOutil == SousDuBouton(id)), Ordre::VCE},
        {Ids({3907}), SI(CalqueEdite()), SI(Vrai(D::Effet3DParAngles) || !Sous(RetoucheEffet3D)), SI(Sous(RetoucheFusion)),
         Ordre::VCE},
        {Ids({3908}), SI(!CalqueEdite()), prete, SI(Sous(RetoucheMasqueFusion)), Ordre::VCE},
        {Ids({3909}), SI(!CalqueEdite()), prete, SI(Sous(RetoucheSeamCarving)), Ordre::VCE},
        {Ids({3910, 3911, 3913, 3914, 3915, 3916, 3918}), SI(GroupeMotif() ? D::ApercuMotif : 0)},
        {Ids({3912}), SI(GroupeMotif() && EgalVrai(D::ApercuMotif)), nullptr, SI(D::Option3912)},
        {Ids({3919}), SI(Brosse(RetoucheMotif) && D::ModeRemplissage > 2), nullptr, SI(D::MasqueVisible)},
        {Ids({3920, 3921}), SI(Masques3920())},
        {Ids({3922}), SI(Masques3920()), nullptr, SI(D::Option3912)},
        {Ids({3923}), SI(Sous(RetoucheFusion) || (Retouche() && Masques3923())), nullptr, SI(D::TextureRepetee)},
        {Ids({3924}), SI(Sous(RetoucheFusion) || (Retouche() && !Vrai(D::TextureRepetee) && Masques3923())), nullptr,
         SI(D::MasqueFondNoir)},
        {Ids({3925}), SI(Sous(RetoucheFusion) || (Retouche() && !Vrai(D::ImageMasqueChargee) && Masques3923())), nullptr,
         SI(D::ImageEtiree)},
        {Ids({3926}), SI(Retouche() && (Sous(RetoucheFusion) || (Pinceau(1) && Sous(RetouchePinceau) && Vrai(D::ApercuMotif)))),
         nullptr, SI(D::Option3926)},
    };
}

} // namespace

const std::vector<Ligne>& LignesRetouche() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. As the table is made once, its rows must hold conditions to be run later: a state
    // read directly in Construire would stay as it was at that first call.
    static const std::vector<Ligne> lignes = Construire();
    return lignes;
}

} // namespace command_rules
