// A pixel edit for the morphology operations: the filter fixture's 16 x 12
// working picture, held by the picture object at index 1, drawn one document
// unit a pixel in its frame at (10, 20); a 64 x 48 canvas whose blank ground
// is white and whose cached view is red. Everything is put back afterwards.
#ifndef TESTS_FILTERS_MORPHOLOGY_FIXTURE_H
#define TESTS_FILTERS_MORPHOLOGY_FIXTURE_H

#include "filters/filter_jobs_fixture.h"

#include "canvas/state_canvas.h"
#include "document/state_editing.h"
#include "filters/morphology/mod_Morphologie.h"

#include <QProgressBar>

namespace morphology_fixture {

namespace D = mod_Declaration;

class Morphologie : public filter_jobs_fixture::TravauxFiltre {
protected:
    void SetUp() override {
        TravauxFiltre::SetUp();
        D::Objets.assign(2, ObjetDessin{});
        ObjetDessin& o = D::Objets[1];
        o.Gauche = 10, o.Haut = 20, o.Largeur = 16, o.Hauteur = 12;
        D::ObjetCourant = 1;
        D::Zoom = 1, D::DecalageX = 0, D::DecalageY = 0;
        D::ImagePositionX = 10, D::ImagePositionY = 20, D::ImageAffLargeur = 16, D::ImageAffHauteur = 12;
        D::EchelleImageX = 1, D::EchelleImageY = 1;
        D::GraphicsCanvas.Redimensionner(QSize(64, 48));
        D::CacheFondVide = QImage(64, 48, QImage::Format_RGB32);
        D::CacheFondVide.fill(0xFFFFFFFF);
        D::VueEnCache = QImage(64, 48, QImage::Format_RGB32);
        D::VueEnCache.fill(0xFFFF0000);
        D::Occupe = false;
        D::SeuilBas = 50, D::SeuilHaut = 200;
        D::SansHysteresis = false, D::Rayon2 = false;
        barre_->hide();
        QObject::connect(barre_.get(), &QProgressBar::valueChanged, [this](int v) { valeurs_.push_back(v); });
    }
    void TearDown() override {
        D::Objets.clear();
        D::ObjetCourant = 0;
        D::GraphicsCanvas.Liberer();
        D::CacheFondVide = QImage(), D::VueEnCache = QImage();
        D::DataCopie.clear(), D::DataNiveau.clear(), D::PixelSelected.clear();
        D::MatriceInverse.reset();
        D::Occupe = false;
        D::DernierPointX = 0, D::DernierPointY = 0;
        D::SourisX = 0, D::SourisY = 0;
        D::SeuilBas = 50, D::SeuilHaut = 200;
        D::SansHysteresis = false, D::Rayon2 = false;
        mod_Morphologie::Candidats.clear();
        TravauxFiltre::TearDown();
    }

    // The canvas pixel at (x, y).
    QRgb Canevas(int x, int y) const { return D::GraphicsCanvas.Tampon().pixel(x, y); }

    std::vector<int> valeurs_;
};

} // namespace morphology_fixture

#endif
