/*
 * Runs one step of a raster brush stroke for three engines that share a single routine, Etape. A
 * step measures the segment from the previous point to the pointer, works out the stroke's
 * direction, lays the dabs into the stroke layer or the mask picture, and redraws the touched
 * rectangle. The previous points, angle and move counter live in mod_Declaration and carry over
 * from step to step, so steps must run in stroke order. PreparerTampon stands apart and rebuilds
 * or frees the warp brush's buffers.
 */
#include "brushes/mod_Brosse.h"

#include "brushes/brush_stroke.h"
#include "brushes/brush_view.h"
#include "brushes/state_brushes.h"
#include "brushes/state_stroke.h"
#include "brushes/warp_buffers.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/busy_flag.h"
#include "core/state_resources.h"
#include "document/mod_Matrice.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "filters/mask/mod_PinceauFusion.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QPainter>
#include <cmath>

namespace mod_Brosse {

namespace D = mod_Declaration;

namespace {

constexpr double Pi = 3.14159265358979323846;

// Rounds to the nearest whole number, in the default rounding mode with halves going to the even
// one: 2.5 gives 2 and 3.5 gives 4.
double N(double v) { return std::nearbyint(v); }

// Divides a 32-bit draw by 2^32, so 0 gives 0 and the largest draw stays just below 1.
double Tirage() { return double(Hasard()()) / 4294967296.0; }

// How the three engines differ (one step follows the same model).
enum class Moteur { Simple, Oriente, Masque };

std::vector<Tampon>& Tampons() {
    static std::vector<Tampon> tampons;
    return tampons;
}

// In the oriented engine these types turn with the stroke even when RotationPinceau is off.
bool TypeOriente() { return D::TypePinceau >= 1 && D::TypePinceau <= 3; }
bool SuitTrait() { return vb::IsTrue(D::RotationPinceau); }

// The plain brush option hands the whole step to the blend brush.
bool PinceauSimple(Moteur moteur) {
    // While either of these two edit modes is on, the dab engines keep the step even with the
    // option set.
    if (!vb::IsTrue(D::PinceauFusion) || vb::IsTrue(D::EditionMasque) || vb::IsTrue(D::EditionFusion)) return false;
    return (moteur == Moteur::Simple && D::TypePinceau == 0) || (moteur == Moteur::Oriente && D::TypePinceau == 5);
}

// The stroke direction of the step and what it decides: whether the step
// ends here, and the dab rotation.
struct Direction {
    // With calculee false the rotation is not used; arret ends the step before a dab is laid.
    bool calculee = false, arret = false;
    double lisse = 0, rotation = 0;
};

Direction CalculerDirection(Moteur moteur, QPointF p0, QPointF p1, QPointF p2) {
    Direction r;
    if (moteur == Moteur::Masque) return r;
    if (!SuitTrait() && !(moteur == Moteur::Oriente && TypeOriente())) return r;
    r.calculee = true;
    const double angle = brush_stroke::AngleSegment(moteur == Moteur::Simple ? p1 - p2 : p1 - p0);
    // An angle needs an earlier one to be smoothed against, so the first steps only store theirs
    // and stop. Etape then leaves the previous point alone, and the next segment still covers the
    // ground skipped here.
    if (D::CompteurTrait < 2 && (moteur == Moteur::Simple || SuitTrait())) {
        D::AnglePrecedent = angle;
        r.arret = true;
        return r;
    }
    r.lisse = brush_stroke::LisserAngle(D::AnglePrecedent, angle);
    // A move of a pixel or less gives too coarse an angle, so the last one is reused and stays
    // stored. Otherwise the raw angle is stored, not the smoothed one.
    if (std::fabs(p1.x() - p2.x()) <= 1 && std::fabs(p1.y() - p2.y()) <= 1) {
        r.lisse = D::AnglePrecedent;
    } else {
        D::AnglePrecedent = angle;
        D::SourisPrecedenteX = int32_t(N(D::SourisX));
        D::SourisPrecedenteY = int32_t(N(D::SourisY));
    }
    // Following the stroke takes off a further quarter turn: a smoothed angle of Pi / 2 gives 2 Pi
    // - Pi / 2 - Pi / 2 = Pi.
    r.rotation = 2 * Pi - r.lisse - (SuitTrait() ? Pi / 2 : 0);
    return r;
}

// One dab's matrix and square, drawing from the generator in a fixed order:
// scatter x and y, the random rotation, the two mirrors, the random size.
Tampon CalculerTampon(Moteur moteur, const brush_stroke::Pressions& f, const Direction& dir, double xk, double yk) {
    const int32_t d0 = D::TaillePinceau;
    const double ex = D::EchelleImageX, ey = D::EchelleImageY;
    const double cx = xk + d0 / 2.0, cy = yk + d0 / 2.0;
    // Both scatter draws are made even with scatter off, which keeps the later draws in place for
    // a seeded generator. A draw of 0.75 gives half the largest shift.
    const double ox = f.dispersion * D::NiveauDispersion * (2 * Tirage() - 1);
    const double oy = f.dispersion * D::NiveauDispersion * (2 * Tirage() - 1);
    // The level is a percentage of a half turn: level 50 at factor 1 gives 90 degrees, which the
    // random option spreads between -90 and 90.
    double psi = f.rotation * Pi * D::NiveauRotation / 100;
    if (vb::IsTrue(D::RotationAleatoire)) psi *= 2 * Tirage() - 1;
    const bool tourneFixe = vb::IsTrue(D::RotationActive) && !SuitTrait() && (moteur == Moteur::Simple || !TypeOriente());
    QTransform m;
    if (dir.calculee && moteur != Moteur::Masque)
        mod_Matrice::TournerMatricePoint(m, float(dir.rotation), float(cx), float(cy));
    else if (tourneFixe)
        mod_Matrice::TournerMatricePoint(m, float(psi), float(cx), float(cy));
    // The draw stands left of the && so that it is consumed even with the mirror off; swapping the
    // operands would change the draws that follow.
    const bool miroirX = Tirage() < 0.5 && vb::IsTrue(D::PinceauFlipX);
    const bool miroirY = Tirage() < 0.5 && vb::IsTrue(D::PinceauFlipY);
    if (miroirX) m *= QTransform(-1, 0, 0, 1, 0, 0);
    if (miroirY) m *= QTransform(1, 0, 0, -1, 0, 0);
    const bool disperse = vb::IsTrue(D::DispersionActive);
    if (moteur == Moteur::Simple) {
        // Scatter in frame units, scaled with the dab.
        if (disperse) m *= QTransform::fromTranslate(ox, oy);
        // The mirror flips about the origin, and this shift brings the dab back over its own
        // centre: with xk = 10 and d0 = 20, the span 10 to 30 becomes -30 to -10, and adding 40
        // restores 10 to 30.
        if (miroirX) m *= QTransform::fromTranslate(2 * xk + d0, 0);
        if (miroirY) m *= QTransform::fromTranslate(0, 2 * yk + d0);
        m *= QTransform::fromScale(ex, ey);
    } else {
        m *= QTransform::fromScale(ex, ey);
        // Here the scatter comes after the scale, so it is in picture pixels, and the mirrors'
        // return shifts must be scaled as well.
        if (disperse) m *= QTransform::fromTranslate(ox, oy);
        if (miroirX) m *= QTransform::fromTranslate((2 * xk + d0) * ex, 0);
        if (miroirY) m *= QTransform::fromTranslate(0, (2 * yk + d0) * ey);
    }
    const bool variation = vb::IsTrue(D::TailleActive) || (moteur != Moteur::Simple && vb::IsTrue(D::RejeuTrace));
    double cote = d0;
    if (variation) {
        // A replay takes no random size, so the size then comes from the pressure factor alone.
        const bool aleatoire = vb::IsTrue(D::TailleAleatoire) && !vb::IsTrue(D::RejeuTrace);
        cote = brush_stroke::CoteVariable(d0, f.taille, D::NiveauTaille, aleatoire, aleatoire ? Tirage() : 0);
    }
    // A changed side stays centred in the tip's square: xk = 10, d0 = 20 and a side of 10 give 15
    // to 25, still centred on 20.
    return {QRectF(xk + (d0 - cote) / 2, yk + (d0 - cote) / 2, cote, cote), m};
}

void PoserTampon(Moteur moteur, QPainter& g, const Tampon& t, double alphaDirection, double po) {
    g.setTransform(t.matrice);
    if (moteur == Moteur::Masque) {
        const int32_t d0 = D::TaillePinceau;
        // The mask's tip is a texture brush; with another style nothing is laid, and a zero size
        // would divide by zero below.
        if (D::TexturePointe.style() != Qt::TexturePattern || d0 <= 0) return;
        QBrush pointe = D::TexturePointe;
        const double k = t.carre.width() / d0;
        // The texture is scaled first and then moved to the square's corner, so the move itself is
        // not scaled. A side of 30 for a tip of 20 gives k = 1.5.
        pointe.setTransform(QTransform::fromScale(k, k) * QTransform::fromTranslate(t.carre.left(), t.carre.top()));
        g.fillRect(t.carre, pointe);
        return;
    }
    if (!D::ImagePointe.isNull()) g.drawImage(t.carre, D::ImagePointe);
    if (moteur == Moteur::Oriente && D::TypePinceau == 2) {
        const QRectF arrondi(N(t.carre.x()), N(t.carre.y()), N(t.carre.width()), N(t.carre.height()));
        brush_stroke::PoserGrains(g, arrondi, po, alphaDirection * po);
    }
}

// The stroke layer over the cached canvas, in the rectangle only.
void AfficherCalque(CanvasGraphics& g, const QRect& r) {
    const int32_t jeton = g.Save();
    // The cached view is already in canvas pixels, so it is drawn without the picture's transform,
    // which Restore brings back for the layers above it.
    g.ResetTransform();
    if (!D::VueImageEnCache.isNull()) g.DrawImagePixels(D::VueImageEnCache, QPointF(0, 0));
    g.Restore(jeton);
    QPainter* p = g.Painter();
    if (!p || r.isEmpty()) return;
    if (D::VueImageEnCache.isNull() && !D::curImage.isNull())
        brush_stroke::DessinerPixels(*p, D::curImage, r);
    if (D::curImageTemp.isNull()) return;
    p->save();
    // Opacity is applied to the layer as a whole when it is shown; the layer's own pixels are left
    // as the dabs made them.
    if (D::OpacitePinceau < 255) p->setOpacity(std::clamp(D::AttributsOpacitePinceau, 0.0, 1.0));
    brush_stroke::DessinerPixels(*p, D::curImageTemp, r);
    p->restore();
}

void AfficherImage(CanvasGraphics& g, const QRect& r) {
    const int32_t jeton = g.Save();
    g.ResetTransform();
    if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
    g.Restore(jeton);
    if (QPainter* p = g.Painter(); p && !r.isEmpty() && !D::curImage.isNull())
        brush_stroke::DessinerPixels(*p, D::curImage, r);
}

// Redraws the rectangle of the picture on the canvas and presents it.
void Redessiner(Moteur moteur, const QRect& r) {
    {
        // The inner block ends the lock's life before AfficherTampon presents the result.
        auto verrou = mod_Tracer::VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        g.ResetTransform();
        brush_view::AppliquerVueObjet(g, brush_view::ObjetCourant());
        g.SetClipRect(brush_stroke::RectangleCadre(r), ModeClip::Intersection);
        if (moteur == Moteur::Masque)
            AfficherImage(g, r);
        else
            AfficherCalque(g, r);
        // The outline goes on last because the redrawn picture has just covered it inside the
        // clip.
        if (vb::IsTrue(D::SelectionPresente) && vb::IsTrue(D::Option3001) && !vb::IsTrue(D::RejeuTrace) &&
            D::CheminSelection)
            g.DrawPath(D::PenDetourage, UniteStylo::Pixel, D::CheminSelection->toQPainterPath());
        // The canvas graphics is shared, so neither this transform nor this clip may remain for
        // the next drawing.
        g.ResetTransform();
        g.ResetClip();
    }
    mod_Tracer::AfficherTampon();
}

bool VuesPretes() {
    auto conforme = [&](const QImage& i) {
        // The mask routines walk raw 4-byte pixels by the stored width and height, so both
        // pictures must match them exactly.
        return i.format() == QImage::Format_ARGB32 && i.width() == D::ImageLargeur && i.height() == D::ImageHauteur;
    };
    return conforme(D::curImage) && conforme(D::curImageBlanche);
}

bool RacinePrete() {
    // Widened before multiplying: 30000 x 20000 x 4 is 2.4 billion, more than an int32_t holds.
    // Negative sizes count as zero.
    const size_t taille = size_t(std::max(0, D::ImageLargeur)) * size_t(std::max(0, D::ImageHauteur)) * 4;
    return VuesPretes() && D::DataRoot.size() >= taille;
}

// The mask's effect on the working picture, in place, inside the rectangle:
// the transparency brush's alpha view becomes the picture's alpha.
void AppliquerMasque(const QRect& r) {
    const bool alpha = D::ModePinceau == 2;
    if (r.isEmpty() || !(alpha ? VuesPretes() : RacinePrete())) return;
    // The mask's painter has drawn; the working picture is written directly.
    D::curImageGraphics.reset();
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    // QRect's right and bottom are inclusive and the bounds passed on are one past them: left 10
    // and width 5 give right 14 and x1 = 15.
    const int32_t x0 = r.left(), x1 = r.right() + 1, y0 = r.top(), y1 = r.bottom() + 1;
    uint8_t* image = D::curImage.bits();
    const uint8_t* masque = D::curImageBlanche.constBits();
    if (alpha) {
        RE_Black2Trans(image, masque, w, h, x0, x1, y0, y1);
    } else if (D::ModePinceau == 0) {
        RE_Teinte(image, masque, D::DataRoot.data(), w, h, x0, x1, y0, y1, int32_t(D::TeinteCourante),
                  D::OpacitePinceau == 255 ? 1 : 0, D::TransparencePinceau.load());
    } else if (D::ModePinceau == 7) {
        RE_YeuxRouges(image, masque, D::DataRoot.data(), w, h, x0, x1, y0, y1, int32_t(D::TeinteCourante),
                      D::OpacitePinceau == 255 ? 1 : 0, D::TransparencePinceau.load());
    } else {
        const size_t taille = size_t(w) * size_t(h) * 4;
        // The remaining modes also read these two buffers over the full picture; if either is too
        // short the picture is left unchanged.
        if (D::DataPlus.size() < taille || D::DataMoins.size() < taille) return;
        RE_Pinceau(image, masque, D::DataRoot.data(), D::DataPlus.data(), D::DataMoins.data(), w, h, x0, x1, y0, y1);
    }
}

void Etape(Moteur moteur) {
    // Cleared before the early returns, so a step that lays no dab here leaves DerniersTampons
    // empty.
    Tampons().clear();
    if (!vb::IsTrue(D::SourisEnfoncee)) return;
    if (PinceauSimple(moteur)) {
        Mod_PinceauFusion::PeindreFusion();
        return;
    }
    const brush_stroke::Pressions f = brush_stroke::FacteursPression();
    const int32_t d0 = D::TaillePinceau;
    const double rayon = d0 * 0.5;
    // The scaled radius plus a tenth, then the largest scatter: a tip of 20 at scale 2 without
    // scatter gives 22.
    const double marge = rayon * D::EchelleImageX * 1.1 + f.dispersion * D::NiveauDispersion;
    const QPointF p0 = brush_view::VersImage(QPointF(D::SourisPrecedenteX, D::SourisPrecedenteY));
    const QPointF p1 = brush_view::VersImage(QPointF(D::SourisX, D::SourisY));
    const QPointF p2 = brush_view::VersImage(QPointF(D::SourisPixelX, D::SourisPixelY));
    const QPointF d = p1 - p0;
    if (moteur != Moteur::Masque) {
        if (!(std::fabs(d.x()) <= 1 && std::fabs(d.y()) <= 1)) ++D::CompteurTrait;
        // A soft tip does not darken in place.
        if (d == QPointF(0, 0) && vb::IsTrue(D::PremierPointFait) && D::DuretePinceau < 100) return;
    }
    const int32_t n = brush_stroke::NombreTampons(d, d0, D::TypePinceau);
    // Dabs start at p0 and stop one interval short of p1, where the next step begins: a move of 30
    // with n = 3 lays them at 0, 10 and 20.
    const QPointF pas = d / n;
    const Direction dir = CalculerDirection(moteur, p0, p1, p2);
    if (dir.arret) return;
    const double alphaDirection = dir.calculee ? brush_stroke::AlphaDirection(dir.lisse) : 0;
    // Pressure scales the layer's display opacity: a factor of 0.5 with OpacitePinceau at 204
    // gives 0.5 x 0.8 = 0.4.
    if (moteur == Moteur::Oriente) D::AttributsOpacitePinceau = f.opacite * std::clamp(D::OpacitePinceau, 0, 255) / 255.0;
    // Only the first corner is rounded; the later dabs add exact fractions of the move, so
    // rounding does not build up along the segment.
    const double gauche = N(p0.x() - D::ImagePositionX - rayon), haut = N(p0.y() - D::ImagePositionY - rayon);
    // Without a painter the dabs are still computed and recorded, but not drawn.
    QPainter* cible = (moteur == Moteur::Masque ? D::curImageBlancheGraphics : D::curImageTempGraphics).get();
    for (int32_t k = 0; k < n; ++k) {
        const Tampon t = CalculerTampon(moteur, f, dir, gauche + k * pas.x(), haut + k * pas.y());
        if (cible) PoserTampon(moteur, *cible, t, alphaDirection, f.opacite);
        Tampons().push_back(t);
    }
    if (cible) cible->resetTransform();
    const QRect r = brush_stroke::RectangleTouche(p0, p1, marge);
    // Comes after all the dabs and before the redraw, which shows the working picture this call
    // changes.
    if (moteur == Moteur::Masque) AppliquerMasque(r);
    Redessiner(moteur, r);
    // The next segment starts from this rounded point. It is set only once a step has been drawn
    // in full.
    D::SourisPrecedenteX = D::SourisPixelX = int32_t(N(D::SourisX));
    D::SourisPrecedenteY = D::SourisPixelY = int32_t(N(D::SourisY));
    if (moteur == Moteur::Simple) D::PremierPointFait = vb::True;
}

} // namespace

std::mt19937& Hasard() {
    static std::mt19937 generateur{std::random_device{}()};
    return generateur;
}

// Refers to the live list, so its contents change with the next step; copy it to keep them.
const std::vector<Tampon>& DerniersTampons() { return Tampons(); }

// Borrows the mask engine's display path, which shows the working picture itself without the
// stroke layer.
void RedessinerImage(const QRect& pixels) { Redessiner(Moteur::Masque, pixels); }

void TracerPinceau() { Etape(Moteur::Simple); }
void TracerPinceauOriente() { Etape(Moteur::Oriente); }
void TracerPinceauMasque() { Etape(Moteur::Masque); }

void PreparerTampon(bool depuisImage) {
    // Held as it was: the brush undo and the layer pane call this under a
    // flag of their own.
    busy_flag::OccupationSauvee occupe;
    if (!warp_buffers::WarpActif()) {
        {
            auto verrou = mod_Tracer::VerrouCanvas();
            D::GraphicsCanvas.ResetTransform();
        }
        warp_buffers::Liberer();
        return;
    }
    // Without depuisImage the earlier capture stays in use and only the tables are filled again.
    if (depuisImage) warp_buffers::Capturer();
    warp_buffers::RemplirTables(warp_buffers::Calculer(), D::ModeWarp, D::ForceWarp);
}

} // namespace mod_Brosse
