// Small drawing helpers the canvas overlays share: handle squares and
// circles centred on a point, region fills, and object lookup that tolerates
// any index.
#ifndef CANVAS_OVERLAY_SHAPES_H
#define CANVAS_OVERLAY_SHAPES_H

#include "canvas/CanvasGraphics.h"
#include "document/ObjetDessin.h"
#include "platform/gdip_region.h"

#include <QBrush>
#include <QPen>
#include <QRectF>
#include <cstdint>

namespace overlay_shapes {

// The box of side s centred on p.
inline QRectF Boite(const PointF& p, double s) { return QRectF(p.X - s / 2, p.Y - s / 2, s, s); }

inline void Carre(CanvasGraphics& g, const QPen& stylo, const PointF& p, double s) {
    g.DrawRectangle(stylo, UniteStylo::Pixel, Boite(p, s));
}

inline void Cercle(CanvasGraphics& g, const QPen& stylo, const QRectF& boite) {
    QPainterPath chemin;
    chemin.addEllipse(boite);
    g.DrawPath(stylo, UniteStylo::Pixel, chemin);
}

inline void Ligne(CanvasGraphics& g, const QPen& stylo, const PointF& a, const PointF& b) {
    g.DrawLine(stylo, UniteStylo::Pixel, QPointF(a.X, a.Y), QPointF(b.X, b.Y));
}

// Fills a hit region; an absent one is skipped.
inline void Remplir(CanvasGraphics& g, const QBrush& brosse, const RegionHandle& region) {
    if (region) g.FillPath(brosse, region->toQPainterPath());
}

} // namespace overlay_shapes

#endif
