/*
 * Runs two modeless tool windows, one to find and one to replace, which collect texts and a case
 * option while mod_Texte does the searching and replacing. Each class keeps its current window in
 * a guarded pointer that its constructor sets. Afficher goes through Montrer, which either builds
 * and loads a window or reuses the current one. Closing a window clears its pointer and destroys
 * it, so the next Afficher starts from a fresh load. CasseRespectee reads the box through the same
 * pointer, and its answer is false when there is no window.
 */
#include "text/frm_RechercherTexte.h"

#include "app/mod_InitialisationDestruction.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "i18n/mod_Caption.h"
#include "platform/text_fit.h"
#include "platform/window_place.h"
#include "text/mod_Texte.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

using mod_Caption::CaptionOuDessin;

namespace D = mod_Declaration;
using mod_InitialisationDestruction::EnPixels;

namespace {

// Null while the window is not loaded. The constructor fills the pointer and closeEvent empties
// it. A QPointer also turns null by itself when its widget is destroyed.
QPointer<frm_RechercherTexte> g_rechercher;
QPointer<frm_RemplacerTexte> g_remplacer;

// CustomizeWindowHint drops the default title bar hints, so the title and the close button must be
// asked for by name.
constexpr Qt::WindowFlags Drapeaux =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The characters of the selection's start run between its two offsets;
// empty when that range is empty, reversed or names no run.
QString CaracteresSelectionnes() {
    const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!o || D::SelRunDebut < 0 || size_t(D::SelRunDebut) >= o->Runs.size()) return {};
    const QString& t = o->Runs[size_t(D::SelRunDebut)].Texte;
    // The end offset is exclusive and may equal the length of the run. In "Bonjour", offsets 3 and
    // 7 give "jour", while an end of 8 gives an empty string.
    if (D::SelPosDebut < 0 || D::SelPosFin <= D::SelPosDebut || D::SelPosFin > t.size()) return {};
    return t.mid(D::SelPosDebut, D::SelPosFin - D::SelPosDebut);
}

// The parent owns the button and deletes it with itself, so the windows keep plain pointers to
// their controls.
QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte, const QRect& place) {
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QLatin1String(nom));
    b->setGeometry(place);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* Boite(QWidget* parent, const char* nom, const QRect& place) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nom));
    e->setGeometry(place);
    return e;
}

QCheckBox* CaseCasse(QWidget* parent, const QRect& place) {
    auto* c = new QCheckBox(CaptionOuDessin(436, "Respecter la casse"), parent);
    c->setObjectName(QStringLiteral("chkCasse"));
    c->setGeometry(place);
    return c;
}

// At the centre of the owner (the screen for a window without one).
void Centrer(QWidget& w) {
    QRect cadre(QPoint(0, 0), w.size());
    // A tool window is placed in screen coordinates even though it has a parent, hence
    // mapToGlobal. For an owner whose 1000 x 700 client area starts at (100, 50), the centre is
    // (599, 399), and a 300 x 100 window goes to (450, 350).
    if (const QWidget* p = w.parentWidget()) cadre.moveCenter(p->mapToGlobal(p->rect().center()));
    else if (const QScreen* e = QGuiApplication::primaryScreen()) cadre.moveCenter(e->availableGeometry().center());
    w.move(cadre.topLeft());
}

// Creates the window or brings back the existing one. The constructor of F stores itself in
// instance, so nothing is assigned here. Form_Load runs on creation only: showing a loaded window
// again keeps its texts, its case box and its position.
template <typename F> void Montrer(QPointer<F>& instance, QWidget* owner) {
    F* f = instance.data();
    if (!f) {
        f = new F(owner);
        f->Form_Load();
    } else if (f->parentWidget() != owner) {
        // The flags must be passed again, because setParent without them would turn the tool
        // window into a plain child widget inside owner. setParent also hides the widget, so the
        // showing call has to come after it.
        f->setParent(owner, f->windowFlags());
    }
    qb::MontrerActive(*f);
}

// The null test matters because the constructors publish the instance before they create chkCasse.
bool Coche(const QCheckBox* c) { return c && c->isChecked(); }

} // namespace

// ---- Find ----

void frm_RechercherTexte::Afficher(QWidget* owner) { Montrer(g_rechercher, owner); }
frm_RechercherTexte* frm_RechercherTexte::Instance() { return g_rechercher.data(); }
void frm_RechercherTexte::Decharger() {
    // close() runs closeEvent, which clears g_rechercher at once. The object itself is deleted
    // later by the event loop.
    if (g_rechercher) g_rechercher->close();
}
bool frm_RechercherTexte::CasseRespectee() { return g_rechercher && Coche(g_rechercher->chkCasse); }

frm_RechercherTexte::frm_RechercherTexte(QWidget* owner) : QWidget(owner, Drapeaux) {
    setObjectName(QStringLiteral("frm_RechercherTexte"));
    // Closing frees the window, so the next Afficher builds another one, with the box unticked and
    // the search text taken again from the selection.
    setAttribute(Qt::WA_DeleteOnClose);
    g_rechercher = this;
    // Only the size of the converted rectangle is used; the position is set by Centrer in
    // Form_Load.
    setFixedSize(EnPixels(0, 0, 3684, 1680).size());
    txtRecherche = Boite(this, "txtRecherche", EnPixels(360, 240, 2892, 285));
    // Key presses go to the box that has the focus, so the window must filter them there to catch
    // Enter.
    txtRecherche->installEventFilter(this);
    chkCasse = CaseCasse(this, EnPixels(360, 720, 2175, 255));
    // Both buttons stay without a caption until Form_Load, which therefore has to run before the
    // window is shown.
    cmdRecherche = Bouton(this, "cmdRecherche", QString(), EnPixels(360, 1200, 1335, 280));
    cmdFermer = Bouton(this, "cmdFermer", QString(), EnPixels(2040, 1200, 1335, 280));
    connect(cmdRecherche, &QPushButton::clicked, this, [this] { cmdRecherche_Click(); });
    connect(cmdFermer, &QPushButton::clicked, this, [this] { cmdFermer_Click(); });
}

frm_RechercherTexte::~frm_RechercherTexte() {
    // Deletion is deferred after a close, so a newer window may already be registered when this
    // one dies. The comparison keeps that newer pointer.
    if (g_rechercher.data() == this) g_rechercher.clear();
}

void frm_RechercherTexte::Form_Load() {
    setWindowTitle(QStringLiteral("  ") + CaptionOuDessin(434, "Rechercher"));
    cmdRecherche->setText(CaptionOuDessin(441, "Rechercher"));
    cmdFermer->setText(CaptionOuDessin(442, "Fermer"));
    txtRecherche->setText(CaracteresSelectionnes());
    // The order counts: the captions are set before the fit is made, and centring comes last
    // because it uses the final size of the window.
    text_fit::ElargirPourLesTextes(*this);
    Centrer(*this);
}

// Runs on each activation and not only the first, so coming back to the window puts the focus on
// the button instead of the text box.
void frm_RechercherTexte::Form_Activate() { cmdRecherche->setFocus(Qt::OtherFocusReason); }

// The case option is not an argument; it is available through CasseRespectee.
void frm_RechercherTexte::cmdRecherche_Click() { mod_Texte::RechercherSuivant(txtRecherche->text(), false); }

void frm_RechercherTexte::cmdFermer_Click() { close(); }

bool frm_RechercherTexte::event(QEvent* event) {
    // The event still goes to QWidget::event afterwards, so the normal handling of activation is
    // kept.
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(event);
}

void frm_RechercherTexte::closeEvent(QCloseEvent* event) {
    // The object outlives this call until its deferred deletion. Clearing the pointer now stops
    // Afficher from reusing a window that is about to vanish.
    if (g_rechercher.data() == this) g_rechercher.clear();
    QWidget::closeEvent(event);
}

bool frm_RechercherTexte::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtRecherche && event->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true below
        // swallows the press, so the line edit does not see it; other keys go on to the box.
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            cmdRecherche->setFocus(Qt::OtherFocusReason);
            cmdRecherche_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Replace ----

void frm_RemplacerTexte::Afficher(QWidget* owner) { Montrer(g_remplacer, owner); }
frm_RemplacerTexte* frm_RemplacerTexte::Instance() { return g_remplacer.data(); }
void frm_RemplacerTexte::Decharger() {
    if (g_remplacer) g_remplacer->close();
}
bool frm_RemplacerTexte::CasseRespectee() { return g_remplacer && Coche(g_remplacer->chkCasse); }

frm_RemplacerTexte::frm_RemplacerTexte(QWidget* owner) : QWidget(owner, Drapeaux) {
    setObjectName(QStringLiteral("frm_RemplacerTexte"));
    setAttribute(Qt::WA_DeleteOnClose);
    g_remplacer = this;
    setFixedSize(EnPixels(0, 0, 5628, 1764).size());
    // suite is text added behind the caption. Caption 441 also serves the find button, which has
    // no colon, so this label adds " :", while the text for 1103 already ends with one. Both
    // labels are right-aligned to the same edge: 0 + 1332 and -120 + 1452 both give 1332.
    const struct {
        const char* nom;
        int64_t legende;
        const char* dessin;
        const char* suite;
        QRect place;
    } etiquettes[] = {{"lblRechercher", 441, "Rechercher", " :", EnPixels(0, 240, 1332, 252)},
                      {"lblRemplacer", 1103, "Remplacer par :", "", EnPixels(-120, 600, 1452, 252)}};
    for (const auto& e : etiquettes) {
        auto* l = new QLabel(CaptionOuDessin(e.legende, e.dessin) + QString::fromUtf8(e.suite), this);
        l->setObjectName(QLatin1String(e.nom));
        l->setGeometry(e.place);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Neither box gets an event filter, so Enter does not start a search here as it does in the
    // find window.
    txtRecherche = Boite(this, "txtRecherche", EnPixels(1440, 240, 1932, 285));
    txtRemplacement = Boite(this, "txtRemplacement", EnPixels(1440, 600, 1932, 285));
    chkCasse = CaseCasse(this, EnPixels(1440, 1200, 2175, 255));
    cmdSuivant = Bouton(this, "cmdSuivant", CaptionOuDessin(253, "Suivant"), EnPixels(3720, 240, 1600, 280));
    cmdFermer = Bouton(this, "cmdFermer", CaptionOuDessin(442, "Fermer"), EnPixels(3720, 600, 1600, 280));
    cmdRemplacer = Bouton(this, "cmdRemplacer", CaptionOuDessin(1101, "Remplacer"), EnPixels(3720, 960, 1600, 280));
    cmdRemplacerTout =
        Bouton(this, "cmdRemplacerTout", CaptionOuDessin(1102, "Remplacer tout"), EnPixels(3720, 1320, 1600, 280));
    connect(cmdSuivant, &QPushButton::clicked, this, [this] { cmdSuivant_Click(); });
    connect(cmdFermer, &QPushButton::clicked, this, [this] { cmdFermer_Click(); });
    connect(cmdRemplacer, &QPushButton::clicked, this, [this] { cmdRemplacer_Click(); });
    connect(cmdRemplacerTout, &QPushButton::clicked, this, [this] { cmdRemplacerTout_Click(); });
}

frm_RemplacerTexte::~frm_RemplacerTexte() {
    if (g_remplacer.data() == this) g_remplacer.clear();
}

// The captions were already set in the constructor. This adds the title and the selected
// characters, and leaves the replacement box empty.
void frm_RemplacerTexte::Form_Load() {
    setWindowTitle(CaptionOuDessin(1101, "Remplacer"));
    txtRecherche->setText(CaracteresSelectionnes());
    text_fit::ElargirPourLesTextes(*this);
    Centrer(*this);
}

// Stepping uses an entry point of its own in the engine, not the RechercherSuivant of the find
// window.
void frm_RemplacerTexte::cmdSuivant_Click() { mod_Texte::RechercherSuivantRemplacement(txtRecherche->text()); }
void frm_RemplacerTexte::cmdRemplacer_Click() {
    // Both texts are passed as typed, with blanks kept and an empty box passed as an empty string.
    mod_Texte::RemplacerTexte(txtRecherche->text(), txtRemplacement->text());
}
void frm_RemplacerTexte::cmdRemplacerTout_Click() {
    mod_Texte::RemplacerToutTexte(txtRecherche->text(), txtRemplacement->text());
}
void frm_RemplacerTexte::cmdFermer_Click() { close(); }

void frm_RemplacerTexte::closeEvent(QCloseEvent* event) {
    // Same reason as in the find window: the pointer must be empty before the deferred deletion
    // takes place.
    if (g_remplacer.data() == this) g_remplacer.clear();
    QWidget::closeEvent(event);
}
