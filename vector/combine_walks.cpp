/*
 * Turns two shape outlines into vertex tables and crossing runs for a boolean combination.
 * PreparerContours makes one inside and outline test per shape, walks A's sub-paths against B,
 * then B's against A, and has ChercherIntersections pair the runs. Parcourir finds a start on or
 * just after a dropped point, then passes the points to Marche, whose Garder and Abandonner write
 * vertices and open and close runs. The indexes in Listes run on across a shape's sub-paths, while
 * mod_Declaration::tabDone is reset for each. A comes first because sansCroisement is worked out
 * from its result and then B's.
 */
#include "vector/combine_walks.h"

#include "core/state_resources.h"
#include "core/state_worker.h"
#include "document/state_retouche.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "vector/bandes_contenance.h"
#include "vector/mod_Debug.h"
#include "vector/trait_contour.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace combine_walks {

namespace D = mod_Declaration;

namespace {

constexpr float LargeurTrait = 2;     // the walk's outline test
constexpr float LargeurRecherche = 1; // the start searches of the union and exclusion A
// A point closer than this on both axes to the last one handled may be skipped as a repeat. With Y
// equal, 10.125 after 10 is within it and 10.25 is not.
constexpr float Doublon = 0.18f;

// The other shape's hit region and outline tests (GdipRegion::IsVisible and
// GdipPath::IsOutlineVisible answers), the area read by bands and the stroke
// told from the outline's pieces: every point of the walked outline is
// tested, against paths of thousands of elements.
class AutreForme {
public:
    AutreForme(const qb::GdipRegion* region, const qb::GdipPath* chemin) : chemin_(chemin) {
        if (region)
            region_ = region->IsInfinite() ? BandesContenance::Partout() : BandesContenance(region->toQPainterPath());
    }
    bool Dans(PointF p) const { return region_.Contient({p.X, p.Y}); }
    // The test of each pen width is built at its first use.
    bool Sur(PointF p, float largeur) const {
        if (!chemin_) return false;
        // Widths are compared exactly, which works because the callers pass the two constants
        // above. The iterator is taken again after emplace_back, which may move the vector's
        // storage.
        auto trait = std::find_if(traits_.begin(), traits_.end(), [&](const auto& t) { return t.first == largeur; });
        if (trait == traits_.end()) {
            traits_.emplace_back(largeur, TraitContour(*chemin_, largeur));
            trait = traits_.end() - 1;
        }
        return trait->second.Contient({p.X, p.Y});
    }

private:
    BandesContenance region_;
    const qb::GdipPath* chemin_;
    mutable std::vector<std::pair<float, TraitContour>> traits_;
};

// One walk of one sub-path: its state and the keep and drop steps.
class Marche {
public:
    Marche(const Variante& v, int32_t forme, int32_t a, Listes& l, const mod_Combine::ContourPrepare& c, int32_t k)
        : v_(v), forme_(forme), a_(a), l_(l), c_(c), k_(k) {}

    void Garder(int32_t p, bool surContour);
    void Abandonner(int32_t p);

    bool rienGarde = true;
    // premierCroisement stays true until a kept point off the other outline opens a run;
    // plageGardee then tells Abandonner there is a run to close. nouvelleEntree gets the point
    // after an entry written too, and attenteNoeud lasts until the run meets a node.
    bool premierCroisement = true, premierWinding = true, nouvelleEntree = false, plageGardee = false,
         attenteNoeud = true, apresBoucle = false;
    int32_t compteurReprise = 0;
    int32_t premier = 0, dernier = 0;

private:
    SommetContour* Point(int32_t i) {
        return i >= 0 && size_t(i) < l_.Points.size() ? &l_.Points[size_t(i)] : nullptr;
    }
    PlageContour* Passage(int32_t i) {
        return i >= 0 && size_t(i) < l_.Passages.size() ? &l_.Passages[size_t(i)] : nullptr;
    }
    int32_t Noeud(int32_t p) const {
        return p >= 0 && size_t(p) < c_.NoeudParPoint.size() ? c_.NoeudParPoint[size_t(p)] : -1;
    }
    PointF En(int32_t p) const { return p >= 0 && size_t(p) < c_.Points.size() ? c_.Points[size_t(p)] : PointF{}; }
    // The point before p in its sub-path; before the first comes the last.
    int32_t Avant(int32_t p) const { return p > premier ? p - 1 : dernier; }
    // The index advances even when the table is full. Nothing is stored then, and PreparerContours
    // clamps the index before it trims the table.
    SommetContour* Ecrire(PointF p) {
        ++l_.DernierPoint;
        SommetContour* s = Point(l_.DernierPoint);
        if (s) {
            s->SousChemin = k_;
            s->X = p.X;
            s->Y = p.Y;
            s->Noeud = -1;
        }
        return s;
    }
    PlageContour* Ouvrir(PointF p, int32_t indice, int32_t lie) {
        ++l_.DernierPassage;
        PlageContour* r = Passage(l_.DernierPassage);
        if (r) *r = {p.X, p.Y, indice, lie};
        return r;
    }

    const Variante& v_;
    int32_t forme_, a_;
    Listes& l_;
    const mod_Combine::ContourPrepare& c_;
    int32_t k_;
    int32_t dernierNoeud_ = 0;

public:
    PointF dernierVu{};
};

// Takes p as kept. Nodes are written, and plain points just while no run is open, right after an
// entry or after a contour move. Other points leave no vertex, so Abandonner has to write the last
// one of a run.
void Marche::Garder(int32_t p, bool surContour) {
    const PointF point = En(p);
    rienGarde = false;
    dernierVu = point;
    const int32_t n = Noeud(p);
    if (n >= 0 || apresBoucle || premierCroisement || nouvelleEntree) Ecrire(point);
    SommetContour* dernier = Point(l_.DernierPoint);
    if (apresBoucle) {
        if (dernier) dernier->Reprise = vb::True;
        apresBoucle = false;
    }
    if (n >= 0 && size_t(n) < D::tabDone.size() && D::tabDone[size_t(n)] == 0) {
        D::tabDone[size_t(n)] = 1;
        if (dernier) {
            dernier->Noeud = n;
            dernier->DebutFigure = D::Objets[size_t(forme_)].Noeuds[size_t(n)].DebutFigure;
        }
        // The run is opened further down, so a node that is itself the entry point does not end
        // this wait: the entry is linked to the first new node after it.
        if (attenteNoeud && !premierCroisement) {
            attenteNoeud = false;
            if (dernier) dernier->NoeudApresCroisement = vb::True;
            if (PlageContour* entree = Passage(l_.DernierPassage)) {
                if (SommetContour* s = Point(entree->IndiceDebut)) s->SommetLie = l_.DernierPoint;
                entree->IndiceFin = l_.DernierPoint;
            }
        }
        dernierNoeud_ = l_.DernierPoint;
    }
    // A kept point on the other outline opens no run: the entry is the first kept point clear of
    // it.
    if (surContour) {
        D::FermerFigureResultat = vb::ToBool16(v_.SurContour);
    } else {
        nouvelleEntree = false;
        if (premierCroisement) {
            if (dernier) dernier->Croisement = vb::True;
            // The passage stores the point before the entry, but the index of the entry vertex:
            // the two ends of the piece that comes in.
            Ouvrir(En(Avant(p)), l_.DernierPoint, 0);
            attenteNoeud = nouvelleEntree = true;
        }
        premierCroisement = false;
        plageGardee = true;
    }
    // After a contour move premierWinding is false and kept points are counted. From a count of 0,
    // the first four leave it false and the fifth sets it back, so another move cannot follow at
    // once.
    if (!premierWinding) ++compteurReprise;
    if (compteurReprise == 0 || compteurReprise > 4) premierWinding = true;
}

// Takes p as dropped and closes the open run. Example without nodes or contour moves, from an
// empty table: 10 is dropped, 11 to 13 are kept clear of the outline, 14 is dropped. Garder writes
// 11 and 12 as vertices 0 and 1, and 13 is written here as vertex 2. Vertices 0 and 2 are paired,
// and the two passages store points 10 and 14.
void Marche::Abandonner(int32_t p) {
    dernierVu = En(p);
    apresBoucle = false;
    if (plageGardee) {
        const int32_t avant = Avant(p);
        // A node was written when it was kept, a plain point in mid-run was not. A run of one
        // plain point gets two vertices this way, its entry and its exit.
        if (Noeud(avant) < 0) Ecrire(En(avant));
        PlageContour* entree = Passage(l_.DernierPassage);
        const int32_t indiceEntree = entree ? entree->IndiceDebut : -1;
        // No new node since the entry: entry and exit are linked straight to each other, and both
        // passages get -1 in place of a node's vertex.
        if (attenteNoeud) {
            if (SommetContour* s = Point(l_.DernierPoint)) {
                s->PaireDirecte = s->Croisement = s->SensInverse = vb::True;
                s->SommetPaire = indiceEntree;
            }
            if (SommetContour* e = Point(indiceEntree)) {
                e->SommetPaire = l_.DernierPoint;
                e->PaireDirecte = vb::True;
            }
            if (entree) entree->IndiceFin = -1;
            Ouvrir(En(p), l_.DernierPoint, -1);
        } else {
            const SommetContour* s = Point(l_.DernierPoint);
            // A node that ends the run is copied, so that the exit flags and links go to a vertex
            // of their own. With the node at vertex 2, the exit is vertex 3, with Noeud -1 and
            // SommetLie 2.
            if (s && s->Noeud >= 0) {
                dernierNoeud_ = l_.DernierPoint;
                Ecrire({s->X, s->Y});
            }
            if (SommetContour* sortie = Point(l_.DernierPoint)) {
                sortie->Croisement = sortie->SensInverse = vb::True;
                sortie->SommetPaire = indiceEntree;
                sortie->SommetLie = dernierNoeud_;
            }
            if (SommetContour* e = Point(indiceEntree)) e->SommetPaire = l_.DernierPoint;
            Ouvrir(En(p), l_.DernierPoint, dernierNoeud_);
            if (SommetContour* n = Point(dernierNoeud_)) n->NoeudAvantCroisement = vb::True;
        }
    }
    nouvelleEntree = plageGardee = false;
    premierCroisement = attenteNoeud = premierWinding = true;
}

} // namespace

namespace {

// Scans from the last point back and sets indice one past the point found: 7 gives 8, and the last
// point itself gives dernier + 1. On failure indice keeps its value.
bool Depart(const Variante& v, int32_t forme, int32_t a, const std::vector<PointF>& points, int32_t premier,
            int32_t dernier, const AutreForme& autre, int32_t& indice) {
    if (v.Depart != Recherche::Interieur) D::PauseParcours = D::ParcoursPasAPas = D::DebogageParcours = vb::False;
    bool arme = true;
    int32_t compteur = 0;
    for (int32_t j = std::min<int32_t>(dernier, int32_t(points.size()) - 1); j >= premier && j >= 0; --j) {
        mod_Combine::LaisserPasserEvenements();
        const PointF& p = points[size_t(j)];
        const bool dans = autre.Dans(p);
        bool arret = false;
        switch (v.Depart) {
        case Recherche::Interieur:
            arret = !dans;
            break;
        case Recherche::ExclusionA:
            arret = dans && !autre.Sur(p, LargeurRecherche);
            break;
        case Recherche::Union: {
            const bool bord = autre.Sur(p, LargeurRecherche);
            const bool winding = mod_Combine::PointDansForme(p.X, p.Y, forme, a);
            // A winding point disarms the search. From there, inside points clear of the outline
            // are counted, and a stop needs a count of 0 or above 4. If the winding point itself
            // counts as 1, the next four such points bring 2 to 5, and the search can stop at the
            // fourth. A point outside resets the count.
            if (winding) arme = false;
            if (!arme && dans && !bord) ++compteur;
            const bool compte = compteur == 0 || compteur > 4;
            if (!winding && compte) arme = true;
            if (!dans) compteur = 0;
            arret = dans && !bord && !winding && (compteur == 0 || compteur > 4);
            break;
        }
        }
        if (arret) {
            indice = j + 1;
            return true;
        }
        if (D::DebogageParcours && v.Depart != Recherche::Interieur)
            mod_Debug::DessinerDebugBordure(j, points, compteur, false, dans ? 1 : 0, 0, arme);
    }
    return false;
}

void Parcourir(const Variante& v, int32_t forme, int32_t a, Listes& l, const AutreForme& autre,
               const mod_Combine::ContourPrepare& c, int32_t k, int32_t indiceMax, bool& rienGarde) {
    rienGarde = true;
    if (forme <= 0 || size_t(forme) >= D::Objets.size() || k < 1 || size_t(k) >= c.Fins.size()) return;
    D::tabDone.assign(D::Objets[size_t(forme)].Noeuds.size(), 0);
    Marche m(v, forme, a, l, c, k);
    // With Fins[1] = 11 and Fins[2] = 20, sub-path 2 goes from 12 to 20; nbPlage is then 8 and the
    // walk has steps 0 to 8.
    m.premier = k == 1 ? 0 : c.Fins[size_t(k - 1)] + 1;
    m.dernier = std::min(c.Fins[size_t(k)], indiceMax);
    const int32_t nbPlage = m.dernier - m.premier;
    D::PauseParcours = D::ParcoursPasAPas = D::DebogageParcours = vb::False;
    auto point = [&c](int32_t p) { return p >= 0 && size_t(p) < c.Points.size() ? c.Points[size_t(p)] : PointF{}; };
    auto garde = [&](bool dans, bool bord, int32_t pas) {
        if (v.GardeDedans) return dans;
        return !dans || (bord && pas > m.premier && pas < m.dernier);
    };
    if (nbPlage < 0) return;

    int32_t depart = m.premier;
    const PointF p0 = point(m.premier);
    const bool dans0 = autre.Dans(p0), bord0 = autre.Sur(p0, LargeurTrait);
    // Starting in the middle of a kept stretch would split it into two runs, so when the first
    // point is kept the start moves to just after a dropped one. A dropped first point can serve
    // as the start itself.
    if (v.GardeDedans ? dans0 : (!dans0 || bord0)) {
        rienGarde = false;
        if (!Depart(v, forme, a, c.Points, m.premier, m.dernier, autre, depart)) {
            // No point on the dropped side: the sub-path is kept whole.
            if (SommetContour* s = l.Points.size() > size_t(l.DernierPoint + 1) ? &l.Points[size_t(l.DernierPoint + 1)]
                                                                              : nullptr)
                s->FinCopieNoeuds = vb::True;
            // Points without a node are passed over. No passage is opened, so a shape kept whole
            // counts as not crossing.
            for (int32_t j = m.premier; j <= m.dernier; ++j) {
                const int32_t n = j < int32_t(c.NoeudParPoint.size()) ? c.NoeudParPoint[size_t(j)] : -1;
                if (n < 0) continue;
                ++l.DernierPoint;
                if (size_t(l.DernierPoint) < l.Points.size()) {
                    l.Points[size_t(l.DernierPoint)].CopieNoeuds = vb::True;
                    l.Points[size_t(l.DernierPoint)].Noeud = n;
                }
                if (size_t(n) < D::tabDone.size()) D::tabDone[size_t(n)] = 1;
            }
            D::tabDone.clear();
            return;
        }
    }
    const mod_Combine::AnneauSousChemin anneau{m.premier, m.dernier, depart, nbPlage};
    for (int32_t pas = 0; pas <= nbPlage; ++pas) {
        D::PauseParcours = vb::True;
        mod_Combine::LaisserPasserEvenements();
        // Escape cancels the whole combination: the command drops what the
        // walks wrote.
        if (D::Echap.load()) break;
        int32_t p = anneau.Position(pas);
        const PointF pt = point(p);
        const bool dans = autre.Dans(pt), bord = autre.Sur(pt, LargeurTrait);
        const bool winding = v.TestWinding && mod_Combine::PointDansForme(pt.X, pt.Y, forme, a);
        if (pas == 0 && winding) {
            // This call and AvancerSurContour below may change pas, hence the position is read
            // again after each.
            mod_Combine::ChercherPointExterieur(c.Points, pas, anneau, forme, a);
            p = anneau.Position(pas);
        }
        // premierWinding stays false after a move until Marche sets it back. fini ends the walk at
        // once, while a reported loop has the next kept point written with Reprise.
        if (winding && m.premierWinding) {
            bool fini = false;
            const bool boucle = mod_Combine::AvancerSurContour(c.Points, pas, anneau, forme, a, fini);
            if (fini) break;
            p = anneau.Position(pas);
            m.premierWinding = false;
            m.apresBoucle = boucle;
        }
        // The tests of the point where a move began judge the point where it stops.
        const PointF q = point(p);
        // A point inside and clear of the outline is handled however close it is. A skipped point
        // leaves dernierVu alone, so small steps add up: with points 0.1 apart on one axis, the
        // first is skipped and the second, 0.2 away, is handled.
        const bool doublon =
            std::fabs(q.X - m.dernierVu.X) < Doublon && std::fabs(q.Y - m.dernierVu.Y) < Doublon && (!dans || bord);
        if (!doublon) {
            if (garde(dans, bord, pas))
                m.Garder(p, bord);
            else
                m.Abandonner(p);
        }
        if (D::DebogageParcours)
            mod_Debug::DessinerDebugParcours(nbPlage, pas, p, winding, l.DernierPoint + 1, m.premierWinding,
                                             m.premierCroisement, bord, dans ? 1 : 0);
    }
    rienGarde = m.rienGarde;
    D::tabDone.clear();
}

} // namespace

bool ChercherPointDepart(const Variante& v, int32_t forme, int32_t a, const std::vector<PointF>& points,
                         int32_t premier, int32_t dernier, const qb::GdipRegion* regionAutre,
                         const qb::GdipPath* cheminAutre, int32_t& indice) {
    return Depart(v, forme, a, points, premier, dernier, AutreForme(regionAutre, cheminAutre), indice);
}

void ParcourirSousChemin(const Variante& v, int32_t forme, int32_t a, int32_t, Listes& l,
                         const qb::GdipRegion* regionAutre, const qb::GdipPath* cheminAutre,
                         const mod_Combine::ContourPrepare& c, int32_t k, int32_t indiceMax, bool& rienGarde) {
    Parcourir(v, forme, a, l, AutreForme(regionAutre, cheminAutre), c, k, indiceMax, rienGarde);
}

bool PreparerContours(const Variante& varianteA, const Variante& varianteB, int32_t a, int32_t b,
                      bool& sansCroisement) {
    sansCroisement = false;
    // The tests of A's walks against B and of B's walks against A.
    const AutreForme contreB(D::Objets[size_t(b)].Region.get(), D::Objets[size_t(b)].Chemin.get());
    const AutreForme contreA(D::Objets[size_t(a)].Region.get(), D::Objets[size_t(a)].Chemin.get());
    std::vector<PlageContour> passagesA, passagesB;
    bool rienGardeB = true;
    for (const bool deA : {true, false}) {
        const int32_t x = deA ? a : b;
        const mod_Combine::ContourPrepare c = mod_Combine::PreparerContour(x, deA);
        std::vector<SommetContour>& points = deA ? D::SommetsA : D::SommetsB;
        std::vector<PlageContour>& passages = deA ? passagesA : passagesB;
        points.assign(size_t(std::max(c.Nombre, 0)) + 1, SommetContour{});
        passages.assign(points.size(), PlageContour{});
        Listes l{points, passages};
        bool rienGarde = true;
        const AutreForme& tests = deA ? contreB : contreA;
        for (int32_t k = 1; k <= c.NombreSousChemins; ++k)
            Parcourir(deA ? varianteA : varianteB, x, a, l, tests, c, k, c.Nombre - 2, rienGarde);
        if (D::Echap.load()) return false;
        points.resize(size_t(std::clamp<int32_t>(l.DernierPoint, 0, int32_t(points.size()) - 1)) + 1);
        // Leaves one blank entry when no vertex was written, which also clears a flag Parcourir
        // may have set ahead in slot 0.
        if (l.DernierPoint < 0) points.assign(1, SommetContour{});
        const bool croise = l.DernierPassage >= 0;
        if (croise) passages.resize(size_t(std::min<int32_t>(l.DernierPassage, int32_t(passages.size()) - 1)) + 1);
        // Union of two single outlines with A wholly inside B: A crosses nothing but keeps
        // nothing, giving false; B crosses nothing and is kept, giving true. With B inside A, A
        // gives true and B, which keeps nothing, turns it back to false.
        if (deA)
            sansCroisement = !croise && !rienGarde;
        else
            sansCroisement = (sansCroisement || !croise) && !rienGarde;
        if (!deA) rienGardeB = rienGarde;
    }
    // In these cases the passages may still have their full, untrimmed size, so comparing their
    // counts would mean nothing.
    if (rienGardeB || sansCroisement) return true;
    if (passagesA.size() != passagesB.size()) return false;
    mod_Combine::ChercherIntersections(a, b, passagesA, passagesB, D::SousCheminsA, D::SousCheminsB);
    return true;
}

} // namespace combine_walks
