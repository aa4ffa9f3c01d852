// The shape tool's shape and the measures and fit every shape reader shares.
#include "vector/mod_Shape.h"

#include "canvas/state_canvas.h"
#include "canvas/input/state_input.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_startup.h"
#include "document/busy_cursor.h"
#include "document/mod_Matrice.h"
#include "document/state_editing.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "ui/state_ribbon.h"
#include "vector/fenetres_Formes_AConstruire.h"
#include "vector/shape_file.h"
#include "vector/state_shapes.h"

#include <QFileInfo>
#include <QPolygonF>
#include <cmath>

namespace mod_Shape {

namespace {

namespace D = mod_Declaration;

// A figure whose area is below this share of its bounds encloses nothing:
// a straight line, however turned, leaves only rounding there.
constexpr double PartAireNulle = 1e-6;

// Sums the cross products of a fan of triangles around the first point, taken relative to that
// point so that a shape far from the origin loses no precision. For the square (0,0), (2,0),
// (2,2), (0,2) the two triangles add 4 and 4, and half of 8 gives 4. The absolute value makes the
// drawing direction irrelevant.
double Aire(const QPolygonF& p) {
    if (p.size() < 3) return 0;
    const QPointF o = p.first();
    double somme = 0;
    for (qsizetype i = 1; i + 1 < p.size(); ++i) {
        const QPointF a = p[i] - o, b = p[i + 1] - o;
        somme += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(somme) / 2;
}

// The figures of a path, one path each.
std::vector<QPainterPath> Figures(const QPainterPath& chemin) {
    std::vector<QPainterPath> figures;
    for (int i = 0; i < chemin.elementCount(); ++i) {
        const QPainterPath::Element e = chemin.elementAt(i);
        if (e.isMoveTo() || figures.empty()) {
            figures.emplace_back();
            figures.back().moveTo(e);
        } else if (e.isLineTo()) {
            figures.back().lineTo(e);
        } else if (e.isCurveTo() && i + 2 < chemin.elementCount()) {
            // Qt stores a cubic as three elements, the first control point followed by two data
            // elements, so the bound is tested before reading ahead and the index then skips both.
            figures.back().cubicTo(e, chemin.elementAt(i + 1), chemin.elementAt(i + 2));
            i += 2;
        }
    }
    return figures;
}

// Rounds the edges and not the size: from 0.9 to 2.1 gives x 0 and width 3, where rounding the
// width 1.2 up to 2 would cut off the right edge.
QRectF ArrondiVersExterieur(const QRectF& r) {
    const double x = std::floor(r.left()), y = std::floor(r.top());
    return QRectF(x, y, std::ceil(r.right()) - x, std::ceil(r.bottom()) - y);
}

QPointF Q(PointF p) { return QPointF(p.X, p.Y); }

bool Droit(const NoeudChemin& n) { return n.Controle1() == n.Debut() && n.Controle2() == n.Fin(); }

// The shape box of a single straight node, when it is nearly vertical or
// nearly horizontal.
std::optional<QRectF> BoiteSegmentDroit(const NoeudChemin& n) {
    // The horizontal gap is tested first, so a segment short on both axes counts as vertical. From
    // (5,40) to (8,10) the gap is 3, and the box is x 5, y 10, width 1, height 30. The side across
    // the line is 1, never 0, and a clearly slanted segment gets no box.
    const PointF a = n.Debut(), b = n.Fin();
    const double dx = std::abs(double(a.X) - b.X), dy = std::abs(double(a.Y) - b.Y);
    if (dx < 10) return QRectF(a.X, std::min(a.Y, b.Y), 1, dy == 0 ? 1 : dy);
    if (dy < 10) return QRectF(std::min(a.X, b.X), a.Y, dx, 1);
    return std::nullopt;
}

qb::FillMode RegleOutil() {
    return vb::IsTrue(D::FormeOutilOption9904) ? qb::FillMode::Alternate : qb::FillMode::Winding;
}

void Deplacer(std::vector<NoeudChemin>& noeuds, double dx, double dy) {
    for (NoeudChemin& n : noeuds)
        for (PointF& p : n.Points) p = PointF{vb::CSng(p.X + dx), vb::CSng(p.Y + dy)};
}

// Reads the file into the shape buffers; false (buffers unchanged) when it
// is refused.
bool LireDansTampons(const QString& path) {
    busy_cursor::CurseurAttenteTemporaire curseur;
    auto f = shape_file::Lire(path);
    if (!f) return false;
    D::ApercuForme = std::move(f->Apercu.Pixels);
    D::NoeudsForme = std::move(f->Noeuds);
    D::ReserveFichierForme = f->Reserve;
    D::FormeFermee = vb::ToBool16(f->Ferme());
    return true;
}

// An empty QSizeF measures -1 by -1, a size for which AjusterFormeOutil returns nothing.
void OutilSansForme() {
    D::CheminFormeOutil.reset();
    D::TailleFormeOutil = QSizeF();
}

} // namespace

QString CheminFormeDefaut() {
    AttendreFormesDepart();
    return D::DossierDonnees + QStringLiteral("/Quillobant/Ressources/Forme/Defaut/Defaut.vxs");
}

QString DossierMesFormes() { return D::DossierDonnees + QStringLiteral("/Quillobant/Ressources/Forme/MesFormes/"); }

void MessageFichierRefuse(const QString& path) {
    vb::MsgBox(captions_propres::Texte(captions_propres::FichierFormeRefuse).arg(QFileInfo(path).fileName()),
               vb::vbExclamation);
}

QRectF BornesSurface(const QPainterPath& contour) {
    QRectF bornes;
    for (const QPainterPath& figure : Figures(contour)) {
        const QRectF b = figure.boundingRect();
        // The comparison includes equality because a horizontal or vertical line has bounds of
        // area 0 and must be left out too. A 10 by 10 square passes easily, with 100 against
        // 0.0001. When no figure passes, the result stays a null rectangle.
        if (Aire(figure.toFillPolygon()) <= PartAireNulle * b.width() * b.height()) continue;
        bornes = bornes.isNull() ? b : bornes.united(b);
    }
    return bornes;
}

QRectF MesurerForme(const std::vector<NoeudChemin>& noeuds, const QPainterPath& contour) {
    if (noeuds.size() == 1 && Droit(noeuds[0]))
        if (const auto boite = BoiteSegmentDroit(noeuds[0])) return *boite;
    const QRectF surface = ArrondiVersExterieur(BornesSurface(contour));
    // After the outward rounding the sides are whole numbers, so this test fails only when a side
    // is 0, as with the null rectangle of an outline enclosing nothing.
    if (surface.width() >= 1 && surface.height() >= 1) return surface;
    // An outline that encloses nothing (points on one line) is measured by
    // its own bounds, so that it is still centred and moved to the origin.
    QRectF propre = ArrondiVersExterieur(contour.boundingRect());
    if (propre.width() == 0) propre.setWidth(1);
    if (propre.height() == 0) propre.setHeight(1);
    return propre;
}

qb::GdipPath CheminNoeuds(const std::vector<NoeudChemin>& noeuds, bool ferme, qb::FillMode regle) {
    qb::GdipPath chemin(regle);
    bool figure = false;
    for (size_t i = 0; i < noeuds.size(); ++i) {
        const NoeudChemin& n = noeuds[i];
        if (vb::IsTrue(n.DebutFigure)) {
            // A start flag ends the figure before it, so the first node has nothing to close, and
            // the last figure is closed after the loop.
            if (i > 0 && ferme) chemin.CloseFigure();
            chemin.StartFigure();
            figure = true;
        }
        chemin.AddBezier(Q(n.Debut()), Q(n.Controle1()), Q(n.Controle2()), Q(n.Fin()));
    }
    if (figure && ferme) chemin.CloseFigure();
    return chemin;
}

void ChargerFormeOutil(const QString& path) {
    // A category change in the library pane chooses no shape for the tool.
    if (!D::FichierFormeCourant.isEmpty() && vb::IsTrue(D::ChangementCategorieForme)) return;
    D::Occupe = true;
    // ActiverOutilForme passes FichierFormeCourant itself as the argument, so path must not be
    // read once that field has been replaced by the default.
    if (!path.isEmpty())
        D::FichierFormeCourant = path;
    else if (D::FichierFormeCourant.isEmpty())
        D::FichierFormeCourant = CheminFormeDefaut();
    // A shape gone from the library quietly gives way to the default one.
    if (!QFileInfo(D::FichierFormeCourant).isFile()) D::FichierFormeCourant = CheminFormeDefaut();
    main_window::Redessiner(false);
    bool lu = LireDansTampons(D::FichierFormeCourant);
    if (!lu) {
        MessageFichierRefuse(D::FichierFormeCourant);
        // The default is tried once after a refusal, and not again when it was itself the refused
        // file.
        if (D::FichierFormeCourant != CheminFormeDefaut()) {
            D::FichierFormeCourant = CheminFormeDefaut();
            lu = LireDansTampons(D::FichierFormeCourant);
        }
    }
    // Reset ahead of the test so that both ways out leave the flag false.
    D::Occupe = false;
    if (!lu) {
        OutilSansForme();
        return;
    }
    NormaliserFormeOutil();
}

void NormaliserFormeOutil() {
    if (D::NoeudsForme.empty()) {
        OutilSansForme();
        return;
    }
    // The path is built from the nodes before they move, then both receive the same offset and
    // stay aligned. A box at (30,40) measuring 100 by 50 shifts them by -30 and -40, and the tool
    // keeps 100 by 50 as its size.
    auto chemin = std::make_shared<qb::GdipPath>(CheminNoeuds(D::NoeudsForme, vb::IsTrue(D::FormeFermee), RegleOutil()));
    const QRectF boite = MesurerForme(D::NoeudsForme, chemin->toQPainterPath());
    Deplacer(D::NoeudsForme, -boite.x(), -boite.y());
    chemin->Transform(QTransform::fromTranslate(-boite.x(), -boite.y()));
    D::CheminFormeOutil = std::move(chemin);
    D::TailleFormeOutil = boite.size();
}

void ActiverOutilForme() {
    D::SourisDepartX = D::SourisDepartY = 0;
    main_window::SelectPane(6);
    frm_Shape::ModifierPanel();
    ChargerFormeOutil(D::FichierFormeCourant);
}

// FichierFormeCourant is kept, so the next ActiverOutilForme can read the same shape again.
void LibererFormeOutil() {
    D::CheminFormeOutil.reset();
    D::ApercuForme.clear();
    D::NoeudsForme.clear();
}

std::optional<QTransform> AjusterFormeOutil(const QPainterPath& forme, QSizeF taille, double angle,
                                            const QRectF& cible) {
    // Written as a negated test so that a NaN side is refused along with zero and negative ones.
    if (!(taille.width() > 0) || !(taille.height() > 0)) return std::nullopt;
    QTransform rotation;
    mod_Matrice::TournerMatricePoint(rotation, static_cast<float>(angle), static_cast<float>(taille.width() / 2 - 0.52),
                                     static_cast<float>(taille.height() / 2 - 0.52));
    const QPainterPath tournee = rotation.map(forme);
    // The bounds are taken after the rotation, so it is the turned outline, not the upright one,
    // that fills the target.
    QRectF b = BornesSurface(tournee);
    if (b.width() < 1 || b.height() < 1) {
        // Nothing enclosed (a line): the box size of the shape stands in.
        const QRectF propre = tournee.boundingRect();
        b = QRectF(propre.topLeft(), taille);
    }
    // Each QTransform call applies before the earlier ones, so points go to the origin, are
    // scaled, then moved to the target. With bounds (10,20,50,25) and target (100,100,200,50) the
    // scales are 4 and 2, and the corner (60,45) lands on (300,150).
    QTransform placement;
    placement.translate(cible.x(), cible.y());
    placement.scale(cible.width() / b.width(), cible.height() / b.height());
    placement.translate(-b.x(), -b.y());
    // Qt applies the left factor first, so swapping the two would rotate the shape after it had
    // been fitted.
    return rotation * placement;
}

} // namespace mod_Shape
