// One character typed in the middle of a text frame of 5 000 characters in
// 20 runs, as the keyboard handler does it: the insertion at the caret, the
// run positions, the whole re-layout and the text undo state. The anchor, in
// the same run: QTextCursor::insertText into a QTextDocument of the same
// text and width, followed by its layout.
#include "app/bench_app.h"
#include "app/bench_text_frame.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_UndoRedoTexte.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "platform/gdip_path.h"
#include "text/mod_Texte.h"
#include "text/text_engine.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTransform>
#include <benchmark/benchmark.h>

namespace {

namespace D = mod_Declaration;

constexpr int Largeur = 1920, Hauteur = 1080, Runs = 20, ParRun = 250;

void PreparerCadre() {
    bench::PlacerCadreTexte(Largeur, Hauteur, bench::RunsDeMots(Runs, ParRun));
    mod_Texte::CalculerPositionsRuns(1);
    mod_Texte::MettreEnPageTexte(1);
    D::ObjetCourant = 1;
    mod_UndoRedoTexte::InitialiserEtats();
}

void BM_FrappeDansUnCadre(benchmark::State& state) {
    bench::EnsureGuiApplication();
    PreparerCadre();
    int k = 0;
    for (auto _ : state) {
        D::SelRunDebut = D::SelRunFin = Runs / 2;
        D::SelPosDebut = D::SelPosFin = ParRun / 2;
        mod_Texte::InsererChaineParagraphe(1, QString(QChar('a' + k++ % 26)), false);
    }
    mod_UndoRedoTexte::InitialiserEtats();
    D::Objets.clear();
    D::ObjetCourant = 0;
}
BENCHMARK(BM_FrappeDansUnCadre)->Unit(benchmark::kMillisecond);

void BM_QTextCursorInsertTextAncre(benchmark::State& state) {
    bench::EnsureGuiApplication();
    QTextDocument document;
    bench::RemplirDocumentAncre(document, Largeur, Runs, ParRun);
    QTextCursor curseur(&document);
    const QTextCharFormat format = bench::FormatAncre();
    int k = 0;
    for (auto _ : state) {
        curseur.setPosition(Runs / 2 * ParRun + ParRun / 2);
        curseur.insertText(QString(QChar('a' + k++ % 26)), format);
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    }
}
BENCHMARK(BM_QTextCursorInsertTextAncre)->Unit(benchmark::kMillisecond);

} // namespace
