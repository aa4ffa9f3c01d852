// A formatting change on the selected characters of a text object: the
// attribute named by OperationTexte goes to the selected runs, splitting the
// runs where an end of the selection falls inside one and merging the runs
// that end up with one style. The selection is moved so that it covers the
// same characters. The ribbon's character and alignment commands, the colour
// strips and the typing path (a pending format opens an empty run at the
// caret) call it.
//
// Handles: a split copies the whole record, so both parts share the font,
// string format and brush for a moment; the part that changes drops its copy
// and CreerPolicesTexte gives it new ones. A merge drops the handles of every
// run it moves and builds them again, so that each handle ends with one run.
#include "text/mod_Texte.h"

#include "document/mod_UndoRedoTexte.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"

#include <QtGlobal>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace mod_Texte {

namespace {

namespace D = mod_Declaration;

// The indent is the only attribute compared with a tolerance: lines placed
// less than one unit apart look the same.
bool RetraitsProches(float a, float b) { return float(std::fabs(double(a) - double(b))) < 1.0F; }

// The run r of object n, or nothing when it cannot be read.
const RunTexte* RunLu(int32_t n, int32_t r) {
    const ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet || r < 0 || size_t(r) >= objet->Runs.size()) return nullptr;
    return &objet->Runs[size_t(r)];
}

// The style attributes 1 to 7 in OperationTexte's numbering; `exclu` is left
// out of the comparison (0 compares all seven).
bool AttributsEgaux(const RunTexte& a, const RunTexte& b, int32_t exclu) {
    bool egaux = true;
    if (exclu != 1) egaux = (a.Alignement == b.Alignement) && egaux;
    if (exclu != 2) egaux = (a.Couleur == b.Couleur) && egaux;
    if (exclu != 3) egaux = (a.NomPolice == b.NomPolice) && egaux;
    if (exclu != 4) egaux = (a.Taille == b.Taille) && egaux;
    if (exclu != 5) egaux = (a.Gras == b.Gras) && egaux;
    if (exclu != 6) egaux = (a.Italique == b.Italique) && egaux;
    if (exclu != 7) egaux = (a.Souligne == b.Souligne) && egaux;
    return RetraitsProches(a.Retrait, b.Retrait) && egaux;
}

std::vector<RunTexte>& Runs(int32_t n) { return page_objects::ObjetAt(n)->Runs; }

int32_t Dernier(int32_t n) { return int32_t(Runs(n).size()) - 1; }

bool Existe(int32_t n, int32_t r) { return r >= 0 && r <= Dernier(n); }

int32_t Longueur(int32_t n, int32_t r) { return Existe(n, r) ? Runs(n)[size_t(r)].Longueur : 0; }

// Drops the run's font, string format and brush (the run's share of them).
void Liberer(int32_t n, int32_t r) {
    if (!Existe(n, r)) return;
    RunTexte& run = Runs(n)[size_t(r)];
    run.Brosse.reset();
    run.Police.reset();
    run.Format.reset();
}

// Writes the pending attribute into run r and gives it handles of its own.
void Reconstruire(int32_t n, int32_t r) {
    Liberer(n, r);
    CreerPolicesTexte(n, r, false);
}

void ReconstruirePlage(int32_t n, int32_t premier, int32_t dernier) {
    for (int32_t r = premier; r <= dernier; ++r) Reconstruire(n, r);
}

// Rebuilds the handles of runs premier to dernier from their own attributes.
void ReconstruireSansChanger(int32_t n, int32_t premier, int32_t dernier) {
    const int32_t operation = D::OperationTexte;
    D::OperationTexte = 8;
    ReconstruirePlage(n, premier, dernier);
    D::OperationTexte = operation;
}

// Run r becomes the k + 1 runs cut from its text at the offsets `coupes`
// (k of them, in order); every part starts as a copy of the whole record.
void Scinder(int32_t n, int32_t r, std::initializer_list<int32_t> coupes) {
    if (!Existe(n, r)) return;
    std::vector<RunTexte>& runs = Runs(n);
    const RunTexte modele = runs[size_t(r)];
    const QString& s = modele.Texte;
    runs.insert(runs.begin() + r + 1, coupes.size(), modele);
    int32_t depuis = 0, i = r;
    for (const int32_t coupe : coupes) {
        runs[size_t(i++)].Texte = s.mid(depuis, qMax(coupe - depuis, 0));
        depuis = coupe;
    }
    runs[size_t(i)].Texte = s.mid(depuis);
}

// Agreement, apart from the attribute being changed, of runs premier to
// dernier with the reference run.
bool AccordHorsOperation(int32_t n, int32_t premier, int32_t dernier, int32_t reference) {
    bool accord = true;
    for (int32_t i = premier; i <= dernier; ++i) accord = ComparerStylesRunsHorsOperation(n, i, reference) && accord;
    return accord;
}

bool StylesEgaux(int32_t n, int32_t premier, int32_t dernier, int32_t reference) {
    bool egaux = true;
    for (int32_t i = premier; i <= dernier; ++i) egaux = ComparerRunsParIndice(n, i, reference) && egaux;
    return egaux;
}

// How a merge of runs debut to fin into run debut goes.
struct Fusion {
    int32_t premierReconstruit;    // the first run whose handles are dropped and rebuilt
    bool debutAvant = false;       // the start run takes the change before the texts move
    bool debutApres = false;       // ... or right after the array shrinks
    bool placerFin = true;         // the end pair goes to the merged run
    int32_t reste = 0;             // unselected characters at the end of the merged run
};

void Fusionner(int32_t n, int32_t debut, int32_t fin, const Fusion& f) {
    if (!Existe(n, debut) || !Existe(n, fin) || fin < debut) return;
    for (int32_t r = f.premierReconstruit; r <= Dernier(n); ++r) Liberer(n, r);
    if (f.debutAvant) Reconstruire(n, debut);
    std::vector<RunTexte>& runs = Runs(n);
    const int32_t apres = Dernier(n) - fin;
    for (int32_t r = debut + 1; r <= fin; ++r) runs[size_t(debut)].Texte += runs[size_t(r)].Texte;
    for (int32_t k = 1; k <= apres; ++k) runs[size_t(debut + k)] = runs[size_t(fin + k)];
    runs.resize(size_t(debut + apres + 1));
    if (f.debutApres) Reconstruire(n, debut);
    D::OperationTexte = 8;
    ReconstruirePlage(n, f.debutApres ? debut + 1 : f.premierReconstruit, Dernier(n));
    D::OperationTexte = 0;
    if (!f.placerFin) return;
    D::SelRunFin = D::SelRunDebut;
    D::SelPosFin = int32_t(runs[size_t(debut)].Texte.size()) - f.reste;
}

// The runs from `debut` closed up behind run s, starting with the end run's
// remaining text: the runs between are appended to s (and, in `prefixe`
// characters, the head of the end run), and every later record moves down.
void RapprocherFin(int32_t n, int32_t s, int32_t e, int32_t prefixe) {
    if (!Existe(n, s) || !Existe(n, e)) return;
    for (int32_t r = s + 1; r <= Dernier(n); ++r) Liberer(n, r);
    std::vector<RunTexte>& runs = Runs(n);
    for (int32_t r = s + 1; r < e; ++r) runs[size_t(s)].Texte += runs[size_t(r)].Texte;
    runs[size_t(s)].Texte += runs[size_t(e)].Texte.left(prefixe);
    runs[size_t(e)].Texte.remove(0, prefixe);
    const int32_t restants = Dernier(n) - e + 1;
    for (int32_t k = 1; k <= restants; ++k) runs[size_t(s + k)] = runs[size_t(e + k - 1)];
    runs.resize(size_t(s + restants + 1));
}

// ---- The cases of a selection inside one run ----

void RunEntier(int32_t n, int32_t r) { Reconstruire(n, r); }

// The selected part is run r + 1 afterwards.
void SelectionSurRunSuivant(int32_t a) {
    ++D::SelRunDebut;
    ++D::SelRunFin;
    D::SelPosFin -= a;
    D::SelPosDebut = 0;
}

void FinDeRun(int32_t n, int32_t r, int32_t a) {
    Scinder(n, r, {a});
    Reconstruire(n, r + 1);
    SelectionSurRunSuivant(a);
}

void DebutDeRun(int32_t n, int32_t r, int32_t b) {
    Scinder(n, r, {b});
    Reconstruire(n, r);
}

void MilieuDeRun(int32_t n, int32_t r, int32_t a, int32_t b) {
    Scinder(n, r, {a, b});
    Reconstruire(n, r + 1);
    D::OperationTexte = 8;
    Reconstruire(n, r + 2);
    SelectionSurRunSuivant(a);
}

// ---- The cases of a selection over several runs ----

void RunsEntiers(int32_t n, int32_t s, int32_t e) {
    if (AccordHorsOperation(n, s + 1, e, s)) {
        Fusion f{s + 1};
        f.debutAvant = true;
        Fusionner(n, s, e, f);
    } else {
        ReconstruirePlage(n, s, e);
    }
}

void DebutDedansFinEnBout(int32_t n, int32_t s, int32_t e, int32_t a) {
    if (TesterAttributCourant(n, s)) {
        ReconstruirePlage(n, s, e);
    } else {
        Scinder(n, s, {a});
        Reconstruire(n, s + 1);
        ++D::SelRunFin;
        ReconstruirePlage(n, s + 2, D::SelRunFin);
        ++D::SelRunDebut;
        D::SelPosDebut = 0;
    }
    const int32_t debut = D::SelRunDebut, fin = D::SelRunFin;
    const bool accord = fin > debut && AccordHorsOperation(n, debut + 1, fin, debut);
    if (accord) Fusionner(n, debut, fin, Fusion{debut + 1});
}

void DebutEnBoutFinDedans(int32_t n, int32_t s, int32_t e, int32_t b) {
    int32_t reste = 0;
    if (TesterAttributCourant(n, e)) {
        ReconstruirePlage(n, s, e);
        reste = Longueur(n, e) - b;
    } else {
        ReconstruirePlage(n, s, e - 1);
        Scinder(n, e, {b});
        Reconstruire(n, e);
        if (Existe(n, e)) D::SelPosFin = int32_t(Runs(n)[size_t(e)].Texte.size());
    }
    const bool accord = e > s && AccordHorsOperation(n, s, e - 1, e);
    if (!accord) return;
    Fusion f{s};
    f.reste = reste;
    Fusionner(n, s, e, f);
}

// The end run once the start run and the runs between carry the change.
void SecondePhase(int32_t n) {
    const int32_t s = D::SelRunDebut, e = D::SelRunFin, b = D::SelPosFin;
    const bool blocFin = e - s > 1 && AccordHorsOperation(n, s, e - 1, e);
    const bool finPorte = TesterAttributCourant(n, e);
    if (blocFin && finPorte) {
        RamenerFinSelection(n);
        Fusion f{s};
        f.debutApres = true;
        f.placerFin = false;
        Fusionner(n, s, e, f);
        return;
    }
    Scinder(n, e, {b});
    Reconstruire(n, e);
    if (StylesEgaux(n, s + 1, e, s)) Fusionner(n, s, e, Fusion{s + 1});
}

void DeuxBoutsDedans(int32_t n, int32_t s, int32_t e, int32_t a, int32_t b) {
    const bool entreAccord = AccordHorsOperation(n, s + 1, e - 1, s);
    const bool finAccord = entreAccord && ComparerStylesRunsHorsOperation(n, e, s);
    const bool finPareille = ComparerRunsParIndice(n, e, s);
    const bool debutPorte = TesterAttributCourant(n, s);
    if (debutPorte && finPareille && finAccord) {
        RamenerFinSelection(n);
        Fusion f{s + 1};
        f.placerFin = false;
        Fusionner(n, s, e, f);
    } else if (debutPorte && finAccord) {
        RamenerFinSelection(n);
        RapprocherFin(n, s, e, b);
        D::OperationTexte = 8;
        ReconstruirePlage(n, s + 1, Dernier(n));
        D::OperationTexte = 0;
    } else if (debutPorte && entreAccord) {
        RapprocherFin(n, s, e, 0);
        ReconstruireSansChanger(n, s + 1, Dernier(n));
        D::SelRunFin = D::SelRunDebut + 1;
        SecondePhase(n);
    } else if (debutPorte) {
        ReconstruirePlage(n, s + 1, e - 1);
        SecondePhase(n);
    } else {
        Scinder(n, s, {a});
        ++D::SelRunFin;
        Reconstruire(n, s + 1);
        ReconstruirePlage(n, s + 2, D::SelRunFin - 1);
        ++D::SelRunDebut;
        D::SelPosDebut = 0;
        SecondePhase(n);
    }
}

bool PaireValide(int32_t n, int32_t r, int32_t p) { return Existe(n, r) && p >= 0 && p <= Longueur(n, r); }

} // namespace

bool ComparerStylesRuns(const RunTexte& a, const RunTexte& b) { return AttributsEgaux(a, b, 0); }

bool ComparerRunsParIndice(int32_t n, int32_t r1, int32_t r2) {
    const RunTexte *a = RunLu(n, r1), *b = RunLu(n, r2);
    return !a || !b || AttributsEgaux(*a, *b, 0);
}

bool ComparerStylesRunsHorsOperation(int32_t n, int32_t r, int32_t reference) {
    const int32_t operation = D::OperationTexte;
    if (operation < 1 || operation > 7) return true;
    const RunTexte *a = RunLu(n, r), *b = RunLu(n, reference);
    return !a || !b || AttributsEgaux(*a, *b, operation);
}

bool TesterAttributCourant(int32_t n, int32_t r) {
    const int32_t operation = D::OperationTexte;
    if (operation < 1 || operation > 7) return false;
    const RunTexte* run = RunLu(n, r);
    if (!run) return true;
    switch (operation) {
    case 1: return run->Alignement == D::AlignementCourant;
    case 2: return run->Couleur == static_cast<int32_t>(D::CouleurRemplissage);
    case 3: return run->NomPolice == D::PoliceCourante;
    case 4: return run->Taille == D::TailleCourante;
    case 5: return run->Gras == D::GrasCourant;
    case 6: return run->Italique == D::ItaliqueCourant;
    default: return run->Souligne == D::SouligneCourant;
    }
}

void RamenerFinSelection(int32_t n) {
    const int32_t s = D::SelRunDebut, e = D::SelRunFin;
    if (!Existe(n, s) || !Existe(n, e)) return;
    int32_t position = int32_t(Runs(n)[size_t(s)].Texte.size());
    for (int32_t r = s + 1; r < e; ++r) position += int32_t(Runs(n)[size_t(r)].Texte.size());
    D::SelPosFin = position + D::SelPosFin;
    D::SelRunFin = s;
}

void AppliquerFormatRuns(int32_t n) {
    const ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet || objet->TypeObjet != object_kinds::GenreTexte) return;
    const int32_t s = D::SelRunDebut, e = D::SelRunFin, a = D::SelPosDebut, b = D::SelPosFin;
    Q_ASSERT_X(s < e || (s == e && a <= b), "AppliquerFormatRuns", "selection out of order");
    // A selection that names no run, or runs out of order, changes no run.
    if (!PaireValide(n, s, a) || !PaireValide(n, e, b) || e < s || (s == e && b < a)) return;
    const int32_t L = Longueur(n, e);
    if (s == e) {
        if (a == 0 && b == L) RunEntier(n, s);
        else if (a > 0 && b == L) FinDeRun(n, s, a);
        else if (a == 0) DebutDeRun(n, s, b);
        else MilieuDeRun(n, s, a, b);
    } else {
        if (a == 0 && b == L) RunsEntiers(n, s, e);
        else if (a > 0 && b == L) DebutDedansFinEnBout(n, s, e, a);
        else if (a == 0) DebutEnBoutFinDedans(n, s, e, b);
        else DeuxBoutsDedans(n, s, e, a, b);
    }
}

void AppliquerSelectionTexte(int32_t n) {
    const ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet || objet->TypeObjet != object_kinds::GenreTexte) return;
    AppliquerFormatRuns(n);
    CalculerPositionsRuns(n);
    MettreEnPageTexte(n);
    CalculerRegionsCaracteres(n);
    D::OperationTexte = 0;
    mod_UndoRedoTexte::SauverEtat();
}

} // namespace mod_Texte
