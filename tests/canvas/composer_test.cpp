// Compositions run on a pool thread while their caller holds the canvas lock,
// and a clip counts as a plain rectangle only when it is one.
#include "canvas/CanvasGraphics.h"
#include "canvas/state_canvas.h"
#include "canvas_fixture.h"

#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace D = mod_Declaration;
using namespace std::chrono_literals;

namespace {

// Far longer than any of these compositions takes, even under the sanitizers.
constexpr auto kLimite = 30s;

// A thread stuck past the limit waits on a lock that nothing will release;
// the canvas and the pool it holds cannot be torn down, so the run stops here.
void Abandonner(const char* quoi) {
    ADD_FAILURE() << quoi << " did not finish within " << kLimite.count() << " s: deadlock";
    std::fflush(stdout);
    std::_Exit(EXIT_FAILURE);
}

void AttendreFin(std::future<void>& fin, const char* quoi) {
    if (fin.wait_for(kLimite) != std::future_status::ready) Abandonner(quoi);
    fin.get(); // an exception of the body fails the test here
}

// A one-shot signal between threads, waited for with a bound.
class Signal {
public:
    void Donner() {
        {
            std::lock_guard verrou(mutex_);
            donne_ = true;
        }
        condition_.notify_all();
    }
    bool Attendre(std::chrono::milliseconds limite = kLimite) {
        std::unique_lock verrou(mutex_);
        return condition_.wait_for(verrou, limite, [this] { return donne_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable condition_;
    bool donne_ = false;
};

// A body run on a thread of its own (not a pool thread), joined with a bound.
class Tache {
public:
    explicit Tache(std::function<void()> corps) {
        std::packaged_task<void()> tache(std::move(corps));
        fin_ = tache.get_future();
        fil_ = std::thread(std::move(tache));
    }
    ~Tache() {
        if (fil_.joinable()) Terminer("a thread of the test");
    }
    Tache(const Tache&) = delete;
    Tache& operator=(const Tache&) = delete;

    bool Finie() const { return fin_.wait_for(0s) == std::future_status::ready; }
    void Terminer(const char* quoi) {
        if (fin_.wait_for(kLimite) != std::future_status::ready) Abandonner(quoi);
        fil_.join();
        fin_.get();
    }

private:
    std::future<void> fin_;
    std::thread fil_;
};

void TermineAvant(std::function<void()> corps, const char* quoi) { Tache(std::move(corps)).Terminer(quoi); }

// Runs the body as a task of Qt's global pool and waits for it with a bound.
void SurLePool(std::function<void()> corps, const char* quoi) {
    auto tache = std::make_shared<std::packaged_task<void()>>(std::move(corps));
    std::future<void> fin = tache->get_future();
    QThreadPool::globalInstance()->start([tache] { (*tache)(); });
    AttendreFin(fin, quoi);
}

// Colours as #aarrggbb, so that a failure shows them.
std::string Nom(const QColor& couleur) { return couleur.name(QColor::HexArgb).toStdString(); }

bool SurUnFilDuPool() { return QThreadPool::globalInstance()->contains(QThread::currentThread()); }

// Lowers the global pool's size for a test and puts it back afterwards.
class TaillePool {
public:
    explicit TaillePool(int taille) : avant_(QThreadPool::globalInstance()->maxThreadCount()) {
        QThreadPool::globalInstance()->setMaxThreadCount(taille);
    }
    ~TaillePool() { QThreadPool::globalInstance()->setMaxThreadCount(avant_); }
    TaillePool(const TaillePool&) = delete;
    TaillePool& operator=(const TaillePool&) = delete;

private:
    int avant_;
};

class ComposerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tasks of an earlier test may still be finishing: every test starts with a free pool.
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(static_cast<int>(kLimite / 1ms)));
        g.Redimensionner(QSize(100, 100));
        g.Clear(Qt::white);
    }
    std::string Pixel(int x, int y) { return Nom(QColor(g.Tampon().pixel(x, y))); }
    // Whether another thread could take the lock right now.
    bool VerrouLibre() {
        bool libre = false;
        TermineAvant(
            [&] {
                std::unique_lock essai(g.Verrou(), std::try_to_lock);
                libre = essai.owns_lock();
            },
            "trying the lock");
        return libre;
    }
    CanvasGraphics g;
};

} // namespace

TEST_F(ComposerTest, ReturnsOnlyOnceTheDrawingHasFinishedAndLeavesItInTheBuffer) {
    Signal commence, suite;
    bool surLePool = false;
    Tache composition([&] {
        g.Composer([&] {
            surLePool = SurUnFilDuPool();
            commence.Donner();
            EXPECT_TRUE(suite.Attendre());
            g.FillRectangle(QBrush(Qt::red), QRectF(10, 10, 20, 20));
        });
    });
    ASSERT_TRUE(commence.Attendre());
    EXPECT_FALSE(composition.Finie()); // the drawing is held back: Composer must still wait
    suite.Donner();
    composition.Terminer("Composer");
    EXPECT_TRUE(surLePool);
    EXPECT_EQ(Pixel(15, 15), Nom(Qt::red));
    EXPECT_EQ(Pixel(50, 50), Nom(Qt::white));
    EXPECT_TRUE(VerrouLibre());
}

TEST_F(ComposerTest, LockingAndComposingAgainInsideTheDrawingDoNotWait) {
    bool interieurDessine = false;
    TermineAvant(
        [&] {
            g.Composer([&] {
                auto verrou = g.Verrouiller();
                auto encore = g.Verrouiller();
                g.Composer([&] {
                    auto interieur = g.Verrouiller();
                    g.FillRectangle(QBrush(Qt::blue), QRectF(0, 0, 10, 10));
                    interieurDessine = true;
                });
                g.FillRectangle(QBrush(Qt::red), QRectF(50, 50, 10, 10));
            });
        },
        "a nested composition");
    EXPECT_TRUE(interieurDessine);
    EXPECT_EQ(Pixel(5, 5), Nom(Qt::blue));
    EXPECT_EQ(Pixel(55, 55), Nom(Qt::red));
    EXPECT_TRUE(VerrouLibre());
}

TEST_F(ComposerTest, AnExceptionOfTheDrawingReachesTheCallerAndFreesTheLock) {
    struct Cas {
        const char* nom;
        bool imbrique; // thrown by a composition nested in the drawing
    };
    const Cas cas[] = {{"drawing", false}, {"nested drawing", true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TermineAvant(
            [&] {
                const auto lancer = [] { throw std::runtime_error("dessin"); };
                try {
                    g.Composer([&] {
                        if (c.imbrique)
                            g.Composer(lancer);
                        else
                            lancer();
                    });
                    ADD_FAILURE() << "the exception did not reach the caller";
                } catch (const std::runtime_error& erreur) {
                    EXPECT_STREQ(erreur.what(), "dessin");
                }
            },
            "a throwing composition");
        EXPECT_TRUE(VerrouLibre());
        g.Clear(Qt::white);
        TermineAvant([&] { g.Composer([&] { g.FillRectangle(QBrush(Qt::green), QRectF(0, 0, 10, 10)); }); },
                     "the composition after the exception");
        EXPECT_EQ(Pixel(5, 5), Nom(Qt::green));
    }
}

TEST_F(ComposerTest, WaitsWhileAnotherThreadHoldsTheLock) {
    struct Cas {
        const char* nom;
        bool parComposition; // the holder is itself composing, else it only holds the lock
    };
    const Cas cas[] = {{"lock", false}, {"composition", true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        g.Clear(Qt::white);
        Signal tient, lacher, dessine;
        std::atomic<bool> detenu{false};
        std::atomic<bool> dessineSousDetenteur{false};
        Tache detenteur([&] {
            const auto garder = [&] {
                detenu = true;
                tient.Donner();
                EXPECT_TRUE(lacher.Attendre());
                detenu = false;
            };
            if (c.parComposition) {
                g.Composer(garder);
            } else {
                auto verrou = g.Verrouiller();
                garder();
            }
        });
        ASSERT_TRUE(tient.Attendre());
        Tache attente([&] {
            g.Composer([&] {
                dessineSousDetenteur = detenu.load();
                g.FillRectangle(QBrush(Qt::red), QRectF(0, 0, 10, 10));
                dessine.Donner();
            });
        });
        // Leaves the second caller time to reach the lock; what follows holds whatever the timing.
        EXPECT_FALSE(dessine.Attendre(100ms));
        EXPECT_FALSE(attente.Finie());
        lacher.Donner();
        detenteur.Terminer("the holder");
        attente.Terminer("the waiting composition");
        EXPECT_FALSE(dessineSousDetenteur);
        EXPECT_EQ(Pixel(5, 5), Nom(Qt::red));
    }
}

TEST_F(ComposerTest, CalledFromAPoolThreadItDrawsInPlaceUnderTheRealLock) {
    SurLePool(
        [&] {
            const auto appelant = std::this_thread::get_id();
            std::thread::id dessinateur;
            auto verrou = g.Verrouiller();
            EXPECT_TRUE(verrou.owns_lock()); // this thread draws for nobody: it takes the lock itself
            g.Composer([&] {
                dessinateur = std::this_thread::get_id();
                g.FillRectangle(QBrush(Qt::red), QRectF(0, 0, 10, 10));
            });
            EXPECT_EQ(dessinateur, appelant);
        },
        "a composition on a pool thread");
    EXPECT_EQ(Pixel(5, 5), Nom(Qt::red));
    EXPECT_TRUE(VerrouLibre());
}

TEST_F(ComposerTest, DrawsInTheCallerWhenNoPoolThreadIsFree) {
    const TaillePool unSeul(1);
    Signal occupe, liberer;
    auto occupation = std::make_shared<std::packaged_task<void()>>([&] {
        occupe.Donner();
        EXPECT_TRUE(liberer.Attendre());
    });
    std::future<void> finOccupation = occupation->get_future();
    QThreadPool::globalInstance()->start([occupation] { (*occupation)(); });
    if (!occupe.Attendre()) Abandonner("the task occupying the pool");

    bool dansAppelant = false;
    TermineAvant(
        [&] {
            const auto appelant = std::this_thread::get_id();
            g.Composer([&] {
                dansAppelant = std::this_thread::get_id() == appelant;
                g.FillRectangle(QBrush(Qt::red), QRectF(0, 0, 10, 10));
            });
        },
        "a composition with the pool full");
    liberer.Donner();
    AttendreFin(finOccupation, "the task occupying the pool");
    EXPECT_TRUE(dansAppelant);
    EXPECT_EQ(Pixel(5, 5), Nom(Qt::red));
}

TEST_F(CanvasTest, CompositionLetsTheDrawingTakeTheCanvasLockAndRedrawAgain) {
    Place(1, Rectangle(QRectF(10, 10, 50, 50), 1)).Brosse = std::make_shared<QBrush>(Qt::red);
    D::GraphicsCanvas.Clear(Qt::green);
    TermineAvant(
        [] {
            D::GraphicsCanvas.Composer([] {
                auto verrou = mod_Tracer::VerrouCanvas();
                mod_Tracer::Redessiner(false);
            });
        },
        "a redraw nested in a composition");
    EXPECT_EQ(Nom(QColor(Pixel(20, 20))), Nom(Qt::red));
    EXPECT_EQ(Nom(QColor(mod_Tracer::ImagePresentee().pixel(20, 20))), Nom(Qt::red));
    TermineAvant(
        [] {
            std::unique_lock essai(D::GraphicsCanvas.Verrou(), std::try_to_lock);
            EXPECT_TRUE(essai.owns_lock());
        },
        "trying the canvas lock");
}

// ---- Clip: plain rectangles and shapes whose points sit on their box's corners ----

namespace {

QPainterPath Chemin(std::initializer_list<QPointF> points) {
    QPainterPath chemin;
    auto p = points.begin();
    chemin.moveTo(*p);
    for (++p; p != points.end(); ++p) chemin.lineTo(*p);
    return chemin;
}

// From (10, 10) to (90, 90) bulging towards (90, 10), and back along the diagonal.
QPainterPath CourbeSurLesCoins() {
    QPainterPath chemin;
    chemin.moveTo(10, 10);
    chemin.cubicTo(90, 10, 90, 10, 90, 90);
    chemin.lineTo(10, 10);
    return chemin;
}

} // namespace

TEST_F(ComposerTest, ClipIsARectangleOnlyWhenThePathIsOne) {
    struct Cas {
        const char* nom;
        QPainterPath chemin;
        std::vector<QPoint> peints;
        std::vector<QPoint> intacts; // inside the path's box, outside its shape, or outside the box
    };
    QPainterPath rectangle;
    rectangle.addRect(QRectF(10, 10, 80, 80));
    QPainterPath aRebours = Chemin({{90, 90}, {90, 10}, {10, 10}, {10, 90}});
    aRebours.closeSubpath();
    const Cas cas[] = {
        {"rectangle", rectangle, {{15, 15}, {50, 50}, {85, 85}}, {{5, 5}, {95, 95}, {50, 95}}},
        {"rectangle drawn the other way from another corner", aRebours, {{15, 15}, {50, 50}, {85, 85}},
         {{5, 5}, {95, 95}, {95, 50}}},
        // The curve's points all sit on its box's corners; the shape is the
        // lens between the curve and the diagonal.
        {"curve", CourbeSurLesCoins(), {{70, 30}, {60, 40}}, {{20, 80}, {30, 60}, {15, 85}}},
        // Not closed: filling joins (90, 10) back to (10, 10), leaving the
        // lower right triangle.
        {"unclosed path",
         Chemin({{10, 10}, {90, 10}, {90, 90}, {10, 90}, {90, 10}}),
         {{70, 70}, {85, 50}},
         {{30, 30}, {20, 50}, {50, 20}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_EQ(c.chemin.elementCount(), 5);
        g.ResetClip();
        g.Clear(Qt::white);
        g.SetClipPath(c.chemin, ModeClip::Remplacer);
        g.FillRectangle(QBrush(Qt::red), QRectF(0, 0, 100, 100));
        for (const QPoint& p : c.peints) EXPECT_EQ(Pixel(p.x(), p.y()), Nom(Qt::red)) << p.x() << "," << p.y();
        for (const QPoint& p : c.intacts)
            EXPECT_EQ(Pixel(p.x(), p.y()), Nom(Qt::white)) << p.x() << "," << p.y();
    }
}

TEST_F(ComposerTest, ClipGoingToACornerAndBackIsNotARectangle) {
    // Closed, straight and axis-aligned, every point on its box's corners, but
    // it visits (90, 10) twice and encloses nothing.
    g.SetClipPath(Chemin({{10, 10}, {90, 10}, {90, 90}, {90, 10}, {10, 10}}), ModeClip::Remplacer);
    g.FillRectangle(QBrush(Qt::red), QRectF(0, 0, 100, 100));
    for (const QPoint& p : {QPoint(50, 50), QPoint(30, 70), QPoint(70, 30)})
        EXPECT_EQ(Pixel(p.x(), p.y()), Nom(Qt::white)) << p.x() << "," << p.y();
}
