// The started window with its welcome window dismissed, for the road tests of
// picture editing: a photo dropped on the page and opened in picture editing
// (or in its filter sub-mode), the pixels of a picture to compare, and a
// filter pass held on the worker.
#ifndef TESTS_SUPPORT_FILTER_ROAD_H
#define TESTS_SUPPORT_FILTER_ROAD_H

#include "core/MTConnector.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/tool_modes.h"
#include "filters/filter_tables.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filters.h"
#include "support/picture_fixtures.h"
#include "support/window_fixture.h"
#include "ui/frm_Accueil.h"
#include "ui/tool_switch.h"
#include "ui/worker_jobs.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <functional>
#include <cstring>
#include <vector>

// A worker job's pass (a filter's, 52, unless told) held on the worker until
// it is let go or asked to abort, started with its busy flag then lowered, as
// the ending of the job before it lowers it when a user event started it
// between that ending's two steps. `aLaFin` runs on the worker as the pass
// ends. However the case ends, the pass is let go and the job given back.
struct PasseRetenue {
    std::atomic<bool> commence{false}, fini{false}, libere{false};
    std::function<void()> aLaFin;
    const int32_t code;
    explicit PasseRetenue(int32_t travail = 52) : code(travail) {
        worker_jobs::DefinirProcedure(code, [this] {
            commence = true;
            const MTConnector* mtc = worker_jobs::Connecteur();
            while (!libere && !(mtc && mtc->AbortRequested())) QThread::msleep(1);
            if (aLaFin) aLaFin();
            fini = true;
        });
    }
    ~PasseRetenue() {
        libere = true;
        WaitFor([] { return !worker_jobs::TravailEnCours(); });
        worker_jobs::DefinirProcedure(code, {});
    }
    void Lancer() {
        ASSERT_TRUE(worker_jobs::Lancer(code));
        ASSERT_TRUE(WaitFor([this] { return commence.load(); }));
        mod_Declaration::ActionEnCours = false;
    }
};

class FilterRoadTest : public ReadyWindowTest {
protected:
    void TearDown() override {
        filter_tables::DefinirRemplisseur({});
        ReadyWindowTest::TearDown();
    }
    // The colour tables are given by a filler (every byte 7) instead of being
    // computed, and are not written: the data folder is a file.
    void RemplirTablesSansEcrire() {
        filter_tables::DefinirRemplisseur([](const filter_tables::FichierTable& f, void* table, int32_t*) {
            std::memset(table, 7, size_t(f.octets) / 4 * 4);
        });
        const QString donnees = home.dataHome() + "/Quillobant/Data";
        QDir(donnees).removeRecursively();
        ASSERT_TRUE(WriteTestFile(donnees, {}));
    }
    // Saves `photo` as `nom` in the test's home, drops it on the page and
    // opens the picture-editing tab on it.
    void OuvrirEnRetouche(const QImage& photo, const QString& nom) {
        const QString fichier = home.root() + "/" + nom;
        ASSERT_TRUE(photo.save(fichier));
        window->picDraw_OLEDragDrop(QStringList{fichier});
        ASSERT_GT(mod_Declaration::ObjetCourant, 0);
        auto* onglets = window->findChild<QTabBar*>(QStringLiteral("ribbonTabs"));
        ASSERT_NE(onglets, nullptr);
        QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(tool_switch::OngletRetouche).center());
        QCoreApplication::processEvents();
        ASSERT_EQ(mod_Declaration::ModeOutil, tool_modes::OutilRetouche);
    }
    // The same, then the filter sub-mode (3903).
    void OuvrirEnFiltre(const QImage& photo, const QString& nom) {
        OuvrirEnRetouche(photo, nom);
        Commande(3903);
    }
    // A colour pattern in the filter sub-mode with the brightness and
    // contrast filter chosen (40020), once its first pass has ended.
    void OuvrirEnLuminosite() {
        OuvrirEnFiltre(qbtest::MotifCouleurs(120, 80), "photo.png");
        if (::testing::Test::HasFatalFailure()) return;
        Commande(40020);
        ASSERT_EQ(mod_Declaration::FamilleFiltre, 0);
        ASSERT_EQ(mod_Declaration::FiltreCourant, 0);
        ASSERT_TRUE(WaitFor([&] { return !mod_Declaration::ActionEnCours && !window->TimerFiltre.isActive(); }));
        mod_Filtre::DefinirDonneesGamma();
    }
    // The same, then the plain brush of the brush sub-mode (3901, then 41020).
    void OuvrirAuPinceau(const QImage& photo, const QString& nom) {
        OuvrirEnRetouche(photo, nom);
        if (::testing::Test::HasFatalFailure()) return;
        Commande(3901);
        Commande(41020);
        ASSERT_EQ(mod_Declaration::SousModeOutil, tool_modes::RetouchePinceau);
    }
    // Ends picture editing through the selection tool (2000), which commits the edit.
    void TerminerParSelection() {
        qb::CommandBarControl* selection = window->CommandBars->FindControl(5, 2000);
        ASSERT_NE(selection, nullptr);
        selection->Execute();
        QCoreApplication::processEvents();
        ASSERT_EQ(mod_Declaration::ModeOutil, tool_modes::OutilSelection);
    }
    // Saves the document by Ctrl+S under `chemin`, then reopens it in place.
    void EnregistrerEtRouvrir(const QString& chemin) {
        script.answerFile(chemin);
        QTest::keyClick(window->picDraw, Qt::Key_S, Qt::ControlModifier);
        QCoreApplication::processEvents();
        ASSERT_TRUE(QFileInfo::exists(chemin));
        RouvrirSurPlace(chemin);
    }
    // The picture's bytes row by row (B, G, R, A), without the row padding.
    static std::vector<uint8_t> Octets(const QImage& image) {
        std::vector<uint8_t> p;
        for (int y = 0; y < image.height(); ++y)
            p.insert(p.end(), image.constScanLine(y), image.constScanLine(y) + image.width() * 4);
        return p;
    }
};

#endif
