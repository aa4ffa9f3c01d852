/*
 * Gives one typed name to several drawing objects through a modal dialog. Afficher builds the
 * dialog for a single use and either lets the user run it or feeds it answers from a dialog
 * script. Both ways confirm through cmdRenommer_Click, which checks the name, writes it into the
 * shared object list, refreshes the layer thumbnails and closes the dialog.
 */
#include "ui/frm_Renommer.h"

#include "core/main_window.h"
#include "core/state_resources.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "ui/mod_Vignette.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Pixels of the designed twips, at 15 twips per pixel.
int Px(int twips) { return twips / 15; }

void Placer(QWidget* w, int x, int y, int largeur, int hauteur) {
    w->setGeometry(Px(x), Px(y), Px(largeur), Px(hauteur));
}

void Renommer(const QString& nom) {
    namespace D = mod_Declaration;
    // Starts at 1 because slot 0 is not renamed; an empty list skips the loop.
    for (size_t i = 1; i < D::Objets.size(); ++i) {
        ObjetDessin& o = D::Objets[i];
        // The current object is tested by index because it may carry no selection flag when it is
        // alone.
        const bool vise = int32_t(i) == D::ObjetCourant || vb::IsTrue(o.Selectionne);
        // Locked objects are passed over silently and the dialog still closes.
        if (vise && !vb::IsTrue(o.Verrouille)) o.Nom = nom;
    }
}

} // namespace

frm_Renommer::frm_Renommer(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_Renommer"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // Integer division drops fractions: 3732 by 1368 twips becomes 248 by 91 pixels.
    setFixedSize(Px(3732), Px(1368));
    setWindowTitle(QStringLiteral("Renommer"));
    txtRenommer = new QLineEdit(this);
    txtRenommer->setObjectName(QStringLiteral("txtRenommer"));
    Placer(txtRenommer, 360, 240, 2895, 375);
    txtRenommer->installEventFilter(this);
    // The button reads "OK" in every language.
    cmdRenommer = new QPushButton(QStringLiteral("OK"), this);
    cmdRenommer->setObjectName(QStringLiteral("cmdRenommer"));
    // In a QDialog an auto-default button reacts to the Enter press; turned off, Enter acts only
    // through the key-release filter.
    cmdRenommer->setAutoDefault(false);
    Placer(cmdRenommer, 480, 840, 1095, 255);
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    cmdAnnuler->setObjectName(QStringLiteral("cmdAnnuler"));
    cmdAnnuler->setAutoDefault(false);
    Placer(cmdAnnuler, 1920, 840, 1215, 255);
    connect(cmdRenommer, &QPushButton::clicked, this, [this] { cmdRenommer_Click(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { cmdAnnuler_Click(); });
    // Comes last, once the controls exist and have their object names.
    mod_Caption::TraduireForm(*this);
}

void frm_Renommer::cmdRenommer_Click() {
    const QString nom = txtRenommer->text();
    if (nom.isEmpty()) {
        vb::MsgBox(captions_propres::Texte(captions_propres::NomVide), vb::vbOKOnly);
        return;
    }
    Renommer(nom);
    mod_Vignette::DessinerCalques(0, 0, false, false);
    // Sets the Accepted result that the script loop in Afficher waits for.
    accept();
}

void frm_Renommer::cmdAnnuler_Click() { reject(); }

void frm_Renommer::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    txtRenommer->setFocus();
}

bool frm_Renommer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtRenommer && event->type() == QEvent::KeyRelease) {
        const int touche = static_cast<QKeyEvent*>(event)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            cmdRenommer_Click();
            // The release has been handled, so it goes no further.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frm_Renommer::Afficher() {
    frm_Renommer form(main_window::Fenetre());
    qb::DialogScript* script = qb::DialogScript::current();
    if (!script) {
        form.exec();
        return;
    }
    while (true) {
        const std::optional<QString> nom = script->takeText(
            {qb::ScriptedDialog::Kind::Text, QString(), form.windowTitle(), 0, form.txtRenommer->text()});
        if (!nom) {
            form.cmdAnnuler_Click();
            return;
        }
        form.txtRenommer->setText(*nom);
        form.cmdRenommer_Click();
        // A refused name leaves the result unaccepted, so the next answer is tried: with "" then
        // "A", the first pass shows the message and the second renames and returns.
        if (form.result() == QDialog::Accepted) return;
    }
}
