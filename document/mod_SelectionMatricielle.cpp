/*
 * Moves, resizes, turns and flips the selection by changing the matrices of its outlines, then
 * rebuilds their union from transformed copies. The move appends to the matrices itself; the
 * handle drags compute one matrix and hand it to TransformerObjet, and the fixed commands hand
 * theirs to TransformerSelectionsMatricielles. The fixed commands take their frame from
 * CheminSelection, so TransformerSelection must have built it first, while the drags measure the
 * marked entries afresh. The state shared by all of this is the list and its two counters, which
 * split it into object entries and free shapes.
 */
#include "document/mod_SelectionMatricielle.h"

#include "brushes/mod_BrosseSub.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/mGDIPlus.h"
#include "core/state_resources.h"
#include "document/mod_Matrice.h"
#include "document/mod_Transformation.h"
#include "document/state_editing.h"
#include "document/state_geometry.h"
#include "document/state_transformation.h"
#include "document/page_objects.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"
#include "ui/state_ribbon.h"

#include <QPointF>
#include <cmath>
#include <memory>

namespace mod_SelectionMatricielle {

namespace D = mod_Declaration;

namespace {

constexpr double Pi = 3.14159265358979323846;

// The upper bound of the page's object array (0 with no object).
int32_t BorneObjets() { return D::Objets.empty() ? 0 : static_cast<int32_t>(D::Objets.size()) - 1; }

// The entry i of the list, or null outside it.
FormeSelection* Entree(int32_t i) {
    // Entry 0 is a placeholder and counts as outside. An ObjetCourant of 0 therefore yields null
    // rather than an entry.
    if (i < 1 || static_cast<size_t>(i) >= D::SelectionsMatricielles.size()) return nullptr;
    // The pointer goes into the vector itself, so it must not be kept across an assign or a
    // push_back on the list.
    return &D::SelectionsMatricielles[static_cast<size_t>(i)];
}

// A missing matrix counts as identity, so an entry without one is drawn where its path lies.
QTransform MatriceDe(const FormeSelection& f) { return f.Matrice ? *f.Matrice : QTransform(); }
QTransform Inverse() { return D::MatriceInverse ? *D::MatriceInverse : QTransform(); }

// An object entry goes to the picture's space through the inverse object
// matrix; a free shape through the picture's position.
QTransform VersImage(const FormeSelection& f, bool objet) {
    // This is a copy: the conversion to the picture's space must not build up in the entry's own
    // matrix.
    QTransform m = MatriceDe(f);
    if (objet) qb::MultiplyMatrix(m, Inverse(), qb::MatrixOrder::Append);
    else qb::TranslateMatrix(m, D::ImagePositionX, D::ImagePositionY, qb::MatrixOrder::Append);
    return m;
}

// The caller must have checked that f.Chemin is not null. The path is copied before the transform
// because an object entry shares its path with the object, which would otherwise be moved as well.
void Ajouter(qb::GdipPath& union_, const FormeSelection& f, const QTransform& m) {
    qb::GdipPath copie = *f.Chemin;
    copie.Transform(m);
    union_.AddPath(copie, false);
}

// A pointer in canvas pixels taken to the picture's space.
QPointF PointImage(double x, double y) {
    // A zoom of 0 is read as 1 to avoid the division by zero. With an offset of 50 and a zoom of
    // 2, x = 250 becomes 100 before the inverse matrix is applied.
    const double z = D::Zoom != 0 ? D::Zoom : 1.0;
    return Inverse().map(QPointF((x - D::DecalageX) / z, (y - D::DecalageY) / z));
}

// Appending applies the shift after the entry's earlier scaling and turning, so dx and dy are not
// themselves scaled or turned by them.
void AjouterTranslation(FormeSelection& f, double dx, double dy) {
    if (!f.Matrice) f.Matrice = std::make_shared<QTransform>();
    qb::TranslateMatrix(*f.Matrice, dx, dy, qb::MatrixOrder::Append);
}

// Hands a handle-drag matrix to the object transform, which passes it to
// the selection in this sub-mode and does nothing for a locked object.
void Transmettre(const QTransform& m) {
    if (vb::IsTrue(D::MultiSelection)) {
        for (int32_t i = 1; i <= BorneObjets(); ++i)
            if (vb::IsTrue(D::Objets[static_cast<size_t>(i)].Selectionne))
                mod_Transformation::TransformerObjet(int16_t(i), m, vb::False);
        return;
    }
    mod_Transformation::TransformerObjet(int16_t(D::ObjetCourant), m, vb::False);
}

// The frame of the fixed commands: the union path's bounds, in
// picture-local coordinates for free shapes.
bool CadreCommande(QRectF& cadre) {
    if (!D::CheminSelection) return false;
    cadre = qb::GdipRegion(*D::CheminSelection).GetBounds();
    // The union includes the picture's position, which VersImage adds after a free shape's own
    // matrix. Taking it off gives the frame in the coordinates where that matrix is extended.
    if (!vb::IsTrue(D::PremierGroupeSelections)) cadre.translate(-D::ImagePositionX, -D::ImagePositionY);
    return true;
}

void Appliquer(const QTransform& m) {
    mod_Transformation::TransformerSelectionsMatricielles(m);
    mod_Tracer::RedessinerImage();
}

// The test is on the frame before scaling: a side of exactly 4000 passes and can still double to
// 8000.
bool AuPlus4000(const QRectF& c) { return c.width() <= 4000 && c.height() <= 4000; }

// The centre goes to the origin, the scale is applied, and the centre goes back, so it stays
// fixed. With x = 10, width 20 and s = 2, the centre is 20: the left edge goes from 10 to 0 and
// the right edge from 30 to 40.
QTransform EchelleCentre(const QRectF& c, double s) {
    QTransform m;
    const double cx = c.x() + c.width() / 2, cy = c.y() + c.height() / 2;
    qb::TranslateMatrix(m, -cx, -cy, qb::MatrixOrder::Append);
    qb::ScaleMatrix(m, s, s, qb::MatrixOrder::Append);
    qb::TranslateMatrix(m, cx, cy, qb::MatrixOrder::Append);
    return m;
}

void Echelle(double s, bool (*garde)(const QRectF&)) {
    QRectF c;
    if (!CadreCommande(c) || !garde(c)) return;
    Appliquer(EchelleCentre(c, s));
}

// The scale factors and the fixed anchor of a resize by handle h, or false
// when the step is refused (a side under 20 units would shrink further).
bool FacteursRedimension(int32_t h, const QRectF& f, QPointF p0, QPointF p1, double& sx, double& sy, int32_t& ancre) {
    const double X = f.x(), Y = f.y(), W = f.width(), H = f.height();
    // Refusing a flat frame here protects the ratio below and every division by W or H in the
    // cases.
    if (W <= 0 || H <= 0) return false;
    // The corner handles keep this ratio: one pointer step is kept and the other derived from it,
    // so sx equals sy. In case 1 with W = 200, H = 100 and dx kept at 20, R is 2, dy becomes 10
    // and both factors are 0.9.
    const double R = W / H;
    double dx = p1.x() - p0.x(), dy = p1.y() - p0.y();
    switch (h) {
    case 1:
        // The pointer's raw steps are tested, before the ratio replaces one of them. Only
        // shrinking directions are refused, so a small frame can still be enlarged.
        if ((W < 20 && dx > 0) || (H < 20 && dy > 0)) return false;
        if (X + 20 >= p0.x() && p1.y() > Y) dy = dx / R;
        else if (p1.x() > X) dx = dy * R;
        else if (std::fabs(dy) >= std::fabs(dx)) dx = dy * R;
        else dy = dx / R;
        sx = 1 - dx / W, sy = 1 - dy / H, ancre = 3;
        return true;
    case 2:
        if ((W < 20 && dx < 0) || (H < 20 && dy > 0)) return false;
        // On this diagonal the frame grows with dx positive and dy negative, hence the minus sign:
        // W = 200, H = 100 and dx = 20 give dy = -10 and 1.1 for both factors.
        if (X + W - 20 <= p0.x() && p1.y() > Y) dy = -dx / R;
        else if (X + W > p1.x()) dx = -dy * R;
        else if (std::fabs(dy) >= std::fabs(dx)) dx = -dy * R;
        else dy = -dx / R;
        sx = 1 + dx / W, sy = 1 - dy / H, ancre = 4;
        return true;
    case 3:
        if ((W < 20 && dx < 0) || (H < 20 && dy < 0)) return false;
        if (Y + H > p1.y() && X + W - 20 <= p0.x()) dy = dx / R;
        else if (X + W > p1.x()) dx = dy * R;
        else if (dx > dy) dy = dx / R;
        else dx = dy * R;
        sx = 1 + dx / W, sy = 1 + dy / H, ancre = 0;
        return true;
    case 4:
        if ((W < 20 && dx > 0) || (H < 20 && dy < 0)) return false;
        if (Y + H > p1.y() && X + 20 >= p0.x()) dy = -dx / R;
        else if (p1.x() > X) dx = -dy * R;
        else if (std::fabs(dy) >= std::fabs(dx)) dx = -dy * R;
        else dy = -dx / R;
        sx = 1 - dx / W, sy = 1 + dy / H, ancre = 1;
        return true;
    case 5:
        // The edge handles change one axis and ignore the ratio: here H = 100 and dy = -10 give sy
        // = 1.1 while sx stays 1.
        if (H < 20 && dy > 0) return false;
        sx = 1, sy = 1 - dy / H, ancre = 7;
        return true;
    case 6:
        if (W < 20 && dx < 0) return false;
        sx = 1 + dx / W, sy = 1, ancre = 8;
        return true;
    case 7:
        if (H < 20 && dy < 0) return false;
        sx = 1, sy = 1 + dy / H, ancre = 5;
        return true;
    case 8:
        if ((W < 20 && dx > 0) || (H < 20 && dy < 0)) return false;
        sx = 1 - dx / W, sy = 1, ancre = 6;
        return true;
    // An unknown handle is not a refusal: the anchor of -1 makes RedimensionnerSelection pass on
    // an identity matrix.
    default: sx = sy = 1, ancre = -1; return true;
    }
}

// The pointer's angle about the centre c.
double Angle(QPointF p, QPointF c) {
    double a = mGDIPlus::CalculerAngle(p.x() - c.x(), p.y() - c.y());
    if (p.y() < c.y()) a += Pi;
    return a;
}

} // namespace

void CreerMatriceSelection() {
    LibererSelection();
    const int32_t n = BorneObjets();
    // Entries up to this limit stand for objects and those after it are free shapes. Equal
    // counters mean that there is no free shape yet.
    D::LimiteSelectionsMatricielles = n;
    D::NombreSelectionsMatricielles = n;
    D::SelectionsMatricielles.assign(static_cast<size_t>(n) + 1, FormeSelection{});
    for (int32_t i = 1; i <= n; ++i) {
        FormeSelection& f = D::SelectionsMatricielles[static_cast<size_t>(i)];
        // The handle is shared, not the outline copied, so code working on the list must transform
        // a copy of it.
        f.Chemin = D::Objets[static_cast<size_t>(i)].Chemin;
        f.Matrice = std::make_shared<QTransform>();
    }
    if (FormeSelection* courante = Entree(D::ObjetCourant)) courante->Active = vb::True;
    D::PremierGroupeSelections = vb::True;
}

void LibererSelection() {
    // The handles are shared: dropping an entry never frees an object's own path.
    D::SelectionsMatricielles.assign(1, FormeSelection{});
    // LimiteSelectionsMatricielles keeps its old value here. Loops that still run up to it rely on
    // Entree returning null past the shortened list.
    D::NombreSelectionsMatricielles = 0;
}

void TransformerSelection() {
    // With the winding rule, overlapping outlines that run the same way stay filled where they
    // overlap; the even-odd rule would cut that part out.
    D::CheminSelection = std::make_shared<qb::GdipPath>(qb::FillMode::Winding);
    const bool objets = vb::IsTrue(D::PremierGroupeSelections);
    // With a limit of 3 and a count of 5, the object group covers entries 1 to 3 and the free
    // shapes entries 4 and 5. The two groups never mix in one union.
    const int32_t debut = objets ? 1 : D::LimiteSelectionsMatricielles + 1;
    const int32_t fin = objets ? D::LimiteSelectionsMatricielles : D::NombreSelectionsMatricielles;
    for (int32_t i = debut; i <= fin; ++i) {
        const FormeSelection* f = Entree(i);
        if (!f || !vb::IsTrue(f->Active) || !f->Chemin) continue;
        Ajouter(*D::CheminSelection, *f, VersImage(*f, objets));
    }
}

QRectF CadreFormes(bool toutes) {
    QPainterPath reunion;
    const int32_t debut = toutes ? 1 : D::LimiteSelectionsMatricielles + 1;
    for (int32_t i = debut; i <= D::NombreSelectionsMatricielles; ++i) {
        const FormeSelection* f = Entree(i);
        if (!f || !vb::IsTrue(f->Active) || !f->Chemin) continue;
        qb::GdipPath copie = *f->Chemin;
        copie.Transform(VersImage(*f, false));
        reunion.addPath(copie.toQPainterPath());
    }
    return qb::GdipRegion(reunion).GetBounds();
}

void DeplacerSelection() {
    if (!vb::IsTrue(D::SelectionPresente)) return;
    const double z = D::Zoom != 0 ? D::Zoom : 1.0;
    // Object entries take the pointer step divided by the zoom alone: 30 pixels at a zoom of 2
    // move them by 15.
    const double dx = (D::SourisX - D::SourisPixelX) / z, dy = (D::SourisY - D::SourisPixelY) / z;
    const int32_t borne = BorneObjets();
    for (int32_t i = 1; i <= borne; ++i)
        if (FormeSelection* f = Entree(i); f && vb::IsTrue(f->Active)) AjouterTranslation(*f, dx, dy);
    // Free shapes live in the picture's space, so both pointer positions are mapped and then
    // subtracted. The offsets cancel out, and only the scale and rotation of the inverse matrix
    // affect the step.
    const QPointF p0 = PointImage(D::SourisPixelX, D::SourisPixelY), p1 = PointImage(D::SourisX, D::SourisY);
    for (int32_t i = borne + 1; i <= D::NombreSelectionsMatricielles; ++i)
        if (FormeSelection* f = Entree(i); f && vb::IsTrue(f->Active))
            AjouterTranslation(*f, p1.x() - p0.x(), p1.y() - p0.y());
    // The union must follow the new matrices before the redraw, otherwise CheminSelection would
    // still hold the old place.
    TransformerSelection();
    mod_Tracer::RedessinerImage();
    // The pointer becomes the start of the next step; without this, each call would add the whole
    // distance since the press again.
    D::SourisPixelX = vb::CLng(D::SourisX);
    D::SourisPixelY = vb::CLng(D::SourisY);
}

void RedimensionnerSelection(float x, float y) {
    const QPointF p0 = PointImage(D::SourisPixelX, D::SourisPixelY), p1 = PointImage(x, y);
    const QRectF f = CadreFormes(false);
    if (D::TypePoignee != 12) return;
    double sx = 1, sy = 1;
    int32_t ancre = -1;
    if (!FacteursRedimension(D::PoigneeSurvolee, f, p0, p1, sx, sy, ancre)) return;
    QTransform m;
    // The frame is in the picture's space, while the matrix acts on picture-local coordinates, so
    // the picture's position is taken off. The factors need no such change.
    if (ancre >= 0)
        mod_Matrice::RedimensionnerMatriceAncre(m, ancre, float(f.x() - D::ImagePositionX),
                                                float(f.y() - D::ImagePositionY), float(f.width()),
                                                float(f.height()), float(sx), float(sy));
    Transmettre(m);
}

void PivoterSelection(float x, float y) {
    if (D::ObjetCourant == 0) return;
    const QPointF p0 = PointImage(D::SourisPixelX, D::SourisPixelY), p1 = PointImage(x, y);
    // All marked entries count here, object entries included, so that they turn about one common
    // centre.
    const QRectF f = CadreFormes(true);
    if (D::TypePoignee != 12) return;
    const double X = f.x(), Y = f.y(), W = f.width(), H = f.height();
    const QPointF c(X + W / 2 - 0.52, Y + H / 2 - 0.52);
    const double dx = p1.x() - p0.x(), dy = p1.y() - p0.y();
    const double mx = X - D::ImagePositionX + W / 2, my = Y - D::ImagePositionY + H / 2;
    QTransform m;
    const int32_t h = D::PoigneeSurvolee;
    if (h >= 1 && h <= 4) {
        // Only the difference between the two angles is used, so the selection does not jump to
        // the pointer's direction when the drag starts.
        const double delta = Angle(p1, c) - Angle(p0, c);
        mod_Matrice::TournerMatricePoint(m, float(-delta), float(c.x() - D::ImagePositionX),
                                         float(c.y() - D::ImagePositionY));
    } else if ((h == 5 || h == 7) && H != 0) {
        // The slant leaves the centre line in place, so an edge lies H / 2 away from it; the
        // factor 2 makes that edge follow the pointer. For handle 7 with H = 100 and dx = 10, k is
        // 0.2 and the bottom edge moves 0.2 x 50 = 10.
        const double k = (h == 5 ? -2.0 : 2.0) * dx / H;
        m = QTransform(1, 0, k, 1, 0, 0);
        // The slant alone would shift the centre line by my x k; this takes the shift back.
        qb::TranslateMatrix(m, -my * k, 0, qb::MatrixOrder::Append);
    } else if ((h == 6 || h == 8) && W != 0) {
        const double k = (h == 6 ? 2.0 : -2.0) * dy / W;
        m = QTransform(1, k, 0, 1, 0, 0);
        qb::TranslateMatrix(m, 0, -mx * k, qb::MatrixOrder::Append);
    }
    Transmettre(m);
}

void DebutSelection() {}

bool TesterPoint(float, float) { return false; }

void FinSelection() {
    D::SourisEnfoncee = vb::False;
    // DeplacerSelection does not rebuild the mask at each step; the rebuild waits for the release.
    if (vb::IsTrue(D::SelectionPresente)) mod_BrosseSub::PreparerMasqueBrosse(false);
}

void InverserHorizontalement() {
    QRectF c;
    if (!CadreCommande(c)) return;
    // Mirroring about x = 0 is followed by a shift back over the frame, less 0.8. With x = 10 and
    // width 20 the shift is 39.2, so the edges 10 and 30 land on 29.2 and 9.2.
    Appliquer(QTransform(-1, 0, 0, 1, 2 * c.x() + c.width() - 0.8, 0));
}

void InverserVerticalement() {
    QRectF c;
    if (!CadreCommande(c)) return;
    Appliquer(QTransform(1, 0, 0, -1, 0, 2 * c.y() + c.height() - 0.8));
}

void Tourner90() {
    QRectF c;
    if (!CadreCommande(c)) return;
    QTransform m;
    // The angle is a quarter turn in radians, about the frame's centre less 0.52 on both axes, the
    // same offset as in PivoterSelection.
    mod_Matrice::TournerMatricePoint(m, 1.5707964f, float(c.x() + c.width() / 2 - 0.52),
                                     float(c.y() + c.height() / 2 - 0.52));
    Appliquer(m);
}

void ReduireMoitie() {
    // A side of exactly 3 is still halved, to 1.5; the next call is then refused.
    Echelle(0.5, [](const QRectF& c) { return c.width() >= 3 && c.height() >= 3; });
}
void AgrandirDouble() { Echelle(2, AuPlus4000); }
// This step and ReduirePas are not exact inverses: 1.005 x 0.995 is about 0.999975, so one of each
// leaves the selection very slightly smaller.
void AgrandirPas() { Echelle(double(1.005f), AuPlus4000); }
void ReduirePas() { Echelle(double(0.995f), AuPlus4000); }

} // namespace mod_SelectionMatricielle
