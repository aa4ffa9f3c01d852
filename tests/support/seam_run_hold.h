// A seam-carving run held at its start on the worker until it is told to
// stop (ArretFiltre set), or for `patience` milliseconds at most; it then
// notes what `aLaReprise` finds, which says whether what the run reads was
// still there when it went on. The hold replaces the window's relay, so the
// run's steps reach no ending; the window's closing ends the run.
#ifndef TESTS_SUPPORT_SEAM_RUN_HOLD_H
#define TESTS_SUPPORT_SEAM_RUN_HOLD_H

#include "core/MTConnector.h"
#include "core/state_worker.h"
#include "filters/seamcarving/mod_SeamCarving.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <functional>
#include <utility>

struct RunRetenu {
    std::atomic<bool> commence{false}, reprise{false};

    explicit RunRetenu(std::function<bool()> aLaReprise = [] { return true; }, int patience = 5000) {
        mod_SeamCarving::DefinirRelais(
            [this, aLaReprise = std::move(aLaReprise), patience](mod_SeamCarving::Etape etape, mod_SeamCarving::Issue) {
                if (etape != mod_SeamCarving::Etape::Debut) return;
                commence = true;
                QElapsedTimer attente;
                attente.start();
                while (mod_Declaration::ArretFiltre.load() == 0 && attente.elapsed() < patience) QThread::msleep(1);
                reprise = aLaReprise();
            });
    }
    // The relay reads this hold: no run may still be on a worker when it goes.
    ~RunRetenu() {
        while (MTConnector::AnyJobPending()) QThread::msleep(1);
        mod_SeamCarving::DefinirRelais({});
    }
    RunRetenu(const RunRetenu&) = delete;
    RunRetenu& operator=(const RunRetenu&) = delete;
};

#endif
