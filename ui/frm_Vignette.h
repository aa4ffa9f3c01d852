// The layers pane: the panel docked in the main window's layers pane, which
// shows the picture that mod_Vignette::DessinerCalques paints, scrolls it,
// carries the new-layer button and the in-place rename box, and passes its
// keys to the canvas's key handler.
#ifndef UI_FRM_VIGNETTE_H
#define UI_FRM_VIGNETTE_H

#include <QImage>
#include <QWidget>

#include <cstdint>

class QLineEdit;
class QScrollBar;
class QToolBar;
class QKeyEvent;

class frm_Vignette : public QWidget {
public:
    // The pane while it exists, else null.
    static frm_Vignette* Instance();
    // Flattens the curves selected in the layers pane into point lists for
    // the replay of mouse strokes. Not built yet.
    static void Courbe2DataMouse();

    explicit frm_Vignette(QWidget* parent = nullptr);
    ~frm_Vignette() override;

    // The list's picture box and its container, the rename box, the
    // vertical scroll bar, the tool bar.
    QWidget* cnrLayer = nullptr;
    QWidget* picLayer = nullptr;
    QLineEdit* txtTitre = nullptr;
    QScrollBar* vScroll = nullptr;
    QToolBar* CommandBars = nullptr;

    // The drawn list plus 40 pixels: the scroll range that shows it all, or
    // no scroll bar (and no offset) when it fits.
    void SetScrollLayer(int32_t HauteurVignette);
    // Shows the panel's surface in the picture box.
    void Presenter(const QImage& surface);
    // The inner height of the container.
    int HauteurConteneur() const;
    // The picture shown (for its tests).
    const QImage& ImagePresentee() const { return image_; }

    // Command ids of the pane's controls: 100 new layer, 105 lock of the
    // current object, 23105 rename, 23106 lock, 23107 unlock.
    void CommandBars_Execute(int32_t id);
    void cnrLayer_Resize();
    void picLayer_KeyDown(QKeyEvent* event);
    // Enter (13) stores the box's text as the current object's name.
    void txtTitre_KeyUp(int KeyCode);
    void vScroll_Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QImage image_;
};

#endif
