/*
 * Builds the brush that paints a picture object, from a file, from the picture being edited or
 * from an image in memory. The pixels are resampled to a display size unless full size is asked
 * for, given the object's transparency gradient if it has one, passed through its colour matrix
 * when adjustments are active, and stored in the object as a shared QBrush. The old brush is
 * dropped before anything can fail, so an object whose picture cannot be loaded ends with none
 * instead of a stale one. Source and working sizes are passed on through mod_Declaration, so the
 * order in which they are written matters.
 */
#include "vector/mod_Texture.h"

#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_PreparationFinir.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "filters/mod_GradientImage.h"
#include "io/mod_OuverturePhotoRetouche.h"
#include "platform/image_io.h"
#include "platform/vb_numbers.h"
#include "ui/state_shell.h"

#include <QBrush>
#include <QImage>
#include <algorithm>
#include <cmath>

using namespace tool_modes;

namespace mod_Texture {

namespace {

namespace D = mod_Declaration;

ObjetDessin* Objet(int32_t index) { return page_objects::ObjetDeLaPage(index); }

// The gradient calls take no picture: they work on D::sImage, so the caller puts the pixels there
// first and takes the result from there. A mode other than 1 or 2 changes nothing.
void AppliquerGradient(const ObjetDessin& objet) {
    if (objet.ModeTransparence == 1) mod_GradientImage::AppliquerGradientLineaire(true);
    else if (objet.ModeTransparence == 2) mod_GradientImage::AppliquerGradientRadial(true);
}

// The display copy of a picture at the display size; stores the factor.
QImage CopieAffichage(ObjetDessin& objet, const QImage& picture, int32_t& largeur, int32_t& hauteur) {
    const float f = FacteurAffichage(picture.width(), picture.height());
    // The factor is stored uncapped although the copy is never enlarged by it: at 2.5 a 100 x 80
    // picture keeps 2.5 here and a copy of 100 x 80.
    objet.FacteurAffichage = f;
    const QSize taille = TailleAffichage(picture.width(), picture.height(), f);
    largeur = taille.width();
    hauteur = taille.height();
    return mod_PreparationFinir::Reechantillonner(picture, largeur, hauteur);
}

// The source comes by value, so recolouring detaches it and the caller's picture, D::sImage for
// instance, keeps its own colours.
void Brosse(ObjetDessin& objet, QImage source) {
    if (source.isNull()) return;
    if (vb::IsTrue(objet.AjustementsActifs)) AppliquerMatriceCouleurs(source, MatriceCouleurs(objet));
    objet.Brosse = std::make_shared<QBrush>(source);
}

} // namespace

float FacteurAffichage(int32_t w, int32_t h) {
    // Squaring in double avoids int32 overflow: 50000 x 50000 is already 2.5 thousand million.
    const double diagonale = std::sqrt(double(w) * w + double(h) * h);
    if (diagonale <= 0) return 0;
    return float(double(D::DiagonaleAffichage) / diagonale * (0.7 + 0.3 * D::ResolutionAffichage));
}

QSize TailleAffichage(int32_t w, int32_t h, float facteur) {
    const double f = std::min(double(facteur), 1.0);
    const double plus = facteur > 10 ? 1 : 0;
    // Neither side may reach zero: 3000 x 2 at factor 0.1 gives 300 x 1. At factor 12, a 20 x 10
    // picture gives 21 x 11.
    return {std::max(1, vb::CLng(f * w + plus)), std::max(1, vb::CLng(f * h + plus))};
}

Matrice5x5 MatriceCouleurs(const ObjetDessin& objet) {
    const float a = objet.Opacite / 255.0f, c = objet.Contraste / 255.0f, s = objet.Saturation / 255.0f;
    float b = objet.Brillance / 255.0f;
    // A zero brightness becomes 0.001, which is 0.255 of a byte step and is rounded away, so
    // neutral settings still leave each byte as it was.
    if (b == 0) b = 0.001f;
    Matrice5x5 K{}, S{};
    K[0][0] = K[1][1] = K[2][2] = c;
    K[3][3] = a;
    K[4][0] = b + objet.AjustementRouge / 255.0f;
    K[4][1] = b + objet.AjustementVert / 255.0f;
    K[4][2] = b + objet.AjustementBleu / 255.0f;
    K[4][4] = 1;
    // The three weights add up to 1, so a grey pixel stays grey at any saturation. With s = 0 the
    // result is the weighted grey; with s = 0.5 red keeps 0.6543 of itself and receives 0.3047 of
    // green.
    const float poids[3] = {0.3086f, 0.6094f, 0.082f};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) S[i][j] = (1 - s) * poids[i] + (i == j ? s : 0.0f);
    S[3][3] = S[4][4] = 1;
    Matrice5x5 m{};
    // Pixels are row vectors, so S x K mixes the saturation first, then applies contrast and
    // offsets. The last row of S is the identity, hence the offsets are not altered by saturation.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            for (int k = 0; k < 5; ++k) m[i][j] += S[i][k] * K[k][j];
    return m;
}

void AppliquerMatriceCouleurs(QImage& image, const Matrice5x5& m) {
    // ARGB32 is not premultiplied, so colours can be scaled without regard to alpha, and the loop
    // below can count on four bytes per pixel.
    if (image.format() != QImage::Format_ARGB32) image = image.convertToFormat(QImage::Format_ARGB32);
    // Each product (byte / 255) x m[i][j] depends on one byte: a table of
    // them gives the very same sums, in the same order, at a quarter of the
    // work (a slider drag runs this pass on every move).
    static thread_local std::array<std::array<std::array<float, 256>, 4>, 4> produits;
    // The tables are refilled for the matrix of this call, and each thread has its own set. The
    // constant row m[4] stays outside them and is added once per result.
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < 4; ++j)
            for (int b = 0; b < 256; ++b) produits[i][j][size_t(b)] = (float(b) / 255.0f) * m[i][j];
    // Round half away from zero into 0..255, as std::lround then a clamp
    // would (the fraction of a float below 2^23 is exact).
    const auto octet = [](float v) -> uint8_t {
        const float s = v * 255.0f;
        // Written as a negation so that NaN also gives 0 and never reaches the conversion to int.
        if (!(s > 0.0f)) return 0;
        if (s >= 255.0f) return 255;
        int q = int(s);
        if (s - float(q) >= 0.5f) ++q;
        return uint8_t(q);
    };
    for (int y = 0; y < image.height(); ++y) {
        uint8_t* p = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, p += 4) {
            // All four bytes are read before one is written, because each result depends on all of
            // them. Memory order is blue, green, red, alpha, while the matrix counts from red.
            const size_t r = p[2], g = p[1], bl = p[0], a = p[3];
            float s[4];
            for (size_t j = 0; j < 4; ++j)
                s[j] = produits[0][j][r] + produits[1][j][g] + produits[2][j][bl] + produits[3][j][a] + m[4][j];
            p[2] = octet(s[0]);
            p[1] = octet(s[1]);
            p[0] = octet(s[2]);
            p[3] = octet(s[3]);
        }
    }
}

bool SauverVignettePNG(QString& fichier, QImage& image, float largeur, float hauteur, bool sansFichier) {
    const QImage reduite = mod_PreparationFinir::Reechantillonner(image, vb::CLng(largeur), vb::CLng(hauteur));
    // Testing before the assignment leaves the caller's image intact when the resampling gives
    // nothing.
    if (reduite.isNull()) return false;
    image = reduite;
    if (sansFichier) return true;
    // A new numbered temporary picture, the object's working copy from now
    // on: the file named may be the user's own.
    const QString nom = mod_OuverturePhotoRetouche::StockerPng(image);
    if (nom.isEmpty()) return false;
    fichier = nom;
    return true;
}

void CreerTextureObjet(int32_t index, const QString& path, bool pleineTaille, bool reduire) {
    ObjetDessin* objet = Objet(index);
    if (!objet) return;
    objet->Brosse.reset();
    // While a picture is being edited, the path and both flags are ignored and the published sizes
    // stay as they are. The gradient comes from the current object, which may differ from the one
    // that receives the brush.
    if (!D::sImage.isNull()) {
        const ObjetDessin* courant = Objet(D::ObjetCourant);
        if (courant && !vb::IsTrue(D::ReglageEnCours)) AppliquerGradient(*courant);
        Brosse(*objet, D::sImage);
        return;
    }
    QImage picture = qb::ReadPicture(path);
    int32_t w = picture.width(), h = picture.height();
    if (reduire && !picture.isNull()) {
        const QSize limite = mod_OuverturePhotoRetouche::TailleDansBudget(
            w, h, mod_OuverturePhotoRetouche::BudgetPixels(D::TailleMaxImage));
        QString fichier = path;
        // A limit equal to the picture's own size means it already fits, and no temporary picture
        // is written.
        if (limite != QSize(w, h) && SauverVignettePNG(fichier, picture, limite.width(), limite.height(), false)) {
            objet->FichierImage = fichier;
            w = picture.width();
            h = picture.height();
        }
    }
    // Stored before the null test, so an unreadable file publishes 0 x 0, and before
    // CopieAffichage replaces w and h with the display size.
    D::LargeurImageSource = w;
    D::HauteurImageSource = h;
    if (picture.isNull()) return;
    QImage copie;
    if (pleineTaille) {
        D::ImageLargeur = w;
        D::ImageHauteur = h;
        copie = picture.convertToFormat(QImage::Format_ARGB32);
    } else {
        copie = CopieAffichage(*objet, picture, w, h);
        if (!(D::ModeOutil == OutilRetouche && vb::IsTrue(D::RetoucheActive))) {
            D::ImageLargeur = w;
            D::ImageHauteur = h;
        }
    }
    if (objet->ModeTransparence == 1 || objet->ModeTransparence == 2) {
        // Two deep copies, so that writing to the pixels of sImage leaves sImageRoot untouched.
        D::sImage = copie.copy();
        D::sImageRoot = copie.copy();
        AppliquerGradient(*objet);
        copie = D::sImage;
    }
    Brosse(*objet, copie);
}

// On entry largeur and hauteur are the size to record as the source; the display size is computed
// from the picture's own dimensions. An early return leaves both unchanged.
void CreerTextureMotif(int32_t index, const QImage& picture, int32_t& largeur, int32_t& hauteur) {
    ObjetDessin* objet = Objet(index);
    if (!objet) return;
    objet->Brosse.reset();
    D::LargeurImageSource = largeur;
    D::HauteurImageSource = hauteur;
    if ((largeur == 0 && hauteur == 0) || picture.isNull()) return;
    const QImage copie = CopieAffichage(*objet, picture, largeur, hauteur);
    if (D::ModeOutil != OutilRetouche) {
        D::ImageLargeur = largeur;
        D::ImageHauteur = hauteur;
    }
    // Unlike CreerTextureObjet, this path applies neither gradient nor colour matrix.
    if (!copie.isNull()) objet->Brosse = std::make_shared<QBrush>(copie);
}

} // namespace mod_Texture
