/*
 * Builds and runs the small modal dialog that asks for a table's row and column counts. Each edit
 * is bound to one global count: a typed text or a step changes the edit, whose change hook brings
 * the number into range and stores it at once. The buttons therefore carry no numbers; they only
 * settle TableauAnnule, which OK clears and reject() sets. Afficher() either blocks in the dialog
 * or, under a dialog script, builds it unseen and calls the handler that matches the answer.
 */
#include "ui/frm_Tableau.h"

#include "core/main_window.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/spin_edit.h"
#include "platform/text_fit.h"
#include "platform/vb_numbers.h"
#include "ui/state_dialogs.h"

#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace {

namespace D = mod_Declaration;

constexpr int kMinimum = 1;
constexpr int kMaximum = 50;

// Whole pixels, the rest cut off: 4728 twips give 315, not 315.2.
int Px(int twips) { return twips / 15; }

void Placer(QWidget* w, int x, int y, int largeur, int hauteur) {
    w->setGeometry(Px(x), Px(y), Px(largeur), Px(hauteur));
}

QLabel* Etiquette(QWidget* parent, const char* nom, const char* texte, int y) {
    auto* label = new QLabel(QString::fromUtf8(texte), parent);
    label->setObjectName(QLatin1String(nom));
    label->setAttribute(Qt::WA_TranslucentBackground);
    Placer(label, 600, y, 1935, 255);
    return label;
}

// An emptied edit reads as 0, as a text that starts with no number does.
int ValeurLue(const qb::SpinEdit& spin) { return spin.Text().isEmpty() ? 0 : spin.Value(); }

// Puts the count back into 1 to 50, then stores what the edit shows.
void Changer(qb::SpinEdit& spin, int32_t& compte) {
    // An emptied edit gives 0 here and becomes 1; 60 becomes 50. The corrected text raises the
    // change again, and that inner call already finds a value in range, so it goes no deeper.
    const int v = ValeurLue(spin);
    if (v < kMinimum) spin.SetText(QString::number(kMinimum));
    else if (v > kMaximum) spin.SetText(QString::number(kMaximum));
    // Read again, since v still holds the number from before the correction.
    compte = ValeurLue(spin);
}

// One step up (0) or down (1) within 1 to 50; the write raises the change.
void Pas(qb::SpinEdit& spin, int direction) {
    bool ok = false;
    // Parsed with the user's locale. A text that is no number makes the step do nothing, while
    // Changer would count it as 0.
    const double v = QLocale().toDouble(spin.Text(), &ok);
    if (!ok) return;
    if (direction == 0 && v < kMaximum) spin.SetText(QString::number(vb::CLng(v + 1)));
    else if (direction == 1 && v > kMinimum) spin.SetText(QString::number(vb::CLng(v - 1)));
}

qb::SpinEdit* Compteur(QWidget* parent, const char* nom, int y, int32_t& compte) {
    // The edit sits in a borderless frame of the window's colour.
    auto* cadre = new QFrame(parent);
    cadre->setFrameShape(QFrame::NoFrame);
    Placer(cadre, 3120, y, 780, 255);
    auto* spin = new qb::SpinEdit(cadre);
    spin->setObjectName(QLatin1String(nom));
    // At 53 pixels the edit is one wider than its frame of 52, which clips its right edge.
    spin->setGeometry(0, 0, Px(795), Px(255));
    spin->SetPasManuel(true);
    // Holds a reference to the caller's variable, so the count must outlive the edit; both callers
    // pass globals.
    spin->Change_ = [spin, &compte] { Changer(*spin, compte); };
    spin->SpinDemande_ = [spin](int direction) { Pas(*spin, direction); };
    return spin;
}

} // namespace

frm_Tableau::frm_Tableau(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_Tableau"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(Px(4728), Px(2916));
    setWindowTitle(QStringLiteral("Tableau"));
    lblRow = Etiquette(this, "lblRow", "Nombre de lignes :", 600);
    lblCol = Etiquette(this, "lblCol", "Nombre de colonnes :", 1320);
    auto* trait = new QFrame(this);
    trait->setFrameShape(QFrame::HLine);
    trait->setStyleSheet(QStringLiteral("color: blue"));
    trait->setGeometry(Px(360), Px(2040), Px(4320 - 360), 1);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    Placer(cmdOK, 840, 2280, 1215, 375);
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    cmdAnnuler->setObjectName(QStringLiteral("cmdAnnuler"));
    Placer(cmdAnnuler, 2760, 2280, 1215, 375);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { cmdAnnuler_Click(); });
    // Done before the counters exist, so translation and widening only meet the labels and
    // buttons.
    mod_Caption::TraduireForm(*this);
    text_fit::ElargirPourLesTextes(*this);
    // Each write raises the edit's change, which stores the count back.
    const int32_t lignes = D::LignesTableau;
    // Both counts are copied before any edit is hooked, as a change would overwrite the globals
    // they come from.
    const int32_t colonnes = D::ColonnesTableau;
    SpinRow = Compteur(this, "SpinRow", 600, D::LignesTableau);
    SpinCol = Compteur(this, "SpinCol", 1320, D::ColonnesTableau);
    SpinRow->SetText(QString::number(lignes));
    SpinCol->SetText(QString::number(colonnes));
    // Called directly as well, so the range holds whatever the writes raised: a stored 0 ends as 1
    // in edit and global.
    Changer(*SpinRow, D::LignesTableau);
    Changer(*SpinCol, D::ColonnesTableau);
    D::TableauAnnule = vb::False;
}

void frm_Tableau::cmdOK_Click() {
    D::TableauAnnule = vb::False;
    accept();
}

// Goes through reject(), so that the button and the Escape key set the flag in one place.
void frm_Tableau::cmdAnnuler_Click() { reject(); }

void frm_Tableau::reject() {
    // Set before the base call ends the dialog, so the caller finds it once exec() returns.
    D::TableauAnnule = vb::True;
    QDialog::reject();
}

void frm_Tableau::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    cmdOK->setFocus();
}

void frm_Tableau::Afficher() {
    frm_Tableau form(main_window::Fenetre());
    if (qb::DialogScript* script = qb::DialogScript::current()) {
        const int reponse = script->takeMessage(
            {qb::ScriptedDialog::Kind::MessageBox, form.lblRow->text(), form.windowTitle(), vb::vbOKCancel});
        // The dialog is never shown here, yet its constructor has already corrected the stored
        // counts.
        if (reponse == vb::vbOK) form.cmdOK_Click();
        else form.cmdAnnuler_Click();
        return;
    }
    // The result is not needed: TableauAnnule holds the outcome.
    form.exec();
}
