// Bevels: the outline of the selection shapes, the relief and light maps
// drawn from it, and their composition into the edited picture.
#include "filters/mod_Bevel.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/busy_cursor.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_SelectionMatricielle.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "filters/state_filters.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_ribbon.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QProgressBar>
#include <algorithm>
#include <cmath>

namespace mod_Bevel {

namespace D = mod_Declaration;

namespace {

constexpr double kPi = 3.14159265358979;
// The kinds composed with the bubble routine; kind 8 has no light map and a
// band three times as wide.
constexpr int32_t kBulle = 7, kBulleLarge = 8;

// A map wrapping its array: drawing into the picture writes the array.
QImage Carte(std::vector<uint8_t>& octets, int32_t largeur, int32_t hauteur) {
    octets.assign(size_t(largeur) * size_t(hauteur) * 4, 0);
    return QImage(octets.data(), largeur, hauteur, largeur * 4, QImage::Format_ARGB32);
}

QPointF Point(int32_t i) { return QPointF(Points[size_t(i) * 2], Points[size_t(i) * 2 + 1]); }
QPointF Sommet(const std::vector<float>& xy, int32_t k) { return QPointF(xy[size_t(k) * 2], xy[size_t(k) * 2 + 1]); }

QPainterPath Triangle(const std::vector<float>& a, const std::vector<float>& b, const std::vector<float>& c,
                      int32_t k) {
    QPainterPath t;
    t.setFillRule(Qt::WindingFill);
    t.moveTo(Sommet(a, k));
    t.lineTo(Sommet(b, k));
    t.lineTo(Sommet(c, k));
    t.closeSubpath();
    return t;
}

// ---- Figure orientation ----

struct Figure {
    QPainterPath region;
    QPointF echantillons[4];
};

std::vector<Figure> FiguresBevel() {
    std::vector<Figure> figures;
    const std::vector<QPointF>& points = CheminBevel.Points();
    for (const qb::GdipPath::Figure& f : CheminBevel.Figures()) {
        Figure figure;
        const int32_t n = f.last - f.first + 1;
        QPolygonF polygone;
        for (int32_t i = f.first; i <= f.last; ++i) polygone << points[size_t(i)];
        figure.region.addPolygon(polygone);
        figure.region.closeSubpath();
        const int32_t indices[4] = {0, 2, n <= 12 ? 3 : 10, n <= 12 ? 5 : 12};
        for (int k = 0; k < 4; ++k)
            figure.echantillons[k] = indices[k] < n ? points[size_t(f.first + indices[k])] : QPointF(0, 0);
        figures.push_back(std::move(figure));
    }
    return figures;
}

// Containment at the working picture's pixel resolution.
bool Dedans(const QPainterPath& region, QPointF p) {
    const QTransform echelle = QTransform::fromScale(D::EchelleImageX, D::EchelleImageY);
    return echelle.map(region).contains(echelle.map(p));
}

// Which side of its first lines the figure's area lies on.
int32_t Sens(const Figure& f) {
    bool r1 = false, r2 = false;
    QPointF p0, q1, q2;
    QPointF p1;
    for (int essai = 0; essai < 2; ++essai) {
        p0 = f.echantillons[essai * 2];
        p1 = f.echantillons[essai * 2 + 1];
        const double t = AngleDirection(p1.x() - p0.x(), p1.y() - p0.y());
        const double c = 2 * std::cos(t + kPi / 2), s = 2 * std::sin(t + kPi / 2);
        q1 = QPointF(p0.x() + c, p0.y() - s);
        q2 = QPointF(p0.x() - c, p0.y() + s);
        r1 = Dedans(f.region, q1);
        r2 = Dedans(f.region, q2);
        if (r1 != r2) break;
    }
    const QPointF q = r1 ? q1 : q2;
    const float a1 = float(AngleDirection(q.x() - p0.x(), q.y() - p0.y()));
    const float a2 = float(AngleDirection(q.x() - p1.x(), q.y() - p1.y()));
    const float troisDemiPi = float(3 * kPi / 2);
    const bool tourne = a1 > troisDemiPi && a2 < float(kPi / 2);
    return a1 + troisDemiPi >= a2 && (a2 >= a1 || tourne) ? 1 : 0;
}

// ---- Relief ----

QProgressBar* MontrerProgression(int32_t maximum) {
    QProgressBar* barre = main_window::BarreProgression();
    if (barre) {
        barre->setMaximum(maximum);
        barre->setValue(0);
        barre->show();
    }
    return barre;
}

// Qt has no inset pen: a pen twice as wide, in pixels, clipped to the
// outline, lays the same band inside it.
void TracerTrait(QPainter& p, const QPainterPath& chemin, int32_t niveau, double largeur, Qt::PenJoinStyle joint,
                 Qt::PenCapStyle bout) {
    QPen stylo(QColor(niveau, niveau, niveau, 255), largeur, Qt::SolidLine, bout, joint);
    stylo.setCosmetic(true);
    p.strokePath(chemin, stylo);
}

// ---- Facets ----

void TracerLigne(QPainter& p, int32_t j, float lambda, bool inversion, int32_t largeur, Qt::PenCapStyle bout,
                 bool rondDebutSeul) {
    const int32_t niveau = NiveauFacette(Angles[size_t(j)], lambda, inversion);
    const QColor gris(niveau, niveau, niveau, 255);
    QPen stylo(gris, largeur, Qt::SolidLine, bout);
    stylo.setCosmetic(true);
    p.setPen(stylo);
    p.drawLine(Point(j), Point(j + 1));
    if (!rondDebutSeul) return;
    // A round start and a flat end: the start's half disc drawn on its own.
    const QPointF centre = p.transform().map(Point(j));
    p.save();
    p.resetTransform();
    p.setPen(Qt::NoPen);
    p.setBrush(gris);
    p.drawEllipse(centre, largeur / 2.0, largeur / 2.0);
    p.restore();
}

void TracerSegment(QPainter& p, const QPainterPath& contour, int32_t k, float lambda, int32_t largeur) {
    const Segments& s = SegmentsBevel;
    const QPainterPath debut = Triangle(s.DebutA, s.DebutB, s.DebutC, k);
    const QPainterPath fin = Triangle(s.FinA, s.FinB, s.FinC, k);
    const bool inversion = s.Inversion[size_t(k)] == 1;
    const bool arrondi = s.Arrondi[size_t(k)] == 1;
    const Qt::PenCapStyle bout = arrondi ? Qt::RoundCap : Qt::FlatCap;
    const auto lignes = [&](int32_t de, int32_t a, Qt::PenCapStyle b, bool rondDebutSeul) {
        for (int32_t j = de; j <= a; ++j) TracerLigne(p, j, lambda, inversion, largeur, b, rondDebutSeul);
    };
    p.setClipping(false);
    if (s.FigureEntiere[size_t(k)] == 0) {
        p.setClipPath(contour.subtracted(debut).subtracted(fin));
        const bool dernier = k == DernierSegment;
        if (arrondi && dernier) lignes(s.Debut[size_t(k)], s.Fin[size_t(k)] - 1, Qt::FlatCap, true);
        else lignes(s.Debut[size_t(k)], s.Fin[size_t(k)] - 1, bout, false);
        return;
    }
    const int32_t m = vb::IntDiv(s.Debut[size_t(k)] + s.Fin[size_t(k)], 2);
    p.setClipPath(contour.subtracted(debut));
    lignes(s.Debut[size_t(k)], m, bout, false);
    p.setClipPath(contour.subtracted(fin));
    lignes(m + 1, s.Fin[size_t(k)] - 1, bout, false);
}

// An edge at least this long is cut into quarters (see EnQuarts).
constexpr double kArreteLongue = 8;

// The corner routine takes no corner fewer than four points after the last
// one it took, so that a ragged outline, a corner every pixel or two, keeps
// long runs. An outline of bare corners, the picture's frame or a drawn
// polygon, then lost every other corner, and only some of its sides were
// lit. Its long edges are cut into quarters, and a closed figure that starts
// on a corner starts half way along that edge instead: a corner at the
// start has no mitre of its own. The run after a corner starts one point
// after it, and the last run ends at the closing point, so the piece that
// leaves a corner and the piece that closes the figure are drawn by no run:
// both are one unit long (half a pixel of the picture), as on a flattened
// curve, rather than a quarter of a side left unlit.
constexpr double kPremierPas = 1;

qb::GdipPath EnQuarts(const qb::GdipPath& chemin) {
    qb::GdipPath quarts(chemin.fillMode());
    const std::vector<QPointF>& tous = chemin.Points();
    for (const qb::GdipPath::Figure& f : chemin.Figures()) {
        std::vector<QPointF> sommets(tous.begin() + f.first, tous.begin() + f.last + 1);
        // A figure that comes back to its start point is closed too.
        const bool ferme = f.closed || (sommets.size() > 3 && sommets.front() == sommets.back());
        if (ferme && sommets.size() > 1 && sommets.front() == sommets.back()) sommets.pop_back();
        if (!ferme || sommets.size() < 3) {
            quarts.StartFigure();
            quarts.AddLines(sommets);
            continue;
        }
        std::vector<QPointF> points;
        const size_t n = sommets.size();
        for (size_t k = 0; k < n; ++k) {
            const QPointF a = sommets[k], b = sommets[(k + 1) % n];
            const double longueur = QLineF(a, b).length();
            points.push_back(a);
            if (longueur < kArreteLongue) continue;
            points.push_back(a + (b - a) * (kPremierPas / longueur));
            for (int t = 1; t < 4; ++t) points.push_back(a + (b - a) * (t / 4.0));
        }
        // The start half way along the first edge (its fourth point), and the
        // figure's last piece, which closes it and which no run draws either,
        // one unit long.
        const double premiere = QLineF(sommets[0], sommets[1]).length();
        if (premiere >= kArreteLongue) {
            std::rotate(points.begin(), points.begin() + 3, points.end());
            points.push_back(points.front() - (sommets[1] - sommets[0]) * (kPremierPas / premiere));
        }
        quarts.AddPolygon(points);
    }
    return quarts;
}

bool ContourUtilisable() { return DernierPoint >= 3 && int32_t(Points.size()) >= (DernierPoint + 1) * 2; }

} // namespace

double AngleDirection(double dx, double dy) {
    double a = dy != 0 ? std::atan(dx / dy) + kPi / 2 : 0;
    if (dy < 0 || (dy == 0 && dx > 0)) a += kPi;
    return a;
}

int32_t NiveauRelief(int32_t type, int32_t w, int32_t b, int32_t force) {
    const double sinus = std::abs(std::sin(2.0 * w * kPi / b) * 255);
    switch (type) {
    case 0:
    case kBulle: return int32_t(std::floor(double(w) * 255 / b));
    case 1: return int32_t(std::floor((w - b / 3.0) * (w - b / 3.0) * 2.2 * 255 / (double(b) * b)));
    case 2: return 0;
    case 3: return vb::CLng(std::abs(std::sin(-21.0 / 20 * w * kPi / b) * 255));
    case 4: return w < vb::IntDiv(b, 2) ? 0 : vb::CLng(255 - sinus);
    case 5: return w > vb::IntDiv(b, 2) ? 0 : vb::CLng(255 - sinus);
    case 6: return vb::CLng(255 - sinus);
    case kBulleLarge: {
        const double plancher = (10 - force) * 10;
        return int32_t(std::floor(w * (255 - plancher) / b + plancher));
    }
    default: return 0;
    }
}

int32_t NiveauFacette(float a, float lambda, bool inversion) {
    const float pi = 3.1415927f, deuxPi = 6.2831855f;
    float t = a + lambda;
    if (inversion) t += float(kPi);
    for (int i = 0; i < 2 && t > deuxPi; ++i) t -= deuxPi;
    const int32_t niveau = int32_t(std::floor(t < pi ? (pi - t) * 255 / pi : (t - pi) * 255 / pi));
    return niveau == 0 ? 1 : niveau;
}

int32_t PasRelief(int32_t largeur, int32_t hauteur) { return std::min(largeur, hauteur) / 400 + 1; }

void CreerCheminBevel() {
    mod_SelectionMatricielle::TransformerSelection();
    qb::GdipPath chemin(qb::FillMode::Alternate);
    if (D::CheminSelection) chemin.AddPath(*D::CheminSelection, false);
    chemin.SetFillMode(qb::FillMode::Alternate);
    // The selection's space keeps the picture rectangle's position; the maps
    // put the picture's top-left corner at 0, 0.
    chemin.Transform(QTransform::fromTranslate(-D::ImagePositionX, -D::ImagePositionY));
    chemin.Flatten(0.01f);
    DefinirContour(EnQuarts(chemin));
}

void DefinirContour(qb::GdipPath chemin) {
    chemin.Flatten(0.01f);
    const int32_t c = chemin.PointCount();
    Points.resize(size_t(c) * 2);
    TypesPoints = chemin.Types();
    for (int32_t i = 0; i < c; ++i) {
        Points[size_t(i) * 2] = float(chemin.Points()[size_t(i)].x());
        Points[size_t(i) * 2 + 1] = float(chemin.Points()[size_t(i)].y());
    }
    DernierPoint = c - 1;
    CheminBevel = std::move(chemin);
}

void SimplifierContour() {
    if (DernierPoint < 1) return;
    int32_t compteur = 0;
    const int32_t retires = BVL_Simplifier(Points.data(), TypesPoints.data(), DernierPoint, &compteur);
    DernierPoint -= std::clamp(retires, 0, DernierPoint);
    Points.resize(size_t(DernierPoint + 1) * 2);
    TypesPoints.resize(size_t(DernierPoint + 1));
}

void OrienterFigures() {
    const std::vector<Figure> figures = FiguresBevel();
    SensFigures.assign(figures.size() + 1, 0);
    for (size_t f = 0; f < figures.size(); ++f) {
        int32_t imbrication = 0;
        for (size_t g = 0; g < figures.size(); ++g)
            if (g != f && Dedans(figures[g].region, figures[f].echantillons[0])) ++imbrication;
        SensFigures[f + 1] = (imbrication + Sens(figures[f])) % 2;
    }
}

void TracerRelief(int32_t largeur, int32_t hauteur) {
    const int32_t type = D::StyleBevel;
    const int32_t b = D::TailleBevel * (type == kBulleLarge ? 3 : 1);
    const int32_t pas = PasRelief(largeur, hauteur);
    QProgressBar* barre = MontrerProgression(b / pas + 1);
    QImage carte = Carte(CarteRelief, largeur, hauteur);
    {
        QPainter p(&carte);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(D::EchelleImageX, D::EchelleImageY);
        const QPainterPath contour = CheminBevel.toQPainterPath();
        p.setClipPath(contour);
        for (int32_t w = b - 1; w >= 1; w -= pas) {
            if (barre) barre->setValue(barre->value() + 1);
            TracerTrait(p, contour, NiveauRelief(type, w, b, D::ForceBevel), 2.0 * w, Qt::BevelJoin, Qt::FlatCap);
        }
    }
    if (barre) barre->hide();
}

void CalculerAngles() {
    Angles.assign(size_t(DernierPoint) + 1, 0.0f);
    int32_t compteur = 0;
    BVL_Angles(Points.data(), TypesPoints.data(), Angles.data(), DernierPoint, &compteur);
}

void CalculerSegments() {
    // The routine writes one entry per outline point at most.
    const size_t n = size_t(DernierPoint) + 1;
    Segments s;
    for (std::vector<int32_t>* v : {&s.Debut, &s.Fin, &s.Arrondi, &s.Inversion, &s.FigureEntiere}) v->assign(n, 0);
    for (std::vector<float>* v : {&s.DebutA, &s.DebutB, &s.DebutC, &s.FinA, &s.FinB, &s.FinC}) v->assign(n * 2, 0);
    const int32_t largeur = int32_t(std::floor(D::TailleBevel * 2.1 / D::EchelleImageX));
    int32_t progression = 0;
    const int32_t dernier =
        BVL_Segments(s.Debut.data(), s.Fin.data(), s.Arrondi.data(), s.Inversion.data(), s.FigureEntiere.data(),
                     s.DebutA.data(), s.DebutB.data(), s.DebutC.data(), s.FinA.data(), s.FinB.data(), s.FinC.data(),
                     Points.data(), TypesPoints.data(), Angles.data(), DernierPoint, SensFigures.data(), largeur,
                     &progression);
    DernierSegment = std::clamp(dernier, -1, SegmentsMax - 1);
    const size_t garde = size_t(DernierSegment + 1);
    for (std::vector<int32_t>* v : {&s.Debut, &s.Fin, &s.Arrondi, &s.Inversion, &s.FigureEntiere}) v->resize(garde);
    for (std::vector<float>* v : {&s.DebutA, &s.DebutB, &s.DebutC, &s.FinA, &s.FinB, &s.FinC}) v->resize(garde * 2);
    SegmentsBevel = std::move(s);
}

void TracerFacettes(int32_t largeur, int32_t hauteur) {
    const int32_t epaisseur = int32_t(std::floor(D::TailleBevel * 2.1));
    QImage carte = Carte(CarteLumiere, largeur, hauteur);
    QPainter p(&carte);
    p.scale(D::EchelleImageX, D::EchelleImageY);
    const float lambda = float(D::AngleBevel * kPi / 180 + kPi);
    const QPainterPath contour = CheminBevel.toQPainterPath();
    for (int32_t k = 0; k <= DernierSegment; ++k) TracerSegment(p, contour, k, lambda, epaisseur);
}

void TracerCartes(int32_t largeur, int32_t hauteur) {
    TracerRelief(largeur, hauteur);
    if (D::StyleBevel == kBulleLarge) {
        Carte(CarteLumiere, largeur, hauteur);
        return;
    }
    // The SensFigures entry of every figure the segment routine reads.
    if (SensFigures.size() < TypesPoints.size() + 1) SensFigures.resize(TypesPoints.size() + 1, 0);
    CalculerAngles();
    CalculerSegments();
    TracerFacettes(largeur, hauteur);
}

void CreerBevel() {
    if (!vb::IsTrue(D::SelectionPresente)) D::SelectionPresente = vb::True;
    CreerCheminBevel();
    SimplifierContour();
    OrienterFigures();
    AppliquerBevel();
}

void RendreBevel() {
    mod_PreparationFinir::RestaurerImageCourante();
    if (D::curImage.format() != QImage::Format_ARGB32)
        mod_PreparationFinir::RemplacerImageCourante(D::curImage.convertToFormat(QImage::Format_ARGB32));
    const int32_t largeur = D::curImage.width(), hauteur = D::curImage.height();
    TracerCartes(largeur, hauteur);
    int32_t progression = 0;
    const auto composer = D::StyleBevel == kBulle || D::StyleBevel == kBulleLarge ? BVL_Bulle : BVL_Transfert;
    composer(D::curImage.bits(), CarteRelief.data(), CarteLumiere.data(), float(D::ForceBevel), largeur, hauteur,
             &progression);
}

void AppliquerBevel() {
    // The segment and angle routines need four points, and the maps a picture.
    if (!ContourUtilisable() || (D::curImage.isNull() && D::curImageRoot.isNull())) {
        vb::MsgBox(mod_Caption::GetCaption60(9), vb::vbOKOnly);
        main_window::SelectPane(2);
        return;
    }
    const busy_cursor::CurseurAttenteTemporaire attente;
    RendreBevel();
    mod_Tracer::RedessinerImage();
    D::ActionEnCours = false;
    mod_UndoRedoImage::SauverEtat();
}

} // namespace mod_Bevel
