/*
 * Lists the doubtful words of the current text object and lets the user step to them or replace
 * them through mod_Texte. Form_Load fills the language list from the dictionary folder, and
 * choosing a language saves its code, loads its dictionary and calls SpellCheckAll. That check
 * fills List1 and selects its first word, which in turn fills List2 with suggestions and searches
 * for the word in the text. A replacement does not refresh List1; the reset button or a new choice
 * of language does.
 */
#include "text/frm_Spell.h"

#include "app/mod_InitialisationDestruction.h"
#include "core/state_preferences.h"
#include "document/ObjetDessin.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/state_editing.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/ansi_codec.h"
#include "platform/dialogs.h"
#include "platform/save_file.h"
#include "platform/text_fit.h"
#include "text/mod_Texte.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

using mod_Caption::CaptionOuDessin;

namespace D = mod_Declaration;
using mod_InitialisationDestruction::EnPixels;

namespace {

QPointer<frm_Spell> g_spell;

// Strips the six punctuation characters wherever they stand in the word, not just at its ends, and
// lowers the case. "(Maison)," becomes "maison" and "U.S." becomes "us".
QString FormeVerifiee(const QString& listee) {
    QString s = listee;
    for (QChar c : {u'.', u':', u')', u'(', u',', u'"'}) s.remove(c);
    return s.toLower();
}

} // namespace

void frm_Spell::Afficher(QWidget* owner) {
    frm_Spell* f = g_spell.data();
    if (!f) {
        f = new frm_Spell(owner);
        f->Form_Load();
    } else if (f->parentWidget() != owner) {
        // setParent needs the flags again to keep this a tool window, and it hides the widget,
        // which show() below makes up for.
        f->setParent(owner, f->windowFlags());
    }
    if (owner) {
        const QRect o = owner->geometry();
        const QSize marge = EnPixels(0, 0, 200, 200).size();
        // Done on every call, so a window the user has moved returns to the corner of its owner.
        // The margin goes through EnPixels like the sizes of the controls. Without an owner the
        // position is left alone.
        f->move(o.right() - f->width() - marge.width(), o.bottom() - f->height() - marge.height());
    }
    f->show();
    f->raise();
}

frm_Spell* frm_Spell::Instance() { return g_spell.data(); }

void frm_Spell::Decharger() {
    if (g_spell) g_spell->close();
}

QString frm_Spell::DossierDictionnaires() {
    return D::DossierDonneesUtilisateur + QStringLiteral("/Quillobant/Dictionnaires");
}

QString frm_Spell::FichierLangue() { return D::DossierDonneesUtilisateur + QStringLiteral("/Quillobant/LangDico.txt"); }

QString frm_Spell::GetDico() {
    QFile f(FichierLangue());
    // An existing file wins even when it is empty, in which case the code is empty and no default
    // is used. Trimming removes the line end that SaveDico writes.
    if (f.open(QIODevice::ReadOnly)) return qb::FromAnsi(f.readAll()).trimmed();
    static const char* const codes[] = {"FRA", "US", "ESP", "GER"};
    // The range test protects the index into codes. A Langue of 1 gives "US", and 4 gives an empty
    // string.
    return D::Langue >= 0 && D::Langue <= 3 ? QString::fromLatin1(codes[D::Langue]) : QString();
}

void frm_Spell::SaveDico(const QString& code) {
    // The folder may not exist before the first save; mkpath also succeeds when it is already
    // there.
    QDir().mkpath(QFileInfo(FichierLangue()).path());
    qb::SaveFile(FichierLangue(), qb::ToAnsi(code + QStringLiteral("\r\n")));
}

QStringList frm_Spell::MotsDouteux(const ObjetDessin& objet, spell_checker::Verificateur& v) {
    QStringList liste;
    for (const RunTexte& run : objet.Runs) {
        QString t = run.Texte;
        // Apostrophes and hyphens separate words here, so "l'arbre" is checked as "l" and "arbre".
        for (QChar c : {QChar(0x00A4), QChar(0x2019), QChar(u'-'), QChar(u'\'')}) t.replace(c, u' ');
        for (const QString& jeton : t.split(u' ')) {
            const QString listee = jeton.trimmed();
            const QString verifiee = FormeVerifiee(listee);
            // Words of one or two characters are skipped, as are the empty pieces that split
            // yields between adjacent blanks. A word without suggestions is not listed either.
            if (verifiee.size() <= 2 || v.NombreSuggestions(verifiee) == 0) continue;
            // Suggestions count from 1. When the first one is the word itself, case aside, the
            // word is taken as correct.
            if (v.Suggestion(1, verifiee).compare(verifiee, Qt::CaseInsensitive) == 0) continue;
            // The comparison and the list use the form found in the text, punctuation included,
            // because List1_Click later searches the text for that entry. "Maisno" and "maisno"
            // share one entry, whereas "maisno," has its own.
            if (liste.contains(listee, Qt::CaseInsensitive)) continue;
            liste << listee;
        }
    }
    return liste;
}

frm_Spell::frm_Spell(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frm_Spell"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Published here so that Instance and Afficher find the window without a further step.
    g_spell = this;
    setFixedSize(EnPixels(0, 0, 5868, 3744).size());
    const struct {
        int64_t legende;
        const char* dessin;
        QRect place;
    } etiquettes[] = {{1105, "Erreurs possibles :", EnPixels(240, 120, 1572, 252)},
                      {1106, "Suggestions :", EnPixels(2160, 120, 1692, 252)},
                      {1103, "Remplacer par :", EnPixels(4080, 120, 1692, 252)}};
    for (const auto& e : etiquettes) (new QLabel(CaptionOuDessin(e.legende, e.dessin), this))->setGeometry(e.place);
    List1 = new QListWidget(this);
    List1->setGeometry(EnPixels(120, 360, 1800, 3312));
    List2 = new QListWidget(this);
    List2->setGeometry(EnPixels(2040, 360, 1800, 3312));
    txtRemplacement = new QLineEdit(this);
    txtRemplacement->setGeometry(EnPixels(3960, 360, 1800, 285));
    auto bouton = [this](int64_t legende, const char* dessin, QRect place) {
        auto* b = new QPushButton(CaptionOuDessin(legende, dessin), this);
        b->setGeometry(place);
        b->setAutoDefault(false);
        return b;
    };
    cmdSuivant = bouton(253, "Suivant", EnPixels(3960, 1200, 1800, 280));
    cmdFermer = bouton(442, "Fermer", EnPixels(3960, 1560, 1800, 252));
    cmdRemplacer = bouton(1101, "Remplacer", EnPixels(3960, 1920, 1800, 280));
    cmdRemplacerTout = bouton(1102, "Remplacer tout", EnPixels(3960, 2280, 1800, 280));
    cmdReset = bouton(299, "Réinitialiser", EnPixels(3960, 3000, 1800, 280));
    // The replacement box starts empty, and clearing an empty box emits no textChanged, so the
    // disabled state has to be set by hand.
    cmdRemplacer->setEnabled(false);
    cmdRemplacerTout->setEnabled(false);
    cmbLangue = new QComboBox(this);
    cmbLangue->setGeometry(EnPixels(3960, 3360, 1812, 288));
    // itemClicked comes from the mouse and not from setCurrentRow, which is why SpellCheckAll
    // calls List1_Click itself.
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(List2, &QListWidget::itemDoubleClicked, this, [this] { List2_DblClick(); });
    connect(txtRemplacement, &QLineEdit::textChanged, this, [this] { txtRemplacement_Change(); });
    connect(cmdSuivant, &QPushButton::clicked, this, [this] { cmdSuivant_Click(); });
    connect(cmdFermer, &QPushButton::clicked, this, [this] { cmdFermer_Click(); });
    connect(cmdRemplacer, &QPushButton::clicked, this, [this] { cmdRemplacer_Click(); });
    connect(cmdRemplacerTout, &QPushButton::clicked, this, [this] { cmdRemplacerTout_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    // activated is emitted for a choice by the user and not by setCurrentIndex, so Form_Load has
    // to call cmbLangue_Click after selecting the saved language.
    connect(cmbLangue, &QComboBox::activated, this, [this] { cmbLangue_Click(); });
    text_fit::ElargirPourLesTextes(*this);
}

frm_Spell::~frm_Spell() {
    // A newer window may have registered while this one waited for its deferred deletion; its
    // pointer must stay.
    if (g_spell.data() == this) g_spell.clear();
}

void frm_Spell::Form_Load() {
    setWindowTitle(captions_propres::Texte(captions_propres::TitreOrthographe));
    const QString dossier = DossierDictionnaires();
    // The folder has to exist before EcrirePointeurs receives it and before it is listed.
    QDir().mkpath(dossier);
    spell_checker::EcrirePointeurs(dossier);
    cmbLangue->clear();
    // Dropping five characters and the extension turns "SpellFRA.lex" into "FRA". cmbLangue_Click
    // builds the file name back from that code, so the two must agree.
    for (QString nom : QDir(dossier).entryList(QDir::Files, QDir::Name)) cmbLangue->addItem(nom.mid(5).remove(".lex"));
    // The saved code names its entry exactly: "US" must not pick "USA".
    const int k = cmbLangue->findText(GetDico(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // With no entry for the saved code, nothing is loaded or checked until the user picks a
    // language.
    if (k < 0) {
        cmbLangue->setCurrentIndex(-1);
        return;
    }
    cmbLangue->setCurrentIndex(k);
    cmbLangue_Click();
}

void frm_Spell::cmbLangue_Click() {
    const QString code = cmbLangue->currentText();
    // currentText is empty when no entry is selected; saving that would overwrite the stored code.
    if (code.isEmpty()) return;
    // Saved before the load is tried, so the choice is remembered even if the dictionary cannot be
    // loaded.
    SaveDico(code);
    // The dictionary of the previous language is released before the new one is loaded. Loaded
    // names count from 1, like the suggestions.
    if (verificateur_.NombreCharges() != 0) {
        const QString nom = verificateur_.NomCharge(1);
        if (!nom.isEmpty()) verificateur_.Liberer(nom);
    }
    if (!verificateur_.Charger(DossierDictionnaires() + QStringLiteral("/Spell") + code + QStringLiteral(".lex"))) {
        // Words and suggestions of the previous language would be misleading without a dictionary,
        // so both lists are emptied before the message.
        List1->clear();
        List2->clear();
        vb::MsgBox(captions_propres::Texte(captions_propres::DictionnaireAbsent).arg(code), vb::vbExclamation);
        return;
    }
    SpellCheckAll();
}

void frm_Spell::SpellCheckAll() {
    List1->clear();
    const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
    // List1 stays empty unless the current object is a text and a dictionary is loaded.
    if (o && o->TypeObjet == object_kinds::GenreTexte && verificateur_.NombreCharges() != 0)
        List1->addItems(MotsDouteux(*o, verificateur_));
    txtRemplacement->clear();
    List2->clear();
    if (List1->count() > 0) {
        // Starting on the first word also makes the engine search for it in the text.
        List1->setCurrentRow(0);
        List1_Click();
    }
}

void frm_Spell::Suggestion(const QString& mot) {
    List2->clear();
    const int32_t n = verificateur_.NombreSuggestions(mot);
    for (int32_t k = 1; k <= n; ++k) List2->addItem(verificateur_.Suggestion(k, mot));
}

// Empty when no word is selected, and the callers pass that empty text on to the engine.
QString frm_Spell::Entree() const { return List1->currentItem() ? List1->currentItem()->text() : QString(); }

void frm_Spell::List1_Click() {
    Suggestion(Entree());
    txtRemplacement->clear();
    // The second argument is true when a word is chosen and false when cmdSuivant_Click asks for
    // the next one.
    mod_Texte::RechercherSuivant(Entree(), true);
}

void frm_Spell::List2_Click() {
    // Filling the box emits textChanged, and that enables the two replace buttons.
    if (List2->currentItem()) txtRemplacement->setText(List2->currentItem()->text());
}

void frm_Spell::List2_DblClick() {
    // The box must hold the chosen suggestion before the replacement reads it.
    List2_Click();
    cmdRemplacerTout_Click();
}

void frm_Spell::txtRemplacement_Change() {
    // Blanks alone count as no text, so the replace buttons cannot erase a word. The text itself
    // is sent untrimmed.
    const bool texte = !txtRemplacement->text().trimmed().isEmpty();
    cmdRemplacer->setEnabled(texte);
    cmdRemplacerTout->setEnabled(texte);
}

void frm_Spell::cmdSuivant_Click() { mod_Texte::RechercherSuivant(Entree(), false); }
void frm_Spell::cmdRemplacer_Click() { mod_Texte::RemplacerTexte(Entree(), txtRemplacement->text()); }
void frm_Spell::cmdRemplacerTout_Click() { mod_Texte::RemplacerToutTexte(Entree(), txtRemplacement->text()); }
void frm_Spell::cmdReset_Click() { SpellCheckAll(); }
void frm_Spell::cmdFermer_Click() { close(); }

void frm_Spell::closeEvent(QCloseEvent* event) {
    // Emptied now because the widget lives on until the event loop deletes it, and Afficher must
    // not pick it up again.
    if (g_spell.data() == this) g_spell.clear();
    QWidget::closeEvent(event);
}
