/*
 * Starts the union command and builds the union of two shapes whose outlines do not cross. A text
 * or picture whose first point lies in the other shape takes over that shape's nodes, and the
 * shape is deleted. Otherwise the nodes of both sources go into a new last record as separate
 * figures, and the sources are removed. The look of a picture or text is cloned before the
 * sources' handles are released and put back only once the result has its final index.
 */
#include "vector/mod_CombineUnion.h"

#include "canvas/mod_Tracer.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Tableau.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/gdip_region.h"
#include "text/mod_Texte.h"
#include "ui/mod_Fill.h"
#include "ui/mod_Vignette.h"
#include "vector/combine_command.h"
#include "vector/mod_Combine.h"

#include <algorithm>
#include <memory>

namespace mod_CombineUnion {

namespace D = mod_Declaration;

namespace {

bool EstGenre(int32_t i, uint8_t genre) { return D::Objets[size_t(i)].TypeObjet == genre; }

// Whether the first node's start point of `interieur` lies in the hit region
// of `autour`. The outlines do not cross, so that point stands for the whole.
bool Contient(int32_t autour, int32_t interieur) {
    const ObjetDessin& a = D::Objets[size_t(autour)];
    const ObjetDessin& i = D::Objets[size_t(interieur)];
    // Without nodes or a hit region nothing counts as contained, so the union falls through to the
    // two-figure result.
    if (i.Noeuds.empty() || !a.Region) return false;
    const PointF p = i.Noeuds[0].Points[0];
    return a.Region->IsVisible(QPointF(p.X, p.Y));
}

// The picture's or text's look that must outlive the sources' handles.
struct Sauvegarde {
    // Stays false when neither source is a picture or a text; Restaurer then leaves the result
    // alone.
    bool Faite = false;
    std::array<float, 6> ElementsMatrice{};
    std::array<float, 6> ElementsMatriceTexture{};
    MatrixHandle Matrice;
    MatrixHandle MatriceTexture;
    BrushHandle Brosse;
};

template <typename T>
std::shared_ptr<T> Cloner(const std::shared_ptr<T>& h) {
    // Copies the object itself, not just the pointer, so the clone does not depend on the source's
    // handle; null stays null.
    return h ? std::make_shared<T>(*h) : nullptr;
}

// Index 0 stands for "none", and A wins when both sources are of the same kind. With a picture at
// 3 and a text at 5, the text's matrix replaces the picture's, while the brush and texture matrix
// still come from the picture.
Sauvegarde Sauver(int32_t a, int32_t b) {
    Sauvegarde s;
    const int32_t image = EstGenre(a, object_kinds::GenreImage)   ? a
                          : EstGenre(b, object_kinds::GenreImage) ? b
                                                                  : 0;
    if (image > 0) {
        const ObjetDessin& o = D::Objets[size_t(image)];
        s.ElementsMatrice = o.ElementsMatrice;
        s.ElementsMatriceTexture = o.ElementsMatriceTexture;
        s.Matrice = Cloner(o.Matrice);
        s.MatriceTexture = Cloner(o.MatriceTexture);
        s.Brosse = Cloner(o.Brosse);
        s.Faite = true;
    }
    const int32_t texte = EstGenre(a, object_kinds::GenreTexte)   ? a
                          : EstGenre(b, object_kinds::GenreTexte) ? b
                                                                  : 0;
    if (texte > 0) {
        const ObjetDessin& o = D::Objets[size_t(texte)];
        s.ElementsMatrice = o.ElementsMatrice;
        s.Matrice = Cloner(o.Matrice);
        s.Faite = true;
    }
    return s;
}

// The result's slot: the last record when it is free (never slot 0), else a
// new last record.
int32_t PreparerEmplacement(size_t noeuds) {
    if (D::Objets.empty()) D::Objets.resize(1);
    // An empty array first gets its reserved slot 0, so the result lands in 1. With four records
    // it reuses index 3 if that one is free, else it becomes 4. Growing the array can move the
    // records, so references into it must be taken after this call.
    if (D::Objets.size() == 1 || D::Objets.back().Utilise != 0) D::Objets.emplace_back();
    const auto n = int32_t(D::Objets.size() - 1);
    ObjetDessin& r = D::Objets.back();
    r.Noeuds.assign(noeuds, NoeudChemin{});
    r.Runs.assign(1, RunTexte{});
    r.Lignes.assign(1, LigneTexte{});
    r.RegionsCaracteres.assign(1, RegionHandle{});
    r.ProfilGradient.assign(1, 0);
    mod_Tableau::ReinitialiserCellules(r);
    return n;
}

// A brush already present on the result wins over the saved look. The handles are moved out, so a
// saved look serves only once.
void Restaurer(ObjetDessin& r, Sauvegarde& s) {
    if (!s.Faite || r.Brosse) return;
    r.ElementsMatrice = s.ElementsMatrice;
    r.ElementsMatriceTexture = s.ElementsMatriceTexture;
    r.Matrice = std::move(s.Matrice);
    r.MatriceTexture = std::move(s.MatriceTexture);
    r.Brosse = std::move(s.Brosse);
}

// The inner object takes the shape's outline: its own node handles are
// dropped, the copies carry none (they still belong to the shape).
void PrendreContour(int32_t forme, int32_t interieur) {
    ObjetDessin& i = D::Objets[size_t(interieur)];
    i.Noeuds = D::Objets[size_t(forme)].Noeuds;
    for (NoeudChemin& n : i.Noeuds) {
        n.RegionsPoignees = {};
        n.CheminSegment.reset();
    }
}

// The shape is deleted; the layers panel and the canvas are refreshed.
void SupprimerForme(int32_t forme) {
    mod_CouperCopierColler::SupprimerObjet(forme);
    mod_Vignette::ActualiserTableCalques(int32_t(D::EtatsCalques.size()) - 1, int32_t(D::ListeCalques.size()) - 1);
    D::ObjetCourant = int32_t(D::Objets.size()) - 1;
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    mod_Tracer::Redessiner(false);
}

} // namespace

void Combiner() { combine_command::Combiner(combine_command::Operation::Union); }

void PlacerTexteDansForme(int32_t forme, int32_t texte) {
    PrendreContour(forme, texte);
    ObjetDessin& f = D::Objets[size_t(forme)];
    ObjetDessin& t = D::Objets[size_t(texte)];
    // The text keeps its own brush or texture matrix when the shape has none to give. These are
    // taken before the shape is deleted, which must come last because f, t and both indexes refer
    // to the array as it stands now.
    if (f.Brosse) t.Brosse = std::move(f.Brosse);
    if (f.MatriceTexture) t.MatriceTexture = std::move(f.MatriceTexture);
    t.ElementsMatriceTexture = f.ElementsMatriceTexture;
    mod_CreerPathRegionBorder::CreerPath(int16_t(texte));
    mod_CreerPathRegionBorder::CreerRegion();
    mod_Texte::CalculerBornesClipTexte(int16_t(texte), true);
    SupprimerForme(forme);
}

// Unlike a text, the picture takes only the outline and keeps its own brush.
void PlacerImageDansForme(int32_t forme, int32_t image) {
    PrendreContour(forme, image);
    mod_CreerPathRegionBorder::CreerPath(int16_t(image));
    mod_CreerPathRegionBorder::CreerRegion();
    SupprimerForme(forme);
}

void UnirSansCroisement(int32_t a, int32_t b) {
    // Slot 0, a negative index, the same shape twice or an index past the end leaves the drawing
    // unchanged.
    if (a <= 0 || b <= 0 || a == b || size_t(std::max(a, b)) >= D::Objets.size()) return;
    using object_kinds::GenreImage;
    using object_kinds::GenreTexte;
    // Texts before pictures; for each kind, B inside A before A inside B.
    if (EstGenre(b, GenreTexte) && Contient(a, b)) return PlacerTexteDansForme(a, b);
    if (EstGenre(a, GenreTexte) && Contient(b, a)) return PlacerTexteDansForme(b, a);
    if (EstGenre(b, GenreImage) && Contient(a, b)) return PlacerImageDansForme(a, b);
    if (EstGenre(a, GenreImage) && Contient(b, a)) return PlacerImageDansForme(b, a);

    // na is also the offset of B's nodes: with 4 and 3 nodes the result holds 7, A in 0 to 3 and B
    // in 4 to 6, and node 4 begins the second figure.
    const size_t na = D::Objets[size_t(a)].Noeuds.size(), nb = D::Objets[size_t(b)].Noeuds.size();
    const int32_t n = PreparerEmplacement(na + nb);
    // Must precede the two DetruireObjet calls, since it clones handles the sources still own.
    Sauvegarde sauvee = Sauver(a, b);
    mod_CouperCopierColler::DetruireObjet(D::Objets[size_t(a)], vb::True);
    mod_CouperCopierColler::DetruireObjet(D::Objets[size_t(b)], vb::True);
    // Taken only now because PreparerEmplacement may have reallocated the array; it is not used
    // again once the sources are removed.
    ObjetDessin& r = D::Objets[size_t(n)];
    std::copy(D::Objets[size_t(a)].Noeuds.begin(), D::Objets[size_t(a)].Noeuds.end(), r.Noeuds.begin());
    std::copy(D::Objets[size_t(b)].Noeuds.begin(), D::Objets[size_t(b)].Noeuds.end(), r.Noeuds.begin() + long(na));
    // B's outline is a sub-path of its own.
    if (nb > 0) r.Noeuds[na].DebutFigure = vb::True;
    mod_CreerPathRegionBorder::CreerPath(int16_t(n));
    mod_Combine::CopierAttributsForme(n, combine_command::SourceAttributs(a, b));
    r.Visible = vb::True;
    r.Verrouille = vb::False;
    const int32_t haut = std::max(a, b), bas = std::min(a, b);
    // Done while the sources still hold their places, since the removals below change the indexes.
    mod_Vignette::InsererAuDessus(n, haut);
    // The larger index first keeps the smaller one valid.
    for (const int32_t source : {haut, bas}) {
        D::ObjetCourant = source;
        mod_Combine::RetirerObjetCourant();
    }
    // Removing both sources shifts the result down, so its index is read again: with sources 2 and
    // 5 and the result at 7, it ends up at 5.
    const auto resultat = int32_t(D::Objets.size() - 1);
    D::ObjetCourant = resultat;
    D::MultiSelection = vb::False;
    main_window::ReCalculAllCadres();
    ObjetDessin& fin = D::Objets[size_t(resultat)];
    combine_command::PoigneesGradient(fin);
    Restaurer(fin, sauvee);
    if (EstGenre(resultat, GenreTexte)) mod_Texte::CalculerBornesClipTexte(int16_t(resultat), false);
    mod_Fill::CreerBrushRemplissage();
}

} // namespace mod_CombineUnion
