// Shape files and the shape tool's drag turned into drawing objects.
#include "vector/mod_Shape.h"

#include "canvas/input/canvas_overlays.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/busy_cursor.h"
#include "document/mod_Creation.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/object_kinds.h"
#include "document/object_slots.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "i18n/mod_Commentaires.h"
#include "platform/dialogs.h"
#include "ui/mod_Vignette.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Combine.h"
#include "vector/shape_file.h"
#include "vector/state_shapes.h"

#include <QBrush>
#include <QColor>
#include <QFileInfo>
#include <cmath>
#include <memory>

namespace mod_Shape {

namespace {

namespace D = mod_Declaration;

constexpr int CaptionFichierIntrouvable = 198;
constexpr int CaptionFormeOutil = 1026;

// A new object from the nodes (their points and figure starts only), with
// the current colours, opacity, border and fill rule; on top of the current
// layer and the last created. -1 when the page has no room left.
int32_t AjouterObjetForme(const std::vector<NoeudChemin>& noeuds, bool ferme, const QString& nom,
                          const std::optional<QRectF>& cadre) {
    if (!mod_Creation::PlaceObjetLibre()) return -1;
    const int32_t k = object_slots::PrendreEmplacement(D::Objets);
    {
        // The reference lives only in this block: the steps after it look slot k up anew, so none
        // relies on a reference taken earlier.
        ObjetDessin& o = D::Objets[size_t(k)];
        o.Noeuds.assign(noeuds.size(), NoeudChemin{});
        for (size_t i = 0; i < noeuds.size(); ++i) {
            o.Noeuds[i].Points = noeuds[i].Points;
            o.Noeuds[i].DebutFigure = noeuds[i].DebutFigure;
        }
        if (cadre) {
            // A gradient applied later starts from the object's frame.
            const double x = cadre->x(), y = cadre->y(), w = cadre->width(), h = cadre->height();
            // For a frame at (10, 20) of 100 x 50 the three points are (110, 45), (60, 45) and
            // (60, 20): the middle of the right side, the centre and the middle of the top.
            const PointF rayonH{vb::CSng(x + w), vb::CSng(y + h / 2)};
            const PointF centre{vb::CSng(x + w / 2), vb::CSng(y + h / 2)};
            const PointF rayonV{vb::CSng(x + w / 2), vb::CSng(y)};
            o.CadreTransparence = o.CadreRemplissage = {rayonH, centre, rayonV};
            o.CentreRemplissage = o.CentreTransparence = centre;
        }
        o.TypeObjet = object_kinds::GenreRectangle;
        o.Utilise = vb::True;
        o.Ferme = vb::ToBool16(ferme);
        o.AvecBordure = D::AvecBordure;
        o.ModeRemplissage = vb::IsTrue(D::FormeOutilOption9904) ? 0 : 1;
    }
    // CreerPath gets only the slot's number, so the nodes, the closed flag and the fill rule must
    // already be in the slot.
    mod_CreerPathRegionBorder::CreerPath(static_cast<int16_t>(k));
    mod_CreerPathRegionBorder::CreerRegion();
    ObjetDessin& o = D::Objets[size_t(k)];
    o.EpaisseurBordure = D::EpaisseurBordure;
    o.Opacite = static_cast<int16_t>(D::Opacite);
    o.TypeRemplissage = ferme ? 0 : 7;
    o.ModeTransparence = 0;
    mod_Creation::Couleurs(o);
    // Comes after Couleurs because the brush is made from the object's first fill colour; fromRgba
    // keeps that colour's alpha. No brush is made here for an open shape.
    if (ferme) o.Brosse = std::make_shared<QBrush>(QColor::fromRgba(static_cast<uint32_t>(o.CouleursRemplissage[0])));
    mod_Vignette::AjouterObjetAuCalque(k);
    ObjetDessin& pose = D::Objets[size_t(k)];
    pose.Visible = vb::True;
    pose.Verrouille = vb::False;
    pose.Nom = nom;
    D::DernierObjetCree = k;
    return k;
}

// A single node with both ends at the origin counts as no shape; its control points are not looked
// at. A single node elsewhere, or two nodes and more, count as content.
bool EstVide(const std::vector<NoeudChemin>& noeuds) {
    if (noeuds.size() != 1) return noeuds.empty();
    const NoeudChemin& n = noeuds[0];
    return n.Debut() == PointF{} && n.Fin() == PointF{};
}

} // namespace

void CreerFormeOutil() {
    if (!D::CheminFormeOutil || D::NoeudsForme.empty()) return;
    const double zoom = D::Zoom != 0 ? D::Zoom : 1.0;
    const double X = D::SourisX, Y = D::SourisY, X0 = D::SourisDepartX, Y0 = D::SourisDepartY;
    const double W = std::abs(X - X0) / zoom, H = std::abs(Y - Y0) / zoom;
    if (W == 0 || H == 0) return;
    // From canvas to page: the offset comes off first, then the zoom divides. Dragging from x =
    // 300 to 100 with an offset of 50 and a zoom of 2 gives a target at 25, 100 wide. Taking the
    // smaller coordinate makes the target the same for either direction of the drag.
    const QRectF cible((std::min(X, X0) - D::DecalageX) / zoom, (std::min(Y, Y0) - D::DecalageY) / zoom, W, H);
    const double angle = canvas_overlays::AngleFormeOutil(
        D::SourisDepartX, D::SourisDepartY, D::SourisX, D::SourisY, vb::IsTrue(D::ShiftSouris),
        vb::IsTrue(D::FormeOption9902), vb::IsTrue(D::FormeOption9905));
    const auto ajustement =
        AjusterFormeOutil(D::CheminFormeOutil->toQPainterPath(), D::TailleFormeOutil, angle, cible);
    if (!ajustement) return;
    // Works on a copy, so the tool's nodes stay at the origin for the next drag. Control points
    // are mapped like the ends, which carries the whole curve along under a turn and a stretch.
    std::vector<NoeudChemin> noeuds = D::NoeudsForme;
    for (NoeudChemin& n : noeuds)
        for (PointF& p : n.Points) {
            const QPointF q = ajustement->map(QPointF(p.X, p.Y));
            p = PointF{vb::CSng(q.x()), vb::CSng(q.y())};
        }
    const int32_t k = AjouterObjetForme(noeuds, vb::IsTrue(D::FormeFermee),
                                        mod_Caption::CaptionOuVide(CaptionFormeOutil), cible);
    if (k < 0) return;
    mod_Combine::CombinerFormes();
    mod_Tracer::Redessiner(false);
    mod_Commentaires::AfficherCommentaire(0);
    main_window::ActuCouleurs(true);
}

void InsererForme(const QString& path) {
    if (path.isEmpty()) return;
    // Set while the file is looked for and read; each way out up to that point has to clear it
    // again.
    D::Occupe = true;
    if (!QFileInfo(path).isFile()) {
        vb::MsgBox(mod_Caption::CaptionOuVide(CaptionFichierIntrouvable), vb::vbOKOnly);
        D::Occupe = false;
        return;
    }
    main_window::Redessiner(false);
    std::optional<shape_file::FichierForme> f;
    {
        busy_cursor::CurseurAttenteTemporaire curseur;
        f = shape_file::Lire(path);
    }
    D::Occupe = false;
    if (!f) {
        MessageFichierRefuse(path);
        return;
    }
    // The shared buffers change only once the file has been read, so a refused file leaves them as
    // they were.
    D::ApercuForme = std::move(f->Apercu.Pixels);
    D::NoeudsForme = std::move(f->Noeuds);
    D::ReserveFichierForme = f->Reserve;
    // A file without content ends here with no object and no message, though the buffers already
    // hold it.
    if (EstVide(D::NoeudsForme)) return;
    // Centring moves the buffer in place and CreerObjetForme copies it from there, so the order
    // matters.
    CentrerFormeSurPage();
    CreerObjetForme(f->Ouvert);
}

void CentrerFormeSurPage() {
    const qb::GdipPath contour = CheminNoeuds(D::NoeudsForme, true, qb::FillMode::Winding);
    const QRectF b = MesurerForme(D::NoeudsForme, contour.toQPainterPath());
    // With a page from 0 to 800 and a box at 100, 200 wide, dx = 0 - 100 + 300 = 200, and the box
    // ends up from 300 to 500.
    const double dx = D::PageGauche - b.x() + (D::PageLargeur - b.width()) / 2;
    const double dy = D::PageHaut - b.y() + (D::PageHauteur - b.height()) / 2;
    for (NoeudChemin& n : D::NoeudsForme)
        for (PointF& p : n.Points) p = PointF{vb::CSng(p.X + dx), vb::CSng(p.Y + dy)};
}

void CreerObjetForme(int16_t ouvert) {
    // No frame is passed, so AjouterObjetForme leaves the gradient points of the slot as they are.
    const int32_t k = AjouterObjetForme(D::NoeudsForme, ouvert == 0,
                                        captions_propres::Texte(captions_propres::NomObjetForme), std::nullopt);
    if (k < 0) return;
    D::ObjetCourant = k;
    mod_Combine::CombinerFormes();
    mod_Tracer::Redessiner(false);
    mod_Commentaires::AfficherCommentaire(0);
    main_window::ActuCouleurs(true);
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    busy_cursor::CurseurFleche();
}

} // namespace mod_Shape
