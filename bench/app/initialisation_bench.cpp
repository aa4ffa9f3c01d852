// Start-up costs: the start values of the shared state and the shared drawing
// resources (1920 x 1200 surfaces, pens, brushes, the white backdrop).
#include "app/bench_app.h"
#include "app/mod_InitialisationDestruction.h"
#include "core/mod_Hachures.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

namespace D = mod_Declaration;
namespace I = mod_InitialisationDestruction;

// The data folder is a temporary directory during the run. `root` has to outlive the loop, because
// its destructor deletes that directory.
void BM_InitialiserGlobales(benchmark::State& state) {
    bench::EnsureGuiApplication();
    QTemporaryDir root;
    D::DossierDonnees = root.path();
    for (auto _ : state) {
        I::InitialiserGlobales(false);
        benchmark::DoNotOptimize(D::Objets.data());
    }
    // Runs while the directory still exists; the path is then emptied so that later benchmarks in
    // this process do not inherit a deleted folder.
    I::DetruireGlobales();
    D::DossierDonnees.clear();
}
BENCHMARK(BM_InitialiserGlobales)->Unit(benchmark::kMicrosecond);

void BM_CreerRessourcesGraphiques(benchmark::State& state) {
    bench::EnsureGuiApplication();
    I::CalculerEchelleEcran(1920, 1200, 15);
    for (auto _ : state) {
        // DetruireGlobales waits until after the loop, so from the second iteration on the
        // resources are created over those already there.
        I::CreerRessourcesGraphiques(QSize(200, 200), QSize(200, 60));
        I::CreerCacheVide();
        benchmark::DoNotOptimize(D::CacheFondVide.constBits());
    }
    I::DetruireGlobales();
}
BENCHMARK(BM_CreerRessourcesGraphiques)->Unit(benchmark::kMillisecond);

void BM_CreerBrosseHachure(benchmark::State& state) {
    int style = 0;
    for (auto _ : state) {
        QBrush brush = mod_Hachures::CreerBrosseHachure(style, 0xFFFFFFFF, 0xFF000000);
        benchmark::DoNotOptimize(brush);
        // Wraps to 0 after the last style, so the reported time is a mean over the styles, not the
        // cost of one.
        style = (style + 1) % mod_Hachures::NombreStylesHachure;
    }
}
BENCHMARK(BM_CreerBrosseHachure);

} // namespace
