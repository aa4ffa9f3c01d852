// The working picture and its picture object: loading the object's file into
// the working buffers, writing the working picture back, and its placement.
#include "document/mod_PreparationFinir.h"

#include "core/state_resources.h"
#include "document/mod_UndoRedoImage.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "canvas/state_canvas.h"
#include "i18n/captions_propres.h"
#include "io/mod_OuverturePhotoRetouche.h"
#include "platform/dialogs.h"
#include "platform/gdip_region.h"
#include "platform/image_io.h"
#include "platform/vb_numbers.h"

#include <QTransform>
#include <utility>

namespace mod_PreparationFinir {

namespace D = mod_Declaration;

namespace {

ObjetDessin* ObjetImageCourant() {
    ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!objet || objet->TypeObjet % object_kinds::DecalageToutesPages < object_kinds::GenreImage) return nullptr;
    return objet;
}

QTransform MatriceDe(const ObjetDessin& objet) { return objet.Matrice ? *objet.Matrice : QTransform(); }

} // namespace

bool ChargerImageTampon() {
    if (!ObjetImageCourant()) return false;
    // Decode first: a file that gives no picture leaves every buffer as it was.
    const QImage lue = qb::ReadPicture(ObjetImageCourant()->FichierImage);
    if (lue.isNull()) return false;
    const QImage image = lue.convertToFormat(QImage::Format_ARGB32);
    D::ImageLargeur = image.width();
    D::ImageHauteur = image.height();
    D::data = mod_UndoRedoImage::PixelsImage(image);
    mod_UndoRedoImage::RestaurerImageDepuisDump();
    if (D::curImage.isNull()) D::curImage = image;
    SauverImageCourante();
    return true;
}

bool EnregistrerImageObjet() {
    ObjetDessin* objet = ObjetImageCourant();
    if (!objet || D::curImage.isNull()) return false;
    // A new numbered file of the temporary picture folder: the file the object
    // names may be the user's own, and older undo snapshots still name it.
    // Uncompressed: compressing the PNG of a 24-megapixel photo held every way
    // out of picture editing for some 20 s.
    const QString nom = mod_OuverturePhotoRetouche::StockerPng(D::curImage);
    if (nom.isEmpty()) {
        vb::MsgBox(captions_propres::Texte(captions_propres::ImageNonEnregistree), vb::vbExclamation);
        return false;
    }
    objet->FichierImage = nom;
    return true;
}

bool EnregistrerImageEtTexture() {
    if (!EnregistrerImageObjet()) return false;
    // The save writes the page's thumbnail, which draws the object through
    // its brush and which the page list and "Pages d'un projet..." show as
    // stored: the brush is made from the file just written, as leaving the
    // mode makes it. That build would take the edit's reduced copies when
    // they are set, and overwrites them for a transparency gradient: the edit
    // keeps its own.
    QImage reduite = std::exchange(D::sImage, QImage());
    QImage reduiteRoot = D::sImageRoot;
    ReconstruireTexture();
    D::sImage = std::move(reduite);
    D::sImageRoot = std::move(reduiteRoot);
    return true;
}

void PlacerImage() {
    ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!objet) return;
    bool inversible = false;
    const QTransform inverse = MatriceDe(*objet).inverted(&inversible);
    D::MatriceInverse = std::make_shared<QTransform>(inversible ? inverse : QTransform());
    if (objet->Region) {
        D::RegionImage = std::make_shared<qb::GdipRegion>(*objet->Region);
        D::RegionImage->Transform(*D::MatriceInverse);
    } else {
        D::RegionImage.reset();
    }
    const QPointF p1 = D::MatriceInverse->map(QPointF(objet->PointsCadre[0].X, objet->PointsCadre[0].Y));
    const QPointF p2 = D::MatriceInverse->map(QPointF(objet->PointsCadre[1].X, objet->PointsCadre[1].Y));
    D::ImagePositionX = vb::CLng(p1.x());
    D::ImagePositionY = vb::CLng(p1.y());
    D::ImageAffLargeur = vb::CLng(p2.x() - p1.x());
    D::ImageAffHauteur = vb::CLng(p2.y() - p1.y());
    D::EchelleImageX = D::ImageAffLargeur != 0 ? float(D::ImageLargeur) / float(D::ImageAffLargeur) : 1.0f;
    D::EchelleImageY = D::ImageAffHauteur != 0 ? float(D::ImageHauteur) / float(D::ImageAffHauteur) : 1.0f;
}

} // namespace mod_PreparationFinir
