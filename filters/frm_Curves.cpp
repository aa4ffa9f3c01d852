/*
 * Edits a composite curve and three channel curves as splines and turns them into look-up tables
 * for the curves pass. Mouse events reach the plain child widgets through eventFilter, change the
 * points of the current spline and end in drawCubicSpline, which samples the tables as it draws
 * and then asks LancerFiltre for a pass, on the worker or inline. The tables are shared with that
 * worker under VerrouCourbes, and ActionEnCours keeps LancerFiltre from starting a second pass
 * while one runs. The worker is used once Form_Load has finished, and Form_Unload joins it before
 * the pixels go.
 */
#include "filters/frm_Curves.h"

#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_worker.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_retouche.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filter_tables.h"
#include "filters/state_filters.h"
#include "i18n/mod_Aide.h"
#include "i18n/mod_Caption.h"
#include "platform/text_fit.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/frm_SVG.h"
#include "ui/state_shell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <mutex>

using mod_Caption::CaptionOuDessin;

namespace {

namespace D = mod_Declaration;
namespace M = modele_courbes;

QPointer<frm_Curves> g_instance;

constexpr int kLargeur = 311, kHauteur = 370;
// Integer division: 200 / 15 gives 13 pixels.
constexpr int kMarge = 200 / 15; // 200 twips

// Channel 0 is the composite, 1 to 3 are red, green and blue: the numbering of Courbes, Histo and,
// outside Lab mode, the entries of cmbCouche.
std::array<int32_t, 258>& Table(int32_t canal) {
    static std::array<int32_t, 258>* const tables[4] = {&D::TableCourbeRGB, &D::TableCourbeR, &D::TableCourbeG,
                                                       &D::TableCourbeB};
    return *tables[canal & 3];
}

QColor CouleurCourbe(int32_t canal) {
    static const QColor c[4] = {{160, 160, 160}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    return c[canal & 3];
}

QColor CouleurHistogramme(int32_t canal) {
    static const QColor c[4] = {{180, 180, 180}, {225, 0, 0}, {0, 225, 0}, {0, 0, 225}};
    return c[canal & 3];
}

// The order white, grey, black, colour is that of the cmdPicker buttons, so one index serves a
// button and its flag.
vb::Bool16* Drapeau(int32_t pipette) {
    static vb::Bool16* const d[4] = {&D::PipetteCourbesBlanc, &D::PipetteCourbesGris, &D::PipetteCourbesNoir,
                                     &D::PipetteCourbesCouleur};
    return d[pipette & 3];
}

void EffacerPipettes() {
    for (int32_t i = 0; i < 4; ++i) *Drapeau(i) = vb::False;
}

std::array<uint8_t, 3> Remplissage() {
    return {uint8_t(D::RougeRemplissage), uint8_t(D::VertRemplissage), uint8_t(D::BleuRemplissage)};
}

} // namespace

frm_Curves* frm_Curves::Instance() { return g_instance.data(); }

void frm_Curves::AfficherEnfant() {
    frm_Curves* d = Instance();
    if (!d) d = new frm_Curves(main_window::Fenetre());
    d->show();
    d->raise();
}

void frm_Curves::Decharger() {
    if (frm_Curves* d = Instance()) {
        g_instance.clear();
        delete d;
    }
}

// More than a repaint: drawCubicSpline samples the tables again and asks for a curves pass.
void frm_Curves::Redessiner() {
    if (frm_Curves* d = Instance()) d->drawCubicSpline();
}

// The flags are tested in a fixed order and the first one raised decides; cmdPicker_Click leaves
// at most one up. With no dialog or no flag raised, nothing happens.
void frm_Curves::PipetteAppliquee() {
    frm_Curves* d = Instance();
    if (!d) return;
    if (vb::IsTrue(D::PipetteCourbesBlanc)) d->BalanceBlanc();
    else if (vb::IsTrue(D::PipetteCourbesGris)) d->BalanceGris();
    else if (vb::IsTrue(D::PipetteCourbesNoir)) d->BalanceNoir();
    else if (vb::IsTrue(D::PipetteCourbesCouleur)) d->BalanceCouleur();
}

void frm_Curves::ActiverBoite(bool actif) {
    if (frm_Curves* d = Instance()) d->picCurve->setEnabled(actif);
}

frm_Curves::frm_Curves(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frm_Curves"));
    // Set before Form_Load, so Instance() already returns this dialog while its controls are being
    // built; RetablirApercu tests chkPreview for that reason.
    g_instance = this;
    Form_Load();
}

frm_Curves::~frm_Curves() {
    Form_Unload();
    if (g_instance.data() == this) g_instance.clear();
}

void frm_Curves::Form_Load() {
    // While Pret is false LancerFiltre bypasses the worker, so the passes started by the drawing
    // calls below run inline.
    Pret = false;
    Modifie = false;
    D::CourbesOuvert = true;
    setFixedSize(kLargeur, kHauteur);
    setStyleSheet(QStringLiteral("frm_Curves { background: rgb(64, 64, 64); }"));
    const auto place = [this](QWidget* w, int x, int y, int l, int h) {
        w->setParent(this);
        w->setGeometry(x, y, l, h);
    };
    cmbCouche = new QComboBox;
    place(cmbCouche, 16, 8, 136, 22);
    chkLab = new QCheckBox;
    place(chkLab, 152, 8, 25, 19);
    cmdReset = new QPushButton(CaptionOuDessin(403, "Réinitialiser"));
    place(cmdReset, 192, 8, 97, 20);
    picGradientV = new QWidget;
    place(picGradientV, 16, 40, 17, 256);
    picCurve = new QWidget;
    picCurve->setObjectName(QStringLiteral("picCurve"));
    place(picCurve, 32, 40, 256, 257);
    // Without tracking, Qt sends moves just while a button is held, and the cursor could not
    // change over a point.
    picCurve->setMouseTracking(true);
    picGradientH = new QWidget;
    place(picGradientH, 32, 296, 256, 17);
    cnrButton = new QWidget;
    place(cnrButton, 0, 315, 344, 17);
    ButtonLeftHot = new QWidget(cnrButton);
    ButtonRightHot = new QWidget(cnrButton);
    // These are bare QWidgets with no paint or mouse code of their own; eventFilter does both for
    // them.
    for (QWidget* w : {picCurve, picGradientV, picGradientH, ButtonLeftHot, ButtonRightHot}) w->installEventFilter(this);
    for (QWidget* b : {ButtonLeftHot, ButtonRightHot}) b->resize(9, 9);
    static const char* const noms[4] = {"B", "G", "N", "C"};
    for (int32_t i = 0; i < 4; ++i) {
        cmdPicker[size_t(i)] = new QToolButton;
        cmdPicker[size_t(i)]->setCheckable(true);
        cmdPicker[size_t(i)]->setText(QString::fromLatin1(noms[i]));
        cmdPicker[size_t(i)]->setToolTip(CaptionOuDessin(87, "Pipette"));
        static const int gauches[4] = {24, 64, 112, 160};
        place(cmdPicker[size_t(i)], gauches[i], 336, 25, 25);
        connect(cmdPicker[size_t(i)], &QToolButton::clicked, this, [this, i] { cmdPicker_Click(i); });
    }
    chkPreview = new QCheckBox(CaptionOuDessin(402, "Aperçu"));
    chkPreview->setChecked(true);
    place(chkPreview, 200, 344, 65, 17);
    cmdHelp = new QPushButton(QStringLiteral("Aide"));
    place(cmdHelp, 272, 336, 24, 24);
    // Runs once the controls have their texts and before the move below, which reads width() and
    // height().
    text_fit::ElargirPourLesTextes(*this);

    // Lower right of the main window.
    if (QWidget* fenetre = parentWidget())
        move(fenetre->width() - width() - kMarge, fenetre->height() - height() - kMarge);

    // The curves pass reads the curve power table; the filter sub-mode may
    // not have loaded its tables.
    if (D::TablePuissanceCourbe.size() < 65536) mod_Filtre::DefinirDonneesCourbe();
    MTC = std::make_unique<MTConnector>(*this);
    if (!D::SansThread) MTC->StartThread();
    PointDeplace = false;
    PointSelectionne = -1;
    ResetCourbe();
    // The histograms of the untouched reduced copy, once.
    const int32_t l = D::LargeurApercu, h = D::HauteurApercu;
    // A buffer holding fewer than four bytes per pixel is not read, and Histo then stays as it
    // was: a 100 x 50 copy needs 20000 bytes.
    if (l > 0 && h > 0 && D::sDataRoot.size() >= size_t(l) * size_t(h) * 4)
        FA_Histogramme(D::sDataRoot.data(), l, h, Histo[0].data(), Histo[1].data(), Histo[2].data(), Histo[3].data(),
                       255);
    // Lowered before RemplirCanaux, which picks the list of channels by it.
    D::ModeCIELAB = false;
    DessinerGradientV();
    DessinerGradientH();
    PlacerPoignees(BandeGauche - 2, BandeGauche + BandeLargeur - 5);
    drawCubicSpline();
    setWindowTitle(QStringLiteral("  ") + CaptionOuDessin(401, "Courbes"));
    RemplirCanaux();
    connect(cmbCouche, &QComboBox::currentIndexChanged, this, [this] { cmbCouche_Click(); });
    connect(chkLab, &QCheckBox::clicked, this, [this] { chkLab_Click(); });
    connect(chkPreview, &QCheckBox::clicked, this, [this] { chkPreview_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    // The list was filled with its signals blocked and before the connection was made, so the
    // first channel is set up by a direct call.
    cmbCouche_Click();
    Pret = true;
}

// The worker is joined before anything it reads goes: a pass still running
// reads the untouched pixels.
void frm_Curves::Form_Unload() {
    D::CourbesOuvert = false;
    Fond = QImage();
    EffacerPipettes();
    // A started pass lowers the busy flag as it ends; one dropped before it
    // started never will.
    if (MTC && MTC->EndThread() > 0) D::ActionEnCours = false;
    MTC.reset();
    // Saved after the join, when no pass is running any more, and just if Modifie says a curve was
    // worked on since loading or the last reset.
    if (Modifie) mod_UndoRedoImage::SauverEtat();
    D::DataRoot.clear();
    // clear() keeps the capacity; this asks for the memory back.
    D::DataRoot.shrink_to_fit();
    M::ResetCourbe(Courbes);
}

void frm_Curves::RemplirCanaux() {
    // Emptying and refilling the list would otherwise emit currentIndexChanged and run
    // cmbCouche_Click, with its redraw and pass, in the middle of the refill.
    const QSignalBlocker bloque(cmbCouche);
    cmbCouche->clear();
    if (D::ModeCIELAB)
        cmbCouche->addItems({QStringLiteral("Luminance"), CaptionOuDessin(827, "a*"), CaptionOuDessin(826, "b*")});
    else
        cmbCouche->addItems({CaptionOuDessin(404, "RVB"), CaptionOuDessin(405, "Rouge"),
                             CaptionOuDessin(406, "Vert"), CaptionOuDessin(407, "Bleu")});
    cmbCouche->setCurrentIndex(0);
}

// CoucheCourante is shared state, so it is clamped before it serves as an index: 7 would give the
// blue curve.
spline_naturelle::Spline& frm_Curves::Courante() { return Courbes[size_t(std::clamp(D::CoucheCourante, 0, 3))]; }

void frm_Curves::PlacerPoignees(float gauche, float droite) {
    ButtonLeftHot->move(vb::CLng(gauche), 4);
    ButtonRightHot->move(vb::CLng(droite), 4);
    cnrButton->update();
}

void frm_Curves::ResetCourbe() {
    M::ResetCourbe(Courbes);
    PlacerPoignees(BandeGauche, BandeGauche + BandeLargeur);
}

void frm_Curves::cmbCouche_Click() {
    // currentIndex() is -1 when nothing is selected, taken here as channel 0.
    D::CoucheCourante = std::max(cmbCouche->currentIndex(), 0);
    const spline_naturelle::Spline& s = Courante();
    // Points are numbered from 1, so X[1] is the first and X[Nombre()] the last. A last point at
    // 255 puts the right handle at BandeGauche + 250.
    PlacerPoignees(BandeGauche + s.X[1] - 2, BandeGauche + s.X[size_t(s.Nombre())] - 5);
    DessinerGradientH();
    DessinerGradientV();
    DrawHistogramme();
    drawCubicSpline();
}

// The channels change meaning with the mode, so the switch goes through a full reset, which
// refills the list and drops the curves drawn so far.
void frm_Curves::chkLab_Click() {
    D::ModeCIELAB = chkLab->isChecked();
    ModifierAffichageCourbe();
    cmdReset_Click();
}

void frm_Curves::ModifierAffichageCourbe() {
    // setChecked does not emit clicked, so the flags have to be lowered apart from the buttons.
    EffacerPipettes();
    for (QToolButton* b : cmdPicker) {
        b->setChecked(false);
        b->setVisible(!D::ModeCIELAB);
    }
}

void frm_Curves::cmdReset_Click() {
    RemplirCanaux();
    // The refill sent no signal, so the current channel is set by hand before the drawing calls
    // that read it.
    D::CoucheCourante = 0;
    ResetCourbe();
    // Takes X[2] as the last point, which relies on a reset curve having two points.
    PlacerPoignees(BandeGauche + Courbes[0].X[1] - 2, BandeGauche + Courbes[0].X[2] - 5);
    DessinerGradientH();
    DessinerGradientV();
    DrawHistogramme();
    drawCubicSpline();
    // With Modifie down, closing right after a reset saves no undo state.
    Modifie = false;
    D::FiltreApplique = vb::False;
}

void frm_Curves::RetablirApercu() {
    frm_Curves* d = Instance();
    if (!d || !d->chkPreview) return;
    // setChecked does not emit clicked, hence the direct call that follows.
    d->chkPreview->setChecked(true);
    d->chkPreview_Click();
}

void frm_Curves::chkPreview_Click() {
    D::ApercuDesactive = chkPreview->isChecked() ? vb::False : vb::True;
    mod_Filtre::DessinerApercuFiltre(false, false);
}

void frm_Curves::cmdHelp_Click() {
    D::PanneauActif = QStringLiteral("frm_Curves");
    mod_Aide::AfficherAide();
}

void frm_Curves::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        cmdHelp_Click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

void frm_Curves::DrawHistogramme() {
    // Fond holds what stays the same while a curve is edited. drawCubicSpline copies it at each
    // redraw, so the 256 bars are drawn again just on a channel change or a reset.
    Fond = QImage(256, 256, QImage::Format_RGB32);
    Fond.fill(QColor(80, 80, 80));
    // The histograms were taken of the colour channels at loading, so Lab mode keeps the plain
    // grey.
    if (D::ModeCIELAB) return;
    QPainter p(&Fond);
    p.setPen(CouleurHistogramme(D::CoucheCourante));
    const auto& h = Histo[size_t(std::clamp(D::CoucheCourante, 0, 3))];
    // An entry is the y of the top of its bar, not a count: 200 draws from 200 down to the lower
    // edge at 256.
    for (int v = 0; v < 256; ++v) p.drawLine(QPointF(v, h[size_t(v)]), QPointF(v, 256));
}

void frm_Curves::DessinerGradientV() {
    QColor haut = Qt::white, bas = Qt::black;
    // Channels 1 and 2 of Lab mode get coloured ends, the upper one standing for the high values;
    // the other cases run from white to black.
    if (D::ModeCIELAB && D::CoucheCourante == 1) haut = QColor(255, 0, 255), bas = QColor(0, 255, 255);
    if (D::ModeCIELAB && D::CoucheCourante == 2) haut = QColor(255, 255, 0), bas = QColor(0, 0, 255);
    DegradeV = QImage(17, 256, QImage::Format_RGB32);
    QPainter p(&DegradeV);
    QLinearGradient g(0, 0, 0, 256);
    g.setColorAt(0, haut);
    g.setColorAt(1, bas);
    p.fillRect(DegradeV.rect(), g);
    picGradientV->update();
}

void frm_Curves::DessinerGradientH() {
    QColor gauche = Qt::black;
    if (!D::ModeCIELAB && D::CoucheCourante >= 1 && D::CoucheCourante <= 3) gauche = CouleurCourbe(D::CoucheCourante);
    DegradeH = QImage(256, 17, QImage::Format_RGB32);
    QPainter p(&DegradeH);
    QLinearGradient g(0, 0, 256, 0);
    g.setColorAt(0, gauche);
    g.setColorAt(1, Qt::white);
    p.fillRect(DegradeH.rect(), g);
    picGradientH->update();
}

// One channel: its handles when asked, its table (sampled into a copy and
// put in place under the lock the curves pass takes), its curve.
void frm_Curves::DessinerCanal(int32_t canal, QImage& image, bool poignees) {
    spline_naturelle::Spline& s = Courbes[size_t(canal)];
    QPainter p(&image);
    if (poignees) {
        for (int32_t i = 1; i <= s.Nombre(); ++i) {
            p.setPen(Qt::red);
            p.setBrush(i == PointSelectionne ? QBrush(Qt::red) : QBrush());
            p.drawEllipse(QPointF(s.X[size_t(i)], s.Y[size_t(i)]), 4, 4);
        }
        p.setBrush(QBrush());
    }
    // The lock is held for the two copies alone, so a running pass does not wait for the sampling.
    // Starting from the present table preserves any entry the sampling does not write.
    std::array<int32_t, 258> t;
    {
        std::lock_guard verrou(mod_Filtre::VerrouCourbes());
        t = Table(canal);
    }
    spline_naturelle::Echantillonner(s, t, MinX[size_t(canal)], MaxX[size_t(canal)]);
    {
        std::lock_guard verrou(mod_Filtre::VerrouCourbes());
        Table(canal) = t;
    }
    p.setPen(CouleurCourbe(canal));
    // Entries are y positions in the box, 0 at the top: t[100] = 155 and t[101] = 154 give the
    // line from (100, 155) to (101, 154). Stopping at 254 makes 255 the last sample read.
    for (int x = 0; x <= 254; ++x) p.drawLine(QPointF(x, t[size_t(x)]), QPointF(x + 1, t[size_t(x + 1)]));
}

void frm_Curves::drawCubicSpline() {
    // Fond is still null at the first drawing in Form_Load, which comes before DrawHistogramme.
    Boite = Fond.isNull() ? QImage(256, 256, QImage::Format_RGB32) : Fond.copy();
    if (Fond.isNull()) Boite.fill(QColor(80, 80, 80));
    {
        QPainter p(&Boite);
        p.setPen(QColor(128, 128, 128));
        for (int v : {0, 64, 128, 192}) {
            p.drawLine(v, 0, v, 255);
            p.drawLine(0, v, 255, v);
        }
        // The cross marks the pointer, which need not coincide with the selected point.
        if (PointDeplace) {
            p.setPen(QColor(50, 50, 50));
            p.drawLine(QPointF(SourisX, 0), QPointF(SourisX, 255));
            p.drawLine(QPointF(0, SourisY), QPointF(255, SourisY));
        }
    }
    const auto repere = [this] {
        QPainter p(&Boite);
        p.setPen(QPen(QColor(100, 100, 100), 2));
        p.drawLine(0, 255, 255, 0);
    };
    const int32_t c = std::clamp(D::CoucheCourante, 0, 3);
    // The composite view sends all four channels through DessinerCanal and so refreshes all four
    // tables; a single-channel view refreshes that one alone. The current channel is drawn last,
    // to lie on top with its handles.
    if (c == 0) {
        for (int32_t k = 1; k <= 3; ++k) DessinerCanal(k, Boite, false);
        repere();
        DessinerCanal(0, Boite, true);
    } else {
        repere();
        DessinerCanal(c, Boite, true);
    }
    picCurve->update();
    // Comes last because the pass reads the tables that the drawing above has just filled.
    LancerFiltre();
}

void frm_Curves::LancerFiltre() {
    // A request made while a pass is under way is dropped, not queued.
    if (D::ActionEnCours) return;
    D::ActionEnCours = true;
    // When the worker is off, not ready or refuses the call, the same pass runs inline. The flag
    // goes up before the hand-over, so a pass that ends quickly cannot have its lowering
    // overwritten.
    if (!D::SansThread && Pret && MTC && MTC->CallThread(0, 0)) return;
    mod_Filtre::AppliquerCourbes();
}

// The worker's side of LancerFiltre. Nothing here may touch a widget, since Qt allows that on the
// user-interface thread alone.
void frm_Curves::MTC_ThreadCallUs(int32_t, int32_t) { mod_Filtre::AppliquerCourbes(); }

// ---------------------------------------------------------------------------
// Mouse
// ---------------------------------------------------------------------------

void frm_Curves::picCurve_MouseDown(float x, float y) {
    // A press during a pass is ignored: PointDeplace stays false, so the moves that follow just
    // update the cursor.
    if (D::ActionEnCours) return;
    PointSelectionne = -1;
    SourisX = x;
    SourisY = y;
    D::ApercuRapide = vb::True;
    bool inseree = false;
    PointSelectionne = M::Presser(Courante(), x, y, inseree);
    // PointSelectionne is set before this redraw, so a newly inserted point appears filled at
    // once.
    if (inseree) drawCubicSpline();
    if (PointSelectionne >= 1 && D::CurseurDeplacement) picCurve->setCursor(*D::CurseurDeplacement);
    // Raised even when no point was taken; picCurve_MouseMove then stops at its k < 1 test.
    PointDeplace = true;
}

void frm_Curves::picCurve_MouseMove(float x, float y) {
    SourisX = x;
    SourisY = y;
    if (!PointDeplace) {
        const bool surPoint = M::ChercherPoint(Courante(), vb::CLng(x), vb::CLng(y)) >= 1;
        const auto& curseur = surPoint ? D::CurseurDeplacement : D::CurseurFleche;
        if (curseur) picCurve->setCursor(*curseur);
        return;
    }
    spline_naturelle::Spline& s = Courante();
    const int32_t k = PointSelectionne, n = s.Nombre();
    if (k < 1) return;
    M::Deplacer(s, k, x, y);
    // The end points carry their handles along, so the strip keeps showing where the curve begins
    // and ends.
    if (k == 1) ButtonLeftHot->move(vb::CLng(BandeGauche + s.X[1]), ButtonLeftHot->y());
    else if (k == n) ButtonRightHot->move(vb::CLng(BandeGauche + s.X[size_t(n)]), ButtonRightHot->y());
    drawCubicSpline();
}

void frm_Curves::picCurve_MouseUp() {
    PointDeplace = false;
    if (D::CurseurAttente) picCurve->setCursor(*D::CurseurAttente);
    // ApercuRapide, raised by the press, is still up here; the release just starts the main
    // window's filter timer.
    main_window::DemarrerTimerFiltre();
    Modifie = true;
}

void frm_Curves::ButtonLeftHot_MouseDown(float x) {
    if (D::ActionEnCours) return;
    PositionClic = x;
    BoutonGaucheEnfonce = true;
    D::ApercuRapide = vb::True;
}

void frm_Curves::ButtonLeftHot_MouseMove(float x) {
    if (!BoutonGaucheEnfonce) return;
    spline_naturelle::Spline& s = Courante();
    // The handle moves under the pointer, so the displacement is measured afresh at each event.
    // Taken at 3 with the pointer now at 8, it is asked to move by 5; once it has moved, the
    // pointer reads 3 again and the displacement is 0.
    const float l = M::GlisserGauche(float(ButtonLeftHot->x()), x - PositionClic, BandeGauche, s);
    ButtonLeftHot->move(vb::CLng(l), ButtonLeftHot->y());
    // Computed from the float l, not from the handle's rounded position. The end point keeps its
    // height, as Y is not touched.
    s.X[1] = M::AbscisseGauche(l, BandeGauche);
    drawCubicSpline();
    cnrButton->update();
}

void frm_Curves::ButtonLeftHot_MouseUp() {
    BoutonGaucheEnfonce = false;
    if (D::CurseurAttente) picCurve->setCursor(*D::CurseurAttente);
    main_window::DemarrerTimerFiltre();
    Modifie = true;
}

void frm_Curves::ButtonRightHot_MouseDown(float x) {
    if (D::ActionEnCours) return;
    // PositionClic serves both handles, as one press can hold just one of them.
    PositionClic = x;
    BoutonDroitEnfonce = true;
    D::ApercuRapide = vb::True;
}

void frm_Curves::ButtonRightHot_MouseMove(float x) {
    if (!BoutonDroitEnfonce) return;
    spline_naturelle::Spline& s = Courante();
    const float l = M::GlisserDroite(float(ButtonRightHot->x()), x - PositionClic, BandeGauche, BandeLargeur, s);
    ButtonRightHot->move(vb::CLng(l), ButtonRightHot->y());
    // Nombre() is the index of the last point, so the handle stays tied to the end of the curve
    // however many points lie between.
    s.X[size_t(s.Nombre())] = M::AbscisseDroite(l, BandeGauche);
    drawCubicSpline();
    cnrButton->update();
}

void frm_Curves::ButtonRightHot_MouseUp() {
    BoutonDroitEnfonce = false;
    if (D::CurseurAttente) picCurve->setCursor(*D::CurseurAttente);
    main_window::DemarrerTimerFiltre();
    Modifie = true;
}

// ---------------------------------------------------------------------------
// Pipettes
// ---------------------------------------------------------------------------

void frm_Curves::cmdPicker_Click(int32_t pipette) {
    // A checkable button has already toggled when clicked is emitted, so isChecked() is the new
    // state. Raising one flag lowers the other three, which PipetteAppliquee counts on.
    QToolButton* b = cmdPicker[size_t(pipette & 3)];
    *Drapeau(pipette) = b->isChecked() ? vb::True : vb::False;
    if (!b->isChecked()) return;
    for (int32_t i = 0; i < 4; ++i) {
        if (i == pipette) continue;
        cmdPicker[size_t(i)]->setChecked(false);
        *Drapeau(i) = vb::False;
    }
}

void frm_Curves::BalanceBlanc() {
    // The reference is the fill colour as it stands at the call. The balance rewrites Courbes, and
    // the redraw below carries the change into the tables and asks for the pass.
    const auto c = Remplissage();
    M::BalanceBlanc(Courbes, c[0], c[1], c[2]);
    PlacerPoignees(BandeGauche, BandeGauche + BandeLargeur);
    drawCubicSpline();
    Modifie = true;
}

void frm_Curves::BalanceNoir() {
    const auto c = Remplissage();
    M::BalanceNoir(Courbes, c[0], c[1], c[2]);
    PlacerPoignees(BandeGauche, BandeGauche + BandeLargeur);
    drawCubicSpline();
    Modifie = true;
}

void frm_Curves::BalanceGris() {
    const auto c = Remplissage();
    M::BalanceGris(Courbes, c[0], c[1], c[2]);
    // Unlike the white and black balances, this one leaves the strip's handles where they are.
    drawCubicSpline();
    Modifie = true;
}

void frm_Curves::BalanceCouleur() {
    // A copy, since LireApres later overwrites the shared values it is taken from.
    const std::array<uint8_t, 3> pris{D::RougeBalance, D::VertBalance, D::BleuBalance};
    const auto cible = Remplissage();
    M::BalanceCouleur(Courbes, pris, cible);
    drawCubicSpline();
    lblAvant = QColor(pris[0], pris[1], pris[2]);
    // Comes after drawCubicSpline, so that an inline pass has already changed the pixel it reads.
    LireApres();
    lblColor = QColor(cible[0], cible[1], cible[2]);
    Modifie = true;
}

// The picked pixel as the working picture now holds it: the new result when
// the pass ran inline, the previous one while the worker still runs it. It
// replaces the picked colour.
void frm_Curves::LireApres() {
    const std::optional<QPoint> pixel = frm_SVG::PixelSousPointeur();
    // With no pixel under the pointer, or one outside the image, the shared colour stays the
    // picked one and lblApres keeps its last value.
    if (!pixel) return;
    QRgb apres;
    {
        // Held for the read of curImage alone; the block ends before the shared colours are
        // written.
        auto verrou = mod_Tracer::VerrouCanvas();
        if (!D::curImage.valid(*pixel)) return;
        apres = D::curImage.pixel(*pixel);
    }
    D::RougeBalance = uint8_t(qRed(apres));
    D::VertBalance = uint8_t(qGreen(apres));
    D::BleuBalance = uint8_t(qBlue(apres));
    lblApres = QColor(qRed(apres), qGreen(apres), qBlue(apres));
}

// ---------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------

bool frm_Curves::eventFilter(QObject* watched, QEvent* event) {
    const auto peindre = [&](const QImage& image) {
        QPainter p(static_cast<QWidget*>(watched));
        // The image is stretched to the widget, as with the 256 rows of Boite on the 257 of
        // picCurve. Returning true then ends the event, so the widget paints nothing of its own.
        if (!image.isNull()) p.drawImage(static_cast<QWidget*>(watched)->rect(), image);
        return true;
    };
    if (event->type() == QEvent::Paint) {
        if (watched == picCurve) return peindre(Boite);
        if (watched == picGradientV) return peindre(DegradeV);
        if (watched == picGradientH) return peindre(DegradeH);
        if (watched == ButtonLeftHot || watched == ButtonRightHot) {
            QPainter p(static_cast<QWidget*>(watched));
            p.setPen(Qt::white);
            p.setBrush(QColor(200, 200, 200));
            p.drawPolygon(QPolygon({QPoint(4, 0), QPoint(8, 8), QPoint(0, 8)}));
            return true;
        }
        return false;
    }
    const auto* souris = dynamic_cast<QMouseEvent*>(event);
    if (!souris) return QWidget::eventFilter(watched, event);
    const QEvent::Type t = event->type();
    if (watched == picCurve) {
        const QPointF p = souris->position();
        // Maps the widget to curve units from 0 to 255. At 256 x 257 both divisors are 255, so a
        // pixel's position is its value; the extra bottom row gives y = 256.
        const float x = float(p.x() * 255.0 / (picCurve->width() - 1));
        const float y = float(p.y() * 255.0 / (picCurve->height() - 2));
        if (t == QEvent::MouseButtonPress) picCurve_MouseDown(x, y);
        else if (t == QEvent::MouseMove) picCurve_MouseMove(x, y);
        else if (t == QEvent::MouseButtonRelease) picCurve_MouseUp();
        // Other mouse events, such as a double click, are swallowed as well.
        return true;
    }
    // The handles read the pointer inside themselves: a move is measured
    // from where the press took the handle.
    const float xs = float(souris->position().x());
    if (watched == ButtonLeftHot) {
        if (t == QEvent::MouseButtonPress) ButtonLeftHot_MouseDown(xs);
        else if (t == QEvent::MouseMove) ButtonLeftHot_MouseMove(xs);
        else if (t == QEvent::MouseButtonRelease) ButtonLeftHot_MouseUp();
        return true;
    }
    if (watched == ButtonRightHot) {
        if (t == QEvent::MouseButtonPress) ButtonRightHot_MouseDown(xs);
        else if (t == QEvent::MouseMove) ButtonRightHot_MouseMove(xs);
        else if (t == QEvent::MouseButtonRelease) ButtonRightHot_MouseUp();
        return true;
    }
    // Mouse events on the two gradient strips end up here, as they have no handling above.
    return QWidget::eventFilter(watched, event);
}
