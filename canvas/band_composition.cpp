#include "canvas/band_composition.h"

#include "canvas/CanvasGraphics.h"
#include "platform/gdip_path.h"
#include "platform/image_part.h"
#include "platform/pool_team.h"

#include <QColorSpace>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QHash>
#include <QPolygonF>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <unordered_map>
#include <cstring>
#include <utility>
#include <vector>

namespace band_composition {
namespace {

std::atomic<int> nombreDemande{0};
// Set while this thread records a composition: one started from inside it
// draws straight into the recording, in its place.
thread_local bool enregistrementEnCours = false;
std::atomic<int> dernierNombre{0};

// Below this many pixels a side a tile costs more in repeated set-up than it saves.
constexpr int kCoteMinTuile = 48;

// ---- The recorded calls --------------------------------------------------------------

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

// How far a call can be clipped to a tile: not at all, to the tile's rows
// only, to the tile, or on a picture of the tile alone (see DessinerTuile).
enum class Coupe { Aucune, Lignes, Tuile, Vue };

struct ContourDiffere;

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
    // For a stroke outlined beforehand whose outline the last frame did not
    // keep: made by the first tile that plays the call.
    ContourDiffere* contour = nullptr;
    // The clip that cannot change its pixels (see DessinerTuile).
    Coupe coupe = Coupe::Aucune;
};

// Stroked rectangles, and lines across or down, that stay upright (a
// transform that only scales and moves) are drawn along the rows and the
// columns, whose pixels do not depend on where a clip cuts them: with a pen
// of a pixel or more (or of width 0, one pixel), solid or dashed, they are
// cut to the tile like a fill. Thinner pens come out otherwise once clipped
// (translucent ones show it), as do slanting lines, which are stepped from
// where the clip cuts them: those, and turned rectangles, are drawn whole.
// The page's frame and the layout grid are such strokes: drawn whole, each
// would be stroked in full on every tile it crosses, on every redraw.
bool TraitDroitCoupable(const EtatPeintre& e) {
    const QTransform& t = e.transformation;
    if (t.type() > QTransform::TxScale) return false;
    const QPen& stylo = e.stylo;
    if (stylo.widthF() == 0) return true; // one pixel whatever the transform
    const double echelle = stylo.isCosmetic() ? 1.0 : std::min(std::abs(t.m11()), std::abs(t.m22()));
    return stylo.widthF() * echelle >= 1.0;
}

bool LignesDroites(const std::vector<QLineF>& lignes) {
    return std::all_of(lignes.begin(), lignes.end(),
                       [](const QLineF& l) { return l.x1() == l.x2() || l.y1() == l.y2(); });
}

// Fills, and strokes of paths wider than a pixel (outlined, then filled):
// path fills on the picture of the tile alone when what they fill with is
// one colour, else cut to the tile's rows. Rectangles are only cut to the
// tile: on the smaller picture a translucent one laid over a whole tile comes
// out a shade apart along the tile's last row. A dashed stroke is only cut to
// the tile: the dasher drops the dashes beyond the picture's edges, which
// changes how the dashes next to them are joined. Shapes under a perspective
// stay on the buffer-sized picture too: the mapping of such a shape is cut
// at the picture's edges, and no scene has shown that cut to be harmless.
Coupe CoupeDe(const Appel& a, const EtatPeintre& e) {
    const Coupe uni = e.transformation.type() < QTransform::TxProject && a.genre != Genre::RemplissageRect
                          ? Coupe::Vue
                          : Coupe::Tuile;
    auto selon = [uni](const QBrush& b) {
        return b.style() == Qt::SolidPattern || b.style() == Qt::NoBrush ? uni : Coupe::Lignes;
    };
    if (a.genre == Genre::Remplissage || a.genre == Genre::RemplissageRect || a.genre == Genre::Contour)
        return selon(e.brosse);
    if (a.genre == Genre::Rectangles)
        return TraitDroitCoupable(e) ? std::min({Coupe::Tuile, selon(e.stylo.brush()), selon(e.brosse)})
                                     : Coupe::Aucune;
    if (a.genre == Genre::Lignes)
        return TraitDroitCoupable(e) && LignesDroites(a.lignes) ? std::min(Coupe::Tuile, selon(e.stylo.brush()))
                                                                : Coupe::Aucune;
    if (a.genre != Genre::Chemin || e.stylo.style() == Qt::NoPen) return Coupe::Aucune;
    const QTransform& t = e.transformation;
    const double echelle = e.stylo.isCosmetic() ? 1.0 : std::sqrt(std::abs(t.determinant()));
    const double minEchelle = e.stylo.isCosmetic()
                                  ? 1.0
                                  : std::min(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
    if (e.stylo.widthF() * std::min(echelle, minEchelle) <= 1.5) return Coupe::Aucune;
    const Coupe trait =
        std::min(selon(e.stylo.brush()), e.stylo.style() == Qt::SolidLine ? Coupe::Vue : Coupe::Tuile);
    return e.brosse.style() == Qt::NoBrush ? trait : std::min(trait, selon(e.brosse));
}

// A stroke the raster engine would outline in device pixels and then fill:
// a cosmetic pen wider than a pixel (thinner ones are stepped directly),
// solid or dashed, with no brush to fill the path first. Outlining a dashed
// pen once instead of on every tile it reaches saves the dasher's work,
// which costs more than the fill. Only inside the device: once the engine
// has drawn a dashed stroke its outliner skips what lies beyond the
// device's edges, which a stroke across them would show.
bool ContourPrealable(const Appel& a, const EtatPeintre& e, const QRectF& appareil) {
    return a.genre == Genre::Chemin && appareil.contains(a.bornes) && e.brosse.style() == Qt::NoBrush &&
           e.stylo.style() != Qt::NoPen && e.stylo.isCosmetic() && e.stylo.widthF() > 1.0 &&
           e.stylo.brush().style() == Qt::SolidPattern && e.transformation.type() < QTransform::TxProject;
}

// The outline the raster engine fills for that stroke: the path taken to
// device pixels, outlined with the pen's width, joins, caps, miter limit
// and dashes.
QPainterPath Contour(const QPainterPath& chemin, const EtatPeintre& e) {
    QPainterPathStroker contour(e.stylo);
    contour.setCurveThreshold(0.25);
    return contour.createStroke(e.transformation.map(chemin));
}

// ---- Outlines kept from frame to frame -------------------------------------------------

// An outline depends only on the path, the transform and the pen's geometry
// (dashes included; a solid pen has none).
struct CleContour {
    QPainterPath chemin;
    QTransform transformation;
    qreal largeur = 0, limiteOnglet = 0;
    Qt::PenJoinStyle jointure = Qt::MiterJoin;
    Qt::PenCapStyle bout = Qt::FlatCap;
    QList<qreal> tirets;
    qreal decalageTirets = 0;
};

CleContour CleDe(const QPainterPath& chemin, const EtatPeintre& e) {
    const bool plein = e.stylo.style() == Qt::SolidLine;
    return {chemin,
            e.transformation,
            e.stylo.widthF(),
            e.stylo.miterLimit(),
            e.stylo.joinStyle(),
            e.stylo.capStyle(),
            plein ? QList<qreal>() : e.stylo.dashPattern(),
            plein ? 0 : e.stylo.dashOffset()};
}

// Bit for bit: a path a hair apart is outlined a hair apart.
bool MemeChemin(const QPainterPath& a, const QPainterPath& b) {
    if (a.elementCount() != b.elementCount() || a.fillRule() != b.fillRule()) return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element x = a.elementAt(i), y = b.elementAt(i);
        if (x.type != y.type || x.x != y.x || x.y != y.y) return false;
    }
    return true;
}

bool MemeCle(const CleContour& a, const CleContour& b) {
    return a.largeur == b.largeur && a.limiteOnglet == b.limiteOnglet && a.jointure == b.jointure && a.bout == b.bout &&
           a.tirets == b.tirets && a.decalageTirets == b.decalageTirets && a.transformation == b.transformation && MemeChemin(a.chemin, b.chemin);
}

size_t Empreinte(const CleContour& c) {
    size_t h = qHash(c.largeur) ^ (qHash(c.transformation.m11()) << 1) ^ (qHash(c.transformation.dx()) << 2) ^
               (qHash(c.transformation.dy()) << 3) ^ size_t(c.jointure) ^ (size_t(c.bout) << 8) ^
               (size_t(c.tirets.size()) << 12);
    for (int i = 0; i < c.chemin.elementCount(); ++i) {
        const QPainterPath::Element e = c.chemin.elementAt(i);
        h = h * 1000003u ^ qHash(e.x) ^ (qHash(e.y) << 1) ^ size_t(e.type);
    }
    return h;
}

struct EntreeContour {
    CleContour cle;
    QPainterPath contour;
};

// The outlines of the last frame; a frame keeps those it used again and
// adds its new ones. Used under the lock, by one composition at a time.
std::mutex verrouContours;
std::unordered_multimap<size_t, EntreeContour> contoursGardes;

// An outline the last frame did not keep: made once, by the first tile that
// plays its call, while the other tiles that need it wait for it.
struct ContourDiffere {
    ContourDiffere(size_t h, CleContour c, const QPainterPath& chemin, const EtatPeintre& e)
        : empreinte(h), cle(std::move(c)), source(chemin), stylo(e) {}

    const QPainterPath& Obtenir() {
        std::call_once(fait, [this] {
            contour = Contour(qb::CopieDetachee(source), stylo);
            pret = true;
        });
        return contour;
    }

    size_t empreinte;
    CleContour cle;
    QPainterPath source;
    const EtatPeintre& stylo;
    std::once_flag fait;
    QPainterPath contour;
    bool pret = false; // read once every tile has joined
};

// ---- The stream of calls --------------------------------------------------------------

// Append-only storage read by other threads while one thread appends: an
// element never moves, and finding one reads only block addresses set
// before the element was published. Holds at most kCapacite elements.
template <typename T>
class Pile {
public:
    static constexpr size_t kParBloc = 256;
    static constexpr size_t kBlocs = 4096;
    static constexpr size_t kCapacite = kParBloc * kBlocs;

    Pile() : blocs_(new T*[kBlocs]()) {}
    Pile(const Pile&) = delete;
    Pile& operator=(const Pile&) = delete;
    ~Pile() {
        for (size_t i = 0; i < taille_; ++i) (*this)[i].~T();
        for (size_t b = 0; b < kBlocs && blocs_[b]; ++b) std::allocator<T>().deallocate(blocs_[b], kParBloc);
    }

    size_t size() const { return taille_; }
    bool Pleine() const { return taille_ == kCapacite; }
    T& operator[](size_t i) { return blocs_[i / kParBloc][i % kParBloc]; }
    const T& operator[](size_t i) const { return blocs_[i / kParBloc][i % kParBloc]; }

    // Only when not full.
    template <typename... Args>
    T& emplace_back(Args&&... args) {
        T*& bloc = blocs_[taille_ / kParBloc];
        if (!bloc) bloc = std::allocator<T>().allocate(kParBloc);
        T* element = new (bloc + taille_ % kParBloc) T(std::forward<Args>(args)...);
        ++taille_;
        return *element;
    }

private:
    std::unique_ptr<T*[]> blocs_;
    size_t taille_ = 0;
};

// A call of these bounds (device pixels) can paint in the tile.
bool Touche(const QRectF& bornes, const QRect& tuile) {
    return bornes.right() >= tuile.left() && bornes.left() <= tuile.right() + 1 && bornes.bottom() >= tuile.top() &&
           bornes.top() <= tuile.bottom() + 1;
}

// What the recorder writes and the tiles read while it writes: the tiles
// play the calls already published while the composition goes on, so a
// frame costs about the longer of the two instead of their sum. A call and
// the states it names are complete before `publies` counts it.
struct Flux {
    enum : int { EnCours, Fini, Abandonne };

    Pile<EtatPeintre> etats;
    Pile<Appel> appels;
    Pile<ContourDiffere> contours;
    std::atomic<int> publies{0};
    std::atomic<int> fin{EnCours};
    // A tile that could not be drawn (no memory for its picture).
    std::atomic<bool> echec{false};
    // One for each tile, moved on once publications have brought enough
    // calls that reach the tile, and at the end: what a waiting tile waits
    // on. A tile woken at every publication mostly finds little to draw, and
    // waking the threads costs the recorder more than recording the calls
    // (a frame of the whole page is recorded while the tiles wait). A tile
    // still drawing plays what is published without being woken.
    std::unique_ptr<std::atomic<int>[]> signaux;
    // For each tile, the calls published that reach it since it was last
    // woken; by the recorder only.
    std::vector<int> nonSignales;
    static constexpr int kAppelsParReveil = 16;

    uchar* pixels = nullptr;
    qsizetype octetsParLigne = 0;
    QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    int largeur = 0;
    int hauteur = 0;
    std::vector<QRect> tuiles;

    void DefinirTuiles(std::vector<QRect> t) {
        tuiles = std::move(t);
        signaux = std::make_unique<std::atomic<int>[]>(tuiles.size());
        nonSignales.assign(tuiles.size(), 0);
    }
    // By the recorder only.
    void Publier() {
        const size_t avant = size_t(publies.load(std::memory_order_relaxed));
        publies.store(int(appels.size()), std::memory_order_release);
        for (size_t t = 0; t < tuiles.size(); ++t) {
            for (size_t i = avant; i < appels.size(); ++i)
                if (Touche(appels[i].bornes, tuiles[t])) ++nonSignales[t];
            if (nonSignales[t] >= kAppelsParReveil) {
                nonSignales[t] = 0;
                Signaler(t);
            }
        }
    }
    void Terminer(int comment) {
        publies.store(int(appels.size()), std::memory_order_release);
        fin.store(comment, std::memory_order_release);
        for (size_t t = 0; t < tuiles.size(); ++t) Signaler(t);
    }

private:
    void Signaler(size_t tuile) {
        signaux[tuile].fetch_add(1, std::memory_order_release);
        signaux[tuile].notify_one();
    }
};

// ---- Drawing a call -------------------------------------------------------------------

// Gives the painter the state, changing only what differs from `avant` (the
// state last given, null for none); `suite` follows the state's transform
// (a part's, see qb::Partie).
void AppliquerEtat(QPainter& p, const EtatPeintre& e, const EtatPeintre* avant, const QTransform& suite = {}) {
    if (!avant || avant->rendu != e.rendu) {
        p.setRenderHints(QPainter::RenderHints::fromInt(0xffff), false);
        p.setRenderHints(e.rendu, true);
    }
    if (!avant || avant->mode != e.mode) p.setCompositionMode(e.mode);
    if (!avant || avant->opacite != e.opacite) p.setOpacity(e.opacite);
    if (!avant || avant->modeFond != e.modeFond) p.setBackgroundMode(e.modeFond);
    if (!avant || avant->fond != e.fond) p.setBackground(e.fond);
    if (!avant || avant->stylo != e.stylo) p.setPen(e.stylo);
    if (!avant || avant->brosse != e.brosse) p.setBrush(e.brosse);
    if (!avant || avant->origineBrosse != e.origineBrosse) p.setBrushOrigin(e.origineBrosse);
    if (!avant || avant->transformation != e.transformation) p.setWorldTransform(e.transformation * suite);
}

// Draws the call with the painter's state.
void Jouer(QPainter& p, const Appel& a) {
    switch (a.genre) {
    case Genre::Chemin: p.drawPath(qb::CopieDetachee(a.chemin)); break;
    case Genre::Remplissage: p.fillPath(qb::CopieDetachee(a.chemin), p.brush()); break;
    case Genre::Contour: p.fillPath(qb::CopieDetachee(a.contour ? a.contour->Obtenir() : a.chemin), p.brush()); break;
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

using qb::SurLePool;

// ---- The recorder ---------------------------------------------------------------------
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
    Enregistreur(Flux& flux, std::unordered_multimap<size_t, EntreeContour>& gardes)
        : QPaintEngine(AllFeatures), flux_(flux), gardes_(gardes),
          appareil_(0, 0, flux.largeur, flux.hauteur) {}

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
        std::vector<QPointF> coins;
        for (const QRectF& r : a.rects) coins.insert(coins.end(), {r.topLeft(), r.bottomRight()});
        Ajouter(std::move(a), Bornes(coins));
    }
    void drawRects(const QRect* rects, int nombre) override {
        std::vector<QRectF> f(rects, rects + nombre);
        drawRects(f.data(), nombre);
    }
    void drawLines(const QLineF* lignes, int nombre) override {
        Appel a;
        a.genre = Genre::Lignes;
        a.lignes.assign(lignes, lignes + nombre);
        std::vector<QPointF> bouts;
        for (const QLineF& l : a.lignes) bouts.insert(bouts.end(), {l.p1(), l.p2()});
        Ajouter(std::move(a), Bornes(bouts));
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
    // Calls the stream cannot hold (their arguments do not outlive the call):
    // the tiles finish what came before, and one painter draws these and
    // everything after them straight on the buffer, in order.
    void drawPoints(const QPointF* points, int nombre) override {
        Directement([&](QPainter& d) { d.drawPoints(points, nombre); });
    }
    void drawPoints(const QPoint* points, int nombre) override {
        Directement([&](QPainter& d) { d.drawPoints(points, nombre); });
    }
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override {
        Directement([&](QPainter& d) { d.drawPixmap(r, pixmap, source); });
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags drapeaux) override {
        Directement([&](QPainter& d) { d.drawImage(r, image, source, drapeaux); });
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& decalage) override {
        Directement([&](QPainter& d) { d.drawTiledPixmap(r, pixmap, decalage); });
    }
    // Through the engine: the painter recording the frame draws the text's
    // underline and strike-out itself, as calls of their own.
    void drawTextItem(const QPointF& p, const QTextItem& texte) override {
        Directement([&](QPainter& d) { d.paintEngine()->drawTextItem(p, texte); });
    }

    bool Refuse() const { return refuse_; }
    // The frame goes to one painter from its start: the tiles stop at once.
    void Refuser() {
        if (!refuse_) flux_.Terminer(Flux::Abandonne);
        refuse_ = true;
    }
    // Everything is recorded: the tiles play what is left.
    void Finir() {
        if (!refuse_) flux_.Terminer(Flux::Fini);
    }
    // How the tiles are started with the first batch of calls, and finished
    // and joined when the frame goes on straight on the buffer (see
    // Directement).
    void DefinirPassageDirect(QImage* tampon, std::function<void()> demarrerTuiles,
                              std::function<void()> joindreTuiles) {
        tampon_ = tampon;
        demarrerTuiles_ = std::move(demarrerTuiles);
        joindreTuiles_ = std::move(joindreTuiles);
    }
    // Whether the frame was long enough to start the tiles.
    bool TuilesDemarrees() const { return tuilesDemarrees_; }
    // Draws what is left to draw straight on the buffer and ends the painter
    // of the straight part; the buffer is free for another. That is the
    // calls kept since the straight part began or, when the frame ended
    // before its first batch started the tiles, the whole stream.
    void FinirDirect() {
        if (!refuse_ && !direct_ && !tuilesDemarrees_ && flux_.appels.size() > 0) {
            SurLePool(1, [this](int) {
                QPainter d(tampon_);
                if (!d.isActive()) {
                    Refuser();
                    return;
                }
                JouerFlux(d);
            });
            return;
        }
        if (direct_ && !refuse_ && !enAttente_.empty()) {
            try {
                SurLePool(1, [this](int) { JouerEnAttente(); });
            } catch (...) {
                AbandonnerDirect();
                throw;
            }
        }
        AbandonnerDirect();
    }
    // Ends it without drawing what is kept (the composition failed).
    void AbandonnerDirect() {
        enAttente_.clear();
        direct_.reset();
    }

private:
    // The rectangle of the points, a point alone included: a line of no
    // length still draws its caps, which the union of rectangles would drop.
    static QRectF Bornes(const std::vector<QPointF>& points) {
        if (points.empty()) return {};
        double gauche = points[0].x(), droite = gauche, haut = points[0].y(), bas = haut;
        for (const QPointF& q : points) {
            gauche = std::min(gauche, q.x());
            droite = std::max(droite, q.x());
            haut = std::min(haut, q.y());
            bas = std::max(bas, q.y());
        }
        return QRectF(QPointF(gauche, haut), QPointF(droite, bas));
    }

    // Calls published to the tiles at once: fewer wake the tiles too often,
    // more keep them waiting. The first batch starts the tiles: a frame of
    // fewer calls is played by one painter, since starting the tiles (each
    // thread with a picture of the buffer's size) costs it more than it
    // saves, and a light frame such as the empty page at start-up then
    // needs no tile picture.
    static constexpr int kLot = 32;

    void DemarrerTuiles() {
        if (tuilesDemarrees_ || !demarrerTuiles_) return;
        tuilesDemarrees_ = true;
        demarrerTuiles_();
    }

    bool StyloActuel() const { return painter()->pen().style() != Qt::NoPen; }

    // Fills what the tiles will only read: a dash pattern and a texture are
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

    int EtatActuel() {
        EtatPeintre e = EtatDuPeintre();
        if (dernier_ < 0 || !(flux_.etats[size_t(dernier_)] == e)) {
            Preparer(e);
            flux_.etats.emplace_back(std::move(e));
            dernier_ = int(flux_.etats.size()) - 1;
        }
        return dernier_;
    }

    // The state a stroke outlined beforehand is filled in: its pen's brush,
    // no pen, no transform (the outline is in device pixels).
    int EtatRemplissageContour(int etat) {
        if (etatContour_.size() <= size_t(etat)) etatContour_.resize(size_t(etat) + 1, -1);
        int& e = etatContour_[size_t(etat)];
        if (e < 0) {
            EtatPeintre remplissage = flux_.etats[size_t(etat)];
            remplissage.brosse = remplissage.stylo.brush();
            remplissage.stylo = QPen(Qt::NoPen);
            remplissage.transformation = QTransform();
            (void)remplissage.transformation.type();
            flux_.etats.emplace_back(std::move(remplissage));
            e = int(flux_.etats.size()) - 1;
        }
        return e;
    }

    // The outline of the last frame when it serves again, else one the tiles make.
    void PrendreContour(Appel& a, int etatStylo) {
        const EtatPeintre& stylo = flux_.etats[size_t(etatStylo)];
        CleContour cle = CleDe(a.chemin, stylo);
        const size_t h = Empreinte(cle);
        for (auto [it, fin] = contoursGardes.equal_range(h); it != fin; ++it)
            if (MemeCle(it->second.cle, cle)) {
                a.chemin = it->second.contour;
                gardes_.emplace(h, it->second);
                return;
            }
        a.contour = &flux_.contours.emplace_back(h, std::move(cle), a.chemin, stylo);
    }

    EtatPeintre EtatDuPeintre() const {
        const QPainter* p = painter();
        return EtatPeintre{p->pen(),         p->brush(),           p->brushOrigin(), p->combinedTransform(),
                           p->renderHints(), p->compositionMode(), p->opacity(),     p->backgroundMode(),
                           p->background()};
    }

    // Draws on the buffer with the canvas painter's state, once the tiles
    // have put everything recorded before on it; the calls kept since the
    // last such drawing go first. A clip is not carried over (its pixels
    // could differ): the whole frame then goes to one painter.
    template <typename Dessin>
    void Directement(Dessin dessin) {
        if (refuse_) return;
        if (painter()->hasClipping() || !tampon_ || !joindreTuiles_) {
            Refuser();
            return;
        }
        if (!direct_) {
            joindreTuiles_();
            direct_ = std::make_unique<QPainter>(tampon_);
            if (!direct_->isActive()) {
                direct_.reset();
                Refuser();
                return;
            }
            etatDirect_.reset();
        }
        EtatPeintre e = EtatDuPeintre();
        // On a pool thread, as every tile and every one-painter frame is drawn.
        SurLePool(1, [&](int) {
            if (!tuilesDemarrees_ && !fluxJoue_) JouerFlux(*direct_);
            JouerEnAttente();
            AppliquerEtat(*direct_, e, etatDirect_ ? &*etatDirect_ : nullptr);
            dessin(*direct_);
        });
        etatDirect_ = std::move(e);
    }

    // Calls after the first straight one that the stream could hold are kept
    // and drawn together with the next straight one (or at the end): one
    // hand-over to the pool for many calls.
    void Garder(Appel a) {
        if (painter()->hasClipping()) {
            Refuser();
            return;
        }
        enAttente_.push_back({std::move(a), EtatDuPeintre()});
    }

    // Plays the whole stream with one painter, unclipped: a frame whose
    // calls were too few to start the tiles.
    void JouerFlux(QPainter& d) {
        const EtatPeintre* avant = nullptr;
        for (size_t i = 0; i < flux_.appels.size(); ++i) {
            const Appel& a = flux_.appels[i];
            const EtatPeintre& etat = flux_.etats[size_t(a.etat)];
            if (avant != &etat) AppliquerEtat(d, etat, avant);
            avant = &etat;
            Jouer(d, a);
        }
        if (avant) etatDirect_ = *avant;
        fluxJoue_ = true;
    }

    // On the pool thread drawing straight.
    void JouerEnAttente() {
        for (auto& [appel, etat] : enAttente_) {
            AppliquerEtat(*direct_, etat, etatDirect_ ? &*etatDirect_ : nullptr);
            Jouer(*direct_, appel);
            etatDirect_ = std::move(etat);
        }
        enAttente_.clear();
    }

    void Ajouter(Appel a, const QRectF& geometrie) {
        if (direct_) {
            if (!refuse_) Garder(std::move(a));
            return;
        }
        // A call may add two states and an outline: a frame that would
        // outgrow the stream goes to one painter.
        if (painter()->hasClipping() || flux_.appels.Pleine() || flux_.etats.size() + 2 > flux_.etats.kCapacite ||
            flux_.contours.Pleine())
            Refuser();
        if (refuse_) return;
        a.etat = EtatActuel();
        const EtatPeintre& actuel = flux_.etats[size_t(a.etat)];
        const double m = Marge(actuel);
        a.bornes = actuel.transformation.mapRect(geometrie).adjusted(-m, -m, m, m);
        // A call that replaces pixels (not drawn over them) reaches the
        // whole band it touches, whatever its shape.
        if (actuel.mode != QPainter::CompositionMode_SourceOver) a.bornes = appareil_;
        if (!std::isfinite(a.bornes.top()) || !std::isfinite(a.bornes.bottom())) a.bornes = appareil_;
        if (ContourPrealable(a, actuel, appareil_)) {
            // Outlined once, then filled on each tile like any fill.
            const int etatStylo = a.etat;
            a.genre = Genre::Contour;
            a.etat = EtatRemplissageContour(etatStylo);
            PrendreContour(a, etatStylo);
        }
        a.coupe = CoupeDe(a, flux_.etats[size_t(a.etat)]);
        flux_.appels.emplace_back(std::move(a));
        if (++nonPublies_ >= kLot) {
            DemarrerTuiles();
            flux_.Publier();
            nonPublies_ = 0;
        }
    }

    Flux& flux_;
    std::unordered_multimap<size_t, EntreeContour>& gardes_;
    const QRectF appareil_;
    bool refuse_ = false;
    int dernier_ = -1;
    int nonPublies_ = 0;
    std::vector<int> etatContour_;
    QImage* tampon_ = nullptr;
    std::function<void()> demarrerTuiles_;
    std::function<void()> joindreTuiles_;
    bool tuilesDemarrees_ = false;
    bool fluxJoue_ = false;
    std::unique_ptr<QPainter> direct_;
    std::optional<EtatPeintre> etatDirect_;
    std::vector<std::pair<Appel, EtatPeintre>> enAttente_;
};

QPaintEngine* Appareil::paintEngine() const { return moteur_; }

// ---- Playing the calls on a tile ------------------------------------------------------

// The picture a pool thread draws its tiles on, as large as the buffer.
thread_local QImage tamponDuFil;

// The part of a tile that its calls reach: taken from the buffer into the
// thread's picture before the first call that reaches it is played, and the
// only part written back. A frame that draws in a few places of the canvas
// (an envelope frame) copies those places, not the whole tile twice. A call
// paints only inside its bounds, which is what lets a tile skip the calls
// that miss it; the rest of the tile keeps the buffer's pixels.
class PartiePrise {
public:
    PartiePrise(const Flux& f, QImage& prive, const QRect& tuile) : f_(f), prive_(prive), tuile_(tuile) {}

    // Takes what the call of these bounds (device pixels) reaches of the tile.
    void Prendre(const QRectF& bornes) {
        // Bounds that reach the tile (see Touche) compare with it, infinite ones too.
        const auto dans = [](double v, int bas, int haut) { return int(std::clamp(v, double(bas), double(haut))); };
        const QRect r(QPoint(dans(std::floor(bornes.left()), tuile_.left(), tuile_.right()),
                             dans(std::floor(bornes.top()), tuile_.top(), tuile_.bottom())),
                      QPoint(dans(std::ceil(bornes.right()), tuile_.left(), tuile_.right()),
                             dans(std::ceil(bornes.bottom()), tuile_.top(), tuile_.bottom())));
        if (prise_.rectCount() == 1 && prise_.boundingRect().contains(r)) return;
        const QRegion manque = QRegion(r).subtracted(prise_);
        if (manque.isEmpty()) return;
        for (const QRect& m : manque) Copier(m, f_.pixels, f_.octetsParLigne, prive_.bits(), prive_.bytesPerLine());
        prise_ += manque;
    }

    // Writes what was taken, drawn over, back to the buffer.
    void Rendre() const {
        for (const QRect& m : prise_)
            Copier(m, prive_.constBits(), prive_.bytesPerLine(), f_.pixels, f_.octetsParLigne);
    }

private:
    static void Copier(const QRect& r, const uchar* depuis, qsizetype ligneDepuis, uchar* vers, qsizetype ligneVers) {
        const size_t octets = size_t(r.width()) * 4;
        const qsizetype gauche = qsizetype(r.left()) * 4;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(vers + qsizetype(y) * ligneVers + gauche, depuis + qsizetype(y) * ligneDepuis + gauche, octets);
    }

    const Flux& f_;
    QImage& prive_;
    const QRect tuile_;
    QRegion prise_;
};

// Plays the stream on one tile as it is published; writes the tile's pixels
// to the buffer once the stream is complete, nothing when it is abandoned.
void DessinerTuile(Flux& f, int numero) {
    const QRect tuile = f.tuiles[size_t(numero)];
    // The tile is drawn on a picture of the buffer's size of the thread's
    // own, then only the tile's pixels its calls reach go to the buffer.
    // Solid path fills and solid wide strokes are drawn on a picture of the
    // tile alone over the same memory (qb::Partie, see CoupeDe): the raster
    // engine works a fill out over its whole device, so on the buffer-sized
    // picture a shape reaching several tiles would be worked out whole on
    // each of them. The part's transform keeps the points rounding as on the
    // buffer-sized picture. Solid rectangles and dashed strokes are cut
    // to the tile. A gradient or a texture is stepped along each row from
    // where its span starts, so those are cut to the tile's rows only. The
    // raster engine steps thin strokes (one pixel or less) and lines from
    // where a clip cuts them, so those are drawn whole. Every pixel of the
    // tile comes out as a single painter draws it.
    QImage& prive = tamponDuFil;
    if (prive.width() != f.largeur || prive.height() != f.hauteur || prive.format() != f.format) {
        // Written through at once: the tiles read pixels before they write
        // them, and a page first read then written is faulted in twice, the
        // second time flushing it from every core. With all threads doing so
        // at once a first frame can take seconds.
        prive = QImage(f.largeur, f.hauteur, f.format);
        prive.fill(0);
    }
    if (prive.isNull()) {
        // No memory for it: the frame is drawn again by one painter.
        f.echec.store(true);
        return;
    }
    PartiePrise prise(f, prive, tuile);
    qb::PartieImage vue = qb::Partie(prive, tuile);
    {
        std::optional<QPainter> surVue; // begun at its first call
        int etatVue = -1;
        QPainter p(&prive);
        const QRect lignes(0, tuile.top(), f.largeur, tuile.height());
        p.setClipRect(tuile);
        Coupe coupe = Coupe::Tuile;
        int etat = -1;
        int joues = 0;
        for (;;) {
            // The end is read before the count: once the end is seen, the
            // count read after it is the last one.
            const int vu = f.signaux[size_t(numero)].load(std::memory_order_acquire);
            const int fin = f.fin.load(std::memory_order_acquire);
            const int publies = f.publies.load(std::memory_order_acquire);
            if (fin == Flux::Abandonne) return;
            for (; joues < publies; ++joues) {
                const Appel& a = f.appels[size_t(joues)];
                if (!Touche(a.bornes, tuile)) continue;
                prise.Prendre(a.bornes);
                if (a.coupe == Coupe::Vue) {
                    if (!surVue) surVue.emplace(&vue.image);
                    if (a.etat != etatVue) {
                        const EtatPeintre* avant = etatVue < 0 ? nullptr : &f.etats[size_t(etatVue)];
                        AppliquerEtat(*surVue, f.etats[size_t(a.etat)], avant, vue.versPartie);
                        etatVue = a.etat;
                    }
                    Jouer(*surVue, a);
                    continue;
                }
                if (a.etat != etat) {
                    AppliquerEtat(p, f.etats[size_t(a.etat)], etat < 0 ? nullptr : &f.etats[size_t(etat)]);
                    etat = a.etat;
                }
                if (a.coupe != coupe) {
                    coupe = a.coupe;
                    if (coupe == Coupe::Aucune) {
                        p.setClipping(false);
                    } else {
                        // Given in device pixels, whatever the call's transform.
                        const QTransform transformation = p.worldTransform();
                        p.resetTransform();
                        p.setClipRect(coupe == Coupe::Tuile ? tuile : lignes);
                        p.setWorldTransform(transformation);
                    }
                }
                Jouer(p, a);
            }
            if (fin == Flux::Fini) break;
            f.signaux[size_t(numero)].wait(vu, std::memory_order_acquire);
        }
    }
    prise.Rendre();
}

// The tiles of a frame: about `nombre` of them, as near square as the frame
// allows, so that few shapes reach over two of them.
std::vector<QRect> Tuiles(QSize taille, int nombre) {
    const int colonnes = std::clamp(int(std::lround(std::sqrt(double(nombre) * taille.width() / taille.height()))), 1,
                                    std::max(1, taille.width() / kCoteMinTuile));
    const int lignes = std::clamp(nombre / colonnes, 1, std::max(1, taille.height() / kCoteMinTuile));
    std::vector<QRect> tuiles;
    for (int l = 0; l < lignes; ++l)
        for (int c = 0; c < colonnes; ++c) {
            const int x0 = taille.width() * c / colonnes, x1 = taille.width() * (c + 1) / colonnes;
            const int y0 = taille.height() * l / lignes, y1 = taille.height() * (l + 1) / lignes;
            tuiles.emplace_back(x0, y0, x1 - x0, y1 - y0);
        }
    return tuiles;
}

// By default one tile for each pool thread a composition takes (see Equipe):
// every tile is then played while the frame is recorded.
int NombreTuiles() {
    const int demande = nombreDemande.load();
    return demande > 0 ? demande : std::clamp(QThread::idealThreadCount() - 1, 1, 16);
}

// Tiles are drawn on pool threads only (qb::Equipe), as CanvasGraphics::Composer
// draws a frame: Qt's raster engine shares out large fills to the pool from
// any other thread, and a gradient cut into other pieces can round a pixel
// otherwise. The team leaves one thread to the pool: the tiles wait for the
// recording, and the composition may queue work of its own and wait for it.
using qb::Equipe;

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

void DefinirNombreTuiles(int nombre) { nombreDemande.store(std::max(0, nombre)); }

int DernierNombreTuiles() { return dernierNombre.load(); }

void CopierPixels(const QImage& source, QImage& destination) {
    if (source.isNull()) {
        destination = QImage();
        return;
    }
    if (destination.size() != source.size() || destination.format() != source.format() ||
        destination.bytesPerLine() != source.bytesPerLine())
        destination = QImage(source.size(), source.format());
    if (destination.isNull()) return; // no memory for it: the caller shows nothing new
    uchar* vers = destination.bits(); // detaches a picture still shared elsewhere
    const uchar* depuis = source.constBits();
    const qsizetype ligneSource = source.bytesPerLine(), ligneCible = destination.bytesPerLine();
    // Rows laid out alike go in one block; a source with rows of another
    // length (its own memory) row by row, the bytes of the pixels only.
    const size_t octetsLigne = size_t(std::min(ligneSource, ligneCible));
    const int hauteur = source.height();
    constexpr int kLignesParPart = 64;
    const int parts = (hauteur + kLignesParPart - 1) / kLignesParPart;
    SurLePool(parts, [=](int part) {
        const int debut = part * kLignesParPart;
        const int lignes = std::min(kLignesParPart, hauteur - debut);
        if (ligneSource == ligneCible) {
            std::memcpy(vers + qsizetype(debut) * ligneCible, depuis + qsizetype(debut) * ligneSource,
                        size_t(lignes) * octetsLigne);
            return;
        }
        for (int y = debut; y < debut + lignes; ++y)
            std::memcpy(vers + qsizetype(y) * ligneCible, depuis + qsizetype(y) * ligneSource, octetsLigne);
    });
    // Set only where they differ: a picture a painter works on is left as it is.
    if (destination.devicePixelRatio() != source.devicePixelRatio())
        destination.setDevicePixelRatio(source.devicePixelRatio());
    if (destination.dotsPerMeterX() != source.dotsPerMeterX()) destination.setDotsPerMeterX(source.dotsPerMeterX());
    if (destination.dotsPerMeterY() != source.dotsPerMeterY()) destination.setDotsPerMeterY(source.dotsPerMeterY());
    if (destination.colorSpace() != source.colorSpace()) destination.setColorSpace(source.colorSpace());
    if (destination.colorTable() != source.colorTable()) destination.setColorTable(source.colorTable());
}

void Composer(CanvasGraphics& canvas, const std::function<void()>& dessin) {
    auto verrou = canvas.Verrouiller();
    if (enregistrementEnCours) {
        dessin();
        return;
    }
    QPainter* p = canvas.Painter();
    const QSize taille = canvas.Taille();
    const std::vector<QRect> tuiles = taille.isEmpty() ? std::vector<QRect>() : Tuiles(taille, NombreTuiles());
    if (!p || tuiles.size() <= 1 || canvas.Tampon().format() != QImage::Format_ARGB32_Premultiplied) {
        dernierNombre.store(0);
        canvas.Composer(dessin);
        return;
    }

    Flux flux;
    QImage& tampon = const_cast<QImage&>(canvas.Tampon());
    flux.pixels = tampon.bits();
    flux.octetsParLigne = tampon.bytesPerLine();
    flux.format = tampon.format();
    flux.largeur = tampon.width();
    flux.hauteur = tampon.height();
    flux.DefinirTuiles(tuiles);

    // Outlines of the last frame serve again; the others are made by the
    // tiles, then kept for the next frame.
    std::unique_lock garde(verrouContours);
    std::unordered_multimap<size_t, EntreeContour> gardes;
    Enregistreur moteur(flux, gardes);
    Appareil appareil(canvas.Tampon(), &moteur);

    // The tiles start with the first batch of calls and play the calls as
    // they come; the canvas painter draws into the recorder for the length
    // of the composition.
    std::optional<Equipe> equipe;
    const auto joindre = [&equipe] {
        if (equipe) equipe->Terminer();
    };
    // However the composition is left, no tile stays waiting for calls
    // (destroyed before the team, which joins them).
    struct FinDuFlux {
        Flux& flux;
        ~FinDuFlux() {
            if (flux.fin.load() == Flux::EnCours) flux.Terminer(Flux::Abandonne);
        }
    } finDuFlux{flux};
    moteur.DefinirPassageDirect(
        &tampon,
        [&flux, &equipe] {
            equipe.emplace(int(flux.tuiles.size()), [&flux](int tuile) { DessinerTuile(flux, tuile); });
        },
        [&moteur, &joindre] {
            moteur.Finir();
            joindre();
        });
    const QPainter::RenderHints rendu = p->renderHints();
    std::exception_ptr erreur;
    p->end();
    // However the composition is left, the canvas painter goes back on the
    // buffer, after the straight part's painter has let go of it.
    struct RetourSurTampon {
        CanvasGraphics& canvas;
        QPainter& p;
        QPainter::RenderHints rendu;
        Enregistreur& moteur;
        bool fait = false;
        void operator()() {
            if (fait) return;
            fait = true;
            moteur.FinirDirect();
            RemettreSurTampon(canvas, p, rendu);
        }
        ~RetourSurTampon() {
            if (fait) return;
            fait = true;
            moteur.AbandonnerDirect();
            RemettreSurTampon(canvas, p, rendu);
        }
    } retourSurTampon{canvas, *p, rendu, moteur};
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
    // A failed composition draws nothing more.
    if (erreur) moteur.Refuser();
    retourSurTampon();
    moteur.Finir();
    joindre();
    if (erreur) std::rethrow_exception(erreur);
    if (moteur.Refuse() || flux.echec.load()) {
        garde.unlock();
        dernierNombre.store(0);
        canvas.Composer(dessin);
        return;
    }
    for (size_t i = 0; i < flux.contours.size(); ++i) {
        ContourDiffere& c = flux.contours[i];
        if (c.pret) gardes.emplace(c.empreinte, EntreeContour{std::move(c.cle), std::move(c.contour)});
    }
    contoursGardes = std::move(gardes);
    dernierNombre.store(moteur.TuilesDemarrees() ? int(flux.tuiles.size()) : 0);
}

} // namespace band_composition
