/*
 * Asks a two-way question and leaves the answer in two globals, since the dialog itself is gone
 * when the caller reads them. The mode is written as soon as an option is switched, not on OK, so
 * cancelling does not bring back the previous mode; only the cancel flag tells the two endings
 * apart. Construction creates the controls, connects them, then loads the current mode into them.
 */
#include "ui/frm_ModeOuverture.h"

#include "i18n/mod_Caption.h"
#include "ui/modal_form.h"
#include "ui/state_dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

} // namespace

// CreerControles must come before Form_Load, which translates the controls and checks one of them.
frm_ModeOuverture::frm_ModeOuverture(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frm_ModeOuverture"));
    setWindowTitle(QStringLiteral("Que voulez-vous faire ?"));
    setModal(true);
    CreerControles();
    Form_Load();
}

void frm_ModeOuverture::AfficherModal(QWidget* owner) {
    frm_ModeOuverture form(owner);
    ExecuterModal(form);
}

void frm_ModeOuverture::CreerControles() {
    lblTitre = new QLabel(QStringLiteral("Ouvrir une photo  :"), this);
    lblTitre->setObjectName(QStringLiteral("lblTitre"));
    optChoix[1] = new QRadioButton(QStringLiteral("Conserver l'image existante"), this);
    optChoix[1]->setObjectName(QStringLiteral("optChoix(1)"));
    optChoix[0] = new QRadioButton(QStringLiteral("Remplacer l'image existante"), this);
    optChoix[0]->setObjectName(QStringLiteral("optChoix(0)"));
    optChoix[0]->setChecked(true); // the design selection
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    cmdAnnuler->setObjectName(QStringLiteral("cmdAnnuler"));
    cmdOK->setDefault(true);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(cmdOK);
    boutons->addWidget(cmdAnnuler);
    auto* page = new QVBoxLayout(this);
    page->addWidget(lblTitre);
    page->addWidget(optChoix[1]);
    page->addWidget(optChoix[0]);
    page->addLayout(boutons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // A switch makes both buttons emit toggled, one turned off and one turned on; the test on
    // checked keeps a single call per switch.
    for (int i = 0; i < 2; ++i)
        connect(optChoix[size_t(i)], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked) optChoix_Click(i);
        });
    connect(cmdOK, &QPushButton::clicked, this, &frm_ModeOuverture::cmdOK_Click);
    connect(cmdAnnuler, &QPushButton::clicked, this, &frm_ModeOuverture::cmdAnnuler_Click);
}

void frm_ModeOuverture::Form_Load() {
    mod_Caption::TraduireForm(*this);
    // Selecting raises the option's click, as a click of the user would.
    if (mod_Declaration::ModeOuverture == 0) {
        optChoix[0]->setChecked(true);
        // Option 0 is already checked from CreerControles, so setChecked emits nothing and the
        // reaction has to be called by hand. Option 1 does change state, and its signal makes the
        // call.
        optChoix_Click(0);
    } else if (mod_Declaration::ModeOuverture == 1) {
        optChoix[1]->setChecked(true);
    }
    // Cleared at each load, so that a cancel from an earlier showing is not read as the answer to
    // this one.
    mod_Declaration::OuvertureAnnulee = false;
}

void frm_ModeOuverture::Form_Activate() { cmdOK->setFocus(); }

void frm_ModeOuverture::optChoix_Click(int Index) {
    Q_UNUSED(Index);
    // Option 0 alone decides, whatever the index: the buttons exclude each other, and the old one
    // is already off when the new one reports.
    mod_Declaration::ModeOuverture = optChoix[0]->isChecked() ? 0 : 1;
}

void frm_ModeOuverture::cmdOK_Click() { accept(); }

void frm_ModeOuverture::cmdAnnuler_Click() {
    mod_Declaration::OuvertureAnnulee = true;
    // The base version is named on purpose: the override of reject calls this method, so a plain
    // reject() would recurse without end.
    QDialog::reject();
}

void frm_ModeOuverture::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frm_ModeOuverture::reject() { cmdAnnuler_Click(); }
