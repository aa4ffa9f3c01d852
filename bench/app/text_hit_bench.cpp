// One step of a selection drag with the pointer below the last line of a
// text frame of 5 000 characters in 20 runs: every character region is
// tested and missed, then the lines are scanned for the end of the
// selection, as the canvas mouse-move does it. The anchor, in the same run:
// QTextDocument's documentLayout()->hitTest at the same point, on the same
// text at the same width.
#include "app/bench_app.h"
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

QString TexteDuRun(int r) {
    static const char* const mots[] = {"texte", "mise", "en", "page", "des", "caracteres", "la", "ligne"};
    QString t;
    for (int k = 0; t.size() < ParRun; ++k) t += QString::fromLatin1(mots[(r * 5 + k * 3) % 8]) + ' ';
    t.truncate(ParRun);
    if (r % 5 == 4) t[ParRun - 1] = QChar(0xA4);
    return t;
}

void PreparerCadre() {
    D::Objets.assign(2, ObjetDessin{});
    ObjetDessin& o = D::Objets[1];
    o.TypeObjet = object_kinds::GenreTexte;
    o.Chemin = std::make_shared<qb::GdipPath>();
    const QPointF c[] = {{0, 0}, {Largeur, 0}, {Largeur, Hauteur}, {0, Hauteur}, {0, 0}};
    for (int k = 0; k < 4; ++k) o.Chemin->AddBezier(c[k], c[k], c[k + 1], c[k + 1]);
    o.Chemin->CloseFigure();
    o.Matrice = std::make_shared<QTransform>();
    o.PointsCadre[1] = {Largeur, Hauteur};
    o.Interligne = 50;
    for (int r = 0; r < Runs; ++r) {
        RunTexte run;
        run.Texte = TexteDuRun(r);
        run.NomPolice = QStringLiteral("Arial");
        run.Taille = 12;
        o.Runs.push_back(run);
    }
    D::OperationTexte = 8;
    for (int r = 0; r < Runs; ++r) mod_Texte::CreerPolicesTexte(1, r, false);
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
    document.setDocumentMargin(0);
    document.setTextWidth(Largeur);
    QTextCursor curseur(&document);
    QTextCharFormat format;
    format.setFont(text_engine::PoliceRun(QStringLiteral("Arial"), 12, false, false, false));
    for (int r = 0; r < Runs; ++r) {
        const QStringList paragraphes = TexteDuRun(r).split(QChar(0xA4));
        for (qsizetype p = 0; p < paragraphes.size(); ++p) {
            if (p > 0) curseur.insertBlock();
            curseur.insertText(paragraphes[p], format);
        }
    }
    QAbstractTextDocumentLayout* mise = document.documentLayout();
    const QPointF p(Largeur / 2.0, mise->documentSize().height() + 20);
    for (auto _ : state) benchmark::DoNotOptimize(mise->hitTest(p, Qt::FuzzyHit));
}
BENCHMARK(BM_QTextDocumentHitTestAncre)->Unit(benchmark::kMicrosecond);

} // namespace
