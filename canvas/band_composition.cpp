#include "canvas/band_composition.h"

#include "canvas/CanvasGraphics.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <memory>
#include <mutex>
#include <cstring>
#include <vector>

namespace band_composition {
namespace {

std::atomic<int> nombreDemande{0};
// Set while this thread records a composition: one started from inside it
// draws straight into the recording, in its place.
thread_local bool enregistrementEnCours = false;
std::atomic<int> dernierNombre{0};

// Below this many rows a band costs more in repeated set-up than it saves.
constexpr int kHauteurMinBande = 24;

// ---- The recorder ---------------------------------------------------------------------

struct EtatPeintre {
    QPen stylo;
    QBrush brosse;
    QPointF origineBrosse;
    QTransform transformation;
    QPainter::RenderHints rendu;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    qreal opacite = 1;
    Qt::BGMode modeFond = Qt::TransparentMode;
    QBrush fond;

    bool operator==(const EtatPeintre& autre) const {
        return stylo == autre.stylo && brosse == autre.brosse && origineBrosse == autre.origineBrosse &&
               transformation == autre.transformation && rendu == autre.rendu && mode == autre.mode &&
               opacite == autre.opacite && modeFond == autre.modeFond && fond == autre.fond;
    }
};

enum class Genre { Chemin, Remplissage, Contour, Rectangles, RemplissageRect, Lignes, Ellipse, Polygone };

struct Appel {
    Genre genre = Genre::Chemin;
    int etat = 0;
    QRectF bornes; // device pixels, everything the call may touch
    QPainterPath chemin;
    std::vector<QRectF> rects;
    std::vector<QLineF> lignes;
    QRectF ellipse;
    QPolygonF polygone;
    QPaintEngine::PolygonDrawMode modePolygone = QPaintEngine::OddEvenMode;
    // One detached copy of the path per band the call touches, from the
    // first one: a path's lazily built caches are not to be filled by two
    // threads at once.
    int premiereBande = 0;
    int derniereBande = 0;
    int etatStylo = -1; // for a stroke outlined beforehand: the state it was drawn in
    // Its pixels do not depend on a clip cutting it (see DessinerBande).
    bool coupable = false;
    std::vector<QPainterPath> copies;
};

// Stands for the back buffer while the composition is recorded: same size,
// same resolution, so that everything the routines compute from the device
// comes out as it would on the buffer.
class Enregistreur;

class Appareil : public QPaintDevice {
public:
    Appareil(const QImage& modele, Enregistreur* moteur) : modele_(modele), moteur_(moteur) {}
    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return modele_.width();
        case PdmHeight: return modele_.height();
        case PdmWidthMM: return modele_.widthMM();
        case PdmHeightMM: return modele_.heightMM();
        case PdmNumColors: return modele_.colorCount();
        case PdmDepth: return modele_.depth();
        case PdmDpiX: return modele_.logicalDpiX();
        case PdmDpiY: return modele_.logicalDpiY();
        case PdmPhysicalDpiX: return modele_.physicalDpiX();
        case PdmPhysicalDpiY: return modele_.physicalDpiY();
        case PdmDevicePixelRatio: return int(modele_.devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            return int(modele_.devicePixelRatio() * QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QImage& modele_;
    Enregistreur* moteur_;
};

class Enregistreur : public QPaintEngine {
public:
    explicit Enregistreur(QSize taille) : QPaintEngine(AllFeatures), taille_(taille) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState&) override {}

    void drawPath(const QPainterPath& chemin) override {
        Appel a;
        a.genre = StyloActuel() ? Genre::Chemin : Genre::Remplissage;
        a.chemin = chemin;
        Ajouter(std::move(a), chemin.controlPointRect());
    }
    void drawRects(const QRectF* rects, int nombre) override {
        Appel a;
        a.genre = StyloActuel() ? Genre::Rectangles : Genre::RemplissageRect;
        a.rects.assign(rects, rects + nombre);
        QRectF tout;
        for (const QRectF& r : a.rects) tout |= r.normalized();
        Ajouter(std::move(a), tout);
    }
    void drawRects(const QRect* rects, int nombre) override {
        std::vector<QRectF> f(rects, rects + nombre);
        drawRects(f.data(), nombre);
    }
    void drawLines(const QLineF* lignes, int nombre) override {
        Appel a;
        a.genre = Genre::Lignes;
        a.lignes.assign(lignes, lignes + nombre);
        QRectF tout;
        for (const QLineF& l : a.lignes) tout |= QRectF(l.p1(), l.p2()).normalized();
        Ajouter(std::move(a), tout);
    }
    void drawLines(const QLine* lignes, int nombre) override {
        std::vector<QLineF> f(lignes, lignes + nombre);
        drawLines(f.data(), nombre);
    }
    void drawEllipse(const QRectF& rect) override {
        Appel a;
        a.genre = Genre::Ellipse;
        a.ellipse = rect;
        Ajouter(std::move(a), rect.normalized());
    }
    void drawEllipse(const QRect& rect) override { drawEllipse(QRectF(rect)); }
    void drawPolygon(const QPointF* points, int nombre, PolygonDrawMode mode) override {
        Appel a;
        a.genre = Genre::Polygone;
        a.polygone = QPolygonF(QList<QPointF>(points, points + nombre));
        a.modePolygone = mode;
        const QRectF bornes = a.polygone.boundingRect();
        Ajouter(std::move(a), bornes);
    }
    void drawPolygon(const QPoint* points, int nombre, PolygonDrawMode mode) override {
        std::vector<QPointF> f(points, points + nombre);
        drawPolygon(f.data(), nombre, mode);
    }
    // Kept out of bands: their painter calls do not come back the same way.
    void drawPoints(const QPointF*, int) override { refuse_ = true; }
    void drawPoints(const QPoint*, int) override { refuse_ = true; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { refuse_ = true; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { refuse_ = true; }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { refuse_ = true; }
    void drawTextItem(const QPointF&, const QTextItem&) override { refuse_ = true; }

    bool Refuse() const { return refuse_; }
    void Refuser() { refuse_ = true; }
    std::vector<EtatPeintre>& Etats() { return etats_; }
    std::vector<Appel>& Appels() { return appels_; }

private:
    bool StyloActuel() const { return painter()->pen().style() != Qt::NoPen; }

    // Fills what the bands will only read: a dash pattern and a texture are
    // built on first use, inside data that copies share; a transform keeps
    // its kind once asked.
    static void Preparer(EtatPeintre& e) {
        (void)e.stylo.dashPattern();
        if (e.stylo.brush().style() == Qt::TexturePattern) (void)e.stylo.brush().textureImage();
        if (e.brosse.style() == Qt::TexturePattern) (void)e.brosse.textureImage();
        (void)e.transformation.type();
        (void)e.stylo.brush().transform().type();
        (void)e.brosse.transform().type();
    }

    // How far outside its geometry (device pixels) a call may touch.
    static double Marge(const EtatPeintre& e) {
        constexpr double kLissage = 2; // antialiasing and rounding
        if (e.stylo.style() == Qt::NoPen) return kLissage;
        double largeur = e.stylo.widthF() > 0 ? e.stylo.widthF() : 1.0;
        if (!e.stylo.isCosmetic()) {
            const QTransform& t = e.transformation;
            largeur *= std::max(std::abs(t.m11()) + std::abs(t.m12()), std::abs(t.m21()) + std::abs(t.m22()));
        }
        const double pointe = e.stylo.joinStyle() == Qt::MiterJoin || e.stylo.joinStyle() == Qt::SvgMiterJoin
                                  ? std::max(1.0, e.stylo.miterLimit())
                                  : 1.0;
        return largeur * pointe + kLissage;
    }

    void Ajouter(Appel a, const QRectF& geometrie) {
        QPainter* p = painter();
        if (p->hasClipping()) refuse_ = true;
        if (refuse_) return;
        EtatPeintre e{p->pen(),           p->brush(),   p->brushOrigin(), p->combinedTransform(),
                      p->renderHints(),   p->compositionMode(), p->opacity(), p->backgroundMode(),
                      p->background()};
        if (etats_.empty() || !(etats_.back() == e)) {
            Preparer(e);
            etats_.push_back(std::move(e));
        }
        const EtatPeintre& actuel = etats_.back();
        a.etat = int(etats_.size()) - 1;
        const double m = Marge(actuel);
        a.bornes = actuel.transformation.mapRect(geometrie).adjusted(-m, -m, m, m);
        // A call that replaces pixels (not drawn over them) reaches the
        // whole band it touches, whatever its shape.
        if (actuel.mode != QPainter::CompositionMode_SourceOver) a.bornes = QRectF(QPointF(0, 0), taille_);
        if (!std::isfinite(a.bornes.top()) || !std::isfinite(a.bornes.bottom())) a.bornes = QRectF(QPointF(0, 0), taille_);
        appels_.push_back(std::move(a));
    }

    QSize taille_;
    bool refuse_ = false;
    std::vector<EtatPeintre> etats_;
    std::vector<Appel> appels_;
};

QPaintEngine* Appareil::paintEngine() const { return moteur_; }

// ---- Playing the calls on a band ------------------------------------------------------

struct Partage {
    std::vector<EtatPeintre> etats;
    std::vector<Appel> appels;
    uchar* pixels = nullptr;
    qsizetype octetsParLigne = 0;
    QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    int largeur = 0;
    int hauteur = 0;
    int hauteurBande = 0;
    int nombreBandes = 0;
    std::vector<QImage>* prives = nullptr; // one per band, each used by one thread at a time
};

// The bands' pictures, kept from frame to frame while the size stays; one
// banded composition at a time uses them.
std::mutex verrouPrives;
std::vector<QImage> tamponsPrives;

int PremiereBande(const QRectF& bornes, int hauteurBande, int nombre) {
    return std::clamp(int(std::floor(bornes.top() / hauteurBande)), 0, nombre - 1);
}
int DerniereBande(const QRectF& bornes, int hauteurBande, int nombre) {
    return std::clamp(int(std::floor(bornes.bottom() / hauteurBande)), 0, nombre - 1);
}

void AppliquerEtat(QPainter& p, const EtatPeintre& e) {
    p.setRenderHints(QPainter::RenderHints::fromInt(0xffff), false);
    p.setRenderHints(e.rendu, true);
    p.setCompositionMode(e.mode);
    p.setOpacity(e.opacite);
    p.setBackgroundMode(e.modeFond);
    p.setBackground(e.fond);
    p.setPen(e.stylo);
    p.setBrush(e.brosse);
    p.setBrushOrigin(e.origineBrosse);
    p.setWorldTransform(e.transformation);
}

void DessinerBande(const Partage& s, int bande) {
    const int haut = bande * s.hauteurBande;
    const int hauteur = std::min(s.hauteurBande, s.hauteur - haut);
    if (hauteur <= 0) return;
    // The band is drawn on a picture of the buffer's size of its own, then
    // only the band's rows go to the buffer. Fills and wide strokes are cut
    // to the band's rows; the raster engine steps thin strokes (one pixel or
    // less) and lines from where a clip cuts them, which can move a pixel, so
    // those are drawn whole, exactly as a single painter draws them.
    QImage& prive = (*s.prives)[size_t(bande)];
    const qsizetype octetsLigne = qsizetype(s.largeur) * 4;
    for (int y = haut; y < haut + hauteur; ++y)
        std::memcpy(prive.scanLine(y), s.pixels + qsizetype(y) * s.octetsParLigne, size_t(octetsLigne));
    QPainter p(&prive);
    p.setClipRect(QRect(0, haut, s.largeur, hauteur));
    bool coupe = true;
    int etat = -1;
    for (const Appel& a : s.appels) {
        if (bande < a.premiereBande || bande > a.derniereBande) continue;
        if (a.etat != etat) {
            etat = a.etat;
            AppliquerEtat(p, s.etats[size_t(etat)]);
        }
        if (a.coupable != coupe) {
            coupe = a.coupable;
            p.setClipping(coupe);
        }
        switch (a.genre) {
        case Genre::Chemin: p.drawPath(a.copies[size_t(bande - a.premiereBande)]); break;
        case Genre::Remplissage:
        case Genre::Contour: p.fillPath(a.copies[size_t(bande - a.premiereBande)], p.brush()); break;
        case Genre::Rectangles: p.drawRects(a.rects.data(), int(a.rects.size())); break;
        case Genre::RemplissageRect:
            for (const QRectF& r : a.rects) p.fillRect(r, p.brush());
            break;
        case Genre::Lignes: p.drawLines(a.lignes.data(), int(a.lignes.size())); break;
        case Genre::Ellipse: p.drawEllipse(a.ellipse); break;
        case Genre::Polygone:
            switch (a.modePolygone) {
            case QPaintEngine::OddEvenMode: p.drawPolygon(a.polygone, Qt::OddEvenFill); break;
            case QPaintEngine::WindingMode: p.drawPolygon(a.polygone, Qt::WindingFill); break;
            case QPaintEngine::ConvexMode: p.drawConvexPolygon(a.polygone); break;
            case QPaintEngine::PolylineMode: p.drawPolyline(a.polygone); break;
            }
            break;
        }
    }
    p.end();
    for (int y = haut; y < haut + hauteur; ++y)
        std::memcpy(s.pixels + qsizetype(y) * s.octetsParLigne, prive.constScanLine(y), size_t(octetsLigne));
}

// Fills, and strokes of paths wider than a pixel (outlined, then filled).
bool Coupable(const Appel& a, const EtatPeintre& e) {
    if (a.genre == Genre::Remplissage || a.genre == Genre::RemplissageRect || a.genre == Genre::Contour) return true;
    if (a.genre != Genre::Chemin || e.stylo.style() == Qt::NoPen) return false;
    const QTransform& t = e.transformation;
    const double echelle = e.stylo.isCosmetic() ? 1.0 : std::sqrt(std::abs(t.determinant()));
    const double minEchelle = e.stylo.isCosmetic()
                                  ? 1.0
                                  : std::min(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
    return e.stylo.widthF() * std::min(echelle, minEchelle) > 1.5;
}

// A stroke the raster engine would outline in device pixels and then fill:
// a solid cosmetic pen wider than a pixel (thinner ones are stepped
// directly), with no brush to fill the path first. Only inside the device:
// once the engine has drawn a dashed stroke its outliner skips what lies
// beyond the device's edges, which a stroke across them would show.
bool ContourPrealable(const Appel& a, const EtatPeintre& e, const QRectF& appareil) {
    return a.genre == Genre::Chemin && appareil.contains(a.bornes) && e.brosse.style() == Qt::NoBrush && e.stylo.style() == Qt::SolidLine &&
           e.stylo.isCosmetic() && e.stylo.widthF() > 1.0 && e.stylo.brush().style() == Qt::SolidPattern &&
           e.transformation.type() < QTransform::TxProject;
}

// The outline the raster engine fills for that stroke: the path taken to
// device pixels, outlined with the pen's width, joins, caps and miter limit.
QPainterPath Contour(const QPainterPath& chemin, const EtatPeintre& e) {
    QPainterPathStroker contour(e.stylo);
    contour.setCurveThreshold(0.25);
    return contour.createStroke(e.transformation.map(chemin));
}

// A copy of the path that shares nothing with it.
QPainterPath Detachee(const QPainterPath& chemin) {
    QPainterPath copie = chemin;
    if (copie.elementCount() > 0) {
        const QPainterPath::Element e = copie.elementAt(0);
        copie.setElementPositionAt(0, e.x, e.y);
    }
    return copie;
}

int NombreBandes(int hauteur) {
    int demande = nombreDemande.load();
    if (demande <= 0) demande = std::clamp(QThread::idealThreadCount(), 1, 16);
    return std::clamp(hauteur / kHauteurMinBande, 1, demande);
}

// Runs travail(0) to travail(nombre - 1) on the threads of Qt's global pool,
// each taking the next index until none is left; all have finished before
// this returns. Bands are drawn on pool threads only, as CanvasGraphics::
// Composer draws a frame: Qt's raster engine shares out large fills to the
// pool from any other thread, and a gradient cut into other pieces can round
// a pixel otherwise. A caller that is itself a pool thread works along
// (waiting alone could wait for threads that all wait too).
void SurLePool(int nombre, const std::function<void(int)>& travail) {
    if (nombre <= 0) return;
    QThreadPool* pool = QThreadPool::globalInstance();
    const auto suivante = std::make_shared<std::atomic<int>>(0);
    auto boucle = [&travail, suivante, nombre] {
        for (int k = suivante->fetch_add(1); k < nombre; k = suivante->fetch_add(1)) travail(k);
    };
    const bool dansLePool = !pool || pool->contains(QThread::currentThread());
    const int aides = std::min(nombre, std::max(1, QThread::idealThreadCount())) - (dansLePool ? 1 : 0);
    const auto fini = std::make_shared<QSemaphore>();
    int lancees = 0;
    for (int k = 0; pool && k < aides; ++k) {
        auto tache = [boucle, fini] {
            boucle();
            fini->release();
        };
        if (dansLePool) {
            if (!pool->tryStart(tache)) break;
        } else {
            pool->start(tache);
        }
        ++lancees;
    }
    if (dansLePool || lancees == 0) boucle();
    fini->acquire(lancees);
}

// Gives the painter, just begun on another device, the canvas's transform and clip.
void ReappliquerEtat(CanvasGraphics& canvas) {
    const QTransform transformation = canvas.Transformation();
    if (const auto clip = canvas.ClipPixels()) {
        const QPainterPath pixels = *clip;
        canvas.ResetTransform();
        canvas.SetClipPath(pixels, ModeClip::Remplacer);
    }
    canvas.DefinirTransformation(transformation);
}

void RemettreSurTampon(CanvasGraphics& canvas, QPainter& p, QPainter::RenderHints rendu) {
    if (p.isActive()) p.end();
    p.begin(&const_cast<QImage&>(canvas.Tampon()));
    p.setRenderHints(rendu, true);
    ReappliquerEtat(canvas);
}

} // namespace

void DefinirNombreBandes(int nombre) { nombreDemande.store(std::max(0, nombre)); }

int DernierNombreBandes() { return dernierNombre.load(); }

void Composer(CanvasGraphics& canvas, const std::function<void()>& dessin) {
    auto verrou = canvas.Verrouiller();
    if (enregistrementEnCours) {
        dessin();
        return;
    }
    QPainter* p = canvas.Painter();
    const QSize taille = canvas.Taille();
    const int bandes = NombreBandes(taille.height());
    if (!p || bandes <= 1 || canvas.Tampon().format() != QImage::Format_ARGB32_Premultiplied) {
        dernierNombre.store(0);
        canvas.Composer(dessin);
        return;
    }

    // Record: the canvas painter draws into the recorder for the length of the composition.
    const QPainter::RenderHints rendu = p->renderHints();
    Enregistreur moteur(taille);
    Appareil appareil(canvas.Tampon(), &moteur);
    std::exception_ptr erreur;
    p->end();
    if (p->begin(&appareil)) {
        p->setRenderHints(rendu, true);
        ReappliquerEtat(canvas);
        enregistrementEnCours = true;
        try {
            dessin();
        } catch (...) {
            erreur = std::current_exception();
        }
        enregistrementEnCours = false;
    } else {
        moteur.Refuser();
    }
    RemettreSurTampon(canvas, *p, rendu);
    if (erreur) std::rethrow_exception(erreur);
    if (moteur.Refuse()) {
        dernierNombre.store(0);
        canvas.Composer(dessin);
        return;
    }

    // Play: every band at once, on the buffer's own rows.
    Partage s;
    s.etats = std::move(moteur.Etats());
    s.appels = std::move(moteur.Appels());
    QImage& tampon = const_cast<QImage&>(canvas.Tampon());
    s.pixels = tampon.bits();
    s.octetsParLigne = tampon.bytesPerLine();
    s.format = tampon.format();
    s.largeur = tampon.width();
    s.hauteur = tampon.height();
    s.nombreBandes = bandes;
    s.hauteurBande = (s.hauteur + bandes - 1) / bandes;
    std::vector<size_t> contours;
    std::vector<int> etatContour(s.etats.size(), -1);
    for (size_t i = 0; i < s.appels.size(); ++i) {
        Appel& a = s.appels[i];
        a.premiereBande = PremiereBande(a.bornes, s.hauteurBande, bandes);
        a.derniereBande = DerniereBande(a.bornes, s.hauteurBande, bandes);
        if (ContourPrealable(a, s.etats[size_t(a.etat)], QRectF(0, 0, s.largeur, s.hauteur))) {
            // Stroked once below, then filled on each band like any fill.
            int& e = etatContour[size_t(a.etat)];
            if (e < 0) {
                EtatPeintre remplissage = s.etats[size_t(a.etat)];
                remplissage.brosse = remplissage.stylo.brush();
                remplissage.stylo = QPen(Qt::NoPen);
                remplissage.transformation = QTransform();
                (void)remplissage.transformation.type();
                e = int(s.etats.size());
                s.etats.push_back(std::move(remplissage));
            }
            a.genre = Genre::Contour;
            a.etatStylo = a.etat;
            a.etat = e;
            a.chemin = Detachee(a.chemin);
            contours.push_back(i);
        }
        a.coupable = Coupable(a, s.etats[size_t(a.etat)]);
        if (a.genre != Genre::Chemin && a.genre != Genre::Remplissage) continue;
        for (int b = a.premiereBande; b <= a.derniereBande; ++b) a.copies.push_back(Detachee(a.chemin));
    }
    SurLePool(int(contours.size()), [&s, &contours](int k) {
        Appel& a = s.appels[contours[size_t(k)]];
        const QPainterPath contour = Contour(a.chemin, s.etats[size_t(a.etatStylo)]);
        for (int b = a.premiereBande; b <= a.derniereBande; ++b) a.copies.push_back(Detachee(contour));
    });
    std::lock_guard garde(verrouPrives);
    if (tamponsPrives.size() != size_t(bandes)) tamponsPrives.resize(size_t(bandes));
    for (QImage& prive : tamponsPrives)
        if (prive.size() != tampon.size() || prive.format() != tampon.format()) prive = QImage(tampon.size(), tampon.format());
    s.prives = &tamponsPrives;
    SurLePool(s.nombreBandes, [&s](int bande) { DessinerBande(s, bande); });
    dernierNombre.store(bandes);
}

} // namespace band_composition
