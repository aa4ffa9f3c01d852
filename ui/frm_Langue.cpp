/*
 * Fills a list with the file names found in the language folder, preselects the one held in the
 * preferences, and writes the chosen one back there. AfficherEnfant builds the window, loads it,
 * then lays out, centres and shows it, in that order. The Apply button follows the list's
 * selection, so both loading and clicking decide whether it can be pressed. Nothing is translated
 * again on the spot: Apply changes only the stored name.
 */
#include "ui/frm_Langue.h"

#include "core/PreferencesFichier.h"
#include "core/state_preferences.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/window_place.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The pointer turns null by itself when the window is destroyed, so the destructor has nothing to
// clear.
QPointer<frm_Langue> g_instance;
}

void frm_Langue::AfficherEnfant(QWidget* owner) {
    // A second call brings the open window forward without running Form_Load, which keeps a
    // selection not yet applied.
    if (g_instance) {
        g_instance->raise();
        return;
    }
    auto* f = new frm_Langue(owner);
    f->Form_Load();
    // Left alone, the window system puts a new window at the corner of the
    // screen; the message Apply shows is centred over this window. Its layout
    // gives it its final size first.
    f->layout()->activate();
    qb::CentrerSurEcran(*f);
    qb::MontrerActive(*f);
}

frm_Langue* frm_Langue::Instance() { return g_instance.data(); }

frm_Langue::frm_Langue(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frm_Langue"));
    // The window frees itself once closed; AfficherEnfant therefore never deletes what it creates.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Langue"));
    g_instance = this;
    lstLangue = new QListWidget(this);
    lstLangue->setObjectName(QStringLiteral("lstLangue"));
    cmdAppliquer = new QPushButton(QStringLiteral("Appliquer"), this);
    cmdAppliquer->setObjectName(QStringLiteral("cmdAppliquer"));
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    cmdAnnuler->setObjectName(QStringLiteral("cmdAnnuler"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAppliquer);
    buttons->addStretch();
    buttons->addWidget(cmdAnnuler);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstLangue);
    layout->addLayout(buttons);
    resize(238, 137);
    connect(cmdAppliquer, &QPushButton::clicked, this, [this] { cmdAppliquer_Click(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { cmdAnnuler_Click(); });
    // With nothing chosen there is nothing to store: an empty name would make
    // the next start fail.
    connect(lstLangue, &QListWidget::itemSelectionChanged, this,
            [this] { cmdAppliquer->setEnabled(!lstLangue->selectedItems().isEmpty()); });
}

frm_Langue::~frm_Langue() = default;

void frm_Langue::Form_Load() {
    mod_Caption::TraduireForm(*this);
    lstLangue->clear();
    const QDir folder(qb::ProgramFolder() + QStringLiteral("/Langue/"));
    lstLangue->addItems(folder.entryList(QDir::Files, QDir::Name));
    // The name is stored padded with spaces, which no list entry carries: without the trim the
    // comparison below would fail for a name shorter than the field.
    const QString stored = mod_Declaration::Preferences.FichierLangue.trimmed();
    for (int i = 0; i < lstLangue->count(); ++i) {
        if (lstLangue->item(i)->text() == stored) {
            lstLangue->setCurrentRow(i);
            break;
        }
    }
    // If no file matches the stored name, no row gets selected and no selection signal can be
    // relied on, so the button's state is set here as well.
    cmdAppliquer->setEnabled(!lstLangue->selectedItems().isEmpty());
}

void frm_Langue::cmdAppliquer_Click() {
    const QList<QListWidgetItem*> selected = lstLangue->selectedItems();
    if (selected.isEmpty()) return;
    const QString name = selected.first()->text();
    constexpr int longueur = PreferencesFichier::LongueurLangue;
    // A cut name would name a file that does not exist at the next start.
    if (name.size() > longueur) {
        vb::MsgBox(captions_propres::Texte(captions_propres::NomLangueTropLong).arg(longueur), vb::vbExclamation);
        return;
    }
    // Padding fills the field exactly: with a length of 20, a name of 12 characters gets 8 spaces
    // and one of 20 gets none.
    mod_Declaration::Preferences.FichierLangue = name.leftJustified(longueur, QLatin1Char(' '));
    vb::MsgBox(mod_Caption::GetCaption178(24), vb::vbOKOnly);
    close();
}

void frm_Langue::cmdAnnuler_Click() { close(); }
