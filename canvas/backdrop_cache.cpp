#include "canvas/backdrop_cache.h"

#include "canvas/band_composition.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/guides_overlay.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_Matrice.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "pages/mod_Pagines.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "text/mod_Texte.h"
#include "ui/state_ribbon.h"
#include "vector/mod_TransformationNonLineaire.h"
#include "vector/state_shapes.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace D = mod_Declaration;
using namespace tool_modes;
using qb::MatrixOrder;

namespace backdrop_cache {
namespace {

bool Vrai(int32_t drapeau) { return vb::IsTrue(drapeau); }

// What the drag layers were rendered for; they serve only the same.
struct Cle {
    int32_t mode = -1;
    float zoom = 0, decalageX = 0, decalageY = 0;
    QSize taille;
    size_t objets = 0;
    Tranche tranche;
    int32_t courant = 0;
    int32_t multi = 0;
    int32_t departX = 0, departY = 0;
    int32_t pagination = 0;
    bool operator==(const Cle& b) const {
        return mode == b.mode && zoom == b.zoom && decalageX == b.decalageX && decalageY == b.decalageY &&
               taille == b.taille && objets == b.objets && tranche.premier == b.tranche.premier &&
               tranche.dernier == b.tranche.dernier && tranche.milieuPremier == b.tranche.milieuPremier &&
               tranche.milieuDernier == b.tranche.milieuDernier && courant == b.courant && multi == b.multi &&
               departX == b.departX && departY == b.departY && pagination == b.pagination;
    }
};

// What a frame shows of an object that the drag does not move: its place in
// the stack, whether it shows, its colours and texts. Its brushes and
// matrices are rebuilt as new handles whenever they change, so the handles
// stand for the pictures behind them; its outlines are compared apart.
auto Apparence(const ObjetDessin& o) {
    return std::tie(o.Rang, o.Visible, o.TypeObjet, o.Brosse, o.BrosseOmbre, o.Matrice,
                    o.MatriceTexture, o.EpaisseurBordure, o.CouleurBordure, o.AvecBordure, o.TypeRemplissage,
                    o.ModeTransparence, o.Opacite, o.CouleursRemplissage, o.PositionsRemplissage,
                    o.CadreRemplissage, o.CadreTransparence, o.CentreRemplissage, o.CentreTransparence, o.ModeOmbre,
                    o.FlouOmbre, o.OpaciteOmbre, o.CentreOmbre, o.RougeOmbre, o.VertOmbre, o.BleuOmbre, o.Runs,
                    o.Lignes, o.Cellules, o.CheminsColonnes, o.CheminsLignes);
}
template <typename... T>
std::tuple<std::decay_t<T>...> Valeurs(const std::tuple<T&...>& references) {
    return references;
}
using ApparenceGardee = decltype(Valeurs(Apparence(std::declval<const ObjetDessin&>())));

// An outline rebuilt as a new handle with the same points draws the same:
// the envelope's mapping builds every object's outline again on each move.
bool MemeChemin(const PathHandle& a, const PathHandle& b) { return a == b || (a && b && *a == *b); }

struct Vue {
    ApparenceGardee apparence;
    PathHandle chemin, chemin2;
};

Vue VueDe(const ObjetDessin& o) { return {Apparence(o), o.Chemin, o.Chemin2}; }

bool MemeVue(const Vue& v, const ObjetDessin& o) {
    return v.apparence == Apparence(o) && MemeChemin(v.chemin, o.Chemin) && MemeChemin(v.chemin2, o.Chemin2);
}

bool Immobile(const ObjetDessin& o, const Tranche& tranche) {
    return o.Rang < tranche.premier || o.Rang > tranche.dernier ||
           (o.Rang >= tranche.milieuPremier && o.Rang <= tranche.milieuDernier);
}

// An object drawn live in an envelope frame, as that frame drew it: the
// canvas pixels its drawing can reach (none: not known).
struct Trace {
    size_t index = 0;
    Vue vue;
    std::optional<QRect> zone;
    // Its drawing changed since the frame before: the zone holds all of it.
    bool change = false;
};

// The union of the rectangles, merged two by two: a region grown one
// rectangle at a time costs the square of their number.
QRegion Reunion(const std::vector<QRect>& rects) {
    std::vector<QRegion> parts(rects.begin(), rects.end());
    while (parts.size() > 1) {
        std::vector<QRegion> unies;
        for (size_t i = 0; i + 1 < parts.size(); i += 2) unies.push_back(parts[i].united(parts[i + 1]));
        if (parts.size() % 2 != 0) unies.push_back(std::move(parts.back()));
        parts = std::move(unies);
    }
    return parts.empty() ? QRegion() : parts.front();
}

// What else an envelope frame draws that the traces do not bound: a change
// of it has the whole canvas drawn again.
auto AutresSurcouches() {
    return std::make_tuple(D::ObjetSurvole, D::MarquerPointFixe, D::PointFixeX, D::PointFixeY,
                           D::RotationLTWHActive, D::PointAncrageX, D::PointAncrageY, D::AvisEffetTermine,
                           D::ReglesVisibles, D::TypeTNL, D::GuidesRegleV.size(), D::GuidesRegleH.size());
}

struct Couches {
    bool present = false;
    bool avecDessus = false;
    bool avecMilieu = false;
    Cle cle;
    // The objects the layers show, by index, as they were rendered.
    std::vector<std::pair<size_t, Vue>> immobiles;
    QImage dessous, dessus, milieu, reserve;
    // The last envelope frame over these layers: its live objects in index
    // order, its handles' rectangles and its other overlays.
    bool traceValide = false;
    std::vector<Trace> traces;
    std::vector<QRect> poignees;
    decltype(AutresSurcouches()) autres;
};

// Only the thread that composes the canvas, holding its lock, touches them.
Couches& LesCouches() {
    static Couches couches;
    return couches;
}

Cle CleCourante(const Tranche& tranche) {
    Cle c;
    c.mode = D::ModeOutil;
    c.zoom = D::Zoom;
    c.decalageX = D::DecalageX;
    c.decalageY = D::DecalageY;
    c.taille = D::GraphicsCanvas.Taille();
    c.objets = D::Objets.size();
    c.tranche = tranche;
    c.courant = D::ObjetCourant;
    c.multi = D::MultiSelection;
    c.departX = D::SourisDepartX;
    c.departY = D::SourisDepartY;
    c.pagination = D::PaginationEnEdition;
    return c;
}

void Etendre(Tranche& t, int32_t rang, bool& premiere) {
    if (premiere) {
        t.premier = t.dernier = rang;
        premiere = false;
    } else {
        t.premier = std::min(t.premier, rang);
        t.dernier = std::max(t.dernier, rang);
    }
}

// The canvas pixels the object pass can paint for object k while a drag is
// under way (no shadows then): its outline's control points under the view,
// widened by a mitred border (at most twice its width from a corner) and the
// antialiased edge. None for what has no bounds known here.
std::optional<QRect> ZoneObjet(size_t k) {
    const ObjetDessin& o = D::Objets[k];
    if (!Vrai(o.Visible)) return QRect();
    if (o.TypeObjet == object_kinds::GenreTexte || o.TypeObjet == object_kinds::GenreTableau) return std::nullopt;
    const bool dernier = k + 1 == D::Objets.size();
    if (dernier && ((D::TypePinceauPV == 0 && D::CheminFormePV) || (D::TypePinceauPV == 1 && D::FormesPinceauSVG.size() > 1)))
        return std::nullopt;
    if (o.NbLignes != 0 || o.NbColonnes != 0 || o.MarqueurMilieu != 0) return std::nullopt;
    if (!o.Chemin || o.Chemin->Points().empty()) return QRect();
    const QRectF b = o.Chemin->GetBounds();
    const double zoom = D::Zoom;
    const double marge = 2 + 2.0 * std::abs(o.EpaisseurBordure) * zoom;
    const QRectF ecran(b.x() * zoom + D::DecalageX - marge, b.y() * zoom + D::DecalageY - marge,
                       b.width() * zoom + 2 * marge, b.height() * zoom + 2 * marge);
    if (!std::isfinite(ecran.x()) || !std::isfinite(ecran.y()) || !std::isfinite(ecran.width()) ||
        !std::isfinite(ecran.height()))
        return std::nullopt;
    const QRectF toile(-1, -1, D::GraphicsCanvas.Taille().width() + 2, D::GraphicsCanvas.Taille().height() + 2);
    return ecran.intersected(toile).toAlignedRect();
}

// Draws a picture at (0, 0) in canvas pixels inside the clip.
void Poser(CanvasGraphics& g, const QImage& image, QPainter::CompositionMode mode, bool sansClip = false) {
    QPainter* p = g.Painter();
    if (!p || image.isNull()) return;
    p->save();
    if (sansClip) p->setClipping(false);
    p->resetTransform();
    p->setCompositionMode(mode);
    p->drawImage(QPointF(0, 0), image);
    p->restore();
}

// The zone's rectangles cut along a grid of squares from its top left
// corner, gathered square by square.
std::vector<std::vector<QRect>> ParCarres(const QRegion& zone) {
    constexpr int kCote = 128;
    const QRect bornes = zone.boundingRect();
    const int colonnes = (bornes.width() + kCote - 1) / kCote, lignes = (bornes.height() + kCote - 1) / kCote;
    std::vector<std::vector<QRect>> carres(size_t(colonnes) * size_t(lignes));
    for (const QRect& r : zone)
        for (int l = (r.top() - bornes.top()) / kCote; l <= (r.bottom() - bornes.top()) / kCote; ++l)
            for (int c = (r.left() - bornes.left()) / kCote; c <= (r.right() - bornes.left()) / kCote; ++c) {
                const QRect carre(bornes.left() + c * kCote, bornes.top() + l * kCote, kCote, kCote);
                carres[size_t(l) * size_t(colonnes) + size_t(c)].push_back(r.intersected(carre));
            }
    return carres;
}

// Draws a picture at (0, 0) in canvas pixels inside the clip, or (`zone`
// given) over those canvas pixels as fills of its rectangles with the
// picture as an untransformed texture: the same pixels as the picture drawn
// there, in calls the band composition records and plays in tiles. One call
// for each square of the canvas the zone reaches: a tile plays the calls
// that reach it, on its rows across the call's whole width, and takes from
// the buffer only what their bounds cover.
void PoserCouche(CanvasGraphics& g, const QImage& image, QPainter::CompositionMode mode, const QRegion* zone) {
    QPainter* p = g.Painter();
    if (!zone || !p || image.isNull()) {
        Poser(g, image, mode);
        return;
    }
    p->save();
    p->resetTransform();
    p->setCompositionMode(mode);
    p->setPen(Qt::NoPen);
    p->setBrush(QBrush(image));
    p->setBrushOrigin(0, 0);
    for (const std::vector<QRect>& rects : ParCarres(*zone))
        if (!rects.empty()) p->drawRects(rects.data(), static_cast<int>(rects.size()));
    p->restore();
}

// What an envelope drag moves: the participants (they stay selected), the
// two guides and the current object. The live ranks run from the lowest to
// the highest of theirs; the most numerous run of still objects between two
// of them is held in the middle layer.
Tranche TrancheEnveloppe() {
    namespace T = mod_TransformationNonLineaire;
    const int32_t n = static_cast<int32_t>(D::Objets.size()) - 1;
    const int32_t a = T::IndexGuideA(), b = T::IndexGuideB();
    std::vector<int32_t> mobiles, tous;
    for (int32_t k = 1; k <= n; ++k) {
        const ObjetDessin& o = D::Objets[static_cast<size_t>(k)];
        if (o.Rang < 1 || o.Rang > n) continue; // not drawn
        tous.push_back(o.Rang);
        if (Vrai(o.Selectionne) || k == a || k == b || k == D::ObjetCourant) mobiles.push_back(o.Rang);
    }
    if (mobiles.empty()) return {};
    std::sort(mobiles.begin(), mobiles.end());
    mobiles.erase(std::unique(mobiles.begin(), mobiles.end()), mobiles.end());
    std::sort(tous.begin(), tous.end());
    Tranche t{mobiles.front(), mobiles.back()};
    std::ptrdiff_t plus = 0;
    for (size_t i = 0; i + 1 < mobiles.size(); ++i) {
        const auto debut = std::upper_bound(tous.begin(), tous.end(), mobiles[i]);
        const auto fin = std::lower_bound(tous.begin(), tous.end(), mobiles[i + 1]);
        if (fin - debut > plus) {
            plus = fin - debut;
            t.milieuPremier = mobiles[i] + 1;
            t.milieuDernier = mobiles[i + 1] - 1;
        }
    }
    return t;
}

} // namespace

bool GlissementEnveloppe() {
    return D::ModeOutil == OutilTransformation && !Vrai(D::ChangementVue) && Vrai(D::SourisEnfoncee) &&
           !mod_TransformationNonLineaire::ObjetsConcernes.empty();
}

Tranche TrancheGlissee() {
    // The drags the clip of a drag redraw serves, in the selection and path
    // tools, and the guide drags of the envelope tool.
    const int32_t mode = D::ModeOutil;
    if (GlissementEnveloppe()) return TrancheEnveloppe();
    if (Vrai(D::ChangementVue) || !Vrai(D::SourisEnfoncee) || (mode != OutilSelection && mode != OutilChemin))
        return {};
    const int32_t n = static_cast<int32_t>(D::Objets.size()) - 1;
    Tranche t;
    bool premiere = true;
    if (Vrai(D::MultiSelection)) {
        for (int32_t k = 0; k <= n; ++k) {
            const ObjetDessin& o = D::Objets[static_cast<size_t>(k)];
            if (Vrai(o.Selectionne) && !Vrai(o.Verrouille) && o.Chemin) Etendre(t, o.Rang, premiere);
        }
        return premiere ? Tranche{} : t;
    }
    const int32_t oc = D::ObjetCourant;
    if (!Vrai(D::TraitCommence) || oc <= 0 || oc > n || D::TypePoignee == PoigneeGradientCentre ||
        D::TypePoignee == PoigneeGradientTravers)
        return {};
    const int32_t rang = D::Objets[static_cast<size_t>(oc)].Rang;
    return Tranche{rang, rang};
}

bool AJour(const Tranche& tranche) {
    const Couches& c = LesCouches();
    if (!c.present || !(c.cle == CleCourante(tranche))) return false;
    // Another object changed during the drag (an undo, a key, a job that
    // recolours): the layers show it as it was.
    size_t j = 0;
    for (size_t k = 0; k < D::Objets.size(); ++k) {
        const ObjetDessin& o = D::Objets[k];
        if (!Immobile(o, tranche)) continue;
        if (j >= c.immobiles.size() || c.immobiles[j].first != k || !MemeVue(c.immobiles[j].second, o))
            return false;
        ++j;
    }
    return j == c.immobiles.size();
}

QImage& Dessous() { return LesCouches().dessous; }
QImage& Dessus() { return LesCouches().dessus; }
QImage& Milieu() { return LesCouches().milieu; }
QImage& Reserve() { return LesCouches().reserve; }

void CopierDans(QImage& cible, const QImage& source) { band_composition::CopierPixels(source, cible); }

void Garder(const Tranche& tranche, bool avecDessus) {
    Couches& c = LesCouches();
    c.present = true;
    c.avecDessus = avecDessus;
    c.avecMilieu = !tranche.MilieuVide();
    c.cle = CleCourante(tranche);
    c.traceValide = false;
    c.immobiles.clear();
    for (size_t k = 0; k < D::Objets.size(); ++k)
        if (Immobile(D::Objets[k], tranche)) c.immobiles.emplace_back(k, VueDe(D::Objets[k]));
}

void CopierDessous(CanvasGraphics& g, const QRegion* zone) {
    // Same format as the buffer and opaque: a plain copy, no blending. Over
    // a zone it is laid over instead, the same pixels for an opaque picture:
    // a tile skips the strips that miss it, where a copy reaches every tile.
    PoserCouche(g, LesCouches().dessous,
                zone ? QPainter::CompositionMode_SourceOver : QPainter::CompositionMode_Source, zone);
}

void PoserMilieu(CanvasGraphics& g, const QRegion* zone) {
    if (LesCouches().avecMilieu) PoserCouche(g, LesCouches().milieu, QPainter::CompositionMode_SourceOver, zone);
}

void PoserDessus(CanvasGraphics& g, const QRegion* zone) {
    if (LesCouches().avecDessus) PoserCouche(g, LesCouches().dessus, QPainter::CompositionMode_SourceOver, zone);
}

QRegion ZoneEnveloppe(const Tranche& tranche, const std::vector<QRect>& poignees) {
    Couches& c = LesCouches();
    std::vector<Trace> traces;
    for (size_t k = 0; k < D::Objets.size(); ++k)
        if (!Immobile(D::Objets[k], tranche)) traces.push_back({k, VueDe(D::Objets[k]), ZoneObjet(k)});
    bool tout = !c.traceValide || traces.size() != c.traces.size() || !(c.autres == AutresSurcouches());
    std::vector<QRect> morceaux;
    for (size_t i = 0; i < traces.size() && !tout; ++i) {
        const Trace& avant = c.traces[i];
        Trace& apres = traces[i];
        if (avant.index != apres.index) tout = true;
        else if (MemeVue(avant.vue, D::Objets[apres.index])) continue;
        else if (!avant.zone || !apres.zone) tout = true;
        else {
            morceaux.push_back(avant.zone->united(*apres.zone));
            apres.change = true;
        }
    }
    for (const std::vector<QRect>* liste : {static_cast<const std::vector<QRect>*>(&c.poignees), &poignees})
        morceaux.insert(morceaux.end(), liste->begin(), liste->end());
    const QSize taille = D::GraphicsCanvas.Taille();
    if (Vrai(D::ReglesVisibles)) {
        morceaux.emplace_back(0, 0, taille.width(), 5);
        morceaux.emplace_back(0, 0, 5, taille.height());
    }
    const QRegion zone = Reunion(morceaux);
    c.traces = std::move(traces);
    c.poignees = poignees;
    c.autres = AutresSurcouches();
    c.traceValide = true;
    const QRect toile(QPoint(0, 0), taille);
    return tout ? QRegion(toile) : zone.intersected(toile);
}

bool Touche(int32_t k, const QRegion& zone) {
    const std::vector<Trace>& traces = LesCouches().traces;
    const auto t = std::lower_bound(traces.begin(), traces.end(), static_cast<size_t>(k),
                                    [](const Trace& a, size_t index) { return a.index < index; });
    if (t == traces.end() || t->index != static_cast<size_t>(k) || !t->zone) return true;
    return !t->zone->isEmpty() && zone.intersects(*t->zone);
}

QRegion Debord(const QRegion& zone) {
    const QRect toile(QPoint(0, 0), D::GraphicsCanvas.Taille());
    std::vector<QRect> portee;
    for (const Trace& t : LesCouches().traces) {
        if (t.change) continue;
        if (!t.zone) return QRegion(toile).subtracted(zone);
        if (zone.intersects(*t.zone)) portee.push_back(*t.zone);
    }
    return Reunion(portee).intersected(toile).subtracted(zone);
}

PixelsGardes::PixelsGardes(const QImage& image, const QRegion& region)
    : region_(region.intersected(image.rect())), octetsPixel_(image.depth() / 8) {
    size_t taille = 0;
    for (const QRect& r : region_) taille += size_t(r.width()) * size_t(r.height()) * size_t(octetsPixel_);
    octets_.resize(taille);
    uchar* vers = octets_.data();
    for (const QRect& r : region_) {
        const size_t ligne = size_t(r.width()) * size_t(octetsPixel_);
        for (int y = r.top(); y <= r.bottom(); ++y, vers += ligne)
            std::memcpy(vers, image.constScanLine(y) + qsizetype(r.left()) * octetsPixel_, ligne);
    }
}

void PixelsGardes::Remettre(QImage& image) const {
    const uchar* depuis = octets_.data();
    for (const QRect& r : region_) {
        const size_t ligne = size_t(r.width()) * size_t(octetsPixel_);
        for (int y = r.top(); y <= r.bottom(); ++y, depuis += ligne)
            std::memcpy(image.scanLine(y) + qsizetype(r.left()) * octetsPixel_, depuis, ligne);
    }
}

void Remettre(CanvasGraphics& g, const QImage& image) {
    // The buffer keeps its storage (its painter stays on it): its pixels are
    // copied when the picture has its very layout, else drawn.
    const QImage& tampon = g.Tampon();
    if (image.size() == tampon.size() && image.format() == tampon.format() &&
        image.bytesPerLine() == tampon.bytesPerLine() && tampon.isDetached())
        band_composition::CopierPixels(image, const_cast<QImage&>(tampon));
    else
        Poser(g, image, QPainter::CompositionMode_Source, true);
}

void DessinerZoneParBandes(QPainter& p, const QImage& image, const QRect& zone) {
    constexpr int PixelsParBande = 32 * 1024;
    const int lignes = std::max(1, PixelsParBande / std::max(1, zone.width()));
    for (int y = zone.top(); y <= zone.bottom(); y += lignes) {
        const QRect bande(zone.left(), y, zone.width(), std::min(lignes, zone.bottom() + 1 - y));
        p.drawImage(bande.topLeft(), image, bande);
    }
}

void Oublier() {
    Couches& c = LesCouches();
    c.present = false;
    c.cle = Cle{};
    c.immobiles.clear();
    c.traceValide = false;
    c.traces.clear();
    c.poignees.clear();
}

bool Present() { return LesCouches().present; }

// ---- Text and table editing ------------------------------------------------------------

bool InclureObjetCourant() {
    const int32_t k = D::ObjetCourant;
    if (k <= 0 || k >= static_cast<int32_t>(D::Objets.size())) return true;
    const uint8_t genre = D::Objets[static_cast<size_t>(k)].TypeObjet;
    return genre != object_kinds::GenreTexte && genre != object_kinds::GenreTableau;
}

void DessinerObjetsCache(CanvasGraphics& g, bool inclureCourant) {
    const int32_t n = static_cast<int32_t>(D::Objets.size()) - 1;
    for (int32_t k : mod_Tracer::OrdreDessin()) {
        const ObjetDessin& objet = D::Objets[static_cast<size_t>(k)];
        if ((!inclureCourant && k == D::ObjetCourant) || !Vrai(objet.Visible)) continue;
        const QPainterPath chemin = objet.Chemin ? objet.Chemin->toQPainterPath() : QPainterPath();
        if (objet.TypeObjet == object_kinds::GenreTexte) {
            if (Vrai(objet.AvecBordure)) g.DrawPath(D::PenBleuTranslucide1, UniteStylo::Pixel, chemin);
            g.DrawPath(D::PenNoirTranslucide1, UniteStylo::Pixel, chemin);
            DessinerObjetTexte(k, g);
            continue;
        }
        const bool tableau = objet.TypeObjet == object_kinds::GenreTableau;
        // Shadows are drawn whatever the mouse does: the cache is built at
        // the press or the release of a gesture (a frame dragged out, a pan
        // ended) and then serves the whole edit, not one frame of a drag.
        if (objet.ModeOmbre != 0 && objet.BrosseOmbre) {
            if (const auto ombre = mod_Matrice::MatriceOmbre(objet)) {
                const int32_t etat = g.Save();
                g.MultiplyTransform(*ombre, MatrixOrder::Prepend);
                g.FillPath(*objet.BrosseOmbre, chemin);
                g.Restore(etat);
            }
        }
        if (k == n && Vrai(D::ConstructionEnCours) && D::ModeOutil == OutilBezier) {
            g.DrawPath(D::PenDetourage, UniteStylo::Pixel, chemin);
        } else if (!tableau && Vrai(objet.AvecBordure) && objet.Chemin) {
            const QPen bordure(QBrush(QColor::fromRgba(static_cast<uint32_t>(objet.CouleurBordure))),
                               D::Zoom * objet.EpaisseurBordure, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
            g.DrawPath(bordure, UniteStylo::Pixel, chemin);
        }
        if (!tableau && objet.Brosse) g.FillPath(*objet.Brosse, chemin);
        if (tableau) mod_Tracer::DessinerObjetTableau(k);
    }
}

void DessinerObjetTexte(int32_t index, CanvasGraphics& g) {
    const ObjetDessin* objet = page_objects::ObjetAt(index);
    if (!objet || objet->TypeObjet != object_kinds::GenreTexte) return;
    const int32_t etat = g.Save();
    if (objet->Matrice) g.MultiplyTransform(*objet->Matrice, MatrixOrder::Prepend);
    DessinerTexte(index, g);
    g.Restore(etat);
}

void DessinerTexte(int32_t index, CanvasGraphics& g) {
    const ObjetDessin* objet = page_objects::ObjetAt(index);
    if (!objet || !g.Painter()) return;
    mod_Texte::DessinerTexte(*g.Painter(), *objet);
}

} // namespace backdrop_cache

namespace mod_Tracer {

void ConstruireCacheEdition() {
    if (vb::IsTrue(D::InterligneEnCours)) return;
    auto verrou = VerrouCanvas();
    auto& g = D::GraphicsCanvas;
    if (!g.EstPret()) return;
    const bool inclure = backdrop_cache::InclureObjetCourant();
    // Rendered in the back buffer, whose format and size the quick redraws
    // copy it into; they draw over the whole buffer at once afterwards.
    const int32_t etat = g.Save();
    g.ResetClip();
    g.ResetTransform();
    g.Clear(vb::IsTrue(D::PaginationEnEdition) ? QColor::fromRgba(0xFF787878) : QColor(Qt::white));
    g.ScaleTransform(D::Zoom, D::Zoom, MatrixOrder::Append);
    g.TranslateTransform(D::DecalageX, D::DecalageY, MatrixOrder::Append);
    const QRectF page(D::PageGauche, D::PageHaut, D::PageLargeur, D::PageHauteur);
    if (vb::IsTrue(D::PaginationEnEdition)) g.FillRectangle(D::BrushBlanc, page);
    if (D::ModeOutil != OutilRetouche) {
        const double l = page.x(), t = page.y(), w = page.width(), h = page.height();
        g.DrawLine(D::PenGris4, UniteStylo::Pixel, {l + w + 2, t + 2}, {l + w + 2, t + h + 2});
        g.DrawLine(D::PenGris4, UniteStylo::Pixel, {l + 2, t + h + 2}, {l + w + 2, t + h + 2});
        g.DrawRectangle(D::PenGris1, UniteStylo::Pixel, page);
        mod_Pagines::DessinerPage(g, false);
    }
    backdrop_cache::DessinerObjetsCache(g, inclure);
    guides_overlay::DessinerReperesCache(g);
    g.ResetTransform();
    D::CacheFondEdition = g.Tampon().copy();
    g.Restore(etat);
    D::ActionEnCours = false;
}

} // namespace mod_Tracer
