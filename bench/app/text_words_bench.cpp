// The words of a text, each timed beside the library or string routine it
// rests on, in the same run:
//  - the spelling window's check of a 20 000-word English text with 2 %
//    misspelt words (fresh checker, dictionary loaded untimed) beside
//    Hunspell::spell on the same tokens and Hunspell::suggest on the misspelt
//    ones. Goal: within 1.3 times.
//  - the recognition of a 1600 x 1200 page through the engine window's
//    calls (load, prepare, background run polled, text) beside the same page
//    handed to TessBaseAPI directly. Goal: within 1.1 times. Run with
//    OMP_THREAD_LIMIT=1 for one thread (Tesseract's OpenMP reads it at start).
//  - replace all over a 1 MB text in 200 runs: the whole command (replacing,
//    layout, redraw and undo state, the shaping cache emptied first) and its
//    replacing pass alone, beside QString::replace on the joined text. Goal:
//    the replacing within 1.5 times.
#include "app/bench_app.h"
#include "app/bench_text_frame.h"
#include "core/MTConnector.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/mod_UndoRedoTexte.h"
#include "platform/ocr_engine.h"
#include "platform/spell_checker.h"
#include "text/frm_Spell.h"
#include "text/mod_Texte.h"
#include "text/ocr_moteur.h"
#include "text/texte_remplacement.h"
#include "text/text_engine.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <hunspell/hunspell.hxx>
#include <memory>
#include <string>
#include <tesseract/baseapi.h>
#include <vector>

namespace {

namespace D = mod_Declaration;

// ---- spelling ----

const QStringList& MotsAnglais() {
    static const QStringList mots = QStringLiteral(
        "the people would think about their world while reading several pages from every chapter "
        "before evening because children remember stories better when someone explains difficult "
        "questions slowly during quiet afternoons near gardens where flowers grow beside ancient "
        "stone walls and small rivers carry water towards distant mountains under bright summer skies")
                                        .split(u' ');
    return mots;
}

// Every 50th word misspelt by a doubled letter and a swap, different words
// at different places so that most misspellings differ.
QStringList Jetons(int nombre) {
    QStringList jetons;
    const QStringList& mots = MotsAnglais();
    for (int k = 0; k < nombre; ++k) {
        QString m = mots[k % mots.size()];
        if (k % 50 == 25 && m.size() > 3) {
            const int p = 1 + (k / 50) % (int(m.size()) - 2);
            std::swap(m[p], m[p + 1]);
            m.insert(p, m[p]);
        }
        jetons << m;
    }
    return jetons;
}

ObjetDessin TexteEnRuns(const QStringList& jetons, int runs) {
    ObjetDessin o;
    o.TypeObjet = object_kinds::GenreTexte;
    const int parRun = (int(jetons.size()) + runs - 1) / runs;
    for (int r = 0; r < runs; ++r) {
        RunTexte run;
        run.Texte = jetons.mid(r * parRun, parRun).join(u' ') + u' ';
        o.Runs.push_back(run);
    }
    return o;
}

QString BaseEnUS() { return QString::fromLatin1(spell_checker::DossierHunspell) + QStringLiteral("/en_US"); }

void BM_SpellCheckAll(benchmark::State& state) {
    QTemporaryDir dossier;
    const QString lex = dossier.path() + QStringLiteral("/SpellUS.lex");
    spell_checker::EcrirePointeurs(dossier.path());
    const ObjetDessin texte = TexteEnRuns(Jetons(20000), 200);
    for (auto _ : state) {
        state.PauseTiming();
        auto v = std::make_unique<spell_checker::Verificateur>();
        if (!v->Charger(lex)) {
            state.SkipWithError("en_US is not installed");
            break;
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(frm_Spell::MotsDouteux(texte, *v));
        state.PauseTiming();
        v.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SpellCheckAll)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HunspellSpellAndSuggest(benchmark::State& state) {
    const std::string base = BaseEnUS().toStdString();
    std::vector<std::string> jetons;
    for (const QString& j : Jetons(20000)) jetons.push_back(j.toStdString());
    for (auto _ : state) {
        state.PauseTiming();
        auto h = std::make_unique<Hunspell>((base + ".aff").c_str(), (base + ".dic").c_str());
        state.ResumeTiming();
        size_t suggestions = 0;
        for (const std::string& j : jetons)
            if (!h->spell(j)) suggestions += h->suggest(j).size();
        benchmark::DoNotOptimize(suggestions);
        state.PauseTiming();
        h.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HunspellSpellAndSuggest)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- recognition ----

const QString& FichierPage() {
    static QTemporaryDir dossier;
    static const QString chemin = [] {
        bench::EnsureGuiApplication();
        QImage page(1600, 1200, QImage::Format_RGB888);
        page.fill(Qt::white);
        QPainter p(&page);
        QFont police(QStringLiteral("DejaVu Sans"));
        police.setPixelSize(28);
        p.setFont(police);
        p.setPen(Qt::black);
        for (int k = 0; k < 24; ++k)
            p.drawText(QPoint(60, 70 + 44 * k), Jetons(11 * (k + 1)).mid(11 * k, 11).join(u' '));
        p.end();
        const QString f = dossier.path() + QStringLiteral("/page.png");
        page.save(f);
        return f;
    }();
    return chemin;
}

class Proprietaire : public MTConnectorEvents {
public:
    void MTC_ThreadCallUs(int32_t, int32_t) override { moteur->ExecuterReconnaissance(); }
    MoteurOCR* moteur = nullptr;
};

void BM_ReconnaissanceParLeMoteur(benchmark::State& state) {
    const QString page = FichierPage();
    D::Langue = 1;
    for (auto _ : state) {
        Proprietaire proprietaire;
        MTConnector connecteur(proprietaire);
        connecteur.StartThread();
        MoteurOCR moteur(connecteur, 1);
        proprietaire.moteur = &moteur;
        int32_t cfg = 0, ocr = 0, img = 0;
        moteur.Engine_Initialize();
        moteur.Cfg_Create(cfg);
        moteur.Ocr_Create(cfg, ocr);
        moteur.Img_Create(ocr, img);
        moteur.Cfg_SetOption(cfg, 0, QStringLiteral("ImgAlizer/AutoScale"), QStringLiteral("1"));
        moteur.Cfg_SetOption(cfg, 0, QStringLiteral("ImgAlizer/ScaleFactor"), QStringLiteral("1.0"));
        moteur.Img_LoadFile(img, page);
        if (moteur.Img_OCR(img, 0, 111, MoteurOCR::ATout) != MoteurOCR::Reussi ||
            moteur.Img_OCR(img, 112, 255, MoteurOCR::EnFond) != MoteurOCR::Reussi) {
            state.SkipWithError("no English language data");
            break;
        }
        // The window polls every 100 ms; here the poll is tighter so that the
        // pair compares the engine's work, not the timer.
        while (moteur.Img_OCR(img, 0, 0, MoteurOCR::Interroger) == MoteurOCR::EnCours) QThread::msleep(1);
        QString texte;
        moteur.Img_GetImgText(img, texte, 0);
        benchmark::DoNotOptimize(texte);
        connecteur.EndThread();
        moteur.Img_Destroy(img);
        moteur.Engine_Uninitialize();
    }
}
BENCHMARK(BM_ReconnaissanceParLeMoteur)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ReconnaissanceTessBaseAPI(benchmark::State& state) {
    const QImage page = QImage(FichierPage()).convertToFormat(QImage::Format_RGB888);
    const QByteArray dossier = ocr_engine::DossierDonnees().toLocal8Bit();
    for (auto _ : state) {
        QImage lue(FichierPage()); // the file read, as the engine's load does
        benchmark::DoNotOptimize(lue);
        tesseract::TessBaseAPI api;
        if (api.Init(dossier.constData(), "eng", tesseract::OEM_LSTM_ONLY) != 0) {
            state.SkipWithError("no English language data");
            break;
        }
        api.SetImage(page.constBits(), page.width(), page.height(), 3, int(page.bytesPerLine()));
        api.Recognize(nullptr);
        std::unique_ptr<char[]> texte(api.GetUTF8Text());
        benchmark::DoNotOptimize(texte);
        api.End();
    }
}
BENCHMARK(BM_ReconnaissanceTessBaseAPI)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// ---- replace all ----

constexpr int RunsRemplacement = 200, LongueurRun = 5000; // 1 000 000 characters

void BM_RemplacerToutTexte(benchmark::State& state) {
    bench::EnsureGuiApplication();
    for (auto _ : state) {
        state.PauseTiming();
        bench::PlacerCadreTexte(1920, 400000, bench::RunsDeMots(RunsRemplacement, LongueurRun));
        D::ObjetCourant = 1;
        mod_UndoRedoTexte::InitialiserEtats();
        text_engine::ViderCache();
        state.ResumeTiming();
        mod_Texte::RemplacerToutTexte(QStringLiteral("page"), QStringLiteral("feuille"));
    }
    D::Objets.clear();
}
BENCHMARK(BM_RemplacerToutTexte)->Unit(benchmark::kMillisecond);

// The replacing pass of replace all alone, run by run, over the same runs.
void BM_RemplacerDansRuns(benchmark::State& state) {
    const std::vector<RunTexte> runs = bench::RunsDeMots(RunsRemplacement, LongueurRun);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<RunTexte> copie = runs;
        state.ResumeTiming();
        for (RunTexte& r : copie)
            mod_Texte::RemplacerDans(r.Texte, QStringLiteral("page"), QStringLiteral("feuille"), Qt::CaseInsensitive);
        benchmark::DoNotOptimize(copie);
    }
}
BENCHMARK(BM_RemplacerDansRuns)->Unit(benchmark::kMillisecond);

void BM_QStringReplaceTexteJoint(benchmark::State& state) {
    QString joint;
    for (const RunTexte& r : bench::RunsDeMots(RunsRemplacement, LongueurRun)) joint += r.Texte;
    for (auto _ : state) {
        state.PauseTiming();
        QString t = joint;
        state.ResumeTiming();
        t.replace(QStringLiteral("page"), QStringLiteral("feuille"), Qt::CaseInsensitive);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_QStringReplaceTexteJoint)->Unit(benchmark::kMillisecond);

} // namespace
