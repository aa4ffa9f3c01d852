/*
 * Runs numbered pieces on idle threads of the global pool, one shared atomic counter handing out
 * the numbers. The constructor starts the helpers and returns; Terminer then waits for them and
 * rethrows the first error. The destructor waits as well, so what travail refers to need only
 * outlive the Equipe.
 */
#include "platform/pool_team.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <utility>

namespace qb {

Equipe::Equipe(int nombre, std::function<void(int)> travail) : partage_(std::make_shared<Partage>()) {
    partage_->travail = std::move(travail);
    partage_->nombre = std::max(0, nombre);
    QThreadPool* pool = QThreadPool::globalInstance();
    dansLePool_ = !pool || pool->contains(QThread::currentThread());
    // With 8 threads allowed and 3 active, 8 - 3 - 1 leaves 4 to take.
    const int libres =
        pool ? std::min(QThread::idealThreadCount(), pool->maxThreadCount()) - pool->activeThreadCount() - 1 : 0;
    const int aides = std::min(partage_->nombre - (dansLePool_ ? 1 : 0), libres);
    for (int k = 0; pool && k < aides; ++k) {
        // The runnable owns the shared part: it may still be releasing the
        // semaphore when the caller, woken, has left.
        if (!pool->tryStart([partage = partage_] {
                partage->Boucle();
                partage->fini.release();
            }))
            break;
        ++lancees_;
    }
}

Equipe::~Equipe() {
    try {
        Terminer();
    } catch (...) {
        // Only when leaving by another error: that one goes on.
    }
}

void Equipe::Terminer() {
    if (termine_) return;
    // Set first, so that the destructor's own call does nothing after a rethrow.
    termine_ = true;
    if (dansLePool_ || lancees_ == 0) partage_->Boucle();
    partage_->fini.acquire(lancees_);
    if (partage_->erreur) std::rethrow_exception(std::exchange(partage_->erreur, nullptr));
}

void Equipe::Partage::Boucle() {
    for (int k = suivante.fetch_add(1); k < nombre; k = suivante.fetch_add(1)) {
        try {
            travail(k);
        } catch (...) {
            std::lock_guard garde(verrouErreur);
            if (!erreur) erreur = std::current_exception();
            // Later fetch_add calls then give at least nombre, while pieces already running
            // finish.
            suivante.store(nombre);
        }
    }
}

void SurLePool(int nombre, const std::function<void(int)>& travail) {
    if (nombre > 0) Equipe(nombre, travail).Terminer();
}

} // namespace qb
