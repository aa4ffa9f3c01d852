/*
 * Shows and drives the tool window that resizes the current picture by seam carving, one window at
 * a time. Widgets write their settings into the shared state D, and Apply corrects the sizes,
 * saves the marks if asked and starts mod_SeamCarving::Redimensionner, on the connector's worker
 * or directly. The run reports its start and end through a relay that brings them to the interface
 * thread, while a timer copies its progress to the bar. D::ActionEnCours guards what a run reads,
 * and D::ArretFiltre asks it to stop. Closing ends the run before the pictures are released.
 */
#include "filters/seamcarving/frm_SeamCarving.h"

#include "brushes/mod_Curseur.h"
#include "brushes/state_brushes.h"
#include "canvas/mod_Tracer.h"
#include "core/main_window.h"
#include "core/mod_Api.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/mod_PreparationFinir.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "filters/seamcarving/mod_SeamCarving.h"
#include "filters/seamcarving/state_seamcarving.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/command_bars.h"
#include "ui/state_shell.h"
#include "ui/worker_jobs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <functional>

namespace D = mod_Declaration;

namespace {

// The single window, or null. A QPointer goes null by itself when Qt deletes the window, so
// Instance() does not hand out a dangling pointer.
QPointer<frm_SeamCarving>& Courant() {
    static QPointer<frm_SeamCarving> courant;
    return courant;
}

QString Caption(int64_t n) { return mod_Caption::CaptionOuVide(n); }

// The number a text reads from its start, as the spinners take it ("12ab"
// reads 12, an empty text 0).
double Valeur(const QString& texte) {
    const QString t = texte.trimmed();
    int fin = 0;
    while (fin < t.size() && (t[fin].isDigit() || t[fin] == '.' || (fin == 0 && (t[fin] == '-' || t[fin] == '+'))))
        ++fin;
    return t.left(fin).toDouble();
}

// 15 significant digits without trailing zeros: 300.0 is written "300", while 800 / 3 keeps its
// decimals for the next reading.
QString Texte(double v) { return QString::number(v, 'g', 15); }

// A spin edit: the text and its two arrows.
QWidget* Spin(QWidget* parent, QLineEdit*& edit, const std::function<void(int)>& fleche) {
    // The new line edit is handed back through edit before the function returns, so Construire can
    // connect its textChanged right after. The arrows pass 0 for up and 1 for down to fleche,
    // which each connection keeps as its own copy.
    auto* boite = new QWidget(parent);
    auto* rangee = new QHBoxLayout(boite);
    rangee->setContentsMargins(0, 0, 0, 0);
    edit = new QLineEdit(boite);
    rangee->addWidget(edit);
    for (int direction : {0, 1}) {
        auto* bouton = new QToolButton(boite);
        bouton->setArrowType(direction == 0 ? Qt::UpArrow : Qt::DownArrow);
        QObject::connect(bouton, &QToolButton::clicked, boite, [fleche, direction] { fleche(direction); });
        rangee->addWidget(bouton);
    }
    return boite;
}

QImage ImageCoutures() {
    QImage image(24, 16, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(8, 0, 12, 16);
    return image;
}

} // namespace

frm_SeamCarving* frm_SeamCarving::Instance() { return Courant().data(); }

// Does nothing when the window is already open. The pointer is registered before Form_Load, so
// Instance() answers while the window is still loading.
void frm_SeamCarving::Afficher() {
    if (Courant()) return;
    auto* fenetre = new frm_SeamCarving(main_window::Fenetre());
    Courant() = fenetre;
    fenetre->Form_Load();
    fenetre->show();
    // Shown, it is as large as its bars and buttons need in this desktop's
    // font, which may be more than its designed size: placed again, it stays
    // whole on the main window.
    fenetre->Placer();
}

// The Dechargement test stops a second close while Form_Unload is still at work on the first.
void frm_SeamCarving::Decharger() {
    frm_SeamCarving* fenetre = Courant().data();
    if (!fenetre || fenetre->Dechargement) return;
    fenetre->close();
}

frm_SeamCarving::frm_SeamCarving(QWidget* parent) : QMainWindow(parent, Qt::Tool) {
    // Closing deletes the window, so it is created with new and no owner has to delete it.
    setAttribute(Qt::WA_DeleteOnClose);
    Construire();
}

// Also covers a window destroyed along with its parent, where closeEvent has not run. After a
// normal close, Courant() is already null or may hold a newer window, hence the comparison.
frm_SeamCarving::~frm_SeamCarving() {
    if (MTC) MTC->EndThread();
    if (Courant() == this) Courant() = nullptr;
}

// ---- Building ----

void frm_SeamCarving::Construire() {
    // Creates the widgets and connects them, but gives the settings no value: Form_Load does that
    // later, so that its setText and setValue calls run the handlers connected here. picDim,
    // picPinceau and picOptions stay out of the column because ConstruireBarres puts them in the
    // bars.
    auto* centre = new QWidget(this);
    auto* colonne = new QVBoxLayout(centre);

    picDim = new QWidget(centre);
    auto* dim = new QGridLayout(picDim);
    lblW = new QLabel(picDim);
    lblH = new QLabel(picDim);
    dim->addWidget(lblW, 0, 0);
    dim->addWidget(Spin(picDim, SpinW, [this](int d) { SpinW_SpinClick(d); }), 0, 1);
    dim->addWidget(lblH, 1, 0);
    dim->addWidget(Spin(picDim, SpinH, [this](int d) { SpinH_SpinClick(d); }), 1, 1);
    connect(SpinW, &QLineEdit::textChanged, this, [this] { SpinW_Change(); });
    connect(SpinH, &QLineEdit::textChanged, this, [this] { SpinH_Change(); });

    picPinceau = new QWidget(centre);
    auto* pinceau = new QGridLayout(picPinceau);
    lblDiametre = new QLabel(QStringLiteral("Diamètre :"), picPinceau);
    SliderSize = new QSlider(Qt::Horizontal, picPinceau);
    // Set before valueChanged is connected: raising the minimum moves the slider from 0 to 10,
    // which would otherwise call the handler during construction.
    SliderSize->setRange(10, 2000);
    pinceau->addWidget(lblDiametre, 0, 0);
    pinceau->addWidget(SliderSize, 0, 1);
    for (int i = 0; i < 2; ++i) {
        optPinceau[size_t(i)] = new QRadioButton(picPinceau);
        pinceau->addWidget(optPinceau[size_t(i)], 1, i);
        // clicked is sent for the user's clicks and not for setChecked, so code that checks a
        // button must set D::ModeMarquage itself, as Form_Load does.
        connect(optPinceau[size_t(i)], &QRadioButton::clicked, this, [this, i] { optPinceau_Click(i); });
    }
    connect(SliderSize, &QSlider::valueChanged, this, [this](int v) { SliderSize_OnPositionChange(v); });
    // The cursor is redrawn when the handle is let go, not at each step of a drag; the diameter
    // itself follows each step.
    connect(SliderSize, &QSlider::sliderReleased, this, [] { mod_Curseur::CreerBitmapCurseur(); });

    picOptions = new QWidget(centre);
    auto* options = new QGridLayout(picOptions);
    chkSeam = new QCheckBox(picOptions);
    imgSeam = new QToolButton(picOptions);
    imgSeam->setAutoRaise(true);
    imgSeam->setIcon(QIcon(QPixmap::fromImage(ImageCoutures())));
    connect(imgSeam, &QToolButton::clicked, this, [this] { imgSeam_Click(); });
    lblNiveau = new QLabel(QStringLiteral("Niveau de conservation des bordures :"), picOptions);
    // On two lines where need be: the window keeps its width.
    lblNiveau->setWordWrap(true);
    options->addWidget(chkSeam, 0, 0);
    options->addWidget(imgSeam, 0, 1);
    options->addWidget(lblNiveau, 1, 0);
    options->addWidget(Spin(picOptions, SpinCoefLigne, [this](int d) { SpinCoefLigne_SpinClick(d); }), 1, 1);
    connect(SpinCoefLigne, &QLineEdit::textChanged, this, [this] { SpinCoefLigne_Change(); });

    SliderOpacite = new QSlider(Qt::Horizontal, centre);
    SliderOpacite->setRange(0, 255);
    connect(SliderOpacite, &QSlider::valueChanged, this, [this](int v) { SliderOpacite_OnPositionChange(v); });
    connect(SliderOpacite, &QSlider::sliderReleased, this, [] { mod_Curseur::CreerBitmapCurseur(); });
    chkAfficherScMarques = new QCheckBox(QStringLiteral("Afficher le marquage"), centre);
    connect(chkAfficherScMarques, &QCheckBox::clicked, this, [this] { chkAfficherScMarques_Click(); });
    chkEnergyMap = new QCheckBox(QStringLiteral("EnergyMap"), centre);
    connect(chkEnergyMap, &QCheckBox::clicked, this, [this] { chkEnergyMap_Click(); });
    auto* gradients = new QWidget(centre);
    auto* rangeeGradients = new QHBoxLayout(gradients);
    for (int i = 0; i < 4; ++i) {
        optGradient[size_t(i)] = new QRadioButton(QString::number(i), gradients);
        rangeeGradients->addWidget(optGradient[size_t(i)]);
        connect(optGradient[size_t(i)], &QRadioButton::clicked, this, [this, i] { optGradient_Click(i); });
    }

    // Takes the member pointer by reference, so that it creates the button, stores it in the
    // member and connects it in one call.
    const auto bouton = [&](QPushButton*& b, void (frm_SeamCarving::*clic)()) {
        b = new QPushButton(centre);
        connect(b, &QPushButton::clicked, this, clic);
    };
    bouton(cmdAppliquer, &frm_SeamCarving::cmdAppliquer_Click);
    bouton(cmdArreter, &frm_SeamCarving::cmdArreter_Click);
    bouton(cmdComparer, &frm_SeamCarving::cmdComparer_Click);
    bouton(cmdAnnuler, &frm_SeamCarving::cmdAnnuler_Click);
    // The second pair shares the handlers of the first; Form_Load leaves just one of the two pairs
    // visible, according to D::VarianteRuban15.
    bouton(cmdComparer15, &frm_SeamCarving::cmdComparer_Click);
    bouton(cmdAnnuler15, &frm_SeamCarving::cmdAnnuler_Click);
    bouton(cmdClear, &frm_SeamCarving::cmdClear_Click);
    bouton(cmdRotation, &frm_SeamCarving::cmdRotation_Click);
    cmdClear->setText(Caption(299));
    cmdRotation->setText(QStringLiteral("⟲"));
    cmdArreter->hide();

    for (QWidget* w : {static_cast<QWidget*>(SliderOpacite), static_cast<QWidget*>(chkAfficherScMarques),
                       static_cast<QWidget*>(chkEnergyMap), gradients})
        colonne->addWidget(w);
    auto* boutons = new QHBoxLayout;
    for (QPushButton* b : {cmdClear, cmdRotation, cmdComparer, cmdComparer15, cmdAnnuler, cmdAnnuler15, cmdArreter,
                           cmdAppliquer})
        boutons->addWidget(b);
    colonne->addStretch(1);
    colonne->addLayout(boutons);
    setCentralWidget(centre);

    // Every 10 ms while started; cmdAppliquer_Click starts it for a threaded run.
    TimerProgression.setInterval(10);
    connect(&TimerProgression, &QTimer::timeout, this, [this] { TimerProgression_Timer(); });
}

void frm_SeamCarving::ConstruireBarres() {
    // Needs the panels made by Construire and the texts set by Textes. The bars answer through two
    // callbacks: Execute_ acts on a control's id, Update_ refreshes its checked state.
    CommandBars = std::make_unique<qb::CommandBars>(*this);
    CommandBars->Execute_ = [this](qb::CommandBarControl& c) { CommandBars_Execute(c.Id()); };
    CommandBars->Update_ = [this](qb::CommandBarControl& c) { CommandBars_Update(c); };
    CommandBars->AddRibbonBar(QStringLiteral("The Ribbon"));
    CommandBars->InsertTab(0, 0, QStringLiteral("Format"));
    CommandBars->HideRibbon();
    using qb::ControlType;
    // Each bar on a row of its own, one under the other.
    const auto barre = [&](const QString& nom) {
        qb::CommandBar* b = CommandBars->Add(nom, 0);
        b->EnableDocking(64);
        return b;
    };
    qb::CommandBar* taille = barre(Caption(515));
    taille->Add(ControlType::Label, 101, Caption(515));
    taille->Add(ControlType::Button, 102, QStringLiteral("W-H"));
    taille->Add(ControlType::Button, 103, Caption(299));
    barre(QStringLiteral("Dim_Cnr"))->Add(ControlType::HostedWindow, 104, QString())->SetHostedWindow(picDim);
    qb::CommandBar* brosse = barre(QStringLiteral("Brush"));
    brosse->Add(ControlType::Label, 201, Caption(394));
    // The marks' display toggle: caption 904 is the mask panel's level
    // label ("Niveau du filtre :"), which would name it wrongly.
    brosse->Add(ControlType::Button, 202, captions_propres::Texte(captions_propres::MarquesAffichees));
    brosse->Add(ControlType::Button, 203, Caption(299));
    barre(QStringLiteral("Brush_Cnr"))->Add(ControlType::HostedWindow, 204, QString())->SetHostedWindow(picPinceau);
    barre(QStringLiteral("Options"))->Add(ControlType::Label, 301, Caption(1144));
    barre(QStringLiteral("Options_Cnr"))
        ->Add(ControlType::HostedWindow, 302, QString())
        ->SetHostedWindow(picOptions);
}

void frm_SeamCarving::Textes() {
    lblW->setText(Caption(516) + QStringLiteral(" :"));
    lblH->setText(Caption(517) + QStringLiteral(" :"));
    lblNiveau->setText(Caption(1140));
    cmdAppliquer->setText(Caption(79));
    cmdArreter->setText(Caption(1141));
    for (QPushButton* b : {cmdComparer, cmdComparer15}) {
        b->setText(Caption(324));
        b->setToolTip(Caption(324));
    }
    for (QPushButton* b : {cmdAnnuler, cmdAnnuler15}) {
        b->setText(Caption(80));
        b->setToolTip(Caption(80));
    }
    optPinceau[0]->setText(Caption(1142));
    optPinceau[1]->setText(Caption(1143));
    // Caption 382 ends with its colon already (the brush-tip editor shows it as it is).
    lblDiametre->setText(Caption(382));
}

// ---- Load and unload ----

void frm_SeamCarving::Form_Load() {
    // The order matters here: connector before relay, texts before bars, bars before style. The
    // divisions are whole: 6240 / 15 gives 416 pixels and 6080 / 15 gives 405.
    resize(360, (D::VarianteRuban15 ? 6240 : 6080) / 15);
    Placer();
    // The caption of command 3909 (Seam carving) on the picture-editing
    // ribbon, read from the ribbon: the caption table no longer holds it.
    setWindowTitle(main_window::CaptionCommande(3909));
    // Created before the relay is set, since the relay calls it from the worker.
    MTC = std::make_unique<MTConnector>(*this);
    // A stage reported on the interface thread is handled at once, as in a run without a worker.
    // From another thread it goes through the connector, because the handler touches widgets and
    // these belong to the interface thread.
    mod_SeamCarving::DefinirRelais([this](mod_SeamCarving::Etape etape, mod_SeamCarving::Issue issue) {
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
            MTC_ThreadCallBackUs(int32_t(etape), int32_t(issue));
            return;
        }
        MTC->CallBackThread(int32_t(etape), int32_t(issue));
    });
    D::ModeMarquage = 0;
    optPinceau[0]->setChecked(true);
    mod_Curseur::CreerBitmapCurseur();
    // Writing these texts fires the Change handlers, which fill D::LargeurCible, D::HauteurCible
    // and D::CoefficientBordures; the targets thus start at the present size.
    SpinW->setText(QString::number(D::ImageLargeur));
    SpinH->setText(QString::number(D::ImageHauteur));
    SpinCoefLigne->setText(QStringLiteral("2"));
    SliderSize->setValue(400);
    // Called directly as well, because setValue sends no signal when the slider already holds the
    // value; the diameter is then set in either case, here to 80.
    SliderSize_OnPositionChange(400);
    SliderOpacite->setValue(255);
    SliderOpacite_OnPositionChange(255);
    // The size Cancel returns to, noted before a run can change D::ImageLargeur and
    // D::ImageHauteur.
    D::LargeurAvantSC = D::ImageLargeur;
    D::HauteurAvantSC = D::ImageHauteur;
    // The texts first: the bars' boxes take the size their texts give them
    // when the bars take them in, and keep it.
    Textes();
    ConstruireBarres();
    ModifierStyle();
    cmdComparer15->setVisible(D::VarianteRuban15);
    cmdAnnuler15->setVisible(D::VarianteRuban15);
    cmdComparer->setVisible(!D::VarianteRuban15);
    cmdAnnuler->setVisible(!D::VarianteRuban15);
}

// Near the main window's lower right corner.
void frm_SeamCarving::Placer() {
    // The whole divisions leave 26 pixels at the right. With the main window at x = 100 and 1200
    // wide, a 360 wide dialog goes to x = 100 + 1200 - 360 - 26 = 914. Without a main window it
    // stays where it is.
    if (QWidget* principale = main_window::Fenetre())
        move(principale->x() + principale->width() - width() - 400 / 15,
             principale->height() - height() - 1200 / 15);
}

void frm_SeamCarving::FinirRunEnCours() {
    // The worker's job, not the busy flag, says whether a run still reads the
    // pictures the closing frees: the flag may have been lowered meanwhile.
    if (!D::ActionEnCours && !(MTC && MTC->JobPending())) return;
    // The stop request goes up before EndThread, so that the loop can see it while the thread is
    // being ended.
    D::ArretFiltre.store(1);
    if (MTC) MTC->EndThread();
    // The end the worker queued is dropped with the connector: made here,
    // under the flag it ends (it puts the starting picture back after a stop).
    D::ActionEnCours = true;
    mod_SeamCarving::TerminerRedimension(mod_SeamCarving::Issue::Terminee);
}

// The run is finished first, since FermerRedimension frees the pictures it reads. The final redraw
// comes last, once the marks are switched off and the pictures released.
void frm_SeamCarving::Form_Unload() {
    Dechargement = true;
    TimerProgression.stop();
    FinirRunEnCours();
    D::AfficherMarques = vb::False;
    mod_SeamCarving::FermerRedimension();
    if (MTC) MTC->EndThread();
    // The relay captures this window; emptied here, it cannot call into it after its deletion.
    mod_SeamCarving::DefinirRelais({});
    mod_Tracer::Redessiner(false);
}

void frm_SeamCarving::closeEvent(QCloseEvent* event) {
    Form_Unload();
    // Qt defers the deletion after a close, so the pointer is cleared by hand: Afficher can then
    // open a new window at once instead of finding the closing one.
    if (Courant() == this) Courant() = nullptr;
    event->accept();
}

void frm_SeamCarving::keyPressEvent(QKeyEvent* event) {
    // Escape is passed on as 27, the code Form_KeyDown tests. The event then goes to QMainWindow
    // as well, which keeps the usual key handling.
    Form_KeyDown(event->key() == Qt::Key_Escape ? 27 : event->key());
    QMainWindow::keyPressEvent(event);
}

void frm_SeamCarving::Form_KeyDown(int KeyCode) {
    // Asks a run to stop and leaves the window open. With no run the flag stays up without effect
    // here, since the next Apply lowers it.
    if (KeyCode == 27) D::ArretFiltre.store(1);
}

void frm_SeamCarving::ModifierStyle() {
    // A style outside 0 to 5, or a call before the bars exist, leaves everything as it is.
    if (!CommandBars || D::Style < 0 || D::Style > 5) return;
    CommandBars->SetVisualStyle(D::Style);
    CommandBars->RecalcLayout();
}

// ---- The worker ----

void frm_SeamCarving::MTC_ThreadCallUs(int32_t, int32_t) { mod_SeamCarving::Redimensionner(); }

// Runs on the interface thread. The start stage leaves the timer going; any other reason counts as
// the end, and Message then carries the outcome, converted back to Issue.
void frm_SeamCarving::MTC_ThreadCallBackUs(int32_t Reason, int32_t Message) {
    if (Reason == int32_t(mod_SeamCarving::Etape::Debut)) {
        mod_SeamCarving::EtapeDebut();
        return;
    }
    TimerProgression.stop();
    mod_SeamCarving::TerminerRedimension(mod_SeamCarving::Issue(Message));
}

void frm_SeamCarving::TimerProgression_Timer() {
    // The run writes an atomic and this timer reads it, so the worker does not touch the bar. The
    // main window may have no bar.
    if (QProgressBar* barre = main_window::BarreProgression()) barre->setValue(D::ValeurProgression.load());
}

void frm_SeamCarving::MontrerAppliquer(bool appliquer) {
    // The button that goes is hidden before the other shows: with both shown
    // for a moment, the window would widen to hold them and stay so wide,
    // its right part past the screen's edge.
    (appliquer ? cmdArreter : cmdAppliquer)->hide();
    (appliquer ? cmdAppliquer : cmdArreter)->show();
    // Both would replace pictures or marks that a run is reading, so they are enabled together
    // with Apply.
    cmdRotation->setEnabled(appliquer);
    cmdClear->setEnabled(appliquer);
}

// ---- Apply, Stop, Cancel ----

void frm_SeamCarving::CorrigerTaille(QLineEdit* spin, int32_t taille) {
    // Brings a typed size within half to three halves of the present one, in whole divisions: for
    // 801 the bounds are 400 and 1201, so "50" becomes 400 and "5000" becomes 1201. An empty text
    // becomes 1 first and is then raised to the lower bound.
    if (spin->text().trimmed().isEmpty()) spin->setText(QStringLiteral("1"));
    const double v = Valeur(spin->text());
    if (v < taille / 2) spin->setText(QString::number(taille / 2));
    if (v > (3 * taille) / 2) spin->setText(QString::number((3 * taille) / 2));
}

// Starts a run with the settings shown. The sizes, marks and seam display are all put in D before
// the start, so the run finds them there.
void frm_SeamCarving::cmdAppliquer_Click() {
    // A job on the main window's worker counts whatever the busy flag says:
    // the 3D torsion started as its sub-mode ended for this one ends the
    // switch again when it is done, freeing the pixel arrays a run reads.
    if (worker_jobs::ImagesEnTravail()) return;
    // A Stop or Escape from earlier leaves the flag up, and the new run would see it as its own
    // stop request.
    D::ArretFiltre.store(0);
    // The link is off during the correction: otherwise correcting one size would rewrite the other
    // through LierTaille. The user's choice is put back afterwards.
    const bool lien = Proportionnel;
    Proportionnel = false;
    CorrigerTaille(SpinW, D::ImageLargeur);
    CorrigerTaille(SpinH, D::ImageHauteur);
    Proportionnel = lien;
    // A run after a stopped one starts from what the dialog shows.
    D::LargeurCible = vb::CLng(Valeur(SpinW->text()));
    D::HauteurCible = vb::CLng(Valeur(SpinH->text()));
    // Done before the start, while the marks are still those of the unresized picture;
    // EcrireScData lowers the request, so the next Apply does not write them again.
    if (vb::IsTrue(D::SauverMarques)) EcrireScData();
    D::AfficherCoutures.store(chkSeam->isChecked());
    if (!D::SansThread) {
        MTC->EndThread();
        // A run that ended since the busy flag went down may still have its
        // ending queued: handled now, with the flag down, it finds no run to
        // end; arriving during the new run it would end that one, lowering
        // the flag and putting fresh marks in the place of those it reads.
        MTC->DeliverCallBacks();
        MTC->StartThread();
        if (D::ActionEnCours) return;
        D::ValeurProgression.store(0);
        if (QProgressBar* barre = main_window::BarreProgression()) barre->setValue(0);
        TimerProgression.start();
        // Raised before CallThread, so that the flag is already up when the run begins. If the
        // call is refused, the flag and the timer are put back, or the window's commands would
        // stay blocked.
        D::ActionEnCours = true;
        if (!MTC->CallThread(0, 0)) {
            TimerProgression.stop();
            D::ActionEnCours = false;
        }
    } else if (!D::ActionEnCours) {
        // Without a worker the resize runs inside this call, and its relay takes the direct path.
        D::ActionEnCours = true;
        mod_SeamCarving::Redimensionner();
    }
}

// Ticking and clearing both start a run, with the same checks as the Apply button.
void frm_SeamCarving::chkEnergyMap_Click() { cmdAppliquer_Click(); }

void frm_SeamCarving::optGradient_Click(int) {
    if (chkEnergyMap->isChecked()) cmdAppliquer_Click();
}

// Returns at once; the run ends later, when it has seen the flag, and its end comes back through
// the relay.
void frm_SeamCarving::cmdArreter_Click() { D::ArretFiltre.store(1); }

void frm_SeamCarving::EcrireScData() {
    const QString chemin = mod_SeamCarving::CheminScData();
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    if (!chemin.isEmpty() && !D::ImageMarques.isNull()) {
        // Cropped to the picture's size; where the marks are smaller, copy fills the rest with
        // transparent pixels.
        QImage marques = D::ImageMarques.copy(0, 0, w, h);
        // Multiplied in 64 bits: 30000 x 30000 x 4 is 3,600,000,000, beyond what an int32_t holds.
        D::DataMarques.assign(size_t(int64_t(w) * h * 4) + 1, 0);
        // Rows are packed at w x 4 bytes with no gap, so row y starts at y x w x 4. The marks must
        // hold 4 bytes a pixel.
        for (int32_t y = 0; y < h; ++y)
            std::memcpy(D::DataMarques.data() + size_t(y) * size_t(w) * 4, marques.constScanLine(y), size_t(w) * 4);
        mod_Api::SauverPixels(D::DataMarques, chemin, w, h);
    }
    D::DataMarques.clear();
    // Lowered even when there was no path or no marks to write.
    D::SauverMarques = vb::False;
}

void frm_SeamCarving::RelireScData() {
    int32_t w = 0, h = 0;
    // When the file cannot be read, the marks and their display flag stay as they are.
    if (!mod_Api::ChargerPixels(D::DataMarques, mod_SeamCarving::CheminScData(), w, h)) return;
    // This QImage uses the bytes of D::DataMarques without copying them, so the buffer is cleared
    // only after the painter has finished.
    const QImage lues(D::DataMarques.data(), w, h, w * 4, QImage::Format_ARGB32);
    {
        QPainter p(&D::ImageMarques);
        // Source mode replaces the pixels, alpha included. With the default mode, transparent
        // saved pixels would let the marks beneath show through.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, lues);
    }
    D::DataMarques.clear();
    D::AfficherMarques = vb::True;
}

// During a run this is a stop request; otherwise it brings back the starting picture, its size and
// its saved marks.
void frm_SeamCarving::cmdAnnuler_Click() {
    if (D::ActionEnCours) {
        D::ArretFiltre.store(1);
        return;
    }
    // With no starting picture in memory or on disk there is nothing to go back to, and the
    // current one must not be dropped.
    if (D::ImageAvantSC.isNull() && !QFile::exists(mod_SeamCarving::CheminDataRoot())) return;
    mod_PreparationFinir::RemplacerImageCourante(QImage());
    D::curImageRoot = QImage();
    D::ImageLargeur = D::LargeurAvantSC;
    D::ImageHauteur = D::HauteurAvantSC;
    mod_SeamCarving::RestaurerOrigine();
    // Later edits start from the starting picture again.
    D::curImageRoot = D::curImage;
    // After the sizes are restored, because the Change handlers compute the linked size from them.
    SpinW->setText(QString::number(D::ImageLargeur));
    SpinH->setText(QString::number(D::ImageHauteur));
    // Asks the next Apply to write the marks again, with whatever the user adds before it.
    D::SauverMarques = vb::True;
    // Fresh marks first, then the saved ones drawn on them; the other order would wipe out what
    // was just read back.
    mod_SeamCarving::CreerMarques();
    RelireScData();
    D::ComparaisonSeamCarving = vb::False;
    mod_Tracer::RedessinerImage();
}

// ---- Compare, Clear, Rotate, marks ----

void frm_SeamCarving::cmdComparer_Click() {
    if (D::ActionEnCours) return;
    // Flips a display flag and redraws; the pictures themselves are not changed, so a second click
    // returns to the first view.
    D::ComparaisonSeamCarving = vb::IsTrue(D::ComparaisonSeamCarving) ? vb::False : vb::True;
    mod_Tracer::RedessinerImage();
}

void frm_SeamCarving::cmdClear_Click() {
    // Refused during a run, which reads the marks that CreerMarques would replace.
    if (D::ActionEnCours) return;
    mod_SeamCarving::CreerMarques();
    mod_Tracer::RedessinerImage();
}

void frm_SeamCarving::cmdRotation_Click() {
    // The run owns the pictures while it works.
    if (D::ActionEnCours) return;
    mod_SeamCarving::TournerGauche();
    mod_Tracer::RedessinerImage();
}

void frm_SeamCarving::chkAfficherScMarques_Click() {
    D::AfficherMarques = chkAfficherScMarques->isChecked() ? vb::True : vb::False;
    // During a run the flag changes without a redraw and shows at the next one.
    if (!D::ActionEnCours) mod_Tracer::RedessinerImage();
}

// Makes the icon act like the box beside it. The state is read when Apply is pressed, so a change
// during a run waits for the next.
void frm_SeamCarving::imgSeam_Click() { chkSeam->setChecked(!chkSeam->isChecked()); }

void frm_SeamCarving::optPinceau_Click(int index) {
    D::ModeMarquage = index;
    mod_Curseur::CreerBitmapCurseur();
}

void frm_SeamCarving::SliderSize_OnPositionChange(int position) {
    // A fifth of the position, cut to a whole and then down to an even number: 37 gives 7, then 6;
    // 400 gives 80 and 2000 gives 400. A result of 0 is replaced by 2, so the diameter is at least
    // 2.
    int32_t d = int32_t(position * 0.2);
    d = (d / 2) * 2;
    D::DiametreMarquage = d == 0 ? 2 : d;
}

void frm_SeamCarving::SliderOpacite_OnPositionChange(int position) { D::OpaciteMarques = position; }

// ---- Spinners ----

void frm_SeamCarving::LierTaille(QLineEdit* source, QLineEdit* cible, int32_t& valeurSource, int32_t numerateur,
                                 int32_t denominateur) {
    // The target is recorded even when the sizes are not linked; the rest concerns the other field
    // alone.
    valeurSource = vb::CLng(Valeur(source->text()));
    if (MiseAJourEnCours || !Proportionnel || denominateur == 0) return;
    // Writing the other field fires its own Change handler, which comes back here. The flag lets
    // that inner call record its target and then return, so the two fields do not rewrite each
    // other in turn. In an 800 x 600 picture, a width of 400 writes 400 x 600 / 800 = 300 as the
    // height.
    MiseAJourEnCours = true;
    cible->setText(Texte(Valeur(source->text()) * numerateur / double(denominateur)));
    MiseAJourEnCours = false;
}

void frm_SeamCarving::SpinW_Change() { LierTaille(SpinW, SpinH, D::LargeurCible, D::ImageHauteur, D::ImageLargeur); }

void frm_SeamCarving::SpinH_Change() { LierTaille(SpinH, SpinW, D::HauteurCible, D::ImageLargeur, D::ImageHauteur); }

void frm_SeamCarving::SpinClick(QLineEdit* spin, int direction, int32_t taille) {
    // The arrows step by 1 within the bounds CorrigerTaille uses: for 801, up while below 1201 and
    // down while above 400. Typed text is not limited here but at Apply, so a number can pass
    // through small values while it is being typed.
    if (D::ActionEnCours || MiseAJourEnCours) return;
    if (spin->text().trimmed().isEmpty()) spin->setText(QStringLiteral("0"));
    const double v = Valeur(spin->text());
    if (direction == 0 && v < (3 * taille) / 2) spin->setText(Texte(v + 1));
    if (direction == 1 && v > taille / 2) spin->setText(Texte(v - 1));
}

void frm_SeamCarving::SpinW_SpinClick(int direction) { SpinClick(SpinW, direction, D::ImageLargeur); }
void frm_SeamCarving::SpinH_SpinClick(int direction) { SpinClick(SpinH, direction, D::ImageHauteur); }

void frm_SeamCarving::SpinCoefLigne_Change() {
    // The coefficient scales sums of the cumulative map: kept within 0..10.
    D::CoefficientBordures = std::clamp(vb::CLng(Valeur(SpinCoefLigne->text())), 0, 10);
}

void frm_SeamCarving::SpinCoefLigne_SpinClick(int direction) {
    if (D::ActionEnCours) return;
    if (SpinCoefLigne->text().trimmed().isEmpty()) SpinCoefLigne->setText(QStringLiteral("0"));
    const double v = Valeur(SpinCoefLigne->text());
    // The min and max matter for typed fractions: 9.5 goes up to 10 and not 10.5, and 0.5 goes
    // down to 0.
    if (direction == 0 && v < 10) SpinCoefLigne->setText(Texte(std::min(v + 1, 10.0)));
    if (direction == 1 && v > 0) SpinCoefLigne->setText(Texte(std::max(v - 1, 0.0)));
}

// ---- Command bars ----

void frm_SeamCarving::CommandBars_Execute(int32_t id) {
    // The bars' commands change sizes and marks, so they are ignored while a run is busy.
    if (D::ActionEnCours) return;
    switch (id) {
    // Only the link changes here; the other size follows at the next edit of either field.
    case 102: Proportionnel = !Proportionnel; break;
    case 103:
        SpinW->setText(QString::number(D::ImageLargeur));
        SpinH->setText(QString::number(D::ImageHauteur));
        break;
    case 202:
        D::AfficherMarques = vb::IsTrue(D::AfficherMarques) ? vb::False : vb::True;
        mod_Tracer::RedessinerImage();
        break;
    case 203:
        mod_SeamCarving::CreerMarques();
        mod_Tracer::RedessinerImage();
        break;
    default: break;
    }
}

void frm_SeamCarving::CommandBars_Update(qb::CommandBarControl& control) {
    // The checked state is read from the settings at each update, not kept in the button, so it
    // also follows changes made elsewhere, such as RelireScData turning the marks on.
    if (control.Id() == 102) control.SetChecked(Proportionnel);
    if (control.Id() == 202) control.SetChecked(vb::IsTrue(D::AfficherMarques));
}
