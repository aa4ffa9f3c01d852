// A small working picture for the filter passes, the main window's services
// the passes' endings reach put to fakes that record them, and the journal of
// services not built.
#ifndef TESTS_FILTERS_FILTER_JOBS_FIXTURE_H
#define TESTS_FILTERS_FILTER_JOBS_FIXTURE_H

#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "filters/state_filters.h"
#include "platform/not_built.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "document/mod_UndoRedoImage.h"

#include <gtest/gtest.h>

#include <QProgressBar>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace filter_jobs_fixture {

namespace D = mod_Declaration;

// Gives the filter tests a known picture, global state put to known values, and window services
// that write down what a pass asks for. SetUp must run before a pass is called, and a derived
// fixture adds its own services after it. A test then calls a routine and compares Pixels(), the
// working picture, with Intacts(), the pixels it started from. Since D is global, TearDown puts
// back the fields that would leak into the next test.
inline std::vector<uint8_t> Motif(int32_t w, int32_t h, int graine) {
    // One byte longer than the pixels; it stays 0, and Intacts() cuts it off.
    std::vector<uint8_t> p(size_t(w) * size_t(h) * 4 + 1, 0);
    // With seed 1 the first pixel is 11, 48, 85, 255: the fourth byte of a pixel is an opaque
    // alpha. The modulus keeps colour bytes at 250 or less.
    for (size_t i = 0; i + 1 < p.size(); ++i) p[i] = (i % 4 == 3) ? 255 : uint8_t((i * 37 + size_t(graine) * 11) % 251);
    return p;
}

// The edit as the filter preparation leaves it: a 16 x 12 working picture,
// its untouched pixels and picture, no reduced copy, no window.
class TravauxFiltre : public ::testing::Test {
protected:
    void SetUp() override {
        // Makes worker routes run inside the call, so a test can check the result on the next
        // line.
        D::SansThread = true;
        D::ActionEnCours = false;
        D::ApercuRapide = vb::False;
        D::ReglageEnCours = vb::False;
        D::RestreindreSelection = vb::False;
        D::FiltreApplique = D::ResultatFiltreEnAttente = vb::False;
        D::ArretFiltre = 0;
        D::ImageLargeur = 16, D::ImageHauteur = 12;
        D::DataRoot = Motif(16, 12, 1);
        D::curImage = mod_UndoRedoImage::ImagePixels(D::DataRoot, 16, 12);
        // A deep copy, so that a pass writing into curImage cannot change the untouched picture.
        D::curImageRoot = D::curImage.copy();
        commandes_.clear(), timers_.clear(), nonConstruits_.clear();
        annulations_ = timersFiltre_ = 0;
        barre_ = std::make_unique<QProgressBar>();
        barre_->reset();
        ServicesFenetre& s = main_window::Services();
        // Starts from an empty structure, so no service set by an earlier test remains.
        s = ServicesFenetre{};
        s.BarreProgression = [this] { return barre_.get(); };
        s.ActiverCommande = [this](int32_t id, bool actif) { commandes_.emplace_back(id, actif); };
        s.ActiverTimerProgression = [this](bool actif) { timers_.push_back(actif); };
        s.DemarrerTimerSaveDataImage = [this] { ++annulations_; };
        s.DemarrerTimerFiltre = [this] { ++timersFiltre_; };
        qb::SetNotBuiltJournal(&nonConstruits_);
    }
    void TearDown() override {
        // The journal and the services point into this fixture and must be detached before it is
        // destroyed.
        qb::SetNotBuiltJournal(nullptr);
        main_window::Services() = ServicesFenetre{};
        D::SansThread = false;
        D::ActionEnCours = false;
        D::curImage = QImage(), D::curImageRoot = QImage();
        D::DataRoot.clear(), D::data.clear(), D::DataSource.clear();
        D::FamilleFiltre = 0, D::FiltreCourant = 0, D::FiltreFlou = 0, D::FiltreMorphologie = 0, D::FiltreEffet = 0;
        D::NiveauFlou = 0;
        D::Brillance = 0;
        D::ArretFiltre = 0;
    }

    std::vector<uint8_t> Pixels() const {
        std::vector<uint8_t> p;
        // Goes row by row and takes width x 4 bytes of each, so padding at the end of a scan line
        // would not enter the comparison.
        for (int32_t y = 0; y < D::curImage.height(); ++y)
            p.insert(p.end(), D::curImage.constScanLine(y), D::curImage.constScanLine(y) + D::curImage.width() * 4);
        return p;
    }
    // Read from DataRoot at the time of the call, so a test that replaces DataRoot also changes
    // this reference. DataRoot must not be empty.
    std::vector<uint8_t> Intacts() const { return {D::DataRoot.begin(), D::DataRoot.end() - 1}; }

    std::unique_ptr<QProgressBar> barre_;
    // Kept in call order, with repeats, so tests can check which state a command ended in.
    std::vector<std::pair<int32_t, bool>> commandes_;
    std::vector<bool> timers_;
    // Counts the requests for the undo snapshot's timer, not snapshots written.
    int annulations_ = 0;
    int timersFiltre_ = 0;
    std::vector<std::string> nonConstruits_;
};

} // namespace filter_jobs_fixture

#endif
