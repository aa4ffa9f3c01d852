// The canvas cursor of the brush tip: the tip's outline at the zoom, turned
// with the tip and the edited object, with a white halo under a black line;
// the correction brush's outline with its direction; the edge of a picture
// tip. Above the size platform cursors take, the outline is drawn over the
// canvas where the pointer is, under a blank cursor.
#include "brushes/mod_Curseur.h"

#include "brushes/state_brushes.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Matrice.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "platform/vb_numbers.h"
#include "ui/state_dialogs.h"

#include <QBitmap>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace mod_Curseur {

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

// Set on each call of AppliquerCurseurBitmap, even when there is no canvas or the outline goes to
// the overlay.
QImage g_imageCurseur;

// The outline drawn over the canvas when it is too large for a cursor: a
// label that lets the mouse through and follows the pointer.
class SurcoucheContour : public QLabel {
public:
    // The canvas is the parent, so it deletes the label with itself. Mouse tracking is needed
    // because move events otherwise arrive only while a button is down.
    explicit SurcoucheContour(QWidget* canevas) : QLabel(canevas) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        canevas->setMouseTracking(true);
        canevas->installEventFilter(this);
    }
    // The size has to be set before placing, because Placer centres the label from its own width
    // and height.
    void Montrer(const QImage& image, QPoint pointeur) {
        setPixmap(QPixmap::fromImage(image));
        resize(image.size());
        Placer(pointeur);
        show();
    }
    void Placer(QPoint pointeur) { move(pointeur - QPoint(width() / 2, height() / 2)); }

protected:
    // Only watches the canvas's events and passes them on, so the tools still receive them.
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (isVisible() && evenement->type() == QEvent::MouseMove)
            Placer(static_cast<QMouseEvent*>(evenement)->position().toPoint());
        if (evenement->type() == QEvent::Leave) hide();
        return QLabel::eventFilter(objet, evenement);
    }
};

// A QPointer turns null when the canvas deletes the label, so the tests on it stay valid and a new
// one can be made.
QPointer<SurcoucheContour> g_surcouche;

void CacherSurcouche() {
    if (g_surcouche) g_surcouche->hide();
}

// The turn and scale of the current object (its place does not matter: the
// outline is moved into its own picture).
QTransform MatriceObjet() {
    // Index 0 or below, an index past the list or an object without a matrix gives the identity,
    // so the outline is then neither turned nor scaled by an object.
    const auto i = size_t(std::max(0, D::ObjetCourant));
    if (D::ObjetCourant <= 0 || i >= D::Objets.size() || !D::Objets[i].Matrice) return {};
    const QTransform& m = *D::Objets[i].Matrice;
    return QTransform(m.m11(), m.m12(), m.m21(), m.m22(), 0, 0);
}

// Bounds widened by the black pen's half width, as whole pixels.
QRect BornesEntieres(const QRectF& bornes) {
    // Rounds outwards so that no part of the line is cut: 10.2 to 20.4 widens to 9.7 to 20.9, then
    // to 9 to 21.
    return bornes.adjusted(-0.5, -0.5, 0.5, 0.5).toAlignedRect();
}

// The 8 extra pixels are a margin of 4 on each side, matching the shift of 4 that both outline
// methods apply; change them together.
QImage ImageContour(const QRect& bornes) {
    QImage image(bornes.width() + 8, bornes.height() + 8, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

void Tracer(QPainter& peintre, const QPainterPath& chemin) {
    peintre.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    peintre.strokePath(chemin, QPen(Qt::white, 2));
    peintre.strokePath(chemin, QPen(Qt::black, 1));
}

} // namespace

// The outline is computed in screen pixels, from diameter times zoom, and does not read the tip
// bitmap.
void CreerCurseurContour() {
    if (D::SousModeOutil == RetouchePinceau && D::ModePinceau == 8) {
        CreerCurseurCorrecteur();
        return;
    }
    const bool marques = D::SousModeOutil == RetoucheSeamCarving;
    const double Dz = double(D::Zoom) * (marques ? D::DiametreMarquage : D::TaillePinceau);
    const double Hc = marques ? Dz : vb::IntDiv(vb::CLng(Dz * D::RapportEllipsePinceau), 100);
    // The ellipse is built around (R, R): with Dz 100 and Hc 50, R is 52 and it spans 2 to 102
    // across and 27 to 77 down. The turn below uses the same point.
    const double R = vb::IntDiv(vb::CLng(Dz), 2) + 2;
    QPainterPath chemin;
    chemin.addEllipse(QRectF(R - vb::IntDiv(vb::CLng(Dz), 2), R - vb::IntDiv(vb::CLng(Hc), 2), Dz, Hc));
    QTransform M;
    if (!marques) mod_Matrice::TournerMatricePoint(M, -D::AnglePinceau, float(R), float(R));
    // The tip's own turn comes first and the object's matrix second, so the outline follows a
    // turned or stretched object.
    chemin = (M * MatriceObjet()).map(chemin);
    const QRect bornes = BornesEntieres(chemin.boundingRect());
    // Equal margins put the ellipse's centre in the middle of the picture, where
    // AppliquerCurseurBitmap places the hot spot.
    chemin.translate(4 - bornes.left(), 4 - bornes.top());
    QImage image = ImageContour(bornes);
    QPainter peintre(&image);
    Tracer(peintre, chemin);
    peintre.end();
    AppliquerCurseurBitmap(image);
}

void CreerCurseurCorrecteur() {
    const double Dz = double(D::Zoom) * D::TaillePinceau;
    // At least 0.01, because the end points below divide by it.
    const double f = std::max(1, D::RapportEllipsePinceau) / 100.0;
    const double Hc = vb::IntDiv(vb::CLng(Dz * D::RapportEllipsePinceau), 100);
    const double R = vb::IntDiv(vb::CLng(Dz), 2) + 2;
    QPainterPath ellipse;
    // A full circle here; the scale in M does the flattening.
    ellipse.addEllipse(QRectF(R - vb::IntDiv(vb::CLng(Dz), 2), R - vb::IntDiv(vb::CLng(Hc), 2), Dz, Dz));
    QTransform M = QTransform::fromScale(1, f);
    mod_Matrice::TournerMatricePoint(M, -D::AnglePinceau, float(R), float(R));
    ellipse = M.map(ellipse);
    // Read back from the mapped shape, since the flattening and the turn have moved the centre.
    const QPointF centre = ellipse.boundingRect().center();
    const double a = D::AngleCorrecteur.load();
    // Lies about one diameter from the centre at any flattening: with Dz 100 and ratio 50, Hc is
    // 50, and 50 / 0.5 is 100 again. The minus sign makes positive angles point up, as y grows
    // downwards.
    const QPointF E = centre + QPointF(Dz * std::cos(a), -Hc * std::sin(a) / f);
    // The mirror point is never drawn. It only widens the bounds evenly, so that the tip's centre,
    // not the middle of the line, falls on the hot spot.
    const QPointF Ea = centre - QPointF(Dz * std::cos(a), -Hc * std::sin(a) / f);
    QPainterPath guide = ellipse;
    guide.moveTo(Ea);
    guide.lineTo(E);
    ellipse.moveTo(centre);
    ellipse.lineTo(E);
    const QTransform objet = MatriceObjet();
    const QRect bornes = BornesEntieres(objet.map(guide).boundingRect());
    const QTransform place = objet * QTransform::fromTranslate(4 - bornes.left(), 4 - bornes.top());
    ellipse = place.map(ellipse);
    // Mapped with the same matrix as the outline, so the red dot sits at the end of the line but
    // keeps its 4 pixel size.
    const QPointF point = place.map(E);
    QImage image = ImageContour(bornes);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.strokePath(ellipse, QPen(Qt::white, 2));
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(QColor(240, 0, 0));
    peintre.drawEllipse(QRectF(point.x() - 2, point.y() - 2, 4, 4));
    peintre.strokePath(ellipse, QPen(Qt::black, 1));
    peintre.end();
    AppliquerCurseurBitmap(image);
}

void CreerCurseurImage(const std::vector<uint8_t>& masque, int32_t w, int32_t h) {
    // An empty or short mask leaves the present cursor in place and avoids reading past its end.
    if (w <= 0 || h <= 0 || masque.size() < size_t(w) * size_t(h) * 4) return;
    QImage bord(w, h, QImage::Format_ARGB32);
    bord.fill(Qt::transparent);
    auto bleu = [&](int32_t x, int32_t y) { return masque[(size_t(y) * size_t(w) + size_t(x)) * 4]; };
    // The outermost rows and columns are skipped because each pixel's four neighbours are read.
    for (int32_t y = 1; y < h - 1; ++y)
        for (int32_t x = 1; x < w - 1; ++x) {
            if (bleu(x, y) != 255) continue;
            // A pixel with all four neighbours at 255 is inside the shape; only those with a lower
            // neighbour belong to the edge.
            if (bleu(x, y - 1) == 255 && bleu(x, y + 1) == 255 && bleu(x - 1, y) == 255 && bleu(x + 1, y) == 255)
                continue;
            bord.setPixel(x, y, qRgba(0, 0, 0, 255));
            bord.setPixel(x - 1, y, qRgba(255, 255, 255, 255));
        }
    D::ImageContourCurseur = bord;
    const double d = double(D::TaillePinceau) * D::Zoom;
    const QTransform objet = MatriceObjet();
    const QPolygonF coins = objet.map(QPolygonF(QRectF(0, 0, d, d)));
    const QRect bornes = BornesEntieres(coins.boundingRect());
    // At least 1 x 1, so a tiny tip still gives a picture the painter can use.
    QImage image(std::max(1, bornes.width()), std::max(1, bornes.height()), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peintre.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Scales the mask to the tip's size on screen, applies the object's turn, then moves the
    // result to the origin. A 200 pixel mask shown at 100 is scaled by 0.5.
    peintre.setTransform(QTransform::fromScale(d / w, d / h) * objet *
                         QTransform::fromTranslate(-bornes.left(), -bornes.top()));
    peintre.drawImage(QPointF(0, 0), D::ImageContourCurseur);
    peintre.end();
    AppliquerCurseurBitmap(image);
}

void AppliquerCurseurBitmap(const QImage& image) {
    g_imageCurseur = image;
    QWidget* canevas = D::BoiteDessin.data();
    if (!canevas || image.isNull()) return;
    // A side of exactly 256 is still a real cursor; 257 in either direction goes to the overlay.
    if (image.width() > kTailleCurseurMax || image.height() > kTailleCurseurMax) {
        if (!g_surcouche) g_surcouche = new SurcoucheContour(canevas);
        // The pointer's position is asked for directly, because no move event may follow the
        // change of tip.
        g_surcouche->Montrer(image, canevas->mapFromGlobal(QCursor::pos()));
        canevas->setCursor(Qt::BlankCursor);
        return;
    }
    // Without this, a large outline from before would stay on the canvas beside the new cursor.
    CacherSurcouche();
    canevas->setCursor(QCursor(QPixmap::fromImage(image), image.width() / 2, image.height() / 2));
}

const QImage& ImageCurseurCanevas() { return g_imageCurseur; }

// Tests isHidden rather than isVisible, so the answer does not depend on whether the canvas's own
// window is on screen.
bool ContourEnSurcouche() { return g_surcouche && !g_surcouche->isHidden(); }

void AppliquerCurseurDessin(const std::optional<QCursor>& icone) {
    if (!icone || !D::BoiteDessin) return;
    // Hidden only once the icon is known to exist; with no icon, both the cursor and the overlay
    // stay as they are.
    CacherSurcouche();
    D::BoiteDessin->setCursor(*icone);
}

} // namespace mod_Curseur
