#include "filters/mod_GradientImage.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/mGDIPlus.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/page_objects.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "tarnwick/tarnwick.h"

#include <QPainterPath>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace mod_GradientImage {

namespace D = mod_Declaration;

namespace {

// The pixel bytes of a picture of the reduced size (4 a pixel, rows top
// down); empty when the picture is not of that size in 32-bit ARGB.
std::vector<uint8_t> Pixels(const QImage& image, int32_t w, int32_t h) {
    if (image.isNull() || image.width() != w || image.height() != h || image.format() != QImage::Format_ARGB32)
        return {};
    std::vector<uint8_t> p(size_t(w) * size_t(h) * 4 + 1, 0);
    for (int32_t y = 0; y < h; ++y) std::memcpy(p.data() + size_t(y) * size_t(w) * 4, image.constScanLine(y), size_t(w) * 4);
    return p;
}

void Ecrire(QImage& image, const std::vector<uint8_t>& p, int32_t w, int32_t h) {
    auto verrou = mod_Tracer::VerrouCanvas();
    for (int32_t y = 0; y < h; ++y) std::memcpy(image.scanLine(y), p.data() + size_t(y) * size_t(w) * 4, size_t(w) * 4);
}

// The handles in reduced-copy pixels, measured into the source.
void Mesurer(const ObjetDessin& o, SourceApercu& s) {
    const QTransform inverse = D::MatriceInverse ? *D::MatriceInverse : QTransform();
    const QPointF p0 = inverse.map(QPointF(o.CadreTransparence[0].X, o.CadreTransparence[0].Y));
    const QPointF p1 = inverse.map(QPointF(o.CadreTransparence[1].X, o.CadreTransparence[1].Y));
    const float sx = float(s.largeur) / float(D::ImageAffLargeur), sy = float(s.hauteur) / float(D::ImageAffHauteur);
    s.dx = float(p1.x() - p0.x());
    s.dy = float(p1.y() - p0.y());
    s.longueur = std::sqrt((s.dx * sx) * (s.dx * sx) + (s.dy * sy) * (s.dy * sy));
    s.x0 = (float(p0.x()) - float(D::ImagePositionX)) * sx;
    s.y0 = (float(p0.y()) - float(D::ImagePositionY)) * sy;
}

void Lineaire(uint8_t* pixels, const uint8_t* intacts, const uint8_t* table, const SourceApercu& s) {
    constexpr float pi = std::numbers::pi_v<float>;
    float theta = float(std::numbers::pi - mGDIPlus::CalculerAngle(s.dx, s.dy));
    if (theta == pi) theta = pi - 0.001f;
    // The boundary through the first handle is perpendicular to the
    // direction; which side is "before" it depends on where the second lies.
    const bool cote = s.dy < 0 || (s.dy == 0 && s.dx > 0);
    TRA_ImageLineaire(pixels, intacts, table, cote ? -1 : 0, s.largeur, s.hauteur, s.x0, s.y0,
                      std::tan(theta - pi / 2), std::cos(theta) / s.longueur, std::sin(theta) / s.longueur);
}

// Both pictures of the source's size in 32-bit ARGB (rows packed, as that
// format keeps them) and handles apart.
bool Valide(const SourceApercu& s) {
    const QSize taille(s.largeur, s.hauteur);
    return !s.travail.isNull() && s.travail.size() == taille && s.travail.format() == QImage::Format_ARGB32 &&
           !s.intacte.isNull() && s.intacte.size() == taille && s.intacte.format() == QImage::Format_ARGB32 &&
           s.longueur > 0 && std::isfinite(s.longueur);
}

// The gradient shaped by table written into pixels' alpha from intacts.
void Tracer(const SourceApercu& s, uint8_t* pixels, const uint8_t* intacts, const uint8_t* table) {
    if (s.radial)
        TRA_ImageRadial(pixels, intacts, table, s.largeur, s.hauteur, s.x0, s.y0, s.longueur);
    else
        Lineaire(pixels, intacts, table, s);
}

// The reduced size is the working picture's own: the texture of a picture
// in transparency editing makes its copies at display size, while the
// filters' reduced size is only set by picture editing.
SourceApercu Source(const ObjetDessin& o, bool radial) {
    SourceApercu s;
    s.radial = radial;
    s.largeur = D::sImage.width();
    s.hauteur = D::sImage.height();
    if (D::ImageAffLargeur == 0 || D::ImageAffHauteur == 0) return s;
    s.travail = D::sImage;
    s.intacte = D::sImageRoot;
    Mesurer(o, s);
    return s;
}

// The reduced copy over the cached view, in the picture's rectangle under
// the view and the object's transformation, clipped to its outline.
void Dessiner(const ObjetDessin& o) {
    {
        auto verrou = mod_Tracer::VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        g.ResetTransform();
        if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
        g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
        g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
        if (o.Chemin) g.SetClipPath(o.Chemin->toQPainterPath(), ModeClip::Remplacer);
        if (o.Matrice) g.MultiplyTransform(*o.Matrice, qb::MatrixOrder::Prepend);
        g.DrawImage(D::sImage, QRectF(D::ImagePositionX, D::ImagePositionY, D::ImageAffLargeur, D::ImageAffHauteur));
        g.ResetTransform();
    }
    mod_Tracer::AfficherTampon();
    auto verrou = mod_Tracer::VerrouCanvas();
    D::GraphicsCanvas.ResetClip();
}

void Appliquer(bool radial, bool SansDessin) {
    const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    bool fait = false;
    if (o && o->ProfilGradient.size() >= 256) {
        const SourceApercu s = Source(*o, radial);
        if (Valide(s)) {
            std::vector<uint8_t> pixels = Pixels(s.travail, s.largeur, s.hauteur);
            Tracer(s, pixels.data(), Pixels(s.intacte, s.largeur, s.hauteur).data(), o->ProfilGradient.data());
            Ecrire(D::sImage, pixels, s.largeur, s.hauteur);
            fait = true;
        }
    }
    if (SansDessin) return;
    if (fait) Dessiner(*o);
    D::ActionEnCours = false;
}

} // namespace

void AppliquerGradientLineaire(bool SansDessin) { Appliquer(false, SansDessin); }

void AppliquerGradientRadial(bool SansDessin) { Appliquer(true, SansDessin); }

SourceApercu PreparerApercuGradient(int32_t mode) {
    const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o || (mode != 1 && mode != 2)) return {};
    return Source(*o, mode == 2);
}

QImage ApercuGradient(const SourceApercu& source, const std::array<uint8_t, 256>& profil) {
    if (!Valide(source)) return {};
    // One copy of the working picture; its untouched twin is only read.
    QImage image = source.travail.copy();
    Tracer(source, image.bits(), source.intacte.constBits(), profil.data());
    return image;
}

void TransfererAlphaSelection(const QImage& ancienne, QImage& nouvelle) {
    if (ancienne.size() != nouvelle.size() || ancienne.isNull() || ancienne.depth() != 32 || nouvelle.depth() != 32)
        return;
    const int32_t l = ancienne.width(), h = ancienne.height();
    const QImage avant = ancienne.bytesPerLine() == l * 4 ? ancienne : ancienne.copy();
    if (nouvelle.bytesPerLine() != l * 4) nouvelle = nouvelle.copy();
    uint8_t* apres = nouvelle.bits();
    DS_TransfertAlpha(avant.constBits(), apres, l, h);
    if (vb::IsTrue(D::RestreindreSelection) && D::PixelSelected.size() >= size_t(l) * size_t(h) * 4)
        DS_TransfertDataSelected(D::PixelSelected.data(), avant.constBits(), apres, l, h);
}

} // namespace mod_GradientImage
