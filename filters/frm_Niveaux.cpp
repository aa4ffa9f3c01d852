/*
 * Edits the global levels of four channels through draggable handles, pipettes and a reset, and
 * runs the levels pass after each change. The channel list sets D::CoucheCourante, and the handle,
 * gradient and histogram code all work on that channel, so they have to be refreshed together when
 * it changes. Mouse and paint events of the child widgets arrive through one event filter, which
 * turns them into press, move and release calls for a handle. Modifie gathers the edits of the
 * whole session, and the close records them as a single undo state.
 */
#include "filters/frm_Niveaux.h"

#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_retouche.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filters.h"
#include "i18n/mod_Aide.h"
#include "i18n/mod_Caption.h"
#include "platform/text_fit.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

using mod_Caption::CaptionOuDessin;

namespace {

namespace D = mod_Declaration;
namespace N = modele_niveaux;

QPointer<frm_Niveaux> g_instance;

// Integer division, so the margin is 13 pixels.
constexpr int kMarge = 200 / 15; // 200 twips

// Returns a reference to the global itself, so writing through it changes the levels the pass
// uses. An index outside 1 to 3 gives the composite channel.
N::Niveaux& Canal(int32_t c) {
    switch (c) {
    case 1: return D::NiveauRouge;
    case 2: return D::NiveauVert;
    case 3: return D::NiveauBleu;
    default: return D::NiveauRGB;
    }
}

N::Canaux Tous() { return {&D::NiveauRGB, &D::NiveauRouge, &D::NiveauVert, &D::NiveauBleu}; }

// The order matches the pipette buttons: white, grey, black, colour. The mask keeps the index
// within the table.
vb::Bool16* Drapeau(int32_t pipette) {
    static vb::Bool16* const d[4] = {&D::PipetteNiveauxBlanc, &D::PipetteNiveauxGris, &D::PipetteNiveauxNoir,
                                     &D::PipetteNiveauxCouleur};
    return d[pipette & 3];
}

QColor CouleurCanal(int32_t c) {
    static const QColor couleurs[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    return couleurs[c & 3];
}

QColor CouleurHistogramme(int32_t c) {
    static const QColor couleurs[4] = {{160, 160, 160}, {200, 40, 40}, {40, 200, 40}, {40, 40, 200}};
    return couleurs[c & 3];
}

} // namespace

frm_Niveaux* frm_Niveaux::Instance() { return g_instance.data(); }

void frm_Niveaux::AfficherEnfant() {
    frm_Niveaux* d = Instance();
    if (!d) d = new frm_Niveaux(main_window::Fenetre());
    d->show();
    d->raise();
}

void frm_Niveaux::Decharger() {
    if (frm_Niveaux* d = Instance()) {
        // The pointer is emptied before the delete, so code called during the teardown already
        // finds no dialog through Instance.
        g_instance.clear();
        delete d;
    }
}

bool frm_Niveaux::Visible() {
    const frm_Niveaux* d = Instance();
    return d && d->isVisible();
}

void frm_Niveaux::PipetteAppliquee() {
    frm_Niveaux* d = Instance();
    if (!d) return;
    // The first armed flag wins; cmdPicker_Click keeps at most one of them up. With none armed the
    // pick is ignored.
    if (vb::IsTrue(D::PipetteNiveauxBlanc)) d->BalanceBlanc();
    else if (vb::IsTrue(D::PipetteNiveauxGris)) d->BalanceGris();
    else if (vb::IsTrue(D::PipetteNiveauxNoir)) d->BalanceNoir();
    else if (vb::IsTrue(D::PipetteNiveauxCouleur)) d->BalanceCouleur();
}

frm_Niveaux::frm_Niveaux(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frm_Niveaux"));
    // Set before Form_Load, which ends by running the levels pass, so that code reached from there
    // can find the dialog.
    g_instance = this;
    Form_Load();
}

frm_Niveaux::~frm_Niveaux() {
    Form_Unload();
    if (g_instance.data() == this) g_instance.clear();
}

void frm_Niveaux::Form_Load() {
    Modifie = false;
    D::NiveauxOuvert = true;
    // The input and output labels stand left of the handles' rows, which
    // start 4 pixels before the gradient; when their texts need more room,
    // everything right of them moves right by as much.
    auto* lblIn = new QLabel(CaptionOuDessin(413, "Entrée"), this);
    auto* lblOut = new QLabel(CaptionOuDessin(414, "Sortie"), this);
    const int texte = std::max(text_fit::LargeurTexte(*lblIn), text_fit::LargeurTexte(*lblOut));
    // The room left of the handles' rows is 18 pixels. A label text 30 pixels wide gives 30 + 4 -
    // 18 = 16, and everything placed by the helper below moves right by 16; shorter texts give 0.
    const int decalage = std::max(0, texte + 4 - 18);
    lblIn->setGeometry(2, 148, std::max(18, texte), 14);
    lblOut->setGeometry(2, 176, std::max(18, texte), 14);
    setFixedSize(300 + decalage, 250);
    const auto place = [decalage](QWidget* w, QWidget* dans, int x, int y, int l, int h) {
        w->setParent(dans);
        w->setGeometry(x + decalage, y, l, h);
    };
    cmbCouche = new QComboBox;
    place(cmbCouche, this, 20, 8, 120, 22);
    picCurve = new QWidget;
    place(picCurve, this, 20, 36, 264, 110);
    picGradientH = new QWidget;
    place(picGradientH, this, 22, 162, 256, 12);
    cnrInButton = new QWidget;
    cnrOutButton = new QWidget;
    for (size_t i = 0; i < 5; ++i) {
        // The first three handles belong to the input row and the last two to the output row.
        // Their index is also their place in the levels array, so this order must not change.
        Bouton[i] = new QWidget(i < 3 ? cnrInButton : cnrOutButton);
        Bouton[i]->resize(9, 9);
        Bouton[i]->installEventFilter(this);
    }
    for (QWidget* w : {picCurve, picGradientH}) w->installEventFilter(this);
    cmdReset = new QPushButton(CaptionOuDessin(416, "Réinitialiser"));
    place(cmdReset, this, 180, 8, 100, 22);
    static const char* const noms[4] = {"B", "G", "N", "C"};
    for (int32_t i = 0; i < 4; ++i) {
        cmdPicker[size_t(i)] = new QToolButton;
        cmdPicker[size_t(i)]->setCheckable(true);
        cmdPicker[size_t(i)]->setText(QString::fromLatin1(noms[i]));
        place(cmdPicker[size_t(i)], this, 20 + 32 * i, 208, 25, 25);
        connect(cmdPicker[size_t(i)], &QToolButton::clicked, this, [this, i] { cmdPicker_Click(i); });
    }
    chkPreview = new QCheckBox(CaptionOuDessin(415, "Aperçu"));
    chkPreview->setChecked(true);
    place(chkPreview, this, 160, 212, 80, 17);
    cmdHelp = new QPushButton(QStringLiteral("Aide"));
    place(cmdHelp, this, 250, 208, 30, 25);
    text_fit::ElargirPourLesTextes(*this);

    if (QWidget* fenetre = parentWidget())
        move(fenetre->width() - width() - kMarge, fenetre->height() - height() - kMarge);
    Timer1.setInterval(1);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1.start();

    // Read once the text widening has run, so the scales fit the geometry in use. With a bar 256
    // pixels wide both scales are 1, and level 128 sits at position 128.
    GaucheDegrade = float(picGradientH->x());
    LargeurDegrade = float(picGradientH->width());
    LargeurBouton = float(Bouton[0]->width());
    EchelleValeur = 256 / LargeurDegrade;
    EchellePosition = 1 / EchelleValeur;
    D::ApercuDesactive = vb::False;
    // Each opening starts from neutral levels in all four channels, and the gamma table is
    // computed after that reset.
    N::ResetNiveau(Tous());
    mod_Filtre::CalculerTableGamma();
    const int32_t l = D::LargeurApercu, h = D::HauteurApercu;
    // The histogram reads four bytes per pixel, so the buffer must hold at least width x height x
    // 4 of them. Otherwise the curves are filled with the box height: values count down from the
    // top, so that draws an empty histogram along the bottom edge.
    if (l > 0 && h > 0 && D::sDataRoot.size() >= size_t(l) * size_t(h) * 4)
        FA_Histogramme(D::sDataRoot.data(), l, h, Histo[0].data(), Histo[1].data(), Histo[2].data(), Histo[3].data(),
                       float(picCurve->height()));
    else
        for (auto& t : Histo) t.fill(float(picCurve->height()));
    setWindowTitle(QStringLiteral(" ") + CaptionOuDessin(408, "Niveaux"));
    cmbCouche->addItems({CaptionOuDessin(409, "RVB"), CaptionOuDessin(410, "Rouge"),
                         CaptionOuDessin(411, "Vert"), CaptionOuDessin(412, "Bleu")});
    for (QToolButton* b : cmdPicker) b->setToolTip(CaptionOuDessin(87, "Pipette"));
    // The rows are one handle wider than the bar and start half a handle before it. A handle at
    // position 0 then has its centre on the bar's left end, and one at the far limit on its right
    // end.
    const int gauche = vb::CLng(GaucheDegrade - LargeurBouton / 2), largeur = vb::CLng(LargeurDegrade + LargeurBouton);
    cnrInButton->setParent(this);
    cnrInButton->setGeometry(gauche, 150, largeur, 10);
    cnrOutButton->setParent(this);
    cnrOutButton->setGeometry(gauche, 176, largeur, 10);
    // Connected after the list is filled, since adding the first item changes the current index
    // and would run the handler early. The explicit call at the end does the first full drawing
    // instead.
    connect(cmbCouche, &QComboBox::currentIndexChanged, this, [this] { cmbCouche_Click(); });
    connect(chkPreview, &QCheckBox::clicked, this, [this] { chkPreview_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    cmbCouche_Click();
}

// Runs from the destructor. It disarms the pipettes and gives back the pixel buffer as well as the
// dialog's own pictures, because those globals outlive the window.
void frm_Niveaux::Form_Unload() {
    Timer1.stop();
    D::NiveauxOuvert = false;
    Histogramme = QImage();
    for (int32_t i = 0; i < 4; ++i) *Drapeau(i) = vb::False;
    D::DataRoot.clear();
    D::DataRoot.shrink_to_fit();
    for (auto& t : Histo) t.fill(0);
    // One undo state covers the whole session; a dialog closed untouched, or just after a reset,
    // adds none.
    if (Modifie) mod_UndoRedoImage::SauverEtat();
}

N::Niveaux& frm_Niveaux::Courants() { return Canal(D::CoucheCourante); }

void frm_Niveaux::PlacerPoignees() {
    const N::Niveaux& n = Courants();
    for (size_t i = 0; i < 5; ++i) Bouton[i]->move(vb::CLng(float(n[i]) * EchellePosition), 0);
}

void frm_Niveaux::cmbCouche_Click() {
    // An empty list has index -1, which the clamp turns into the composite channel.
    D::CoucheCourante = std::clamp(cmbCouche->currentIndex(), 0, 3);
    PlacerPoignees();
    DessinerDegrade();
    DrawHistogramme();
    mod_Filtre::AppliquerNiveaux();
}

void frm_Niveaux::DessinerDegrade() {
    Degrade = QImage(picGradientH->size(), QImage::Format_RGB32);
    QPainter p(&Degrade);
    QLinearGradient g(0, 0, Degrade.width(), 0);
    g.setColorAt(0, CouleurCanal(D::CoucheCourante));
    g.setColorAt(1, Qt::white);
    p.fillRect(Degrade.rect(), g);
    picGradientH->update();
}

void frm_Niveaux::DrawHistogramme() {
    const int h = picCurve->height(), w = picCurve->width() - 8;
    const auto& histo = Histo[size_t(std::clamp(D::CoucheCourante, 0, 3))];
    QPainterPath contour;
    contour.setFillRule(Qt::WindingFill);
    contour.moveTo(0, h - 1);
    // Histogram values are heights measured from the top of the box, so they serve as y directly.
    // With w = 256, entry 254 (i = 255) falls at x = 256, and the last one lands just beyond it
    // before the outline closes along the bottom.
    for (int i = 1; i <= 256; ++i) contour.lineTo(double(i) * w / 255, histo[size_t(i - 1)] - 1);
    contour.lineTo(w, h - 1);
    contour.closeSubpath();
    Histogramme = QImage(picCurve->size(), QImage::Format_RGB32);
    Histogramme.fill(QColor(40, 40, 40));
    QPainter p(&Histogramme);
    p.setPen(QColor(70, 70, 70));
    for (int i = 1; i <= 10; ++i) p.drawLine(QPointF(i * (w + 3) / 11.0, 0), QPointF(i * (w + 3) / 11.0, h));
    for (int i = 1; i <= 5; ++i) p.drawLine(QPointF(0, i * h / 6.0), QPointF(w, i * h / 6.0));
    // The same outline, moved 3 pixels up and left, is painted first in a darker tone and stays
    // visible as a shadow behind the coloured one.
    p.fillPath(contour.translated(-3, -3), QColor(20, 20, 20));
    p.fillPath(contour, CouleurHistogramme(D::CoucheCourante));
    picCurve->update();
}

// ---------------------------------------------------------------------------
// Handles
// ---------------------------------------------------------------------------

void frm_Niveaux::Poignee_MouseDown(int32_t poignee, float x) {
    // A press during a running action leaves Glisse false, so the moves that follow are ignored
    // too.
    if (D::ActionEnCours) return;
    XDepart = x;
    // The middle handle's relative place is taken at the press and kept for the whole drag.
    // Recomputing it at each move would let rounding shift the middle little by little.
    if (poignee == N::EntreeNoir || poignee == N::EntreeBlanc) RapportMilieu = N::RapportMilieu(Courants());
    Glisse[size_t(poignee)] = true;
    D::ApercuRapide = vb::True;
}

void frm_Niveaux::Poignee_MouseMove(int32_t poignee, float x) {
    if (!Glisse[size_t(poignee)]) return;
    // c is the width of the row, so c - b is the furthest left edge a handle may take: 265 - 9 =
    // 256 with the default sizes.
    const float b = LargeurBouton, c = LargeurDegrade + b;
    const auto gauche = [this](int32_t i) { return float(Bouton[size_t(i)]->x()); };
    float haut = 0, bas = 0;
    switch (poignee) {
    // Black and white stay two handle widths apart to leave room for the middle one. With white at
    // 256, black stops at 256 - 18 = 238. Neighbouring handles need one width between them.
    case N::EntreeNoir: haut = gauche(N::EntreeBlanc) - 2 * b, bas = 0; break;
    case N::EntreeMilieu: haut = gauche(N::EntreeBlanc) - b, bas = gauche(N::EntreeNoir) + b; break;
    case N::EntreeBlanc: haut = c - b, bas = gauche(N::EntreeMilieu) + 2 * b; break;
    case N::SortieNoir: haut = gauche(N::SortieBlanc) - b, bas = 0; break;
    default: haut = c - b, bas = gauche(N::SortieNoir) + b; break;
    }
    // The pointer is given relative to the handle, which itself moves, so the offset from the
    // press is added to the current left edge. Pressed at 4, now at 10, with the handle at 50, the
    // new edge is 56; XDepart stays as it was.
    const float l = N::Limiter(x - XDepart + gauche(poignee), haut, bas);
    Bouton[size_t(poignee)]->move(vb::CLng(l), 0);
    N::Niveaux& n = Courants();
    // The level comes from the unrounded position, while the widget can only sit on whole pixels.
    n[size_t(poignee)] = N::NiveauDePosition(l, EchelleValeur);
    if (poignee == N::EntreeNoir || poignee == N::EntreeBlanc) {
        // Moving an end point drags the middle level along at the ratio saved by the press. The
        // level has to be written before the handle is placed from it.
        n[N::EntreeMilieu] = N::MilieuSuivi(RapportMilieu, n);
        Bouton[N::EntreeMilieu]->move(vb::CLng(float(n[N::EntreeMilieu]) * EchellePosition), 0);
    }
    mod_Filtre::AppliquerNiveaux();
}

void frm_Niveaux::Poignee_MouseUp(int32_t poignee) {
    Glisse[size_t(poignee)] = false;
    if (D::CurseurAttente) setCursor(*D::CurseurAttente);
    main_window::DemarrerTimerFiltre();
    Modifie = true;
}

// ---------------------------------------------------------------------------
// Buttons
// ---------------------------------------------------------------------------

void frm_Niveaux::cmdReset_Click() {
    N::ResetNiveau(Tous());
    {
        // Blocked so that cmbCouche_Click does not run as well; its steps follow here once, after
        // all the channels have been reset.
        const QSignalBlocker bloque(cmbCouche);
        cmbCouche->setCurrentIndex(0);
    }
    D::CoucheCourante = 0;
    PlacerPoignees();
    DessinerDegrade();
    DrawHistogramme();
    if (vb::IsTrue(D::HistogrammeVisible)) D::SauterApercu = true;
    mod_Filtre::AppliquerNiveaux();
    if (vb::IsTrue(D::HistogrammeVisible)) {
        mod_PreparationFinir::CreerImageReduite();
        mod_Tracer::RedessinerImage();
    }
    // The levels are neutral again, so closing now leaves no undo state behind.
    Modifie = false;
    D::FiltreApplique = vb::False;
}

void frm_Niveaux::RetablirApercu() {
    frm_Niveaux* d = Instance();
    if (!d || !d->chkPreview) return;
    // Ticking the box by code does not emit clicked, so the handler is called by hand.
    d->chkPreview->setChecked(true);
    d->chkPreview_Click();
}

void frm_Niveaux::chkPreview_Click() {
    // The global flag means disabled, hence the inversion.
    D::ApercuDesactive = chkPreview->isChecked() ? vb::False : vb::True;
    mod_Filtre::DessinerApercuFiltre(false, false);
}

void frm_Niveaux::cmdHelp_Click() {
    D::PanneauActif = QStringLiteral("frm_Niveaux");
    mod_Aide::AfficherAide();
}

void frm_Niveaux::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        cmdHelp_Click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frm_Niveaux::Timer1_Timer() {
    QWidget* fenetre = parentWidget();
    if (!fenetre) {
        Timer1.stop();
        return;
    }
    // Each tick moves the window left by one margin and keeps it at the parent's bottom edge. The
    // test below reads the new position: with a parent 1000 pixels wide and a dialog 300 wide the
    // bound is 687, so a tick ending at 674 stops the timer.
    move(x() - kMarge, fenetre->height() - height() - kMarge);
    if (fenetre->width() - width() - kMarge > x()) Timer1.stop();
}

void frm_Niveaux::cmdPicker_Click(int32_t pipette) {
    QToolButton* b = cmdPicker[size_t(pipette & 3)];
    *Drapeau(pipette) = b->isChecked() ? vb::True : vb::False;
    // Clicking the armed pipette again just disarms it. Arming one releases the other three;
    // setChecked emits no clicked signal, so this method does not call itself.
    if (!b->isChecked()) return;
    for (int32_t i = 0; i < 4; ++i) {
        if (i == pipette) continue;
        cmdPicker[size_t(i)]->setChecked(false);
        *Drapeau(i) = vb::False;
    }
}

// ---------------------------------------------------------------------------
// Pipettes
// ---------------------------------------------------------------------------

namespace {

// Common end of the four pipettes: the handles follow the new levels before the pass runs, and the
// dialog counts as modified.
void FinirPipette(frm_Niveaux& d) {
    d.NivLimit2Button();
    mod_Filtre::AppliquerNiveaux();
    d.Modifie = true;
}

} // namespace

void frm_Niveaux::BalanceBlanc() {
    N::BalanceBlanc(Tous(), uint8_t(D::RougeRemplissage), uint8_t(D::VertRemplissage), uint8_t(D::BleuRemplissage));
    FinirPipette(*this);
}

void frm_Niveaux::BalanceNoir() {
    N::BalanceNoir(Tous(), uint8_t(D::RougeRemplissage), uint8_t(D::VertRemplissage), uint8_t(D::BleuRemplissage));
    FinirPipette(*this);
}

void frm_Niveaux::BalanceGris() {
    N::BalanceGris(Tous(), uint8_t(D::RougeRemplissage), uint8_t(D::VertRemplissage), uint8_t(D::BleuRemplissage));
    FinirPipette(*this);
}

void frm_Niveaux::BalanceCouleur() {
    N::ResetNiveau(Tous());
    FinirPipette(*this);
}

void frm_Niveaux::NivLimit2Button() {
    // The handles move for the red, green and blue channels; with the composite channel shown they
    // stay where they are.
    if (D::CoucheCourante < 1 || D::CoucheCourante > 3) return;
    PlacerPoignees();
}

// ---------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------

bool frm_Niveaux::eventFilter(QObject* watched, QEvent* event) {
    // The filter is installed on widgets alone, so the cast holds.
    auto* w = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint) {
        QPainter p(w);
        if (watched == picCurve) p.drawImage(0, 0, Histogramme);
        else if (watched == picGradientH) p.drawImage(0, 0, Degrade);
        else {
            p.setPen(Qt::black);
            p.setBrush(QColor(220, 220, 220));
            p.drawPolygon(QPolygon({QPoint(4, 0), QPoint(8, 8), QPoint(0, 8)}));
        }
        // The event stops here, otherwise the widget's own paint handling would follow the drawing
        // just made.
        return true;
    }
    const auto* souris = dynamic_cast<QMouseEvent*>(event);
    // The position found in the array is the handle number the three mouse methods expect. A
    // widget that is no handle, or an event that is no mouse event, goes to the default handling.
    const auto i = std::find(Bouton.begin(), Bouton.end(), w);
    if (!souris || i == Bouton.end()) return QWidget::eventFilter(watched, event);
    const int32_t poignee = int32_t(i - Bouton.begin());
    const float x = float(souris->position().x());
    if (event->type() == QEvent::MouseButtonPress) Poignee_MouseDown(poignee, x);
    else if (event->type() == QEvent::MouseMove) Poignee_MouseMove(poignee, x);
    else if (event->type() == QEvent::MouseButtonRelease) Poignee_MouseUp(poignee);
    return true;
}
