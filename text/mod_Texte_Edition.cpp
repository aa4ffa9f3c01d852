// Typing into a text object: a string put in at the caret or over the
// selection, the selection deleted, the character before the caret deleted.
// A text begins with a doubled paragraph mark ("¤¤") when its first paragraph
// is empty; these routines keep that rule. Runs keep one owner for every
// font, string format and brush: removed runs take theirs with them, and a
// run whose record moved gets new ones from CreerPolicesTexte (OperationTexte
// 8, its own attributes). Every edit ends with the run positions, the layout
// and one text undo state; none redraws (the keyboard handler does).
#include "text/mod_Texte.h"

#include "canvas/input/state_input.h"
#include "document/mod_UndoRedoTexte.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"

#include <algorithm>
#include <utility>

namespace mod_Texte {

namespace {

namespace D = mod_Declaration;

const QChar Marque(0x00A4);
const QString DeuxMarques = QString(2, QChar(0x00A4));

ObjetDessin* ObjetTexte(int32_t n) {
    ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet || objet->TypeObjet != object_kinds::GenreTexte) return nullptr;
    return objet;
}

// A pair that names an existing run and an offset inside its text.
bool PaireValide(const ObjetDessin& objet, int32_t r, int32_t p) {
    return r >= 0 && size_t(r) < objet.Runs.size() && p >= 0 && p <= objet.Runs[size_t(r)].Texte.size();
}

void Vider(RunTexte& run) {
    run.Police.reset();
    run.Format.reset();
    run.Brosse.reset();
}

// Runs premier to the last get new fonts, formats and brushes from their own
// attributes.
void ReconstruireRuns(int32_t n, ObjetDessin& objet, int32_t premier) {
    D::OperationTexte = 8;
    for (int32_t r = std::max(premier, 0); size_t(r) < objet.Runs.size(); ++r) {
        Vider(objet.Runs[size_t(r)]);
        CreerPolicesTexte(n, r, false);
    }
}

// Removes runs debut to fin - 1 (their handles go with them).
void RetirerRuns(ObjetDessin& objet, int32_t debut, int32_t fin) {
    if (fin <= debut) return;
    objet.Runs.erase(objet.Runs.begin() + debut, objet.Runs.begin() + fin);
}

void Terminer(int32_t n) {
    CalculerPositionsRuns(n);
    MettreEnPageTexte(n);
    mod_UndoRedoTexte::SauverEtat();
}

void PoserCaret(int32_t r, int32_t p) {
    D::SelRunDebut = D::SelRunFin = r;
    D::SelPosDebut = D::SelPosFin = p;
}

// The two characters before offset p are an o (either case) followed by an e
// (either case): what the keyboard handler's ligature request stands for.
bool PaireOE(const QString& t, int32_t p) {
    if (p < 2 || p > t.size()) return false;
    const QChar o = t.at(p - 2).toLower(), e = t.at(p - 1).toLower();
    return o == QLatin1Char('o') && e == QLatin1Char('e');
}

void EffacerLigatures() { D::LigatureO = D::LigatureOMajuscule = D::LigatureOe = D::LigatureOeMajuscule = vb::False; }

} // namespace

void InsererChaineParagraphe(int32_t n, const QString& s, bool ligature) {
    ObjetDessin* objet = ObjetTexte(n);
    const int32_t r = D::SelRunDebut;
    if (!objet || !PaireValide(*objet, r, D::SelPosDebut)) return;
    RunTexte& run = objet->Runs[size_t(r)];
    QString& t = run.Texte;
    int32_t p = D::SelPosDebut;
    const bool finTexte = size_t(r) == objet->Runs.size() - 1 && p == run.Longueur;
    if (ligature && PaireOE(t, p)) {
        // Two characters give way to two: the offset stays.
        const QChar oe = D::LigatureOe ? QChar(0x0153) : QChar(0x0152);
        t = t.left(p - 2) + oe + s + t.mid(p);
    } else if (finTexte) {
        if (s == Marque && run.Longueur == 0 && r == 0) {
            t = DeuxMarques;
            p += 2;
        } else {
            // Appended: a run just given a mark by the caller still counts 0.
            t += s;
            ++p;
        }
    } else if (r == 0 && p <= 1 && t.startsWith(DeuxMarques)) {
        if (s == Marque) {
            t = Marque + t;
            p = 2;
        } else {
            t = s + t.mid(1);
            p = 1;
        }
    } else if (s == Marque && r == 0 && p == 0) {
        t = DeuxMarques + t;
        p += 2;
    } else {
        t.insert(p, s);
        ++p;
    }
    PoserCaret(r, p);
    if (ligature) EffacerLigatures();
    Terminer(n);
}

void InsererChaine(int32_t n, const QString& s) {
    ObjetDessin* objet = ObjetTexte(n);
    if (!objet || !PaireValide(*objet, D::SelRunDebut, D::SelPosDebut) ||
        !PaireValide(*objet, D::SelRunFin, D::SelPosFin))
        return;
    auto debut = std::make_pair(D::SelRunDebut, D::SelPosDebut), fin = std::make_pair(D::SelRunFin, D::SelPosFin);
    if (fin < debut) std::swap(debut, fin);
    const auto [rd, pd] = debut;
    const auto [rf, pf] = fin;
    auto& runs = objet->Runs;
    if (rd == rf) {
        QString& t = runs[size_t(rd)].Texte;
        t = t.left(pd) + s + t.mid(pf);
    } else {
        runs[size_t(rd)].Texte = runs[size_t(rd)].Texte.left(pd) + s;
        const QString reste = runs[size_t(rf)].Texte.mid(pf);
        RetirerRuns(*objet, rd + 1, rf);
        ReconstruireRuns(n, *objet, rd + 1);
        runs[size_t(rd) + 1].Texte = reste;
    }
    // The cut passes an empty string: the caret stays where the removed
    // selection began.
    PoserCaret(rd, pd + (s.isEmpty() ? 0 : 1));
    Terminer(n);
}

void SupprimerSelectionTexte(int32_t n) {
    ObjetDessin* objet = ObjetTexte(n);
    if (!objet || !PaireValide(*objet, D::SelRunDebut, D::SelPosDebut) ||
        !PaireValide(*objet, D::SelRunFin, D::SelPosFin))
        return;
    // A backwards drag still under way gives the end first.
    auto debut = std::make_pair(D::SelRunDebut, D::SelPosDebut), fin = std::make_pair(D::SelRunFin, D::SelPosFin);
    if (fin < debut) std::swap(debut, fin);
    auto [r, p] = debut;
    const auto [f, q] = fin;
    auto& runs = objet->Runs;
    // A start at the beginning of a later run is the end of the run before.
    if (r > 0 && p == 0) {
        --r;
        p = int32_t(runs[size_t(r)].Texte.size());
    }
    if (r == f) {
        QString& t = runs[size_t(r)].Texte;
        t = t.left(p) + t.mid(q);
    } else if (r == 0 && p == 0) {
        RetirerRuns(*objet, 0, f);
        ReconstruireRuns(n, *objet, 0);
        runs[0].Texte = runs[0].Texte.mid(q);
    } else {
        runs[size_t(r)].Texte = runs[size_t(r)].Texte.left(p);
        RetirerRuns(*objet, r + 1, f);
        ReconstruireRuns(n, *objet, r + 1);
        runs[size_t(r) + 1].Texte = runs[size_t(r) + 1].Texte.mid(q);
    }
    // The text's start: a lone leading mark is doubled again, and an emptied
    // first run holding the caret gives way to the next.
    QString& t0 = runs[0].Texte;
    if (t0.size() >= 2 && t0.at(0) == Marque && t0.at(1) != Marque) {
        t0.prepend(Marque);
        if (r == 0) ++p;
    } else if (t0 == Marque) {
        t0 = DeuxMarques;
        if (r == 0) ++p;
    } else if (t0.isEmpty() && r == 0 && runs.size() > 1) {
        RetirerRuns(*objet, 0, 1);
        ReconstruireRuns(n, *objet, 0);
    }
    PoserCaret(r, p);
    Terminer(n);
}

void SupprimerCaractereAvant(int32_t n) {
    ObjetDessin* objet = ObjetTexte(n);
    if (!objet || !PaireValide(*objet, D::SelRunDebut, D::SelPosDebut)) return;
    auto& runs = objet->Runs;
    int32_t r = D::SelRunDebut, p = D::SelPosDebut;
    if (p == 0 && r > 0) {
        --r;
        QString& t = runs[size_t(r)].Texte;
        p = std::min(runs[size_t(r)].Longueur, int32_t(t.size()));
        if (p > 0) t = t.left(--p);
    } else if (p > 0) {
        QString& t = runs[size_t(r)].Texte;
        if (r == 0 && p == 1 && t.mid(1, 2) == DeuxMarques) {
            // The first character gives way to a mark: the doubled leading
            // mark and the mark that followed it stay.
            t = Marque + t.mid(1);
            p = 0;
        } else if (p == runs[size_t(r)].Longueur) {
            t.chop(1);
            --p;
        } else if (r == 0 && p == 2 && t.startsWith(DeuxMarques)) {
            t = t.mid(2);
            p = 0;
        } else {
            t.remove(p - 1, 1);
            --p;
        }
    }
    QString& t0 = runs[0].Texte;
    if (t0 == Marque) {
        if (runs.size() == 1) {
            t0.clear();
            p = 0;
            CalculerRegionsCaracteres(n);
        } else {
            RetirerRuns(*objet, 0, 1);
            // A caret in a later run stays on its character.
            if (r > 0) --r;
            else p = 0;
        }
    } else if (t0.size() >= 2 && t0.at(0) == Marque && t0.at(1) != Marque) {
        t0.prepend(Marque);
    }
    if (size_t(r) < runs.size() && runs[size_t(r)].Texte.isEmpty() && runs.size() > 1) {
        RetirerRuns(*objet, r, r + 1);
        p = 0;
        if (size_t(r) >= runs.size()) {
            // The last run went: the caret goes to the end of the text.
            r = int32_t(runs.size()) - 1;
            p = int32_t(runs[size_t(r)].Texte.size());
        }
    }
    PoserCaret(r, p);
    Terminer(n);
}

} // namespace mod_Texte
