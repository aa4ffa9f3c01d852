// The clip-art search: the key words typed here go into the address of the
// search page of the online clip-art library, which opens in the browser.
#ifndef VECTOR_FRM_CHERCHERSVG_H
#define VECTOR_FRM_CHERCHERSVG_H

#include "ui/keyword_search_window.h"

class frm_ChercherSvg : public KeywordSearchWindow {
public:
    // Shows the window as a child window of owner, without waiting.
    static void AfficherEnfant(QWidget* owner);
    static frm_ChercherSvg* Instance();

    // The search page for the key words under the library's root: runs of
    // spaces become one, then spaces, '/', ';' and '-' become '+'. Nothing
    // else is encoded: the words reach the query as typed, and only the
    // configured site's page can open.
    static QString AdresseRecherche(const QString& racine, const QString& mots);

    explicit frm_ChercherSvg(QWidget* owner);
    ~frm_ChercherSvg() override;

protected:
    QString Adresse(const QString& racine, const QString& mots) const override;
};

#endif
