// The pen tools preview a stroke move by move, redrawing only the part of
// the canvas that changed; a new cached view (mod_Declaration::VueEnCache)
// makes the next move's preview a whole one. A stroke run both ways must
// leave the same back buffer after every move.
#ifndef TESTS_VECTOR_STROKE_PREVIEW_H
#define TESTS_VECTOR_STROKE_PREVIEW_H

#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"

#include <QImage>
#include <QPointF>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace stroke_preview {

// A cached view that no stroke colour matches: every channel changes across it.
inline QImage VueVariee(int w, int h) {
    QImage vue(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) vue.setPixel(x, y, qRgb((255 - x) & 255, y & 255, (x ^ y) & 255));
    return vue;
}

// A stroke: the pointer of move k (0 is the press) and the tool's press,
// move (told k) and end.
struct Trait {
    int moves;
    std::function<QPointF(int)> pointeur;
    std::function<void(QPointF)> appuyer;
    std::function<void(int, QPointF)> deplacer;
    std::function<void()> terminer;
};

// The back buffer after each move of the stroke drawn over vue, with whole
// previews when asked.
inline std::vector<QImage> Tampons(const QImage& vue, const Trait& t, bool entiers) {
    namespace D = mod_Declaration;
    std::vector<QImage> tampons;
    D::VueEnCache = vue;
    D::GraphicsCanvas.Clear(Qt::black);
    mod_Tracer::AfficherTampon();
    t.appuyer(t.pointeur(0));
    for (int k = 1; k <= t.moves; ++k) {
        if (entiers) D::VueEnCache = D::VueEnCache.copy();
        t.deplacer(k, t.pointeur(k));
        tampons.push_back(D::GraphicsCanvas.Tampon().copy());
    }
    t.terminer();
    return tampons;
}

// Every move of the stroke leaves what a whole preview leaves, and the
// stroke is drawn.
inline void ExpectCommeDesApercusEntiers(const QImage& vue, const Trait& t, const std::string& nom) {
    const std::vector<QImage> partiels = Tampons(vue, t, false), entiers = Tampons(vue, t, true);
    ASSERT_EQ(partiels.size(), entiers.size()) << nom;
    for (size_t k = 0; k < partiels.size(); ++k)
        ASSERT_TRUE(partiels[k] == entiers[k]) << nom << ", move " << k + 1;
    EXPECT_FALSE(partiels.back() == vue) << nom << ": the stroke is drawn";
}

} // namespace stroke_preview

#endif
