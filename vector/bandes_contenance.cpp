#include "vector/bandes_contenance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One line or cubic piece of the path as contains reads it: each figure is
// closed by a line back to its start.
struct Morceau {
    bool courbe = false;
    QPointF p[4];
    const QPointF& Fin() const { return courbe ? p[3] : p[1]; }
};

// False for a curve cut short, which contains would read past the path's end.
bool LireMorceaux(const QPainterPath& chemin, std::vector<Morceau>& morceaux) {
    QPointF dernier, debut;
    const int n = chemin.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = chemin.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (i > 0) morceaux.push_back({false, {dernier, debut}});
            debut = dernier = e;
            break;
        case QPainterPath::LineToElement:
            morceaux.push_back({false, {dernier, e}});
            dernier = e;
            break;
        case QPainterPath::CurveToElement:
            if (i + 2 >= n) return false;
            morceaux.push_back({true, {dernier, e, chemin.elementAt(i + 1), chemin.elementAt(i + 2)}});
            dernier = chemin.elementAt(i + 2);
            i += 2;
            break;
        default:
            break;
        }
    }
    if (dernier != debut) morceaux.push_back({false, {dernier, debut}});
    return true;
}

// A band holds its pieces as figures joined to a point at x = `droite`,
// right of every point tested, by horizontal lines: those and the closing
// line at x = `droite` add nothing to any point's winding number, so the band
// counts what its pieces count in the whole path. Pieces that follow one
// another in the path stay joined in the band.
class Remplissage {
public:
    Remplissage(QPainterPath& bande, double droite) : bande_(bande), droite_(droite) {}

    // False when QPainterPath dropped part of the piece (a line or curve of
    // no length): the band would no longer count as the path does.
    bool Ajouter(const Morceau& m, size_t indice) {
        const bool suite = ouvert_ && indice == dernier_ + 1 && fin_.x() == m.p[0].x() && fin_.y() == m.p[0].y();
        if (!suite) {
            Fermer();
            bande_.moveTo(droite_, m.p[0].y());
            bande_.lineTo(m.p[0]);
        }
        const int avant = bande_.elementCount();
        if (m.courbe)
            bande_.cubicTo(m.p[1], m.p[2], m.p[3]);
        else
            bande_.lineTo(m.p[1]);
        ouvert_ = true;
        dernier_ = indice;
        fin_ = m.Fin();
        return bande_.elementCount() == avant + (m.courbe ? 3 : 1);
    }
    void Fermer() {
        if (ouvert_) bande_.lineTo(droite_, fin_.y());
        ouvert_ = false;
    }

private:
    QPainterPath& bande_;
    double droite_;
    bool ouvert_ = false;
    size_t dernier_ = 0;
    QPointF fin_;
};

} // namespace

BandesContenance::BandesContenance(const QPainterPath& chemin)
    : vide_(chemin.isEmpty()), cadre_(chemin.controlPointRect()) {
    if (vide_) return;
    parBandes_ = Remplir(chemin);
    if (parBandes_) return;
    bandes_.clear();
    entier_ = chemin;
}

BandesContenance BandesContenance::Partout() {
    BandesContenance b;
    b.partout_ = true;
    return b;
}

int BandesContenance::Bande(double y) const {
    const double t = std::floor((y - haut_) / pas_);
    return int(std::clamp(t, 0.0, double(bandes_.size() - 1)));
}

// A piece adds to the winding number of a point only when the point's y lies
// in [least, greatest] of its control points' y (a curve's test adds that
// range's height to its least y, which may round a few steps above the
// greatest); it goes into every band that range meets. Each band opens with
// two figures that add nothing (a horizontal line, and a vertical one at
// x = `droite`) and reach past the path's bounds, so that the band's own
// bounds test, before it counts, never turns away a point of the path's.
bool BandesContenance::Remplir(const QPainterPath& chemin) {
    std::vector<Morceau> morceaux;
    if (!LireMorceaux(chemin, morceaux)) return false;
    const auto n = std::clamp<size_t>(morceaux.size() / 8, 1, 1024);
    haut_ = cadre_.top();
    pas_ = cadre_.height() / double(n);
    if (!(pas_ > 0)) pas_ = 1;
    droite_ = cadre_.right() + std::max(1.0, std::abs(cadre_.right()));
    bandes_.assign(n, QPainterPath());
    // Each piece's bands, then the bands sized once and filled.
    struct Place {
        int premiere = 0, derniere = -1;
    };
    std::vector<Place> places(morceaux.size());
    std::vector<int> elements(n, 6);
    for (size_t i = 0; i < morceaux.size(); ++i) {
        const Morceau& m = morceaux[i];
        // A horizontal line counts for no point (a stroke closes its figures
        // with lines of no length, which QPainterPath would not copy).
        if (!m.courbe && m.p[0].y() == m.p[1].y()) continue;
        double bas = m.p[0].y(), haut = bas;
        for (int k = 1; k < (m.courbe ? 4 : 2); ++k) {
            bas = std::min(bas, m.p[k].y());
            haut = std::max(haut, m.p[k].y());
        }
        if (m.courbe) haut += 8 * std::numeric_limits<double>::epsilon() * std::max(std::abs(bas), std::abs(haut));
        places[i] = {Bande(bas), Bande(haut)};
        for (int b = places[i].premiere; b <= places[i].derniere; ++b) elements[size_t(b)] += m.courbe ? 6 : 4;
    }
    std::vector<Remplissage> remplissages;
    remplissages.reserve(n);
    auto marge = [](double v) { return std::max(1.0, std::abs(v)); };
    const double gauche = cadre_.left() - marge(cadre_.left()), dessus = cadre_.top() - marge(cadre_.top()),
                 dessous = cadre_.bottom() + marge(cadre_.bottom());
    for (size_t b = 0; b < n; ++b) {
        QPainterPath& bande = bandes_[b];
        bande.setFillRule(chemin.fillRule());
        bande.reserve(elements[b]);
        bande.moveTo(gauche, dessus);
        bande.lineTo(droite_, dessus);
        bande.moveTo(droite_, dessus);
        bande.lineTo(droite_, dessous);
        remplissages.emplace_back(bande, droite_);
    }
    for (size_t i = 0; i < morceaux.size(); ++i)
        for (int b = places[i].premiere; b <= places[i].derniere; ++b)
            if (!remplissages[size_t(b)].Ajouter(morceaux[i], i)) return false;
    for (Remplissage& r : remplissages) r.Fermer();
    return true;
}

bool BandesContenance::Contient(QPointF point) const {
    if (partout_) return true;
    if (vide_ || !cadre_.contains(point)) return false;
    if (!parBandes_) return entier_.contains(point);
    return bandes_[size_t(Bande(point.y()))].contains(point);
}
