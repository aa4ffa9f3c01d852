#include "vector/mod_Debug.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "core/state_worker.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "vector/mod_Combine.h"

#include <QCoreApplication>
#include <QFont>
#include <QThread>

namespace mod_Debug {

namespace D = mod_Declaration;

namespace {

void Pause(int32_t ms) {
    if (CrochetPause())
        CrochetPause()(ms);
    else
        QThread::msleep(static_cast<unsigned long>(ms));
}

QPen Stylo(int a, int r, int g, int b) {
    QPen stylo{QColor(r, g, b, a)};
    stylo.setWidthF(1);
    return stylo;
}

const QBrush& BrosseObjet() {
    static const QBrush brosse{QColor(0, 0, 0, 100)};
    return brosse;
}

const QPen& StyloObjet() {
    static const QPen stylo = Stylo(180, 0, 0, 0);
    return stylo;
}

void Croix(const QPen& stylo, float x, float y) {
    D::GraphicsCanvas.DrawLine(stylo, UniteStylo::Pixel, {x - 2.0, double(y)}, {x + 2.0, double(y)});
    D::GraphicsCanvas.DrawLine(stylo, UniteStylo::Pixel, {double(x), y - 2.0}, {double(x), y + 2.0});
}

void DessinerObjet(int32_t index) {
    if (index <= 0 || size_t(index) >= D::Objets.size() || !D::Objets[size_t(index)].Chemin) return;
    const QPainterPath chemin = D::Objets[size_t(index)].Chemin->toQPainterPath();
    D::GraphicsCanvas.FillPath(BrosseObjet(), chemin);
    D::GraphicsCanvas.DrawPath(StyloObjet(), UniteStylo::Pixel, chemin);
}

// The white ground, the document transform, the shapes (objects 1 and 2 for
// the walk views, which show the page's first two shapes) and the working regions.
void Fond(int32_t a, int32_t b, bool regions) {
    D::GraphicsCanvas.FillPixels(D::CacheFondVide.rect(), Qt::white);
    D::GraphicsCanvas.ResetTransform();
    D::GraphicsCanvas.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
    D::GraphicsCanvas.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
    DessinerObjet(a);
    DessinerObjet(b);
    if (!regions) return;
    static const QBrush brosseRegion{QColor(255, 255, 0, 100)};
    for (const RegionHandle* region : {&D::RegionWindingA, &D::RegionWindingB})
        if (*region) D::GraphicsCanvas.FillPath(brosseRegion, (*region)->toQPainterPath());
}

struct Etiquette {
    int y;
    const char* texte;
    QString valeur;
};

QString Texte(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

void Etiquettes(std::initializer_list<Etiquette> etiquettes) {
    static const QBrush brosse{QColor(0, 0, 0)};
    QFont police(QStringLiteral("Times New Roman"));
    police.setPixelSize(12);
    for (const Etiquette& e : etiquettes)
        D::GraphicsCanvas.DrawString(QString::fromUtf8(e.texte) + e.valeur, police, brosse,
                                     QRectF(10, e.y, 2000, 100));
}

void Presenter() {
    mod_Tracer::AfficherTampon();
    D::GraphicsCanvas.ResetTransform();
}

} // namespace

std::function<void(int32_t)>& CrochetPause() {
    static std::function<void(int32_t)> crochet;
    return crochet;
}

void AttendrePause() {
    while (D::PauseParcours != 0 && !D::Echap.load() && D::ParcoursPasAPas != 0) {
        mod_Combine::LaisserPasserEvenements();
        if (CrochetPause()) CrochetPause()(0);
    }
}

void DessinerDebugParcours(int32_t longueur, int32_t pas, int32_t position, bool winding, int32_t nombreSommets,
                           bool premierWinding, bool premierCroisement, bool pointCroisement, int32_t dansAutre) {
    Pause(10);
    auto verrou = D::GraphicsCanvas.Verrouiller();
    Fond(1, 2, true);
    for (const SommetContour& s : D::SommetsA)
        if (s.Parcouru == 0) Croix(D::PenBleuTranslucide1, s.X, s.Y);
    Etiquettes({{100, "N = ", QString::number(nombreSommets)},
                {120, "IsWinding = ", Texte(winding)},
                {140, "IsFirstInter= ", Texte(premierCroisement)},
                {160, "IsFirstWinding = ", Texte(premierWinding)},
                {180, "mRep = ", QString::number(dansAutre)},
                {200, "IsCrossingPoint = ", Texte(pointCroisement)},
                {240, "nbPlage = ", QString::number(longueur)},
                {260, "IndiceFlat = ", QString::number(pas)},
                {280, "i = ", QString::number(position)}});
    Presenter();
}

void DessinerDebugBordure(int32_t position, const std::vector<PointF>& points, int32_t compteur, bool winding,
                          int32_t dansAutre, int32_t surAutreContour, bool premierWinding) {
    Pause(10);
    auto verrou = D::GraphicsCanvas.Verrouiller();
    Fond(1, 2, true);
    if (position >= 0 && size_t(position) < points.size())
        Croix(D::PenBleuTranslucide1, points[size_t(position)].X, points[size_t(position)].Y);
    Etiquettes({{100, "Compteur = ", QString::number(compteur)},
                {120, "IsWinding = ", Texte(winding)},
                {140, "IsFirstWinding = ", Texte(premierWinding)},
                {180, "mRep = ", QString::number(dansAutre)},
                {200, "mRepBord = ", QString::number(surAutreContour)}});
    Presenter();
}

void DessinerDebugAvance(int32_t position, int32_t pas, const std::vector<PointF>& points, bool winding,
                         int32_t compteur, bool presDepart) {
    Pause(10);
    auto verrou = D::GraphicsCanvas.Verrouiller();
    Fond(1, 2, true);
    if (position >= 0 && size_t(position) < points.size()) {
        // Shape A's flags mark the inserted points, whichever outline advances.
        const bool insere = size_t(position) < D::PointsInseresA.size() && D::PointsInseresA[size_t(position)] != 0;
        Croix(insere ? Stylo(255, 0, 255, 0) : D::PenOrange1, points[size_t(position)].X, points[size_t(position)].Y);
    }
    Etiquettes({{100, "Compteur = ", QString::number(compteur)},
                {120, "IsWinding = ", Texte(winding)},
                {140, "IndiceFlat = ", QString::number(pas)},
                {180, "IsReadyToExit = ", Texte(presDepart)}});
    Presenter();
}

void DessinerDebugPlages(int32_t propre, int32_t a, int32_t b, int32_t sommet) {
    const std::vector<SommetContour>& table = propre == a ? D::SommetsA : D::SommetsB;
    {
        auto verrou = D::GraphicsCanvas.Verrouiller();
        Fond(a, b, false);
        if (sommet >= 0 && size_t(sommet) < table.size()) {
            const SommetContour& v = table[size_t(sommet)];
            const QPen marque = Stylo(255, 255, 0, 0);
            D::GraphicsCanvas.DrawPath(marque, UniteStylo::Pixel, [&] {
                QPainterPath cercle;
                cercle.addEllipse(QRectF(v.X - 1.0, v.Y - 1.0, 2, 2));
                return cercle;
            }());
            Croix(marque, v.X, v.Y);
        }
        for (const SegmentResultat& s : D::SegmentsResultat)
            Croix(D::PenBleuTranslucide1, s.Points[0].X, s.Points[0].Y);
        D::GraphicsCanvas.ResetTransform();
        mod_Tracer::AfficherTampon();
    }
    Pause(2000);
}

} // namespace mod_Debug
