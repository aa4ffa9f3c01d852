/*
 * Runs the side panel that lists the layers: a tool bar on top, and below it a container with the
 * list's picture, a scroll bar and a hidden field for renaming. The list is drawn by mod_Vignette;
 * the panel keeps a copy of the picture handed to Presenter and paints it. Input on the picture
 * arrives through eventFilter, which turns Qt events into the numeric codes the handlers take,
 * while tool bar and menu share CommandBars_Execute. Scrolling works through the shared
 * D::DecalageCalques: the handlers set it, then ask for a new drawing.
 */
#include "ui/frm_Vignette.h"

#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/vb_numbers.h"
#include "ui/cScrollBars.h"
#include "ui/frm_SVG.h"
#include "ui/mod_Vignette.h"
#include "ui/pane_look.h"

#include "canvas/input/pointer_input.h"
#include "canvas/mod_Tracer.h"
#include "core/main_window.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_CouperCopierColler_PressePapier.h"
#include "document/mod_UndoRedo.h"
#include "document/state_transformation.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QScrollBar>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <utility>

namespace D = mod_Declaration;

namespace {

// Set by the constructor and read through Instance(), which gives null while no panel exists.
QPointer<frm_Vignette> g_instance;

constexpr int ToucheEntree = 13;
// The arrow keys' codes, left to down.
constexpr int ToucheGauche = 37, ToucheBas = 40;
// The delete button's left edge in the button strip.
constexpr int kGaucheSupprimer = 104;
// Ctrl alone, in the Shift argument of the key handlers.
constexpr int kCtrl = 2;

// The tool bar's buttons: command id and caption number.
// The shape library button's caption is our own (the language files leave 2043 blank).
constexpr std::pair<int32_t, int32_t> kBoutonsBarre[] = {
    {100, 463}, {101, 464}, {102, 434}, {103, 465}, {200, captions_propres::BibliothequeFormes}};
// The right-click menu: command id and the main-window command whose menu caption it shows.
constexpr std::pair<int32_t, int32_t> kEntreesMenu[] = {{23100, 1103}, {23101, 1104}, {23102, 1105},
                                                        {23103, 1107}, {23104, 1106}, {23105, 1110}};

// Buttons and modifiers as the handlers take them: 1 left, 2 right; 1 Shift, 2 Ctrl, 4 Alt.
int BoutonVb(Qt::MouseButtons b) { return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0); }
// The values add up: Ctrl with Shift gives 3, so a test for Ctrl alone compares with 2 instead of
// testing one bit.
int ShiftVb(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// Read afresh at each call, since the tool mode can change while the panel is open.
bool ModePeinture() { return D::ModeOutil == tool_modes::OutilRetouche; }

// The list's picture box: it shows the last picture presented.
class BoiteImage : public QWidget {
public:
    BoiteImage(frm_Vignette& panneau, QWidget* parent) : QWidget(parent), panneau_(panneau) {
        setObjectName(QStringLiteral("picLayer"));
        setAutoFillBackground(false);
        // A click must give the box the keyboard focus, or the panel's event filter would see no
        // key events for it.
        setFocusPolicy(Qt::ClickFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        // The kept picture can be smaller than the box, so the white fill covers what it leaves
        // bare.
        p.fillRect(event->rect(), Qt::white);
        p.drawImage(QPoint(0, 0), panneau_.ImagePresentee());
    }
    // Presenter cut the kept picture to the box's former size, so a larger box needs the list
    // drawn again.
    void resizeEvent(QResizeEvent*) override { mod_Vignette::DessinerCalques(0, 0, false, false); }

private:
    frm_Vignette& panneau_;
};

} // namespace

frm_Vignette* frm_Vignette::Instance() { return g_instance.data(); }

frm_Vignette::frm_Vignette(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frm_Vignette"));
    // Set before Form_Load, so that code called back during the load already finds the panel
    // through Instance().
    g_instance = this;
    Form_Load();
}

frm_Vignette::~frm_Vignette() {
    Form_Unload();
    // Cleared only if it still points here, so that destroying an older panel does not drop a
    // newer one that took its place.
    if (g_instance.data() == this) g_instance.clear();
}

// The order of creation matters: the container comes before the picture, strip and bars placed in
// it, and the pane is laid out last, because its callback uses cnrLayer.
void frm_Vignette::Form_Load() {
    CommandBars = new QToolBar(QStringLiteral("Standard"), this);
    CommandBars->setObjectName(QStringLiteral("Standard"));
    CommandBars->addWidget(new QLabel(QStringLiteral(" "), CommandBars));
    for (const auto& [id, caption] : kBoutonsBarre) {
        // The library button takes its text from captions_propres and the others from the caption
        // numbers of mod_Caption.
        QAction* action = CommandBars->addAction(caption == captions_propres::BibliothequeFormes
                                                     ? captions_propres::Texte(caption)
                                                     : mod_Caption::CaptionOuVide(caption));
        action->setToolTip(action->text());
        action->setObjectName(QStringLiteral("cmd%1").arg(id));
        // CommandBars_Update reads the command id back from this data to tell the buttons apart.
        action->setData(id);
        // id = id makes a copy for the lambda, which outlives the loop's binding.
        QObject::connect(action, &QAction::triggered, this, [this, id = id] { CommandBars_Execute(id); });
    }

    cnrLayer = new QWidget(this);
    cnrLayer->setObjectName(QStringLiteral("cnrLayer"));
    cnrLayer->setAutoFillBackground(true);
    QPalette fond = cnrLayer->palette();
    fond.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    cnrLayer->setPalette(fond);

    picLayer = new BoiteImage(*this, cnrLayer);
    picLayer->installEventFilter(this);

    // As a child of picLayer the field is placed in the list's own coordinates and lies over the
    // painted rows.
    txtTitre = new QLineEdit(picLayer);
    txtTitre->setObjectName(QStringLiteral("txtTitre"));
    txtTitre->resize(360, 19);
    txtTitre->hide();
    txtTitre->installEventFilter(this);

    CreerBandeBoutons();

    Timer1 = new QTimer(this);
    Timer1->setInterval(10);
    QObject::connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    // The container's own bars, so that the wheel over the list scrolls it.
    barres_ = std::make_unique<cScrollBars>();
    barres_->Create(cnrLayer);
    barres_->SetOrientation(1);
    barres_->Change = [this](int) { vScroll_Change(); };
    barres_->Scroll = [this](int) { vScroll_Scroll(); };
    vScroll = barres_->Barre(cScrollBars::Vertical);
    vScroll->setObjectName(QStringLiteral("vScroll"));
    vScroll->setRange(0, 0);
    vScroll->hide();
    cnrLayer->installEventFilter(this);

    pane_look::DisposerVolet(*this, *CommandBars, [this](int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
        CommandBars_ResizeClient(Left, Top, Right, Bottom);
    });
    pane_look::SuivreStyleFenetre(*this);
    CommandBars_Update();
}

// Builds the strip of small buttons, all hidden at first. They are 24 wide and 26 apart, so the
// left edges run 0, 26, 52 up to 182, and the last one ends at 206 within the strip's 249.
void frm_Vignette::CreerBandeBoutons() {
    cnrCmdLayer = new QWidget(cnrLayer);
    cnrCmdLayer->setObjectName(QStringLiteral("cnrCmdLayer"));
    cnrCmdLayer->setGeometry(0, 0, 249, 76);
    cnrCmdLayer->setAutoFillBackground(true);
    cnrCmdLayer->setPalette(cnrLayer->palette());
    auto bouton = [this](const char* nom, int gauche) {
        auto* b = new QToolButton(cnrCmdLayer);
        b->setObjectName(QString::fromLatin1(nom));
        b->setGeometry(gauche, 0, 24, 24);
        b->hide();
        return b;
    };
    cmdOeil = bouton("cmdOeil", 0);
    cmdCadenas = bouton("cmdCadenas", 26);
    cmdNouveauGroup = bouton("cmdNouveauGroup", 52);
    cmdSupprimerGroup = bouton("cmdSupprimerGroup", 78);
    cmdSupprimer = bouton("cmdSupprimer", kGaucheSupprimer);
    cmdRecherche = bouton("cmdRecherche", 130);
    cmdRecherche->setToolTip(QStringLiteral("Rechercher"));
    auto* lecture = bouton("cmdPlay", 156);
    QObject::connect(lecture, &QToolButton::clicked, this, [] { cmdPlay_Click(); });
    cmdPlay = lecture;
    cmdPlayFast = bouton("cmdPlayFast", 182);
    cnrCmdLayer->hide();
}

void frm_Vignette::Form_Unload() {
    // Also called from the destructor; the test covers a load that did not get as far as making
    // the timer.
    if (Timer1) Timer1->stop();
}

void frm_Vignette::Form_Resize() {}

void frm_Vignette::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

// A new size for cnrLayer comes back through eventFilter to cnrLayer_Resize, which places the list
// and its bar.
void frm_Vignette::CommandBars_ResizeClient(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
    pane_look::PlacerConteneur(*cnrLayer, Left, Top, Right, Bottom);
}

// Sets the buttons for the current mode. In retouch mode only the library button (200) shows;
// elsewhere it is hidden and the other four show. Glyph and transformation modes grey those four,
// while page editing greys only 100 and 101. The modes are read only when this is called, so it
// must run again after they change.
void frm_Vignette::CommandBars_Update() {
    const bool peinture = ModePeinture();
    const bool glypheOuEnveloppe =
        D::ModeOutil == tool_modes::OutilGlyphe || D::ModeOutil == tool_modes::OutilTransformation;
    for (QAction* action : CommandBars->actions()) {
        // The blank label's action carries no data, so its id reads as 0 and no branch touches it.
        const int id = action->data().toInt();
        if (id == 100 || id == 101) {
            action->setVisible(!peinture);
            action->setEnabled(D::PaginationEnEdition == vb::False && !glypheOuEnveloppe);
        } else if (id == 102 || id == 103) {
            action->setVisible(!peinture);
            action->setEnabled(!glypheOuEnveloppe);
        } else if (id == 200) {
            action->setVisible(peinture);
        }
    }
}

int frm_Vignette::HauteurConteneur() const { return cnrLayer ? cnrLayer->height() : 0; }

void frm_Vignette::SetScrollLayer(int32_t HauteurVignette) {
    // The bar is given the height that does not fit: a list of 500 in a container of 300 passes
    // 200. When RegleDefilement returns false the offset goes back to 0, so that the list is not
    // left drawn shifted.
    if (!pane_look::RegleDefilement(*vScroll, HauteurVignette - HauteurConteneur())) D::DecalageCalques = 0;
    cnrLayer_Resize();
}

// Takes a deep copy, so the caller may draw on surface again afterwards. A box of 200 x 300 and a
// surface of 250 x 280 keep 200 x 280. With no box or an empty surface the kept picture becomes
// null. The painting itself comes later, from update().
void frm_Vignette::Presenter(const QImage& surface) {
    // Only the part the box can show is copied.
    const QSize taille = picLayer ? picLayer->size().boundedTo(surface.size()) : QSize();
    image_ = taille.isEmpty() ? QImage() : surface.copy(QRect(QPoint(0, 0), taille));
    if (picLayer) picLayer->update();
}

void frm_Vignette::cnrLayer_Resize() {
    if (cnrLayer && picLayer && vScroll) pane_look::PlacerListe(*cnrLayer, *picLayer, *vScroll);
}

// Carries out a command from the tool bar or the right-click menu; an unknown id does nothing.
// Commands 100 to 105 test the retouch mode themselves, so they are refused there even when called
// directly.
void frm_Vignette::CommandBars_Execute(int32_t id) {
    const bool peinture = ModePeinture();
    // Null unless the index is from 1 to size - 1: with three entries only 1 and 2 pass. The
    // pointer leads into D::Objets, so it must not be used after a call that may add or remove
    // objects.
    ObjetDessin* courant = D::ObjetCourant >= 1 && size_t(D::ObjetCourant) < D::Objets.size()
                               ? &D::Objets[size_t(D::ObjetCourant)]
                               : nullptr;
    switch (id) {
    case 100:
        if (!peinture) mod_Vignette::NouveauCalque();
        break;
    case 101:
        if (!peinture) mod_Vignette::SupprimerCalqueVide(true);
        break;
    case 102:
        if (!peinture) mod_CouperCopierColler::AfficherRechercher();
        break;
    case 103:
        if (!peinture) mod_CouperCopierColler::SupprimerSelection(false);
        break;
    case 104:
        if (!peinture && courant) {
            // Any value other than 0 counts as visible, so it turns to vb::False; 0 turns to
            // vb::True.
            courant->Visible = courant->Visible != 0 ? vb::False : vb::True;
            main_window::Redessiner(false);
            mod_Vignette::DessinerCalques(0, 0, false, false);
        }
        break;
    case 105:
        if (!peinture && courant) {
            courant->Verrouille = courant->Verrouille != 0 ? vb::False : vb::True;
            mod_Vignette::DessinerCalques(0, 0, false, false);
        }
        break;
    case 106: Courbe2DataMouse(); break;
    // The shape library's pane: the shape library window shows its shapes page.
    case 200: main_window::SelectPane(6); break;
    case 23100:
        mod_CouperCopierColler::Couper(false);
        main_window::Redessiner(false);
        break;
    case 23101: mod_CouperCopierColler::Copier(true, false); break;
    case 23102: mod_CouperCopierColler::Coller(); break;
    case 23103: mod_CouperCopierColler::SupprimerSelection(false); break;
    case 23104: mod_CouperCopierColler::SelectionnerTout(); break;
    case 23105: mod_Vignette::RenommerCalque(); break;
    case 23106: mod_Vignette::VerrouillerCalques(); break;
    case 23107: mod_Vignette::DeverrouillerCalques(); break;
    default: break;
    }
}

// Key presses on the list go to the main window's canvas handler, so a key acts the same with the
// focus here.
void frm_Vignette::picLayer_KeyDown(QKeyEvent* event) {
    if (frm_SVG* fenetre = frm_SVG::Instance()) fenetre->picDraw_KeyDown(event);
}

// Handles the list's shortcuts when the key is released. An open mask filter or the glyph mode
// blocks them all, and in retouch mode only the arrows count: releasing one refreshes the trace
// and clears D::Occupe.
void frm_Vignette::picLayer_KeyUp(int KeyCode, int Shift) {
    if (D::FiltreMasqueOuvert != vb::False || D::ModeOutil == tool_modes::OutilGlyphe) return;
    if (ModePeinture()) {
        if (KeyCode >= ToucheGauche && KeyCode <= ToucheBas) {
            ActualiserTracePeinture();
            D::Occupe = false;
        }
        return;
    }
    // Ctrl must be the only modifier: Ctrl+Shift+X arrives as 3 and is ignored.
    if (Shift != kCtrl) return;
    switch (KeyCode) {
    case 'X':
        mod_CouperCopierColler::Couper(false);
        main_window::Redessiner(false);
        // The state is saved after the change, here and for the paste; copy, select all and search
        // save none.
        mod_UndoRedo::SauverEtat(true);
        break;
    case 'C': mod_CouperCopierColler::Copier(true, false); break;
    case 'V':
        mod_CouperCopierColler::Coller();
        mod_UndoRedo::SauverEtat(true);
        break;
    case 'A': mod_CouperCopierColler::SelectionnerTout(); break;
    case 'F': mod_CouperCopierColler::AfficherRechercher(); break;
    default: break;
    }
}

// On Enter the typed text, even an empty one, becomes the name of the object current at that
// moment. The field is hidden before the list is rebuilt and drawn with the new name.
void frm_Vignette::txtTitre_KeyUp(int KeyCode) {
    if (KeyCode != ToucheEntree) return;
    if (D::ObjetCourant >= 1 && size_t(D::ObjetCourant) < D::Objets.size())
        D::Objets[size_t(D::ObjetCourant)].Nom = txtTitre->text();
    txtTitre->hide();
    mod_Vignette::ActualiserListeCalques();
    mod_Vignette::DessinerCalques(0, 0, false, false);
}

void frm_Vignette::vScroll_Change() { vScroll_Scroll(); }

void frm_Vignette::vScroll_Scroll() {
    // The rows are painted, not widgets, so the field would stay in place while its row moved away
    // from under it.
    txtTitre->hide();
    // The offset is the bar's value negated: at 120 the rows are drawn from -120. A hidden bar
    // means the whole list fits, hence 0.
    D::DecalageCalques = vScroll->isHidden() ? 0 : -vScroll->value();
    mod_Vignette::DessinerCalques(0, 0, false, false);
}

// Starts the glide that brings the highlighted row into view; Timer1_Timer does the moving and
// stops the timer.
void frm_Vignette::SetPosVignetteSelected() {
    Timer1->setInterval(1);
    Timer1->start();
}

void frm_Vignette::Timer1_Timer() {
    if (vScroll->isHidden()) {
        Timer1->stop();
        return;
    }
    // The target is read at each tick, so the glide follows a highlight that changes on the way.
    const int32_t cible = D::HautLigneSurlignee;
    // Kept within the bar: a row below the bar's end would otherwise keep the
    // timer ticking for ever, the bar clamping every step back.
    int32_t valeur = std::clamp(int32_t(std::lround((vScroll->value() + 3.0 * cible) / 4.0)), vScroll->minimum(),
                                vScroll->maximum());
    // Coming near the bar's end also stops the timer. With a maximum of 200 and a target of 400,
    // the first step is held at 200, the value becomes 400 and setValue brings it back to 200.
    if (std::abs(cible - valeur) < 20 || std::abs(vScroll->maximum() - valeur) < 20) {
        valeur = cible;
        Timer1->stop();
    }
    vScroll->setValue(valeur);
}

QMenu* frm_Vignette::AfficherMenuLayer(bool montrer) {
    // Deleted before the modes are tested, so a call that a mode refuses also removes the earlier
    // menu.
    delete menuLayer_.data();
    if (D::ModeOutil == tool_modes::OutilGlyphe || D::ModeOutil == tool_modes::OutilTransformation) return nullptr;
    // In picture mode the menu stays empty and is not shown.
    if (ModePeinture()) return nullptr;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("Popup"));
    // The menu deletes itself when it closes, so a caller must not keep the returned pointer
    // beyond that.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const frm_SVG* fenetre = frm_SVG::Instance();
    for (const auto& [id, commande] : kEntreesMenu) {
        // Without a main window the entries are still made, with empty captions.
        QAction* action = menu->addAction(fenetre ? fenetre->GetMenuCaption(commande) : QString());
        action->setData(id);
        QObject::connect(action, &QAction::triggered, this, [this, id = id] { CommandBars_Execute(id); });
    }
    menuLayer_ = menu;
    // popup returns at once, so the menu is still open when the caller gets it; with montrer false
    // it is built but not shown.
    if (montrer) menu->popup(QCursor::pos());
    return menu;
}

// Sends the children's events to the handlers. Keys and mouse on the list return true and go no
// further, while the container's resize and the title's keys continue to their own widget.
bool frm_Vignette::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cnrLayer && event->type() == QEvent::Resize) {
        cnrLayer_Resize();
    } else if (watched == picLayer && event->type() == QEvent::KeyPress) {
        picLayer_KeyDown(static_cast<QKeyEvent*>(event));
        return true;
    } else if (watched == picLayer && event->type() == QEvent::KeyRelease) {
        auto* e = static_cast<QKeyEvent*>(event);
        picLayer_KeyUp(pointer_input::CodeTouche(e->key(), e->modifiers()), ShiftVb(e->modifiers()));
        return true;
    } else if (watched == picLayer && (event->type() == QEvent::MouseButtonPress ||
                                       event->type() == QEvent::MouseMove ||
                                       event->type() == QEvent::MouseButtonRelease)) {
        auto* e = static_cast<QMouseEvent*>(event);
        const float x = float(e->position().x()), y = float(e->position().y());
        const int shift = ShiftVb(e->modifiers());
        // Press and release pass the one button that changed, while a move passes all those held:
        // left and right together give 3.
        if (event->type() == QEvent::MouseButtonPress) picLayer_MouseDown(BoutonVb(e->button()), shift, x, y);
        else if (event->type() == QEvent::MouseMove) picLayer_MouseMove(BoutonVb(e->buttons()), shift, x, y);
        else picLayer_MouseUp(BoutonVb(e->button()), shift, x, y);
        return true;
    } else if (watched == txtTitre && event->type() == QEvent::KeyRelease) {
        const int touche = static_cast<QKeyEvent*>(event)->key();
        // The main Enter key and the keypad's have different Qt codes; both become 13 for the
        // handler.
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) txtTitre_KeyUp(ToucheEntree);
    }
    return QWidget::eventFilter(watched, event);
}
