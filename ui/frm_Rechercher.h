// The object search window ("Rechercher"): selects the objects of the page
// whose name contains a text, or with "Inverser" those whose name does not.
// Options make the comparison case-sensitive, take hidden objects in, add to
// the selection, show the objects found and hide the others. A modeless tool
// window over the main window; it stays open between searches.
#ifndef UI_FRM_RECHERCHER_H
#define UI_FRM_RECHERCHER_H

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

class frm_Rechercher : public QWidget {
public:
    // Loads the window when it is not loaded, makes owner (may be null) its
    // parent window and shows it without waiting.
    static void Afficher(QWidget* owner);
    // The window while it is loaded, else null.
    static frm_Rechercher* Instance();
    // Unloads the window when it is loaded (the main window does this when it
    // switches to the picture or output mode, and at exit).
    static void Decharger();

    explicit frm_Rechercher(QWidget* owner);
    ~frm_Rechercher() override;

    void Form_Load();
    void Form_Activate();
    void chkInverser_Click();
    void chkCasse_Click();
    void chkAjout_Click();
    void chkVisible_Click();
    void chkRendreVisible_Click();
    void chkRendreInvisible_Click();
    // keyCode 13 (Enter) searches as the button does.
    void txtRecherche_KeyUp(int keyCode);
    void cmdRecherche_Click();
    void cmdFermer_Click();

    QLineEdit* txtRecherche = nullptr;
    QCheckBox* chkInverser = nullptr;
    QCheckBox* chkCasse = nullptr;
    QCheckBox* chkAjout = nullptr;
    QCheckBox* chkVisible = nullptr;
    QCheckBox* chkRendreVisible = nullptr;
    QCheckBox* chkRendreInvisible = nullptr;
    QPushButton* cmdRecherche = nullptr;
    QPushButton* cmdFermer = nullptr;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreerControles();
    void RendreFocus();
    // Whether the name matches the search text under the current options.
    bool NomCorrespond(const QString& nom, const QString& texte) const;
    // Leaves the current tool for the selection mode.
    void QuitterOutil();
};

#endif
