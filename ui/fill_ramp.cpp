#include "ui/fill_ramp.h"

#include "platform/pool_team.h"

#include <QColor>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace fill_ramp {

namespace {

int Indice(float position) {
    const float i = position * float(Rampe::Taille - 1);
    if (!(i > 0)) return 0;
    if (i >= float(Rampe::Taille - 1)) return Rampe::Taille - 1;
    return int(i + 0.5f);
}

// Paints the run between two stops, when it goes forwards.
void PeindreSegment(std::array<uint32_t, Rampe::Taille>& e, const Arret& a, const Arret& b) {
    if (!(b.position > a.position)) return;
    const int debut = Indice(a.position), fin = Indice(b.position);
    const float largeur = b.position - a.position;
    for (int i = debut; i <= fin; ++i) {
        const float p = float(i) / float(Rampe::Taille - 1);
        e[size_t(i)] = Melanger(a.couleur, b.couleur, std::clamp((p - a.position) / largeur, 0.0f, 1.0f));
    }
}

} // namespace

uint32_t Melanger(uint32_t a, uint32_t b, float t) {
    uint32_t r = 0;
    for (int decalage = 0; decalage < 32; decalage += 8) {
        const float ca = float((a >> decalage) & 0xFF), cb = float((b >> decalage) & 0xFF);
        r |= uint32_t(std::lround(ca + (cb - ca) * t)) << decalage;
    }
    return r;
}

Rampe::Rampe(const std::vector<Arret>& arrets) {
    if (arrets.empty()) return;
    echantillons_.fill(arrets.front().couleur);
    for (size_t i = 0; i + 1 < arrets.size(); ++i) {
        const Arret& a = arrets[i];
        const Arret& b = arrets[i + 1];
        if (b.position > a.position) {
            PeindreSegment(echantillons_, a, b);
        } else {
            // A stop placed back starts its colour afresh from its position.
            for (int j = Indice(b.position); j < Taille; ++j) echantillons_[size_t(j)] = b.couleur;
        }
    }
    const Arret& dernier = arrets.back();
    if (dernier.position < 1.0f)
        for (int j = Indice(dernier.position); j < Taille; ++j) echantillons_[size_t(j)] = dernier.couleur;
    for (size_t j = 0; j < echantillons_.size(); ++j) premultiplies_[j] = qPremultiply(echantillons_[j]);
}

uint32_t Rampe::Couleur(float position) const { return echantillons_[size_t(Indice(position))]; }

QBrush BrosseLigne(const Rampe& rampe, QPointF a, QPointF b) {
    QImage texture(Rampe::Taille, 1, QImage::Format_ARGB32_Premultiplied);
    std::copy(rampe.Premultiplies().begin(), rampe.Premultiplies().end(), reinterpret_cast<uint32_t*>(texture.bits()));
    const QPointF d = b - a;
    const double longueur = std::hypot(d.x(), d.y());
    QBrush brosse(texture);
    // Scale first, then turn onto a-b, then place on a.
    QTransform t = QTransform::fromScale(longueur / Rampe::Taille, 1);
    t *= QTransform().rotateRadians(std::atan2(d.y(), d.x()));
    t *= QTransform::fromTranslate(a.x(), a.y());
    brosse.setTransform(t);
    return brosse;
}

namespace {

// One triangle of the fan: c + s (p - c) + t (q - c), painted where s, t >= 0
// and s + t <= 1, each pixel centre at the fraction s + t of the way out.
struct Triangle {
    QPointF c;
    double sx = 0, sy = 0, tx = 0, ty = 0;
    int y0 = 0, y1 = -1, xmin = 0, xmax = -1;
};

bool Preparer(Triangle& tr, QSize taille, QPointF c, QPointF p, QPointF q) {
    const double ux = p.x() - c.x(), uy = p.y() - c.y(), vx = q.x() - c.x(), vy = q.y() - c.y();
    const double det = ux * vy - uy * vx;
    if (std::abs(det) < 1e-12) return false;
    // s = (dx vy - dy vx) / det, t = (ux dy - uy dx) / det for d = pixel - c.
    tr.c = c;
    tr.sx = vy / det;
    tr.sy = -vx / det;
    tr.tx = -uy / det;
    tr.ty = ux / det;
    tr.y0 = std::max(0, int(std::floor(std::min({c.y(), p.y(), q.y()}))));
    tr.y1 = std::min(taille.height() - 1, int(std::ceil(std::max({c.y(), p.y(), q.y()}))));
    tr.xmin = std::max(0, int(std::floor(std::min({c.x(), p.x(), q.x()}))));
    tr.xmax = std::min(taille.width() - 1, int(std::ceil(std::max({c.x(), p.x(), q.x()}))));
    return tr.y0 <= tr.y1 && tr.xmin <= tr.xmax;
}

// Row y of one triangle.
void PeindreRangee(uint32_t* ligne, int y, const Triangle& tr, const std::array<uint32_t, Rampe::Taille>& e) {
    constexpr double eps = 1e-7;
    constexpr float dernier = float(Rampe::Taille - 1);
    const double dy = y + 0.5 - tr.c.y();
    // s, t and 1 - s - t are linear in x: keep the x where all three hold.
    const double s0 = (tr.xmin + 0.5 - tr.c.x()) * tr.sx + dy * tr.sy;
    const double t0 = (tr.xmin + 0.5 - tr.c.x()) * tr.tx + dy * tr.ty;
    double lo = 0, hi = tr.xmax - tr.xmin;
    const auto borne = [&](double g0, double gd) {
        if (gd > 0) lo = std::max(lo, (-eps - g0) / gd);
        else if (gd < 0) hi = std::min(hi, (-eps - g0) / gd);
        else if (g0 < -eps) hi = -1;
    };
    borne(s0, tr.sx);
    borne(t0, tr.tx);
    borne(1 - s0 - t0, -(tr.sx + tr.tx));
    if (hi < lo) return;
    const int a = tr.xmin + int(std::ceil(lo)), b = tr.xmin + int(std::floor(hi));
    // The sample index, (1 - f) along the ramp, runs linearly along the row.
    const double f0 = s0 + t0 + (a - tr.xmin) * (tr.sx + tr.tx);
    float indice = float((1.0 - f0) * dernier + 0.5);
    const float pasIndice = float(-(tr.sx + tr.tx) * dernier);
    for (int x = a; x <= b; ++x, indice += pasIndice) {
        // The same values as std::clamp, in the form compilers keep branch-free.
        const float i = std::min(std::max(indice, 0.0f), dernier);
        ligne[x] = e[size_t(i)];
    }
}

} // namespace

// The rows are painted a band at a time, every triangle in fan order within a
// band: a pixel two triangles share still takes the later one's colour, and a
// band of rows stays in the cache while the thin triangles cross it.
void PeindreEventail(QImage& image, QPointF centre, const QPolygonF& bord, const Rampe& rampe) {
    if (image.isNull() || bord.size() < 2) return;
    std::vector<Triangle> triangles;
    triangles.reserve(size_t(bord.size()));
    for (qsizetype i = 0; i < bord.size(); ++i) {
        Triangle tr;
        if (Preparer(tr, image.size(), centre, bord[i], bord[(i + 1) % bord.size()])) triangles.push_back(tr);
    }
    constexpr int Bande = 16;
    const auto& e = rampe.Premultiplies();
    uchar* const pixels = image.bits();
    const qsizetype pas = image.bytesPerLine();
    // Bands share no row: they are painted side by side on the pool.
    qb::SurLePool((image.height() + Bande - 1) / Bande, [&](int bande) {
        const int haut = bande * Bande, bas = std::min(image.height() - 1, haut + Bande - 1);
        for (const Triangle& tr : triangles) {
            const int debut = std::max(haut, tr.y0), fin = std::min(bas, tr.y1);
            for (int y = debut; y <= fin; ++y) PeindreRangee(reinterpret_cast<uint32_t*>(pixels + y * pas), y, tr, e);
        }
    });
}

} // namespace fill_ramp
