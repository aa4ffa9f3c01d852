// A blank canvas for the benchmarks of the drawing tools: the graphic
// resources, a canvas of the given size whose cached view is white, and an
// empty page seen at zoom 1 with no offset.
#ifndef BENCH_APP_BENCH_CANVAS_H
#define BENCH_APP_BENCH_CANVAS_H

#include "app/bench_app.h"
#include "app/mod_InitialisationDestruction.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"

#include <QImage>
#include <QSize>

namespace bench {

inline void PreparerCanevasBlanc(QSize taille) {
    namespace D = mod_Declaration;
    EnsureGuiApplication();
    mod_InitialisationDestruction::CreerRessourcesGraphiques();
    mod_Tracer::RedimensionnerCanvas(taille);
    D::VueEnCache = QImage(taille, QImage::Format_ARGB32_Premultiplied);
    D::VueEnCache.fill(Qt::white);
    D::Objets.assign(1, ObjetDessin{});
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
}

// Gives back what PreparerCanevasBlanc took.
inline void LibererCanevas() {
    namespace D = mod_Declaration;
    D::Objets.clear();
    D::VueEnCache = QImage();
    mod_Tracer::RedimensionnerCanvas(QSize());
}

} // namespace bench

#endif
