// The motif brush of picture mode: the motif texture built from the chosen
// picture, the hidden motif layer the strokes take their pixels from, the
// preview over the current object and the fixed transforms of the motif.
#include "brushes/mod_BrosseSub.h"

#include "brushes/brush_view.h"
#include "brushes/state_brushes.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/ObjetDessin.h"
#include "document/mod_Matrice.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_Transformation.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "platform/gdip_path.h"
#include "platform/image_io.h"
#include "platform/vb_numbers.h"
#include "ui/state_ribbon.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace mod_BrosseSub {

namespace D = mod_Declaration;

namespace {

bool TextureExiste() { return D::MotifTexture.style() == Qt::TexturePattern; }

// The reduction of every motif and working picture: the diagonal brought to
// the reference diagonal times the display quality's factor, never enlarged.
double FacteurQualite() { return 0.7 + 0.3 * D::ResolutionAffichage; }

// The motif picture at its reduced size, its alpha halved when the motif is
// shown see-through; null when the file gives no picture.
QImage ImageMotifReduite(const QString& chemin) {
    const QImage lue = qb::ReadPicture(chemin);
    if (lue.isNull() || (lue.width() == 0 && lue.height() == 0)) return QImage();
    D::FacteurMotif = mod_PreparationFinir::EchelleReduite(lue.width(), lue.height(), FacteurQualite());
    const auto w = int32_t(std::nearbyint(double(D::FacteurMotif) * lue.width()));
    const auto h = int32_t(std::nearbyint(double(D::FacteurMotif) * lue.height()));
    D::MotifLargeur = float(w);
    D::MotifHauteur = float(h);
    QImage reduite(std::max(1, w), std::max(1, h), QImage::Format_ARGB32);
    if (reduite.isNull()) return reduite;
    reduite.fill(Qt::transparent);
    QPainter g(&reduite);
    g.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (vb::IsTrue(D::Option3926)) g.setOpacity(0.5);
    g.drawImage(QRectF(0, 0, w, h), lue);
    return reduite;
}

// Appends m to the texture's placement and to the transforms kept for the
// next rebuild, then shows the motif where it now falls.
void AppliquerAuMotif(const QTransform& m) {
    if (!TextureExiste()) return;
    D::MotifTexture.setTransform(D::MotifTexture.transform() * m);
    if (!D::MotifMatrix) D::MotifMatrix = std::make_shared<QTransform>();
    *D::MotifMatrix = *D::MotifMatrix * m;
    DessinerBrosse();
}

QSizeF TailleCadre() {
    const mod_Transformation::RectF r = mod_Transformation::CalculerCadreSelection(int32_t(D::Objets.size()) - 1);
    return {r.Width, r.Height};
}

// The scale and offset that bring the motif to the picture while the
// transform frame shows: the motif fills the picture's longer side (or the
// mean of both sides when the motif's longer side is the picture's shorter),
// never shrunk below its size, centred by the offset.
struct CadrageMotif {
    double k, ox, oy;
};
CadrageMotif Cadrage() {
    const double W = D::ImageLargeur, H = D::ImageHauteur;
    const double w = std::max(1.0f, D::MotifLargeur), h = std::max(1.0f, D::MotifHauteur);
    CadrageMotif c{1, (W - w) / 2, (H - h) / 2};
    const auto moyenne = [&](double& decale) {
        c.k = (W / w + H / h) / 2;
        decale = (c.ox + c.oy) / 2;
        c.ox = std::max(0.0, c.ox);
        c.oy = std::max(0.0, c.oy);
    };
    if (H < W) {
        if (w >= h) c.k = W / w;
        else moyenne(c.oy);
    } else {
        if (w > h) moyenne(c.ox);
        else c.k = H / h;
    }
    c.k = std::max(1.0, c.k);
    return c;
}

// A picture object whose factor was never set (0) is shown at its size.
double FacteurObjet(const ObjetDessin* objet) {
    const double s = objet ? objet->FacteurAffichage : 0;
    return std::isfinite(s) && s > 0 ? s : 1;
}

} // namespace

void TransformerMotif(const QTransform& matrice) {
    if (!TextureExiste()) return;
    const ObjetDessin* objet = brush_view::ObjetCourant();
    const QTransform T = objet && objet->MatriceTexture ? *objet->MatriceTexture : QTransform();
    const QTransform Ti = T.inverted();
    // The handle drags work in the picture object's space; the texture lives
    // in the space of its working copy.
    if (D::TypePoignee == tool_modes::PoigneeObjet) {
        const double s = FacteurObjet(objet);
        AppliquerAuMotif(T * QTransform::fromScale(s, s) * matrice * QTransform::fromScale(1 / s, 1 / s) * Ti);
    } else if (D::TypePoignee == tool_modes::PoigneeContour && vb::IsTrue(D::ModeRotationCadre)) {
        const CadrageMotif c = Cadrage();
        const double kf = c.k * double(D::FacteurMotif);
        AppliquerAuMotif(QTransform::fromTranslate(-c.ox, -c.oy) * QTransform::fromScale(kf, kf) * T * matrice * Ti *
                         QTransform::fromScale(1 / kf, 1 / kf) * QTransform::fromTranslate(c.ox, c.oy));
    } else {
        AppliquerAuMotif(T * matrice * Ti);
    }
}

void CreerBrosseMotif(bool garderTransformation) {
    if (!D::DemarrageTermine || D::CheminMotif.isEmpty()) return;
    D::MotifTexture = QBrush();
    const QImage reduite = ImageMotifReduite(D::CheminMotif);
    if (reduite.isNull()) {
        // The paint mask then takes the opaque fill; the user learns which file did not give a motif.
        vb::MsgBox(captions_propres::Texte(captions_propres::MotifIllisible).arg(D::CheminMotif), vb::vbExclamation);
        return;
    }
    D::MotifTexture = QBrush(reduite);
    if (garderTransformation && D::MotifMatrix)
        D::MotifTexture.setTransform(*D::MotifMatrix);
    else
        D::MotifMatrix = std::make_shared<QTransform>();
    RemplirBitmapBrosse();
}

void RemplirBitmapBrosse() {
    D::MotifImage = QImage();
    if (D::ImageLargeur <= 0 || D::ImageHauteur <= 0) return;
    QImage couche(D::ImageLargeur, D::ImageHauteur, QImage::Format_ARGB32);
    if (couche.isNull()) return;
    couche.fill(Qt::transparent);
    {
        QPainter g(&couche);
        g.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        g.fillRect(QRectF(0, 0, D::ImageLargeur, D::ImageHauteur), D::MotifTexture);
    }
    // The strokes read only the colours of this layer; its alpha is cleared
    // so that the colours stay as the texture gave them.
    for (int32_t y = 0; y < couche.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(couche.scanLine(y));
        for (int32_t x = 0; x < couche.width(); ++x) ligne[x] &= 0x00FFFFFFu;
    }
    D::MotifImage = couche;
    DessinerBrosse();
    PreparerMasqueBrosse(false);
}

void LibererBrosseMotif() {
    D::MotifTexture = QBrush();
    D::MotifImage = QImage();
}

void ChargerMotifDansDataRoot() {
    const size_t n = size_t(std::max(0, D::ImageLargeur)) * 4 * size_t(std::max(0, D::ImageHauteur));
    D::DataRoot.assign(n, 0);
    if (D::MotifImage.isNull() || D::MotifImage.width() != D::ImageLargeur || D::MotifImage.height() != D::ImageHauteur)
        return;
    const size_t ligne = size_t(D::ImageLargeur) * 4;
    for (int32_t y = 0; y < D::ImageHauteur; ++y)
        std::memcpy(D::DataRoot.data() + size_t(y) * ligne, D::MotifImage.constScanLine(y), ligne);
}

void DessinerBrosse() {
    if (!vb::IsTrue(D::ApercuMotif) || D::MotifImage.isNull() || !TextureExiste()) return;
    const ObjetDessin* objet = brush_view::ObjetCourant();
    if (!objet || !objet->Chemin) return;
    {
        auto verrou = mod_Tracer::VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        g.ResetTransform();
        if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
        g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
        g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
        const double k = mod_PreparationFinir::EchelleReduite(D::ImageLargeur, D::ImageHauteur, FacteurQualite());
        const QTransform espace = QTransform::fromScale(k, k) * (objet->MatriceTexture ? *objet->MatriceTexture : QTransform());
        const QPainterPath contour = objet->Chemin->toQPainterPath();
        QBrush motif = D::MotifTexture;
        motif.setTransform(motif.transform() * espace);
        g.FillPath(motif, contour);
        if (vb::IsTrue(D::Option3926) && D::AncCurImageTexture.style() != Qt::NoBrush) {
            QBrush image = D::AncCurImageTexture;
            image.setTransform(image.transform() * espace);
            g.FillPath(image, contour);
        }
        g.ResetTransform();
    }
    mod_Tracer::AfficherTampon();
}

void AgrandirMotif() { AppliquerAuMotif(QTransform::fromScale(2, 2)); }
void ReduireMotif() { AppliquerAuMotif(QTransform::fromScale(0.5, 0.5)); }
void AgrandirMotifFin() { AppliquerAuMotif(QTransform::fromScale(1.005, 1.005)); }
void ReduireMotifFin() { AppliquerAuMotif(QTransform::fromScale(0.995, 0.995)); }

void RetournerMotifHorizontal() {
    if (!TextureExiste()) return;
    AppliquerAuMotif(QTransform(-1, 0, 0, 1, TailleCadre().width(), 0));
}

void RetournerMotifVertical() {
    if (!TextureExiste()) return;
    AppliquerAuMotif(QTransform(1, 0, 0, -1, 0, TailleCadre().height()));
}

void PivoterMotif() {
    if (!TextureExiste()) return;
    const QSizeF cadre = TailleCadre();
    QTransform m;
    mod_Matrice::TournerMatricePoint(m, 1.5707964f, float(cadre.width() / 2 - 0.52), float(cadre.height() / 2 - 0.52));
    AppliquerAuMotif(m);
}

} // namespace mod_BrosseSub
