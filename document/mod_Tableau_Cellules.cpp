// The small commands of table-cell editing on the current table: the fill
// of the current and selected cells, the table's line colour, the colour
// banner and the pane's cell group, the line buttons, and the two merge
// predicates the pane and the context menu ask.
#include "document/mod_Tableau.h"

#include "core/mGDIPlus.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_UndoRedo.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Attributs.h"
#include "ui/frm_TipPicColor.h"
#include "ui/state_shell.h"

#include <QAbstractButton>

namespace mod_Tableau {

namespace {

namespace D = mod_Declaration;

// The attributes pane is docking pane 3; its task panel holds the table
// group (1) and the cell group (2).
constexpr int32_t PanneauAttributs = 3;
constexpr int GroupeTable = 1, GroupeCellule = 2;

// Opaque white as ARGB is -1, the value that means "no fill": a white fill
// keeps one step of transparency so that it stays a fill.
constexpr int32_t SansRemplissage = -1;
constexpr uint8_t AlphaBlancOpaque = 254;

ObjetDessin* TableCourante() { return page_objects::ObjetDeLaPage(D::ObjetCourant); }

// The cells a fill command changes: the current cell, even unselected, and
// every selected one.
template <typename Action>
bool PourCellulesConcernees(Action action) {
    ObjetDessin* table = TableCourante();
    if (!table || table->Cellules.empty()) return false;
    for (size_t k = 0; k < table->Cellules.size(); ++k) {
        CelluleTableau& cellule = table->Cellules[k];
        if (int64_t(k) == D::CelluleCourante || vb::IsTrue(cellule.Selectionnee)) action(cellule);
    }
    return true;
}

uint8_t AlphaRemplissage() {
    const bool blanc = (D::CouleurRemplissage & 0xFFFFFFU) == 0xFFFFFFU;
    if (blanc && D::Opacite == 255) return AlphaBlancOpaque;
    return static_cast<uint8_t>(D::Opacite);
}

bool Selectionnee(const CelluleTableau* cellule) { return cellule && vb::IsTrue(cellule->Selectionnee); }

} // namespace

void TransparenceCellules() {
    if (!PourCellulesConcernees([](CelluleTableau& c) { c.CouleurFond = SansRemplissage; })) return;
    mod_UndoRedo::SauverEtat(true);
}

void AppliquerCouleurFondCellules(bool sansAnnulation) {
    const int32_t fond = static_cast<int32_t>(mGDIPlus::ConvertirRGBEnARGB(D::CouleurRemplissage, AlphaRemplissage()));
    const int32_t opacite = D::Opacite;
    const bool change = PourCellulesConcernees([fond, opacite](CelluleTableau& c) {
        c.CouleurFond = fond;
        c.OpaciteFond = opacite;
    });
    if (change && !sansAnnulation) mod_UndoRedo::SauverEtat(true);
}

void AppliquerCouleurTableau() {
    ObjetDessin* table = TableCourante();
    if (!table) return;
    table->CouleurBordure =
        static_cast<int32_t>(mGDIPlus::ConvertirRGBEnARGB(D::CouleurBordure, static_cast<uint8_t>(D::Opacite)));
    mod_UndoRedo::SauverEtat(true);
}

void AfficherPaletteCellule(bool traitsTableau) {
    frm_TableauCouleurCellule::Decharger();
    D::ModeCouleurTraitsTableau = vb::ToBool16(traitsTableau);
    D::ModeCouleurCellules = vb::ToBool16(!traitsTableau);
    frm_TableauCouleurCellule::AfficherEnfant(main_window::Fenetre());
}

void AfficherPanneauTableau(bool groupeCellule) {
    main_window::SelectPane(PanneauAttributs);
    frm_Attributs::ReglerGroupe(groupeCellule ? GroupeCellule : GroupeTable, true);
    frm_Attributs::ReglerGroupe(groupeCellule ? GroupeTable : GroupeCellule, false);
}

void BasculerBordure(int32_t bouton) {
    frm_Attributs* pane = frm_Attributs::Instance();
    if (!pane || bouton < 0 || bouton > 5) return;
    QAbstractButton* b = pane->cmdBord[size_t(bouton)];
    b->setChecked(!b->isChecked());
    pane->cmdBord_Click(bouton);
}

void CliquerBordure(int32_t bouton) {
    frm_Attributs* pane = frm_Attributs::Instance();
    if (!pane || bouton < 6 || bouton > 8) return;
    pane->cmdBord_Click(bouton);
}

bool PeutFusionnerSelection() {
    ObjetDessin* table = TableCourante();
    if (!table) return true;
    for (int32_t i = D::SelLigneDebut; i <= D::SelLigneFin; ++i) {
        for (int32_t j = D::SelColonneDebut; j <= D::SelColonneFin; ++j) {
            const CelluleTableau* c = CelluleDuTableau(*table, i, j);
            if (!c) continue;
            const bool tete = c->ColonnesFusionnees > 0 || c->LignesFusionnees > 0;
            if (tete && (j + c->ColonnesFusionnees > D::SelColonneFin || i + c->LignesFusionnees > D::SelLigneFin))
                return false;
            if (vb::IsTrue(c->Fusionnee) &&
                (ColonneDeCellule(c->CelluleTete) < D::SelColonneDebut || c->LigneTete < D::SelLigneDebut))
                return false;
        }
    }
    return true;
}

bool ParcourirCellules() {
    ObjetDessin* table = TableCourante();
    if (!table || table->NbColonnes <= 0) return false;
    const int32_t colonnes = table->NbColonnes;
    for (size_t k = 0; k < table->Cellules.size(); ++k) {
        const CelluleTableau& c = table->Cellules[k];
        if (!vb::IsTrue(c.Selectionnee) && int64_t(k) != D::CelluleCourante) continue;
        // The first cell of the selection decides.
        if (c.ColonnesFusionnees <= 0 && c.LignesFusionnees <= 0) return false;
        const int32_t i = int32_t(k) / colonnes, j = int32_t(k) % colonnes;
        const int32_t derniereColonne = j + c.ColonnesFusionnees, derniereLigne = i + c.LignesFusionnees;
        const bool droiteLibre =
            derniereColonne >= table->NbColonnes - 1 || !Selectionnee(CelluleDuTableau(*table, i, derniereColonne + 1));
        const bool basLibre =
            derniereLigne >= table->NbLignes - 1 || !Selectionnee(CelluleDuTableau(*table, derniereLigne + 1, j));
        return droiteLibre && basLibre;
    }
    return false;
}

} // namespace mod_Tableau
