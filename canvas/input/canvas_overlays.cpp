#include "canvas/input/canvas_overlays.h"

#include "brushes/state_brushes.h"
#include "canvas/backdrop_cache.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/mGDIPlus.h"
#include "core/state_resources.h"
#include "document/mod_ApproximationBezier.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "i18n/mod_Commentaires.h"
#include "platform/gdip_path.h"
#include "ui/frm_Controles.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Shape.h"

#include <QPolygonF>
#include <QTransform>
#include <cmath>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace canvas_overlays {

std::optional<QRectF> RectangleElastique(int32_t departX, int32_t departY, float x, float y) {
    const double sx = departX, sy = departY;
    if (x > sx && y > sy) return QRectF(sx, sy, x - sx, y - sy);
    if (x > sx && y < sy) return QRectF(sx, y, x - sx, sy - y);
    if (x < sx && y > sy) return QRectF(x, sy, sx - x, y - sy);
    if (x < sx && y < sy) return QRectF(x, y, sx - x, sy - y);
    return std::nullopt;
}

DispositionCanevas Disposer(QSize canevas, QSize picWait) {
    const int w = canevas.width(), h = canevas.height();
    DispositionCanevas d;
    d.picPreview = QRect(30, 30, 250, 250);
    d.ProgressBar = QRect(0, h - 14, w, 14);
    d.picWait = QPoint(w / 2 - picWait.width() / 2, h / 2 - picWait.height() / 2);
    d.lblFin = QRect(0, h / 2 - 200, w, 500);
    d.BoutonsFermer = QPoint(10, 10);
    return d;
}

Repeinte ChoisirRepeinte() {
    if (D::ModeOutil != OutilRetouche) return Repeinte::Tout;
    switch (D::SousModeOutil) {
    case RetoucheMotif:
    case RetoucheBiseau:
    case RetouchePinceauSimple:
    case RetoucheSeamCarving: return Repeinte::Image;
    case RetoucheDetourage: return Repeinte::ApercuImage;
    case RetouchePinceau:
    case RetoucheFiltre:
    case RetoucheFusion: return Repeinte::VueRetouche;
    default: return Repeinte::Rien;
    }
}

std::optional<QRectF> RectangleGlisseDocument(int32_t departX, int32_t departY, float x, float y) {
    const auto r = RectangleElastique(departX, departY, x, y);
    if (!r) return std::nullopt;
    return QRectF((r->x() - D::DecalageX) / D::Zoom, (r->y() - D::DecalageY) / D::Zoom, r->width() / D::Zoom,
                  r->height() / D::Zoom);
}

double AngleFormeOutil(int32_t departX, int32_t departY, float x, float y, bool majuscule, bool orienter, bool fixe) {
    if (!orienter || fixe) return 0;
    const double dx = x - departX, dy = y - departY;
    if (dx == 0 || dy == 0) return 0;
    const bool vertical = std::abs(dy) >= std::abs(dx);
    const bool droite = dx > 0, dessous = dy > 0;
    if (majuscule) {
        if (droite) return dessous ? M_PI / 4 : -M_PI / 4;
        return dessous ? 3 * M_PI / 4 : -3 * M_PI / 4;
    }
    if (vertical) return dessous ? M_PI / 2 : -M_PI / 2;
    return droite ? 0 : M_PI;
}

std::optional<QPainterPath> FormeOutilPlacee(const QPainterPath& forme, QSizeF taille, double angle,
                                             const QRectF& cible) {
    const auto ajustement = mod_Shape::AjusterFormeOutil(forme, taille, angle, cible);
    if (!ajustement) return std::nullopt;
    return ajustement->map(forme);
}

std::vector<QPointF> SommetsEtoile(int32_t departX, int32_t departY, float x, float y, int32_t branches) {
    const double dx = x - departX, dy = y - departY;
    const QPointF c((departX - D::DecalageX) / D::Zoom, (departY - D::DecalageY) / D::Zoom);
    double a0 = mGDIPlus::CalculerAngle(dx, dy);
    if (y < departY) a0 += M_PI;
    // The travel in canvas pixels is kept as a length in document units, as
    // the star the mouse-up makes.
    const double r0 = std::sqrt(dx * dx + dy * dy), r1 = r0 / 2;
    std::vector<QPointF> sommets;
    if (branches < 1) return sommets;
    for (int32_t i = 0; i < 2 * branches; ++i) {
        const double a = a0 + i * M_PI / branches;
        const double r = i % 2 == 0 ? r0 : r1;
        sommets.emplace_back(c.x() + r * std::sin(a), c.y() + r * std::cos(a));
    }
    return sommets;
}

int32_t SensPlume(float sourisY) {
    // The stroke's last point is kept in document units: compare the pointer
    // in the same units, or the nib flips at the wrong height once the view
    // is zoomed or scrolled.
    const double y = (sourisY - D::DecalageY) / D::Zoom;
    return vb::IsTrue(D::PlumeSuitTrait) && !(y < D::DernierPointY) ? -1 : 1;
}

std::pair<QPointF, QPointF> ExtremitesPlume(QPointF pointeur, double anglePlume, int32_t s) {
    const double h = 0.5;
    const double a1 = M_PI / 2 + anglePlume - s * M_PI / 2, a2 = M_PI / 2 + anglePlume + s * M_PI / 2;
    return {pointeur + QPointF(h * std::sin(a1), h * std::cos(a1)), pointeur + QPointF(h * std::sin(a2), h * std::cos(a2))};
}

} // namespace canvas_overlays

namespace mod_Tracer {
namespace {

bool Vrai(int32_t drapeau) { return vb::IsTrue(drapeau); }

QPointF PointeurDocument() {
    return QPointF((D::SourisX - D::DecalageX) / D::Zoom, (D::SourisY - D::DecalageY) / D::Zoom);
}

std::optional<QRectF> RectangleGlisse() {
    return canvas_overlays::RectangleGlisseDocument(D::SourisDepartX, D::SourisDepartY, D::SourisX, D::SourisY);
}

int32_t BranchesEtoile() {
    bool ok = false;
    const int32_t n = frm_Controles::spinEtoile1.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Draws the outline of the tool's figure on the dragged box and answers the
// document rectangle the outline lies in.
QRectF DessinerFigure(int32_t mode, const QRectF& r) {
    auto& g = D::GraphicsCanvas;
    const QPen& stylo = D::PenOrange1;
    if (mode == OutilCercle) {
        QPainterPath ellipse;
        ellipse.addEllipse(r);
        g.DrawPath(stylo, UniteStylo::Pixel, ellipse);
        return r;
    }
    if (mode == OutilForme && D::CheminFormeOutil) {
        const double angle =
            canvas_overlays::AngleFormeOutil(D::SourisDepartX, D::SourisDepartY, D::SourisX, D::SourisY,
                                             Vrai(D::ShiftSouris), Vrai(D::FormeOption9902), Vrai(D::FormeOption9905));
        if (const auto forme =
                canvas_overlays::FormeOutilPlacee(D::CheminFormeOutil->toQPainterPath(), D::TailleFormeOutil, angle, r)) {
            g.DrawPath(stylo, UniteStylo::Pixel, *forme);
            return forme->controlPointRect();
        }
    }
    if (mode == OutilEtoile) {
        if (BranchesEtoile() < 2) frm_Controles::spinEtoile1 = QStringLiteral("6");
        const auto s = canvas_overlays::SommetsEtoile(D::SourisDepartX, D::SourisDepartY, D::SourisX, D::SourisY,
                                                       BranchesEtoile());
        for (size_t i = 0; i < s.size(); ++i) g.DrawLine(stylo, UniteStylo::Pixel, s[i], s[(i + 1) % s.size()]);
        return QPolygonF(QList<QPointF>(s.begin(), s.end())).boundingRect();
    }
    g.DrawRectangle(stylo, UniteStylo::Pixel, r);
    return r;
}

// What the last drag frame of the rectangle, ellipse, star or shape tool left
// in the back buffer: the backdrop it drew over (at that view, canvas size and
// press) and the canvas pixels its outline covered. While all of it holds and
// nothing presented the whole buffer since, the buffer outside those pixels
// is the backdrop, so the next frame paints the backdrop back over them only
// and presents just them and its own outline: a frame of a large canvas
// copies a fraction of it instead of all of it twice.
struct ImageOutil {
    qint64 fond = 0;
    QSize taille;
    float zoom = 0, decalageX = 0, decalageY = 0;
    int32_t departX = 0, departY = 0;
    uint64_t presentations = 0;
    bool operator==(const ImageOutil&) const = default;
};
ImageOutil imageOutil;
// The canvas pixels the last frame's outline covered; none when no frame of
// such a drag is on the buffer.
std::optional<QRect> zoneOutil;

ImageOutil ImageOutilCourante(const QImage& fond) {
    return {fond.cacheKey(), D::GraphicsCanvas.Taille(), D::Zoom, D::DecalageX, D::DecalageY,
            D::SourisDepartX, D::SourisDepartY, NombrePresentationsEntieres()};
}

// Only these tools draw on the buffer while the button is held; the text and
// table tools share the routine with their own redraws.
bool OutilDeFigure(int32_t mode) {
    return mode == OutilRectangle || mode == OutilCercle || mode == OutilEtoile || mode == OutilForme;
}

// The canvas pixels an outline of those document bounds covers, its pen and
// its antialiased edge included.
QRect ZoneFigure(const QRectF& bornes) {
    const double marge = D::PenOrange1.widthF() + 2;
    const QRectF r(bornes.x() * D::Zoom + D::DecalageX, bornes.y() * D::Zoom + D::DecalageY,
                   bornes.width() * D::Zoom, bornes.height() * D::Zoom);
    return r.adjusted(-marge, -marge, marge, marge).toAlignedRect() & QRect(QPoint(0, 0), D::GraphicsCanvas.Taille());
}

// Paints the backdrop over the canvas pixels of `zone`, as the whole frame
// paints it over all of them.
void RepeindreFond(const QImage& fond, const QRect& zone) {
    QPainter* p = D::GraphicsCanvas.Painter();
    if (!p || zone.isEmpty()) return;
    p->save();
    p->resetTransform();
    backdrop_cache::DessinerZoneParBandes(*p, fond, zone);
    p->restore();
}

const ObjetDessin* DernierCree() {
    const int32_t k = D::DernierObjetCree;
    if (k < 0 || k >= static_cast<int32_t>(D::Objets.size())) return nullptr;
    return &D::Objets[static_cast<size_t>(k)];
}

QPen StyloTrait(const ObjetDessin& objet, QRgb couleur) {
    return QPen(QBrush(QColor::fromRgba(couleur)), objet.EpaisseurBordure * D::Zoom, Qt::SolidLine, Qt::FlatCap,
                Qt::MiterJoin);
}

} // namespace

void DessinerRectangleElastique() {
    if (const auto r = RectangleGlisse()) D::GraphicsCanvas.DrawRectangle(D::PenOrange1, UniteStylo::Pixel, *r);
}

void DessinerFormeEnCours() {
    auto verrou = VerrouCanvas();
    auto& g = D::GraphicsCanvas;
    if (!g.EstPret()) return;
    const int32_t mode = D::ModeOutil;
    const bool modeForme = (mode >= OutilRectangle && mode <= OutilSelectionSimple) || mode == OutilTexte ||
                           mode == OutilTableau;
    bool dessiner = modeForme || (mode == OutilSelection && D::ObjetCourant == 0);
    dessiner = dessiner && Vrai(D::SourisEnfoncee) && !Vrai(D::SourisSurCouleurs) && D::NombreFrappes == 0 &&
               !Vrai(D::ClicTexteTableau);
    const bool aide = !Vrai(D::ShiftSouris) && (mode == OutilRectangle || mode == OutilCercle || mode == OutilForme) &&
                      D::CompteurAideForme < 2 && D::PoliceArial8;
    const QImage& fond = mode == OutilTexte ? D::CacheFondEdition : D::VueEnCache;
    // The hint follows the pointer in its own font: its frames are whole.
    const bool suivie = dessiner && OutilDeFigure(mode) && !aide && !fond.isNull() && fond.size() == g.Taille();
    const ImageOutil courante = ImageOutilCourante(fond);
    const std::optional<QRect> ancienne = suivie && courante == imageOutil ? zoneOutil : std::nullopt;
    // The cached views cover the whole canvas and already hold the zoom and
    // offsets: drawn at (0, 0), with no clip and no transform.
    g.ResetClip();
    g.ResetTransform();
    if (ancienne) RepeindreFond(fond, *ancienne);
    else if (dessiner) g.DrawImagePixels(fond, QPointF(0, 0));
    g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
    g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
    QRect zone;
    if (dessiner)
        if (const auto r = RectangleGlisse()) zone = ZoneFigure(DessinerFigure(mode, *r));
    if (aide) {
        const QPointF p = PointeurDocument();
        g.DrawString(mod_Caption::CaptionOuVide(1088), *D::PoliceArial8, D::BrushNoir,
                     QRectF(p.x() + 10, p.y() + 10, 400, 20));
    }
    g.ResetTransform();
    if (ancienne) AfficherZoneTampon(zone.united(*ancienne));
    else AfficherTampon();
    imageOutil = ImageOutilCourante(fond);
    zoneOutil = suivie ? std::optional<QRect>(zone) : std::nullopt;
    if (mode != OutilTexte && mode != OutilTableau) mod_Commentaires::AfficherTailleForme();
}

void DessinerLigneElastique() {
    const ObjetDessin* objet = DernierCree();
    if (!objet || objet->Noeuds.empty() || objet->Noeuds.front().Points[3].X == 0) return;
    D::GraphicsCanvas.DrawLine(StyloTrait(*objet, 0xFFFF0000), UniteStylo::Pixel,
                               QPointF(objet->Noeuds.back().Points[3].X, objet->Noeuds.back().Points[3].Y),
                               PointeurDocument());
}

void DessinerPlumeElastique() {
    const ObjetDessin* objet = DernierCree();
    if (!objet || !Vrai(D::SourisEnfoncee) || objet->Noeuds.empty()) return;
    if (vb::CLng(objet->Noeuds.front().Points[3].X) == 0) return;
    const QPointF m = PointeurDocument();
    const auto [e1, e2] = canvas_overlays::ExtremitesPlume(m, D::AngleCalligraphie, canvas_overlays::SensPlume(D::SourisY));
    auto& g = D::GraphicsCanvas;
    const QPen stylo = StyloTrait(*objet, 0xFFFF9600);
    g.DrawLine(stylo, UniteStylo::Pixel, e1, e2);
    const int32_t k = D::IndexDernierPoint;
    const std::vector<PointF>& bord1 = mod_ApproximationBezier::PointsContour;
    const std::vector<PointF>& bord2 = mod_ApproximationBezier::PointsBord2;
    if (k >= 0 && k < static_cast<int32_t>(bord1.size()))
        g.DrawLine(stylo, UniteStylo::Pixel, QPointF(bord1[size_t(k)].X, bord1[size_t(k)].Y), e1);
    if (k >= 0 && k < static_cast<int32_t>(bord2.size()))
        g.DrawLine(stylo, UniteStylo::Pixel, e2, QPointF(bord2[size_t(k)].X, bord2[size_t(k)].Y));
}

} // namespace mod_Tracer
