// The hover test of the table tool, and the cell followed while a cell-text
// selection is dragged.
#include "canvas/input/hit_tests.h"

#include "canvas/input/hit_tests_internal.h"
#include "canvas/state_canvas.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"

namespace hit_tests {

namespace D = mod_Declaration;
using namespace tool_modes;
using namespace detail;

namespace {

// A cell covered by a merged cell is never hit itself.
bool CelluleLibre(const CelluleTableau& cellule, QPointF p) {
    return cellule.Fusionnee == 0 && Contient(cellule.RegionCellule, p);
}

// The character of a cell of the current table under the pointer; the first
// one found ends the search.
void TesterCaracteresTableau(QPointF p) {
    const int32_t c = D::ObjetCourant;
    if (c < 1 || c > DernierObjet()) return;
    const auto& cellules = Objet(c).Cellules;
    for (size_t k = 0; k < cellules.size(); ++k) {
        const CelluleTableau& cellule = cellules[k];
        if (cellule.Fusionnee != 0) continue;
        for (size_t j = 0; j < cellule.RegionsCaracteres.size(); ++j) {
            const RegionHandle& region = cellule.RegionsCaracteres[j];
            if (!region || region->IsInfinite() || !region->IsVisible(p)) continue;
            D::TypePoignee = PoigneeCellule;
            D::CaractereSurvol = static_cast<int32_t>(j);
            D::CelluleSurvol = static_cast<int32_t>(k);
            return;
        }
    }
}

// Cells, then vertical and horizontal border pieces, then outline sides: the
// later test wins within a table, and the last table of the array wins.
void TesterTableau(int32_t i, QPointF p) {
    const ObjetDessin& table = Objet(i);
    for (size_t j = 0; j < table.Cellules.size(); ++j) {
        if (!CelluleLibre(table.Cellules[j], p)) continue;
        D::TypePoignee = PoigneeCellule;
        D::IndexSurvol = i;
        D::CelluleSurvol = static_cast<int32_t>(j);
    }
    for (size_t j = 0; j < table.CheminsColonnes.size(); ++j) {
        if (!SurLigne(table.CheminsColonnes[j], p)) continue;
        D::TypePoignee = PoigneeLargeur;
        D::IndexSurvol = i;
        D::BordColonneSurvol = static_cast<int32_t>(j);
    }
    for (size_t j = 0; j < table.CheminsLignes.size(); ++j) {
        if (!SurLigne(table.CheminsLignes[j], p)) continue;
        D::TypePoignee = PoigneeHauteur;
        D::IndexSurvol = i;
        D::BordLigneSurvol = static_cast<int32_t>(j);
    }
    for (size_t j = 0; j < table.Noeuds.size(); ++j) {
        if (!SurLigne(table.Noeuds[j].CheminSegment, p)) continue;
        D::TypePoignee = PoigneeSegment;
        D::IndexSurvol = i;
        D::NoeudSurvol = static_cast<int32_t>(j);
    }
}

} // namespace

Curseur WhatRegionOverTableau(float x, float y, int16_t S) {
    if (D::SourisEnfoncee != 0) {
        WhatRegionOverTableauDown(x, y, S);
        return Curseur::Inchange;
    }
    const QPointF p = PointDocument(x, y);
    D::TypePoignee = PoigneeAucune;
    for (int32_t j : OrdreDuHautVersLeBas()) {
        const ObjetDessin& objet = Objet(j);
        if (!EstTableau(objet) || !Visible(objet) || !Contient(objet.Region, p)) continue;
        D::TypePoignee = PoigneeObjet;
        D::IndexSurvol = j;
        break;
    }
    TesterCaracteresTableau(p);
    const int32_t n = DernierObjet();
    for (int32_t i = 1; i <= n; ++i) {
        const ObjetDessin& objet = Objet(i);
        if (EstTableau(objet) && Visible(objet)) TesterTableau(i, p);
    }
    if (S == 4) return Curseur::Inchange;
    Curseur curseur = Curseur::Inchange;
    switch (D::TypePoignee) {
    case PoigneeAucune: curseur = Curseur::Fleche; break;
    case PoigneeSegment: {
        // Top side: select a column; left side: select a row; the other two
        // resize the table.
        static constexpr Curseur cotes[] = {Curseur::FlecheBas, Curseur::RedimH, Curseur::RedimV,
                                            Curseur::FlecheDroite};
        if (D::NoeudSurvol >= 0 && D::NoeudSurvol <= 3) curseur = cotes[D::NoeudSurvol];
        break;
    }
    case PoigneeObjet: curseur = D::ModeOutil == OutilTexte ? Curseur::Fleche : Curseur::Deplacer; break;
    case PoigneeCellule: curseur = D::ModeOutil == OutilTableau ? Curseur::Texte : Curseur::Deplacer; break;
    case PoigneeLargeur: curseur = Curseur::RedimH; break;
    case PoigneeHauteur: curseur = Curseur::RedimV; break;
    default: break;
    }
    AppliquerCurseur(curseur);
    return curseur;
}

void WhatRegionOverTableauDown(float x, float y, int16_t /*S*/) {
    const int32_t c = D::ObjetCourant;
    if (c < 1 || c > DernierObjet() || !EstTableau(Objet(c))) return;
    const QPointF p = PointDocument(x, y);
    if (D::PoigneeTableauEnfoncee != PoigneeCellule) return;
    D::TypePoignee = PoigneeAucune;
    const auto& cellules = Objet(c).Cellules;
    for (size_t j = 0; j < cellules.size(); ++j) {
        if (!CelluleLibre(cellules[j], p)) continue;
        D::TypePoignee = PoigneeCellule;
        D::IndexSurvol = c;
        D::CelluleSurvol = static_cast<int32_t>(j);
    }
}

} // namespace hit_tests
