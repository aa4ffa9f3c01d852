// The holder's sliders: the filter sliders, whose moves store a filter
// parameter and drive the live preview on the worker, and the tool and
// object sliders (correction brush, raster brushes, line spacing, stroke
// thickness, the Bezier pen's ratio, bevel and shadow).
//
// A preview is started only while no job runs (ActionEnCours): a move that
// comes during a pass is stored, never queued, and the pass under way runs
// again with the newest values (filters/filter_preview.h).
#include "ui/frm_Controles.h"

#include "brushes/brush_pane.h"
#include "brushes/mod_Correcteur.h"
#include "brushes/mod_Curseur.h"
#include "brushes/mod_Pinceau.h"
#include "brushes/state_brushes.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/MTConnector.h"
#include "core/mod_GDI.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/mod_PreparationFinir.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/filter_preview.h"
#include "filters/mod_Bevel.h"
#include "filters/mod_Filtre.h"
#include "filters/mod_Ombre.h"
#include "filters/state_filters.h"
#include "platform/slider.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Controles_holder.h"
#include "ui/frm_SVG.h"
#include "ui/mod_Couleur.h"
#include "ui/state_containers.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/worker_jobs.h"
#include "vector/mod_PinceauPV_Forme.h"
#include "document/state_retouche.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <cmath>

namespace D = mod_Declaration;
using namespace filter_preview;

namespace {

// Turns the correction brush's slider degrees into radians: 90 gives 90 * kPi / 180, about 1.5708.
constexpr double kPi = 3.14159265358979;

// The slider's position as a whole number, a half going to the even neighbour.
int32_t Position32(double p) { return vb::CLng(p); }
// Int(x): the largest whole number not above x.
int32_t Entier(double x) { return int32_t(std::floor(x)); }
QString Texte(int32_t v) { return QString::number(v); }

// Round(x, decimals) with halves to the even neighbour, written with the
// user's decimal separator and without trailing zeros.
QString Arrondi(double x, int decimales) {
    // The value is scaled so that the wanted decimals become whole, then rounded and scaled back:
    // 0.76923 with 2 decimals gives 76.923, then 77, then 0.77. The half-to-even rule comes from
    // nearbyint under the default rounding mode.
    const double f = std::pow(10.0, decimales);
    const double v = std::nearbyint(x * f) / f;
    // Fifteen significant digits hide the binary residue of the division, and the 'g' format drops
    // trailing zeros, so 1.50 is written as 1.5.
    return QLocale().toString(v, 'g', 15);
}

// The result can be null, so callers test it before they touch a timer or the canvas.
frm_SVG* Fenetre() { return frm_SVG::Instance(); }

// True between a filter slider's release, which starts the timer, and the timer's stop. Presses,
// moves and the end of a preview job all back off during that time; without a main window the
// answer is false.
bool TimerFiltreArme() {
    frm_SVG* w = Fenetre();
    return w && w->TimerFiltre.isActive();
}

void ArmerTimerFiltre() {
    if (frm_SVG* w = Fenetre()) w->TimerFiltre.start();
}

// Does nothing unless the window, its canvas and the cursor itself all exist, as each is
// dereferenced here.
void CurseurAttente() {
    if (frm_SVG* w = Fenetre(); w && w->picDraw && D::CurseurAttente) w->picDraw->setCursor(*D::CurseurAttente);
}

using worker_jobs::Poster;
using worker_jobs::RedemarrerTravailleur;

// A pass run inline on the user-interface thread: it has ended when it returns.
void EnLigne(void (*procedure)()) {
    // The caller raises ActionEnCours before the call; this function only lowers it again.
    procedure();
    D::ActionEnCours = false;
}

// Starts the preview of a filter job unless one runs.
void DemarrerApercu(int32_t job) {
    // A move refused here is not lost: its value is already stored, and FinApercu compares it with
    // what the running job read.
    if (D::ActionEnCours) return;
    D::ActionEnCours = true;
    // Without a worker the pass runs inside the event handler, so the flag can be lowered right
    // after it. A posted job is still running when Poster returns, so its flag stays up until
    // FinApercu.
    if (D::SansThread) {
        // The empty second argument stands where TravailApercu passes its abort test: an inline
        // pass has nobody to interrupt it.
        Executer(job, {});
        D::ActionEnCours = false;
    } else {
        Poster(job);
    }
}

// ---------------------------------------------------------------------------
// Filter sliders: the table
// ---------------------------------------------------------------------------

enum class Appui { P1, P2, P3 };
// R1 rows raise PasseFinaleFiltre on release; R2 rows leave that flag as it is.
enum class Relache { R1, R2 };

// One row describes one filter slider, and the three mouse handlers below serve all rows. Widgets
// are named by pointers to members, so the table can be constant while the widgets belong to the
// holder.
struct MembreFiltre {
    qb::Slider* frm_Controles::*slider;
    // Null for a slider without a text box; Ecrire then writes nothing and nomBoite is null too.
    QLineEdit* frm_Controles::*boite;
    QWidget* frm_Controles::*conteneur;
    const char* nom;
    const char* nomConteneur;
    const char* nomBoite;
    double min, max, depart;
    // P1 and P3 presses restart the worker and wait for a move; P1 also clears AfficherCanal and
    // ApercuDesactive. A P2 press stores the position and runs a pass at once.
    Appui appui;
    Relache relache;
    // The job that moves start. A P2 press runs JobFiltre instead, whatever stands here.
    int32_t job;
    // Stores the parameter from the position and answers the box's text.
    QString (*stocker)(double position);
    bool gardeChargement; // does nothing while the holder loads
    bool reglageSeul;     // previews while held, even during a reset
    bool actionAuPress;   // the press writes the box and holds ActionEnCours
};

// Makes one plain function per parameter, so that a table row can name its target without a
// capturing lambda.
template <auto& Variable>
QString Stocker(double p) {
    Variable = Position32(p);
    return Texte(Position32(p));
}

// The parameter keeps the raw position while the box shows it as a percentage of the slider's
// maximum, 80, rounded down: 33 gives 41.25, shown as 41. The divisor must follow the maximum in
// the table.
QString StockerClair(double p) {
    D::NiveauClair = Position32(p);
    return Texte(Entier(D::NiveauClair * 100.0 / 80));
}
// Same rule with the maximum of 90: position 50 gives 55.6, shown as 55.
QString StockerFonce(double p) {
    D::NiveauFonce = Position32(p);
    return Texte(Entier(D::NiveauFonce * 100.0 / 90));
}
// For the margin slider, which has no box: the position is not stored here, yet a move still goes
// on to start the preview.
QString StockerRien(double) { return {}; }
// The percentage is taken of 255 although the slider stops at 50 either side, so the box runs from
// -20 to 20: 50 * 100 / 255 = 19.6, rounded to 20.
QString StockerVibranceCF(double p) {
    D::VibranceClairFonce = Position32(p);
    return Texte(vb::CLng(D::VibranceClairFonce * 100.0 / 255));
}
// Here the slider covers the full -255 to 255, so the box runs from -100 to 100; position -100
// gives -39.2, shown as -39.
QString StockerVibrance(double p) {
    D::NiveauVibrance = Position32(p);
    return Texte(vb::CLng(D::NiveauVibrance * 100.0 / 255));
}
// Values below 4 count as no blur. The slider rests at its minimum of 3, which therefore stores
// and shows 0; position 4 stores 4.
QString StockerFlou(double p) {
    const int16_t v = vb::CInt(p);
    D::NiveauFlou = v < 4 ? int16_t(0) : v;
    return Texte(D::NiveauFlou);
}

using F = frm_Controles;
// The fields are positional, and the three closing booleans are gardeChargement, reglageSeul and
// actionAuPress in that order: swapping two still compiles but changes the slider's behaviour.
// SliderFlou's false, false, true means its press writes the box. The handlers keep pointers to
// these rows, so the table must last as long as the sliders.
const MembreFiltre kFiltres[] = {
    {&F::SliderClair, &F::txtClair, &F::cnrClair, "SliderClair", "cnrClair", "txtClair", 0, 80, 0, Appui::P1,
     Relache::R1, JobClairFonce, StockerClair, false, false, false},
    {&F::SliderFonce, &F::txtFonce, &F::cnrFonce, "SliderFonce", "cnrFonce", "txtFonce", 0, 90, 0, Appui::P1,
     Relache::R1, JobClairFonce, StockerFonce, false, false, false},
    {&F::SliderMargeClairFonce, nullptr, &F::cnrMargeClairFonce, "SliderMargeClairFonce", "cnrMargeClairFonce",
     nullptr, 6, 250, 100, Appui::P1, Relache::R1, JobClairFonce, StockerRien, true, false, false},
    {&F::SliderDetailCF, nullptr, &F::cnrDetailCF, "SliderDetailCF", "cnrDetailCF", nullptr, 0, 100, 50, Appui::P1,
     Relache::R1, JobClairFonce, Stocker<D::DetailClairFonce>, true, false, false},
    {&F::SliderPenteClairFonce, nullptr, &F::cnrPenteClairFonce, "SliderPenteClairFonce", "cnrPenteClairFonce",
     nullptr, -50, 50, 0, Appui::P1, Relache::R1, JobClairFonce, Stocker<D::PenteClairFonce>, false, false, false},
    {&F::SliderVibranceCF, &F::txtVibranceCF, &F::cnrVibranceCF, "SliderVibranceCF", "cnrVibranceCF",
     "txtVibranceCF", -50, 50, 0, Appui::P1, Relache::R1, JobClairFonce, StockerVibranceCF, false, false, false},
    {&F::SliderSeuillage, &F::txtSeuillage, &F::cnrSeuillage, "SliderSeuillage", "cnrSeuillage", "txtSeuillage", 0,
     255, 0, Appui::P2, Relache::R2, JobFiltre, Stocker<D::NiveauSeuillage>, false, false, false},
    {&F::SliderNiveauEqualiser, &F::txtNiveauEqualiser, &F::cnrNiveauEqualiser, "SliderNiveauEqualiser",
     "cnrNiveauEqualiser", "txtNiveauEqualiser", 0, 100, 0, Appui::P2, Relache::R1, JobEgaliseur,
     Stocker<D::NiveauEgaliseur>, false, false, false},
    {&F::SliderStretch, &F::txtStretch, &F::cnrStretch, "SliderStretch", "cnrStretch", "txtStretch", 0, 100, 0,
     Appui::P2, Relache::R1, JobEtirement, Stocker<D::NiveauEtirement>, false, false, false},
    {&F::SliderLentille, &F::txtLentille, &F::cnrLentille, "SliderLentille", "cnrLentille", "txtLentille", 0, 100, 0,
     Appui::P2, Relache::R1, JobLentille, Stocker<D::NiveauLentille>, false, false, false},
    {&F::SliderFlou, &F::txtFlou, &F::cnrFiltre, "SliderFlou", "cnrFiltre", "txtFlou", 3, 100, 3, Appui::P2,
     Relache::R2, JobFlou, StockerFlou, false, false, true},
    {&F::SliderDetail, &F::txtDetail, &F::cnrDetail, "SliderDetail", "cnrDetail", "txtDetail", 0, 200, 0, Appui::P2,
     Relache::R2, JobDetail, Stocker<D::NiveauDetail>, false, false, true},
    {&F::SliderRock, nullptr, &F::cnrRock, "SliderRock", "cnrRock", nullptr, 0, 8, 0, Appui::P2, Relache::R2,
     JobFiltre, Stocker<D::NiveauRock>, false, true, false},
    {&F::SliderEmboss, nullptr, &F::cnrEmboss, "SliderEmboss", "cnrEmboss", nullptr, -300, 300, 0, Appui::P2,
     Relache::R2, JobFiltre, Stocker<D::NiveauEmboss>, false, false, false},
    {&F::SliderMosaic, nullptr, &F::cnrMosaic, "SliderMosaic", "cnrMosaic", nullptr, 0, 200, 0, Appui::P2,
     Relache::R2, JobFiltre, Stocker<D::TailleMosaique>, false, true, false},
    {&F::SliderVibrance, &F::txtVibrance, &F::cnrVibrance, "SliderVibrance", "cnrVibrance", "txtVibrance", -255, 255,
     0, Appui::P3, Relache::R1, JobVibrance, StockerVibrance, false, true, false},
};

void Ecrire(frm_Controles& c, const MembreFiltre& m, const QString& texte) {
    // The first test is for a row without a box, the second for a box that has not been created.
    if (m.boite && c.*m.boite) (c.*m.boite)->setText(texte);
}

void Filtre_OnMouseDown(frm_Controles& c, const MembreFiltre& m) {
    // Cancels a pending TimerEnabled_Timer, whose work would otherwise fall in the middle of this
    // hold.
    c.TimerEnabled.stop();
    // An ignored press does not raise ReglageEnCours. Moves that follow it can store their value
    // once the release timer has stopped, but they start no preview.
    if (TimerFiltreArme() || D::ActionEnCours) return;
    // Must be up before the first move arrives, since Filtre_OnPositionChange starts no preview
    // without it.
    D::ReglageEnCours = vb::True;
    D::ApercuRapide = vb::True;
    // P1 and P3 end here: nothing is stored or drawn until the slider moves.
    if (m.appui != Appui::P2) {
        RedemarrerTravailleur();
        if (m.appui == Appui::P1) {
            D::AfficherCanal = vb::False;
            D::ApercuDesactive = vb::False;
        }
        return;
    }
    // Stored before the pass below, which would otherwise work with the previous value; a click
    // that does not move the slider thus still shows its filter.
    const QString texte = m.stocker((c.*m.slider)->Position());
    bool tenue = false;
    // Concerns SliderFlou and SliderDetail, the two rows with actionAuPress. The text is computed
    // for the other P2 rows as well, but their box waits for the first move.
    if (m.actionAuPress) {
        Ecrire(c, m, texte);
        D::ActionEnCours = true;
        tenue = true;
    }
    // One pass of the current filter's dispatcher, here on the user-interface
    // thread; the flag held for it goes back when it has returned.
    Executer(JobFiltre, {});
    if (tenue) D::ActionEnCours = false;
    RedemarrerTravailleur();
}

void Filtre_OnPositionChange(frm_Controles& c, const MembreFiltre& m) {
    // Stops the margin and detail sliders from storing or previewing positions that are set while
    // the holder loads.
    if (m.gardeChargement && c.ChargementEnCours) return;
    // Between a release and the end of its timer a move is dropped entirely: neither the parameter
    // nor the box changes.
    if (TimerFiltreArme()) return;
    // The store comes before the tests on the preview, so a position written by code, or moved
    // while a job runs, still reaches the parameter and the box.
    Ecrire(c, m, m.stocker((c.*m.slider)->Position()));
    // Each row needs a held slider. Rows with reglageSeul ignore RetablissementEnCours, the others
    // also need it to be down: during a reset SliderRock can preview, SliderClair cannot.
    if (m.reglageSeul ? !D::ReglageEnCours : (D::RetablissementEnCours || !D::ReglageEnCours)) return;
    DemarrerApercu(m.job);
}

// Runs for each release, even when the press was ignored, so it must not rely on anything the
// press set up.
void Filtre_OnMouseUp(const MembreFiltre& m) {
    CurseurAttente();
    if (m.relache == Relache::R1) D::PasseFinaleFiltre = vb::True;
    // Lowered before the timer starts; a job that ends after this point finds the slider released
    // and FinApercu starts no catch-up pass.
    D::ReglageEnCours = vb::False;
    ArmerTimerFiltre();
    main_window::FocusCanevas();
}

// The end of a preview job, on the user-interface thread: the flag goes back;
// a move stored after the job last read its parameters is previewed now, so
// the preview always ends on the slider's last value.
void FinApercu(int32_t job, const Parametres& derniers) {
    // Comes first because DemarrerApercu refuses to start while the flag is up.
    D::ActionEnCours = false;
    if (!D::ReglageEnCours || D::RetablissementEnCours || TimerFiltreArme()) return;
    // Example: the job last read 40 and the slider has since moved to 55; the two sets differ, so
    // the job starts once more. When they are equal the chain of passes ends.
    if (Lire() != derniers) DemarrerApercu(job);
}

} // namespace

// ---------------------------------------------------------------------------
// Filter sliders
// ---------------------------------------------------------------------------

void frm_Controles::CreerSlidersFiltres() {
    using namespace controles_holder;
    for (const MembreFiltre& m : kFiltres) {
        QWidget* cnr = Conteneur(this, m.nomConteneur);
        this->*m.conteneur = cnr;
        // The slider receives its start position here, before the handlers are attached below, so
        // that making it stores no parameter and starts no preview.
        qb::Slider* slider = CreerSlider(cnr, m.nom, m.min, m.max, m.depart);
        slider->setProperty("Tag", QStringLiteral("1"));
        this->*m.slider = slider;
        if (m.boite) this->*m.boite = CreerBoite(cnr, m.nomBoite, "0");
        // The handlers capture this pointer by value; it stays valid after the loop because the
        // row lives in the static table.
        const MembreFiltre* membre = &m;
        slider->MouseDown_ = [this, membre] { Filtre_OnMouseDown(*this, *membre); };
        slider->PositionChange_ = [this, membre] { Filtre_OnPositionChange(*this, *membre); };
        slider->MouseUp_ = [membre] { Filtre_OnMouseUp(*membre); };
    }
    SliderVibrance->DblClick_ = [this] { SliderVibrance_OnDblClick(); };
    for (qb::Slider* s : {SliderLentille, SliderStretch, SliderNiveauEqualiser}) s->SetPasMolette(-1);
}

// Back to neutral, previewed at once even when the slider is not held.
void frm_Controles::SliderVibrance_OnDblClick() {
    SliderVibrance->SetPosition(0);
    // Stored and written here directly because the position handler drops moves while the release
    // timer runs, and a double click follows a release.
    txtVibrance->setText(StockerVibrance(SliderVibrance->Position()));
    // Called without the test on ReglageEnCours, which is what lets it preview a slider that is
    // not held; a running job still blocks it.
    DemarrerApercu(JobVibrance);
}

// Runs on the worker. A false result means that Reason is not a preview job and nothing was done,
// so the caller has to handle it.
bool frm_Controles::TravailApercu(int32_t Reason, MTConnector& mtc) {
    if (!EstJobApercu(Reason)) return false;
    // Executer answers the parameters the pass last read, which FinApercu needs to tell whether a
    // newer move is waiting. The lambda lets the pass notice an abort request while it runs.
    const Parametres derniers = Executer(Reason, [&mtc] { return mtc.AbortRequested(); });
    // The call is queued to the application object, so FinApercu runs on that object's thread, the
    // user interface's, and not here. Reason and the parameters are copied because this function
    // has returned by then.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [Reason, derniers] { FinApercu(Reason, derniers); }, Qt::QueuedConnection);
    return true;
}

void frm_Controles::TimerEnabled_Timer() {
    // Stopping the timer first makes it fire once per start.
    TimerEnabled.stop();
    qb::Slider* sliders[] = {SliderFlou,       SliderFonce,           SliderClair, SliderMargeClairFonce,
                             SliderDetail,     SliderDetailCF};
    for (qb::Slider* s : sliders) s->setEnabled(true);
    if (frm_SVG* w = Fenetre(); w && w->picMarge) w->picMarge->setEnabled(true);
    qb::Slider* suite[] = {SliderVibranceCF, SliderPenteClairFonce, SliderNiveauEqualiser,
                           SliderLentille,   SliderVibrance,        SliderStretch};
    for (qb::Slider* s : suite) s->setEnabled(true);
    mod_Curseur::AppliquerCurseurDessin(D::CurseurFleche);
}

// ---------------------------------------------------------------------------
// Tool and object sliders
// ---------------------------------------------------------------------------

void frm_Controles::CreerSlidersOutils() {
    using namespace controles_holder;
    // This table holds only what is needed to build the widgets; behaviour is wired one by one
    // below because these sliders share little of it.
    const struct {
        qb::Slider* frm_Controles::*slider;
        QLineEdit* frm_Controles::*boite;
        QWidget* frm_Controles::*conteneur;
        const char* nom;
        const char* nomConteneur;
        const char* nomBoite;
        // The first text is in the box's unit, not the slider's: SliderLineSpace starts at 80
        // tenths and its box reads 8. Null when there is no box.
        const char* texte;
        double min, max, depart;
    } outils[] = {
        {&F::SliderCorrecteurAngle, &F::txtCorrecteurAngle, &F::cnrCorrecteurAngle, "SliderCorrecteurAngle",
         "cnrCorrecteurAngle", "txtCorrecteurAngle", "0", 0, 360, 0},
        {&F::SliderCorrecteurOpacite, &F::txtCorrecteurOpacite, &F::cnrCorrecteurOpacite, "SliderCorrecteurOpacite",
         "cnrCorrecteurOpacite", "txtCorrecteurOpacite", "80", 1, 255, 80},
        {&F::SliderCorrecteurSeuil, &F::txtCorrecteurSeuil, &F::cnrCorrecteurSeuil, "SliderCorrecteurSeuil",
         "cnrCorrecteurSeuil", "txtCorrecteurSeuil", "20", 0, 40, 20},
        {&F::SliderLineSpace, &F::txtLineSpace, &F::cnrLineSpace, "SliderLineSpace", "cnrLineSpace", "txtLineSpace",
         "8", 0, 400, 80},
        {&F::SliderPeigne, nullptr, &F::cnrPeigne, "SliderPeigne", "cnrPeigne", nullptr, nullptr, 1, 100, 60},
        {&F::SliderTransparence, &F::txtTransparence, &F::cnrTransparence, "SliderTransparence", "cnrTransparence",
         "txtTransparence", "255", 0, 255, 100},
        {&F::SliderOpacite, &F::txtOpacite, &F::cnrOpacite, "SliderOpacite", "cnrOpacite", "txtOpacite", "10", 0, 10,
         10},
        {&F::SliderCalliEpaisseur, &F::txtCalliEpaisseur, &F::cnrCalliEpaisseur, "SliderCalliEpaisseur",
         "cnrCalliEpaisseur", "txtCalliEpaisseur", "20", 1, 200, 20},
        {&F::SliderWonH, &F::txtWonH, &F::cnrWonH, "SliderWonH", "cnrWonH", "txtWonH", "1", -90, 90, 0},
        {&F::SliderBevelSize, nullptr, &F::cnrBevelSize, "SliderBevelSize", "cnrBevelSize", nullptr, nullptr, 1, 200,
         1},
        {&F::SliderBevelForce, nullptr, &F::cnrBevelForce, "SliderBevelForce", "cnrBevelForce", nullptr, nullptr, 1,
         10, 1},
        {&F::SliderBevelAngle, nullptr, &F::cnrBevelAngle, "SliderBevelAngle", "cnrBevelAngle", nullptr, nullptr,
         -180, 180, 0},
        {&F::SliderOmbreSize, &F::txtOmbreSize, &F::cnrOmbreSize, "SliderOmbreSize", "cnrOmbreSize", "txtOmbreSize",
         "8", 2, 40, 8},
        {&F::SliderOmbreTrans, &F::txtOmbreTrans, &F::cnrOmbreTrans, "SliderOmbreTrans", "cnrOmbreTrans",
         "txtOmbreTrans", "60", 0, 255, 60},
    };
    // Made first, then wired: a design position set while making them stores nothing.
    for (const auto& o : outils) {
        QWidget* cnr = Conteneur(this, o.nomConteneur);
        this->*o.conteneur = cnr;
        qb::Slider* slider = CreerSlider(cnr, o.nom, o.min, o.max, o.depart);
        slider->setProperty("Tag", QStringLiteral("1"));
        this->*o.slider = slider;
        if (o.boite) this->*o.boite = CreerBoite(cnr, o.nomBoite, o.texte);
    }
    for (qb::Slider* s : {SliderCorrecteurAngle, SliderCorrecteurOpacite, SliderCorrecteurSeuil, SliderLineSpace,
                          SliderOpacite})
        s->SetPasMolette(-1);
    auto pos = [](qb::Slider* s) { return s->Position(); };

    // Correction brush: tip angle, opacity, threshold.
    SliderCorrecteurAngle->MouseDown_ = [this] {
        mod_Correcteur::DebuterRotation();
        const QSize canevas = main_window::TailleCanevas();
        // A zoom of 0 counts as 1, which avoids a division by zero in the two lines below.
        const double zoom = D::Zoom != 0 ? D::Zoom : 1.0;
        // Takes the centre of the canvas back to unzoomed coordinates and uses it as the starting
        // point of the mouse: a width of 800, an offset of 100 and a zoom of 2 give (400 - 100) /
        // 2 = 150.
        D::SourisDepartX = vb::CLng((canevas.width() / 2.0 - D::DecalageX) / zoom);
        D::SourisDepartY = vb::CLng((canevas.height() / 2.0 - D::DecalageY) / zoom);
        RedemarrerTravailleur();
    };
    SliderCorrecteurAngle->PositionChange_ = [this, pos] {
        const double p = pos(SliderCorrecteurAngle);
        txtCorrecteurAngle->setText(Texte(Entier(p)));
        // The angle keeps the fraction that the box drops: 45.5 degrees shows 45 and stores about
        // 0.794 radians.
        D::AngleCorrecteur = float(p * kPi / 180);
        // Held while the end of a turn writes the slider back.
        if (D::ReglageEnCours) return;
        if (D::SansThread) {
            if (!D::ActionEnCours) mod_Correcteur::DessinerApercuCorrecteur();
        } else if (!D::ActionEnCours) {
            // Raised before the job is posted, so that moves made while it is up only store the
            // angle and post nothing more.
            D::ActionEnCours = true;
            Poster(200);
        }
    };
    SliderCorrecteurAngle->MouseUp_ = [] {
        mod_Correcteur::TerminerRotation();
        mod_Pinceau::TerminerPinceau();
        mod_Curseur::CreerBitmapCurseur();
        main_window::FocusCanevas();
    };
    SliderCorrecteurOpacite->PositionChange_ = [this, pos] {
        const double p = pos(SliderCorrecteurOpacite);
        // The clamp comes before the cast because a byte wraps around: 256 would become 0.
        D::OpaciteCorrecteur = uint8_t(std::clamp(Position32(p), 0, 255));
        txtCorrecteurOpacite->setText(Texte(Entier(p)));
    };
    SliderCorrecteurOpacite->MouseUp_ = [this] {
        // Moves only store the opacity; the brush pane and the cursor are brought up to date once,
        // on release.
        brush_pane::DefinirOpacite(SliderCorrecteurOpacite->Position());
        mod_Curseur::CalculerBordsCurseur();
        mod_Curseur::CreerBitmapCurseur();
        main_window::FocusCanevas();
    };
    SliderCorrecteurSeuil->PositionChange_ = [this, pos] {
        txtCorrecteurSeuil->setText(Texte(Entier(pos(SliderCorrecteurSeuil))));
    };

    // Line spacing of the current text object, in tenths.
    SliderLineSpace->MouseDown_ = [this] {
        // The press stores the spacing as well, so it is current even when the slider does not
        // move.
        D::InterligneTexte = Position32(SliderLineSpace->Position());
        D::InterligneEnCours = vb::True;
        RedemarrerTravailleur();
    };
    SliderLineSpace->PositionChange_ = [this] { SliderLineSpace_OnPositionChange(); };
    SliderLineSpace->MouseUp_ = [] {
        D::InterligneEnCours = vb::True;
        if (frm_SVG* w = Fenetre()) w->TimerCreateRegion.start();
    };

    // Raster brushes: comb level, painted transparency, opacity level.
    SliderPeigne->PositionChange_ = [this] { D::NiveauPeigne = Position32(SliderPeigne->Position()); };
    SliderPeigne->MouseUp_ = [] {
        mod_Curseur::CreerBitmapCurseur();
        main_window::FocusCanevas();
    };
    SliderTransparence->PositionChange_ = [this] {
        const double p = SliderTransparence->Position();
        // In brush modes 9 to 11 the middle, 128, reads as 0 and the box shows a signed
        // percentage: 64 gives -50, 0 gives -100 and 255 gives 99. The stored parameter is the raw
        // position in each mode.
        const bool centree = D::ModePinceau >= 9 && D::ModePinceau <= 11;
        txtTransparence->setText(Texte(centree ? Entier((p - 128) * 100 / 128) : Entier(p)));
        D::TransparencePinceau = Position32(p);
    };
    SliderTransparence->MouseUp_ = [this] { SliderTransparence_OnMouseUp(); };
    SliderOpacite->PositionChange_ = [this] { txtOpacite->setText(Texte(Entier(SliderOpacite->Position()))); };
    SliderOpacite->MouseUp_ = [this] { SliderOpacite_OnMouseUp(); };

    // Thickness of calligraphic strokes and of the vector brush.
    SliderCalliEpaisseur->MouseDown_ = [] {
        // A press during a pass does not raise ReglageEnCours, so the moves after it store the
        // thickness without launching job 500.
        if (D::ActionEnCours) return;
        D::ReglageEnCours = vb::True;
        // The worker is restarted only when it is in use, Choix6303 is on, an envelope kind is set
        // and the tool is the freehand or the Bezier one.
        if (D::SansThread || !D::Choix6303 || D::GenreEnveloppe == 0) return;
        if (D::ModeOutil == tool_modes::OutilMainLevee || D::ModeOutil == tool_modes::OutilBezier) RedemarrerTravailleur();
    };
    SliderCalliEpaisseur->PositionChange_ = [this] {
        D::EpaisseurCalligraphie = float(Position32(SliderCalliEpaisseur->Position()));
        txtCalliEpaisseur->setText(Texte(int32_t(D::EpaisseurCalligraphie.load())));
        if (!D::Choix6303 || !D::ReglageEnCours) return;
        worker_jobs::Lancer(500);
    };
    SliderCalliEpaisseur->MouseMove_ = [] {
        if (D::ReglageEnCours) return;
        if (frm_SVG* w = Fenetre()) w->setFocus();
    };
    SliderCalliEpaisseur->MouseUp_ = [this] {
        D::ReglageEnCours = vb::False;
        // The slider stays disabled until TimerEnabledPV_Timer enables it again, so no new hold
        // can begin in between.
        SliderCalliEpaisseur->setEnabled(false);
        TimerEnabledPV.start();
    };

    // Width on height of the Bezier pen: 1 + v / 10 above 0, 1 / (1 - v / 10) below.
    SliderWonH->PositionChange_ = [this] {
        const double v = SliderWonH->Position();
        D::ReglageLargeurHauteur = float(v);
        // Opposite positions give inverse ratios: 5 reads 1.5 and -5 reads 0.67, with both
        // branches meeting at 1. Below 0 the divisor is above 1, so it cannot be zero. The
        // parameter above keeps the position, not this ratio.
        txtWonH->setText(Arrondi(v >= 0 ? 1 + v / 10 : 1 / (1 - v / 10), 2));
        if (D::ConstructionEnCours) mod_Tracer::Redessiner(false);
    };
    SliderWonH->DblClick_ = [this] { SliderWonH_OnDblClick(); };
    // The focus goes through a timer so that it moves after the slider has finished handling the
    // release.
    SliderWonH->MouseUp_ = [this] { TimerPicDrawFocus.start(); };

    // Bevel: sizes 1 to 39 over the first 99 steps, 40 to 140 over the rest.
    SliderBevelSize->PositionChange_ = [this] {
        const double p = SliderBevelSize->Position();
        // The power curve gives fine control of small sizes: 50 gives 22 and 99 gives 39. From 100
        // on each step adds one, starting at 40, so the two branches join without a gap.
        D::TailleBevel = p < 100 ? Entier(std::pow(p, 0.8)) : vb::CLng(p - 100 + 40);
    };
    SliderBevelForce->PositionChange_ = [this] { D::ForceBevel = Position32(SliderBevelForce->Position()); };
    SliderBevelAngle->PositionChange_ = [this] { D::AngleBevel = Position32(SliderBevelAngle->Position()); };
    // Moves only store the three bevel parameters; the bevel itself is applied on release.
    for (qb::Slider* s : {SliderBevelSize, SliderBevelForce, SliderBevelAngle})
        s->MouseUp_ = [] {
            mod_Bevel::AppliquerBevel();
            main_window::FocusCanevas();
        };

    // Shadow: every change previews, also one written by code.
    const struct {
        // These are the widgets themselves, not pointers to members, so this table must be filled
        // after the loop that creates them.
        qb::Slider* slider;
        QLineEdit* boite;
        bool taille;
    } ombres[] = {
        {SliderOmbreSize, txtOmbreSize, true},
        {SliderOmbreTrans, txtOmbreTrans, false},
    };
    for (const auto& o : ombres) {
        // Copied to locals because the handlers capture them by value and outlive the table.
        qb::Slider* slider = o.slider;
        QLineEdit* boite = o.boite;
        const bool taille = o.taille;
        auto stocker = [slider, taille] {
            (taille ? D::TailleOmbre : D::TransparenceOmbre) = Position32(slider->Position());
        };
        // While the timer started by a release is active, presses and moves of both shadow sliders
        // do nothing.
        auto timerOmbre = [] {
            frm_SVG* w = Fenetre();
            return w && w->TimerOmbre.isActive();
        };
        slider->MouseDown_ = [stocker, timerOmbre, taille] {
            if (timerOmbre() || D::ActionEnCours) return;
            if (taille) D::SourisEnfoncee = vb::True;
            stocker();
            // EnLigne lowers this flag when the shadow is drawn. The new value is stored just
            // before, so the first drawing already uses it.
            D::ActionEnCours = true;
            EnLigne(mod_Ombre::TracerOmbre);
            RedemarrerTravailleur();
        };
        slider->PositionChange_ = [slider, boite, stocker, timerOmbre] {
            if (timerOmbre()) return;
            stocker();
            boite->setText(Texte(Position32(slider->Position())));
            worker_jobs::Lancer(110);
        };
        slider->MouseUp_ = [taille] {
            // Only the size slider raised this flag on its press, so only it lowers it, and does
            // so before the timer starts.
            if (taille) D::SourisEnfoncee = vb::False;
            if (frm_SVG* w = Fenetre()) w->TimerOmbre.start();
            main_window::FocusCanevas();
        };
    }
}

void frm_Controles::SliderLineSpace_OnPositionChange() {
    D::InterligneTexte = Position32(SliderLineSpace->Position());
    // The slider counts tenths: 85 is written as 8.5 and 80 as 8.
    txtLineSpace->setText(Arrondi(D::InterligneTexte / 10.0, 1));
    // While SynchroEnCours is up the change stops at the shared value and the box: no object is
    // altered and no pass is launched.
    if (D::SynchroEnCours) return;
    if (frm_SVG* w = Fenetre()) {
        // Stopping and starting again restarts the delay, so the timer fires once the moves have
        // paused and not during each of them.
        w->TimerLineSpace.stop();
        w->TimerLineSpace.start();
    }
    D::InterligneEnCours = vb::True;
    const int32_t n = D::ObjetCourant;
    // Index 0 does not count as an object here, and an index past the end is refused before the
    // vector is read.
    const bool objet = n > 0 && n < int32_t(D::Objets.size());
    // The spacing is stored in the current object whatever its kind; the test below then launches
    // the pass for text objects alone.
    if (objet) D::Objets[size_t(n)].Interligne = D::InterligneTexte;
    D::SelRunDebut = D::SelRunFin = D::SelPosDebut = D::SelPosFin = 0;
    if (!objet || D::Objets[size_t(n)].TypeObjet != object_kinds::GenreTexte) return;
    // One pass at a time: moves made during a pass only change the spacing,
    // which the pass catches up by one more.
    worker_jobs::Lancer(130);
}

// Position 0 stands for a ratio of 1, equal width and height.
void frm_Controles::SliderWonH_OnDblClick() { SliderWonH->SetPosition(0); }

namespace {

// The grey fill painted with a transparency brush is kept on the working
// picture when the standard brush's variant 6 paints in the pixel sub-mode.
void ValiderPeinture() {
    // All three conditions must hold, otherwise the call changes nothing; that is why both release
    // handlers below can call it without testing the brush.
    if (D::SousModeOutil != tool_modes::RetouchePinceau || D::ModePinceau != 0 || D::TypePinceau != 6) return;
    mod_PreparationFinir::SauverImageCourante();
    mod_PreparationFinir::CopierPixels(false);
    mod_PreparationFinir::CreerImageBlanche();
    mod_Tracer::RedessinerImage();
}

} // namespace

void frm_Controles::SliderTransparence_OnMouseUp() {
    // The grey is the inverse of the transparency: position 255 gives black, 0 gives white and 100
    // gives 155. The clamp keeps the level within one byte for the shifts below.
    const int32_t g = std::clamp(vb::CLng(255 - SliderTransparence->Position()), 0, 255);
    // The same level fills the three low bytes, so the order of red and blue does not matter: 155
    // gives 0x9B9B9B.
    const uint32_t gris = uint32_t(g) | uint32_t(g) << 8 | uint32_t(g) << 16;
    D::CouleurRemplissage = gris;
    mod_Couleur::TracerGradientEditeur();
    uint8_t r = 0, v = 0, b = 0;
    mod_GDI::DecomposerRGBOctets(gris, r, v, b);
    D::RougeRemplissage = r;
    D::VertRemplissage = v;
    D::BleuRemplissage = b;
    mod_Couleur::TracerCurseurTeinte();
    mod_Curseur::CreerBitmapCurseur();
    const bool centree = D::ModePinceau >= 9 && D::ModePinceau <= 11;
    // Modes 9 to 11 get no blank picture here. Neither does variant 6 of the standard brush: for
    // it ValiderPeinture makes the blank picture, after saving the current one.
    if (!centree && !(D::ModePinceau == 0 && D::TypePinceau == 6)) mod_PreparationFinir::CreerImageBlanche();
    ValiderPeinture();
    main_window::FocusCanevas();
}

void frm_Controles::SliderOpacite_OnMouseUp() {
    // Opacity for each of the eleven slider levels, in small steps at the low end and large ones
    // at the top: level 5 gives 50, level 10 gives 255. The number of entries must match the clamp
    // below and the slider's maximum.
    static constexpr int32_t kOpacites[] = {20, 25, 30, 35, 40, 50, 70, 100, 140, 190, 255};
    // Rounded down and clamped so that the index stays inside the table; 7.9 becomes level 7, an
    // opacity of 100.
    const int32_t niveau = std::clamp(Entier(SliderOpacite->Position()), 0, 10);
    brush_pane::DefinirOpacite(kOpacites[niveau]);
    mod_Curseur::CalculerBordsCurseur();
    mod_Curseur::CreerBitmapCurseur();
    ValiderPeinture();
    main_window::FocusCanevas();
}

// Ends the pause that the release of the thickness slider began, and stops its timer so that it
// fires once per release.
void frm_Controles::TimerEnabledPV_Timer() {
    TimerEnabledPV.stop();
    SliderCalliEpaisseur->setEnabled(true);
    mod_Curseur::AppliquerCurseurDessin(D::CurseurFleche);
}

void frm_Controles::TimerPicDrawFocus_Timer() {
    TimerPicDrawFocus.stop();
    main_window::FocusCanevas();
}
