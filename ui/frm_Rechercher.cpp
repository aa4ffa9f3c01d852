/*
 * Selects drawing objects by name from a small window that stays open between searches. Afficher
 * reuses the window held in g_instance, or builds and loads one when there is none. The search
 * button and the Enter key both end in cmdRecherche_Click, which walks the shared object list and
 * sets selection, visibility, current object and current layer. It then leaves the active tool,
 * redraws and saves an undo state. The check boxes only give the focus back to the text when
 * clicked; their state counts when a search runs.
 */
#include "ui/frm_Rechercher.h"

#include "app/mod_InitialisationDestruction.h"
#include "canvas/mod_Tracer.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_UndoRedo.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "platform/text_fit.h"
#include "platform/vb_numbers.h"
#include "platform/window_place.h"
#include "ui/frm_LTWH.h"
#include "ui/mod_Vignette.h"
#include "ui/state_shell.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

using namespace tool_modes;

namespace D = mod_Declaration;
using mod_InitialisationDestruction::EnPixels;

namespace {

QPointer<frm_Rechercher> g_instance;

constexpr int ToucheEntree = 13;

// A greyed box counts as ticked too.
bool Coche(const QCheckBox* box) { return box->checkState() != Qt::Unchecked; }

// Index of the last object. Slot 0 holds no searchable object, so a list of 5 entries gives 4,
// while an empty list or slot 0 alone gives 0 and a loop starting at 1 does not run.
int32_t Dernier() { return D::Objets.empty() ? 0 : int32_t(D::Objets.size()) - 1; }

} // namespace

void frm_Rechercher::Afficher(QWidget* owner) {
    frm_Rechercher* f = g_instance.data();
    if (!f) {
        f = new frm_Rechercher(owner);
        // Only a new window is loaded, so one that is still open keeps its text and options when
        // it is shown again.
        f->Form_Load();
    } else if (f->parentWidget() != owner) {
        // The flags are passed again because setParent without them would reset the tool-window
        // style. Reparenting also hides the widget, so showing it has to come afterwards.
        f->setParent(owner, f->windowFlags());
    }
    qb::MontrerActive(*f);
}

frm_Rechercher* frm_Rechercher::Instance() { return g_instance.data(); }

void frm_Rechercher::Decharger() {
    if (frm_Rechercher* f = g_instance.data()) f->close();
}

frm_Rechercher::frm_Rechercher(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frm_Rechercher"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Rechercher"));
    g_instance = this;
    CreerControles();
}

frm_Rechercher::~frm_Rechercher() {
    // A closed window is deleted later, when a newer one may already be registered; the test keeps
    // the old one from clearing the new one's entry.
    if (g_instance.data() == this) g_instance.clear();
}

void frm_Rechercher::CreerControles() {
    const QRect fenetre = EnPixels(0, 0, 4020, 3108);
    setFixedSize(fenetre.size());
    txtRecherche = new QLineEdit(this);
    txtRecherche->setObjectName(QStringLiteral("txtRecherche"));
    txtRecherche->setGeometry(EnPixels(360, 240, 1935, 285));
    txtRecherche->installEventFilter(this);

    struct Case {
        // A reference to the member pointer, so the creation loop fills the class's own fields.
        QCheckBox*& box;
        const char* nom;
        const char* texte;
        QRect place;
        void (frm_Rechercher::*clic)();
    };
    const Case cases[] = {
        {chkInverser, "chkInverser", "Inverser", EnPixels(2520, 240, 975, 255), &frm_Rechercher::chkInverser_Click},
        {chkCasse, "chkCasse", "Respecter la casse", EnPixels(360, 720, 2175, 255), &frm_Rechercher::chkCasse_Click},
        {chkAjout, "chkAjout", "Ajouter  à la sélection", EnPixels(360, 1080, 2055, 255),
         &frm_Rechercher::chkAjout_Click},
        {chkVisible, "chkVisible", "Recherche étendue aux objets non visibles", EnPixels(360, 1440, 3495, 255),
         &frm_Rechercher::chkVisible_Click},
        {chkRendreVisible, "chkRendreVisible", "Rendre visibles les objets sélectionnés",
         EnPixels(360, 1800, 3375, 255), &frm_Rechercher::chkRendreVisible_Click},
        {chkRendreInvisible, "chkRendreInvisible", "Rendre invisibles les objets non trouvés",
         EnPixels(360, 2160, 3375, 255), &frm_Rechercher::chkRendreInvisible_Click},
    };
    for (const Case& c : cases) {
        c.box = new QCheckBox(QString::fromUtf8(c.texte), this);
        c.box->setObjectName(QLatin1String(c.nom));
        c.box->setGeometry(c.place);
        // The clicked signal comes from user clicks, not from setChecked. The handler is copied
        // into the lambda because the table is gone when the constructor ends.
        connect(c.box, &QCheckBox::clicked, this, [this, clic = c.clic] { (this->*clic)(); });
    }

    cmdRecherche = new QPushButton(QStringLiteral("Rechercher"), this);
    cmdRecherche->setObjectName(QStringLiteral("cmdRecherche"));
    cmdRecherche->setGeometry(EnPixels(360, 2640, 1335, 280));
    cmdFermer = new QPushButton(QStringLiteral("Fermer"), this);
    cmdFermer->setObjectName(QStringLiteral("cmdFermer"));
    cmdFermer->setGeometry(EnPixels(1920, 2640, 1335, 280));
    // Enter in the search text searches once, through its key-up.
    for (QPushButton* button : {cmdRecherche, cmdFermer}) button->setAutoDefault(false);
    connect(cmdRecherche, &QPushButton::clicked, this, [this] { cmdRecherche_Click(); });
    connect(cmdFermer, &QPushButton::clicked, this, [this] { cmdFermer_Click(); });
}

// Centred once its texts fit: a long one widens the window.
void frm_Rechercher::Form_Load() {
    mod_Caption::TraduireForm(*this);
    text_fit::ElargirPourLesTextes(*this);
    qb::CentrerSurEcran(*this);
}

void frm_Rechercher::Form_Activate() { RendreFocus(); }

// The key filter watches the text box alone, so Enter searches again after a box is clicked only
// if the focus returns here.
void frm_Rechercher::RendreFocus() { txtRecherche->setFocus(Qt::OtherFocusReason); }

void frm_Rechercher::chkInverser_Click() { RendreFocus(); }
void frm_Rechercher::chkCasse_Click() { RendreFocus(); }
void frm_Rechercher::chkAjout_Click() { RendreFocus(); }
void frm_Rechercher::chkVisible_Click() { RendreFocus(); }
void frm_Rechercher::chkRendreVisible_Click() { RendreFocus(); }
void frm_Rechercher::chkRendreInvisible_Click() { RendreFocus(); }

void frm_Rechercher::txtRecherche_KeyUp(int keyCode) {
    if (keyCode == ToucheEntree) cmdRecherche_Click();
}

void frm_Rechercher::cmdFermer_Click() { close(); }

bool frm_Rechercher::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(event);
}

// Closed, the window is unloaded: the next opening loads a fresh one.
void frm_Rechercher::closeEvent(QCloseEvent* event) {
    // Cleared now rather than at the deferred deletion, so that an Afficher in between does not
    // pick up the closing window.
    if (g_instance.data() == this) g_instance.clear();
    QWidget::closeEvent(event);
}

bool frm_Rechercher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtRecherche && event->type() == QEvent::KeyRelease) {
        const auto* touche = static_cast<QKeyEvent*>(event);
        // A held key can send repeated releases; skipping them leaves one search for each press.
        if (!touche->isAutoRepeat()) {
            // Qt's codes for the two Enter keys are not 13, so both are mapped to the value the
            // handler tests.
            const int code = touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter ? ToucheEntree
                                                                                              : touche->key();
            txtRecherche_KeyUp(code);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// An empty name never matches; an empty search text matches every other name.
bool frm_Rechercher::NomCorrespond(const QString& nom, const QString& texte) const {
    if (nom.isEmpty()) return false;
    return nom.contains(texte, Coche(chkCasse) ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

void frm_Rechercher::QuitterOutil() {
    if (D::ModeOutil == OutilSelection) return;
    D::ModeOutil = OutilSelection;
    main_window::ChangeCommandBars(false, false);
    main_window::ArreterTimerCaret();
    D::CurseurTexteVisible = vb::False;
}

void frm_Rechercher::cmdRecherche_Click() {
    const QString texte = txtRecherche->text();
    const bool inverser = Coche(chkInverser);
    const bool avecCaches = Coche(chkVisible);
    const bool ajout = Coche(chkAjout);
    const bool rendreVisibles = Coche(chkRendreVisible);
    const bool rendreInvisibles = Coche(chkRendreInvisible);
    // Kept because the loop overwrites ObjetCourant at each match.
    D::ObjetCourantSauve = D::ObjetCourant;
    int32_t trouves = 0;
    bool ancienCourantTrouve = false;

    for (int32_t i = 1; i <= Dernier(); ++i) {
        ObjetDessin& objet = D::Objets[size_t(i)];
        // The comparison flips the result when inverser is set. An unnamed object never matches,
        // so it is found under inversion: false != true. Inverting an empty text therefore finds
        // just the unnamed objects.
        const bool correspond = NomCorrespond(objet.Nom, texte) != inverser;
        if (correspond && (avecCaches || objet.Visible != 0)) {
            objet.Selectionne = vb::True;
            // The last match ends up as the current object.
            D::ObjetCourant = i;
            ++trouves;
            if (i == D::ObjetCourantSauve) ancienCourantTrouve = true;
            if (avecCaches && rendreVisibles) objet.Visible = vb::True;
            // Tested after the line above, so an object just made visible also sets the current
            // layer.
            if (objet.Visible != 0) D::CalqueCourant = objet.Calque;
        } else {
            // Hidden objects whose name matches also come here when avecCaches is off.
            if (!ajout) objet.Selectionne = vb::False;
            // Must follow the deselection. Without ajout the object has just lost its flag and is
            // hidden; with ajout one that was already flagged stays visible.
            if (rendreInvisibles) objet.Visible = objet.Selectionne;
        }
    }

    // Added to the selection, the object current before the search joins
    // it, once, and only when it was a real object.
    const int32_t ancien = D::ObjetCourantSauve;
    // A lone current object carries no selection flag, so it must be flagged here to join. With
    // object 2 current and only 5 found, trouves goes from 1 to 2, both are flagged and 5 stays
    // current.
    if (ajout && trouves >= 1 && ancien >= 1 && ancien <= Dernier() && !ancienCourantTrouve) {
        D::Objets[size_t(ancien)].Selectionne = vb::True;
        ++trouves;
    }
    D::MultiSelection = vb::ToBool16(trouves > 1);
    // A single result is held by ObjetCourant alone; the flag serves multiple selections.
    if (trouves == 1) D::Objets[size_t(D::ObjetCourant)].Selectionne = vb::False;
    // Without a match the loop left the old index in place, so it is cleared here, even when
    // adding to the selection.
    if (trouves == 0) D::ObjetCourant = 0;

    QuitterOutil();
    mod_Tracer::Redessiner(false);
    mod_Vignette::DessinerCalques(0, 0, false, false);
    mod_UndoRedo::SauverEtat(true);
    frm_LTWH::RafraichirSiOuvert();
    RendreFocus();
}
