// The help window of the horizon tool (caption "Aide").
#ifndef UI_FRM_HORIZON_H
#define UI_FRM_HORIZON_H

class QWidget;

class frm_Horizon {
public:
    // Shows the window modally over owner and returns when it closes.
    static void AfficherModal(QWidget* owner);
};

#endif
