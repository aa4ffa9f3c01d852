/*
 * Keeps the undo states of a retouched picture as raw pixel files and moves the working picture
 * back and forth through them. InitialiserUndoImage starts the ring; EnregistrerEtat then pushes
 * the working picture, and AnnulerRetablir reads a state into D::data, from which
 * RestaurerImageDepuisDump rebuilds the picture. The counters, the two availability flags and
 * D::data are shared through mod_Declaration, so a step must leave them in agreement with the
 * picture on screen.
 */
#include "document/mod_UndoRedoImage.h"

#include "core/mGDIPlus.h"
#include "core/mod_GDI.h"
#include "core/state_resources.h"
#include "document/state_retouche.h"
#include "document/state_clipboard.h"
#include "canvas/mod_Tracer.h"
#include "document/busy_cursor.h"
#include "document/mod_PreparationFinir.h"
#include "document/undo_files.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "platform/binary_io.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace mod_UndoRedoImage {

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

// Set once a failed save has been reported, so a run of failures shows one message; the next
// successful push or restart clears it.
bool erreurSignalee = false;

// Bytes of the pixel array with its spare byte, computed in 64 bits so that large sides do not
// overflow: 2 x 3 gives 2 * 4 * 3 + 1 = 25. Callers take 0 as an unusable size.
int64_t TailleTableau(int32_t w, int32_t h) {
    if (w <= 0 || h <= 0) return 0;
    return int64_t(w) * 4 * int64_t(h) + 1;
}

void Signaler(int32_t message) {
    if (message == captions_propres::UndoNonEnregistre) {
        if (erreurSignalee) return;
        erreurSignalee = true;
    }
    vb::MsgBox(captions_propres::Texte(message), vb::vbExclamation);
}

// Succeeds only when the recorded size and the real size of curImage agree, because the dumps are
// written and checked against the recorded one.
bool TailleTravail(int32_t& w, int32_t& h) {
    w = D::ImageLargeur;
    h = D::ImageHauteur;
    return w > 0 && h > 0 && D::curImage.width() == w && D::curImage.height() == h;
}

// The pixel tools whose results the ring keeps (the others have stores of
// their own, or change no pixel).
bool ChangeLImage(int32_t s) {
    return s == RetoucheMotif || s == RetoucheFiltre || s == RetoucheBiseau || s == RetouchePinceauSimple ||
           s == RetoucheMasque;
}

// Changes the flags only at the newest state with an older one below it; in any other position
// they keep their values.
void Disponibilite() {
    if (D::EtatImageCourant == D::DernierEtatImage && D::DernierEtatImage > 1) {
        D::AnnulerImagePossible = vb::True;
        D::RetablirImagePossible = vb::False;
    }
}

} // namespace

std::vector<uint8_t> PixelsImage(const QImage& image) {
    if (image.isNull()) return {};
    QImage copie = image;
    std::vector<uint8_t> pixels;
    mGDIPlus::BitmapData verrou;
    mod_GDI::VerrouillerBitmapTableau(pixels, copie, verrou, copie.width(), copie.height(), true);
    return pixels;
}

QImage ImagePixels(const std::vector<uint8_t>& pixels, int32_t w, int32_t h) {
    const int64_t taille = TailleTableau(w, h);
    // The spare byte may be missing, hence the - 1: a 2 x 3 picture accepts 24 bytes or more.
    if (taille == 0 || int64_t(pixels.size()) < taille - 1) return QImage();
    QImage image(w, h, QImage::Format_ARGB32);
    if (image.isNull()) return QImage();
    // Row y starts at byte y * w * 4 of the array, so with w = 100 row 2 starts at 800. The spare
    // byte is never copied.
    for (int32_t y = 0; y < h; ++y)
        std::memcpy(image.scanLine(y), pixels.data() + size_t(y) * size_t(w) * 4, size_t(w) * 4);
    return image;
}

bool EcrireDump(const QString& chemin, const std::vector<uint8_t>& pixels, int32_t w, int32_t h) {
    const int64_t taille = TailleTableau(w, h);
    if (chemin.isEmpty() || taille == 0 || int64_t(pixels.size()) != taille) return false;
    qb::BinaryWriter out;
    out.writeBytes(pixels.data(), pixels.size());
    out.writeInt32(w);
    out.writeInt32(h);
    return undo_files::Ecrire(chemin, out.bytes());
}

bool LireDump(const QString& chemin, int32_t w, int32_t h, std::vector<uint8_t>& pixels) {
    const int64_t taille = TailleTableau(w, h);
    const QFileInfo info(chemin);
    // The file must hold exactly the array and two Int32 values, 33 bytes for 2 x 3, which rejects
    // a truncated dump before it is opened.
    if (taille == 0 || chemin.isEmpty() || !info.isFile() || info.size() != taille + 8) return false;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) return false;
    const QByteArray octets = fichier.readAll();
    if (octets.size() != taille + 8) return false;
    qb::BinaryReader in(octets.mid(qsizetype(taille)));
    const int32_t lw = in.readInt32();
    const int32_t lh = in.readInt32();
    // The length alone cannot tell 2 x 3 from 3 x 2, as both take 33 bytes; the stored sides do.
    // The caller's vector is assigned only after this check.
    if (!in.ok() || lw != w || lh != h) return false;
    pixels.assign(reinterpret_cast<const uint8_t*>(octets.constData()),
                  reinterpret_cast<const uint8_t*>(octets.constData()) + taille);
    return true;
}

void InitialiserUndoImage() {
    EffacerEtats();
    D::AnnulerImagePossible = vb::False;
    D::RetablirImagePossible = vb::False;
    // The counters stay at 0 until both dumps are written, so a failed start does not announce a
    // state that has no file.
    D::DernierEtatImage = D::EtatImageCourant = 0;
    int32_t w = 0, h = 0;
    if (!TailleTravail(w, h)) return;
    D::data = PixelsImage(D::curImage);
    if (!D::DossierUndoImage.isEmpty()) QDir().mkpath(D::DossierUndoImage);
    // States 0 and 1 begin with the same pixels; state 0 lies outside the undo path, which stops
    // at 1.
    if (!EcrireDump(undo_files::Chemin(D::DossierUndoImage, 0), D::data, w, h) ||
        !EcrireDump(undo_files::Chemin(D::DossierUndoImage, 1), D::data, w, h)) {
        Signaler(captions_propres::UndoNonEnregistre);
        return;
    }
    erreurSignalee = false;
    D::DernierEtatImage = D::EtatImageCourant = 1;
}

// Filters on the current sub-mode; a caller that has already switched tools must use
// EnregistrerEtat instead.
void SauverEtat() {
    if (ChangeLImage(D::SousModeOutil)) EnregistrerEtat();
}

void EnregistrerEtat() {
    // A changed transparent layer is no longer empty: leaving keeps it.
    D::CalqueTransparentVide = vb::False;
    int32_t w = 0, h = 0;
    if (!TailleTravail(w, h)) return;
    D::data = PixelsImage(D::curImage);
    // Same layout as EcrireDump, built in memory because Empiler takes the bytes and handles the
    // ring itself.
    qb::BinaryWriter out;
    out.writeBytes(D::data.data(), D::data.size());
    out.writeInt32(w);
    out.writeInt32(h);
    undo_files::Anneau anneau{D::DossierUndoImage, D::NombreMaxEtatsImage, D::DernierEtatImage, D::EtatImageCourant};
    if (!undo_files::Empiler(anneau, out.bytes())) {
        // After a failed push redo is switched off, and undo stays available only if the current
        // state has one below it.
        D::RetablirImagePossible = vb::False;
        D::AnnulerImagePossible = vb::ToBool16(D::EtatImageCourant > 1);
        Signaler(captions_propres::UndoNonEnregistre);
        return;
    }
    erreurSignalee = false;
    Disponibilite();
}

// Turns both flags on, then switches off the one whose end is reached. With 3 states and the
// current one at 3, undo goes to 2 with both on, then to 1 with undo off. A step past either end
// returns before any file is read.
void AnnulerRetablir(bool retablir) {
    D::ResultatFiltreEnAttente = vb::False;
    int32_t& c = D::EtatImageCourant;
    const int32_t d = D::DernierEtatImage;
    // c refers to the shared counter, which moves before the file is read, so the old position and
    // flags are kept to put back if the read fails.
    const int32_t avant = c;
    const vb::Bool16 annulerAvant = D::AnnulerImagePossible, retablirAvant = D::RetablirImagePossible;
    D::AnnulerImagePossible = vb::True;
    D::RetablirImagePossible = vb::True;
    if (retablir) {
        if (c >= d) {
            D::RetablirImagePossible = vb::False;
            if (d == 1) D::AnnulerImagePossible = vb::False;
            return;
        }
        ++c;
        if (c == d) D::RetablirImagePossible = vb::False;
    } else {
        if (c < 2) {
            D::AnnulerImagePossible = vb::False;
            if (d == 1) D::RetablirImagePossible = vb::False;
            return;
        }
        --c;
        if (c == 1) {
            D::AnnulerImagePossible = vb::False;
            if (d == 1) D::RetablirImagePossible = vb::False;
        }
    }
    busy_cursor::CurseurAttente();
    std::vector<uint8_t> lu;
    int32_t w = 0, h = 0;
    if (!TailleTravail(w, h) || !LireDump(undo_files::Chemin(D::DossierUndoImage, c), w, h, lu)) {
        // The working picture stays as it is.
        c = avant;
        D::AnnulerImagePossible = annulerAvant;
        D::RetablirImagePossible = retablirAvant;
        busy_cursor::CurseurFleche();
        Signaler(captions_propres::UndoIllisible);
        return;
    }
    // D::data must be replaced first, since RestaurerImageDepuisDump takes its pixels from there.
    D::data = std::move(lu);
    RestaurerImageDepuisDump();
    const int32_t s = D::SousModeOutil;
    if (s != RetoucheMotif) mod_PreparationFinir::SauverImageCourante();
    // Made after the replacement so that the reduced pictures come from the restored one.
    mod_PreparationFinir::CreerImagesReduites();
    // The filters and the blends start again from the picture undo gave back.
    const bool depuisPixels = s == RetoucheFiltre || s == RetoucheMasqueFusion;
    // Runs before the redraw, so the pixel copies already match the restored picture when it is
    // drawn.
    if (depuisPixels) mod_PreparationFinir::CopierPixels(true);
    if (ChangeLImage(s) || depuisPixels) mod_Tracer::RedessinerImage();
    busy_cursor::CurseurFleche();
}

void EffacerEtats() { undo_files::Vider(D::DossierUndoImage); }

void RestaurerImageDepuisDump() {
    // Relies on D::data matching the recorded size; when the array is too short the result is null
    // and the working picture is kept.
    const QImage image = ImagePixels(D::data, D::ImageLargeur, D::ImageHauteur);
    if (!image.isNull()) mod_PreparationFinir::RemplacerImageCourante(image);
}

} // namespace mod_UndoRedoImage
