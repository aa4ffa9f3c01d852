// Justified text placed word by word along the object's outline: lines
// stacked from the top of the layout box, each spanning the outline at its
// height, a word that does not fit moved whole to the next line, a fragment
// wider than the rest of the line cut where the measure says.
#include "text/mod_Texte.h"

#include "document/mod_ClipTexte.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "platform/vb_numbers.h"
#include "text/text_engine.h"

#include <cmath>

namespace mod_Texte {

namespace {

constexpr uint8_t AligneADroite = 2;
// Line breaks in a row, with nothing placed, after which the placement gives up.
constexpr int32_t CassuresMax = 10;
// The height a paragraph mark at the very end takes when the end record has none.
constexpr float HauteurMarqueFinale = 60.0F;

class Placement {
public:
    Placement(int32_t n, ObjetDessin& objet) : n_(n), o_(objet) {}

    void Executer() {
        AplatirContourTexte(n_, points_, nombre_, coins_);
        espacement_ = float(o_.Interligne) / 10.0F - 5.0F;
        y_ = coins_[0].Y;
        MesurerSpan(0);
        horsCadre_ = vb::False;
        taille_ = HauteurRun(0);
        for (j_ = 0; j_ <= Dernier(); ++j_) {
            if (!Etape()) return;
            // The next fragment's run sets the least span of a line it opens.
            minimum_ = j_ + 1 <= Dernier() ? 2 * text_engine::TailleUtilisable(Taille(L(j_ + 1).Run)) : 0;
        }
        MarquesAuDebutSuivant();
    }

private:
    int32_t Dernier() const { return int32_t(o_.Lignes.size()) - 1; }
    LigneTexte& L(int32_t j) { return o_.Lignes[size_t(j)]; }
    const RunTexte* Run(int32_t r) const {
        return r >= 0 && size_t(r) < o_.Runs.size() ? &o_.Runs[size_t(r)] : nullptr;
    }
    float HauteurRun(int32_t r) const { return Run(r) ? Run(r)->HauteurLigne : 0.0F; }
    float Taille(int32_t r) const { return Run(r) ? Run(r)->Taille : 0.0F; }

    // The span of a line whose top is y_, opened by fragment f (its run's indent).
    void MesurerSpan(int32_t f) {
        mod_ClipTexte::MesurerBordureTexte(points_, nombre_, y_ + 10, gauche_, droite_, horsCadre_, coins_[0].X,
                                           coins_[1].X);
        if (f >= 0 && f <= Dernier()) {
            if (const RunTexte* run = Run(L(f).Run)) gauche_ += run->Retrait;
        }
        if (droite_ - gauche_ > 10) droite_ -= 10;
        else droite_ = gauche_ + 100;
        if (gauche_ + minimum_ > droite_) droite_ = gauche_ + 2 * std::fabs(gauche_ - droite_) + minimum_ + 10;
        pen_ = gauche_;
        span_ = droite_ - gauche_;
    }

    void OuvrirLigne(int32_t f) {
        y_ += taille_;
        MesurerSpan(f);
        y_ += espacement_;
    }

    void Aligner(int32_t dernier) { AlignerLigne(n_, span_, occupe_, premier_, dernier, taille_, compte_); }

    // One step for fragment j_; false when the placement gives up.
    bool Etape() {
        debordement_ = false;
        bool casser = false, reinitialiser = false;
        LigneTexte& l = L(j_);
        if (vb::IsTrue(l.DebutLigne)) {
            if (vb::IsTrue(l.EstParagraphe) && j_ > 0) {
                // The mark closes its line; the next fragment gives the new line's indent.
                ++compte_;
                Aligner(j_);
                y_ += taille_;
                taille_ = HauteurRun(l.Run);
                MesurerSpan(j_ + 1);
                y_ += espacement_;
                L(j_).X = pen_;
                L(j_).Y = y_;
                reinitialiser = true;
            } else {
                if (vb::IsTrue(l.EstParagraphe)) {
                    l.X = pen_;
                    l.Y = y_;
                }
                casser = true;
            }
        } else if (j_ > 0 && vb::IsTrue(L(j_ - 1).EstEspace)) {
            debordement_ = pen_ + LargeurMot() > droite_;
        }
        if (casser && !CasserLigne()) return false;
        if (casser || reinitialiser) Reinitialiser();
        return Ajuster();
    }

    // The width of the word that starts at j_, its pieces in other runs included.
    float LargeurMot() {
        float w = float(vb::CLng(L(j_).Largeur));
        for (int32_t i = j_ + 1; i <= Dernier() - 1; ++i) {
            if (vb::IsTrue(L(i).EstParagraphe) || vb::IsTrue(L(i).EstEspace)) break;
            w = float(vb::CLng(w + L(i).Largeur));
        }
        return w;
    }

    // A line break before fragment j_: false when too many came in a row.
    bool CasserLigne() {
        if (++cassures_ > CassuresMax) return false;
        Aligner(j_ - 1);
        const bool ouverte = (j_ > 0 && vb::IsTrue(L(j_ - 1).EstParagraphe)) ||
                             (j_ == 0 && vb::IsTrue(L(j_).EstParagraphe));
        if (!ouverte) OuvrirLigne(j_);
        return true;
    }

    void Reinitialiser() {
        occupe_ = 0;
        compte_ = 0;
        premier_ = j_;
        LigneTexte& l = L(j_);
        if (!(vb::IsTrue(l.EstParagraphe) && vb::IsTrue(l.DebutLigne))) taille_ = 0;
        l.DebutLigne = vb::True;
    }

    // Word overflow, fit and placement of fragment j_, then the end of the step.
    bool Ajuster() {
        for (;;) {
            if (debordement_ && !vb::IsTrue(L(j_).EstEspace)) {
                debordement_ = false;
                mod_Declaration::MotRenvoyeALaLigne = vb::True;
                if (!CasserLigne()) return false;
                Reinitialiser();
            }
            LigneTexte& l = L(j_);
            // A space is always placed, also past the right limit; so is a
            // fragment without text (a paragraph mark, the end record), which
            // cutting would only copy.
            if (pen_ + l.Largeur > droite_ && !vb::IsTrue(l.EstEspace) && !l.Texte.isEmpty()) {
                const int32_t issue = Couper();
                if (issue < 0) return false;
                if (issue == 0) continue;
            } else {
                Placer();
            }
            FinirEtape();
            return true;
        }
    }

    void Placer() {
        LigneTexte& l = L(j_);
        if (!l.Texte.isEmpty() && HauteurRun(l.Run) > taille_) taille_ = HauteurRun(l.Run);
        if (!vb::IsTrue(l.EstParagraphe)) {
            l.X = pen_;
            l.Y = y_;
            const float avance = l.Largeur - 0.3F * l.Hauteur;
            pen_ += avance;
            occupe_ += avance;
        }
        ++compte_;
        place_ = true;
        cassures_ = 0;
    }

    // Cuts fragment j_ at the room left on the line: 1 when cut, 0 when the
    // whole fragment went to a new line first (to be tried again), -1 when
    // the placement gives up.
    int32_t Couper() {
        const LigneTexte copie = L(j_);
        const QString s = copie.Texte;
        const int32_t r = copie.Run;
        const float place = span_ + gauche_ - pen_;
        // Where nothing fits, one character is cut all the same, so that the
        // text always goes on.
        const int32_t tenant = std::max(CompterCaracteresTenant(n_, r, s, place, copie.Hauteur), 1);
        if (place_ && tenant == 1) {
            // One character alone would end a line that holds words: the
            // fragment starts the next line, where a single character may be cut.
            place_ = false;
            if (!CasserLigne()) return -1;
            Reinitialiser();
            return 0;
        }
        o_.Lignes.insert(o_.Lignes.begin() + j_ + 1, copie);
        LigneTexte& coupe = L(j_);
        const QRectF boite = MesurerChaineRun(n_, r, s.left(tenant), copie.X, copie.Y);
        coupe.Texte = s.left(tenant);
        coupe.Largeur = float(boite.width());
        coupe.Hauteur = float(boite.height());
        coupe.Y = y_;
        coupe.X = Run(r) && Run(r)->Alignement == AligneADroite ? droite_ - coupe.Largeur : pen_;
        occupe_ += coupe.Largeur;
        if (HauteurRun(r) > taille_) taille_ = HauteurRun(r);
        cassures_ = 0;

        LigneTexte& reste = L(j_ + 1);
        reste.Texte = s.mid(tenant);
        const QRectF boiteReste = MesurerChaineRun(n_, r, reste.Texte, reste.X, reste.Y);
        reste.Largeur = float(boiteReste.width());
        reste.Hauteur = float(boiteReste.height());
        reste.DebutLigne = vb::True;
        reste.Run = r;
        reste.Position = copie.Position + tenant;
        if (reste.Texte.isEmpty()) ++j_;
        place_ = false;
        return 1;
    }

    void FinirEtape() {
        if (j_ > 0 && j_ == Dernier()) Aligner(j_ - 1);
        L(j_).HorsBordure = horsCadre_;
    }

    // Each paragraph mark shows where the next fragment begins.
    void MarquesAuDebutSuivant() {
        for (int32_t j = 0; j < Dernier(); ++j) {
            LigneTexte& marque = L(j);
            if (!vb::IsTrue(marque.EstParagraphe)) continue;
            const LigneTexte& suivant = L(j + 1);
            marque.X = suivant.X;
            marque.Y = suivant.Y;
            marque.Largeur = suivant.Largeur;
            marque.Hauteur = suivant.Hauteur == 0 ? HauteurMarqueFinale : suivant.Hauteur;
        }
    }

    int32_t n_;
    ObjetDessin& o_;
    std::vector<PointF> points_;
    int32_t nombre_ = 0;
    std::array<PointF, 2> coins_{};
    float espacement_ = 0, y_ = 0, gauche_ = 0, droite_ = 0, span_ = 0, pen_ = 0, occupe_ = 0, taille_ = 0,
          minimum_ = 0;
    int32_t premier_ = 0, compte_ = 0, j_ = 0, cassures_ = 0;
    bool debordement_ = false, place_ = false;
    vb::Bool16 horsCadre_ = vb::False;
};

} // namespace

void PlacerMotsDansContour(int32_t n) {
    ObjetDessin* objet = page_objects::ObjetAt(n);
    if (!objet || objet->Lignes.empty()) return;
    Placement(n, *objet).Executer();
}

} // namespace mod_Texte
