// One step of a selection drag with the pointer below the last line of a
// text frame of 5 000 characters in 20 runs: every character region is
// tested and missed, then the lines are scanned for the end of the
// selection, as the canvas mouse-move does it. The anchor, in the same run:
// QTextDocument's documentLayout()->hitTest at the same point, on the same
// text at the same width.
#include "app/bench_app.h"
#include "app/bench_text_frame.h"
#include "canvas/input/state_input.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "text/mod_Texte.h"
#include "text/mod_Texte_Souris.h"
#include "text/text_engine.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTransform>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

namespace D = mod_Declaration;

constexpr int Largeur = 600, Hauteur = 4000, Runs = 20, ParRun = 250;

void PreparerCadre() {
    bench::PlacerCadreTexte(Largeur, Hauteur, bench::RunsDeMots(Runs, ParRun));
    mod_Texte::CalculerPositionsRuns(1);
    mod_Texte::MettreEnPageTexte(1);
    mod_Texte::CalculerRegionsCaracteres(1);
    D::ObjetCourant = 1;
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
}

// Below the lowest character box, halfway across the frame.
QPointF SousLaDerniereLigne() {
    double bas = 0;
    for (const QRectF& b : D::Objets[1].BoitesCaracteres) bas = std::max(bas, b.bottom());
    return {Largeur / 2.0, bas + 20};
}

void BM_PasDeSelectionSousLaDerniereLigne(benchmark::State& state) {
    bench::EnsureGuiApplication();
    PreparerCadre();
    const QPointF p = SousLaDerniereLigne();
    D::TypePoignee = tool_modes::PoigneeCaractere;
    D::SelectionTexteEnCours = vb::False;
    for (auto _ : state) {
        D::SelRunDebut = D::SelRunFin = 0;
        D::SelPosDebut = D::SelPosFin = 0;
        float x = float(p.x()), y = float(p.y());
        mod_Texte::GlisserSelectionTexte(x, y);
        benchmark::DoNotOptimize(D::SelPosFin);
    }
    // The end reached, as run * 1000 + offset: the last run when the scan is whole.
    state.counters["fin"] = double(D::SelRunFin * 1000 + D::SelPosFin);
    D::TypePoignee = 0;
    D::Objets.clear();
    D::ObjetCourant = 0;
}
BENCHMARK(BM_PasDeSelectionSousLaDerniereLigne)->Unit(benchmark::kMicrosecond);

void BM_QTextDocumentHitTestAncre(benchmark::State& state) {
    bench::EnsureGuiApplication();
    QTextDocument document;
    bench::RemplirDocumentAncre(document, Largeur, Runs, ParRun);
    QAbstractTextDocumentLayout* mise = document.documentLayout();
    const QPointF p(Largeur / 2.0, mise->documentSize().height() + 20);
    for (auto _ : state) benchmark::DoNotOptimize(mise->hitTest(p, Qt::FuzzyHit));
}
BENCHMARK(BM_QTextDocumentHitTestAncre)->Unit(benchmark::kMicrosecond);

} // namespace
