// Our small ribbon and command bars on Qt widgets: a ribbon with tabs and
// groups, tool bars, pop-up bars, a status bar with panes and a recent-file
// list. Every control carries a command id and the properties the program
// reads and writes (caption, visible, enabled, checked, list index, text).
// The events (execute, update, drop-down, control selected, pop-up opening,
// client-area layout) are plain callbacks raised synchronously on the
// user-interface thread.
#ifndef PLATFORM_COMMAND_BARS_H
#define PLATFORM_COMMAND_BARS_H

#include <QIcon>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QBoxLayout;
class QComboBox;
class QLabel;
class QMainWindow;
class QMenu;
class QStatusBar;
class QTabBar;
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;

namespace qb {

enum class ControlType : int {
    Button = 1,
    Popup = 2,
    ButtonPopup = 3,
    SplitButtonPopup = 4,
    ComboBox = 5,
    HostedWindow = 7,
    Label = 8,
    CheckBox = 9,
    // Entries of the ribbon's file menu: a button of the menu itself, and the
    // place where the recent files are listed.
    SystemButton = 101,
    RecentFileList = 102,
};

class CommandBars;
class CommandBar;

class CommandBarControl {
public:
    CommandBarControl(CommandBars& owner, CommandBar& parent, ControlType type, int32_t id, const QString& caption);
    ~CommandBarControl();
    CommandBarControl(const CommandBarControl&) = delete;
    CommandBarControl& operator=(const CommandBarControl&) = delete;

    int32_t Id() const { return id_; }
    ControlType Type() const { return type_; }
    CommandBar& Parent() const { return parent_; }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    QString ToolTip() const { return toolTip_; }
    void SetToolTip(const QString& text);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool BeginGroup() const { return beginGroup_; }
    void SetBeginGroup(bool begin) { beginGroup_ = begin; }
    // Display style (1: caption only); kept for the callers, every control
    // shows its caption here.
    int Style() const { return style_; }
    void SetStyle(int style) { style_ = style; }
    // Size in pixels, 0 for the widget's own size; a fraction is kept and
    // the widget takes the nearest whole size.
    float Width() const { return width_; }
    void SetWidth(float width);
    // A combo box given a width may widen past it to show its entries whole
    // (the style's arrow and frame take more room than some narrow lists
    // were given); off, the width is the list's own.
    bool WidensToEntries() const { return widensToEntries_; }
    void SetWidensToEntries(bool widens);
    float Height() const { return height_; }
    void SetHeight(float height);
    // Numbered settings whose values the callers keep but which change
    // nothing in this layer (0 when never set).
    int32_t Setting(int id) const;
    void SetSetting(int id, int32_t value);

    // The pop-up bar of kinds 2 to 4 (created with the control), else null.
    CommandBar* PopupBar() const { return popup_.get(); }

    // Combo boxes: the list, the 1-based index of the chosen entry (0 none) and the text.
    void AddItem(const QString& text);
    void Clear();
    int ListCount() const { return int(items_.size()); }
    QString List(int index1) const { return items_.value(index1 - 1); }
    int ListIndex() const { return listIndex_; }
    void SetListIndex(int index1);
    QString Text() const { return text_; }
    void SetText(const QString& text);
    // A list the user can only choose from (true, the default) or also type into.
    bool DropDownListStyle() const { return dropDownList_; }
    void SetDropDownListStyle(bool listOnly);

    // On a tool bar with tabs, the caption of the tab that shows the control.
    QString Category() const { return category_; }
    void SetCategory(const QString& category);

    // Kind 7: the window of the program that the control shows. A window
    // given by its maker is made when the control is first shown or its
    // window is first asked for.
    QWidget* HostedWindow() const;
    void SetHostedWindow(QWidget* window);
    void SetHostedWindowMaker(std::function<QWidget*()> maker);

    // Rectangle of the control's widget in the main window's coordinates
    // (empty when it has none on screen).
    QRect Rect() const;

    // Raises the execute event as a click does (used by tests and key bindings).
    void Execute();

    // The widget that shows the control: in its group or tool bar (parent is
    // then not used), else under parent. Made on demand: a bar makes the
    // widgets of the controls it shows the first time it shows, and a control
    // shown later makes its own then, taking the state set before.
    QWidget* Widget(QWidget* parent);

private:
    // A change of a combo box's list, applied to its widget when there is
    // one, else kept and applied in order when the widget is made, so that
    // the widget ends as it would had it been there from the start.
    struct ListStep {
        enum Kind : uint8_t { Item, Clear, Index, Text, ListOnly } kind;
        QString text;
        bool flag = false;
        int index1 = 0;
    };
    void MakeWidget(QWidget* parent);
    void SyncWidget();
    void ApplyToCombo(const ListStep& step);
    void KeepForCombo(const ListStep& step);
    void FillMenu(QMenu& menu);

    CommandBars& owner_;
    CommandBar& parent_;
    ControlType type_;
    int32_t id_;
    QString caption_, toolTip_, text_, category_;
    bool visible_ = true, enabled_ = true, checked_ = false, beginGroup_ = false, dropDownList_ = true;
    bool widensToEntries_ = false;
    int style_ = 0;
    float width_ = 0, height_ = 0;
    std::vector<std::pair<int, int32_t>> settings_;
    QStringList items_;
    int listIndex_ = 0;
    QPointer<QWidget> hosted_;
    std::function<QWidget*()> hostedMaker_;
    std::unique_ptr<CommandBar> popup_;
    QPointer<QWidget> widget_;
    QPointer<QComboBox> combo_;
    QPointer<QToolButton> button_;
    QPointer<QLabel> label_;
    std::vector<ListStep> pendingList_;
    friend class CommandBars;
    friend class CommandBar;
};

// A bar of controls: a tool bar, a ribbon group, or the pop-up of a control.
class CommandBar {
public:
    enum class Kind { ToolBar, RibbonGroup, Popup };
    CommandBar(CommandBars& owner, Kind kind, const QString& title);
    ~CommandBar();
    CommandBar(const CommandBar&) = delete;
    CommandBar& operator=(const CommandBar&) = delete;

    Kind BarKind() const { return kind_; }
    CommandBars& Owner() const { return owner_; }
    QString Title() const { return title_; }
    void SetTitle(const QString& title);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // Tool bars: the edge they are docked at (0 top, 1 bottom, 2 left).
    int Position() const { return position_; }
    // Docking flags; 64 stretches the bar across the window on a row of its own.
    int DockingFlags() const { return dockingFlags_; }
    void EnableDocking(int flags);
    // Tool bars: the controls go one under the other, with no margin around
    // them, as in a narrow panel whose every control is as wide as the panel.
    void StackControls();
    // Size of the pictures of the bar's buttons.
    QSize IconSize() const;
    void SetIconSize(int width, int height);
    // Whether the user may hide the bar from the window's bar menu (the
    // program shows and hides its bars by mode).
    bool Closeable() const { return closeable_; }
    void SetCloseable(bool closeable);

    CommandBarControl* Add(ControlType type, int32_t id, const QString& caption);
    int Count() const { return int(controls_.size()); }

    // Tabs of a tool bar: each shows the controls whose category is its
    // caption. Positions count from 0; the first tab inserted is selected.
    void InsertTab(int position, const QString& caption);
    int TabCount() const { return int(tabs_.size()); }
    QString TabCaption(int position) const { return tabs_.value(position); }
    int SelectedTab() const { return selectedTab_; }
    void SelectTab(int position);
    // Whether a control of this category shows under the selected tab.
    bool ShowsCategory(const QString& category) const;
    // Raised with the new position when the user or SelectTab changes the tab.
    std::function<void(int)> SelectedChanged_;
    CommandBarControl* Control(int index1) const; // 1-based
    // The first control with this id on this bar or its pop-ups.
    CommandBarControl* FindControl(int32_t id) const;
    void ForEachControl(const std::function<void(CommandBarControl&)>& visit) const;
    // The widget of a tool bar or group (null for pop-ups).
    QWidget* Widget() const { return widget_; }

private:
    friend class CommandBars;
    friend class CommandBarControl;
    friend class RibbonTab;
    // From the bar's first show (or the polish just before the window shows
    // it) on, the controls it shows have their widgets.
    void MakeWidgets();
    // Makes the control's widget in the bar's row, at its place among the
    // controls that have one.
    void PlaceWidget(CommandBarControl& control);
    CommandBars& owner_;
    Kind kind_;
    QString title_;
    bool visible_ = true, closeable_ = true, widgetsMade_ = false;
    int position_ = 0, dockingFlags_ = 0;
    std::vector<std::unique_ptr<CommandBarControl>> controls_;
    QStringList tabs_;
    int selectedTab_ = -1;
    QPointer<QTabBar> tabStrip_;
    QPointer<QWidget> widget_;
    QPointer<QToolBar> toolBar_;
    QBoxLayout* layout_ = nullptr;
    QPointer<QObject> firstShow_;
};

class RibbonTab {
public:
    RibbonTab(CommandBars& owner, int32_t id, const QString& caption);
    int32_t Id() const { return id_; }
    void SetId(int32_t id) { id_ = id; }
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool Selected() const;
    void SetSelected(bool selected);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    CommandBar* AddGroup(const QString& caption);
    int GroupCount() const { return int(groups_.size()); }
    CommandBar* Group(int index1) const { return index1 >= 1 && index1 <= GroupCount() ? groups_[size_t(index1 - 1)].get() : nullptr; }
    QWidget* Page() const { return page_; }

private:
    friend class CommandBars;
    CommandBars& owner_;
    int32_t id_;
    QString caption_;
    bool enabled_ = true;
    std::vector<std::unique_ptr<CommandBar>> groups_;
    QPointer<QWidget> page_;
};

// The status bar: panes by id, each with a text; two page-switch buttons.
class StatusBarPanes {
public:
    explicit StatusBarPanes(CommandBars& owner);
    // Adds a pane; index is its position from 1.
    int AddPane(int32_t id, int width = 0);
    int PaneCount() const { return int(panes_.size()); }
    QString PaneText(int index1) const;
    void SetPaneText(int index1, const QString& text);
    int FindPane(int32_t id) const; // position from 1, 0 when absent
    // A pane that holds the switch buttons added after it.
    int AddSwitchPane(int32_t id);
    // A button that raises the switch event with its id (51 previous page,
    // 52 next page), in the last switch pane (else at the bar's end).
    void AddSwitchButton(int32_t id, const QString& text);
    void ClickSwitchButton(int32_t id);
    QString SwitchButtonText(int32_t id) const;
    // A pane's label (shown as its tooltip) and whether it is shown.
    QString PaneCaption(int index1) const;
    void SetPaneCaption(int index1, const QString& caption);
    bool PaneVisible(int index1) const;
    void SetPaneVisible(int index1, bool visible);

private:
    friend class CommandBars;
    CommandBars& owner_;
    struct Pane {
        int32_t id;
        QPointer<QLabel> label;
        QString text;
        QPointer<QWidget> widget;
        QString caption;
        bool visible = true;
    };
    std::vector<Pane> panes_;
    std::vector<std::pair<int32_t, QPointer<QToolButton>>> switches_;
};

// The recent files shown in the ribbon's file menu.
class RecentFileList {
public:
    void Add(const QString& name) { entries_.push_back(name); }
    // Removes the entry shown at position 1..count (1 the top); other positions do nothing.
    void Remove(int index1) {
        if (index1 >= 1 && index1 <= Count()) entries_.erase(entries_.begin() + (Count() - index1));
    }
    int Count() const { return int(entries_.size()); }
    // Entry 1 is the last one added (shown on top).
    QString Item(int index1) const {
        return index1 >= 1 && index1 <= Count() ? entries_[size_t(Count() - index1)] : QString();
    }

private:
    std::vector<QString> entries_;
};

class CommandBars {
public:
    explicit CommandBars(QMainWindow& host);
    ~CommandBars();
    CommandBars(const CommandBars&) = delete;
    CommandBars& operator=(const CommandBars&) = delete;

    // The ribbon frame (bar 1 when it is made first): tabs hold groups of
    // controls. There is one frame: adding it again only sets its caption.
    void AddRibbonBar(const QString& caption);
    bool HasRibbon() const { return ribbon_ != nullptr; }
    RibbonTab* InsertTab(int position, int32_t id, const QString& caption);
    int TabCount() const { return int(tabs_.size()); }
    RibbonTab* Tab(int position) const; // from 0
    int SelectedTab() const;            // position from 0, -1 when none
    void SelectTab(int position);
    // The ribbon's caption, shown on its file button.
    QString RibbonCaption() const;
    // Whether the ribbon shows the groups of the selected tab under its tab
    // row; without them it is a row of tabs, and the tool bars hold the controls.
    bool RibbonGroupsShown() const { return ribbonGroupsShown_; }
    void SetRibbonGroupsShown(bool shown);
    // A panel that makes the ribbon only so that its bars are numbered from 2,
    // as the main window's are, keeps it out of sight: it holds no controls.
    void HideRibbon();
    // Numbered ribbon settings kept for the callers (0 when never set).
    int32_t RibbonSetting(int id) const;
    void SetRibbonSetting(int id, int32_t value);
    // The file button: its picture's id and the menu it opens (the recent
    // files are listed where a RecentFileList entry stands, else at the end).
    int SystemButtonIcon() const { return systemIcon_; }
    void SetSystemButtonIcon(int id);
    CommandBar* SystemMenu() const { return systemMenu_.get(); }

    // Component options by number, kept for the callers (0 when never set).
    int32_t Option(int id) const;
    void SetOption(int id, int32_t value);

    // Pictures of the controls by id, "<id>.png" in this folder, when present.
    void SetIconFolder(const QString& folder);
    QIcon IconFor(int32_t id) const;

    // A tool bar at the top (0), bottom (1) or left (2).
    CommandBar* Add(const QString& name, int position = 0);
    // Bars by number from 1 in creation order (the ribbon counts as bar 1).
    int Count() const { return int(bars_.size()) + (ribbon_ ? 1 : 0); }
    CommandBar* Bar(int number) const;

    // The first control with this id anywhere (tool bars, ribbon groups, pop-ups).
    CommandBarControl* FindControl(int32_t id) const;
    // The first control with this id on bar number n.
    CommandBarControl* FindControl(int number, int32_t id) const;

    StatusBarPanes& StatusBar() { return *status_; }
    RecentFileList& RecentFiles() { return recent_; }
    // Rebuilds the file menu's list of recent files.
    void RefreshRecentFiles();
    // Rebuilds the file menu: the system menu's entries, then the recent files.
    void FillSystemMenu(QMenu& menu);

    // Raises the update event for every control of the shown bars and tab,
    // then lays the window out again (the client-area event).
    void RecalcLayout();
    // Raises the update event for every control of the shown bars and tab.
    void UpdateControls();
    // The same once control is back in the event loop: any number of calls
    // made while one event is handled give one update, after that event.
    // The bars also ask for it themselves after each click and key the
    // user gives any window of the program and when one of its windows
    // closes, so that what a panel or dialog changed shows on the bars.
    void UpdateControlsSoon();
    // Raises the update event for the controls of one bar (and its pop-ups).
    void UpdateBar(CommandBar& bar);

    // One of six looks: three colour schemes, each flat (even) or with the
    // ribbon's shading (odd). Other values change nothing. The ribbon, the
    // status bar and the panes there are when it is called take it, and so
    // do the window's dialogs, now and later, unless they have a sheet of
    // their own.
    void SetVisualStyle(int style);
    int VisualStyle() const { return style_; }

    // Events. Execute: a control was clicked or a list entry chosen.
    std::function<void(CommandBarControl&)> Execute_;
    // Update: set Visible, Enabled and Checked of the control before it shows.
    std::function<void(CommandBarControl&)> Update_;
    // DropDown: the user's choice in a drop-down list has been executed.
    std::function<void(CommandBarControl&)> DropDown_;
    // ControlSelected: the pointer or keyboard highlights a control.
    std::function<void(CommandBarControl*)> ControlSelected_;
    // PopupOpening: a pop-up bar is about to show.
    std::function<void(CommandBar&)> PopupOpening_;
    // ResizeClient: the area left to the window's own content.
    std::function<void(QRect&)> ResizeClient_;
    // StatusBar switch buttons.
    std::function<void(int32_t)> SwitchPaneClick_;
    // Ribbon tab change by the user (a SelectTab of the program raises nothing).
    std::function<void(int)> SelectedTabChanged_;

    QMainWindow& Host() const { return host_; }
    // Raises the events; the controls call these.
    void RaiseExecute(CommandBarControl& control);
    void RaiseUpdate(CommandBarControl& control);

private:
    friend class RibbonTab;
    friend class CommandBarControl;
    void FillMenu(CommandBar& bar, QMenu& menu);
    void AddRecentEntries(QMenu& menu);
    QMainWindow& host_;
    QPointer<QWidget> ribbon_;
    QPointer<QTabBar> tabBar_;
    bool tabByProgram_ = false;
    QPointer<QWidget> tabPages_;
    QPointer<QToolButton> fileButton_;
    std::vector<std::unique_ptr<RibbonTab>> tabs_;
    std::vector<std::unique_ptr<CommandBar>> bars_;
    std::vector<QPointer<QToolBar>> toolBars_;
    std::unique_ptr<StatusBarPanes> status_;
    RecentFileList recent_;
    std::unique_ptr<CommandBar> recentBar_;
    std::unique_ptr<CommandBar> systemMenu_;
    std::vector<std::pair<int, int32_t>> options_, ribbonSettings_;
    QString iconFolder_;
    int systemIcon_ = 0;
    bool ribbonGroupsShown_ = true;
    std::unique_ptr<QTimer> updateTimer_;
    QPointer<QObject> inputFollower_;
    QPointer<QObject> windowStyle_;
    int style_ = -1;
};

// The six looks by number, as style sheets (exposed for the other windows
// that follow the main window's style).
QString VisualStyleSheet(int style);

} // namespace qb

#endif
