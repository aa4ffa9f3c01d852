/*
 * Runs the tracing window in two stages over image data shared through mod_Tracing. cmdJour_Click
 * prepares and marks the picture, draws the preview and enables "Tracer"; cmdTracer_Click then
 * makes the shapes, saves the document state and releases the prepared image, so another trace
 * needs a new update first. The run lets events through for each progress report, so keys and a
 * close can arrive in the middle of it; D::Echap and enCours_ handle them. Threshold, minimum
 * length and picked colour live outside the window and outlast it.
 */
#include "vector/frm_Trace.h"

#include "canvas/input/state_input.h"
#include "core/busy_flag.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/busy_cursor.h"
#include "document/mod_UndoRedo.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Aide.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/spin_edit.h"
#include "ui/mod_Couleur.h"
#include "ui/mod_Vignette.h"
#include "ui/state_shell.h"
#include "vector/mod_Combine.h"
#include "vector/state_tracing.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>

namespace D = mod_Declaration;

namespace {

QPointer<frm_Trace> g_instance;
// The colour of the last pick, for the load that follows it.
uint32_t g_couleurPipette = 0xFFFFFF;

constexpr int32_t CaptionPasUneImage = 220;
constexpr int32_t CaptionEchap = 28; // through GetCaption60
// 0xB4 is 180, the value cmdTracer_Click also writes to the three separate fill components; change
// them together.
constexpr uint32_t GrisTrace = 0xB4B4B4;

// The preview square: 400 x 400 with its top-left corner at (200, 10).
constexpr int CoteApercu = 400, GaucheApercu = 200, HautApercu = 10;

// Returns the widget it was given, so that Construire can create, name, place and store a control
// in one statement.
template <class T>
T* Placer(T* w, const char* nom, int x, int y, int largeur, int hauteur) {
    w->setObjectName(QString::fromLatin1(nom));
    w->setGeometry(x, y, largeur, hauteur);
    return w;
}

// Byte 0 is red, the reverse of the usual RRGGBB order: 0x0000FF gives QColor(255, 0, 0) and the
// style colour "#ff0000".
void MontrerCouleur(QLabel* etiquette, uint32_t couleur) {
    const QColor c(int(couleur & 0xFF), int((couleur >> 8) & 0xFF), int((couleur >> 16) & 0xFF));
    etiquette->setStyleSheet(QStringLiteral("background-color: %1;").arg(c.name()));
}

} // namespace

frm_Trace::frm_Trace(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frm_Trace"));
    // An accepted close destroys the window, so the next pick builds a new one; what must survive
    // is kept in globals.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vectoriser le bitmap"));
    setFixedSize(610, 427);
    Construire();
    mod_Caption::TraduireForm(*this);
    // The new window starts from the last pick, which AfficherCouleur stores even while no window
    // is open.
    couleur_ = g_couleurPipette;
    MontrerCouleur(lblColor, couleur_);
    spinSeuil->SetValue(D::SeuilTrace);
    spinMini->SetValue(D::MiniPointsTrace);
    g_instance = this;
    // The first preview is made before the window is shown, so a message about an unusable picture
    // can appear ahead of it. The controls and their values must be in place by now, because
    // Options() reads them.
    cmdJour_Click();
    lblEchap->setText(mod_Caption::GetCaption60(CaptionEchap));
}

// Covers a window destroyed without a close event, for example together with its owner.
frm_Trace::~frm_Trace() { Liberer(); }

void frm_Trace::Construire() {
    cnrOption = Placer(new QGroupBox(QStringLiteral("Nombre de points:"), this), "cnrOption", 10, 10, 180, 60);
    lblMini = Placer(new QLabel(QStringLiteral("Minimum:"), cnrOption), "lblMini", 10, 25, 70, 22);
    spinMini = Placer(new qb::SpinEdit(cnrOption), "spinMini", 90, 25, 70, 22);
    chkLisser = Placer(new QCheckBox(QStringLiteral("Lisser"), this), "chkLisser", 10, 78, 180, 22);
    chkPrecision = Placer(new QCheckBox(QStringLiteral("Fin"), this), "chkPrecision", 10, 102, 180, 22);
    optType[0] = Placer(new QRadioButton(QStringLiteral("Luminosité"), this), "optType(0)", 10, 130, 180, 22);
    optType[1] = Placer(new QRadioButton(QStringLiteral("Contour"), this), "optType(1)", 10, 154, 180, 22);
    optType[0]->setChecked(true);
    cnrSeuil = Placer(new QGroupBox(this), "cnrSeuil", 10, 182, 180, 50);
    lblSeuil = Placer(new QLabel(QStringLiteral("Seuil:"), cnrSeuil), "lblSeuil", 10, 15, 70, 22);
    spinSeuil = Placer(new qb::SpinEdit(cnrSeuil), "spinSeuil", 90, 15, 70, 22);
    chkInverser = Placer(new QCheckBox(QStringLiteral("Inverser"), this), "chkInverser", 10, 240, 180, 22);
    chkInverser->setChecked(true);
    chkAmincir = Placer(new QCheckBox(QStringLiteral("Amincir"), this), "chkAmincir", 10, 264, 110, 22);
    chkAmincirX2 = Placer(new QCheckBox(QStringLiteral("X 2"), this), "chkAmincirX2", 120, 264, 70, 22);
    lblColor = Placer(new QLabel(this), "lblColor", 10, 294, 60, 28);
    cmdPicker = Placer(new QToolButton(this), "cmdPicker", 80, 294, 32, 28);
    cmdPicker->setToolTip(QStringLiteral("Capture d'écran"));
    cmdHelp = Placer(new QToolButton(this), "cmdHelp", 120, 294, 32, 28);
    cmdHelp->setToolTip(QStringLiteral("Aide"));
    cmdHelp->setText(QStringLiteral("?"));
    cmdJour = Placer(new QPushButton(QStringLiteral("Mettre à jour"), this), "cmdJour", 10, 330, 180, 26);
    cmdTracer = Placer(new QPushButton(QStringLiteral("Tracer"), this), "cmdTracer", 10, 360, 180, 26);
    // Stays disabled until cmdJour_Click succeeds in preparing an image.
    cmdTracer->setEnabled(false);
    cmdFermer = Placer(new QPushButton(QStringLiteral("Fermer"), this), "cmdFermer", 10, 390, 180, 26);
    picPreview = Placer(new QLabel(this), "picPreview", GaucheApercu, HautApercu, CoteApercu, CoteApercu);
    picPreview->setFocusPolicy(Qt::StrongFocus);
    lblEchap = Placer(new QLabel(QStringLiteral("<Echap> pour arrêter"), this), "lblEchap", 200, 412, 200, 14);
    lblEchap->hide();
    ProgressBar = Placer(new QProgressBar(this), "ProgressBar", 410, 412, 190, 12);
    ProgressBar->setRange(0, 100);
    ProgressBar->setTextVisible(false);
    ProgressBar->hide();

    // The range matches the uint8_t in which the spin handlers store both values, so the casts
    // there lose nothing.
    for (qb::SpinEdit* spin : {spinSeuil, spinMini}) {
        spin->setRange(0, 255);
        spin->SetPasManuel(true);
    }
    spinSeuil->SpinDemande_ = [this](int direction) { spinSeuil_Spin(direction); };
    spinMini->SpinDemande_ = [this](int direction) { spinMini_Spin(direction); };
    // These options make the shown preview out of date, so tracing waits for the next update.
    for (QCheckBox* c : {chkPrecision, chkInverser, chkAmincir, chkAmincirX2})
        connect(c, &QCheckBox::clicked, this, [this] { ActiverTracer(false); });
    connect(cmdJour, &QPushButton::clicked, this, [this] { cmdJour_Click(); });
    connect(cmdTracer, &QPushButton::clicked, this, [this] { cmdTracer_Click(); });
    connect(cmdFermer, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdPicker, &QToolButton::clicked, this, [this] { cmdPicker_Click(); });
    connect(cmdHelp, &QToolButton::clicked, this, [this] { cmdHelp_Click(); });
}

frm_Trace* frm_Trace::Instance() { return g_instance.data(); }

// The mask drops the top byte, so 0xFF0000FF is kept as 0x0000FF, plain red. The global is written
// first and the open window, if there is one, copies it.
void frm_Trace::AfficherCouleur(uint32_t couleur) {
    g_couleurPipette = couleur & 0xFFFFFF;
    if (frm_Trace* f = Instance()) {
        f->couleur_ = g_couleurPipette;
        MontrerCouleur(f->lblColor, f->couleur_);
    }
}

// The constructor reads the stored pick, so AfficherCouleur has to run before this call for a new
// window to start with the new colour.
void frm_Trace::FinirPipette(QWidget* owner) {
    if (frm_Trace* f = Instance()) {
        f->cmdPicker->setEnabled(true);
        return;
    }
    auto* f = new frm_Trace(owner);
    f->show();
}

mod_Tracing::OptionsTrace frm_Trace::Options() const {
    mod_Tracing::OptionsTrace o;
    o.fin = chkPrecision->isChecked();
    // The two radio buttons share one flag: false means the luminosity choice.
    o.contour = optType[1]->isChecked();
    o.inverser = chkInverser->isChecked();
    o.amincir = chkAmincir->isChecked();
    o.amincirX2 = chkAmincirX2->isChecked();
    o.lisser = chkLisser->isChecked();
    return o;
}

// The flag and the button change together here, which keeps AJour() in step with what the user can
// click.
void frm_Trace::ActiverTracer(bool aJour) {
    aJour_ = aJour;
    cmdTracer->setEnabled(aJour);
}

// At 255 an up step and at 0 a down step leave the value alone, but the threshold is still stored
// and the preview still counts as out of date.
void frm_Trace::spinSeuil_Spin(int direction) {
    const int v = spinSeuil->Value();
    if (direction == 0 && v < 255) spinSeuil->SetValue(v + 1);
    if (direction == 1 && v > 0) spinSeuil->SetValue(v - 1);
    D::SeuilTrace = uint8_t(spinSeuil->Value());
    ActiverTracer(false);
}

void frm_Trace::spinMini_Spin(int direction) {
    const int v = spinMini->Value();
    if (direction == 0 && v < 255) spinMini->SetValue(v + 1);
    // The arrow stops at 4, although the control's range starts at 0: 5 goes to 4, and 4 stays.
    // The button state is left alone, so a prepared preview can still be traced after this change.
    if (direction == 1 && v > 4) spinMini->SetValue(v - 1);
    D::MiniPointsTrace = uint8_t(spinMini->Value());
}

void frm_Trace::cmdJour_Click() {
    const mod_Tracing::OptionsTrace options = Options();
    // Both failure cases return before ActiverTracer, leaving the button as it was.
    switch (mod_Tracing::PreparerImageTrace(options.fin)) {
    case mod_Tracing::Preparation::Faite: break;
    case mod_Tracing::Preparation::PasUneImage:
        vb::MsgBox(mod_Caption::CaptionOuVide(CaptionPasUneImage), vb::vbOKOnly | vb::vbExclamation);
        return;
    case mod_Tracing::Preparation::Illisible:
        vb::MsgBox(captions_propres::Texte(captions_propres::ImageTraceIllisible), vb::vbOKOnly | vb::vbExclamation);
        return;
    }
    // A false result is reported but does not end the update: the preview is still drawn and
    // tracing enabled.
    if (!mod_Tracing::MarquerImage(options, couleur_))
        vb::MsgBox(captions_propres::Texte(captions_propres::TropDeContoursTrace), vb::vbOKOnly | vb::vbExclamation);
    TracerPreview();
    ActiverTracer(true);
}

void frm_Trace::TracerPreview() {
    const QImage& image = mod_Tracing::sImage;
    if (image.isNull()) return;
    // The cast avoids integer division, which would give 0 for a portrait picture. An 800 x 600
    // picture has r = 1.33 and is shown 400 x 300 at (200, 60); a 300 x 600 one has r = 0.5 and is
    // shown 200 x 400 at (300, 10).
    const double r = image.height() != 0 ? double(image.width()) / image.height() : 0;
    double largeur = 0, hauteur = 0, gauche = 0, haut = 0;
    if (image.height() < image.width()) {
        largeur = CoteApercu, hauteur = CoteApercu / r;
        gauche = GaucheApercu, haut = (CoteApercu - hauteur) / 2 + HautApercu;
    } else {
        largeur = CoteApercu * r, hauteur = CoteApercu;
        gauche = (CoteApercu - largeur) / 2 + GaucheApercu, haut = HautApercu;
    }
    largeur = hauteur * r;
    const QSize taille(int(std::lround(largeur)), int(std::lround(hauteur)));
    picPreview->setGeometry(int(std::lround(gauche)), int(std::lround(haut)), taille.width(), taille.height());
    QImage apercu(taille, QImage::Format_ARGB32);
    // The white ground shows through wherever the picture is transparent.
    apercu.fill(Qt::white);
    {
        QPainter p(&apercu);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), taille), image);
    }
    picPreview->setPixmap(QPixmap::fromImage(apercu));
}

void frm_Trace::TraitementTracing() {
    const int32_t h = mod_Tracing::CopieRegionsTrace.height();
    // Percent per row: with 50 rows the step is 2, so row 25 shows 50. An empty region bitmap
    // gives 0 instead of a division by zero.
    const float pas = h > 0 ? 100.0f / float(h) : 0.0f;
    ProgressBar->setValue(0);
    ProgressBar->show();
    // Must be set for the whole run, since closeEvent relies on it to refuse a close that the
    // progress callback lets through.
    enCours_ = true;
    mod_Tracing::TraitementTracing(Options(), [&](int32_t y) {
        ProgressBar->setValue(int(pas * float(y)));
        // Escape, in this window or on the canvas, stops the run here.
        mod_Combine::LaisserPasserEvenements();
    });
    enCours_ = false;
    ProgressBar->hide();
}

void frm_Trace::cmdTracer_Click() {
    const busy_flag::OccupationSauvee occupe(busy_flag::OccupationSauvee::Sortie::Libre);
    lblEchap->show();
    // Disabled before the run, because events are handled during it and a second click would
    // otherwise start a nested trace. It also stays disabled afterwards, as the prepared image is
    // released below.
    ActiverTracer(false);
    if (D::ObjetCourant == 0) {
        lblEchap->hide();
        return;
    }
    busy_cursor::CurseurAttente();
    // The traced shapes take this grey, and it stays the fill colour.
    D::CouleurRemplissage = GrisTrace;
    D::RougeRemplissage = D::VertRemplissage = D::BleuRemplissage = 180;
    mod_Couleur::AfficherCouleurRemplissage(GrisTrace);
    TraitementTracing();
    main_window::Redessiner(false);
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
    mod_Tracing::LibererImageTrace();
    // A document snapshot whatever the tool mode: the traced shapes are
    // objects of the page, also when picture editing was left open.
    mod_UndoRedo::SauverEtatDocument();
    lblEchap->hide();
    busy_cursor::CurseurFleche();
    D::ModeOutil = tool_modes::OutilSelection;
    main_window::ChangeCommandBars(false, false);
}

void frm_Trace::cmdPicker_Click() {
    // The pick ends outside this method: FinirPipette enables the button again, and Liberer clears
    // the flag if the window goes first.
    D::PipetteTrace = vb::True;
    cmdPicker->setEnabled(false);
}

void frm_Trace::cmdHelp_Click() {
    D::PanneauActif = objectName();
    mod_Aide::AfficherAide();
}

void frm_Trace::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        cmdHelp_Click();
        return;
    }
    // Escape raises the stop flag and goes no further; it does not close the window.
    if (event->key() == Qt::Key_Escape) {
        D::Echap = true;
        return;
    }
    QWidget::keyPressEvent(event);
}

void frm_Trace::closeEvent(QCloseEvent* event) {
    // A close during a run, from the events it lets through, stops the run
    // first: the run still reads the region bitmap.
    if (enCours_) {
        // The refused close is not repeated once the run stops, so the window stays open until it
        // is closed again.
        D::Echap = true;
        event->ignore();
        return;
    }
    Liberer();
    QWidget::closeEvent(event);
}

// Reached from both closeEvent and the destructor, and the flag lets it work once. Deletion after
// a close is deferred, so a new window may already have prepared its own image by then; a second
// pass from the old one would release it.
void frm_Trace::Liberer() {
    if (libere_) return;
    libere_ = true;
    mod_Tracing::LibererImageTrace();
    mod_Tracing::CopieRegionsTrace = QImage();
    D::PipetteTrace = vb::False;
    // Cleared at the close, so Instance() does not return a window that is waiting for deletion.
    if (g_instance == this) g_instance = nullptr;
}
