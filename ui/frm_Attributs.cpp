/*
 * Builds the Qt side pane that edits the current object's opacity, picture adjustments, fill mode
 * and outline, and hosts the table and cell groups. AfficherVue fills the controls from a prepared
 * view, and while AffichageAttributsEnCours is set the change handlers leave the objects alone. A
 * slider gesture runs press, moves, release: the press opens the adjustment, each move stores a
 * value and may start a pass, and a timer tidies up after the release. ActionEnCours keeps passes
 * from overlapping, whether they run on the worker or on this thread. The static methods reach the
 * pane through one instance pointer and do nothing when no pane exists.
 */
#include "ui/frm_Attributs.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/ObjetDessin.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "filters/mod_AccepterAnnulerAffecter.h"
#include "i18n/mod_Aide.h"
#include "i18n/mod_Caption.h"
#include "platform/slider.h"
#include "platform/spin_edit.h"
#include "platform/task_panel.h"
#include "platform/vb_numbers.h"
#include "ui/cScrollBars.h"
#include "ui/fenetres_AConstruire.h"
#include "ui/frmColorPicker.h"
#include "ui/state_containers.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "vector/mod_PinceauPV_Forme.h"
#include "ui/mod_Fill.h"
#include "ui/state_shell.h"
#include "ui/state_tool_options.h"
#include "ui/worker_jobs.h"
#include "vector/mod_Attributs.h"
#include "vector/mod_Texture.h"

#include <QBrush>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTransform>
#include <QVBoxLayout>

using mod_Caption::CaptionOuDessin;

using namespace tool_modes;

namespace {

namespace D = mod_Declaration;

// A QPointer turns null by itself when the widget is destroyed, so Instance() gives either a live
// pane or null; the static entry points test it before use.
QPointer<frm_Attributs> g_instance;

constexpr int kTwipsParPixel = 15;
constexpr int kToucheF1 = 112;

// Can be null when the page has no current object, so each caller tests the result before using
// it.
ObjetDessin* Courant() { return page_objects::ObjetDeLaPage(D::ObjetCourant); }

using Libelleur = QString (*)(double);

// The seven sliders: the control, its value label, the field it stores
// into, its label's text, its range and whether a press asks for a picture.
struct DefCurseur {
    qb::Slider* frm_Attributs::*curseur;
    // Null for the transparency row, which shows no value; Libelle() passes that null on.
    QLabel* frm_Attributs::*libelle;
    int16_t ObjetDessin::*champ;
    Libelleur texte;
    double min, max;
    bool image;
};

// The row number is the slider's identity: CreerGroupes names rows 1 to 6 when it builds the
// columns, and the handlers receive it as n. Row 0 must stay the transparency slider, because
// kTransparence points to it and the label loops start at 1 to skip its null label and null text
// function.
const DefCurseur kCurseurs[] = {
    {&frm_Attributs::SliderTransparence, nullptr, &ObjetDessin::Opacite, nullptr, 0, 255, false},
    {&frm_Attributs::SliderBrightness, &frm_Attributs::lblBrightnessValue, &ObjetDessin::Brillance,
     mod_Attributs::LibelleEntier, -255, 255, true},
    {&frm_Attributs::SliderContraste, &frm_Attributs::lblContrasteValue, &ObjetDessin::Contraste,
     mod_Attributs::LibelleContraste, 0, 500, true},
    {&frm_Attributs::SliderSaturation, &frm_Attributs::lblSaturationValue, &ObjetDessin::Saturation,
     mod_Attributs::LibelleSaturation, 0, 1000, true},
    {&frm_Attributs::SliderRed, &frm_Attributs::lblRedValue, &ObjetDessin::AjustementRouge,
     mod_Attributs::LibelleEntier, -255, 255, true},
    {&frm_Attributs::SliderGreen, &frm_Attributs::lblGreenValue, &ObjetDessin::AjustementVert,
     mod_Attributs::LibelleEntier, -255, 255, true},
    {&frm_Attributs::SliderBlue, &frm_Attributs::lblBlueValue, &ObjetDessin::AjustementBleu,
     mod_Attributs::LibelleEntier, -255, 255, true},
};
constexpr int kNbCurseurs = int(std::size(kCurseurs));
constexpr int kTransparence = 0;

QWidget* Groupe(QWidget* parent, const char* nom) {
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromUtf8(nom));
    return w;
}

// The picture's texture rebuilt from its file and placed by its matrix.
void ReconstruireTexture(ObjetDessin& o) {
    // The texture is made for D::ObjetCourant while the matrix comes from o, so o must be the
    // current object. The transform is set afterwards, on the brush that exists once the texture
    // has been rebuilt.
    mod_Texture::CreerTextureObjet(D::ObjetCourant, o.FichierImage, false, false);
    if (o.Brosse && o.MatriceTexture) o.Brosse->setTransform(*o.MatriceTexture);
}

} // namespace

frm_Attributs* frm_Attributs::Instance() { return g_instance.data(); }

frm_Attributs::frm_Attributs(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frm_Attributs"));
    setWindowTitle(CaptionOuDessin(626, "Attributs"));
    // Set before Form_Load so that static calls made while the controls are being built already
    // find this pane.
    g_instance = this;
    Form_Load();
}

frm_Attributs::~frm_Attributs() {
    Form_Unload();
    // Cleared only if it still points here; a pane created later has put its own address in it and
    // must keep it.
    if (g_instance.data() == this) g_instance.clear();
}

// ---------------------------------------------------------------------------
// Shell
// ---------------------------------------------------------------------------

void frm_Attributs::Form_Load() {
    // The worker is started by the first slider press.
    MTC = std::make_unique<MTConnector>(*this);
    // Three nested widgets make the scrolling work: the outer one is the view and clips, the
    // middle one is moved up and down by aScroll_Change, and the inner one carries the layout with
    // the controls.
    cnrAttributImage = Groupe(this, "cnrAttributImage");
    cnrAttributImage1 = Groupe(cnrAttributImage, "cnrAttributImage1");
    cnrAttributsGlobal = Groupe(cnrAttributImage1, "cnrAttributsGlobal");
    cnrAttributsGlobal->installEventFilter(this);
    CreerGroupes();
    aScroll = std::make_unique<cScrollBars>();
    aScroll->Create(cnrAttributImage);
    aScroll->SetOrientation(1);
    aScroll->Change = [this](int bar) { aScroll_Change(bar); };
    aScroll->Scroll = [this](int bar) { aScroll_Change(bar); };
    TachesCreees = false;

    TaskPanel = new qb::TaskPanel(this);
    TaskPanel->setObjectName(QStringLiteral("TaskPanel"));
    cnrTableau = Groupe(nullptr, "cnrTableau");
    cnrCell = Groupe(nullptr, "cnrCell");
    CreerControlesTableau();
    TaskPanel->hide();

    // Needs chkAlterne, so it comes after CreerGroupes. The box is ticked there before its signal
    // is connected, so the handler has not run and the mode has to be set here: ticked gives 0,
    // unticked 1.
    D::ModeRemplissagePV = chkAlterne->isChecked() ? 0 : 1;

    TimerAttributs.setInterval(100);
    connect(&TimerAttributs, &QTimer::timeout, this, [this] { TimerAttributs_Timer(); });
    TimerVisible.setInterval(400);
    connect(&TimerVisible, &QTimer::timeout, this, [this] { TimerVisible_Timer(); });
}

void frm_Attributs::Form_Unload() {
    aScroll.reset();
    // The thread is ended before its connector is destroyed, because the connector was built on
    // this pane and calls back into it.
    if (MTC) MTC->EndThread();
    MTC.reset();
    TimerAttributs.stop();
    TimerVisible.stop();
}

void frm_Attributs::CreerGroupes() {
    auto* pile = new QVBoxLayout(cnrAttributsGlobal);
    pile->setContentsMargins(6, 6, 6, 6);

    chkAlterne = new QCheckBox(CaptionOuDessin(490, "Recouvrement alterné"), cnrAttributsGlobal);
    chkAlterne->setObjectName(QStringLiteral("chkAlterne"));
    chkAlterne->setChecked(true);
    pile->addWidget(chkAlterne);

    cnrBordure = Groupe(cnrAttributsGlobal, "cnrBordure");
    auto* ligneBord = new QHBoxLayout(cnrBordure);
    ligneBord->setContentsMargins(0, 0, 0, 0);
    chkBord = new QCheckBox(CaptionOuDessin(492, "Bordure"), cnrBordure);
    chkBord->setObjectName(QStringLiteral("chkBord"));
    spinBordureSize = new qb::SpinEditReel(cnrBordure);
    spinBordureSize->setObjectName(QStringLiteral("spinBordureSize"));
    spinBordureSize->setRange(0, 1000);
    spinBordureSize->setDecimals(2);
    spinBordureSize->SetValue(1);
    chkBord->setChecked(true);
    ligneBord->addWidget(chkBord);
    ligneBord->addWidget(spinBordureSize);
    CreerBoutonBordure(cnrBordure);
    // Both button variants are children of cnrBordure, but only the one matching VarianteRuban15
    // enters the row; the other was hidden by CreerBoutonBordure.
    ligneBord->addWidget(picImageBordureColor[D::VarianteRuban15 ? 1 : 0]);
    ligneBord->addStretch(1);
    // Connected only after the initial ticks and the width of 1 have been set, so building the
    // pane runs none of these handlers and changes no object.
    connect(chkAlterne, &QCheckBox::toggled, this, [this] { chkAlterne_Click(); });
    connect(chkBord, &QCheckBox::toggled, this, [this] { chkBord_Click(); });
    spinBordureSize->Change_ = [this] { spinBordureSize_Change(); };
    spinBordureSize->SpinDemande_ = [this](int direction) { spinBordureSize_Spin(direction); };
    for (QWidget* w : {static_cast<QWidget*>(chkAlterne), static_cast<QWidget*>(chkBord),
                       static_cast<QWidget*>(spinBordureSize)})
        w->installEventFilter(this);
    pile->addWidget(cnrBordure);

    chkAttributs = new QCheckBox(CaptionOuDessin(491, "Attributs"), cnrAttributsGlobal);
    chkAttributs->setObjectName(QStringLiteral("chkAttributs"));
    chkAttributs->installEventFilter(this);
    connect(chkAttributs, &QCheckBox::toggled, this, [this] { chkAttributs_Click(); });
    lblClosed = new QLabel(cnrAttributsGlobal);
    lblClosed->setObjectName(QStringLiteral("lblClosed"));
    pile->addWidget(chkAttributs);
    pile->addWidget(lblClosed);

    cnrTransparence = Groupe(cnrAttributsGlobal, "cnrTransparence");
    auto* ligneTrans = new QVBoxLayout(cnrTransparence);
    ligneTrans->setContentsMargins(0, 0, 0, 0);
    lblTransparence = new QLabel(CaptionOuDessin(493, "Transparence"), cnrTransparence);
    SliderTransparence = new qb::Slider(cnrTransparence, Qt::Horizontal);
    ligneTrans->addWidget(lblTransparence);
    ligneTrans->addWidget(SliderTransparence);
    pile->addWidget(cnrTransparence);

    // Builds one column per entry: caption, slider, value label. The last number is a row of
    // kCurseurs, and its member pointers decide which fields receive the new widgets: {494,
    // "Brillance", 1} fills SliderBrightness and lblBrightnessValue. Row 0 cannot be used here, as
    // it has no label member.
    const auto colonnes = [this](QWidget* groupe, std::initializer_list<std::tuple<int, const char*, int>> defs) {
        auto* ligne = new QHBoxLayout(groupe);
        ligne->setContentsMargins(0, 0, 0, 0);
        for (const auto& [caption, francais, n] : defs) {
            auto* colonne = new QVBoxLayout;
            colonne->addWidget(new QLabel(CaptionOuDessin(caption, francais), groupe));
            auto* s = new qb::Slider(groupe, Qt::Vertical);
            auto* l = new QLabel(groupe);
            this->*(kCurseurs[n].curseur) = s;
            this->*(kCurseurs[n].libelle) = l;
            colonne->addWidget(s);
            colonne->addWidget(l);
            ligne->addLayout(colonne);
        }
    };
    cnrAttributs = Groupe(cnrAttributsGlobal, "cnrAttributs");
    colonnes(cnrAttributs, {{494, "Brillance", 1}, {495, "Contraste", 2}, {496, "Saturation", 3}});
    pile->addWidget(cnrAttributs);

    CreerGroupeMarqueurs();
    pile->addWidget(cnrDMFGlobal);

    cnrCouleur = Groupe(cnrAttributsGlobal, "cnrCouleur");
    auto* couleur = new QVBoxLayout(cnrCouleur);
    couleur->setContentsMargins(0, 0, 0, 0);
    auto* balances = Groupe(cnrCouleur, "cnrBalances");
    colonnes(balances, {{497, "Rouge", 4}, {498, "Vert", 5}, {499, "Bleu", 6}});
    couleur->addWidget(balances);
    // The far ends of the balances.
    auto* pieds = new QHBoxLayout;
    for (const QString& pied : {QStringLiteral("Cyan"), QStringLiteral("Magenta"), CaptionOuDessin(1559, "Jaune")})
        pieds->addWidget(new QLabel(pied, cnrCouleur));
    couleur->addLayout(pieds);
    cmdReset = new QPushButton(CaptionOuDessin(299, "Réinitialiser"), cnrCouleur);
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    couleur->addWidget(cmdReset);
    pile->addWidget(cnrCouleur);
    pile->addStretch(1);

    // Runs once all seven sliders exist, since Curseur(n) is dereferenced for every row. The range
    // is set before the callbacks are attached, so setting it cannot reach Curseur_Change.
    for (int n = 0; n < kNbCurseurs; ++n) {
        qb::Slider* s = Curseur(n);
        s->setObjectName(QString::fromUtf8("Slider%1").arg(n));
        s->SetRange(kCurseurs[n].min, kCurseurs[n].max);
        s->installEventFilter(this);
        // The filter sits on the slider and on its inner widget, so F1 opens the help whichever of
        // the two receives the key.
        s->Inner()->installEventFilter(this);
        s->MouseDown_ = [this, n] { Curseur_Appui(n); };
        s->PositionChange_ = [this, n] { Curseur_Change(n); };
        s->MouseUp_ = [this, n] { Curseur_Relache(n); };
    }
    SliderTransparence->setObjectName(QStringLiteral("SliderTransparence"));
    SliderBrightness->setObjectName(QStringLiteral("SliderBrightness"));
    SliderContraste->setObjectName(QStringLiteral("SliderContraste"));
    SliderSaturation->setObjectName(QStringLiteral("SliderSaturation"));
    SliderRed->setObjectName(QStringLiteral("SliderRed"));
    SliderGreen->setObjectName(QStringLiteral("SliderGreen"));
    SliderBlue->setObjectName(QStringLiteral("SliderBlue"));
    cnrAttributsGlobal->adjustSize();
    // The middle widget has no layout of its own, so it must be given the content's size by hand;
    // SetScroll measures this height.
    cnrAttributImage1->resize(cnrAttributsGlobal->size());
}

// Three stacked looks: 0 dark grey (rest) in front, 1 light grey (under the
// pointer), 2 orange (border-colour mode) at the back.
void frm_Attributs::CreerBoutonBordure(QWidget* parent) {
    const QColor fonds[3] = {QColor(64, 64, 64), QColor(170, 170, 170), QColor(255, 140, 0)};
    for (int serie = 0; serie < 2; ++serie) {
        const int cote = serie == 0 ? 18 : 15;
        auto* boite = new QWidget(parent);
        boite->setObjectName(serie == 0 ? QStringLiteral("picImageBordureColor") : QStringLiteral("picImageBordureColor15"));
        boite->setFixedSize(cote, cote);
        boite->setVisible((serie == 1) == D::VarianteRuban15);
        picImageBordureColor[size_t(serie)] = boite;
        // Qt stacks later siblings on top, so creating the looks from 2 down to 0 puts the dark
        // grey one in front. Hiding a look then uncovers the next one.
        for (int i = 2; i >= 0; --i) {
            QPixmap image(cote, cote);
            image.fill(fonds[i]);
            QPainter p(&image);
            p.setPen(Qt::white);
            p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("C"));
            p.end();
            auto* l = new QLabel(boite);
            l->setPixmap(image);
            l->setGeometry(0, 0, cote, cote);
            // Without tracking, Qt sends moves only while a button is held, and the pointer
            // passing over would not change the look.
            l->setMouseTracking(true);
            l->installEventFilter(this);
            imgBorderColor[size_t(serie)][size_t(i)] = l;
        }
    }
}

void frm_Attributs::Form_Activate() {
    // The groups are added at the first show, or earlier if ReglerGroupe needs them; the flag
    // keeps them from being added twice.
    if (!TachesCreees) CreateTaskPanel();
    TracerDMF();
}

void frm_Attributs::CreateTaskPanel() {
    TachesCreees = true;
    TaskPanel->AddGroup(8220, CaptionOuDessin(665, "Tableau"), cnrTableau);
    // Groups are numbered from 1 in the order they were added: 1 is the table, 2 the cell.
    // ReglerGroupe takes the same numbers.
    TaskPanel->SetExpanded(1, false);
    TaskPanel->AddGroup(8221, CaptionOuDessin(666, "Cellule"), cnrCell);
    TaskPanel->SetExpanded(2, false);
    TaskPanel->hide();
}

void frm_Attributs::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    TaskPanel->setGeometry(0, 0, width(), height());
    cnrAttributImage->setGeometry(0, 0, width(), height());
    // Only the widths follow the pane. The content keeps its height, and SetScroll, called last,
    // compares it with the new height of the view.
    cnrAttributImage1->resize(width(), cnrAttributImage1->height());
    cnrAttributsGlobal->resize(width(), cnrAttributsGlobal->height());
    SetScroll();
}

void frm_Attributs::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

int32_t frm_Attributs::PlageDefilement(int32_t hauteurContenu, int32_t hauteurVue) {
    // Both heights are in twips and the result is in pixels. A content of 600 pixels in a view of
    // 400 gives (9000 - 6000) / 15 = 200; zero or a negative result means that everything fits.
    return vb::IntDiv(hauteurContenu - hauteurVue, kTwipsParPixel);
}

void frm_Attributs::SetScroll() {
    if (!aScroll) return;
    const int32_t n =
        PlageDefilement(cnrAttributImage1->height() * kTwipsParPixel, cnrAttributImage->height() * kTwipsParPixel);
    if (n <= 0) {
        aScroll->SetVisible(cScrollBars::Vertical, false);
        // The content goes back to the top, otherwise a pane enlarged while scrolled down would
        // keep its first controls out of view with no bar to bring them back.
        cnrAttributImage1->move(cnrAttributImage1->x(), 0);
        return;
    }
    // The large step equals the whole range, so one such step goes from one end to the other.
    aScroll->SetLargeChange(cScrollBars::Vertical, n);
    aScroll->SetMax(cScrollBars::Vertical, n);
    aScroll->SetMin(cScrollBars::Vertical, 0);
    aScroll->SetVisible(cScrollBars::Vertical, true);
}

// One bar unit is 15 twips, one pixel.
void frm_Attributs::aScroll_Change(int bar) {
    if (bar != cScrollBars::Vertical) return;
    cnrAttributImage1->move(cnrAttributImage1->x(), -aScroll->Value(cScrollBars::Vertical));
}

// Routes the mouse events of the colour button and the marker controls to their handlers, by
// watched widget and event type. Events go on to their widget afterwards; only a key that
// ToucheAide has consumed stops here.
bool frm_Attributs::eventFilter(QObject* watched, QEvent* event) {
    for (int serie = 0; serie < 2; ++serie)
        for (int i = 0; i < 3; ++i) {
            if (watched != imgBorderColor[size_t(serie)][size_t(i)]) continue;
            if (event->type() == QEvent::MouseButtonPress) imgBorderColor_Click(serie, i);
            else if (event->type() == QEvent::MouseMove) imgBorderColor_MouseMove(serie, i);
        }
    if (auto* souris = dynamic_cast<QMouseEvent*>(event)) {
        const QPointF p = souris->position();
        const QEvent::Type t = event->type();
        if (watched == cnrDMF && t == QEvent::MouseButtonPress) cnrDMF_MouseDown(float(p.x()));
        else if (watched == cnrDMF && t == QEvent::MouseMove) cnrDMF_MouseMove(float(p.x()));
        else if (watched == imgDMFSelection && t == QEvent::MouseMove) imgDMFSelection_MouseMove(float(p.x()), float(p.y()));
        else if (watched == imgDMFSelection && t == QEvent::MouseButtonRelease)
            imgDMFSelection_MouseUp(float(p.x()), float(p.y()));
        else if (watched == cnrDMFSelection && t == QEvent::MouseButtonPress) cnrDMFSelection_Click();
        else if (watched == cnrDMFGlobal && t == QEvent::MouseMove) cnrDMFGlobal_MouseMove();
        else if (t == QEvent::MouseMove && std::find(pbDMFSize.begin(), pbDMFSize.end(), watched) != pbDMFSize.end()) {
            for (QWidget* s : shpDMF) s->hide();
            cnrDMFSelection->hide();
        }
    }
    // A move over the surrounding groups means that the pointer is off the button. In
    // border-colour mode the light grey look is hidden, so the test on serie[1] fails and the
    // orange one stays in view.
    if (event->type() == QEvent::MouseMove && (watched == cnrAttributsGlobal || watched == cnrBordure)) {
        // Leaving the button: its rest look comes back.
        for (auto& serie : imgBorderColor)
            if (!serie[0]->isVisible() && !serie[1]->isHidden()) serie[0]->show();
    }
    if (event->type() == QEvent::KeyPress) {
        // Qt's key is reduced to 112 for F1 or 1 for anything else; 1 only has to differ from both
        // 112 and 0.
        int code = static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 ? kToucheF1 : 1;
        ToucheAide(code);
        if (code == 0) return true;
    }
    return QWidget::eventFilter(watched, event);
}

// KeyCode goes both ways: it is set to 0 when the key has been used, which tells eventFilter to
// swallow the event.
void frm_Attributs::ToucheAide(int& KeyCode) {
    if (KeyCode != kToucheF1) return;
    KeyCode = 0;
    mod_Aide::AfficherAide();
}

void frm_Attributs::ReglerGroupe(int groupe, bool ouvert) {
    frm_Attributs* pane = Instance();
    if (!pane) return;
    // The groups may not exist yet if the pane was never shown, so they are built first; otherwise
    // GroupCount would not cover the requested number. A number out of range is ignored.
    if (!pane->TachesCreees) pane->CreateTaskPanel();
    if (groupe >= 1 && groupe <= pane->TaskPanel->GroupCount()) pane->TaskPanel->SetExpanded(groupe, ouvert);
}

void frm_Attributs::ReglerOpacite(double position) {
    if (frm_Attributs* pane = Instance()) pane->SliderTransparence->SetPosition(position);
}

void frm_Attributs::MontrerBasculeBordure(bool serie15, bool remplissage) {
    frm_Attributs* pane = Instance();
    if (!pane) return;
    auto& images = pane->imgBorderColor[serie15 ? 1 : 0];
    // Touches only the two front looks. Hiding both leaves the orange one, which is border-colour
    // mode; showing both brings back the dark grey rest look.
    for (int k : {1, 0})
        if (images[size_t(k)]) images[size_t(k)]->setVisible(remplissage);
}

void frm_Attributs::AppliquerModeOutil() {
    frm_Attributs* pane = Instance();
    if (!pane) return;
    pane->cnrAttributImage->setVisible(D::ModeOutil != OutilRetouche);
    pane->TaskPanel->setVisible(D::ModeOutil == OutilTableau);
    // The table panel covers the same rectangle as the attribute view, which also stays visible in
    // table mode, so it must be raised to be on top.
    if (pane->TaskPanel->isVisible()) pane->TaskPanel->raise();
}

// ---------------------------------------------------------------------------
// Filling from the current object
// ---------------------------------------------------------------------------

void frm_Attributs::AfficherVue(const mod_Attributs::VueAttributs& v) {
    if (v.masquerTout) {
        cnrAttributImage->hide();
        return;
    }
    cnrAttributImage->setVisible(D::ModeOutil != OutilRetouche);
    if (v.texte) {
        for (QWidget* w : {static_cast<QWidget*>(cnrTransparence), static_cast<QWidget*>(chkAlterne), cnrBordure,
                           cnrAttributs, cnrCouleur, static_cast<QWidget*>(chkAttributs),
                           static_cast<QWidget*>(lblClosed)})
            w->hide();
        return;
    }
    SliderTransparence->SetPosition(v.opacite);
    // A negative avecBordure means no known state and leaves the box as it is; 1 ticks it and
    // other values from 0 up untick it.
    if (v.avecBordure >= 0) chkBord->setChecked(v.avecBordure == 1);
    spinBordureSize->SetValue(v.bordurePanneau);
    chkAlterne->setChecked(v.alterne);
    cnrTransparence->show();
    chkAlterne->show();
    cnrBordure->show();
    cnrAttributs->setVisible(v.image);
    cnrCouleur->setVisible(v.image);
    chkAttributs->setVisible(v.image);
    lblClosed->setVisible(!v.image);
    if (v.image) {
        SliderContraste->SetPosition(v.contraste);
        SliderBrightness->SetPosition(v.brillance);
        SliderSaturation->SetPosition(v.saturation);
        SliderRed->SetPosition(v.rouge);
        SliderGreen->SetPosition(v.vert);
        SliderBlue->SetPosition(v.bleu);
        // The labels are written here because Curseur_Change returns before touching them while
        // AffichageAttributsEnCours is set. Starting at 1 skips the transparency row, whose label
        // and text function are null.
        for (int n = 1; n < kNbCurseurs; ++n) Libelle(n)->setText(kCurseurs[n].texte(Curseur(n)->Position()));
        chkAttributs->setChecked(v.reglages);
        cnrDMFGlobal->hide();
        return;
    }
    lblClosed->setText(v.libelleFerme);
    if (v.marqueurs) {
        cnrDMFGlobal->show();
        // A style outside the buttons' range leaves the current choice alone instead of indexing
        // past the array.
        if (v.styleTrait >= 0 && v.styleTrait < int32_t(optDMFStyle.size()))
            optDMFStyle[size_t(v.styleTrait)]->setChecked(true);
        for (size_t i = 0; i < pbDMFSize.size(); ++i) pbDMFSize[i]->setChecked(int32_t(i) == v.boutonTaille);
        TracerDMF();
    }
}

void frm_Attributs::ReinitialiserCurseurs() {
    // The resting values are not all mid-range: brightness and the colour balances return to 0,
    // the middle of -255 to 255, but contrast and saturation return to 255 within 0 to 500 and 0
    // to 1000.
    SliderTransparence->SetPosition(255);
    SliderBrightness->SetPosition(0);
    SliderContraste->SetPosition(255);
    SliderSaturation->SetPosition(255);
    SliderRed->SetPosition(0);
    SliderGreen->SetPosition(0);
    SliderBlue->SetPosition(0);
    chkAttributs->setChecked(false);
}

// ---------------------------------------------------------------------------
// The adjustment sliders
// ---------------------------------------------------------------------------

qb::Slider* frm_Attributs::Curseur(int n) const { return this->*(kCurseurs[n].curseur); }
QLabel* frm_Attributs::Libelle(int n) const { return kCurseurs[n].libelle ? this->*(kCurseurs[n].libelle) : nullptr; }

void frm_Attributs::Curseur_Appui(int n) {
    // A press is refused while the timer still has the previous gesture to finish or a pass is
    // running. ReglageEnCours is then not set here, and without it the moves start no pass.
    if (TimerAttributs.isActive() || D::ActionEnCours) return;
    ObjetDessin* o = Courant();
    if (!o) return;
    if (kCurseurs[n].image && o->TypeObjet < object_kinds::GenreImage) return;
    // If the box was unticked, this also runs chkAttributs_Click, which turns the adjustments on
    // and rebuilds the texture of a picture before the preview is prepared.
    chkAttributs->setChecked(true);
    if (n == kTransparence) D::Opacite = vb::CLng(SliderTransparence->Position());
    D::ReglageEnCours = vb::True;
    if (o->ModeTransparence != 0) mod_Tracer::Redessiner(true);
    mod_Attributs::PreparerApercuImage();
    if (!D::SansThread && MTC) {
        // Each accepted press starts the worker afresh, ending the one of an earlier gesture
        // first. With SansThread no worker is started and LancerPasse computes in place.
        MTC->EndThread();
        MTC->StartThread();
    }
}

void frm_Attributs::Curseur_Change(int n) {
    if (TimerAttributs.isActive() || vb::IsTrue(D::AffichageAttributsEnCours)) return;
    const int32_t valeur = vb::CLng(Curseur(n)->Position());
    ObjetDessin* o = Courant();
    if (n == kTransparence) {
        // Set by Curseur_Relache around its call to the main window, so a position change coming
        // back from there is not taken for a new setting.
        if (vb::IsTrue(D::IgnorerCurseurs)) return;
        D::Opacite = valeur;
        if (!o || !vb::IsTrue(D::ReglageEnCours)) return;
        o->Opacite = int16_t(valeur);
    } else {
        // The value and its label are updated even outside a gesture; only the pass needs
        // ReglageEnCours. The cast cannot overflow, since the widest slider range ends at 1000.
        if (o) o->*(kCurseurs[n].champ) = int16_t(valeur);
        Libelle(n)->setText(kCurseurs[n].texte(Curseur(n)->Position()));
        if (!o || !vb::IsTrue(D::ReglageEnCours)) return;
    }
    // While a pass runs, a move only stores its value. For a picture, the running pass finds it
    // when PoserApercuImage reports that values have changed, and another pass follows.
    if (D::ActionEnCours) return;
    D::ActionEnCours = true;
    LancerPasse();
}

// Chooses the route for one pass; the caller has already set ActionEnCours. A prepared picture
// goes to the worker, or is computed here if there is none or it refuses the call. Anything else
// has its colour applied directly or through job 100, and this method does not clear the flag on
// that route.
void frm_Attributs::LancerPasse() {
    const ObjetDessin* o = Courant();
    const bool image = o && o->TypeObjet == object_kinds::GenreImage && mod_Attributs::ApercuPrepare();
    if (!image) {
        // Objects' colours change on this thread only: job 100.
        if (D::SansThread) mod_Attributs::AppliquerCouleur();
        else worker_jobs::Poster(100);
        return;
    }
    mod_Attributs::DemanderApercuImage();
    if (D::SansThread || !MTC || !MTC->CallThread(0, 0)) {
        // Repeats while PoserApercuImage returns true, meaning values moved meanwhile. The comma
        // expression takes the new values with DemanderApercuImage and then yields true, so one
        // late move gives exactly one more round.
        do mod_Attributs::CalculerApercuImage();
        while (mod_Attributs::PoserApercuImage() && (mod_Attributs::DemanderApercuImage(), true));
        D::ActionEnCours = false;
    }
}

// The worker computes the picture only; the brush and the redraw are the
// call-back's.
void frm_Attributs::MTC_ThreadCallUs(int32_t, int32_t) {
    mod_Attributs::CalculerApercuImage();
    if (MTC) MTC->CallBackThread(0, 0);
}

// The redraw that shows a pass ends the action; a pass started for values
// moved meanwhile runs on, and the action with it, so that a move does not
// start a second pass beside it and a wait on the action sees the last one.
void frm_Attributs::MTC_ThreadCallBackUs(int32_t, int32_t) {
    if (mod_Attributs::PoserApercuImage() && MTC) {
        mod_Attributs::DemanderApercuImage();
        if (MTC->CallThread(0, 0)) {
            D::ActionEnCours = true;
            return;
        }
    }
    // Also reached when the worker does not take the follow-up call; leaving the flag set would
    // block every later press and move.
    D::ActionEnCours = false;
}

void frm_Attributs::Curseur_Relache(int n) {
    // Closed first, so later position changes start no pass. From here until the timer stops,
    // presses and changes are ignored.
    D::ReglageEnCours = vb::False;
    TimerAttributs.start();
    if (n != kTransparence) return;
    D::IgnorerCurseurs = vb::True;
    main_window::ReglerTransColor(SliderTransparence->Position());
    D::IgnorerCurseurs = vb::False;
}

void frm_Attributs::TimerAttributs_Timer() {
    // Polls every 100 ms until the last pass is over. If it ends 250 ms after the release, the
    // ticks at 100 and 200 return and the one at 300 finishes. The work images must not be
    // released while a pass may still use them, and the timer stops last so the sliders stay
    // locked until then.
    if (D::ActionEnCours) return;
    ObjetDessin* o = Courant();
    if (o && o->ModeTransparence != 0) mod_Attributs::CreerGradientObjet();
    mod_AccepterAnnulerAffecter::LibererImagesTravail();
    mod_Attributs::LibererApercuImage();
    TimerAttributs.stop();
}

void frm_Attributs::chkAttributs_Click() {
    // Occupe keeps the handler from running inside itself or beside another operation that holds
    // it; it is released on the single way out below.
    if (vb::IsTrue(D::AffichageAttributsEnCours) || D::Occupe) return;
    D::Occupe = true;
    ObjetDessin* o = Courant();
    if (o && o->TypeObjet == object_kinds::GenreImage) {
        o->AjustementsActifs = vb::ToBool16(chkAttributs->checkState() != Qt::Unchecked);
        ReconstruireTexture(*o);
        mod_Tracer::Redessiner(false);
    }
    D::Occupe = false;
}

void frm_Attributs::cmdReset_Click() { mod_Attributs::ReinitialiserReglagesImage(); }

// ---------------------------------------------------------------------------
// Outline settings
// ---------------------------------------------------------------------------

namespace {

// The current object and the selected ones, unlocked, in index order.
template <class F>
void PourLesCibles(F&& f) {
    // Slot 0 is skipped and never a target. With objects 1 to 4, where 2 and 3 are selected, 3 is
    // locked and 4 is current, f is called for 2 and 4.
    for (size_t k = 1; k < D::Objets.size(); ++k) {
        ObjetDessin& o = D::Objets[k];
        if ((vb::IsTrue(o.Selectionne) || int32_t(k) == D::ObjetCourant) && !vb::IsTrue(o.Verrouille))
            f(o, int32_t(k));
    }
}

} // namespace

void frm_Attributs::chkAlterne_Click() {
    // The current mode follows what the pane shows, also while it is filled.
    D::ModeRemplissagePV = chkAlterne->isChecked() ? 0 : 1;
    if (vb::IsTrue(D::AffichageAttributsEnCours)) return;
    if (!vb::IsTrue(D::ReglagePVEnCours)) mod_PinceauPV_Forme::ActualiserFormePV();
    // Read again because the flag may have changed during ActualiserFormePV. When it is set, only
    // the current mode has been updated and the objects keep theirs.
    if (vb::IsTrue(D::ReglagePVEnCours)) return;
    PourLesCibles([](ObjetDessin& o, int32_t k) {
        o.ModeRemplissage = uint8_t(D::ModeRemplissagePV);
        // Each path is rebuilt after its object has received the new mode; the region and the
        // redraw follow once for all of them.
        mod_CreerPathRegionBorder::CreerPath(int16_t(k));
    });
    mod_CreerPathRegionBorder::CreerRegion();
    mod_Tracer::Redessiner(false);
}

void frm_Attributs::chkBord_Click() {
    if (vb::IsTrue(D::AffichageAttributsEnCours)) return;
    const vb::Bool16 avec = vb::ToBool16(chkBord->checkState() != Qt::Unchecked);
    PourLesCibles([avec](ObjetDessin& o, int32_t) { o.AvecBordure = avec; });
    mod_Tracer::Redessiner(false);
    // The current setting follows the objects' one, even when no object was a target.
    D::AvecBordure = avec;
    main_window::ReglerBordureFenetre(vb::IsTrue(avec));
}

void frm_Attributs::ReglerBordure(bool avec) {
    // Goes through the check box, so chkBord_Click applies the change to the objects; Qt emits
    // toggled only if the state really changes.
    if (frm_Attributs* pane = Instance()) pane->chkBord->setChecked(avec);
}

void frm_Attributs::spinBordureSize_Change() {
    if (vb::IsTrue(D::AffichageAttributsEnCours)) return;
    bool nombre = false;
    // Read with the control's own locale, so "2,5" is 2.5 where the comma is the decimal sign.
    // Text that is not a number, such as an emptied field, leaves the objects' widths and the
    // current width unchanged.
    const float largeur = spinBordureSize->locale().toFloat(spinBordureSize->Text(), &nombre);
    if (nombre) PourLesCibles([largeur](ObjetDessin& o, int32_t) { o.EpaisseurBordure = largeur; });
    mod_Tracer::Redessiner(false);
    if (nombre) D::EpaisseurBordure = largeur;
}

void frm_Attributs::spinBordureSize_Spin(int direction) {
    const double v = spinBordureSize->Value();
    // Direction 0 goes up and 1 goes down, by 1. The limits are tested before the step: 9.5 goes
    // to 10.5 and then no further up, 1.5 goes down to 0.5 and stops. A typed 12 can only be
    // stepped down.
    if (v < 10 && direction == 0) spinBordureSize->SetValue(v + 1);
    else if (v > 1 && direction == 1) spinBordureSize->SetValue(v - 1);
}

void frm_Attributs::imgBorderColor_Click(int serie, int index) {
    auto& images = imgBorderColor[size_t(serie)];
    // Clicking the light grey look hides it and uncovers the orange one, which turns border-colour
    // mode on; clicking the orange one brings the light grey back and turns it off. A click on the
    // dark look changes no image and only reports the present state again.
    if (index == 1) images[1]->hide();
    else if (index == 2) images[1]->show();
    // isHidden() reads the label's own flag, so the mode does not depend on whether the pane or
    // the button's box is on screen.
    const bool survol = !images[1]->isHidden();
    D::ModeCouleurBordure = vb::ToBool16(!survol);
    frmColorPicker::SuivreBordure(true, vb::IsTrue(D::ModeCouleurBordure));
    main_window::AfficherModeCouleurBordure(serie == 1);
}

void frm_Attributs::imgBorderColor_MouseMove(int serie, int index) {
    // Uncovers the look behind: light grey normally, orange when border-colour mode is on.
    if (index == 0) imgBorderColor[size_t(serie)][0]->hide();
}
