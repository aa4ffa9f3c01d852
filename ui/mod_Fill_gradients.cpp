// The colour-gradient and transparency-gradient builders. A gradient built
// alone becomes the brush; as a layer it is painted into the shared picture
// (mod_Declaration::oImage for colour, oImageRoot for transparency) that
// CombinerTransparenceGradient then joins.
#include "ui/mod_Fill.h"

#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "ui/fill_geometry.h"
#include "ui/fill_ramp.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace mod_Fill {

namespace D = mod_Declaration;
namespace G = fill_geometry;

namespace {

ObjetDessin* Courant() { return page_objects::ObjetDeLaPage(D::ObjetCourant); }

// The linear gradients' half-length: the reference canvas width at the zoom.
float DemiLongueur() {
    const float largeur = D::EcranRefLargeur > 0 ? float(D::EcranRefLargeur) : 1920.0f;
    return D::Zoom > 0 ? largeur / D::Zoom : largeur;
}

// A fresh transparent picture of the frame's size, or none when the frame
// rounds to nothing.
QImage NouveauCalque(const ObjetDessin& o) {
    const int w = int(vb::RoundHalfEven(o.Largeur)), h = int(vb::RoundHalfEven(o.Hauteur));
    if (w <= 0 || h <= 0) return QImage();
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    image.fill(Qt::transparent);
    return image;
}

// A text object is drawn under its matrix: its brush undoes it.
QTransform SansMatriceTexte(const ObjetDessin& o, QTransform t) {
    if (o.TypeObjet == object_kinds::GenreTexte && o.Matrice) t *= o.Matrice->inverted();
    return t;
}

void PoserBrosse(ObjetDessin& o, QBrush brosse) {
    brosse.setTransform(SansMatriceTexte(o, brosse.transform()));
    o.Brosse = std::make_shared<QBrush>(brosse);
}

QPainterPath Contour(const ObjetDessin& o) { return o.Chemin ? o.Chemin->toQPainterPath() : QPainterPath(); }

// Paints the brush through the object's outline into a fresh layer.
QImage PeindreContour(const ObjetDessin& o, const QBrush& brosse) {
    QImage calque = NouveauCalque(o);
    if (calque.isNull()) return calque;
    QPainter g(&calque);
    g.translate(-o.Gauche, -o.Haut);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.fillPath(Contour(o), brosse);
    return calque;
}

// A layer for the composition holds straight alpha: its colour and its
// alpha are taken apart there.
void EnCalque(QImage& calque) {
    if (!calque.isNull()) calque.convertTo(QImage::Format_ARGB32);
}

void ConstruireLigne(ObjetDessin& o, const G::Ligne& ligne, const std::vector<fill_ramp::Arret>& arrets, bool seul,
                     QImage& calque) {
    const QBrush brosse = fill_ramp::BrosseLigne(fill_ramp::Rampe(arrets), ligne.a, ligne.b);
    if (seul) {
        PoserBrosse(o, brosse);
        return;
    }
    calque = QImage();
    calque = PeindreContour(o, brosse);
    EnCalque(calque);
}

// The fan of the shape's figures, in picture pixels, painted into `image`.
void PeindreEventail(QImage& image, const ObjetDessin& o, const G::Forme& forme, const fill_ramp::Rampe& rampe) {
    qb::GdipPath chemin = qb::GdipPath::fromQPainterPath(forme.chemin);
    // A pixel of flatness: the fan's edges are not drawn, only the colours
    // between them, and fewer triangles keep the rebuild within a frame.
    chemin.Flatten(1.0f);
    const QPointF decalage(o.Gauche, o.Haut);
    const QPointF centre = forme.centre - decalage;
    for (const qb::GdipPath::Figure& figure : chemin.Figures()) {
        QPolygonF bord;
        for (int32_t i = figure.first; i <= figure.last; ++i) bord << chemin.Points()[size_t(i)] - decalage;
        fill_ramp::PeindreEventail(image, centre, bord, rampe);
    }
}

// The layer's pixels in document space, widened by the reach of antialiasing.
QRectF BordsCalque(const ObjetDessin& o, QSize taille, double marge) {
    return QRectF(o.Gauche - marge, o.Haut - marge, taille.width() + 2 * marge, taille.height() + 2 * marge);
}

// The outline covers every pixel of the layer wholly: painting the fan
// through it then copies the fan as it is. Told by the rasteriser itself,
// from the outline's coverage of each pixel.
bool ContourCouvreCalque(const ObjetDessin& o, QSize taille) {
    const QPainterPath contour = Contour(o);
    if (!contour.boundingRect().contains(BordsCalque(o, taille, 0))) return false;
    QImage couverture(taille, QImage::Format_Alpha8);
    if (couverture.isNull()) return false;
    couverture.fill(0);
    {
        QPainter g(&couverture);
        g.translate(-o.Gauche, -o.Haut);
        g.setRenderHint(QPainter::Antialiasing);
        g.fillPath(contour, Qt::white);
    }
    for (int y = 0; y < couverture.height(); ++y) {
        const uchar* ligne = couverture.constScanLine(y);
        if (std::any_of(ligne, ligne + couverture.width(), [](uchar c) { return c != 0xFF; })) return false;
    }
    return true;
}

// The shape, taken by the even-odd rule as the fill outside it is, holds
// the layer with room for antialiasing: that fill paints no pixel.
bool FormeCouvreCalque(const G::Forme& forme, const ObjetDessin& o, QSize taille) {
    QPainterPath pairImpair = forme.chemin;
    pairImpair.setFillRule(Qt::OddEvenFill);
    return pairImpair.contains(BordsCalque(o, taille, 2));
}

// The path kinds: the fan through the outline; the colour kinds first fill
// everything outside their shape with the last colour. When the shape holds
// the whole layer there is nothing outside it to fill, and when the outline
// also covers the layer the fan is painted straight into it: the result is
// the same picture without the fan's own layer and its copy.
void ConstruireForme(ObjetDessin& o, const G::Forme& forme, const std::vector<fill_ramp::Arret>& arrets, bool seul,
                     bool dehors, QImage& calque) {
    calque = QImage();
    calque = NouveauCalque(o);
    if (calque.isNull()) {
        if (seul) o.Brosse.reset();
        return;
    }
    const fill_ramp::Rampe rampe(arrets);
    if (dehors && FormeCouvreCalque(forme, o, calque.size())) dehors = false;
    if (!dehors && ContourCouvreCalque(o, calque.size())) {
        PeindreEventail(calque, o, forme, rampe);
    } else {
        QImage eventail(calque.size(), QImage::Format_ARGB32_Premultiplied);
        eventail.fill(Qt::transparent);
        PeindreEventail(eventail, o, forme, rampe);
        QPainter g(&calque);
        g.translate(-o.Gauche, -o.Haut);
        g.setRenderHint(QPainter::Antialiasing);
        if (dehors) {
            QPainterPath horsForme = forme.chemin;
            horsForme.addRect(QRectF(o.Gauche - 1, o.Haut - 1, calque.width() + 2, calque.height() + 2));
            horsForme.setFillRule(Qt::OddEvenFill);
            g.fillPath(horsForme, QColor::fromRgba(arrets.front().couleur));
        }
        QBrush brosse(eventail);
        brosse.setTransform(QTransform::fromTranslate(o.Gauche, o.Haut));
        g.fillPath(Contour(o), brosse);
    }
    if (seul) {
        QBrush brosse(calque);
        brosse.setTransform(QTransform::fromTranslate(o.Gauche, o.Haut));
        PoserBrosse(o, brosse);
    } else {
        EnCalque(calque);
    }
}

void GradientChemin(int genre, bool seul) {
    ObjetDessin* o = Courant();
    if (!o) return;
    const G::Forme forme = G::FormeGradient(genre, *o, false);
    ConstruireForme(*o, forme, G::ArretsChemin(*o, forme.k), seul, true, D::oImage);
}

void TransparenceChemin(int mode, bool seul) {
    ObjetDessin* o = Courant();
    if (!o) return;
    const G::Forme forme = G::FormeGradient(mode, *o, true);
    const auto arrets =
        G::ArretsTransparenceChemin(uint32_t(o->CouleursRemplissage[0]), o->ParametreTransparence != 0);
    ConstruireForme(*o, forme, arrets, seul, false, D::oImageRoot);
}

} // namespace

void CreerGradientLineaire(bool seul) {
    ObjetDessin* o = Courant();
    if (!o) return;
    const G::Ligne ligne = G::CalculerLigne(o->CadreRemplissage[0], o->CadreRemplissage[1], DemiLongueur(), true);
    ConstruireLigne(*o, ligne, G::ArretsLigne(*o, ligne.q), seul, D::oImage);
}

void CreerGradientCercle(bool seul) { GradientChemin(2, seul); }
void CreerGradientEllipse(bool seul) { GradientChemin(3, seul); }
void CreerGradientRectangle(bool seul) { GradientChemin(4, seul); }
void CreerGradientForme(bool seul) { GradientChemin(5, seul); }

void CreerTransparenceLineaire(bool seul) {
    ObjetDessin* o = Courant();
    if (!o) return;
    const G::Ligne ligne = G::CalculerLigne(o->CadreTransparence[0], o->CadreTransparence[1], DemiLongueur(), false);
    const auto arrets = G::ArretsTransparenceLigne(uint32_t(o->CouleursRemplissage[0]), ligne.q,
                                                   o->ParametreTransparence != 0);
    ConstruireLigne(*o, ligne, arrets, seul, D::oImageRoot);
}

void CreerTransparenceCercle(bool seul) { TransparenceChemin(2, seul); }
void CreerTransparenceEllipse(bool seul) { TransparenceChemin(3, seul); }
void CreerTransparenceRectangle(bool seul) { TransparenceChemin(4, seul); }
void CreerTransparenceForme(bool seul) { TransparenceChemin(5, seul); }

} // namespace mod_Fill
