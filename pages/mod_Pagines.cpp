/*
 * Moves every-page objects between the shared ObjetsToutesPages list and the object list of a
 * single page. Inside a page list they are told apart by a raised kind, which one function adds
 * and the other takes off again. Slot 0 of these lists is a placeholder, so real objects start at
 * index 1.
 */
#include "pages/mod_Pagines.h"

#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/object_kinds.h"
#include "document/tool_modes.h"
#include "platform/not_built.h"

namespace mod_Pagines {

void ChercherPagination() { QB_NOT_BUILT(); }

void AjouterObjetsPagination(std::vector<ObjetDessin>& objets) {
    QB_NOT_BUILT();
    const auto& toutes = mod_Declaration::ObjetsToutesPages;
    // Starts at 1 to leave out the placeholder slot.
    for (size_t i = 1; i < toutes.size(); ++i) {
        ObjetDessin copie = toutes[i];
        // The sum must fit in 8 bits: kind 3 is stored as 103. Only the copy is changed, so the
        // shared list keeps its plain kinds.
        copie.TypeObjet = uint8_t(copie.TypeObjet + object_kinds::DecalageToutesPages);
        objets.push_back(std::move(copie));
    }
}

void ExtraireObjetsPagination(std::vector<ObjetDessin>& objets, std::vector<std::array<float, 4>>& tailles) {
    QB_NOT_BUILT();
    std::vector<ObjetDessin> gardes;
    std::vector<std::array<float, 4>> taillesGardees;
    // Created with its placeholder already in slot 0, so a size above 1 means that at least one
    // object was found.
    std::vector<ObjetDessin> pagination(1);
    for (size_t i = 0; i < objets.size(); ++i) {
        // A missing size entry is read as four zeros, so the kept sizes end up exactly as many as
        // the kept objects.
        const std::array<float, 4> taille = i < tailles.size() ? tailles[i] : std::array<float, 4>{};
        // Slot 0 stays in the page list whatever its kind. The comparison is strict, so a kind
        // equal to the offset also stays.
        if (i > 0 && objets[i].TypeObjet > object_kinds::DecalageToutesPages) {
            objets[i].TypeObjet = uint8_t(objets[i].TypeObjet - object_kinds::DecalageToutesPages);
            pagination.push_back(std::move(objets[i]));
        } else {
            gardes.push_back(std::move(objets[i]));
            taillesGardees.push_back(taille);
        }
    }
    objets = std::move(gardes);
    tailles = std::move(taillesGardees);
    if (pagination.size() > 1) mod_Declaration::ObjetsToutesPages = std::move(pagination);
}

int32_t PremierObjetPagination(const QString& chemin) {
    Q_UNUSED(chemin);
    QB_NOT_BUILT();
    return 0;
}

void ChargerPagination(const QString& chemin) {
    Q_UNUSED(chemin);
    QB_NOT_BUILT();
}

void DessinerPage(CanvasGraphics& graphics, bool exporter) {
    Q_UNUSED(graphics);
    Q_UNUSED(exporter);
    if (mod_Declaration::ModeOutil == tool_modes::OutilRetouche || mod_Declaration::ObjetsToutesPages.size() <= 1) return;
    QB_NOT_BUILT();
}

QString ActualiserTexteNumeroPage() {
    QB_NOT_BUILT();
    return QString();
}

} // namespace mod_Pagines
