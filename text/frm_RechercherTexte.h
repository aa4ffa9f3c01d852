// The find window of the text being edited: a modeless tool window over the
// main window whose "Rechercher" button (and Enter in its box) selects the
// next occurrence of its text. Its "Respecter la casse" box is the case
// option of RechercherSuivant; it is unticked at each load and counts as
// unticked while the window is not loaded.
#ifndef TEXT_FRM_RECHERCHERTEXTE_H
#define TEXT_FRM_RECHERCHERTEXTE_H

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

class frm_RechercherTexte : public QWidget {
public:
    // Loads the window when it is not loaded (its box then holds the selected
    // characters) and shows it as a child window of owner, without waiting.
    static void Afficher(QWidget* owner);
    static frm_RechercherTexte* Instance();
    // Unloads the window when it is loaded (leaving text editing does this).
    static void Decharger();
    static bool CasseRespectee();

    explicit frm_RechercherTexte(QWidget* owner);
    ~frm_RechercherTexte() override;

    void Form_Load();
    void Form_Activate();
    void cmdRecherche_Click();
    void cmdFermer_Click();

    QLineEdit* txtRecherche = nullptr;
    QCheckBox* chkCasse = nullptr;
    QPushButton* cmdRecherche = nullptr;
    QPushButton* cmdFermer = nullptr;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The replace window of the text being edited: "Suivant", "Remplacer" and
// "Remplacer tout" run the engine with its two boxes; its case box is the
// case option of those three.
class frm_RemplacerTexte : public QWidget {
public:
    static void Afficher(QWidget* owner);
    static frm_RemplacerTexte* Instance();
    static void Decharger();
    static bool CasseRespectee();

    explicit frm_RemplacerTexte(QWidget* owner);
    ~frm_RemplacerTexte() override;

    void Form_Load();
    void cmdSuivant_Click();
    void cmdRemplacer_Click();
    void cmdRemplacerTout_Click();
    void cmdFermer_Click();

    QLineEdit* txtRecherche = nullptr;
    QLineEdit* txtRemplacement = nullptr;
    QCheckBox* chkCasse = nullptr;
    QPushButton* cmdSuivant = nullptr;
    QPushButton* cmdFermer = nullptr;
    QPushButton* cmdRemplacer = nullptr;
    QPushButton* cmdRemplacerTout = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
};

#endif
