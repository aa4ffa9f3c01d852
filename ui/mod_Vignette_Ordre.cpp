// The stacking order: moving the current or the selected objects up and down
// the stack, and giving new objects their place and layer.
#include "ui/mod_Vignette.h"

#include "canvas/mod_Tracer.h"
#include "core/state_resources.h"
#include "document/mod_UndoRedo.h"
#include "document/state_transformation.h"
#include "platform/vb_numbers.h"
#include "ui/layers_internal.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace mod_Vignette {

using namespace layers_internal;

namespace {

enum Direction : int16_t { Devant = 0, Avancer = 1, Reculer = 2, Derriere = 3 };

// Stacking and layer numbers of every object, to tell whether a move changed
// anything (an unchanged page takes no undo snapshot).
std::vector<std::pair<int16_t, int16_t>> Numeros() {
    std::vector<std::pair<int16_t, int16_t>> v;
    v.reserve(D::Objets.size());
    for (const ObjetDessin& o : D::Objets) v.emplace_back(o.Rang, o.Calque);
    return v;
}

void AssurerLiens() {
    const size_t taille = size_t(NombreCalques()) + 1;
    for (std::vector<int32_t>& c : D::TableCalques)
        if (c.size() < taille) c.resize(taille, 0);
}

// An object alone in its layer that leaves it keeps the emptied layer in
// place: the layer row that follows records it as held directly above. When
// no layer row follows, the emptied layer becomes the end of the list, so
// that it keeps its row too.
void GarderCalqueVide(int32_t objet, bool deplace) {
    const ObjetDessin* o = Objet(objet);
    if (!o || !deplace) return;
    const int32_t h = LigneDuCalque(o->Calque);
    if (h == 0) return;
    const int32_t k = CalqueApres(h);
    const int32_t a = D::ListeCalques[size_t(h)].Calque;
    AssurerLiens();
    if (k == h + 2) {
        const int32_t b = D::ListeCalques[size_t(k)].Calque;
        FixerLien(0, a, b);
        FixerLien(1, b, a);
    } else if (k == 0 && h + 1 == NombreLignes()) {
        FixerLien(0, a, FinListeCalques);
    }
}

// Whether object `objet` is alone in its layer, from the rows as they stand.
bool Seul(int32_t objet) {
    const ObjetDessin* o = Objet(objet);
    if (!o) return false;
    const int32_t h = LigneDuCalque(o->Calque);
    if (h == 0) return false;
    const int32_t k = CalqueApres(h);
    return k == h + 2 || (k == 0 && h + 1 == NombreLignes());
}

int32_t ObjetDeRang(int32_t rang) {
    for (int32_t i = 1; i <= NombreObjets(); ++i)
        if (D::Objets[size_t(i)].Rang == rang) return i;
    return 0;
}

// One object moved by one direction; the selected objects' moves pass the
// place they aim at (n - m to the front, m + 1 to the back).
void Deplacer(int32_t c, int16_t direction, int32_t cible) {
    const int32_t n = NombreObjets();
    ObjetDessin& objet = D::Objets[size_t(c)];
    const bool seul = Seul(c);
    switch (direction) {
    case Devant: {
        int32_t dessus = 0;
        for (int32_t i = 1; i <= n; ++i) {
            ObjetDessin& o = D::Objets[size_t(i)];
            if (i == c || o.Rang <= objet.Rang || o.Rang > cible) continue;
            if (dessus == 0 || o.Rang > D::Objets[size_t(dessus)].Rang) dessus = i;
            --o.Rang;
        }
        GarderCalqueVide(c, seul && objet.Rang != cible);
        objet.Rang = int16_t(cible);
        if (dessus != 0) objet.Calque = D::Objets[size_t(dessus)].Calque;
        break;
    }
    case Avancer:
    case Reculer: {
        const int32_t pas = direction == Avancer ? 1 : -1;
        const int32_t voisin = ObjetDeRang(objet.Rang + pas);
        if (voisin == 0) break;
        D::Objets[size_t(voisin)].Rang = int16_t(D::Objets[size_t(voisin)].Rang - pas);
        GarderCalqueVide(c, seul && objet.Rang != (direction == Avancer ? n : 1));
        objet.Rang = int16_t(objet.Rang + pas);
        objet.Calque = D::Objets[size_t(voisin)].Calque;
        break;
    }
    case Derriere: {
        int32_t dessous = 0;
        for (int32_t i = 1; i <= n; ++i) {
            ObjetDessin& o = D::Objets[size_t(i)];
            if (i == c || o.Rang >= objet.Rang || o.Rang < cible) continue;
            if (dessous == 0 || o.Rang < D::Objets[size_t(dessous)].Rang) dessous = i;
            ++o.Rang;
        }
        GarderCalqueVide(c, seul && objet.Rang != cible);
        objet.Rang = int16_t(cible);
        if (dessous != 0) objet.Calque = D::Objets[size_t(dessous)].Calque;
        break;
    }
    default: break;
    }
}

void Terminer(bool change) {
    mod_Tracer::Redessiner(false);
    ActualiserListeCalques();
    DessinerCalques(0, 0, false, false);
    // One change of the stacking order is one undo step.
    if (change) mod_UndoRedo::SauverEtat(true);
}

} // namespace

void ChangerOrdreCalque(int16_t direction) {
    if (D::MultiSelection != 0) {
        ChangerOrdreSelection(direction);
        return;
    }
    const int32_t c = D::ObjetCourant;
    if (!Objet(c) || direction < Devant || direction > Derriere) return;
    const auto avant = Numeros();
    const int32_t n = NombreObjets();
    Deplacer(c, direction, direction == Devant ? n : 1);
    D::CalqueCourant = D::Objets[size_t(c)].Calque;
    Terminer(Numeros() != avant);
}

void ChangerOrdreSelection(int16_t direction) {
    if (direction < Devant || direction > Derriere) return;
    const int32_t n = NombreObjets();
    std::vector<int32_t> choisis;
    for (int32_t i = 1; i <= n; ++i)
        if (D::Objets[size_t(i)].Selectionne != 0) choisis.push_back(i);
    // All or nothing: a selection that touches the end it moves to stays.
    const bool versLeHaut = direction == Devant || direction == Avancer;
    for (int32_t i : choisis)
        if (D::Objets[size_t(i)].Rang == (versLeHaut ? n : 1)) return;

    const auto avant = Numeros();
    // The selected objects in stacking order, the one nearest the end they
    // move to first: each keeps its place among the others, and neighbours
    // move as one block.
    std::sort(choisis.begin(), choisis.end(), [versLeHaut](int32_t a, int32_t b) {
        const int16_t ra = D::Objets[size_t(a)].Rang, rb = D::Objets[size_t(b)].Rang;
        return versLeHaut ? ra > rb : ra < rb;
    });
    int32_t places = 0;
    for (int32_t objet : choisis) {
        const int32_t cible = direction == Devant ? n - places : places + 1;
        Deplacer(objet, direction, cible);
        ++places;
        ActualiserListeCalques();
    }
    // The current layer: the layer of the topmost selected object, which
    // has a row since it holds that object.
    int32_t haut = 0;
    for (int32_t objet : choisis)
        if (haut == 0 || D::Objets[size_t(objet)].Rang > D::Objets[size_t(haut)].Rang) haut = objet;
    if (haut != 0) D::CalqueCourant = D::Objets[size_t(haut)].Calque;

    mod_Tracer::Redessiner(false);
    DessinerCalques(0, 0, false, false);
    if (Numeros() != avant) mod_UndoRedo::SauverEtat(true);
}

namespace {

// The rows describe the objects but the new one: one object row for each
// other object, with its stacking number.
bool LignesAJour(int32_t nouveau) {
    int32_t objets = 0;
    for (int32_t i = 1; i <= NombreLignes(); ++i) {
        const LigneCalque& l = D::ListeCalques[size_t(i)];
        if (l.EstCalque != 0 || l.Calque == 0) continue;
        const ObjetDessin* o = Objet(l.Objet);
        if (!o || l.Objet == nouveau || o->Rang != l.Ordre) return false;
        ++objets;
    }
    return objets == NombreObjets() - 1;
}

} // namespace

void AjouterObjetAuCalque(int32_t index) {
    ObjetDessin* nouveau = Objet(index);
    if (!nouveau) return;
    const int32_t g = D::CalqueCourant;
    const int32_t r = NombreLignes();
    const int32_t h = LignesAJour(index) ? LigneDuCalque(g) : 0;
    int32_t j = r;
    int32_t t = 0;
    if (h != 0) {
        for (int32_t i = h + 1; i <= r; ++i) {
            const LigneCalque& l = D::ListeCalques[size_t(i)];
            if (l.EstCalque != 0) continue;
            j = i;
            t = l.Ordre;
            break;
        }
        for (int32_t i = 1; i < j; ++i) {
            const LigneCalque& l = D::ListeCalques[size_t(i)];
            if (l.EstCalque != 0 || l.Objet == index) continue;
            if (ObjetDessin* o = Objet(l.Objet)) ++o->Rang;
        }
    } else {
        // A current layer without a row, or rows that do not describe the
        // page: the new object goes just above the current layer's top
        // object by the stacking numbers, or on top of the stack when the
        // layer holds none.
        int32_t dessusCalque = 0, dessusPage = 0;
        for (int32_t i = 1; i <= NombreObjets(); ++i) {
            if (i == index) continue;
            const ObjetDessin& o = D::Objets[size_t(i)];
            dessusPage = std::max<int32_t>(dessusPage, o.Rang);
            if (o.Calque == g) dessusCalque = std::max<int32_t>(dessusCalque, o.Rang);
        }
        t = dessusCalque > 0 ? dessusCalque : dessusPage;
        for (int32_t i = 1; i <= NombreObjets(); ++i)
            if (i != index && D::Objets[size_t(i)].Rang > t) ++D::Objets[size_t(i)].Rang;
    }
    nouveau->Rang = int16_t(t + 1);
    nouveau->Calque = int16_t(g);
    const int32_t suivant = Lien(0, g);
    if (suivant != 0) {
        if (suivant < FinListeCalques) FixerLien(1, suivant, 0);
        FixerLien(0, g, 0);
    }
}

void InsererAuDessus(int32_t nouveau, int32_t reference) {
    ObjetDessin* k = Objet(nouveau);
    const ObjetDessin* r = Objet(reference);
    if (!k || !r) return;
    const int16_t s = r->Rang;
    const int16_t calque = r->Calque;
    for (int32_t i = 1; i <= NombreObjets(); ++i)
        if (D::Objets[size_t(i)].Rang > s) ++D::Objets[size_t(i)].Rang;
    k->Rang = int16_t(s + 1);
    k->Calque = calque;
}

} // namespace mod_Vignette
