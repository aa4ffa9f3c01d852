// The eyedropper: the colour shown on the canvas under the pointer.
#include "ui/frm_SVG.h"

#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "core/mod_GDI.h"
#include "core/state_resources.h"
#include "document/state_clipboard.h"
#include "document/tool_modes.h"
#include "platform/vb_numbers.h"
#include "ui/fenetres_AConstruire.h"
#include "ui/mod_Couleur.h"
#include "ui/state_ribbon.h"

namespace D = mod_Declaration;

void frm_SVG::PrendreCouleurPipette(float x, float y) {
    // What the canvas shows: the page at its zoom with everything drawn on it.
    const QImage vue = mod_Tracer::ImagePresentee();
    const QPoint point(vb::CLng(x), vb::CLng(y));
    if (!vue.valid(point)) return;
    const QRgb pixel = vue.pixel(point);
    const uint32_t couleur = uint32_t(qRed(pixel)) | uint32_t(qGreen(pixel)) << 8 | uint32_t(qBlue(pixel)) << 16;
    if (vb::IsTrue(D::PipetteActive))
        frmColorPicker::ModifierCouleur(couleur);
    else if (vb::IsTrue(D::PipetteTrace))
        frm_Trace::AfficherCouleur(couleur);
    // The curves and levels dialogs sample the working picture with
    // eyedroppers of their own, which come with those dialogs.

    // The fill colour, applied to no object.
    D::CouleurRemplissage = couleur;
    uint8_t rouge = 0, vert = 0, bleu = 0;
    mod_GDI::DecomposerRGBOctets(couleur, rouge, vert, bleu);
    D::RougeRemplissage = rouge;
    D::VertRemplissage = vert;
    D::BleuRemplissage = bleu;
    if (D::ModeOutil == tool_modes::OutilRemplissage) mod_Couleur::TracerGradientEditeur();
    mod_Couleur::AfficherCouleurRemplissage(couleur);
    // A later paste of a colour applies this one.
    D::CouleurCopiee = couleur;
    D::CouleurCopieeValide = vb::True;
}
