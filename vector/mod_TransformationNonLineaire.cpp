/*
 * Runs an envelope session from the recording of the participants to the single undo step at its
 * end. DemarrerTNL fills the shared tables that the other methods read, and a filled
 * ObjetsConcernes marks the session as open until QuitterTNL clears it. A change of guides follows
 * one path: a guide is created or moved, its length is measured, then the participants are
 * projected from those measures. PoserEtProjeter makes guide A the current object, so leaving has
 * to hand the selection back to the participants.
 */
#include "vector/mod_TransformationNonLineaire.h"

#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_UndoRedo.h"
#include "document/page_objects.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/mod_Commentaires.h"
#include "ui/mod_Vignette.h"
#include "ui/state_ribbon.h"

#include <algorithm>

namespace mod_TransformationNonLineaire {
namespace {

namespace D = mod_Declaration;

// The reset ends and starts editing again: that takes no undo snapshot.
bool sansInstantane = false;

bool EnEdition() { return !ObjetsConcernes.empty(); }

// Guide B first, then guide A: A ends as the last object.
void AjouterGuides() {
    IdentiteGuideA = IdentiteGuideB = 0;
    const auto ajouter = [](void (*creer)(), uint64_t& identite) {
        const size_t avant = D::Objets.size();
        const ObjetDessin* dernier = avant > 1 ? &D::Objets.back() : nullptr;
        // Read before creer runs, since a new slot can reallocate the vector and leave dernier
        // dangling.
        const bool libre = dernier && dernier->Utilise == 0;
        creer();
        // A guide can arrive without the page growing: with 6 slots and the last one free, the
        // size stays 6 and only Utilise changes. If creer adds nothing, neither test holds and the
        // identity stays 0, so the last participant is not taken for a guide.
        if (D::Objets.size() > avant || (libre && D::Objets.back().Utilise != 0))
            identite = page_objects::IdentiteDe(D::Objets.back());
    };
    switch (D::TypeTNL) {
    case 0:
        ajouter(CreerGuideBas, IdentiteGuideB);
        ajouter(CreerGuideHaut, IdentiteGuideA);
        break;
    case 1:
        ajouter(CreerGuideDroite, IdentiteGuideB);
        ajouter(CreerGuideGauche, IdentiteGuideA);
        break;
    case 2:
        ajouter(CreerGuideArcInterieur, IdentiteGuideB);
        ajouter(CreerGuideArcExterieur, IdentiteGuideA);
        break;
    default: break;
    }
}

// Exactly the two guides go, whatever was added or removed meanwhile.
void RetirerGuides() {
    for (uint64_t* identite : {&IdentiteGuideA, &IdentiteGuideB}) {
        // Looked up anew for each guide, because removing one can shift the index of the other.
        const int32_t i = page_objects::IndexDeIdentite(*identite);
        if (i > 0) mod_CouperCopierColler::SupprimerObjet(i);
        *identite = 0;
    }
}

void Projeter() {
    if (D::TypeTNL == 1) ProjeterEntreGuidesGaucheDroite();
    else ProjeterEntreGuidesHautBas();
}

// Guides appended, measured and mapped; guide A current.
void PoserEtProjeter() {
    AjouterGuides();
    MesurerGuideA();
    MesurerGuideB();
    if (const int32_t a = IndexGuideA()) D::ObjetCourant = a;
    Projeter();
}

void RafraichirTout() {
    mod_CreerPathRegionBorder::CreerRegion();
    main_window::ReCalculAllCadres();
    main_window::Redessiner(false);
    mod_Commentaires::AfficherCommentaire(0);
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
}

// Measures the guide being dragged again; false when the current object is
// no guide.
bool MesurerGuideCourant() {
    // An absent guide has index 0 as well, so without this test "no current object" would match
    // it.
    if (D::ObjetCourant <= 0) return false;
    if (D::ObjetCourant == IndexGuideA()) MesurerGuideA();
    else if (D::ObjetCourant == IndexGuideB()) MesurerGuideB();
    else return false;
    return true;
}

bool EstParticipant(const ObjetDessin& objet) {
    const uint64_t v = objet.Identite.Valeur;
    // Needs Participants sorted by identity; the two zeros only fill the record, as the comparison
    // reads Identite alone.
    return v != 0 && std::binary_search(Participants.begin(), Participants.end(), Participant{v, 0, 0},
                                        [](const Participant& x, const Participant& y) { return x.Identite < y.Identite; });
}

// A participant whose points differ from those it had at the start.
bool ParticipantsModifies() {
    for (const Participant& p : Participants) {
        const int32_t i = page_objects::IndexDeIdentite(p.Identite);
        if (i <= 0) return true;
        const ObjetDessin& objet = D::Objets[static_cast<size_t>(i)];
        if (static_cast<size_t>(p.NombreNoeuds) != objet.Noeuds.size()) return true;
        // Debut indexes PointsDepart too, four points to a node: with Debut 8 and 2 nodes, entries
        // 8 to 15 are compared.
        size_t n = static_cast<size_t>(p.Debut);
        for (const NoeudChemin& noeud : objet.Noeuds)
            for (const PointF& point : noeud.Points)
                if (n >= PointsDepart.size() || !(PointsDepart[n++] == point)) return true;
    }
    return false;
}

void LibererPoignees() {
    if (!vb::IsTrue(D::PoigneesTNLConstruites)) return;
    for (PoigneeTNL* p : {&D::PoigneeTNLAngle1, &D::PoigneeTNLAngle2, &D::PoigneeTNLCentre, &D::PoigneeTNLAxe})
        p->Region.reset();
    D::PoigneesTNLConstruites = vb::False;
}

} // namespace

void DemarrerTNL() {
    const size_t U = D::Objets.empty() ? 0 : D::Objets.size() - 1;
    // U is the last index, as slot 0 holds no object. With 3 objects the table has 6 entries: 1 to
    // 3 are filled below, 4 and 5 stay False for the guides.
    ObjetsConcernes.assign(U + 3, vb::False);
    for (size_t i = 1; i <= U; ++i)
        ObjetsConcernes[i] = static_cast<int32_t>(i) == D::ObjetCourant ? vb::True : D::Objets[i].Selectionne;
    ValeursDepartAnneau();
    CreerRegionsPoignees();
    // Measured while the user's object is still current, because PoserEtProjeter puts guide A in
    // its place. The guides are laid along these bounds, so they come later.
    BornesObjets = CalculerBornesObjets();
    CalculerCoordonneesRelatives();
    PoserEtProjeter();
    D::AfficherTangentes = vb::False;
    RafraichirTout();
}

void ActualiserTNL() {
    // The flag skips one update and is used up by it.
    if (vb::IsTrue(D::IgnorerActualisationTNL)) {
        D::IgnorerActualisationTNL = vb::False;
        return;
    }
    if (!MesurerGuideCourant()) return;
    Projeter();
    main_window::Redessiner(false);
    D::IgnorerActualisationTNL = vb::False;
}

void TerminerDeplacementTNL() {
    if (vb::IsTrue(D::SurvolPoigneeTNL)) {
        // Reads the positions where the handles were dropped, so it must run before
        // CreerRegionsPoignees moves them to their computed places.
        NouvellesValeursAnneau();
        CreerRegionsPoignees();
        ReconstruireGuides();
        return;
    }
    if (!MesurerGuideCourant()) return;
    Projeter();
    mod_CreerPathRegionBorder::CreerRegion();
    main_window::ReCalculAllCadres();
    main_window::Redessiner(false);
    mod_Vignette::DessinerCalques(0, 0, false, false);
}

void ReconstruireGuides() {
    if (!EnEdition()) return;
    RetirerGuides();
    PoserEtProjeter();
    RafraichirTout();
}

void ReinitialiserTNL() {
    D::TypeTNL = 0;
    // Maps the participants between straight guides along their starting bounds, so that
    // DemarrerTNL does not record the bent points as the new start.
    ReconstruireGuides();
    mod_CreerPathRegionBorder::ReinitialiserBordure();
    sansInstantane = true;
    QuitterTNL();
    sansInstantane = false;
    DemarrerTNL();
    ReconstruireGuides();
}

void QuitterTNL() {
    if (!EnEdition()) return;
    RetirerGuides();
    int32_t c = 0;
    int32_t courant = 0;
    for (size_t i = 1; i < D::Objets.size(); ++i) {
        ObjetDessin& objet = D::Objets[i];
        objet.Selectionne = vb::ToBool16(EstParticipant(objet));
        if (vb::IsTrue(objet.Selectionne)) {
            courant = static_cast<int32_t>(i);
            ++c;
        }
    }
    // With every participant gone, no object is current.
    D::ObjetCourant = courant;
    D::MultiSelection = vb::ToBool16(c > 1);
    // A lone participant is current without being marked selected; DemarrerTNL still takes it,
    // since it accepts the current object. With participants at 2 and 5, both stay selected and 5
    // is current.
    if (c == 1) D::Objets[static_cast<size_t>(courant)].Selectionne = vb::False;
    // Must come before the tables are cleared: with Participants empty it would report no change
    // and the undo step would be lost.
    const bool modifies = ParticipantsModifies();
    ObjetsConcernes.clear();
    Participants.clear();
    CoordonneesRelatives.clear();
    PointsDepart.clear();
    LibererPoignees();
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    main_window::Redessiner(false);
    // Nothing done in mode 16 reaches the undo ring on its own: the bend is
    // one step, taken in the document ring whatever mode comes next.
    if (modifies && !sansInstantane) mod_UndoRedo::SauverEtatDocument();
}

void SortirModeEnveloppe() {
    if (D::ModeOutil != tool_modes::OutilTransformation) return;
    D::ModeOutil = tool_modes::OutilSelection;
    main_window::ChangeCommandBars(false, false);
}

void LibererRegionsNoeuds(ObjetDessin& objet) {
    for (NoeudChemin& noeud : objet.Noeuds) {
        noeud.RegionsPoignees = {};
        noeud.CheminSegment.reset();
    }
}

} // namespace mod_TransformationNonLineaire
