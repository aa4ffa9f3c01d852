// The light/dark range bar (picMarge): dragging one marker or the whole range
// of tones, resetting both markers, and running the filter while they move.
#ifndef UI_RANGE_BAR_H
#define UI_RANGE_BAR_H

class MTConnector;
class QTimer;
class QWidget;

namespace range_bar {

// What the bar's handlers use of the main window.
struct ContexteBarre {
    QTimer* TimerFiltre = nullptr; // 100 ms, the final filter pass
    MTConnector* MTC = nullptr;    // the main window's worker (job 50)
    QWidget* picDraw = nullptr;    // takes the focus at the release
    float Largeur = 0;             // the bar's width W in pixels
};

// frm_SVG.picMarge_MouseDown / MouseMove / MouseUp / Paint / DblClick.
void picMarge_MouseDown(ContexteBarre& barre, float x);
void picMarge_MouseMove(ContexteBarre& barre, float x, float y);
void picMarge_MouseUp(ContexteBarre& barre);
void picMarge_Paint();
void picMarge_DblClick(ContexteBarre& barre);
// The marker positions for a pointer at x during the drag (no side effect
// besides PositionsMarqueurs).
void DeplacerMarqueurs(float x, float largeur);

} // namespace range_bar

#endif
