// Selected text dragged and released: the characters leave their runs, and
// the internal clipboard's paste puts them at the drop point, in another
// text, or in a new frame made at the pointer.
#include "text/mod_Texte.h"

#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/mod_Creation.h"
#include "document/mod_UndoRedo.h"
#include "document/mod_UndoRedoTexte.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "text/run_handles.h"

#include <algorithm>

namespace mod_Texte {

namespace D = mod_Declaration;

namespace {

ObjetDessin* Texte(int32_t n) {
    ObjetDessin* o = page_objects::ObjetDeLaPage(n);
    return o && o->TypeObjet == object_kinds::GenreTexte && !o->Runs.empty() ? o : nullptr;
}

int32_t Longueur(const ObjetDessin& o, int32_t r) { return int32_t(o.Runs[size_t(r)].Texte.size()); }

// The selection names characters of the object, in text order.
bool SelectionValide(const ObjetDessin& o) {
    const int32_t n = int32_t(o.Runs.size());
    const int32_t a = D::SelRunDebut, b = D::SelRunFin, s = D::SelPosDebut, e = D::SelPosFin;
    if (a < 0 || b >= n || a > b || s < 0 || e < 0 || s > Longueur(o, a) || e > Longueur(o, b)) return false;
    return a < b || s < e;
}

// Frees runs premier to dernier and takes them out of the array.
void Enlever(ObjetDessin& o, int32_t premier, int32_t dernier) {
    if (dernier < premier) return;
    for (int32_t i = premier; i <= dernier; ++i) run_handles::Liberer(o.Runs[size_t(i)]);
    o.Runs.erase(o.Runs.begin() + premier, o.Runs.begin() + dernier + 1);
}

// The cut's edit of the runs: what it removed and the seam it leaves (the
// left run of two that may join, -1 for none). The drop point follows.
struct Coupe {
    int32_t retires = 0;
    int32_t couture = -1;
};

Coupe CouperDansRun(ObjetDessin& o, int32_t& d, int32_t& p) {
    const int32_t r = D::SelRunDebut, s = D::SelPosDebut, e = D::SelPosFin;
    const int32_t n = int32_t(o.Runs.size()) - 1;
    QString& t = o.Runs[size_t(r)].Texte;
    Coupe c;
    if (s == 0 && e == int32_t(t.size())) {
        if (n == 0) {
            t.clear();
            run_handles::Liberer(o.Runs[0]);
            return c;
        }
        Enlever(o, r, r);
        c.retires = 1;
        if (r > 0 && r <= n - 1) c.couture = r - 1;
        if (d > r) d -= 1;
        return c;
    }
    if (d == r && p > e && !(s > 0 && e == int32_t(t.size()))) p -= e - s;
    t.remove(s, e - s);
    return c;
}

Coupe CouperSurRuns(ObjetDessin& o, int32_t& d, int32_t& p) {
    const int32_t a = D::SelRunDebut, b = D::SelRunFin, s = D::SelPosDebut, e = D::SelPosFin;
    const int32_t n = int32_t(o.Runs.size()) - 1;
    const bool finRun = e == Longueur(o, b);
    Coupe c;
    if (s == 0 && finRun) {
        c.retires = b - a + 1;
        if (c.retires > n) {
            // Every run goes: the first keeps its format, without text or handles.
            run_handles::Liberer(o.Runs[0]);
            Enlever(o, 1, n);
            o.Runs[0].Texte.clear();
            return c;
        }
        Enlever(o, a, b);
        if (a > 0 && a <= n - c.retires) c.couture = a - 1;
        if (d > b) d -= c.retires;
        return c;
    }
    if (s == 0) {
        o.Runs[size_t(b)].Texte.remove(0, e);
        if (d == b && p > e) p -= e;
        Enlever(o, a, b - 1);
        c.retires = b - a;
        if (a > 0 && a <= n - c.retires) c.couture = a - 1;
        if (d >= b) d -= c.retires;
        return c;
    }
    if (finRun) {
        o.Runs[size_t(a)].Texte.truncate(s);
        Enlever(o, a + 1, b);
        c.retires = b - a;
        if (a < n - c.retires) c.couture = a;
        if (d > b) d -= c.retires;
        return c;
    }
    o.Runs[size_t(a)].Texte.truncate(s);
    o.Runs[size_t(b)].Texte.remove(0, e);
    if (d == b && p > e) p -= e;
    Enlever(o, a + 1, b - 1);
    c.retires = b - a - 1;
    if (d >= b) d -= c.retires;
    return c;
}

// Joins the seam's two runs when their styles agree; the drop point in the
// right one moves into the left one.
void Joindre(ObjetDessin& o, int32_t g, int32_t& d, int32_t& p) {
    if (g < 0 || size_t(g) + 1 >= o.Runs.size()) return;
    if (!ComparerStylesRuns(o.Runs[size_t(g)], o.Runs[size_t(g) + 1])) return;
    const int32_t joint = Longueur(o, g);
    o.Runs[size_t(g)].Texte += o.Runs[size_t(g) + 1].Texte;
    Enlever(o, g + 1, g + 1);
    if (d == g + 1) {
        d = g;
        p += joint;
    } else if (d > g + 1) {
        d -= 1;
    }
}

// The caret on an existing run and offset; the end of a run that is not
// the last is the start of the next one.
void PoserCaretNormalise(const ObjetDessin& o, int32_t d, int32_t p) {
    const int32_t n = int32_t(o.Runs.size()) - 1;
    d = std::clamp(d, 0, n);
    p = std::clamp(p, 0, Longueur(o, d));
    if (p == Longueur(o, d) && d < n) {
        ++d;
        p = 0;
    }
    D::SelRunDebut = D::SelRunFin = d;
    D::SelPosDebut = D::SelPosFin = p;
}

void ConstruireCache() { main_window::Appeler(main_window::Services().ConstruireCache, "mod_CacheTexte::ConstruireCache"); }

void ReMettreEnPage(int32_t n) {
    CalculerPositionsRuns(n);
    MettreEnPageTexte(n);
    CalculerRegionsCaracteres(n);
}

void InstantaneTexte(int32_t n) {
    const int32_t courant = D::ObjetCourant;
    D::ObjetCourant = n;
    mod_UndoRedoTexte::SauverEtat();
    D::ObjetCourant = courant;
}

// The selection leaves the source, which is laid out again without it.
void SortirDeLaSource(int32_t s) {
    CopierSelectionGlissee(s);
    RetirerSelectionGlissee(s);
    SupprimerPremierRunVide(s);
    ReMettreEnPage(s);
}

void DeposerDansLeTexte(int32_t t) {
    mod_UndoRedoTexte::SauverEtat();
    CopierSelectionGlissee(t);
    RetirerSelectionGlissee(t);
    CollerTexte(t, true);
}

void DeposerDansUnAutre(int32_t s, int32_t t) {
    InstantaneTexte(s);
    D::ObjetCourant = t;
    SortirDeLaSource(s);
    const ObjetDessin& cible = *Texte(t);
    const int32_t d = std::clamp(D::DepotRunFin, 0, int32_t(cible.Runs.size()) - 1);
    const int32_t p = std::clamp(D::DepotPosFin, 0, Longueur(cible, d));
    D::SelRunDebut = D::SelRunFin = d;
    D::SelPosDebut = D::SelPosFin = p;
    ConstruireCache();
    mod_UndoRedoTexte::SauverEtat();
    CollerTexte(t, true);
}

// Over empty canvas: the size and the room are checked before anything
// moves, and the frame is made before the text leaves the source.
void DeposerSurLeCanevas(int32_t s) {
    const QRectF r = MesurerSelectionTexte(s);
    if (r.height() <= 0 || vb::CLng(r.width()) == 0 || vb::CLng(r.height()) == 0) return;
    if (!mod_Creation::PlaceObjetLibre()) {
        vb::MsgBox(captions_propres::Texte(captions_propres::PagePleineTexte), vb::vbExclamation);
        return;
    }
    InstantaneTexte(s);
    const int32_t n = CreerTexteDepose(r);
    if (n == 0) return;
    SortirDeLaSource(s);
    D::SelRunDebut = D::SelPosDebut = D::SelRunFin = D::SelPosFin = 0;
    ConstruireCache();
    CollerTexte(n, true);
    // A new object: the document undo keeps it with the text it received.
    mod_UndoRedo::SauverEtat(true);
}

} // namespace

void RetirerSelectionGlissee(int32_t index) {
    ObjetDessin* o = Texte(index);
    if (!o || !SelectionValide(*o)) return;
    int32_t d = D::DepotRunFin, p = D::DepotPosFin;
    const Coupe c = D::SelRunDebut == D::SelRunFin ? CouperDansRun(*o, d, p) : CouperSurRuns(*o, d, p);
    Joindre(*o, c.couture, d, p);
    PoserCaretNormalise(*o, d, p);
}

int32_t CreerTexteDepose(const QRectF& taille) {
    const int32_t x = int32_t(vb::Int((double(D::SourisX) - D::DecalageX) / D::Zoom));
    const int32_t y = int32_t(vb::Int((double(D::SourisY) - D::DecalageY) / D::Zoom));
    const int32_t w = vb::CLng(taille.width()), h = vb::CLng(taille.height());
    if (w == 0 || h == 0) return 0;
    const int32_t n = mod_Creation::PoserCadreTexte(x, y, w, h);
    if (n < 0) return 0;
    D::ObjetCourant = n;
    return n;
}

void CopierSelectionGlissee(int32_t index) {
    const ObjetDessin* o = Texte(index);
    if (!o || !SelectionValide(*o)) return;
    const int32_t a = D::SelRunDebut, b = D::SelRunFin, s = D::SelPosDebut, e = D::SelPosFin;
    std::vector<RunTexte> copies(o->Runs.begin() + a, o->Runs.begin() + b + 1);
    if (a == b) {
        copies[0].Texte = copies[0].Texte.mid(s, e - s);
    } else {
        copies.front().Texte = copies.front().Texte.mid(s);
        copies.back().Texte.truncate(e);
    }
    for (RunTexte& run : copies) run_handles::Liberer(run);
    D::PressePapierTexte = std::move(copies);
}

QRectF MesurerSelectionTexte(int32_t index) {
    const ObjetDessin* o = Texte(index);
    if (!o || !SelectionValide(*o)) return {};
    const int32_t dernier = int32_t(o->RegionsCaracteres.size()) - 1;
    const int32_t a = std::max(o->Runs[size_t(D::SelRunDebut)].Debut + D::SelPosDebut, 0);
    const int32_t b = std::min(o->Runs[size_t(D::SelRunFin)].Debut + D::SelPosFin, dernier);
    float haut = 1000000.0F, bas = -1000000.0F;
    for (int32_t i = a; i <= b; ++i) {
        const QRectF boite = BoiteCaractere(*o, i);
        if (boite.height() <= 0) continue;
        haut = std::min(haut, float(boite.top()));
        bas = std::max(bas, float(boite.top() + boite.height()));
    }
    return QRectF(0, 0, o->Largeur, double(bas) - double(haut));
}

void DeposerSelectionTexte(int32_t& objet) {
    const int32_t s = D::ObjetTexteDeplace, t = objet;
    const ObjetDessin* source = Texte(s);
    if (!source || !SelectionValide(*source)) return;
    if (t == s) DeposerDansLeTexte(t);
    else if (Texte(t)) DeposerDansUnAutre(s, t);
    else if (t == 0) DeposerSurLeCanevas(s);
}

} // namespace mod_Texte
