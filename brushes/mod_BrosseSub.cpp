/*
 * Turns the current selection into two forms that limit strokes: a vector clip set on the
 * picture's painters and a pixel mask whose alpha marks the paintable area. Both start from the
 * shapes in the shared selection list, brought into picture units. PreparerMasqueBrosse chooses
 * between dropping, reusing and rebuilding the mask, and the preview-sized copy is resampled from
 * the finished mask, so it has to come second. The rest sets the stroke's opacity, redraws the
 * cached canvas image, and draws a tip varied by pressure and chance.
 */
#include "brushes/mod_BrosseSub.h"

#include "brushes/brush_stroke.h"
#include "brushes/brush_view.h"
#include "brushes/mod_Brosse.h"
#include "brushes/state_brushes.h"
#include "brushes/state_stroke.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/busy_flag.h"
#include "core/state_resources.h"
#include "document/mod_Matrice.h"
#include "document/mod_PreparationFinir.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <limits>
#include <new>

namespace mod_BrosseSub {

namespace D = mod_Declaration;

namespace {

// The matrix that takes selection shape i into picture-object units relative
// to the picture's corner: the shapes standing for objects are in document
// units.
QTransform MatriceForme(int32_t i, const FormeSelection& forme) {
    QTransform m = forme.Matrice ? *forme.Matrice : QTransform();
    if (i <= D::LimiteSelectionsMatricielles) {
        // Qt applies the left factor first, so a point goes through the shape's matrix, then the
        // inverse document matrix, and only then is shifted to the picture's corner.
        if (D::MatriceInverse) m *= *D::MatriceInverse;
        m *= QTransform::fromTranslate(-D::ImagePositionX, -D::ImagePositionY);
    }
    return m;
}

// Picture pixels of the active shapes of both groups, each shape with its
// own fill rule, overlaps united.
QPainterPath UnionFormesActives() {
    QPainterPath r;
    // Shapes count from 1. The bound also respects the list's real length, so an empty list gives
    // -1 and the loop does not run.
    const int32_t n = std::min<int32_t>(D::NombreSelectionsMatricielles,
                                        int32_t(D::SelectionsMatricielles.size()) - 1);
    const QTransform pixels = QTransform::fromScale(D::EchelleImageX, D::EchelleImageY);
    for (int32_t i = 1; i <= n; ++i) {
        const FormeSelection& forme = D::SelectionsMatricielles[size_t(i)];
        if (!vb::IsTrue(forme.Active) || !forme.Chemin) continue;
        r = r.united((MatriceForme(i, forme) * pixels).map(forme.Chemin->toQPainterPath()));
    }
    return r;
}

// No value means no limit and turns clipping off; a path that is present but empty is still set as
// the clip.
void DefinirClip(QPainter* g, const std::optional<QPainterPath>& clip) {
    if (!g || !g->isActive()) return;
    if (!clip) {
        g->setClipping(false);
        return;
    }
    // The clip is in picture pixels while Qt reads a clip path through the current transform, so
    // the transform is lifted for the call and then put back.
    const QTransform m = g->worldTransform();
    g->resetTransform();
    g->setClipPath(*clip, Qt::ReplaceClip);
    g->setWorldTransform(m);
}

// The active shapes of the group in force, in picture-object units relative
// to the picture's corner (the painter scales them to pixels); overlaps
// unite when there is more than one.
QPainterPath CheminMasque() {
    QPainterPath p;
    p.setFillRule(Qt::OddEvenFill);
    const bool documents = vb::IsTrue(D::PremierGroupeSelections);
    // The two groups share one list, split at the limit: with a limit of 3 and 5 shapes, the first
    // group is 1 to 3 and the other 4 to 5.
    const int32_t dernier = std::min<int32_t>(documents ? D::LimiteSelectionsMatricielles : D::NombreSelectionsMatricielles,
                                              int32_t(D::SelectionsMatricielles.size()) - 1);
    int32_t n = 0;
    for (int32_t i = documents ? 1 : D::LimiteSelectionsMatricielles + 1; i <= dernier; ++i) {
        const FormeSelection& forme = D::SelectionsMatricielles[size_t(i)];
        if (!vb::IsTrue(forme.Active) || !forme.Chemin) continue;
        p.addPath(MatriceForme(i, forme).map(forme.Chemin->toQPainterPath()));
        ++n;
    }
    // A lone shape keeps the odd-even rule, which leaves the inside of a ring open. Between two
    // shapes that same rule would cut a hole where they overlap.
    if (n > 1) p.setFillRule(Qt::WindingFill);
    return p;
}

bool RemplitAvecMotif() {
    return (D::SousModeOutil == tool_modes::RetoucheMotif && D::TypeRemplissage == 1) ||
           (D::SousModeOutil == tool_modes::RetouchePinceau && D::ModePinceau == 1);
}

// Bytes of the mask at 4 per pixel, a negative side counting as 0. The factors are widened before
// multiplying, so a large picture does not overflow an int.
size_t TailleMasque() { return size_t(std::max(0, D::ImageLargeur)) * size_t(std::max(0, D::ImageHauteur)) * 4; }

// Fills the paint mask with the selection (or everything outside it). A mask
// that cannot be had is said: strokes limited to the selection then refuse
// to paint rather than paint outside it.
void ConstruireMasque(bool inverse) {
    // Emptied first, so a picture without area or a failed allocation leaves an empty mask and not
    // the previous one.
    D::PixelSelected.clear();
    if (D::ImageLargeur <= 0 || D::ImageHauteur <= 0) return;
    // The mask is painted through a picture of 4-byte pixels whose rows Qt counts in an int.
    bool alloue = size_t(D::ImageLargeur) * 4 <= size_t(std::numeric_limits<int>::max());
    try {
        // Zero everywhere means nothing is selected yet. The extra byte is part of the size
        // PreparerMasqueBrosse tests for, so the two must change together.
        if (alloue) D::PixelSelected.assign(TailleMasque() + 1, 0);
    } catch (const std::bad_alloc&) {
        alloue = false;
    }
    if (!alloue) {
        D::PixelSelected.clear();
        D::PixelSelected.shrink_to_fit();
        vb::MsgBox(captions_propres::Texte(captions_propres::MasqueSelectionImpossible), vb::vbExclamation);
        return;
    }
    // The image borrows the vector's memory, so painting writes straight into the mask; the vector
    // must not be resized while the image is in use.
    QImage masque(D::PixelSelected.data(), D::ImageLargeur, D::ImageHauteur, D::ImageLargeur * 4,
                  QImage::Format_ARGB32);
    QPainter g(&masque);
    if (!g.isActive()) return;
    g.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    g.setTransform(QTransform::fromScale(D::EchelleImageX, D::EchelleImageY));
    QPainterPath zone = CheminMasque();
    if (inverse) {
        QPainterPath tout;
        // A very large square stands for the whole plane, and taking the selection out of it
        // leaves the outside.
        tout.addRect(QRectF(-1e7, -1e7, 2e7, 2e7));
        zone = tout.subtracted(zone);
    }
    g.fillPath(zone, RemplitAvecMotif() && D::MotifTexture.style() != Qt::NoBrush ? D::MotifTexture : QBrush(Qt::black));
    g.end();
    // The region motif brush paints through the motif as the mask holds it.
    if (vb::IsTrue(D::SelectionPresente) && D::SousModeOutil == tool_modes::RetouchePinceau && D::ModePinceau == 1 &&
        D::VariantePinceau1 == 2)
        D::MotifSelection = QBrush(masque.copy());
}

} // namespace

// Gives no value when strokes are not limited to a selection. With Option3002 the result is the
// picture's rectangle minus the shapes, so no active shape then means the whole picture.
std::optional<QPainterPath> ClipSelection() {
    if (!vb::IsTrue(D::SelectionPresente) || !vb::IsTrue(D::Option3001)) return std::nullopt;
    QPainterPath r = UnionFormesActives();
    if (vb::IsTrue(D::Option3002)) {
        QPainterPath image;
        image.addRect(QRectF(0, 0, D::ImageLargeur, D::ImageHauteur));
        r = image.subtracted(r);
    }
    return r;
}

void DefinirClipSelection() {
    if (D::SousModeOutil != tool_modes::RetouchePinceau) return;
    const std::optional<QPainterPath> clip = ClipSelection();
    DefinirClip(D::curImageGraphics.get(), clip);
    DefinirClip(D::curImageTempGraphics.get(), clip);
}

// Scales the opacity from 0–255 to 0–1: 51 gives 0.2, and 300 is held at 255 and gives 1.
void DefinirOpaciteTrait() {
    const int32_t a = D::SousModeOutil == tool_modes::RetoucheSeamCarving ? D::OpaciteMarques : D::OpacitePinceau;
    D::AttributsOpacitePinceau = std::clamp(a, 0, 255) / 255.0;
}

void RedessinerCacheCanevas() {
    // Held until the function returns, so drawing and the final copy happen under one lock.
    auto verrou = mod_Tracer::VerrouCanvas();
    CanvasGraphics& g = D::GraphicsCanvas;
    if (!g.EstPret()) return;
    g.ResetTransform();
    if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
    // The cached view is drawn in canvas pixels, so the object's view transform is applied only
    // after it and removed again before the copy.
    brush_view::AppliquerVueObjet(g, brush_view::ObjetCourant());
    if (!D::curImage.isNull()) g.DrawImage(D::curImage, brush_view::RectangleImage());
    g.ResetTransform();
    g.ResetClip();
    D::VueImageEnCache = g.Tampon().copy();
}

// Resamples the mask's alpha to the preview's size by nearest pixel. Outside filter mode the
// existing copy is left untouched.
void AgrandirMasqueImageComplete() {
    if (!mod_PreparationFinir::EstModeFiltre()) return;
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    const int32_t lc = D::LargeurApercu, hc = D::HauteurApercu;
    D::sPixelSelected.clear();
    if (lc <= 0 || hc <= 0) return;
    D::sPixelSelected.assign(size_t(lc) * size_t(hc) * 4 + 1, 0);
    // With no usable mask the copy stays all zero, so nothing in it counts as selected.
    if (w <= 0 || h <= 0 || D::PixelSelected.size() < TailleMasque()) return;
    const double rx = double(lc) / w, ry = double(hc) / h;
    for (int32_t y = 0; y < hc; ++y) {
        const int32_t sy = std::min(int32_t(std::nearbyint(y / ry)), h - 1);
        for (int32_t x = 0; x < lc; ++x) {
            // Halves round to even and the result can pass the edge: for 100 pixels shown as 200,
            // x = 199 gives 99.5, then 100, which is held to 99.
            const int32_t sx = std::min(int32_t(std::nearbyint(x / rx)), w - 1);
            D::sPixelSelected[(size_t(y) * size_t(lc) + size_t(x)) * 4 + 3] =
                D::PixelSelected[(size_t(sy) * size_t(w) + size_t(sx)) * 4 + 3];
        }
    }
}

void PreparerMasqueInverse() {
    if (D::ModeOutil != tool_modes::OutilRetouche || !vb::IsTrue(D::SelectionPresente)) return;
    // Records which sense the mask holds; PreparerMasqueBrosse compares it with Option3002 to
    // decide on reuse.
    D::MasqueSelectionInverse = vb::True;
    ConstruireMasque(true);
    AgrandirMasqueImageComplete();
}

// With siNecessaire the mask is freed when painting does not use it and kept when it still fits;
// without it the mask is always prepared anew.
void PreparerMasqueBrosse(bool siNecessaire) {
    if (siNecessaire && !mod_PreparationFinir::UtiliseMasquePeinture()) {
        D::PixelSelected.clear();
        D::sPixelSelected.clear();
        return;
    }
    // Only the sense and the byte count are compared. A selection edited on the same picture
    // passes this test, so after such a change the call must be made with siNecessaire false.
    if (siNecessaire && vb::IsTrue(D::Option3002) == vb::IsTrue(D::MasqueSelectionInverse) &&
        D::PixelSelected.size() == TailleMasque() + 1) {
        if (D::sPixelSelected.empty() && mod_PreparationFinir::EstModeFiltre()) AgrandirMasqueImageComplete();
        return;
    }
    if (vb::IsTrue(D::Option3002)) {
        PreparerMasqueInverse();
        return;
    }
    D::MasqueSelectionInverse = vb::False;
    // Busy while it builds; a caller's own busy flag stays raised.
    busy_flag::OccupationSauvee occupe;
    ConstruireMasque(false);
    AgrandirMasqueImageComplete();
}

// Returns a new square tip, flipped, turned and shrunk as the options ask, or a null image when
// the source is null or not square.
QImage CreerEmpreinteDynamique(const QImage& forme) {
    const int32_t S = forme.width();
    if (forme.isNull() || forme.height() != S) return QImage();
    constexpr double Pi = 3.14159265358979;
    auto tirage = [] { return double(mod_Brosse::Hasard()()) / 4294967296.0; };
    const double p = D::PressionStylet;
    // A factor of 1 leaves the full effect when pressure does not drive it.
    const double kR = vb::IsTrue(D::RotationPression) ? p : 1;
    const double kT = vb::IsTrue(D::TaillePression) || vb::IsTrue(D::RejeuTrace) ? p : 1;
    QImage empreinte(S, S, QImage::Format_ARGB32);
    if (empreinte.isNull()) return empreinte;
    empreinte.fill(Qt::transparent);
    QTransform m;
    // The draw comes before the option test, so both flips consume a random number even when
    // switched off, and later draws keep their place in the sequence. Mirroring negates x and
    // shifts by the side: with S = 64, 10 becomes 54.
    if (tirage() < 0.5 && vb::IsTrue(D::PinceauFlipX)) m *= QTransform(-1, 0, 0, 1, 0, 0) * QTransform::fromTranslate(S, 0);
    if (tirage() < 0.5 && vb::IsTrue(D::PinceauFlipY)) m *= QTransform(1, 0, 0, -1, 0, 0) * QTransform::fromTranslate(0, S);
    if (vb::IsTrue(D::RotationActive)) {
        // Level 50 at full pressure gives Pi/2. The random option scales that by -1 to 1, so a
        // draw of 0.25 gives -Pi/4.
        double angle = kR * Pi * D::NiveauRotation / 100;
        if (vb::IsTrue(D::RotationAleatoire)) angle *= 2 * tirage() - 1;
        mod_Matrice::TournerMatricePoint(m, float(angle), float(S / 2), float(S / 2));
    }
    QPainter g(&empreinte);
    g.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    g.setTransform(m);
    if (!vb::IsTrue(D::TailleActive)) {
        g.drawImage(QPointF(0, 0), forme);
        return empreinte;
    }
    const bool aleatoire = vb::IsTrue(D::TailleAleatoire);
    const float cote = float(brush_stroke::CoteVariable(S, kT, D::NiveauTaille, aleatoire, aleatoire ? tirage() : 0));
    // Centres the reduced tip: S = 64 and a side of 48 leave a margin of 8 all round.
    const float o = (float(S) - cote) / 2;
    const QRectF carre(o, o, cote, cote);
    // The border round the reduced tip is opaque white, turned with the tip.
    QPainterPath bord;
    bord.addRect(QRectF(0, 0, S, S));
    QPainterPath interieur;
    interieur.addRect(carre);
    // Filling only the ring keeps white from showing through the transparent parts of the tip.
    g.setClipPath(bord.subtracted(interieur));
    g.fillRect(QRectF(0, 0, S, S), Qt::white);
    // This replaces the ring clip, which would otherwise hide the whole tip.
    g.setClipRect(carre);
    g.drawImage(carre, forme);
    return empreinte;
}

} // namespace mod_BrosseSub
