// The least of the hover tests and of the pick that the canvas drags need:
// contour-frame handles and object bodies (by their hit regions). Outlines of
// unfilled objects, nodes, guides, texts and tables come with the full tests.
#include "canvas/hit_tests.h"

#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_region.h"
#include "platform/not_built.h"

#include <QCursor>
#include <QWidget>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace hit_tests {

// Does nothing when the canvas widget does not exist. Inchange keeps the cursor already shown,
// while values without a case of their own fall back to the arrow.
void AppliquerCurseur(Curseur curseur) {
    QWidget* boite = D::BoiteDessin.data();
    if (!boite) return;
    switch (curseur) {
    case Curseur::Inchange: return;
    case Curseur::Deplacer: boite->setCursor(Qt::SizeAllCursor); return;
    case Curseur::Poignee: boite->setCursor(Qt::UpArrowCursor); return;
    default: boite->setCursor(Qt::ArrowCursor); return;
    }
}

// Brings the pointer into document units, then records what lies under it in TypePoignee and
// IndexSurvol, which CourbeSelectedDown relies on at the press. With an offset of 100 and zoom 2,
// x = 300 becomes 100.
Curseur WhatRegionOver(float x, float y, int16_t) {
    QB_NOT_BUILT();
    const QPointF p((x - D::DecalageX) / D::Zoom, (y - D::DecalageY) / D::Zoom);
    D::TypePoignee = PoigneeAucune;
    D::IndexSurvol = 0;
    if (D::ObjetCourant > 0) {
        // The loop does not stop at a hit, so where handle regions overlap the highest number
        // wins.
        for (int32_t k = 1; k <= 8; ++k) {
            const RegionHandle& r = D::RegionsPoignees[static_cast<size_t>(k)];
            if (r && r->IsVisible(p)) {
                D::TypePoignee = PoigneeContour;
                D::PoigneeSurvolee = k;
                D::IndexSurvol = D::ObjetCourant;
            }
        }
        // Contour handles win over bodies, so a handle lying on another object can still be
        // grabbed.
        if (D::TypePoignee == PoigneeContour) return Curseur::Poignee;
    }
    int32_t meilleur = 0;
    for (size_t i = 1; i < D::Objets.size(); ++i) {
        const ObjetDessin& o = D::Objets[i];
        if (o.Rang < 1 || !o.Region || !o.Region->IsVisible(p)) continue;
        // The highest Rang wins, and on equal ranks the lower index stays. Index 0 can mean "none"
        // because the loop starts at 1.
        if (meilleur == 0 || o.Rang > D::Objets[static_cast<size_t>(meilleur)].Rang) meilleur = static_cast<int32_t>(i);
    }
    D::ObjetSurvole = meilleur;
    if (meilleur == 0) return Curseur::Fleche;
    D::IndexSurvol = meilleur;
    D::TypePoignee = PoigneeObjet;
    return Curseur::Deplacer;
}

// Applies a press to the selection and returns whether an object was hit. IndexSurvol must still
// be a valid index into Objets, so the hover test has to run again after the list changes.
bool CourbeSelectedDown(float, float, bool ctrl) {
    QB_NOT_BUILT();
    if (D::IndexSurvol == 0) {
        // With Ctrl held, a press on nothing keeps the selection.
        if (!ctrl) {
            for (ObjetDessin& o : D::Objets) o.Selectionne = vb::False;
            D::ObjetCourant = 0;
            D::MultiSelection = vb::False;
        }
        return false;
    }
    ObjetDessin& o = D::Objets[static_cast<size_t>(D::IndexSurvol)];
    if (ctrl) {
        // Ctrl toggles this object alone. Without it, an object already selected leaves the others
        // selected too, so several can be dragged together.
        o.Selectionne = o.Selectionne != 0 ? vb::False : vb::True;
    } else if (o.Selectionne == 0) {
        for (ObjetDessin& autre : D::Objets) autre.Selectionne = vb::False;
        o.Selectionne = vb::True;
    }
    // Counted after the change, because MultiSelection needs at least two selected objects.
    int32_t nombre = 0;
    for (const ObjetDessin& autre : D::Objets) nombre += autre.Selectionne != 0 ? 1 : 0;
    D::MultiSelection = nombre > 1 ? vb::True : vb::False;
    D::ObjetCourant = D::IndexSurvol;
    return true;
}

} // namespace hit_tests
