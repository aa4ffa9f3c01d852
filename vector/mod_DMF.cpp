#include "vector/mod_DMF.h"

#include "canvas/CanvasGraphics.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "vector/marker_sprites.h"
#include "vector/state_shapes.h"

#include <array>
#include <QPainterPathStroker>
#include <QTransform>
#include <cmath>
#include <memory>

namespace D = mod_Declaration;

namespace mod_DMF {

namespace {

constexpr double Pi = 3.14159265358979;

// ---- Template shapes ---------------------------------------------------------

PathHandle Polyligne(std::initializer_list<QPointF> points) {
    auto chemin = std::make_shared<qb::GdipPath>(qb::FillMode::Winding);
    chemin->AddLines(std::vector<QPointF>(points));
    return chemin;
}

PathHandle Ligne(QPointF a, QPointF b) { return Polyligne({a, b}); }

PathHandle FlecheEncoche() {
    PathHandle chemin = Polyligne({{-4, 0}, {-6, 3}, {0, 0}, {-6, -3}, {-4, 0}});
    QTransform m;
    m.translate(2, 0);
    m.scale(3, 3);
    chemin->Transform(m); // scaled by 3, then shifted by 2 along x
    return chemin;
}

PathHandle Triangle() {
    PathHandle chemin = Polyligne({{-20, 0}, {-20, 10}, {0, 0}, {-20, -10}, {-20, 0}});
    chemin->Transform(QTransform::fromTranslate(1, 0));
    return chemin;
}

PathHandle Cercle() {
    auto chemin = std::make_shared<qb::GdipPath>(qb::FillMode::Winding);
    chemin->AddEllipse(0, -10, 20, 20);
    return chemin;
}

PathHandle Carre() {
    auto chemin = std::make_shared<qb::GdipPath>(qb::FillMode::Winding);
    chemin->AddRectangle(QRectF(0, -10, 20, 20));
    return chemin;
}

// ---- The kinds ---------------------------------------------------------------

enum class Forme { Fleche, Chevron, FlecheEncoche, Triangle, Cercle, Carre, Losange, Barre, BarreOblique };

const PathHandle& Gabarit(Forme f) {
    switch (f) {
    case Forme::Fleche: return D::PathFleche;
    case Forme::Chevron: return D::PathChevron;
    case Forme::FlecheEncoche: return D::PathFlecheEncoche;
    case Forme::Triangle: return D::PathTriangle;
    case Forme::Cercle: return D::PathCercle;
    case Forme::Carre: return D::PathCarre;
    case Forme::Losange: return D::PathLosange;
    case Forme::Barre: return D::PathBarre;
    case Forme::BarreOblique: break;
    }
    return D::PathBarreOblique;
}

// A template as a Qt path, converted once per template and thread (a page of
// arrows draws the same nine shapes thousands of times per redraw). The
// templates never change once made, so a template made again at the same
// address converts to the same path.
const QPainterPath& CheminGabarit(Forme f) {
    struct Conversion {
        const qb::GdipPath* source = nullptr;
        QPainterPath chemin;
    };
    thread_local std::array<Conversion, 9> conversions;
    const PathHandle& gabarit = Gabarit(f);
    Conversion& c = conversions[static_cast<size_t>(f)];
    if (c.source != gabarit.get()) {
        c.source = gabarit.get();
        c.chemin = gabarit ? gabarit->toQPainterPath() : QPainterPath();
    }
    return c.chemin;
}

// The steps of one kind at one position: mirror x, then shift x by
// decalage + signeE * e + pas * k for k = 0 .. nombre - 1, each copy stroked
// or filled.
struct Etapes {
    bool miroir = false;
    float decalage = 0;
    int signeE = 0;
    int nombre = 1;
    float pas = 0;
};

struct Genre {
    Forme forme;
    bool remplir;
    Etapes fin, debut, milieu;
};

constexpr Etapes Rien{};
constexpr Etapes M{true};
constexpr Etapes Dx(float d) { return {false, d}; }
constexpr Etapes MDx(float d) { return {true, d}; }

// Kinds 1 to 20, in picker order.
constexpr std::array<Genre, 20> Genres = {{
    {Forme::Fleche, false, Rien, Rien, Rien},
    {Forme::Fleche, false, M, M, M},
    {Forme::Triangle, false, Dx(20), Rien, Rien},
    {Forme::Triangle, false, M, MDx(-20), MDx(-20)},
    {Forme::Triangle, true, {false, 1, 1}, Dx(19), Rien},
    {Forme::Triangle, true, MDx(-18), {true, -1, -1}, MDx(-19)},
    {Forme::FlecheEncoche, true, {false, 0, 1}, Rien, Rien},
    {Forme::FlecheEncoche, true, M, {true, 0, -1}, M},
    {Forme::Chevron, false, {false, 0, 0, 3, 6}, {false, 0, 0, 3, -6}, {false, -12, 0, 3, 6}},
    {Forme::Chevron, false, {true, 0, 0, 3, 6}, {true, 0, 0, 3, -6}, {true, 0, 0, 3, 6}},
    {Forme::Cercle, false, Rien, Dx(-20), Dx(-10)},
    {Forme::Cercle, true, Dx(-10), Dx(-10), Dx(-10)},
    {Forme::Carre, false, Rien, Dx(-20), Dx(-10)},
    {Forme::Carre, true, Dx(-10), Dx(-10), Dx(-10)},
    {Forme::Losange, false, Rien, Dx(-20), Dx(-10)},
    {Forme::Losange, true, Dx(-10), Dx(-10), Dx(-10)},
    {Forme::Barre, false, Rien, Rien, Rien},
    {Forme::BarreOblique, false, M, Rien, M},
    {Forme::BarreOblique, false, {true, 0, 0, 2, 6}, {false, 0, 0, 2, -6}, {true, -2, 0, 2, 6}},
    {Forme::BarreOblique, false, {true, 0, 0, 3, 6}, {false, 0, 0, 3, -6}, {true, -6, 0, 3, 6}},
}};

enum class Position { Fin, Debut, Milieu };

const Genre* GenreDe(int32_t genre) {
    if (genre < 1 || genre > static_cast<int32_t>(Genres.size())) return nullptr;
    return &Genres[static_cast<size_t>(genre - 1)];
}

// ---- Placement ---------------------------------------------------------------

// A reference point stands apart from the tip when x or y differs by 2 or more.
bool Ecarte(PointF t, PointF r) {
    return std::fabs(static_cast<float>(t.X - r.X)) >= 2 || std::fabs(static_cast<float>(t.Y - r.Y)) >= 2;
}

PointF Reference(PointF t, PointF proche, PointF loin) { return Ecarte(t, proche) ? proche : loin; }

QTransform Rotation(double radians) {
    QTransform r;
    r.rotate(radians * 180 / Pi);
    return r;
}

// Scale, rotation by -angle, translation to the point, in that order; the
// start placement mirrors first.
QTransform Placement(float echelle, double angle, PointF point, bool miroir) {
    QTransform m = miroir ? QTransform(-1, 0, 0, 1, 0, 0) : QTransform();
    m = m * QTransform::fromScale(echelle, echelle) * Rotation(-angle) * QTransform::fromTranslate(point.X, point.Y);
    return m;
}

// The outline a solid pen of that width, caps and joins strokes round a
// template, in template units, and its bounds. A page of arrows strokes the
// same few templates thousands of times per redraw: the outline is made once
// and each copy only fills it, which leaves the pixels of a stroke (the
// raster engine strokes with the same stroker and curve threshold in the
// template's units, then fills).
struct Contour {
    const qb::GdipPath* source = nullptr;
    qreal largeur = 0, miter = 0;
    Qt::PenCapStyle bout = Qt::FlatCap;
    Qt::PenJoinStyle jointure = Qt::MiterJoin;
    QPainterPath chemin;
    QRectF bornes;
};

bool MemeTrait(const Contour& c, const qb::GdipPath* source, const QPen& trait) {
    return c.source == source && c.largeur == trait.widthF() && c.miter == trait.miterLimit() &&
           c.bout == trait.capStyle() && c.jointure == trait.joinStyle();
}

// A few outlines per template and thread: the objects of a page share a few
// widths.
const Contour& ContourTrace(Forme f, const QPen& trait) {
    constexpr size_t Places = 8;
    struct Cache {
        std::array<Contour, Places> contours;
        size_t suivant = 0;
    };
    thread_local std::array<Cache, 9> caches;
    Cache& cache = caches[static_cast<size_t>(f)];
    const qb::GdipPath* source = Gabarit(f).get();
    for (const Contour& c : cache.contours)
        if (MemeTrait(c, source, trait)) return c;
    Contour& c = cache.contours[cache.suivant];
    cache.suivant = (cache.suivant + 1) % Places;
    QPainterPathStroker traceur;
    traceur.setWidth(trait.widthF());
    traceur.setMiterLimit(trait.miterLimit());
    traceur.setCapStyle(trait.capStyle());
    traceur.setJoinStyle(trait.joinStyle());
    c = {source, trait.widthF(), trait.miterLimit(), trait.capStyle(), trait.joinStyle(), {}, {}};
    c.chemin = traceur.createStroke(CheminGabarit(f));
    c.chemin.setFillRule(Qt::WindingFill);
    c.bornes = c.chemin.controlPointRect();
    return c;
}

// The scale the raster engine gives a pen under a transform.
qreal EchelleDe(const QTransform& m) {
    return std::sqrt(std::max(m.m11() * m.m11() + m.m12() * m.m12(), m.m21() * m.m21() + m.m22() * m.m22()));
}

// What the kept pictures of a fill are known by: the template, and the pen
// whose outline is filled (none for a filled kind).
marker_sprites::Empreinte EmpreinteDe(Forme f, const Contour* contour) {
    marker_sprites::Empreinte e{static_cast<int32_t>(f), Gabarit(f).get()};
    if (contour) {
        e.largeur = contour->largeur;
        e.miter = contour->miter;
        e.bout = contour->bout;
        e.jointure = contour->jointure;
    }
    return e;
}

// The canvas pixels a copy can reach: the buffer inside the clip, one pixel
// wider for the antialiasing.
QRectF PixelsVisibles(const CanvasGraphics& g) {
    QRectF visibles(QPointF(0, 0), QSizeF(g.Taille()));
    if (g.ClipPixels()) visibles &= g.ClipPixels()->boundingRect();
    return visibles.adjusted(-1, -1, 1, 1);
}

// Draws one marker: the kind's steps, then the placement, then the graphics'
// world transform. The pen is stroked in document units so the marker scale
// widens it like the shape; a pen the raster engine draws as a hairline (a
// device pixel wide or less) is stroked, any other fills its cached outline,
// from a kept picture where the same fill has been met before. Copies wholly
// outside the buffer or the clip are left out. Each copy's transform is set
// whole and the world transform put back once: the clip does not change
// here, so there is no state to save and restore around every copy.
void Dessiner(CanvasGraphics& g, const QTransform& placement, int32_t genre, Position position, int32_t taille,
              QPen& stylo, int32_t couleur, float largeur) {
    stylo.setStyle(Qt::SolidLine);
    const QTransform monde = g.Transformation();
    const QTransform marque = placement * monde;
    const Genre* k = GenreDe(genre);
    const PathHandle* gabarit = k ? &Gabarit(k->forme) : nullptr;
    if (!k || !gabarit || !*gabarit) return;
    const Etapes& e = position == Position::Fin ? k->fin : position == Position::Debut ? k->debut : k->milieu;
    const float supplement = position == Position::Milieu ? 0 : DecalageSupplementaire(taille);
    const QPainterPath& chemin = CheminGabarit(k->forme);
    QPen trait = stylo;
    trait.setWidthF(largeur);
    const QBrush brosse(QColor::fromRgba(static_cast<uint32_t>(couleur)));
    const qreal echelle = EchelleDe(marque);
    const bool filet = !k->remplir && (largeur <= 0 || largeur * echelle <= 1);
    const Contour* contour = k->remplir || filet ? nullptr : &ContourTrace(k->forme, trait);
    const QRectF bornes = contour ? contour->bornes : chemin.controlPointRect().adjusted(-1, -1, 1, 1);
    const QRectF visibles = PixelsVisibles(g);
    const QPainterPath& rempli = contour ? contour->chemin : chemin;
    const QBrush remplissage = contour ? trait.brush() : brosse;
    const marker_sprites::Empreinte empreinte = EmpreinteDe(k->forme, contour);
    for (int i = 0; i < e.nombre; ++i) {
        const double dx = e.decalage + e.signeE * supplement + e.pas * i;
        QTransform pas = e.miroir ? QTransform(-1, 0, 0, 1, 0, 0) : QTransform();
        pas = pas * QTransform::fromTranslate(dx, 0);
        const QTransform copie = pas * marque;
        if (!copie.mapRect(bornes).intersects(visibles)) continue;
        if (filet) {
            g.DefinirTransformation(copie);
            g.DrawPath(trait, UniteStylo::Monde, chemin);
        } else if (!marker_sprites::Poser(g, empreinte, rempli, bornes, remplissage, copie)) {
            g.DefinirTransformation(copie);
            g.FillPath(remplissage, rempli);
        }
    }
    g.DefinirTransformation(monde);
}

bool EstTableau(const ObjetDessin& objet) {
    return objet.TypeObjet == object_kinds::GenreTableau || objet.TypeObjet == object_kinds::GenreTableau + 100;
}

bool Partenaires(int32_t milieu, int32_t debut) {
    switch (milieu) {
    case 1: case 2: return debut == 3 - milieu;
    case 5: case 6: return debut == 11 - milieu;
    case 7: case 8: return debut == 15 - milieu;
    default: return false;
    }
}

template <class Valeur> void AppliquerAuxFormes(Valeur valeur) {
    for (size_t i = 1; i < D::Objets.size(); ++i) {
        ObjetDessin& objet = D::Objets[i];
        if (static_cast<int32_t>(i) != D::ObjetCourant && objet.Selectionne == 0) continue;
        if (objet.TypeObjet > 4 || objet.Verrouille != 0) continue;
        valeur(objet);
    }
    main_window::Redessiner(false);
}

} // namespace

void CreerMarqueurs() {
    D::PathFleche = Polyligne({{-20, 10}, {0, 0}, {-20, -10}});
    D::PathChevron = Polyligne({{-10, 10}, {0, 0}, {-10, -10}});
    D::PathFlecheEncoche = FlecheEncoche();
    D::PathTriangle = Triangle();
    D::PathCercle = Cercle();
    D::PathCarre = Carre();
    D::PathLosange = Polyligne({{0, 0}, {10, 10}, {20, 0}, {10, -10}, {0, 0}});
    D::PathBarre = Ligne({0, 10}, {0, -10});
    D::PathBarreOblique = Ligne({5, 10}, {-5, -10});
}

void DetruireMarqueurs() {
    for (PathHandle* p : {&D::PathFleche, &D::PathChevron, &D::PathFlecheEncoche, &D::PathTriangle, &D::PathCercle,
                          &D::PathCarre, &D::PathLosange, &D::PathBarre, &D::PathBarreOblique})
        p->reset();
}

float EchelleMarqueur(int32_t taille, float largeur) {
    switch (taille) {
    case 0: return 0.5f * largeur;
    case 1: return 0.25f * largeur;
    case 2: return 0.75f * largeur;
    default: return 1;
    }
}

float DecalageSupplementaire(int32_t taille) { return taille == 1 ? 2.0f : 0.0f; }

float AngleDirection(PointF t, PointF r) {
    const double dx = static_cast<double>(t.X) - r.X, dy = static_cast<double>(t.Y) - r.Y;
    double a = dy != 0 ? std::atan(dx / dy) + Pi / 2 : 0;
    if (t.Y < r.Y || (t.Y == r.Y && r.X < t.X)) a += Pi;
    return static_cast<float>(a);
}

void DessinerMarqueurDebut(CanvasGraphics& g, const PointsNoeud& points, int32_t taille, int32_t genre, QPen& stylo,
                           int32_t couleur, float largeur, float& angle, bool angleDonne) {
    if (!angleDonne) angle = static_cast<float>(AngleDirection(points[0], Reference(points[0], points[1], points[3])) + Pi);
    const QTransform placement = Placement(EchelleMarqueur(taille, largeur), angle, points[0], true);
    Dessiner(g, placement, genre, Position::Debut, taille, stylo, couleur, largeur);
}

void DessinerMarqueurFin(CanvasGraphics& g, const PointsNoeud& points, int32_t taille, int32_t genre, QPen& stylo,
                         int32_t couleur, float largeur) {
    const double a = AngleDirection(points[3], Reference(points[3], points[2], points[0]));
    const QTransform placement = Placement(EchelleMarqueur(taille, largeur), a + Pi, points[3], false);
    Dessiner(g, placement, genre, Position::Fin, taille, stylo, couleur, largeur);
}

void DessinerMarqueurMilieu(CanvasGraphics& g, const PointsNoeud& a, const PointsNoeud& b, int32_t taille,
                            int32_t genreDebut, int32_t genreMilieu, int32_t genreFin, QPen& stylo, int32_t couleur,
                            float largeur) {
    const float entree = AngleDirection(a[3], Reference(a[3], a[2], a[0]));
    const float sortie = AngleDirection(b[0], Reference(b[0], b[1], b[3]));
    float m = (sortie + entree) / 2;
    if (sortie > 3.1415927f) m = static_cast<float>(m + Pi);
    m = static_cast<float>(m + 9.42477796076937 / 2);
    const QTransform placement = Placement(EchelleMarqueur(taille, largeur), m, a[3], false);
    Dessiner(g, placement, genreMilieu, Position::Milieu, taille, stylo, couleur, largeur);
    if (genreFin > 0 && (genreDebut == 17 || Partenaires(genreMilieu, genreDebut))) {
        float angle = static_cast<float>(m + Pi);
        DessinerMarqueurDebut(g, b, taille, genreDebut, stylo, couleur, largeur, angle, true);
    }
}

// The record keeps the start kind in NbLignes, the end kind in NbColonnes, the
// size in NbCaracteres and the dash style in StyleTableau (tables use the
// first two for their row and column counts).
void DessinerMarqueurs(CanvasGraphics& g, const ObjetDessin& objet, QPen& stylo) {
    if (D::ModeOutil == tool_modes::OutilChemin || EstTableau(objet) || objet.Noeuds.empty()) return;
    const auto n = objet.Noeuds.size() - 1;
    const int32_t taille = objet.NbCaracteres, couleur = objet.CouleurBordure;
    const float largeur = objet.EpaisseurBordure;
    if (objet.NbLignes != 0) {
        float angle = 0;
        DessinerMarqueurDebut(g, objet.Noeuds[0].Points, taille, objet.NbLignes, stylo, couleur, largeur, angle,
                              false);
    }
    if (objet.NbColonnes != 0)
        DessinerMarqueurFin(g, objet.Noeuds[n].Points, taille, objet.NbColonnes, stylo, couleur, largeur);
    if (objet.MarqueurMilieu == 0) return;
    for (size_t i = 0; i < n; ++i)
        DessinerMarqueurMilieu(g, objet.Noeuds[i].Points, objet.Noeuds[i + 1].Points, taille, objet.NbLignes,
                               objet.MarqueurMilieu, objet.NbColonnes, stylo, couleur, largeur);
}

void AppliquerStyleTrait() {
    AppliquerAuxFormes([](ObjetDessin& o) { o.StyleTableau = D::StyleTraitCourant; });
}

void AppliquerTailleMarqueurs() {
    AppliquerAuxFormes([](ObjetDessin& o) { o.NbCaracteres = D::TailleMarqueursCourante; });
}

void CopierMarqueursCourants(int16_t index) {
    if (index < 1 || static_cast<size_t>(index) >= D::Objets.size()) return;
    ObjetDessin& objet = D::Objets[static_cast<size_t>(index)];
    objet.NbColonnes = D::MarqueurFinCourant;
    objet.NbLignes = D::MarqueurDebutCourant;
    objet.MarqueurMilieu = D::MarqueurMilieuCourant;
    objet.NbCaracteres = D::TailleMarqueursCourante;
    objet.StyleTableau = D::StyleTraitCourant;
}

} // namespace mod_DMF
