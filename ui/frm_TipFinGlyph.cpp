/*
 * Asks a yes/no question and, on yes, calls mod_Glyph::TerminerGlyph() before the window closes.
 * AfficherModal builds the form on the stack, then runs it modally or, when a dialog script is
 * current, lets the script's answer pick the handler to call. The check box starts from
 * Preferences.TipFinGlyphMasque and writes back to it at each click, whichever answer follows.
 */
#include "ui/frm_TipFinGlyph.h"

#include "core/PreferencesFichier.h"
#include "core/state_preferences.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "text/mod_Glyph.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frm_TipFinGlyph::frm_TipFinGlyph(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_TipFinGlyph"));
    setWindowTitle(captions_propres::Texte(captions_propres::TitreFinGlyph));
    setModal(true);
    lblComment = new QLabel(captions_propres::Texte(captions_propres::QuestionFinGlyph), this);
    lblComment->setWordWrap(true);
    chkAffichage = new QCheckBox(QStringLiteral("Ne plus afficher cette page"), this);
    chkAffichage->setChecked(vb::IsTrue(mod_Declaration::Preferences.TipFinGlyphMasque));
    cmdOui = new QPushButton(QStringLiteral("Oui"), this);
    cmdNon = new QPushButton(QStringLiteral("Non"), this);
    cmdOui->setDefault(true);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(chkAffichage);
    boutons->addStretch();
    boutons->addWidget(cmdOui);
    boutons->addWidget(cmdNon);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblComment);
    layout->addLayout(boutons);
    connect(cmdOui, &QPushButton::clicked, this, [this] { cmdOui_Click(); });
    connect(cmdNon, &QPushButton::clicked, this, [this] { cmdNon_Click(); });
    // setChecked does not emit clicked, so filling the box above does not write the preference
    // back.
    connect(chkAffichage, &QCheckBox::clicked, this, [this] { chkAffichage_Click(); });
}

void frm_TipFinGlyph::cmdOui_Click() {
    mod_Glyph::TerminerGlyph();
    close();
}

void frm_TipFinGlyph::cmdNon_Click() { close(); }

void frm_TipFinGlyph::chkAffichage_Click() {
    mod_Declaration::Preferences.TipFinGlyphMasque = chkAffichage->isChecked() ? vb::True : vb::False;
}

void frm_TipFinGlyph::AfficherModal(QWidget* owner) {
    frm_TipFinGlyph form(owner);
    // The form is built for a scripted answer too, because the question's text and title are read
    // from it.
    if (qb::DialogScript* script = qb::DialogScript::current()) {
        qb::ScriptedDialog question;
        question.kind = qb::ScriptedDialog::Kind::MessageBox;
        question.text = form.lblComment->text();
        question.title = form.windowTitle();
        question.style = vb::vbYesNo;
        const int reponse = script->takeMessage(question);
        // Any answer other than vb::vbYes counts as "Non".
        if (reponse == vb::vbYes) form.cmdOui_Click();
        else form.cmdNon_Click();
        return;
    }
    form.exec();
}
