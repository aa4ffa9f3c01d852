/*
 * Stamps pixels of the backup picture curImageRoot into the working picture curImage, displaced by
 * the clone offset, and draws the result on the canvas. A step maps the pointer positions into
 * picture space, changes the pixels under the swept tip, then ends in AfficherPas, which redraws
 * and makes the current pointer the start of the next sweep. The opaque step writes through a
 * clipped painter, the soft one through the stroke bitmap and PA_Copie. The preview draws over
 * cImageMove, which RafraichirVue fills.
 */
#include "brushes/mod_Copie.h"

#include "brushes/brush_view.h"
#include "brushes/ellipse_coverage.h"
#include "brushes/state_brushes.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_dialogs.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace mod_Copie {

namespace D = mod_Declaration;

namespace {

constexpr int32_t OpaciteFranche = 250;

// Half box of the tip: the diameter's half plus 2.
int32_t DemiBoite(int32_t d) { return d / 2 + 2; }
// Whole units, cut down by the integer division: d 25 at 50 percent gives 1250 / 100 = 12.
int32_t HauteurEllipse(int32_t d, int32_t rapport) { return int32_t(std::lround(double(d) * rapport)) / 100; }

// One ellipse of the tip in its box (0, 0, 2r, 2r), turned about the box's centre.
QPainterPath Ellipse(int32_t d, int32_t rapport, float angle) {
    // With d 20, r is 12 and the ellipse spans 2 to 22 across, leaving 2 units free on either
    // side. Callers subtract this same r to place the centre.
    const int32_t h = HauteurEllipse(d, rapport), r = DemiBoite(d);
    QPainterPath chemin;
    chemin.setFillRule(Qt::WindingFill);
    chemin.addEllipse(QRectF(r - d / 2, r - h / 2, d, h));
    QTransform rotation;
    // Qt applies the last call first: the box centre goes to the origin, the turn follows, then
    // the centre goes back. With y pointing down, the minus sign makes a positive angle turn
    // counterclockwise.
    rotation.translate(r, r);
    rotation.rotateRadians(-double(angle));
    rotation.translate(-r, -r);
    return rotation.map(chemin);
}

// The ellipse centred on p (picture space), relative to the picture's corner.
QPainterPath EllipseEn(QPointF p) {
    const int32_t r = DemiBoite(D::TaillePinceau);
    QPainterPath e = Ellipse(D::TaillePinceau, D::RapportEllipsePinceau, D::AnglePinceau);
    e.translate(p.x() - D::ImagePositionX - r, p.y() - D::ImagePositionY - r);
    return e;
}

QTransform EchelleImage() { return QTransform::fromScale(D::EchelleImageX, D::EchelleImageY); }

QPointF Pointeur() { return QPointF(D::SourisX, D::SourisY); }
QPointF PointeurPrecedent() { return QPointF(D::SourisPrecedenteX, D::SourisPrecedenteY); }

struct Points {
    QPointF p0, p1, p2, v;
};

// P0 the pointer, P1 the pointer less the offset, P2 the previous pointer,
// in picture space; V = P0 - P1.
Points PointsPas() {
    Points p;
    p.p0 = brush_view::VersImage(Pointeur());
    p.p1 = brush_view::VersImage(Pointeur() - D::DecalageClone);
    p.p2 = brush_view::VersImage(PointeurPrecedent());
    p.v = p.p0 - p.p1;
    return p;
}

void PointeurSuivant() {
    // Stored as whole numbers, halves going to the even neighbour: 10.5 becomes 10, 11.5 becomes
    // 12. This must come after PointsPas has read the old position, or the sweep shrinks to a
    // single spot.
    D::SourisPrecedenteX = int32_t(std::nearbyint(D::SourisX));
    D::SourisPrecedenteY = int32_t(std::nearbyint(D::SourisY));
}

// The source marker at P1: circles and a cross of 10 units.
void DessinerMarqueur(CanvasGraphics& g, QPointF p1, bool cercleBleu) {
    const QPen bleu(QColor(0, 0, 255), 1), jaune(QColor(255, 255, 0), 1);
    auto cercle = [&](double t) {
        QPainterPath c;
        c.addEllipse(QRectF(p1.x() - t / 2, p1.y() - t / 2, t, t));
        return c;
    };
    if (cercleBleu) g.DrawPath(bleu, UniteStylo::Pixel, cercle(4));
    g.DrawPath(jaune, UniteStylo::Pixel, cercle(cercleBleu ? 6 : 4));
    g.DrawLine(bleu, UniteStylo::Pixel, p1 - QPointF(5, 0), p1 + QPointF(5, 0));
    g.DrawLine(bleu, UniteStylo::Pixel, p1 - QPointF(0, 5), p1 + QPointF(0, 5));
}

// The display after a step: on the first step the whole picture over the
// cached view, later only the stamped and source areas. The swept region
// (in picture units) is built only when a later step is drawn.
template <typename Region>
void AfficherPas(const Points& p, Region&& regionAffichage) {
    const ObjetDessin* objet = brush_view::ObjetCourant();
    bool dessine = false;
    // The lock lives as long as this if statement, so it is released before AfficherTampon runs.
    if (auto verrou = mod_Tracer::VerrouCanvas(); D::GraphicsCanvas.EstPret()) {
        CanvasGraphics& g = D::GraphicsCanvas;
        dessine = true;
        const bool premier = !vb::IsTrue(D::PremierPointFait);
        g.ResetTransform();
        if (premier && !D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
        brush_view::AppliquerVueObjet(g, objet);
        if (!premier) {
            QPainterPath zone = regionAffichage().translated(D::ImagePositionX, D::ImagePositionY);
            // Sliding the swept region by -V gives the area the source passed over. It is redrawn
            // too because the marker is drawn there, and the previous step's marker has to be
            // painted over.
            zone = zone.united(zone.translated(-p.v));
            g.SetClipPath(zone.intersected(brush_view::RegionObjetImage(objet)), ModeClip::Intersection);
        }
        if (!D::curImage.isNull()) g.DrawImage(D::curImage, brush_view::RectangleImage());
        DessinerMarqueur(g, p.p1, !premier);
        g.ResetTransform();
        g.ResetClip();
    }
    // Set even when the canvas was not ready, so the next step counts as a later one. The soft
    // step reads this flag to choose its box before it calls here.
    D::PremierPointFait = vb::True;
    if (dessine) mod_Tracer::AfficherTampon();
    PointeurSuivant();
}

// The swept region in picture pixels, and the same in picture units for the display.
struct Balayage {
    QPainterPath pixels, unites;
};

Balayage RegionDuPas(const Points& p) {
    Balayage b;
    b.unites = RegionBalayee(p.p0, p.p2, D::TaillePinceau, D::RapportEllipsePinceau, D::AnglePinceau);
    b.pixels = EchelleImage().map(b.unites);
    return b;
}

// The box of a later step in picture pixels (inclusive), clamped to the picture.
QRect BoiteDuPas(const Points& p, int32_t w, int32_t h) {
    // The tip's reach is added on both sides, scaled, then widened by one pixel. With previous x
    // 40, pointer x 50, the picture at 0, size 20 (r 12) and scale 2, the columns run from (40 -
    // 12) x 2 - 1 = 55 to (50 + 12) x 2 + 1 = 125.
    const int32_t r = DemiBoite(D::TaillePinceau);
    const double ex = D::EchelleImageX, ey = D::EchelleImageY;
    int32_t gauche = int32_t(std::lround((std::min(p.p0.x(), p.p2.x()) - D::ImagePositionX - r) * ex - 1));
    int32_t droite = int32_t(std::lround((std::max(p.p0.x(), p.p2.x()) - D::ImagePositionX + r) * ex + 1));
    int32_t haut = int32_t(std::lround((std::min(p.p0.y(), p.p2.y()) - D::ImagePositionY - r) * ey - 1));
    int32_t bas = int32_t(std::lround((std::max(p.p0.y(), p.p2.y()) - D::ImagePositionY + r) * ey + 1));
    // Needs w and h of at least 1, since std::clamp requires ordered bounds; the caller checks
    // this. A tip wholly beside the picture collapses onto an edge row or column.
    gauche = std::clamp(gauche, 0, w - 1);
    droite = std::clamp(droite, 0, w - 1);
    haut = std::clamp(haut, 0, h - 1);
    bas = std::clamp(bas, 0, h - 1);
    return QRect(QPoint(gauche, haut), QPoint(droite, bas));
}

bool TamponsPrets() {
    return !D::curImage.isNull() && !D::curImageRoot.isNull() && D::curImage.size() == D::curImageRoot.size() &&
           D::curImage.format() == QImage::Format_ARGB32 && D::curImageRoot.format() == QImage::Format_ARGB32;
}

} // namespace

QPainterPath RegionBalayee(QPointF p0, QPointF p2, int32_t d, int32_t rapport, float angle) {
    const int32_t r = DemiBoite(d);
    const QPainterPath ellipse =
        Ellipse(d, rapport, angle).translated(p2.x() - D::ImagePositionX - r, p2.y() - D::ImagePositionY - r);
    // A move of 50 units lays the ellipses 0.5 apart; if the pointer has not moved they all
    // coincide. The winding rule keeps their overlaps solid, where the odd-even rule would cut
    // holes.
    const QPointF pas = (p0 - p2) / 100.0;
    QPainterPath region;
    region.setFillRule(Qt::WindingFill);
    for (int k = 0; k <= 100; ++k) region.addPath(ellipse.translated(pas * k));
    return region;
}

void RemplirRegionBalayee(QImage& image, const QTransform& echelle, QPointF p0, QPointF p2, int32_t d, int32_t rapport,
                          float angle) {
    const int32_t h = HauteurEllipse(d, rapport), r = DemiBoite(d);
    QTransform m;
    m.translate(r, r);
    m.rotateRadians(-double(angle));
    m.translate(-r, -r);
    // The order is turn, placement at p2, then scale to pixels. The scale must come last because
    // the turn and the placement are in picture units.
    m *= QTransform::fromTranslate(p2.x() - D::ImagePositionX - r, p2.y() - D::ImagePositionY - r) * echelle;
    const ellipse_coverage::Ellipse e = ellipse_coverage::Inscrite(QRectF(r - d / 2, r - h / 2, d, h), m);
    const QPointF pas = echelle.map((p0 - p2) / 100.0) - echelle.map(QPointF(0, 0));
    ellipse_coverage::RemplirBalayage(image, e, pas, 100, 0xFFFFFFFFu);
}

void AppliquerTampon() {
    if (D::OpacitePinceau < OpaciteFranche) {
        AppliquerTamponDoux();
        return;
    }
    const Points p = PointsPas();
    const Balayage b = RegionDuPas(p);
    if (TamponsPrets()) {
        // The working picture's own painter may be open: this one is short-lived.
        D::curImageGraphics.reset();
        QPainter dessin(&D::curImage);
        if (dessin.isActive()) {
            dessin.setClipPath(b.pixels);
            dessin.setCompositionMode(QPainter::CompositionMode_Source);
            // A pixel takes the backup's pixel at its own place less V: with V 30 units across and
            // scale 2, pixel 100 receives backup pixel 40. Reading the backup, not the working
            // picture, keeps earlier stamps from being copied again.
            dessin.drawImage(QPointF(p.v.x() * D::EchelleImageX, p.v.y() * D::EchelleImageY), D::curImageRoot);
        }
    }
    AfficherPas(p, [&] { return b.unites; });
}

void AppliquerTamponDoux() {
    // Integer division: opacity 249 gives 24, and anything under 10 gives 0.
    const int32_t force = std::clamp(D::OpacitePinceau, 0, 255) / 10;
    if (!vb::IsTrue(D::SourisEnfoncee)) return;
    const Points p = PointsPas();
    // A region is filled whole pixels at a time: a pixel is in the stroke or not.
    if (!vb::IsTrue(D::SourceCloneNouvelle) && D::pincGraphics)
        RemplirRegionBalayee(D::pincImage, EchelleImage(), p.p0, p.p2, D::TaillePinceau, D::RapportEllipsePinceau,
                             D::AnglePinceau);
    // The first step after a new source leaves the stroke bitmap alone; from the next step on, the
    // sweep is added to it.
    D::SourceCloneNouvelle = vb::False;
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    const size_t taille = size_t(std::max(0, w)) * size_t(std::max(0, h)) * 4;
    if (TamponsPrets() && w > 0 && h > 0 && D::curImage.width() == w && D::curImage.height() == h &&
        D::DataPinceau.size() >= taille) {
        const QRect boite = vb::IsTrue(D::PremierPointFait) ? BoiteDuPas(p, w, h) : QRect(0, 0, w, h);
        const bool selection = vb::IsTrue(D::RestreindreSelection) && D::PixelSelected.size() >= taille;
        D::curImageGraphics.reset();
        // bits() gives curImage its own pixels if it still shares them with another QImage, so
        // writing here cannot reach the backup. The sweep must already be in the stroke bitmap,
        // because PA_Copie reads DataPinceau.
        uint8_t* travail = D::curImage.bits();
        PA_Copie(D::DataPinceau.data(), D::curImageRoot.constBits(), travail,
                 selection ? D::PixelSelected.data() : D::DataPinceau.data(), force, w, h, boite.left(),
                 boite.right(), boite.top(), boite.bottom(), selection ? 1 : 0, 0,
                 int32_t(std::lround(p.v.x() * D::EchelleImageX)), int32_t(std::lround(p.v.y() * D::EchelleImageY)));
    }
    AfficherPas(p,
                [&] { return RegionBalayee(p.p0, p.p2, D::TaillePinceau, D::RapportEllipsePinceau, D::AnglePinceau); });
}

void DessinerApercuCopie() {
    if (vb::IsTrue(D::TextureImageAJour)) {
        mod_Tracer::Redessiner(true);
        D::TextureImageAJour = vb::False;
        D::TextureImage = QBrush();
        RafraichirVue();
    }
    if (D::DecalageClone.x() == 0 && D::DecalageClone.y() == 0) return;
    const QPointF p0 = brush_view::VersImage(Pointeur());
    const QPointF p1 = brush_view::VersImage(Pointeur() - D::DecalageClone);
    const QPointF p2 = brush_view::VersImage(QPointF(D::SourceCloneX, D::SourceCloneY));
    const QPointF v = p0 - p1;
    // With a fixed offset the source travels with the pointer. Otherwise the chosen point stays
    // under it: with the source at x 100, a pointer at 150 shifts the backup by 50 and one at 170
    // by 70, showing x 100 both times.
    const QPointF deplacement = vb::IsTrue(D::DecalageCloneFixe) ? v : p0 - p2;
    const ObjetDessin* objet = brush_view::ObjetCourant();
    const QPainterPath ellipse = EllipseEn(p0).translated(D::ImagePositionX, D::ImagePositionY);
    bool dessine = false;
    if (auto verrou = mod_Tracer::VerrouCanvas(); D::GraphicsCanvas.EstPret()) {
        CanvasGraphics& g = D::GraphicsCanvas;
        dessine = true;
        g.ResetTransform();
        g.ResetClip();
        if (!D::cImageMove.isNull()) g.DrawImagePixels(D::cImageMove, QPointF(0, 0));
        brush_view::AppliquerVueObjet(g, objet);
        g.SetClipPath(ellipse.intersected(brush_view::RegionObjetImage(objet)), ModeClip::Intersection);
        if (!D::curImageRoot.isNull())
            g.DrawImage(D::curImageRoot, brush_view::RectangleImage().translated(deplacement));
        if (vb::IsTrue(D::DecalageCloneFixe)) {
            // The clip still holds the tip under the pointer and would cut the outline, which is
            // drawn around the source.
            g.ResetClip();
            g.DrawPath(QPen(QColor(0, 0, 255), 1), UniteStylo::Pixel, ellipse.translated(-v));
        }
        g.ResetTransform();
        g.ResetClip();
    }
    if (dessine) mod_Tracer::AfficherTampon();
    PointeurSuivant();
}

void RafraichirVue() {
    auto verrou = mod_Tracer::VerrouCanvas();
    CanvasGraphics& g = D::GraphicsCanvas;
    if (!g.EstPret()) return;
    g.ResetTransform();
    if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
    brush_view::AppliquerVueObjet(g, brush_view::ObjetCourant());
    if (!D::curImage.isNull()) g.DrawImage(D::curImage, brush_view::RectangleImage());
    // A deep copy, taken under the lock before any preview is drawn, so later drawing in the
    // buffer does not alter it. Nothing is sent to the screen here.
    D::cImageMove = g.Tampon().copy();
    g.ResetTransform();
    g.ResetClip();
}

void EffacerTrait() {
    // pincImage wraps these bytes; its painter stays open on them.
    std::fill(D::DataPinceau.begin(), D::DataPinceau.end(), uint8_t(0));
}

} // namespace mod_Copie
