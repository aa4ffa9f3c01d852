// The contour walker: follows the vertex tables of A and B from a start
// vertex of A, changes outline at linked crossings, and writes the contour as
// cubic pieces into SegmentsResultat, which becomes one figure of the result.
#include "vector/mod_Combine.h"

#include "core/state_resources.h"
#include "core/state_worker.h"
#include "platform/coarse_clock.h"
#include "vector/mod_Debug.h"

#include <QCoreApplication>
#include <cmath>

namespace mod_Combine {

namespace D = mod_Declaration;

std::function<void()>& CrochetEvenements() {
    static std::function<void()> crochet;
    return crochet;
}

void LaisserPasserEvenements() {
    if (CrochetEvenements()) {
        CrochetEvenements()();
        return;
    }
    static int64_t dernierPassage = -1;
    const int64_t maintenant = qb::MaintenantGrossierMs();
    if (dernierPassage >= 0 && maintenant - dernierPassage < 50) return;
    dernierPassage = maintenant;
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {

// One walk: the shape followed, its table and sub-paths, and the pieces.
class Marche {
public:
    Marche(int32_t a, int32_t b) : a_(a), b_(b) {}

    void Parcourir(int32_t depart, int32_t formeDepart);

private:
    std::vector<SommetContour>& Table() { return forme_ == a_ ? D::SommetsA : D::SommetsB; }
    const std::vector<BornesSousChemin>& SousChemins() const {
        return forme_ == a_ ? D::SousCheminsA : D::SousCheminsB;
    }
    SommetContour* Sommet(int32_t i) {
        std::vector<SommetContour>& t = Table();
        return i >= 0 && size_t(i) < t.size() ? &t[size_t(i)] : nullptr;
    }
    const NoeudChemin* Noeud(int32_t n) const {
        if (forme_ < 0 || size_t(forme_) >= D::Objets.size()) return nullptr;
        const std::vector<NoeudChemin>& noeuds = D::Objets[size_t(forme_)].Noeuds;
        return n >= 0 && size_t(n) < noeuds.size() ? &noeuds[size_t(n)] : nullptr;
    }
    int32_t Precedent(int32_t n, int32_t sousChemin) const {
        const std::vector<BornesSousChemin>& s = SousChemins();
        if (sousChemin >= 0 && size_t(sousChemin) < s.size() && n == s[size_t(sousChemin)].PremierNoeud)
            return s[size_t(sousChemin)].DernierNoeud;
        return n - 1;
    }
    // Entry n of the pieces (the last) and the one before it.
    SegmentResultat* Dernier() { return D::SegmentsResultat.empty() ? nullptr : &D::SegmentsResultat.back(); }
    SegmentResultat* AvantDernier() {
        return D::SegmentsResultat.size() < 2 ? nullptr : &D::SegmentsResultat[D::SegmentsResultat.size() - 2];
    }
    void Ouvrir(PointF debut) {
        D::SegmentsResultat.emplace_back();
        D::SegmentsResultat.back().Points[0] = debut;
    }
    void ChangerDeForme() { forme_ = forme_ == a_ ? b_ : a_; }

    void OuvrirSegmentAuNoeud(int32_t n, int32_t sousChemin);
    void PoserPremierControle(int32_t n, int32_t sousChemin);
    void FermerSegmentPrecedent(int32_t n, int32_t sousChemin);
    void InsererCoin(const SommetContour& v);
    void NoeudAtteint(const SommetContour& v);
    void Croisement(SommetContour& v);
    void SuivreDepuisCroisement(SommetContour& v);
    void RelierCroisementsJumeles(SommetContour& v);
    void TerminerAuCroisement(const SommetContour& v);
    void MarquerJusqua(int32_t de, int32_t a);

    int32_t a_, b_;
    int32_t forme_ = 0;
    int32_t courant_ = 0;
    bool inverse_ = false;
    bool arrivee_ = true;
};

void Marche::OuvrirSegmentAuNoeud(int32_t n, int32_t sousChemin) {
    const NoeudChemin* noeud = Noeud(inverse_ ? Precedent(n, sousChemin) : n);
    Ouvrir(noeud ? noeud->Points[inverse_ ? 3 : 0] : PointF{});
}

void Marche::PoserPremierControle(int32_t n, int32_t sousChemin) {
    const NoeudChemin* noeud = Noeud(inverse_ ? Precedent(n, sousChemin) : n);
    if (noeud && Dernier()) Dernier()->Points[1] = noeud->Points[inverse_ ? 2 : 1];
}

void Marche::FermerSegmentPrecedent(int32_t n, int32_t sousChemin) {
    const NoeudChemin* noeud = Noeud(inverse_ ? n : Precedent(n, sousChemin));
    SegmentResultat* s = AvantDernier();
    if (!noeud || !s) return;
    s->Points[2] = noeud->Points[inverse_ ? 1 : 2];
    s->Points[3] = noeud->Points[inverse_ ? 0 : 3];
}

void Marche::InsererCoin(const SommetContour& v) {
    const PointF p{v.X, v.Y};
    if (SegmentResultat* s = Dernier()) s->Points[2] = s->Points[3] = p;
    Ouvrir(p);
    D::SegmentsResultat.back().Points[1] = p;
}

// The piece updates at a node point, chosen by its two markers and the
// direction: the first node after a crossing only gets its first control,
// the last one before a crossing starts its piece without one.
void Marche::NoeudAtteint(const SommetContour& v) {
    const bool apres = v.NoeudApresCroisement != 0, avant = v.NoeudAvantCroisement != 0;
    if (apres && avant) return;
    const bool premierSeul = (apres && !inverse_) || (avant && inverse_);
    if (!premierSeul) OuvrirSegmentAuNoeud(v.Noeud, v.SousChemin);
    if (premierSeul || (!apres && !avant)) PoserPremierControle(v.Noeud, v.SousChemin);
    if (!premierSeul) FermerSegmentPrecedent(v.Noeud, v.SousChemin);
}

void Marche::MarquerJusqua(int32_t de, int32_t a) {
    for (int32_t i = de; i <= a; ++i)
        if (SommetContour* s = Sommet(i)) s->Parcouru = vb::True;
}

// Both controls of the piece between directly paired crossings, from the
// tangents at both. Nearly parallel tangents meet far away (or, at a
// difference of exactly 0.01, not at all) and would spike the piece: it is
// straight then, as it is when the meeting point lies more than ten chord
// lengths away.
void ControlesEntreCroisements(const SommetContour& i, const SommetContour& j, SegmentResultat& s) {
    const PointF p1{i.X, i.Y}, p2{j.X, j.Y};
    const double m1 = i.Pente, m2 = j.Pente;
    s.Points[1] = p1;
    s.Points[2] = p2;
    if (std::fabs(m1 - m2) <= 0.01) return;
    const double b1 = p1.Y - m1 * p1.X, b2 = p2.Y - m2 * p2.X;
    float x = 0, y = 0;
    if (std::fabs(m1) > 1000 && m2 < 1000) {
        x = p1.X;
        y = float(m2 * x + b2);
    } else if (m2 > 1000 && m1 < 1000) {
        x = p2.X;
        y = float(m1 * x + b1);
    } else {
        x = float((b1 - b2) / (m2 - m1));
        y = float(m1 * x + b1);
    }
    const double corde = std::hypot(double(p2.X) - p1.X, double(p2.Y) - p1.Y);
    const double loin = std::max(std::hypot(double(x) - p1.X, double(y) - p1.Y), std::hypot(double(x) - p2.X, double(y) - p2.Y));
    if (!std::isfinite(loin) || loin > 10 * corde) return;
    s.Points[1] = {(2 * x + p1.X) / 3, (2 * y + p1.Y) / 3};
    s.Points[2] = {(2 * x + p2.X) / 3, (2 * y + p2.Y) / 3};
}

void Marche::RelierCroisementsJumeles(SommetContour& v) {
    const int32_t j = v.SommetPaire;
    SommetContour* paire = Sommet(j);
    if (!paire) {
        // A pairing that addresses no vertex would leave the walk where it
        // is: it ends at the walked vertex on the next step.
        return;
    }
    if (SegmentResultat* s = Dernier()) {
        ControlesEntreCroisements(v, *paire, *s);
        s->Points[3] = {paire->X, paire->Y};
    }
    Ouvrir({paire->X, paire->Y});
    if (j >= courant_) MarquerJusqua(courant_, j);
    v.Parcouru = vb::True;
    courant_ = paire->Partenaire;
    ChangerDeForme();
}

void Marche::SuivreDepuisCroisement(SommetContour& v) {
    SegmentResultat* s = Dernier();
    if (s) s->Points[1] = v.PointControle;
    const int32_t k = v.SommetLie;
    SommetContour* lie = Sommet(k);
    if (!lie) return;
    const PointF controle = inverse_ ? lie->ControleSensInverse : lie->ControleSensDirect;
    const PointF fin{lie->X, lie->Y};
    OuvrirSegmentAuNoeud(lie->Noeud, v.SousChemin);
    if (SegmentResultat* t = AvantDernier()) {
        t->Points[2] = controle;
        t->Points[3] = fin;
    }
    if (k > courant_) MarquerJusqua(courant_, k - 1);
    v.Parcouru = vb::True;
    courant_ = k;
    arrivee_ = false;
}

void Marche::TerminerAuCroisement(const SommetContour& v) {
    const SommetContour* lie = Sommet(v.SommetLie);
    if (SegmentResultat* s = Dernier()) {
        if (lie) s->Points[1] = inverse_ ? lie->ControleSensDirect : lie->ControleSensInverse;
        s->Points[2] = v.PointControle;
        s->Points[3] = {v.X, v.Y};
    }
    Ouvrir({v.X, v.Y});
    courant_ = v.Partenaire;
    ChangerDeForme();
    arrivee_ = true;
}

void Marche::Croisement(SommetContour& v) {
    if (!arrivee_) {
        TerminerAuCroisement(v);
        return;
    }
    inverse_ = v.SensInverse != 0;
    if (v.PaireDirecte != 0)
        RelierCroisementsJumeles(v);
    else
        SuivreDepuisCroisement(v);
}

void Marche::Parcourir(int32_t depart, int32_t formeDepart) {
    D::Echap.store(false);
    D::PauseParcours = D::ParcoursPasAPas = D::DebogageParcours = vb::False;
    D::SegmentsResultat.assign(1, SegmentResultat{});
    Ouvrir(depart >= 0 && size_t(depart) < D::SommetsA.size()
               ? PointF{D::SommetsA[size_t(depart)].X, D::SommetsA[size_t(depart)].Y}
               : PointF{});
    forme_ = formeDepart;
    courant_ = depart;
    // Every step marks one more vertex walked or ends the walk; the bound
    // ends a walk whose tables make it go round without progress.
    const size_t limite = D::SommetsA.size() + D::SommetsB.size() + 1;
    for (size_t etape = 0; etape < limite && !D::Echap.load(); ++etape) {
        mod_Debug::AttendrePause();
        LaisserPasserEvenements();
        SommetContour* v = Sommet(courant_);
        if (!v || v->Parcouru != 0) break;
        v->Parcouru = vb::True;
        if (v->Reprise == vb::True) InsererCoin(*v);
        if (v->Croisement == vb::True) {
            Croisement(*v);
        } else {
            if (v->Noeud >= 0) NoeudAtteint(*v);
            const auto fin = int32_t(Table().size()) - 1;
            courant_ += inverse_ ? -1 : 1;
            if (courant_ < 0) courant_ = fin;
            if (courant_ > fin) courant_ = 0;
        }
        if (D::DebogageParcours) mod_Debug::DessinerDebugPlages(forme_, a_, b_, courant_);
    }
    const auto u = int32_t(D::SegmentsResultat.size()) - 1;
    if (u < 3) return;
    D::SegmentsResultat.pop_back();
    AjouterFigureResultat(u - 1);
}

} // namespace

void ParcourirContours(int32_t depart, int32_t formeDepart, int32_t a, int32_t b) {
    Marche(a, b).Parcourir(depart, formeDepart);
}

} // namespace mod_Combine
