// The table of the windows the command bars host: the parameter holder's
// frames (each slider or spin edit with its value box) and the main window's
// own controls. Rows whose window nobody makes yet have no access, and their
// bar row stays empty.
#include "ui/fenetres_barres.h"

#include "platform/slider.h"
#include "platform/spin_edit.h"
#include "ui/frm_Controles.h"
#include "ui/frm_Curseur.h"
#include "ui/frm_SVG.h"
#include "ui/frm_SVG_strips.h"

#include <QFontComboBox>
#include <QLabel>
#include <QPushButton>
#include <cstring>

namespace fenetres_barres {

namespace {

// A window of the parameter holder, while the main window has one.
template <auto membre>
QWidget* DuPorteur(frm_SVG& f) {
    // Each member pointer yields its own plain function, which is what lets a table row store it
    // as an ordinary function pointer. The holder is looked up at call time, so a row answers null
    // before the holder exists and gives the window once it does, with no change to the table.
    return f.Controles ? f.Controles->*membre : nullptr;
}

// A window of the main window itself.
template <auto membre>
QWidget* DeLaFenetre(frm_SVG& f) {
    // Returns the member as it stands at the moment of the call, so a caller has to accept null
    // for a control that is not set. Nothing is created here, unlike in EditeurPointe.
    return f.*membre;
}

// The ribbon's tip editor, made on the bars' first call.
QWidget* EditeurPointe(frm_SVG& f) {
    // Asking for this window is what creates it. A mere search by name through Fenetre is
    // therefore enough to build the editor, while walking the table without calling the access
    // function is not. The pointer is kept in the main window, so later calls return the same
    // editor and its state survives.
    if (!f.EditeurPointe) {
        f.EditeurPointe = new frm_Curseur(&f);
        // Hidden at once, so that building the editor during a lookup does not put it on screen.
        // In Qt a child widget hidden explicitly also stays hidden when its parent is shown, so
        // whoever hosts it has to show it.
        f.EditeurPointe->hide();
    }
    return f.EditeurPointe;
}

// Each row gives a number, a name and an access function. The name is the key that Fenetre
// searches. The number cannot serve as one: 6501 stands for both cnrCalli and cnrCalli15, 3531 for
// both cnrFonce and cnrClair, and several rows carry 0. The compiler checks the member pointers
// but not the strings, so a misspelt name builds and then simply is not found. Rows are not sorted
// by number, so a search must not assume order. When a window without access gains a member,
// replace its nullptr with the matching accessor.
constexpr Membre kMembres[] = {
    {5101, "frm_Controles.cnrEtoile1", DuPorteur<&frm_Controles::cnrEtoile1>},
    {5103, "frm_Controles.cnrEtoile2", DuPorteur<&frm_Controles::cnrEtoile2>},
    {5105, "frm_Controles.cnrEtoile3", DuPorteur<&frm_Controles::cnrEtoile3>},
    {6101, "frm_Controles.cnrFreeHand1", DuPorteur<&frm_Controles::cnrFreeHand1>},
    {6103, "frm_Controles.cnrFreeHand2", DuPorteur<&frm_Controles::cnrFreeHand2>},
    {40068, "frm_Controles.cnrWonH", DuPorteur<&frm_Controles::cnrWonH>},
    {0, "frm_Controles.SliderWonH", DuPorteur<&frm_Controles::SliderWonH>},
    {6501, "frm_Controles.cnrCalli", DuPorteur<&frm_Controles::cnrCalli>},
    {6501, "frm_Controles.cnrCalli15", DuPorteur<&frm_Controles::cnrCalli15>},
    {6503, "frm_Controles.cnrEnveloppe", DuPorteur<&frm_Controles::cnrEnveloppe>},
    {6503, "frm_Controles.cnrEnveloppe15", DuPorteur<&frm_Controles::cnrEnveloppe15>},
    {6201, "frm_Controles.cnrCalliAngle", DuPorteur<&frm_Controles::cnrCalliAngle>},
    {6301, "frm_Controles.cnrCalliEpaisseur", DuPorteur<&frm_Controles::cnrCalliEpaisseur>},
    {6401, "frm_Controles.cnrCalliTraine", DuPorteur<&frm_Controles::cnrCalliTraine>},
    {1610, "frm_SVG.FontCombo", DeLaFenetre<&frm_SVG::FontCombo>},
    {1621, "frm_Controles.cnrLineSpace", DuPorteur<&frm_Controles::cnrLineSpace>},
    {311, "frm_Controles.cnrOmbreSize", DuPorteur<&frm_Controles::cnrOmbreSize>},
    {313, "frm_Controles.cnrOmbreTrans", DuPorteur<&frm_Controles::cnrOmbreTrans>},
    {9111, "frm_SVG.picMotif", DeLaFenetre<&frm_SVG::picMotif>},
    {9121, "frm_SVG.picGradient", DeLaFenetre<&frm_SVG::picGradient>},
    {3034, "frm_SVG.cnrRemplissageOpaciteTB", DeLaFenetre<&frm_SVG::cnrRemplissageOpaciteTB>},
    {3416, "frm_SVG.cnrSeuilTB", DeLaFenetre<&frm_SVG::cnrSeuilTB>},
    {3423, "frm_SVG.cnrNombreMarchesTB", DeLaFenetre<&frm_SVG::cnrNombreMarchesTB>},
    {3431, "frm_SVG.cnrDecontaminerTB", DeLaFenetre<&frm_SVG::cnrDecontaminerTB>},
    {3021, "frm_Curseur", EditeurPointe},
    {3611, "frm_SVG.cnrGrainTB", DeLaFenetre<&frm_SVG::cnrGrainTB>},
    {3615, "frm_Controles.cnrPeigne", DuPorteur<&frm_Controles::cnrPeigne>},
    {3161, "frm_SVG.cnrAjoutPeigne", DeLaFenetre<&frm_SVG::cnrAjoutPeigne>},
    {3163, "frm_SVG.cnrMelangePeigne", DeLaFenetre<&frm_SVG::cnrMelangePeigne>},
    {41201, "frm_Controles.cnrCorrecteurSeuil", DuPorteur<&frm_Controles::cnrCorrecteurSeuil>},
    {41205, "frm_Controles.cnrCorrecteurOpacite", DuPorteur<&frm_Controles::cnrCorrecteurOpacite>},
    {41203, "frm_Controles.cnrCorrecteurAngle", DuPorteur<&frm_Controles::cnrCorrecteurAngle>},
    {3551, "frm_Controles.cnrRayonFiltre", DuPorteur<&frm_Controles::cnrRayonFiltre>},
    {3557, "frm_Controles.cnrRayonNoise", DuPorteur<&frm_Controles::cnrRayonNoise>},
    {3553, "frm_Controles.cnrSenseFiltre", DuPorteur<&frm_Controles::cnrSenseFiltre>},
    {3559, "frm_Controles.cnrSenseNoise", DuPorteur<&frm_Controles::cnrSenseNoise>},
    {3591, "frm_Controles.cnrNiveauNet", DuPorteur<&frm_Controles::cnrNiveauNet>},
    {3581, "frm_Controles.cnrRayonDepous", DuPorteur<&frm_Controles::cnrRayonDepous>},
    {3583, "frm_Controles.cnrSenseDepous", DuPorteur<&frm_Controles::cnrSenseDepous>},
    {3555, "frm_Controles.cnrContourFiltre", DuPorteur<&frm_Controles::cnrContourFiltre>},
    {0, "frm_Controles.SliderFonce", DuPorteur<&frm_Controles::SliderFonce>},
    {3531, "frm_Controles.cnrFonce", DuPorteur<&frm_Controles::cnrFonce>},
    {0, "frm_Controles.SliderClair", DuPorteur<&frm_Controles::SliderClair>},
    {3531, "frm_Controles.cnrClair", DuPorteur<&frm_Controles::cnrClair>},
    {3533, "frm_SVG.picMarge", DeLaFenetre<&frm_SVG::picMarge>},
    {3535, "frm_Controles.cnrPenteClairFonce", DuPorteur<&frm_Controles::cnrPenteClairFonce>},
    {3586, "frm_Controles.cnrDetailCF", DuPorteur<&frm_Controles::cnrDetailCF>},
    {3543, "frm_Controles.cnrVibranceCF", DuPorteur<&frm_Controles::cnrVibranceCF>},
    {3546, "frm_Controles.cnrDetail", DuPorteur<&frm_Controles::cnrDetail>},
    {3537, "frm_Controles.cnrNiveauEqualiser", DuPorteur<&frm_Controles::cnrNiveauEqualiser>},
    {3539, "frm_Controles.cnrStretch", DuPorteur<&frm_Controles::cnrStretch>},
    {3541, "frm_Controles.cnrLentille", DuPorteur<&frm_Controles::cnrLentille>},
    {3599, "frm_Controles.cnrVibrance", DuPorteur<&frm_Controles::cnrVibrance>},
    {3561, "frm_Controles.cnrSeuillage", DuPorteur<&frm_Controles::cnrSeuillage>},
    {3562, "frm_Controles.cnrRock", DuPorteur<&frm_Controles::cnrRock>},
    {3563, "frm_Controles.cnrEmboss", DuPorteur<&frm_Controles::cnrEmboss>},
    {3564, "frm_Controles.cnrMosaic", DuPorteur<&frm_Controles::cnrMosaic>},
    {3569, "frm_SVG.cnrConvertTo", DeLaFenetre<&frm_SVG::cnrConvertTo>},
    {3598, "frm_Controles.cnrRayonFlouHPG", DuPorteur<&frm_Controles::cnrRayonFlouHPG>},
    {3596, "frm_Controles.cnrRayonFlouHP", DuPorteur<&frm_Controles::cnrRayonFlouHP>},
    {3588, "frm_Controles.cnrNiveauHP", DuPorteur<&frm_Controles::cnrNiveauHP>},
    {3566, "frm_Controles.cnrPeintureSize", DuPorteur<&frm_Controles::cnrPeintureSize>},
    {3568, "frm_Controles.cnrPeintureDoux", DuPorteur<&frm_Controles::cnrPeintureDoux>},
    {3501, "frm_Controles.cnrFiltre", DuPorteur<&frm_Controles::cnrFiltre>},
    {5002, "frm_Controles.cnrBevelSize", DuPorteur<&frm_Controles::cnrBevelSize>},
    {5006, "frm_Controles.cnrBevelForce", DuPorteur<&frm_Controles::cnrBevelForce>},
    {5004, "frm_Controles.cnrBevelAngle", DuPorteur<&frm_Controles::cnrBevelAngle>},
    {3130, "frm_SVG.cnrTeinte", DeLaFenetre<&frm_SVG::cnrTeinte>},
    {3132, "frm_SVG.cnrSaturationTB", DeLaFenetre<&frm_SVG::cnrSaturationTB>},
    {3134, "frm_SVG.cnrBrillanceTB", DeLaFenetre<&frm_SVG::cnrBrillanceTB>},
    {3136, "frm_SVG.cnrContrasteTB", DeLaFenetre<&frm_SVG::cnrContrasteTB>},
    {3138, "frm_SVG.cnrGammaTB", DeLaFenetre<&frm_SVG::cnrGammaTB>},
    {3574, "frm_SVG.cnrDeltaLTB", DeLaFenetre<&frm_SVG::cnrDeltaLTB>},
    {3578, "frm_SVG.cnrDeltaBTB", DeLaFenetre<&frm_SVG::cnrDeltaBTB>},
    {3576, "frm_SVG.cnrDeltaATB", DeLaFenetre<&frm_SVG::cnrDeltaATB>},
    {3202, "frm_SVG.cnrRedTB", DeLaFenetre<&frm_SVG::cnrRedTB>},
    {3204, "frm_SVG.cnrGreenTB", DeLaFenetre<&frm_SVG::cnrGreenTB>},
    {3206, "frm_SVG.cnrBlueTB", DeLaFenetre<&frm_SVG::cnrBlueTB>},
    {3140, "frm_SVG.cnrNiveauBrosseTB", DeLaFenetre<&frm_SVG::cnrNiveauBrosseTB>},
    {41055, "frm_Controles.cnrTransparence", DuPorteur<&frm_Controles::cnrTransparence>},
    {41057, "frm_Controles.cnrOpacite", DuPorteur<&frm_Controles::cnrOpacite>},
    {3151, "frm_SVG.cnrAttenuation", DeLaFenetre<&frm_SVG::cnrAttenuation>},
    {3111, "frm_SVG.cnrWarperTB", DeLaFenetre<&frm_SVG::cnrWarperTB>},
    {42141, "frm_Controles.cnrNiveauFusion", DuPorteur<&frm_Controles::cnrNiveauFusion>},
    {42251, "frm_Controles.cnrNiveauPinceauFusion", DuPorteur<&frm_Controles::cnrNiveauPinceauFusion>},
    {1165, "frm_Controles.cnrFondDeb", DuPorteur<&frm_Controles::cnrFondDeb>},
    {1167, "frm_Controles.cnrPagineDeb", DuPorteur<&frm_Controles::cnrPagineDeb>},
    {25203, "frm_Controles.cnrWidth", DuPorteur<&frm_Controles::cnrWidth>},
    {25204, "frm_Controles.cnrHeight", DuPorteur<&frm_Controles::cnrHeight>},
    {0, "frm_SVG.cmdFermerInfo", DeLaFenetre<&frm_SVG::cmdFermerInfo>},
    {0, "frm_SVG.cmdFermerInfoFiltreMask", DeLaFenetre<&frm_SVG::cmdFermerInfoFiltreMask>},
    {0, "frm_SVG.imgBorderColor(1)", nullptr},
    {0, "frm_SVG.imgBorderColor15(1)", nullptr},
    {0, "frm_SVG.lblBordureInfo", nullptr},
    {0, "frm_SVG.cmdCalque", DeLaFenetre<&frm_SVG::cmdCalque>},
    {0, "frm_SVG.cmdFermerEditFusion", DeLaFenetre<&frm_SVG::cmdFermerEditFusion>},
    {0, "frm_SVG.lblCalque", DeLaFenetre<&frm_SVG::lblCalque>},
    {0, "frm_SVG.cmdFermerEditMask", DeLaFenetre<&frm_SVG::cmdFermerEditMask>},
};

} // namespace

// The span looks straight into the constant array, which lasts as long as the program, so nothing
// is copied and it may be kept. Rows without access are included, so a caller must test acces
// before calling it; Fenetre does that test itself.
std::span<const Membre> Membres() { return kMembres; }

// Finds a window by its full name, compared exactly and with case: "frm_SVG.cnrTeinte" is found,
// "cnrTeinte" is not. A null result has several causes: no name, an unknown name, a row without
// access, or a window that is not made yet. Callers cannot tell these apart from the result.
QWidget* Fenetre(frm_SVG& fenetre, const char* nom) {
    // strcmp must not be given a null pointer.
    if (!nom) return nullptr;
    // The access test comes first and keeps a null function from being called. For
    // "frm_SVG.lblCalque" the loop stops at that row and returns the main window's lblCalque. The
    // first match ends the search even when its accessor answers null, as for a frm_Controles name
    // while there is no holder.
    for (const Membre& membre : kMembres)
        if (membre.acces && std::strcmp(membre.nom, nom) == 0) return membre.acces(fenetre);
    // Reached for a name outside the table, and also for a listed one without access, such as
    // "frm_SVG.lblBordureInfo".
    return nullptr;
}

} // namespace fenetres_barres
