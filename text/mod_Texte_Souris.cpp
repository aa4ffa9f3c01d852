// The press, drag steps and release of the text tool on the text being
// edited. The hover test (canvas/input/hit_tests_text.cpp) has left what lies
// under the pointer in TypePoignee, IndexSurvol and CaractereSurvol before the
// press; the canvas mouse handlers call in here and redraw after each step.
#include "text/mod_Texte_Souris.h"
#include "text/mod_Texte.h"

#include "canvas/input/hit_tests.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/command_ids.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Creation.h"
#include "document/mod_Transformation.h"
#include "document/mod_UndoRedoTexte.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_region.h"
#include "platform/not_built.h"
#include "platform/vb_numbers.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <cmath>

namespace mod_Texte {

namespace D = mod_Declaration;
using namespace tool_modes;
using namespace souris_detail;

namespace {

ObjetDessin* Courant() { return page_objects::ObjetAt(D::ObjetCourant); }
bool EstTexte(const ObjetDessin* o) { return o && o->TypeObjet == object_kinds::GenreTexte; }

// pos is read as well as written: its old value goes into TrouverRunCaractere as the starting
// offset, so it must be set before the call.
void Position(int32_t n, int32_t p, int32_t& run, int32_t& pos) {
    int32_t decalage = pos;
    run = TrouverRunCaractere(n, p, decalage);
    pos = decalage;
}

void ConstruireCache() { main_window::Appeler(main_window::Services().ConstruireCache, "mod_CacheTexte::ConstruireCache"); }

// The press falls on the selection: ends compared as stored, both offset
// bounds inclusive, so the character just after the moving end counts.
bool DansSelection(int32_t r, int32_t o) {
    // With a selection from run 2, offset 3, to run 4, offset 5, all of run 3 is inside, offset 5
    // of run 4 still counts, and offset 2 of run 2 does not.
    const int32_t rd = D::SelRunDebut, rf = D::SelRunFin, pd = D::SelPosDebut, pf = D::SelPosFin;
    if (rd < r && r < rf) return true;
    if (rd == rf) return r == rd && pd <= o && o <= pf;
    return (r == rf && o <= pf) || (r == rd && o >= pd);
}

bool SelectionVide() { return D::SelRunDebut == D::SelRunFin && D::SelPosDebut == D::SelPosFin; }

// The drop pair starts as a copy of the selection, and the drag then moves the copy, so the
// selected text stays marked in its place. SelectionTexteEnCours is what sends the later drag
// steps to PlacerFinDepot.
void CommencerDeplacement() {
    D::SelectionTexteEnCours = vb::True;
    D::DepotRunDebut = D::SelRunDebut;
    D::DepotRunFin = D::SelRunFin;
    D::DepotPosDebut = D::SelPosDebut;
    D::DepotPosFin = D::SelPosFin;
    D::ObjetTexteDeplace = D::ObjetCourant;
    hit_tests::AppliquerCurseur(hit_tests::Curseur::GlisserTexte);
}

// Step 1 of the press: the grabbed frame's object, or the text under the point.
void ChoisirTexte(float x, float y) {
    const int32_t t = D::TypePoignee;
    if (t == PoigneeCadreTexte || t == PoigneeLargeur || t == PoigneeHauteur) {
        // The character regions are rebuilt only when the grabbed frame belongs to another text,
        // because those of the current one are already in use.
        if (D::IndexSurvol != D::ObjetCourant) {
            D::ObjetCourant = int16_t(D::IndexSurvol);
            CalculerRegionsCaracteres(D::ObjetCourant);
        }
        return;
    }
    hit_tests::CourbeSelectedDownTexte(x, y);
}

// Press on a character: starts a move of the selection, or places the caret
// before or after the character. False when a move started.
bool AppuiCaractere(const ObjetDessin& objet, float x, float y) {
    D::ClicTexteTableau = vb::True;
    const int32_t c = D::CaractereSurvol;
    const QPointF p = PointMiseEnPage(objet, x, y);
    const QRectF boite = BoiteCaractere(objet, c);
    // The stored selection belongs to the text that was current before the press, so it is tested
    // only when the press stays in that text.
    if (!SelectionVide() && D::ObjetCourantSauve == D::ObjetCourant) {
        int32_t o = 0;
        const int32_t r = TrouverRunCaractere(D::ObjetCourant, c, o);
        if (DansSelection(r, o)) {
            CommencerDeplacement();
            return false;
        }
    }
    // The half of the box decides the side. For a box from x = 10 to 20, a press at 12 or exactly
    // 15 puts the caret before the character, and one at 17 puts it after.
    const int32_t pos = MilieuAGauche(boite, float(p.x())) ? c : c + 1;
    Position(D::ObjetCourant, pos, D::SelRunFin, D::SelPosFin);
    // The anchor is copied from the moving end, which leaves an empty selection for the next drag
    // steps to extend.
    D::SelRunDebut = D::SelRunFin;
    D::SelPosDebut = D::SelPosFin;
    return true;
}

// A press that made another text current: the text undo store holds no state
// of its untouched text (choosing the tool takes one only of the text current
// then), so without this its first edit would have nothing to undo to.
void SauverTexteAtteint(bool autreTexte) {
    if (autreTexte && EstTexte(Courant())) mod_UndoRedoTexte::SauverEtat();
}

void FinAppui(const ObjetDessin& objet) {
    const int32_t n = DernierePosition(objet);
    const int32_t p = CalculerPositionInsertion(D::ObjetCourant);
    // After the last character the caret has no entry of its own in the line table, so the
    // character before it is used. With n = 20 and a last line starting at 10, p = 21 reads entry
    // 20 and gives column 11. If the entry is still out of range, the column keeps its old value.
    const int32_t ligne = p <= n ? p : p - 1;
    if (ligne >= 0 && size_t(ligne) < D::DebutLigneCaractere.size())
        D::ColonneInsertion = p - D::DebutLigneCaractere[size_t(ligne)];
    D::CurseurTexteVisible = vb::True;
    main_window::Redessiner(false);
}

} // namespace

// The text must be chosen first, since everything after it works on ObjetCourant. Comparing that
// with ObjetCourantSauve tells whether the press changed text, which decides the cache rebuild,
// the reset of EtatGuillemets and the undo state.
void CliquerTexte(float x, float y) {
    ChoisirTexte(x, y);
    const bool autreTexte = D::ObjetCourantSauve != D::ObjetCourant;
    if (autreTexte) {
        ConstruireCache();
        D::EtatGuillemets.fill(vb::False);
    }
    ObjetDessin* objet = Courant();
    if (!objet) {
        main_window::Redessiner(true);
        D::Occupe = false;
        return;
    }
    // A text with nothing in its first run has no character to place a caret by, so the press ends
    // here, after the undo state of a newly reached text is taken.
    if (objet->Runs.empty() || objet->Runs[0].Texte.isEmpty()) {
        SauverTexteAtteint(autreTexte);
        D::Occupe = false;
        return;
    }
    const int32_t t = D::TypePoignee;
    const bool texte = EstTexte(objet);
    if (texte && t == PoigneeCaractere) {
        // When a move starts, the caret must stay as it is and the common ending is skipped. No
        // undo state is missed by this, because a move starts only in the text that was already
        // current.
        if (!AppuiCaractere(*objet, x, y)) return;
    } else if (texte && t == PoigneeObjet) {
        PlacerInsertionHorsCaracteres(D::ObjetCourant, DernierePosition(*objet), x, y);
        D::ClicTexteTableau = vb::True;
        // The moving end joins the anchor even when the call above left the caret unchanged, so an
        // old selection does not survive the press.
        D::SelRunFin = D::SelRunDebut;
        D::SelPosFin = D::SelPosDebut;
    } else if (t == PoigneeCadreTexte4) {
        // False means that a split has already redrawn, or that there is nothing to do, so the
        // common ending is left out.
        if (!CliquerRetraitTexte()) return;
    } else {
        const int32_t m = int32_t(objet->Runs.size()) - 1;
        // The selection may come from a text with more runs. If it names run 4 and this text has
        // two runs, m is 1 and both ends go back to the start.
        if (D::SelRunDebut > m || D::SelRunFin > m) D::SelRunDebut = D::SelRunFin = D::SelPosDebut = D::SelPosFin = 0;
    }
    // Taken once the caret is placed, so that undo puts it back in this text
    // and not where it stood in the text left.
    SauverTexteAtteint(autreTexte);
    FinAppui(*objet);
}

// ---- Drag ----

namespace {

// Moves only the end of the selection; the anchor set by the press is never written. A pointer
// over a character goes by the half of its box, any other by the line geometry.
void GlisserFinSelection(float x, float y) {
    const ObjetDessin* objet = Courant();
    if (!objet) return;
    const int32_t n = DernierePosition(*objet);
    int32_t h = RegionSousPointeur(*objet, n, PointDocumentSouris(x, y));
    if (h < 0 && n > 0) {
        // The record holds references, so the call writes straight into the current selection.
        SelectionRef sel{D::SelRunDebut, D::SelRunFin, D::SelPosDebut, D::SelPosFin};
        PlacerFinSelectionHorsCaracteres(D::ObjetCourant, n, x, y, sel);
    } else {
        // Reached with no region hit only when n is 0, where the single position 0 is taken.
        if (h < 0) h = 0;
        const QPointF p = PointMiseEnPage(*objet, x, y);
        const int32_t pos = MilieuAGauche(BoiteCaractere(*objet, h), float(p.x())) ? h : h + 1;
        Position(D::ObjetCourant, pos, D::SelRunFin, D::SelPosFin);
    }
    // Offset 0 of a later run and the end of the run before are the same place in the text; the
    // end is always stored in the second form.
    RamenerFinDeRun(D::ObjetCourant, D::SelRunFin, D::SelPosFin);
}

} // namespace

void GlisserSelectionTexte(float& x, float& y) {
    // Tested before the handle type, because a move of selected text begins on a character and
    // TypePoignee alone would extend the selection instead.
    if (vb::IsTrue(D::SelectionTexteEnCours)) {
        PlacerFinDepot(x, y);
        return;
    }
    const ObjetDessin* objet = Courant();
    switch (D::TypePoignee) {
    case PoigneeObjet:
        if (EstTexte(objet)) GlisserFinSelection(x, y);
        return;
    case PoigneeCaractere: GlisserFinSelection(x, y); return;
    case PoigneeCadreTexte: DeplacerObjetTexte(x, y); return;
    case PoigneeCadreTexte4:
        // The same condition as at the press: a text whose first run is empty has no indent to
        // drag.
        if (objet && !objet->Runs.empty() && !objet->Runs[0].Texte.isEmpty()) GlisserRetraitTexte(x, y);
        return;
    default: return;
    }
}

void DeplacerObjetTexte(float& x, float& y) {
    x = D::SourisX;
    y = D::SourisY;
    const int32_t k = D::IndexSurvol;
    if (k < 0 || size_t(k) >= D::Objets.size()) return;
    // Pixels become document units through the zoom: 30 pixels at a zoom of 2 move the object by
    // 15.
    const float dx = (x - float(D::SourisPixelX)) / D::Zoom;
    const float dy = (y - float(D::SourisPixelY)) / D::Zoom;
    mod_Transformation::TransformerObjetSimple(int16_t(k), QTransform::fromTranslate(dx, dy), vb::False);
}

void GlisserRetraitTexte(float x, float y) {
    ObjetDessin* objet = Courant();
    if (!EstTexte(objet)) return;
    // Both pointer positions are taken back through the object's matrix, so in a rotated text the
    // marker follows the frame's own x axis and not the screen's.
    const QTransform inverse = InverseMatrice(*objet);
    const QTransform matrice = objet->Matrice ? *objet->Matrice : QTransform();
    const QPointF a = inverse.map(QPointF(float(D::SourisPixelX) / D::Zoom, float(D::SourisPixelY) / D::Zoom));
    const QPointF b = inverse.map(QPointF(x / D::Zoom, y / D::Zoom));
    const float d = float(b.x()) - float(a.x());
    QPointF m = inverse.map(QPointF(objet->PointPoignee3.X, objet->PointPoignee3.Y));
    const QPointF l = inverse.map(QPointF(objet->PointsCadre[0].X, objet->PointsCadre[0].Y));
    // The step is added to the marker's stored place, which is written back below, so SourisPixelX
    // must move on between steps or the same distance would count twice. With the frame's left at
    // 100 and the marker at 120, a step of 5 gives an indent of 25.
    m.setX(float(m.x()) + d);
    AppliquerRetraitSelection(float(m.x()) - float(l.x()));
    const QPointF md = matrice.map(m);
    objet->PointPoignee3 = {float(md.x()), float(md.y())};
    if (objet->RegionPoignee3) {
        // The region is copied before it is changed, so any other holder of the old one is not
        // altered.
        auto region = std::make_shared<qb::GdipRegion>(*objet->RegionPoignee3);
        // Qt applies the left factor first: into the frame's axes, along x by d, then back to the
        // document.
        region->Transform(inverse * QTransform::fromTranslate(d, 0) * matrice);
        objet->RegionPoignee3 = std::move(region);
    }
}

void DeplacerCadreTexte(float x, float y) {
    ObjetDessin* objet = Courant();
    if (!EstTexte(objet) || objet->Noeuds.size() < 4) return;
    const QTransform inverse = InverseMatrice(*objet);
    const QTransform matrice = objet->Matrice ? *objet->Matrice : QTransform();
    const QPointF a = inverse.map(QPointF(float(D::SourisPixelX) / D::Zoom, float(D::SourisPixelY) / D::Zoom));
    const QPointF b = inverse.map(QPointF(x / D::Zoom, y / D::Zoom));
    const QPointF p = PointMiseEnPage(*objet, x, y);
    const QPointF d = b - a;
    // The corners are worked on as local copies in the frame's own axes. The nodes are written
    // only after the tests below, so a refused step leaves the frame untouched.
    std::array<QPointF, 4> coin;
    for (size_t k = 0; k < 4; ++k) {
        const PointF& c = objet->Noeuds[k].Debut();
        coin[k] = inverse.map(QPointF(c.X, c.Y));
    }
    if (float(p.x()) < float(coin[0].x())) return;
    if (D::TypePoignee == PoigneeLargeur) {
        coin[1].setX(float(coin[1].x()) + float(d.x()));
        // Corner 2 takes corner 1's x instead of adding the step itself, which keeps the right
        // edge straight.
        coin[2].setX(coin[1].x());
        // A right edge closer than 10 units to the left one is refused: a width of 12 and a step
        // of -3 would give 9, so the frame keeps its 12.
        if (float(coin[1].x()) - float(coin[0].x()) < 10.0F) return;
    } else if (D::TypePoignee == PoigneeHauteur) {
        coin[2].setY(float(coin[2].y()) + float(d.y()));
        coin[3].setY(float(coin[3].y()) + float(d.y()));
    } else {
        return;
    }
    auto versDocument = [&](const QPointF& q) {
        const QPointF r = matrice.map(q);
        return PointF{float(r.x()), float(r.y())};
    };
    const PointF c1 = versDocument(coin[1]), c2 = versDocument(coin[2]), c3 = versDocument(coin[3]);
    auto& s = objet->Noeuds;
    // Side k runs from corner k to the next one as four curve points, doubled at each end so that
    // it stays straight. Each moved corner is written both where one side ends and where the next
    // begins; corner 0 is fixed, so its points are left alone.
    s[0].Points[2] = s[0].Points[3] = c1;
    s[1].Points[0] = s[1].Points[1] = c1;
    s[1].Points[2] = s[1].Points[3] = c2;
    s[2].Points[0] = s[2].Points[1] = c2;
    s[2].Points[2] = s[2].Points[3] = c3;
    s[3].Points[0] = s[3].Points[1] = c3;
    mod_CreerPathRegionBorder::CreerPath(D::ObjetCourant);
    // The text flows into the new frame, never stretched with it.
    const vb::Bool16 deformer = D::DeformerTexte;
    D::DeformerTexte = vb::False;
    // The identity matrix moves nothing; the call is made for the text to take up the new frame.
    mod_Transformation::TransformerTexte(D::ObjetCourant, QTransform(), vb::True);
    // The setting is put back because it is shared state that outlives this step.
    D::DeformerTexte = deformer;
}

} // namespace mod_Texte
