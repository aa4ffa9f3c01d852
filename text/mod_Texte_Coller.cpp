// The paste of the internal clipboard's runs into a text object. A clipboard
// run whose style equals that of the text it joins is merged into that run;
// any other becomes a run of its own with new fonts, formats and brushes.
// The pasted characters end selected (but in an empty text); the characters
// selected before the paste stay where they were.
#include "text/mod_Texte.h"

#include "document/mod_UndoRedoTexte.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/clipboard.h"

#include <algorithm>
#include <utility>

namespace mod_Texte {

namespace {

namespace D = mod_Declaration;

ObjetDessin* ObjetTexte(int32_t n) {
    ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet || objet->TypeObjet != object_kinds::GenreTexte) return nullptr;
    return objet;
}

int32_t Longueur(const QString& t) { return int32_t(t.size()); }

// Brings the selection's offsets within their runs and the selection into
// text order.
void RamenerSelection(const ObjetDessin& objet) {
    const int32_t dernier = int32_t(objet.Runs.size()) - 1;
    auto borner = [&](int32_t& r, int32_t& p) {
        r = std::clamp(r, 0, dernier);
        p = std::clamp(p, 0, Longueur(objet.Runs[size_t(r)].Texte));
    };
    borner(D::SelRunDebut, D::SelPosDebut);
    borner(D::SelRunFin, D::SelPosFin);
    if (std::make_pair(D::SelRunFin, D::SelPosFin) < std::make_pair(D::SelRunDebut, D::SelPosDebut)) {
        std::swap(D::SelRunDebut, D::SelRunFin);
        std::swap(D::SelPosDebut, D::SelPosFin);
    }
}

void Selectionner(int32_t rd, int32_t pd, int32_t rf, int32_t pf) {
    D::SelRunDebut = rd;
    D::SelPosDebut = pd;
    D::SelRunFin = rf;
    D::SelPosFin = pf;
}

// The run array of one object while clipboard runs go into it.
class Collage {
public:
    Collage(int32_t n, ObjetDessin& objet, const std::vector<RunTexte>& c) : n_(n), runs_(objet.Runs), c_(c) {}

    // Clipboard run k becomes run r, with its own fonts, format and brush.
    void Poser(int32_t k, int32_t r) {
        runs_[size_t(r)] = c_[size_t(k)];
        Construire(r);
    }
    // Runs s to the last move k places on; the k places opened hold copies
    // of run s until something is put there.
    void Ouvrir(int32_t k, int32_t s) {
        const RunTexte copie = runs_[size_t(s)];
        runs_.insert(runs_.begin() + s, size_t(k), copie);
    }
    // Run r, the copy of the split run that the opening moved there, gets
    // its text and objects of its own.
    void Scinder(int32_t r, const QString& texte) {
        runs_[size_t(r)].Texte = texte;
        Construire(r);
    }
    void Ajouter(int32_t k) {
        runs_.emplace_back();
        Poser(k, int32_t(runs_.size()) - 1);
    }
    QString& Texte(int32_t r) { return runs_[size_t(r)].Texte; }
    const QString& TexteC(int32_t k) const { return c_[size_t(k)].Texte; }
    bool Meme(int32_t r, int32_t k) const { return ComparerStylesRuns(runs_[size_t(r)], c_[size_t(k)]); }

private:
    void Construire(int32_t r) {
        RunTexte& run = runs_[size_t(r)];
        run.Police.reset();
        run.Format.reset();
        run.Brosse.reset();
        D::OperationTexte = 8;
        CreerPolicesTexte(n_, r, false);
    }
    int32_t n_;
    std::vector<RunTexte>& runs_;
    const std::vector<RunTexte>& c_;
};

void CollerFinTexte(Collage& c, int32_t u, int32_t nc, int32_t s) {
    if (!c.Meme(s, 0)) {
        for (int32_t i = 0; i <= nc; ++i) c.Ajouter(i);
        Selectionner(u + 1, 0, u + nc + 1, Longueur(c.TexteC(nc)));
        return;
    }
    const int32_t avant = Longueur(c.Texte(u));
    c.Texte(u) += c.TexteC(0);
    for (int32_t k = 1; k <= nc; ++k) c.Ajouter(k);
    Selectionner(u, avant, u + nc, Longueur(c.Texte(u + nc)));
}

void CollerDebutRun(Collage& c, int32_t nc, int32_t s) {
    const bool p = s > 0 && c.Meme(s - 1, 0);
    const bool q = c.Meme(s, nc);
    const int32_t fin = Longueur(c.TexteC(nc));
    if (p) {
        const int32_t l = Longueur(c.Texte(s - 1));
        if (nc == 0) {
            c.Texte(s - 1) += c.TexteC(0);
            Selectionner(s - 1, l, s - 1, l + fin);
        } else if (!q) {
            c.Ouvrir(nc, s);
            c.Texte(s - 1) += c.TexteC(0);
            for (int32_t i = 0; i <= nc - 1; ++i) c.Poser(i + 1, s + i);
            Selectionner(s - 1, l, s - 1 + nc, fin);
        } else {
            if (nc >= 2) c.Ouvrir(nc - 1, s);
            c.Texte(s + nc - 1) = c.TexteC(nc) + c.Texte(s + nc - 1);
            c.Texte(s - 1) += c.TexteC(0);
            for (int32_t i = 0; i <= nc - 2; ++i) c.Poser(i + 1, s + i);
            Selectionner(s - 1, l, s + nc - 1, fin);
        }
    } else if (q) {
        if (nc >= 1) c.Ouvrir(nc, s);
        c.Texte(s + nc) = c.TexteC(nc) + c.Texte(s + nc);
        for (int32_t i = 0; i <= nc - 1; ++i) c.Poser(i, s + i);
        Selectionner(s, 0, s + nc, fin);
    } else {
        c.Ouvrir(nc + 1, s);
        for (int32_t i = 0; i <= nc; ++i) c.Poser(i, s + i);
        Selectionner(s, 0, s + nc, fin);
    }
}

void CollerDansRun(Collage& c, int32_t nc, int32_t s, int32_t o) {
    const bool a = c.Meme(s, 0), b = c.Meme(s, nc);
    const QString h = c.Texte(s).left(o), t = c.Texte(s).mid(o);
    const int32_t lh = Longueur(h), fin = Longueur(c.TexteC(nc));
    if (a && b && nc == 0) {
        c.Texte(s) = h + c.TexteC(0) + t;
        Selectionner(s, lh, s, lh + fin);
    } else if (a && b) {
        c.Ouvrir(nc, s);
        c.Scinder(s + nc, c.TexteC(nc) + t);
        c.Texte(s) = h + c.TexteC(0);
        for (int32_t i = 0; i <= nc - 2; ++i) c.Poser(i + 1, s + 1 + i);
        Selectionner(s, lh, s + nc, fin);
    } else if (a) {
        c.Ouvrir(nc + 1, s);
        c.Scinder(s + nc + 1, t);
        c.Texte(s) = h + c.TexteC(0);
        for (int32_t i = 0; i <= nc - 1; ++i) c.Poser(i + 1, s + 1 + i);
        Selectionner(s, lh, s + nc, fin);
    } else if (b) {
        c.Ouvrir(nc + 1, s);
        c.Scinder(s + nc + 1, c.TexteC(nc) + t);
        c.Texte(s) = h;
        for (int32_t i = 0; i <= nc - 1; ++i) c.Poser(i, s + 1 + i);
        Selectionner(s + 1, 0, s + nc + 1, fin);
    } else {
        c.Ouvrir(nc + 2, s);
        c.Scinder(s + nc + 2, t);
        c.Texte(s) = h;
        for (int32_t i = 0; i <= nc; ++i) c.Poser(i, s + 1 + i);
        Selectionner(s + 1, 0, s + nc + 1, fin);
    }
}

void Finir(int32_t n, ObjetDessin& objet) {
    SupprimerPremierRunVide(n);
    // An empty clipboard run removed at the end of the pasted range leaves
    // the selection end one run too far.
    const int32_t dernier = int32_t(objet.Runs.size()) - 1;
    if (D::SelRunFin > dernier) Selectionner(std::min(D::SelRunDebut, dernier), D::SelPosDebut, dernier,
                                             Longueur(objet.Runs.back().Texte));
    RamenerSelection(objet);
    CalculerPositionsRuns(n);
    MettreEnPageTexte(n);
    CalculerRegionsCaracteres(n);
    mod_UndoRedoTexte::SauverEtat();
}

} // namespace

void CollerTexte(int32_t index, bool runsInternesTels) {
    // Without a text to paste into, the clipboard is not read: its reading
    // tells of the characters it cannot keep, for a paste that then happens.
    ObjetDessin* objet = ObjetTexte(index);
    if (!objet) return;
    if (!runsInternesTels && clipboard::ATexteRiche()) ConvertirRTFEnRuns();
    auto& presse = D::PressePapierTexte;
    if (!runsInternesTels && (presse.empty() || presse[0].Texte.isEmpty())) {
        InsererTexteBrut(index);
        return;
    }
    // A selection naming a run the object lacks pastes nothing.
    const int32_t nb = int32_t(objet->Runs.size());
    auto existe = [nb](int32_t r) { return r >= 0 && r < nb; };
    if (presse.empty() || !existe(D::SelRunDebut) || !existe(D::SelRunFin)) return;
    for (RunTexte& run : presse) run.Texte.remove(QChar(u'\t'));
    RamenerSelection(*objet);
    const int32_t u = int32_t(objet->Runs.size()) - 1, nc = int32_t(presse.size()) - 1;
    const int32_t s = D::SelRunDebut, o = D::SelPosDebut;
    Collage c(index, *objet, presse);
    if (u == 0 && objet->Runs[0].Longueur == 0) {
        objet->Runs.clear();
        for (int32_t k = 0; k <= nc; ++k) c.Ajouter(k);
    } else if (D::SelRunFin == u && D::SelPosFin == Longueur(objet->Runs[size_t(u)].Texte)) {
        CollerFinTexte(c, u, nc, s);
    } else if (o == 0) {
        CollerDebutRun(c, nc, s);
    } else {
        CollerDansRun(c, nc, s, o);
    }
    Finir(index, *objet);
}

} // namespace mod_Texte
