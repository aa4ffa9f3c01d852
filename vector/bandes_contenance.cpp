#include "vector/bandes_contenance.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Morceau = BandesContenance::Morceau;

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

// A line's part of the winding number, as contains counts it: lines of
// (nearly) no height count for no point, the lower end is in, the upper end
// out, and a crossing at the point's own x counts.
int Ligne(QPointF p1, QPointF p2, QPointF pos) {
    double x1 = p1.x(), y1 = p1.y(), x2 = p2.x(), y2 = p2.y();
    const double y = pos.y();
    int dir = 1;
    if (qFuzzyCompare(y1, y2)) return 0;
    if (y2 < y1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
        dir = -1;
    }
    if (y >= y1 && y < y2) {
        const double x = x1 + ((x2 - x1) / (y2 - y1)) * (y - y1);
        if (x <= pos.x()) return dir;
    }
    return 0;
}

// +1 or -1 when the control points' y never go down, or never go up; 0
// otherwise. Halves of such a curve keep that order (a midpoint lies between
// its two points, rounding included).
int SensMonotone(const QPointF (&p)[4]) {
    if (p[0].y() <= p[1].y() && p[1].y() <= p[2].y() && p[2].y() <= p[3].y()) return 1;
    if (p[0].y() >= p[1].y() && p[1].y() >= p[2].y() && p[2].y() >= p[3].y()) return -1;
    return 0;
}

// Whether least + (greatest - least) is greatest, without rounding, for
// every pair of numbers between these two: both of one sign, the larger in
// size at most twice the smaller (then the difference is exact).
bool DifferenceExacte(double moindre, double plus) {
    return (moindre > 0 && plus <= 2 * moindre) || (plus < 0 && moindre >= 2 * plus);
}

// A cubic's part, as contains counts it: the curve is halved while its
// control points' bounds hold the point's y, down to bounds under a
// thousandth (or 32 halvings); such a piece counts when it starts at or left
// of the point. Halves never reach past their parent's control points, so:
// - a piece whose bounds lie right of the point counts for nothing;
// - a piece whose bounds lie at or left of it, with its y in one order and
//   bounds whose heights add up without rounding, has its halves' y ranges
//   split its own exactly: one last piece holds the point's y and counts its
//   direction, so the piece counts that without being halved.
void Courbe(const QPointF (&p)[4], QPointF pt, int& winding, int profondeur) {
    double xmin = p[0].x(), xmax = xmin, ymin = p[0].y(), ymax = ymin;
    for (int k = 1; k < 4; ++k) {
        if (p[k].x() < xmin)
            xmin = p[k].x();
        else if (p[k].x() > xmax)
            xmax = p[k].x();
        if (p[k].y() < ymin)
            ymin = p[k].y();
        else if (p[k].y() > ymax)
            ymax = p[k].y();
    }
    const double largeur = xmax - xmin, hauteur = ymax - ymin;
    if (!(pt.y() >= ymin && pt.y() < ymin + hauteur)) return;
    if (xmin > pt.x()) return;
    if (xmax <= pt.x() && DifferenceExacte(ymin, ymax)) {
        if (const int sens = SensMonotone(p)) {
            winding += sens;
            return;
        }
    }
    constexpr double Seuil = .001;
    if (profondeur == 32 || (largeur < Seuil && hauteur < Seuil)) {
        if (p[0].x() <= pt.x()) winding += p[3].y() > p[0].y() ? 1 : -1;
        return;
    }
    const auto milieu = [](QPointF a, QPointF b) { return (a + b) * .5; };
    const QPointF m12 = milieu(p[0], p[1]), m23 = milieu(p[1], p[2]), m34 = milieu(p[2], p[3]);
    const QPointF m123 = milieu(m12, m23), m234 = milieu(m23, m34), m = milieu(m123, m234);
    const QPointF premiere[4] = {p[0], m12, m123, m}, seconde[4] = {m, m234, m34, p[3]};
    Courbe(premiere, pt, winding, profondeur + 1);
    Courbe(seconde, pt, winding, profondeur + 1);
}

} // namespace

BandesContenance::BandesContenance(const QPainterPath& chemin)
    : vide_(chemin.isEmpty()), winding_(chemin.fillRule() == Qt::WindingFill), cadre_(chemin.controlPointRect()) {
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
// greatest); it goes into every band that range meets.
bool BandesContenance::Remplir(const QPainterPath& chemin) {
    std::vector<Morceau> morceaux;
    if (!LireMorceaux(chemin, morceaux)) return false;
    const auto n = std::clamp<size_t>(morceaux.size() / 8, 1, 1024);
    haut_ = cadre_.top();
    pas_ = cadre_.height() / double(n);
    if (!(pas_ > 0)) pas_ = 1;
    bandes_.assign(n, {});
    // Each piece's bands, then the bands sized once and filled.
    struct Place {
        int premiere = 0, derniere = -1;
    };
    std::vector<Place> places(morceaux.size());
    std::vector<size_t> tailles(n, 0);
    for (size_t i = 0; i < morceaux.size(); ++i) {
        const Morceau& m = morceaux[i];
        // A horizontal line counts for no point.
        if (!m.courbe && m.p[0].y() == m.p[1].y()) continue;
        double bas = m.p[0].y(), haut = bas;
        for (int k = 1; k < (m.courbe ? 4 : 2); ++k) {
            bas = std::min(bas, m.p[k].y());
            haut = std::max(haut, m.p[k].y());
        }
        if (m.courbe) haut += 8 * std::numeric_limits<double>::epsilon() * std::max(std::abs(bas), std::abs(haut));
        places[i] = {Bande(bas), Bande(haut)};
        for (int b = places[i].premiere; b <= places[i].derniere; ++b) ++tailles[size_t(b)];
    }
    for (size_t b = 0; b < n; ++b) bandes_[b].reserve(tailles[b]);
    for (size_t i = 0; i < morceaux.size(); ++i)
        for (int b = places[i].premiere; b <= places[i].derniere; ++b) bandes_[size_t(b)].push_back(morceaux[i]);
    return true;
}

bool BandesContenance::Contient(QPointF point) const {
    if (partout_) return true;
    if (vide_ || !cadre_.contains(point)) return false;
    if (!parBandes_) return entier_.contains(point);
    int winding = 0;
    for (const Morceau& m : bandes_[size_t(Bande(point.y()))]) {
        if (m.courbe)
            Courbe(m.p, point, winding, 0);
        else
            winding += Ligne(m.p[0], m.p[1], point);
    }
    return winding_ ? winding != 0 : winding % 2 != 0;
}
