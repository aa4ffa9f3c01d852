/*
 * Paints with the fusion brush: each mouse step stamps the tip into a mask picture, then
 * recomputes the working picture where the stroke passed. PeindreFusion drives the step,
 * converting the mouse segment to picture coordinates, laying the stamps, bounding the touched
 * rectangle and having it mixed. The mix reads the stamped mask, the root pixels, the reference
 * pixels in DataMask and the pixel selection, so these must match the picture's size beforehand.
 * The mask and its open painter are shared state and gather the stamps of successive steps.
 */
#include "filters/mask/mod_PinceauFusion.h"

#include "brushes/brush_view.h"
#include "brushes/state_brushes.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/mod_Matrice.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "filters/filter_frame.h"
#include "filters/state_filters.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_dialogs.h"

#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Mod_PinceauFusion {

namespace {
namespace D = mod_Declaration;
namespace F = filter_frame;

constexpr double kPi = 3.14159265358979;

double Hasard() { return QRandomGenerator::global()->generateDouble(); }

// Rounds halves to even, as the rectangle and the stamp origins do.
double Arrondi(double v) { return std::nearbyint(v); }

// Multipliers for the three dynamics. Each is the pen pressure when that dynamic follows it and 1
// otherwise, so the formulas need no separate case.
struct Facteurs {
    double dispersion, angle, taille;
};

Facteurs FacteursPression() {
    const double p = D::PressionStylet;
    return {vb::IsTrue(D::DispersionPression) ? p : 1, vb::IsTrue(D::RotationPression) ? p : 1,
            vb::IsTrue(D::TaillePression) ? p : 1};
}

// The placement of stamp i's square (its corner at `coin`, side d) on the
// stamp buffer: rotation, random mirrors, the picture scale, the jitter.
QTransform MatriceTampon(QPointF coin, double d, const Facteurs& f) {
    // The random number is spread over -1 to 1, so with level 8 and factor 1 the shift lies within
    // 8 either way.
    const double jx = f.dispersion * D::NiveauDispersion * (2 * Hasard() - 1);
    const double jy = f.dispersion * D::NiveauDispersion * (2 * Hasard() - 1);
    // Level 100 stands for half a turn and 50 for a quarter. With random rotation this is the
    // limit in both directions.
    const double niveau = f.angle * kPi * D::NiveauRotation / 100;
    const double angle = vb::IsTrue(D::RotationAleatoire) ? (2 * Hasard() - 1) * niveau : niveau;
    QTransform m;
    if (vb::IsTrue(D::RotationActive) && !vb::IsTrue(D::RotationPinceau))
        mod_Matrice::TournerMatricePoint(m, float(angle), float(coin.x() + d / 2), float(coin.y() + d / 2));
    const bool miroirX = Hasard() < 0.5 && vb::IsTrue(D::PinceauFlipX);
    const bool miroirY = Hasard() < 0.5 && vb::IsTrue(D::PinceauFlipY);
    // Mirroring is done about the origin, which throws the square to the negative side. A square
    // from 30 to 40 becomes -40 to -30, and the later shift of 2 × 30 + 10 = 70 returns it to 30
    // to 40.
    if (miroirX) m = m * QTransform(-1, 0, 0, 1, 0, 0);
    if (miroirY) m = m * QTransform(1, 0, 0, -1, 0, 0);
    // The scale precedes the jitter, so the jitter is counted in picture pixels and does not grow
    // with the scale.
    m = m * QTransform::fromScale(D::EchelleImageX, D::EchelleImageY);
    if (vb::IsTrue(D::DispersionActive)) m = m * QTransform::fromTranslate(jx, jy);
    // Puts a mirrored stamp back on its square.
    if (miroirX) m = m * QTransform::fromTranslate((coin.x() * 2 + d) * D::EchelleImageX, 0);
    if (miroirY) m = m * QTransform::fromTranslate(0, (coin.y() * 2 + d) * D::EchelleImageY);
    return m;
}

// Random size with level 50 and factor 1 lies between 0.5 d and d. Otherwise the level is the
// share kept at zero pressure: level 25 at pressure 0.2 gives 0.2 × 0.75 + 0.25, so 0.4 d.
double TailleTampon(double d, const Facteurs& f) {
    if (!vb::IsTrue(D::TailleActive)) return d;
    const double v = D::NiveauTaille / 100.0;
    if (vb::IsTrue(D::TailleAleatoire)) return (1 - f.taille * v + f.taille * v * Hasard()) * d;
    return (f.taille * (1 - v) + v) * d;
}

void PoserTampon(QPainter& p, QPointF coin, double d, const Facteurs& f) {
    // Replaces the previous stamp's transform, so rotations and shifts do not add up along the
    // stroke.
    p.setWorldTransform(MatriceTampon(coin, d, f));
    const double t = TailleTampon(d, f);
    const QPointF carre = coin + QPointF((d - t) / 2, (d - t) / 2);
    // Without a tip the stamp is a plain black square. Scaling the brush by t / d fits the tip to
    // the reduced, centred square.
    QBrush pointe = D::TexturePointe.style() == Qt::NoBrush ? QBrush(Qt::black) : D::TexturePointe;
    pointe.setTransform(QTransform::fromScale(t / d, t / d) * QTransform::fromTranslate(carre.x(), carre.y()));
    p.fillRect(QRectF(carre, QSizeF(t, t)), pointe);
}

// The stamps from p0 to p1: one for every tenth of the diameter covered,
// and at least one.
void PoserTampons(QPointF p0, QPointF p1, double d) {
    if (!D::curImageBlancheGraphics) return;
    QPainter& p = *D::curImageBlancheGraphics;
    const Facteurs f = FacteursPression();
    const double dx = p1.x() - p0.x(), dy = p1.y() - p0.y();
    int64_t n = int64_t(Arrondi(std::max(std::abs(dx), std::abs(dy)) * 10 / d));
    if (n == 0) n = 1;
    const QPointF origine(Arrondi(p0.x() - D::ImagePositionX - d * 0.5), Arrondi(p0.y() - D::ImagePositionY - d * 0.5));
    // The loop stops one step before p1, which the next segment covers as its own start.
    for (int64_t i = 0; i < n; ++i) PoserTampon(p, origine + QPointF(dx / n * i, dy / n * i), d, f);
    p.resetTransform();
}

// The step's pixels written back into the working picture's own storage:
// the raster brush may keep a painter open on that picture between strokes,
// and a picture put in its place would free the pixels under the painter.
// A picture that shares its pixels, or is stored in another format, is
// replaced, its painter ended first.
void EcrireImageTravail(const std::vector<uint8_t>& pixels, int32_t w, int32_t h) {
    auto verrou = mod_Tracer::VerrouCanvas();
    QImage& travail = D::curImage;
    // Copying in place needs a buffer of exactly the picture's byte count, and unshared pixels:
    // asking a shared image for writable bits would move it to new storage.
    if (travail.format() == QImage::Format_ARGB32 && travail.size() == QSize(w, h) && travail.isDetached() &&
        pixels.size() == size_t(travail.sizeInBytes())) {
        std::memcpy(travail.bits(), pixels.data(), pixels.size());
        return;
    }
    const QImage resultat = mod_UndoRedoImage::ImagePixels(pixels, w, h);
    // A failed conversion keeps the present picture.
    if (resultat.isNull()) return;
    mod_PreparationFinir::RemplacerImageCourante(resultat);
}

void Recalculer(const QRect& r) {
    // Any size mismatch leaves the working picture as it was, because the mixing routines work on
    // raw pointers with w and h as their bounds.
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    if (D::curImageBlanche.size() != QSize(w, h) || D::curImage.size() != QSize(w, h)) return;
    for (const std::vector<uint8_t>* t : {&D::DataRoot, &D::DataMask, &D::PixelSelected})
        if (!F::Couvre(*t, w, h)) return;
    // The stamped mask goes into DataCopie for the length of the call. The picture is copied out
    // as well, and is written back once the mix is done.
    D::DataCopie = mod_UndoRedoImage::PixelsImage(D::curImageBlanche.convertToFormat(QImage::Format_ARGB32));
    std::vector<uint8_t> image = mod_UndoRedoImage::PixelsImage(D::curImage.convertToFormat(QImage::Format_ARGB32));
    // The level the spin keeps within a byte; any other value is held to it.
    const int32_t niveau = D::ModePinceauFusion == 0 ? std::clamp<int32_t>(D::NiveauPinceauFusion.load(), 0, 255) : 200;
    // The rectangle's ends are passed below as start plus size, since QRect's own right and bottom
    // are one less than the exclusive edge.
    const int32_t inverse = vb::IsTrue(D::FusionOption4) ? -1 : 0, seule = F::SelectionSeule();
    (D::ModePinceauFusion == 0 ? RE_PinceauFusionNB : RE_PinceauFusionCouleur)(
        image.data(), D::DataCopie.data(), D::DataRoot.data(), D::DataMask.data(), D::PixelSelected.data(), w, h,
        r.left(), r.left() + r.width(), r.top(), r.top() + r.height(), D::RougeRemplissage, D::VertRemplissage,
        D::BleuRemplissage, niveau, inverse, seule);
    // Swapping with an empty vector releases the memory, which clear() would keep reserved.
    std::vector<uint8_t>().swap(D::DataCopie);
    EcrireImageTravail(image, w, h);
}

} // namespace

// Recalculer reads DataMask as the reference and returns without mixing while that buffer does not
// cover the picture.
void CopierRacineEnReference() { D::DataMask = mod_UndoRedoImage::PixelsImage(D::curImageRoot); }

// With scale 1, position 0, x from 50 to 80 and margin 11, the edges are 39 and 91. QRect includes
// its last point, hence the -1: pixels 39 to 90. A segment outside the picture gives an empty
// rectangle.
QRect RectangleSegment(QPointF p0, QPointF p1, float marge) {
    const double ex = D::EchelleImageX, ey = D::EchelleImageY;
    const double gauche = Arrondi(Arrondi((std::min(p0.x(), p1.x()) - D::ImagePositionX) * ex) - marge);
    const double droite = Arrondi(marge + Arrondi((std::max(p0.x(), p1.x()) - D::ImagePositionX) * ex));
    const double haut = Arrondi(Arrondi((std::min(p0.y(), p1.y()) - D::ImagePositionY) * ey) - marge);
    const double bas = Arrondi(marge + Arrondi((std::max(p0.y(), p1.y()) - D::ImagePositionY) * ey));
    const QRect r(QPoint(int(gauche), int(haut)), QPoint(int(droite) - 1, int(bas) - 1));
    return r.intersected(QRect(0, 0, D::ImageLargeur, D::ImageHauteur));
}

void PeindreFusion() {
    if (!vb::IsTrue(D::SourisEnfoncee)) return;
    // At least 1, because the stamp count and the tip scale divide by the diameter.
    const double d = std::max<int32_t>(1, D::TaillePinceau);
    const Facteurs f = FacteursPression();
    // The radius plus a tenth in picture pixels, widened by the furthest scatter at the current
    // pressure.
    const float marge = float(d * 0.5 * D::EchelleImageX * 1.1 + f.dispersion * D::NiveauDispersion);
    const QPointF p0 = brush_view::VersImage(QPointF(D::SourisPrecedenteX, D::SourisPrecedenteY));
    const QPointF p1 = brush_view::VersImage(QPointF(D::SourisX, D::SourisY));
    PoserTampons(p0, p1, d);
    const QRect r = RectangleSegment(p0, p1, marge);
    // Stamps come before the mix, which reads them. An empty rectangle skips the mix but not the
    // redraw.
    if (!r.isEmpty()) Recalculer(r);
    mod_Tracer::RedessinerImage();
    // The next step starts from this rounded position, which keeps the stroke continuous.
    D::SourisPrecedenteX = D::SourisPixelX = vb::CLng(D::SourisX);
    D::SourisPrecedenteY = D::SourisPixelY = vb::CLng(D::SourisY);
    D::TraitCommence = vb::True;
}

} // namespace Mod_PinceauFusion
