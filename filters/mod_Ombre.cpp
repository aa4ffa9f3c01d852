// Shadows of shapes: the texture built from the outline, its storage in the
// object record, its placement by dragging and its removal.
#include "filters/mod_Ombre.h"

#include "canvas/mod_Tracer.h"
#include "core/mod_Api.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_containers.h"
#include "ui/state_ribbon.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <memory>

namespace mod_Ombre {

namespace D = mod_Declaration;

namespace {

// The grey silhouette: pixel at depth d inside the outline (d < s - 1)
// takes the grey of the narrowest pen reaching it, about d x 255 / s; the
// rest stays all zero. Qt has no inset pen: a pen twice as wide, clipped to
// the outline, lays the same band inside it.
//
// Past a softness of 255 neighbouring pens share a grey, and a narrower pen
// of the grey just laid adds nothing: each grey is laid once, by its widest
// pen, so that a stored softness of any size (a damaged file can hold any
// Long) costs at most 256 strokes. The grey is worked out in 64 bits, where
// i x 255 cannot overflow.
QImage Silhouette(const QPainterPath& contour, const QRectF& boite, int32_t s, int32_t w, int32_t h) {
    QImage silhouette(w, h, QImage::Format_ARGB32);
    silhouette.fill(0);
    QPainter p(&silhouette);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-boite.left(), -boite.top());
    p.setClipPath(contour);
    for (int32_t i = s - 1; i >= 1;) {
        const int64_t g = int64_t(i) * 255 / s;
        p.strokePath(contour, QPen(QColor(int(g), int(g), int(g), 255), 2.0 * i, Qt::SolidLine, Qt::RoundCap,
                                   Qt::RoundJoin));
        // The widest pen of the next grey down: the last i' with i' x 255 < g x s.
        i = g == 0 ? 0 : int32_t((g * s - 1) / 255);
    }
    return silhouette;
}

BrushHandle Brosse(const QImage& texture, const QRectF& boite) {
    auto brosse = std::make_shared<QBrush>(texture);
    brosse->setTransform(QTransform::fromTranslate(boite.left(), boite.top()));
    return brosse;
}

QRectF Boite(const ObjetDessin& o) { return QRectF(o.Gauche, o.Haut, o.Largeur, o.Hauteur); }

QRgb Couleur(const ObjetDessin& o) { return qRgb(o.RougeOmbre, o.VertOmbre, o.BleuOmbre); }

QPainterPath Contour(const ObjetDessin& o) { return o.Chemin ? o.Chemin->toQPainterPath() : QPainterPath(); }

// The brush of the object's shadow at s and o; false, the old brush kept,
// when no texture could be made.
bool Construire(ObjetDessin& o, int32_t s, int32_t opacite) {
    const QImage texture = TextureOmbre(Contour(o), Boite(o), s, opacite, Couleur(o));
    if (texture.isNull()) return false;
    o.BrosseOmbre = Brosse(texture, Boite(o));
    return true;
}

} // namespace

QImage TextureOmbre(const QPainterPath& contour, const QRectF& boite, int32_t s, int32_t o, QRgb couleur) {
    const int32_t w = vb::CLng(boite.width()), h = vb::CLng(boite.height());
    if (w <= 0 || h <= 0 || !mod_Api::TaillePixels(w, h)) return {};
    const QImage silhouette = Silhouette(contour, boite, s, w, h);
    QImage texture(w, h, QImage::Format_ARGB32);
    if (texture.isNull() || silhouette.isNull()) return {};
    int32_t progression = 0;
    OMBRE_Transfert(texture.bits(), silhouette.constBits(), qRed(couleur), qGreen(couleur), qBlue(couleur), o, w,
                    h, &progression);
    return texture;
}

void TracerOmbre() {
    ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o) return;
    D::ActionEnCours = true;
    int32_t s = 0, opacite = 0;
    do {
        s = D::TailleOmbre;
        opacite = D::TransparenceOmbre;
        Construire(*o, s, opacite);
        if (o->CentreOmbre.X == 0 && o->CentreOmbre.Y == 0)
            o->CentreOmbre = PointF{o->Gauche + o->Largeur / 2, o->Haut + o->Hauteur / 2};
        o->FlouOmbre = s;
        o->OpaciteOmbre = opacite;
        o->ModeOmbre = D::TypeOmbre;
        mod_Tracer::Redessiner(false);
    } while (s != D::TailleOmbre || opacite != D::TransparenceOmbre);
    D::ActionEnCours = false;
}

void TracerOmbreForme(int32_t n) {
    if (ObjetDessin* o = page_objects::ObjetDeLaPage(n)) Construire(*o, o->FlouOmbre, o->OpaciteOmbre);
}

void DeplacerOmbre() {
    ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o || D::Zoom == 0) return;
    o->CentreOmbre = PointF{float(o->Gauche + o->Largeur / 2 + (D::SourisX - D::SourisDepartX) / D::Zoom),
                            float(o->Haut + o->Hauteur / 2 + (D::SourisY - D::SourisDepartY) / D::Zoom)};
    mod_Tracer::Redessiner(false);
}

void LireTypeOmbre() {
    if (const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant)) D::TypeOmbre = o->ModeOmbre;
}

void SupprimerOmbres() {
    for (size_t i = 1; i < D::Objets.size(); ++i) {
        ObjetDessin& o = D::Objets[i];
        const bool vise = int32_t(i) == D::ObjetCourant || vb::IsTrue(o.Selectionne);
        if (vise && !vb::IsTrue(o.Verrouille)) o.ModeOmbre = 0;
    }
}

} // namespace mod_Ombre
