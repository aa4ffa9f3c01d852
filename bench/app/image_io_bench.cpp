// Reading pictures into picture objects: a 3000 x 2000 photo as JPEG and PNG,
// a camera raw file developed by LibRaw, the size read without decoding, and
// the PNG the program stores for each picture object.
#include "platform/image_io.h"
#include "tests/support/picture_fixtures.h"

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

} // namespace
