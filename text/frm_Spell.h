// The spelling window of the text being edited: the words of the current
// text that the checker rejects, the suggestions for the one chosen, and the
// find-and-replace engine to step to it or replace it. The dictionaries are
// the "Spell" + code + ".lex" files of the Dictionnaires folder of the user's
// app-data; the language last chosen is kept in LangDico.txt beside it.
#ifndef TEXT_FRM_SPELL_H
#define TEXT_FRM_SPELL_H

#include "platform/spell_checker.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
struct ObjetDessin;

class frm_Spell : public QWidget {
public:
    // Loads the window when it is not loaded (which checks the text), makes
    // owner its parent, puts it near owner's bottom-right corner and shows it.
    static void Afficher(QWidget* owner);
    static frm_Spell* Instance();
    static void Decharger();

    // The folder of the dictionaries and the file of the language chosen.
    static QString DossierDictionnaires();
    static QString FichierLangue();
    // The saved language code (trimmed), or the interface language's default
    // (FRA, US, ESP, GER for 0 to 3, none for any other) without the file.
    static QString GetDico();
    static void SaveDico(const QString& code);
    // The words of the runs the checker rejects, each once (case aside) in the
    // form met first, with the punctuation attached to it.
    static QStringList MotsDouteux(const ObjetDessin& objet, spell_checker::Verificateur& v);

    explicit frm_Spell(QWidget* owner);
    ~frm_Spell() override;

    void Form_Load();
    void SpellCheckAll();
    void Suggestion(const QString& mot);
    void cmbLangue_Click();
    void List1_Click();
    void List2_Click();
    void List2_DblClick();
    void txtRemplacement_Change();
    void cmdSuivant_Click();
    void cmdRemplacer_Click();
    void cmdRemplacerTout_Click();
    void cmdReset_Click();
    void cmdFermer_Click();

    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QLineEdit* txtRemplacement = nullptr;
    QPushButton* cmdSuivant = nullptr;
    QPushButton* cmdFermer = nullptr;
    QPushButton* cmdRemplacer = nullptr;
    QPushButton* cmdRemplacerTout = nullptr;
    QPushButton* cmdReset = nullptr;
    QComboBox* cmbLangue = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString Entree() const;
    spell_checker::Verificateur verificateur_;
    bool chargement_ = false;
};

#endif
