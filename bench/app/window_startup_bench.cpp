// The main window's start-up share that the command bars add to: the window
// with its controls, the language file read into the caption table, and the
// command bars built from it, offscreen.
#include "app/bench_app.h"
#include "app/mod_Declaration.h"
#include "i18n/mod_Chargement.h"
#include "ui/frm_SVG.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_FenetreLangueEtBarres(benchmark::State& state) {
    bench::EnsureGuiApplication();
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("QB_PROGRAM_FOLDER", QB_SOURCE_RESOURCES);
    for (auto _ : state) {
        frm_SVG window;
        benchmark::DoNotOptimize(mod_Chargement::ChargerLangue(QStringLiteral("Français")));
        benchmark::DoNotOptimize(window.CommandBars.get());
    }
    mod_Declaration::Captions.clear();
}
BENCHMARK(BM_FenetreLangueEtBarres)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
