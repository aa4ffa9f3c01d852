// Plain text of 100 000 characters in 500 paragraphs pasted into an empty
// text frame, as the paste command does it when the internal clipboard holds
// nothing: the clipboard read, the line ends mapped, the insertion, the run
// positions, the layout, the character regions and the undo state. The
// anchor, in the same run: QTextDocument::setPlainText of the same text at
// the same width, followed by its layout. Goal: at most 3 times the anchor.
#include "app/bench_app.h"
#include "app/bench_text_frame.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_UndoRedoTexte.h"
#include "document/object_kinds.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/gdip_path.h"
#include "text/mod_Texte.h"
#include "text/text_engine.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QTextDocument>
#include <QTransform>
#include <benchmark/benchmark.h>

namespace {

namespace D = mod_Declaration;

constexpr int Largeur = 1920, Hauteur = 200000, Paragraphes = 500, ParParagraphe = 200;

// 500 paragraphs of 200 characters (the line end included), LF-ended as
// another program writes them.
QString TexteColle() {
    static const char* const mots[] = {"texte", "mise", "en", "page", "des", "caracteres", "la", "ligne"};
    QString t;
    for (int p = 0; p < Paragraphes; ++p) {
        QString ligne;
        for (int k = 0; ligne.size() < ParParagraphe - 1; ++k) ligne += QString::fromLatin1(mots[(p + k * 3) % 8]) + ' ';
        ligne.truncate(ParParagraphe - 1);
        t += ligne + '\n';
    }
    return t;
}

void CadreVide() {
    RunTexte run;
    run.NomPolice = QStringLiteral("Arial");
    run.Taille = 12;
    bench::PlacerCadreTexte(Largeur, Hauteur, {run});
    mod_Texte::CalculerPositionsRuns(1);
    D::ObjetCourant = 1;
    D::SelRunDebut = D::SelPosDebut = D::SelRunFin = D::SelPosFin = 0;
}

void BM_CollerTexteBrutDansUnCadreVide(benchmark::State& state) {
    bench::EnsureGuiApplication();
    QGuiApplication::clipboard()->setText(TexteColle());
    D::PressePapierTexte.assign(1, RunTexte{});
    for (auto _ : state) {
        state.PauseTiming();
        CadreVide();
        mod_UndoRedoTexte::InitialiserEtats();
        state.ResumeTiming();
        mod_Texte::CollerTexte(1, false);
    }
    mod_UndoRedoTexte::InitialiserEtats();
    D::Objets.clear();
    D::ObjetCourant = 0;
    QGuiApplication::clipboard()->clear();
}
BENCHMARK(BM_CollerTexteBrutDansUnCadreVide)->Unit(benchmark::kMillisecond);

void BM_QTextDocumentSetPlainTextAncre(benchmark::State& state) {
    bench::EnsureGuiApplication();
    const QString texte = TexteColle();
    const QFont police = text_engine::PoliceRun(QStringLiteral("Arial"), 12, false, false, false);
    for (auto _ : state) {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(police);
        document.setTextWidth(Largeur);
        document.setPlainText(texte);
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    }
}
BENCHMARK(BM_QTextDocumentSetPlainTextAncre)->Unit(benchmark::kMillisecond);

} // namespace
