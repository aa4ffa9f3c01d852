// One character typed in the middle of a text frame of 5 000 characters in
// 20 runs, as the keyboard handler does it: the insertion at the caret, the
// run positions, the whole re-layout and the text undo state. The anchor, in
// the same run: QTextCursor::insertText into a QTextDocument of the same
// text and width, followed by its layout.
#include "app/bench_app.h"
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
    int k = 0;
    for (auto _ : state) {
        curseur.setPosition(Runs / 2 * ParRun + ParRun / 2);
        curseur.insertText(QString(QChar('a' + k++ % 26)), format);
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    }
}
BENCHMARK(BM_QTextCursorInsertTextAncre)->Unit(benchmark::kMillisecond);

} // namespace
