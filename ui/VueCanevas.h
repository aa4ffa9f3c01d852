// The controls of the main window that the view operations move: the canvas,
// its scroll bars, the rulers and the timers of the deferred work. The main
// window fills one in and passes it to zoom, scrolling, rulers.
#ifndef UI_VUECANEVAS_H
#define UI_VUECANEVAS_H

class QTimer;
class QWidget;
class cScrollBars;
class Regle;

struct VueCanevas {
    QWidget* picDraw = nullptr;
    cScrollBars* mScroll = nullptr;
    Regle* RulerH = nullptr;
    Regle* RulerV = nullptr;
    QTimer* TimerZoom = nullptr;    // 500 ms, deferred work of a view change
    QTimer* TimerCurseur = nullptr; // pixel-mode pointer refresh
    QWidget* cnrImageViewer = nullptr; // PDF viewer; the wheel turns its pages while shown
    // Screen twips per pixel (15 at 96 dots per inch).
    float TwipsParPixel = 15;
};

#endif
