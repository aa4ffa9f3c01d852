// Switching pixel tools on a 4000 x 3000 working picture: the brush closed
// (its picture undo state written) and the filter set up (backup copy,
// reduced copies, pixel arrays), beside its anchor, memcpy of the same number
// of picture-sized copies in the same run.
#include "app/bench_app.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "platform/vb_numbers.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <vector>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;

constexpr int kLargeur = 4000, kHauteur = 3000;
constexpr size_t kOctets = size_t(kLargeur) * kHauteur * 4;
// The yardstick: the picture-sized passes of a plain switch, the undo state's
// pixels and its record, the backup copy, DataRoot, and data made twice (the
// filter's backup shares the working picture's pixels instead of copying them).
constexpr int kCopies = 6;

QImage Photo() {
    QImage image(kLargeur, kHauteur, QImage::Format_ARGB32);
    for (int y = 0; y < kHauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kLargeur; ++x) ligne[x] = qRgba((x * 7) & 255, (y * 5) & 255, (x ^ y) & 255, 255);
    }
    return image;
}

void BM_FinirPinceauVersFiltre4000x3000(benchmark::State& state) {
    bench::EnsureGuiApplication();
    QTemporaryDir dossier;
    D::DossierUndoImage = dossier.path() + QStringLiteral("/"); // the undo store appends its file names to the folder as given
    // Two states on disk at most: the ring reuses its files.
    D::NombreMaxEtatsImage = 2;
    D::ModeOutil = OutilRetouche;
    D::ResolutionAffichage = 1;
    D::DiagonaleAffichage = 1280;
    D::ImageLargeur = kLargeur;
    D::ImageHauteur = kHauteur;
    D::FamilleFiltre = 0;
    D::FiltreCourant = 8; // a filter that prepares nothing of its own
    D::curImage = Photo();
    mod_UndoRedoImage::InitialiserUndoImage();
    for (auto _ : state) {
        D::SousModePrecedent = RetouchePinceau;
        D::SousModeOutil = RetoucheFiltre;
        mod_PreparationFinir::Finir(false);
        benchmark::DoNotOptimize(D::DataRoot.data());
    }
    mod_PreparationFinir::LibererTampons();
    D::ModeOutil = OutilSelection;
    D::SousModeOutil = D::SousModePrecedent = 0;
    D::DossierUndoImage.clear();
}
BENCHMARK(BM_FinirPinceauVersFiltre4000x3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemcpyCopiesImage4000x3000(benchmark::State& state) {
    const std::vector<uint8_t> source(kOctets, 7);
    for (auto _ : state) {
        for (int i = 0; i < kCopies; ++i) {
            // A fresh block each time, as the switch's buffers are.
            std::unique_ptr<uint8_t[]> copie(new uint8_t[kOctets]);
            std::memcpy(copie.get(), source.data(), kOctets);
            benchmark::DoNotOptimize(copie.get());
        }
    }
}
BENCHMARK(BM_MemcpyCopiesImage4000x3000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
