#include "vector/mod_CombineUnionDisjoint.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/mGDIPlus.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/busy_cursor.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Fichier.h"
#include "document/mod_Transformation.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/object_slots.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "pdf/mod_PDF.h"
#include "platform/dialogs.h"
#include "ui/mod_Fill.h"
#include "ui/mod_Vignette.h"
#include "vector/combine_command.h"
#include "vector/mod_Combine.h"
#include "vector/mod_Path.h"

#include <QTransform>
#include <cmath>

namespace mod_CombineUnionDisjoint {

namespace D = mod_Declaration;
using object_kinds::GenreImage;
using object_kinds::GenreRectangle;
using object_kinds::GenreTableau;
using object_kinds::GenreTexte;

namespace {

constexpr int32_t CaptionTexteOuTableau = 36;
constexpr int32_t CaptionImage = 1084;
constexpr uint8_t RemplissageUni = 0, SansRemplissage = 7;

int32_t Borne() { return D::Objets.empty() ? 0 : int32_t(D::Objets.size()) - 1; }
ObjetDessin& O(int32_t i) { return D::Objets[size_t(i)]; }

// The layer table after objects were deleted by index.
void ActualiserTableCalques() {
    mod_Vignette::ActualiserTableCalques(int32_t(D::EtatsCalques.size()) - 1, int32_t(D::ListeCalques.size()) - 1);
}

void Refuser(const QString& texte) {
    busy_cursor::CurseurFleche();
    vb::MsgBox(texte, vb::vbOKOnly);
}

// A colour setting (RGB) as the ARGB of a fill, under the current opacity.
int32_t CouleurDuReglage(uint32_t rgb) {
    return int32_t(mGDIPlus::ModifierAlpha(mGDIPlus::ConvertirRGBEnARGB(rgb, 255), uint8_t(D::Opacite)));
}

void DonnerAttributs(ObjetDessin& r, const ObjetDessin& s, uint8_t modeRemplissage) {
    r.Utilise = vb::True;
    r.ModeRemplissage = modeRemplissage;
    r.Opacite = 255;
    r.ModeTransparence = 0;
    r.ParametreTransparence = 0;
    r.EpaisseurBordure = s.EpaisseurBordure;
    r.CouleurBordure = s.CouleurBordure;
    r.Visible = s.Visible;
    r.Verrouille = s.Verrouille;
    r.Nom = s.Nom;
    r.TypeObjet = GenreRectangle;
    r.AvecBordure = s.AvecBordure;
    r.BrosseOmbre.reset();
    if (s.TypeObjet != GenreImage) {
        r.CouleursRemplissage = s.CouleursRemplissage;
        r.PositionsRemplissage = s.PositionsRemplissage;
    } else {
        // A picture has no fill colours of its own: the current settings give them.
        r.CouleursRemplissage[0] = r.CouleursRemplissage[6] = CouleurDuReglage(D::CouleurRemplissage);
        r.CouleurBordure = CouleurDuReglage(D::CouleurBordure);
    }
    r.NbArrets = s.NbArrets;
    r.Selectionne = vb::False;
}

// ---- Combining ----

// Why the selection cannot be combined (a caption), or 0; counts its texts.
int32_t Classer(int32_t n, bool& sansRemplissage, vb::Bool16& ferme, int32_t& textes) {
    for (int32_t i = 1; i <= n; ++i) {
        const ObjetDessin& o = O(i);
        if (o.Selectionne == 0) continue;
        if (o.TypeRemplissage == SansRemplissage) sansRemplissage = true;
        if (o.TypeObjet == GenreTexte) ++textes;
        else if (o.Ferme == 0) ferme = vb::False;
        else if (o.TypeObjet == GenreImage) return CaptionImage;
        else if (o.TypeObjet == GenreTableau) return CaptionTexteOuTableau;
    }
    return 0;
}

// The sources' nodes one after the other, each source beginning a figure;
// the line list marks the figure starts that lay inside a source.
void AjouterNoeuds(ObjetDessin& r, int32_t derniereSource) {
    size_t j = 0;
    for (int32_t i = 1; i <= derniereSource; ++i) {
        const ObjetDessin& s = O(i);
        if (s.Selectionne == 0 || s.Noeuds.empty()) continue;
        const size_t premier = j;
        for (size_t k = 0; k < s.Noeuds.size(); ++k, ++j) {
            r.Noeuds[j] = s.Noeuds[k];
            if (k >= 1) r.Lignes[j].DebutFigure = s.Noeuds[k].DebutFigure;
        }
        r.Noeuds[premier].DebutFigure = vb::True;
    }
}

void Assembler(int32_t total, bool sansRemplissage, vb::Bool16 ferme, int32_t n) {
    int32_t reference = 0;
    for (int32_t i = 1; i <= n; ++i) {
        if (O(i).Selectionne == 0) continue;
        mod_CouperCopierColler::DetruireObjet(O(i), vb::True);
        reference = i;
    }
    const int32_t c = object_slots::PrendreEmplacement(D::Objets);
    ObjetDessin& r = O(c);
    r.Noeuds.assign(size_t(total), NoeudChemin{});
    r.Lignes.assign(size_t(total), LigneTexte{});
    r.Ferme = ferme;
    r.TypeRemplissage = sansRemplissage ? SansRemplissage : RemplissageUni;
    r.Utilise = vb::True;
    AjouterNoeuds(r, c - 1);
    CopierAttributs(c, reference);
    mod_CreerPathRegionBorder::CreerPath(int16_t(c));
    mod_Vignette::InsererAuDessus(c, reference);
    // Downwards, so that the indexes still to come stay valid.
    for (int32_t i = c - 1; i >= 1; --i) {
        if (O(i).Selectionne == 0) continue;
        D::ObjetCourant = i;
        mod_Combine::RetirerObjetCourant();
    }
    D::ObjetCourant = Borne();
    D::MultiSelection = vb::False;
    main_window::ReCalculAllCadres();
    ObjetDessin& fin = O(D::ObjetCourant);
    combine_command::PoigneesGradient(fin);
    fin.MarqueCombinaison = 0;
    mod_CreerPathRegionBorder::CreerRegion();
    mod_Fill::CreerBrushRemplissage();
}

// ---- Separating ----

// A figure start of the copy that begins a piece: one not marked as lying
// inside a combined source.
bool Coupe(const ObjetDessin& copie, size_t k) {
    return copie.Noeuds[k].DebutFigure != 0 && copie.Lignes[k].DebutFigure == 0;
}

bool Separable(int32_t i, int32_t courant) {
    const ObjetDessin& o = O(i);
    if (o.TypeObjet != GenreRectangle || (o.Selectionne == 0 && i != courant)) return false;
    // A locked source would stay beside its pieces: the deletion keeps it.
    if (o.Verrouille != 0) return false;
    for (size_t a = 1; a < o.Noeuds.size(); ++a)
        if (o.Noeuds[a].DebutFigure != 0) return true;
    return false;
}

// Appends the piece that begins at node `a` of the copy; returns its last node.
size_t AjouterMorceau(const ObjetDessin& copie, size_t a) {
    size_t fin = a + 1;
    while (fin < copie.Noeuds.size() && !Coupe(copie, fin)) ++fin;
    const int32_t n = object_slots::PrendreEmplacement(D::Objets);
    ObjetDessin& p = O(n);
    p.Calque = copie.Calque;
    p.Ferme = copie.Ferme;
    p.Noeuds.assign(copie.Noeuds.begin() + long(a), copie.Noeuds.begin() + long(fin));
    p.TypeRemplissage = p.Ferme != 0 ? RemplissageUni : SansRemplissage;
    D::ObjetCourant = n;
    mod_CreerPathRegionBorder::CreerPath(int16_t(n));
    CopierAttributsMorceau(n, copie);
    if (O(n).Ferme != 0) mod_Fill::CreerBrushRemplissage();
    mod_Vignette::AjouterObjetAuCalque(n);
    mod_Vignette::ActualiserListeCalques();
    return fin - 1;
}

void Decouper(int32_t i, bool ParFigure) {
    ObjetDessin copie = O(i);
    mod_Fichier::ViderHandlesObjet(copie);
    D::CalqueCourant = copie.Calque;
    // Only a line list of one entry per node holds marks.
    if (ParFigure || copie.Lignes.size() != copie.Noeuds.size()) copie.Lignes.assign(copie.Noeuds.size(), LigneTexte{});
    for (size_t a = 0; a < copie.Noeuds.size(); ++a) a = AjouterMorceau(copie, a);
}

// Deletes the split sources by index, from the top down.
void SupprimerSources(const std::vector<bool>& sources) {
    for (size_t i = sources.size(); i-- > 1;)
        if (sources[i]) mod_CouperCopierColler::SupprimerObjet(int32_t(i));
    ActualiserTableCalques();
}

// ---- Joining ----

double Distance(PointF p, PointF q) {
    const double dx = double(p.X - q.X), dy = double(p.Y - q.Y);
    return std::sqrt(dx * dx + dy * dy);
}

// The two open paths of lowest index; false when a closed one comes first
// (a silent end) or fewer than two are selected (`manque`).
bool ChercherChemins(int32_t& a, int32_t& b, bool& manque) {
    a = b = 0;
    for (int32_t i = 1; i <= Borne(); ++i) {
        const ObjetDessin& o = O(i);
        if ((o.TypeObjet != 0 && o.TypeObjet != GenreRectangle) || o.Selectionne == 0 || o.Noeuds.empty()) continue;
        if (o.Ferme == vb::True) return false;
        if (a == 0) {
            a = i;
        } else {
            b = i;
            return true;
        }
    }
    manque = true;
    return false;
}

// Reverses A, B or both so that A's end and B's start are the nearest ends.
void OrienterChemins(ObjetDessin& a, ObjetDessin& b) {
    const PointF sA = a.Noeuds.front().Debut(), eA = a.Noeuds.back().Fin();
    const PointF sB = b.Noeuds.front().Debut(), eB = b.Noeuds.back().Fin();
    const double d[4] = {Distance(sA, sB), Distance(sA, eB), Distance(eA, sB), Distance(eA, eB)};
    int cas = 0;
    for (int k = 1; k < 4; ++k)
        if (d[k] < d[cas]) cas = k;
    if (cas == 0 || cas == 1) mod_Path::InverserNoeuds(a);
    if (cas == 1 || cas == 3) mod_Path::InverserNoeuds(b);
}

void Joindre(int32_t a, int32_t b) {
    OrienterChemins(O(a), O(b));
    const PointF debutB = O(b).Noeuds.front().Debut(), finA = O(a).Noeuds.back().Fin();
    const float tx = debutB.X - finA.X, ty = debutB.Y - finA.Y;
    mod_Transformation::TransformerObjet(int16_t(b), QTransform::fromTranslate(-tx, -ty), vb::True);
    mod_CouperCopierColler::DetruireObjet(O(b), vb::True);
    O(b).Noeuds.front().DebutFigure = vb::False;
    O(a).Noeuds.insert(O(a).Noeuds.end(), O(b).Noeuds.begin(), O(b).Noeuds.end());
    mod_CreerPathRegionBorder::CreerPath(int16_t(a));
    D::MultiSelection = vb::False;
    for (int32_t i = 1; i <= Borne(); ++i) O(i).Selectionne = vb::False;
    mod_CouperCopierColler::SupprimerObjet(b);
    ActualiserTableCalques();
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    D::ObjetCourant = a;
    main_window::ReCalculAllCadres();
    combine_command::PoigneesGradient(O(a));
    O(a).MarqueCombinaison = 0;
    mod_CreerPathRegionBorder::CreerRegion();
    mod_Tracer::Redessiner(false);
}

} // namespace

int32_t CompterNoeudsSelection(int32_t borne) {
    int32_t total = 0;
    for (int32_t i = 1; i <= borne && i <= Borne(); ++i)
        if (O(i).Selectionne != 0) total += int32_t(O(i).Noeuds.size());
    return total;
}

void CopierAttributs(int32_t cible, int32_t source) {
    if (cible == source) return;
    DonnerAttributs(O(cible), O(source), uint8_t(D::ModeRemplissage));
}

bool CombinerSelection() {
    if (D::MultiSelection == 0) return false;
    main_window::ShowRectangleSave();
    // The indicator only acknowledges the command: unlike a save, the
    // combination changes the drawing, so the redraw its callers ask for
    // next must draw the compound rather than keep the frozen picture.
    D::IgnorerRedessin = vb::False;
    busy_cursor::CurseurAttente();
    const int32_t n = Borne();
    const int32_t total = CompterNoeudsSelection(n);
    if (total == 0) {
        busy_cursor::CurseurFleche();
        return false;
    }
    bool sansRemplissage = false;
    vb::Bool16 ferme = vb::True;
    int32_t textes = 0;
    if (const int32_t refus = Classer(n, sansRemplissage, ferme, textes)) {
        Refuser(mod_Caption::CaptionOuVide(refus));
        return false;
    }
    if (textes == 1) {
        Refuser(mod_Caption::CaptionOuVide(CaptionTexteOuTableau));
        return false;
    }
    if (textes >= 2) {
        mod_PDF::FusionnerTextes();
        return false;
    }
    Assembler(total, sansRemplissage, ferme, n);
    busy_cursor::CurseurFleche();
    return true;
}

void CopierAttributsMorceau(int32_t piece, const ObjetDessin& source) {
    DonnerAttributs(O(piece), source, 0);
    main_window::ReCalculAllCadres();
    combine_command::PoigneesGradient(O(D::ObjetCourant));
}

void SeparerChemins(bool ParFigure) {
    busy_cursor::CurseurAttente();
    // Kept in a local as well: other passes reuse the shared copy.
    const int32_t courant = D::ObjetCourantSauve = D::ObjetCourant;
    const int32_t n = Borne();
    std::vector<bool> sources(size_t(n) + 1, false);
    for (int32_t i = 1; i <= n; ++i) {
        if (!Separable(i, courant)) continue;
        sources[size_t(i)] = true;
        Decouper(i, ParFigure);
    }
    D::ObjetCourant = 0;
    for (int32_t i = 1; i <= Borne(); ++i) {
        const bool source = size_t(i) < sources.size() && sources[size_t(i)];
        O(i).Selectionne = vb::ToBool16(source);
        if (source) D::ObjetCourant = i;
    }
    const bool separe = D::ObjetCourant != 0;
    if (separe) {
        SupprimerSources(sources);
        D::ObjetCourant = Borne();
    } else {
        D::ObjetCourant = courant;
    }
    D::MultiSelection = vb::False;
    mod_CreerPathRegionBorder::CreerRegion();
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    mod_Tracer::Redessiner(false);
    busy_cursor::CurseurFleche();
    if (separe) mod_UndoRedo::SauverEtat(true);
}

void JoindreChemins() {
    if (D::MultiSelection == 0) return;
    busy_cursor::CurseurAttente();
    int32_t a = 0, b = 0;
    bool manque = false;
    if (!ChercherChemins(a, b, manque)) {
        busy_cursor::CurseurFleche();
        // A closed path among the first two ends the join silently.
        if (manque) Refuser(captions_propres::Texte(captions_propres::JonctionSansDeuxChemins));
        return;
    }
    // The move and the deletion leave a locked path alone: B would stay
    // behind with its handles freed.
    if (O(a).Verrouille != 0 || O(b).Verrouille != 0) {
        Refuser(captions_propres::Texte(captions_propres::JonctionCheminVerrouille));
        return;
    }
    Joindre(a, b);
    busy_cursor::CurseurFleche();
    mod_UndoRedo::SauverEtat(true);
}

} // namespace mod_CombineUnionDisjoint
