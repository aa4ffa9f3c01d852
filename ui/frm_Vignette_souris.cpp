// The mouse on the rows of the layers pane: the zone of a row a click hits
// (eye, padlock, thumbnail, name; on a layer row its icons and its arrow),
// Ctrl and Shift selection, and the drag of rows that reorders objects, moves
// them into another layer, makes a new layer or deletes them.
#include "ui/frm_Vignette.h"

#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "canvas/state_canvas.h"
#include "ui/frm_LTWH.h"
#include "ui/layers_internal.h"
#include "ui/mod_Vignette.h"
#include "vector/mod_Attributs.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <vector>

using namespace layers_internal;

namespace {

constexpr int kGauche = 1, kDroit = 2;      // Button
// Shift is a bit mask: press and move test it with an AND, but release compares for equality, so
// both keys together (3) select nothing.
constexpr int kMaj = 1, kCtrl = 2;          // Shift
constexpr int kPasDefilement = 10;          // pixels per move while dragging past an edge
constexpr float kColonneIcones = 50;        // eye and padlock left of it
constexpr float kColonneNom = 120;          // name right of it
constexpr float kDemiLigne = 25;            // upper half of an object row: eye, rename

bool Vrai(vb::Bool16 b) { return b != vb::False; }
vb::Bool16 Inverse(vb::Bool16 b) { return Vrai(b) ? vb::False : vb::True; }

bool ModePeinture() { return D::ModeOutil == tool_modes::OutilRetouche; }

// The modes in which the list ignores the mouse.
bool ListeInactive() {
    return D::ModeOutil == tool_modes::OutilGlyphe || D::ModeOutil == tool_modes::OutilTransformation ||
           (ModePeinture() && D::SousModeOutil == tool_modes::RetoucheDetourage) || Vrai(D::FiltreMasqueOuvert);
}

bool EstImage(int32_t i) {
    const ObjetDessin* o = Objet(i);
    return o && o->TypeObjet == object_kinds::GenreImage;
}

// A multi-selection switches the tool back to selection.
void RevenirALaSelection() {
    if (Vrai(D::MultiSelection) && D::ModeOutil != tool_modes::OutilSelection) {
        D::ModeOutil = tool_modes::OutilSelection;
        main_window::ChangeCommandBars(false, false);
    }
}

// A lone object is held by ObjetCourant; the Selectionne flags count only while MultiSelection is
// on. In a multi-selection the click toggles the object, then a recount falls back to the lone
// form when fewer than two remain.
void SelectionCtrl(int32_t clique) {
    D::SelectionAvecImage = vb::False;
    ObjetDessin* o = Objet(clique);
    if (!o) return;
    if (Vrai(D::MultiSelection)) {
        o->Selectionne = Inverse(o->Selectionne);
        int32_t compte = 0, premier = 0;
        for (int32_t i = 1; i <= NombreObjets(); ++i) {
            if (!Vrai(D::Objets[size_t(i)].Selectionne)) continue;
            if (compte++ == 0) premier = i;
            if (EstImage(i)) D::SelectionAvecImage = vb::True;
        }
        if (compte == 0) {
            D::MultiSelection = vb::False;
            D::ObjetCourant = 0;
        } else if (compte == 1) {
            // With objects 2 and 5 selected, a click on 5 leaves a count of 1 and premier 2:
            // object 2 becomes current and its flag is cleared, because ObjetCourant alone marks a
            // lone object.
            D::ObjetCourant = int16_t(premier);
            D::Objets[size_t(premier)].Selectionne = vb::False;
            D::MultiSelection = vb::False;
        } else {
            D::MultiSelection = vb::True;
            D::ObjetCourant = int16_t(Vrai(o->Selectionne) ? clique : premier);
        }
    } else if (D::ObjetCourant != 0 && D::ObjetCourant != clique) {
        // The current object was selected without a flag until now; it needs one here or the new
        // multi-selection would lose it.
        if (ObjetDessin* courant = Objet(D::ObjetCourant)) courant->Selectionne = vb::True;
        o->Selectionne = vb::True;
        if (EstImage(clique) || EstImage(D::ObjetCourant)) D::SelectionAvecImage = vb::True;
        D::MultiSelection = vb::True;
    } else if (D::ObjetCourant == clique) {
        D::ObjetCourant = 0;
    } else {
        D::ObjetCourant = int16_t(clique);
    }
    RevenirALaSelection();
}

// Selects by rank, not by object number, from the current object to the clicked one. ObjetCourant
// is not reassigned here, so it can anchor the next Shift click. Without a current object the
// anchor is 0, and a click on rank 4 selects every rank up to 4.
void SelectionPlage(int32_t rangClique) {
    D::SelectionAvecImage = vb::False;
    const ObjetDessin* courant = Objet(D::ObjetCourant);
    const int32_t ancre = courant ? courant->Rang : 0;
    if (rangClique == ancre) {
        mod_Vignette::RazSelectionCalques(NombreObjets());
    } else {
        const int32_t bas = std::min(rangClique, ancre), haut = std::max(rangClique, ancre);
        for (int32_t i = 1; i <= NombreObjets(); ++i) {
            ObjetDessin& o = D::Objets[size_t(i)];
            o.Selectionne = vb::ToBool16(o.Rang >= bas && o.Rang <= haut);
            if (Vrai(o.Selectionne) && o.TypeObjet == object_kinds::GenreImage) D::SelectionAvecImage = vb::True;
        }
        D::MultiSelection = vb::True;
    }
    RevenirALaSelection();
}

} // namespace

// ---- Row arithmetic -------------------------------------------------------------

int32_t frm_Vignette::GetPositionTitre(int32_t nbCases, int32_t PosCase) {
    // Adds the row heights down to the bottom edge of row PosCase, then goes back up 46 pixels.
    // Scrolling is not included; the caller adds it. A PosCase past the last row counts as the
    // last.
    int32_t bas = 0;
    for (int32_t i = 1; i <= std::min(PosCase, nbCases); ++i) bas += mod_Vignette::HauteurLigne(i);
    return bas - 46;
}

// The results may come from different rows: the layer from the row directly above, of either kind,
// the rank from the nearest object row above. Zero means there is none.
void frm_Vignette::PreviousGroupAndPosition(int32_t PosCase, int32_t& PreviousGroup, int32_t& Position) {
    PreviousGroup = 0;
    Position = 0;
    if (PosCase < 2) return;
    if (const LigneCalque* l = Ligne(PosCase - 1)) PreviousGroup = l->Calque;
    for (int32_t i = PosCase - 1; i >= 1; --i) {
        const LigneCalque* l = Ligne(i);
        if (l && l->EstCalque == 0) {
            Position = l->Ordre;
            return;
        }
    }
}

int32_t frm_Vignette::GetNextPosition(int32_t nbCases, int32_t PosCase) {
    for (int32_t i = PosCase + 1; i <= nbCases; ++i) {
        const LigneCalque* l = Ligne(i);
        if (l && l->EstCalque == 0) return l->Ordre;
    }
    return 0;
}

// Takes the object out of rank PosIni and inserts it at PosFinal without leaving a gap. Moving
// rank 3 to 6 lowers ranks 4, 5 and 6 by one; moving 6 to 3 raises 3, 4 and 5. PosIni must be the
// object's present rank. When both are equal, only the layer changes.
void frm_Vignette::TransferCourbePosition(int32_t nbCourbes, int32_t /*nbCases*/, int32_t PosIni, int32_t PosFinal,
                                          int32_t NoCourbeIni, int32_t NewNoGroup) {
    ObjetDessin* deplace = Objet(NoCourbeIni);
    if (!deplace) return;
    // One pass over the objects: each is shifted at most once.
    for (int32_t i = 1; i <= std::min(nbCourbes, NombreObjets()); ++i) {
        if (i == NoCourbeIni) continue;
        ObjetDessin& o = D::Objets[size_t(i)];
        if (PosFinal < PosIni && o.Rang >= PosFinal && o.Rang <= PosIni - 1) ++o.Rang;
        else if (PosIni < PosFinal && o.Rang >= PosIni + 1 && o.Rang <= PosFinal) --o.Rang;
    }
    deplace->Rang = int16_t(PosFinal);
    deplace->Calque = int16_t(NewNoGroup);
}

// ---- Release steps ---------------------------------------------------------------

namespace {

// What a release on a layer row leaves to do: the table and closing steps,
// the closing steps alone, or nothing but clearing the busy flag.
enum class Suite { Continuer, Fermer, Abandon };

void CliquerCalque(int32_t nbCases, int32_t PosCase, int32_t G, float X);


// The list is refreshed and redrawn before SauverEtat runs, and the busy flag falls last: until
// then picLayer_MouseDown and picLayer_MouseMove return at once.
void FinirRelachement() {
    main_window::Redessiner(false);
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, true);
    frm_LTWH::RafraichirSiOuvert();
    mod_UndoRedo::SauverEtat(true);
    mod_Attributs::AfficherAttributs(true);
    D::Occupe = false;
}

void OuvrirBoiteNom(QLineEdit& txtTitre, int32_t nbCases, int32_t PosCase) {
    const LigneCalque* l = Ligne(PosCase);
    const ObjetDessin* o = l ? Objet(l->Objet) : nullptr;
    if (!o) return;
    txtTitre.move(110, frm_Vignette::GetPositionTitre(nbCases, PosCase) + D::DecalageCalques);
    txtTitre.setText(o->Nom);
    txtTitre.setSelection(0, int(o->Nom.size()));
    txtTitre.show();
    txtTitre.setFocus();
}

// Moves the selected objects of the band as a block and returns how many moved. Each is inserted
// at the same PosFinal and pushes the previous one aside, so basDAbord must be true for a move up
// and false for a move down to keep their order.
int32_t DeplacerBande(int32_t PosFinal, int32_t NewNoGroup, bool basDAbord) {
    const int32_t nbCourbes = NombreObjets(), nbCases = NombreLignes();
    int32_t deplaces = 0;
    auto deplacer = [&](int32_t i) {
        const LigneCalque* l = Ligne(i);
        if (!l || l->EstCalque != 0) return;
        const ObjetDessin* o = Objet(l->Objet);
        if (!o || !Vrai(o->Selectionne)) return;
        // The rank is read from the object, not from the row, because earlier moves have shifted
        // it. Ranks 2 and 3 going to 6: the first goes to 6, the other drops to 2, then goes to 6
        // and pushes the first down to 5.
        frm_Vignette::TransferCourbePosition(nbCourbes, nbCases, o->Rang, PosFinal, l->Objet, NewNoGroup);
        ++deplaces;
    };
    if (basDAbord)
        for (int32_t i = D::DerniereLigneSelection; i >= D::PremiereLigneSelection; --i) deplacer(i);
    else
        for (int32_t i = D::PremiereLigneSelection; i <= D::DerniereLigneSelection; ++i) deplacer(i);
    return deplaces;
}

bool DeplacerLigne(int32_t ligneSource, int32_t PosFinal, int32_t NewNoGroup) {
    const LigneCalque* l = Ligne(ligneSource);
    const ObjetDessin* o = l ? Objet(l->Objet) : nullptr;
    if (!o || o->Rang <= 0) return false;
    frm_Vignette::TransferCourbePosition(NombreObjets(), NombreLignes(), o->Rang, PosFinal, l->Objet, NewNoGroup);
    return true;
}

// PosCase must be a layer row; it is read without a check. A release on the pressed row is a
// click. Elsewhere it is a drop: moving up, the objects go to the bottom of the layer above;
// moving down, to the top of layer G.
Suite RelacherSurCalque(int32_t nbCases, int32_t PosCase, float X) {
    const int32_t G = Ligne(PosCase)->Calque;
    const int32_t S = D::LigneCliquee;
    if (PosCase == S) {
        CliquerCalque(nbCases, PosCase, G, X);
        return Suite::Fermer;
    }
    if (D::ObjetCourant == 0) {
        mod_Vignette::DessinerCalques(0, 0, false, false);
        return Suite::Abandon;
    }
    const bool multi = Vrai(D::MultiSelection);
    if (PosCase < S) {
        int32_t P = 0, Q = 0;
        frm_Vignette::PreviousGroupAndPosition(PosCase, P, Q);
        // Rows run from the highest rank down. Below an object of rank 7 the place is 6; with no
        // object above, it is the top rank, NombreObjets().
        int32_t NewNoGroup = P, PosFinal = (Q == 0 ? NombreObjets() + 1 : Q) - 1;
        if (P == 0) {
            // A new layer above the first: refused past the layer limit, and
            // then nothing moves (project files keep layer numbers up to it).
            if (!mod_Vignette::AjouterCalques(1)) {
                mod_Vignette::DessinerCalques(0, 0, false, false);
                return Suite::Abandon;
            }
            NewNoGroup = mod_Vignette::NombreCalques();
            PosFinal = NombreObjets();
        }
        if (multi ? DeplacerBande(PosFinal, NewNoGroup, true) == 0
                  : !DeplacerLigne(D::PremiereLigneSelection, PosFinal, NewNoGroup))
            return Suite::Abandon;
        // In both drop directions, link entry 0 is cleared for the layer that receives the objects
        // and entry 1 for the layer whose row follows them.
        FixerLien(1, G, 0);
        FixerLien(0, NewNoGroup, 0);
        D::CalqueCourant = NewNoGroup;
        return Suite::Continuer;
    }
    // The place just above the next object: rank 4 below gives 5, and an object coming from rank 8
    // raises ranks 5 to 7 by one. With no object below, the place is 1.
    const int32_t PosFinal = frm_Vignette::GetNextPosition(nbCases, PosCase) + 1;
    if (multi) DeplacerBande(PosFinal, G, false);
    else DeplacerLigne(D::PremiereLigneSelection, PosFinal, G);
    FixerLien(0, G, 0);
    if (const LigneCalque* suivante = Ligne(PosCase + 1); PosCase < nbCases && suivante && suivante->EstCalque != 0)
        FixerLien(1, suivante->Calque, 0);
    D::CalqueCourant = G;
    return Suite::Continuer;
}

// X picks the action: above 110 BasculerSelectionCalque, from 90 to 110 the layer's entry in
// EtatsCalques, and further left three icons that act on the objects under the row. The limits 20,
// 50, 70 and 110 themselves hit nothing.
void CliquerCalque(int32_t nbCases, int32_t PosCase, int32_t G, float X) {
    D::CalqueCourant = G;
    const int32_t nbCourbes = NombreObjets();
    if (X > 110) mod_Vignette::BasculerSelectionCalque(G, PosCase + 1, nbCases, nbCourbes);
    // Applies whatever the zone: while link entry 0 of the layer is non-zero, a click on its row
    // leaves no current object.
    if (Lien(0, G) != 0) {
        mod_Vignette::RazSelectionCalques(nbCourbes);
        D::ObjetCourant = 0;
    }
    // The layer's own objects: the object rows under its row, to the next layer row.
    std::vector<ObjetDessin*> objets;
    for (int32_t i = PosCase + 1; i <= nbCases; ++i) {
        const LigneCalque* l = Ligne(i);
        if (!l || l->EstCalque != 0) break;
        if (ObjetDessin* o = Objet(l->Objet)) objets.push_back(o);
    }
    if (X >= 90 && X < 110) {
        if (G >= 0 && size_t(G) < D::EtatsCalques.size())
            D::EtatsCalques[size_t(G)] = Inverse(D::EtatsCalques[size_t(G)]);
    } else if (X > 70 && X < 90) {
        for (ObjetDessin* o : objets) {
            o->Visible = vb::True;
            o->Verrouille = vb::False;
        }
    } else if (X > 50 && X < 70) {
        // One locked object is enough to unlock them all; they are locked only if none was. With
        // one of three locked, the first click unlocks all three and the next locks them.
        const bool unVerrouille =
            std::any_of(objets.begin(), objets.end(), [](const ObjetDessin* o) { return Vrai(o->Verrouille); });
        for (ObjetDessin* o : objets) o->Verrouille = unVerrouille ? vb::False : vb::True;
    } else if (X > 20 && X < 50) {
        // Each object flips on its own, so a layer with one hidden object out of three ends with
        // two hidden.
        for (ObjetDessin* o : objets) o->Visible = Inverse(o->Visible);
    }
}

// The dragged objects take the target row's rank and layer, and the target shifts towards the
// place they left: rank 3 dropped on rank 6 becomes 6 and the target 5. In a multi-selection, a
// release on another row inside the band moves nothing.
void DeposerSurObjet(int32_t nbCases, int32_t PosCase) {
    (void)nbCases;
    if (ModePeinture()) return;
    const LigneCalque cible = *Ligne(PosCase);
    const int32_t S = D::LigneCliquee;
    if (Vrai(D::MultiSelection)) {
        if (PosCase == S) mod_Vignette::RazSelectionCalques(NombreObjets());
        else if (PosCase > D::DerniereLigneSelection) DeplacerBande(cible.Ordre, cible.Calque, false);
        else if (PosCase < D::PremiereLigneSelection) DeplacerBande(cible.Ordre, cible.Calque, true);
    } else if (PosCase != S) {
        DeplacerLigne(S, cible.Ordre, cible.Calque);
    }
}

} // namespace

// ---- Press, move, release ------------------------------------------------------------

void frm_Vignette::picLayer_MouseDown(int Button, int Shift, float X, float Y) {
    if (ListeInactive() || D::Occupe) return;
    if (Button == kDroit && (Shift & (kMaj | kCtrl)) == 0) return;
    txtTitre->hide();
    if (ModePeinture() || (Shift & (kMaj | kCtrl)) != 0) return;

    const int32_t nbCases = NombreLignes();
    const int32_t PosCase = mod_Vignette::TrouverLigneSousSouris(nbCases, Y);
    const LigneCalque* ligne = Ligne(PosCase);
    if (!ligne) return;
    D::LigneCliquee = PosCase;
    if (X >= kColonneNom || X <= kColonneIcones) {
        mod_Vignette::RazSelectionCalques(NombreObjets());
    } else {
        D::DecalageCalques = vScroll->isHidden() ? 0 : -vScroll->value();
        D::ContourGlisseVisible = vb::True;
        D::GlissementLignes = vb::True;
    }

    float haut = 0, hauteur = 0;
    if (ligne->EstCalque == 0) {
        // EtendueLigneCourante is given no row, so the pressed object must be current before the
        // call; the old one is kept to be put back for the eye column.
        const int16_t sauve = D::ObjetCourant;
        D::ObjetCourant = int16_t(ligne->Objet);
        if (Vrai(D::MultiSelection)) {
            mod_Vignette::EtendueLignesSelection(nbCases, haut, hauteur);
        } else {
            mod_Vignette::EtendueLigneCourante(nbCases, haut, hauteur);
            // The eye and padlock column leaves the current object alone.
            if (X < kColonneIcones) D::ObjetCourant = sauve;
        }
    } else if (Vrai(D::MultiSelection)) {
        mod_Vignette::EtendueLignesSelection(nbCases, haut, hauteur);
    } else {
        mod_Vignette::EtendueLigneCourante(nbCases, haut, hauteur);
    }
    D::HauteurLignesGlissees = hauteur;
    // Distance from the top of the grabbed rows to the pointer; release uses it to tell the upper
    // half of a row from the lower.
    D::DecalageSourisGlisse = Y - haut;
    D::CalqueCourant = ligne->Calque;
}

void frm_Vignette::picLayer_MouseMove(int Button, int Shift, float X, float Y) {
    (void)X;
    if (ListeInactive() || D::Occupe) return;
    if (Button == kDroit && (Shift & (kMaj | kCtrl)) == 0) return;
    picLayer->setCursor(D::CurseurFleche.value_or(QCursor(Qt::ArrowCursor)));
    if (ModePeinture()) return;
    if (Y > float(picLayer->height()) || Y < 0) {
        // Past an edge the list scrolls towards the pointer; the grab offset
        // follows the scroll so that the offset within the row stays the same.
        D::ContourGlisseVisible = vb::False;
        D::DecalageSourisGlisse -= float(D::DecalageCalques);
        vScroll->setValue(vScroll->value() + (Y < 0 ? -kPasDefilement : kPasDefilement));
        // Together with the subtraction above, this adds only the change in scroll: if the offset
        // goes from -20 to -30, the grab offset falls by 10.
        D::DecalageSourisGlisse += float(D::DecalageCalques);
        return;
    }
    if (!Vrai(D::GlissementLignes)) return;
    D::ContourGlisseVisible = vb::True;
    const int32_t PosCase = mod_Vignette::TrouverLigneSousSouris(NombreLignes(), Y);
    D::LigneCible = PosCase;
    const LigneCalque* ligne = Ligne(PosCase);
    mod_Vignette::DessinerCalques(PosCase, Y, ligne && ligne->EstCalque != 0, false);
}

// The column at release, not at press, picks the action on a row, while the half of the row comes
// from the press.
void frm_Vignette::picLayer_MouseUp(int Button, int Shift, float X, float Y) {
    if (ListeInactive()) return;
    if (Button == kDroit && (Shift & (kMaj | kCtrl)) == 0) {
        D::Occupe = false;
        AfficherMenuLayer();
        return;
    }
    // Raised for the rest of the release. Each return below must lower it again, directly or
    // through FinirRelachement, or press and move would stay dead.
    D::Occupe = true;
    const int32_t nbCases = NombreLignes();
    // Tested before the row lookup because this drop ends above the list, at a negative Y. Without
    // a drag under way, such a release deletes nothing.
    if (X > float(cmdSupprimer->x()) && Y < 0 && Vrai(D::GlissementLignes)) {
        D::GlissementLignes = vb::False;
        mod_CouperCopierColler::SupprimerSelection(false);
        FinirRelachement();
        return;
    }
    const int32_t PosCase = mod_Vignette::TrouverLigneSousSouris(nbCases, Y);
    const LigneCalque* ligne = Ligne(PosCase);
    // A Ctrl or Shift click selects objects; a layer row carries none.
    const bool surObjet = ligne && ligne->EstCalque == 0;
    if (ModePeinture()) {
        if (!RelacherEnPeinture(PosCase, Shift, X)) {
            D::Occupe = false;
            return;
        }
        FinirRelachement();
        return;
    }
    // With a modifier or off the rows, only the closing steps remain after the selection.
    // SelectionCtrl takes the object's number, SelectionPlage its rank.
    if (Shift != 0 || !ligne) {
        if (Shift == kCtrl && surObjet) SelectionCtrl(ligne->Objet);
        else if (Shift == kMaj && surObjet) SelectionPlage(ligne->Ordre);
        FinirRelachement();
        return;
    }

    D::GlissementLignes = vb::False;
    // Takes the scroll back out of the grab offset: -12 stored with a scroll offset of -30 gives
    // 18, the upper half of the row, so the eye and not the padlock.
    const float dy = D::DecalageSourisGlisse - float(D::DecalageCalques);
    if (surObjet && X < kColonneIcones) {
        if (ObjetDessin* o = Objet(ligne->Objet)) {
            if (dy <= kDemiLigne) o->Visible = Inverse(o->Visible);
            else o->Verrouille = Inverse(o->Verrouille);
        }
    } else if (surObjet && X > kColonneNom) {
        if (dy <= kDemiLigne) OuvrirBoiteNom(*txtTitre, nbCases, PosCase);
        else txtTitre->hide();
    } else if (!surObjet) {
        switch (RelacherSurCalque(nbCases, PosCase, X)) {
        case Suite::Fermer: FinirRelachement(); return;
        case Suite::Abandon:
            D::Occupe = false;
            return;
        case Suite::Continuer: break;
        }
    } else {
        // What is left is an object row with X from 50 to 120, the column where drags begin.
        DeposerSurObjet(nbCases, PosCase);
    }

    // Ranks and layers may have changed, so the table is rebuilt first; the row at PosCase is then
    // looked up again, since it may now hold another object.
    mod_Vignette::ActualiserTableCalques(mod_Vignette::NombreCalques(), nbCases);
    if (const LigneCalque* l = Ligne(PosCase); l && l->EstCalque == 0) D::CalqueCourant = l->Calque;
    FinirRelachement();
}

