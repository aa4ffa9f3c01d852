// The eyedropper: the colour shown on the canvas under the pointer, or for
// the curves and levels pipettes the working picture's own pixel.
#include "ui/frm_SVG.h"

#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/mod_GDI.h"
#include "core/state_resources.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "filters/frm_Curves.h"
#include "filters/frm_Niveaux.h"
#include "platform/vb_numbers.h"
#include "ui/frmColorPicker.h"
#include "ui/mod_Couleur.h"
#include "ui/state_ribbon.h"
#include "vector/frm_Trace.h"

#include <QTransform>

namespace D = mod_Declaration;

namespace {

// One armed flag out of the four is enough. Which of them is set matters later, when
// GetColorFromDataRoot picks the variables that receive the colour.
bool PipetteCourbes() {
    return vb::IsTrue(D::PipetteCourbesBlanc) || vb::IsTrue(D::PipetteCourbesGris) ||
           vb::IsTrue(D::PipetteCourbesNoir) || vb::IsTrue(D::PipetteCourbesCouleur);
}
bool PipetteNiveaux() {
    return vb::IsTrue(D::PipetteNiveauxBlanc) || vb::IsTrue(D::PipetteNiveauxGris) ||
           vb::IsTrue(D::PipetteNiveauxNoir) || vb::IsTrue(D::PipetteNiveauxCouleur);
}

// The colour shown on the canvas at the point, or nothing off the canvas.
std::optional<uint32_t> CouleurCanevas(float x, float y) {
    QImage vue;
    {
        // The lock covers just the fetch of the picture. It is released at the closing brace, and
        // the pixel is then read through vue.
        auto verrou = mod_Tracer::VerrouCanvas();
        vue = mod_Tracer::ImagePresentee();
    }
    const QPoint point(vb::CLng(x), vb::CLng(y));
    // A null image has no valid point either, so a canvas with nothing presented gives no colour,
    // as a point outside it does.
    if (!vue.valid(point)) return std::nullopt;
    const QRgb pixel = vue.pixel(point);
    // Red goes in the low byte and alpha is dropped: red 255, green 128, blue 0 gives 255 + 128 *
    // 256 = 33023.
    return uint32_t(qRed(pixel)) | uint32_t(qGreen(pixel)) << 8 | uint32_t(qBlue(pixel)) << 16;
}

// Writes the packed colour and its three channels together, so that code reading either form sees
// the same fill: 33023 unpacks to 255, 128, 0.
void FixerCouleurRemplissage(uint32_t couleur) {
    D::CouleurRemplissage = couleur;
    D::RougeRemplissage = int32_t(couleur & 0xFF);
    D::VertRemplissage = int32_t((couleur >> 8) & 0xFF);
    D::BleuRemplissage = int32_t((couleur >> 16) & 0xFF);
}

} // namespace

bool frm_SVG::PipetteReglageArmee() { return PipetteCourbes() || PipetteNiveaux(); }

// A point off the canvas changes nothing. The general and trace pipettes are tested first and go
// on to set the fill colour.
void frm_SVG::PrendreCouleurPipette(float x, float y) {
    const std::optional<uint32_t> pris = CouleurCanevas(x, y);
    if (!pris) return;
    const uint32_t couleur = *pris;
    if (vb::IsTrue(D::PipetteActive)) {
        frmColorPicker::ModifierCouleur(couleur);
    } else if (vb::IsTrue(D::PipetteTrace)) {
        frm_Trace::AfficherCouleur(couleur);
    } else if (PipetteCourbes() || PipetteNiveaux()) {
        // The canvas colour is dropped here. The picture's own pixel is found from the stored
        // mouse position, not from x and y, and that call stores its result itself, hence the
        // return.
        GetColorFromDataRoot();
        return;
    }
    // The fill colour, applied to no object.
    FixerCouleurRemplissage(couleur);
    mod_Couleur::AfficherCouleurRemplissage(couleur);
    if (D::ModeOutil == tool_modes::OutilRemplissage) mod_Couleur::TracerGradientEditeur();
    mod_Couleur::MontrerCouleurSurBandes(couleur);
    // A later paste of a colour applies this one.
    D::CouleurCopiee = couleur;
    D::CouleurCopieeValide = vb::True;
}

std::optional<QPoint> frm_SVG::PixelSousPointeur() {
    // Goes from pointer to page, then to picture. Without an inverse matrix, SourisX 300,
    // DecalageX 100 and Zoom 2 give 100; ImagePositionX 40 and EchelleImageX 3 then give column
    // 180.
    QPointF p((D::SourisX - D::DecalageX) / D::Zoom, (D::SourisY - D::DecalageY) / D::Zoom);
    if (D::MatriceInverse) p = D::MatriceInverse->map(p);
    const auto ix = int64_t(vb::RoundHalfEven((float(p.x()) - float(D::ImagePositionX)) * D::EchelleImageX));
    const auto iy = int64_t(vb::RoundHalfEven((float(p.y()) - float(D::ImagePositionY)) * D::EchelleImageY));
    // The range is tested in 64 bits before narrowing to int. Column ImageLargeur is already
    // outside.
    if (ix < 0 || iy < 0 || ix >= D::ImageLargeur || iy >= D::ImageHauteur) return std::nullopt;
    return QPoint(int(ix), int(iy));
}

void frm_SVG::GetColorFromDataRoot() {
    const std::optional<QPoint> pixel = PixelSousPointeur();
    if (!pixel) return;
    // Rows are packed at four bytes a pixel: x 3, y 2 in a picture 10 wide gives 80 + 12 = 92.
    const size_t o = size_t(int64_t(pixel->y()) * 4 * D::ImageLargeur + 4 * int64_t(pixel->x()));
    // The third byte read must exist, which also rejects an empty buffer.
    if (o + 2 >= D::DataRoot.size()) return;
    // The bytes lie blue first, the reverse of the packed colour built below.
    const uint8_t bleu = D::DataRoot[o], vert = D::DataRoot[o + 1], rouge = D::DataRoot[o + 2];
    const uint32_t couleur = uint32_t(rouge) | uint32_t(vert) << 8 | uint32_t(bleu) << 16;
    // True when the colour pipette is the sole one armed in its dialog. If black and colour are
    // both set, black wins and the pixel goes to the fill variables. The curves flags take
    // precedence over the levels flags.
    const bool balance = PipetteCourbes() ? (vb::IsTrue(D::PipetteCourbesCouleur) && !vb::IsTrue(D::PipetteCourbesBlanc) &&
                                             !vb::IsTrue(D::PipetteCourbesGris) && !vb::IsTrue(D::PipetteCourbesNoir))
                                          : (vb::IsTrue(D::PipetteNiveauxCouleur) && !vb::IsTrue(D::PipetteNiveauxBlanc) &&
                                             !vb::IsTrue(D::PipetteNiveauxGris) && !vb::IsTrue(D::PipetteNiveauxNoir));
    if (balance) {
        D::RougeBalance = rouge;
        D::VertBalance = vert;
        D::BleuBalance = bleu;
    } else {
        FixerCouleurRemplissage(couleur);
    }
    // Each dialog reads the bytes its armed pipette wrote.
    if (PipetteCourbes()) frm_Curves::PipetteAppliquee();
    else frm_Niveaux::PipetteAppliquee();
}
