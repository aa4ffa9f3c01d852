#include "io/mod_RognerTransparence.h"

#include "canvas/input/object_frames.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/busy_flag.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/ObjetDessin.h"
#include "document/busy_cursor.h"
#include "document/contour_tracing.h"
#include "document/mod_ApproximationBezier.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_UndoRedo.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_transformation.h"
#include "io/state_io.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/image_io.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"

#include <QCoreApplication>
#include <QPainter>
#include <QProgressBar>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace mod_RognerTransparence {

namespace {

namespace D = mod_Declaration;
using busy_cursor::CurseurAttente;
using busy_cursor::CurseurFleche;

// The work data of one run.
struct Travail {
    QImage copie;  // the working copy, ARGB32, w x h
    QImage trace;  // the tracing canvas: black, the copy drawn over it, flood-filled
    int32_t w = 0, h = 0;
    int32_t positionX = 0, positionY = 0; // the frame's corner in picture space
    int32_t affLargeur = 0, affHauteur = 0;
    contour_tracing::Aretes aretes;
    qb::GdipPath chemin{qb::FillMode::Alternate};
};

// The working copy and the picture-space frame; false when the picture
// cannot be read.
bool PreparerCopieTravail(const ObjetDessin& o, Travail& t) {
    const QImage image = qb::ReadPicture(o.FichierImage);
    if (image.isNull()) return false;
    D::ImageLargeur = image.width();
    D::ImageHauteur = image.height();
    const QTransform matrice = o.Matrice ? *o.Matrice : QTransform();
    bool inversible = false;
    const QTransform inverse = matrice.inverted(&inversible);
    if (!inversible) return false;
    const QPointF p0 = inverse.map(QPointF(o.PointsCadre[0].X, o.PointsCadre[0].Y));
    const QPointF p1 = inverse.map(QPointF(o.PointsCadre[1].X, o.PointsCadre[1].Y));
    t.affLargeur = vb::CLng(p1.x() - p0.x());
    t.affHauteur = vb::CLng(p1.y() - p0.y());
    t.positionX = vb::CLng(p0.x());
    t.positionY = vb::CLng(p0.y());
    const QSize taille = TailleCopieTravail(image.width(), image.height());
    t.w = taille.width();
    t.h = taille.height();
    if (t.w < 1 || t.h < 1 || t.affLargeur <= 0 || t.affHauteur <= 0) return false;
    t.copie = QImage(t.w, t.h, QImage::Format_ARGB32);
    if (t.copie.isNull()) return false;
    t.copie.fill(0);
    QPainter painter(&t.copie);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, t.w, t.h), image);
    painter.end();
    TRACE_NoirPlusUn(t.copie.bits(), t.w, t.h);
    return true;
}

// The edges, then the scan of the tracing canvas; false when there is no edge.
bool TracerContours(Travail& t) {
    CurseurAttente();
    QProgressBar* barre = main_window::BarreProgression();
    if (barre) {
        barre->setValue(0);
        barre->show();
    }
    D::Echap.store(false);
    const float rx = float(t.w) / float(t.affLargeur), ry = float(t.h) / float(t.affHauteur);
    // Room for every edge the picture can have: up to four per opaque pixel.
    const int64_t capacite = CapaciteBordures(t.copie);
    contour_tracing::Aretes& a = t.aretes;
    a.w = t.w;
    a.h = t.h;
    a.bordures.assign(size_t(std::max<int64_t>(capacite, 1)), AreteContour{});
    a.index.assign(size_t(t.w) * size_t(t.h), IndexAretes{});
    a.nombre = capacite > 0 ? TRACE_GetBordureTrans(t.copie.constBits(), a.bordures.data(), a.index.data(), t.w, t.h) : 0;
    if (a.nombre <= 0 || a.nombre > capacite) {
        a.nombre = 0;
        if (barre) barre->hide();
        CurseurFleche();
        return false;
    }
    a.bordures.resize(size_t(a.nombre));
    t.trace = QImage(t.w, t.h, QImage::Format_RGB32);
    t.trace.fill(Qt::black);
    {
        QPainter painter(&t.trace);
        painter.drawImage(0, 0, t.copie);
    }
    const float pas = 100.0f / float(t.h);
    contour_tracing::Balayer(t.trace, a, {rx, ry, t.positionX, t.positionY}, t.chemin, [&](int32_t y) {
        if (barre) barre->setValue(int(pas * float(y)));
        // Escape on the canvas stops the scan after this row.
        if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
        return !D::Echap.load();
    });
    a.bordures.clear();
    a.index.clear();
    t.trace = QImage();
    CurseurFleche();
    if (barre) barre->hide();
    return true;
}

// A matrix that turns or skews: it holds more than the frame corners do.
bool TourneOuIncline(const QTransform& m) { return m.m12() != 0 || m.m21() != 0; }

// The current object's frame, reference points and matrices after its new nodes.
void ReinitialiserCadre(int32_t index) {
    object_frames::ReCalculCadres(int16_t(index));
    ObjetDessin& o = D::Objets[size_t(index)];
    const double L = vb::CLng(o.Gauche), T = vb::CLng(o.Haut), W = vb::CLng(o.Largeur), H = vb::CLng(o.Hauteur);
    const PointF rayonH{float(L + W), float(T + H / 2)}, centre{float(L + W / 2), float(T + H / 2)},
        rayonV{float(L + W / 2), float(T)};
    o.CadreRemplissage = {rayonH, centre, rayonV};
    o.CadreTransparence = {rayonH, centre, rayonV};
    o.CentreRemplissage = centre;
    o.CentreTransparence = centre;
    // The stored texture matrix is the brush's own, which shows the picture
    // where it was: whoever rebuilds the brush from it (a page read back,
    // the objects of every page) draws the picture at the same place.
    const QTransform texture = o.Brosse ? o.Brosse->transform() : QTransform();
    o.MatriceTexture = std::make_shared<QTransform>(texture);
    o.ElementsMatriceTexture = qb::MatrixElements(texture);
    // Undo, a page change and a project read place a picture from its two
    // frame corners through its matrix: a turned or skewed picture keeps
    // its matrix, so that it stays in place and a second outline traces in
    // its own frame. Any other matrix adds nothing to the corners.
    if (o.Matrice && TourneOuIncline(*o.Matrice)) return;
    o.Matrice = std::make_shared<QTransform>();
    o.ElementsMatrice = qb::MatrixElements(*o.Matrice);
}

// The traced figures fitted and made the object's nodes, in page space.
// False, with the object unchanged, when no figure was traced.
bool ConstruireNoeuds(int32_t index, const qb::GdipPath& chemin) {
    ObjetDessin* o = page_objects::ObjetDeLaPage(index);
    if (!o) return false;
    const QTransform matrice = o->Matrice ? *o->Matrice : QTransform();
    std::vector<NoeudChemin> noeuds;
    const auto& tous = chemin.Points();
    for (const qb::GdipPath::Figure& f : chemin.Figures()) {
        if (f.last <= f.first) continue;
        auto& points = mod_ApproximationBezier::PointsContour;
        points.clear();
        for (int32_t i = f.first; i <= f.last; ++i)
            points.push_back(PointF{float(tous[size_t(i)].x()), float(tous[size_t(i)].y())});
        mod_ApproximationBezier::ApproximerContour(70, 0.5);
        const auto& segments = mod_ApproximationBezier::SegmentsContour;
        const size_t q = segments.empty() ? 0 : segments.size() - 1;
        for (size_t i = 0; i < q; ++i) {
            NoeudChemin noeud;
            mod_ApproximationBezier::CopierSegmentDansNoeud(segments[i], noeud);
            for (PointF& p : noeud.Points) {
                const QPointF m = matrice.map(QPointF(p.X, p.Y));
                p = PointF{float(m.x()), float(m.y())};
            }
            noeud.DebutFigure = i == 0 ? vb::True : vb::False;
            noeuds.push_back(std::move(noeud));
        }
    }
    // No figure: the object keeps its outline rather than an empty one
    // that would hide the picture.
    if (noeuds.empty()) return false;
    CurseurAttente();
    o->Noeuds = std::move(noeuds);
    D::DernierObjetCree = index;
    mod_CreerPathRegionBorder::CreerPath(int16_t(index));
    mod_CreerPathRegionBorder::CreerRegion();
    ReinitialiserCadre(index);
    CurseurFleche();
    return true;
}

} // namespace

QSize TailleCopieTravail(int32_t w, int32_t h) {
    if (w <= 0 || h <= 0) return {};
    float s = float(double(D::DiagonaleAffichage) / std::sqrt(double(w) * w + double(h) * h) * 0.8);
    s = float(double(s) * 1.2);
    return {vb::CLng(double(s) * w), vb::CLng(double(s) * h)};
}

int64_t CapaciteBordures(const QImage& copie) {
    const int32_t w = copie.width(), h = copie.height();
    auto transparent = [&](int32_t x, int32_t y) {
        return x < 0 || y < 0 || x >= w || y >= h || qAlpha(reinterpret_cast<const QRgb*>(copie.constScanLine(y))[x]) == 0;
    };
    int64_t n = 0;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            if (!transparent(x, y))
                n += int(transparent(x, y - 1)) + int(transparent(x + 1, y)) + int(transparent(x, y + 1)) +
                     int(transparent(x - 1, y));
    return n;
}

void DetourerTransparence() {
    const int32_t index = D::ObjetCourant;
    ObjetDessin* o = page_objects::ObjetDeLaPage(index);
    if (!o || o->TypeObjet < object_kinds::GenreImage) return;
    // Commands wait while the scan lets Escape through.
    busy_flag::OccupationSauvee occupation;
    D::Occupe = true;
    Travail t;
    bool change = false;
    if (PreparerCopieTravail(*o, t) && TracerContours(t)) change = ConstruireNoeuds(index, t.chemin);
    if (QProgressBar* barre = main_window::BarreProgression()) barre->hide();
    if (change) mod_UndoRedo::SauverEtat(true);
    mod_Tracer::Redessiner(false);
}

} // namespace mod_RognerTransparence
