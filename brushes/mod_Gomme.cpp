/*
 * Restores root pixels into the working picture along the pointer's path. PreparerGomme must run
 * first: it fills DataRoot and leaves curImageTemp with an open painter, and each Gommer call then
 * relies on both. Within a step, the touched rectangle is whitened, stamped, blended into curImage
 * and shown, in that order. If the set-up stops early, the null painter and the checks in
 * RacinePrete turn the stamping and blending into no-ops.
 */
#include "brushes/mod_Gomme.h"

#include "brushes/brush_stroke.h"
#include "brushes/brush_view.h"
#include "brushes/ellipse_coverage.h"
#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Curseur.h"
#include "brushes/state_brushes.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/undo_files.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace mod_Gomme {

namespace D = mod_Declaration;

namespace {

constexpr double Pi = 3.14159265358979323846;

// Dividing by 2^32 keeps the result below 1: the largest draw, 4294967295, still falls just short
// of it.
double Tirage() { return double(Hasard()()) / 4294967296.0; }

// Nearest whole number, halves to even.
double N(double v) { return std::nearbyint(v); }

// The width of a stamp with size jitter (a new draw with random size).
double LargeurTampon(double d, const brush_stroke::Pressions& f) {
    // Only the random case consumes a draw, so switching random size on shifts all the later draws
    // of the sequence. A replay takes the width from the pressure factor alone.
    if (!vb::IsTrue(D::TailleActive) && !vb::IsTrue(D::RejeuTrace)) return d;
    const bool aleatoire = vb::IsTrue(D::TailleAleatoire) && !vb::IsTrue(D::RejeuTrace);
    return brush_stroke::CoteVariable(d, f.taille, D::NiveauTaille, aleatoire, aleatoire ? Tirage() : 0);
}

// Whites the stroke image where this step reads it (the touched rectangle,
// which holds every stamp of the step): no stamp of an earlier step counts.
void BlanchirTrait(const QRect& r) {
    QPainter* g = D::curImageTempGraphics.get();
    if (!g || r.isEmpty()) return;
    g->save();
    // The rectangle is in image pixels, so any transform left on the painter must not apply; save
    // and restore give it back afterwards.
    g->resetTransform();
    g->setCompositionMode(QPainter::CompositionMode_Source);
    g->fillRect(r, Qt::white);
    g->restore();
}

// Only the touched rectangle of the stroke image is read afterwards, so the
// plain disc is laid there only.
void PoserTampon(const Tampon& t, int32_t d, const QRect& touche) {
    QPainter* g = D::curImageTempGraphics.get();
    if (!g) return;
    if (D::TexturePointe.style() == Qt::TexturePattern && d > 0) {
        QBrush pointe = D::TexturePointe;
        // The texture is made for a tip d wide, so it is scaled to the jittered width: d = 40 and
        // a square 20 wide give k = 0.5. The translation starts the texture at the square's
        // corner; without it the tile would repeat from the origin and the tip would be cut up.
        const double k = t.carre.width() / d;
        pointe.setTransform(QTransform::fromScale(k, k) * QTransform::fromTranslate(t.carre.left(), t.carre.top()));
        g->setTransform(t.matrice);
        g->fillRect(t.carre, pointe);
        g->resetTransform();
        return;
    }
    // Without a tip texture, a plain opaque disc, smoothed at its edge.
    ellipse_coverage::Assombrir(D::curImageTemp, ellipse_coverage::Inscrite(t.carre, t.matrice), touche);
}

// Guards the raw pointers that Effacer passes on: both images must be 4 bytes a pixel and of one
// size, and the root must hold at least that many bytes. The product is taken in size_t, so a
// large picture does not overflow 32 bits.
bool RacinePrete() {
    const size_t taille = size_t(std::max(0, D::ImageLargeur)) * size_t(std::max(0, D::ImageHauteur)) * 4;
    return !D::curImage.isNull() && D::curImage.format() == QImage::Format_ARGB32 &&
           D::curImage.width() == D::ImageLargeur && D::curImage.height() == D::ImageHauteur &&
           D::DataRoot.size() >= taille && D::curImageTemp.size() == D::curImage.size() &&
           D::curImageTemp.format() == QImage::Format_ARGB32;
}

void Effacer(const QRect& r) {
    if (r.isEmpty() || !RacinePrete()) return;
    // The painter on the working picture is closed before its bytes are written directly.
    D::curImageGraphics.reset();
    // Read in place: the stroke image's painter has drawn and stays open.
    RE_Root2Trans(D::curImage.bits(), D::DataRoot.data(), D::curImageTemp.constBits(), D::ImageLargeur, D::ImageHauteur,
                  r.left(), r.right() + 1, r.top(), r.bottom() + 1);
}

// The region the step paints: the tip's disc at p0 and at each of the n
// stamps' steps after it (picture space, relative to the picture's corner).
QPainterPath RegionPeinte(QPointF p0, QPointF pas, size_t n, int32_t d) {
    const int32_t r = d / 2;
    QPainterPath disque;
    // Neighbouring discs overlap heavily; with the odd-even rule the overlaps would become holes
    // in the clip.
    disque.setFillRule(Qt::WindingFill);
    disque.addEllipse(QRectF(0, 0, d, d));
    disque.translate(p0.x() - D::ImagePositionX - r, p0.y() - D::ImagePositionY - r);
    QPainterPath region;
    region.setFillRule(Qt::WindingFill);
    region.addPath(disque);
    for (size_t i = 0; i < n; ++i) {
        disque.translate(pas);
        region.addPath(disque);
    }
    return region;
}

// Only the touched rectangle is drawn again over the cached view (the whole
// picture with scatter, whose stamps may land anywhere in the margin). The
// painted region, which clips it, is built only when the canvas is drawn.
template <typename Region>
void Afficher(const QRect& r, Region&& regionPeinte) {
    const ObjetDessin* objet = brush_view::ObjetCourant();
    {
        // The lock covers all drawing on the canvas and is released at the end of this block,
        // before AfficherTampon is called.
        auto verrou = mod_Tracer::VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        g.ResetTransform();
        brush_view::AppliquerVueObjet(g, objet);
        if (!vb::IsTrue(D::DispersionActive)) {
            // The region comes relative to the picture's corner, so it is moved back to picture
            // space before being cut to the object's own region.
            const QPainterPath zone = regionPeinte().translated(D::ImagePositionX, D::ImagePositionY)
                                          .intersected(brush_view::RegionObjetImage(objet));
            g.SetClipPathEntier(zone);
        }
        // The cached view is laid in canvas pixels, under the identity transform; Restore then
        // brings the object's view back for the picture drawn over it.
        const int32_t jeton = g.Save();
        g.ResetTransform();
        if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
        g.Restore(jeton);
        if (D::NiveauDispersion != 0) {
            if (!D::curImage.isNull()) g.DrawImage(D::curImage, brush_view::RectangleImage());
        } else if (!r.isEmpty() && !D::curImage.isNull()) {
            // Image pixels are turned into picture units: a left edge of 100 at scale 2 with the
            // picture at 30 lands at 100 / 2 + 30 = 80.
            const double ex = D::EchelleImageX, ey = D::EchelleImageY;
            g.DrawImage(D::curImage.copy(r), QRectF(r.left() / ex + D::ImagePositionX, r.top() / ey + D::ImagePositionY,
                                                    r.width() / ex, r.height() / ey));
        }
        g.ResetTransform();
        g.ResetClip();
    }
    mod_Tracer::AfficherTampon();
}

} // namespace

// One generator serves every draw, seeded at the first call. It is returned by reference, so
// seeding it from outside changes the stamps that follow.
std::mt19937& Hasard() {
    static std::mt19937 generateur{std::random_device{}()};
    return generateur;
}

// The first stamp sits at p0 and the last one step short of p1, which the next step starts from.
// With d = 20, p0.x = 100, the picture at 0, a move of 10 and n = 5, the left edges are 90, 92,
// 94, 96 and 98.
std::vector<Tampon> Tampons(QPointF p0, QPointF p1) {
    const int32_t d = D::TaillePinceau;
    const double h = d * 0.5;
    const brush_stroke::Pressions f = brush_stroke::FacteursPression();
    const QPointF delta = p1 - p0;
    const int32_t n = brush_stroke::NombreTampons(delta, d, D::TypePinceau);
    const QPointF pas = delta / n;
    const double x0 = N(p0.x() - D::ImagePositionX - h), y0 = N(p0.y() - D::ImagePositionY - h);
    const bool tourne = !vb::IsTrue(D::RotationPinceau) && vb::IsTrue(D::RotationActive) &&
                        (D::TypePinceau < 1 || D::TypePinceau > 3);
    std::vector<Tampon> tampons;
    tampons.reserve(size_t(n));
    for (int32_t i = 1; i <= n; ++i) {
        const double xi = x0 + (i - 1) * pas.x(), yi = y0 + (i - 1) * pas.y();
        // Both scatter draws are made even when scatter is off, so the sequence does not depend on
        // that switch. A draw of 0.75 at level 10 and factor 1 gives an offset of 5, in image
        // pixels since it is applied after the scale.
        const double ox = f.dispersion * D::NiveauDispersion * (2 * Tirage() - 1);
        const double oy = f.dispersion * D::NiveauDispersion * (2 * Tirage() - 1);
        // Level 50 at factor 1 gives a quarter turn; the random option spreads it between minus
        // and plus that angle. Its draw is made even if the tip does not turn.
        double a = f.rotation * Pi * D::NiveauRotation / 100;
        if (vb::IsTrue(D::RotationAleatoire)) a *= 2 * Tirage() - 1;
        QTransform m;
        if (tourne) {
            // QTransform's own translate and rotate act in reverse order of the calls: the centre
            // goes to the origin, the turn is made, then the centre returns.
            m.translate(xi + d / 2.0, yi + d / 2.0);
            m.rotateRadians(a);
            m.translate(-(xi + d / 2.0), -(yi + d / 2.0));
        }
        // The draw stands on the left of the && so that it is consumed whether or not the mirror
        // is enabled; swapping the operands would change the sequence.
        const bool miroirX = Tirage() < 0.5 && vb::IsTrue(D::PinceauFlipX);
        const bool miroirY = Tirage() < 0.5 && vb::IsTrue(D::PinceauFlipY);
        if (miroirX) m *= QTransform(-1, 0, 0, 1, 0, 0);
        if (miroirY) m *= QTransform(1, 0, 0, -1, 0, 0);
        m *= QTransform::fromScale(D::EchelleImageX, D::EchelleImageY);
        if (vb::IsTrue(D::DispersionActive)) m *= QTransform::fromTranslate(ox, oy);
        // Completes the mirror begun before the scale, so that the stamp flips about its own
        // centre: with xi = 10 and d = 20, x = 10 goes to 40 - 10 = 30, times the scale.
        if (miroirX) m *= QTransform::fromTranslate((2 * xi + d) * D::EchelleImageX, 0);
        if (miroirY) m *= QTransform::fromTranslate(0, (2 * yi + d) * D::EchelleImageY);
        const double w = LargeurTampon(d, f);
        // A narrower stamp stays centred: d = 20 and w = 10 move the corner in by 5.
        tampons.push_back({QRectF(xi + (d - w) / 2, yi + (d - w) / 2, w, w), m});
    }
    return tampons;
}

void ChargerRacineImage() {
    D::DataRoot = mod_UndoRedoImage::PixelsImage(D::curImageRoot);
}

void ChargerRacineDump() {
    // Read into a local buffer, so a failed read leaves nothing partial in DataRoot.
    std::vector<uint8_t> pixels;
    if (mod_UndoRedoImage::LireDump(undo_files::Chemin(D::DossierUndoImage, 0), D::ImageLargeur, D::ImageHauteur,
                                    pixels)) {
        D::DataRoot = std::move(pixels);
        return;
    }
    // Erasing must never give transparent black: the backup copy serves (the
    // working picture when there is none yet).
    if (D::curImageRoot.isNull())
        D::DataRoot = mod_UndoRedoImage::PixelsImage(D::curImage);
    else
        ChargerRacineImage();
    vb::MsgBox(captions_propres::Texte(captions_propres::RacineGommeCopie), vb::vbOKOnly);
}

void PreparerGomme() {
    mod_Tracer::Redessiner(true);
    // The root is loaded before SauverImageCourante runs, so the mask and blend case reads
    // curImageRoot as it stood before that call.
    if (vb::IsTrue(D::EditionMasque) || vb::IsTrue(D::EditionFusion))
        ChargerRacineImage();
    else
        ChargerRacineDump();
    mod_PreparationFinir::SauverImageCourante();
    mod_Curseur::CreerBitmapCurseur();
    mod_Tracer::RedessinerImage();
    mod_BrosseSub::PreparerMasqueBrosse(true);
    mod_PreparationFinir::CreerImageBlancheOrigine();
    // The painter goes before its image, since a QPainter must not outlive the device it draws on.
    D::curImageTempGraphics.reset();
    D::curImageTemp = QImage();
    if (D::ImageLargeur <= 0 || D::ImageHauteur <= 0) return;
    D::curImageTemp = QImage(D::ImageLargeur, D::ImageHauteur, QImage::Format_ARGB32);
    if (D::curImageTemp.isNull()) return;
    // Masking with 255 keeps each channel in the range QColor accepts. The alpha is 0; Gommer
    // whitens its rectangle before stamping there.
    D::curImageTemp.fill(QColor(D::RougeRemplissage & 255, D::VertRemplissage & 255, D::BleuRemplissage & 255, 0));
    D::curImageTempGraphics = std::make_unique<QPainter>(&D::curImageTemp);
    if (!D::curImageTempGraphics->isActive()) {
        D::curImageTempGraphics.reset();
        return;
    }
    D::curImageTempGraphics->setRenderHint(QPainter::Antialiasing, true);
    D::curImageTempGraphics->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void Gommer() {
    if (!vb::IsTrue(D::SourisEnfoncee)) return;
    const int32_t d = D::TaillePinceau;
    const brush_stroke::Pressions f = brush_stroke::FacteursPression();
    // Half the tip in image pixels, a tenth more, plus the widest scatter: d = 40 at scale 2
    // without scatter gives 44.
    const double marge = d * 0.5 * D::EchelleImageX * 1.1 + f.dispersion * D::NiveauDispersion;
    const QPointF p0 = brush_view::VersImage(QPointF(D::SourisPrecedenteX, D::SourisPrecedenteY));
    const QPointF p1 = brush_view::VersImage(QPointF(D::SourisX, D::SourisY));
    const QRect touche = brush_stroke::RectangleTouche(p0, p1, marge);
    BlanchirTrait(touche);
    const std::vector<Tampon> tampons = Tampons(p0, p1);
    for (const Tampon& t : tampons) PoserTampon(t, d, touche);
    Effacer(touche);
    // The same step as in Tampons, recovered from the stamp count, so the clip follows the stamps.
    const QPointF pas = tampons.empty() ? QPointF() : (p1 - p0) / double(tampons.size());
    Afficher(touche, [&] { return RegionPeinte(p0, pas, tampons.size(), d); });
    // The next step starts from this rounded position, not from the exact pointer.
    D::SourisPrecedenteX = D::SourisPixelX = int32_t(N(D::SourisX));
    D::SourisPrecedenteY = D::SourisPixelY = int32_t(N(D::SourisY));
    D::PremierPointFait = vb::True;
}

} // namespace mod_Gomme
