// Shared set-up of the seam-carving tests: a picture object at index 1 in
// picture editing, sub-mode 11, its working picture shown one document unit a
// pixel at (0, 0), a small canvas, the data folders in a temporary home and
// scripted dialogs; everything the tests change is put back afterwards.
#ifndef TESTS_FILTERS_SEAMCARVING_FIXTURE_H
#define TESTS_FILTERS_SEAMCARVING_FIXTURE_H

#include "app/mod_InitialisationDestruction.h"
#include "brushes/state_brushes.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/ObjetDessin.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "filters/seamcarving/frm_SeamCarving.h"
#include "filters/seamcarving/mod_SeamCarving.h"
#include "filters/seamcarving/state_seamcarving.h"
#include "platform/dialogs.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "support/temp_home.h"
#include "ui/state_shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace seamcarving_test {

namespace D = mod_Declaration;

// A w x h picture whose pixels all differ: a grey ramp with ripples, so that
// seams have a cheapest path, and an alpha that changes along each row.
inline QImage Motif(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The value depends on x and y alone, so two calls with the same size give equal
            // pictures and a narrower one equals the left part of a wider one. At (3, 1): 111 + 11
            // + 3 x 13 = 161, plus 20 makes v = 181.
            const int v = (x * 37 + y * 11 + (x * y) % 7 * 13) % 200 + 20;
            // Alpha runs from 100 to 249, so no pixel is fully transparent or fully opaque, and a
            // run that drops or resets alpha is noticed.
            image.setPixel(x, y, qRgba(v, (v * 3 + y) % 230, (x * 9 + y * 5) % 230, 100 + (x * 7 + y) % 150));
        }
    return image;
}

// Runs the event loop until done() holds or the time is up; returns done().
template <class Condition>
bool WaitFor(Condition done, int milliseconds = 10000) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds returns without
    // processing events. The short sleep keeps the loop from spinning when no event is pending.
    while (!done() && clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    // Asks once more, so a condition met during the last round still counts. It is therefore
    // evaluated at least twice and must not change anything itself.
    return done();
}

inline QImage Transparente(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    // Needed because a new QImage is not initialised. Every pixel becomes zero in all four
    // channels, which lets tests compare whole mark pictures with this one.
    image.fill(Qt::transparent);
    return image;
}

// Overwrites colour and alpha without blending. QRect's bottom and right are inclusive, so
// QRect(8, 0, 7, 8) fills columns 8 to 14. The zone must lie inside the picture, as nothing clips
// it.
inline void Remplir(QImage& image, const QRect& zone, QRgb couleur) {
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x) image.setPixel(x, y, couleur);
}

// Compares red, green and blue and masks alpha out; a fully transparent pixel still matches if its
// colour channels do.
inline bool Contient(const QImage& image, QRgb couleur) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (couleur & 0xFFFFFF)) return true;
    return false;
}

// The tools work on global state in mod_Declaration, which outlives each test. SetUp gives it a
// known start and TearDown puts it back; a test that changes a further global has to have it reset
// here too, or the next test inherits it.
class SeamCarvingTest : public ::testing::Test {
protected:
    void SetUp() override {
        mod_InitialisationDestruction::CreerRessourcesGraphiques();
        mod_Tracer::RedimensionnerCanvas(QSize(120, 90));
        D::GraphicsCanvas.ResetTransform();
        D::GraphicsCanvas.ResetClip();
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        D::DossierDonnees = home_.dataHome();
        D::DossierUndoImage = home_.dataHome() + "/Quillobant/UndoRedoI";
        // The undo folder is created up front, inside the temporary home.
        QDir().mkpath(D::DossierUndoImage);
        D::ModeOutil = tool_modes::OutilRetouche;
        D::SousModeOutil = tool_modes::RetoucheSeamCarving;
        D::RetoucheActive = vb::True;
        D::ActionEnCours = false;
        // Makes the run happen inside the call to Redimensionner, so tests can check the result
        // right after Executer without waiting.
        D::SansThread = true;
        D::ArretFiltre.store(0);
        // Comes last because it builds the object's path and region, after the canvas, view and
        // tool mode are in place.
        Image(Motif(24, 8));
    }
    void TearDown() override {
        // The window is closed first, while pictures, objects and folders still exist: closing the
        // tool can re-fit the object and restart undo.
        if (frm_SeamCarving* f = frm_SeamCarving::Instance()) f->close();
        mod_SeamCarving::DefinirRelais({});
        D::Objets.clear();
        D::ObjetCourant = 0;
        D::curImage = D::curImageRoot = D::ImageMarques = D::ImageAvantSC = D::ImagePointe = QImage();
        D::data.clear();
        D::DataMarques.clear();
        D::CarteEnergie.clear();
        D::DataRoot.clear();
        D::AfficherMarques = D::ComparaisonSeamCarving = D::TraitCommence = D::SourisEnfoncee = vb::False;
        D::ImageTournee = D::MarquesSuppression = D::SauverMarques = vb::False;
        D::AfficherCoutures.store(false);
        D::CoefficientBordures = 2;
        D::DuretePinceau = 0;
        D::RetoucheActive = vb::False;
        D::ModeOutil = D::SousModeOutil = 0;
        D::ActionEnCours = D::SansThread = false;
        D::ArretFiltre.store(0);
        D::DossierDonnees.clear();
        D::DossierUndoImage.clear();
        D::ImagePositionX = D::ImagePositionY = 0;
        D::EchelleImageX = D::EchelleImageY = 1;
        D::MatriceInverse.reset();
        mod_Tracer::RedimensionnerCanvas(QSize());
    }

    // The working picture at one document unit a pixel, in a picture object
    // whose frame is the picture's rectangle.
    void Image(const QImage& image) {
        // Resets the picture and everything that describes its size together, since the run reads
        // them as separate globals. Anything set earlier, such as marks, scale or position, is
        // lost, so tests call this first. ImageAvantSC, Zoom and the view offsets are left alone.
        D::curImage = image;
        D::curImageRoot = image;
        D::ImageLargeur = image.width();
        D::ImageHauteur = image.height();
        D::EchelleImageX = D::EchelleImageY = 1;
        D::ImagePositionX = D::ImagePositionY = 0;
        D::ImageAffLargeur = image.width();
        D::ImageAffHauteur = image.height();
        // Targets equal to the picture's own size mean that nothing is asked for until a test sets
        // them.
        D::LargeurCible = D::LargeurAvantSC = image.width();
        D::HauteurCible = D::HauteurAvantSC = image.height();
        D::ImageMarques = Transparente(image.width(), image.height());
        // Must follow the sizes above, which ObjetPicture copies into the object.
        ObjetPicture(QRectF(0, 0, image.width(), image.height()), QTransform());
    }

    // The frame is given in the object's own coordinates and the matrix takes it to the document.
    // Frame points and nodes are stored already mapped, so a test that wants the original numbers
    // has to apply the inverse.
    static void ObjetPicture(const QRectF& cadre, const QTransform& matrice) {
        // Two entries, because the object under test sits at index 1; entry 0 is just a default
        // one.
        D::Objets.assign(2, ObjetDessin{});
        ObjetDessin& o = D::Objets[1];
        o.TypeObjet = 10;
        o.Rang = 1;
        o.Visible = o.Utilise = o.Ferme = vb::True;
        o.Matrice = std::make_shared<QTransform>(matrice);
        o.LargeurImage = D::ImageLargeur;
        o.HauteurImage = D::ImageHauteur;
        const QPointF a = matrice.map(cadre.topLeft()), b = matrice.map(cadre.bottomRight());
        o.PointsCadre[0] = PointF{float(a.x()), float(a.y())};
        o.PointsCadre[1] = PointF{float(b.x()), float(b.y())};
        o.Noeuds.assign(4, NoeudChemin{});
        const QPointF coins[4] = {cadre.topLeft(), cadre.topRight(), cadre.bottomRight(), cadre.bottomLeft()};
        // Each node holds one side as a cubic curve whose control points coincide with its ends,
        // which makes it a straight line. The modulo closes the outline: side 3 runs from the
        // bottom left corner back to corner 0.
        for (int i = 0; i < 4; ++i) {
            const QPointF a = matrice.map(coins[i]), b = matrice.map(coins[(i + 1) % 4]);
            o.Noeuds[size_t(i)].Points = {PointF{float(a.x()), float(a.y())}, PointF{float(a.x()), float(a.y())},
                                          PointF{float(b.x()), float(b.y())}, PointF{float(b.x()), float(b.y())}};
        }
        o.Noeuds[0].DebutFigure = vb::True;
        // Set before CreerRegion, which is given no index. The path is built from the nodes, so it
        // comes after them.
        D::ObjetCourant = 1;
        mod_CreerPathRegionBorder::CreerPath(1);
        mod_CreerPathRegionBorder::CreerRegion();
    }

    // The run as the dialog starts it, inline.
    static void Executer(int w, int h) {
        D::LargeurCible = w;
        D::HauteurCible = h;
        // Raised by the caller, as in the dialog; tests then check that the run lowers it. Nothing
        // else is reset, so a second call continues from the picture the first one left.
        D::ActionEnCours = true;
        mod_SeamCarving::Redimensionner();
    }

    // Both members are destroyed after TearDown has run, so the temporary home and the scripted
    // dialogs still serve while the window closes.
    TempHome home_;
    qb::DialogScript dialogs_;
};

} // namespace seamcarving_test

#endif
