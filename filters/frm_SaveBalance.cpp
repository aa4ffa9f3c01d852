/*
 * Asks for a preset name and writes the current colour balance to a text file of that name. A
 * typed name is cleaned, checked as a file name and compared with the existing presets before
 * anything is written, and each refusal leaves the dialog open for another try. The same routine
 * serves the button, the Enter key and a scripted run, which never shows the dialog.
 */
#include "filters/frm_SaveBalance.h"

#include "filters/mod_Balance.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Longest file name the file systems take, in bytes.
constexpr qsizetype kOctetsNomMax = 255;

// A name that the preset list can show again: no control character, not
// hidden (the list leaves hidden files out), and short enough for a file.
bool NomFichierValide(const QString& fichier) {
    // The limit counts UTF-8 bytes and includes the extension. A name of 130 letters "é" takes 260
    // bytes plus 4 for ".txt" and is refused, although it has far fewer than 255 characters.
    if (fichier.startsWith(QLatin1Char('.')) || fichier.toUtf8().size() > kOctetsNomMax) return false;
    for (const QChar c : fichier)
        if (c.category() == QChar::Other_Control) return false;
    return true;
}

} // namespace

frm_SaveBalance::frm_SaveBalance(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_SaveBalance"));
    setWindowTitle(QStringLiteral(" Nom du réglage : "));
    setModal(true);
    // These flags give a title bar without a close button, leaving the two buttons and the Escape
    // key as ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    txtNom = new QLineEdit(this);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(cmdOK);
    boutons->addStretch();
    boutons->addWidget(cmdAnnuler);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtNom);
    layout->addLayout(boutons);
    setFixedSize(367, 77);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(txtNom, &QLineEdit::returnPressed, this, [this] { cmdOK_Click(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    txtNom->setFocus();
}

bool frm_SaveBalance::cmdOK_Click() {
    const QStringList fichiers = mod_Balance::FichiersBalance();
    // The cleaned name is the one tested, shown in the messages and saved; it can be empty even
    // when something was typed.
    const QString nom = mod_Balance::NettoyerNomBalance(txtNom->text());
    if (nom.isEmpty()) {
        vb::MsgBox(mod_Caption::CaptionOuVide(217), vb::vbOKOnly);
        return false;
    }
    // The extension is added before the check, so that it counts towards the length and the
    // comparison uses whole file names.
    const QString fichier = nom + QStringLiteral(".txt");
    if (!NomFichierValide(fichier)) {
        vb::MsgBox(captions_propres::Texte(captions_propres::NomBalanceInvalide).arg(nom), vb::vbExclamation);
        return false;
    }
    // The write replaces the old file in one step, so no delete comes first.
    if (fichiers.contains(fichier) &&
        vb::MsgBox(QStringLiteral("Ce préréglage existe déjà, voulez-vous le remplacer ?"), vb::vbYesNo) != vb::vbYes)
        return false;
    // The dialog is accepted after a successful write; on a failure the typed name stays
    // available.
    if (!mod_Balance::EnregistrerBalance(mod_Balance::DossierBalance() + fichier)) return false;
    accept();
    return true;
}

void frm_SaveBalance::AfficherModal(QWidget* owner) {
    frm_SaveBalance form(owner);
    // A scripted run tries the name once through the same checks. The result is not used, since
    // nobody is there to correct a refused name.
    if (qb::DialogScript* script = qb::DialogScript::current()) {
        const QString nom = script->takeFile({qb::ScriptedDialog::Kind::SaveFile, form.windowTitle(), {}, 0});
        if (nom.isEmpty()) return;
        form.txtNom->setText(nom);
        form.cmdOK_Click();
        return;
    }
    form.exec();
}
