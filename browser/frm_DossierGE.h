// The folder chooser of the full-screen photo viewer.
#ifndef BROWSER_FRM_DOSSIERGE_H
#define BROWSER_FRM_DOSSIERGE_H

class QWidget;

class frm_DossierGE {
public:
    // Shows the chooser modally over owner and returns when it closes.
    static void AfficherModal(QWidget* owner);
};

#endif
