// Line alignment: a finished line moved across its span by the paragraph
// alignment (justified text spread over it), its fragments brought onto the
// baseline of its largest font and pulled left by their bearing.
#include "text/mod_Texte.h"

#include "document/page_objects.h"
#include "platform/vb_numbers.h"

#include <cmath>

namespace mod_Texte {

namespace {

// These numbers are compared with RunTexte::Alignement, so they must not be renumbered. Any other
// value leaves the line where it is, like AGauche.
enum Alignement : uint8_t { AGauche = 0, Centre = 1, ADroite = 2, Justifie = 3 };
// The slack from which a justified line is spread by its size, not its slack.
constexpr float JeuMaximal = 100.0F;

class Finisseur {
public:
    explicit Finisseur(ObjetDessin& objet) : o_(objet) {}

    bool Existe(int32_t k) const { return k >= 0 && size_t(k) < o_.Lignes.size(); }
    // Unchecked access: call Existe(k) first.
    LigneTexte& L(int32_t k) { return o_.Lignes[size_t(k)]; }
    const RunTexte* RunDe(int32_t k) const {
        if (!Existe(k)) return nullptr;
        const int32_t r = o_.Lignes[size_t(k)].Run;
        return r >= 0 && size_t(r) < o_.Runs.size() ? &o_.Runs[size_t(r)] : nullptr;
    }
    float Hauteur(int32_t k) const { return RunDe(k) ? RunDe(k)->HauteurLigne : 0.0F; }

    // A justified first run makes the whole text justified. Otherwise the line follows the run of
    // its last fragment, or is left-aligned when that fragment has no run.
    uint8_t Code(int32_t premier, int32_t dernier) const {
        const RunTexte* run = RunDe(dernier >= premier ? dernier : premier);
        if (!o_.Runs.empty() && o_.Runs[0].Alignement == Justifie) return Justifie;
        return run ? run->Alignement : uint8_t(AGauche);
    }

    void Decaler(int32_t premier, int32_t dernier, float dx) {
        for (int32_t k = premier; k <= dernier; ++k)
            if (Existe(k)) L(k).X += dx;
    }

    void Centrer(int32_t premier, int32_t dernier, float jeu) {
        // Halves to even, then the half with its remainder dropped.
        const float dx = std::isfinite(jeu) ? float(vb::IntDiv(vb::CLng(jeu), 2)) : 0.0F;
        if (dernier >= premier) Decaler(premier, dernier, dx);
        else Decaler(dernier, dernier, dx);
    }

    // A lone character, or two to four characters with a bracket, dash or point, such as "1." or
    // "(a)", counts as a list mark.
    static bool MarqueDeTete(const QString& t) {
        return t.size() == 1 || (t.size() < 5 && (t.contains(QLatin1Char(')')) || t.contains(QLatin1Char('-')) ||
                                                  t.contains(QLatin1Char('.'))));
    }

    void Justifier(int32_t n, float jeu, int32_t& premier, int32_t dernier, int32_t& compte) {
        // Decided on the count as received, before the corrections below change it.
        const bool parLeJeu = compte > 1 && jeu < JeuMaximal;
        compte -= CompterEspacesFinLigne(n, premier, dernier);
        if (dernier == int32_t(o_.Lignes.size()) - 2) compte += 1;
        // The caller's index moves too, so the baseline step in AlignerLigne also skips this empty
        // fragment.
        if (Existe(premier) && L(premier).Texte.isEmpty()) premier += 1;
        if (parLeJeu) RepartirLeJeu(jeu, premier, dernier, compte);
        else RepartirParTaille(premier, dernier);
    }

    // The first two fragments stay in place. With jeu 40, compte 5 and no mark, ecart is 10: the
    // third fragment moves 30, the fourth 40.
    void RepartirLeJeu(float jeu, int32_t premier, int32_t dernier, int32_t compte) {
        const bool marque = Existe(premier) && MarqueDeTete(L(premier).Texte);
        const int32_t diviseur = marque ? compte - 2 : compte - 1;
        // No gap to share the slack among: the line stays as placed.
        if (diviseur == 0) return;
        const float ecart = jeu / float(diviseur);
        float correction = 0;
        for (int32_t k = premier + 2; k <= dernier; ++k) {
            if (!Existe(k)) continue;
            if (k == premier + 2 && marque) {
                const float u = 0.1F * Hauteur(premier);
                // After a mark the third fragment moves by font height only, and later ones are
                // pulled back to follow it. With ecart 10 and height 20, u is 2 and correction 6:
                // the third moves 6, the fourth 40 - 6 = 34.
                correction = ecart - 2 * u;
                L(k).X += 3 * u;
            } else {
                L(k).X += ecart * float(k - premier + 1) - correction;
            }
        }
    }

    void RepartirParTaille(int32_t premier, int32_t dernier) {
        const float ecart = 0.1F * Hauteur(premier);
        for (int32_t k = premier + 2; k <= dernier; ++k)
            if (Existe(k)) L(k).X += ecart * float(k - premier + 1);
    }

    // Offsets are added to the current position, so a second call on the same line would shift it
    // again. With taille 20 and a run height of 10, the fragment goes down 8 and left 1.8.
    void PoserSurLaLigneDeBase(int32_t premier, int32_t dernier, float taille) {
        for (int32_t k = premier; k <= dernier; ++k) {
            if (!Existe(k)) continue;
            const float h = Hauteur(k);
            L(k).Y += (taille - h) * 0.8F;
            L(k).X -= h * 0.18F;
            L(k).HauteurLigne = taille;
        }
    }

private:
    ObjetDessin& o_;
};

} // namespace

int32_t CompterEspacesFinLigne(int32_t n, int32_t premier, int32_t dernier) {
    const ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet || dernier <= 0) return 0;
    int32_t compte = 0;
    // Counts back from the fragment before dernier, which is itself not tested, and stops before
    // premier.
    for (int32_t k = dernier - 1; k > premier && size_t(k) < objet->Lignes.size(); --k) {
        if (objet->Lignes[size_t(k)].Texte != QLatin1String(" ")) break;
        ++compte;
    }
    return compte;
}

void AlignerLigne(int32_t n, float largeur, float occupe, int32_t& premier, int32_t dernier, float taille,
                  int32_t& compte) {
    ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet || objet->Lignes.empty()) return;
    Finisseur a(*objet);
    const float jeu = largeur - occupe;
    switch (a.Code(premier, dernier)) {
    case Centre: a.Centrer(premier, dernier, jeu); break;
    // Stops 2 units short of the full slack: 50 gives a move of 48.
    case ADroite: a.Decaler(premier, dernier, jeu - 2); break;
    case Justifie: a.Justifier(n, jeu, premier, dernier, compte); break;
    default: break;
    }
    // Runs for left-aligned lines too, and after the switch because Justifier may advance premier.
    a.PoserSurLaLigneDeBase(premier, dernier, taille);
}

} // namespace mod_Texte
