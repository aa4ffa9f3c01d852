// Text frames for the road tests of a started window: a frame made by the
// text tool's own creation routine, one Arial run laid out, and the screen
// points of its characters at the one-to-one view.
#ifndef TESTS_SUPPORT_TEXT_ROAD_H
#define TESTS_SUPPORT_TEXT_ROAD_H

#include "core/state_resources.h"
#include "document/mod_Creation.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "text/mod_Texte.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <cmath>

namespace qbtest {

// Zoom 1, the page's top-left corner 10 pixels into the canvas.
inline void VueUnPourUn() {
    namespace D = mod_Declaration;
    D::Zoom = 1;
    D::DecalageX = 10 - D::PageGauche;
    D::DecalageY = 10 - D::PageHaut;
}

inline QPoint Ecran(QPointF p) {
    namespace D = mod_Declaration;
    return QPoint(int(std::lround(p.x() * D::Zoom + D::DecalageX)), int(std::lround(p.y() * D::Zoom + D::DecalageY)));
}

// The screen point at fraction f across character k of text n, on its middle line.
inline QPoint DansCaractere(int32_t n, int32_t k, double f) {
    const ObjetDessin& o = mod_Declaration::Objets[size_t(n)];
    const QRectF b = o.BoitesCaracteres[size_t(k)];
    return Ecran(o.Matrice->map(QPointF(b.left() + b.width() * f, b.center().y())));
}

// A 500 x 150 frame 100 pixels into the page holding `texte` in Arial 20,
// its fonts built and laid out; returns its index.
inline int32_t CadreTexteArial(const QString& texte) {
    namespace D = mod_Declaration;
    mod_Creation::CreerTexte(D::PageGauche + 100, D::PageHaut + 100, 500, 150);
    const int32_t n = int32_t(D::Objets.size()) - 1;
    RunTexte run;
    run.Texte = texte;
    run.NomPolice = QStringLiteral("Arial");
    run.Taille = 20;
    D::Objets[size_t(n)].Runs = {run};
    D::OperationTexte = 8;
    mod_Texte::CreerPolicesTexte(n, 0, false);
    mod_Texte::CalculerPositionsRuns(n);
    mod_Texte::MettreEnPageTexte(n);
    return n;
}

} // namespace qbtest

#endif
