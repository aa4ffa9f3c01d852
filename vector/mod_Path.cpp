// The whole-path commands of the path group, the rubber band's selection and
// the common tail every path edit ends with.
#include "vector/mod_Path.h"
#include "vector/mod_Path_Queue.h"

#include "canvas/state_canvas.h"
#include "core/mGDIPlus.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "ui/mod_Vignette.h"
#include "vector/mod_Attributs.h"
#include "vector/mod_TransformationNonLineaire.h"

#include <QBrush>
#include <QColor>

namespace D = mod_Declaration;

namespace mod_Path {

namespace {

// An exclusive bound: kinds are tested with <, so the star itself still counts as a path.
constexpr uint8_t DernierGenreChemin = object_kinds::GenreEtoile + 1; // kinds 0 to 5 are paths
constexpr uint8_t RecouvrementAlterne = 0, RecouvrementEnroulement = 1;
constexpr uint8_t RemplissageUni = 0, SansRemplissage = 7;

// The current object when it is a path (kinds 0 to 5), else null.
ObjetDessin* CheminCourant() {
    ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    return objet && objet->TypeObjet < DernierGenreChemin ? objet : nullptr;
}

int16_t IndexCourant() { return static_cast<int16_t>(D::ObjetCourant); }

// Builds an opaque colour first, then replaces its alpha with the current opacity narrowed to one
// byte.
uint32_t CouleurCourante(uint32_t rgb) {
    const auto alpha = static_cast<uint8_t>(D::Opacite);
    return mGDIPlus::ModifierAlpha(mGDIPlus::ConvertirRGBEnARGB(rgb, 255), alpha);
}

// A fill of the current colours for an object that has none.
void DonnerRemplissageUni(ObjetDessin& objet) {
    objet.Opacite = static_cast<int16_t>(D::Opacite);
    objet.TypeRemplissage = RemplissageUni;
    objet.ModeTransparence = 0;
    objet.CouleursRemplissage[0] = static_cast<int32_t>(CouleurCourante(D::CouleurRemplissage));
    objet.CouleursRemplissage[6] = static_cast<int32_t>(CouleurCourante(D::CouleurFond));
    objet.CouleurBordure = static_cast<int32_t>(CouleurCourante(D::CouleurBordure));
    // The brush is made from slot 0 just written, so the stored colour and the painted one agree;
    // the casts between signed and unsigned keep the bits.
    objet.Brosse = std::make_shared<QBrush>(QColor::fromRgba(static_cast<uint32_t>(objet.CouleursRemplissage[0])));
}

// A straight segment from the end of the figure's last node back to its first point.
NoeudChemin SegmentFermeture(const NoeudChemin& dernier, const NoeudChemin& premier) {
    NoeudChemin fermeture;
    // Each control point sits on an end point, which makes the cubic curve a straight line.
    fermeture.Debut() = fermeture.Controle1() = dernier.Fin();
    fermeture.Controle2() = fermeture.Fin() = premier.Debut();
    return fermeture;
}

// The mode is not compared with the old one, so choosing the same mode again still rebuilds the
// path and takes an undo snapshot.
void ChoisirRecouvrement(uint8_t mode) {
    ObjetDessin* objet = CheminCourant();
    if (!objet) return;
    objet->ModeRemplissage = mode;
    TerminerEdition(IndexCourant(), {.Undo = true});
}

} // namespace

void TerminerEdition(int16_t index, EtapesQueue etapes) {
    // An index below 1 skips the outline only; the regions, the redraw and the layers panel below
    // are still refreshed.
    if (index >= 1) mod_CreerPathRegionBorder::CreerPath(index);
    mod_CreerPathRegionBorder::CreerRegion();
    // The envelope is refreshed only when the caller asks for it and the transformation tool is
    // active.
    if (etapes.Enveloppe && D::ModeOutil == tool_modes::OutilTransformation) mod_TransformationNonLineaire::ActualiserTNL();
    main_window::Redessiner(false);
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    if (etapes.Undo) mod_UndoRedo::SauverEtat(true);
    if (etapes.Attributs) mod_Attributs::AfficherAttributs(false);
}

void RendreCheminLibre(ObjetDessin& objet) {
    if (objet.TypeObjet != object_kinds::GenreTexte && objet.TypeObjet < object_kinds::GenreImage)
        objet.TypeObjet = object_kinds::GenreRectangle;
}

void AjouterRemplissage() {
    ObjetDessin* objet = CheminCourant();
    // A path already closed is left alone, so repeating the command adds no second set of closing
    // segments.
    if (!objet || objet->Ferme != 0 || objet->Noeuds.empty()) return;
    const int16_t index = IndexCourant();
    mod_TransformationNonLineaire::LibererRegionsNoeuds(*objet);
    // A reference, not a copy: the object's own list must stay unchanged until the loop ends,
    // because IndexPointSuivant reads the figure starts from it.
    const std::vector<NoeudChemin>& anciens = objet->Noeuds;
    const auto n = static_cast<int16_t>(anciens.size() - 1);
    std::vector<NoeudChemin> noeuds;
    // Each figure has at least one node and gains one segment, so twice the old size is the most
    // that can be needed.
    noeuds.reserve(anciens.size() * 2);
    // Each turn copies one figure, nodes s to e, and adds its closing segment. With five nodes and
    // figures starting at 0 and 3, the turns take 0 to 2 and 3 to 4, giving seven nodes.
    for (int16_t s = 0; s <= n;) {
        const int16_t e = IndexPointSuivant(index, s);
        for (int16_t k = s; k <= e; ++k) noeuds.push_back(anciens[static_cast<size_t>(k)]);
        noeuds.push_back(SegmentFermeture(noeuds.back(), anciens[static_cast<size_t>(s)]));
        s = static_cast<int16_t>(e + 1);
    }
    objet->Noeuds = std::move(noeuds);
    objet->Utilise = objet->Ferme = vb::True;
    // An existing brush is kept; only an object without one takes the current colours.
    if (!objet->Brosse) DonnerRemplissageUni(*objet);
    TerminerEdition(index, {.Undo = true, .Attributs = true});
}

void SupprimerRemplissage() {
    ObjetDessin* objet = CheminCourant();
    if (!objet || objet->Ferme == 0) return;
    objet->Ferme = vb::False;
    objet->TypeObjet = object_kinds::GenreRectangle;
    objet->TypeRemplissage = SansRemplissage;
    // With the brush gone, a later AjouterRemplissage gives the object a solid fill of the colours
    // current at that time.
    objet->Brosse.reset();
    TerminerEdition(IndexCourant(), {.Undo = true, .Attributs = true});
}

void InverserNoeuds(ObjetDessin& objet) {
    if (objet.Noeuds.empty()) return;
    mod_TransformationNonLineaire::LibererRegionsNoeuds(objet);
    // The whole list is copied because the loop overwrites nodes whose old values it still needs
    // for the mirrored positions.
    const std::vector<NoeudChemin> copie = objet.Noeuds;
    const size_t n = copie.size() - 1;
    for (size_t i = 0; i <= n; ++i) {
        const NoeudChemin& source = copie[n - i];
        NoeudChemin& noeud = objet.Noeuds[i];
        // Swapping the ends and the two control points keeps the curve's shape and reverses only
        // its direction.
        noeud.Debut() = source.Fin();
        noeud.Controle1() = source.Controle2();
        noeud.Controle2() = source.Controle1();
        noeud.Fin() = source.Debut();
        // A node starts a figure when the node that followed its segment did.
        noeud.DebutFigure = i == 0 ? vb::True : copie[n - i + 1].DebutFigure;
    }
}

void InverserSensChemin() {
    ObjetDessin* objet = CheminCourant();
    if (!objet || objet->Noeuds.empty()) return;
    InverserNoeuds(*objet);
    // The snapshot keeps the reversal apart from the change before it.
    TerminerEdition(IndexCourant(), {.Undo = true});
}

void ConvertirEnChemin() {
    ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!objet) return;
    const uint8_t genre = objet->TypeObjet;
    // Plain rectangles and kinds past the star return here, before any change, so they cause no
    // rebuild and no undo snapshot.
    if (genre < object_kinds::GenreRectangleArrondi || genre > object_kinds::GenreEtoile) return;
    objet->TypeObjet = object_kinds::GenreRectangle;
    TerminerEdition(IndexCourant(), {.Undo = true});
}

void ChoisirRecouvrementAlterne() { ChoisirRecouvrement(RecouvrementAlterne); }
void ChoisirRecouvrementEnroulement() { ChoisirRecouvrement(RecouvrementEnroulement); }

// Rebuilds the selection from nothing on each call. When no object fits, all are deselected and
// both flags end false, but ObjetCourant keeps its former value.
void SelectionnerDansRectangle(int32_t gauche, int32_t haut, int32_t largeur, int32_t hauteur) {
    D::SelectionAvecImage = vb::False;
    int32_t pris = 0;
    for (size_t k = 0; k < D::Objets.size(); ++k) {
        ObjetDessin& objet = D::Objets[k];
        // All four comparisons are strict. For a box from 10 to 110, an object at 11 with width 98
        // ends at 109 and is taken; one of width 99 touches 110 and is not.
        const bool dedans = objet.Gauche > float(gauche) && objet.Gauche + objet.Largeur < float(gauche + largeur) &&
                            objet.Haut > float(haut) && objet.Haut + objet.Hauteur < float(haut + hauteur) &&
                            objet.Visible != 0;
        objet.Selectionne = vb::ToBool16(dedans);
        if (!dedans) continue;
        // Overwritten at each hit, so the highest index in the list wins.
        D::ObjetCourant = static_cast<int32_t>(k);
        ++pris;
        if (objet.TypeObjet == object_kinds::GenreImage) D::SelectionAvecImage = vb::True;
    }
    D::MultiSelection = vb::ToBool16(pris > 1);
}

} // namespace mod_Path
