/*
 * Paints the marks that steer seam carving, counts the columns and rows they cover, crops the
 * pictures, and fits the picture object to a new pixel size. During a stroke PeindreMarques maps
 * the last and current pointer positions to object coordinates, stamps the tip between them and
 * redraws the touched rectangle alone. EchelleImageX and EchelleImageY lead from object units to
 * picture pixels. The counts tell a run which side to carve first and how many seams to remove.
 */
#include "filters/seamcarving/mod_SeamCarvingSub.h"

#include "brushes/state_brushes.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/input/object_frames.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "filters/seamcarving/state_seamcarving.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace D = mod_Declaration;

namespace mod_SeamCarvingSub {

namespace {

// The marks show at this opacity while a stroke is painted, whatever colour
// matrix another tool left in the shared image attributes.
constexpr double kOpaciteMarquesTrait = 0.6;

// Undoes the view, then the object matrix: with an offset of 50 and a zoom of 2, x = 250 becomes
// 100. A zoom of 0 counts as 1, which keeps the division valid.
QPointF VersObjet(double x, double y) {
    const double zoom = D::Zoom != 0 ? D::Zoom : 1;
    const QPointF document((x - D::DecalageX) / zoom, (y - D::DecalageY) / zoom);
    return D::MatriceInverse ? D::MatriceInverse->map(document) : document;
}

void Tamponner(const std::vector<QPointF>& positions) {
    if (D::ImageMarques.isNull() || D::ImagePointe.isNull() || D::DiametreMarquage <= 0) return;
    QPainter peintre(&D::ImageMarques);
    peintre.setCompositionMode(QPainter::CompositionMode_SourceOver);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    // Positions and diameter are in object units; the scale takes them to pixels, so at 2 a stamp
    // at 40 lands on pixel 80.
    peintre.scale(D::EchelleImageX, D::EchelleImageY);
    for (const QPointF& p : positions)
        peintre.drawImage(QRectF(p.x(), p.y(), D::DiametreMarquage, D::DiametreMarquage), D::ImagePointe);
}

// The touched picture rectangle redrawn with the marks over it, under the
// view and object transforms.
void RedessinerZone(const QRect& zone) {
    const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!objet || zone.isEmpty()) return;
    {
        auto verrou = mod_Tracer::VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        // A point passes through the object matrix, the zoom, then the offset, the reverse of
        // VersObjet. The clip below is thus in object units.
        g.ResetTransform();
        g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
        g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
        if (objet->Matrice) g.MultiplyTransform(*objet->Matrice, qb::MatrixOrder::Prepend);
        const double ex = D::EchelleImageX, ey = D::EchelleImageY;
        g.SetClipRect(QRectF(zone.left() / ex + D::ImagePositionX, zone.top() / ey + D::ImagePositionY,
                             zone.width() / ex, zone.height() / ey),
                      ModeClip::Remplacer);
        const QRectF cible(D::ImagePositionX, D::ImagePositionY, D::ImageAffLargeur, D::ImageAffHauteur);
        g.DrawImage(D::curImage, cible);
        if (QPainter* peintre = g.Painter()) {
            peintre->save();
            peintre->setOpacity(kOpaciteMarquesTrait);
            g.DrawImage(D::ImageMarques, cible);
            peintre->restore();
        }
        g.ResetTransform();
    }
    // The block above has released the canvas lock; it is taken again to drop the clip.
    mod_Tracer::AfficherTampon();
    auto verrou = mod_Tracer::VerrouCanvas();
    D::GraphicsCanvas.ResetClip();
}

// The columns (by column) or rows holding a red mark.
int32_t CompterMarquees(bool colonnes) {
    // Marks that are null or in another format count as none. The red byte alone decides: red at
    // (2, 5), (3, 5) and (4, 5) gives 3 columns but 1 row.
    const QImage& m = D::ImageMarques;
    if (m.isNull() || m.format() != QImage::Format_ARGB32) return 0;
    std::vector<uint8_t> marquee(size_t(colonnes ? m.width() : m.height()), 0);
    for (int32_t y = 0; y < m.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(m.constScanLine(y));
        for (int32_t x = 0; x < m.width(); ++x)
            if (qRed(ligne[x]) > 0) marquee[size_t(colonnes ? x : y)] = 1;
    }
    return int32_t(std::count(marquee.begin(), marquee.end(), uint8_t(1)));
}

PointF Point(double x, double y) { return PointF{float(x), float(y)}; }

void Transformer(PointF& p, const QTransform& m) {
    const QPointF q = m.map(QPointF(p.X, p.Y));
    p = Point(q.x(), q.y());
}

} // namespace

std::vector<QPointF> PositionsTampons(QPointF p0, double dx, double dy) {
    if (D::DiametreMarquage <= 0) return {};
    const double rayon = D::DiametreMarquage * 0.5;
    // Ten stamps per diameter along the longer axis: with a diameter of 20, dx = 30 and dy = 10, n
    // is 15. The last stamp stops one step short of the end, where the next call begins.
    int32_t n = vb::CLng(std::max(std::abs(dx), std::abs(dy)) * 10 / D::DiametreMarquage);
    // A click without movement still leaves one stamp, and n stays a valid divisor.
    if (n == 0) n = 1;
    const double x0 = vb::CLng(p0.x() - D::ImagePositionX - rayon);
    const double y0 = vb::CLng(p0.y() - D::ImagePositionY - rayon);
    std::vector<QPointF> positions;
    positions.reserve(size_t(n));
    for (int32_t i = 1; i <= n; ++i) positions.emplace_back(x0 + (i - 1) * dx / n, y0 + (i - 1) * dy / n);
    return positions;
}

QRect RectangleTouche(QPointF p0, QPointF p1, double m) {
    const double ex = D::EchelleImageX, ey = D::EchelleImageY;
    const double xMin = vb::CLng((std::min(p0.x(), p1.x()) - D::ImagePositionX) * ex);
    const double xMax = vb::CLng((std::max(p0.x(), p1.x()) - D::ImagePositionX) * ex);
    const double yMin = vb::CLng((std::min(p0.y(), p1.y()) - D::ImagePositionY) * ey);
    const double yMax = vb::CLng((std::max(p0.y(), p1.y()) - D::ImagePositionY) * ey);
    // With x from 10 to 40, a position of 0, a scale of 2 and m = 22, the zone runs from -2 to 102
    // and is cut at 0. Off the picture it is empty, and RedessinerZone then does nothing.
    const QRect zone(QPoint(vb::CLng(xMin - m), vb::CLng(yMin - m)), QPoint(vb::CLng(xMax + m), vb::CLng(yMax + m)));
    return zone.intersected(QRect(0, 0, D::ImageLargeur, D::ImageHauteur));
}

void PeindreMarques() {
    if (!vb::IsTrue(D::SourisEnfoncee)) return;
    const double rayon = D::DiametreMarquage * 0.5;
    // A tenth more than the radius in pixels, for the stamp's smoothed edges: a diameter of 20 at
    // a scale of 2 gives 22.
    const double marge = rayon * D::EchelleImageX * 1.1;
    const QPointF p0 = VersObjet(D::SourisPrecedenteX, D::SourisPrecedenteY);
    const QPointF p1 = VersObjet(D::SourisX, D::SourisY);
    const double dx = p1.x() - p0.x(), dy = p1.y() - p0.y();
    if (std::abs(dx) > 1 || std::abs(dy) > 1) ++D::CompteurTrait;
    // A soft tip held still would build up with each source-over stamp, so a repeat at the same
    // point is dropped.
    if (dx == 0 && dy == 0 && vb::IsTrue(D::TraitCommence) && D::DuretePinceau < 100) return;
    Tamponner(PositionsTampons(p0, dx, dy));
    RedessinerZone(RectangleTouche(p0, p1, marge));
    D::SourisPrecedenteX = D::SourisPixelX = vb::CLng(D::SourisX);
    D::SourisPrecedenteY = D::SourisPixelY = vb::CLng(D::SourisY);
    D::TraitCommence = vb::True;
}

int32_t CompterColonnesMarquees() { return CompterMarquees(true); }
int32_t CompterLignesMarquees() { return CompterMarquees(false); }

void RognerLargeur(QImage& image, int32_t w) {
    if (!image.isNull()) image = image.copy(0, 0, w, image.height());
}

// ImageLargeur is left alone; ExecuterPasse sets it right after.
void RognerImageEtMarques(int32_t w) {
    RognerLargeur(D::curImage, w);
    RognerLargeur(D::ImageMarques, w);
}

void AjusterObjetImage() {
    ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!objet || objet->TypeObjet != object_kinds::GenreImage) return;
    if (D::LargeurAvantSC <= 0 || D::HauteurAvantSC <= 0) return;
    const QTransform matrice = objet->Matrice ? *objet->Matrice : QTransform();
    const QTransform inverse = matrice.inverted();
    // The frame corners are stored after the object matrix; mapped back, they give a rectangle
    // that can be scaled along its own axes.
    const QPointF a = inverse.map(QPointF(objet->PointsCadre[0].X, objet->PointsCadre[0].Y));
    const QPointF b = inverse.map(QPointF(objet->PointsCadre[1].X, objet->PointsCadre[1].Y));
    const double gauche = vb::CLng(a.x()), haut = vb::CLng(a.y());
    const int32_t w = vb::CLng(b.x() - a.x()), h = vb::CLng(b.y() - a.y());
    // The frame follows the pixel ratio and keeps its top-left corner: 200 wide, with the picture
    // gone from 400 to 300 pixels, it becomes 150.
    const double w2 = vb::CLng(double(w) * D::ImageLargeur / D::LargeurAvantSC);
    const double h2 = vb::CLng(double(h) * D::ImageHauteur / D::HauteurAvantSC);

    objet->Noeuds.assign(4, NoeudChemin{});
    objet->LargeurImage = D::ImageLargeur;
    objet->HauteurImage = D::ImageHauteur;
    const std::array<QPointF, 4> coins = {QPointF(gauche, haut), QPointF(gauche + w2, haut),
                                          QPointF(gauche + w2, haut + h2), QPointF(gauche, haut + h2)};
    // Each node holds one side as start, start, end, end, so the inner points sit on the ends and
    // the side is straight; (i + 1) % 4 closes the outline at the first corner.
    for (size_t i = 0; i < 4; ++i) {
        const QPointF debut = coins[i], fin = coins[(i + 1) % 4];
        objet->Noeuds[i].Points = {Point(debut.x(), debut.y()), Point(debut.x(), debut.y()), Point(fin.x(), fin.y()),
                                   Point(fin.x(), fin.y())};
    }
    objet->Noeuds[0].DebutFigure = vb::True;
    // Right middle, centre, top middle, rebuilt because the old points fit the former size.
    const PointF droite = Point(gauche + w2, haut + h2 / 2), centre = Point(gauche + w2 / 2, haut + h2 / 2),
                 dessus = Point(gauche + w2 / 2, haut);
    objet->CadreRemplissage = {droite, centre, dessus};
    objet->CadreTransparence = {droite, centre, dessus};
    objet->CentreRemplissage = centre;
    objet->CentreTransparence = centre;
    objet->PointsCadre[0] = Point(gauche, haut);
    objet->PointsCadre[1] = Point(gauche + w2, haut + h2);
    Transformer(objet->PointsCadre[0], matrice);
    Transformer(objet->PointsCadre[1], matrice);

    // Nodes and handle points are stored after the object matrix; the
    // outline, then the hit and handle regions, are rebuilt from them.
    for (NoeudChemin& noeud : objet->Noeuds)
        for (PointF& p : noeud.Points) Transformer(p, matrice);
    Transformer(objet->CentreRemplissage, matrice);
    Transformer(objet->CentreTransparence, matrice);
    for (PointF& p : objet->CadreRemplissage) Transformer(p, matrice);
    for (PointF& p : objet->CadreTransparence) Transformer(p, matrice);
    mod_CreerPathRegionBorder::CreerPath(int16_t(D::ObjetCourant));
    // The bounding frame the panels and handles read follows the outline.
    object_frames::ReCalculCadres(int16_t(D::ObjetCourant));
    mod_CreerPathRegionBorder::CreerRegion();
}

} // namespace mod_SeamCarvingSub
