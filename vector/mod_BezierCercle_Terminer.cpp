// Finishing the arc tool's path (Enter, a release on its first node, leaving
// the tool): an unfinished node dropped, the mirror half added, the figure
// closed or left open, then markers, outline, region, combination, redraws,
// one undo step and the layers pane.
#include "vector/mod_BezierCercle.h"

#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/main_window.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_UndoRedo.h"
#include "document/state_editing.h"
#include "ui/mod_Vignette.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Bezier.h"
#include "vector/mod_Combine.h"
#include "vector/mod_DMF.h"
#include "vector/pen_construction.h"
#include "vector/state_arcs.h"

#include <QBrush>
#include <QColor>
#include <cmath>

namespace mod_BezierCercle {

namespace D = mod_Declaration;
using namespace pen_construction;

namespace {

// Below this distance (document units, in x and in y) the end is taken as
// the start: the figure is joined rather than given a closing segment.
constexpr float DistanceFermeture = 5;

bool Absent(PointF p) { return p.X == 0 && p.Y == 0; }

void Figure(ObjetDessin& objet, bool ferme) {
    objet.Ferme = vb::ToBool16(ferme);
    objet.TypeRemplissage = ferme ? RemplissageUni : SansRemplissage;
    if (!ferme) return;
    objet.CouleursRemplissage[0] = int32_t(Argb(D::CouleurRemplissage, D::Opacite));
    objet.Brosse = std::make_shared<QBrush>(QColor::fromRgba(uint32_t(objet.CouleursRemplissage[0])));
}

// Without the mirror: a far end gets a straight closing segment when the
// close option is on; a near end is moved onto the start, its last handle
// with it, and closes with the option.
void Fermer(ObjetDessin& objet) {
    const PointF debut = objet.Noeuds[0].Debut();
    NoeudChemin& dernier = objet.Noeuds.back();
    const float dx = dernier.Fin().X - debut.X, dy = dernier.Fin().Y - debut.Y;
    const bool option = vb::IsTrue(D::BasculeMainLevee);
    if (std::fabs(dx) >= DistanceFermeture || std::fabs(dy) >= DistanceFermeture) {
        if (option) {
            NoeudChemin segment;
            segment.Debut() = segment.Controle1() = dernier.Fin();
            segment.Fin() = segment.Controle2() = debut;
            objet.Noeuds.push_back(segment);
        }
        Figure(objet, option);
        return;
    }
    dernier.Fin() = debut;
    dernier.Controle2().X -= dx;
    dernier.Controle2().Y -= dy;
    Figure(objet, option);
}

void Finir(int16_t index) {
    ObjetDessin& objet = D::Objets[size_t(index)];
    mod_DMF::CopierMarqueursCourants(index);
    objet.Noeuds[0].DebutFigure = vb::True;
    objet.Utilise = vb::True;
    mod_CreerPathRegionBorder::CreerPath(index);
    mod_CreerPathRegionBorder::CreerRegion();
    main_window::ReCalculAllCadres();
    D::ObjetCourant = index;
    D::SourisEnfoncee = D::ConstructionEnCours = D::ArcEnCours = D::NoeudRelache = vb::False;
    D::PointFixeX = D::PointFixeY = 0;
    CheminProlonge.reset();
    if (vb::IsTrue(D::Objets[size_t(index)].Ferme)) mod_Combine::CombinerFormes();
    main_window::Redessiner(true);
    main_window::Redessiner(false);
    mod_UndoRedo::SauverEtat(true);
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
}

} // namespace

void TerminerConstructionArc() {
    D::AideArcSuite = D::CompteurAideArc = 10;
    ObjetDessin* objet = ObjetConstruit();
    if (!objet || objet->Noeuds.empty()) return;
    D::DernierNoeud = static_cast<int32_t>(objet->Noeuds.size()) - 1;
    if (Absent(objet->Noeuds[0].Fin()) || !vb::IsTrue(D::ConstructionEnCours)) return;
    const int16_t index = int16_t(D::DernierObjetCree);
    D::ObjetCourant = index;
    // A node a press opened and no release swept goes before the mirror is
    // taken, or its image would stay in the path.
    const bool inacheve = objet->Noeuds.size() > 1 && Absent(objet->Noeuds.back().Fin());
    if (inacheve) objet->Noeuds.pop_back();
    if (vb::IsTrue(D::Option1535)) {
        const bool ferme = mod_Bezier::CompleterParMiroir(*objet);
        Figure(*objet, ferme);
    } else if (!inacheve) {
        Fermer(*objet);
    }
    D::DernierNoeud = static_cast<int32_t>(objet->Noeuds.size()) - 1;
    // The construction showed the path at a fixed opacity; the finished path
    // takes the current one, and an open path no fill.
    objet->Opacite = int16_t(D::Opacite);
    if (!vb::IsTrue(objet->Ferme)) objet->TypeRemplissage = SansRemplissage;
    Finir(index);
}

} // namespace mod_BezierCercle
