// Reading pictures into picture objects: a 3000 x 2000 photo as JPEG and PNG,
// a camera raw file developed by LibRaw, the size read without decoding, and
// the PNG the program stores for each picture object. Then the way out of
// picture editing for a 6000 x 4000 photo with noise: the working
// picture written into its new scratch file, beside Qt's PNG writer at its
// default compression on the same pixels.
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoImage.h"
#include "platform/image_io.h"
#include "platform/vb_numbers.h"
#include "tests/support/picture_fixtures.h"
#include "tarnwick/bench_pictures.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QImage Photo(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, w, h);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(0.5, Qt::yellow);
    gradient.setColorAt(1, Qt::darkRed);
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 200; ++i) painter.drawEllipse(QPoint((i * 97) % w, (i * 61) % h), 40 + i % 50, 30);
    painter.end();
    return image;
}

struct Fichiers {
    QTemporaryDir dir;
    QString jpeg = dir.path() + "/photo.jpg";
    QString png = dir.path() + "/photo.png";
    QString dng = dir.path() + "/photo.dng";
    Fichiers() {
        const QImage photo = Photo(3000, 2000);
        qbtest::EcrireImage(photo, jpeg, "jpg");
        qbtest::EcrireImage(photo, png, "png");
        qbtest::EcrireDngLineaire(dng, 1500, 1000);
    }
};

Fichiers& Donnees() {
    static Fichiers fichiers;
    return fichiers;
}

void Lire(benchmark::State& state, const QString& path) {
    for (auto _ : state) benchmark::DoNotOptimize(qb::ReadPicture(path));
}

void BM_ReadPictureJpeg(benchmark::State& state) { Lire(state, Donnees().jpeg); }
BENCHMARK(BM_ReadPictureJpeg)->Unit(benchmark::kMillisecond);

void BM_ReadPicturePng(benchmark::State& state) { Lire(state, Donnees().png); }
BENCHMARK(BM_ReadPicturePng)->Unit(benchmark::kMillisecond);

void BM_ReadPictureCameraRaw(benchmark::State& state) { Lire(state, Donnees().dng); }
BENCHMARK(BM_ReadPictureCameraRaw)->Unit(benchmark::kMillisecond);

void BM_ReadPictureSizeJpeg(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(qb::ReadPictureSize(Donnees().jpeg));
}
BENCHMARK(BM_ReadPictureSizeJpeg)->Unit(benchmark::kMicrosecond);

void BM_WritePng(benchmark::State& state) {
    const QImage photo = Photo(3000, 2000);
    QTemporaryDir dir;
    for (auto _ : state) {
        QFile file(dir.path() + "/Temp_1.png");
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        benchmark::DoNotOptimize(qb::WritePng(photo, file));
    }
}
BENCHMARK(BM_WritePng)->Unit(benchmark::kMillisecond);

// The benchmarks' 6000 x 4000 picture: a gradient under per-pixel noise,
// what makes photos slow to compress.
const QImage& Photo24MP() {
    static const QImage photo = mod_UndoRedoImage::ImagePixels(bench::MakePicture(), bench::kWidth, bench::kHeight);
    return photo;
}

void BM_CommitWorkingPicture24MP(benchmark::State& state) {
    namespace D = mod_Declaration;
    QTemporaryDir dir;
    D::CheminImageTemp = dir.path() + "/Temp_";
    D::Objets.assign(2, ObjetDessin{});
    D::Objets[1].TypeObjet = 10;
    D::Objets[1].Utilise = vb::True;
    D::ObjetCourant = 1;
    D::curImage = Photo24MP();
    for (auto _ : state) {
        benchmark::DoNotOptimize(mod_PreparationFinir::EnregistrerImageObjet());
        state.PauseTiming();
        QFile::remove(D::Objets[1].FichierImage); // some 96 MB a pass
        state.ResumeTiming();
    }
    D::curImage = QImage();
    D::Objets.clear();
    D::CheminImageTemp.clear();
}
BENCHMARK(BM_CommitWorkingPicture24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QtPngOfTheSame24MP(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        QFile file(dir.path() + "/Temp_1.png");
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        benchmark::DoNotOptimize(qb::WritePng(Photo24MP(), file));
    }
}
BENCHMARK(BM_QtPngOfTheSame24MP)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
