// The layer model: rebuilding the panel's rows from the objects, the links
// that keep empty layers in place, renumbering and removing layers.
#include "ui/mod_Vignette.h"

#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/vb_numbers.h"
#include "ui/layers_internal.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace mod_Vignette {

using namespace layers_internal;

namespace {

LigneCalque LigneDeCalque(int32_t c) { return LigneCalque{vb::True, 0, c, 0}; }

void Ecrire(int32_t ligne, const LigneCalque& contenu) {
    if (LigneCalque* l = Ligne(ligne)) *l = contenu;
}

// The objects 1..n from the bottom of the stack up. Layer numbers above the
// layer count go to the last layer (below 1, to the first). When the stacking
// numbers are not the permutation 1..n, or the objects of a layer are not
// consecutive, the objects are put in order (by number, then by index, each
// layer kept together at the place of its top object) and renumbered 1..n:
// the page keeps every object and every layer.
std::vector<int32_t> ObjetsEnOrdre(int32_t n, int32_t calques) {
    std::vector<int32_t> ordre(static_cast<size_t>(n));
    std::iota(ordre.begin(), ordre.end(), 1);
    if (n == 0) return ordre;
    for (int32_t i = 1; i <= n; ++i) {
        ObjetDessin& o = D::Objets[size_t(i)];
        if (calques >= 1 && o.Calque > calques) o.Calque = int16_t(calques);
        if (calques >= 1 && o.Calque < 1) o.Calque = 1;
    }
    std::vector<int32_t> parRang(size_t(n) + 1, 0);
    bool permutation = true;
    for (int32_t i = 1; i <= n && permutation; ++i) {
        const int32_t r = D::Objets[size_t(i)].Rang;
        if (r < 1 || r > n || parRang[size_t(r)] != 0) permutation = false;
        else parRang[size_t(r)] = i;
    }
    bool groupes = permutation;
    if (permutation) {
        // Each layer's objects consecutive: a layer number met again after
        // another one breaks it.
        std::vector<bool> vu(size_t(std::max(calques, 0)) + 2, false);
        int32_t precedent = -1;
        for (int32_t r = 1; r <= n && groupes; ++r) {
            const int32_t c = std::clamp<int32_t>(D::Objets[size_t(parRang[size_t(r)])].Calque, 0,
                                                  int32_t(vu.size()) - 1);
            if (c != precedent) {
                if (vu[size_t(c)]) groupes = false;
                vu[size_t(c)] = true;
                precedent = c;
            }
        }
        if (groupes) {
            for (int32_t r = 1; r <= n; ++r) ordre[size_t(r - 1)] = parRang[size_t(r)];
            return ordre;
        }
    }
    std::stable_sort(ordre.begin(), ordre.end(),
                     [](int32_t a, int32_t b) { return D::Objets[size_t(a)].Rang < D::Objets[size_t(b)].Rang; });
    // Each layer takes the place of its top object.
    std::vector<int32_t> place(size_t(n) + 1, 0);
    std::vector<int32_t> hautCalque;
    for (int32_t p = 0; p < n; ++p) {
        const int32_t c = std::max<int32_t>(0, D::Objets[size_t(ordre[size_t(p)])].Calque);
        if (size_t(c) >= hautCalque.size()) hautCalque.resize(size_t(c) + 1, -1);
        hautCalque[size_t(c)] = p;
        place[size_t(ordre[size_t(p)])] = p;
    }
    std::stable_sort(ordre.begin(), ordre.end(), [&](int32_t a, int32_t b) {
        const int32_t ha = hautCalque[size_t(std::max<int32_t>(0, D::Objets[size_t(a)].Calque))];
        const int32_t hb = hautCalque[size_t(std::max<int32_t>(0, D::Objets[size_t(b)].Calque))];
        return ha != hb ? ha < hb : place[size_t(a)] < place[size_t(b)];
    });
    for (int32_t p = 0; p < n; ++p) D::Objets[size_t(ordre[size_t(p)])].Rang = int16_t(p + 1);
    return ordre;
}

// Writes the layer rows of the run of empty layers linked above `calque`,
// upward from row `ligne`; returns the next free row above. A run is at most
// `calques` long, so broken links cannot loop.
int32_t EcrireVidesAuDessus(int32_t calque, int32_t ligne, int32_t calques, int32_t* compte) {
    int32_t u = calque;
    for (int32_t pas = 0; pas < calques; ++pas) {
        const int32_t dessus = Lien(1, u);
        if (dessus < 1 || dessus > calques || ligne < 1) break;
        Ecrire(ligne, LigneDeCalque(dessus));
        if (compte) ++*compte;
        --ligne;
        u = dessus;
    }
    return ligne;
}

} // namespace

int32_t NombreCalques() { return D::EtatsCalques.empty() ? 0 : int32_t(D::EtatsCalques.size()) - 1; }

void ActualiserListeCalques() {
    // A page always has a layer: without layer flags the objects would have
    // no layer to be listed in.
    if (NombreCalques() < 1) D::EtatsCalques = {vb::False, vb::True};
    for (std::vector<int32_t>& colonne : D::TableCalques)
        if (colonne.size() < D::EtatsCalques.size()) colonne.resize(D::EtatsCalques.size(), 0);
    const int32_t n = NombreObjets();
    const int32_t calques = NombreCalques();
    int32_t e = 0;
    if (D::ModeOutil == tool_modes::OutilRetouche)
        e = std::max<int32_t>(0, int32_t(D::SelectionsMatricielles.size()) - 1 - n);
    const int32_t b = n + calques + e;
    D::ListeCalques.assign(size_t(b) + 1, LigneCalque{});
    if (!D::Objets.empty()) D::Objets[0].Rang = 0;

    int32_t c = 0; // layer rows written
    int32_t p = 0; // layer of the previous object
    int32_t h = 0; // last row written

    // The empty layer that ends the list, and the empty layers linked above it.
    for (int32_t w = 1; w <= calques; ++w) {
        if (Lien(0, w) != FinListeCalques) continue;
        Ecrire(b - c, LigneDeCalque(w));
        ++c;
        h = b - c + 1;
        const int32_t suivante = EcrireVidesAuDessus(w, b - c, calques, &c);
        h = suivante + 1;
    }

    // The objects from the bottom of the stack up, each layer's row above its
    // objects and the empty layers held above it.
    const std::vector<int32_t> ordre = ObjetsEnOrdre(n, calques);
    for (int32_t w = 1; w <= n; ++w) {
        const int32_t index = ordre[size_t(w - 1)];
        const int32_t calque = D::Objets[size_t(index)].Calque;
        if (calque != p && w > 1 && p >= 1) {
            Ecrire(b + 1 - w - c, LigneDeCalque(p));
            ++c;
            EcrireVidesAuDessus(p, b + 1 - w - c, calques, &c);
        }
        h = b + 1 - w - c;
        Ecrire(h, LigneCalque{vb::False, index, calque, w});
        p = calque;
    }

    int32_t haut = h;
    if (h != 0 && p >= 1) {
        Ecrire(h - 1, LigneDeCalque(p));
        haut = EcrireVidesAuDessus(p, h - 2, calques, nullptr) + 1;
    } else if (h == 0) {
        Ecrire(1, LigneDeCalque(1));
        haut = 1;
    }

    // Picture mode: the selection shapes beyond the objects head the list,
    // the highest number on top.
    for (int32_t j = 1; j <= e; ++j) {
        const int32_t ligne = haut - j;
        if (ligne < 1) break;
        Ecrire(ligne, LigneCalque{vb::False, n + j, 0, n + j});
    }
}

void ActualiserTableCalques(int32_t nombreCalques, int32_t nombreLignes) {
    if (NombreObjets() == 0) {
        D::TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
        D::EtatsCalques = {vb::False, vb::True};
        return;
    }
    nombreLignes = std::min(nombreLignes, NombreLignes());
    for (int32_t j = 1; j <= nombreLignes; ++j) {
        const LigneCalque& ligne = D::ListeCalques[size_t(j)];
        const int32_t m = ligne.Calque;
        if (ligne.EstCalque == 0 || m < 1 || m > nombreCalques) continue;
        int32_t objets = 0;
        for (int32_t i = 1; i <= NombreObjets(); ++i)
            if (D::Objets[size_t(i)].Calque == m) ++objets;
        const int32_t s = CalqueSuivant(nombreLignes, m);
        if (objets == 0) {
            if (s != 0) {
                FixerLien(0, m, s);
                if (s <= nombreCalques) FixerLien(1, s, m);
            } else {
                FixerLien(0, m, FinListeCalques);
            }
        } else if (s <= nombreCalques && s >= 1) {
            FixerLien(1, s, 0);
        }
    }
}

int32_t CalqueSuivant(int32_t lignes, int32_t k) {
    lignes = std::min(lignes, NombreLignes());
    bool vu = false;
    for (int32_t i = 1; i <= lignes; ++i) {
        const LigneCalque& l = D::ListeCalques[size_t(i)];
        if (l.EstCalque == 0) continue;
        if (vu) return l.Calque;
        if (l.Calque == k) vu = true;
    }
    return 0;
}

int32_t CalquePrecedent(int32_t lignes, int32_t k) {
    lignes = std::min(lignes, NombreLignes());
    int32_t precedent = 0;
    for (int32_t i = 1; i <= lignes; ++i) {
        const LigneCalque& l = D::ListeCalques[size_t(i)];
        if (l.EstCalque == 0) continue;
        if (l.Calque == k) return precedent;
        precedent = l.Calque;
    }
    return 0;
}

int32_t CompacterNumerosCalques() {
    auto& objets = D::Objets;
    std::vector<int16_t> numeros;
    for (size_t i = 1; i < objets.size(); ++i)
        if (objets[i].Calque >= 1) numeros.push_back(objets[i].Calque);
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    for (size_t i = 1; i < objets.size(); ++i) {
        if (objets[i].Calque < 1) continue;
        const auto rang = std::lower_bound(numeros.begin(), numeros.end(), objets[i].Calque) - numeros.begin();
        objets[i].Calque = int16_t(rang + 1);
    }
    if (!objets.empty()) objets[0].Rang = 0;
    return std::max<int32_t>(1, int32_t(numeros.size()));
}

void ReinitialiserSelection() {
    for (ObjetDessin& objet : D::Objets) objet.Selectionne = vb::False;
    D::MultiSelection = vb::False;
    D::ObjetCourant = 0;
    if (D::CalqueCourant > NombreCalques()) D::CalqueCourant = NombreCalques();
}

void SupprimerCalqueVide(bool redessiner) {
    const int32_t k = D::CalqueCourant;
    const int32_t calques = NombreCalques();
    if (calques <= 1 || k < 1 || k > calques) return;

    for (int32_t i = 1; i <= NombreObjets(); ++i) {
        if (D::Objets[size_t(i)].Calque == k) {
            FixerLien(1, k, 0);
            FixerLien(0, k, 0);
            return;
        }
    }

    const int32_t suivant = Lien(0, k);
    const int32_t dessus = Lien(1, k);
    if (suivant != 0) {
        // A held empty layer: its neighbours take over its links.
        if (dessus != 0 && suivant < FinListeCalques) FixerLien(1, suivant, dessus);
        if (dessus == 0 && suivant < FinListeCalques) FixerLien(1, suivant, 0);
        if (suivant == FinListeCalques && dessus != 0) FixerLien(0, dessus, FinListeCalques);
    } else {
        if (CalquePrecedent(NombreLignes(), k) == 0) return;
        if (dessus != 0) FixerLien(0, dessus, 0);
        if (k > 1 && Lien(0, k - 1) == FinListeCalques) FixerLien(0, k - 1, 0);
    }

    // The layers above k move down one number.
    for (int32_t i = 1; i <= NombreObjets(); ++i)
        if (D::Objets[size_t(i)].Calque > k) --D::Objets[size_t(i)].Calque;
    for (int32_t i = 1; i <= calques; ++i) {
        const int32_t v0 = Lien(0, i);
        if (v0 > k && v0 < FinListeCalques) FixerLien(0, i, v0 - 1);
        const int32_t v1 = Lien(1, i);
        if (v1 > k) FixerLien(1, i, v1 - 1);
    }
    RedimensionnerCalques(calques);
    for (std::vector<int32_t>& colonne : D::TableCalques) colonne.erase(colonne.begin() + k);
    D::EtatsCalques.erase(D::EtatsCalques.begin() + k);

    D::CalqueCourant = 1;
    D::ObjetCourant = 0;
    D::MultiSelection = vb::False;
    RazSelectionCalques(NombreObjets());
    ActualiserListeCalques();
    if (redessiner) DessinerCalques(0, 0, false, false);
}

} // namespace mod_Vignette
