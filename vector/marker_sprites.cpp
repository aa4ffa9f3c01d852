#include "vector/marker_sprites.h"

#include "canvas/CanvasGraphics.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <array>
#include <bit>
#include <cmath>
#include <iterator>
#include <list>
#include <mutex>
#include <unordered_map>

namespace marker_sprites {

namespace {

// A picture a side at most, the pictures' bytes at most, the slots that
// remember the fills seen once, and the fills asked for since a picture's
// last use within which it is still in use.
constexpr int CoteMax = 128;
constexpr size_t OctetsMax = size_t(2) << 20;
constexpr size_t Vues = 8192;
constexpr uint64_t Fenetre = 16384;

// The fill and where it lands inside a pixel: the linear part of the
// transform and the fraction of its translation. Equal keys rasterise to the
// same coverage, since the rasteriser's grid is whole pixels.
struct Cle {
    Empreinte empreinte;
    uint64_t couleur = 0;
    std::array<double, 6> matrice{};
    bool operator==(const Cle&) const = default;
};

// Every field folded in by its bits; the doubles are never -0 (see Poser).
struct Hachage {
    static uint64_t Melanger(uint64_t h, uint64_t mot) {
        h = (h ^ mot) * 0x9e3779b97f4a7c15ULL;
        return h ^ (h >> 32);
    }
    size_t operator()(const Cle& c) const {
        const Empreinte& e = c.empreinte;
        uint64_t h = Melanger(reinterpret_cast<uintptr_t>(e.source), uint64_t(uint32_t(e.forme)));
        h = Melanger(h, std::bit_cast<uint64_t>(double(e.largeur)));
        h = Melanger(h, std::bit_cast<uint64_t>(double(e.miter)));
        h = Melanger(h, uint64_t(uint32_t(e.bout)) << 32 | uint32_t(e.jointure));
        h = Melanger(h, c.couleur);
        for (double v : c.matrice) h = Melanger(h, std::bit_cast<uint64_t>(v));
        return static_cast<size_t>(h);
    }
};

// A picture and its top left corner, in pixels from the whole part of the
// copy's translation.
struct Image {
    QImage pixels;
    QPoint origine;
};

struct Gardee {
    Image image;
    std::list<Cle>::iterator place;
    uint64_t dernier = 0; // the clock at its last use
};

// One cache for every thread that draws markers: a redraw may run on any
// thread of the pool.
struct Cache {
    std::mutex verrou;
    std::unordered_map<Cle, Gardee, Hachage> images;
    std::list<Cle> usage; // least recently used first
    // The hash of a fill seen once, in the slot its hash picks: a fill whose
    // slot another took is seen anew, and one that shares a hash with
    // another seen before gets its picture one drawing early.
    std::array<uint64_t, Vues> vues{};
    size_t octets = 0;
    uint64_t horloge = 0; // fills asked for so far
};

Cache& LeCache() {
    static Cache cache;
    return cache;
}

size_t Octets(const QImage& image) { return static_cast<size_t>(image.sizeInBytes()); }

// A picture blended source over gives the pixels of the fill only under
// these: the same coverage blended the same way.
// Only a painter straight on pixels: a frame recorded to be drawn in tiles
// plays fills on every core, while a picture in it would leave the rest of
// the frame to one painter.
bool PeutPoser(const QPainter& p, const QBrush& brosse) {
    const QPaintEngine* moteur = p.paintEngine();
    return moteur && moteur->type() == QPaintEngine::Raster && brosse.style() == Qt::SolidPattern &&
           p.testRenderHint(QPainter::Antialiasing) &&
           p.compositionMode() == QPainter::CompositionMode_SourceOver && p.opacity() == 1.0;
}

// The pixels the fill can touch, in pixels from the whole part of the copy's
// translation, one pixel wider for the antialiasing.
QRect Zone(const Cle& c, const QRectF& bornes) {
    const auto& m = c.matrice;
    const QRectF z = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]).mapRect(bornes);
    const int gauche = static_cast<int>(std::floor(z.left())) - 1, haut = static_cast<int>(std::floor(z.top())) - 1;
    const int droite = static_cast<int>(std::ceil(z.right())) + 1, bas = static_cast<int>(std::ceil(z.bottom())) + 1;
    return QRect(QPoint(gauche, haut), QPoint(droite - 1, bas - 1));
}

Image Faire(const Cle& c, const QPainterPath& chemin, const QRect& zone, const QBrush& brosse) {
    Image image{QImage(zone.size(), QImage::Format_ARGB32_Premultiplied), zone.topLeft()};
    image.pixels.fill(Qt::transparent);
    QPainter p(&image.pixels);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& m = c.matrice;
    p.setWorldTransform(QTransform(m[0], m[1], m[2], m[3], m[4] - zone.left(), m[5] - zone.top()));
    p.fillPath(chemin, brosse);
    return image;
}

// Makes room for a picture of that many bytes by letting go of pictures out
// of use. A page with more markers than the pictures hold redraws them in a
// round: there the pictures in use are kept and the rest filled as usual,
// where letting the oldest go would make every picture anew each round.
bool Admettre(Cache& cache, size_t octets) {
    while (cache.octets + octets > OctetsMax) {
        if (cache.usage.empty()) return false;
        const auto vieille = cache.images.find(cache.usage.front());
        if (cache.horloge - vieille->second.dernier <= Fenetre) return false;
        cache.octets -= Octets(vieille->second.image.pixels);
        cache.images.erase(vieille);
        cache.usage.pop_front();
    }
    return true;
}

void Garder(Cache& cache, const Cle& c, const Image& image) {
    if (cache.images.contains(c)) return;
    cache.usage.push_back(c);
    cache.images.emplace(c, Gardee{image, std::prev(cache.usage.end()), cache.horloge});
    cache.octets += Octets(image.pixels);
}

// The picture of the fill if kept. Otherwise `revue` tells whether the fill
// was met before, and a fill met for the first time is remembered.
Image Trouver(Cache& cache, const Cle& c, bool& revue) {
    std::lock_guard verrou(cache.verrou);
    ++cache.horloge;
    if (const auto i = cache.images.find(c); i != cache.images.end()) {
        cache.usage.splice(cache.usage.end(), cache.usage, i->second.place);
        i->second.dernier = cache.horloge;
        return i->second.image;
    }
    const uint64_t h = Hachage{}(c) | 1; // 0 marks an empty slot
    uint64_t& vue = cache.vues[h % Vues];
    revue = vue == h;
    vue = revue ? 0 : h;
    return {};
}

} // namespace

bool Poser(CanvasGraphics& g, const Empreinte& empreinte, const QPainterPath& chemin, const QRectF& bornes,
           const QBrush& brosse, const QTransform& copie) {
    const QPainter* p = g.Painter();
    if (!p || !PeutPoser(*p, brosse) || !copie.isAffine()) return false;
    const double entierX = std::floor(copie.dx()), entierY = std::floor(copie.dy());
    // + 0.0 makes -0 and 0 one key.
    const Cle c{empreinte, brosse.color().rgba64(),
                {copie.m11() + 0.0, copie.m12() + 0.0, copie.m21() + 0.0, copie.m22() + 0.0, copie.dx() - entierX,
                 copie.dy() - entierY}};
    for (double v : c.matrice)
        if (!std::isfinite(v)) return false;
    const QRect zone = Zone(c, bornes);
    if (zone.width() > CoteMax || zone.height() > CoteMax) return false;
    Cache& cache = LeCache();
    bool revue = false;
    Image image = Trouver(cache, c, revue);
    if (image.pixels.isNull()) {
        if (!revue) return false;
        // Room is looked for before the picture is made, and again before it
        // is kept, since another thread may have taken it meanwhile.
        const size_t octets = size_t(zone.width()) * size_t(zone.height()) * 4;
        {
            std::lock_guard verrou(cache.verrou);
            if (!Admettre(cache, octets)) return false;
        }
        image = Faire(c, chemin, zone, brosse);
        std::lock_guard verrou(cache.verrou);
        if (Admettre(cache, octets)) Garder(cache, c, image);
    }
    g.DefinirTransformation(QTransform());
    g.DrawImage(image.pixels, QRectF(QPointF(entierX + image.origine.x(), entierY + image.origine.y()),
                                     QSizeF(image.pixels.size())));
    return true;
}

} // namespace marker_sprites
