// A job of a combination on a thread of Qt's pool, or run at once when no
// thread is free. The working regions and the walks' point tests of the two
// shapes are built side by side: each job reads and writes only the paths of
// its own shape.
#ifndef VECTOR_TACHE_COMBINAISON_H
#define VECTOR_TACHE_COMBINAISON_H

#include <QSemaphore>
#include <exception>
#include <functional>
#include <memory>

namespace mod_Combine {

class Tache {
public:
    explicit Tache(std::function<void()> travail);
    ~Tache();
    Tache(const Tache&) = delete;
    Tache& operator=(const Tache&) = delete;

    // Waits for the job and passes on what it threw.
    void Attendre();

private:
    std::function<void()> travail_;
    // The pool thread keeps the semaphore alive until it has let go of it.
    std::shared_ptr<QSemaphore> fini_ = std::make_shared<QSemaphore>();
    std::exception_ptr erreur_;
    bool lance_ = false;
};

} // namespace mod_Combine

#endif
