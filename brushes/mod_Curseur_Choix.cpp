// The canvas cursor of each tool, and the canvas drags that change the tip:
// Alt+drag the diameter (a preview ellipse at the press point), Shift+Alt+drag
// the hardness (a bar under the pointer). During a drag only the value moves;
// the tip, its cursor and the editor's sliders follow at the release. The
// press caches the canvas with the working picture drawn in, since each move
// wipes its feedback with that cache.
#include "brushes/mod_Curseur.h"

#include "brushes/brush_view.h"
#include "brushes/mod_Brosse.h"
#include "brushes/state_brushes.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "canvas/input/state_input.h"
#include "core/state_startup.h"
#include "document/mod_Matrice.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Curseur.h"
#include "ui/state_containers.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"
#include "vector/mod_DetourageSelection.h"

#include <algorithm>
#include <cmath>

namespace mod_Curseur {

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

// Each move computes the diameter from this press value and the total travel, so rounding does not
// add up during the drag.
int32_t g_diametreDepart = 0;
// Besides being the base of each move, it places the hardness bar relative to the press point.
int32_t g_dureteDepart = 0;

// Bounds of the radius slider, which the drag keeps the diameter within.
constexpr int32_t kRayonMin = 1, kRayonMax = 1000;

using Curseur = std::optional<QCursor>;

// Union wins over intersection, and intersection over exclusion, when several flags are set. The
// result refers to one of the arguments, so these must outlive it, as the shared cursors do.
const Curseur& Famille(const Curseur& plain, const Curseur& u, const Curseur& i, const Curseur& e) {
    if (vb::IsTrue(D::ModeUnion)) return u;
    if (vb::IsTrue(D::ModeIntersection)) return i;
    if (vb::IsTrue(D::ModeExclusion)) return e;
    return plain;
}

// While this holds and a shape is loaded, ChoisirCurseur applies no tool cursor for the freehand
// and Bezier tools.
bool PinceauVectorielVivant() { return D::PinceauPVChoisi != 0 && vb::IsTrue(D::ApercuPinceauPV); }

bool PinceauMasqueActif() { return vb::IsTrue(D::FiltreMasqueOuvert) && D::TypeMasque == 2; }

// What the cursor choice does in picture editing, by sub-mode.
enum class Choix { Fleche, Pointe, Laisser };

// Pointe rebuilds the tip, which sets its own cursor; Fleche ends with the arrow; Laisser leaves
// the canvas with the cursor already unset.
Choix ChoixRetouche() {
    switch (D::SousModeOutil) {
    case RetoucheSelection:
    case RetoucheMotif:
    case RetoucheBiseau: return Choix::Fleche;
    case RetouchePinceau:
        return D::ModePinceau == 1 && vb::IsTrue(D::ApercuMotif) ? Choix::Fleche : Choix::Pointe;
    case RetoucheFiltre:
    case RetoucheMasque:
    case RetoucheMasqueFusion:
        // During a diameter drag the mask brush shows the arrow, since the preview ellipse stands
        // in for the tip.
        return PinceauMasqueActif() && !vb::IsTrue(D::ChangementDiametre) ? Choix::Pointe : Choix::Fleche;
    case RetouchePinceauSimple:
    case RetoucheSeamCarving: return Choix::Pointe;
    case RetoucheDetourage:
        if (D::ModeDetourage == 0) return Choix::Pointe;
        return D::ModeDetourage == 1 || D::ModeDetourage == 2 ? Choix::Fleche : Choix::Laisser;
    default: return Choix::Laisser;
    }
}

void Appliquer(const Curseur& c) { AppliquerCurseurDessin(c); }

// The canvas ready to draw a drag's feedback over the cached view.
CanvasGraphics* CanevasEfface() {
    // Both callers take the canvas lock first and hold it until the result is presented. A null
    // return means the canvas is not ready and nothing may be drawn.
    CanvasGraphics& g = D::GraphicsCanvas;
    if (!g.EstPret()) return nullptr;
    g.ResetTransform();
    // Painting the cached view again is what wipes the previous move's feedback. The transform was
    // reset just before so that the cache lands pixel for pixel.
    if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
    return &g;
}

// Called once the new tip exists, to replace the feedback left on the canvas with a normal
// drawing.
void FinDeChangement() {
    mod_Tracer::Redessiner(true);
    mod_Tracer::RedessinerImage();
}

} // namespace

// Each path either applies a cursor or returns on purpose without one; the cases that break out of
// the switch end with the arrow.
void ChoisirCurseur() {
    // Unsetting first matters for the paths that return early: the canvas then shows its parent's
    // cursor, not the previous tool's.
    if (D::BoiteDessin) D::BoiteDessin->unsetCursor();
    if (!D::DemarrageTermine) return;
    switch (D::ModeOutil) {
    case OutilRectangle:
    case OutilCercle:
    case OutilEtoile:
    case OutilForme: Appliquer(Famille(D::CurseurCrea, D::CurseurCreaU, D::CurseurCreaI, D::CurseurCreaE)); return;
    case OutilMainLevee:
        if (PinceauVectorielVivant() && (D::FormesPinceauSVG.size() > 1 || D::CheminFormePV)) return;
        Appliquer(Famille(D::CurseurCrayon, D::CurseurCrayonU, D::CurseurCrayonI, D::CurseurCrayonE));
        return;
    case OutilCalligraphie:
        Appliquer(Famille(D::CurseurCalli, D::CurseurCalliU, D::CurseurCalliI, D::CurseurCalliE));
        return;
    case OutilBezier:
        if (PinceauVectorielVivant() && D::CheminFormePV) return;
        Appliquer(Famille(D::CurseurBezier, D::CurseurBezierU, D::CurseurBezierI, D::CurseurBezierE));
        return;
    case OutilGlyphe: Appliquer(D::CurseurGlyph); return;
    case OutilOmbre: Appliquer(D::CurseurOmbre); return;
    case OutilPublication: return;
    case OutilRetouche:
        if (!vb::IsTrue(D::RetoucheActive)) break;
        switch (ChoixRetouche()) {
        // No cursor is applied here because the pixel pass of the tip build already sets it.
        case Choix::Pointe: CreerBitmapCurseur(); return;
        case Choix::Laisser: return;
        case Choix::Fleche: break;
        }
        break;
    default: break;
    }
    Appliquer(D::CurseurFleche);
}

void InitialiserCurseur() {
    frm_Curseur::InitialiserPoignees();
    frm_Curseur::TracerPicCurseur();
    // ChoisirCurseur builds the tip only when the tip is also the cursor, so it is built here for
    // the other cases.
    CreerBitmapCurseur();
    ChoisirCurseur();
    frm_Curseur::CreerPoigneesProfil();
}


// Two straight pieces meet at position 500, which gives 100: the lower half of the slider covers
// small diameters finely, the upper half runs up to 1000. Position 250 gives 50.
int32_t DiametreDePosition(double position) {
    if (position < 500) return int32_t(std::floor(position * 0.2));
    return vb::CLng(position * 1.8 - 800);
}

// The inverse of DiametreDePosition: 50 goes back to 250, 100 to 500 and 1000 to 1000.
double PositionDeDiametre(int32_t diametre) {
    return diametre < 100 ? diametre / 0.2 : (diametre + 800) / 1.8;
}

// 51 becomes 50 with radius 25. 1 is cut to 0, then raised to 2, and its radius is 2 rather than 1
// because of the separate minimum.
void NormaliserDiametre() {
    D::TaillePinceau = vb::IntDiv(D::TaillePinceau, 2) * 2;
    if (D::TaillePinceau == 0) D::TaillePinceau = 2;
    D::RayonPinceau = std::max(2, vb::IntDiv(D::TaillePinceau, 2));
}

// The starting diameter must be taken here, before any move changes TaillePinceau.
void DebuterChangementDiametre() {
    Appliquer(D::CurseurFleche);
    D::ChangementDiametre = vb::True;
    g_diametreDepart = D::TaillePinceau;
    mod_DetourageSelection::RafraichirCalque();
}

void DessinerChangementDiametre() {
    Appliquer(D::CurseurFleche);
    // Without a pressed button only the arrow is set; the diameter stays as it is.
    if (!vb::IsTrue(D::SourisEnfoncee)) return;
    D::ChangementDiametre = vb::True;
    // A zero or negative zoom counts as 1, which keeps the division below valid.
    const double zoom = D::Zoom > 0 ? D::Zoom : 1.0;
    // Travel counts 1.8 units per canvas pixel, divided by the zoom: from 100, a move of 50 to the
    // right gives 190 at zoom 1 and 145 at zoom 2.
    const double v = g_diametreDepart + (D::SourisX - D::SourisDepartX) * 1.8 / zoom;
    if (v < kRayonMin)
        D::TaillePinceau = kRayonMin + 1;
    else if (v > kRayonMax)
        D::TaillePinceau = kRayonMax;
    else
        D::TaillePinceau = vb::CLng(v);
    // The value may be odd at this stage; ChangerDiametre makes it even at the release.
    frm_Curseur::AfficherDiametre(D::TaillePinceau);
    QPainterPath chemin;
    chemin.addEllipse(QRectF(0, 0, D::TaillePinceau, D::TaillePinceau));
    DessinerFormeCurseur(chemin);
}

// The path is taken by value because it is mapped in place. The press point is converted to
// picture coordinates since the object's view is applied before drawing.
void DessinerFormeCurseur(QPainterPath chemin) {
    const QPointF P = brush_view::VersImage(QPointF(D::SourisDepartX, D::SourisDepartY));
    const int32_t d = D::TaillePinceau;
    const double f = D::RapportEllipsePinceau;
    const int32_t h = vb::IntDiv(vb::CLng(d * f), 100);
    QTransform M = QTransform::fromScale(1, f / 100);
    mod_Matrice::TournerMatricePoint(M, -D::AnglePinceau, float(d / 2), float(vb::IntDiv(d, 2) * f / 100));
    // Brings the ellipse's centre onto the press point: for diameter 100 and ratio 50 the centre
    // is at (50, 25), and the shift is P.x - 50 and P.y + 25 - 50.
    M *= QTransform::fromTranslate(P.x() - d / 2.0, P.y() + (d - h) / 2.0 - d / 2.0);
    chemin = M.map(chemin);
    // Held to the end of the method, so the wipe, the drawing and the presentation happen as one
    // step.
    auto verrou = mod_Tracer::VerrouCanvas();
    CanvasGraphics* g = CanevasEfface();
    if (!g) return;
    brush_view::AppliquerVueObjet(*g, brush_view::ObjetCourant());
    g->DrawPath(QPen(Qt::white, 2), UniteStylo::Pixel, chemin);
    g->DrawPath(QPen(Qt::black, 1), UniteStylo::Pixel, chemin);
    // The canvas is shared, so the view's transform and clip are removed before anyone else draws
    // on it.
    g->ResetTransform();
    g->ResetClip();
    mod_Tracer::AfficherTampon();
}

// The diameter is normalised first because the display, the slider and the tip all read it. The
// tip is rebuilt before the canvas is redrawn.
void ChangerDiametre() {
    D::ChangementDiametre = vb::False;
    NormaliserDiametre();
    frm_Curseur::AfficherDiametre(D::TaillePinceau);
    // Raised just before the slider is moved by code, as ChangerDurete also does.
    D::IgnorerChangementPosition = vb::True;
    frm_Curseur::ReglerRayon(PositionDeDiametre(D::TaillePinceau));
    CalculerProfilOpacite();
    CreerBitmapCurseur();
    if (D::SousModeOutil == RetouchePinceau && D::ModePinceau == 6) mod_Brosse::PreparerTampon(true);
    FinDeChangement();
}

void DebuterChangementDurete() {
    D::ChangementDurete = vb::True;
    Appliquer(D::CurseurFleche);
    g_dureteDepart = D::DuretePinceau;
    mod_DetourageSelection::RafraichirCalque();
}

// One canvas pixel is one point of hardness, kept from 1 to 100: from 40, a move of 25 to the
// right gives 65.
void DessinerChangementDurete() {
    Appliquer(D::CurseurFleche);
    if (!vb::IsTrue(D::SourisEnfoncee)) return;
    D::ChangementDurete = vb::True;
    const double v = g_dureteDepart + (D::SourisX - D::SourisDepartX);
    D::DuretePinceau = v <= 0 ? 1 : v > 100 ? 100 : vb::CLng(v);
    // Starting the bar g_dureteDepart left of the press keeps the red part's end under the
    // pointer. Pressed at x 200 with hardness 40, the bar starts at 160 and its red ends at 200;
    // at x 225 the hardness is 65 and the red ends at 225.
    DessinerBarreDurete(QRectF(D::SourisDepartX - g_dureteDepart, D::SourisDepartY, 100, 20));
}

// No view is applied, so the rectangle is in canvas pixels and keeps its size at any zoom.
void DessinerBarreDurete(const QRectF& barre) {
    auto verrou = mod_Tracer::VerrouCanvas();
    CanvasGraphics* g = CanevasEfface();
    if (!g) return;
    g->FillRectangle(QBrush(Qt::white), barre);
    g->FillRectangle(QBrush(QColor(255, 0, 0)),
                     QRectF(barre.x(), barre.y(), barre.width() * D::DuretePinceau / 100, barre.height()));
    g->DrawRectangle(QPen(Qt::black, 1), UniteStylo::Pixel, barre);
    g->ResetClip();
    mod_Tracer::AfficherTampon();
}

// Hardness needs no normalising, since the drag already keeps it in range; the profile is
// recomputed before the tip is rebuilt.
void ChangerDurete() {
    D::ChangementDurete = vb::False;
    D::IgnorerChangementPosition = vb::True;
    frm_Curseur::ReglerDurete(D::DuretePinceau);
    frm_Curseur::AfficherDurete(D::DuretePinceau);
    CalculerProfilOpacite();
    CreerBitmapCurseur();
    FinDeChangement();
}

} // namespace mod_Curseur
