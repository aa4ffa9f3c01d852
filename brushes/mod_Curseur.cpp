// The brush tip bitmap: its side by sub-mode and brush, the flattened and
// turned ellipse filled with a centre-to-edge gradient, then the pixel pass of
// each brush (grains, speckles, picture tip, shape clip, coverage mask) and
// the canvas cursor. The stroke engines, the eraser and the seam-carving marks
// read only what this build leaves in the shared state.
#include "brushes/mod_Curseur.h"

#include "brushes/state_brushes.h"
#include "core/state_resources.h"
#include "document/busy_cursor.h"
#include "document/mod_Matrice.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "canvas/state_view.h"
#include "document/tool_modes.h"
#include "filters/mod_Filtre.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Curseur.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/state_tool_options.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mod_Curseur {

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

// IconeRuban hands this out by reference, so a caller that keeps the reference sees the picture
// change at the next tip build.
QImage g_iconeRuban;

// ModePinceau keeps its value when the sub-mode changes, so it counts only together with
// RetouchePinceau.
bool EnPinceau(int32_t mode) { return D::SousModeOutil == RetouchePinceau && D::ModePinceau == mode; }

// The correction, mix and motif tips are sized in picture pixels.
bool TailleEnPixels() {
    // CoteCurseur and PublierTailles both rely on this one test: the first scales the side by
    // EchelleImageX, the second the height by EchelleImageY. Variant 2 of brush 1 stays at the
    // plain diameter.
    return EnPinceau(8) || EnPinceau(4) || (EnPinceau(1) && D::VariantePinceau1 != 2);
}

// The scaled diameter is made whole, then cut down to an even number: 50 at scale 0.3 gives 15,
// halved to 7, so 14. Very small products give 0, which the callers raise to 2.
int32_t CotePair(float echelle) { return 2 * vb::IntDiv(vb::CLng(double(D::TaillePinceau) * echelle), 2); }

// Alpha comes first here but last in QColor. It is clamped because QColor turns into an invalid
// colour when a component is out of range.
QColor Couleur(int alpha, int rouge, int vert, int bleu) {
    return QColor(rouge, vert, bleu, std::clamp(alpha, 0, 255));
}

QColor Remplissage(int alpha) { return Couleur(alpha, D::RougeRemplissage, D::VertRemplissage, D::BleuRemplissage); }

// Centre and surround colours of the gradient, and whether the turned square
// is painted white first (the grey tips carry coverage in their grey level).
struct Style {
    QColor centre, bord;
    bool fondBlanc = false;
};

// Hardness raises the centre's alpha and brings the edge closer to it. At opacity 255, hardness 20
// gives centre 175 and edge 35, a soft tip; hardness 100 gives 255 for both, a flat disc.
Style StyleColore(int opacite, bool noir) {
    const float c = float(D::DuretePinceau + 155) * float(opacite) / 255.0f;
    const int centre = int(std::floor(c));
    const int bord = vb::CByteClamped(double(c) * D::DuretePinceau / 100.0);
    if (noir) return {Couleur(centre, 0, 0, 0), Couleur(bord, 0, 0, 0)};
    return {Remplissage(centre), Remplissage(bord)};
}

// Both colours are opaque, so hardness shows only in the grey of the edge and the alpha inside the
// ellipse stays at 255.
Style StyleGris(double gris) {
    const int g = vb::CByteClamped(gris);
    return {QColor(0, 0, 0, 255), QColor(g, g, g, 255), true};
}

// The sub-mode and brush pick the gradient; whatever matches no special case falls through to the
// fill colour at OpacitePinceau.
Style ChoisirStyle() {
    const bool masqueEdite = vb::IsTrue(D::EditionMasque) || vb::IsTrue(D::EditionFusion);
    if (!masqueEdite && EnPinceau(0) && (D::TypePinceau == 0 || D::TypePinceau == 5) &&
        vb::IsTrue(D::PinceauFusion))
        return StyleColore(D::OpacitePinceau, false);
    if (D::SousModeOutil == RetouchePinceauSimple) return StyleColore(D::NiveauBrosse, true);
    // The edge runs from grey 100 at hardness 0 to about 62 at hardness 100, so this tip never
    // fades to white.
    if (EnPinceau(4)) return StyleGris(100.0 - D::DuretePinceau / 2.6);
    // The marking tips take their colour from ModeMarquage and ignore the hardness: green or red
    // with an opaque edge, otherwise black fading out to nothing.
    if (D::SousModeOutil == RetoucheSeamCarving) {
        switch (D::ModeMarquage) {
        case 0: return {Couleur(D::OpaciteMarques, 0, 255, 0), Couleur(255, 0, 255, 0)};
        case 1: return {Couleur(D::OpaciteMarques, 255, 0, 0), Couleur(255, 255, 0, 0)};
        default: return {Couleur(200, 0, 0, 0), Couleur(0, 0, 0, 0)};
        }
    }
    // Hardness 0 gives a white edge that melts into the white square behind it; hardness 100 gives
    // a black edge, hence an evenly black ellipse.
    if (EnPinceau(8) || (EnPinceau(1) && D::VariantePinceau1 != 2))
        return StyleGris(255.0 - D::DuretePinceau * 255.0 / 100.0);
    return StyleColore(D::OpacitePinceau, false);
}

// The sizes are published before the tip is painted. Seam carving leaves TailleTamponPinceau as
// the last brush set it.
void PublierTailles(int32_t cote) {
    if (D::SousModeOutil == RetouchePinceauSimple) {
        D::LargeurCurseur = D::HauteurCurseur = D::TailleTamponPinceau = cote;
    } else if (D::SousModeOutil == RetoucheSeamCarving) {
        D::LargeurCurseur = D::HauteurCurseur = cote;
    } else if (TailleEnPixels()) {
        D::LargeurCurseur = D::TailleTamponPinceau = cote;
        // The height follows the vertical scale, which may differ from the horizontal one, and so
        // needs its own minimum of 2.
        D::HauteurCurseur = std::max(2, CotePair(D::EchelleImageY));
        // The table is built from both final sizes, so this has to stay after the two assignments
        // above.
        D::Topo = mod_Filtre::ConstruireTopo(D::LargeurCurseur, D::HauteurCurseur);
    } else {
        D::LargeurCurseur = D::HauteurCurseur = D::TailleTamponPinceau = cote;
    }
}

// CheminCurseur is kept as a plain circle in the tip square; M acts only through the painter. The
// gradient is set in the same coordinates, so it is flattened and turned along with the ellipse.
void PeindrePointe(int32_t cote, const QTransform& M) {
    D::CheminCurseur = QPainterPath();
    D::CheminCurseur.setFillRule(Qt::OddEvenFill);
    D::CheminCurseur.addEllipse(QRectF(0, 0, cote, cote));
    D::ImagePointe = QImage(cote, cote, QImage::Format_ARGB32);
    D::ImagePointe.fill(Qt::transparent);
    const Style style = ChoisirStyle();
    QPainter peintre(&D::ImagePointe);
    peintre.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    peintre.setTransform(M);
    // This goes under the gradient and is turned by M as well, so the parts of the bitmap outside
    // the turned square stay transparent.
    if (style.fondBlanc) peintre.fillRect(QRectF(0, 0, cote, cote), Qt::white);
    QRadialGradient degrade(QPointF(cote / 2.0, cote / 2.0), cote / 2.0);
    degrade.setColorAt(0, style.centre);
    degrade.setColorAt(1, style.bord);
    peintre.fillPath(D::CheminCurseur, degrade);
}

// Which effects the pixel pass runs, and which cursor it ends with.
enum class Curseur { Aucun, Contour, Image };
// A default Passe means no effect and the outline cursor. A coteTaches of 0 means that no side was
// chosen yet.
struct Passe {
    bool grainAleatoire = false, grainSinus = false, grainDegrade = false, taches = false;
    bool image = false, forme = false, masque = false;
    int32_t coteTaches = 0;
    Curseur curseur = Curseur::Contour;
};

// Turns the brush and its variant into flags only; PassePixels does the work, in its own fixed
// order. The Image cursor is asked for only together with the image flag, because it is drawn from
// the mask that step receives.
Passe PasseDuPinceau(int32_t cote) {
    Passe p;
    switch (D::ModePinceau) {
    case 0:
        switch (D::TypePinceau) {
        case 1: p.grainAleatoire = true; break;
        case 2: p.taches = true; break;
        case 3: p.grainSinus = true; break;
        case 4: p.grainDegrade = true; break;
        case 5:
            p.image = true;
            p.curseur = Curseur::Image;
            break;
        default: break;
        }
        break;
    case 1:
        switch (D::VariantePinceau1) {
        case 0: p.forme = p.masque = true; break;
        case 1:
            p.image = p.masque = true;
            p.curseur = Curseur::Image;
            break;
        case 3: p.grainAleatoire = p.masque = true; break;
        default: break;
        }
        break;
    case 2:
        if (D::VariantePinceau2 == 1) p.grainAleatoire = p.masque = true;
        if (D::VariantePinceau2 == 2) {
            p.image = p.masque = true;
            p.curseur = Curseur::Image;
        }
        break;
    case 3: p.taches = true; break;
    case 4:
        p.masque = true;
        // The picture changes the tip here, but the cursor remains the plain outline.
        if (D::VariantePinceau4 == 1) p.image = true;
        if (vb::IsTrue(D::Option3603)) {
            p.taches = true;
            // This brush's tip side is scaled to picture pixels, while its speckles use the
            // unscaled diameter; setting it here keeps the fallback below from replacing it.
            p.coteTaches = D::TaillePinceau;
        }
        break;
    case 8: p.masque = true; break;
    default: break;
    }
    if (p.taches && p.coteTaches == 0) p.coteTaches = cote;
    return p;
}

// Sub-modes without a brush get Curseur::Aucun, so building the tip there leaves the canvas cursor
// alone.
Passe ChoisirPasse(int32_t cote) {
    Passe aucune;
    aucune.curseur = Curseur::Aucun;
    switch (D::SousModeOutil) {
    case RetouchePinceau: return PasseDuPinceau(cote);
    case RetoucheFiltre:
    case RetoucheMasque:
    case RetoucheMasqueFusion:
        // The mask sub-modes have a brush only while the mask panel is open on type 2;
        // mod_Curseur_Choix.cpp tests the same pair before asking for the tip.
        return vb::IsTrue(D::FiltreMasqueOuvert) && D::TypeMasque == 2 ? Passe{} : aucune;
    case RetouchePinceauSimple:
    case RetoucheSeamCarving: return Passe{};
    case RetoucheDetourage: return D::ModeDetourage == 0 ? Passe{} : aucune;
    default: return aucune;
    }
}

// Gives a copy with rows of exactly width x 4 bytes, the layout the effects index into. Changes to
// it reach the picture only through Deverrouiller.
std::vector<uint8_t> Verrouiller(const QImage& image) {
    std::vector<uint8_t> pixels(size_t(image.width()) * size_t(image.height()) * 4);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(pixels.data() + size_t(y) * size_t(image.width()) * 4, image.constScanLine(y),
                    size_t(image.width()) * 4);
    return pixels;
}

// The vector must still have the size Verrouiller gave it, since each row is copied without a
// check.
void Deverrouiller(QImage& image, const std::vector<uint8_t>& pixels) {
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), pixels.data() + size_t(y) * size_t(image.width()) * 4,
                    size_t(image.width()) * 4);
}

// The order matters: the shape and picture steps receive the mask first, the grains then alter the
// pixels, and the coverage mask is taken from the result. Moving it earlier would lose the grains.
void PassePixels(int32_t cote, const QTransform& M) {
    const Passe passe = ChoisirPasse(cote);
    std::vector<uint8_t> pixels = Verrouiller(D::ImagePointe);
    std::vector<uint8_t> masque;
    // The mix brush starts from a zeroed buffer of the new side, so nothing of the previous tip's
    // size or content remains.
    if (D::SousModeOutil == RetouchePinceau && D::ModePinceau == 4) DimensionnerTamponCurseur(cote);
    if (passe.forme) CreerMasqueForme(pixels, masque, cote, M);
    if (passe.image) AppliquerImagePinceau(pixels, masque, cote, M);
    if (passe.grainAleatoire) AppliquerGrainAleatoire(pixels, cote);
    if (passe.grainSinus) AppliquerGrainSinus(pixels, cote, D::NiveauPeigne.load(), 100);
    if (passe.grainDegrade) AppliquerGrainDegrade(pixels, cote);
    if (passe.masque) CalculerMasqueCurseur(pixels, cote, cote);
    if (passe.taches) CreerTaches(passe.coteTaches);
    if (passe.curseur == Curseur::Contour) CreerCurseurContour();
    // If the picture step left the mask empty, CreerCurseurImage returns at once and the former
    // cursor stays.
    if (passe.curseur == Curseur::Image) CreerCurseurImage(masque, cote, cote);
    // The effects worked on the copy; the texture and icons made afterwards need them in
    // ImagePointe.
    Deverrouiller(D::ImagePointe, pixels);
}

} // namespace

// Only the scaled tips are sure to have an even side; the others use their diameter as it stands.
// Diameter 3 at scale 0.25 rounds to 1, is cut to 0 and comes out as 2.
int32_t CoteCurseur() {
    int32_t cote = D::TaillePinceau;
    if (D::SousModeOutil == RetoucheSeamCarving)
        cote = D::DiametreMarquage;
    else if (D::SousModeOutil != RetouchePinceauSimple && TailleEnPixels())
        cote = CotePair(D::EchelleImageX);
    return std::max(2, cote);
}

// With side 100 and ratio 50, the ellipse is squeezed into the top 50 rows, turned about (50, 25),
// then moved down by 25, which puts its centre at (50, 50).
QTransform MatriceCurseur(int32_t cote) {
    QTransform M;
    // The marking tip stays round and unturned, whatever the ellipse settings.
    if (D::SousModeOutil == RetoucheSeamCarving) return M;
    const double f = D::RapportEllipsePinceau / 100.0;
    const int32_t W = cote;
    const int32_t H = vb::IntDiv(vb::CLng(double(W) * D::RapportEllipsePinceau), 100);
    const int32_t R = vb::IntDiv(W, 2);
    M.scale(1, f);
    mod_Matrice::TournerMatricePoint(M, -D::AnglePinceau, float(R), float(R * f));
    // Multiplying on the right applies the shift last, after the flattening and the turn, so it
    // stays vertical whatever the angle.
    M *= QTransform::fromTranslate(0, (W - H) / 2.0);
    return M;
}

// Each step feeds the next: side, published sizes, transform, painted tip, pixel pass. The texture
// and icons come last because they must show the finished pixels.
void CreerBitmapCurseur() {
    if (D::ModeOutil != OutilRetouche) return;
    busy_cursor::CurseurAttente();
    const int32_t cote = CoteCurseur();
    PublierTailles(cote);
    const QTransform M = MatriceCurseur(cote);
    PeindrePointe(cote, M);
    PassePixels(cote, M);
    D::TexturePointe = QBrush(D::ImagePointe);
    ActualiserIconeCurseur(D::ImagePointe);
    busy_cursor::CurseurFleche();
}

void DimensionnerTamponCurseur(int32_t n) {
    // A negative side gives an empty buffer, and widening to size_t before multiplying avoids an
    // int overflow on large sides.
    D::TamponCurseur.assign(size_t(std::max(0, n)) * size_t(std::max(0, n)) * 4, 0);
}

// The whole tip square is stretched to 32 x 32, so the icon shows the tip's shape but not its
// size.
void ActualiserIconeCurseur(const QImage& image) {
    frm_Curseur::AfficherPointe(image);
    QImage icone(32, 32, QImage::Format_ARGB32);
    icone.fill(Qt::transparent);
    QPainter peintre(&icone);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    peintre.drawImage(icone.rect(), image);
    g_iconeRuban = icone;
}

const QImage& IconeRuban() { return g_iconeRuban; }

} // namespace mod_Curseur
