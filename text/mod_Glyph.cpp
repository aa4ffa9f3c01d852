/*
 * Builds page objects from typed characters and manages them as a block until they are combined.
 * DemarrerGlyph notes the last object before the block; everything above that index belongs to it.
 * CreerGlyph calls ConstruireGlyph to make and place each shape, then redraws, while spaces and
 * line breaks only change the state used to place the next one. The counters of glyphs per line
 * let SupprimerDernierGlyph step back across lines. TerminerGlyph and CombinerGlyphes select the
 * block and combine it.
 */
#include "text/mod_Glyph.h"

#include "canvas/input/object_frames.h"
#include "canvas/mod_Tracer.h"
#include "core/PreferencesFichier.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/busy_cursor.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_Creation.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/object_slots.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "i18n/mod_Commentaires.h"
#include "platform/vb_numbers.h"
#include "text/glyph_outline.h"
#include "text/state_glyph.h"
#include "ui/frm_CarSpe.h"
#include "ui/frm_Tip.h"
#include "ui/mod_Vignette.h"
#include "ui/state_ribbon.h"
#include "vector/mod_CombineUnionDisjoint.h"

#include <QBrush>
#include <QColor>
#include <cmath>
#include <limits>
#include <memory>

namespace mod_Glyph {

namespace {

namespace D = mod_Declaration;

// Last valid index of a table, but an empty table gives 0 just like a table of one entry.
int32_t Borne(size_t taille) { return taille == 0 ? 0 : int32_t(taille) - 1; }
int32_t DernierObjet() { return Borne(D::Objets.size()); }

// Every object above the block's start selected, the others not.
void SelectionnerBloc() {
    // NombreObjetsAvantGlyphes holds an index, not a count: with 4 stored there, objects 5 and up
    // are selected and 0 to 4 are deselected.
    for (int32_t i = 0; i <= DernierObjet(); ++i)
        D::Objets[size_t(i)].Selectionne = i > D::NombreObjetsAvantGlyphes ? vb::True : vb::False;
    D::MultiSelection = vb::True;
}

void DessinerCalques() { mod_Vignette::DessinerCalques(0, 0, false, false); }

void ActualiserTableCalques() {
    mod_Vignette::ActualiserTableCalques(Borne(D::EtatsCalques.size()), Borne(D::ListeCalques.size()));
}

// Lines are numbered from 1 and entry 0 of GlyphesParLigne is not used for a line, so a table of
// one entry means that no line has begun.
void ReinitialiserBloc() {
    D::GlyphSaisi = vb::False;
    D::LigneGlyph = 0;
    D::GlyphesParLigne.assign(1, 0);
    D::DecalageLigneGlyph = 0;
    D::LigneGlyphVide = vb::True;
}

// The line state after the last glyph went (GlyphCalqueCree is kept, so a
// block typed again reuses its layer entry).
void ReculerLigne() {
    auto& c = D::GlyphesParLigne;
    int32_t L = D::LigneGlyph;
    if (L < 1) {
        ReinitialiserBloc();
        return;
    }
    if (c.size() < size_t(L) + 1) c.resize(size_t(L) + 1, 0);
    // The only glyph of the first line was removed, so nothing is left of the block and its state
    // starts over.
    if (L == 1 && c[1] == 1) {
        ReinitialiserBloc();
    } else if (c[size_t(L)] == 1) {
        // The line stays current although it is empty, so the next glyph goes to its start and not
        // to the line above.
        c[size_t(L)] = 0;
        D::LigneGlyphVide = vb::True;
    } else if (c[size_t(L)] > 1) {
        --c[size_t(L)];
        D::LigneGlyphVide = vb::False;
    } else {
        // Enter was typed after the glyph: the empty lines go first.
        do {
            D::DecalageLigneGlyph -= InterligneGlyph;
            --L;
            c.resize(size_t(L) + 1);
        } while (c[size_t(L)] == 0 && L >= 2);
        D::LigneGlyph = L;
        if (L == 1 && c[1] <= 1) {
            ReinitialiserBloc();
        } else {
            --c[size_t(L)];
            D::LigneGlyphVide = c[size_t(L)] == 0 ? vb::True : vb::False;
        }
    }
}

// Undoes the scroll offset and then the zoom: pixel 300 with an offset of 100 and a zoom of 2
// gives 100. A zoom of 0 gives 0 instead of a division by zero.
double EnDocumentX(int32_t pixel) { return D::Zoom != 0 ? (pixel - D::DecalageX) / D::Zoom : 0.0; }
double EnDocumentY(int32_t pixel) { return D::Zoom != 0 ? (pixel - D::DecalageY) / D::Zoom : 0.0; }

// The move that puts new shape n on the current line: after the previous
// glyph (one gap and the Spaces typed since), or at the line start (5 units
// right of the page's left, or of the point clicked).
QPointF Placement(int32_t n) {
    const ObjetDessin& o = D::Objets[size_t(n)];
    const ObjetDessin& avant = D::Objets[size_t(n - 1)];
    // The gap between the bottoms of the previous and the new glyph, once the line offset is taken
    // out. This reads object n - 1, so n must be at least 1.
    double d = (avant.Haut + avant.Hauteur) - D::DecalageLigneGlyph - (o.Haut + o.Hauteur);
    // A gap of at most one unit is kept, to line the bottoms up. With bottoms at 210 and 109.5 and
    // a line offset of 100, d is 0.5 and the glyph moves down by 100.5, to 210. A larger gap, as a
    // descender can cause, is dropped, and so is that of the first glyph; the clicked height, if
    // there is one, takes its place.
    if (std::fabs(d) > 1.0 || !vb::IsTrue(D::GlyphSaisi)) {
        d = 0;
        if (D::SourisDepartY != 0) d = EnDocumentY(D::SourisDepartY) - D::PageHaut;
    }
    const double dy = D::DecalageLigneGlyph + d;
    if (vb::IsTrue(D::LigneGlyphVide)) {
        // Subtracting o.Gauche cancels the glyph's own left edge. With the page at 10, a gap of 5,
        // a glyph at 12 and a click at 60, dx is 3 + 50 = 53, which puts the left edge at 65.
        double dx = D::PageGauche + EcartGlyph - o.Gauche;
        if (D::SourisDepartX != 0) dx += EnDocumentX(D::SourisDepartX) - D::PageGauche;
        return {dx, dy};
    }
    return {avant.Gauche + avant.Largeur + EcartGlyph + LargeurEspaceGlyph * D::EspacesGlyph - o.Gauche, dy};
}

// Moves the nodes only. The path and the frame of the object still describe the old place until
// the caller builds them again.
void Deplacer(ObjetDessin& o, QPointF dxy) {
    const float dx = vb::CSng(dxy.x()), dy = vb::CSng(dxy.y());
    for (NoeudChemin& noeud : o.Noeuds)
        for (PointF& p : noeud.Points) {
            p.X += dx;
            p.Y += dy;
        }
}

// The first glyph of a block gives the block a layer of its own, unless the
// page held nothing before it or the block already has one.
void CompterGlyph(int32_t n) {
    if (!vb::IsTrue(D::GlyphSaisi)) {
        if (n > 1 && !vb::IsTrue(D::GlyphCalqueCree)) {
            D::EtatsCalques.push_back(vb::False);
            // Each layer table grows together with EtatsCalques so that their entries stay in
            // step.
            for (std::vector<int32_t>& table : D::TableCalques) table.push_back(0);
        }
        D::GlyphesParLigne.assign(2, 0);
        D::LigneGlyph = 1;
    }
    if (D::GlyphesParLigne.size() < size_t(D::LigneGlyph) + 1) D::GlyphesParLigne.resize(size_t(D::LigneGlyph) + 1, 0);
    ++D::GlyphesParLigne[size_t(D::LigneGlyph)];
}

void EcrireAttributs(ObjetDessin& o, const QString& s, int32_t n) {
    o.EpaisseurBordure = D::EpaisseurBordure;
    o.Opacite = int16_t(D::Opacite);
    o.TypeRemplissage = 0;
    o.ModeTransparence = 0;
    mod_Creation::Couleurs(o);
    // The brush takes the first fill colour, so Couleurs has to run before it.
    o.Brosse = std::make_shared<QBrush>(QColor::fromRgba(uint32_t(o.CouleursRemplissage[0])));
    o.Visible = vb::True;
    o.Verrouille = vb::False;
    o.Nom = s;
    o.Rang = int16_t(n);
}

} // namespace

void DemarrerGlyph() {
    // This index is the border of the block: SelectionnerBloc selects what lies above it.
    D::NombreObjetsAvantGlyphes = DernierObjet();
    D::GlyphSaisi = D::GlyphCalqueCree = vb::False;
    D::EspacesGlyph = 0;
    D::DecalageLigneGlyph = 0;
    D::LigneGlyphVide = vb::True;
    D::LigneGlyph = 0;
    D::GlyphesParLigne.assign(1, 0);
    if (D::ObjetCourant < 0 || D::ObjetCourant > DernierObjet()) return;
    const ObjetDessin& o = D::Objets[size_t(D::ObjetCourant)];
    // ConstruireGlyph stores the typed text in FichierSource, so an object without it has no glyph
    // style to take over.
    if (o.FichierSource.isEmpty()) return;
    // The font is taken over only if it is listed, but the bold, italic and underline settings are
    // taken over in either case.
    if (main_window::PolicesListees().contains(o.PoliceGlyphe)) {
        D::PoliceCourante = o.PoliceGlyphe;
        main_window::SelectionnerPoliceCourante();
    }
    D::GrasCourant = o.GrasGlyphe;
    D::ItaliqueCourant = o.ItaliqueGlyphe;
    D::SouligneCourant = o.SouligneGlyphe;
}

void QuitterGlyph() {
    if (vb::IsTrue(D::CaracteresSpeciauxOuverts)) frm_CarSpe::Decharger();
    // True from two added objects on: with 3 before the block, a last index of 5 shows the tip and
    // 4 does not.
    if (D::NombreObjetsAvantGlyphes + 1 < DernierObjet() && !vb::IsTrue(D::NouveauProjetEnCours) &&
        !vb::IsTrue(D::Preferences.TipFinGlyphMasque))
        frm_TipFinGlyph::AfficherModal(main_window::Fenetre());
    D::GlyphesParLigne.clear();
}

void TerminerGlyph() {
    main_window::ShowRectangleSave();
    busy_cursor::CurseurAttente();
    SelectionnerBloc();
    mod_CombineUnionDisjoint::CombinerSelection();
    mod_Tracer::Redessiner(false);
    mod_Vignette::ActualiserListeCalques();
    DessinerCalques();
    // Saved after the combination, so that the recorded state holds the combined result.
    mod_UndoRedo::SauverEtat(true);
    busy_cursor::CurseurFleche();
}

// Combines the block as TerminerGlyph does, but then prepares a new block one line lower and
// records no undo state itself.
void CombinerGlyphes() {
    SelectionnerBloc();
    mod_CombineUnionDisjoint::CombinerSelection();
    mod_Tracer::Redessiner(false);
    mod_Vignette::ActualiserListeCalques();
    D::GlyphCalqueCree = D::GlyphSaisi = vb::False;
    // Moving the border up to the last object keeps the combined shape out of the next block's
    // selection.
    D::NombreObjetsAvantGlyphes = DernierObjet();
    // The offset is raised and not reset, so the next block begins below this one although its
    // line count starts again.
    D::DecalageLigneGlyph += InterligneGlyph;
    D::EspacesGlyph = 0;
    D::LigneGlyphVide = vb::True;
    D::LigneGlyph = 0;
    D::GlyphesParLigne.assign(1, 0);
    main_window::ShowRectangleSave();
}

// A space makes no object. It is counted until the next glyph, which Placement shifts by that many
// widths.
void AjouterEspaceGlyph() { ++D::EspacesGlyph; }

void PasserLigneGlyph() {
    // A line break before the first glyph does nothing, since there is no line to leave yet.
    if (!vb::IsTrue(D::GlyphSaisi)) return;
    D::DecalageLigneGlyph += InterligneGlyph;
    D::LigneGlyphVide = vb::True;
    // Spaces typed at the end of a line must not push the first glyph of the next one.
    D::EspacesGlyph = 0;
    ++D::LigneGlyph;
    D::GlyphesParLigne.resize(size_t(D::LigneGlyph) + 1, 0);
}

void SupprimerDernierGlyph() {
    if (!vb::IsTrue(D::GlyphSaisi) || D::Occupe) return;
    const int32_t n = DernierObjet();
    // The object at index 0 is never removed here.
    if (n < 1) return;
    D::Occupe = true;
    // The object is handed to DetruireObjet while it is still in the table; pop_back then shortens
    // the table.
    mod_CouperCopierColler::DetruireObjet(D::Objets[size_t(n)], vb::True);
    D::Objets.pop_back();
    D::ObjetCourant = n - 1;
    D::MultiSelection = vb::False;
    mod_Tracer::Redessiner(false);
    ActualiserTableCalques();
    mod_Vignette::ActualiserListeCalques();
    DessinerCalques();
    // Runs once the glyph is gone, and sets the line and offset that the next glyph will use.
    ReculerLigne();
    D::Occupe = false;
}

void ChangerPoliceGlyph() {}

int32_t ConstruireGlyph(const QString& s) {
    const bool gras = vb::IsTrue(D::GrasCourant), italique = vb::IsTrue(D::ItaliqueCourant),
               souligne = vb::IsTrue(D::SouligneCourant);
    // Built at the top left corner of the page; Placement later works out the move from there.
    const glyph_outline::Contour contour = glyph_outline::ContourTexte(
        s, D::PoliceCourante, glyph_outline::Style(gras, italique, souligne), QPointF(D::PageGauche, D::PageHaut));
    // Object indices are 16-bit: a full page takes no glyph.
    const bool dernierLibre = D::Objets.size() > 1 && !vb::IsTrue(D::Objets.back().Utilise);
    // These refusals come before anything is changed, so -1 leaves the page as it was. With 32768
    // objects and the last one in use the glyph is refused; with 32767 it is accepted.
    if (contour.Points.empty() || (!dernierLibre && D::Objets.size() > size_t(std::numeric_limits<int16_t>::max())))
        return -1;
    const int32_t n = object_slots::PrendreEmplacement(D::Objets);
    {
        ObjetDessin& o = D::Objets[size_t(n)];
        o.FichierSource = s;
        o.GrasGlyphe = gras ? vb::True : vb::False;
        o.ItaliqueGlyphe = italique ? vb::True : vb::False;
        o.SouligneGlyphe = souligne ? vb::True : vb::False;
        o.PoliceGlyphe = D::PoliceCourante;
        o.Noeuds = glyph_outline::Segments(contour);
        o.TypeObjet = object_kinds::GenreRectangle;
        o.Utilise = o.Ferme = vb::True;
        o.AvecBordure = D::AvecBordure;
    }
    // Placement reads the frame of the new shape, so path and frame are computed once before the
    // move and again after it.
    mod_CreerPathRegionBorder::CreerPath(int16_t(n));
    object_frames::ReCalculCadres(int16_t(n));
    Deplacer(D::Objets[size_t(n)], Placement(n));
    mod_CreerPathRegionBorder::CreerPath(int16_t(n));
    object_frames::ReCalculCadres(int16_t(n));
    EcrireAttributs(D::Objets[size_t(n)], s, n);
    D::ObjetCourant = n;
    D::DernierObjetCree = n;
    // Must run while GlyphSaisi still tells whether this is the first glyph of the block, and
    // before the layer number is read, because it may add a layer entry.
    CompterGlyph(n);
    // The glyph goes to the last layer, numbered from 1, so 1 is the lowest value given even when
    // the table is empty.
    D::Objets[size_t(n)].Calque = int16_t(std::max<int32_t>(1, Borne(D::EtatsCalques.size())));
    D::EspacesGlyph = 0;
    D::GlyphSaisi = D::GlyphCalqueCree = vb::True;
    D::LigneGlyphVide = vb::False;
    return n;
}

void CreerGlyph(const QString& s) {
    if (D::Occupe) return;
    D::Occupe = true;
    // A block whose glyphs were all deleted starts again in its layer entry.
    const bool reprise = !vb::IsTrue(D::GlyphSaisi) && vb::IsTrue(D::GlyphCalqueCree);
    const int32_t n = ConstruireGlyph(s);
    if (n < 0) {
        // The busy flag must be released on this path too, or later typing and deleting would be
        // ignored.
        D::Occupe = false;
        return;
    }
    // The other objects' regions are as the last pass left them.
    mod_CreerPathRegionBorder::CreerRegionObjet(int16_t(n));
    mod_Tracer::Redessiner(false);
    mod_Commentaires::AfficherCommentaire(0);
    mod_Vignette::ActualiserListeCalques();
    if (reprise) {
        ActualiserTableCalques();
        mod_Vignette::ActualiserListeCalques();
    }
    DessinerCalques();
    D::Occupe = false;
}

} // namespace mod_Glyph
