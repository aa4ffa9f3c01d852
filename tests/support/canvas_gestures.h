// The started window's canvas driven as the user drives it: document points
// turned into canvas pixels, drags with the left button, and the objects of
// the page counted.
#ifndef TESTS_SUPPORT_CANVAS_GESTURES_H
#define TESTS_SUPPORT_CANVAS_GESTURES_H

#include "canvas/CanvasView.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "platform/command_bars.h"
#include "ui/frm_SVG.h"

#include <QPoint>
#include <QPointF>
#include <QTest>
#include <cmath>

namespace qbtest {

// The frame of an object (document units).
struct Cadre {
    float L, T, W, H;
};

inline Cadre CadreObjet(int k) {
    const ObjetDessin& o = mod_Declaration::Objets[size_t(k)];
    return {o.Gauche, o.Haut, o.Largeur, o.Hauteur};
}

// Canvas pixels of a document point.
inline QPoint Ecran(QPointF p) {
    namespace D = mod_Declaration;
    return QPoint(int(std::lround(p.x() * D::Zoom + D::DecalageX)), int(std::lround(p.y() * D::Zoom + D::DecalageY)));
}

// A drag: hover to `de`, press, move in a few steps to `a`, release.
inline void Glisser(CanvasView* canevas, QPoint de, QPoint a) {
    QTest::mouseMove(canevas, de);
    QTest::mousePress(canevas, Qt::LeftButton, Qt::NoModifier, de);
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(canevas, de + (a - de) * i / 4);
    QTest::mouseRelease(canevas, Qt::LeftButton, Qt::NoModifier, a);
}

// A rectangle drawn with the main window's rectangle tool (control 2003 of
// its command bar 5), dragged between two document points; the index of
// the new object, 0 when the tool is missing.
inline int DessinerRectangle(frm_SVG& fenetre, QPointF de, QPointF a) {
    qb::CommandBarControl* rectangle = fenetre.CommandBars->FindControl(5, 2003);
    if (!rectangle) return 0;
    rectangle->Execute();
    Glisser(fenetre.picDraw, Ecran(de), Ecran(a));
    return mod_Declaration::ObjetCourant;
}

// The objects of the page (the slots with a rank).
inline int NombreObjets() {
    int n = 0;
    for (size_t i = 1; i < mod_Declaration::Objets.size(); ++i) n += mod_Declaration::Objets[i].Rang > 0 ? 1 : 0;
    return n;
}

} // namespace qbtest

#endif
