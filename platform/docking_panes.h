// Docking panes over QDockWidget: panes known by id and by creation order,
// grouped as tabs on one side of the main window. A pane gets its window
// through the attach event the first time it shows; the action event reports
// collapse, expansion and activation with fixed codes.
#ifndef PLATFORM_DOCKING_PANES_H
#define PLATFORM_DOCKING_PANES_H

#include <QDockWidget>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QMainWindow;
class QWidget;

namespace qb {

// Action codes of the pane events.
enum PaneAction : int {
    PaneActionCollapsing = 10, // a pane starts to slide out of view
    PaneActionCollapsed = 11,  // it has left the view
    PaneActionExpanded = 13,   // a pane has been brought back into view
    PaneActionActivated = 14,  // a pane became the active tab of its group
    PaneActionTabChanged = 21, // the group shows another tab
};

class DockingPaneManager;

class DockingPane {
public:
    DockingPane(DockingPaneManager& owner, int32_t id, const QString& title, int width);
    ~DockingPane();
    DockingPane(const DockingPane&) = delete;
    DockingPane& operator=(const DockingPane&) = delete;

    int32_t Id() const { return id_; }
    QString Title() const;
    void SetTitle(const QString& title);
    // The active (shown) tab of its group.
    bool Selected() const;
    // Shows the pane and makes it the active tab (attaching its window first).
    void Select();
    // The pane leaves the visible group.
    void Hide();
    // Closes the pane (as its close button does); it can be selected again.
    void Close();
    bool Hidden() const;
    // The window hosted by the pane (null until attached).
    QWidget* Window() const;
    // The pane takes the window and deletes it with itself.
    void Attach(QWidget* window);
    // Gives the window back (to a caller that keeps it beyond the pane).
    QWidget* Detach();
    QDockWidget* Dock() const { return dock_; }

private:
    friend class DockingPaneManager;
    DockingPaneManager& owner_;
    int32_t id_;
    QPointer<QDockWidget> dock_;
    int width_;
    bool attachAsked_ = false;
};

class DockingPaneManager {
public:
    explicit DockingPaneManager(QMainWindow& host);
    ~DockingPaneManager();
    DockingPaneManager(const DockingPaneManager&) = delete;
    DockingPaneManager& operator=(const DockingPaneManager&) = delete;

    // Creates a pane on the right of the window, tabbed with the ones before it.
    DockingPane* CreatePane(int32_t id, int width, const QString& title);
    int Count() const { return int(panes_.size()); }
    DockingPane* Pane(int index1) const; // creation order, from 1
    DockingPane* FindPane(int32_t id) const;
    // Position from 1 of the active pane, 0 when none.
    int SelectedIndex() const;
    // Gives the shown panes the width they were created with (the window's
    // layout may have widened them while it found its size).
    void RestoreWidths();
    // Reports a collapse (true) or an expansion (false) of every pane, as the
    // panes' auto-hide sliding does: codes 10 and 11, or 13.
    void NotifySlide(DockingPane& pane, bool collapse);

    // attach: the pane shows for the first time and asks for its window.
    std::function<void(DockingPane&)> AttachPane_;
    // action: code, pane, cancel flag (the program never sets it).
    std::function<void(int, DockingPane&, bool&)> Action_;

    QMainWindow& Host() const { return host_; }

private:
    friend class DockingPane;
    void RaiseAction(int code, DockingPane& pane);
    void SetActive(DockingPane* pane);
    QMainWindow& host_;
    std::vector<std::unique_ptr<DockingPane>> panes_;
    DockingPane* active_ = nullptr;
    bool selecting_ = false;
};

} // namespace qb

#endif
