/*
 * Keeps a set of dock widgets on the right of a main window as one tab group and reports their
 * changes through two callbacks. The manager owns the panes, while each pane holds a reference
 * back to it and works on the shared active_ pointer and selecting_ flag. Program calls raise
 * selecting_ around every show, raise, hide or docking step, so the visibility signal passes on
 * only changes that came from elsewhere, such as a click on a tab. Callbacks must be installed
 * before the first Select, which asks for the pane's window once.
 */
#include "platform/docking_panes.h"

#include <QDockWidget>
#include <QMainWindow>

namespace qb {

DockingPane::DockingPane(DockingPaneManager& owner, int32_t id, const QString& title, int width)
    : owner_(owner), id_(id), width_(width) {
    auto* dock = new QDockWidget(title, &owner.Host());
    dock->setObjectName(QStringLiteral("pane%1").arg(id));
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    dock->setMinimumWidth(width);
    dock_ = dock;
    // The dock is also the connection's context object, so the handler, which captures this, goes
    // away with the dock.
    QObject::connect(dock, &QDockWidget::visibilityChanged, dock, [this](bool visible) {
        // The user clicked another tab of the group, which activates its pane
        // as selecting it from the program does.
        if (visible && !owner_.selecting_ && owner_.active_ != this) {
            owner_.SetActive(this);
            owner_.RaiseAction(PaneActionTabChanged, *this);
            owner_.RaiseAction(PaneActionActivated, *this);
        }
    });
}

// The main window is the dock's parent and may delete it first; the QPointer is then null and the
// delete does nothing.
DockingPane::~DockingPane() { delete dock_.data(); }

QString DockingPane::Title() const { return dock_ ? dock_->windowTitle() : QString(); }

void DockingPane::SetTitle(const QString& title) {
    if (dock_) dock_->setWindowTitle(title);
}

bool DockingPane::Selected() const { return owner_.active_ == this; }

bool DockingPane::Hidden() const { return !dock_ || dock_->isHidden(); }

QWidget* DockingPane::Window() const { return dock_ ? dock_->widget() : nullptr; }

void DockingPane::Attach(QWidget* window) {
    if (dock_ && window) dock_->setWidget(window);
}

// The window leaves with no parent, so the caller must delete it. attachAsked_ stays set, so a
// later Select does not ask for a window again.
QWidget* DockingPane::Detach() {
    QWidget* window = Window();
    if (window) {
        dock_->setWidget(nullptr);
        window->setParent(nullptr);
    }
    return window;
}

void DockingPane::Select() {
    if (!dock_) return;
    if (!attachAsked_) {
        // Set before the callback runs, so a Select made inside it does not ask a second time.
        attachAsked_ = true;
        if (owner_.AttachPane_) owner_.AttachPane_(*this);
    }
    owner_.selecting_ = true;
    const bool wasHidden = dock_->isHidden();
    dock_->show();
    dock_->raise();
    owner_.selecting_ = false;
    // Code 13 goes out only if the pane was hidden, and before SetActive, so its handler still
    // sees the previous active pane. Code 14 follows on each call, even for a pane already active.
    if (wasHidden) owner_.RaiseAction(PaneActionExpanded, *this);
    owner_.SetActive(this);
    owner_.RaiseAction(PaneActionActivated, *this);
}

void DockingPane::Hide() {
    if (!dock_) return;
    owner_.selecting_ = true;
    dock_->hide();
    owner_.selecting_ = false;
}

void DockingPane::Close() { Hide(); }

DockingPaneManager::DockingPaneManager(QMainWindow& host) : host_(host) {}

DockingPaneManager::~DockingPaneManager() {
    active_ = nullptr;
    panes_.clear();
}

// The returned pointer stays valid as panes_ grows, because the vector moves only the unique_ptrs.
// Ids are not checked for duplicates; FindPane returns the earliest match.
DockingPane* DockingPaneManager::CreatePane(int32_t id, int width, const QString& title) {
    panes_.push_back(std::make_unique<DockingPane>(*this, id, title, width));
    DockingPane* pane = panes_.back().get();
    selecting_ = true;
    if (panes_.size() == 1) host_.addDockWidget(Qt::RightDockWidgetArea, pane->Dock());
    else host_.tabifyDockWidget(panes_.front()->Dock(), pane->Dock());
    selecting_ = false;
    return pane;
}

DockingPane* DockingPaneManager::Pane(int index1) const {
    // With three panes, index 3 reads panes_[2], while 0 and 4 give null.
    return index1 >= 1 && index1 <= Count() ? panes_[size_t(index1 - 1)].get() : nullptr;
}

DockingPane* DockingPaneManager::FindPane(int32_t id) const {
    for (const auto& pane : panes_)
        if (pane->Id() == id) return pane.get();
    return nullptr;
}

int DockingPaneManager::SelectedIndex() const {
    for (int i = 1; i <= Count(); ++i)
        if (Pane(i)->Selected()) return i;
    return 0;
}

void DockingPaneManager::RestoreWidths() {
    QList<QDockWidget*> docks;
    QList<int> widths;
    for (const auto& pane : panes_) {
        // Skipping hidden panes here keeps both lists the same length and order, as resizeDocks
        // pairs them by position.
        if (pane->Hidden()) continue;
        docks.append(pane->dock_);
        widths.append(pane->width_);
    }
    if (!docks.isEmpty()) host_.resizeDocks(docks, widths, Qt::Horizontal);
}

void DockingPaneManager::NotifySlide(DockingPane& pane, bool collapse) {
    if (collapse) {
        RaiseAction(PaneActionCollapsing, pane);
        RaiseAction(PaneActionCollapsed, pane);
    } else {
        RaiseAction(PaneActionExpanded, pane);
    }
}

void DockingPaneManager::RaiseAction(int code, DockingPane& pane) {
    bool cancel = false;
    if (Action_) Action_(code, pane, cancel);
}

void DockingPaneManager::SetActive(DockingPane* pane) { active_ = pane; }

} // namespace qb
