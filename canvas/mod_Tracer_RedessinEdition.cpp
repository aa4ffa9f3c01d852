// The quick redraws of text and table editing: every frame of the edit
// (keys, caret blinks, selection drags) copies the editing backdrop, which
// holds everything but the edited object, draws that object and its overlays
// over it and presents. During a middle-button pan the backdrop no longer
// matches the offsets: the pan forms draw a plain ground, the page frame and
// the edited object alone.
#include "canvas/mod_Tracer.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Tableau.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"

#include <QColor>
#include <functional>

using namespace tool_modes;

namespace D = mod_Declaration;
using qb::MatrixOrder;

namespace mod_Tracer {
namespace {

bool Vrai(int32_t drapeau) { return vb::IsTrue(drapeau); }

const QColor GrisPagination = QColor::fromRgba(0xFF787878);

void ContourBleu(const ObjetDessin* objet) {
    if (objet && objet->Chemin)
        D::GraphicsCanvas.DrawPath(D::PenBleuTranslucide1, UniteStylo::Pixel, objet->Chemin->toQPainterPath());
}

// The common frame: ground, then the content in document units, then presentation.
void Composer(const std::function<void(CanvasGraphics&)>& fond, const std::function<void()>& contenu) {
    if (Vrai(D::RedessinSuspendu)) return;
    auto verrou = VerrouCanvas();
    auto& g = D::GraphicsCanvas;
    if (!g.EstPret()) return;
    // Drawn on a thread of Qt's pool while this one waits, as a full redraw
    // is: the raster engine's hand-offs of the text's spans cost more than
    // the drawing otherwise.
    g.Composer([&g, &fond, &contenu] {
        g.ResetClip();
        g.ResetTransform();
        fond(g);
        g.ScaleTransform(D::Zoom, D::Zoom, MatrixOrder::Append);
        g.TranslateTransform(D::DecalageX, D::DecalageY, MatrixOrder::Append);
        contenu();
        g.ResetTransform();
    });
    AfficherTampon();
    g.ResetClip();
}

void FondEdition(CanvasGraphics& g) { g.DrawImagePixels(D::CacheFondEdition, QPointF(0, 0)); }

// The ground of a pan: grey while the page numbers are edited (the page is
// not filled white then), else the blank backdrop.
void FondPanoramique(CanvasGraphics& g) {
    if (Vrai(D::PaginationEnEdition))
        g.Clear(GrisPagination);
    else
        g.FillPixels(D::CacheFondVide.rect(), Qt::white);
}

bool GlissementTexte() { return Vrai(D::SelectionTexteEnCours); }

void ContenuTexteEdite() {
    const ObjetDessin* courant = page_objects::ObjetDeLaPage(D::ObjetCourant);
    auto& g = D::GraphicsCanvas;
    ContourBleu(courant);
    const ObjetDessin* source = page_objects::ObjetDeLaPage(D::ObjetTexteDeplace);
    if (GlissementTexte() && !courant && source && source->Chemin)
        g.DrawPath(D::PenNoirTranslucide1, UniteStylo::Pixel, source->Chemin->toQPainterPath());
    if (!Vrai(D::SourisEnfoncee) && courant && courant->RegionCadreTexte && !courant->RegionCadreTexte->IsInfinite())
        g.FillPath(D::BrushBleu, courant->RegionCadreTexte->toQPainterPath());
    DessinerObjetTexte(GlissementTexte() && D::ObjetTexteDeplace > 0 ? D::ObjetTexteDeplace : D::ObjetCourant);
    const bool cadreTire = D::TypePoignee == PoigneeCadreTexte && Vrai(D::SourisEnfoncee);
    if (!cadreTire && !GlissementTexte()) DessinerPoigneeCadre();
    DessinerEditionTexte();
    DessinerReticuleGlisser();
}

void ContenuTexteEditeSouris() {
    DessinerOmbreEtCadrePage();
    ContourBleu(page_objects::ObjetDeLaPage(D::ObjetCourant));
    DessinerObjetTexte(D::ObjetCourant);
    DessinerPoigneeCadre();
    DessinerEditionTexte();
}

void ContenuTableauEdite() {
    ContourBleu(page_objects::ObjetDeLaPage(D::ObjetCourant));
    mod_Tableau::DessinerTableau(D::ObjetCourant);
    DessinerObjetTableau(D::ObjetCourant);
    DessinerEditionCellule();
}

} // namespace

void RedessinerTexteEdite() { Composer(FondEdition, ContenuTexteEdite); }

void RedessinerTexteEditeSouris() { Composer(FondPanoramique, ContenuTexteEditeSouris); }

void RedessinerTableauEdite() {
    Composer(
        [](CanvasGraphics& g) {
            g.FillPixels(D::CacheFondVide.rect(), Qt::white);
            FondEdition(g);
        },
        ContenuTableauEdite);
}

void RedessinerTableauEditeSouris() {
    Composer(FondPanoramique, [] {
        DessinerOmbreEtCadrePage(); // none in picture retouching
        ContenuTableauEdite();
    });
}

void DessinerReticuleGlisser() {
    if (!Vrai(D::SourisEnfoncee) || !GlissementTexte() || D::ObjetTexteDeplace <= 0 || D::ObjetCourant != 0) return;
    auto& g = D::GraphicsCanvas;
    const double zoom = D::Zoom;
    const double x = (D::SourisX - D::DecalageX) / zoom, y = (D::SourisY - D::DecalageY) / zoom;
    const QPointF haut(x, -D::DecalageY / zoom), bas(x, (D::EcranRefHauteur - D::DecalageY) / zoom);
    const QPointF gauche(-D::DecalageX / zoom, y), droite((D::EcranRefLargeur - D::DecalageX) / zoom, y);
    for (const QPen* stylo : {&D::PenBlanc2, &D::PenCyan1}) g.DrawLine(*stylo, UniteStylo::Pixel, haut, bas);
    for (const QPen* stylo : {&D::PenBlanc2, &D::PenCyan1}) g.DrawLine(*stylo, UniteStylo::Pixel, gauche, droite);
}

} // namespace mod_Tracer
