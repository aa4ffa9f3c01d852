/*
 * Turns the layers of one file into picture objects that share a single scale. ImporterPSD reads
 * all layers first, derives the scale from their common extent, then takes each visible layer
 * through store, create and place. Creation leaves the object at the origin, and PlacerObjetCalque
 * moves it by the index returned. A layer that cannot be stored or built is reported and the next
 * one goes on.
 */
#include "io/mod_PSD.h"

#include "canvas/mod_Tracer.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/busy_cursor.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Transformation.h"
#include "document/mod_UndoRedo.h"
#include "document/page_objects.h"
#include "document/recent_files.h"
#include "document/state_transformation.h"
#include "io/mod_OuverturePhotoRetouche.h"
#include "io/state_io.h"
#include "pdf/frm_Done.h"
#include "platform/gdip_matrix.h"
#include "platform/image_io.h"
#include "ui/mod_Vignette.h"

#include <QFile>
#include <QTransform>
#include <algorithm>
#include <vector>

namespace mod_PSD {

namespace {

namespace D = mod_Declaration;
using busy_cursor::CurseurAttente;
using busy_cursor::CurseurFleche;

void AjouterRecent(const QString& path) {
    if (const auto& actu = main_window::Services().ActuRecent) actu(path);
    else recent_files::Ajouter(path);
}

// The object of one layer from its pixels already stored in `fichier`.
int32_t CreerObjet(const QImage& picture, const QString& fichier, const QString& nom, const QString& cheminCalques) {
    const int32_t n = mod_OuverturePhotoRetouche::CreerObjetImage(picture, fichier, nom, QString(), true);
    if (n < 0) {
        // On failure the stored PNG still belongs to the caller, so it is deleted here and no
        // orphan stays in the project folder.
        QFile::remove(fichier);
        mod_OuverturePhotoRetouche::SignalerEchecChargement(cheminCalques);
        CurseurFleche();
        return -1;
    }
    mod_Vignette::DessinerCalques(0, 0, false, false);
    D::ModeOutil = 0;
    CurseurFleche();
    // CreerObjetImage does neither of the next two steps, so they are done here, once per layer:
    // three visible layers count as three pictures.
    AjouterRecent(cheminCalques);
    mod_OuverturePhotoRetouche::CompterImageInseree();
    return n;
}

} // namespace

float EchelleAjustement(int64_t right, int64_t bottom, bool portrait) {
    // One extent alone enters: on a portrait page 800 wide, layers reaching 1600 to the right give
    // 0.5, whatever bottom is.
    const int64_t etendue = portrait ? right : bottom;
    if (etendue <= 0) return 1.0f;
    return float(double(portrait ? D::PageLargeur : D::PageHauteur) / double(etendue));
}

int32_t CreerObjetCalque(const QString& fichier, const QString& nom, int32_t largeur, int32_t hauteur,
                         const QString& cheminCalques) {
    QImage picture = qb::ReadPicture(fichier);
    // A PNG of another size than announced is handled like an unreadable one: a null picture is
    // passed on.
    if (!picture.isNull() && picture.size() != QSize(largeur, hauteur)) picture = QImage();
    return CreerObjet(picture, fichier, nom, cheminCalques);
}

void PlacerObjetCalque(int32_t index, int32_t left, int32_t top, float s) {
    QTransform m;
    qb::ScaleMatrix(m, s, s, qb::MatrixOrder::Append);
    // Appended after the scale, the shift is not scaled itself, hence the factor s on left and
    // top: with s 0.5, left 200 and PageGauche 100, the layer's left edge lands at 200.
    qb::TranslateMatrix(m, double(s) * left + D::PageGauche, double(s) * top + D::PageHaut, qb::MatrixOrder::Append);
    mod_Transformation::TransformerObjet(int16_t(index), m, vb::True);
    main_window::ReCalculAllCadres();
    mod_CreerPathRegionBorder::CreerRegion();
    mod_Tracer::Redessiner(false);
    mod_Vignette::DessinerCalques(0, 0, false, false);
    mod_UndoRedo::SauverEtat(true);
}

void ImporterPSD(const QString& path) {
    CurseurAttente();
    std::vector<qb::PictureLayer> calques;
    if (!qb::ReadPictureLayers(path, calques)) {
        mod_OuverturePhotoRetouche::SignalerEchecChargement(path);
        CurseurFleche();
        return;
    }
    // The extent of every layer, hidden ones included, in 64 bits.
    int64_t right = 0, bottom = 0;
    for (const qb::PictureLayer& c : calques) {
        right = std::max(right, int64_t(c.left) + c.picture.width());
        bottom = std::max(bottom, int64_t(c.top) + c.picture.height());
    }
    const float s = EchelleAjustement(right, bottom, D::OrientationPage != 0);
    for (const qb::PictureLayer& c : calques) {
        if (!c.visible) continue;
        // CreerObjet ends with the arrow cursor on success and failure alike, so the wait cursor
        // is set again for each layer.
        CurseurAttente();
        const QString fichier = mod_OuverturePhotoRetouche::StockerPng(c.picture);
        if (fichier.isEmpty()) {
            mod_OuverturePhotoRetouche::SignalerEchecChargement(path);
            continue;
        }
        const int32_t n = CreerObjet(c.picture, fichier, c.name, path);
        if (n >= 0) PlacerObjetCalque(n, c.left, c.top, s);
    }
    frm_Done::Afficher();
    CurseurFleche();
}

} // namespace mod_PSD
