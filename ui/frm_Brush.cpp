/*
 * Builds the brush pane and turns its dynamics controls into the brush state held in
 * mod_Declaration. The constructor creates the widgets, gives them their starting values and only
 * then connects the handlers, so setting up does not write that state back. The task panel stays
 * hidden until the first show, or a group request, builds its groups; AppliquerModeOutil then ties
 * its visibility to picture editing. Static entry points reach the pane through one instance
 * pointer: some load it on demand, others do nothing while it is absent. The picture libraries
 * share the pane but are filled by their own timers.
 */
#include "ui/frm_Brush.h"

#include "brushes/frm_CurseurMenu.h"
#include "brushes/mod_Curseur.h"
#include "brushes/state_brushes.h"
#include "brushes/state_stroke.h"
#include "core/state_resources.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "i18n/mod_Aide.h"
#include "i18n/mod_Caption.h"
#include "platform/slider.h"
#include "platform/task_panel.h"
#include "platform/thumbnail_list.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Controles.h"
#include "ui/frm_Curseur.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

// Set by the constructor, so creating a pane by any route registers it. The QPointer does not own
// the pane and reads null once it is destroyed.
QPointer<frm_Brush> g_instance;

// The grey of the dynamics container, its groups and their boxes.
const QColor kFondDynamique(128, 128, 128);
constexpr int kToucheF1 = 112;
// 1440 twips to the inch at 96 pixels to the inch gives 15; the 380 twips below become 25 pixels,
// the remainder being dropped.
constexpr int32_t kTwipsParPixel = 15;
// The library containers' height (380 twips).
constexpr int kHauteurBibliotheque = 380 / kTwipsParPixel;
constexpr int32_t kModeCorrecteur = 8;

// A plain QWidget does not paint its palette's Window colour unless autoFillBackground is on, so
// both settings are needed.
void Colorer(QWidget* widget) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, kFondDynamique);
    widget->setPalette(palette);
}

// Brush mode 8 counts only inside the brush sub-mode; both globals are read at each call, so the
// answer follows the tool without any notification.
bool Correcteur() { return D::SousModeOutil == RetouchePinceau && D::ModePinceau == kModeCorrecteur; }

int32_t Entier(const qb::Slider* s) { return vb::CLng(s->Position()); }

// A group box of the dynamics: its slider with the value label to its
// right on the first row, its boxes on the row below.
struct Groupe {
    QGroupBox* boite;
    QGridLayout* grille;
    // Next free column on the row of boxes; Case advances it, so boxes stand in the order they are
    // created.
    int colonnes = 0;

    QCheckBox* Case(const char* nom, const QString& texte = QString()) {
        auto* c = new QCheckBox(texte, boite);
        c->setObjectName(QLatin1String(nom));
        Colorer(c);
        grille->addWidget(c, 1, colonnes++);
        return c;
    }
};

Groupe NouveauGroupe(QWidget* parent, QVBoxLayout* colonne, const char* nom) {
    auto* boite = new QGroupBox(parent);
    boite->setObjectName(QLatin1String(nom));
    Colorer(boite);
    colonne->addWidget(boite);
    return {boite, new QGridLayout(boite)};
}

// The slider spans columns 0 and 1 and its label takes column 2. The label is handed back through
// etiquette, a reference to the pane's own member, which the handlers later write to.
qb::Slider* Glissiere(Groupe& g, const char* nom, double min, double max, double position, QLabel*& etiquette,
                      const char* nomEtiquette) {
    auto* s = new qb::Slider(g.boite);
    s->setObjectName(QLatin1String(nom));
    s->SetRange(min, max);
    s->SetPosition(position);
    etiquette = new QLabel(QString::number(vb::CLng(position)), g.boite);
    etiquette->setObjectName(QLatin1String(nomEtiquette));
    g.grille->addWidget(s, 0, 0, 1, 2);
    g.grille->addWidget(etiquette, 0, 2);
    return s;
}

// toggled also fires when code changes the box, but not when setChecked repeats the present state.
// The handlers that untick one another and the reset both depend on this. The box is its own
// context object, so the connection ends with it.
void QuandCoche(QCheckBox* c, std::function<void(bool)> effet) {
    QObject::connect(c, &QCheckBox::toggled, c, std::move(effet));
}

} // namespace

frm_Brush* frm_Brush::Instance() { return g_instance.data(); }

// The constructor fills g_instance, which is why the result of new is not kept and the dereference
// below is valid.
frm_Brush& frm_Brush::Charger() {
    if (!g_instance) new frm_Brush;
    return *g_instance;
}

// Only the enabled state changes: a ticked box stays ticked and its global keeps its value.
void frm_Brush::ActiverOptionsPression(bool actives) {
    frm_Brush& volet = Charger();
    for (QCheckBox* caseACocher :
         {volet.chkDispersionPression, volet.chkRotationPression, volet.chkTaillePression, volet.chkOpacitePression})
        caseACocher->setEnabled(actives);
}

frm_Brush::frm_Brush(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frm_Brush"));
    setFocusPolicy(Qt::StrongFocus);
    g_instance = this;
    TachesCreees = false;

    // Open groups taller than the pane scroll.
    defilement_ = new QScrollArea(this);
    defilement_->setFrameShape(QFrame::NoFrame);
    defilement_->setWidgetResizable(true);
    // Created without a parent because setWidget hands it to the scroll area, which then owns it.
    TaskPanel = new qb::TaskPanel;
    TaskPanel->setObjectName(QStringLiteral("TaskPanel"));
    defilement_->setWidget(TaskPanel);
    // The groups' containers wait inside the hidden panel until it is built.
    cnrCurseur = new frm_Curseur(TaskPanel);
    cnrDynamique = new QWidget(TaskPanel);
    cnrDynamique->setObjectName(QStringLiteral("cnrDynamique"));
    // The container is a plain QWidget, so its resizes are caught by the pane's eventFilter, which
    // refits the group boxes.
    cnrDynamique->installEventFilter(this);
    Colorer(cnrDynamique);
    for (auto [conteneur, nom] : {std::pair{&cnrTexture, "cnrTexture"}, std::pair{&cnrMotif, "cnrMotif"},
                                  std::pair{&cnrMask, "cnrMask"}}) {
        *conteneur = new QWidget(TaskPanel);
        (*conteneur)->setObjectName(QLatin1String(nom));
    }
    // The order matters: ConnecterDynamique needs the controls to exist, CreerBibliotheques needs
    // the three containers above, and the translation comes last so that it finds the whole form.
    CreerDynamique();
    ConnecterDynamique();
    CreerBibliotheques();
    TaskPanel->hide();
    mod_Caption::TraduireForm(*this);
}

// Child widgets are deleted by the base destructor, after this body. The instance pointer is
// cleared only if it still names this pane, so a newer one stays registered.
frm_Brush::~frm_Brush() {
    // The views outlive this body: their events no longer reach the pane.
    for (qb::ThumbnailList* vue : {ucBrushView, ucMotifView, ucMaskView}) {
        vue->ItemClick = nullptr;
        vue->ItemRightClick = nullptr;
    }
    if (g_instance.data() == this) g_instance.clear();
}

void frm_Brush::CreerDynamique() {
    auto* colonne = new QVBoxLayout(cnrDynamique);
    cmdReset = new QPushButton(QStringLiteral("Réinitialiser"), cnrDynamique);
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    colonne->addWidget(cmdReset);

    Groupe dispersion = NouveauGroupe(cnrDynamique, colonne, "cnrDispersion");
    cnrDispersion = dispersion.boite;
    SliderDispersion = Glissiere(dispersion, "SliderDispersion", 0, 100, 0, lblDispersion, "lblDispersion");
    chkDispersionPression = dispersion.Case("chkDispersionPression");

    Groupe rotation = NouveauGroupe(cnrDynamique, colonne, "cnrRotation");
    cnrRotation = rotation.boite;
    SliderRotation = Glissiere(rotation, "SliderRotation", 0, 100, 0, lblRotation, "lblRotation");
    chkRotationPression = rotation.Case("chkRotationPression");
    chkRotationAleatoire = rotation.Case("chkRotationAleatoire");
    chkRotationPinceau = rotation.Case("chkRotationPinceau");

    Groupe taille = NouveauGroupe(cnrDynamique, colonne, "cnrTaille");
    cnrTaille = taille.boite;
    SliderTaille = Glissiere(taille, "SliderTaille", 0, 100, 0, lblTaille, "lblTaille");
    chkTaillePression = taille.Case("chkTaillePression");
    chkTailleAleatoire = taille.Case("chkTailleAleatoire");

    Groupe flip = NouveauGroupe(cnrDynamique, colonne, "cnrFlip");
    cnrFlip = flip.boite;
    chkFlipX = flip.Case("chkFlipX", QStringLiteral("X"));
    chkFlipY = flip.Case("chkFlipY", QStringLiteral("Y"));

    Groupe opacite = NouveauGroupe(cnrDynamique, colonne, "cnrOpacite");
    cnrOpacite = opacite.boite;
    // Full opacity at load; its handler writes only what the user or a caller moves.
    SliderOpacite = Glissiere(opacite, "SliderOpacite", 1, 255, 255, lblOpacite, "lblOpacite");
    chkOpacitePression = opacite.Case("chkOpacitePression");

    Groupe aqua = NouveauGroupe(cnrDynamique, colonne, "cnrAqua");
    cnrAqua = aqua.boite;
    chkAqua = aqua.Case("chkAqua");
    SliderAqua = Glissiere(aqua, "SliderAqua", 1, 50, 4, lblAqua, "lblAqua");
    colonne->addStretch(1);

    // The boxes stand as the start-up state has them, without their handlers.
    chkRotationAleatoire->setChecked(vb::IsTrue(D::RotationAleatoire));
    chkTailleAleatoire->setChecked(vb::IsTrue(D::TailleAleatoire));
}

// Each handler writes its global first and then the label or the dependent boxes, so a box
// unticked from here runs its own handler against up-to-date state.
void frm_Brush::ConnecterDynamique() {
    SliderDispersion->PositionChange_ = [this] {
        D::NiveauDispersion = Entier(SliderDispersion);
        // The switch is derived from the slider's own position, not from the integer level stored
        // above.
        D::DispersionActive = vb::ToBool16(SliderDispersion->Position() > 0);
        lblDispersion->setText(QString::number(D::NiveauDispersion));
    };
    SliderRotation->PositionChange_ = [this] {
        D::NiveauRotation = Entier(SliderRotation);
        D::RotationActive = vb::ToBool16(SliderRotation->Position() > 0);
        lblRotation->setText(QString::number(D::NiveauRotation));
    };
    SliderTaille->PositionChange_ = [this] {
        D::NiveauTaille = Entier(SliderTaille);
        // Pressure alone keeps size dynamics on: with the slider at 0 and the pressure box ticked
        // this stays true.
        D::TailleActive = vb::ToBool16(SliderTaille->Position() > 0 || chkTaillePression->isChecked());
        lblTaille->setText(QString::number(D::NiveauTaille));
    };
    SliderOpacite->PositionChange_ = [this] {
        lblOpacite->setText(QString::number(EcrireOpacite(SliderOpacite->Position())));
    };
    // The cursor is rebuilt when the button is released, not during the drag. With the correction
    // brush the position is also copied to the matching slider of frm_Controles, if that form
    // exists.
    SliderOpacite->MouseUp_ = [this] {
        mod_Curseur::CalculerBordsCurseur();
        mod_Curseur::CreerBitmapCurseur();
        if (!Correcteur()) return;
        if (frm_Controles* porteur = frm_Controles::Instance())
            porteur->SliderCorrecteurOpacite->SetPosition(SliderOpacite->Position());
    };
    SliderAqua->PositionChange_ = [this] {
        D::PassesAquarelle = Entier(SliderAqua);
        lblAqua->setText(QString::number(D::PassesAquarelle));
    };
    connect(cmdReset, &QPushButton::clicked, this, [] { ResetDynamicPinceau(); });

    QuandCoche(chkAqua, [](bool c) { D::Option3148 = vb::ToBool16(c); });
    QuandCoche(chkOpacitePression, [](bool c) { D::OpacitePression = vb::ToBool16(c); });
    QuandCoche(chkDispersionPression, [](bool c) { D::DispersionPression = vb::ToBool16(c); });
    QuandCoche(chkRotationPression, [this](bool c) {
        D::RotationPression = vb::ToBool16(c);
        // Unticking runs the random box's own handler, which clears RotationAleatoire, so that
        // global is not written here.
        if (c) chkRotationAleatoire->setChecked(false);
    });
    // Random rotation and rotation along the brush exclude each other.
    QuandCoche(chkRotationAleatoire, [this](bool c) {
        D::RotationAleatoire = vb::ToBool16(c);
        if (c && vb::IsTrue(D::RotationPinceau)) chkRotationPinceau->setChecked(false);
    });
    QuandCoche(chkRotationPinceau, [this](bool c) {
        D::RotationPinceau = vb::ToBool16(c);
        // No endless exchange: ticking this box unticks the random one, whose handler then runs
        // with c false, stores False and stops at its own test.
        if (c && vb::IsTrue(D::RotationAleatoire)) chkRotationAleatoire->setChecked(false);
    });
    QuandCoche(chkTailleAleatoire, [](bool c) { D::TailleAleatoire = vb::ToBool16(c); });
    // Unticking hands the decision back to the slider: at 30 size dynamics stay active, at 0 they
    // go off.
    QuandCoche(chkTaillePression, [this](bool c) {
        D::TaillePression = vb::ToBool16(c);
        if (c) {
            D::TailleActive = vb::True;
            chkTailleAleatoire->setChecked(false);
        } else {
            D::TailleActive = vb::ToBool16(SliderTaille->Position() > 0);
        }
    });
    QuandCoche(chkFlipX, [](bool c) { D::PinceauFlipX = vb::ToBool16(c); });
    QuandCoche(chkFlipY, [](bool c) { D::PinceauFlipY = vb::ToBool16(c); });
}

// The target is chosen at the moment of writing, so the same slider serves both brushes. The byte
// actually stored is returned, and the slider's label shows that value rather than the raw
// position.
uint8_t frm_Brush::EcrireOpacite(double position) {
    const uint8_t valeur = vb::CByteClamped(position);
    if (Correcteur())
        D::OpaciteCorrecteur = valeur;
    else
        D::OpacitePinceau = valeur;
    return valeur;
}

// Loads the pane when needed and works mostly through its controls, so that what they show and the
// globals move together.
void frm_Brush::ResetDynamicPinceau() {
    frm_Brush& volet = Charger();
    for (qb::Slider* s : {volet.SliderDispersion, volet.SliderRotation, volet.SliderTaille}) s->SetPosition(0);
    volet.SliderOpacite->SetPosition(255);
    volet.chkFlipX->setChecked(false);
    volet.chkFlipY->setChecked(false);
    // An already unticked box emits no toggled, so the global is also written directly; Option3148
    // below is treated the same way.
    D::PinceauFlipY = vb::False;
    volet.chkAqua->setChecked(false);
    D::Option3148 = vb::False;
    volet.chkRotationAleatoire->setChecked(true);
    volet.chkTailleAleatoire->setChecked(true);
    // Comes after the size slider was set to 0: unticking size pressure recomputes TailleActive
    // from that slider, so it ends False. Unticking rotation pressure or rotation along the brush
    // leaves the random box ticked above as it is.
    for (QCheckBox* c : {volet.chkDispersionPression, volet.chkRotationPression, volet.chkRotationPinceau,
                         volet.chkTaillePression, volet.chkOpacitePression})
        c->setChecked(false);
    frm_CurseurMenu::IgnorerSliderCurseur = false;
    frm_Curseur* editeur = frm_Curseur::Instance();
    // A missing tip editor or a hardness already at 0 skips both the change and the recomputing of
    // the cursor's edges.
    if (editeur && editeur->SliderDur->Position() > 0) {
        frm_Curseur::ReglerDurete(0);
        mod_Curseur::CalculerBordsCurseur();
    }
    frm_Curseur::ResetFormeCurseur();
}

// Does not check whether the groups already exist; callers test TachesCreees first, since a second
// call would add them all again.
void frm_Brush::CreateTaskPanel() {
    TachesCreees = true;
    auto groupe = [this](int32_t id, const QString& titre, QWidget* conteneur) {
        TaskPanel->SetExpanded(TaskPanel->AddGroup(id, titre, conteneur), false);
    };
    // The order of these calls fixes the numbers 1 to 5 that ReplierGroupe and DeplierGroupe take;
    // the ids do not, as 8203 is the third group.
    groupe(8200, mod_Caption::GetCaption145(0), cnrCurseur);
    groupe(8201, mod_Caption::GetCaption145(1), cnrDynamique);
    for (QWidget* w : {cnrMotif, cnrTexture, cnrMask}) w->setMinimumHeight(kHauteurBibliotheque);
    groupe(8203, mod_Caption::GetCaption145(2), cnrTexture);
    groupe(8204, mod_Caption::GetCaption145(3), cnrMotif);
    groupe(8205, QStringLiteral("Masques"), cnrMask);
    TaskPanel->hide();
}

// The libraries are armed even when the panel has not been built; visibility waits until its
// groups exist.
void frm_Brush::AppliquerModeOutil() {
    frm_Brush* volet = Instance();
    if (!volet) return;
    if (D::ModeOutil == OutilRetouche) volet->ArmerBibliotheques();
    if (volet->TachesCreees) volet->TaskPanel->setVisible(D::ModeOutil == OutilRetouche);
}

// A pane not loaded yet has nothing to open or close: it is built with its
// groups collapsed, once the brushes pane is shown.
void frm_Brush::ReglerGroupe(int32_t groupe, bool ouvert) {
    frm_Brush* volet = Instance();
    if (!volet) return;
    // The group must exist before it can be expanded, so the panel is built here if no show event
    // has done it yet.
    if (!volet->TachesCreees) volet->CreateTaskPanel();
    AppliquerModeOutil();
    volet->TaskPanel->SetExpanded(groupe, ouvert);
}

void frm_Brush::ReplierGroupe(int32_t groupe) { ReglerGroupe(groupe, false); }

void frm_Brush::DeplierGroupe(int32_t groupe) { ReglerGroupe(groupe, true); }

void frm_Brush::Form_Activate() {
    if (!TachesCreees) CreateTaskPanel();
    AppliquerModeOutil();
}

// With 4500 twips, 4500 / 15 - 20 gives boxes 280 pixels wide; 315 twips would give 1 and leaves
// them unchanged.
void frm_Brush::cnrDynamique_Resize(int32_t largeurTwips) {
    if (largeurTwips < 20) return;
    const int32_t w = largeurTwips / kTwipsParPixel - 20;
    if (w < 2) return;
    for (QGroupBox* g : {cnrDispersion, cnrRotation, cnrTaille, cnrFlip, cnrOpacite, cnrAqua}) g->setFixedWidth(w);
}

void frm_Brush::Form_KeyDown(int& KeyCode, Qt::KeyboardModifiers Shift) {
    // Other modifier bits, such as the keypad's, are dropped so the comparisons are exact: Ctrl+F1
    // is refused, while Ctrl+Shift+F1 opens the help.
    const Qt::KeyboardModifiers touches = Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (touches == Qt::AltModifier || touches == Qt::ControlModifier) return;
    if (KeyCode != kToucheF1) return;
    KeyCode = 0;
    mod_Aide::AfficherAide();
}

void frm_Brush::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The scroll area is in no layout, so it has to be sized by hand to fill the pane.
    defilement_->setGeometry(0, 0, width(), height());
}

void frm_Brush::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Runs at each show event; the groups are built the first time only, but visibility is brought
    // in line with the current tool each time.
    Form_Activate();
}

void frm_Brush::keyPressEvent(QKeyEvent* event) {
    int code = event->key() == Qt::Key_F1 ? kToucheF1 : 0;
    Form_KeyDown(code, event->modifiers());
    // Other keys also leave code at 0, hence the second test. A refused Alt+F1 keeps 112 and goes
    // on to the base class.
    if (code == 0 && event->key() == Qt::Key_F1) return event->accept();
    QWidget::keyPressEvent(event);
}

bool frm_Brush::eventFilter(QObject* watched, QEvent* event) {
    // The pixel width is turned into twips because the handler expects them. The event is not
    // consumed, so the container still processes its own resize.
    if (watched == cnrDynamique && event->type() == QEvent::Resize)
        cnrDynamique_Resize(cnrDynamique->width() * kTwipsParPixel);
    return QWidget::eventFilter(watched, event);
}
