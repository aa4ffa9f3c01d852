// The whole canvas redrawn layer by layer from the blank ground, without the
// cached views: the live preview of the guides dialog's gutter slider. The
// slider writes the gutter while a pass runs (on the worker, as job 120);
// the loop draws again for the value written meanwhile, so a burst of slider
// moves costs one more pass, not one each.
#include "canvas/mod_Tracer.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/vb_numbers.h"

#include <atomic>
#include <functional>

namespace mod_Tracer {

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

int32_t GouttiereCourante() { return std::atomic_ref<int32_t>(D::RepereGouttiere).load(); }

void DessinerFond(CanvasGraphics& g) {
    if (vb::IsTrue(D::PaginationEnEdition))
        g.Clear(QColor(120, 120, 120));
    else if (!D::CacheFondVide.isNull())
        g.FillPixels(D::CacheFondVide.rect(), Qt::white);
    else
        g.Clear(Qt::white);
}

// The overlay of the tool mode. A job pass runs with ActionEnCours set: the
// selection frames and handles wait for a direct call.
void DessinerSurcoucheMode() {
    const bool sourisSurCanvas = vb::IsTrue(D::SourisEnfoncee) && !vb::IsTrue(D::SourisSurCouleurs);
    switch (D::ModeOutil) {
    case OutilMainLevee:
        if (sourisSurCanvas) DessinerLigneElastique();
        break;
    case OutilCalligraphie:
        if (sourisSurCanvas) DessinerPlumeElastique();
        break;
    case OutilChemin:
        LibererPoignees(); // no frame handle left to grab over the nodes
        DessinerPoigneesNoeuds();
        break;
    case OutilTransformation: DessinerPoigneesTNL(); break;
    case OutilTexte: DessinerPoigneeCadre(); break;
    case OutilSelection:
        if (D::ActionEnCours) break;
        if (vb::IsTrue(D::MultiSelection)) {
            DessinerCadreMultiSelection();
        } else {
            DessinerCadreObjet(); // places and draws the object's handles too
        }
        if (vb::IsTrue(D::SourisEnfoncee) && D::ObjetCourant == 0) DessinerRectangleElastique();
        break;
    default: break;
    }
}

void PasseTout() {
    {
        auto verrou = VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        g.ResetTransform();
        DefinirZoneRedessin();
        DessinerFond(g);
        g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
        g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
        DessinerOmbreEtCadrePage();
        DessinerObjets(false);
        DessinerSurcoucheMode();
        DessinerReperes(g);
        g.ResetTransform();
    }
    AfficherTampon();
}

} // namespace

int32_t PassesGouttiere(const std::function<void()>& passe) {
    int32_t passes = 0;
    int32_t dessinee = -1;
    for (int32_t courante = GouttiereCourante(); dessinee != courante; courante = GouttiereCourante()) {
        dessinee = courante;
        passe();
        ++passes;
    }
    return passes;
}

void RedessinerTout() {
    PassesGouttiere(PasseTout);
    D::ActionEnCours = false;
}

} // namespace mod_Tracer
