// The main window's start-up share that the command bars add to: the window
// with its controls, the language file read into the caption table, the
// command bars built from it (argument 1; 0 leaves them out), the visual
// style given to the whole window (argument 2, with the bars), and the
// window shown and laid out once, offscreen. An empty QMainWindow shown the
// same way in the same run gives the floor Qt itself sets.
#include "app/bench_app.h"
#include "i18n/mod_Chargement.h"
#include "i18n/state_captions.h"
#include "platform/command_bars.h"
#include "ui/commandbars/mod_Chargement_Barres.h"
#include "ui/frm_SVG.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_DemarrageFenetre(benchmark::State& state) {
    bench::EnsureGuiApplication();
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("QB_PROGRAM_FOLDER", QB_SOURCE_RESOURCES);
    const bool barres = state.range(0) >= 1;
    const bool style = state.range(0) >= 2;
    for (auto _ : state) {
        frm_SVG window;
        benchmark::DoNotOptimize(mod_Chargement::ChargerLangue(QStringLiteral("Français")));
        if (barres)
            benchmark::DoNotOptimize(mod_Chargement::ConstruireBarres(
                *window.CommandBars, {window.cnrLabelColor, window.cnrColor}, mod_Chargement::EcranCourant()));
        if (style) window.CommandBars->SetVisualStyle(0);
        window.show();
        QCoreApplication::processEvents();
    }
    mod_Declaration::Captions.clear();
}
BENCHMARK(BM_DemarrageFenetre)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FenetreVideQt(benchmark::State& state) {
    bench::EnsureGuiApplication();
    for (auto _ : state) {
        QMainWindow window;
        window.resize(1280, 800);
        window.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_FenetreVideQt)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
