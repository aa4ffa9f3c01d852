// The tip window of the crop tool; its check box sets PreferencesFichier::TipRecadrerMasque.
#ifndef UI_FRM_TIPRECADRER_H
#define UI_FRM_TIPRECADRER_H

class QWidget;

class frm_TipRecadrer {
public:
    // Shows the window modally over owner and returns when it closes.
    static void AfficherModal(QWidget* owner);
};

#endif
