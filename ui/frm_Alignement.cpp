/*
 * Runs the single floating alignment panel: how shapes line up, how they are spread and which
 * sizes are made equal. AfficherEnfant builds it, loads it from the shared settings in
 * mod_Declaration and shows it. After that, ticks, typed spacings and bar buttons write straight
 * into those settings, and cmdAppliquer calls mod_Aligner, passing it nothing. Box handlers also
 * run on program writes, so exclusive choices are settled by boxes unticking one another, while
 * FormChargee stops the alignment types being read back during loading. Closing goes through
 * Form_Unload, which gives up g_instance before the position panel is reopened.
 */
#include "ui/frm_Alignement.h"

#include "app/mod_InitialisationDestruction.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "platform/command_bars.h"
#include "platform/spin_edit.h"
#include "platform/text_fit.h"
#include "ui/panel_placement.h"
#include "ui/tool_switch.h"
#include "vector/mod_Aligner.h"
#include "vector/state_shapes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace D = mod_Declaration;
using mod_InitialisationDestruction::EnPixels;
using mod_InitialisationDestruction::TwipsParPixelEcran;

namespace {

// Set by the constructor and cleared by Form_Unload, so it is already null while a closed panel
// still waits to be deleted.
QPointer<frm_Alignement> g_instance;

// Ids of the bar "Mode".
constexpr int32_t IdSansRepartition = 101;
constexpr int32_t IdAlignement = 102;
constexpr int32_t IdHorizontale = 201;
constexpr int32_t IdVerticale = 202;
constexpr int32_t IdRepartition = 203;
constexpr int32_t IdDimensions = 300;
// 102, 203 and 301 are hosted sections, which CommandBars_Execute ignores; the other ids are
// buttons. The ids are not mode values: 201 selects mode 1 and 202 mode 2.
constexpr int32_t IdCadreDimensions = 301;

// Design size of the panel, twips.
constexpr int LargeurTwips = 2388;
// The spacing setting's limits.
constexpr int EspacementMin = -800;
constexpr int EspacementMax = 1000;

QCheckBox* Case(QWidget* parent, const QRect& place, const QString& texte = {}) {
    auto* c = new QCheckBox(texte, parent);
    c->setGeometry(place);
    return c;
}

// A QFrame draws no border by default, so the same helper serves for the sections, for the square
// (given a Box shape) and for the guide lines (given a background).
QFrame* Cadre(QWidget* parent, const QRect& place) {
    auto* f = new QFrame(parent);
    f->setGeometry(place);
    return f;
}

// The box's state written from the program: its toggled handler runs as for a click.
void Cocher(QCheckBox* c, bool coche) { c->setChecked(coche); }

} // namespace

// An open panel is only raised, never reloaded, so its mode and ticks stay as they are. A new one
// is loaded before it is shown and deletes itself when closed, hence no owner for the pointer
// here.
void frm_Alignement::AfficherEnfant(QWidget* owner) {
    if (g_instance) {
        g_instance->raise();
        return;
    }
    auto* f = new frm_Alignement(owner);
    f->Form_Load();
    f->show();
}

// close() leads through closeEvent to Form_Unload. A call made while the panel is already
// unloading finds g_instance null and does nothing.
void frm_Alignement::Decharger() {
    if (g_instance) g_instance->close();
}

frm_Alignement* frm_Alignement::Instance() { return g_instance.data(); }

frm_Alignement::frm_Alignement(QWidget* owner)
    : QMainWindow(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frm_Alignement"));
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("frm_Alignement { background: rgb(192, 192, 192); }"));
    g_instance = this;
    CreerControles();
    TimerFocus.setInterval(1);
    TimerFocus.setSingleShot(true);
    // Form_Load starts this timer before show(); it fires once the event loop runs again, so the
    // canvas takes the focus after the panel has appeared.
    connect(&TimerFocus, &QTimer::timeout, this, [] { main_window::FocusCanevas(); });
}

frm_Alignement::~frm_Alignement() = default;

void frm_Alignement::CreerControles() {
    auto* centre = new QWidget(this);
    setCentralWidget(centre);
    // The filter is in place before the buttons exist, which is why eventFilter tests cmdFermer,
    // the last one made, before moving either.
    centre->installEventFilter(this);
    cnrAlignement = Cadre(centre, EnPixels(0, 600, 2295, 2052));
    chkLeft = Case(cnrAlignement, EnPixels(600, 120, 255, 255));
    chkVMiddle = Case(cnrAlignement, EnPixels(1080, 120, 255, 255));
    chkRight = Case(cnrAlignement, EnPixels(1560, 120, 255, 255));
    chkTop = Case(cnrAlignement, EnPixels(120, 600, 255, 255));
    chkHMiddle = Case(cnrAlignement, EnPixels(120, 1080, 255, 255));
    chkBottom = Case(cnrAlignement, EnPixels(120, 1560, 255, 255));
    Shape1 = Cadre(cnrAlignement, EnPixels(480, 480, 1455, 1455));
    Shape1->setFrameShape(QFrame::Box);
    LineV = Cadre(cnrAlignement, {});
    LineH = Cadre(cnrAlignement, {});
    for (QFrame* ligne : {LineV, LineH}) ligne->setStyleSheet(QStringLiteral("background: rgb(255, 128, 0);"));

    cnrRepartition = Cadre(centre, EnPixels(0, 2760, 2295, 852));
    cnrRepartition->hide();
    lblEspace = new QLabel(cnrRepartition);
    lblEspace->setGeometry(EnPixels(240, 120, 972, 252));
    SpinEspacement = new qb::SpinEdit(cnrRepartition);
    SpinEspacement->setGeometry(EnPixels(1320, 120, 792, 252));
    // Typed values outside the setting's limits reach the change handler, which corrects them.
    SpinEspacement->setRange(-100000, 100000);
    // Arrow steps arrive through SpinDemande_, so SpinEspacement_Spin can stop them at the
    // setting's limits although the box's own range is far wider.
    SpinEspacement->SetPasManuel(true);
    chkBordure = Case(cnrRepartition, EnPixels(240, 480, 1815, 315));
    chkBordure->setLayoutDirection(Qt::RightToLeft);

    cnrDim = Cadre(centre, EnPixels(0, 3840, 2532, 1572));
    chkProportion = Case(cnrDim, EnPixels(120, 120, 2175, 315));
    // Ticked before the handlers are connected, so this default does not overwrite
    // ConserverProportionsAlignement; Form_Load then shows the stored value.
    chkProportion->setChecked(true);
    chkHW = Case(cnrDim, EnPixels(120, 480, 2175, 315));
    chkW = Case(cnrDim, EnPixels(120, 840, 2175, 315));
    chkH = Case(cnrDim, EnPixels(120, 1200, 2175, 315));

    cmdAppliquer = new QPushButton(centre);
    cmdAppliquer->setGeometry(EnPixels(140, 6120, 972, 300));
    cmdFermer = new QPushButton(centre);
    cmdFermer->setGeometry(EnPixels(1270, 6120, 972, 300));

    // toggled, not clicked: the cascades below rely on program writes raising the event.
    connect(chkLeft, &QCheckBox::toggled, this, [this] { CaseAlignement(chkLeft, chkVMiddle, chkRight); });
    connect(chkVMiddle, &QCheckBox::toggled, this, [this] { CaseAlignement(chkVMiddle, chkLeft, chkRight); });
    connect(chkRight, &QCheckBox::toggled, this, [this] { CaseAlignement(chkRight, chkLeft, chkVMiddle); });
    connect(chkTop, &QCheckBox::toggled, this, [this] { CaseAlignement(chkTop, chkHMiddle, chkBottom); });
    connect(chkHMiddle, &QCheckBox::toggled, this, [this] { CaseAlignement(chkHMiddle, chkTop, chkBottom); });
    connect(chkBottom, &QCheckBox::toggled, this, [this] { CaseAlignement(chkBottom, chkTop, chkHMiddle); });
    connect(chkProportion, &QCheckBox::toggled, this, [this] { chkProportion_Click(); });
    connect(chkHW, &QCheckBox::toggled, this, [this] { chkHW_Click(); });
    connect(chkW, &QCheckBox::toggled, this, [this] { chkW_Click(); });
    connect(chkH, &QCheckBox::toggled, this, [this] { chkH_Click(); });
    connect(chkBordure, &QCheckBox::toggled, this,
            [this] { D::RepartitionAvecBordures = vb::ToBool16(chkBordure->isChecked()); });
    SpinEspacement->Change_ = [this] { SpinEspacement_Change(); };
    SpinEspacement->SpinDemande_ = [this](int direction) { SpinEspacement_Spin(direction); };
    connect(cmdAppliquer, &QPushButton::clicked, this, [this] { cmdAppliquer_Click(); });
    connect(cmdFermer, &QPushButton::clicked, this, [this] { close(); });
}

// Controls are stacked in the order they are added, so each hosted section must follow the buttons
// it belongs under. AjusterAuxTextes must have set largeur_ first, since the buttons take that
// width.
void frm_Alignement::CreerBarres() {
    CommandBars = std::make_unique<qb::CommandBars>(*this);
    CommandBars->AddRibbonBar(QStringLiteral("The Ribbon"));
    CommandBars->InsertTab(1, 0, QStringLiteral("Format"));
    CommandBars->HideRibbon();
    // Its buttons and boxes, each as wide as the panel, one under the other.
    qb::CommandBar* mode = CommandBars->Add(QStringLiteral("Mode"), 0);
    mode->EnableDocking(64);
    mode->StackControls();
    const float largeur = float(largeur_);
    const auto bouton = [&](int32_t id, int caption) {
        qb::CommandBarControl* c = mode->Add(qb::ControlType::Button, id, mod_Caption::CaptionOuVide(caption));
        c->SetWidth(largeur);
    };
    const auto hote = [&](int32_t id, QWidget* fenetre) {
        mode->Add(qb::ControlType::HostedWindow, id, QString())->SetHostedWindow(fenetre);
    };
    bouton(IdSansRepartition, 242);
    bouton(IdHorizontale, 243);
    bouton(IdVerticale, 244);
    hote(IdAlignement, cnrAlignement);
    hote(IdRepartition, cnrRepartition);
    bouton(IdDimensions, 237);
    hote(IdCadreDimensions, cnrDim);
    CommandBars->Execute_ = [this](qb::CommandBarControl& c) { CommandBars_Execute(c); };
    CommandBars->Update_ = [this](qb::CommandBarControl& c) { CommandBars_Update(c); };
}

void frm_Alignement::Form_Load() {
    tool_switch::SetLTWHTemporay();
    setWindowTitle(QStringLiteral(" "));
    chkBordure->setChecked(vb::IsTrue(D::RepartitionAvecBordures));
    FormChargee = false;
    // Reset before any box is written: SetLinePosition reads the mode, and a 1 or 2 left from an
    // earlier opening would hide one of the guide lines.
    D::ModeRepartition = 0;
    cmdAppliquer->setText(mod_Caption::CaptionOuVide(245));
    cmdFermer->setText(mod_Caption::CaptionOuVide(246));
    lblEspace->setText(mod_Caption::CaptionOuVide(247));
    chkBordure->setText(mod_Caption::CaptionOuVide(248));
    chkW->setText(mod_Caption::CaptionOuVide(238));
    chkH->setText(mod_Caption::CaptionOuVide(239));
    chkHW->setText(mod_Caption::CaptionOuVide(240));
    chkProportion->setText(mod_Caption::CaptionOuVide(241));
    // Measures the captions, so it comes after they are set and before the height, placement and
    // bars, which all use largeur_.
    AjusterAuxTextes();
    ModifierHauteur();
    for (QWidget* cadre : CadresDesTextes()) text_fit::ElargirPourLesTextes(*cadre);
    panel_placement::PlacerAuBordDroit(*this, largeur_);
    CreerBarres();
    ModifierStyle();
    // The boxes' handlers run as the settings are shown; the alignment types
    // are not read back from the boxes until the load has finished.
    SetCHK();
    // Copied first because the handlers write these settings while the boxes are filled.
    // Conflicting values get resolved on the way: with proportions, equal widths and equal heights
    // all stored, ticking chkH last unticks chkW, leaving proportions and equal heights.
    const bool proportions = vb::IsTrue(D::ConserverProportionsAlignement), carre = vb::IsTrue(D::HauteurEgaleLargeur);
    const bool largeurs = vb::IsTrue(D::LargeursEgales), hauteurs = vb::IsTrue(D::HauteursEgales);
    Cocher(chkProportion, proportions);
    Cocher(chkHW, carre);
    Cocher(chkW, largeurs);
    Cocher(chkH, hauteurs);
    const float f = D::FacteurAffichage;
    // Sets only the position and length along each line; the other coordinate belongs to
    // SetLinePosition and is kept. At a factor of 1 a line starts at 24 and is 112 long, ending at
    // 136.
    LineH->setGeometry(int(24 * f), LineH->y(), int((136 - 24) * f), 1);
    LineV->setGeometry(LineV->x(), int(24 * f), 1, int((136 - 24) * f));
    // Must precede ChoisirMode, whose SetAlignVar then takes the types from the boxes for the
    // first time.
    FormChargee = true;
    ChoisirMode(0);
    SpinEspacement->SetValue(int(D::Espacement));
    D::AlignementOuvert = vb::True;
    TimerFocus.start();
}

void frm_Alignement::closeEvent(QCloseEvent* event) {
    Form_Unload();
    QMainWindow::closeEvent(event);
}

void frm_Alignement::Form_Unload() {
    // A second close event must not reopen the position panel again.
    if (dechargee_) return;
    dechargee_ = true;
    // Reopening the position panel unloads this panel: it is no longer the one open.
    if (g_instance == this) g_instance = nullptr;
    if (D::ModeOutil == tool_modes::OutilSelection || D::ModeOutil == tool_modes::OutilChemin)
        tool_switch::ReOpenLTWHTemporary(parentWidget());
    // Cleared last, so the flag still reads true while the position panel is being reopened.
    D::AlignementOuvert = vb::False;
}

// The texts of the language in force can be wider than their places: the
// panel is as wide as its widest text needs.
void frm_Alignement::AjusterAuxTextes() {
    largeur_ = text_fit::LargeurDePanneau(int(LargeurTwips / TwipsParPixelEcran()),
                                          {cnrAlignement, cnrRepartition, cnrDim}, {cmdAppliquer, cmdFermer});
}

// The sections, and the panel's own area under them for its buttons.
std::array<QWidget*, 4> frm_Alignement::CadresDesTextes() const {
    return {cnrAlignement, cnrRepartition, cnrDim, centralWidget()};
}

// A resize can arrive before CreerControles has made the sections, hence the null test. Only
// widths follow the panel; heights stay as designed.
void frm_Alignement::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!cnrAlignement) return;
    cnrAlignement->resize(width(), cnrAlignement->height());
    cnrRepartition->resize(cnrAlignement->width(), cnrRepartition->height());
    cnrDim->resize(cnrAlignement->width(), cnrDim->height());
}

// The buttons keep their place above the panel's bottom edge as the bars over
// them grow and shrink, which changes the central area without resizing the
// panel.
bool frm_Alignement::eventFilter(QObject* watched, QEvent* event) {
    if (cmdFermer && watched == centralWidget() && event->type() == QEvent::Resize) {
        // The buttons are 300 twips high, so 420 leaves 120 under them: at 15 twips a pixel they
        // start 28 pixels above the bottom edge and end 8 above it.
        const int haut = centralWidget()->height() - int(420 / TwipsParPixelEcran());
        cmdAppliquer->move(cmdAppliquer->x(), haut);
        cmdFermer->move(cmdFermer->x(), haut);
    }
    return QMainWindow::eventFilter(watched, event);
}

// Keeps at most one box of a row ticked; none is allowed and means no alignment. With chkLeft
// ticked, ticking chkRight unticks chkLeft, whose own handler runs nested and already reads type
// 3. The chain ends there, because an unticked box clears nothing and setChecked raises no event
// for an unchanged state.
void frm_Alignement::CaseAlignement(QCheckBox* caseCochee, QCheckBox* autre1, QCheckBox* autre2) {
    if (caseCochee->isChecked()) {
        Cocher(autre1, false);
        Cocher(autre2, false);
    }
    SetAlignVar();
}

// Turns each row of boxes into a type from 0 (none) to 3 (last box). While loading, the stored
// types are left alone and only the guide lines are moved.
void frm_Alignement::SetAlignVar() {
    if (FormChargee) {
        const auto type = [](QCheckBox* a, QCheckBox* b, QCheckBox* c) {
            return c->isChecked() ? 3 : b->isChecked() ? 2 : a->isChecked() ? 1 : 0;
        };
        D::TypeAlignementH = type(chkLeft, chkVMiddle, chkRight);
        D::TypeAlignementV = type(chkTop, chkHMiddle, chkBottom);
    }
    SetLinePosition();
}

// Places each guide line by its type, scaled and cut to whole pixels: at a factor of 1.5, types 1,
// 2 and 3 give 70, 118 and 166. A mode that hides a row's boxes hides its line too, even if the
// type is not 0.
void frm_Alignement::SetLinePosition() {
    const float f = D::FacteurAffichage;
    const auto place = [f](int32_t type) { return int((type == 1 ? 47 : type == 2 ? 79 : 111) * f); };
    const int32_t h = D::TypeAlignementH, v = D::TypeAlignementV;
    LineV->setVisible(h != 0 && D::ModeRepartition != 1);
    if (h != 0) LineV->move(place(h), LineV->y());
    LineH->setVisible(v != 0 && D::ModeRepartition != 2);
    if (v != 0) LineH->move(LineH->x(), place(v));
}

void frm_Alignement::SetCHK() {
    const auto ligne = [](int32_t type, QCheckBox* a, QCheckBox* b, QCheckBox* c) {
        Cocher(a, type == 1);
        Cocher(b, type == 2);
        Cocher(c, type == 3);
    };
    // Written from copies: each box's handler rewrites the types as it goes.
    const int32_t h = D::TypeAlignementH, v = D::TypeAlignementV;
    ligne(h, chkLeft, chkVMiddle, chkRight);
    ligne(v, chkTop, chkHMiddle, chkBottom);
}

// Keeping proportions excludes chkHW and allows only one of equal widths and equal heights. If
// both are ticked when this is switched on, widths stay and heights go.
void frm_Alignement::chkProportion_Click() {
    D::ConserverProportionsAlignement = vb::ToBool16(chkProportion->isChecked());
    if (!chkProportion->isChecked()) return;
    Cocher(chkHW, false);
    if (vb::IsTrue(D::LargeursEgales) && vb::IsTrue(D::HauteursEgales)) Cocher(chkH, false);
}

void frm_Alignement::chkHW_Click() {
    D::HauteurEgaleLargeur = vb::ToBool16(chkHW->isChecked());
    // Unticking chkProportion runs its handler, which stores the change and returns early, so the
    // two boxes cannot keep toggling each other.
    if (chkHW->isChecked()) Cocher(chkProportion, false);
}

// Under kept proportions the latest tick wins: with chkH ticked, ticking chkW unticks chkH, whose
// handler clears HauteursEgales. Without kept proportions both may stay ticked.
void frm_Alignement::chkW_Click() {
    D::LargeursEgales = vb::ToBool16(chkW->isChecked());
    if (chkW->isChecked() && vb::IsTrue(D::ConserverProportionsAlignement) && vb::IsTrue(D::HauteursEgales))
        Cocher(chkH, false);
}

void frm_Alignement::chkH_Click() {
    D::HauteursEgales = vb::ToBool16(chkH->isChecked());
    if (chkH->isChecked() && vb::IsTrue(D::ConserverProportionsAlignement) && vb::IsTrue(D::LargeursEgales))
        Cocher(chkW, false);
}

// The two limits are corrected differently: -900 becomes 0, not -800, while 1500 becomes 1000.
// Only a value within the limits reaches Espacement, stored by the nested call when a correction
// was needed.
void frm_Alignement::SpinEspacement_Change() {
    const int v = SpinEspacement->Value();
    const int corrige = v < EspacementMin ? 0 : v > EspacementMax ? EspacementMax : v;
    if (corrige != v) {
        SpinEspacement->SetValue(corrige); // raises this handler again with the value kept
        return;
    }
    D::Espacement = float(v);
}

// Direction 0 steps up and 1 steps down; at a limit the step is dropped, so arrows never trigger
// the correction to 0.
void frm_Alignement::SpinEspacement_Spin(int direction) {
    const int v = SpinEspacement->Value();
    if (direction == 0 && v < EspacementMax) SpinEspacement->SetValue(v + 1);
    else if (direction == 1 && v > EspacementMin) SpinEspacement->SetValue(v - 1);
}

void frm_Alignement::cmdAppliquer_Click() {
    // Set before the call so that the alignment run starts with it true.
    D::PremierPassage = vb::True;
    mod_Aligner::AppliquerAlignement();
}

// The mode, the boxes it leaves usable and shown, and the guide lines.
void frm_Alignement::ChoisirMode(int32_t mode) {
    // Stored first, as the guide lines and the height below depend on it. Hidden boxes keep their
    // ticks and their types, so going back to mode 0 brings the earlier choice back.
    D::ModeRepartition = mode;
    for (QCheckBox* c : {chkLeft, chkVMiddle, chkRight}) {
        c->setEnabled(mode != 1);
        c->setVisible(mode != 1);
    }
    for (QCheckBox* c : {chkTop, chkHMiddle, chkBottom}) {
        c->setEnabled(mode != 2);
        c->setVisible(mode != 2);
    }
    SetAlignVar();
    ModifierHauteur();
}

void frm_Alignement::CommandBars_Execute(qb::CommandBarControl& control) {
    switch (control.Id()) {
    case IdSansRepartition: ChoisirMode(0); break;
    case IdHorizontale: ChoisirMode(1); break;
    case IdVerticale: ChoisirMode(2); break;
    case IdDimensions: AfficherDimensions = !AfficherDimensions; break;
    default: break;
    }
    // ChoisirMode has already done this for the mode buttons; the dimensions button needs it here,
    // since it only flips AfficherDimensions.
    ModifierHauteur();
    if (CommandBars) CommandBars->UpdateControls();
}

// Ticks and visibility are derived from the mode and AfficherDimensions, not kept in the controls.
// The conditions for the two sections must match those in HauteurTwips, or the panel's height
// would not fit what it shows.
void frm_Alignement::CommandBars_Update(qb::CommandBarControl& control) {
    const int32_t mode = D::ModeRepartition;
    switch (control.Id()) {
    case IdSansRepartition: control.SetChecked(mode == 0); break;
    case IdHorizontale: control.SetChecked(mode == 1); break;
    case IdVerticale: control.SetChecked(mode == 2); break;
    case IdRepartition: control.SetVisible(mode == 1 || mode == 2); break;
    case IdCadreDimensions: control.SetVisible(AfficherDimensions); break;
    default: break;
    }
}

// Adds up the parts in view. Mode 1 with the dimensions shown and VarianteRuban15 off gives 3900 +
// 1240 + 1550 = 6690 twips, or 446 pixels at 15 twips each.
int32_t frm_Alignement::HauteurTwips() {
    const int32_t mode = D::ModeRepartition;
    const int32_t base = mode == 0 ? 3000 : (mode == 1 || mode == 2) ? 3900 : 0;
    return base + 1240 + (D::VarianteRuban15 ? 240 : 0) + (AfficherDimensions ? 1550 : 0);
}

// Keeps the horizontal place and recomputes the top from the parent's height: for a parent 900
// pixels high at 15 twips a pixel, (13500 - 8000) / 15 gives 366. Without a parent the top stays
// where it is.
void frm_Alignement::ModifierHauteur() {
    const float t = TwipsParPixelEcran();
    const QWidget* principal = parentWidget();
    const int haut = principal ? int((principal->height() * t - 8000) / t) : y();
    setGeometry(x(), haut, largeur_, int(HauteurTwips() / t));
}

void frm_Alignement::ModifierStyle() {
    // Needs CreerBarres to have run; a style outside 0 to 5 leaves the bars' current look.
    if (!CommandBars || D::Style < 0 || D::Style > 5) return;
    CommandBars->SetVisualStyle(D::Style);
    CommandBars->RecalcLayout();
}
