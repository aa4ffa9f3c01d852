// Text frames: a frame of 5 000 characters in 20 runs, 1920 x 1080, laid out
// and drawn, left-aligned and justified; the re-layout a keystroke costs; and,
// as the anchor, QTextDocument laying out and drawing the same text at the
// same width. "Cold" forgets every shaped string first, as a frame opened or
// restyled is shaped from nothing; the others run as typing does, with the
// strings of the unchanged runs already shaped. One long paragraph laid out
// at three lengths, whose cost per character should stay the same.
#include "app/bench_app.h"
#include "app/bench_text_frame.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/gdip_path.h"
#include "text/mod_Texte.h"
#include "text/text_engine.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTransform>
#include <benchmark/benchmark.h>

namespace {

namespace D = mod_Declaration;

constexpr int Largeur = 1920, Hauteur = 1080, Runs = 20, ParRun = 250;

QString TexteDuRun(int r) {
    static const char* const mots[] = {"texte", "mise", "en", "page", "des", "caracteres", "justifie", "la",
                                       "ligne", "cadre", "Quillobant", "police", "et", "un", "mot", "long"};
    QString t;
    for (int k = 0; t.size() < ParRun; ++k) t += QString::fromLatin1(mots[(r * 7 + k * 3) % 16]) + ' ';
    t.truncate(ParRun);
    if (r % 5 == 4) t[ParRun - 1] = QChar(0xA4); // a paragraph now and then
    return t;
}

RunTexte Run(int r, uint8_t alignement) {
    RunTexte run;
    run.Texte = TexteDuRun(r);
    run.NomPolice = r % 3 == 0 ? QStringLiteral("Times New Roman") : QStringLiteral("Arial");
    run.Taille = r % 4 == 0 ? 14 : 12;
    run.Gras = vb::ToBool16(r % 2 == 1);
    run.Couleur = int32_t(0x102030 * (r % 4));
    run.Alignement = alignement;
    return run;
}

void PreparerCadre(uint8_t alignement) {
    std::vector<RunTexte> runs;
    for (int r = 0; r < Runs; ++r) runs.push_back(Run(r, alignement));
    bench::PlacerCadreTexte(Largeur, Hauteur, std::move(runs));
}

void MettreEnPage() {
    mod_Texte::CalculerPositionsRuns(1);
    mod_Texte::MettreEnPageTexte(1);
}

QImage Cible() {
    QImage image(Largeur, Hauteur, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

void Dessiner(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    mod_Texte::DessinerTexte(p, D::Objets[1]);
}

void BM_TexteMisEnPageEtDessine(benchmark::State& state) {
    bench::EnsureGuiApplication();
    const bool froid = state.range(1) != 0;
    PreparerCadre(uint8_t(state.range(0)));
    QImage image = Cible();
    MettreEnPage();
    for (auto _ : state) {
        if (froid) text_engine::ViderCache();
        MettreEnPage();
        Dessiner(image);
    }
    state.counters["fragments"] = double(D::Objets[1].Lignes.size());
    D::Objets.clear();
}
// Left-aligned (0) and justified (3), warm (0) and cold (1).
BENCHMARK(BM_TexteMisEnPageEtDessine)
    ->ArgNames({"alignement", "froid"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({3, 0})
    ->Args({3, 1})
    ->Unit(benchmark::kMillisecond);

// One character typed into the middle run and laid out again.
void BM_TexteFrappe(benchmark::State& state) {
    bench::EnsureGuiApplication();
    PreparerCadre(uint8_t(state.range(0)));
    MettreEnPage();
    int k = 0;
    for (auto _ : state) {
        RunTexte& run = D::Objets[1].Runs[D::Objets[1].Runs.size() / 2];
        run.Texte.insert(run.Texte.size() / 2, QChar('a' + k++ % 26));
        MettreEnPage();
    }
    D::Objets.clear();
}
BENCHMARK(BM_TexteFrappe)->ArgName("alignement")->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

// One paragraph of `longueur` characters without a paragraph mark (a long
// line of a text file dropped or pasted), laid out cold in a frame tall
// enough for all its lines: the layout fits each line on what is left of the
// paragraph. The cost per character should not grow with the length.
void BM_LongParagrapheMisEnPage(benchmark::State& state) {
    bench::EnsureGuiApplication();
    RunTexte run = bench::RunDeMots(0, int(state.range(0)));
    run.Alignement = 0;
    std::vector<RunTexte> runs;
    runs.push_back(std::move(run));
    bench::PlacerCadreTexte(Largeur, 100000, std::move(runs));
    for (auto _ : state) {
        text_engine::ViderCache();
        MettreEnPage();
    }
    state.counters["fragments"] = double(D::Objets[1].Lignes.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    D::Objets.clear();
}
BENCHMARK(BM_LongParagrapheMisEnPage)->ArgName("caracteres")->Arg(5000)->Arg(20000)->Arg(80000)->Unit(
    benchmark::kMillisecond);

// The anchor: the same runs in a QTextDocument at the same width, its layout
// made again (as a change to its text does) and drawn.
void BM_QTextDocumentAncre(benchmark::State& state) {
    bench::EnsureGuiApplication();
    const bool justifie = state.range(0) == 3;
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setTextWidth(Largeur);
    QTextCursor curseur(&document);
    QTextBlockFormat bloc;
    bloc.setAlignment(justifie ? Qt::AlignJustify : Qt::AlignLeft);
    curseur.setBlockFormat(bloc);
    for (int r = 0; r < Runs; ++r) {
        const RunTexte run = Run(r, 0);
        QTextCharFormat format;
        format.setFont(text_engine::PoliceRun(run.NomPolice, run.Taille, run.Gras != 0, false, false));
        format.setForeground(QColor::fromRgb(run.Couleur & 0xFF, (run.Couleur >> 8) & 0xFF, (run.Couleur >> 16) & 0xFF));
        const QStringList paragraphes = run.Texte.split(QChar(0xA4));
        for (qsizetype p = 0; p < paragraphes.size(); ++p) {
            if (p > 0) curseur.insertBlock(bloc);
            curseur.insertText(paragraphes[p], format);
        }
    }
    QImage image = Cible();
    for (auto _ : state) {
        document.markContentsDirty(0, document.characterCount());
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        document.drawContents(&p, QRectF(0, 0, Largeur, Hauteur));
    }
}
BENCHMARK(BM_QTextDocumentAncre)->ArgName("alignement")->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
