// The left indent of the selected text, set by the drag of the indent
// marker: the selection takes whole runs of its own, which carry the
// indent; at the release, the lone paragraph marks and empty runs the splits
// left are tidied away.
#include "text/mod_Texte.h"

#include "core/state_resources.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "text/run_handles.h"

#include <algorithm>

namespace mod_Texte {

namespace D = mod_Declaration;

namespace {

const QChar Marque(0x00A4);

ObjetDessin* TexteCourant() {
    ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    return o && o->TypeObjet == object_kinds::GenreTexte && !o->Runs.empty() ? o : nullptr;
}

int32_t Longueur(const ObjetDessin& o, int32_t r) { return int32_t(o.Runs[size_t(r)].Texte.size()); }

// Run r gets handles of its own, built from its attributes unchanged.
void NouvellesPoignees(int32_t n, ObjetDessin& o, int32_t r) {
    run_handles::Liberer(o.Runs[size_t(r)]);
    CreerPolicesTexte(n, r, false);
}

// Run r divided at offset k into two runs of its format; the part named by
// `neufs` (r or r + 1) gets new handles, the other keeps the run's.
void Scinder(int32_t n, ObjetDessin& o, int32_t r, int32_t k, int32_t neufs) {
    RunTexte copie = o.Runs[size_t(r)];
    copie.Texte = copie.Texte.mid(k);
    o.Runs[size_t(r)].Texte.truncate(k);
    o.Runs.insert(o.Runs.begin() + r + 1, std::move(copie));
    NouvellesPoignees(n, o, neufs);
}

// The selection in text order and inside the runs (the characters never
// change for a selection that came in reversed or out of range).
void OrdonnerEtBorner(const ObjetDessin& o) {
    const int32_t dernier = int32_t(o.Runs.size()) - 1;
    auto borner = [&](int32_t& r, int32_t& p) {
        r = std::clamp(r, 0, dernier);
        p = std::clamp(p, 0, Longueur(o, r));
    };
    borner(D::SelRunDebut, D::SelPosDebut);
    borner(D::SelRunFin, D::SelPosFin);
    if (D::SelRunFin < D::SelRunDebut || (D::SelRunFin == D::SelRunDebut && D::SelPosFin < D::SelPosDebut)) {
        std::swap(D::SelRunDebut, D::SelRunFin);
        std::swap(D::SelPosDebut, D::SelPosFin);
    }
}

void Selectionner(int32_t ra, int32_t pa, int32_t rb, int32_t pb) {
    D::SelRunDebut = ra;
    D::SelPosDebut = pa;
    D::SelRunFin = rb;
    D::SelPosFin = pb;
}

// Inside one run: the run itself, or the part of it that a split makes.
void RetraitDansRun(int32_t n, ObjetDessin& o, float v) {
    const int32_t a = D::SelRunDebut, s = D::SelPosDebut, e = D::SelPosFin;
    const int32_t l = Longueur(o, a);
    const bool marqueSeule = s == 1 && e == l && o.Runs[size_t(a)].Texte.startsWith(Marque);
    if (s == e || (s == 0 && e == l) || marqueSeule) {
        o.Runs[size_t(a)].Retrait = v;
    } else if (e == l) {
        Scinder(n, o, a, s, a + 1);
        o.Runs[size_t(a) + 1].Retrait = v;
        Selectionner(a + 1, 0, a + 1, e - s);
    } else if (s == 0) {
        Scinder(n, o, a, e, a);
        o.Runs[size_t(a)].Retrait = v;
    } else {
        Scinder(n, o, a, e, a + 1);
        Scinder(n, o, a, s, a + 1);
        o.Runs[size_t(a) + 1].Retrait = v;
        Selectionner(a + 1, 0, a + 1, e - s);
    }
}

// Over several runs: the ends split where they fall inside a run, then every
// selected run has new handles (once) and the indent.
void RetraitSurRuns(int32_t n, ObjetDessin& o, float v) {
    int32_t premier = D::SelRunDebut, dernier = D::SelRunFin;
    const int32_t s = D::SelPosDebut, e = D::SelPosFin;
    std::vector<bool> neufs;
    if (s > 0) {
        Scinder(n, o, premier, s, premier + 1);
        ++premier;
        ++dernier;
    }
    const bool coupeFin = e < Longueur(o, dernier);
    if (coupeFin) Scinder(n, o, dernier, e, dernier);
    for (int32_t r = premier; r <= dernier; ++r) {
        const bool dejaNeuf = (r == premier && s > 0) || (r == dernier && coupeFin);
        if (!dejaNeuf) NouvellesPoignees(n, o, r);
        o.Runs[size_t(r)].Retrait = v;
    }
    Selectionner(premier, 0, dernier, Longueur(o, dernier));
}

// Takes run i out, its handles given up.
void Enlever(ObjetDessin& o, int32_t i) {
    run_handles::Liberer(o.Runs[size_t(i)]);
    o.Runs.erase(o.Runs.begin() + i);
}

void BaisserAuDela(int32_t i) {
    if (D::SelRunDebut > i) --D::SelRunDebut;
    if (D::SelRunFin > i) --D::SelRunFin;
}

} // namespace

void AppliquerRetraitSelection(float retrait) {
    const int32_t n = D::ObjetCourant;
    ObjetDessin* o = TexteCourant();
    if (!o) return;
    D::OperationTexte = 8;
    OrdonnerEtBorner(*o);
    if (D::SelRunDebut == D::SelRunFin) RetraitDansRun(n, *o, retrait);
    else RetraitSurRuns(n, *o, retrait);
    CalculerPositionsRuns(n);
    MettreEnPageTexte(n);
    CalculerRegionsCaracteres(n);
    D::OperationTexte = 0;
}

void SupprimerParagrapheInitial() {
    ObjetDessin* o = TexteCourant();
    // The only run of a text stays, mark and all.
    if (!o || o->Runs.size() < 2 || o->Runs[0].Texte != QString(Marque)) return;
    Enlever(*o, 0);
    CalculerPositionsRuns(D::ObjetCourant);
    MettreEnPageTexte(D::ObjetCourant);
    if (D::SelRunDebut > 0) --D::SelRunDebut;
    if (D::SelRunFin > 0) --D::SelRunFin;
}

void NettoyerRuns() {
    ObjetDessin* o = TexteCourant();
    if (!o) return;
    for (int32_t i = int32_t(o->Runs.size()) - 2; i >= 1; --i) {
        if (size_t(i) + 1 >= o->Runs.size()) continue;
        const QString& t = o->Runs[size_t(i)].Texte;
        QString& suivant = o->Runs[size_t(i) + 1].Texte;
        if (t.isEmpty()) {
            Enlever(*o, i);
            BaisserAuDela(i);
        } else if (t == QString(Marque) && !suivant.startsWith(Marque)) {
            suivant.prepend(Marque);
            Enlever(*o, i);
            // An end in the run that took the mark stays before its character.
            if (D::SelRunDebut == i + 1) ++D::SelPosDebut;
            if (D::SelRunFin == i + 1) ++D::SelPosFin;
            BaisserAuDela(i);
        }
    }
    CalculerPositionsRuns(D::ObjetCourant);
    MettreEnPageTexte(D::ObjetCourant);
}

} // namespace mod_Texte
