// Guides and snapping: the two guide lists, their line paths, the layout
// grid's geometry and the attraction of a moved selection to guides, page
// edges and grid lines.
#ifndef UI_MOD_REPERE_H
#define UI_MOD_REPERE_H

#include "document/Repere.h"
#include "document/guide_codecs.h"
#include "document/tool_modes.h"

#include <QColor>
#include <QLineF>
#include <cstdint>
#include <vector>

namespace qb {
class BinaryReader;
class BinaryWriter;
} // namespace qb

namespace mod_Repere {

// Handle kinds that the canvas hit test gives a guide.
using tool_modes::PoigneeRepereH;
using tool_modes::PoigneeRepereV;
// ---- Layout grid -------------------------------------------------------------
// The grid of the page rectangle (document pixels) from the grid settings.
struct GeometrieGrille {
    float W0 = 0, H0 = 0; // plain cells
    float Gx = 0, Gy = 0; // gutters (0 without gutter cells)
    float Wc = 0, Hc = 0; // cells between gutters
    bool AvecGouttiere = false;
    double LigneV(int32_t k) const;    // x of vertical line k (1 .. NombreLignesV)
    double LigneH(int32_t k) const;    // y of horizontal line k
    double CentreColonne(int32_t i) const;
    double CentreRangee(int32_t j) const;
    double CelluleGauche(int32_t i) const;
    double CelluleHaut(int32_t j) const;
    double PageGauche = 0, PageHaut = 0;
};
GeometrieGrille CalculerGrille();

// ---- Snapping ----------------------------------------------------------------
// One marker line over the canvas (canvas pixels).
struct MarqueurAimantation {
    bool Visible = false;
    QColor Couleur = Qt::black;
    QLineF Ligne;
};
// ShapeHitX marks an x snap (vertical line), ShapeHitY a y snap.
struct MarqueursAimantation {
    MarqueurAimantation ShapeHitX, ShapeHitY;
};
inline const QColor CouleurAimantRepere{255, 128, 0}; // guides and page
inline const QColor CouleurAimantGrille{0, 255, 0};   // layout grid
// Snaps the pointer (canvas pixels) for a move of the selection; x and y
// come back snapped and equal to SourisX, SourisY. largeur and hauteur are the
// canvas size, for the marker lines.
void AimanterReperes(float& x, float& y, MarqueursAimantation& marqueurs, int largeur, int hauteur);

// ---- The lists ---------------------------------------------------------------
void RazEtatReperes();
void CreerCheminsReperes();
// Removes guide RepereCourant from the list of TypePoignee (22 vertical, 23
// horizontal); nothing for another kind or an index that names no guide.
void SupprimerRepere();
void SupprimerTousReperes();
void AjouterRepereVertical();
void AjouterRepereHorizontal();
// The path of one guide's line (document coordinates over the reference canvas).
PathHandle CheminRepere(int32_t position, bool vertical);

} // namespace mod_Repere

#endif
