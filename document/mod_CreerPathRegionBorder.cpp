#include "document/mod_CreerPathRegionBorder.h"

#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Tableau.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_geometry.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"

#include <QPainterPath>
#include <QTransform>

namespace mod_CreerPathRegionBorder {

namespace {

using namespace object_kinds;

using page_objects::ObjetAt;

qb::FillMode ModeChemin(const ObjetDessin& objet) {
    return objet.ModeRemplissage == 1 ? qb::FillMode::Winding : qb::FillMode::Alternate;
}

std::shared_ptr<qb::GdipPath> NouveauChemin(const ObjetDessin& objet) {
    return std::make_shared<qb::GdipPath>(ModeChemin(objet));
}

// An outline rebuilt at every step of a drag or a panel run keeps its path
// and the path's storage when the object alone holds it; a path shared with
// an undo snapshot or a copy is left to its other holders and replaced.
void Reconstruire(PathHandle& chemin, const ObjetDessin& objet) {
    if (chemin && chemin.use_count() == 1) {
        chemin->Reset();
        if (chemin->fillMode() != ModeChemin(objet)) chemin->SetFillMode(ModeChemin(objet));
        return;
    }
    chemin.reset();
    chemin = NouveauChemin(objet);
}

void AjouterSegment(qb::GdipPath& chemin, const NoeudChemin& noeud) {
    auto p = [](const PointF& point) { return QPointF(point.X, point.Y); };
    chemin.AddBezier(p(noeud.Debut()), p(noeud.Controle1()), p(noeud.Controle2()), p(noeud.Fin()));
}

// Nodes [0, fin) with their figure starts; figures closed when `fermer`.
void AjouterFigures(qb::GdipPath& chemin, const std::vector<NoeudChemin>& noeuds, size_t fin, bool fermer) {
    bool figureCommencee = false;
    for (size_t i = 0; i < fin; ++i) {
        if (noeuds[i].DebutFigure != 0) {
            if (i > 0 && fermer) chemin.CloseFigure();
            chemin.StartFigure();
            figureCommencee = true;
        }
        AjouterSegment(chemin, noeuds[i]);
    }
    if (figureCommencee && fermer) chemin.CloseFigure();
}

} // namespace

void ConstruireChemins(ObjetDessin& objet) {
    Reconstruire(objet.Chemin, objet);
    AjouterFigures(*objet.Chemin, objet.Noeuds, objet.Noeuds.size(), objet.Ferme != 0);
    if (objet.TypeObjet != GenreEllipse || mod_Declaration::DeformationEllipseEnCours != 0) return;
    Reconstruire(objet.Chemin2, objet);
    for (const NoeudChemin& noeud : objet.Noeuds) AjouterSegment(*objet.Chemin2, noeud);
}

void CreerPath(int16_t index) {
    if (ObjetDessin* objet = ObjetAt(index)) ConstruireChemins(*objet);
}

void CreerPathsObjets(vb::Bool16 /*conserverHandles*/) {
    auto& objets = mod_Declaration::Objets;
    for (size_t i = 1; i < objets.size(); ++i) ConstruireChemins(objets[i]);
}

void CreerPathOuvert(int16_t index) {
    ObjetDessin* objet = ObjetAt(index);
    if (!objet) return;
    objet->Chemin.reset();
    objet->Chemin = NouveauChemin(*objet);
    const size_t fin = objet->Noeuds.empty() ? 0 : objet->Noeuds.size() - 1;
    AjouterFigures(*objet->Chemin, objet->Noeuds, fin, false);
}

void CreerPathContinu(int16_t index) {
    ObjetDessin* objet = ObjetAt(index);
    if (!objet) return;
    objet->Chemin.reset();
    objet->Chemin = NouveauChemin(*objet);
    for (const NoeudChemin& noeud : objet->Noeuds) AjouterSegment(*objet->Chemin, noeud);
}

void ProcedureVide(const QString& /*nomFichier*/) {}

// ---- Hit and handle regions, border paths -------------------------------

namespace {

// The sizes of one pass, computed once.
struct Tailles {
    float poignee = 0;  // side of a handle
    float unite = 0;    // unit of the text-frame tabs
};

QPointF Q(const PointF& p) { return QPointF(p.X, p.Y); }
PointF P(const QPointF& p) { return PointF{static_cast<float>(p.x()), static_cast<float>(p.y())}; }

QRectF CarrePoignee(const PointF& centre, float taille) {
    const float demi = taille / 2;
    return QRectF(centre.X - demi, centre.Y - demi, taille, taille);
}

RegionHandle Carre(const PointF& centre, float taille) {
    return std::make_shared<qb::GdipRegion>(CarrePoignee(centre, taille));
}

RegionHandle Cercle(const PointF& centre, float taille) {
    return std::make_shared<qb::GdipRegion>(qb::CheminEllipse(CarrePoignee(centre, taille)));
}

RegionHandle RegionPolygone(const std::vector<QPointF>& coins) {
    qb::GdipPath chemin(qb::FillMode::Alternate);
    chemin.AddPolygon(coins);
    return std::make_shared<qb::GdipRegion>(chemin);
}

// Node handles: squares on start and end points, circles on the controls;
// stars have the start square alone, closed outlines no end squares, and an
// open outline one end square at the end of each figure. Only node 0 of a
// rounded rectangle has handles; its other nodes keep what they hold.
void RegionsNoeuds(ObjetDessin& objet, float t) {
    auto& noeuds = objet.Noeuds;
    const size_t n = noeuds.size();
    for (size_t j = 0; j < n; ++j) {
        if (objet.TypeObjet == GenreRectangleArrondi && j > 0) break;
        NoeudChemin& noeud = noeuds[j];
        for (RegionHandle& region : noeud.RegionsPoignees) region.reset();
        noeud.RegionsPoignees[0] = Carre(noeud.Debut(), t);
        if (objet.TypeObjet == GenreEtoile) continue;
        noeud.RegionsPoignees[1] = Cercle(noeud.Controle1(), t);
        noeud.RegionsPoignees[2] = Cercle(noeud.Controle2(), t);
        if (objet.Ferme != 0) continue;
        const bool finDeFigure = j + 1 == n || noeuds[j + 1].DebutFigure != 0;
        if (finDeFigure) noeud.RegionsPoignees[3] = Carre(noeud.Fin(), t);
    }
}

// The indent of the caret's run, 0 when this object has no such run.
float RetraitCurseur(const ObjetDessin& objet) {
    const int32_t run = mod_Declaration::SelRunDebut;
    if (run < 0 || static_cast<size_t>(run) >= objet.Runs.size()) return 0;
    return objet.Runs[static_cast<size_t>(run)].Retrait;
}

// Top and bottom tabs and the indent marker of a text frame, laid out in the
// frame's own coordinates and carried through the object matrix.
void RegionsOnglets(ObjetDessin& objet, float u) {
    const QTransform matrice = objet.Matrice ? *objet.Matrice : QTransform();
    bool inversible = false;
    const QTransform inverse = matrice.inverted(&inversible);
    // A matrix that cannot be inverted is used as it is, as GDI+ leaves it.
    const QTransform versCadre = inversible ? inverse : matrice;
    const QPointF a = versCadre.map(Q(objet.PointsCadre[0]));
    const QPointF b = versCadre.map(Q(objet.PointsCadre[1]));
    const float ax = static_cast<float>(a.x()), ay = static_cast<float>(a.y()), by = static_cast<float>(b.y());
    const float r = RetraitCurseur(objet);

    objet.RegionPoignee1.reset(); // top tab
    objet.RegionPoignee3.reset(); // indent marker
    objet.RegionPoignee2.reset(); // bottom tab
    objet.RegionPoignee1 = std::make_shared<qb::GdipRegion>(QRectF(ax + u / 2, ay - u / 2, u, u / 2));
    objet.RegionPoignee2 = std::make_shared<qb::GdipRegion>(QRectF(ax + u / 2, by, u, u / 2));
    const QPointF marque1(ax + r - u / 5, ay - u / 3);
    objet.RegionPoignee3 = RegionPolygone({marque1, QPointF(ax + r + u / 5, ay - u / 3), QPointF(ax + r, ay), marque1});
    objet.RegionPoignee1->Transform(matrice);
    objet.RegionPoignee2->Transform(matrice);
    objet.RegionPoignee3->Transform(matrice);

    objet.PointPoignee1 = P(matrice.map(QPointF(ax + u, ay - u / 4)));
    objet.PointPoignee2 = P(matrice.map(QPointF(ax + u, by + u / 4)));
    objet.PointPoignee3 = P(matrice.map(QPointF(ax + r, ay - u / 4)));
}

// The text-frame step: the corner square on node 2's start point (document
// coordinates, not turned), then the tabs and the marker.
void RegionsCadreTexte(ObjetDessin& objet, const Tailles& tailles) {
    objet.RegionCadreTexte.reset();
    if (objet.Noeuds.size() > 2) objet.RegionCadreTexte = Carre(objet.Noeuds[2].Debut(), tailles.poignee);
    RegionsOnglets(objet, tailles.unite);
}

void RegionsMasqueRemplissage(float t) {
    mod_Declaration::RegionMasqueRemplissage1 = Cercle(mod_Declaration::PointMasqueRemplissage1, t);
    mod_Declaration::RegionMasqueRemplissage2 = Cercle(mod_Declaration::PointMasqueRemplissage2, t);
}

// Gradient handles exist for every object, whatever its fill.
void RegionsDegrades(ObjetDessin& objet, float t) {
    objet.RegionsCadreRemplissage[0] = Cercle(objet.CadreRemplissage[0], t);
    objet.RegionsCadreRemplissage[1] = Carre(objet.CadreRemplissage[1], t);
    if (mod_Declaration::ModeOutil == tool_modes::OutilRetouche) RegionsMasqueRemplissage(t);
    objet.RegionsCadreRemplissage[2] = Cercle(objet.CadreRemplissage[2], t);
    objet.RegionsCadreTransparence[0] = Cercle(objet.CadreTransparence[0], t);
    objet.RegionsCadreTransparence[1] = Carre(objet.CadreTransparence[1], t);
    objet.RegionsCadreTransparence[2] = Carre(objet.CadreTransparence[2], t);
}

// Corner `coin` of cell `k`, when the table has that cell.
bool CoinCellule(const ObjetDessin& table, int64_t k, int coin, QPointF& point) {
    if (k < 0 || static_cast<size_t>(k) >= table.Cellules.size()) return false;
    point = Q(table.Cellules[static_cast<size_t>(k)].Polygone[static_cast<size_t>(coin)]);
    return true;
}

// The outer corners of the merged block whose top-left cell is k, taken from
// the cells that own them; false when the block leaves the table.
bool CoinsBloc(const ObjetDessin& table, int32_t k, const CelluleTableau& cellule, std::vector<QPointF>& coins) {
    const int64_t nc = table.NbColonnes;
    const int64_t c = mod_Tableau::ColonneDeCellule(k), r = mod_Tableau::LigneDeCellule(k);
    const int64_t fc = cellule.ColonnesFusionnees, fl = cellule.LignesFusionnees;
    coins.assign(4, QPointF());
    return CoinCellule(table, k, 0, coins[0]) && CoinCellule(table, r * nc + c + fc, 1, coins[1]) &&
           CoinCellule(table, (r + fl) * nc + c + fc, 2, coins[2]) && CoinCellule(table, (r + fl) * nc + c, 3, coins[3]);
}

std::vector<QPointF> CoinsPropres(const CelluleTableau& cellule) {
    return {Q(cellule.Polygone[0]), Q(cellule.Polygone[1]), Q(cellule.Polygone[2]), Q(cellule.Polygone[3])};
}

// Cell regions of a table: a merged cell covers its whole block, a covered
// cell is empty so that the block answers as one cell.
void RegionsCellules(int32_t index) {
    ObjetDessin& table = mod_Declaration::Objets[static_cast<size_t>(index)];
    for (size_t k = 0; k < table.Cellules.size(); ++k) {
        CelluleTableau& cellule = table.Cellules[k];
        cellule.RegionCellule.reset();
        if (cellule.ColonnesFusionnees > 0 || cellule.LignesFusionnees > 0) {
            mod_Declaration::ObjetCourant = index;
            std::vector<QPointF> coins;
            // A span beyond the table (never in a consistent table) keeps the cell's own corners.
            if (!CoinsBloc(table, static_cast<int32_t>(k), cellule, coins)) coins = CoinsPropres(cellule);
            cellule.RegionCellule = RegionPolygone(coins);
        } else if (cellule.Fusionnee != 0) {
            cellule.RegionCellule = std::make_shared<qb::GdipRegion>(qb::GdipRegion::Empty());
        } else {
            cellule.RegionCellule = RegionPolygone(CoinsPropres(cellule));
        }
    }
}

void RegionsObjet(int32_t index, const Tailles& tailles) {
    ObjetDessin& objet = mod_Declaration::Objets[static_cast<size_t>(index)];
    objet.Region.reset();
    for (RegionHandle& region : objet.RegionsCadreRemplissage) region.reset();
    for (RegionHandle& region : objet.RegionsCadreTransparence) region.reset();
    RegionsNoeuds(objet, tailles.poignee);
    if (objet.TypeObjet == GenreTexte) RegionsCadreTexte(objet, tailles);
    if (objet.TypeObjet == GenreRectangleArrondi && !objet.Noeuds.empty()) {
        NoeudChemin& premier = objet.Noeuds[0];
        premier.RegionsPoignees[3] = Carre(premier.Fin(), tailles.poignee);
    }
    RegionsDegrades(objet, tailles.poignee);
    if (objet.Chemin) objet.Region = std::make_shared<qb::GdipRegion>(*objet.Chemin);
    if (objet.TypeObjet == GenreTableau) RegionsCellules(index);
}

PathHandle CheminLigne(const PointF& debut, const PointF& fin, bool avecLigne) {
    auto chemin = std::make_shared<qb::GdipPath>(qb::FillMode::Winding);
    if (avecLigne) chemin->AddLine(debut.X, debut.Y, fin.X, fin.Y);
    return chemin;
}

// One pass over the cells of a table, row by row, into `chemins`: the edge
// from corner `coinA` to `coinB` of each cell.
void CheminsBords(ObjetDessin& table, std::vector<PathHandle>& chemins, int coinA, int coinB) {
    const int64_t nc = table.NbColonnes, nl = table.NbLignes;
    const auto bords = static_cast<int64_t>(chemins.size());
    // Only the edges the table has are visited: counts beyond them (never in
    // a consistent table) cost nothing.
    for (int64_t r = 0; r < nl && nc * r < bords; ++r) {
        for (int64_t c = 0; c < nc && nc * r + c < bords; ++c) {
            const int64_t k = nc * r + c;
            const bool cellule = static_cast<size_t>(k) < table.Cellules.size();
            const auto& coins = cellule ? table.Cellules[static_cast<size_t>(k)].Polygone : std::array<PointF, 4>{};
            chemins[static_cast<size_t>(k)].reset();
            chemins[static_cast<size_t>(k)] = CheminLigne(coins[coinA], coins[coinB], cellule);
            chemins[static_cast<size_t>(k)]->PrepareOutline(LargeurDetection);
        }
    }
}

} // namespace

float TaillePoignee(float zoom) {
    float t = 14.0f / (zoom + 0.5f);
    if (zoom > 40) t = 3 * t;
    else if (zoom > 12) t = 2 * t;
    return t;
}

float UniteMarqueur(float zoom) { return 50.0f / (zoom + 0.5f); }

void CreerRegion() {
    const Tailles tailles{TaillePoignee(mod_Declaration::Zoom), UniteMarqueur(mod_Declaration::Zoom)};
    mod_Declaration::ObjetCourantSauve = mod_Declaration::ObjetCourant;
    const auto nombre = static_cast<int32_t>(mod_Declaration::Objets.size());
    for (int32_t i = 1; i < nombre; ++i) RegionsObjet(i, tailles);
    mod_Declaration::ObjetCourant = mod_Declaration::ObjetCourantSauve;
    CreerBordure();
}

void CreerRegionsCadre() {
    const float u = UniteMarqueur(mod_Declaration::Zoom);
    auto& objets = mod_Declaration::Objets;
    for (size_t i = 1; i < objets.size(); ++i)
        if (objets[i].TypeObjet == GenreTexte) RegionsOnglets(objets[i], u);
}

namespace {

void BordureObjet(ObjetDessin& objet) {
    for (NoeudChemin& noeud : objet.Noeuds) {
        noeud.CheminSegment.reset();
        noeud.CheminSegment = std::make_shared<qb::GdipPath>(qb::FillMode::Winding);
        noeud.CheminSegment->Reserve(4);
        AjouterSegment(*noeud.CheminSegment, noeud);
        noeud.CheminSegment->PrepareOutline(LargeurDetection);
    }
    if (objet.TypeObjet == GenreTexte && objet.Chemin) objet.Chemin->PrepareOutline(LargeurDetection);
    if (objet.TypeObjet != GenreTableau) return;
    CheminsBords(objet, objet.CheminsColonnes, 0, 3);
    CheminsBords(objet, objet.CheminsLignes, 0, 1);
}

} // namespace

void CreerBordure() {
    auto& objets = mod_Declaration::Objets;
    for (size_t i = 1; i < objets.size(); ++i) BordureObjet(objets[i]);
}

void CreerRegionObjet(int16_t index) {
    if (index < 1 || size_t(index) >= mod_Declaration::Objets.size()) return;
    const Tailles tailles{TaillePoignee(mod_Declaration::Zoom), UniteMarqueur(mod_Declaration::Zoom)};
    mod_Declaration::ObjetCourantSauve = mod_Declaration::ObjetCourant;
    RegionsObjet(index, tailles);
    mod_Declaration::ObjetCourant = mod_Declaration::ObjetCourantSauve;
    BordureObjet(mod_Declaration::Objets[size_t(index)]);
}

void ReinitialiserBordure() {}

} // namespace mod_CreerPathRegionBorder
