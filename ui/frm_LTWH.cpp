/*
 * Builds the panel, fills its fields from the selection's frame, and opens and closes its
 * sections. AfficherEnfant creates the window, whose constructor makes and wires the controls;
 * Form_Load then fits them to the texts, adds the bars and reads the selection. Open sections,
 * anchor ranks, the open flag and the anchor point live in mod_Declaration, so they outlast a
 * window. Actif tells the user's actions from the program's own writes and has to be false while
 * the panel is being filled. Later changes of the selection arrive through SetSpin and end in
 * Rafraichir.
 */
#include "ui/frm_LTWH.h"

#include "app/mod_InitialisationDestruction.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_Transformation.h"
#include "document/state_transformation.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "canvas/input/state_input.h"
#include "platform/command_bars.h"
#include "platform/spin_edit.h"
#include "platform/text_fit.h"
#include "ui/panel_placement.h"
#include "ui/frm_Alignement.h"
#include "vector/state_shapes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <initializer_list>

namespace D = mod_Declaration;
using mod_InitialisationDestruction::EnPixels;
using mod_InitialisationDestruction::TwipsParPixelEcran;

namespace {

// The open panel, or null. The constructor sets it and Form_Unload clears it; as a QPointer it
// also becomes null if the window is destroyed by another route.
QPointer<frm_LTWH> g_instance;

// Header and host ids of the five bars.
constexpr int32_t IdPosition = 201, IdHotePosition = 202;
constexpr int32_t IdDimensions = 300, IdHoteDimensions = 301;
constexpr int32_t IdRotation = 401, IdHoteRotation = 402;
constexpr int32_t IdPointFixe = 101, IdHotePointFixe = 102;
// This bar has no host id because it has no section: its button opens the alignment panel.
constexpr int32_t IdAlignement = 500;

// Design width of the panel and heights of its sections when open, twips.
constexpr int LargeurTwips = 2388;
// HauteurTwips adds these for the open sections and CreerSections and CreerPointFixe size the
// frames with them, so both uses stay in step.
constexpr int32_t HauteurPosition = 850, HauteurDimensions = 2050, HauteurRotation = 470, HauteurPointFixe = 2040;

// The aspect presets' texts, the same in every language; their ratios are the reactions'.
constexpr const char* Presets[] = {"Carré 1 / 1 = 1", "Format 4/3 = 1.333", "Format A4 = 1.414", "Format 3/2 = 1.5",
                                   "Format 16 / 9 = 1.778"};

// Centres of the picker's options and guide lines, pixels at 96 dpi.
int PlacePicker(int32_t rang) { return rang == 1 ? 47 : rang == 2 ? 79 : 111; }

QLabel* Libelle(QWidget* parent, const QRect& place, const QString& texte = {}) {
    auto* l = new QLabel(texte, parent);
    l->setGeometry(place);
    return l;
}

QFrame* Cadre(QWidget* parent, const QRect& place) {
    auto* f = new QFrame(parent);
    f->setGeometry(place);
    return f;
}

qb::SpinEditReel* Champ(QWidget* parent, const QRect& place) {
    auto* s = new qb::SpinEditReel(parent);
    s->setGeometry(place);
    s->setDecimals(2);
    // Wide enough that out-of-range typed values reach the reactions, which handle them.
    s->setRange(-100000, 100000);
    // A typed value is applied on Enter or when the field loses the focus.
    s->setKeyboardTracking(false);
    s->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    s->setToolTip(QStringLiteral("Touche CTRL => + Rapide"));
    return s;
}

QString Caption(int32_t n) { return mod_Caption::CaptionOuVide(n); }

} // namespace

// Safe to call at any time in the sense that a closed panel makes it do nothing.
void frm_LTWH::SetSpin(bool reinitialiser, int32_t exclu) {
    if (g_instance) g_instance->Rafraichir(reinitialiser, exclu);
}

void frm_LTWH::RafraichirSiOuvert() {
    // Form_Load sets LTWHOuvert as its last step but one, so a selection change during loading
    // does not refresh a half-filled panel.
    if (vb::IsTrue(D::LTWHOuvert)) SetSpin(true, 0);
}

void frm_LTWH::AfficherEnfant(QWidget* owner) {
    if (g_instance) {
        g_instance->raise();
        return;
    }
    // Not leaked: the window deletes itself on close, and its constructor has already stored it in
    // g_instance. Form_Load comes before show so that the panel appears with its final size and
    // values.
    auto* f = new frm_LTWH(owner);
    f->Form_Load();
    f->show();
}

void frm_LTWH::Decharger() {
    // close() runs closeEvent and so Form_Unload. Such a close is not spontaneous, so
    // PanneauLTWHFerme keeps its value, unlike when the user closes the panel.
    if (g_instance) g_instance->close();
    // Closed, whether or not a window was there to close.
    D::LTWHOuvert = vb::False;
}

frm_LTWH* frm_LTWH::Instance() { return g_instance.data(); }

frm_LTWH::frm_LTWH(QWidget* owner)
    : QMainWindow(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frm_LTWH"));
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("frm_LTWH { background: rgb(192, 192, 192); }"));
    g_instance = this;
    CreerControles();
    // Started by Form_Load and fired from the event loop, thus after AfficherEnfant has shown the
    // window; the focus then goes back to the canvas instead of staying in the new panel.
    TimerFocus.setInterval(1);
    TimerFocus.setSingleShot(true);
    connect(&TimerFocus, &QTimer::timeout, this, [] { main_window::FocusCanevas(); });
    TimerRegions.setInterval(1);
    TimerRegions.setSingleShot(true);
    connect(&TimerRegions, &QTimer::timeout, this, [this] { TimerRegions_Timer(); });
}

frm_LTWH::~frm_LTWH() = default;

void frm_LTWH::CreerControles() {
    auto* centre = new QWidget(this);
    setCentralWidget(centre);
    // The central area has its own height, apart from the window's, so its resizes are watched
    // directly. The filter is active before cmdFermer exists, which is why eventFilter tests that
    // pointer.
    centre->installEventFilter(this);
    CreerSections();
    CreerPointFixe();
    cmdFermer = new QPushButton(centre);
    // The top of 0 is provisional: eventFilter moves the button to its height above the bottom
    // edge and keeps this x.
    cmdFermer->setGeometry(EnPixels(700, 0, 972, 300));
    // Has to come last, since it dereferences the fields, boxes and button created above.
    Relier();
}

void frm_LTWH::CreerSections() {
    QWidget* centre = centralWidget();
    // The four section frames start at the origin; CreerBarres later hands them to the bars as
    // hosted windows.
    picXY = Cadre(centre, EnPixels(0, 0, LargeurTwips, HauteurPosition));
    Libelle(picXY, EnPixels(120, 80, 400, 285), QStringLiteral("X :"));
    SpinX = Champ(picXY, EnPixels(600, 60, 1200, 300));
    // Units 0 and 1 belong to x and y, 2 and 3 to width and height. AjusterAuxTextes relies on
    // this order when it moves the last two.
    lblUnite[0] = Libelle(picXY, EnPixels(1860, 80, 400, 285));
    Libelle(picXY, EnPixels(120, 460, 400, 285), QStringLiteral("Y :"));
    SpinY = Champ(picXY, EnPixels(600, 440, 1200, 300));
    lblUnite[1] = Libelle(picXY, EnPixels(1860, 460, 400, 285));

    picWH = Cadre(centre, EnPixels(0, 0, LargeurTwips, HauteurDimensions));
    lblLargeur = Libelle(picWH, EnPixels(120, 80, 700, 285));
    SpinW = Champ(picWH, EnPixels(840, 60, 960, 300));
    lblUnite[2] = Libelle(picWH, EnPixels(1860, 80, 400, 285));
    lblHauteur = Libelle(picWH, EnPixels(120, 460, 700, 285));
    SpinH = Champ(picWH, EnPixels(840, 440, 960, 300));
    lblUnite[3] = Libelle(picWH, EnPixels(1860, 460, 400, 285));
    chkLock = new QCheckBox(picWH);
    chkLock->setGeometry(EnPixels(120, 840, 2175, 315));
    chkProportion = new QCheckBox(picWH);
    chkProportion->setGeometry(EnPixels(120, 1200, 2175, 315));
    cmbSpecial = new QComboBox(picWH);
    cmbSpecial->setGeometry(EnPixels(120, 1580, 2175, 315));
    // In place before the panel is fitted to its texts, which widens the box
    // to its longest preset.
    for (const char* p : Presets) cmbSpecial->addItem(QString::fromUtf8(p));
    cmbSpecial->setPlaceholderText(QStringLiteral("Spécial"));

    picRotation = Cadre(centre, EnPixels(0, 0, LargeurTwips, HauteurRotation));
    lblAngle = Libelle(picRotation, EnPixels(120, 80, 700, 285));
    SpinA = Champ(picRotation, EnPixels(840, 60, 960, 300));
    Libelle(picRotation, EnPixels(1860, 80, 400, 285));
}

void frm_LTWH::CreerPointFixe() {
    picAlignement = Cadre(centralWidget(), EnPixels(0, 0, LargeurTwips, HauteurPointFixe));
    const float f = D::FacteurAffichage;
    // Positions here are pixels at 96 dpi, not twips as in the other sections, so they are scaled
    // by the display factor and cut to whole pixels: with a factor of 1.5, 97 gives 145.
    const auto px = [f](int v) { return int(v * f); };
    Shape1 = Cadre(picAlignement, QRect(px(32), px(32), px(97), px(97)));
    Shape1->setFrameShape(QFrame::Box);
    // The six radio buttons share one parent and would otherwise exclude one another; two groups
    // allow one column and one row to be chosen together.
    auto* colonnes = new QButtonGroup(this);
    auto* lignes = new QButtonGroup(this);
    const int demi = px(8);
    for (int i = 0; i < 3; ++i) {
        optV[size_t(i)] = new QRadioButton(picAlignement);
        // The option is centred on its guide position. With a factor of 1, the first column has
        // its centre at 47, so a button 16 wide starts at 39.
        optV[size_t(i)]->setGeometry(px(PlacePicker(i + 1)) - demi, px(4), 2 * demi, 2 * demi);
        colonnes->addButton(optV[size_t(i)], i);
        optH[size_t(i)] = new QRadioButton(picAlignement);
        optH[size_t(i)]->setGeometry(px(4), px(PlacePicker(i + 1)) - demi, 2 * demi, 2 * demi);
        lignes->addButton(optH[size_t(i)], i);
    }
    // A change toggles two buttons, the one left and the one taken. Testing coche runs the
    // reaction once, for the new choice, and ignores the unticking done by SetOPT.
    connect(colonnes, &QButtonGroup::idToggled, this, [this](int id, bool coche) {
        if (coche) optV_Click(id);
    });
    connect(lignes, &QButtonGroup::idToggled, this, [this](int id, bool coche) {
        if (coche) optH_Click(id);
    });
    // The guide lines have no size yet: SetLinePosition sets where they cross, and Form_Load sets
    // their length and thickness.
    LineV = Cadre(picAlignement, {});
    LineH = Cadre(picAlignement, {});
    for (QFrame* ligne : {LineV, LineH}) ligne->setStyleSheet(QStringLiteral("background: rgb(255, 128, 0);"));
}

void frm_LTWH::Relier() {
    SpinX->Change_ = [this] { SpinX_Change(); };
    SpinY->Change_ = [this] { SpinY_Change(); };
    SpinW->Change_ = [this] { SpinW_Change(); };
    SpinH->Change_ = [this] { SpinH_Change(); };
    SpinA->Change_ = [this] { SpinA_Change(); };
    SpinX->SpinDemande_ = [this](int d) { SpinX_Spin(d); };
    SpinY->SpinDemande_ = [this](int d) { SpinY_Spin(d); };
    SpinW->SpinDemande_ = [this](int d) { SpinW_Spin(d); };
    SpinH->SpinDemande_ = [this](int d) { SpinH_Spin(d); };
    SpinA->SpinDemande_ = [this](int d) { SpinA_Spin(d); };
    for (qb::SpinEditReel* s : {SpinX, SpinY, SpinW, SpinH, SpinA}) {
        // The modifier mask is kept while a key is down so that the arrow steps can take it into
        // account; a release clears it and closes the run of steps with its undo snapshot.
        s->KeyDown_ = [this](int, int16_t masque) { EtatTouches = masque; };
        s->KeyUp_ = [this](int, int16_t) {
            EtatTouches = 0;
            InstantaneRelachement();
        };
    }
    // SpinA is left out because its mouse press and release have reactions of their own, wired
    // below.
    for (qb::SpinEditReel* s : {SpinX, SpinY, SpinW, SpinH}) {
        s->MouseUp_ = [this] {
            mod_Tracer::Redessiner(false);
            InstantaneRelachement();
        };
    }
    SpinA->MouseDown_ = [this] { SpinA_MouseDown(); };
    SpinA->MouseUp_ = [this] { SpinA_MouseUp(); };
    connect(chkLock, &QCheckBox::toggled, this, [this] { chkLock_Click(); });
    connect(chkProportion, &QCheckBox::toggled, this, [this] { chkProportion_Click(); });
    // activated, not currentIndexChanged: the same preset may be picked again.
    connect(cmbSpecial, &QComboBox::activated, this, [this](int index) { cmbSpecial_Click(index); });
    connect(cmdFermer, &QPushButton::clicked, this, [this] { cmdFermer_Click(); });
}

// Needs the final largeur_ for the header buttons, so AjusterAuxTextes must have run before it.
void frm_LTWH::CreerBarres() {
    CommandBars = std::make_unique<qb::CommandBars>(*this);
    CommandBars->AddRibbonBar(QStringLiteral("The Ribbon"));
    CommandBars->InsertTab(1, 0, QStringLiteral("Format"));
    CommandBars->HideRibbon();
    const float largeur = float(largeur_);
    const auto barre = [&](const QString& nom, int32_t id, const QString& texte, int32_t idHote, QWidget* boite) {
        // Stacked, each across the panel: its header button over its section.
        qb::CommandBar* b = CommandBars->Add(nom, 0);
        b->EnableDocking(64);
        b->StackControls();
        b->Add(qb::ControlType::Button, id, texte)->SetWidth(largeur);
        // The alignment bar passes a null box and gets its header button alone.
        if (boite) b->Add(qb::ControlType::HostedWindow, idHote, QString())->SetHostedWindow(boite);
    };
    using namespace captions_propres;
    barre(QStringLiteral("Position"), IdPosition, Caption(LTWHPosition), IdHotePosition, picXY);
    barre(QStringLiteral("Dimensions"), IdDimensions, Caption(515) + QStringLiteral(" :"), IdHoteDimensions, picWH);
    barre(QStringLiteral("Rotation"), IdRotation, Caption(LTWHRotation), IdHoteRotation, picRotation);
    barre(QStringLiteral("Point fixe"), IdPointFixe, Caption(LTWHPointFixe), IdHotePointFixe, picAlignement);
    barre(QStringLiteral("Alignement"), IdAlignement, Caption(LTWHAlignement), 0, nullptr);
    CommandBars->Execute_ = [this](qb::CommandBarControl& c) { CommandBars_Execute(c); };
    CommandBars->Update_ = [this](qb::CommandBarControl& c) { CommandBars_Update(c); };
}

void frm_LTWH::Form_Load() {
    // The two panels occupy the same place, so the alignment panel goes first.
    frm_Alignement::Decharger();
    setWindowTitle(QStringLiteral(" "));
    // From here to the end of loading, writes to the controls come from the program; with Actif
    // false, the option reactions do not store an anchor.
    Actif = false;
    using namespace captions_propres;
    lblLargeur->setText(Caption(LTWHLargeur));
    lblHauteur->setText(Caption(LTWHHauteur));
    chkLock->setText(Caption(LTWHVerrouiller));
    chkProportion->setText(Caption(241));
    lblAngle->setText(Caption(LTWHAngle) + QStringLiteral(" :"));
    cmdFermer->setText(Caption(246));
    // The order matters: largeur_ is 0 until this call computes it, and ModifierHauteur,
    // PlacerAuBordDroit and CreerBarres all use it.
    AjusterAuxTextes();
    ModifierHauteur();
    for (QWidget* cadre : CadresDesTextes()) text_fit::ElargirPourLesTextes(*cadre);
    panel_placement::PlacerAuBordDroit(*this, largeur_);
    CreerBarres();
    ModifierStyle();
    // Written from copies: the boxes' reactions store their state as they run.
    const bool verrou = vb::IsTrue(D::VerrouLTWH), proportion = vb::IsTrue(D::ProportionLTWH);
    chkLock->setChecked(verrou);
    chkProportion->setChecked(proportion);
    // Keeping proportions can be chosen only while the lock is on.
    chkProportion->setEnabled(verrou);
    // A rank of 0 means that no anchor has been chosen yet; the middle column and row are then
    // taken.
    if (D::AncrageHorizontal == 0) D::AncrageHorizontal = 2;
    if (D::AncrageVertical == 0) D::AncrageVertical = 2;
    SetUnite();
    // Ticking the options runs their reactions, which place the guide lines; Actif is false, so
    // the stored ranks stay as they are.
    SetOPT();
    const float f = D::FacteurAffichage;
    // The coordinate set by SetLinePosition is kept; the other one and the length make the line
    // run from 24 to 136, scaled.
    LineH->setGeometry(int(24 * f), LineH->y(), int((136 - 24) * f), 1);
    LineV->setGeometry(LineV->x(), int(24 * f), 1, int((136 - 24) * f));
    SpinA->SetValue(0);
    Rafraichir(false, 0);
    // Rafraichir turns Actif on when it finishes with a selection, so it is turned off again for
    // the remaining writes.
    Actif = false;
    // Rafraichir was called without its full mode and did not store the reset values. Reading them
    // here also covers an empty selection, where they become 0.
    InitialX = float(SpinX->Value());
    InitialY = float(SpinY->Value());
    InitialLargeur = float(SpinW->Value());
    InitialHauteur = float(SpinH->Value());
    SetLinePosition();
    // With no current entry, the box shows its placeholder text; a preset is an action to pick,
    // not a state to display.
    cmbSpecial->setCurrentIndex(-1);
    Actif = true;
    D::LTWHOuvert = vb::True;
    TimerFocus.start();
}

// The texts of the language in force can be wider than their places: the
// width and height fields and their units stand after the longer of their
// labels, the fields are as wide as a size needs, and the panel is as wide
// as its widest text, the presets' list included, needs.
void frm_LTWH::AjusterAuxTextes() {
    constexpr int ecart = 4;
    // The shift is never negative, so short labels leave the design as it is. With the field at x
    // 56, labels ending at 62 give 62 + 4 - 56 = 10, while labels ending at 50 give 0.
    const int decalage = std::max(0, text_fit::FinDesTextes({lblLargeur, lblHauteur}) + ecart - SpinW->x());
    // A size up to 9000 pixels shows whole with its decimals.
    const int ajout = std::max(0, SpinW->LargeurPour(SpinW->textFromValue(9000)) - SpinW->width());
    for (qb::SpinEditReel* champ : {SpinW, SpinH})
        champ->setGeometry(champ->x() + decalage, champ->y(), champ->width() + ajout, champ->height());
    // The units stand after the fields, so they move by the shift and by the added width too.
    for (QLabel* unite : {lblUnite[2], lblUnite[3]}) unite->move(unite->x() + decalage + ajout, unite->y());
    // The design width is the starting point: at 15 twips per pixel, 2388 twips give 159 pixels.
    largeur_ = text_fit::LargeurDePanneau(int(LargeurTwips / TwipsParPixelEcran()),
                                          {picXY, picWH, picRotation, picAlignement}, {cmdFermer});
}

// The sections, and the panel's own area under them for its button.
std::array<QWidget*, 5> frm_LTWH::CadresDesTextes() const {
    return {picXY, picWH, picRotation, picAlignement, centralWidget()};
}

void frm_LTWH::closeEvent(QCloseEvent* event) {
    // The user closed it with the close box: it stays closed.
    if (event->spontaneous()) D::PanneauLTWHFerme = vb::False;
    Form_Unload();
    QMainWindow::closeEvent(event);
}

void frm_LTWH::Form_Unload() {
    // A window can receive more than one close event; the cleanup runs for the first.
    if (dechargee_) return;
    dechargee_ = true;
    TimerRegions.stop();
    // Deletion on close is deferred, so the object outlives this call. Clearing the pointer now
    // makes AfficherEnfant create a new panel instead of raising this one; the comparison keeps a
    // newer panel's registration.
    if (g_instance == this) g_instance = nullptr;
    D::LTWHOuvert = vb::False;
}

void frm_LTWH::cmdFermer_Click() {
    // close() called by the program is not spontaneous, so closeEvent would not record the user's
    // choice; it is written here.
    D::PanneauLTWHFerme = vb::False;
    close();
}

void frm_LTWH::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A resize may arrive before the sections have been created.
    if (!picXY) return;
    // The frames follow the panel's width; their heights stay those of the design.
    for (QFrame* boite : {picXY, picWH, picRotation, picAlignement}) boite->resize(width(), boite->height());
}

// The close button keeps its place above the panel's bottom edge as the
// sections over it open and close.
bool frm_LTWH::eventFilter(QObject* watched, QEvent* event) {
    // The offset is 400 twips, which is 26 pixels at 15 twips per pixel. The event is then passed
    // on, not consumed.
    if (cmdFermer && watched == centralWidget() && event->type() == QEvent::Resize)
        cmdFermer->move(cmdFermer->x(), centralWidget()->height() - int(400 / TwipsParPixelEcran()));
    return QMainWindow::eventFilter(watched, event);
}

void frm_LTWH::keyPressEvent(QKeyEvent* event) {
    // Covers keys that reach the panel itself; those typed in a field are recorded by the hooks
    // set in Relier.
    EtatTouches = qb::SpinEditReel::MasqueModificateurs(event->modifiers());
    QMainWindow::keyPressEvent(event);
}

void frm_LTWH::keyReleaseEvent(QKeyEvent* event) {
    EtatTouches = 0;
    QMainWindow::keyReleaseEvent(event);
}

// ---- Refresh ----

void frm_LTWH::Rafraichir(bool complet, int32_t champExclu) {
    // Without a selection the fields show 0, and the anchor point, the ratio and the reset values
    // are left alone.
    if (D::ObjetCourant == 0) {
        for (qb::SpinEditReel* s : {SpinX, SpinY, SpinW, SpinH, SpinA}) s->SetValue(0);
        return;
    }
    const mod_Transformation::RectF c = mod_Transformation::CalculerCadreSelection(int32_t(D::Objets.size()) - 1);
    // For a frame over 6000 pixels in either direction, the panel keeps its previous values and
    // state.
    if (c.Width > 6000.0f || c.Height > 6000.0f) return;
    if (complet) {
        // Must precede SetLinePosition, which writes the rotation counter, and the field writes
        // below.
        Actif = false;
        SetLinePosition();
    }
    // Document pixels per page unit; a page without a size shows pixels.
    const double kx = D::DocLargeur > 0 ? double(D::PageLargeur) / D::DocLargeur : 1.0;
    const double ky = D::DocHauteur > 0 ? double(D::PageHauteur) / D::DocHauteur : 1.0;
    if (champExclu != 1) SpinX->SetValue((c.X - D::PageGauche) / kx);
    if (champExclu != 2) SpinY->SetValue((c.Y - D::PageHaut) / ky);
    if (champExclu != 3) SpinW->SetValue(c.Width / kx);
    if (champExclu != 4) SpinH->SetValue(c.Height / ky);
    // A size of 0 does not replace the last positive one.
    if (SpinW->Value() > 0) DerniereLargeur = float(SpinW->Value());
    if (SpinH->Value() > 0) DerniereHauteur = float(SpinH->Value());
    // The frame changes as the selection turns, so recomputing the anchor then would make the
    // centre of rotation drift.
    if (!RotationEnCours) {
        const int32_t h = D::AncrageHorizontal, v = D::AncrageVertical;
        // Rank 1 is the left edge, 2 the middle, 3 the right. For a frame at 100 with a width of
        // 80 they give 100, 140 and 180. Other ranks leave the anchor point unchanged.
        if (h >= 1 && h <= 3) D::PointAncrageX = c.X + c.Width * float(h - 1) / 2;
        if (v >= 1 && v <= 3) D::PointAncrageY = c.Y + c.Height * float(v - 1) / 2;
    }
    if (complet) {
        // Read back from the fields, so the reset values are in page units and not in canvas
        // pixels.
        InitialX = float(SpinX->Value());
        InitialY = float(SpinY->Value());
        InitialLargeur = float(SpinW->Value());
        InitialHauteur = float(SpinH->Value());
    }
    // Width over height, for example 300 by 200 gives 1.5. A refresh that excludes a field comes
    // from an edit in progress and keeps the ratio from before it; the height test avoids dividing
    // by zero.
    if (SpinH->Value() > 0 && champExclu == 0) Rapport = float(SpinW->Value() / SpinH->Value());
    // Holds after both full and partial refreshes; a caller that still has writes to make must
    // clear it again.
    Actif = true;
}

void frm_LTWH::SetUnite() {
    const QString unite = vb::IsTrue(D::FormatPhysique) ? QStringLiteral("mm") : QStringLiteral("px");
    // Changes the labels alone; the numbers are converted by Rafraichir.
    for (QLabel* l : lblUnite) l->setText(unite);
}

void frm_LTWH::SetLinePosition() {
    const mod_Transformation::RectF c = mod_Transformation::CalculerCadreSelection(int32_t(D::Objets.size()) - 1);
    const float f = D::FacteurAffichage;
    const int32_t h = D::AncrageHorizontal, v = D::AncrageVertical;
    if (h >= 1 && h <= 3) {
        // The line and the anchor point follow the same rank. For rank 3 and a factor of 1.25, the
        // line goes to 111 * 1.25 = 138.75, cut to 138.
        LineV->move(int(PlacePicker(h) * f), LineV->y());
        D::PointAncrageX = c.X + c.Width * float(h - 1) / 2;
    }
    if (v >= 1 && v <= 3) {
        LineH->move(LineH->x(), int(PlacePicker(v) * f));
        D::PointAncrageY = c.Y + c.Height * float(v - 1) / 2;
    }
    // The rotation counter is relative to the anchor, so it starts again from 0 when the anchor is
    // set.
    SpinA->SetValue(0);
}

void frm_LTWH::SetOPT() {
    const auto cocher = [](std::array<QRadioButton*, 3>& options, int32_t rang) {
        QButtonGroup* groupe = options[0]->group();
        if (rang > 3) {
            // An exclusive group does not let its checked button be unticked, so exclusivity is
            // lifted while the three are cleared. This is the case of a rank above 3, for which no
            // option stands.
            groupe->setExclusive(false);
            for (QRadioButton* o : options) o->setChecked(false);
            groupe->setExclusive(true);
            return;
        }
        // Ranks 1 and 3 take the ends; 2, and also 0 or less, take the middle.
        options[rang == 1 ? 0 : rang == 3 ? 2 : 1]->setChecked(true);
    };
    cocher(optV, D::AncrageHorizontal);
    cocher(optH, D::AncrageVertical);
}

void frm_LTWH::optV_Click(int index) {
    // Options count from 0 and ranks from 1. While the program ticks an option, the stored rank is
    // kept and just the line and anchor are updated.
    if (Actif) D::AncrageHorizontal = index + 1;
    SetLinePosition();
}

void frm_LTWH::optH_Click(int index) {
    if (Actif) D::AncrageVertical = index + 1;
    SetLinePosition();
}

// ---- Window ----

int32_t frm_LTWH::HauteurTwips() {
    // The base covers the headers and the close button. With position and dimensions open and
    // VarianteRuban15 off: 2680 + 850 + 2050 = 5580 twips.
    return (D::VarianteRuban15 ? 3000 : 2680) + (vb::IsTrue(D::SectionPositionLTWH) ? HauteurPosition : 0) +
           (vb::IsTrue(D::SectionDimensionsLTWH) ? HauteurDimensions : 0) +
           (vb::IsTrue(D::SectionRotationLTWH) ? HauteurRotation : 0) +
           (vb::IsTrue(D::SectionPointFixeLTWH) ? HauteurPointFixe : 0);
}

void frm_LTWH::ModifierHauteur() {
    const float t = TwipsParPixelEcran();
    const QWidget* principal = parentWidget();
    // The top is measured from the owner's height, not from the open sections, so toggling a
    // section moves the bottom edge alone. An owner 900 pixels high at 15 twips per pixel gives
    // (13500 - 9050) / 15, cut to 296. Without an owner the top stays put.
    const int haut = principal ? int((principal->height() * t - (D::VarianteRuban15 ? 9470 : 9050)) / t) : y();
    setGeometry(x(), haut, largeur_, int(float(HauteurTwips()) / t));
}

void frm_LTWH::ModifierStyle() {
    // The bars do not exist before CreerBarres, and a style outside 0 to 5 leaves their look
    // unchanged.
    if (!CommandBars || D::Style < 0 || D::Style > 5) return;
    CommandBars->SetVisualStyle(D::Style);
    CommandBars->RecalcLayout();
}

void frm_LTWH::CommandBars_Execute(qb::CommandBarControl& control) {
    const auto basculer = [this](vb::Bool16& ouverte) {
        // The flag is shared state, so the section is found open or closed as it was left when the
        // panel is next loaded.
        ouverte = vb::ToBool16(!vb::IsTrue(ouverte));
        ModifierHauteur();
    };
    switch (control.Id()) {
    case IdPosition: basculer(D::SectionPositionLTWH); break;
    case IdDimensions: basculer(D::SectionDimensionsLTWH); break;
    case IdRotation: basculer(D::SectionRotationLTWH); break;
    case IdPointFixe: basculer(D::SectionPointFixeLTWH); break;
    // Returns at once, touching no member afterwards, because the alignment panel takes this
    // panel's place.
    case IdAlignement: frm_Alignement::AfficherEnfant(parentWidget()); return;
    default: return;
    }
    // Has the controls updated, so that the section's host takes the visibility of the flag just
    // changed.
    if (CommandBars) CommandBars->UpdateControls();
}

void frm_LTWH::CommandBars_Update(qb::CommandBarControl& control) {
    switch (control.Id()) {
    case IdHotePosition: control.SetVisible(vb::IsTrue(D::SectionPositionLTWH)); break;
    case IdHoteDimensions: control.SetVisible(vb::IsTrue(D::SectionDimensionsLTWH)); break;
    case IdHoteRotation: control.SetVisible(vb::IsTrue(D::SectionRotationLTWH)); break;
    case IdHotePointFixe: control.SetVisible(vb::IsTrue(D::SectionPointFixeLTWH)); break;
    // Header buttons are left as they are, so a closed section can still be opened again.
    default: break;
    }
}
