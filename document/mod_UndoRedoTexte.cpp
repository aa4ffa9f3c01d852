/*
 * Undo for text works on snapshots: SauverEtat copies the current object's runs and selection into
 * the shared vector D::EtatsTexte, and AnnulerRetablir copies one back, then rebuilds fonts,
 * layout and character regions. Two shared numbers steer this: EtatTexteCourant is the state now
 * shown and DernierEtatTexte the newest one. Element 0 of the vector is no state. InitialiserEtats
 * sets both numbers to 0 before the first save, and RetirerEtatsObjet filters and renumbers the
 * states once an object has been deleted.
 */
#include "document/mod_UndoRedoTexte.h"

#include "document/page_objects.h"

#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "canvas/mod_Tracer.h"
#include "document/busy_cursor.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/state_undo.h"
#include "text/mod_Texte.h"

#include <algorithm>

namespace mod_UndoRedoTexte {

namespace D = mod_Declaration;

namespace {


int32_t Max() { return std::max<int32_t>(D::NombreMaxEtatsTexte, 1); }

// Keeps the store's shape whatever happened to it: entries 0 to the capacity.
void Dimensionner() {
    if (D::EtatsTexte.size() != size_t(Max()) + 1) D::EtatsTexte.resize(size_t(Max()) + 1);
}

// Sets the flags at the two ends of the range. With fewer than two states, or with the current
// state strictly between the ends, neither branch applies and the flags keep their values.
void Disponibilite() {
    const int32_t c = D::EtatTexteCourant, d = D::DernierEtatTexte;
    if (c == 1 && d > 1) {
        D::AnnulerTextePossible = vb::False;
        D::RetablirTextePossible = vb::True;
    } else if (c == d && d > 1) {
        D::RetablirTextePossible = vb::False;
        D::AnnulerTextePossible = vb::True;
    }
}

// The object that holds the state's identity: the one at the index the state
// was taken at when it still holds it, else the first that does; 0 if none.
int32_t TrouverObjet(const EtatTexte& etat) {
    if (etat.Identite == 0) return 0;
    const auto a = [](int32_t i) { return D::Objets[size_t(i)].Identite.Valeur; };
    const int32_t n = int32_t(D::Objets.size()) - 1;
    // The stored index is a hint that saves the search. After a reorder it may point at another
    // object, so the identity is compared before it is used.
    if (etat.Objet >= 1 && etat.Objet <= n && a(etat.Objet) == etat.Identite) return etat.Objet;
    for (int32_t i = 1; i <= n; ++i)
        if (a(i) == etat.Identite) return i;
    return 0;
}

} // namespace

void InitialiserEtats() {
    EffacerEtats();
    D::AnnulerTextePossible = vb::False;
    D::RetablirTextePossible = vb::False;
    if (D::NombreMaxEtatsTexte == 0) D::NombreMaxEtatsTexte = 1;
    D::EtatsTexte.assign(size_t(Max()) + 1, EtatTexte{});
    D::DernierEtatTexte = 0;
    D::EtatTexteCourant = 0;
}

void SauverEtat() {
    const int32_t i = D::ObjetCourant;
    // Element 0 is the blank record, so nothing is saved while no object is current.
    if (i < 1 || size_t(i) >= D::Objets.size()) return;
    Dimensionner();
    int32_t& d = D::DernierEtatTexte;
    int32_t& c = D::EtatTexteCourant;
    if (c > d) {
        Disponibilite();
        return;
    }
    if (c == d) {
        // A full store loses its oldest state. With a capacity of 3 holding A, B, C, the move
        // leaves B, C and a cleared third entry, the last number drops to 2, and the increment
        // below makes the new state number 3 again.
        if (d + 1 > Max()) {
            std::move(D::EtatsTexte.begin() + 2, D::EtatsTexte.end(), D::EtatsTexte.begin() + 1);
            D::EtatsTexte.back() = EtatTexte{};
            d = Max() - 1;
        }
        c = ++d;
    } else {
        // Saving after an undo cuts off the states ahead: with 5 states and number 3 current, the
        // new state becomes 4 and is the last. Entry 5 keeps its old contents, out of reach beyond
        // the last number.
        ++c;
        d = c;
    }
    ObjetDessin& objet = D::Objets[size_t(i)];
    // Gives the object an identity if it has none yet. Without it the state would record 0, which
    // TrouverObjet treats as no object.
    page_objects::IdentiteDe(objet);
    EtatTexte& etat = D::EtatsTexte[size_t(d)];
    etat.RunsTexte = objet.Runs.empty() ? std::vector<RunTexte>{RunTexte{}} : objet.Runs;
    // The state owns no font, brush or format: they are rebuilt when it returns.
    for (RunTexte& run : etat.RunsTexte) {
        run.Brosse.reset();
        run.Police.reset();
        run.Format.reset();
    }
    etat.Selection = {D::SelRunDebut, D::SelPosDebut, D::SelRunFin, D::SelPosFin};
    etat.Objet = int16_t(i);
    etat.Identite = objet.Identite.Valeur;
    Disponibilite();
}

void AnnulerRetablir(bool retablir) {
    Dimensionner();
    int32_t& d = D::DernierEtatTexte;
    int32_t& c = D::EtatTexteCourant;
    const int32_t avant = c;
    // Both flags start true, and the branches below clear the one whose end of the range is
    // reached. From state 3 of 3, one undo leaves both set; a second reaches state 1 and clears
    // undo.
    D::AnnulerTextePossible = vb::True;
    D::RetablirTextePossible = vb::True;
    if (retablir) {
        if (c >= d) {
            D::RetablirTextePossible = vb::False;
            if (d == 1) D::AnnulerTextePossible = vb::False;
            return;
        }
        ++c;
        if (c == d) D::RetablirTextePossible = vb::False;
    } else {
        if (c < 2) {
            D::AnnulerTextePossible = vb::False;
            if (d == 1) D::RetablirTextePossible = vb::False;
            return;
        }
        --c;
        if (c == 1) {
            D::AnnulerTextePossible = vb::False;
            if (d == 1) D::RetablirTextePossible = vb::False;
        }
    }
    if (c < 1 || c > Max()) return;
    const EtatTexte& etat = D::EtatsTexte[size_t(c)];
    const int32_t i = TrouverObjet(etat);
    if (i == 0) {
        // Its object left the page: nothing to put back.
        c = avant;
        return;
    }
    if (i != D::ObjetCourant) {
        D::ObjetCourant = i;
        mod_Tracer::ConstruireCacheEdition();
        D::EtatGuillemets.fill(vb::False);
    }
    D::ObjetCourant = i;
    ObjetDessin& objet = D::Objets[size_t(i)];
    objet.RegionsCaracteres.assign(objet.RegionsCaracteres.size(), RegionHandle{});
    objet.Runs = etat.RunsTexte;
    D::OperationTexte = !objet.Runs.empty() && objet.Runs[0].Taille > 0 ? 8 : 0;
    // Saved runs carry no font, brush or format, so these are made again before the positions and
    // layout are computed.
    for (size_t k = 0; k < objet.Runs.size(); ++k) mod_Texte::CreerPolicesTexte(i, int32_t(k), false);
    D::SelRunDebut = etat.Selection[0];
    D::SelPosDebut = etat.Selection[1];
    D::SelRunFin = etat.Selection[2];
    D::SelPosFin = etat.Selection[3];
    mod_Texte::CalculerPositionsRuns(i);
    mod_Texte::MettreEnPageTexte(i);
    mod_Texte::CalculerRegionsCaracteres(i);
    // The indent marker stands over the caret run's indent, which the state
    // brought back may change.
    mod_CreerPathRegionBorder::CreerRegionsCadre();
    mod_Tracer::Redessiner(false);
    D::Occupe = false;
}

void RetirerEtatsObjet() {
    const int32_t k = D::ObjetCourantSauve;
    if (k == 0) return;
    Dimensionner();
    busy_cursor::CurseurAttente();
    auto surLaPage = [](uint64_t identite) {
        return std::any_of(D::Objets.begin() + (D::Objets.empty() ? 0 : 1), D::Objets.end(),
                           [identite](const ObjetDessin& o) { return o.Identite.Valeur == identite; });
    };
    std::vector<EtatTexte> gardes;
    gardes.reserve(D::EtatsTexte.size());
    int32_t retiresAvantDernier = 0, retiresAvantCourant = 0;
    for (size_t e = 0; e < D::EtatsTexte.size(); ++e) {
        const EtatTexte& etat = D::EtatsTexte[e];
        // Entries with identity 0 are unused slots and stay. Entries past the last number may
        // still hold cut-off states, so the two counters below leave them out.
        if (e >= 1 && etat.Identite != 0 && !surLaPage(etat.Identite)) {
            if (int32_t(e) <= D::DernierEtatTexte) ++retiresAvantDernier;
            if (int32_t(e) <= D::EtatTexteCourant) ++retiresAvantCourant;
            continue;
        }
        gardes.push_back(etat);
    }
    // Deleting object k moved the later ones down by one, so their stored indexes follow.
    for (EtatTexte& etat : gardes)
        if (etat.Objet > k) --etat.Objet;
    // Blank states refill the end, which keeps the vector at its full size.
    gardes.resize(D::EtatsTexte.size());
    D::EtatsTexte = std::move(gardes);
    // Only states that were in the store move the numbers, which so never
    // fall below the first state left.
    D::DernierEtatTexte = std::max(0, D::DernierEtatTexte - retiresAvantDernier);
    // If states 2 and 4 of 5 go while 4 is current, the last number becomes 3 and the current one
    // 2, which is the former state 3. The lower bound keeps the current number at 1 or more while
    // a state is left.
    D::EtatTexteCourant = std::clamp(D::EtatTexteCourant - retiresAvantCourant, std::min(1, D::DernierEtatTexte),
                                     D::DernierEtatTexte);
    busy_cursor::CurseurFleche();
}

void EffacerEtats() {}

} // namespace mod_UndoRedoTexte
