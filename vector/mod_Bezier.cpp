/*
 * Turns the pen's presses, moves and releases into the nodes of the path at
 * mod_Declaration::DernierObjetCree. A press starts, extends or closes the path, and the moves
 * that follow reshape its last node. Two shared flags steer them: while ConstructionEnCours is up,
 * NoeudRelache chooses between pulling the outgoing handle (button held) and moving the live end
 * (after the release), so the calls depend on press, move, release order. Each node appended
 * starts on the end of the one before it, which keeps the path connected. The arc sub-mode is
 * handed to mod_BezierCercle, and the angle functions at the end compute the snapped pen position
 * that the live segment follows.
 */
#include "vector/mod_Bezier.h"

#include "brushes/mod_Calli_FreeHand.h"
#include "canvas/input/hit_tests.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/mGDIPlus.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Tableau.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "platform/gdip_region.h"
#include "ui/mod_Vignette.h"
#include "ui/state_ribbon.h"
#include "vector/mod_BezierCercle.h"
#include "vector/mod_Combine.h"
#include "vector/mod_PinceauPV_Forme.h"
#include "vector/pen_construction.h"

#include <array>
#include <cmath>

namespace mod_Bezier {

namespace D = mod_Declaration;
using namespace tool_modes;
using namespace pen_construction;

namespace {

constexpr double Pi = 3.14159265358979;
constexpr int CaptionNomChemin = 853;
// Alpha of the first fill colour while the path is built.
constexpr uint8_t AlphaConstruction = 100;
// The first-anchor square is this many canvas pixels wide at the zoom of the press.
constexpr float CotePremierPoint = 5;

// Canvas pixels to document units, the inverse of Zoom * document + Decalage. At zoom 2 with
// DecalageX 100, canvas X 300 gives document X 100. Zoom must not be 0.
PointF Document(float X, float Y) { return {(X - D::DecalageX) / D::Zoom, (Y - D::DecalageY) / D::Zoom}; }

// The hovered path taken over by a continuation: the node after its last,
// starting on its end with no handle; a closed path is opened (no fill) and
// shown so at once.
void Prolonger(ObjetDessin& objet) {
    // Without a node there is no end to continue from. Continuer still returns true, and
    // DemarrerConstruction then stops at its own empty test.
    if (objet.Noeuds.empty()) return;
    const int32_t N = static_cast<int32_t>(objet.Noeuds.size());
    objet.Noeuds.resize(size_t(N) + 1);
    // Taken after the resize, which may move the nodes and leave an earlier reference dangling.
    NoeudChemin& noeud = objet.Noeuds[size_t(N)];
    noeud.Debut() = objet.Noeuds[size_t(N) - 1].Fin();
    noeud.Controle1() = noeud.Debut();
    D::DernierNoeud = N;
    objet.AvecBordure = vb::True;
    if (vb::IsTrue(objet.Ferme)) {
        objet.Ferme = vb::False;
        objet.TypeRemplissage = SansRemplissage;
        objet.Brosse.reset();
        // The outline is rebuilt before the pointer moves again, so the new node is collapsed onto
        // its start; its end would otherwise still be the default point.
        noeud.Fin() = noeud.Controle2() = noeud.Debut();
        mod_CreerPathRegionBorder::CreerPath(int16_t(D::DernierObjetCree));
        main_window::Redessiner(true);
    }
    D::TypePoignee = PoigneeAucune;
}

// The continuation cases of the hover result; false when the press starts a
// new object (no continuation, or a cut that did not happen).
bool Continuer() {
    const int32_t t = D::TypePoignee;
    if (t != PoigneeSegment && t != PoigneeDebutChemin && t != PoigneeFinChemin) return false;
    // Set before the checks: when the cut fails, NouvelObjet finds the hovered record here and
    // appends a new one if that record is in use.
    D::DernierObjetCree = D::ObjetCourant = D::IndexSurvol;
    if (!page_objects::ObjetDeLaPage(D::DernierObjetCree)) return false;
    // Copied before the cut or the reversal changes the nodes, so that AbandonnerConstruction can
    // put the path back as it was at the press.
    CheminProlonge = D::Objets[size_t(D::DernierObjetCree)];
    if (t == PoigneeSegment) {
        if (!mod_Calli_FreeHand::CouperCheminAuPoint()) return false;
        D::Objets[size_t(D::DernierObjetCree)].TypeObjet = object_kinds::GenreRectangle;
    } else if (t == PoigneeDebutChemin) {
        D::Objets[size_t(D::DernierObjetCree)].TypeObjet = object_kinds::GenreRectangle;
        // The pen extends a path at its back, so one grabbed at its start is reversed first. One
        // grabbed at its end needs no preparation.
        mod_Calli_FreeHand::InverserSensChemin();
    }
    Prolonger(D::Objets[size_t(D::DernierObjetCree)]);
    // Counts the node Prolonger just added: a path of 3 nodes gives 4. SupprimerDernierNoeud
    // compares against this to know when only the continuation's first node is left to take back.
    NoeudsProlonges = static_cast<int32_t>(D::Objets[size_t(D::DernierObjetCree)].Noeuds.size());
    return true;
}

// A new path object at the press point; a free last record is taken over.
void NouvelObjet(PointF p) {
    const ObjetDessin* dernier = page_objects::ObjetDeLaPage(D::DernierObjetCree);
    if (!dernier || vb::IsTrue(dernier->Utilise)) AjouterObjetVide();
    // Looked up only now, because AjouterObjetVide may have grown the array and changed
    // DernierObjetCree.
    ObjetDessin& objet = D::Objets[size_t(D::DernierObjetCree)];
    // A record taken over may still hold earlier contents, so its arrays are reset here even
    // though a fresh one has just had this done.
    objet.Noeuds.assign(1, NoeudChemin{});
    objet.Runs.assign(1, RunTexte{});
    objet.Lignes.assign(1, LigneTexte{});
    objet.ProfilGradient.assign(1, 0);
    mod_Tableau::ReinitialiserCellules(objet);
    objet.Visible = vb::True;
    objet.Verrouille = vb::False;
    objet.Nom = mod_Caption::CaptionOuVide(CaptionNomChemin);
    objet.TypeObjet = object_kinds::GenreRectangle;
    mod_Vignette::AjouterObjetAuCalque(D::DernierObjetCree);
    objet.Opacite = AlphaConstruction;
    objet.AvecBordure = vb::True;
    objet.EpaisseurBordure = D::EpaisseurBordure;
    D::DernierNoeud = 0;
    // Only the start and its handle are known at the press; the end is set once the pointer moves
    // after the release.
    objet.Noeuds[0].Debut() = objet.Noeuds[0].Controle1() = p;
    // Entry 0 takes the reduced construction alpha, which Fermer replaces with D::Opacite. Entry 6
    // and the border colour carry the chosen opacity from the start.
    objet.CouleursRemplissage[0] = int32_t(Argb(D::CouleurRemplissage, AlphaConstruction));
    objet.CouleursRemplissage[6] = int32_t(Argb(D::CouleurRemplissage, D::Opacite));
    objet.CouleurBordure = int32_t(Argb(D::CouleurBordure, D::Opacite));
}

// A press on the first anchor: the path is closed and filled, and that is
// one undo step (the release that follows is not the pen's and takes none).
void Fermer(ObjetDessin& objet) {
    D::ConstructionEnCours = D::NoeudRelache = D::ArcEnCours = vb::False;
    // From here the continued path can no longer be restored, since AbandonnerConstruction relies
    // on this copy.
    CheminProlonge.reset();
    NoeudChemin& dernier = objet.Noeuds.back();
    // The horizontal-or-vertical sub-mode keeps the end the move gave it;
    // closing the figure adds the straight segment to the first anchor.
    if (D::TypeConstructionBezier != PlumeAxes) dernier.Fin() = dernier.Controle2() = objet.Noeuds[0].Debut();
    objet.Noeuds[0].DebutFigure = vb::True;
    objet.Ferme = objet.Utilise = vb::True;
    objet.Opacite = int16_t(D::Opacite);
    objet.TypeRemplissage = RemplissageUni;
    objet.CouleursRemplissage[0] = int32_t(Argb(D::CouleurRemplissage, D::Opacite));
    // Built after entry 0 has received its final alpha, as the brush takes its colour from that
    // entry.
    objet.Brosse = std::make_shared<QBrush>(QColor::fromRgba(uint32_t(objet.CouleursRemplissage[0])));
    mod_CreerPathRegionBorder::CreerPath(int16_t(D::DernierObjetCree));
    mod_CreerPathRegionBorder::CreerRegion();
    D::SourisEnfoncee = vb::False;
    if (hit_tests::PinceauVectorielActif()) {
        // With the vector brush active the closed path is handed over, and the combination, redraw
        // and undo step below are skipped.
        mod_PinceauPV_Forme::CreerObjetPV();
        return;
    }
    mod_Combine::CombinerFormes();
    // The index is read again from the array because combining may change the records; objet is
    // not used after that call. The undo state is saved last so that it holds the combined result.
    D::ObjetCourant = static_cast<int32_t>(D::Objets.size()) - 1;
    main_window::Redessiner(true);
    mod_UndoRedo::SauverEtat(true);
}

// Expects at least one node, which PlacerNoeud checks. Outside curve mode the outgoing handle sits
// on the anchor, so the segment leaves it straight. Lowering NoeudRelache makes the next moves
// pull this node's handle.
void AjouterNoeud(ObjetDessin& objet, PointF p) {
    const size_t N = objet.Noeuds.size();
    objet.Noeuds.resize(N + 1);
    NoeudChemin& noeud = objet.Noeuds[N];
    noeud.Debut() = objet.Noeuds[N - 1].Fin();
    noeud.Controle1() = D::TypeConstructionBezier == PlumeCourbes ? p : noeud.Debut();
    D::DernierNoeud = static_cast<int32_t>(N);
    D::NoeudRelache = vb::False;
}

// Tests a document point against the square DemarrerConstruction stored in slot 0 of the first
// node. Without a region the answer is false.
bool SurPremierPoint(const ObjetDessin& objet, PointF p) {
    const RegionHandle& region = objet.Noeuds[0].RegionsPoignees[0];
    return region && region->IsVisible(QPointF(p.X, p.Y));
}

// Horizontal or vertical from the start of node N, by the orthogonal rule.
PointF FinOrthogonale(const ObjetDessin& objet, size_t N, float X, float Y, PointF p) {
    const PointF debut = objet.Noeuds[N].Debut();
    // The pointer chooses the direction for the first segment, when OrthoDirectionLibre is up, or
    // after an oblique segment. Otherwise the new segment turns square to the previous one.
    const bool parPointeur = [&] {
        if (N == 0 || vb::IsTrue(D::OrthoDirectionLibre)) return true;
        const NoeudChemin& precedent = objet.Noeuds[N - 1];
        return precedent.Fin().X != precedent.Debut().X && precedent.Fin().Y != precedent.Debut().Y;
    }();
    bool horizontale;
    if (parPointeur) {
        // Compares canvas distances from the SourisDepart point. The test is strict, so equal
        // distances give a vertical segment.
        horizontale = std::fabs(X - float(D::SourisDepartX)) > std::fabs(Y - float(D::SourisDepartY));
    } else {
        const NoeudChemin& precedent = objet.Noeuds[N - 1];
        // After a vertical segment from (10, 0) to (10, 50) the next is horizontal: document
        // pointer (80, 63) gives the end (80, 50). Exact equality works because an orthogonal end
        // copies the unchanged coordinate from its start.
        horizontale = precedent.Fin().X == precedent.Debut().X;
    }
    return horizontale ? PointF{p.X, debut.Y} : PointF{debut.X, p.Y};
}

// The end of the live segment snapped onto the first anchor (level with it
// in the horizontal-or-vertical sub-mode).
void AimanterFin(ObjetDessin& objet, size_t N) {
    NoeudChemin& noeud = objet.Noeuds[N];
    const PointF premier = objet.Noeuds[0].Debut();
    // Needs N above 0, as it reads the previous node. The end stays on its axis and only lines up
    // with the first anchor: after a vertical segment, with the node starting at (10, 50) and the
    // first anchor at (0, 0), it becomes (0, 50), so the closing segment is vertical.
    if (D::TypeConstructionBezier == PlumeAxes) {
        const NoeudChemin& precedent = objet.Noeuds[N - 1];
        noeud.Fin() = precedent.Fin().X == precedent.Debut().X ? PointF{premier.X, noeud.Debut().Y}
                                                                : PointF{noeud.Debut().X, premier.Y};
    } else {
        noeud.Fin() = premier;
    }
    noeud.Controle2() = noeud.Fin();
}

void SuivrePointeur(ObjetDessin& objet, size_t N, float X, float Y) {
    NoeudChemin& noeud = objet.Noeuds[N];
    const int32_t mode = D::TypeConstructionBezier;
    // These two sub-modes follow the stored pen position, which AimanterAngleCurseur may have
    // snapped, while the axis sub-mode uses the pointer passed in.
    if (mode == PlumeCourbes || mode == PlumeDroites) noeud.Fin() = Document(D::SourisX, D::SourisY);
    else if (mode == PlumeAxes) noeud.Fin() = FinOrthogonale(objet, N, X, Y, Document(X, Y));
    else return;
    // The incoming handle rests on the end until the next anchor's handle is pulled and
    // TirerPoignee mirrors it.
    noeud.Controle2() = noeud.Fin();
}

// The handle of the anchor just placed; in curve mode the incoming handle of
// that anchor mirrors it, so the anchor is smooth.
void TirerPoignee(ObjetDessin& objet, size_t N, PointF p) {
    // A drag before the release withdraws the free choice of direction, so FinOrthogonale returns
    // to alternating.
    D::OrthoDirectionLibre = vb::False;
    NoeudChemin& noeud = objet.Noeuds[N];
    if (D::TypeConstructionBezier != PlumeCourbes) {
        noeud.Controle1() = noeud.Debut();
        return;
    }
    noeud.Controle1() = p;
    // The first anchor has no segment arriving at it, hence no handle to mirror.
    if (N == 0) return;
    const float deux = 2;
    // Reflects p through the anchor: anchor (10, 10) and p (14, 13) give (6, 7).
    objet.Noeuds[N - 1].Controle2() = {deux * noeud.Debut().X - p.X, deux * noeud.Debut().Y - p.Y};
}

} // namespace

void DemarrerConstruction(PointF p, float T) {
    // Points at the last record so that NouvelObjet can test it for reuse; Continuer overrides
    // this with the hovered path.
    D::DernierObjetCree = static_cast<int32_t>(D::Objets.size()) - 1;
    if (!Continuer()) {
        // A failed cut leaves its copy behind. Kept, it would make an abandoned new path be
        // overwritten with the old one.
        CheminProlonge.reset();
        NouvelObjet(p);
    }
    ObjetDessin* objet = ObjetConstruit();
    if (!objet || objet->Noeuds.empty()) return;
    // The square that offers the closing: 5 canvas pixels at this zoom.
    const PointF premier = objet->Noeuds[0].Debut();
    // Centred on the anchor and held in document units, the units in which SurPremierPoint tests
    // it.
    objet->Noeuds[0].RegionsPoignees[0] =
        std::make_shared<qb::GdipRegion>(QRectF(premier.X - T / 2, premier.Y - T / 2, T, T));
    // The construction's quick redraws lay the path over the view cached
    // here. A view cached earlier may no longer match the page, and there is
    // none once the pen was left: the live segment would leave a trail.
    main_window::Redessiner(true);
    D::ConstructionEnCours = vb::True;
    D::NoeudRelache = vb::False;
    D::MesuresArcs.assign(1, 0);
    D::NoeudsArcs.assign(1, 0);
}

void AjouterObjetVide() {
    D::DernierNoeud = 0;
    // Element 0 is the blank record that stands for "no object".
    if (D::Objets.empty()) D::Objets.resize(1);
    // Growing the array may move every record, so references taken before this call must not be
    // used after it.
    ObjetDessin& objet = D::Objets.emplace_back();
    D::DernierObjetCree = static_cast<int32_t>(D::Objets.size() - 1);
    objet.Noeuds.assign(1, NoeudChemin{});
    objet.Runs.assign(1, RunTexte{});
    objet.Lignes.assign(1, LigneTexte{});
    objet.RegionsCaracteres.assign(1, RegionHandle{});
    objet.ProfilGradient.assign(1, 0);
    mod_Tableau::ReinitialiserCellules(objet);
}

void AbandonnerConstruction() {
    ObjetDessin* objet = ObjetConstruit();
    if (!CheminProlonge || !objet) {
        SupprimerDernierObjet();
        return;
    }
    // A continued path is not the construction's to drop: it comes back as it was.
    *objet = std::move(*CheminProlonge);
    // A moved-from copy still counts as present, and the next abandonment would take it for a path
    // to restore.
    CheminProlonge.reset();
    mod_CreerPathRegionBorder::CreerPath(int16_t(D::DernierObjetCree));
    mod_CreerPathRegionBorder::CreerRegion();
}

void SupprimerDernierObjet() {
    if (D::Objets.size() < 2) return;
    mod_CouperCopierColler::DetruireObjet(D::Objets.back(), vb::True);
    D::Objets.pop_back();
    D::DernierObjetCree = static_cast<int32_t>(D::Objets.size() - 1);
    const ObjetDessin& dernier = D::Objets.back();
    // When the new last record has no nodes, DernierNoeud keeps its former value.
    if (!dernier.Noeuds.empty()) D::DernierNoeud = static_cast<int32_t>(dernier.Noeuds.size() - 1);
}

void PlacerNoeud(float& X, float& Y) {
    D::CheminAvantCoupe.reset();
    if (D::TypeConstructionBezier == PlumeArc) {
        mod_BezierCercle::PlacerNoeudArc(X, Y);
        return;
    }
    // Pixels to document units: 5 canvas pixels at zoom 2 give a side of 2.5.
    const float T = CotePremierPoint / D::Zoom;
    // A one-shot request, served before the tool mode is tested and then cleared.
    if (vb::IsTrue(D::RedessinBezierComplet)) {
        main_window::Redessiner(true);
        D::RedessinBezierComplet = vb::False;
    }
    if (D::ModeOutil != OutilBezier) return;
    const PointF p = Document(X, Y);
    if (!vb::IsTrue(D::ConstructionEnCours)) {
        DemarrerConstruction(p, T);
        return;
    }
    ObjetDessin* objet = ObjetConstruit();
    if (!objet || objet->Noeuds.empty()) return;
    // Relies on the hover result stored by the last move, not on p, so the pointer must have been
    // seen over the first anchor before the press.
    const bool surPremier = D::TypePoignee == PoigneePointDebut && D::IndexSurvol == D::DernierObjetCree;
    // With a single node there is nothing to close, and a press on the first anchor appends a node
    // instead.
    if (D::ConstructionEnCours == vb::True && surPremier && objet->Noeuds.size() > 1) Fermer(*objet);
    else AjouterNoeud(*objet, p);
}

void DeplacerNoeud(float& X, float& Y) {
    if (hit_tests::PinceauVectorielActif() && !vb::IsTrue(D::ConstructionEnCours)) {
        mod_PinceauPV_Forme::DessinerApercuPV(X, Y);
        return;
    }
    if (D::TypeConstructionBezier == PlumeArc) {
        mod_BezierCercle::TesterPremierNoeud(X, Y);
        return;
    }
    // Cleared at each move, otherwise a press after leaving the first anchor would still close the
    // path.
    D::TypePoignee = PoigneeAucune;
    ObjetDessin* objet = ObjetConstruit();
    if (objet && !objet->Noeuds.empty()) {
        const size_t N = objet->Noeuds.size() - 1;
        D::DernierNoeud = static_cast<int32_t>(N);
        const int16_t index = int16_t(D::DernierObjetCree);
        const PointF p = Document(X, Y);
        const bool construction = vb::IsTrue(D::ConstructionEnCours);
        // Tested before both drag phases, so over the first anchor neither the handle nor the free
        // end follows the pointer.
        if (SurPremierPoint(*objet, p)) {
            D::TypePoignee = PoigneePointDebut;
            D::IndexSurvol = D::DernierObjetCree;
            D::NoeudSurvol = 0;
            // A path of one segment is not snapped.
            if (N > 0) {
                AimanterFin(*objet, N);
                mod_CreerPathRegionBorder::CreerPath(index);
            }
        } else if (construction && vb::IsTrue(D::NoeudRelache)) {
            SuivrePointeur(*objet, N, X, Y);
            mod_CreerPathRegionBorder::CreerPath(index);
        } else if (construction) {
            // Before the release only the outgoing handle moves; the node's own end is not yet
            // placed.
            TirerPoignee(*objet, N, p);
            mod_CreerPathRegionBorder::CreerPathOuvert(index);
        }
    }
    main_window::Redessiner(false);
}

bool RelacherNoeud(float& X, float& Y) {
    if (D::TypeConstructionBezier == PlumeArc) {
        mod_BezierCercle::ConstruireArc(X, Y);
        return false;
    }
    ObjetDessin* objet = ObjetConstruit();
    if (!objet || objet->Noeuds.empty()) return false;
    NoeudChemin& noeud = objet->Noeuds.back();
    D::DernierNoeud = static_cast<int32_t>(objet->Noeuds.size()) - 1;
    if (!vb::IsTrue(D::ConstructionEnCours) || D::ModeOutil != OutilBezier) return false;
    // The release point fixes the handle in curve mode; the other sub-modes put it back on the
    // anchor.
    noeud.Controle1() = D::TypeConstructionBezier == PlumeCourbes ? Document(X, Y) : noeud.Debut();
    // From now until the next press, DeplacerNoeud moves the end of this node instead of its
    // handle.
    D::NoeudRelache = vb::True;
    main_window::Redessiner(false);
    return true;
}

void SupprimerDernierNoeud() {
    if (!vb::IsTrue(D::ConstructionEnCours)) return;
    ObjetDessin* objet = ObjetConstruit();
    if (!objet || objet->Noeuds.empty()) return;
    const size_t N = objet->Noeuds.size() - 1;
    D::DernierNoeud = static_cast<int32_t>(N);
    // For a path continued from 3 nodes NoeudsProlonges is 4, so taking back at 4 nodes restores
    // the original instead of cutting into it.
    const bool premierAjoute = CheminProlonge && objet->Noeuds.size() <= size_t(NoeudsProlonges);
    if (N == 0 || premierAjoute) {
        D::ConstructionEnCours = D::ArcEnCours = D::NoeudRelache = vb::False;
        D::PointFixeX = D::PointFixeY = 0;
        D::SourisEnfoncee = vb::False;
        AbandonnerConstruction();
        main_window::Redessiner(false);
        return;
    }
    // The node owns its handles: removing it releases them all.
    objet->Noeuds.pop_back();
    D::DernierNoeud = static_cast<int32_t>(N) - 1;
    mod_CreerPathRegionBorder::CreerPathOuvert(int16_t(D::DernierObjetCree));
    main_window::Redessiner(true);
    // The node now last had been finished; raising the flag makes its end live again.
    D::NoeudRelache = vb::True;
    // Local copies, because DeplacerNoeud takes its arguments by reference and the shared position
    // should not be bound to them.
    float x = D::SourisX, y = D::SourisY;
    // Replays a move at the stored position, so the reopened segment reaches the pointer without
    // waiting for a real one.
    DeplacerNoeud(x, y);
}

bool EgalAUnPixelPres(float a, float b) { return std::fabs(a - b) < 1; }

float Direction(PointF de, PointF vers) {
    float angle = float(mGDIPlus::CalculerAngle(double(de.X) - vers.X, double(de.Y) - vers.Y));
    // Adds the half turn for targets below, or level and to the left. A target straight below
    // gives 3π/2 and one straight left gives π.
    if (vers.Y > de.Y || (vers.Y == de.Y && vers.X < de.X)) angle = float(angle + Pi);
    return angle;
}

std::optional<float> AngleAimante(float degres) {
    struct Aimant {
        float degres;
        double radians;
    };
    // 360 catches the directions just below a full turn.
    static constexpr std::array<Aimant, 17> aimants{{{0, 0},
                                                     {30, Pi / 6},
                                                     {45, Pi / 4},
                                                     {60, Pi / 3},
                                                     {90, Pi / 2},
                                                     {120, 2 * Pi / 3},
                                                     {135, 3 * Pi / 4},
                                                     {150, 5 * Pi / 6},
                                                     {180, Pi},
                                                     {210, 7 * Pi / 6},
                                                     {225, 5 * Pi / 4},
                                                     {240, 4 * Pi / 3},
                                                     {270, 3 * Pi / 2},
                                                     {300, 5 * Pi / 3},
                                                     {315, 7 * Pi / 4},
                                                     {330, 11 * Pi / 6},
                                                     {360, 0}}};
    // Entries lie at least 15 degrees apart, so at most one can match. 44.2 gives π/4, 44 gives
    // nothing because the difference must stay under 1, and 359.4 matches 360 and gives 0.
    for (const Aimant& a : aimants)
        if (EgalAUnPixelPres(degres, a.degres)) return float(a.radians);
    return std::nullopt;
}

void PlacerSourisSurCercle(float cx, float cy, float r, float angle) {
    D::SourisX = float(double(cx) + double(r) * std::cos(double(angle)));
    // The sine is subtracted because canvas y grows downwards: centre (100, 100), radius 50 and
    // angle π/2 give (100, 50).
    D::SourisY = float(double(cy) - double(r) * std::sin(double(angle)));
}

void AimanterAngleCurseur(float& x, float& y) {
    // Stored before the tests, so each early return, or a direction near no snapping angle, leaves
    // the plain pointer position in place.
    D::SourisX = x;
    D::SourisY = y;
    if (!vb::IsTrue(D::AimantationAngle)) return;
    const ObjetDessin* objet = ObjetConstruit();
    // DernierNoeud is shared state and may not fit this object's nodes, so it is checked before
    // indexing.
    if (!objet || D::DernierNoeud < 0 || size_t(D::DernierNoeud) >= objet->Noeuds.size()) return;
    const PointF debut = objet->Noeuds[size_t(D::DernierNoeud)].Debut();
    // The anchor is brought to canvas pixels so that angle and radius are measured in the units of
    // x and y.
    const PointF ancre{D::Zoom * debut.X + D::DecalageX, D::Zoom * debut.Y + D::DecalageY};
    const float degres = float(Direction(ancre, {x, y}) * 180 / Pi);
    const float dx = x - ancre.X, dy = y - ancre.Y;
    const float rayon = std::sqrt(dx * dx + dy * dy);
    // With the anchor at (100, 100) and the pointer at (200, 101), the direction is about 359.4
    // degrees and snaps to 0, giving roughly (200, 100). x and y themselves are left unchanged.
    if (const std::optional<float> angle = AngleAimante(degres)) PlacerSourisSurCercle(ancre.X, ancre.Y, rayon, *angle);
}

} // namespace mod_Bezier
