#include "text/mod_Texte.h"

#include "core/mGDIPlus.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/state_editing.h"
#include "platform/gdip_string_format.h"
#include "platform/not_built.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>

namespace mod_Texte {

namespace {

void CopierAttributs(RunTexte& run) {
    namespace d = mod_Declaration;
    const int32_t op = d::OperationTexte;
    if (op == 0 || op == 1) run.Alignement = d::AlignementCourant;
    if (op == 0 || op == 2) run.Couleur = static_cast<int32_t>(d::CouleurRemplissage);
    if (op == 0 || op == 3) run.NomPolice = d::PoliceCourante;
    if (op == 0 || op == 4) run.Taille = d::TailleCourante;
    if (op == 0 || op == 5) run.Gras = d::GrasCourant;
    if (op == 0 || op == 6) run.Italique = d::ItaliqueCourant;
    if (op == 0 || op == 7) run.Souligne = d::SouligneCourant;
}

} // namespace

void CreerPolicesTexte(int32_t n, int32_t r, bool attributsSeuls) {
    QB_NOT_BUILT();
    auto& objets = mod_Declaration::Objets;
    if (n < 0 || n >= static_cast<int32_t>(objets.size())) return;
    auto& runs = objets[n].Runs;
    if (r < 0 || r >= static_cast<int32_t>(runs.size())) return;
    RunTexte& run = runs[r];
    CopierAttributs(run);
    if (attributsSeuls) return;
    if (run.Taille == 0) {
        run.Taille = run.TailleOctet;
        run.TailleOctet = 0;
    }
    auto police = std::make_shared<QFont>(run.NomPolice);
    police->setPointSizeF(std::max(0.01, double(run.Taille) * mod_Declaration::EchelleEcran));
    police->setBold(run.Gras != 0);
    police->setItalic(run.Italique != 0);
    police->setUnderline(run.Souligne != 0);
    run.Police = police;
    run.Format = std::make_shared<qb::GdipStringFormat>();
    run.HauteurLigne = run.Taille * 1.5f;
    const uint32_t argb = mGDIPlus::ConvertirRGBEnARGB(static_cast<uint32_t>(run.Couleur), 255);
    run.Brosse = std::make_shared<QBrush>(QColor::fromRgba(argb));
}

void DessinerTexte(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT();
}

void CalculerRegionsCaracteres(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT();
}

void CalculerBornesClipTexte(int16_t index, bool recalculerCadre) {
    Q_UNUSED(index);
    Q_UNUSED(recalculerCadre);
    QB_NOT_BUILT();
}

void CollerTexte(int32_t index, bool sansMiseEnPage) {
    Q_UNUSED(index);
    Q_UNUSED(sansMiseEnPage);
    QB_NOT_BUILT();
}

void InsererTexteBrut(int32_t index) {
    Q_UNUSED(index);
    QB_NOT_BUILT();
}

void CalculerPositionsRuns(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT();
}

void MettreEnPageTexte(int32_t n) {
    Q_UNUSED(n);
    QB_NOT_BUILT();
}

void CopierSelectionTexte(int32_t index) {
    Q_UNUSED(index);
    QB_NOT_BUILT();
}

void CouperSelectionTexte(int32_t index) {
    Q_UNUSED(index);
    QB_NOT_BUILT();
}

void SelectionnerToutTexte(int32_t index) {
    Q_UNUSED(index);
    QB_NOT_BUILT();
}

int32_t TrouverRunCaractere(int32_t n, int32_t k, int32_t& decalage) {
    QB_NOT_BUILT();
    const auto& objets = mod_Declaration::Objets;
    if (n < 0 || n >= static_cast<int32_t>(objets.size())) return 0;
    const auto& runs = objets[static_cast<size_t>(n)].Runs;
    for (int32_t r = static_cast<int32_t>(runs.size()) - 1; r >= 0; --r) {
        if (runs[static_cast<size_t>(r)].Debut <= k) {
            decalage = k - runs[static_cast<size_t>(r)].Debut;
            return r;
        }
    }
    return 0;
}

} // namespace mod_Texte
