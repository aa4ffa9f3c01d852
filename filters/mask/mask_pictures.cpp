/*
 * Builds, fills, shrinks and stores the pictures behind the mask and the blend layer. A texture
 * brush carries its own transform, from texture pixels to target pixels, and filling a picture
 * relies on that transform alone, since the painter keeps its default one. Pictures go to disk and
 * come back as raw pixels through mod_Api, with mod_UndoRedoImage converting between picture and
 * pixel block. Failure is told by a null picture or a Lecture value.
 */
#include "filters/mask/mask_pictures.h"

#include "core/mod_Api.h"
#include "core/state_preferences.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoImage.h"
#include "filters/mask/mod_Mask.h"
#include "platform/image_io.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <vector>

namespace mask_pictures {

namespace D = mod_Declaration;

namespace {
// The raw file's header: width and height, two 32-bit integers.
constexpr int64_t kEnTete = 8;

QString CheminDonnees(const QString& nom) {
    return D::DossierDonneesUtilisateur + QStringLiteral("/Quillobant/DataMask/") + nom;
}
} // namespace

QImage Tuile(QRgb couleur) {
    QImage tuile(100, 100, QImage::Format_ARGB32);
    tuile.fill(couleur);
    return tuile;
}

void Remplir(QImage& cible, const QBrush& texture, bool repetee, bool effacer, bool fondNoir) {
    if (cible.isNull()) return;
    if (effacer) cible.fill(fondNoir ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    // A brush without a picture, even a plain colour, paints nothing: the target keeps its ground,
    // or its former content when effacer is false.
    if (texture.style() != Qt::TexturePattern) return;
    QPainter peintre(&cible);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    // Qt repeats a texture brush endlessly, so a single copy needs a clip. The picture's rectangle
    // is mapped as a polygon, which still fits when the transform rotates or skews it.
    if (!repetee) {
        const QImage motif = texture.textureImage();
        QPainterPath bord;
        bord.addPolygon(texture.transform().map(QPolygonF(QRectF(motif.rect()))));
        bord.closeSubpath();
        peintre.setClipPath(bord);
    }
    peintre.fillRect(cible.rect(), texture);
}

QImage ImageRemplie(const QBrush& texture, bool repetee, int32_t w, int32_t h, bool fondNoir) {
    if (w <= 0 || h <= 0) return QImage();
    QImage image(w, h, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the ground must be cleared here.
    Remplir(image, texture, repetee, true, fondNoir);
    return image;
}

QImage ImageReduite(const QString& chemin, float* echelle) {
    const QImage image = qb::ReadPicture(chemin);
    if (image.isNull()) return QImage();
    const QSize taille = mod_Mask::TailleTextureReduite(image.width(), image.height());
    // Taken from the width actually obtained, in whole pixels: 4000 reduced to 1000 gives 0.25. A
    // failed load leaves echelle untouched.
    if (echelle) *echelle = float(taille.width()) / float(image.width());
    return mod_PreparationFinir::Reechantillonner(image, taille.width(), taille.height());
}

QTransform PlacementChargement(const QImage& texture, bool etiree, bool garder, QTransform& matrice, int32_t w,
                               int32_t h) {
    // Stretching wins over garder and overwrites the kept matrix: a 200 x 100 texture over 800 x
    // 600 gets scales 4 and 6. A null texture falls through, which avoids dividing by zero.
    if (etiree && !texture.isNull()) {
        matrice = QTransform::fromScale(double(w) / texture.width(), double(h) / texture.height());
        return matrice;
    }
    if (garder) return matrice;
    matrice = QTransform();
    return matrice;
}

QString CheminDataMask() { return CheminDonnees(QStringLiteral("DataMask.dat")); }
QString CheminDataFusion() { return CheminDonnees(QStringLiteral("DataFusion.dat")); }
QString CheminCurImage() { return D::DossierDonneesUtilisateur + QStringLiteral("/Quillobant/CurImage/CurImage.dat"); }

void SauverBrut(const QImage& image, const QString& chemin) {
    // Nothing is written for a null picture, so an earlier file stays in place.
    if (image.isNull()) return;
    mod_Api::SauverPixels(mod_UndoRedoImage::PixelsImage(image), chemin, image.width(), image.height());
}

Lecture LireBrut(const QString& chemin, QImage& image) {
    if (!mod_Api::FichierExiste(chemin)) return Lecture::Absent;
    std::vector<uint8_t> pixels;
    int32_t w = 0, h = 0;
    if (!mod_Api::ChargerPixels(pixels, chemin, w, h) || w <= 0 || h <= 0) return Lecture::Refuse;
    // A file longer than its header says is no picture of that size either.
    const std::optional<int64_t> bloc = mod_Api::TaillePixels(w, h);
    if (!bloc || QFileInfo(chemin).size() != kEnTete + *bloc) return Lecture::Refuse;
    QImage lue = mod_UndoRedoImage::ImagePixels(pixels, w, h);
    if (lue.isNull()) return Lecture::Refuse;
    image = lue;
    return Lecture::Lu;
}

} // namespace mask_pictures
