// The table of the windows the command bars host. Rows whose window the
// parameter holder or the main window does not make yet have no access; the
// holder's sliders and spin edits are hosted themselves where the frames
// that will hold them are not made yet.
#include "ui/fenetres_barres.h"

#include "platform/slider.h"
#include "platform/spin_edit.h"
#include "ui/frm_Controles.h"
#include "ui/frm_SVG.h"

#include <QFontComboBox>
#include <QLabel>
#include <QPushButton>
#include <cstring>

namespace fenetres_barres {

namespace {

constexpr Membre kMembres[] = {
    {5101, "frm_Controles.cnrEtoile1", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->spinEtoileEdit[0] : nullptr; }},
    {5103, "frm_Controles.cnrEtoile2", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->spinEtoileEdit[1] : nullptr; }},
    {5105, "frm_Controles.cnrEtoile3", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->spinEtoileEdit[2] : nullptr; }},
    {6101, "frm_Controles.cnrFreeHand1", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->spinFreeHand1 : nullptr; }},
    {6103, "frm_Controles.cnrFreeHand2", nullptr},
    {40068, "frm_Controles.cnrWonH", nullptr},
    {0, "frm_Controles.SliderWonH", nullptr},
    {6501, "frm_Controles.cnrCalli", nullptr},
    {6501, "frm_Controles.cnrCalli15", nullptr},
    {6503, "frm_Controles.cnrEnveloppe", nullptr},
    {6503, "frm_Controles.cnrEnveloppe15", nullptr},
    {6201, "frm_Controles.cnrCalliAngle", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->spinCalliAngle : nullptr; }},
    {6301, "frm_Controles.cnrCalliEpaisseur", nullptr},
    {6401, "frm_Controles.cnrCalliTraine", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->spinCalliTraine : nullptr; }},
    {1610, "frm_SVG.FontCombo", [](frm_SVG& f) -> QWidget* { return f.FontCombo; }},
    {1621, "frm_Controles.cnrLineSpace", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->SliderLineSpace : nullptr; }},
    {311, "frm_Controles.cnrOmbreSize", nullptr},
    {313, "frm_Controles.cnrOmbreTrans", nullptr},
    {9111, "frm_SVG.picMotif", [](frm_SVG& f) -> QWidget* { return f.picMotif; }},
    {9121, "frm_SVG.picGradient", [](frm_SVG& f) -> QWidget* { return f.picGradient; }},
    {3034, "frm_SVG.cnrRemplissageOpaciteTB", nullptr},
    {3416, "frm_SVG.cnrSeuilTB", nullptr},
    {3423, "frm_SVG.cnrNombreMarchesTB", nullptr},
    {3431, "frm_SVG.cnrDecontaminerTB", nullptr},
    {3021, "frm_Curseur", nullptr},
    {3611, "frm_SVG.cnrGrainTB", nullptr},
    {3615, "frm_Controles.cnrPeigne", nullptr},
    {3161, "frm_SVG.cnrAjoutPeigne", nullptr},
    {3163, "frm_SVG.cnrMelangePeigne", nullptr},
    {41201, "frm_Controles.cnrCorrecteurSeuil", nullptr},
    {41205, "frm_Controles.cnrCorrecteurOpacite", nullptr},
    {41203, "frm_Controles.cnrCorrecteurAngle", nullptr},
    {3551, "frm_Controles.cnrRayonFiltre", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->SpinRayonFiltre : nullptr; }},
    {3557, "frm_Controles.cnrRayonNoise", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->SpinRayonNoise : nullptr; }},
    {3553, "frm_Controles.cnrSenseFiltre", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->SpinSenseFiltre : nullptr; }},
    {3559, "frm_Controles.cnrSenseNoise", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->SpinSenseNoise : nullptr; }},
    {3591, "frm_Controles.cnrNiveauNet", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->SpinNiveauNet : nullptr; }},
    {3581, "frm_Controles.cnrRayonDepous", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->spinRayonDepous : nullptr; }},
    {3583, "frm_Controles.cnrSenseDepous", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->spinSenseDepous : nullptr; }},
    {3555, "frm_Controles.cnrContourFiltre", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->SpinContourFiltre : nullptr; }},
    {0, "frm_Controles.SliderFonce", nullptr},
    {3531, "frm_Controles.cnrFonce", nullptr},
    {0, "frm_Controles.SliderClair", nullptr},
    {3531, "frm_Controles.cnrClair", nullptr},
    {3533, "frm_SVG.picMarge", [](frm_SVG& f) -> QWidget* { return f.picMarge; }},
    {3535, "frm_Controles.cnrPenteClairFonce", nullptr},
    {3586, "frm_Controles.cnrDetailCF", nullptr},
    {3543, "frm_Controles.cnrVibranceCF", nullptr},
    {3546, "frm_Controles.cnrDetail", nullptr},
    {3537, "frm_Controles.cnrNiveauEqualiser", nullptr},
    {3539, "frm_Controles.cnrStretch", nullptr},
    {3541, "frm_Controles.cnrLentille", nullptr},
    {3599, "frm_Controles.cnrVibrance", nullptr},
    {3561, "frm_Controles.cnrSeuillage", nullptr},
    {3562, "frm_Controles.cnrRock", nullptr},
    {3563, "frm_Controles.cnrEmboss", nullptr},
    {3564, "frm_Controles.cnrMosaic", nullptr},
    {3569, "frm_SVG.cnrConvertTo", nullptr},
    {3598, "frm_Controles.cnrRayonFlouHPG", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->SpinRayonFlouHPG : nullptr; }},
    {3596, "frm_Controles.cnrRayonFlouHP", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->SpinRayonFlouHP : nullptr; }},
    {3588, "frm_Controles.cnrNiveauHP", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->SpinNiveauHP : nullptr; }},
    {3566, "frm_Controles.cnrPeintureSize", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->spinPeintureSize : nullptr; }},
    {3568, "frm_Controles.cnrPeintureDoux", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->spinPeintureDoux : nullptr; }},
    {3501, "frm_Controles.cnrFiltre", nullptr},
    {5002, "frm_Controles.cnrBevelSize", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->SliderBevelSize : nullptr; }},
    {5006, "frm_Controles.cnrBevelForce", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->SliderBevelForce : nullptr; }},
    {5004, "frm_Controles.cnrBevelAngle", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->SliderBevelAngle : nullptr; }},
    {3130, "frm_SVG.cnrTeinte", [](frm_SVG& f) -> QWidget* { return f.cnrTeinte; }},
    {3132, "frm_SVG.cnrSaturationTB", nullptr},
    {3134, "frm_SVG.cnrBrillanceTB", nullptr},
    {3136, "frm_SVG.cnrContrasteTB", nullptr},
    {3138, "frm_SVG.cnrGammaTB", nullptr},
    {3574, "frm_SVG.cnrDeltaLTB", nullptr},
    {3578, "frm_SVG.cnrDeltaBTB", nullptr},
    {3576, "frm_SVG.cnrDeltaATB", nullptr},
    {3202, "frm_SVG.cnrRedTB", nullptr},
    {3204, "frm_SVG.cnrGreenTB", nullptr},
    {3206, "frm_SVG.cnrBlueTB", nullptr},
    {3140, "frm_SVG.cnrNiveauBrosseTB", nullptr},
    {41055, "frm_Controles.cnrTransparence", nullptr},
    {41057, "frm_Controles.cnrOpacite", nullptr},
    {3151, "frm_SVG.cnrAttenuation", nullptr},
    {3111, "frm_SVG.cnrWarperTB", nullptr},
    {42141, "frm_Controles.cnrNiveauFusion", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->SpinNiveauFusion : nullptr; }},
    {42251, "frm_Controles.cnrNiveauPinceauFusion", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->SpinNiveauPinceauFusion : nullptr; }},
    {1165, "frm_Controles.cnrFondDeb", nullptr},
    {1167, "frm_Controles.cnrPagineDeb", nullptr},
    {25203, "frm_Controles.cnrWidth", nullptr},
    {25204, "frm_Controles.cnrHeight", nullptr},
    {0, "frm_SVG.cmdFermerInfo", nullptr},
    {0, "frm_SVG.cmdFermerInfoFiltreMask", nullptr},
    {0, "frm_SVG.imgBorderColor(1)", nullptr},
    {0, "frm_SVG.imgBorderColor15(1)", nullptr},
    {0, "frm_SVG.lblBordureInfo", nullptr},
    {0, "frm_SVG.cmdCalque", [](frm_SVG& f) -> QWidget* { return f.cmdCalque; }},
    {0, "frm_SVG.cmdFermerEditFusion", [](frm_SVG& f) -> QWidget* { return f.cmdFermerEditFusion; }},
    {0, "frm_SVG.lblCalque", [](frm_SVG& f) -> QWidget* { return f.lblCalque; }},
    {0, "frm_SVG.cmdFermerEditMask", [](frm_SVG& f) -> QWidget* { return f.cmdFermerEditMask; }},
};

} // namespace

std::span<const Membre> Membres() { return kMembres; }

QWidget* Fenetre(frm_SVG& fenetre, const char* nom) {
    if (!nom) return nullptr;
    for (const Membre& membre : kMembres)
        if (membre.acces && std::strcmp(membre.nom, nom) == 0) return membre.acces(fenetre);
    return nullptr;
}

} // namespace fenetres_barres
