/*
 * Shows a short text with one closing button and a check box tied to Preferences.TipMasqueMasque.
 * The constructor reads the preference into the box, and chkAffichage_Click writes it back at
 * once, so closing the window has nothing left to save. AfficherModal either runs the form modally
 * or plays a script's answer through the same handlers.
 */
#include "ui/frm_TipMasque.h"

#include "core/PreferencesFichier.h"
#include "core/state_preferences.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace C = captions_propres;

frm_TipMasque::frm_TipMasque(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_TipMasque"));
    setWindowTitle(C::Texte(C::TitreTipMasque));
    // These flags replace the dialog's defaults and leave a title bar without a close button. They
    // are set before the first show, since changing them hides a window already on screen.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    lblComment = new QLabel(C::Texte(C::TexteTipMasque), this);
    lblComment->setWordWrap(true);
    lblComment->setAttribute(Qt::WA_TranslucentBackground);
    chkAffichage = new QCheckBox(C::Texte(C::CaseTipMasque), this);
    chkAffichage->setChecked(vb::IsTrue(mod_Declaration::Preferences.TipMasqueMasque));
    cmdFermer = new QPushButton(C::Texte(C::BoutonTipMasque), this);
    cmdFermer->setDefault(true);
    auto* bas = new QHBoxLayout;
    bas->addWidget(chkAffichage);
    bas->addStretch();
    bas->addWidget(cmdFermer);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblComment);
    layout->addLayout(bas);
    resize(530, 130);
    connect(chkAffichage, &QCheckBox::clicked, this, [this] { chkAffichage_Click(); });
    connect(cmdFermer, &QPushButton::clicked, this, [this] { cmdFermer_Click(); });
}

void frm_TipMasque::chkAffichage_Click() {
    mod_Declaration::Preferences.TipMasqueMasque = vb::ToBool16(chkAffichage->isChecked());
}

void frm_TipMasque::cmdFermer_Click() { close(); }

void frm_TipMasque::AfficherModal(QWidget* owner) {
    frm_TipMasque form(owner);
    if (qb::DialogScript* script = qb::DialogScript::current()) {
        qb::ScriptedDialog question;
        question.kind = qb::ScriptedDialog::Kind::MessageBox;
        question.text = form.lblComment->text();
        question.title = form.windowTitle();
        question.style = vb::vbOKOnly;
        if (script->takeMessage(question) == vb::vbYes) {
            form.chkAffichage->setChecked(true);
            // setChecked emits no clicked signal, so the handler is called by hand; without it the
            // preference would keep its old value.
            form.chkAffichage_Click();
        }
        form.cmdFermer_Click();
        return;
    }
    form.exec();
}
