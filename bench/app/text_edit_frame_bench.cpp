// One frame of text editing: a laid-out frame of 5 000 characters measured
// (its character regions and map, as after each keystroke) and one quick
// redraw over the editing backdrop at 1920 x 1080, with a selection over a
// few rows and the band and caret. The anchor, in the same run, is
// QTextDocument drawing the same text into a picture of the same size.
#include "app/bench_app.h"
#include "app/mod_InitialisationDestruction.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "text/mod_Texte.h"
#include "text/text_engine.h"
#include "ui/state_shell.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTransform>
#include <benchmark/benchmark.h>

namespace {

namespace D = mod_Declaration;

constexpr int Largeur = 1920, Hauteur = 1080, Caracteres = 5000;

QString Texte() {
    static const char* const mots[] = {"texte", "mise", "en", "page", "des", "caracteres", "la", "ligne",
                                       "cadre", "police", "et", "un", "mot", "long"};
    QString t;
    for (int k = 0; t.size() < Caracteres; ++k) {
        t += QString::fromLatin1(mots[(k * 5) % 14]);
        t += k % 90 == 89 ? QChar(0xA4) : QChar(' ');
    }
    t.truncate(Caracteres);
    return t;
}

void PreparerCadre() {
    mod_InitialisationDestruction::CreerRessourcesGraphiques();
    mod_Tracer::RedimensionnerCanvas(QSize(Largeur, Hauteur));
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    D::Objets.assign(2, ObjetDessin{});
    ObjetDessin& o = D::Objets[1];
    o.TypeObjet = object_kinds::GenreTexte;
    o.Visible = o.Utilise = vb::True;
    o.Rang = 1;
    o.Chemin = std::make_shared<qb::GdipPath>();
    o.Chemin->AddRectangle(QRectF(0, 0, Largeur, Hauteur));
    o.Matrice = std::make_shared<QTransform>();
    o.PointsCadre[1] = {Largeur, Hauteur};
    o.Interligne = 50;
    RunTexte run;
    run.Texte = Texte();
    run.NomPolice = QStringLiteral("Arial");
    run.Taille = 12;
    o.Runs = {run};
    D::OperationTexte = 8;
    mod_Texte::CreerPolicesTexte(1, 0, false);
    mod_Texte::CalculerPositionsRuns(1);
    mod_Texte::MettreEnPageTexte(1);
    D::ObjetCourant = 1;
    D::ModeOutil = tool_modes::OutilTexte;
    D::CurseurTexteVisible = vb::True;
    D::SelRunDebut = D::SelRunFin = 0;
    D::SelPosDebut = 1000;
    D::SelPosFin = 1400;
    QImage fond(Largeur, Hauteur, D::GraphicsCanvas.Tampon().format());
    fond.fill(Qt::white);
    D::CacheFondEdition = fond;
}

void Liberer() {
    D::Objets.clear();
    D::ObjetCourant = 0;
    D::ModeOutil = 0;
    D::CacheFondEdition = QImage();
    mod_Tracer::RedimensionnerCanvas(QSize());
}

// partie 0: the regions and the redraw, as a keystroke costs; 1: the
// regions alone; 2: the redraw alone, as a caret blink costs.
void BM_ImageEditionTexte(benchmark::State& state) {
    bench::EnsureGuiApplication();
    PreparerCadre();
    const int64_t partie = state.range(0);
    mod_Texte::CalculerRegionsCaracteres(1);
    for (auto _ : state) {
        if (partie != 2) mod_Texte::CalculerRegionsCaracteres(1);
        if (partie != 1) mod_Tracer::RedessinerTexteEdite();
    }
    state.counters["caracteres"] = double(D::Objets[1].NbCaracteres);
    Liberer();
}
BENCHMARK(BM_ImageEditionTexte)->ArgName("partie")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The anchor: the same text laid out once by QTextDocument, drawn each time.
void BM_QTextDocumentDessinAncre(benchmark::State& state) {
    bench::EnsureGuiApplication();
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setTextWidth(Largeur);
    document.setDefaultFont(text_engine::PoliceRun(QStringLiteral("Arial"), 12, false, false, false));
    QTextCursor curseur(&document);
    const QStringList paragraphes = Texte().split(QChar(0xA4));
    for (qsizetype p = 0; p < paragraphes.size(); ++p) {
        if (p > 0) curseur.insertBlock();
        curseur.insertText(paragraphes[p]);
    }
    benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    QImage image(Largeur, Hauteur, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        document.drawContents(&p, QRectF(0, 0, Largeur, Hauteur));
    }
}
BENCHMARK(BM_QTextDocumentDessinAncre)->Unit(benchmark::kMillisecond);

} // namespace
