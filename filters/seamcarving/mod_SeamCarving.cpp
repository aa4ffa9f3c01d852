/*
 * Changes the working picture's width and height by removing or inserting seams. Redimensionner
 * announces the start, lets Passes choose the passes, and hands over the end. A pass carves the
 * width alone, so for the height the picture is turned a quarter turn, carved and turned back. The
 * steps share the mod_Declaration globals: PreparerPasse must refill data, DataMarques and
 * CarteEnergie at the current width before seams are sought, and the stop flag is polled between
 * seams.
 */
#include "filters/seamcarving/mod_SeamCarving.h"

#include "brushes/state_brushes.h"
#include "canvas/state_canvas.h"
#include "core/mod_Api.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_worker.h"
#include "document/mod_PreparationFinir.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "filters/seamcarving/mod_SeamCarvingSub.h"
#include "filters/seamcarving/state_seamcarving.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_shell.h"

#include <cstring>
#include <utility>

namespace D = mod_Declaration;

namespace mod_SeamCarving {

namespace {

Relais& RelaisCourant() {
    static Relais relais;
    return relais;
}

void Relayer(Etape etape, Issue issue) {
    if (RelaisCourant()) {
        RelaisCourant()(etape, issue);
        return;
    }
    if (etape == Etape::Debut)
        EtapeDebut();
    else
        TerminerRedimension(issue);
}

bool ArretDemande() { return D::ArretFiltre.load() == 1; }

// The product is done in 64 bits, as w * h can pass the range of int32_t. For 4 x 3 it gives 13,
// and the byte buffers take 13 * 4 - 3 = 49: 48 pixel bytes and a spare one.
size_t Elements(int32_t w, int32_t h) { return size_t(int64_t(w) * int64_t(h)) + 1; }

// Must follow each change of the pixel size: 300 pixels at a scale of 2 show as 150.
void TailleAffichee() {
    D::ImageAffLargeur = vb::CLng(D::ImageLargeur / double(D::EchelleImageX));
    D::ImageAffHauteur = vb::CLng(D::ImageHauteur / double(D::EchelleImageY));
}

// The pixel bytes of a picture at stride w x 4, with the spare byte.
std::vector<uint8_t> Octets(const QImage& image, int32_t w, int32_t h) {
    std::vector<uint8_t> octets(Elements(w, h) * 4 - 3, 0);
    if (image.isNull()) return octets;
    const QImage source = image.format() == QImage::Format_ARGB32 ? image : image.convertToFormat(QImage::Format_ARGB32);
    const int32_t lw = std::min(w, source.width()), lh = std::min(h, source.height());
    for (int32_t y = 0; y < lh; ++y)
        std::memcpy(octets.data() + size_t(y) * size_t(w) * 4, source.constScanLine(y), size_t(lw) * 4);
    return octets;
}

QImage Image(const std::vector<uint8_t>& octets, int32_t w, int32_t h) {
    QImage image(w, h, QImage::Format_ARGB32);
    if (image.isNull()) return image;
    for (int32_t y = 0; y < h; ++y)
        std::memcpy(image.scanLine(y), octets.data() + size_t(y) * size_t(w) * 4, size_t(w) * 4);
    return image;
}

// The marks at the working size: marks left narrower by an enlargement are
// stretched to the picture.
QImage MarquesALaTaille(int32_t w, int32_t h) {
    if (D::ImageMarques.isNull()) {
        QImage vide(w, h, QImage::Format_ARGB32);
        vide.fill(Qt::transparent);
        return vide;
    }
    if (D::ImageMarques.width() == w && D::ImageMarques.height() == h) return D::ImageMarques;
    return D::ImageMarques.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

// Exact quarter turns: counter-clockwise (x, y) -> (y, w - 1 - x), clockwise
// (x, y) -> (h - 1 - y, x).
QImage QuartDeTour(const QImage& source, bool gauche) {
    const int32_t w = source.width(), h = source.height();
    QImage tourne(h, w, QImage::Format_ARGB32);
    if (source.isNull() || tourne.isNull()) return tourne;
    for (int32_t y = 0; y < h; ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int32_t x = 0; x < w; ++x) {
            // In a 3 x 2 source, pixel (0, 1) goes to (1, 2) turned left and to (0, 0) turned
            // right.
            if (gauche)
                reinterpret_cast<QRgb*>(tourne.scanLine(w - 1 - x))[y] = ligne[x];
            else
                reinterpret_cast<QRgb*>(tourne.scanLine(x))[h - 1 - y] = ligne[x];
        }
    }
    return tourne;
}

// The pass's pixels: the picture into data, the marks into DataMarques, and
// the energy of the grey picture raised by green and lowered by red marks.
void PreparerPasse() {
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    D::data = Octets(D::curImage, w, h);
    D::DataMarques = Octets(MarquesALaTaille(w, h), w, h);
    D::CarteEnergie.assign(Elements(w, h), 0);
    // Grey is made in a copy, because data must keep its colours for the seam removal.
    std::vector<uint8_t> gris = D::data;
    SC_Gris(gris.data(), w, h);
    SC_EnergyMap(D::CarteEnergie.data(), gris.data(), D::DataMarques.data(), w, h);
}

// The narrowed rows back into the pictures (their last columns hold old pixels).
void ReprendrePixels() {
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    mod_PreparationFinir::RemplacerImageCourante(Image(D::data, w, h));
    D::ImageMarques = Image(D::DataMarques, w, h);
}

// Removes the k seams the marks call for. A target at least k narrower needs one removal;
// otherwise k seams go and the picture is widened again. With a width of 100 and k = 15, a target
// of 80 gives mode 1, while 90 gives mode 3: down to 85, then up to 90.
void PasseSuppression(int32_t k, int32_t dw) {
    if (dw < 0 && k <= -dw) {
        D::ModePasse = 1;
    } else {
        D::LargeurFinale = D::LargeurCible;
        D::LargeurCible = D::ImageLargeur - k;
        D::ModePasse = 3;
    }
    ExecuterPasse();
}

// The height is carved first when the marked region is wider, in proportion,
// than the picture.
bool HauteurDabord(int32_t nc, int32_t nr) {
    // A 200 x 100 picture gives r1 = 2; marks over 30 columns and 10 rows give r2 = 3, so 10 rows
    // are carved instead of 30 columns. nr cannot be 0 here, since a marked column implies a
    // marked row.
    const float r1 = float(D::ImageLargeur) / float(D::ImageHauteur);
    const float r2 = float(nc) / float(nr);
    return r2 > r1 || (r2 == r1 && r1 < 1);
}

// The passes of a run.
Issue Passes() {
    D::ImageTournee = vb::False;
    if (D::curImage.isNull() || D::ImageLargeur < 1 || D::ImageHauteur < 1) return Issue::Rien;
    const int32_t nc = mod_SeamCarvingSub::CompterColonnesMarquees();
    const int32_t nr = nc > 0 ? mod_SeamCarvingSub::CompterLignesMarquees() : 0;
    D::MarquesSuppression = nc > 0 ? vb::True : vb::False;
    int32_t dw = D::LargeurCible - D::ImageLargeur;
    int32_t dh = D::HauteurCible - D::ImageHauteur;
    if (nc > 0) {
        const bool hauteur = HauteurDabord(nc, nr);
        // Red over every column (row) of the carved side would leave no picture.
        if ((!hauteur && nc >= D::ImageLargeur) || (hauteur && nr >= D::ImageHauteur)) return Issue::Refusee;
        if (!hauteur) {
            PasseSuppression(nc, dw);
            if (D::HauteurCible == D::ImageHauteur) return Issue::Terminee;
        } else {
            TournerGauche();
            D::ImageTournee = vb::True;
            // After the turn LargeurCible and ImageLargeur hold the height's values, so the nr
            // rows are carved as columns.
            PasseSuppression(nr, D::LargeurCible - D::ImageLargeur);
            if (D::LargeurCible == D::ImageLargeur) return Issue::Terminee;
            D::ImageTournee = vb::False;
            dh = 0;
            dw = D::LargeurCible - D::ImageLargeur;
        }
        if (ArretDemande()) return Issue::Terminee;
    }
    if (dh != 0) {
        TournerGauche();
        D::ImageTournee = vb::True;
        dw = D::LargeurCible - D::ImageLargeur;
    }
    if (dw == 0) return nc > 0 ? Issue::Terminee : Issue::Rien;
    D::ModePasse = dw < 0 ? 1 : 2;
    ExecuterPasse();
    // The width may still be due after a turned pass. From 400 x 300 to 360 x 280, the turned pass
    // takes 300 to 280 and this one 400 to 360. ImageTournee is cleared first, or ExecuterPasse
    // would skip the crop and turn the picture again.
    if (!ArretDemande() && vb::IsTrue(D::ImageTournee)) {
        D::ImageTournee = vb::False;
        if (D::LargeurCible != D::ImageLargeur) {
            D::ModePasse = D::LargeurCible < D::ImageLargeur ? 1 : 2;
            ExecuterPasse();
        }
    }
    return Issue::Terminee;
}

} // namespace

// ---- Marks ----

void CreerMarques() {
    QImage marques(std::max(D::ImageLargeur, 1), std::max(D::ImageHauteur, 1), QImage::Format_ARGB32);
    marques.fill(Qt::transparent);
    D::ImageMarques = marques;
}

// Previous and current positions start equal, so the first PeindreMarques stamps at the pointer
// and draws no line from the last stroke.
void DebuterTrait() {
    D::AfficherMarques = vb::True;
    D::SourisPrecedenteX = vb::CLng(D::SourisX);
    D::SourisPrecedenteY = vb::CLng(D::SourisY);
    D::CompteurTrait = 0;
}

void TerminerTrait() { D::SourisEnfoncee = vb::False; }

// ---- The run ----

void DefinirRelais(Relais relais) { RelaisCourant() = std::move(relais); }

void Redimensionner() {
    Relayer(Etape::Debut, Issue::Rien);
    Relayer(Etape::Fin, Passes());
}

void ExecuterPasse() {
    PreparerPasse();
    switch (D::ModePasse) {
    case 1:
        RetirerCoutures();
        ReprendrePixels();
        // A turned picture is left uncropped here; TournerDroite cuts the spent columns off once
        // they are rows.
        if (!vb::IsTrue(D::ImageTournee)) RognerImages(D::LargeurCible, D::ImageHauteur);
        break;
    case 2: AjouterCoutures(); break;
    case 3:
        RetirerCoutures();
        ReprendrePixels();
        // A stop leaves with the picture uncropped, perhaps still turned, and LargeurCible at its
        // intermediate value; the end of the run goes back to the starting picture.
        if (ArretDemande()) return;
        mod_SeamCarvingSub::RognerImageEtMarques(D::LargeurCible);
        D::ImageLargeur = D::LargeurCible;
        D::LargeurCible = D::LargeurFinale;
        // The buffers still have the old width as stride, so they are rebuilt from the cropped
        // pictures before the widening.
        D::ModePasse = 2;
        PreparerPasse();
        AjouterCoutures();
        break;
    default: return;
    }
    TailleAffichee();
    if (vb::IsTrue(D::ImageTournee)) TournerDroite();
}

void RetirerCoutures() {
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    const int32_t n = w - D::LargeurCible;
    if (n < 1 || D::data.size() < Elements(w, h) * 4 - 3 || D::CarteEnergie.size() < Elements(w, h)) return;
    std::vector<int32_t> cumul(Elements(w, h), 0);
    const int32_t bande = vb::IsTrue(D::MarquesSuppression) ? 2 : 1;
    const float unite = 100.0f / float(n);
    const int32_t coef = D::CoefficientBordures;
    const auto retrait = D::AfficherCoutures.load() ? SC_SeamMapBackShow : SC_SeamMapBack;
    D::ValeurProgression.store(0);
    int32_t bas = 0, haut = 0;
    int32_t* energie = D::CarteEnergie.data();
    // The full map is built for the first seam and updated for the later ones. Rows keep the
    // stride w while the last column in use moves left: with w = 10 and a target of 7, it is 9, 8,
    // then 7.
    SC_SeamMap(cumul.data(), energie, &bas, &haut, coef, w, h, w - 1, h - 1);
    retrait(D::data.data(), D::DataMarques.data(), cumul.data(), energie, bas, &haut, w, h, w - 1, h - 1);
    for (int32_t i = 2; i <= n; ++i) {
        if (ArretDemande()) return;
        D::ValeurProgression.store(vb::CLng(double(unite) * i));
        SC_SeamMapUpDate(cumul.data(), energie, &bas, &haut, coef, w, h, w - i, h - 1, bande);
        retrait(D::data.data(), D::DataMarques.data(), cumul.data(), energie, bas, &haut, w, h, w - i, h - 1);
    }
}

void AjouterCoutures() {
    if (ArretDemande()) return;
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    const int32_t n = D::LargeurCible - w;
    if (n < 1 || D::CarteEnergie.size() < Elements(w, h)) return;
    std::vector<int32_t> cumul(Elements(w, h), 0);
    std::vector<int32_t> coutures(Elements(n, h), 0);
    const float unite = 100.0f / float(n);
    const int32_t coef = D::CoefficientBordures;
    D::ValeurProgression.store(0);
    int32_t bas = 0;
    int32_t* energie = D::CarteEnergie.data();
    // All n seams are found before one is inserted, since a search after each insertion would tend
    // to pick the same cheapest seam again. The picture is untouched until then, so a stop leaves
    // it as it was.
    SC_SeamMap(cumul.data(), energie, &bas, nullptr, coef, w, h, w - 1, h - 1);
    SC_ExpandBack(coutures.data(), n, cumul.data(), energie, bas, w, h, w - 1, h - 1, 0);
    for (int32_t i = 2; i <= n; ++i) {
        if (ArretDemande()) return;
        D::ValeurProgression.store(vb::CLng(double(unite) * i));
        // The previous seam's entry in row 0: for i = 2 that is entry 0, and SC_ExpandBack then
        // fills column 1.
        SC_ExpandUpDate(cumul.data(), energie, &bas, coutures[size_t(i - 2)], coef, w, h, w - i, h - 1);
        SC_ExpandBack(coutures.data(), n, cumul.data(), energie, bas, w, h, w - i, h - 1, i - 1);
    }
    InsererCoutures(coutures, n);
}

void InsererCoutures(const std::vector<int32_t>& coutures, int32_t n) {
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur, w2 = w + n;
    if (n < 1 || coutures.size() < Elements(n, h) - 1) return;
    std::vector<int32_t> insertions(Elements(w, h), 0);
    std::vector<uint8_t> large(Elements(w2, h) * 4 - 3, 0);
    const std::vector<uint8_t> source = D::data.size() >= Elements(w, h) * 4 - 3 ? D::data : Octets(D::curImage, w, h);
    // Each row goes to the left of its wider row, with n free pixels after it. With w = 100 and n
    // = 20, row 3 moves from byte 1200 to byte 1440.
    for (int32_t y = 0; y < h; ++y)
        std::memcpy(large.data() + size_t(y) * size_t(w2) * 4, source.data() + size_t(y) * size_t(w) * 4,
                    size_t(w) * 4);
    const auto peupler = D::AfficherCoutures.load() ? SC_PopulateSeam : SC_PopulateData;
    peupler(coutures.data(), n, insertions.data(), large.data(), w, h, w2);
    mod_PreparationFinir::RemplacerImageCourante(Image(large, w2, h));
    // The marks keep their old width; MarquesALaTaille stretches them at the next use.
    D::ImageLargeur = w2;
    TailleAffichee();
}

void RognerImages(int32_t w, int32_t h) {
    mod_PreparationFinir::RemplacerImageCourante(D::curImage.copy(0, 0, w, h));
    D::ImageMarques = D::ImageMarques.copy(0, 0, w, h);
    D::ImageLargeur = w;
    D::ImageHauteur = h;
    TailleAffichee();
}

// Swapping the targets with the sizes lets the width passes carve the height. The caller sets
// ImageTournee, without which ExecuterPasse does not turn back.
void TournerGauche() {
    const int32_t w0 = D::ImageLargeur, h0 = D::ImageHauteur;
    D::ImageMarques = QuartDeTour(MarquesALaTaille(w0, h0), true);
    mod_PreparationFinir::RemplacerImageCourante(QuartDeTour(D::curImage, true));
    std::swap(D::ImageLargeur, D::ImageHauteur);
    std::swap(D::LargeurCible, D::HauteurCible);
    std::swap(D::ImageAffLargeur, D::ImageAffHauteur);
}

void TournerDroite() {
    const int32_t w0 = D::ImageLargeur, h0 = D::ImageHauteur;
    // The wanted height, as the picture is still turned. Column x becomes row x, so a turned width
    // of 100 with a target of 80 keeps rows 0 to 79.
    const int32_t hauteur = D::LargeurCible;
    D::ImageMarques = QuartDeTour(MarquesALaTaille(w0, h0), false).copy(0, 0, h0, hauteur);
    mod_PreparationFinir::RemplacerImageCourante(QuartDeTour(D::curImage, false).copy(0, 0, h0, hauteur));
    D::ImageLargeur = h0;
    D::ImageHauteur = hauteur;
    D::LargeurCible = D::HauteurCible;
    D::HauteurCible = hauteur;
    TailleAffichee();
}

// With neither source at hand, the working picture stays as it is.
void RestaurerOrigine() {
    if (!D::ImageAvantSC.isNull()) {
        mod_PreparationFinir::RemplacerImageCourante(D::ImageAvantSC);
        D::ImageLargeur = D::ImageAvantSC.width();
        D::ImageHauteur = D::ImageAvantSC.height();
    } else if (mod_Api::ChargerPixels(D::DataRoot, CheminDataRoot(), D::ImageLargeur, D::ImageHauteur)) {
        mod_PreparationFinir::CopierImageTravail();
    }
    D::DataRoot.clear();
    TailleAffichee();
}

} // namespace mod_SeamCarving
