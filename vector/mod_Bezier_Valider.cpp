// The commit of the pen's path: the live segment dropped, joined to the first
// anchor or mirrored, then the colours, fill, outline, regions, line markers
// and combination of a finished object, and one undo step.
#include "vector/mod_Bezier.h"

#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/main_window.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_UndoRedo.h"
#include "document/state_editing.h"
#include "platform/gdip_region.h"
#include "ui/mod_Fill.h"
#include "ui/mod_Vignette.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Combine.h"
#include "vector/mod_DMF.h"
#include "vector/pen_construction.h"

#include <cmath>

namespace mod_Bezier {

namespace D = mod_Declaration;
using namespace pen_construction;

namespace {

// The mirrored ends close the path when they lie less than this apart
// (document pixels), that is when the last anchor is within 2 of the axis.
constexpr float ToleranceMiroir = 4;

// The quick redraw draws nothing while the commit runs; whatever step ends
// it, the flag goes again, or the pen's redraw would stay dead.
struct GardeValidation {
    GardeValidation() { D::ConstructionBezierFinie = vb::True; }
    ~GardeValidation() { D::ConstructionBezierFinie = vb::False; }
    GardeValidation(const GardeValidation&) = delete;
    GardeValidation& operator=(const GardeValidation&) = delete;
};

PointF Miroir(PointF p, float x0) { return {2 * x0 - p.X, p.Y}; }

void Fermer(ObjetDessin& objet, bool ferme) {
    objet.Ferme = vb::ToBool16(ferme);
    objet.TypeRemplissage = ferme ? RemplissageUni : SansRemplissage;
}

void JoindreAuPremierPoint(ObjetDessin& objet) {
    NoeudChemin& dernier = objet.Noeuds.back();
    dernier.Fin() = dernier.Controle2() = objet.Noeuds[0].Debut();
    Fermer(objet, true);
}

void Couleurs(ObjetDessin& objet) {
    objet.CouleursRemplissage[6] = int32_t(Argb(D::CouleurRemplissage, D::Opacite));
    objet.CouleurBordure = int32_t(Argb(D::CouleurBordure, D::Opacite));
    objet.Noeuds[0].DebutFigure = vb::True;
    objet.Utilise = vb::True;
    objet.Opacite = int16_t(D::Opacite);
    objet.Brosse.reset();
    objet.CouleursRemplissage[0] = int32_t(Argb(D::CouleurRemplissage, D::Opacite));
}

// Fill brush, outline and regions; a closed path whose hit region comes out
// empty (all its points on a line) is treated as open from here on.
void Construire(int16_t index) {
    mod_Fill::CreerBrushRemplissage();
    mod_CreerPathRegionBorder::CreerPath(index);
    mod_CreerPathRegionBorder::CreerRegion();
    ObjetDessin& objet = D::Objets[size_t(index)];
    if (!objet.Region || objet.Region->IsEmpty()) objet.Ferme = vb::False;
}

void FinirConstruction() {
    D::SourisEnfoncee = D::ConstructionEnCours = D::ArcEnCours = D::NoeudRelache = vb::False;
    D::PointFixeX = D::PointFixeY = 0;
    CheminProlonge.reset();
}

} // namespace

bool CompleterParMiroir(ObjetDessin& objet) {
    if (objet.Noeuds.empty()) return false;
    for (NoeudChemin& noeud : objet.Noeuds) {
        noeud.RegionsPoignees = {};
        noeud.CheminSegment.reset();
    }
    const size_t U = objet.Noeuds.size() - 1;
    const std::vector<NoeudChemin> B = objet.Noeuds;
    const float x0 = B[0].Debut().X;
    objet.Noeuds.resize(2 * U + 2);
    for (size_t i = 0; i <= U; ++i) {
        const NoeudChemin& a = B[U - i];
        NoeudChemin& noeud = objet.Noeuds[i];
        noeud.Debut() = Miroir(a.Fin(), x0);
        noeud.Controle1() = Miroir(a.Controle2(), x0);
        noeud.Controle2() = Miroir(a.Controle1(), x0);
        noeud.Fin() = Miroir(a.Debut(), x0);
    }
    for (size_t j = 0; j <= U; ++j) objet.Noeuds[U + 1 + j] = B[j];
    // One figure: the unmirrored half goes on from the first anchor.
    objet.Noeuds[U + 1].DebutFigure = vb::False;
    const PointF fin = B[U].Fin(), image = Miroir(fin, x0);
    const bool ferme = std::fabs(fin.X - image.X) < ToleranceMiroir && std::fabs(fin.Y - image.Y) < ToleranceMiroir;
    Fermer(objet, ferme);
    if (ferme) objet.Noeuds.back().Fin() = objet.Noeuds[0].Debut();
    return ferme;
}

void TerminerChemin() {
    const GardeValidation garde;
    CompteurEtiquette = 10;
    ObjetDessin* objet = ObjetConstruit();
    if (!objet || objet->Noeuds.size() < 2 || !vb::IsTrue(D::ConstructionEnCours)) return;
    const int16_t index = int16_t(D::DernierObjetCree);
    D::ObjetCourant = index;
    if (vb::IsTrue(D::Option1535)) {
        // The live segment goes first.
        objet->Noeuds.pop_back();
        CompleterParMiroir(*objet);
    } else if (vb::IsTrue(D::BasculeMainLevee)) {
        JoindreAuPremierPoint(*objet);
    } else {
        objet->Noeuds.pop_back();
        Fermer(*objet, false);
    }
    D::DernierNoeud = static_cast<int32_t>(objet->Noeuds.size()) - 1;
    Couleurs(*objet);
    Construire(index);
    // No release follows Enter or a tool switch to measure the new frame,
    // which the layers pane shows, the file keeps and a band selection tests.
    main_window::ReCalculCadres(index);
    mod_DMF::CopierMarqueursCourants(index);
    if (vb::IsTrue(D::Objets[size_t(index)].Ferme)) mod_Combine::CombinerFormes();
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    main_window::Redessiner(false);
    FinirConstruction();
    main_window::ActuCouleurs(true);
    // The committed path is one undo step, as a path closed by a click is:
    // without it a later undo would go back past it with the change before.
    mod_UndoRedo::SauverEtat(true);
}

} // namespace mod_Bezier
