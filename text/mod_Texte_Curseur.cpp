// The caret keys of a text object: by character, by line (through the
// character map of the text measured last), to the ends of the text and by
// word. Positions are (run, offset) pairs; the goal column keeps Up and Down
// in the same column over shorter lines.
#include "text/mod_Texte.h"

#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "ui/state_shell.h"

#include <algorithm>

namespace mod_Texte {

namespace {

namespace D = mod_Declaration;

const QChar Marque(0x00A4);

ObjetDessin* ObjetTexte(int32_t n) {
    ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet || objet->TypeObjet != object_kinds::GenreTexte) return nullptr;
    return objet;
}

bool RunValide(const ObjetDessin& objet, int32_t r) { return r >= 0 && size_t(r) < objet.Runs.size(); }

int32_t Longueur(const ObjetDessin& objet, int32_t r) { return objet.Runs[size_t(r)].Longueur; }

// The first character of the line of character k; -1 outside the map.
int32_t DebutLigne(int32_t k) {
    if (k < 0 || size_t(k) >= D::DebutLigneCaractere.size()) return -1;
    return D::DebutLigneCaractere[size_t(k)];
}

// The last character index of the object's text as its regions were made (0
// for an empty text, which keeps one element).
int32_t Limite(const ObjetDessin& objet) { return int32_t(objet.RegionsCaracteres.size()) - 1; }

void Signaler() {
    D::CurseurTexteVisible = vb::True;
    D::CaretDeplace = vb::True;
}

void RassemblerSurDebut() {
    D::SelRunFin = D::SelRunDebut;
    D::SelPosFin = D::SelPosDebut;
}

// The next (or previous) run after r that holds a character; -1 when none.
int32_t RunNonVide(const ObjetDessin& objet, int32_t r, int32_t pas) {
    for (int32_t i = r + pas; RunValide(objet, i); i += pas)
        if (Longueur(objet, i) > 0) return i;
    return -1;
}

void CalculerColonne(int32_t n, const ObjetDessin& objet) {
    const int32_t a = CalculerPositionInsertion(n);
    const int32_t debut = DebutLigne(a <= Limite(objet) ? a : a - 1);
    if (debut >= 0) D::ColonneInsertion = a - debut;
}

bool Separateur(QChar c) { return c == QLatin1Char(' ') || c == Marque; }

// One word right from (r, p): past the next space or mark, or to the run's end.
void MotDroite(const ObjetDessin& objet, int32_t& r, int32_t& p) {
    if (!RunValide(objet, r)) return;
    if (p >= Longueur(objet, r)) {
        const int32_t suivant = RunNonVide(objet, r, 1);
        if (suivant < 0) return;
        r = suivant;
        p = 1;
    } else {
        ++p;
    }
    const QString& t = objet.Runs[size_t(r)].Texte;
    while (p < Longueur(objet, r) && p <= t.size() && !Separateur(t.at(p - 1))) ++p;
}

// One word left from (r, p): to just after the previous space or mark, or
// the run's start.
void MotGauche(const ObjetDessin& objet, int32_t& r, int32_t& p) {
    if (!RunValide(objet, r)) return;
    if (p <= 0) {
        const int32_t precedent = RunNonVide(objet, r, -1);
        if (precedent < 0) return;
        r = precedent;
        p = Longueur(objet, r) - 1;
    } else {
        --p;
    }
    const QString& t = objet.Runs[size_t(r)].Texte;
    while (p >= 1 && p <= t.size() && !Separateur(t.at(p - 1))) --p;
}

void AllerFin(const ObjetDessin& objet) {
    if (objet.Runs.empty()) return;
    D::SelRunDebut = D::SelRunFin = int32_t(objet.Runs.size()) - 1;
    D::SelPosDebut = D::SelPosFin = Longueur(objet, D::SelRunDebut);
}

void AllerPosition(int32_t n, int32_t position) {
    D::SelRunDebut = TrouverRunCaractere(n, position, D::SelPosDebut);
    RassemblerSurDebut();
    Signaler();
}

// The position at the goal column of the line that starts at `ligne`, or
// just before the last character of that line when it is shorter.
int32_t PositionDansLigne(int32_t ligne, int32_t limite) {
    if (DebutLigne(ligne + D::ColonneInsertion) == ligne) return ligne + D::ColonneInsertion;
    int32_t k = ligne;
    while (DebutLigne(k) == ligne && k < limite) ++k;
    return k - 1;
}

} // namespace

void DeplacerInsertionDroite(int32_t n) {
    const ObjetDessin* objet = ObjetTexte(n);
    if (!objet || !RunValide(*objet, D::SelRunDebut)) return;
    if (D::SelPosDebut >= Longueur(*objet, D::SelRunDebut)) {
        const int32_t suivant = RunNonVide(*objet, D::SelRunDebut, 1);
        if (suivant >= 0) {
            D::SelRunDebut = suivant;
            D::SelPosDebut = 1;
            RassemblerSurDebut();
        }
    } else {
        ++D::SelPosDebut;
        RassemblerSurDebut();
    }
    CalculerColonne(n, *objet);
    Signaler();
}

void DeplacerInsertionGauche(int32_t n) {
    const ObjetDessin* objet = ObjetTexte(n);
    if (!objet || !RunValide(*objet, D::SelRunDebut)) return;
    if (D::SelPosDebut > 0) {
        --D::SelPosDebut;
        RassemblerSurDebut();
    } else {
        const int32_t precedent = RunNonVide(*objet, D::SelRunDebut, -1);
        if (precedent >= 0) {
            D::SelRunDebut = precedent;
            D::SelPosDebut = Longueur(*objet, precedent) - 1;
            RassemblerSurDebut();
        }
    }
    CalculerColonne(n, *objet);
    Signaler();
}

void DeplacerInsertionHaut(int32_t n) {
    const ObjetDessin* objet = ObjetTexte(n);
    if (!objet) return;
    const int32_t limite = Limite(*objet);
    int32_t a = std::max(CalculerPositionInsertion(n), 1);
    if (a > limite) a = limite;
    if (a <= 1) return;
    const int32_t ligne = DebutLigne(a);
    int32_t k = a;
    while (DebutLigne(k) == ligne && k > 0) --k;
    if (DebutLigne(k) == ligne || DebutLigne(k) < 0) return;
    const int32_t dessus = DebutLigne(k);
    if (dessus + D::ColonneInsertion > limite) D::ColonneInsertion = 0;
    AllerPosition(n, PositionDansLigne(dessus, limite));
}

void DeplacerInsertionBas(int32_t n) {
    const ObjetDessin* objet = ObjetTexte(n);
    if (!objet) return;
    const int32_t limite = Limite(*objet);
    int32_t a = std::max(CalculerPositionInsertion(n), 1);
    if (a - 1 > limite) a = limite + 1;
    if (a > limite) return;
    if (a == limite) {
        AllerFin(*objet);
        return;
    }
    const int32_t ligne = DebutLigne(a);
    int32_t k = a;
    while (DebutLigne(k) == ligne && k < limite) ++k;
    if (DebutLigne(k) == ligne || DebutLigne(k) < 0) return;
    // A goal column past the end of the text on the last line: its end.
    if (k + D::ColonneInsertion > limite) {
        AllerFin(*objet);
        Signaler();
        return;
    }
    AllerPosition(n, PositionDansLigne(k, limite));
}

void DeplacerInsertionDebut(int32_t n) {
    if (!page_objects::ObjetAt(n)) return;
    D::SelRunDebut = D::SelRunFin = 0;
    D::SelPosDebut = D::SelPosFin = 0;
    Signaler();
}

void DeplacerInsertionFin(int32_t n) {
    const ObjetDessin* objet = ObjetTexte(n);
    if (!objet) return;
    AllerFin(*objet);
    Signaler();
}

void DeplacerInsertionMotDroite(int32_t n) {
    const ObjetDessin* objet = ObjetTexte(n);
    if (!objet) return;
    MotDroite(*objet, D::SelRunDebut, D::SelPosDebut);
    RassemblerSurDebut();
    Signaler();
}

void DeplacerInsertionMotGauche(int32_t n) {
    const ObjetDessin* objet = ObjetTexte(n);
    if (!objet) return;
    MotGauche(*objet, D::SelRunDebut, D::SelPosDebut);
    RassemblerSurDebut();
    Signaler();
}

void EtendreSelectionMotDroite(int32_t n) {
    const ObjetDessin* objet = ObjetTexte(n);
    if (!objet) return;
    MotDroite(*objet, D::SelRunFin, D::SelPosFin);
    Signaler();
}

void EtendreSelectionMotGauche(int32_t n) {
    const ObjetDessin* objet = ObjetTexte(n);
    if (!objet) return;
    MotGauche(*objet, D::SelRunDebut, D::SelPosDebut);
    Signaler();
}

} // namespace mod_Texte
