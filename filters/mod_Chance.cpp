/*
 * Computes six automatic colour corrections for either a reduced preview or the full picture. A
 * histogram count feeds the stretch and, through the black and white points, the levels records;
 * the remixes depend on the CIELAB and gamma tables instead. Full-size runs share one template
 * that reloads the object's picture, lets a routine correct a working copy, then writes the file
 * and takes the snapshot. The picture buffers, tables and levels records are shared state in
 * mod_Declaration, so the tables must be prepared and, for a levels variant, its records set
 * before the pixels are computed.
 */
#include "filters/mod_Chance.h"

#include "core/state_resources.h"
#include "core/state_startup.h"
#include "canvas/state_view.h"
#include "document/busy_cursor.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedo.h"
#include "document/mod_UndoRedoImage.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "filters/filter_frame.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filter_tables.h"
#include "filters/state_filters.h"
#include "platform/image_io.h"
#include "tarnwick/tarnwick.h"

#include <cmath>

namespace mod_Chance {

namespace D = mod_Declaration;

namespace {

const uint8_t* Octets(const std::vector<uint8_t>& v) { return v.empty() ? nullptr : v.data(); }

// The gamma table is read as 101 rows of 256 entries, so row 50 is the middle one.
bool TablesLunettes() {
    return filter_frame::TablesLab() && D::TableCourbesGamma.size() >= 101 * 256;
}

// The full picture of the current object, corrected by routine and written
// to a new file of the object.
template <class Routine>
bool AppliquerPleineTaille(Routine routine) {
    // Raised for the whole run and lowered on success and failure alike.
    D::ActionEnCours = true;
    const busy_cursor::CurseurAttenteTemporaire attente;
    // Both pictures are emptied first, so the correction starts from the object's stored picture
    // and not from pixels already edited in memory.
    D::curImageRoot = QImage();
    mod_PreparationFinir::RemplacerImageCourante(QImage());
    bool ecrit = false;
    if (mod_PreparationFinir::ChargerImageTampon()) {
        const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
        // A zeroed selection of full size replaces one that may have been sized for another
        // picture; it also meets the size test made when only the selection is to be corrected.
        D::PixelSelected.assign(size_t(w) * 4 * size_t(h) + 1, 0);
        D::DataRoot = mod_UndoRedoImage::PixelsImage(D::curImageRoot);
        // The routine reads DataRoot and writes data; starting data as a copy keeps alpha, and any
        // pixel the routine leaves alone, at its source value.
        D::data = D::DataRoot;
        routine(w, h);
        const QImage corrigee = mod_UndoRedoImage::ImagePixels(D::data, w, h);
        const QImage precedente = D::curImage;
        mod_PreparationFinir::RemplacerImageCourante(corrigee);
        ecrit = !corrigee.isNull() && mod_PreparationFinir::EnregistrerImageObjet();
        // A failed write puts the loaded picture back, so the uncorrected pixels stay current.
        if (!ecrit) mod_PreparationFinir::RemplacerImageCourante(precedente);
    }
    if (ecrit) {
        mod_PreparationFinir::ReconstruireTexture();
        // Taken only after a successful write, so a failure adds no undo step.
        mod_UndoRedo::SauverEtat(true);
    }
    D::ActionEnCours = false;
    return ecrit;
}

} // namespace

Poids PoidsLunettes(int32_t variante) {
    switch (variante) {
    case 2: return {15, 15, 0};
    case 3: return {30, 0, 0};
    default: return {0, 0, 25};
    }
}

Histogrammes Compter(const std::vector<uint8_t>& pixels, int32_t w, int32_t h) {
    Histogrammes r;
    // A buffer too short for w x h gives all-zero counts and a peak of 0.
    if (w > 0 && h > 0 && pixels.size() >= size_t(w) * size_t(h) * 4)
        FA_GetDataHistoChance(pixels.data(), r.moyenne.data(), r.rouge.data(), r.vert.data(), r.bleu.data(), w, h,
                              &r.pic);
    return r;
}

Points AnalyserHistogramme(const Histogrammes& h) {
    // A peak of 1050 gives 19.95, floored to 19, so a level needs at least 20 pixels to count.
    const auto seuil = int32_t(std::floor(h.pic * 0.019));
    Points p;
    for (int32_t i = 246; i >= 128; --i) {
        if (h.moyenne[size_t(i)] <= seuil) continue;
        // The first level above the threshold ends the scan even when it is 246 itself; white then
        // stays 255, as the bright end is already in use. White can be 128 but black at most 127,
        // so black is always below white.
        if (i <= 245) p.blanc = i;
        break;
    }
    for (int32_t i = 5; i <= 128; ++i) {
        if (h.moyenne[size_t(i)] <= seuil) continue;
        if (i >= 6 && i <= 127) p.noir = i;
        break;
    }
    return p;
}

int32_t Milieu(Points p, int32_t variante) {
    // With a black point the middle is halfway: 20 and 220 give 120.
    if (p.noir != 0) return int32_t(std::floor((p.noir + p.blanc) / 2.0));
    const float e = variante == 5 ? 1.5f : 3.6f;
    // Without one, the middle falls faster than the white point. For white 200, variant 5 gives
    // 200 x 0.69 / 2, floored to 69, and variant 6, with the steeper exponent, gives 41.
    const float puissance = std::pow(float(p.blanc) / 256.0f, e);
    return int32_t(std::floor(float(p.blanc) * puissance / 2.0f));
}

int32_t DefinirNiveaux(Points p, int32_t variante) {
    const int32_t milieu = Milieu(p, variante);
    D::NiveauRGB = {p.noir, milieu, p.blanc, 0, 255};
    // The channel records go back to neutral so that earlier channel settings do not add to this
    // correction.
    D::NiveauRouge = D::NiveauVert = D::NiveauBleu = {0, 128, 255, 0, 255};
    return milieu;
}

void CalculerVariante(int32_t k, std::vector<uint8_t>& cible, const std::vector<uint8_t>& source,
                      const std::vector<uint8_t>& selection, int32_t w, int32_t h, const Histogrammes& histo) {
    const size_t octets = filter_frame::Octets(w, h);
    // Each early return leaves cible as it was, which shows as an uncorrected picture.
    if (w <= 0 || h <= 0 || cible.size() < octets || source.size() < octets) return;
    const int32_t seule = filter_frame::SelectionSeule();
    if (seule != 0 && selection.size() < octets) return;
    if (k == 1) {
        FA_Stretch(cible.data(), source.data(), histo.rouge.data(), histo.vert.data(), histo.bleu.data(),
                   Octets(selection), w, h, 50.0f, seule, 0, filter_frame::Progression());
    } else if (k <= 4) {
        if (!TablesLunettes()) return;
        const Poids p = PoidsLunettes(k);
        FA_GammaLab(cible.data(), source.data(), D::TableL.data(), D::TableA.data(), D::TableB.data(),
                    D::TableRouge.data(), D::TableVert.data(), D::TableBleu.data(), D::TableCourbesGamma.data(),
                    Octets(selection), w, h, p.rouge, p.vert, p.bleu, LigneGamma, seule, 0,
                    filter_frame::Progression());
    } else {
        // Variants 5 and 6 share this call and ignore histo; they differ only by the records
        // DefinirNiveaux last stored, so it must run before each of them.
        FA_Niveau(cible.data(), source.data(), D::TableGamma.data(), D::NiveauRGB.data(), D::NiveauRouge.data(),
                  D::NiveauVert.data(), D::NiveauBleu.data(), Octets(selection), w, h, seule);
    }
}

void PreparerTables() {
    mod_Filtre::PreparerTablesFiltre();
    mod_Filtre::CalculerTableGamma();
}

bool ChargerApercuChance() {
    const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!objet || objet->TypeObjet < object_kinds::GenreImage) return false;
    D::sImage = D::sImageRoot = QImage();
    const QImage image = qb::ReadPicture(objet->FichierImage);
    if (image.isNull()) {
        D::LargeurApercu = D::HauteurApercu = 0;
        return false;
    }
    // These keep the full picture's size; only LargeurApercu and HauteurApercu are reduced.
    D::ImageLargeur = image.width();
    D::ImageHauteur = image.height();
    const float f = mod_PreparationFinir::EchelleReduite(D::ImageLargeur, D::ImageHauteur, 0.8);
    D::LargeurApercu = int32_t(std::nearbyint(f * float(D::ImageLargeur)));
    D::HauteurApercu = int32_t(std::nearbyint(f * float(D::ImageHauteur)));
    D::sImageRoot = mod_PreparationFinir::Reechantillonner(image, D::LargeurApercu, D::HauteurApercu);
    return !D::sImageRoot.isNull();
}

bool AppliquerStretchChance() {
    return AppliquerPleineTaille([](int32_t w, int32_t h) {
        // Counts are taken again on the full picture, since those of the preview cover fewer
        // pixels.
        CalculerVariante(1, D::data, D::DataRoot, D::PixelSelected, w, h, Compter(D::DataRoot, w, h));
    });
}

bool AppliquerLunettesChance(float ligne, float rouge, float vert, float bleu) {
    return AppliquerPleineTaille([=](int32_t w, int32_t h) {
        if (!TablesLunettes()) return;
        // Called directly rather than through CalculerVariante, because the weights and gamma row
        // come from the caller instead of the variant's presets.
        FA_GammaLab(D::data.data(), D::DataRoot.data(), D::TableL.data(), D::TableA.data(), D::TableB.data(),
                    D::TableRouge.data(), D::TableVert.data(), D::TableBleu.data(), D::TableCourbesGamma.data(),
                    Octets(D::PixelSelected), w, h, rouge, vert, bleu, ligne, filter_frame::SelectionSeule(), 0,
                    filter_frame::Progression());
    });
}

bool AppliquerNiveauChance() {
    return AppliquerPleineTaille([](int32_t w, int32_t h) {
        // Passing 5 serves variant 6 as well, and the empty histogram is never read on this path.
        CalculerVariante(5, D::data, D::DataRoot, D::PixelSelected, w, h, {});
    });
}

} // namespace mod_Chance
