// The layout driver: a text object's runs flowed line by line inside its
// outline into fragments (one run's characters on one line, a paragraph mark
// alone), each finished line handed to AlignerLigne. Justified text goes word
// by word instead (mod_Texte_Justifie.cpp).
#include "text/mod_Texte.h"

#include "document/mod_ClipTexte.h"
#include "document/page_objects.h"
#include "platform/vb_numbers.h"

namespace mod_Texte {

namespace {

constexpr uint8_t Justifie = 3;
// The room of the laid-out array during a layout: fragments past it are
// counted, not kept.
constexpr int32_t DernierFragment = 20000;
const QChar MarqueParagraphe(0xA4);

class MiseEnPage {
public:
    MiseEnPage(int32_t n, ObjetDessin& objet) : n_(n), objet_(objet) {}

    void Executer() {
        Preparer();
        const int32_t runs = int32_t(objet_.Runs.size()); // after the trailing spaces moved
        for (int32_t k = 0; k < runs; ++k) PlacerRun(k);
        FinirLigne();
        objet_.Lignes.resize(size_t(i_) + 1);
    }

private:
    float Hauteur(int32_t k) const { return objet_.Runs[size_t(k)].HauteurLigne; }
    float Retrait(int32_t k) const { return objet_.Runs[size_t(k)].Retrait; }
    LigneTexte* Fragment(int32_t i) { return i <= DernierFragment ? &objet_.Lignes[size_t(i)] : nullptr; }

    void Sonder(float y) {
        mod_ClipTexte::MesurerBordureTexte(points_, nombre_, y, xg_, xd_, nb_, coins_[0].X, coins_[1].X);
    }

    // The span of a new line, starting at the left end plus run k's indent.
    void OuvrirSpan(int32_t k) {
        xg_ += Retrait(k);
        x_ = xg_;
        w_ = xd_ - xg_;
    }

    void Preparer() {
        s_ = float(objet_.Interligne) / 10.0F - 5.0F;
        objet_.Lignes.assign(size_t(DernierFragment) + 1, LigneTexte{});
        AplatirContourTexte(n_, points_, nombre_, coins_);
        y_ = coins_[0].Y;
        Sonder(y_ + 10);
        nb_ = vb::False;
        if (xg_ == xd_ && coins_[0].X < xg_) xg_ = coins_[0].X;
        OuvrirSpan(0);
        ReporterEspacesFinaux(n_);
    }

    void FinirLigne() { AlignerLigne(n_, w_, lt_, f_, i_ - 1, h_, c_); }

    // The line is finished and the next one opens under it, in run k.
    void PasserLigne(int32_t k) {
        FinirLigne();
        y_ += h_;
        h_ = Hauteur(k);
        Sonder(y_ + 10);
        y_ += s_;
        OuvrirSpan(k);
    }

    void PlacerRun(int32_t k) {
        if (nouveauParagraphe_) {
            Sonder(y_ + 10);
            OuvrirSpan(k);
            nouveauParagraphe_ = false;
        }
        if (k > 0) limiteRun_ = true;
        off_ = 0;
        if (h_ < Hauteur(k)) h_ = Hauteur(k);
        const QStringList morceaux = objet_.Runs[size_t(k)].Texte.split(MarqueParagraphe);
        bool reste = false;
        for (qsizetype m = 0; m < morceaux.size(); ++m) {
            if (m > 0) PlacerMarque(k);
            reste = !morceaux[m].isEmpty() && PlacerTexte(k, morceaux[m]);
        }
        ++c_;
        // Characters that found no room are not shown; the next run goes on
        // in the same line.
        if (reste) FinirLigne();
    }

    // Places the piece, line after line; true when characters are left over.
    bool PlacerTexte(int32_t k, QString t) {
        int32_t r = int32_t(t.size());
        while (r > 0) {
            const int32_t n = ChercherCoupureMot(t, r, Tenant(k, t));
            if (x_ > xg_ && k > 0) x_ -= 0.1F * Hauteur(k - 1);
            if (limiteRun_ && n < 4 && n != r) {
                // None or only a few characters of a new run would fit: the
                // run starts the next line, where it is counted again.
                Casser(k);
            } else if (n > 0) {
                EcrireFragment(k, t.left(n));
                t.remove(0, n);
                r -= n;
                if (r > 0) Casser(k);
            } else {
                break; // a run without a font fits nothing
            }
            limiteRun_ = false;
        }
        limiteRun_ = false;
        nouveauParagraphe_ = false;
        return r > 0;
    }

    // How many characters of t fit between X and the line's right end. On a
    // line that holds nothing yet one is taken where none fits, as the
    // word-by-word placement does, so that a frame narrower than a character
    // still shows its text, one character a line.
    int32_t Tenant(int32_t k, const QString& t) const {
        const int32_t n = CompterCaracteresTenant(n_, k, t, w_ + xg_ - x_, Hauteur(k));
        const bool ligneVide = x_ == xg_;
        return n == 0 && ligneVide && objet_.Runs[size_t(k)].Police ? 1 : n;
    }

    void EcrireFragment(int32_t k, const QString& texte) {
        const QRectF boite = MesurerChaineRun(n_, k, texte, x_, y_);
        const float w = float(boite.width()), h = float(boite.height());
        if (LigneTexte* l = Fragment(i_)) {
            l->Run = k;
            l->Texte = texte;
            l->X = x_;
            l->Y = y_;
            // Drawn in its rectangle, a fragment must never wrap.
            l->Largeur = w + 100;
            l->Hauteur = h;
            l->HorsBordure = nb_;
            l->Position = off_;
        }
        x_ += w - 0.16F * h;
        lt_ += w - 0.25F * h;
        off_ += int32_t(texte.size());
        ++i_;
    }

    void Casser(int32_t k) {
        PasserLigne(k);
        f_ = i_;
        lt_ = 0;
        if (LigneTexte* l = Fragment(i_)) l->DebutLigne = vb::True;
    }

    void PlacerMarque(int32_t k) {
        limiteRun_ = false;
        // A text that starts with a mark keeps it on its first line.
        if (i_ > 0) PasserLigne(k);
        if (LigneTexte* l = Fragment(i_)) {
            l->DebutLigne = vb::True;
            l->EstParagraphe = vb::True;
            l->X = x_ - 3;
            l->Y = y_;
            l->Largeur = 10;
            l->Hauteur = h_;
            // A mark opens its line: the splitting and moving of the overflow
            // find the first line past the outline by its first fragment.
            l->HorsBordure = nb_;
            l->Run = k;
            l->Position = off_;
        }
        ++off_;
        f_ = i_;
        ++i_;
        lt_ = 0;
        c_ = 0;
        nouveauParagraphe_ = true;
    }

    int32_t n_;
    ObjetDessin& objet_;
    std::vector<PointF> points_;
    int32_t nombre_ = 0;
    std::array<PointF, 2> coins_{};
    float s_ = 0, y_ = 0, xg_ = 0, xd_ = 0, w_ = 0, x_ = 0, h_ = 0, lt_ = 0;
    vb::Bool16 nb_ = vb::False;
    int32_t i_ = 0, f_ = 0, c_ = 0, off_ = 0;
    bool limiteRun_ = false, nouveauParagraphe_ = false;
};

} // namespace

void MettreEnPageTexte(int32_t n) {
    ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet) return;
    if (objet->Runs.empty() || objet->Runs[0].Texte.isEmpty()) {
        objet->Lignes.assign(1, LigneTexte{});
        return;
    }
    if (objet->Runs[0].Alignement == Justifie) {
        DecouperMotsTexte(n);
        MesurerMotsTexte(n);
        PlacerMotsDansContour(n);
        return;
    }
    MiseEnPage(n, *objet).Executer();
}

} // namespace mod_Texte
