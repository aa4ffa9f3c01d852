// The mask and blend-layer state of a small picture, the per-user data
// folder in a temporary home, and the dialogs answered by script.
#ifndef TESTS_FILTERS_MASK_MASK_FIXTURE_H
#define TESTS_FILTERS_MASK_MASK_FIXTURE_H

#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "filters/mask/state_mask.h"
#include "filters/state_filters.h"
#include "platform/dialogs.h"
#include "support/temp_home.h"
#include "ui/state_shell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

namespace mask_fixture {

namespace D = mod_Declaration;

// One colour over a whole w x h picture.
inline QImage Unie(int32_t w, int32_t h, QRgb couleur) {
    // Rows of 32-bit pixels carry no padding, so the picture holds exactly w x h x 4 bytes. A qRgb
    // colour brings alpha 255, which makes the picture opaque.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(couleur);
    return image;
}

class MasqueTest : public ::testing::Test {
protected:
    // A derived fixture calls this first, then puts its own size over the 4 x 3 one. Only the
    // folder is made here, so a test that reads the mask file has to write it.
    void SetUp() override {
        D::DossierDonneesUtilisateur = home.configHome();
        QDir().mkpath(home.configHome() + "/Quillobant/DataMask");
        D::DemarrageTermine = true;
        Taille(4, 3);
    }
    // This state is global and outlives the fixture: a value left changed would leak into the next
    // test. Derived fixtures reset their own state first and call this last.
    void TearDown() override {
        D::DossierDonneesUtilisateur.clear();
        D::DemarrageTermine = false;
        // The painter goes before the picture it paints.
        D::curImageBlancheGraphics.reset();
        D::MaskImage = D::sMaskImage = D::curImage = D::sImage = D::FusionImage = D::curImageBlanche = QImage();
        D::MaskTexture = D::FusionTexture = QBrush();
        D::MaskMatrix = D::FusionMatrix = QTransform();
        D::MaskTextureRepetee = D::FusionTextureRepetee = false;
        D::TextureRepetee = vb::False;
        D::MasqueFondNoir = vb::True;
        D::MasqueVisible = D::TransformerMasque = D::ApercuRapide = D::MasqueDepuisDonnees = vb::False;
        D::MasqueEnCours = vb::False;
        D::NiveauFiltreMasque = 0;
        D::ModeRemplissage = 0;
        D::TypeMasque = 0;
        D::DataCopie.clear(), D::DataRoot.clear(), D::sDataCopie.clear(), D::sDataRoot.clear();
        // The loop runs over addresses so that the globals themselves are emptied, not copies of
        // them.
        for (QImage* vue : {&D::curImageRed, &D::curImageGreen, &D::curImageBlue, &D::curImageGrey}) *vue = QImage();
    }
    static void Taille(int32_t w, int32_t h) {
        D::ImageLargeur = w;
        D::ImageHauteur = h;
    }
    QString DataMask() const { return home.configHome() + "/Quillobant/DataMask/DataMask.dat"; }

    // googletest builds a new fixture object for each test, so the home exists before SetUp and
    // goes only after TearDown.
    TempHome home;
    qb::DialogScript script;
};

} // namespace mask_fixture

#endif
