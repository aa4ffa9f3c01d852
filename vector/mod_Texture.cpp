#include "vector/mod_Texture.h"

#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/state_clipboard.h"
#include "document/page_objects.h"
#include "document/tool_modes.h"
#include "platform/image_io.h"
#include "platform/not_built.h"
#include "platform/vb_numbers.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <cmath>

using namespace tool_modes;

namespace mod_Texture {

namespace {

namespace D = mod_Declaration;

ObjetDessin* Objet(int32_t index) { return page_objects::ObjetDeLaPage(index); }

// The display-sized copy of the picture and its brush.
void Construire(ObjetDessin& objet, const QImage& picture, int32_t& largeur, int32_t& hauteur) {
    const double diagonale = std::hypot(double(picture.width()), double(picture.height()));
    const double f = 1280.0 / diagonale * (0.7 + 0.3 * D::QualiteTexture);
    objet.FacteurAffichage = float(f);
    const double facteur = std::min(f, 1.0);
    const int plus = f > 10 ? 1 : 0;
    largeur = std::max(1, vb::CLng(facteur * picture.width()) + plus);
    hauteur = std::max(1, vb::CLng(facteur * picture.height()) + plus);
    if (D::ModeOutil != OutilRetouche) {
        D::ImageLargeur = largeur;
        D::ImageHauteur = hauteur;
    }
    QImage copie(largeur, hauteur, QImage::Format_ARGB32);
    copie.fill(Qt::transparent);
    QPainter painter(&copie);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, largeur, hauteur), picture);
    painter.end();
    objet.Brosse = std::make_shared<QBrush>(copie);
}

} // namespace

void CreerTextureObjet(int32_t index, const QString& path, bool /*pleineTaille*/, bool /*reduire*/) {
    QB_NOT_BUILT();
    ObjetDessin* objet = Objet(index);
    if (!objet) return;
    objet->Brosse.reset();
    const QImage picture = D::sImage.isNull() ? qb::ReadPicture(path) : D::sImage;
    D::LargeurImageSource = picture.width();
    D::HauteurImageSource = picture.height();
    if (picture.isNull()) return;
    int32_t largeur = 0, hauteur = 0;
    Construire(*objet, picture, largeur, hauteur);
}

void CreerTextureMotif(int32_t index, const QImage& picture, int32_t& largeur, int32_t& hauteur) {
    QB_NOT_BUILT();
    ObjetDessin* objet = Objet(index);
    if (!objet) return;
    objet->Brosse.reset();
    D::LargeurImageSource = largeur;
    D::HauteurImageSource = hauteur;
    if ((largeur == 0 && hauteur == 0) || picture.isNull()) return;
    Construire(*objet, picture, largeur, hauteur);
}

} // namespace mod_Texture
