// The one writer of every save (write, flush, device check, sync, rename) and
// the reader of files the user can place (regular-file checks, size cap), at
// the sizes of a preferences file, a page file and a project with pictures.
#include "platform/read_file.h"
#include "platform/save_file.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_SaveFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/fichier.bin";
    const QByteArray bytes(qsizetype(state.range(0)), 'q');
    for (auto _ : state) benchmark::DoNotOptimize(qb::SaveFile(path, bytes));
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_SaveFile)->Arg(2178)->Arg(64 << 10)->Arg(32 << 20)->Unit(benchmark::kMicrosecond);

void BM_LireFichierOrdinaire(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/fichier.bin";
    qb::SaveFile(path, QByteArray(qsizetype(state.range(0)), 'q'));
    QByteArray bytes;
    for (auto _ : state) benchmark::DoNotOptimize(qb::LireFichierOrdinaire(path, qb::kTailleMaxProjet, bytes));
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_LireFichierOrdinaire)->Arg(2178)->Arg(64 << 10)->Arg(32 << 20)->Unit(benchmark::kMicrosecond);

} // namespace
