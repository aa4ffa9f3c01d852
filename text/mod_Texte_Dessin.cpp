// Drawing the laid-out fragments of a text object. The canvas, the page
// thumbnails and the object-to-picture conversion all draw through here, so
// that they show the same glyphs at the same places.
#include "text/mod_Texte.h"

#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/page_objects.h"
#include "platform/vb_numbers.h"
#include "text/text_engine.h"

#include <QBrush>
#include <QFont>
#include <QPainter>

namespace mod_Texte {

void DessinerTexte(QPainter& painter, const ObjetDessin& objet) {
    // An object's fill paints every run; what lies outside the outline is
    // shown in translucent black whatever paints the rest.
    const QBrush* remplissage = objet.Brosse.get();
    for (const LigneTexte& l : objet.Lignes) {
        if (vb::IsTrue(l.EstEspace) || l.Texte.isEmpty()) continue;
        if (l.Run < 0 || size_t(l.Run) >= objet.Runs.size()) continue;
        const RunTexte& run = objet.Runs[size_t(l.Run)];
        if (!run.Police) continue;
        const QBrush* brosse = vb::IsTrue(l.HorsBordure) ? &mod_Declaration::BrushNoirTranslucide
                               : remplissage             ? remplissage
                                                         : run.Brosse.get();
        if (!brosse) continue;
        text_engine::Dessiner(painter, *run.Police, l.Texte, QPointF(l.X, l.Y), *brosse);
    }
}

void DessinerTexte(int32_t n) {
    const ObjetDessin* objet = page_objects::ObjetAt(n);
    QPainter* painter = mod_Declaration::GraphicsCanvas.Painter();
    if (!objet || !painter) return;
    DessinerTexte(*painter, *objet);
}

} // namespace mod_Texte
