// Saving and opening a project of 20 pages holding a 24-megapixel picture:
// the whole save (page store, picture decoding, file), the whole open
// (reading, temporary PNG pictures, page store, rebuild), the insertion of
// the file into an empty document, and the reading and checking of the file
// alone. Throughput is the project file's size per second. Beside them, in
// the same run, the anchors: a sequential write of the same size ended by
// fdatasync (as dd with conv=fdatasync), and a sequential read of the file.
#include "app/bench_app.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Fichier.h"
#include "document/mod_Pages.h"
#include "document/project_codecs.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

namespace D = mod_Declaration;

constexpr int NombrePages = 20;
constexpr int LargeurImage = 6000; // 24 megapixels
constexpr int HauteurImage = 4000;

ObjetDessin Forme(int16_t rang, uint8_t genre) {
    ObjetDessin o;
    o.TypeObjet = genre;
    o.Utilise = vb::True;
    o.Rang = rang;
    o.Calque = 1;
    o.Nom = QStringLiteral("Objet %1").arg(rang);
    o.ElementsMatrice = {1, 0, 0, 1, 0, 0};
    o.PointsCadre[0] = {10, 10};
    o.PointsCadre[1] = {610, 410};
    NoeudChemin n;
    n.Points = {PointF{10, 10}, PointF{200, 10}, PointF{400, 410}, PointF{610, 410}};
    o.Noeuds.assign(8, n);
    return o;
}

// A document of 20 pages in a temporary app-data root, each page with a few
// shapes, page 1 also with the picture; its project file written once.
class Projet {
public:
    Projet() {
        bench::EnsureGuiApplication();
        D::DossierDonnees = dossier_.path();
        D::CheminImageTemp = dossier_.path() + "/Quillobant/ProjetTemporaire/Temp_";
        QDir().mkpath(dossier_.path() + "/Quillobant/Pages");
        QDir().mkpath(dossier_.path() + "/Quillobant/ProjetTemporaire");
        image_ = dossier_.path() + "/photo.png";
        QImage photo(LargeurImage, HauteurImage, QImage::Format_ARGB32);
        for (int y = 0; y < HauteurImage; ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < LargeurImage; ++x) ligne[x] = qRgba(x & 255, y & 255, (x ^ y) & 255, 255);
        }
        photo.save(image_, "PNG");
        chemin_ = dossier_.path() + "/projet.qbt";
        Preparer();
        QString erreur;
        mod_Fichier::EcrireProjet(chemin_, erreur);
        taille_ = QFile(chemin_).size();
    }

    // The document in memory and in the page store, ready to be saved.
    void Preparer() {
        mod_Fichier::NouveauProjet(false);
        for (int p = 2; p <= NombrePages; ++p) {
            project_codecs::BlocPage bloc;
            bloc.EtatsCalques = {vb::False, vb::True};
            bloc.TableCalques = {std::vector<int32_t>(2, 0), std::vector<int32_t>(2, 0)};
            bloc.Objets = {mod_Pages::EmplacementVide()};
            for (int16_t i = 1; i <= 10; ++i) bloc.Objets.push_back(Forme(i, 1));
            mod_Pages::EcrireFichierPage(mod_Pages::CheminPage(p), bloc);
        }
        D::NombrePages = NombrePages;
        D::PageCourante = 1;
        D::Pages.assign(NombrePages + 1, EntreePage{});
        ObjetDessin image = Forme(1, 10);
        image.FichierImage = image_;
        D::Objets.push_back(image);
        for (int16_t i = 2; i <= 10; ++i) D::Objets.push_back(Forme(i, 1));
    }

    const QString& chemin() const { return chemin_; }
    int64_t taille() const { return taille_; }

private:
    QTemporaryDir dossier_;
    QString image_;
    QString chemin_;
    int64_t taille_ = 0;
};

Projet& LeProjet() {
    static Projet projet;
    return projet;
}

// The document saved to `cible` once per iteration.
void Enregistrer(benchmark::State& state, const QString& cible, int64_t taille) {
    ::sync(); // what the set-up wrote is on disk before the clock starts
    for (auto _ : state) {
        QString erreur;
        if (!mod_Fichier::EcrireProjet(cible, erreur)) state.SkipWithError(qPrintable(erreur));
    }
    state.SetBytesProcessed(state.iterations() * taille);
}

void BM_EnregistrerProjet(benchmark::State& state) {
    Projet& projet = LeProjet();
    projet.Preparer();
    const QString cible = projet.chemin() + ".copie";
    Enregistrer(state, cible, projet.taille());
}
BENCHMARK(BM_EnregistrerProjet)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The save of a project just opened: its picture's pixels are held, not decoded.
void BM_EnregistrerProjetOuvert(benchmark::State& state) {
    Projet& projet = LeProjet();
    qb::DialogScript script; // no window can open
    mod_Fichier::NouveauProjet(false);
    mod_Fichier::OuvrirProjet(projet.chemin(), true);
    if (D::NombrePages != NombrePages) state.SkipWithError("the project did not open");
    const QString cible = projet.chemin() + ".ouvert";
    Enregistrer(state, cible, projet.taille());
}
BENCHMARK(BM_EnregistrerProjetOuvert)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The anchor of the saves: the same number of bytes written in 1 MiB blocks,
// then fdatasync.
void BM_EcritureSequentielleFdatasync(benchmark::State& state) {
    Projet& projet = LeProjet();
    const QByteArray nom = QFile::encodeName(projet.chemin() + ".dd");
    std::vector<char> bloc(size_t(1) << 20, 'q');
    ::sync();
    for (auto _ : state) {
        const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) state.SkipWithError("cannot create the file");
        for (int64_t reste = projet.taille(); fd >= 0 && reste > 0;) {
            const ssize_t n = ::write(fd, bloc.data(), size_t(std::min<int64_t>(reste, int64_t(bloc.size()))));
            if (n <= 0) break;
            reste -= n;
        }
        if (fd >= 0) {
            ::fdatasync(fd);
            ::close(fd);
        }
    }
    QFile::remove(QFile::decodeName(nom));
    state.SetBytesProcessed(state.iterations() * projet.taille());
}
BENCHMARK(BM_EcritureSequentielleFdatasync)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The anchor of the opens: the project file read from start to end in 1 MiB blocks.
void BM_LectureSequentielle(benchmark::State& state) {
    Projet& projet = LeProjet();
    const QByteArray nom = QFile::encodeName(projet.chemin());
    std::vector<char> bloc(size_t(1) << 20);
    for (auto _ : state) {
        const int fd = ::open(nom.constData(), O_RDONLY);
        if (fd < 0) state.SkipWithError("cannot open the file");
        while (fd >= 0 && ::read(fd, bloc.data(), bloc.size()) > 0) {
        }
        if (fd >= 0) ::close(fd);
        benchmark::DoNotOptimize(bloc.data());
    }
    state.SetBytesProcessed(state.iterations() * projet.taille());
}
BENCHMARK(BM_LectureSequentielle)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same read past the page cache (O_DIRECT): the disk's own speed.
void BM_LectureSequentielleDirecte(benchmark::State& state) {
    Projet& projet = LeProjet();
    const QByteArray nom = QFile::encodeName(projet.chemin());
    constexpr size_t kBloc = size_t(1) << 20;
    void* memoire = nullptr;
    if (::posix_memalign(&memoire, 4096, kBloc) != 0) {
        state.SkipWithError("no aligned buffer");
        return;
    }
    for (auto _ : state) {
        const int fd = ::open(nom.constData(), O_RDONLY | O_DIRECT);
        if (fd < 0) {
            state.SkipWithError("O_DIRECT refused on this file system");
            break;
        }
        while (::read(fd, memoire, kBloc) > 0) {
        }
        ::close(fd);
        benchmark::DoNotOptimize(memoire);
    }
    std::free(memoire);
    state.SetBytesProcessed(state.iterations() * projet.taille());
}
BENCHMARK(BM_LectureSequentielleDirecte)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OuvrirProjet(benchmark::State& state) {
    Projet& projet = LeProjet();
    qb::DialogScript script; // no window can open
    for (auto _ : state) {
        state.PauseTiming();
        mod_Fichier::NouveauProjet(false);
        state.ResumeTiming();
        mod_Fichier::OuvrirProjet(projet.chemin(), true);
    }
    if (D::NombrePages != NombrePages) state.SkipWithError("the project did not open");
    state.SetBytesProcessed(state.iterations() * projet.taille());
}
BENCHMARK(BM_OuvrirProjet)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The same file inserted after the one page of an empty document.
void BM_InsererProjet(benchmark::State& state) {
    Projet& projet = LeProjet();
    qb::DialogScript script; // no window can open
    for (auto _ : state) {
        state.PauseTiming();
        mod_Fichier::NouveauProjet(false);
        state.ResumeTiming();
        QString chemin = projet.chemin();
        mod_Fichier::InsererProjet(chemin);
    }
    if (D::NombrePages != NombrePages + 1) state.SkipWithError("the project was not inserted");
    state.SetBytesProcessed(state.iterations() * projet.taille());
}
BENCHMARK(BM_InsererProjet)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_LireProjet(benchmark::State& state) {
    Projet& projet = LeProjet();
    QFile fichier(projet.chemin());
    fichier.open(QIODevice::ReadOnly);
    const QByteArray octets = fichier.readAll();
    for (auto _ : state) {
        project_codecs::ContenuProjet contenu;
        benchmark::DoNotOptimize(project_codecs::LireProjet(octets, contenu));
    }
    state.SetBytesProcessed(state.iterations() * projet.taille());
}
BENCHMARK(BM_LireProjet)->Unit(benchmark::kMillisecond);

} // namespace
