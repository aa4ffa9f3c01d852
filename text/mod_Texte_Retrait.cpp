// The press on the indent marker of the text being edited. The indent drag
// changes whole runs, so the press first gives the paragraph marks at the
// caret runs of their own (the text is unchanged, only run boundaries move),
// or widens the selection to whole laid-out lines.
#include "text/mod_Texte.h"
#include "text/mod_Texte_Souris.h"

#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "ui/state_shell.h"

namespace mod_Texte {

namespace D = mod_Declaration;

namespace {

// The character that stands for a paragraph mark in a run's text. It counts as an ordinary
// character in offsets and sizes, so "¤abc" has size 4 and its "a" stands at offset 1.
const QChar Marque(0x00A4);

bool Commence2Marques(const QString& s) { return s.size() >= 2 && s[0] == Marque && s[1] == Marque; }

// Run k's record copied into `nombre` new runs just after it; their texts
// are the caller's to set. The copies share run k's handles until one side
// is given new ones.
void InsererCopies(ObjetDessin& objet, int32_t k, int32_t nombre) {
    const RunTexte modele = objet.Runs[size_t(k)];
    // Inserting moves the runs behind k, and may move the whole vector, so a reference to a run
    // taken before this call must not be used after it.
    objet.Runs.insert(objet.Runs.begin() + k + 1, size_t(nombre), modele);
}

// Each reset gives up only this run's share of the handles, so the neighbour it was copied from
// keeps its own. CreerPolicesTexte then builds new ones for run r.
void NouvellesPoignees(int32_t n, ObjetDessin& objet, int32_t r) {
    RunTexte& run = objet.Runs[size_t(r)];
    run.Format.reset();
    run.Police.reset();
    run.Brosse.reset();
    D::OperationTexte = 8;
    CreerPolicesTexte(n, r, false);
}

// The ending shared by the splits. It redraws here because a split makes CliquerRetraitTexte
// return false, and CliquerTexte then leaves without its own redraw.
void FinirScission(int32_t n) {
    CalculerPositionsRuns(n);
    MettreEnPageTexte(n);
    D::CurseurTexteVisible = vb::True;
    main_window::Redessiner(false);
}

void PoserCaret(int32_t run, int32_t pos) {
    D::SelRunDebut = D::SelRunFin = run;
    D::SelPosDebut = D::SelPosFin = pos;
}

// Elargir sends the press on to the widening below. Fin and Scinde both end it with false; Scinde
// says that runs were divided and the text already laid out again.
enum class Suite { Elargir, Fin, Scinde };

// An insertion point at the marker's press: the rows of the split rules.
Suite TraiterCaret(int32_t n, ObjetDessin& objet) {
    const int32_t k = D::SelRunFin, o = D::SelPosFin;
    if (k < 0 || size_t(k) >= objet.Runs.size()) return Suite::Elargir;
    // Held by value: the inserts below can move the runs, and run k's own text is overwritten
    // while s is still being cut.
    const QString s = objet.Runs[size_t(k)].Texte;
    const int32_t l = int32_t(s.size());
    if (k == 0 && o == 2 && l > 2) {
        // Only the moving end advances, so the caret at 2 becomes the selection 2 to 3, which
        // Elargir can widen to its line.
        D::SelPosFin = 3;
        return Suite::Elargir;
    }
    if (k == 0 && o >= 0 && o <= 2) {
        if (s == QString(2, Marque)) {
            PoserCaret(0, 0);
            return Suite::Fin;
        }
        // Offset 2 has been handled above, so the caret is at 0 or 1 here. "¤¤abc" becomes "¤¤"
        // with new handles and "abc" with the old ones.
        if (l > 2 && Commence2Marques(s)) {
            InsererCopies(objet, 0, 1);
            objet.Runs[0].Texte = s.left(2);
            objet.Runs[1].Texte = s.mid(2);
            NouvellesPoignees(n, objet, 0);
            PoserCaret(0, 0);
            FinirScission(n);
            return Suite::Scinde;
        }
        // With the caret at 1, "abcd" holds no mark and the press does nothing, while "¤abc" goes
        // on to the widening.
        if (l >= 2) return s.contains(Marque) ? Suite::Elargir : Suite::Fin;
        if (l == 1) return Suite::Elargir;
    }
    // A lone mark followed by another mark, or by nothing, is already a paragraph of its own, so
    // there is nothing to divide.
    if (s == QString(Marque)) {
        const bool derniere = size_t(k) + 1 >= objet.Runs.size();
        if (derniere || objet.Runs[size_t(k) + 1].Texte.startsWith(Marque)) return Suite::Fin;
        return Suite::Elargir;
    }
    if (o == l) {
        if (!s.endsWith(Marque)) return Suite::Elargir;
        InsererCopies(objet, k, 1);
        objet.Runs[size_t(k)].Texte = s.left(l - 1);
        objet.Runs[size_t(k) + 1].Texte = QString(Marque);
        NouvellesPoignees(n, objet, k + 1);
        PoserCaret(k + 1, 1);
        FinirScission(n);
        return Suite::Scinde;
    }
    if (o == 0 && s.startsWith(Marque)) {
        InsererCopies(objet, k, 1);
        objet.Runs[size_t(k)].Texte = QString(Marque);
        objet.Runs[size_t(k) + 1].Texte = s.mid(1);
        NouvellesPoignees(n, objet, k + 1);
        PoserCaret(k, 0);
        FinirScission(n);
        return Suite::Scinde;
    }
    // Between two marks: "ab¤¤cd" at offset 3 gives "ab", "¤" and "¤cd", with the caret after the
    // middle mark. At offset 1 the first part is empty; NettoyerRuns takes out such a run.
    if (o > 0 && o < l && s[o - 1] == Marque && s[o] == Marque) {
        InsererCopies(objet, k, 2);
        objet.Runs[size_t(k)].Texte = s.left(o - 1);
        objet.Runs[size_t(k) + 1].Texte = QString(Marque);
        objet.Runs[size_t(k) + 2].Texte = s.mid(o);
        NouvellesPoignees(n, objet, k + 1);
        NouvellesPoignees(n, objet, k + 2);
        PoserCaret(k + 1, 1);
        FinirScission(n);
        return Suite::Scinde;
    }
    return Suite::Elargir;
}

// A position outside the table gives 0, the start of the text, instead of reading past the end.
int32_t DebutLigne(int32_t p) {
    return p >= 0 && size_t(p) < D::DebutLigneCaractere.size() ? D::DebutLigneCaractere[size_t(p)] : 0;
}

int32_t DebutRun(const ObjetDessin& objet, int32_t r) {
    return r >= 0 && size_t(r) < objet.Runs.size() ? objet.Runs[size_t(r)].Debut : 0;
}

void Elargir(int32_t n, const ObjetDessin& objet) {
    const int32_t der = souris_detail::DernierePosition(objet);
    int32_t p = DebutRun(objet, D::SelRunDebut) + D::SelPosDebut;
    // A start standing before a mark is moved past it, so the line looked up is that of the
    // character after the mark.
    if (D::SelRunDebut >= 0 && size_t(D::SelRunDebut) < objet.Runs.size() &&
        objet.Runs[size_t(D::SelRunDebut)].Texte.startsWith(Marque) && D::SelPosDebut == 0)
        ++p;
    if (p > der) p = der;
    int32_t decalage = D::SelPosDebut;
    D::SelRunDebut = TrouverRunCaractere(n, DebutLigne(p), decalage);
    D::SelPosDebut = decalage;
    int32_t q = DebutRun(objet, D::SelRunFin) + D::SelPosFin;
    if (q > der) q = der;
    const int32_t ligne = DebutLigne(q);
    if (D::SelRunFin == D::SelRunDebut && size_t(D::SelRunDebut) < objet.Runs.size()) {
        const QString& s = objet.Runs[size_t(D::SelRunDebut)].Texte;
        // The end already closes the run, or stands next to the mark that opens it, so only the
        // start is widened.
        if (D::SelPosFin == int32_t(s.size()) || (s.startsWith(Marque) && (D::SelPosFin == 0 || D::SelPosFin == 1)))
            return;
    }
    if (q < der) {
        while (DebutLigne(q) == ligne && q < der) ++q;
        // The walk stops on the first character of the next line, and q steps back by one. With
        // lines starting at 0 and 10 and der at 20, q = 4 walks to 10 and ends at 9; q = 12
        // reaches 20 still on its own line and becomes 21.
        q = DebutLigne(q) == ligne ? der + 1 : q - 1;
    } else {
        q = der + 1;
    }
    decalage = D::SelPosFin;
    D::SelRunFin = TrouverRunCaractere(n, q, decalage);
    D::SelPosFin = decalage;
}

} // namespace

bool CliquerRetraitTexte() {
    const int32_t n = D::ObjetCourant;
    ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet || objet->Runs.empty()) return false;
    const bool vide = D::SelRunDebut == D::SelRunFin && D::SelPosDebut == D::SelPosFin;
    // The caret rules apply only to an empty selection; a real one goes straight to the widening.
    if (vide && TraiterCaret(n, *objet) != Suite::Elargir) return false;
    Elargir(n, *objet);
    return true;
}

} // namespace mod_Texte
