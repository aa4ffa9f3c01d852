/*
 * Lets the user change two folders in a small modal dialog. Form_Load copies them from the shared
 * preferences record into two read-only boxes, whose texts are then the dialog's working copy. The
 * "..." buttons open a chooser that is handed this dialog, and Appliquer passes each box text that
 * names an existing folder to its mod_Ouverture setter. Annuler closes without calling the
 * setters.
 */
#include "ui/frm_Preference.h"

#include "app/mod_Ouverture.h"
#include "core/PreferencesFichier.h"
#include "core/mod_Api.h"
#include "core/state_preferences.h"
#include "i18n/mod_Caption.h"
#include "ui/frm_DosDem.h"
#include "ui/modal_form.h"
#include "ui/state_dialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

frm_Preference::frm_Preference(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frm_Preference"));
    setWindowTitle(QStringLiteral("Préférences"));
    setModal(true);
    // The controls must exist before Form_Load, which writes to the text boxes through their
    // pointers.
    CreerControles();
    Form_Load();
}

void frm_Preference::AfficherModal(QWidget* owner) {
    // The dialog lives on the stack, so it and its child controls are destroyed as soon as the
    // modal run returns.
    frm_Preference form(owner);
    ExecuterModal(form);
}

void frm_Preference::CreerControles() {
    cnrDossier = new QGroupBox(QStringLiteral("Dossiers au démarrage"), this);
    cnrDossier->setObjectName(QStringLiteral("cnrDossier"));
    lblProjets = new QLabel(QStringLiteral("Projets"), cnrDossier);
    lblProjets->setObjectName(QStringLiteral("lblProjets"));
    txtProjets = new QLineEdit(cnrDossier);
    // Read-only: a path cannot be typed, so the text changes only from code.
    txtProjets->setReadOnly(true);
    txtProjets->setMinimumWidth(320);
    cmdProjets = new QPushButton(QStringLiteral("..."), cnrDossier);
    lblPhotos = new QLabel(QStringLiteral("Photos"), cnrDossier);
    lblPhotos->setObjectName(QStringLiteral("lblPhotos"));
    txtPhotos = new QLineEdit(cnrDossier);
    txtPhotos->setReadOnly(true);
    cmdPhotos = new QPushButton(QStringLiteral("..."), cnrDossier);
    cmdAppliquer = new QPushButton(QStringLiteral("Appliquer"), this);
    cmdAppliquer->setObjectName(QStringLiteral("cmdAppliquer"));
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    cmdAnnuler->setObjectName(QStringLiteral("cmdAnnuler"));

    cmdProjets->setFixedWidth(32);
    cmdPhotos->setFixedWidth(32);
    auto* grille = new QGridLayout(cnrDossier);
    grille->addWidget(lblProjets, 0, 0);
    grille->addWidget(txtProjets, 0, 1);
    grille->addWidget(cmdProjets, 0, 2);
    grille->addWidget(lblPhotos, 1, 0);
    grille->addWidget(txtPhotos, 1, 1);
    grille->addWidget(cmdPhotos, 1, 2);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(cmdAppliquer);
    boutons->addWidget(cmdAnnuler);
    // Passing this installs the column as the dialog's layout; the button row was made without a
    // parent and gets its owner from addLayout.
    auto* page = new QVBoxLayout(this);
    page->addWidget(cnrDossier);
    page->addLayout(boutons);
    // The dialog keeps to its size hint, so it grows with longer captions and cannot be resized by
    // hand.
    page->setSizeConstraint(QLayout::SetFixedSize);

    // A push button's clicked signal comes on mouse release.
    connect(cmdProjets, &QPushButton::clicked, this, &frm_Preference::cmdProjets_MouseUp);
    connect(cmdPhotos, &QPushButton::clicked, this, &frm_Preference::cmdPhotos_MouseUp);
    connect(cmdAppliquer, &QPushButton::clicked, this, &frm_Preference::cmdAppliquer_Click);
    connect(cmdAnnuler, &QPushButton::clicked, this, &frm_Preference::cmdAnnuler_Click);
}

void frm_Preference::Form_Load() {
    mod_Caption::TraduireForm(*this);
    const PreferencesFichier& p = mod_Declaration::Preferences;
    // Blanks at either end are dropped here because cmdAppliquer_Click later tests and stores the
    // box text exactly as it stands.
    txtProjets->setText(p.DossierProjets.trimmed());
    txtPhotos->setText(p.DossierPhotos.trimmed());
}

void frm_Preference::ChoisirDossier(bool photos) {
    // The flag is shared state telling which of the two folders is being chosen, so it is set
    // before the chooser is constructed.
    mod_Declaration::ChoixDossierPhotos = photos;
    frm_DosDem chooser(*this);
    chooser.exec();
}

void frm_Preference::cmdProjets_MouseUp() { ChoisirDossier(false); }

void frm_Preference::cmdPhotos_MouseUp() { ChoisirDossier(true); }

// A text that is not an existing folder (an empty one included) leaves its
// preference as it was; a folder too long for the record is refused with a
// message by the setter.
void frm_Preference::cmdAppliquer_Click() {
    // The two folders are handled independently: a missing projects folder does not keep the
    // photos folder from being applied.
    const QString projets = txtProjets->text();
    if (mod_Api::DossierExiste(projets)) mod_Ouverture::SetProjectsFolder(projets);
    const QString photos = txtPhotos->text();
    if (mod_Api::DossierExiste(photos)) mod_Ouverture::SetPhotosFolder(photos);
    // The dialog closes whether or not either folder was taken.
    accept();
}

void frm_Preference::cmdAnnuler_Click() { reject(); }
