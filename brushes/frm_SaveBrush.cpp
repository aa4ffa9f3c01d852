/*
 * Builds the naming dialog and turns the typed name into a preset file. The OK button, Enter in
 * the name box and a scripted answer all lead to cmdOK_Click, which cleans the name, asks before
 * replacing a file, writes it and then closes the dialog. A refusal at one of these stages returns
 * false and leaves the dialog open with its text, so another name can be tried.
 */
#include "brushes/frm_SaveBrush.h"

#include "brushes/mod_SaveBrush.h"
#include "core/main_window.h"
#include "filters/mod_Balance.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/text_fit.h"

#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int32_t kBarre = 3;
constexpr int32_t kListe = 10200;

} // namespace

frm_SaveBrush::frm_SaveBrush(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_SaveBrush"));
    setWindowTitle(QStringLiteral("Enregistrer"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // 5100 x 1284 twips at 15 twips a pixel.
    setFixedSize(340, 86);
    txtNom = new QLineEdit(this);
    txtNom->setObjectName(QStringLiteral("txtNom"));
    txtNom->setGeometry(16, 16, 313, 25);
    txtNom->setFont(QFont(QStringLiteral("MS Sans Serif"), 9));
    // Routes the box's events through eventFilter below, where the release of Enter is caught.
    txtNom->installEventFilter(this);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(32, 56, 67, 19);
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    cmdAnnuler->setObjectName(QStringLiteral("cmdAnnuler"));
    cmdAnnuler->setGeometry(248, 56, 67, 19);
    // Enter is handled on its release in the name box, as the only way to OK.
    cmdOK->setAutoDefault(false);
    cmdAnnuler->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { cmdAnnuler_Click(); });
    mod_Caption::TraduireForm(*this);
    // A translated text may need more than its button's designed width.
    text_fit::ElargirPourLesTextes(*this);
}

void frm_SaveBrush::AfficherModal(QWidget* owner) {
    frm_SaveBrush form(owner);
    if (qb::DialogScript* script = qb::DialogScript::current()) {
        for (;;) {
            qb::ScriptedDialog question;
            question.kind = qb::ScriptedDialog::Kind::Text;
            question.title = form.windowTitle();
            // No answer ends the loop with nothing written. A refused name goes round again and
            // takes the script's next answer.
            const std::optional<QString> nom = script->takeText(question);
            if (!nom) return;
            form.txtNom->setText(*nom);
            if (form.cmdOK_Click()) return;
        }
    }
    form.exec();
}

bool frm_SaveBrush::cmdOK_Click() {
    const QString nom = mod_Balance::NettoyerNomBalance(txtNom->text());
    // The test is on the cleaned name, since a typed text may have nothing left once cleaned.
    if (nom.isEmpty()) {
        vb::MsgBox(mod_Caption::CaptionOuVide(217), vb::vbOKOnly);
        return false;
    }
    const QString chemin = mod_SaveBrush::DossierPresets() + nom + QStringLiteral(".txt");
    // The question is put only when the file exists, and an answer other than Yes keeps the old
    // file.
    if (QFileInfo::exists(chemin) && vb::MsgBox(mod_Caption::CaptionOuVide(218), vb::vbYesNo) != vb::vbYes)
        return false;
    // The writer replaces the old file only once the new one is complete.
    if (!mod_SaveBrush::EnregistrerPinceau(chemin)) {
        vb::MsgBox(captions_propres::Texte(captions_propres::PresetNonEnregistre).arg(nom), vb::vbExclamation);
        return false;
    }
    // Reached only after a successful write, so the list never shows the name of a preset that
    // failed to save.
    main_window::ModifierTexteCommande(kBarre, kListe, nom);
    accept();
    return true;
}

void frm_SaveBrush::cmdAnnuler_Click() { reject(); }

void frm_SaveBrush::txtNom_KeyUp(int touche) {
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) cmdOK_Click();
}

void frm_SaveBrush::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    txtNom->setFocus();
}

// The name box keeps its own key releases: the dialog hears them through
// this filter.
bool frm_SaveBrush::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtNom && event->type() == QEvent::KeyRelease) {
        const auto* touche = static_cast<QKeyEvent*>(event);
        // A held key sends repeated releases; skipping them gives one OK for each real keystroke.
        if (!touche->isAutoRepeat()) txtNom_KeyUp(touche->key());
    }
    // The event is passed on, so the name box still receives its own key release.
    return QDialog::eventFilter(watched, event);
}
