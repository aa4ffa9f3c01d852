// The light and dark bar, drawn on the margin surface of start-up with the
// marker regions made there (mod_InitialisationDestruction::PreparerBarreMarges).
#include "filters/mod_ClairFonce.h"

#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"

#include <QLinearGradient>
#include <QPainter>

namespace mod_ClairFonce {

namespace D = mod_Declaration;

namespace {

constexpr int32_t MarqueurFonce = 1, MarqueurClair = 2;
constexpr int32_t HauteurBande = 25;

// One stretch of the ramp, from x1 in colour g1 to x2 in g2. The ramp is
// drawn in stretches so that two markers at one place still give two colours
// on either side of it.
void Troncon(QPainter& p, float x1, float x2, int g1, int g2, int h) {
    if (x2 <= x1) return;
    QLinearGradient rampe(QPointF(x1, 0), QPointF(x2, 0));
    rampe.setColorAt(0, QColor(g1, g1, g1));
    rampe.setColorAt(1, QColor(g2, g2, g2));
    p.fillRect(QRectF(x1, 0, x2 - x1, h), rampe);
}

void Marqueur(QPainter& p, int32_t i, float x, const QColor& repos) {
    const RegionHandle& region = D::RegionsMarqueursMarge[size_t(i)];
    if (!region) return;
    p.save();
    p.translate(x, 0);
    p.fillPath(region->toQPainterPath(), vb::IsTrue(D::MarqueursSurvoles[size_t(i)]) ? QColor(255, 0, 0) : repos);
    p.restore();
}

} // namespace

void DessinerBarreClairFonce() {
    // The surface's own painter: its bitmap takes no second one.
    const QImage& barre = D::SurfaceMarge.Bitmap;
    if (barre.isNull() || !D::SurfaceMarge.Graphics) return;
    const float W = float(barre.width());
    const int H = barre.height();
    const float fonce = D::PositionsMarqueurs[MarqueurFonce] * W;
    const float clair = D::PositionsMarqueurs[MarqueurClair] * W;
    QPainter& p = *D::SurfaceMarge.Graphics;
    p.save();
    p.resetTransform();
    p.setRenderHint(QPainter::Antialiasing);
    Troncon(p, 0, fonce, 50, 140, H);
    Troncon(p, fonce, clair, 140, 180, H);
    Troncon(p, clair, W, 180, 255, H);
    p.fillRect(QRectF(fonce, 0, clair - fonce, HauteurBande), QBrush(QColor(255, 0, 0), Qt::BDiagPattern));
    Marqueur(p, MarqueurFonce, fonce, Qt::black);
    Marqueur(p, MarqueurClair, clair, Qt::white);
    p.restore();
}

void TesterMarqueurs(int x, int y) {
    D::MarqueursSurvoles.fill(vb::False);
    const float W = float(D::SurfaceMarge.Bitmap.width());
    for (int32_t i : {MarqueurFonce, MarqueurClair}) {
        const RegionHandle& region = D::RegionsMarqueursMarge[size_t(i)];
        const QPointF point(x - W * D::PositionsMarqueurs[size_t(i)], y);
        D::MarqueursSurvoles[size_t(i)] = vb::ToBool16(region && region->IsVisible(point));
    }
    DessinerBarreClairFonce();
}

} // namespace mod_ClairFonce
