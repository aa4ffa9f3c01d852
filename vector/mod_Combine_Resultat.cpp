// The result object of a combination: the node collector for stretches kept
// whole, and the builder that turns each finished figure into its nodes.
#include "vector/mod_Combine.h"

#include "core/mGDIPlus.h"
#include "core/state_resources.h"
#include "core/state_worker.h"
#include "document/object_slots.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "i18n/mod_Caption.h"

#include <cmath>

namespace mod_Combine {

namespace D = mod_Declaration;

namespace {

constexpr int32_t CaptionFormeCombinee = 858;

// The first figure of a combination makes the result, the new last object.
ObjetDessin& CreerObjetResultat(int32_t n) {
    D::Objets.emplace_back();
    ObjetDessin& r = D::Objets.back();
    r.Runs.assign(1, RunTexte{});
    r.Lignes.assign(1, LigneTexte{});
    r.RegionsCaracteres.assign(1, RegionHandle{});
    r.ProfilGradient.assign(1, 0);
    r.Noeuds.assign(size_t(n), NoeudChemin{});
    r.Utilise = r.AvecBordure = r.Visible = vb::True;
    r.Verrouille = vb::False;
    r.TypeObjet = 1;
    r.Nom = mod_Caption::CaptionOuVide(CaptionFormeCombinee);
    r.EpaisseurBordure = D::EpaisseurBordure;
    r.CouleurBordure = int32_t(
        mGDIPlus::ModifierAlpha(mGDIPlus::ConvertirRGBEnARGB(D::CouleurBordure, 255), uint8_t(D::Opacite)));
    r.Opacite = 100;
    D::ResultatCommence = vb::True;
    D::DernierObjetCree = int32_t(D::Objets.size() - 1);
    return r;
}

// A control point left at (0, 0) was never written: it becomes the piece's
// own end point next to it. A control with only one coordinate 0 is a real
// one (any shape touching the page's top or left edge has them) and stays.
void CompleterControles(SegmentResultat& s) {
    if (s.Points[1].X == 0 && s.Points[1].Y == 0) s.Points[1] = s.Points[0];
    if (s.Points[2].X == 0 && s.Points[2].Y == 0) s.Points[2] = s.Points[3];
}

} // namespace

void AjouterFigureResultat(int32_t n) {
    if (n < 1 || size_t(n) >= D::SegmentsResultat.size()) return;
    if (D::Objets.empty()) D::Objets.resize(1);
    size_t base = 0;
    // The first figure makes the result's own record: slot 0 stands for the
    // page, and a free record at the end is no result (the command would
    // take it for "no shape came out" and leave the free record holding nodes).
    if (D::ResultatCommence == 0) {
        CreerObjetResultat(n);
    } else {
        base = D::Objets.back().Noeuds.size();
        D::Objets.back().Noeuds.resize(base + size_t(n));
    }
    std::vector<NoeudChemin>& noeuds = D::Objets.back().Noeuds;
    noeuds[base].DebutFigure = vb::True;
    for (int32_t i = 1; i <= n; ++i) {
        SegmentResultat& s = D::SegmentsResultat[size_t(i)];
        CompleterControles(s);
        noeuds[base + size_t(i) - 1].Points = s.Points;
    }
    if (D::FermerFigureResultat == 0) return;
    PointF& debut = noeuds[base].Points[0];
    const PointF& fin = noeuds[base + size_t(n) - 1].Points[3];
    if (std::fabs(fin.X - debut.X) >= 1 || std::fabs(fin.Y - debut.Y) >= 1) debut = fin;
}

void CollecterNoeudsResultat(int32_t debut, int32_t forme, std::vector<SommetContour>& sommets) {
    if (forme < 0 || size_t(forme) >= D::Objets.size()) return;
    D::tabDone.assign(D::Objets[size_t(forme)].Noeuds.size(), 0);
    D::SegmentsResultat.assign(1, SegmentResultat{});
    int32_t i = debut;
    while (!D::Echap.load()) {
        LaisserPasserEvenements();
        if (i < 0 || size_t(i) >= sommets.size()) break;
        SommetContour& v = sommets[size_t(i)];
        if (v.Parcouru != 0 || v.CopieNoeuds == 0) break;
        v.Parcouru = vb::True;
        const int32_t k = v.Noeud;
        // The shape's nodes are read again at each vertex: the result object
        // may have been appended to the same array meanwhile.
        const std::vector<NoeudChemin>& noeuds = D::Objets[size_t(forme)].Noeuds;
        if (k >= 0 && size_t(k) < noeuds.size() && size_t(k) < D::tabDone.size() && D::tabDone[size_t(k)] == 0) {
            D::tabDone[size_t(k)] = 1;
            D::SegmentsResultat.push_back({noeuds[size_t(k)].Points});
        }
        ++i;
        if (size_t(i) >= sommets.size()) break;
        if (sommets[size_t(i)].FinCopieNoeuds != 0) {
            sommets[size_t(i)].Parcouru = vb::False;
            break;
        }
    }
    const auto n = int32_t(D::SegmentsResultat.size()) - 1;
    if (n >= 3) AjouterFigureResultat(n);
}

} // namespace mod_Combine
