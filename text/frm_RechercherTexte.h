// The find window of the text being edited. Not built yet: only its opening.
#ifndef TEXT_FRM_RECHERCHERTEXTE_H
#define TEXT_FRM_RECHERCHERTEXTE_H

class QWidget;

class frm_RechercherTexte {
public:
    // Shows the window as a child window of owner, without waiting.
    // Not built: shows nothing.
    static void Afficher(QWidget* owner);
};

#endif
