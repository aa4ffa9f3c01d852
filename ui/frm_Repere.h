// The layout-guides dialog (caption "Repères de mise en page").
#ifndef UI_FRM_REPERE_H
#define UI_FRM_REPERE_H

class QWidget;

class frm_Repere {
public:
    // Shows the dialog as a child window of owner, without waiting.
    static void AfficherEnfant(QWidget* owner);
};

#endif
