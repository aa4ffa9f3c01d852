// The table of the windows the command bars host: the parameter holder's
// frames (each slider or spin edit with its value box) and the main window's
// own controls. Rows whose window nobody makes yet have no access, and their
// bar row stays empty.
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
    {5101, "frm_Controles.cnrEtoile1", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrEtoile1 : nullptr; }},
    {5103, "frm_Controles.cnrEtoile2", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrEtoile2 : nullptr; }},
    {5105, "frm_Controles.cnrEtoile3", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrEtoile3 : nullptr; }},
    {6101, "frm_Controles.cnrFreeHand1", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrFreeHand1 : nullptr; }},
    {6103, "frm_Controles.cnrFreeHand2", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrFreeHand2 : nullptr; }},
    {40068, "frm_Controles.cnrWonH", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrWonH : nullptr; }},
    {0, "frm_Controles.SliderWonH", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->SliderWonH : nullptr; }},
    {6501, "frm_Controles.cnrCalli", nullptr},
    {6501, "frm_Controles.cnrCalli15", nullptr},
    {6503, "frm_Controles.cnrEnveloppe", nullptr},
    {6503, "frm_Controles.cnrEnveloppe15", nullptr},
    {6201, "frm_Controles.cnrCalliAngle", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrCalliAngle : nullptr; }},
    {6301, "frm_Controles.cnrCalliEpaisseur", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrCalliEpaisseur : nullptr; }},
    {6401, "frm_Controles.cnrCalliTraine", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrCalliTraine : nullptr; }},
    {1610, "frm_SVG.FontCombo", [](frm_SVG& f) -> QWidget* { return f.FontCombo; }},
    {1621, "frm_Controles.cnrLineSpace", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrLineSpace : nullptr; }},
    {311, "frm_Controles.cnrOmbreSize", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrOmbreSize : nullptr; }},
    {313, "frm_Controles.cnrOmbreTrans", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrOmbreTrans : nullptr; }},
    {9111, "frm_SVG.picMotif", [](frm_SVG& f) -> QWidget* { return f.picMotif; }},
    {9121, "frm_SVG.picGradient", [](frm_SVG& f) -> QWidget* { return f.picGradient; }},
    {3034, "frm_SVG.cnrRemplissageOpaciteTB", nullptr},
    {3416, "frm_SVG.cnrSeuilTB", nullptr},
    {3423, "frm_SVG.cnrNombreMarchesTB", nullptr},
    {3431, "frm_SVG.cnrDecontaminerTB", nullptr},
    {3021, "frm_Curseur", nullptr},
    {3611, "frm_SVG.cnrGrainTB", nullptr},
    {3615, "frm_Controles.cnrPeigne", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrPeigne : nullptr; }},
    {3161, "frm_SVG.cnrAjoutPeigne", nullptr},
    {3163, "frm_SVG.cnrMelangePeigne", nullptr},
    {41201, "frm_Controles.cnrCorrecteurSeuil", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrCorrecteurSeuil : nullptr; }},
    {41205, "frm_Controles.cnrCorrecteurOpacite", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrCorrecteurOpacite : nullptr; }},
    {41203, "frm_Controles.cnrCorrecteurAngle", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrCorrecteurAngle : nullptr; }},
    {3551, "frm_Controles.cnrRayonFiltre", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrRayonFiltre : nullptr; }},
    {3557, "frm_Controles.cnrRayonNoise", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrRayonNoise : nullptr; }},
    {3553, "frm_Controles.cnrSenseFiltre", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrSenseFiltre : nullptr; }},
    {3559, "frm_Controles.cnrSenseNoise", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrSenseNoise : nullptr; }},
    {3591, "frm_Controles.cnrNiveauNet", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrNiveauNet : nullptr; }},
    {3581, "frm_Controles.cnrRayonDepous", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrRayonDepous : nullptr; }},
    {3583, "frm_Controles.cnrSenseDepous", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrSenseDepous : nullptr; }},
    {3555, "frm_Controles.cnrContourFiltre", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrContourFiltre : nullptr; }},
    {0, "frm_Controles.SliderFonce", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->SliderFonce : nullptr; }},
    {3531, "frm_Controles.cnrFonce", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrFonce : nullptr; }},
    {0, "frm_Controles.SliderClair", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->SliderClair : nullptr; }},
    {3531, "frm_Controles.cnrClair", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrClair : nullptr; }},
    {3533, "frm_SVG.picMarge", [](frm_SVG& f) -> QWidget* { return f.picMarge; }},
    {3535, "frm_Controles.cnrPenteClairFonce", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrPenteClairFonce : nullptr; }},
    {3586, "frm_Controles.cnrDetailCF", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrDetailCF : nullptr; }},
    {3543, "frm_Controles.cnrVibranceCF", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrVibranceCF : nullptr; }},
    {3546, "frm_Controles.cnrDetail", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrDetail : nullptr; }},
    {3537, "frm_Controles.cnrNiveauEqualiser", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrNiveauEqualiser : nullptr; }},
    {3539, "frm_Controles.cnrStretch", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrStretch : nullptr; }},
    {3541, "frm_Controles.cnrLentille", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrLentille : nullptr; }},
    {3599, "frm_Controles.cnrVibrance", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrVibrance : nullptr; }},
    {3561, "frm_Controles.cnrSeuillage", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrSeuillage : nullptr; }},
    {3562, "frm_Controles.cnrRock", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrRock : nullptr; }},
    {3563, "frm_Controles.cnrEmboss", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrEmboss : nullptr; }},
    {3564, "frm_Controles.cnrMosaic", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrMosaic : nullptr; }},
    {3569, "frm_SVG.cnrConvertTo", nullptr},
    {3598, "frm_Controles.cnrRayonFlouHPG", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrRayonFlouHPG : nullptr; }},
    {3596, "frm_Controles.cnrRayonFlouHP", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrRayonFlouHP : nullptr; }},
    {3588, "frm_Controles.cnrNiveauHP", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrNiveauHP : nullptr; }},
    {3566, "frm_Controles.cnrPeintureSize", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrPeintureSize : nullptr; }},
    {3568, "frm_Controles.cnrPeintureDoux", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrPeintureDoux : nullptr; }},
    {3501, "frm_Controles.cnrFiltre", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrFiltre : nullptr; }},
    {5002, "frm_Controles.cnrBevelSize", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrBevelSize : nullptr; }},
    {5006, "frm_Controles.cnrBevelForce", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrBevelForce : nullptr; }},
    {5004, "frm_Controles.cnrBevelAngle", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrBevelAngle : nullptr; }},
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
    {41055, "frm_Controles.cnrTransparence", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrTransparence : nullptr; }},
    {41057, "frm_Controles.cnrOpacite", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrOpacite : nullptr; }},
    {3151, "frm_SVG.cnrAttenuation", nullptr},
    {3111, "frm_SVG.cnrWarperTB", nullptr},
    {42141, "frm_Controles.cnrNiveauFusion", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrNiveauFusion : nullptr; }},
    {42251, "frm_Controles.cnrNiveauPinceauFusion", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrNiveauPinceauFusion : nullptr; }},
    {1165, "frm_Controles.cnrFondDeb", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrFondDeb : nullptr; }},
    {1167, "frm_Controles.cnrPagineDeb", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrPagineDeb : nullptr; }},
    {25203, "frm_Controles.cnrWidth", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrWidth : nullptr; }},
    {25204, "frm_Controles.cnrHeight", [](frm_SVG& f) -> QWidget* { return f.Controles ? f.Controles->cnrHeight : nullptr; }},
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
