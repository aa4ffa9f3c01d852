// The tip window of the star tool; its check box sets PreferencesFichier::TipEtoileMasque.
#ifndef UI_FRM_TIPETOILE_H
#define UI_FRM_TIPETOILE_H

class QWidget;

class frm_TipEtoile {
public:
    // Shows the window modally over owner and returns when it closes.
    static void AfficherModal(QWidget* owner);
};

#endif
