// The search for public-domain photos: the key words typed here become the
// address of a search page of the photo site, which opens in the browser.
#ifndef TEMPLATES_FRM_CHERCHERPHOTO_H
#define TEMPLATES_FRM_CHERCHERPHOTO_H

#include "ui/keyword_search_window.h"

class frm_ChercherPhoto : public KeywordSearchWindow {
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

protected:
    QString Adresse(const QString& racine, const QString& mots) const override;
};

#endif
