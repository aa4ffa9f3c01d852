// The ribbon's parameter controls. Not built yet: only what the
// transformations call.
#ifndef UI_FRM_CONTROLES_H
#define UI_FRM_CONTROLES_H

#include <QString>

class frm_Controles {
public:
    // Starts the one-second count of TimerTextScale again; its tick clears
    // mod_Declaration::MiseAEchelleTexte and redraws.
    static void RelancerTimerTextScale();

    // The texts of the three star edits: branch count (2 to 40), twist in
    // hundredths of a half turn (0 to 100), curvature in percent (-20 to 20).
    static inline QString spinEtoile1 = QStringLiteral("6");
    static inline QString spinEtoile2 = QStringLiteral("0");
    static inline QString spinEtoile3 = QStringLiteral("0");
};

#endif
