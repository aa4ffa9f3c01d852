/*
 * Recorded strokes are painted again through three callbacks for start, step and end. Before a
 * start or step callback runs, the recorded point is converted to a canvas position and written
 * with its pressure into the shared pointer state. The busy flags stay up for the whole replay,
 * and one undo state is saved after the last stroke.
 */
#include "brushes/mod_PlayMouse.h"

#include "brushes/mod_Pinceau.h"
#include "brushes/state_brushes.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedo.h"
#include "document/state_editing.h"
#include "ui/state_ribbon.h"

#include <QCoreApplication>

namespace mod_PlayMouse {

namespace D = mod_Declaration;

namespace {

// Events are processed between strokes, so a second replay could be asked for during the first;
// this flag turns it away.
bool g_enCours = false;

void Placer(size_t i, QPointF decalage) {
    const QPointF p = D::PointsTraits[i];
    D::SourisX = float(D::Zoom * p.x() + D::DecalageX + decalage.x());
    D::SourisY = float(D::Zoom * p.y() + D::DecalageY + decalage.y());
    // Points without a recorded pressure are painted at full pressure.
    D::PressionStylet = i < D::PressionsTraits.size() ? D::PressionsTraits[i] : 1.0f;
}

void PeindreTrait(const EtapesTrait& etapes, size_t s, int32_t pas, QPointF decalage) {
    // Each entry is the index of a stroke's last point: with ends 0, 5 and 9, stroke 1 covers
    // points 1 to 5 and stroke 2 covers 6 to 9.
    const int32_t debut = D::FinsTraits[s - 1] + 1, fin = D::FinsTraits[s];
    if (fin < debut || size_t(fin) >= D::PointsTraits.size()) return;
    Placer(size_t(debut), decalage);
    etapes.debut();
    D::SourisEnfoncee = vb::True;
    for (int32_t i = debut + 1; i <= fin; i += pas) {
        Placer(size_t(i), decalage);
        etapes.appliquer();
    }
    etapes.terminer();
    D::SourisEnfoncee = vb::False;
}

} // namespace

void RejouerTraceSouris() {
    RejouerTraces({mod_Pinceau::DebutPinceau, mod_Pinceau::AppliquerPinceau, mod_Pinceau::TerminerPinceau});
}

void RejouerTraces(const EtapesTrait& etapes) {
    if (g_enCours) return;
    g_enCours = true;
    const int32_t pas = vb::IsTrue(D::Option3158) ? 2 : 1;
    D::Echap.store(false);
    D::Occupe = true;
    if (D::FinsTraits.size() >= 2 && D::PointsTraits.size() > 1) {
        const QPointF p1 = D::PointsTraits[1];
        // With zoom 2, scroll 5 and a first point at x 10, the point lies at 25; a press at 125
        // gives an offset of 100.
        const QPointF decalage(D::SourisDepartX - (D::Zoom * p1.x() + D::DecalageX),
                               D::SourisDepartY - (D::Zoom * p1.y() + D::DecalageY));
        if (!vb::IsTrue(D::RacineAJour)) mod_PreparationFinir::SauverImageCourante();
        D::RacineAJour = vb::False;
        for (size_t s = 1; s < D::FinsTraits.size(); ++s) {
            // Escape reaches the canvas between strokes; the press that
            // started the replay is ignored while Occupe is up.
            if (s > 1) QCoreApplication::processEvents();
            if (D::Echap.load()) break;
            PeindreTrait(etapes, s, pas, decalage);
        }
    }
    mod_UndoRedo::SauverEtat(true);
    D::ActionEnCours = false;
    D::Occupe = false;
    g_enCours = false;
}

} // namespace mod_PlayMouse
