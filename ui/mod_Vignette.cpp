#include "ui/mod_Vignette.h"

#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/not_built.h"
#include "platform/vb_numbers.h"

#include <algorithm>

namespace mod_Vignette {

void AjouterObjetAuCalque(int32_t index) {
    QB_NOT_BUILT();
    auto& objets = mod_Declaration::Objets;
    if (index < 1 || index >= static_cast<int32_t>(objets.size())) return;
    const int32_t calque = mod_Declaration::CalqueCourant;
    // Just above the highest object of the current layer, or on top of the
    // page when the layer holds none.
    int16_t dessusCalque = 0;
    int16_t dessusPage = 0;
    for (int32_t i = 1; i < static_cast<int32_t>(objets.size()); ++i) {
        if (i == index || objets[i].Utilise == 0) continue;
        dessusPage = std::max(dessusPage, objets[i].Rang);
        if (objets[i].Calque == calque) dessusCalque = std::max(dessusCalque, objets[i].Rang);
    }
    const int16_t rang = static_cast<int16_t>((dessusCalque > 0 ? dessusCalque : dessusPage) + 1);
    for (int32_t i = 1; i < static_cast<int32_t>(objets.size()); ++i) {
        if (i != index && objets[i].Utilise != 0 && objets[i].Rang >= rang) ++objets[i].Rang;
    }
    objets[index].Rang = rang;
    objets[index].Calque = static_cast<int16_t>(calque);
}

void ActualiserTableCalques(int32_t /*nombreCalques*/, int32_t /*nombreLignes*/) { QB_NOT_BUILT(); }

void ActualiserListeCalques() { QB_NOT_BUILT(); }

void DessinerCalques(int32_t /*x*/, int32_t /*y*/, bool /*glisser*/, bool /*deposer*/) { QB_NOT_BUILT(); }

void ConstruireListeCalques(bool redessiner) {
    QB_NOT_BUILT();
    namespace D = mod_Declaration;
    const int32_t k = D::CalqueCourant;
    const int32_t borne = int32_t(D::EtatsCalques.size()) - 1;
    if (k >= 1 && k <= borne) {
        if (borne > 1) {
            const bool utilise = std::any_of(D::Objets.begin() + std::min<size_t>(1, D::Objets.size()), D::Objets.end(),
                                             [k](const ObjetDessin& o) { return o.Calque == k; });
            if (!utilise) {
                D::EtatsCalques.erase(D::EtatsCalques.begin() + k);
                for (auto& colonne : D::TableCalques)
                    if (size_t(k) < colonne.size()) colonne.erase(colonne.begin() + k);
            }
        } else {
            for (auto& colonne : D::TableCalques)
                if (size_t(k) < colonne.size()) colonne[size_t(k)] = 0;
        }
    }
    D::CalqueCourant = 1;
    if (redessiner) DessinerCalques(0, 0, false, false);
}

int32_t CompacterNumerosCalques() {
    QB_NOT_BUILT();
    auto& objets = mod_Declaration::Objets;
    std::vector<int16_t> numeros;
    for (size_t i = 1; i < objets.size(); ++i) numeros.push_back(objets[i].Calque);
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    for (size_t i = 1; i < objets.size(); ++i) {
        const auto rang = std::lower_bound(numeros.begin(), numeros.end(), objets[i].Calque) - numeros.begin();
        objets[i].Calque = int16_t(rang + 1);
    }
    return std::max<int32_t>(1, int32_t(numeros.size()));
}

void DeselectionnerObjets() {
    QB_NOT_BUILT();
    namespace D = mod_Declaration;
    for (ObjetDessin& objet : D::Objets) objet.Selectionne = vb::False;
    D::MultiSelection = vb::False;
    D::ObjetCourant = 0;
    const int32_t borne = int32_t(D::EtatsCalques.size()) - 1;
    if (D::CalqueCourant > borne) D::CalqueCourant = std::max(borne, 0);
}

} // namespace mod_Vignette
