/*
 * Shows a grid of characters as one drawn image, works out which one lies under the pointer and
 * sends it to the text or to the glyph maker. AfficherEnfant makes the window and runs Form_Load,
 * which fills the font list; choosing a font there redraws the grid through TracerCar. The event
 * filter on picCarSpe passes moves to the preview and releases to the insertion, both by way of
 * CodeAuPoint and CaractereDuCode. TracerCar and CodeAuPoint must agree on the cell size and the
 * margin, or a click yields another character than the one seen.
 */
#include "ui/frm_CarSpe.h"

#include "canvas/input/canvas_keys.h"
#include "canvas/input/pointer_input.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "platform/ansi_codec.h"
#include "platform/vb_numbers.h"
#include "text/mod_Glyph.h"
#include "text/mod_Texte.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

namespace D = mod_Declaration;

// Set by AfficherEnfant and cleared before Form_Unload runs, so that one window is not unloaded
// twice.
frm_CarSpe* g_instance = nullptr;

constexpr int Colonnes = 28, Rangees = 8, PremierCode = 32, Marge = 10;
const QColor Fond(0xC0, 0xC0, 0xC0);

// Pixels of a length in twips on this screen.
int Pixels(int twips) { return int(float(twips) / (15.0F * D::EchelleEcran)); }

QRect Place(int gauche, int haut, int largeur, int hauteur) {
    return QRect(Pixels(gauche), Pixels(haut), Pixels(largeur), Pixels(hauteur));
}

// The number of boundaries pas x k + Marge (k = 0 .. n) at most v, minus one.
int Case(float v, int pas, int n) {
    // The loop includes i = n, the far edge of the last cell, so a result of n means past the
    // grid. With pas 24 and the margin of 10, the boundaries are 10, 34, 58: v = 57 gives 1, v =
    // 58 gives 2 and v = 9 gives -1.
    int k = -1;
    for (int i = 0; i <= n; ++i)
        if (float(i * pas + Marge) <= v) k = i;
    return k;
}

// Index 0 is refused, as is one past the end. The remainder drops the all-pages offset, so a text
// carrying that offset counts as text too.
bool EstTexte(int32_t n) {
    return n >= 1 && size_t(n) < D::Objets.size() &&
           D::Objets[size_t(n)].TypeObjet % object_kinds::DecalageToutesPages == object_kinds::GenreTexte;
}

} // namespace

frm_CarSpe* frm_CarSpe::Instance() { return g_instance; }

frm_CarSpe::frm_CarSpe(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frm_CarSpe"));
    setWindowTitle(QStringLiteral("Caractères spéciaux"));
    setFixedSize(Pixels(12528), Pixels(3564));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Fond);
    setPalette(palette);
    picCarSpe = new QLabel(this);
    picCarSpe->setGeometry(Place(120, 120, 10335, 3375));
    picCarSpe->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without tracking, Qt reports moves only while a button is held, and the preview would not
    // follow the pointer.
    picCarSpe->setMouseTracking(true);
    // A QLabel takes no focus by default; the key releases handled by picCarSpe_KeyUp need it.
    picCarSpe->setFocusPolicy(Qt::ClickFocus);
    picPreview = new QLabel(this);
    picPreview->setGeometry(Place(10560, 120, 1860, 1860));
    picPreview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblEqui = new QLabel(this);
    lblEqui->setGeometry(Place(10650, 2040, 735, 255));
    lblEqui->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
    cmbFonts = new QComboBox(this);
    cmbFonts->setGeometry(Place(10560, 2520, 1860, 288));
    cmdFermer = new QPushButton(QStringLiteral("Fermer"), this);
    cmdFermer->setObjectName(QStringLiteral("cmdFermer"));
    cmdFermer->setGeometry(Place(10560, 3240, 1860, 255));
    picCarSpe->installEventFilter(this);
    cmbFonts->installEventFilter(this);
    connect(cmbFonts, &QComboBox::currentIndexChanged, this, [this] { cmbFonts_Click(); });
    connect(cmdFermer, &QPushButton::clicked, this, [this] { cmdFermer_Click(); });
}

frm_CarSpe::~frm_CarSpe() {
    // True when the window is destroyed without Decharger, for instance along with its owner.
    // After Decharger the pointer no longer names this window and the unload is not repeated.
    if (g_instance == this) {
        g_instance = nullptr;
        Form_Unload();
    }
}

void frm_CarSpe::AfficherEnfant(QWidget* owner, int droite, int bas) {
    if (g_instance) return;
    g_instance = new frm_CarSpe(owner);
    g_instance->Form_Load();
    // The constructor fixed the size, so it is known before the window is shown. A tool window is
    // placed in screen coordinates, hence the mapping from the owner.
    const QPoint coin(droite - g_instance->width(), bas - g_instance->height());
    g_instance->move(owner ? owner->mapToGlobal(coin) : coin);
    g_instance->show();
}

void frm_CarSpe::Decharger() {
    frm_CarSpe* f = g_instance;
    if (!f) return;
    // Cleared first: the deletion comes later, from the event loop, and AfficherEnfant may open a
    // new window before then.
    g_instance = nullptr;
    f->Form_Unload();
    f->hide();
    // It may be closing from one of its own buttons.
    f->deleteLater();
}

QString frm_CarSpe::CaractereDuCode(int code) {
    // Also takes the -1 of CodeAuPoint, so the mouse handlers need only test for an empty string.
    if (code < PremierCode || code > 255) return {};
    const char octet = char(code);
    const QString c = qb::FromAnsi(&octet, 1);
    return c.at(0).category() == QChar::Other_Control ? QString() : c;
}

// An exact comparison; the last match wins, and 0, the first font, is the answer when none
// matches.
int frm_CarSpe::IndexPoliceCourante() const {
    int trouve = 0;
    for (int i = 0; i < cmbFonts->count(); ++i)
        if (cmbFonts->itemText(i) == D::PoliceCourante) trouve = i;
    return trouve;
}

void frm_CarSpe::Form_Load() {
    // Must precede any drawing. A display factor of 1.25 gives cells of 30 pixels.
    LargeurCase = HauteurCase = vb::CLng(D::FacteurAffichage * 24.0);
    {
        // Adding items to an empty combo box selects the first one; the blocker keeps that from
        // reaching cmbFonts_Click.
        const QSignalBlocker bloque(cmbFonts);
        cmbFonts->addItems(main_window::PolicesListees());
    }
    // The signal fires only on a change of index. Going through -1 makes the next line fire it
    // even for index 0, so that PoliceChoisie gets set; the -1 itself is dropped by cmbFonts_Click
    // because the text is then empty.
    cmbFonts->setCurrentIndex(-1);
    cmbFonts->setCurrentIndex(IndexPoliceCourante());
    mod_Caption::TraduireForm(*this);
    // Covers an empty font list, for which cmbFonts_Click returns before drawing.
    TracerCar();
    D::CaracteresSpeciauxOuverts = vb::True;
}

void frm_CarSpe::Form_Unload() {
    D::CaracteresSpeciauxOuverts = vb::False;
    D::FocusPolicesCarSpe = vb::False;
}

void frm_CarSpe::closeEvent(QCloseEvent* event) {
    event->accept();
    Decharger();
}

void frm_CarSpe::cmdFermer_Click() { Decharger(); }

void frm_CarSpe::cmbFonts_Click() {
    if (cmbFonts->currentText().isEmpty()) return;
    PoliceChoisie = cmbFonts->currentText();
    TracerCar();
}

// Losing the focus does not clear the flag here; a press in the grid or the unload does.
void frm_CarSpe::cmbFonts_GotFocus() { D::FocusPolicesCarSpe = vb::True; }

void frm_CarSpe::SetFont() { cmbFonts->setCurrentIndex(IndexPoliceCourante()); }

void frm_CarSpe::TracerCar() {
    GrilleImage = QImage(picCarSpe->size(), QImage::Format_ARGB32_Premultiplied);
    GrilleImage.fill(Fond);
    QPainter painter(&GrilleImage);
    painter.setFont(QFont(cmbFonts->currentText(), 14));
    painter.setPen(Qt::black);
    for (int r = 0; r < Rangees; ++r)
        for (int c = 0; c < Colonnes; ++c) {
            // Codes run along the rows: r = 1, c = 5 gives 32 + 28 + 5 = 65, the letter A.
            const QString caractere = CaractereDuCode(PremierCode + Colonnes * r + c);
            if (caractere.isEmpty()) continue;
            // Twice the cell size, so that a wide or tall character is not clipped at its cell;
            // the top-left alignment keeps its origin in place.
            const QRect cellule(c * LargeurCase + Marge, r * HauteurCase + Marge, LargeurCase * 2, HauteurCase * 2);
            painter.drawText(cellule, Qt::AlignLeft | Qt::AlignTop, caractere);
        }
    painter.end();
    picCarSpe->setPixmap(QPixmap::fromImage(GrilleImage));
}

int frm_CarSpe::CodeAuPoint(float X, float Y) const {
    // A cell size below 1 would put the boundaries on top of each other or in reverse order.
    if (X < 0 || Y < 0 || LargeurCase < 1 || HauteurCase < 1) return -1;
    const int colonne = Case(X, LargeurCase, Colonnes), rangee = Case(Y, HauteurCase, Rangees);
    if (colonne < 0 || colonne >= Colonnes || rangee < 0 || rangee >= Rangees) return -1;
    // With cells of 24 pixels, the point (130, 40) falls in column 5 (boundary 130) and row 1
    // (boundary 34), hence code 65.
    return PremierCode + Colonnes * rangee + colonne;
}

// A press inserts nothing: the character is taken where the button is released.
void frm_CarSpe::picCarSpe_MouseDown(int16_t, int16_t, float, float) { D::FocusPolicesCarSpe = vb::False; }

void frm_CarSpe::picCarSpe_MouseMove(int16_t, int16_t, float X, float Y) {
    const QString caractere = CaractereDuCode(CodeAuPoint(X, Y));
    // Off the grid or on a blank cell, the last preview stays.
    if (caractere.isEmpty()) return;
    ApercuImage = QImage(picPreview->size(), QImage::Format_ARGB32_Premultiplied);
    ApercuImage.fill(Fond);
    QPainter painter(&ApercuImage);
    painter.setFont(QFont(cmbFonts->currentText(), 72));
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(8, 8), ApercuImage.size() * 2), Qt::AlignLeft | Qt::AlignTop, caractere);
    painter.end();
    picPreview->setPixmap(QPixmap::fromImage(ApercuImage));
    lblEqui->setText(caractere);
}

void frm_CarSpe::picCarSpe_MouseUp(int16_t, int16_t, float X, float Y) {
    const QString caractere = CaractereDuCode(CodeAuPoint(X, Y));
    if (caractere.isEmpty()) return;
    if (D::ModeOutil == tool_modes::OutilGlyphe) {
        // The glyphs typed afterwards on the keyboard keep this font.
        D::PoliceCourante = PoliceChoisie;
        mod_Glyph::CreerGlyph(caractere);
        return;
    }
    // The character takes the chosen font through a pending format; the
    // next character typed takes the font in use before, the same way.
    const QString avant = D::PoliceCourante;
    D::FormatEnAttente = vb::True;
    // Must be in place before CarSpe2Text, which applies the pending format ahead of the
    // insertion.
    D::PoliceCourante = PoliceChoisie;
    CarSpe2Text(caractere);
    D::PoliceCourante = avant;
    D::FormatEnAttente = vb::True;
}

void frm_CarSpe::picCarSpe_KeyUp(int16_t KeyCode, int16_t) {
    if (D::ModeOutil != tool_modes::OutilGlyphe) return;
    if (KeyCode == canvas_keys::VK_SPACE) mod_Glyph::AjouterEspaceGlyph();
    else if (KeyCode == canvas_keys::VK_RETURN) mod_Glyph::PasserLigneGlyph();
}

// When the current object is not a text, nothing is inserted, but the typing flags, the keystroke
// count, the redraw and the return of focus to the canvas still take place.
void frm_CarSpe::CarSpe2Text(const QString& s) {
    const int32_t n = D::ObjetCourant;
    const bool texte = EstTexte(n);
    if (texte && D::FormatEnAttente) canvas_keys::AppliquerFormatEnAttente(false);
    D::MotEnCours = vb::True;
    D::DebutParagraphe = vb::False;
    if (texte) {
        // Both ends of the selection coincide, in run and in position: there is only a caret and
        // nothing to replace.
        const bool vide = D::SelRunDebut == D::SelRunFin && D::SelPosDebut == D::SelPosFin;
        if (vide) mod_Texte::InsererChaineParagraphe(n, s, false);
        else mod_Texte::InsererChaine(n, s);
    }
    D::AccentTrema = D::AccentCirconflexe = D::ApresEffacement = vb::False;
    ++D::NombreFrappes;
    // Follows the insertion, which changes the characters, and precedes the redraw.
    if (texte) mod_Texte::CalculerRegionsCaracteres(n);
    D::CurseurTexteVisible = D::CaretDeplace = vb::True;
    mod_Tracer::Redessiner(false);
    main_window::FocusCanevas();
}

bool frm_CarSpe::eventFilter(QObject* watched, QEvent* event) {
    // Only noted here: the event still goes on to the base class by the next line.
    if (watched == cmbFonts && event->type() == QEvent::FocusIn) cmbFonts_GotFocus();
    if (watched != picCarSpe) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        const pointer_input::ArgumentsSouris a = pointer_input::DepuisSouris(*static_cast<QMouseEvent*>(event));
        if (event->type() == QEvent::MouseButtonPress) picCarSpe_MouseDown(a.Button, a.Shift, a.X, a.Y);
        else if (event->type() == QEvent::MouseMove) picCarSpe_MouseMove(a.Button, a.Shift, a.X, a.Y);
        else picCarSpe_MouseUp(a.Button, a.Shift, a.X, a.Y);
        return true;
    }
    case QEvent::KeyRelease: {
        const pointer_input::ArgumentsClavier a = pointer_input::DepuisClavier(*static_cast<QKeyEvent*>(event));
        picCarSpe_KeyUp(a.KeyCode, a.Shift);
        return true;
    }
    // The second press of a double-click has its own event type and ends up here, but its release
    // is handled above, so a double-click inserts the character twice.
    default: return QWidget::eventFilter(watched, event);
    }
}
