/*
 * Asks in a modal dialog whether to save, performs the save itself and leaves the outcome in the
 * shared ReponseEnregistrer, which the caller reads afterwards. Afficher sets that value to its
 * keep-open state, builds the form on the stack, then either runs it or feeds one scripted answer
 * to the same click handlers the buttons use. Each handler writes its answer before closing the
 * form.
 */
#include "ui/frm_Save.h"

#include "core/state_resources.h"
#include "document/mod_Fichier.h"
#include "document/mod_PreparationFinir.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "ui/state_shell.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

using namespace tool_modes;

frm_Save::frm_Save(const QString& path, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_Save"));
    setWindowTitle(QStringLiteral("  Enregistrer"));
    setModal(true);
    Option1 = new QRadioButton(this);
    Option2 = new QRadioButton(QStringLiteral("Enregistrer sous..."), this);
    cmdOK = new QPushButton(QStringLiteral("Oui"), this);
    cmdNon = new QPushButton(QStringLiteral("Non"), this);
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    // The language file finds its texts by these names.
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2->setObjectName(QStringLiteral("Option2"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdNon->setObjectName(QStringLiteral("cmdNon"));
    cmdAnnuler->setObjectName(QStringLiteral("cmdAnnuler"));
    // Enter answers "Oui", and with the first option checked that saves to the file already named.
    cmdOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdOK, cmdNon, cmdAnnuler}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Option1);
    layout->addWidget(Option2);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdNon, &QPushButton::clicked, this, [this] { cmdNon_Click(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { cmdAnnuler_Click(); });
    Form_Load(path);
}

// The language file gives the title, the second option and the buttons.
void frm_Save::Form_Load(const QString& path) {
    Option1->setChecked(true);
    Option1->setText(QStringLiteral("   \"") + path + QLatin1Char('"'));
    mod_Caption::TraduireForm(*this);
}

// A save that does not happen (save-as given up, or the write failed)
// answers as "Annuler": the document stays open rather than being lost.
void frm_Save::cmdOK_Click() {
    using namespace mod_Declaration;
    // The pixel tool's image and texture are stored first, so that the project save that follows
    // runs after them.
    if (ModeOutil == tool_modes::OutilRetouche) mod_PreparationFinir::EnregistrerImageEtTexture();
    const bool saved = Option2->isChecked() ? mod_Fichier::EnregistrerProjetSous() : mod_Fichier::EnregistrerProjet();
    // The value is the reverse of the save's result: a save-as given up returns false, so True is
    // stored and the document stays open.
    ReponseEnregistrer = saved ? vb::False : vb::True;
    close();
}

void frm_Save::cmdNon_Click() {
    mod_Declaration::ReponseEnregistrer = vb::False;
    close();
}

void frm_Save::cmdAnnuler_Click() {
    mod_Declaration::ReponseEnregistrer = vb::True;
    close();
}

// Closing the window by its frame, like a scripted question left unanswered,
// is "Annuler".
void frm_Save::Repondre(int answer) {
    // Any answer other than vbYes or vbNo cancels, so an unexpected value cannot let the document
    // go.
    if (answer == vb::vbYes) cmdOK_Click();
    else if (answer == vb::vbNo) cmdNon_Click();
    else cmdAnnuler_Click();
}

void frm_Save::Afficher(const QString& path) {
    // Must come before the form runs: a close by the frame calls none of the click handlers, so
    // this value is what the caller then finds.
    mod_Declaration::ReponseEnregistrer = vb::True;
    frm_Save form(path);
    // Under a script the form is built but not shown; its translated title goes into the message,
    // trimmed of the leading blanks.
    if (qb::DialogScript* script = qb::DialogScript::current()) {
        form.Repondre(script->takeMessage({qb::ScriptedDialog::Kind::MessageBox,
                                           mod_Caption::GetCaption178(0) + QStringLiteral("\n\"") + path +
                                               QLatin1Char('"'),
                                           form.windowTitle().trimmed(), vb::vbYesNoCancel}));
        return;
    }
    form.exec();
}
