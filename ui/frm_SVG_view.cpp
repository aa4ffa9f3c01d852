// The main window's canvas and its view: the canvas with its rulers and scroll
// bars in the client area, zoom and wheel, page format, display copies, the
// light/dark range bar, guide lines over the canvas, and the canvas input
// handlers (of which only the view's share is built yet).
#include "ui/frm_SVG.h"

#include "app/mod_InitialisationDestruction.h"
#include "canvas/CanvasView.h"
#include "platform/slider.h"
#include "canvas/input/pointer_constraints.h"
#include "canvas/input/pointer_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_CouperCopierColler_PressePapier.h"
#include "document/object_kinds.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/mod_Pages.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mask/mod_Fusion.h"
#include "filters/mask/mod_Mask.h"
#include "filters/mod_ClairFonce.h"
#include "i18n/mod_Aide.h"
#include "platform/command_bars.h"
#include "platform/docking_panes.h"
#include "platform/not_built.h"
#include "platform/slider.h"
#include "platform/vb_numbers.h"
#include "text/mod_Texte.h"
#include "ui/bascule_bordure.h"
#include "ui/cScrollBars.h"
#include "ui/commandbars/mod_Chargement_Barres.h"
#include "ui/frm_Brush.h"
#include "ui/frm_Controles.h"
#include "ui/frm_SVG_strips.h"
#include "ui/mod_Format.h"
#include "ui/mod_Repere.h"
#include "ui/mod_Vignette.h"
#include "ui/range_bar.h"
#include "ui/rulers.h"
#include "ui/scrolling.h"
#include "ui/state_shell.h"
#include "ui/zoom.h"

#include <QCheckBox>
#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QAbstractItemView>
#include <QFontComboBox>
#include <QStatusBar>
#include <QWidget>
#include <algorithm>
#include <cmath>

using namespace tool_modes;

namespace D = mod_Declaration;

namespace {

// A thin frame of one colour standing for a line over the canvas.
QFrame* CreerLigne(QWidget* parent, const QColor& couleur) {
    // The frame belongs to its parent, which deletes it, so callers keep a plain pointer. With no
    // frame shape set, what shows is the background fill in the Window colour of the palette.
    auto* ligne = new QFrame(parent);
    // The line can lie right under the pointer. Without this attribute it would take the presses
    // and moves meant for the canvas beneath it.
    ligne->setAttribute(Qt::WA_TransparentForMouseEvents);
    ligne->setAutoFillBackground(true);
    QPalette palette = ligne->palette();
    palette.setColor(QPalette::Window, couleur);
    ligne->setPalette(palette);
    // It stays hidden until MontrerLigne gives it a place, otherwise a block of default size would
    // show on the canvas.
    ligne->hide();
    return ligne;
}

// Shows a horizontal or vertical line (canvas pixels) as that frame.
void MontrerLigne(QFrame* frame, const QLineF& ligne) {
    // A line drawn upwards or leftwards gives a negative height or width, which normalized() turns
    // round. From (120, 300) to (120, 0) the rectangle becomes left 120, top 0, width 0, height
    // 300.
    const QRectF r = QRectF(ligne.p1(), ligne.p2()).normalized();
    // A straight line has no thickness, so its zero side is raised to one pixel, or the frame
    // would be invisible. The vertical line at x = 120 above becomes a frame 1 wide and 300 high
    // at (120, 0).
    frame->setGeometry(int(std::lround(r.left())), int(std::lround(r.top())), std::max(1, int(std::lround(r.width()))),
                       std::max(1, int(std::lround(r.height()))));
    frame->show();
    // Puts the line above the canvas's other child widgets, including those created after it.
    frame->raise();
}

// Brings one marker frame in line with the result of the snapping step. The colour is set again at
// each showing because it comes with the marker; the one given at creation is only a starting
// value.
void AppliquerMarqueur(QFrame* frame, const mod_Repere::MarqueurAimantation& marqueur) {
    if (!marqueur.Visible) {
        frame->hide();
        return;
    }
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, marqueur.Couleur);
    frame->setPalette(palette);
    MontrerLigne(frame, marqueur.Ligne);
}

} // namespace

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

// The client area holds the rulers and the canvas; the scroll bars live on
// the canvas's right and bottom edges (made at load, CreerBarresDefilement).
void frm_SVG::CreerVue() {
    // Builds the view from the outside in: Client first, since the canvas and rulers are its
    // children, then the lines, which are children of the canvas. The event filters go on only
    // once all of these exist, because a resize of Client reaches CommandBars_Resize through the
    // filter, and that uses both rulers and the canvas.
    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    // The main window takes ownership of Client here, and Client's children go with it.
    setCentralWidget(Client);
    picDraw = new CanvasView(Client);
    picDraw->setObjectName(QStringLiteral("picDraw"));
    RulerH = new Regle(Qt::Horizontal, Client);
    RulerH->setObjectName(QStringLiteral("RulerH"));
    RulerV = new Regle(Qt::Vertical, Client);
    RulerV->setObjectName(QStringLiteral("RulerV"));
    // As children of picDraw these lines are placed in canvas pixels, the coordinates MontrerLigne
    // receives, with no ruler offset to add.
    LineDrag = CreerLigne(picDraw, QColor(0, 160, 255));
    ShapeHitX = CreerLigne(picDraw, mod_Repere::CouleurAimantRepere);
    ShapeHitY = CreerLigne(picDraw, mod_Repere::CouleurAimantRepere);
    // Vue gathers plain pointers for the zoom, scroll and wheel modules and owns none of them. Its
    // mScroll member is filled later, by CreerBarresDefilement.
    Vue.picDraw = picDraw;
    Vue.RulerH = RulerH;
    Vue.RulerV = RulerV;
    Vue.TimerZoom = &TimerZoom;
    Vue.TimerCurseur = &TimerCurseur;
    // Each connection names this window as its context object, so Qt drops it when the window is
    // destroyed and no lambda can run on a dead window.
    connect(picDraw, &CanvasView::MouseDown, this, [this](QMouseEvent* e) { picDraw_MouseDown(e); });
    connect(picDraw, &CanvasView::MouseMove, this, [this](QMouseEvent* e) { picDraw_MouseMove(e); });
    connect(picDraw, &CanvasView::MouseUp, this, [this](QMouseEvent* e) { picDraw_MouseUp(e); });
    connect(picDraw, &CanvasView::DblClick, this, [this](QMouseEvent* e) { picDraw_DblClick(e); });
    connect(picDraw, &CanvasView::Resized, this, [this](QSize size) { picDraw_Resize(size); });
    connect(picDraw, &CanvasView::FilesDropped, this, [this](const QMimeData& data) { picDraw_OLEDragDrop(data); });
    connect(picDraw, &CanvasView::SourceDropped, this, [this](const QString& source, QPointF point) {
        picDraw_DragDrop(source, float(point.x()), float(point.y()));
    });
    // The wheel reaches the view through the application-wide interceptor
    // (Ctrl: zoom) and the scroll bars (scroll); CanvasView::Wheel needs no handler.
    for (QObject* watched : {static_cast<QObject*>(Client), static_cast<QObject*>(picDraw),
                             static_cast<QObject*>(RulerH), static_cast<QObject*>(RulerV)})
        watched->installEventFilter(this);
    CreerCalquesCanevas();
}

// Needs the canvas from CreerVue, since the bars are attached to it. Vue must hold the new bars
// before RelierBarres, which receives only Vue. Until this has run, SetScroll does nothing.
void frm_SVG::CreerBarresDefilement() {
    mScroll = std::make_unique<cScrollBars>();
    mScroll->Create(picDraw);
    // A borrowed pointer: mScroll remains the owner, so Vue must not be used for scrolling once
    // the bars are released.
    Vue.mScroll = mScroll.get();
    scrolling::RelierBarres(Vue);
}

// Installs at most one wheel interceptor; a second call returns at once, so a wheel turn is not
// handled twice. A filter on qApp sees events bound for the other windows and widgets as well, not
// only the canvas.
void frm_SVG::SetWheel() {
    if (WheelCtl1) return;
    WheelCtl1 = std::make_unique<mod_Wheel::IntercepteurMolette>(Vue);
    qApp->installEventFilter(WheelCtl1.get());
}

// The filter is taken off the application before the object is destroyed. Calling this twice is
// harmless, and the emptied pointer lets SetWheel install a new interceptor later.
void frm_SVG::DecrocherMolette() {
    if (WheelCtl1) qApp->removeEventFilter(WheelCtl1.get());
    WheelCtl1.reset();
}

// This window's own members, as the modules below the windows reach them.
void frm_SVG::ConnecterServicesFenetre() {
    // Most of these functions capture this window's address, so they hold only while the window
    // lives. A service added here that captures this also needs its reset in
    // DeconnecterServicesFenetre.
    ServicesFenetre& s = main_window::Services();
    s.Fenetre = [this]() -> QWidget* { return this; };
    s.ChangeCommandBars = [this](bool echap, bool remplacer) { ChangeCommandBars(echap, remplacer); };
    s.SetRibbonToGraphic = [this] { SetRibbonToGraphic(); };
    s.ExeRecent = [this](uint8_t n) { ExeRecent(n); };
    s.ModifierTitrePinceau = [this] { ModifierTitrePinceau(); };
    s.ModifierTitreFiltre = [this] { ModifierTitreFiltre(); };
    s.ModifierCaptionCommande = [this](int32_t barre, int32_t id, const QString& caption) {
        ModifierCaptionCommande(barre, id, caption);
    };
    s.CaptionCommande = [this](int32_t id) {
        // An empty text comes back both when the bars do not exist yet and when no control has
        // this id.
        const qb::CommandBarControl* controle = CommandBars ? CommandBars->FindControl(id) : nullptr;
        return controle ? controle->Caption() : QString();
    };
    s.ArreterTimerZoom = [this] { TimerZoom.stop(); };
    s.PositionnerAttenuation = [this](double position) {
        if (SliderAttenuation) SliderAttenuation->SetPosition(position);
    };
    s.ReglerOpaciteRemplissage = [this](double position) {
        if (SliderRemplissageOpacite) SliderRemplissageOpacite->SetPosition(position);
    };
    // The cut-out modes bound the threshold slider and take its position as
    // their tolerance.
    s.BornerSeuilDetourage = [this](double haut, double bas) {
        // Without a slider the lower bound serves as the tolerance. Note the order: callers give
        // the high bound first, SetRange takes the low one first, so a call with (100, 10) sets
        // the range 10 to 100. The position is read after the new range is in place.
        if (!SliderSeuil) return bas;
        SliderSeuil->SetRange(bas, haut);
        return SliderSeuil->Position();
    };
    // These sliders sit in another window, so nothing is captured: the window is looked up at each
    // call and the request is dropped when there is none.
    s.ReglerRubanPinceau = [](int32_t opacite, int32_t transparence) {
        frm_Controles* c = frm_Controles::Instance();
        if (!c) return;
        if (c->SliderTransparence) c->SliderTransparence->SetPosition(transparence);
        if (c->SliderOpacite) c->SliderOpacite->SetPosition(opacite);
    };
    s.ActiverPane = [this](int32_t n) {
        if (qb::DockingPane* pane = DockingPaneManager ? DockingPaneManager->Pane(n) : nullptr) pane->Select();
    };
    s.ArreterTimerCaret = [this] { TimerCaret.stop(); };
    s.ActuRecent = [this](const QString& path) { ActuRecent(path); };
    s.BarreProgression = [this] { return ProgressBar; };
    s.ShowRectangleSave = [this] { ShowRectangleSave(); };
    s.RafraichirListeProjets = [this] { lstProjet.Refresh(); };
    s.ResetTransformContourImage = [this] { ResetTransformContourImage(); };
    s.SelectPane = [this](int32_t n) { SelectPane(n); };
    s.DeplierGroupePinceaux = [](int32_t groupe) { frm_Brush::DeplierGroupe(groupe); };
    s.ModifierTitreDetourer = [this] { ModifierTitreDetourer(); };
    s.ModifierTitreRemplissageMode = [this] { ModifierTitreRemplissageMode(); };
    s.ModifierTitreRemplissageType = [this] { ModifierTitreRemplissageType(); };
    s.MasquerCurseursRemplissage = [this] {
        for (QWidget* c : {cnrRemplissageOpacite, cnrSeuil, cnrNombreMarches})
            if (c) c->hide();
    };
    s.AugmenterZoom = [this] { AugmenterZoom(); };
    s.DiminuerZoom = [this] { DiminuerZoom(); };
    s.ResetZoom = [this] { ResetZoom(); };
    s.TailleCanevas = [this] { return picDraw ? picDraw->size() : QSize(); };
    s.ModifierAffichage = [this] { ModifierAffichage(); };
    s.ModifierStyle = [this] { ModifierStyle(); };
    s.Modifierbalance = [this] { Modifierbalance(); };
    s.ActuEditionMasque = [this](bool enCours) {
        if (cmdFermerEditMask) {
            // Its whole caption shows, in the interface language of the moment.
            if (enCours) cmdFermerEditMask->adjustSize();
            // The button's visibility follows the editing state, while the caption update after it
            // runs whether or not the button has been made.
            cmdFermerEditMask->setVisible(enCours);
        }
        ActuMaskEditCaption();
    };
    s.AfficherRegles = [this](bool visibles) {
        // The layout pass shows or hides the rulers by its own result, so the requested state is
        // set after it. The ticks are drawn last, when the bars have been laid out again.
        CommandBars_Resize();
        RulerH->setVisible(visibles);
        RulerV->setVisible(visibles);
        CommandBars->RecalcLayout();
        DrawRuler();
    };
    s.AfficherBarre = [this](int32_t numero, bool visible) {
        if (qb::CommandBar* bar = CommandBars->Bar(numero)) bar->SetVisible(visible);
    };
    s.AfficherBarreEtat = [this](bool visible) {
        statusBar()->setVisible(visible);
        CommandBars->RecalcLayout();
    };
    s.DemarrerTimerCaret = [this] { TimerCaret.start(); };
    s.FocusCanevas = [this] {
        if (!picDraw) return;
        // The keys go to the canvas even when the tool window that called
        // (the special characters, the alignment or position panel) is the
        // active one.
        if (QApplication::activeWindow() != this) activateWindow();
        picDraw->setFocus();
    };
    s.Fermer = [this] { close(); };
    s.ModifierListIndexCommande = [this](int32_t barre, int32_t id, int index1) {
        if (qb::CommandBarControl* control = CommandBars->FindControl(barre, id)) control->SetListIndex(index1);
    };
    s.ListIndexCommande = [this](int32_t barre, int32_t id) {
        // Returns 0 when the control is not found, so a caller cannot tell a missing control from
        // one whose index is 0.
        const qb::CommandBarControl* control = CommandBars->FindControl(barre, id);
        return control ? control->ListIndex() : 0;
    };
    s.RemplirListeCommande = [this](int32_t barre, int32_t id, const QStringList& entrees, int index1) {
        qb::CommandBarControl* control = CommandBars->FindControl(barre, id);
        if (!control) return;
        // The old entries go first, or each refill would add to them. The index is set last, when
        // the entry it designates is in the list.
        control->Clear();
        for (const QString& entree : entrees) control->AddItem(entree);
        control->SetListIndex(index1);
    };
    s.MarquerListeRubanModifiee = [this] { ListeRubanModifiee = true; };
    // The message pane, id 2.
    s.AfficherTexteEtat = [this](const QString& texte) {
        // FindPane turns the pane's id into its position, which is what SetPaneText works with;
        // the two numbers are not interchangeable.
        qb::StatusBarPanes& etat = CommandBars->StatusBar();
        etat.SetPaneText(etat.FindPane(2), texte);
    };
    s.AfficherNumeroPage = [this](int32_t page, int32_t nombre) {
        qb::StatusBarPanes& etat = CommandBars->StatusBar();
        const int compteur = etat.FindPane(mod_Chargement::PaneNumeroPage);
        const int commutateurs = etat.FindPane(mod_Chargement::PaneCommutateurs);
        // A status bar whose build stopped early lacks the panes: nothing to show.
        if (compteur == 0 || commutateurs == 0) return;
        // The text starts from the pane's caption and not from its present text, so counters do
        // not pile up. Page 2 of 5 gives the caption followed by " 2/5".
        etat.SetPaneText(compteur, etat.PaneCaption(compteur) + QStringLiteral(" %1/%2").arg(page).arg(nombre));
        // Both panes show only for a document of several pages: with a count of 1 they are hidden,
        // though the text has still been brought up to date.
        etat.SetPaneVisible(compteur, nombre > 1);
        etat.SetPaneVisible(commutateurs, nombre > 1);
    };
    // A run's font may fall back while a composition lays text out on another
    // thread: the box is changed on this window's thread.
    s.SelectionnerPoliceCourante = [this] {
        // Called from the window's own thread, this runs at once. From another thread it is
        // queued, and the caller goes on before the box has changed. The combo is looked up when
        // the lambda runs, not when it is posted.
        QMetaObject::invokeMethod(this,
                                  [this] { mod_InitialisationDestruction::RemplirComboPolices(FontCombo.Made()); });
    };
    s.PolicesListees = [this] {
        QStringList familles;
        if (QFontComboBox* fontCombo = FontCombo)
            for (int i = 0; i < fontCombo->count(); ++i) familles << fontCombo->itemText(i);
        return familles;
    };
    s.ActualiserEtatsCommandes = [this] { CommandBars->UpdateControlsSoon(); };
    // The tab switch, panes and controls of the command rows.
    s.OngletSelectionne = [this](int32_t onglet) {
        // A tab that does not exist counts as not selected.
        const qb::RibbonTab* tab = CommandBars->Tab(onglet);
        return tab && tab->Selected();
    };
    // While frozen, Qt paints neither the window nor its children, so each call with true needs a
    // later one with false. Thawing makes Qt schedule a repaint.
    s.GelerAffichage = [this](bool geler) { setUpdatesEnabled(!geler); };
    s.FigerCanevas = [this](bool figer) {
        // Freezing and thawing are not the same kind of step: FigerPicDraw does the work of the
        // first, while the second only hides picSave.
        if (figer) FigerPicDraw();
        else picSave->hide();
    };
    s.RecalculerBarres = [this] { CommandBars->RecalcLayout(); };
    s.ModifierPaneVisible = [this] { ModifierPaneVisible(); };
    s.CacherInfoPanneaux = [this] {
        if (cnrInfo) cnrInfo->hide();
    };
    s.CacherInfoFiltreMasque = [this] {
        if (cnrInfoFiltreMask) cnrInfoFiltreMask->hide();
    };
    // The opacity slider and the border box follow the current object; the
    // handlers only store while the pane is being filled.
    s.AfficherAttributsFenetre = [this](int32_t opacite, double, int32_t avecBordure) {
        SliderTransColor->SetPosition(opacite);
        // The border value has three cases: negative leaves the box as it is, 1 checks it, and 0
        // or another positive value unchecks it.
        if (avecBordure >= 0) chkBordure->setChecked(avecBordure == 1);
    };
    s.ReglerTransColor = [this](double position) { SliderTransColor->SetPosition(position); };
    s.ReglerBordureFenetre = [this](bool avec) {
        // An unchanged state stops here, so the click handler's work is not done for nothing.
        if (chkBordure->isChecked() == avec) return;
        chkBordure->setChecked(avec);
        // setChecked does not emit clicked(), so the handler is called by hand for the change to
        // take effect beyond the box itself.
        chkBordure_Click();
    };
    s.ModifierTexteCommande = [this](int32_t barre, int32_t id, const QString& texte) {
        if (qb::CommandBarControl* control = CommandBars->FindControl(barre, id)) control->SetText(texte);
    };
    s.ReglerInterligne = [this](double interligne) {
        if (Controles && Controles->SliderLineSpace) Controles->SliderLineSpace->SetPosition(interligne);
    };
    s.ActuCouleurs = [this](bool tout) { ActuCouleurs(tout); };
    s.MettreCurseurAZero = [this](const QString& curseur) {
        // By the strips' own table: other panes have sliders of the same names.
        for (const BandeNumerique::Definition& d : numeric_strip::Definitions())
            if (curseur == QLatin1String(d.suffixe)) numeric_strip::MettreAZero(*this, this->*d.curseur);
    };
    s.EcrireBoiteCouleur = [this](const QString& curseur, int32_t valeur) {
        numeric_strip::EcrireBoite(*this, curseur, valeur);
    };
    s.PlacerCurseurCouleur = [this](const QString& curseur, int32_t valeur) {
        numeric_strip::PlacerCurseur(*this, curseur, valeur);
    };
    s.MesurerCurseurCouleur = [this](const QString& curseur) { return numeric_strip::MesurerCurseur(*this, curseur); };
    s.AfficherInfoFiltreMask = [this] { AfficherInfoFiltreMask(); };
    s.ActiverCommande = [this](int32_t id, bool actif) {
        if (qb::CommandBarControl* control = CommandBars->FindControl(id)) control->SetEnabled(actif);
    };
    s.ActiverTimerProgression = [this](bool actif) {
        if (actif) TimerProgression.start();
        else TimerProgression.stop();
    };
    s.DemarrerTimerSaveDataImage = [this] { TimerSaveDataImage.start(); };
    s.DemarrerTimerFiltre = [this] { TimerFiltre.start(); };
    s.TimerFiltreActif = [this] { return TimerFiltre.isActive(); };
    s.ActuMaskEditCaption = [this] { ActuMaskEditCaption(); };
    s.ActiverSliderConvertTo = [this](bool actif) {
        if (SliderConvertTo) SliderConvertTo->setEnabled(actif);
    };
    s.ActuColorSelectionVisible = [this] { ActuColorSelectionVisible(); };
    s.FermerBordureColor = [this] { FermerBordureColor(); };
    s.HideBordureColor = [this] { HideBordureColor(); };
    s.ShowBordureColor = [this] { ShowBordureColor(); };
    // The attributes pane's border-colour button drives the toggle of the
    // same ribbon set: images 1 then 0 take the pane's look, then the swatches.
    s.AfficherModeCouleurBordure = [this](bool serie15) {
        BasculeBordure* bascule = serie15 ? imgBorderColor15 : imgBorderColor;
        // Both images must take the same look, so it is worked out once from the border-colour
        // mode and passed to each Montrer call.
        const bool remplissage = !vb::IsTrue(D::ModeCouleurBordure);
        if (bascule) {
            bascule->Montrer(1, remplissage);
            bascule->Montrer(0, remplissage);
        }
        // The swatches are refreshed even when the toggle of that series has not been made.
        ActuBorderColor();
    };
}

void frm_SVG::DeconnecterServicesFenetre() {
    // Empties the services whose lambdas hold this window's address, since a call through one
    // after the window is gone would use freed memory. Those left connected either find the window
    // through Instance() at each call or go straight to a module, so they do not depend on this
    // object's life.
    ServicesFenetre& s = main_window::Services();
    s.Fenetre = nullptr;
    s.ActiverCommande = nullptr;
    s.ActiverTimerProgression = nullptr;
    s.DemarrerTimerSaveDataImage = nullptr;
    s.DemarrerTimerFiltre = nullptr;
    s.TimerFiltreActif = nullptr;
    s.ActuMaskEditCaption = nullptr;
    s.ActiverSliderConvertTo = nullptr;
    s.AfficherAttributsFenetre = nullptr;
    s.ReglerTransColor = nullptr;
    s.ReglerBordureFenetre = nullptr;
    s.ChangeCommandBars = nullptr;
    s.SetRibbonToGraphic = nullptr;
    s.ExeRecent = nullptr;
    s.ModifierTitrePinceau = nullptr;
    s.ModifierTitreFiltre = nullptr;
    s.ModifierCaptionCommande = nullptr;
    s.CaptionCommande = nullptr;
    s.ArreterTimerZoom = nullptr;
    s.PositionnerAttenuation = nullptr;
    s.ReglerOpaciteRemplissage = nullptr;
    s.BornerSeuilDetourage = nullptr;
    s.ReglerRubanPinceau = nullptr;
    s.ActiverPane = nullptr;
    s.ArreterTimerCaret = nullptr;
    s.ActuRecent = nullptr;
    s.BarreProgression = nullptr;
    s.ShowRectangleSave = nullptr;
    s.RafraichirListeProjets = nullptr;
    s.ResetTransformContourImage = nullptr;
    s.SelectPane = nullptr;
    s.DeplierGroupePinceaux = nullptr;
    s.ModifierTitreDetourer = s.ModifierTitreRemplissageMode = s.ModifierTitreRemplissageType = nullptr;
    s.MasquerCurseursRemplissage = nullptr;
    s.AugmenterZoom = s.DiminuerZoom = s.ResetZoom = nullptr;
    s.TailleCanevas = nullptr;
    s.ModifierAffichage = s.ModifierStyle = s.Modifierbalance = nullptr;
    s.AfficherRegles = nullptr;
    s.ActuEditionMasque = nullptr;
    s.AfficherBarre = nullptr;
    s.AfficherBarreEtat = nullptr;
    s.DemarrerTimerCaret = s.FocusCanevas = s.Fermer = nullptr;
    s.ModifierListIndexCommande = nullptr;
    s.ListIndexCommande = nullptr;
    s.RemplirListeCommande = nullptr;
    s.MarquerListeRubanModifiee = nullptr;
    s.AfficherTexteEtat = nullptr;
    s.AfficherNumeroPage = nullptr;
    s.SelectionnerPoliceCourante = nullptr;
    s.PolicesListees = nullptr;
    s.ActualiserEtatsCommandes = nullptr;
    s.OngletSelectionne = nullptr;
    s.GelerAffichage = nullptr;
    s.FigerCanevas = nullptr;
    s.RecalculerBarres = s.ModifierPaneVisible = s.CacherInfoPanneaux = s.CacherInfoFiltreMasque = nullptr;
    s.ModifierTexteCommande = nullptr;
    s.ReglerInterligne = nullptr;
    s.ActuCouleurs = nullptr;
    s.MettreCurseurAZero = nullptr;
    s.EcrireBoiteCouleur = s.PlacerCurseurCouleur = nullptr;
    s.MesurerCurseurCouleur = nullptr;
    s.AfficherInfoFiltreMask = nullptr;
    s.ActuColorSelectionVisible = nullptr;
    s.AfficherModeCouleurBordure = nullptr;
    s.FermerBordureColor = s.HideBordureColor = s.ShowBordureColor = nullptr;
    // From here on the services are those that ConnecterServices sets with this captured; the rest
    // of that method's services stay in place.
    s.SetPicDrag = s.UnSetPicDrag = s.SetDragSelection = s.ReCalculAllCadres = nullptr;
    s.ReCalculCadres = nullptr;
    s.ResetKeyDown = nullptr;
    s.DessinerBarreClairFonce = nullptr;
    s.TesterMarqueurs = nullptr;
}

// What the view modules ask of the canvas and of this window.
void frm_SVG::ConnecterServices() {
    // Two kinds of service are set here. Those that look the window up with Instance() do nothing
    // when there is none; those that capture this must be reset by DeconnecterServicesFenetre.
    // Keep to one of these patterns when adding another.
    ServicesFenetre& s = main_window::Services();
    s.Redessiner = [](bool capture) { mod_Tracer::Redessiner(capture); };
    s.RedessinerImage = [] { mod_Tracer::RedessinerImage(); };
    s.RedessinerTout = [] { mod_Tracer::RedessinerTout(); };
    s.SetCurImageTexture = [] {
        if (frm_SVG* window = frm_SVG::Instance()) window->SetCurImageTexture();
    };
    s.CreerGradient = [] {
        if (frm_SVG* window = frm_SVG::Instance()) window->CreerGradient();
    };
    s.RedessinerContourObjetVue = [] { mod_Tracer::RedessinerContourObjetVue(); };
    s.RecreerTextureTravail = [] { mod_Mask::RecreerTextureTravail(); };
    s.DessinerMasque = [] { mod_Mask::DessinerMasque(); };
    s.RedessinerMasqueRapide = [] { mod_Mask::RedessinerMasqueRapide(); };
    s.RedessinerMasqueEditionRapide = [] { mod_Mask::RedessinerMasqueEditionRapide(); };
    s.DessinerFusion = [] { mod_Fusion::DessinerFusion(); };
    s.RedessinerFusionRapide = [] { mod_Fusion::RedessinerFusionRapide(); };
    s.RedessinerBezier = [] { mod_Tracer::RedessinerBezier(); };
    s.ConstruireCache = [] { mod_Tracer::ConstruireCacheEdition(); };
    s.CreerRegion = [] { mod_CreerPathRegionBorder::CreerRegion(); };
    s.CreerRegionsCadre = [] { mod_CreerPathRegionBorder::CreerRegionsCadre(); };
    // The current object is read when the service is called, not when it is connected, so the
    // regions are those of the object current at that moment.
    s.CalculerRegionsCaracteres = [] { mod_Texte::CalculerRegionsCaracteres(D::ObjetCourant); };
    s.SetTitreFeuille = [] {
        if (frm_SVG* window = frm_SVG::Instance()) window->SetTitreFeuille();
    };
    s.AppliquerFormatPages = [] { mod_Pages::AppliquerFormatPages(); };
    s.MontrerLineDrag = [](QLineF ligne) {
        if (frm_SVG* window = frm_SVG::Instance()) MontrerLigne(window->LineDrag, ligne);
    };
    s.CacherLineDrag = [] {
        if (frm_SVG* window = frm_SVG::Instance()) window->LineDrag->hide();
    };
    s.ReCalculCadres = [this](int32_t index) {
        // The index is narrowed to 16 bits for the member function, so it must not exceed 32767.
        // Whatever happens to n stays local to this call.
        int16_t n = int16_t(index);
        ReCalculCadres(n);
    };
    s.ResetKeyDown = [this] { ResetKeyDown(); };
    s.SetPicDrag = [this] { SetPicDrag(); };
    s.UnSetPicDrag = [this] { UnSetPicDrag(); };
    s.SetDragSelection = [this] { SetDragSelection(); };
    s.ReCalculAllCadres = [this] { ReCalculAllCadres(); };
    s.DessinerBarreClairFonce = [this] {
        // The module draws into D::SurfaceMarge only; the call after it is what brings that
        // surface to the label.
        mod_ClairFonce::DessinerBarreClairFonce();
        AfficherBarreMarge();
    };
    s.TesterMarqueurs = [this](int x, int y) {
        // A test of the markers may or may not alter the bar. AfficherBarreMarge compares the
        // pictures, so an unaltered bar costs no repaint.
        mod_ClairFonce::TesterMarqueurs(x, y);
        AfficherBarreMarge();
    };
    s.CacherMarqueursAimant = [] {
        if (frm_SVG* window = frm_SVG::Instance()) {
            window->ShapeHitX->hide();
            window->ShapeHitY->hide();
        }
    };
}

// The margin bar's surface into picMarge. The label repaints on a new picture
// and its paint draws the bar again: an unchanged bar is not handed back.
void frm_SVG::AfficherBarreMarge() {
    // This test ends the cycle of paint and redraw: a changed bar is shown once, the repaint draws
    // the same pixels again, and the comparison then returns here. It also covers a label not yet
    // made and a surface not yet drawn.
    if (!picMarge || D::SurfaceMarge.Bitmap.isNull() || D::SurfaceMarge.Bitmap == barreMargeAffichee_) return;
    // copy() makes a separate image, so later drawing into the surface cannot alter the one kept
    // for comparison, and a real change is noticed next time.
    barreMargeAffichee_ = D::SurfaceMarge.Bitmap.copy();
    picMarge->setPixmap(QPixmap::fromImage(barreMargeAffichee_));
}

// The back buffer goes with the window, before the application ends.
void frm_SVG::LibererCanevas() { mod_Tracer::RedimensionnerCanvas(QSize()); }

// ---------------------------------------------------------------------------
// Page format, client layout, display copies
// ---------------------------------------------------------------------------

void frm_SVG::ChangerFormatPage() { mod_Format::ChangerFormatPage(); }

// Places the rulers and canvas in the client area. The arithmetic is in CalculerDisposition; this
// method only applies its result, and does nothing before CreerVue has made Client.
void frm_SVG::CommandBars_Resize() {
    if (!Client) return;
    const QRect c = Client->rect();
    // The right and bottom edges are computed as left + width and top + height, because
    // QRect::right() and bottom() give one less. A client 800 wide starting at 0 passes 800, where
    // right() would give 799.
    const mod_Format::DispositionClient d = mod_Format::CalculerDisposition(
        c.left(), c.top(), c.left() + c.width(), c.top() + c.height(), RulerV->width(), RulerH->height(), ChangementBarres);
    // The calculation receives ChangementBarres and can decline; the present layout then stays as
    // it is.
    if (!d.Appliquer) return;
    if (d.CanevasSeul) {
        // In this case the canvas is reduced to nothing and the rulers are left untouched.
        picDraw->setGeometry(0, 0, 0, 0);
        return;
    }
    RulerH->setVisible(d.AvecRegles);
    RulerV->setVisible(d.AvecRegles);
    if (d.AvecRegles) {
        // The old sizes are taken before setGeometry, since they could not be recovered after it.
        // A ruler that only moves keeps its ticks and is not redrawn.
        const QSize tailleH = RulerH->size(), tailleV = RulerV->size();
        RulerH->setGeometry(d.RulerH);
        RulerV->setGeometry(d.RulerV);
        // A ruler given a new size starts blank (the first layout comes after
        // the start-up's drawing): its ticks are drawn again at once.
        if (RulerH->size() != tailleH || RulerV->size() != tailleV) DrawRuler();
    }
    picDraw->setGeometry(d.picDraw);
}

// Prepares the display copy of each image object again, then redraws the canvas once at the end
// instead of once per image. D::Occupe stays set for the whole run.
void frm_SVG::ModifierAffichage() {
    D::Occupe = vb::True;
    // The current object is set aside and put back before the redraw, so whichever object the
    // preparation leaves current, the user's selection is what gets drawn.
    D::ObjetCourantSauve = D::ObjetCourant;
    if (D::CurseurAttente) setCursor(*D::CurseurAttente);
    // The loop starts at 1, so entry 0 is never prepared as an image. With an empty or one-entry
    // list it does not run, and only the redraw takes place.
    for (size_t i = 1; i < D::Objets.size(); ++i)
        if (D::Objets[i].TypeObjet == object_kinds::GenreImage) mod_Format::PreparerAffichageImage(int32_t(i));
    D::ObjetCourant = D::ObjetCourantSauve;
    mod_Tracer::Redessiner(false);
    unsetCursor();
    D::Occupe = vb::False;
}

// ---------------------------------------------------------------------------
// Zoom, wheel, scroll bars, rulers
// ---------------------------------------------------------------------------

void frm_SVG::AugmenterZoom() { zoom::AugmenterZoom(Vue); }
void frm_SVG::DiminuerZoom() { zoom::DiminuerZoom(Vue); }
void frm_SVG::ResetZoom() { zoom::ResetZoom(Vue); }
void frm_SVG::TimerZoom_Timer() { zoom::TimerZoom_Timer(Vue); }

void frm_SVG::WheelCtl1_MouseWheel(int32_t delta, Qt::KeyboardModifiers modifiers) {
    zoom::WheelCtl1_MouseWheel(Vue, delta, modifiers);
}

// May be called during start-up, before CreerBarresDefilement: without bars there is nothing to
// set.
void frm_SVG::SetScroll() {
    if (mScroll) scrolling::SetScroll(*mScroll);
}

// Both rulers are dereferenced without a test, so CreerVue must have run first.
void frm_SVG::DrawRuler() { rulers::DrawRuler(*RulerH, *RulerV); }
float frm_SVG::SetRulerUnitW(float unite) { return rulers::SetRulerUnitW(unite); }
float frm_SVG::SetRulerUnitH(float unite) { return rulers::SetRulerUnitH(unite); }
void frm_SVG::TracerPositionRegle() { rulers::TracerPositionRegle(*RulerH, *RulerV); }

// Only the position across the ruler's thickness matters here: x against the width for this
// upright ruler, y against the height for RulerH. The canvas's extent along the ruler goes with
// it.
void frm_SVG::RulerV_MouseDown(QMouseEvent* e) {
    rulers::RulerV_MouseDown(e->position().x(), RulerV->width(), picDraw->height());
}
void frm_SVG::RulerV_MouseMove(QMouseEvent* e) { rulers::RulerV_MouseMove(*RulerV, e->position().x(), picDraw->height()); }
// During a drag the ruler keeps the mouse, so the event's own position is relative to the ruler.
// The cursor's screen position is mapped to the canvas instead, giving the release point in canvas
// pixels.
void frm_SVG::RulerV_MouseUp(QMouseEvent*) { rulers::RulerV_MouseUp(picDraw->mapFromGlobal(QCursor::pos())); }

void frm_SVG::RulerH_MouseDown(QMouseEvent* e) {
    rulers::RulerH_MouseDown(e->position().y(), RulerH->height(), picDraw->width());
}
void frm_SVG::RulerH_MouseMove(QMouseEvent* e) { rulers::RulerH_MouseMove(*RulerH, e->position().y(), picDraw->width()); }
// As for RulerV, the release point is taken from the cursor and expressed in canvas pixels, since
// the event is relative to the ruler.
void frm_SVG::RulerH_MouseUp(QMouseEvent*) { rulers::RulerH_MouseUp(picDraw->mapFromGlobal(QCursor::pos())); }

// ---------------------------------------------------------------------------
// Light/dark range bar
// ---------------------------------------------------------------------------

namespace {
// Gathers what the range bar module needs for one event. It is built afresh in each handler, so
// the width and the MTC pointer are those of the moment; it owns nothing and must not be kept
// after the call. picMarge must exist.
range_bar::ContexteBarre Barre(frm_SVG& w) {
    range_bar::ContexteBarre b;
    b.TimerFiltre = &w.TimerFiltre;
    b.MTC = w.MTC.get();
    b.picDraw = w.picDraw;
    b.Largeur = float(w.picMarge->width());
    return b;
}
} // namespace

void frm_SVG::picMarge_MouseDown(QMouseEvent* e) {
    auto b = Barre(*this);
    range_bar::picMarge_MouseDown(b, float(e->position().x()));
}
void frm_SVG::picMarge_MouseMove(QMouseEvent* e) {
    auto b = Barre(*this);
    range_bar::picMarge_MouseMove(b, float(e->position().x()), float(e->position().y()));
}
void frm_SVG::picMarge_MouseUp(QMouseEvent*) {
    auto b = Barre(*this);
    range_bar::picMarge_MouseUp(b);
}
void frm_SVG::picMarge_Paint() { range_bar::picMarge_Paint(); }
void frm_SVG::picMarge_DblClick() {
    auto b = Barre(*this);
    range_bar::picMarge_DblClick(b);
}

// ---------------------------------------------------------------------------
// Canvas input
// ---------------------------------------------------------------------------

void frm_SVG::picDraw_MouseDown(QMouseEvent* e) {
    // Set before the event is passed on, so the handler already finds the canvas marked as active.
    D::CanevasActif = vb::True;
    // DepuisSouris turns the Qt event into plain button, shift and position values. The real work
    // is in the overload that takes those four values, which can thus be called without an event.
    const pointer_input::ArgumentsSouris a = pointer_input::DepuisSouris(*e);
    picDraw_MouseDown(a.Button, a.Shift, a.X, a.Y);
}

void frm_SVG::picDraw_MouseMove(QMouseEvent* e) {
    const pointer_input::ArgumentsSouris a = pointer_input::DepuisSouris(*e);
    picDraw_MouseMove(a.Button, a.Shift, a.X, a.Y);
}

// The constraint step of a move: SourisX, SourisY and the snapping markers.
void frm_SVG::ContraindrePointeur(int16_t Shift, float X, float Y) {
    mod_Repere::MarqueursAimantation marqueurs;
    // A false result leaves both marker frames as they were, shown or hidden. On true each is
    // updated separately, so one can appear while the other disappears.
    if (pointer_constraints::ContraindrePointeur(Shift, X, Y, marqueurs, picDraw->width(), picDraw->height())) {
        AppliquerMarqueur(ShapeHitX, marqueurs.ShapeHitX);
        AppliquerMarqueur(ShapeHitY, marqueurs.ShapeHitY);
    }
}

void frm_SVG::picDraw_MouseUp(QMouseEvent* e) {
    const pointer_input::ArgumentsSouris a = pointer_input::DepuisSouris(*e);
    // A click selects, a drag draws or moves: the commands follow, as the
    // bars come up to date after every button release.
    picDraw_MouseUp(a.Button, a.Shift, a.X, a.Y);
}
void frm_SVG::picDraw_DblClick(QMouseEvent*) { picDraw_DblClick(); }

// ---------------------------------------------------------------------------
// Floating preview box
// ---------------------------------------------------------------------------

void frm_SVG::picPreview_MouseDown(QMouseEvent* e) { rulers::SaisirApercu(e->position().x(), e->position().y()); }

void frm_SVG::picPreview_MouseMove(QMouseEvent* e) {
    // Moves with no button held are ignored; the box follows the pointer only during a drag begun
    // by picPreview_MouseDown, which records where it was seized.
    if (e->buttons() == Qt::NoButton) return;
    // The event's position is relative to the box, which itself moves, so the box's present
    // position is passed along with it to work out the next one.
    picPreview->move(rulers::DeplacerApercu(picPreview->pos(), e->position().x(), e->position().y()));
}

void frm_SVG::picPreview_DblClick() { picPreview->hide(); }

// ---------------------------------------------------------------------------
// Events of the controls that have no signals of their own
// ---------------------------------------------------------------------------

bool frm_SVG::eventFilter(QObject* watched, QEvent* event) {
    // Receives the events of watched objects before they do. Returning true stops an event there,
    // while false lets the object handle it as usual, so most branches call a handler and still
    // return false. The order of the tests counts: the first branch that recognises the object
    // ends the search.
    const QEvent::Type type = event->type();
    // An event handled here still goes on to its widget, whereas one taken by EvenementCouleurs on
    // the next line does not.
    if (EvenementConteneur(watched, event)) return false;
    if (EvenementCouleurs(watched, event)) return true;
    if (watched == Client) {
        if (type == QEvent::Resize) {
            // A resize that comes while the bars are changing is noted as pending. The layout is
            // still asked for, but the same flag goes into the calculation, which can decline to
            // apply it.
            if (ChangementBarres) DispositionEnAttente = true;
            CommandBars_Resize();
        }
        return false;
    }
    // May be null while the combo has not been made, so the tests below check it before comparing
    // and before calling view().
    QFontComboBox* fontCombo = FontCombo.Made();
    if (fontCombo && watched == fontCombo) {
        if (type == QEvent::FocusIn) FontCombo_GotFocus();
        else if (type == QEvent::FocusOut) FontCombo_LostFocus();
        return false;
    }
    // The drop-down list is watched through its view: its showing and hiding stand for the opening
    // and closing of the list.
    if (fontCombo && watched == fontCombo->view()) {
        if (type == QEvent::Show) FontCombo_DropDown();
        else if (type == QEvent::Hide) FontCombo_CloseUp();
        return false;
    }
    // Focus changes are noted and passed on. For keys, the result of ToucheCanevas decides whether
    // the canvas still receives the event.
    if (watched == picDraw) {
        if (type == QEvent::FocusIn) picDraw_GotFocus();
        else if (type == QEvent::FocusOut) picDraw_LostFocus();
        else if (type == QEvent::KeyPress || type == QEvent::KeyRelease) return ToucheCanevas(event);
        return false;
    }
    const bool regleV = watched == RulerV, regleH = watched == RulerH, marge = watched == picMarge;
    // Objects that none of the branches knows go to the base class, so its own filtering still
    // applies.
    if (!regleV && !regleH && !marge) return QMainWindow::eventFilter(watched, event);
    const bool evenementSouris = type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                                 type == QEvent::MouseButtonRelease;
    // The cast is valid only for the three types tested above; for others the pointer is null. A
    // new case that needs the mouse position must first be added to that test.
    auto* souris = evenementSouris ? static_cast<QMouseEvent*>(event) : nullptr;
    switch (type) {
    case QEvent::MouseButtonPress:
        if (regleV) RulerV_MouseDown(souris);
        else if (regleH) RulerH_MouseDown(souris);
        else picMarge_MouseDown(souris);
        break;
    case QEvent::MouseMove:
        if (regleV) RulerV_MouseMove(souris);
        else if (regleH) RulerH_MouseMove(souris);
        else picMarge_MouseMove(souris);
        break;
    case QEvent::MouseButtonRelease:
        if (regleV) RulerV_MouseUp(souris);
        else if (regleH) RulerH_MouseUp(souris);
        else picMarge_MouseUp(souris);
        break;
    case QEvent::MouseButtonDblClick:
        // Qt sends this type in place of the second press, so a double click does not call
        // picMarge_MouseDown a second time, though its last release still reaches
        // picMarge_MouseUp. The rulers ignore double clicks.
        if (marge) picMarge_DblClick();
        break;
    case QEvent::Paint:
        // The filter runs before the label paints itself. As the event is then let through, the
        // label goes on to draw its picture in the usual way.
        if (marge) picMarge_Paint();
        break;
    default:
        break;
    }
    return false;
}
