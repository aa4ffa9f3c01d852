// The search for public-domain photos: the key words typed here become the
// address of a search page of the photo site, which opens in the browser.
#ifndef TEMPLATES_FRM_CHERCHERPHOTO_H
#define TEMPLATES_FRM_CHERCHERPHOTO_H

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class frm_ChercherPhoto : public QWidget {
public:
    // Shows the dialog as a child window of owner, without waiting.
    static void AfficherEnfant(QWidget* owner);
    static frm_ChercherPhoto* Instance();

    // The search page for the key words under the site's root: runs of
    // spaces become one, spaces, '/', ';' and '-' join the words with '+',
    // and every other character is percent-encoded, so that nothing typed
    // adds a query key of its own.
    static QString AdresseRecherche(const QString& racine, const QString& mots);

    explicit frm_ChercherPhoto(QWidget* owner);
    ~frm_ChercherPhoto() override;

    void Form_Activate();
    void cmdLancer_Click();
    void cmdFermer_Click();

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* cmdLancer = nullptr;
    QPushButton* cmdFermer = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

#endif
