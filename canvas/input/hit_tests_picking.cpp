// Picking the object under a press from the last hover answer, and the
// selection that follows.
#include "canvas/input/hit_tests.h"

#include "canvas/input/hit_tests_internal.h"
#include "canvas/state_canvas.h"
#include "core/main_window.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "text/mod_Texte.h"
#include "vector/mod_SelectionVectorielle.h"

namespace hit_tests {

namespace D = mod_Declaration;
using namespace tool_modes;
using namespace detail;

namespace {

bool SurvolParmi(std::initializer_list<int32_t> genres) {
    for (int32_t genre : genres)
        if (D::TypePoignee == genre) return true;
    return false;
}

// Whether the press at p picks object j, from the hover answer (texts,
// unfilled objects, tables) or from its region and segment.
bool Touche(int32_t j, QPointF p) {
    const ObjetDessin& objet = Objet(j);
    if (EstTexte(objet) || SansRemplissage(objet))
        return j == D::IndexSurvol && SurvolParmi({PoigneeSegment, PoigneeObjet, PoigneeCaractere});
    if (EstTableau(objet))
        return j == D::IndexSurvol &&
               SurvolParmi({PoigneeSegment, PoigneeObjet, PoigneeCellule, PoigneeLargeur, PoigneeHauteur});
    if (D::TypePoignee == PoigneeObjet) return Contient(objet.Region, p);
    if (D::TypePoignee == PoigneeSegment && !objet.Noeuds.empty()) {
        const int32_t k = D::NoeudSurvol;
        if (k < 0 || static_cast<size_t>(k) >= objet.Noeuds.size()) return false;
        return SurLigne(objet.Noeuds[static_cast<size_t>(k)].CheminSegment, p);
    }
    return false;
}

void ReinitialiserCurseurTexte() {
    D::SelRunDebut = 0;
    D::SelPosDebut = 0;
    D::SelRunFin = 0;
    D::SelPosFin = 0;
    D::RunCourant = 0;
}

// A plain press on object j: it becomes current. A newly current table
// starts with the caret at 0; a newly current text gets its character
// regions. A press outside the multi-selection ends it.
void ChoisirSansCtrl(int32_t j) {
    D::ObjetCourant = j;
    if (j != D::ObjetCourantSauve) {
        const ObjetDessin& objet = Objet(j);
        if (EstTableau(objet)) ReinitialiserCurseurTexte();
        else if (EstTexte(objet)) mod_Texte::CalculerRegionsCaracteres(j);
    }
    if (D::MultiSelection != 0 && Objet(j).Selectionne == 0) mod_SelectionVectorielle::DeselectionnerTout();
}

// A Ctrl press on object j toggles it in the selection.
void ChoisirAvecCtrl(int32_t j) {
    ObjetDessin& objet = Objet(j);
    if (D::MultiSelection != 0) {
        objet.Selectionne = objet.Selectionne != 0 ? vb::False : vb::True;
        int32_t nombre = 0, premier = 0;
        for (int32_t i = DernierObjet(); i >= 1; --i) {
            if (Objet(i).Selectionne == 0) continue;
            if (++nombre == 1) premier = i;
        }
        if (nombre == 0) {
            D::ObjetCourant = 0;
            mod_SelectionVectorielle::DeselectionnerTout();
        } else if (nombre == 1) {
            // The multi-selection ends with one current object.
            D::ObjetCourant = premier;
            objet.Selectionne = vb::False;
            mod_SelectionVectorielle::DeselectionnerTout();
        }
        return;
    }
    const int32_t avant = D::ObjetCourantSauve;
    if (avant == 0) {
        D::ObjetCourant = j;
        mod_SelectionVectorielle::DeselectionnerTout();
    } else if (avant == j) {
        D::ObjetCourant = 0; // Ctrl-click deselects
        mod_SelectionVectorielle::DeselectionnerTout();
    } else {
        if (avant >= 1 && avant <= DernierObjet()) Objet(avant).Selectionne = vb::True;
        objet.Selectionne = vb::True;
        D::ObjetCourant = j;
        D::MultiSelection = vb::True;
    }
}

// Nothing picked: a press on empty canvas leaves no current object; a press
// on something no object accepted (a handle) changes nothing.
void AucunChoix() {
    if (D::TypePoignee != PoigneeAucune) return;
    D::ObjetCourant = 0;
    mod_SelectionVectorielle::DeselectionnerTout();
}

} // namespace

bool CourbeSelectedDown(float x, float y, bool ctrl) {
    D::ObjetCourantSauve = D::ObjetCourant;
    const QPointF p = PointDocumentParTermes(x, y);
    bool choisi = false;
    for (int32_t j : OrdreDuHautVersLeBas()) {
        const ObjetDessin& objet = Objet(j);
        if (Verrouille(objet) && !EstTexte(objet) && !EstTableau(objet)) continue;
        if (!Visible(objet) || !Touche(j, p)) continue;
        if (ctrl) ChoisirAvecCtrl(j);
        else ChoisirSansCtrl(j);
        choisi = true;
        break;
    }
    if (!choisi) AucunChoix();
    main_window::ActuCouleurs(true);
    return choisi;
}

bool CourbeSelectedDownTexte(float /*x*/, float /*y*/) {
    D::ObjetCourantSauve = D::ObjetCourant;
    for (int32_t j : OrdreDuHautVersLeBas()) {
        const ObjetDessin& objet = Objet(j);
        if (!EstTexte(objet) || !Visible(objet)) continue;
        if (j != D::IndexSurvol || !SurvolParmi({PoigneeSegment, PoigneeObjet, PoigneeCaractere})) continue;
        ChoisirSansCtrl(j);
        return true;
    }
    AucunChoix();
    return false;
}

} // namespace hit_tests
