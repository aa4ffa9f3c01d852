// The tip window of the rounded rectangle; its check box sets PreferencesFichier::TipRectangleMasque.
#ifndef UI_FRM_TIPRECTANGLE_H
#define UI_FRM_TIPRECTANGLE_H

class QWidget;

class frm_TipRectangle {
public:
    // Shows the window modally over owner and returns when it closes.
    static void AfficherModal(QWidget* owner);
};

#endif
