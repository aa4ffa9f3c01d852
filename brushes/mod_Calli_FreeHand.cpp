#include "brushes/mod_Calli_FreeHand.h"

#include "brushes/calligraphy_nibs.h"
#include "brushes/fill_cover.h"
#include "brushes/state_brushes.h"

#include "canvas/backdrop_cache.h"
#include "canvas/input/hit_tests.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/mGDIPlus.h"
#include "core/state_startup.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/mod_ApproximationBezier.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Tableau.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_geometry.h"
#include "document/tool_modes.h"
#include "filters/morphology/mod_Morphologie.h"
#include "i18n/mod_Caption.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/spin_edit.h"
#include "ui/frm_Controles.h"
#include "ui/mod_Fill.h"
#include "ui/mod_Vignette.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Bezier.h"
#include "vector/mod_Combine.h"
#include "vector/mod_DMF.h"
#include "vector/mod_Path.h"
#include "vector/fenetres_Formes_AConstruire.h"
#include "vector/frm_RotateMotif.h"
#include "vector/frm_RotatePV.h"
#include "vector/mod_PinceauPV_Forme.h"
#include "vector/mod_PinceauPV_Motif.h"
#include "vector/mod_PinceauPV_SVG.h"
#include "vector/mod_TransformationNonLineaire.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace mod_Calli_FreeHand {

namespace {

namespace D = mod_Declaration;
using mod_ApproximationBezier::PointsContour;
using mod_ApproximationBezier::SegmentsContour;

constexpr int CaptionMainLevee = 855;
// Handle length of the fitted segments, in percent of half their chord.
constexpr double TensionMainLevee = 70;
// Points the W key takes off the end of the stroke.
constexpr int32_t PointsRetires = 10;
// Alpha of the first fill colour of a closed stroke (its opacity is fixed too).
constexpr uint8_t OpaciteFermeture = 100;
constexpr int32_t PanneauFormes = 6;
// The library pane's mode, which is also the vector brush's kind.
constexpr int32_t BibliothequeFormes = 0, BibliothequeSVG = 1, BibliothequeMotifs = 2;
constexpr uint8_t RemplissageUni = 0, SansRemplissage = 7;

bool Vrai(vb::Bool16 v) { return v != 0; }

ObjetDessin* ObjetDuTrait() { return page_objects::ObjetDeLaPage(D::DernierObjetCree); }

uint32_t Argb(uint32_t rgb, int32_t alpha) {
    return mGDIPlus::ModifierAlpha(mGDIPlus::ConvertirRGBEnARGB(rgb, 255), static_cast<uint8_t>(alpha));
}

PointF VersDocument(float X, float Y) { return {(X - D::DecalageX) / D::Zoom, (Y - D::DecalageY) / D::Zoom}; }

PointF PointSouris() { return VersDocument(D::SourisX, D::SourisY); }

// A spin edit of the ribbon's parameter holder read as a number; 0 or less,
// or a text that is no number, is put back to 1 (the fitting never ends on a
// tolerance of 0, and the smoothing divides by the other).
double ReglageSpin(qb::SpinEdit* frm_Controles::*spin) {
    frm_Controles* controles = frm_Controles::Instance();
    if (!controles || !(controles->*spin)) return 1;
    bool ok = false;
    const double valeur = (controles->*spin)->Text().trimmed().toDouble(&ok);
    if (ok && valeur > 0) return valeur;
    (controles->*spin)->SetText(QStringLiteral("1"));
    return 1;
}

// The fit of points 0 to the upper bound - 1; the number of segments made.
int32_t Ajuster() {
    mod_ApproximationBezier::ApproximerContour(TensionMainLevee, ReglageSpin(&frm_Controles::spinFreeHand2) / 10);
    return SegmentsContour.empty() ? 0 : static_cast<int32_t>(SegmentsContour.size() - 1);
}

PointF Debut(const SegmentBezier& s) { return {s.StartX, s.StartY}; }
PointF Controle1(const SegmentBezier& s) { return {s.Control1X, s.Control1Y}; }
PointF Controle2(const SegmentBezier& s) { return {s.Control2X, s.Control2Y}; }
PointF Fin(const SegmentBezier& s) { return {s.EndX, s.EndY}; }

// The fitted segments 0 to S - 1 as nodes n + 1 to n + S, the first starting
// on the end of node n.
void AjouterSegments(ObjetDessin& objet, int32_t n, int32_t S) {
    const PointF jonction = objet.Noeuds[size_t(n)].Fin();
    for (int32_t c = 0; c < S; ++c) {
        const SegmentBezier& segment = SegmentsContour[size_t(c)];
        NoeudChemin& noeud = objet.Noeuds[size_t(n + 1 + c)];
        noeud.Debut() = c == 0 ? jonction : Debut(segment);
        noeud.Controle1() = c == 0 ? jonction : Controle1(segment);
        noeud.Controle2() = Controle2(segment);
        noeud.Fin() = Fin(segment);
    }
}

// The stroke's nodes from the S fitted segments: a new object holds exactly
// them; an extended path keeps its old nodes 0 to DernierNoeud (laid out
// reversed again from their copy when it is extended from its first node)
// and the new nodes follow. An old node index the arrays do not hold skips
// the write.
void EcrireNoeuds(ObjetDessin& objet, int32_t S) {
    if (S <= 0 || size_t(S) >= SegmentsContour.size() + 1) return;
    const int32_t n = D::DernierNoeud;
    if (Vrai(D::ProlongerDepuisDebut)) {
        if (n < 0 || size_t(n) >= D::NoeudsAProlonger.size()) return;
        objet.Noeuds.resize(size_t(n + 1 + S));
        for (int32_t i = 0; i <= n; ++i) {
            const NoeudChemin& ancien = D::NoeudsAProlonger[size_t(n - i)];
            NoeudChemin& noeud = objet.Noeuds[size_t(i)];
            noeud.Debut() = ancien.Fin();
            noeud.Controle1() = ancien.Controle2();
            noeud.Controle2() = ancien.Controle1();
            noeud.Fin() = ancien.Debut();
        }
        AjouterSegments(objet, n, S);
    } else if (!Vrai(D::ProlongerDepuisFin)) {
        objet.Noeuds.assign(size_t(S), NoeudChemin{});
        for (int32_t i = 0; i < S; ++i)
            mod_ApproximationBezier::CopierSegmentDansNoeud(SegmentsContour[size_t(i)], objet.Noeuds[size_t(i)]);
    } else {
        if (n < 0 || size_t(n) >= objet.Noeuds.size()) return;
        objet.Noeuds.resize(size_t(n + 1 + S));
        AjouterSegments(objet, n, S);
    }
}

void TracerContour(ObjetDessin& objet) {
    objet.Utilise = objet.AvecBordure = vb::True;
    mod_CreerPathRegionBorder::CreerPath(int16_t(D::DernierObjetCree));
}

// What the last preview of the stroke drew on: its zone of the canvas and
// the view it drew over. The next preview paints the cached view back over
// that zone too, so nothing of the previous shape stays on screen; any other
// view (zoom, scroll, a new cached view, another canvas size) is repainted
// whole, and so is the canvas after anything else presented it whole.
struct ZoneApercu {
    QRect zone;
    float zoom = 0, decalageX = 0, decalageY = 0;
    qint64 vue = 0;
    QSize canvas;
    uint64_t presentations = 0;
    bool operator==(const ZoneApercu&) const = default;
};
ZoneApercu apercuPrecedent;
// What the last freehand preview drew besides the view: its outline and the
// zone of its rubber line. A move refits the stroke from its start, so the
// outline mostly changes in its last segments only.
QPainterPath cheminPrecedent;
QRect elastiquePrecedent;

// A press starts with the whole view: nothing of the stroke is on screen yet.
void OublierZoneApercu() {
    apercuPrecedent = {};
    cheminPrecedent = QPainterPath();
    elastiquePrecedent = QRect();
}

// A rectangle of document units as canvas pixels, widened by `marge` pixels.
QRect ZoneCanvas(const QRectF& document, double marge) {
    const QRectF r(document.x() * D::Zoom + D::DecalageX, document.y() * D::Zoom + D::DecalageY,
                   document.width() * D::Zoom, document.height() * D::Zoom);
    return r.adjusted(-marge, -marge, marge, marge).toAlignedRect();
}

// The view a preview draws over now.
ZoneApercu VueActuelle() {
    return {QRect(),    D::Zoom, D::DecalageX, D::DecalageY, D::VueEnCache.cacheKey(), D::GraphicsCanvas.Taille(),
            mod_Tracer::NombrePresentationsEntieres()};
}

// True when the canvas still holds the last preview, drawn over the view
// the next one draws over.
bool SurLaVuePrecedente(const ZoneApercu& vue) {
    ZoneApercu ancienne = apercuPrecedent;
    ancienne.zone = QRect();
    return !apercuPrecedent.zone.isNull() && ancienne == vue;
}

// Whether every pixel of the picture is opaque; a picture is looked at once
// while it stays the cached view.
bool Opaque(const QImage& image) {
    static qint64 cle = 0;
    static bool opaque = false;
    if (image.cacheKey() == cle) return opaque;
    cle = image.cacheKey();
    opaque = image.format() == QImage::Format_ARGB32_Premultiplied;
    for (int y = 0; opaque && y < image.height(); ++y) {
        const auto* ligne = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        uint32_t alpha = 0xFF000000u;
        for (int x = 0; x < image.width(); ++x) alpha &= ligne[x];
        opaque = alpha == 0xFF000000u;
    }
    return opaque;
}

// The cached view over `zones`, as the canvas's painter draws it without a
// clip. A painter lays an opaque pixel over another as it is, so the rows of
// an opaque view in the buffer's format are copied into the buffer, which
// costs less than the painter's blend of them.
void PeindreVue(const QRegion& zones) {
    auto& g = D::GraphicsCanvas;
    const QImage& vue = D::VueEnCache;
    QPainter* p = g.Painter();
    if (!p || vue.isNull()) return;
    const QImage& tampon = g.Tampon();
    const bool copiable = tampon.format() == vue.format() && p->opacity() == 1.0 && !p->hasClipping() &&
                          p->compositionMode() == QPainter::CompositionMode_SourceOver && Opaque(vue);
    uchar* pixels = copiable ? g.PixelsEnPlace() : nullptr;
    p->save();
    p->resetTransform();
    for (const QRect& zone : zones) {
        const QRect r = zone & vue.rect() & tampon.rect();
        if (!pixels) {
            backdrop_cache::DessinerZoneParBandes(*p, vue, r);
            continue;
        }
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(pixels + y * tampon.bytesPerLine() + r.left() * 4, vue.constScanLine(y) + r.left() * 4,
                        size_t(r.width()) * 4);
    }
    p->restore();
}

// Paints the cached view back and answers the canvas pixels to present:
// over `changee` alone when it is given and the canvas still holds the last
// preview, else over `zone` and the previous preview's zone (or the whole
// canvas when the view changed). `zone` is what the new preview covers.
QRegion RepeindreVue(const QRect& zone, const std::optional<QRegion>& changee = std::nullopt) {
    auto& g = D::GraphicsCanvas;
    g.ResetClip();
    const ZoneApercu vue = VueActuelle();
    const QRect toute(QPoint(0, 0), g.Taille());
    QRegion repeinte(toute);
    if (SurLaVuePrecedente(vue))
        repeinte = (changee ? *changee : QRegion(zone.united(apercuPrecedent.zone))) & toute;
    apercuPrecedent = vue;
    apercuPrecedent.zone = zone;
    PeindreVue(repeinte);
    return repeinte;
}

// The canvas pixels of the rubber line from the curve's end to the pointer.
QRect ZoneElastique(const ObjetDessin& objet, double marge) {
    if (objet.Noeuds.empty()) return QRect();
    const PointF fin = objet.Noeuds.back().Points[3];
    const QPointF pointeur((D::SourisX - D::DecalageX) / D::Zoom, (D::SourisY - D::DecalageY) / D::Zoom);
    return ZoneCanvas(QRectF(QPointF(fin.X, fin.Y), pointeur).normalized(), marge);
}

// How far from its line a freehand preview's pen and antialiasing reach.
double MargeTrait(const ObjetDessin& objet) { return double(D::Zoom * objet.EpaisseurBordure) + 2; }

bool MemeElement(const QPainterPath::Element& a, const QPainterPath::Element& b) {
    return a.type == b.type && a.x == b.x && a.y == b.y;
}

// The canvas pixels of the elements `debut` to `fin` - 1 of `chemin`,
// widened by `marge` pixels; none when there are no such elements.
QRect ZoneElements(const QPainterPath& chemin, int debut, int fin, double marge) {
    debut = std::max(0, debut);
    fin = std::min(fin, chemin.elementCount());
    if (debut >= fin) return QRect();
    QPointF bas = chemin.elementAt(debut), haut = bas;
    for (int i = debut + 1; i < fin; ++i) {
        const QPointF p = chemin.elementAt(i);
        bas = {std::min(bas.x(), p.x()), std::min(bas.y(), p.y())};
        haut = {std::max(haut.x(), p.x()), std::max(haut.y(), p.y())};
    }
    return ZoneCanvas(QRectF(bas, haut), marge);
}

// Walks the positions 0 to limite - 1, where `egal` tells whether both
// outlines hold the same element, and adds to `ilots` the runs of differing
// positions that Accord equal ones in a row close; answers where the
// differences start that nothing closes (limite when there are none). An
// end shaping that moves a few points near the stroke's start at every move
// then costs the zone of those points, not everything between them and the
// pen.
template <class Egal> int Ilots(Egal egal, int limite, std::vector<std::pair<int, int>>& ilots) {
    constexpr int Accord = 3, IlotsMax = 8;
    int i = 0;
    while (i < limite) {
        if (egal(i)) {
            ++i;
            continue;
        }
        if (int(ilots.size()) == IlotsMax) return i;
        int j = i + 1, accord = 0;
        for (; j < limite && accord < Accord; ++j) accord = egal(j) ? accord + 1 : 0;
        if (accord < Accord) return i;
        ilots.emplace_back(i, j - Accord);
        i = j;
    }
    return limite;
}

// The canvas pixels where the outline `neuf` differs from `ancien`: the runs
// of differing elements at the same index from their starts, those at the
// same index from their ends, and the elements between the two, each with
// the segments they belong to (a segment has at most three elements, and its
// joins and caps reach no farther than `marge`). A fill changes nowhere else
// either: the old and new elements of each run join the same two points.
QRegion ZonesChangees(const QPainterPath& ancien, const QPainterPath& neuf, double marge) {
    const int na = ancien.elementCount(), nn = neuf.elementCount(), n = std::min(na, nn);
    const auto zone = [&](int debutA, int finA, int debutN, int finN) {
        return QRegion(ZoneElements(ancien, debutA - 3, finA + 2, marge)) |
               QRegion(ZoneElements(neuf, debutN - 3, finN + 2, marge));
    };
    std::vector<std::pair<int, int>> devant, derriere;
    const int debut = Ilots([&](int i) { return MemeElement(ancien.elementAt(i), neuf.elementAt(i)); }, n, devant);
    const int fin = Ilots(
        [&](int j) { return MemeElement(ancien.elementAt(na - 1 - j), neuf.elementAt(nn - 1 - j)); }, n - debut,
        derriere);
    QRegion zones;
    for (const auto& [a, b] : devant) zones |= zone(a, b, a, b);
    for (const auto& [a, b] : derriere) zones |= zone(na - b, na - a, nn - b, nn - a);
    if (debut < na - fin || debut < nn - fin) zones |= zone(debut, na - fin, debut, nn - fin);
    return zones;
}

int64_t Aire(const QRegion& region) {
    int64_t aire = 0;
    for (const QRect& r : region) aire += int64_t(r.width()) * r.height();
    return aire;
}

// What a move of a profiled stroke changed of its fill: the runs of changed
// elements, or the tiles the outlines pass through and the tiles between
// that one fill covers and the other not, whichever is smaller. A profiled
// nib's widths follow the stroke's length, so its whole outline changes at
// every move; the tiles then keep to the shape instead of its bounds.
QRegion ZonesChangeesRemplissage(const QPainterPath& ancien, const QPainterPath& neuf) {
    constexpr double Marge = 2; // the antialiasing, and a margin
    const QRegion elements = ZonesChangees(ancien, neuf, Marge);
    if (elements.isEmpty()) return elements;
    const QTransform versCanvas =
        QTransform::fromScale(D::Zoom, D::Zoom) * QTransform::fromTranslate(D::DecalageX, D::DecalageY);
    const QRegion tuiles = fill_cover::TuilesChangees(versCanvas.map(ancien), versCanvas.map(neuf), Marge,
                                                      QRect(QPoint(0, 0), D::GraphicsCanvas.Taille()));
    return Aire(tuiles) < Aire(elements) ? tuiles : elements;
}

// One segment of an outline: its elements `debut` to `fin`, drawn from the
// point before them.
struct Segment {
    int debut, fin;
};

// The segments of `chemin` whose pen comes within `portee` canvas pixels of
// `zone`, each run of neighbours a figure of its own; a closed figure comes
// whole, since its ends meet in a join. Inside `zone` the stroke of these
// pieces leaves exactly the pixels the stroke of the whole outline does:
// their cut ends and every segment left out lie farther than the pen and
// its antialiasing reach.
QPainterPath PartiesProches(const QPainterPath& chemin, const QRect& zone, double portee) {
    QPainterPath pieces;
    const int n = chemin.elementCount();
    auto proche = [&](const Segment& s) {
        return ZoneElements(chemin, s.debut - 1, s.fin + 1, portee).intersects(zone);
    };
    for (int figure = 0; figure < n;) {
        int finFigure = figure + 1;
        while (finFigure < n && chemin.elementAt(finFigure).type != QPainterPath::MoveToElement) ++finFigure;
        std::vector<Segment> segments;
        for (int i = figure + 1; i < finFigure;) {
            int fin = i;
            if (chemin.elementAt(i).type == QPainterPath::CurveToElement) fin = std::min(i + 2, finFigure - 1);
            segments.push_back({i, fin});
            i = fin + 1;
        }
        const bool fermee = finFigure - 1 > figure &&
                            QPointF(chemin.elementAt(figure)) == QPointF(chemin.elementAt(finFigure - 1));
        bool toute = false;
        if (fermee)
            for (const Segment& s : segments) toute = toute || proche(s);
        bool enCours = false;
        for (const Segment& s : segments) {
            if (!toute && !proche(s)) {
                enCours = false;
                continue;
            }
            if (!enCours) pieces.moveTo(chemin.elementAt(s.debut - 1));
            enCours = true;
            if (s.fin == s.debut + 2)
                pieces.cubicTo(chemin.elementAt(s.debut), chemin.elementAt(s.debut + 1), chemin.elementAt(s.fin));
            else
                pieces.lineTo(chemin.elementAt(s.debut));
        }
        figure = finFigure;
    }
    return pieces;
}

// The stroke over the cached view: its outline opaque, its fill, the rubber
// line to the pointer; the page itself is not redrawn. Without a fill only
// the part of the canvas where the outline or the rubber line changed is
// painted again, clipped to that part; with one, the part the stroke covers
// now or covered at the last move.
void DessinerApercu(const ObjetDessin& objet) {
    auto& g = D::GraphicsCanvas;
    const QPainterPath chemin = objet.Chemin ? objet.Chemin->toQPainterPath() : QPainterPath();
    const double marge = MargeTrait(objet);
    const QRect elastique = ZoneElastique(objet, marge);
    const ZoneApercu vue = VueActuelle();
    std::optional<QRegion> changee;
    if (!objet.Brosse && SurLaVuePrecedente(vue))
        changee = ZonesChangees(cheminPrecedent, chemin, marge).boundingRect() | elastique | elastiquePrecedent;
    const QRect zone = RepeindreVue(ZoneCanvas(chemin.controlPointRect(), marge) | elastique, changee).boundingRect();
    cheminPrecedent = chemin;
    elastiquePrecedent = elastique;
    const bool partiel = changee.has_value();
    if (partiel) g.SetClipRect(zone, ModeClip::Remplacer);
    g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
    g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
    if (objet.Chemin && !zone.isEmpty()) {
        QPen stylo(QColor::fromRgba(mGDIPlus::ModifierAlpha(uint32_t(objet.CouleurBordure), 255)));
        stylo.setWidthF(double(D::Zoom * objet.EpaisseurBordure));
        g.DrawPath(stylo, UniteStylo::Pixel, partiel ? PartiesProches(chemin, zone, 2 * marge) : chemin);
        if (objet.Brosse) g.FillPath(*objet.Brosse, chemin);
    }
    if (!zone.isEmpty()) mod_Tracer::DessinerLigneElastique();
    g.ResetTransform();
    if (partiel) g.ResetClip();
    mod_Tracer::AfficherZoneTampon(zone);
}

// The press point starts the point list again.
void SemerPoints() {
    const PointF p = PointSouris();
    D::DernierPointX = p.X;
    D::DernierPointY = p.Y;
    PointsContour.assign(1, p);
}

// A continued path gets its outline back; a closed one is opened first,
// losing its fill, and shown so at once.
void FinContinuation(ObjetDessin& objet) {
    objet.AvecBordure = vb::True;
    if (!Vrai(objet.Ferme)) return;
    objet.Ferme = vb::False;
    objet.TypeRemplissage = SansRemplissage;
    objet.Brosse.reset();
    mod_CreerPathRegionBorder::CreerPath(int16_t(D::DernierObjetCree));
    main_window::Redessiner(true);
}

void Continuer(ObjetDessin& objet) {
    objet.TypeObjet = object_kinds::GenreRectangle;
    D::DernierNoeud = static_cast<int32_t>(objet.Noeuds.size()) - 1;
    SemerPoints();
}

// The stroke's record: the last one when it is free, else a new one
// appended; either way DernierObjetCree.
ObjetDessin& PrendreDernierObjet() {
    D::DernierObjetCree = static_cast<int32_t>(D::Objets.size()) - 1;
    const ObjetDessin* dernier = page_objects::ObjetDeLaPage(D::DernierObjetCree);
    if (!dernier || Vrai(dernier->Utilise)) mod_Bezier::AjouterObjetVide();
    return D::Objets[size_t(D::DernierObjetCree)];
}

// An empty stroke shape named by caption `nom`, in the current layer, with
// the current opacity, border width and colours (the opacity as their alpha).
void PreparerObjetTrait(ObjetDessin& objet, int nom) {
    objet.Noeuds.assign(1, NoeudChemin{});
    objet.Runs.assign(1, RunTexte{});
    objet.Lignes.assign(1, LigneTexte{});
    objet.ProfilGradient.assign(1, 0);
    mod_Tableau::ReinitialiserCellules(objet);
    objet.Visible = vb::True;
    objet.Verrouille = vb::False;
    if (const auto texte = mod_Caption::TryCaption(nom)) objet.Nom = *texte;
    mod_Vignette::AjouterObjetAuCalque(D::DernierObjetCree);
    objet.Opacite = int16_t(D::Opacite);
    objet.TypeObjet = object_kinds::GenreRectangle;
    objet.EpaisseurBordure = D::EpaisseurBordure;
    objet.CouleursRemplissage[0] = int32_t(Argb(D::CouleurRemplissage, D::Opacite));
    objet.CouleursRemplissage[6] = int32_t(Argb(D::CouleurFond, D::Opacite));
    objet.CouleurBordure = int32_t(Argb(D::CouleurBordure, D::Opacite));
}

void NouvelObjet() {
    ObjetDessin& objet = PrendreDernierObjet();
    SemerPoints();
    PreparerObjetTrait(objet, CaptionMainLevee);
    objet.AvecBordure = vb::True;
    objet.TypeRemplissage = SansRemplissage;
    D::DernierNoeud = 0;
    NoeudChemin& premier = objet.Noeuds[0];
    premier.DebutFigure = vb::True;
    premier.Debut() = premier.Controle1() = PointsContour[0];
    D::TraitDeplace = vb::False;
    D::TraitNouvelObjet = vb::True;
    D::CheminAvantCoupe.reset();
}

// Closing onto the start: the last segment ends on the first point with a
// tangent mirrored through it, so the join is smooth.
void Fermer(ObjetDessin& objet) {
    if (objet.Noeuds.empty()) return;
    NoeudChemin& premier = objet.Noeuds.front();
    NoeudChemin& dernier = objet.Noeuds.back();
    const PointF debut = premier.Debut(), controle = premier.Controle1();
    dernier.Fin() = debut;
    dernier.Controle2() = {2 * debut.X - controle.X, 2 * debut.Y - controle.Y};
    premier.DebutFigure = vb::True;
    objet.Ferme = vb::True;
    mod_CreerPathRegionBorder::CreerPath(int16_t(D::DernierObjetCree));
}

void Remplir(ObjetDessin& objet) {
    objet.TypeRemplissage = RemplissageUni;
    objet.EpaisseurBordure = D::EpaisseurBordure;
    objet.Opacite = OpaciteFermeture;
    objet.CouleursRemplissage[0] = int32_t(Argb(D::CouleurRemplissage, OpaciteFermeture));
    objet.CouleursRemplissage[6] = int32_t(Argb(D::CouleurRemplissage, D::Opacite));
    objet.CouleurBordure = int32_t(Argb(D::CouleurBordure, D::Opacite));
    objet.Brosse = std::make_shared<QBrush>(QColor::fromRgba(uint32_t(objet.CouleursRemplissage[0])));
}

// The gradient handles from the frame: the middle of the right side, the
// centre and the middle of the top side; both centres on the centre.
void PlacerPointsDegrade(ObjetDessin& objet) {
    const float l = objet.Gauche, t = objet.Haut, w = objet.Largeur, h = objet.Hauteur;
    const std::array<PointF, 3> points{PointF{l + w, t + h / 2}, PointF{l + w / 2, t + h / 2}, PointF{l + w / 2, t}};
    objet.CadreTransparence = objet.CadreRemplissage = points;
    objet.CentreTransparence = objet.CentreRemplissage = PointF{l + w / 2, t + h / 2};
}

} // namespace

void DebuterMainLevee() {
    OublierZoneApercu();
    if (hit_tests::PinceauVectorielActif()) {
        mod_PinceauPV_Forme::DebuterTraitPV();
        return;
    }
    D::PremierDeplacement = vb::True;
    if (D::TypePoignee == tool_modes::PoigneeSegment) {
        D::DernierObjetCree = D::ObjetCourant = D::IndexSurvol;
        if (CouperCheminAuPoint()) {
            if (ObjetDessin* objet = ObjetDuTrait()) {
                Continuer(*objet);
                D::ProlongerDepuisFin = vb::True;
                D::TypePoignee = 0;
                FinContinuation(*objet);
                return;
            }
        }
    } else if (D::TypePoignee == tool_modes::PoigneeDebutChemin || D::TypePoignee == tool_modes::PoigneeFinChemin) {
        if (ObjetDessin* objet = page_objects::ObjetDeLaPage(D::IndexSurvol)) {
            D::DernierObjetCree = D::IndexSurvol;
            Continuer(*objet);
            if (D::TypePoignee == tool_modes::PoigneeDebutChemin) {
                D::ProlongerDepuisDebut = vb::True;
                // A copy of the points: the handles stay with the path alone.
                D::NoeudsAProlonger = objet->Noeuds;
                for (NoeudChemin& noeud : D::NoeudsAProlonger) {
                    noeud.RegionsPoignees = {};
                    noeud.CheminSegment.reset();
                }
            } else {
                D::ProlongerDepuisFin = vb::True;
            }
            D::TypePoignee = 0;
            FinContinuation(*objet);
            return;
        }
    }
    NouvelObjet();
}

void TracerMainLevee(float X, float Y) {
    if (hit_tests::PinceauVectorielActif()) {
        mod_PinceauPV_Forme::DessinerApercuPV(X, Y);
        return;
    }
    if (std::fabs(X - float(D::SourisPixelX)) < 3 && std::fabs(Y - float(D::SourisPixelY)) < 3 &&
        Vrai(D::PremierDeplacement))
        return;
    // The press seeds the list; without it there is no stroke to extend.
    if (PointsContour.empty()) return;
    // With Alt alone held the stroke heads for the brightest pixel near the
    // pointer; a busy picture gives no point for this move.
    if (Vrai(D::AltSouris) && !D::ActionEnCours && !mod_Morphologie::AimanterPoint(X, Y, X, Y)) return;
    const double lissage = ReglageSpin(&frm_Controles::spinFreeHand1);
    const float qx = X / D::Zoom - D::DecalageX / D::Zoom, qy = Y / D::Zoom - D::DecalageY / D::Zoom;
    const PointF point{float(D::DernierPointX + (qx - D::DernierPointX) / lissage),
                       float(D::DernierPointY + (qy - D::DernierPointY) / lissage)};
    PointsContour.push_back(point);
    D::DernierPointX = point.X;
    D::DernierPointY = point.Y;
    const int32_t S = Ajuster();
    if (S == 0) return;
    ObjetDessin* objet = ObjetDuTrait();
    if (!objet) return;
    EcrireNoeuds(*objet, S);
    TracerContour(*objet);
    DessinerApercu(*objet);
    D::TraitDeplace = vb::True;
    D::PremierDeplacement = vb::False;
}

void ConvertirTraceEnBezier() {
    // With the press point alone there is nothing to trim and nothing to fit;
    // the moves that follow go on from that point.
    if (PointsContour.size() < 2) return;
    const int32_t N = static_cast<int32_t>(PointsContour.size()) - 1;
    PointsContour.resize(size_t(std::max(N - PointsRetires, 1)) + 1);
    const int32_t S = Ajuster();
    if (S == 0) return;
    ObjetDessin* objet = ObjetDuTrait();
    if (!objet) return;
    EcrireNoeuds(*objet, S);
    TracerContour(*objet);
    main_window::Redessiner(false);
}

bool TerminerMainLevee() {
    ObjetDessin* objet = ObjetDuTrait();
    if (objet && Vrai(D::BasculeMainLevee)) Fermer(*objet);
    if (hit_tests::PinceauVectorielActif()) {
        if (objet && !objet->Noeuds.empty()) {
            NoeudChemin& premier = objet->Noeuds.front();
            premier.Controle1() = {premier.Debut().X / 2 + premier.Controle2().X / 2,
                                   premier.Debut().Y / 2 + premier.Controle2().Y / 2};
        }
        mod_PinceauPV_Forme::CreerObjetPV();
        return true;
    }
    if (!Vrai(D::TraitDeplace) && Vrai(D::TraitNouvelObjet)) {
        mod_Bezier::SupprimerDernierObjet();
        D::TraitNouvelObjet = vb::False;
        return false;
    }
    if (objet) {
        if (Vrai(D::BasculeMainLevee)) Remplir(*objet);
        objet->Utilise = vb::True;
        main_window::ReCalculAllCadres();
        PlacerPointsDegrade(*objet);
        mod_DMF::CopierMarqueursCourants(int16_t(D::DernierObjetCree));
        mod_CreerPathRegionBorder::CreerRegion();
        if (Vrai(objet->Ferme))
            mod_Combine::CombinerFormes();
        else
            D::ObjetCourant = D::DernierObjetCree;
        // The combination may have replaced the record.
        if (ObjetDessin* apres = ObjetDuTrait()) apres->Utilise = vb::True;
        main_window::Redessiner(false);
        main_window::Redessiner(true);
    }
    // The undo snapshot of the stroke is the release's own, taken once after
    // this returns: a second one here would make the first Ctrl+Z show nothing.
    D::NoeudsAProlonger.clear();
    D::ProlongerDepuisFin = D::ProlongerDepuisDebut = vb::False;
    return true;
}

void EntrerOutilDessin() {
    D::TangentesLiees = vb::True;
    D::RotationPVOuverte = vb::False;
    D::CheminApercuPV.reset();
    D::CheminFormePV.reset();
    mod_PinceauPV_SVG::ViderFormesPinceau();
    D::PVEnAttente = vb::False;
    if (hit_tests::PinceauVectorielActif()) {
        main_window::SelectPane(PanneauFormes);
        switch (D::Choix5220) {
        case BibliothequeFormes:
            mod_PinceauPV_Forme::ChargerFormePV();
            [[fallthrough]];
        case BibliothequeSVG:
            frm_Shape::ModifierPanel();
            mod_PinceauPV_Forme::PlacerObjetAuPremierPlan();
            mod_PinceauPV_Forme::LirePointsGuide();
            break;
        case BibliothequeMotifs:
            frm_Shape::ModifierPanel();
            mod_PinceauPV_Motif::AfficherMotifsDiffus();
            break;
        default: break;
        }
    }
    main_window::Redessiner(true);
}

void QuitterOutilDessin() {
    // The calligraphy and envelope pickers of the ribbon come with their tools.
    frm_RotatePV::Decharger();
    frm_RotateMotif::Decharger();
    // A result still shown is committed; each does nothing without one.
    switch (D::Choix5220) {
    case BibliothequeFormes: mod_PinceauPV_Forme::TerminerPV(); break;
    case BibliothequeSVG: mod_PinceauPV_SVG::InsererFormesPinceau(); break;
    case BibliothequeMotifs: mod_PinceauPV_Motif::InsererMotifs(); break;
    default: break;
    }
    mod_PinceauPV_Forme::ViderTableauxTravail();
    mod_ApproximationBezier::PointsGuide.clear();
    PointsContour.clear();
    SegmentsContour.clear();
    mod_ApproximationBezier::PointsBord2.clear();
    mod_ApproximationBezier::SegmentsBord2.clear();
    D::PointsTrait.clear();
}

bool CouperCheminAuPoint() {
    ObjetDessin* objet = ObjetDuTrait();
    const int32_t k = D::NoeudSurvol;
    if (!objet || k < 0 || size_t(k) >= objet->Noeuds.size()) return false;
    // The same search as the hover's preview, so the part kept is the part shown.
    const PointF m = PointSouris();
    float poids = 0;
    if (!hit_tests::PoidsPointLePlusProche(D::DernierObjetCree, k, m.X, m.Y, poids)) return false;
    const std::array<PointF, 4> partie = hit_tests::PartieAvant(objet->Noeuds[size_t(k)].Points, poids);
    mod_TransformationNonLineaire::LibererRegionsNoeuds(*objet);
    objet->Noeuds.resize(size_t(k) + 1);
    NoeudChemin& noeud = objet->Noeuds[size_t(k)];
    noeud.Controle1() = partie[1];
    noeud.Controle2() = partie[2];
    noeud.Fin() = partie[3];
    mod_CreerPathRegionBorder::CreerPath(int16_t(D::DernierObjetCree));
    mod_CreerPathRegionBorder::CreerRegion();
    // The cut shows even while a vector-brush stroke suspends redraws.
    const vb::Bool16 suspendu = D::RedessinSuspendu;
    D::RedessinSuspendu = vb::False;
    main_window::Redessiner(true);
    D::RedessinSuspendu = suspendu;
    return true;
}

void InverserSensChemin() {
    const int32_t j = D::IndexSurvol;
    ObjetDessin* objet = page_objects::ObjetDeLaPage(j);
    if (!objet) return;
    mod_Path::InverserNoeuds(*objet);
    mod_CreerPathRegionBorder::CreerPath(int16_t(j));
    mod_CreerPathRegionBorder::CreerRegion();
    main_window::Redessiner(true);
}


// ---- Calligraphy --------------------------------------------------------------------

namespace {

constexpr int CaptionCalligraphie = 854;
// The edges' fit: handle length in percent of half the chord, and tolerance.
constexpr double TensionCalligraphie = 70, ToleranceCalligraphie = 0.05;
// A move shorter than this on both axes, in document pixels, is no move.
constexpr float SeuilDeplacement = 3;
constexpr double Pi = 3.14159265358979;
constexpr uint8_t RemplissageEnroulement = 1;

using mod_ApproximationBezier::PointsBord2;
using mod_ApproximationBezier::SegmentsBord2;

bool PlumePlate() { return D::ModeCalligraphie == 0 || D::ModeCalligraphie == 1; }

bool SousLeSeuil(PointF p) {
    return std::fabs(p.X - D::DernierPointX) < SeuilDeplacement && std::fabs(p.Y - D::DernierPointY) < SeuilDeplacement;
}

// The normal angle of the move from the last point to p, its unit vector
// (sin, cos) on the right of the travel on the screen; horizontal moves give 0
// or, for nibs 2 to 8 going left, pi.
double AngleNormal(PointF p, bool versLaGauchePi) {
    const double lx = D::DernierPointX, ly = D::DernierPointY;
    double angle = mGDIPlus::CalculerAngle(lx - double(p.X), ly - double(p.Y));
    if (double(p.Y) > ly || (versLaGauchePi && double(p.Y) == ly && double(p.X) < lx)) angle += Pi;
    return angle;
}

// The edge fits of points 0 to nombre - 1; the segment counts.
std::pair<int32_t, int32_t> AjusterBords(int32_t nombre) {
    D::NombrePointsBords = nombre;
    mod_ApproximationBezier::ApproximerBord1(TensionCalligraphie, ToleranceCalligraphie);
    mod_ApproximationBezier::ApproximerBord2(TensionCalligraphie, ToleranceCalligraphie);
    auto compte = [](const std::vector<SegmentBezier>& s) { return s.empty() ? 0 : int32_t(s.size()) - 1; };
    return {compte(SegmentsContour), compte(SegmentsBord2)};
}

// The unit vector (sin, cos) of each point's normal angle, with the angle it
// was taken from: every move lays both edges of every point again, while a
// point keeps its angle.
struct Normale {
    float angle = 0;
    double sinus = 0, cosinus = 1;
};
std::vector<Normale> normales;

void LibererTampons() {
    D::PointsTrait.clear();
    D::AnglesTrait.clear();
    D::LongueursTrait.clear();
    PointsContour.clear();
    PointsBord2.clear();
    SegmentsContour.clear();
    SegmentsBord2.clear();
    SegmentsCumules1.clear();
    SegmentsCumules2.clear();
    NoeudsPoses.clear();
    normales.clear();
}

// The centre line and both edges, afresh and all zero.
void AllouerPoints() {
    const size_t n = size_t(D::CapacitePointsTrait);
    D::PointsTrait.assign(n, PointF{});
    PointsContour.assign(n, PointF{});
    PointsBord2.assign(n, PointF{});
}

void AllouerTampons(PointF depart) {
    AllouerPoints();
    D::AnglesTrait.assign(size_t(D::CapacitePointsTrait), 0.0f);
    D::LongueursTrait.assign(size_t(D::CapacitePointsTrait), 0.0f);
    D::PointsTrait[0] = PointsContour[0] = PointsBord2[0] = depart;
}

// Rows of the canvas each thread fills of a calligraphic preview at once.
// From 32 to 128 rows a long stroke's preview costs about the same; fewer
// rows spend more on the whole outline each band works out, more leave
// threads idle.
constexpr int BandeApercu = 64;

// The shape over the cached view of the canvas: its fill alone, no outline.
// Only the parts of the canvas where the outline changed since the last move
// are painted again, clipped to those parts; the shape there is filled whole,
// in bands on several threads, so it leaves the pixels a whole preview would.
void DessinerApercuCalligraphie(const ObjetDessin& objet) {
    auto& g = D::GraphicsCanvas;
    const QPainterPath chemin = objet.Chemin ? objet.Chemin->toQPainterPath() : QPainterPath();
    const ZoneApercu vue = VueActuelle();
    std::optional<QRegion> changee;
    if (SurLaVuePrecedente(vue)) changee = ZonesChangeesRemplissage(cheminPrecedent, chemin);
    const QRegion zones = RepeindreVue(ZoneCanvas(chemin.controlPointRect(), 2), changee);
    cheminPrecedent = chemin;
    if (changee) g.SetClipRegion(zones);
    g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
    g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
    if (objet.Brosse && objet.Chemin && !zones.isEmpty()) g.FillPathEnBandes(*objet.Brosse, chemin, BandeApercu);
    g.ResetTransform();
    if (changee) g.ResetClip();
    mod_Tracer::AfficherZoneTampon(zones);
    D::TraitDeplace = vb::True;
}

// The area a flat nib sweeps in one step: the capsule of radius r from a to b.
QPainterPath Capsule(PointF a, PointF b, double r) {
    QPainterPath chemin;
    chemin.setFillRule(Qt::WindingFill);
    const QPointF p(a.X, a.Y), q(b.X, b.Y);
    chemin.addEllipse(p, r, r);
    chemin.addEllipse(q, r, r);
    const QPointF d = q - p;
    const double l = std::hypot(d.x(), d.y());
    if (l > 0) {
        const QPointF n(-d.y() * r / l, d.x() * r / l);
        chemin.addPolygon(QPolygonF({p + n, q + n, q - n, p - n, p + n}));
    }
    return chemin;
}

// The flat nib's preview: the shape over the back buffer, clipped to the
// swept capsule once the outline has more than a point; the clip goes again
// afterwards, so the next drawing on the canvas is not cut to it.
void DessinerApercuPlume(const ObjetDessin& objet, const QPainterPath& capsule, int32_t N) {
    auto& g = D::GraphicsCanvas;
    g.ResetClip();
    g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
    g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
    if (N > 2) g.SetClipPath(capsule, ModeClip::Remplacer);
    if (objet.Chemin) {
        const QPainterPath chemin = objet.Chemin->toQPainterPath();
        if (Vrai(objet.AvecBordure)) {
            QPen stylo(QColor::fromRgba(uint32_t(objet.CouleurBordure)));
            stylo.setWidthF(double(D::Zoom * objet.EpaisseurBordure));
            g.DrawPath(stylo, UniteStylo::Pixel, chemin);
        }
        if (objet.Brosse) g.FillPath(*objet.Brosse, chemin);
    }
    g.ResetTransform();
    mod_Tracer::AfficherTampon();
    g.ResetClip();
}

// The current piece's fitted segments into the kept lists, after the
// records of the earlier pieces.
void GarderSegments(std::vector<std::array<PointF, 4>>& liste, int32_t debut, const std::vector<SegmentBezier>& fit,
                    int32_t c) {
    liste.resize(size_t(debut + c) + 1);
    for (int32_t i = 0; i < c; ++i) {
        const SegmentBezier& s = fit[size_t(i)];
        liste[size_t(debut + i)] = {Debut(s), Controle1(s), Controle2(s), Fin(s)};
    }
}

// The flat nib's side for the move angle phi; true when it flipped so that
// a new piece must start.
bool ChoisirCote(double phi) {
    const bool suit = Vrai(D::PlumeSuitTrait);
    const double theta = D::AngleCalligraphie;
    if (!suit && (double(float(phi)) <= theta || theta + Pi <= phi || phi == 0)) {
        if (phi == 0) return false;
        const bool bascule = CotePlume == 1;
        CotePlume = -1;
        return bascule;
    }
    const bool bascule = CotePlume == -1 && !suit;
    CotePlume = 1;
    return bascule;
}

// A side flip: the next piece's points start at 0, its segments behind the
// kept ones (over their spare records).
void NouveauMorceau() {
    D::IndexDernierPoint = 0;
    AllouerPoints();
    DebutMorceau1 = int32_t(SegmentsCumules1.size()) - 1;
    DebutMorceau2 = int32_t(SegmentsCumules2.size()) - 1;
}

const Normale& NormaleDuPoint(size_t k) {
    if (normales.size() <= k) normales.resize(k + 1);
    Normale& normale = normales[k];
    const float angle = D::AnglesTrait[k];
    if (std::bit_cast<uint32_t>(normale.angle) != std::bit_cast<uint32_t>(angle))
        normale = {angle, std::sin(double(angle)), std::cos(double(angle))};
    return normale;
}

// Nibs 2 to 8: both edges of points 0 to n from the nib's profile; the last
// two points have no width.
void CalculerBords(int32_t n) {
    const float W = D::EpaisseurCalligraphie, S = D::LongueursTrait[size_t(n)];
    for (int32_t i = 0; i <= n; ++i) {
        const size_t k = size_t(i);
        const float h =
            i > n - 2 ? 0.0f : calligraphy_nibs::DemiLargeur(D::ModeCalligraphie, W, D::LongueursTrait[k], S);
        const Normale& u = NormaleDuPoint(k);
        const PointF p = D::PointsTrait[k];
        PointsContour[k] = {float(p.X + double(h) * u.sinus), float(p.Y + double(h) * u.cosinus)};
        PointsBord2[k] = {float(p.X - double(h) * u.sinus), float(p.Y - double(h) * u.cosinus)};
    }
}

} // namespace

void DebuterCalligraphie() {
    OublierZoneApercu();
    if (Vrai(D::ChangementVue) && !PlumePlate()) {
        D::CalligraphieRefusee = vb::True;
        return;
    }
    D::PremierDeplacement = vb::True;
    ObjetDessin& objet = PrendreDernierObjet();
    // The release drops this record again when no move drew the shape.
    D::TraitNouvelObjet = vb::True;
    D::TraitDeplace = vb::False;
    SegmentsCumules1.assign(1, {});
    SegmentsCumules2.assign(1, {});
    DebutMorceau1 = 1;
    DebutMorceau2 = 0;
    CotePlume = 1;
    const PointF depart = PointSouris();
    D::DernierPointX = depart.X;
    D::DernierPointY = depart.Y;
    AllouerTampons(depart);
    D::IndexDernierPoint = PlumePlate() ? 0 : -1;
    PreparerObjetTrait(objet, CaptionCalligraphie);
    objet.AvecBordure = vb::False;
    objet.TypeRemplissage = RemplissageUni;
    objet.Brosse = std::make_shared<QBrush>(QColor::fromRgba(uint32_t(objet.CouleursRemplissage[0])));
    objet.ModeRemplissage = RemplissageEnroulement;
}

void TracerCalligraphie(float X, float Y) {
    if (PlumePlate()) {
        AvancerPlume(X, Y);
        return;
    }
    if (Vrai(D::CalligraphieRefusee) || D::PointsTrait.empty()) return;
    if (!Vrai(D::Option6510)) D::PressionStylet = 1;
    if (D::TraineCalligraphie < 2) D::TraineCalligraphie = 2;
    const double L = D::TraineCalligraphie;
    const PointF p = VersDocument(X, Y);
    if (SousLeSeuil(p)) return;
    // A full stroke keeps its shape: the buffers are never written past.
    const int32_t n = D::IndexDernierPoint + 1;
    if (n >= D::CapacitePointsTrait) return;
    const double theta = AngleNormal(p, true);
    D::PremierDeplacement = vb::False;
    D::IndexDernierPoint = n;
    const double lx = D::DernierPointX, ly = D::DernierPointY;
    const PointF point{float(lx + 2 * (p.X - lx) / L), float(ly + 2 * (p.Y - ly) / L)};
    const size_t k = size_t(n);
    D::PointsTrait[k] = point;
    D::AnglesTrait[k] = float(theta);
    if (n > 0) {
        const PointF avant = D::PointsTrait[k - 1];
        const double pas = std::hypot(double(point.X) - avant.X, double(point.Y) - avant.Y);
        D::LongueursTrait[k] = float(D::LongueursTrait[k - 1] + pas);
    }
    D::DernierPointX = point.X;
    D::DernierPointY = point.Y;
    CalculerBords(n);
    const auto [k1, k2] = AjusterBords(n);
    // While the second edge fits in one segment the last outline stays.
    if (k1 < 1 || k2 < 2) return;
    ObjetDessin* objet = ObjetDuTrait();
    if (!objet) return;
    const int32_t N1 = k1 - 1, M = N1 + k2;
    objet->Noeuds = calligraphy_nibs::DisposerNoeuds(SegmentsContour, k1, SegmentsBord2, k2);
    calligraphy_nibs::FaconnerExtremites(D::ModeCalligraphie, objet->Noeuds, N1, M, D::AnglesTrait, n);
    NoeudsPoses.assign(objet->Noeuds.size(), true);
    objet->Noeuds.front().DebutFigure = vb::True;
    objet->Ferme = vb::True;
    mod_CreerPathRegionBorder::CreerPath(int16_t(D::DernierObjetCree));
    DessinerApercuCalligraphie(*objet);
}

void AvancerPlume(float x, float y) {
    if (D::PointsTrait.empty()) return;
    if (!Vrai(D::Option6510)) D::PressionStylet = 1;
    const float w = D::EpaisseurCalligraphie;
    const double r = vb::CLng(double(w) + 40);
    if (D::TraineCalligraphie < 1) D::TraineCalligraphie = 1;
    if (Vrai(D::PlumeSuitTrait) && D::TraineCalligraphie == 1) D::TraineCalligraphie = 2;
    const PointF P = VersDocument(x, y);
    if (SousLeSeuil(P)) return;
    const PointF depart{D::DernierPointX, D::DernierPointY};
    const double phi = AngleNormal(P, false);
    const bool bascule = ChoisirCote(phi);
    const bool restart = bascule && D::IndexDernierPoint + 1 > 1 && !Vrai(D::PremierDeplacement);
    // A full piece keeps its shape: the buffers are never written past.
    if (!restart && D::IndexDernierPoint + 1 >= D::CapacitePointsTrait) return;
    if (restart) {
        NouveauMorceau();
    } else {
        D::PremierDeplacement = vb::False;
        ++D::IndexDernierPoint;
    }
    const int32_t k = D::IndexDernierPoint;
    const double L = D::TraineCalligraphie;
    const PointF centre{float(depart.X + (P.X - depart.X) / L), float(depart.Y + (P.Y - depart.Y) / L)};
    D::PointsTrait[size_t(k)] = centre;
    const QPainterPath capsule = Capsule(depart, P, r);
    D::DernierPointX = centre.X;
    D::DernierPointY = centre.Y;
    const double beta = Vrai(D::PlumeSuitTrait) ? phi + Pi / 2 - CotePlume * Pi / 2
                                                : double(D::AngleCalligraphie) - CotePlume * Pi / 2;
    const double longueur = double(D::PressionStylet) * w;
    const PointF o{float(longueur * std::sin(beta)), float(longueur * std::cos(beta))};
    PointsContour[size_t(k)] = {centre.X + o.X, centre.Y + o.Y};
    PointsBord2[size_t(k)] = {centre.X - o.X, centre.Y - o.Y};
    const auto [c1, c2] = AjusterBords(k);
    if (c2 == 0) return;
    ObjetDessin* objet = ObjetDuTrait();
    if (!objet) return;
    GarderSegments(SegmentsCumules1, DebutMorceau1, SegmentsContour, c1);
    GarderSegments(SegmentsCumules2, DebutMorceau2, SegmentsBord2, c2);
    const int32_t A = DebutMorceau1 + c1, B = DebutMorceau2 + c2;
    const int32_t N = std::max<int32_t>(0, int16_t(A + B));
    objet->Noeuds = calligraphy_nibs::ContourPlume(SegmentsCumules1, A, SegmentsCumules2, B, NoeudsPoses);
    objet->Ferme = vb::True;
    mod_CreerPathRegionBorder::CreerPath(int16_t(D::DernierObjetCree));
    DessinerApercuPlume(*objet, capsule, N);
    D::TraitDeplace = vb::True;
}

bool TerminerCalligraphie() {
    if (Vrai(D::CalligraphieRefusee)) {
        // The press started nothing: its moves were ignored too.
        D::CalligraphieRefusee = vb::False;
        return false;
    }
    if (!Vrai(D::TraitDeplace) && Vrai(D::TraitNouvelObjet)) {
        mod_Bezier::SupprimerDernierObjet();
        D::TraitNouvelObjet = vb::False;
        LibererTampons();
        return false;
    }
    D::TraitNouvelObjet = vb::False;
    if (ObjetDessin* objet = ObjetDuTrait()) {
        objet->Utilise = vb::True;
        objet->AvecBordure = D::AvecBordure;
        main_window::ReCalculAllCadres();
        // The fill brush is the shape's own, whichever object is current.
        const int32_t courant = D::ObjetCourant;
        D::ObjetCourant = D::DernierObjetCree;
        mod_Fill::CreerBrushRemplissage();
        D::ObjetCourant = courant;
        PlacerPointsDegrade(*objet);
        calligraphy_nibs::RetirerNoeudsMilieu(objet->Noeuds, NoeudsPoses);
        mod_CreerPathRegionBorder::CreerPath(int16_t(D::DernierObjetCree));
    }
    mod_CreerPathRegionBorder::CreerRegion();
    LibererTampons();
    mod_Combine::CombinerFormes();
    main_window::Redessiner(true);
    // The undo snapshot is the release's own, taken once after this returns.
    return true;
}

} // namespace mod_Calli_FreeHand
