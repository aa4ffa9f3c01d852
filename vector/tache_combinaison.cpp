/*
 * Runs a job on a pool thread or inside the constructor; one semaphore release marks a pooled
 * job's end for Attendre or the destructor.
 */
#include "vector/tache_combinaison.h"

#include <QThread>
#include <QThreadPool>
#include <utility>

namespace mod_Combine {

Tache::Tache(std::function<void()> travail) : travail_(std::move(travail)) {
    QThreadPool* pool = QThreadPool::globalInstance();
    // A pool thread blocked on a job queued in its own pool could deadlock, so there the job runs
    // inline.
    lance_ = pool && !pool->contains(QThread::currentThread()) &&
             pool->tryStart([this, fini = fini_] {
                 try {
                     travail_();
                 } catch (...) {
                     erreur_ = std::current_exception();
                 }
                 fini->release();
             });
    if (!lance_) travail_();
}

Tache::~Tache() {
    if (lance_) fini_->acquire();
}

void Tache::Attendre() {
    if (!lance_) return;
    // Cleared first because the job releases only once: a second acquire in the destructor would
    // never return.
    lance_ = false;
    fini_->acquire();
    if (erreur_) std::rethrow_exception(erreur_);
}

} // namespace mod_Combine
