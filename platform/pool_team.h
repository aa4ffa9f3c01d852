// A team of threads of Qt's global pool sharing out numbered pieces of work:
// each thread takes the next number until none is left. Only threads free at
// once are taken, so the caller never waits behind other work queued on the
// pool, and one thread is left to the pool for work the pieces may queue. A
// caller that is itself a pool thread works along in Terminer; one that is
// not does the work itself there only when no pool thread was free.
#ifndef PLATFORM_POOL_TEAM_H
#define PLATFORM_POOL_TEAM_H

#include <QSemaphore>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace qb {

class Equipe {
public:
    // Starts travail(0) to travail(nombre - 1) on the free pool threads.
    Equipe(int nombre, std::function<void(int)> travail);
    Equipe(const Equipe&) = delete;
    Equipe& operator=(const Equipe&) = delete;
    ~Equipe();

    // Returns once every piece has run, and rethrows what the first failing
    // piece threw; a failure stops the others from taking more work.
    void Terminer();

private:
    struct Partage {
        std::function<void(int)> travail;
        int nombre = 0;
        std::atomic<int> suivante{0};
        QSemaphore fini;
        std::mutex verrouErreur;
        std::exception_ptr erreur;
        void Boucle();
    };

    std::shared_ptr<Partage> partage_;
    bool dansLePool_ = false;
    int lancees_ = 0;
    bool termine_ = false;
};

// travail(0) to travail(nombre - 1) shared out by a team, returning when all have run.
void SurLePool(int nombre, const std::function<void(int)>& travail);

} // namespace qb

#endif
