// Mask pictures of the library: names, sizes, inverting and saving.
#include "filters/mask/mod_Mask.h"

#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoImage.h"
#include "filters/mask/mask_pictures.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/image_io.h"
#include "ui/frm_Brush.h"
#include "tarnwick/tarnwick.h"

#include <QFileInfo>
#include <QImageWriter>

#include <cmath>

namespace mod_Mask {

namespace D = mod_Declaration;

namespace {

// The ending and writer format of each filter of the save dialog (1 all
// files, 2 BMP, 3 JPEG, 4 GIF, 5 PNG).
std::pair<QString, QByteArray> FormatDuFiltre(int32_t filtre) {
    // Filter 1 and any number outside the list fall to the default, JPEG.
    switch (filtre) {
    case 2: return {QStringLiteral("bmp"), "bmp"};
    case 4: return {QStringLiteral("gif"), "gif"};
    case 5: return {QStringLiteral("png"), "png"};
    default: return {QStringLiteral("jpg"), "jpeg"};
    }
}

// An empty result means the ending is not one of the four accepted; the callers use that as their
// test.
QByteArray FormatDeLExtension(const QString& extension) {
    if (extension == QLatin1String("bmp")) return "bmp";
    if (extension == QLatin1String("jpg")) return "jpeg";
    if (extension == QLatin1String("png")) return "png";
    if (extension == QLatin1String("gif")) return "gif";
    return {};
}

QString TroisDernieres(const QString& chemin) { return chemin.right(3).toLower(); }

// Returns false for a null image or a failed write. GIF takes its own path because Qt's image
// writer has no GIF support of its own.
bool Ecrire(const QImage& image, const NomEnregistrement& nom) {
    if (image.isNull()) return false;
    if (nom.format == "gif") return qb::WriteGif(image, nom.chemin);
    QImageWriter writer(nom.chemin, nom.format);
    return writer.write(image);
}

} // namespace

QString DossierBibliotheque() { return D::DossierDonnees + QStringLiteral("/Quillobant/Ressources/Mask/"); }

// The order of the entries must match the numbers in FormatDuFiltre: all files, BMP, JPEG, GIF,
// PNG.
QString FiltreImagesMasque() {
    return mod_Caption::CaptionOuVide(1037) + QStringLiteral("(*.*)|*.*|Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|"
                                                   "Gif (*.gif)|*.gif|PNG (*.png)|*.png");
}

bool ExtensionMasqueAcceptee(const QString& chemin) { return !FormatDeLExtension(TroisDernieres(chemin)).isEmpty(); }

// The display resolution acts at 30 percent on the scale bound: a resolution of 1 passes 1.0, a
// resolution of 2 passes 1.3. Both sides use the same scale and are rounded to whole pixels,
// halves to even.
QSize TailleTextureReduite(int32_t w, int32_t h) {
    const float s = mod_PreparationFinir::EchelleReduite(w, h, 0.7 + 0.3 * D::ResolutionAffichage);
    return {int32_t(std::nearbyint(double(s) * w)), int32_t(std::nearbyint(double(s) * h))};
}

// Tries A_0.jpg, A_1.jpg and so on until a name is free. Nothing is created, so the name is a
// proposal and not a reservation.
QString NomProposeBibliotheque(const QString& dossier) {
    for (int32_t n = 0;; ++n) {
        const QString chemin = dossier + QStringLiteral("A_%1.jpg").arg(n);
        if (!QFileInfo::exists(chemin)) return chemin;
    }
}

// A recognised ending in the typed name wins over the filter. With filter 3, "fond" becomes
// "fond.jpg", "fond.png" stays as it is and is written as PNG, and "fond.txt" becomes "fond.jpg".
NomEnregistrement NomEnregistrementMasque(const QString& nom, int32_t filtre) {
    const auto [extension, format] = FormatDuFiltre(filtre);
    // The dot is looked for after the last slash, so a dot in a folder name does not pass for an
    // ending.
    const QString fichier = nom.mid(nom.lastIndexOf(QLatin1Char('/')) + 1);
    if (!fichier.contains(QLatin1Char('.'))) return {nom + QLatin1Char('.') + extension, format};
    const QByteArray propre = FormatDeLExtension(TroisDernieres(nom));
    if (!propre.isEmpty()) return {nom, propre};
    // The cut keeps the dot, so only the ending is appended. "fond.jpeg" comes here too: its last
    // three letters are "peg", and it becomes "fond.jpg".
    return {nom.left(nom.lastIndexOf(QLatin1Char('.')) + 1) + extension, format};
}

void InverserMasque() {
    if (D::MaskImage.isNull()) return;
    const int32_t w = D::MaskImage.width(), h = D::MaskImage.height();
    // The pixels are copied out, inverted in that buffer and made into a new image, which replaces
    // the old mask.
    std::vector<uint8_t> pixels = mod_UndoRedoImage::PixelsImage(D::MaskImage);
    FA_Inverser(pixels.data(), w, h);
    D::MaskImage = mod_UndoRedoImage::ImagePixels(pixels, w, h);
}

void EnregistrerMasque() {
    const QString dossier = DossierBibliotheque();
    const QString nom = qb::AskSaveFileName(QString(), FiltreImagesMasque(), NomProposeBibliotheque(dossier),
                                            main_window::Fenetre());
    // An empty name means the dialog was cancelled.
    if (nom.isEmpty()) return;
    // The dialog layer does not tell which filter was chosen: JPEG, the one it opens with.
    const NomEnregistrement cible = NomEnregistrementMasque(nom, 3);
    // A failed write reports the final path, which may differ from the typed one, and skips the
    // save mark and the refresh of the brush window.
    if (!Ecrire(D::curImage, cible)) {
        vb::MsgBox(captions_propres::Texte(captions_propres::MasqueNonEnregistre).arg(cible.chemin),
                   vb::vbExclamation);
        return;
    }
    main_window::ShowRectangleSave();
    frm_Brush::RafraichirMask();
}

} // namespace mod_Mask
