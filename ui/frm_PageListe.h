// The page list pane: the window docked in the main window's page pane. It
// shows the strip of page slots that mod_Pages::TracerListePages paints,
// scrolls it, adds, duplicates, deletes and moves pages from its tool bar,
// opens a page when its slot is clicked and reorders pages by dragging a slot.
#ifndef UI_FRM_PAGELISTE_H
#define UI_FRM_PAGELISTE_H

#include "document/command_ids.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <memory>

class cScrollBars;
class QMouseEvent;
class QScrollBar;
class QToolBar;

class frm_PageListe : public QWidget {
public:
    // The pane while it exists, else null.
    static frm_PageListe* Instance();

    explicit frm_PageListe(QWidget* parent = nullptr);
    ~frm_PageListe() override;

    // Builds the pane's controls (called by the constructor); the unload
    // detaches the pane from the page store and releases the scroll bar; a
    // resize of the window does nothing itself.
    void Form_Load();
    void Form_Unload();
    void Form_Resize();
    // The area left to the strip below the tool bar: the container fills it
    // less 16 pixels at the bottom; an inverted area collapses it.
    void CommandBars_ResizeClient(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);

    // Ids of the tool bar's buttons: the page commands' ids (up and down
    // move the current page here).
    static constexpr int32_t IdAjouter = command_ids::AddPage;
    static constexpr int32_t IdDupliquer = command_ids::DuplicatePage;
    static constexpr int32_t IdSupprimer = command_ids::DeletePage;
    static constexpr int32_t IdMonter = command_ids::PreviousPage;
    static constexpr int32_t IdDescendre = command_ids::NextPage;

    // The container, the strip's picture box inside it, the vertical scroll
    // bar (the vertical bar of the container's bars; null once unloaded), the
    // tool bar.
    QWidget* cnrPage = nullptr;
    QWidget* picPage = nullptr;
    QScrollBar* pScroll = nullptr;
    QToolBar* CommandBars = nullptr;

    // The full strip height: the scroll range that shows it all, or no bar
    // (and no offset) when it fits.
    void SetScrollPage(int32_t HauteurTotale);
    // Shows the page list's surface in the picture box.
    void Presenter(const QImage& surface);
    // The inner height of the container; the width of the picture box.
    int HauteurConteneur() const;
    int LargeurImage() const;
    // The scroll bar's maximum (the part of the strip below the container).
    int MaximumDefilement() const;
    // The picture shown (for its tests).
    const QImage& ImagePresentee() const { return image_; }

    void CommandBars_Execute(int32_t id);
    void CommandBars_Update();
    void cnrPage_Resize();
    void picPage_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y);
    void picPage_MouseMove(Qt::MouseButtons Button, Qt::KeyboardModifiers Shift, float X, float Y);
    void picPage_MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y);
    // A change of the bar scrolls the strip unless a release is being handled.
    void pScroll_Change();
    void pScroll_Scroll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Minus the scroll bar's value; 0 while it is hidden.
    int32_t Decalage() const;
    QImage image_;
    // The container's bars: they own pScroll and turn it on the wheel.
    std::unique_ptr<cScrollBars> barres_;
};

#endif
