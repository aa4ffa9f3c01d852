// The layer box on the canvas of the blend tool, its thumbnail, and the
// centre marker of layer and mask editing.
#include "filters/mask/mod_Fusion.h"
#include "platform/gdip_region.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mask/mod_Mask.h"
#include "platform/vb_numbers.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace mod_Fusion {

namespace {
namespace D = mod_Declaration;
using namespace tool_modes;

// Null when there is no main window or no child of that name at any depth, so callers test the
// result.
QWidget* Controle(const char* nom) {
    QWidget* fenetre = main_window::Fenetre();
    return fenetre ? fenetre->findChild<QWidget*>(QLatin1String(nom)) : nullptr;
}

// The box: the caption, the thumbnail, then the two buttons under it.
void DisposerBoite(QWidget* boite, const QRect& vignette) {
    // Each measure is rounded once and the layout is built from those integers. At f = 1 the
    // thumbnail square ends at 144, the buttons start at 152, the first spans 8 to 104, the second
    // 106 to 128, and the box is 136 x 182.
    const double f = D::FacteurAffichage;
    const int cote = vb::CInt(120 * f), marge = vb::CInt(8 * f), haut = vb::CInt(24 * f);
    const int hauteurBouton = vb::CInt(22 * f), bas = haut + cote + marge;
    if (QWidget* image = Controle("picCalque")) image->setGeometry(vignette);
    if (QWidget* editer = Controle("cmdCalque"))
        editer->setGeometry(marge, bas, cote - hauteurBouton - 2, hauteurBouton);
    if (QWidget* menu = Controle("cmdCalqueOpen"))
        menu->setGeometry(marge + cote - hauteurBouton, bas, hauteurBouton, hauteurBouton);
    boite->resize(cote + 2 * marge, bas + hauteurBouton + marge);
}

} // namespace

// The longer side takes the full square and the other is scaled from it. At facteur 1 a 400 x 200
// picture gives x 8, y 54, 120 x 60, and a 200 x 400 one gives x 38, y 24, 60 x 120. An empty size
// returns a null rectangle before any division.
QRect PlacerVignette(int32_t w, int32_t h, double facteur) {
    const double cote = 120 * facteur;
    if (w <= 0 || h <= 0) return {};
    if (w > h) {
        const int hauteur = vb::CInt(cote * h / w);
        return {vb::CInt(8 * facteur), vb::CInt((cote - hauteur) / 2 + 24 * facteur), vb::CInt(cote), hauteur};
    }
    const int largeur = vb::CInt(cote * w / h);
    return {vb::CInt((cote - largeur) / 2 + 8 * facteur), vb::CInt(24 * facteur), largeur, vb::CInt(cote)};
}

void AfficherCalque() {
    QWidget* boite = Controle("cnrCalque");
    if (!boite) return;
    if (D::ModeOutil != OutilRetouche || D::SousModeOutil != RetoucheMasqueFusion) {
        boite->hide();
        return;
    }
    // The layout comes before the thumbnail, because TracerVignetteCalque scales the layer to the
    // label size set here.
    DisposerBoite(boite, PlacerVignette(D::ImageLargeur, D::ImageHauteur, D::FacteurAffichage));
    boite->show();
    // The thumbnail is drawn once the event that showed the box is over.
    QTimer::singleShot(1, boite, TracerVignetteCalque);
}

void TracerVignetteCalque() {
    auto* image = qobject_cast<QLabel*>(Controle("picCalque"));
    if (!image) return;
    if (D::FusionImage.isNull()) {
        image->clear();
        return;
    }
    // PlacerVignette already gave the label the picture's proportions, so the aspect ratio can be
    // ignored.
    image->setPixmap(QPixmap::fromImage(
        D::FusionImage.scaled(image->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// Undoes the view's offset and zoom: with DecalageX 100 and Zoom 2, px = 300 gives x = 100. The
// grab region keeps the fractional point, while the stored centre is rounded to whole units. The
// mask overlay takes precedence when both edit flags are set.
void PlacerMarqueurCentre(double px, double py) {
    if (D::Zoom == 0) return;
    const double x = (px - D::DecalageX) / D::Zoom, y = (py - D::DecalageY) / D::Zoom;
    D::RegionCentreRotation = std::make_shared<qb::GdipRegion>(QRectF(x, y, 42, 42));
    D::CentreRotationX = int32_t(std::nearbyint(x));
    D::CentreRotationY = int32_t(std::nearbyint(y));
    D::ModeRotationCadre = vb::True;
    if (vb::IsTrue(D::EditionMasque)) mod_Mask::DessinerMasque();
    else if (vb::IsTrue(D::EditionFusion)) DessinerFusion();
}

} // namespace mod_Fusion
