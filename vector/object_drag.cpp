/*
 * Turns one pointer step into a translation and applies it, through mod_Transformation, to the
 * current object or to each selected one.
 */
#include "vector/object_drag.h"

#include "core/state_resources.h"
#include "document/mod_Transformation.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/not_built.h"

#include <QTransform>

namespace D = mod_Declaration;

namespace object_drag {

void IsInBezierRegionsMove(float& x, float& y) {
    QB_NOT_BUILT();
    if (D::ObjetCourant == 0 || D::TypePoignee != tool_modes::PoigneeObjet) return;
    // Canvas pixels become page units: 10 pixels at zoom 2 move the object by 5.
    const float dx = (x - static_cast<float>(D::SourisPixelX)) / D::Zoom;
    const float dy = (y - static_cast<float>(D::SourisPixelY)) / D::Zoom;
    if (dx == 0 && dy == 0) return;
    QTransform m;
    m.translate(dx, dy);
    // In a multiple selection the Selectionne marks decide, so the current object moves only if it
    // is marked too.
    if (D::MultiSelection != 0) {
        for (size_t i = 1; i < D::Objets.size(); ++i)
            if (D::Objets[i].Selectionne != 0) mod_Transformation::TransformerObjet(static_cast<int16_t>(i), m, vb::False);
        return;
    }
    mod_Transformation::TransformerObjet(static_cast<int16_t>(D::ObjetCourant), m, vb::False);
}

} // namespace object_drag
