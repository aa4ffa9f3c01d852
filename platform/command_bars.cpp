#include "platform/command_bars.h"

#include "platform/bar_overflow.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QChildEvent>
#include <QCoreApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace qb {

namespace {

int32_t FindSetting(const std::vector<std::pair<int, int32_t>>& settings, int id) {
    for (const auto& [key, value] : settings)
        if (key == id) return value;
    return 0;
}

void StoreSetting(std::vector<std::pair<int, int32_t>>& settings, int id, int32_t value) {
    for (auto& [key, stored] : settings)
        if (key == id) {
            stored = value;
            return;
        }
    settings.emplace_back(id, value);
}

// The window a pop-up bar's control hosts, shown as the menu's entry while
// the menu holds it. The window stays the program's: it goes back to the
// main window when the menu drops its entries (at every refill) or goes.
class EntreeFenetre : public QWidgetAction {
public:
    EntreeFenetre(QObject* parent, QWidget* fenetre, QWidget& hote)
        : QWidgetAction(parent), fenetre_(fenetre), hote_(&hote) {}
    ~EntreeFenetre() override {
        for (QWidget* porteur : createdWidgets()) Rendre(porteur);
    }

protected:
    QWidget* createWidget(QWidget* parent) override {
        auto* porteur = new QWidget(parent);
        if (fenetre_) {
            fenetre_->setParent(porteur);
            fenetre_->move(0, 0);
            porteur->setFixedSize(fenetre_->size());
            fenetre_->show();
        }
        return porteur;
    }
    void deleteWidget(QWidget* porteur) override {
        Rendre(porteur);
        QWidgetAction::deleteWidget(porteur);
    }

private:
    void Rendre(QWidget* porteur) {
        if (!fenetre_ || !hote_ || fenetre_->parentWidget() != porteur) return;
        fenetre_->hide();
        fenetre_->setParent(hote_);
    }
    QPointer<QWidget> fenetre_;
    QPointer<QWidget> hote_;
};

} // namespace

// ---------------------------------------------------------------------------
// Control
// ---------------------------------------------------------------------------

CommandBarControl::CommandBarControl(CommandBars& owner, CommandBar& parent, ControlType type, int32_t id,
                                     const QString& caption)
    : owner_(owner), parent_(parent), type_(type), id_(id), caption_(caption) {
    if (type == ControlType::Popup || type == ControlType::ButtonPopup || type == ControlType::SplitButtonPopup)
        popup_ = std::make_unique<CommandBar>(owner, CommandBar::Kind::Popup, caption);
}

CommandBarControl::~CommandBarControl() {
    // A hosted window belongs to the program, not to the bar: it goes back to
    // the main window, which deletes it with its other children. Its controls
    // stay silent while it hides: a spin box hidden with a typed value would
    // report it, to a window the bars may be going down with.
    if (hosted_ && widget_ && hosted_->parentWidget() == widget_) {
        std::vector<std::unique_ptr<QSignalBlocker>> silence;
        for (QWidget* controle : hosted_->findChildren<QWidget*>())
            silence.push_back(std::make_unique<QSignalBlocker>(controle));
        hosted_->hide();
        hosted_->setParent(&owner_.Host());
    }
    delete widget_.data();
}

void CommandBarControl::SetWidth(float width) {
    width_ = width;
    SyncWidget();
}

void CommandBarControl::SetWidensToEntries(bool widens) {
    widensToEntries_ = widens;
    SyncWidget();
}

void CommandBarControl::SetHeight(float height) {
    height_ = height;
    SyncWidget();
}

int32_t CommandBarControl::Setting(int id) const { return FindSetting(settings_, id); }
void CommandBarControl::SetSetting(int id, int32_t value) { StoreSetting(settings_, id, value); }

void CommandBarControl::SetDropDownListStyle(bool listOnly) {
    dropDownList_ = listOnly;
    ApplyToCombo({ListStep::ListOnly, {}, listOnly});
}

void CommandBarControl::SetCaption(const QString& caption) {
    caption_ = caption;
    if (popup_) popup_->title_ = caption;
    SyncWidget();
}

void CommandBarControl::SetToolTip(const QString& text) {
    toolTip_ = text;
    SyncWidget();
}

void CommandBarControl::SetVisible(bool visible) {
    visible_ = visible;
    SyncWidget();
}

void CommandBarControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SyncWidget();
}

void CommandBarControl::SetChecked(bool checked) {
    checked_ = checked;
    SyncWidget();
}

void CommandBarControl::AddItem(const QString& text) {
    items_.push_back(text);
    ApplyToCombo({ListStep::Item, text});
}

void CommandBarControl::Clear() {
    items_.clear();
    listIndex_ = 0;
    ApplyToCombo({ListStep::Clear, {}});
}

void CommandBarControl::SetListIndex(int index1) {
    listIndex_ = (index1 >= 1 && index1 <= ListCount()) ? index1 : 0;
    text_ = List(listIndex_);
    ApplyToCombo({ListStep::Index, {}, false, listIndex_});
}

void CommandBarControl::SetText(const QString& text) {
    text_ = text;
    listIndex_ = int(items_.indexOf(text)) + 1;
    ApplyToCombo({ListStep::Text, text, false, listIndex_});
}

// A list refilled or pointed at again and again while no widget shows it
// keeps only the steps that still tell on the widget: an emptying drops the
// entries, choices and emptyings before it, a text drops the texts since the
// last change between typed and list-only, and a choice replaces a choice
// just before it.
void CommandBarControl::KeepForCombo(const ListStep& step) {
    if (step.kind == ListStep::Clear) {
        std::erase_if(pendingList_, [](const ListStep& s) {
            return s.kind == ListStep::Item || s.kind == ListStep::Index || s.kind == ListStep::Clear;
        });
    } else if (step.kind == ListStep::Text) {
        // A text sets all that an earlier one set (the typed text, or the
        // placeholder and the choice) unless the kind of box changed between.
        const auto dernierGenre = std::find_if(pendingList_.rbegin(), pendingList_.rend(),
                                               [](const ListStep& s) { return s.kind == ListStep::ListOnly; });
        pendingList_.erase(std::remove_if(dernierGenre.base(), pendingList_.end(),
                                          [](const ListStep& s) { return s.kind == ListStep::Text; }),
                           pendingList_.end());
    } else if (step.kind == ListStep::Index && !pendingList_.empty() && pendingList_.back().kind == ListStep::Index) {
        pendingList_.back() = step;
        return;
    }
    pendingList_.push_back(step);
}

void CommandBarControl::ApplyToCombo(const ListStep& step) {
    if (type_ != ControlType::ComboBox) return;
    if (!combo_) {
        KeepForCombo(step);
        return;
    }
    switch (step.kind) {
    case ListStep::Item:
        combo_->addItem(step.text);
        break;
    case ListStep::Clear:
        combo_->clear();
        break;
    case ListStep::Index: {
        const QSignalBlocker block(combo_);
        combo_->setCurrentIndex(step.index1 - 1);
        break;
    }
    case ListStep::Text: {
        const QSignalBlocker block(combo_);
        if (combo_->isEditable()) {
            combo_->setEditText(step.text);
        } else {
            // A text that is not in the list shows until an entry is chosen.
            combo_->setPlaceholderText(step.text);
            combo_->setCurrentIndex(step.index1 - 1);
        }
        break;
    }
    case ListStep::ListOnly:
        combo_->setEditable(!step.flag);
        break;
    }
}

namespace {

// The controls of a tool bar. A bar longer than the window is cut at the
// window's edge rather than making the window wider or taller than the screen.
// The controls sit at their own size on an inner row that the bar clips; the
// controls cut off are reached from the bar's "»" button.
class ContenuBarre : public QWidget {
public:
    explicit ContenuBarre(QWidget* parent) : QWidget(parent), rangee_(new QWidget(this)) {
        new BarOverflow(*this, *rangee_);
    }
    QWidget* Rangee() const { return rangee_; }
    QSize sizeHint() const override { return rangee_->sizeHint(); }
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    bool event(QEvent* event) override {
        // The row changed size: the bar takes its new size.
        if (event->type() == QEvent::LayoutRequest) updateGeometry();
        return QWidget::event(event);
    }

private:
    QWidget* rangee_;
};

// Keeps a hosted window's holder at the window's size, which the program sets.
class SuiviTaille : public QObject {
public:
    explicit SuiviTaille(QWidget* holder) : QObject(holder), holder_(holder) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) holder_->setFixedSize(static_cast<QWidget*>(watched)->size());
        return false;
    }

private:
    QWidget* holder_;
};

// Runs an action the first time its holder is shown, then goes. With
// auPolissage, the action runs already at the polish that precedes the
// holder's first show with its window, so that what it adds is laid out
// with the window instead of after it.
class PremierAffichage : public QObject {
public:
    PremierAffichage(QWidget* holder, std::function<void()> action, bool auPolissage = false)
        : QObject(holder), holder_(holder), action_(std::move(action)), auPolissage_(auPolissage) {
        holder->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        const bool avantAffichage =
            auPolissage_ && event->type() == QEvent::Polish && holder_->isVisibleTo(holder_->window());
        if ((event->type() == QEvent::Show || avantAffichage) && action_) {
            std::exchange(action_, nullptr)();
            deleteLater();
        }
        return false;
    }

private:
    QWidget* holder_;
    std::function<void()> action_;
    bool auPolissage_;
};

} // namespace

QWidget* CommandBarControl::HostedWindow() const {
    // The window a maker gives is made on the first call; to the caller the
    // control stays as it was.
    if (!hosted_ && hostedMaker_) {
        auto& self = const_cast<CommandBarControl&>(*this);
        self.SetHostedWindow(std::exchange(self.hostedMaker_, nullptr)());
    }
    return hosted_;
}

void CommandBarControl::SetHostedWindowMaker(std::function<QWidget*()> maker) {
    hostedMaker_ = std::move(maker);
    if (widget_) new PremierAffichage(widget_, [this] { HostedWindow(); });
}

void CommandBarControl::SetHostedWindow(QWidget* window) {
    hosted_ = window;
    // The window goes into its holder at once, shown or not, as it leaves
    // the place its form gave it; the holder takes it as it is made.
    if (!widget_ && window && parent_.layout_) {
        parent_.PlaceWidget(*this);
        return;
    }
    if (widget_ && window) {
        window->setParent(widget_);
        window->move(0, 0);
        widget_->setFixedSize(window->size());
        window->installEventFilter(new SuiviTaille(widget_));
        window->show();
    }
}

QRect CommandBarControl::Rect() const {
    if (!widget_) return {};
    const QPoint topLeft = widget_->mapTo(&owner_.Host(), QPoint(0, 0));
    return QRect(topLeft, widget_->size());
}

void CommandBarControl::Execute() { owner_.RaiseExecute(*this); }

void CommandBarControl::FillMenu(QMenu& menu) {
    menu.clear();
    if (!popup_) return;
    // A pop-up opens from its control, which the pointer or keyboard has just
    // highlighted: the handlers learn which pop-up is opening before it fills
    // (the main window refreshes the paste entries for the Edit menu).
    if (owner_.ControlSelected_) owner_.ControlSelected_(this);
    owner_.FillMenu(*popup_, menu);
}

QWidget* CommandBarControl::Widget(QWidget* parent) {
    if (!widget_ && parent_.layout_) parent_.PlaceWidget(*this);
    if (!widget_) {
        MakeWidget(parent);
        SyncWidget();
    }
    return widget_;
}

void CommandBarControl::MakeWidget(QWidget* parent) {
    switch (type_) {
    case ControlType::ComboBox: {
        auto* combo = new QComboBox(parent);
        // A bar's list leaves the keyboard where it was, as the bar's
        // buttons do: holding it, the list would take the canvas's keys, its
        // arrows choosing and applying the next entry (a selected text's
        // size, an object's fill kind) and its Ctrl+Z undoing nothing.
        combo->setFocusPolicy(Qt::TabFocus);
        QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), combo, [this](int index) {
            listIndex_ = index + 1;
            text_ = List(listIndex_);
            owner_.RaiseExecute(*this);
            if (owner_.DropDown_) owner_.DropDown_(*this);
        });
        combo_ = combo;
        widget_ = combo;
        for (const ListStep& step : std::exchange(pendingList_, {})) ApplyToCombo(step);
        break;
    }
    case ControlType::Label: {
        auto* label = new QLabel(parent);
        label_ = label;
        widget_ = label;
        break;
    }
    case ControlType::HostedWindow: {
        auto* holder = new QWidget(parent);
        widget_ = holder;
        if (hosted_) SetHostedWindow(hosted_);
        else if (hostedMaker_) new PremierAffichage(holder, [this] { HostedWindow(); });
        break;
    }
    default: {
        auto* button = new QToolButton(parent);
        const QIcon icon = owner_.IconFor(id_);
        button->setIcon(icon);
        button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        if (popup_) {
            auto* menu = new QMenu(button);
            QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] { FillMenu(*menu); });
            button->setMenu(menu);
            button->setPopupMode(type_ == ControlType::SplitButtonPopup ? QToolButton::MenuButtonPopup
                                                                        : QToolButton::InstantPopup);
        }
        if (type_ != ControlType::Popup)
            QObject::connect(button, &QToolButton::clicked, button, [this] { owner_.RaiseExecute(*this); });
        button_ = button;
        widget_ = button;
        break;
    }
    }
}

void CommandBarControl::SetCategory(const QString& category) {
    category_ = category;
    SyncWidget();
}

void CommandBarControl::SyncWidget() {
    const bool shown = visible_ && parent_.ShowsCategory(category_);
    if (!widget_) {
        if (shown && parent_.widgetsMade_) parent_.PlaceWidget(*this);
        return;
    }
    widget_->setEnabled(enabled_);
    widget_->setToolTip(toolTip_);
    // A button without a picture keeps room for its text, a list that
    // widens room for its entries.
    const bool texte = (button_ && button_->icon().isNull()) || (combo_ && widensToEntries_);
    if (width_ > 0 && texte) widget_->setMinimumWidth(qRound(width_));
    else if (width_ > 0) widget_->setFixedWidth(qRound(width_));
    if (height_ > 0) widget_->setFixedHeight(qRound(height_));
    if (button_) {
        button_->setText(caption_);
        // Unchecked while still checkable: a button made uncheckable keeps
        // the look of its last check until something draws it again.
        if (!checked_) button_->setChecked(false);
        button_->setCheckable(checked_ || type_ == ControlType::CheckBox);
        button_->setChecked(checked_);
    }
    if (label_) label_->setText(caption_);
    // Shown last, with its text and size, so that its row makes room for it at once.
    widget_->setVisible(shown);
}

// ---------------------------------------------------------------------------
// Bars
// ---------------------------------------------------------------------------

CommandBar::CommandBar(CommandBars& owner, Kind kind, const QString& title)
    : owner_(owner), kind_(kind), title_(title) {}

CommandBar::~CommandBar() {
    delete firstShow_.data();
    controls_.clear();
}

void CommandBar::SetTitle(const QString& title) {
    title_ = title;
    if (auto* label = widget_ ? widget_->findChild<QLabel*>(QStringLiteral("groupCaption")) : nullptr)
        label->setText(title);
}

void CommandBar::SetVisible(bool visible) {
    visible_ = visible;
    // The controls come before the bar shows, so that it shows at its size.
    if (visible && layout_) MakeWidgets();
    if (widget_) widget_->setVisible(visible);
    if (toolBar_) toolBar_->setVisible(visible);
}

void CommandBar::EnableDocking(int flags) {
    dockingFlags_ = flags;
    // A stretched bar starts a row of its own, which it fills.
    if (toolBar_ && (flags & 64) && position_ != 2) owner_.Host().insertToolBarBreak(toolBar_);
}

void CommandBar::StackControls() {
    if (!toolBar_ || !layout_) return;
    layout_->setDirection(QBoxLayout::TopToBottom);
    // No margin, so that a control as wide as the panel fits it.
    toolBar_->layout()->setContentsMargins(0, 0, 0, 0);
}

QSize CommandBar::IconSize() const { return toolBar_ ? toolBar_->iconSize() : QSize(); }

void CommandBar::SetIconSize(int width, int height) {
    if (toolBar_) toolBar_->setIconSize(QSize(width, height));
}

void CommandBar::SetCloseable(bool closeable) {
    closeable_ = closeable;
    if (toolBar_) toolBar_->toggleViewAction()->setVisible(closeable);
}

CommandBarControl* CommandBar::Add(ControlType type, int32_t id, const QString& caption) {
    controls_.push_back(std::make_unique<CommandBarControl>(owner_, *this, type, id, caption));
    CommandBarControl* control = controls_.back().get();
    control->SyncWidget();
    return control;
}

void CommandBar::MakeWidgets() {
    if (widgetsMade_) return;
    widgetsMade_ = true;
    for (const auto& control : controls_) control->SyncWidget();
}

void CommandBar::PlaceWidget(CommandBarControl& control) {
    if (!layout_ || control.widget_) return;
    int place = 0;
    for (const auto& other : controls_) {
        if (other.get() == &control) break;
        if (other->widget_) ++place;
    }
    control.MakeWidget(widget_);
    // In the row before it shows, so that showing it lays the row out at
    // once, as it does a control whose widget was there.
    layout_->insertWidget(place, control.widget_);
    control.SyncWidget();
}

void CommandBar::InsertTab(int position, const QString& caption) {
    position = std::clamp(position, 0, TabCount());
    tabs_.insert(position, caption);
    if (toolBar_ && !tabStrip_) {
        auto* strip = new QTabBar(toolBar_);
        strip->setObjectName(QStringLiteral("barTabs"));
        strip->setDrawBase(false);
        // The strip keeps room for all its tabs: a bar too long for the
        // window cuts its row of controls, which the "»" button reaches,
        // rather than squeezing its tabs behind scroll arrows.
        strip->setSizePolicy(QSizePolicy::Fixed, strip->sizePolicy().verticalPolicy());
        const QList<QAction*> actions = toolBar_->actions();
        toolBar_->insertWidget(actions.isEmpty() ? nullptr : actions.first(), strip);
        QObject::connect(strip, &QTabBar::currentChanged, strip, [this](int index) {
            if (index >= 0 && index != selectedTab_) SelectTab(index);
        });
        tabStrip_ = strip;
    }
    if (tabStrip_) {
        const QSignalBlocker block(tabStrip_);
        tabStrip_->insertTab(position, caption);
    }
    if (selectedTab_ < 0) selectedTab_ = 0;
    else if (position <= selectedTab_) ++selectedTab_;
    if (tabStrip_) {
        const QSignalBlocker block(tabStrip_);
        tabStrip_->setCurrentIndex(selectedTab_);
    }
    for (const auto& control : controls_) control->SyncWidget();
}

void CommandBar::SelectTab(int position) {
    if (position < 0 || position >= TabCount()) return;
    selectedTab_ = position;
    if (tabStrip_ && tabStrip_->currentIndex() != position) {
        const QSignalBlocker block(tabStrip_);
        tabStrip_->setCurrentIndex(position);
    }
    for (const auto& control : controls_) control->SyncWidget();
    if (SelectedChanged_) SelectedChanged_(position);
}

bool CommandBar::ShowsCategory(const QString& category) const {
    if (tabs_.isEmpty()) return true;
    return selectedTab_ >= 0 && category == tabs_.value(selectedTab_);
}

CommandBarControl* CommandBar::Control(int index1) const {
    return index1 >= 1 && index1 <= Count() ? controls_[size_t(index1 - 1)].get() : nullptr;
}

CommandBarControl* CommandBar::FindControl(int32_t id) const {
    for (const auto& control : controls_) {
        if (control->Id() == id) return control.get();
        if (control->PopupBar())
            if (CommandBarControl* inner = control->PopupBar()->FindControl(id)) return inner;
    }
    return nullptr;
}

void CommandBar::ForEachControl(const std::function<void(CommandBarControl&)>& visit) const {
    for (const auto& control : controls_) {
        visit(*control);
        if (control->PopupBar()) control->PopupBar()->ForEachControl(visit);
    }
}

// ---------------------------------------------------------------------------
// Ribbon tabs
// ---------------------------------------------------------------------------

RibbonTab::RibbonTab(CommandBars& owner, int32_t id, const QString& caption)
    : owner_(owner), id_(id), caption_(caption) {}

void RibbonTab::SetCaption(const QString& caption) {
    caption_ = caption;
    for (int i = 0; i < owner_.TabCount(); ++i)
        if (owner_.Tab(i) == this && owner_.tabBar_) owner_.tabBar_->setTabText(i, caption);
}

bool RibbonTab::Selected() const {
    const int selected = owner_.SelectedTab();
    return selected >= 0 && owner_.Tab(selected) == this;
}

void RibbonTab::SetSelected(bool selected) {
    if (!selected) return;
    for (int i = 0; i < owner_.TabCount(); ++i)
        if (owner_.Tab(i) == this) owner_.SelectTab(i);
}

void RibbonTab::SetEnabled(bool enabled) {
    enabled_ = enabled;
    for (int i = 0; i < owner_.TabCount(); ++i)
        if (owner_.Tab(i) == this && owner_.tabBar_) owner_.tabBar_->setTabEnabled(i, enabled);
}

CommandBar* RibbonTab::AddGroup(const QString& caption) {
    groups_.push_back(std::make_unique<CommandBar>(owner_, CommandBar::Kind::RibbonGroup, caption));
    CommandBar* group = groups_.back().get();
    auto* frame = new QFrame(page_);
    frame->setObjectName(QStringLiteral("ribbonGroup"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(4, 2, 4, 2);
    auto* row = new QHBoxLayout;
    column->addLayout(row, 1);
    auto* label = new QLabel(caption, frame);
    label->setObjectName(QStringLiteral("groupCaption"));
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
    group->widget_ = frame;
    group->layout_ = row;
    group->firstShow_ = new PremierAffichage(frame, [group] { group->MakeWidgets(); }, true);
    if (auto* pageLayout = qobject_cast<QBoxLayout*>(page_->layout())) pageLayout->insertWidget(pageLayout->count() - 1, frame);
    return group;
}

// ---------------------------------------------------------------------------
// Status bar
// ---------------------------------------------------------------------------

StatusBarPanes::StatusBarPanes(CommandBars& owner) : owner_(owner) {}

int StatusBarPanes::AddPane(int32_t id, int width) {
    auto* label = new QLabel(owner_.Host().statusBar());
    if (width > 0) label->setMinimumWidth(width);
    owner_.Host().statusBar()->addWidget(label, width > 0 ? 0 : 1);
    panes_.push_back({id, label, {}, label, {}, true});
    return int(panes_.size());
}

int StatusBarPanes::AddSwitchPane(int32_t id) {
    auto* holder = new QWidget(owner_.Host().statusBar());
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    owner_.Host().statusBar()->addWidget(holder, 0);
    panes_.push_back({id, nullptr, {}, holder, {}, true});
    return int(panes_.size());
}

QString StatusBarPanes::SwitchButtonText(int32_t id) const {
    for (const auto& [switchId, button] : switches_)
        if (switchId == id && button) return button->text();
    return {};
}

QString StatusBarPanes::PaneCaption(int index1) const {
    return index1 >= 1 && index1 <= PaneCount() ? panes_[size_t(index1 - 1)].caption : QString();
}

void StatusBarPanes::SetPaneCaption(int index1, const QString& caption) {
    if (index1 < 1 || index1 > PaneCount()) return;
    Pane& pane = panes_[size_t(index1 - 1)];
    pane.caption = caption;
    if (pane.widget) pane.widget->setToolTip(caption);
}

bool StatusBarPanes::PaneVisible(int index1) const {
    return index1 >= 1 && index1 <= PaneCount() && panes_[size_t(index1 - 1)].visible;
}

void StatusBarPanes::SetPaneVisible(int index1, bool visible) {
    if (index1 < 1 || index1 > PaneCount()) return;
    Pane& pane = panes_[size_t(index1 - 1)];
    pane.visible = visible;
    if (pane.widget) pane.widget->setVisible(visible);
}

QString StatusBarPanes::PaneText(int index1) const {
    return index1 >= 1 && index1 <= PaneCount() ? panes_[size_t(index1 - 1)].text : QString();
}

void StatusBarPanes::SetPaneText(int index1, const QString& text) {
    if (index1 < 1 || index1 > PaneCount()) return;
    Pane& pane = panes_[size_t(index1 - 1)];
    pane.text = text;
    if (pane.label) pane.label->setText(text);
}

int StatusBarPanes::FindPane(int32_t id) const {
    for (size_t i = 0; i < panes_.size(); ++i)
        if (panes_[i].id == id) return int(i) + 1;
    return 0;
}

void StatusBarPanes::AddSwitchButton(int32_t id, const QString& text) {
    QWidget* pane = nullptr;
    for (auto it = panes_.rbegin(); it != panes_.rend() && !pane; ++it)
        if (!it->label && it->widget) pane = it->widget;
    auto* button = new QToolButton(pane ? pane : owner_.Host().statusBar());
    button->setText(text);
    button->setAutoRaise(true);
    if (pane) pane->layout()->addWidget(button);
    else owner_.Host().statusBar()->addPermanentWidget(button);
    QObject::connect(button, &QToolButton::clicked, button, [this, id] { ClickSwitchButton(id); });
    switches_.emplace_back(id, button);
}

void StatusBarPanes::ClickSwitchButton(int32_t id) {
    if (owner_.SwitchPaneClick_) owner_.SwitchPaneClick_(id);
}

// ---------------------------------------------------------------------------
// Command bars
// ---------------------------------------------------------------------------

namespace {
constexpr int32_t kRecentFileCommand = 35003;

// What the user does in any window of the program, a panel or a dialog as
// much as the main window, may change what the bars' commands allow: after
// each click or key, and when a window closes, the shown bars are brought
// up to date once the event is handled.
class SuiviSaisie : public QObject {
public:
    SuiviSaisie(CommandBars& owner, QMainWindow& host) : QObject(&host), owner_(owner), host_(host) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
            break;
        case QEvent::Close:
            if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow()) return false;
            break;
        default:
            return false;
        }
        if (host_.isVisible()) owner_.UpdateControlsSoon();
        return false;
    }

private:
    CommandBars& owner_;
    QMainWindow& host_;
};

} // namespace

CommandBars::CommandBars(QMainWindow& host) : host_(host), status_(std::make_unique<StatusBarPanes>(*this)) {
    recentBar_ = std::make_unique<CommandBar>(*this, CommandBar::Kind::Popup, QString());
    systemMenu_ = std::make_unique<CommandBar>(*this, CommandBar::Kind::Popup, QString());
    if (QCoreApplication::instance()) inputFollower_ = new SuiviSaisie(*this, host);
}

CommandBars::~CommandBars() {
    delete inputFollower_;
    systemMenu_.reset();
    for (auto& tab : tabs_) tab->groups_.clear();
    bars_.clear();
}

void CommandBars::AddRibbonBar(const QString& caption) {
    // The frame is made once; adding it again gives it the new caption.
    if (ribbon_) {
        if (!caption.isEmpty()) fileButton_->setText(caption);
        return;
    }
    auto* frame = new QWidget(&host_);
    frame->setObjectName(QStringLiteral("ribbon"));
    frame->setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(2, 2, 2, 0);
    auto* fileButton = new QToolButton(frame);
    fileButton->setObjectName(QStringLiteral("ribbonFileButton"));
    fileButton->setText(caption.isEmpty() ? QStringLiteral("Fichier") : caption);
    fileButton->setPopupMode(QToolButton::InstantPopup);
    auto* fileMenu = new QMenu(fileButton);
    fileButton->setMenu(fileMenu);
    QObject::connect(fileMenu, &QMenu::aboutToShow, fileMenu, [this, fileMenu] { FillSystemMenu(*fileMenu); });
    top->addWidget(fileButton);
    auto* tabBar = new QTabBar(frame);
    tabBar->setObjectName(QStringLiteral("ribbonTabs"));
    tabBar->setDrawBase(false);
    top->addWidget(tabBar, 1);
    column->addLayout(top);
    auto* pages = new QStackedWidget(frame);
    pages->setObjectName(QStringLiteral("ribbonPages"));
    pages->setMinimumHeight(96);
    column->addWidget(pages);
    QObject::connect(tabBar, &QTabBar::currentChanged, pages, [this, pages](int index) {
        // The groups of the tab get their controls before its page shows.
        if (RibbonTab* tab = Tab(index))
            for (const auto& group : tab->groups_) group->MakeWidgets();
        pages->setCurrentIndex(index);
        if (index >= 0 && index < TabCount()) RecalcLayout();
        if (SelectedTabChanged_ && !tabByProgram_) SelectedTabChanged_(index);
    });
    ribbon_ = frame;
    tabBar_ = tabBar;
    tabPages_ = pages;
    fileButton_ = fileButton;
    pages->setVisible(ribbonGroupsShown_);
    host_.setMenuWidget(frame);
}

QString CommandBars::RibbonCaption() const { return fileButton_ ? fileButton_->text() : QString(); }

void CommandBars::SetRibbonGroupsShown(bool shown) {
    ribbonGroupsShown_ = shown;
    if (tabPages_) tabPages_->setVisible(shown);
}

void CommandBars::HideRibbon() {
    if (ribbon_) ribbon_->hide();
}

int32_t CommandBars::RibbonSetting(int id) const { return FindSetting(ribbonSettings_, id); }
void CommandBars::SetRibbonSetting(int id, int32_t value) { StoreSetting(ribbonSettings_, id, value); }

void CommandBars::SetSystemButtonIcon(int id) {
    systemIcon_ = id;
    if (!fileButton_) return;
    const QIcon icon = IconFor(id);
    fileButton_->setIcon(icon);
    fileButton_->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
}

int32_t CommandBars::Option(int id) const { return FindSetting(options_, id); }
void CommandBars::SetOption(int id, int32_t value) { StoreSetting(options_, id, value); }

void CommandBars::SetIconFolder(const QString& folder) { iconFolder_ = folder; }

QIcon CommandBars::IconFor(int32_t id) const {
    if (iconFolder_.isEmpty() || id == 0) return {};
    const QString path = iconFolder_ + QStringLiteral("/%1.png").arg(id);
    return QFileInfo::exists(path) ? QIcon(path) : QIcon();
}

RibbonTab* CommandBars::InsertTab(int position, int32_t id, const QString& caption) {
    if (!ribbon_) return nullptr;
    position = std::clamp(position, 0, TabCount());
    auto tab = std::make_unique<RibbonTab>(*this, id, caption);
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(2, 2, 2, 2);
    row->addStretch(1);
    tab->page_ = page;
    RibbonTab* raw = tab.get();
    tabs_.insert(tabs_.begin() + position, std::move(tab));
    auto* pages = static_cast<QStackedWidget*>(tabPages_.data());
    pages->insertWidget(position, page);
    {
        const QSignalBlocker block(tabBar_);
        tabBar_->insertTab(position, caption);
        if (tabBar_->currentIndex() >= 0) pages->setCurrentIndex(tabBar_->currentIndex());
    }
    return raw;
}

RibbonTab* CommandBars::Tab(int position) const {
    return position >= 0 && position < TabCount() ? tabs_[size_t(position)].get() : nullptr;
}

int CommandBars::SelectedTab() const { return tabBar_ ? tabBar_->currentIndex() : -1; }

void CommandBars::SelectTab(int position) {
    if (!tabBar_ || position < 0 || position >= TabCount()) return;
    tabByProgram_ = true;
    tabBar_->setCurrentIndex(position);
    tabByProgram_ = false;
}

CommandBar* CommandBars::Add(const QString& name, int position) {
    bars_.push_back(std::make_unique<CommandBar>(*this, CommandBar::Kind::ToolBar, name));
    CommandBar* bar = bars_.back().get();
    bar->position_ = position;
    auto* toolBar = new QToolBar(name, &host_);
    toolBar->setObjectName(name);
    toolBar->setMovable(false);
    auto* clip = new ContenuBarre(toolBar);
    QWidget* holder = clip->Rangee();
    auto* row = new QBoxLayout(position == 2 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSizeConstraint(QLayout::SetFixedSize);
    toolBar->addWidget(clip);
    const Qt::ToolBarArea area = position == 1 ? Qt::BottomToolBarArea
                                 : position == 2 ? Qt::LeftToolBarArea
                                                 : Qt::TopToolBarArea;
    host_.addToolBar(area, toolBar);
    bar->widget_ = holder;
    bar->toolBar_ = toolBar;
    bar->layout_ = row;
    bar->firstShow_ = new PremierAffichage(toolBar, [bar] { bar->MakeWidgets(); }, true);
    toolBars_.push_back(toolBar);
    return bar;
}

CommandBar* CommandBars::Bar(int number) const {
    const int offset = ribbon_ ? 1 : 0;
    const int index = number - 1 - offset;
    return index >= 0 && index < int(bars_.size()) ? bars_[size_t(index)].get() : nullptr;
}

CommandBarControl* CommandBars::FindControl(int32_t id) const {
    for (const auto& tab : tabs_)
        for (const auto& group : tab->groups_)
            if (CommandBarControl* found = group->FindControl(id)) return found;
    for (const auto& bar : bars_)
        if (CommandBarControl* found = bar->FindControl(id)) return found;
    return systemMenu_->FindControl(id);
}

CommandBarControl* CommandBars::FindControl(int number, int32_t id) const {
    if (number == 1 && ribbon_) {
        for (const auto& tab : tabs_)
            for (const auto& group : tab->groups_)
                if (CommandBarControl* found = group->FindControl(id)) return found;
        return systemMenu_->FindControl(id);
    }
    CommandBar* bar = Bar(number);
    return bar ? bar->FindControl(id) : nullptr;
}

void CommandBars::RefreshRecentFiles() {
    if (fileButton_) FillSystemMenu(*fileButton_->menu());
}

void CommandBars::FillSystemMenu(QMenu& menu) {
    menu.clear();
    FillMenu(*systemMenu_, menu);
    bool listed = false;
    systemMenu_->ForEachControl([&listed](CommandBarControl& c) { listed = listed || c.Type() == ControlType::RecentFileList; });
    if (!listed) AddRecentEntries(menu);
}

void CommandBars::AddRecentEntries(QMenu& menu) {
    for (int i = 1; i <= recent_.Count(); ++i) {
        // The list keeps blank entries for the places nothing has filled yet;
        // the menu shows only those that hold a file.
        const QString chemin = recent_.Item(i).trimmed();
        if (chemin.isEmpty()) continue;
        const auto legende = [i](const QString& texte) { return QStringLiteral("&%1 %2").arg(i).arg(texte); };
        const QString caption = legende(chemin);
        // The menu reads an '&' as the mark of the key that follows: an '&'
        // of the path is doubled to show as itself. The handler reads the
        // caption as the list holds it.
        QAction* action = menu.addAction(legende(QString(chemin).replace(u'&', QStringLiteral("&&"))));
        QObject::connect(action, &QAction::triggered, action, [this, caption] {
            // The handler reads the entry's number from the caption. The
            // control lives for the call alone: opening the file rebuilds
            // this menu, and the dispatch still reads the control after it.
            CommandBarControl entry(*this, *recentBar_, ControlType::Button, kRecentFileCommand, caption);
            RaiseExecute(entry);
        });
    }
}

void CommandBars::FillMenu(CommandBar& bar, QMenu& menu) {
    if (PopupOpening_) PopupOpening_(bar);
    UpdateBar(bar);
    for (const auto& child : bar.controls_) {
        if (!child->Visible()) continue;
        if (child->BeginGroup() && !menu.isEmpty()) menu.addSeparator();
        CommandBarControl* target = child.get();
        if (child->Type() == ControlType::RecentFileList) {
            AddRecentEntries(menu);
            continue;
        }
        if (child->Type() == ControlType::HostedWindow) {
            if (child->HostedWindow()) menu.addAction(new EntreeFenetre(&menu, child->HostedWindow(), Host()));
            continue;
        }
        if (child->PopupBar()) {
            QMenu* sub = menu.addMenu(child->Caption());
            sub->setEnabled(child->Enabled());
            sub->setToolTipsVisible(true);
            sub->menuAction()->setToolTip(child->ToolTip());
            QObject::connect(sub, &QMenu::aboutToShow, sub, [target, sub] { target->FillMenu(*sub); });
            continue;
        }
        QAction* action = menu.addAction(IconFor(child->Id()), child->Caption());
        action->setEnabled(child->Enabled());
        action->setCheckable(child->Checked());
        action->setChecked(child->Checked());
        action->setToolTip(child->ToolTip());
        QObject::connect(action, &QAction::hovered, action, [this, target] {
            if (ControlSelected_) ControlSelected_(target);
        });
        QObject::connect(action, &QAction::triggered, action, [target] { target->Execute(); });
    }
    menu.setToolTipsVisible(true);
}

void CommandBars::UpdateBar(CommandBar& bar) {
    bar.ForEachControl([this](CommandBarControl& control) { RaiseUpdate(control); });
}

void CommandBars::UpdateControls() {
    if (RibbonTab* tab = Tab(SelectedTab()))
        for (const auto& group : tab->groups_) UpdateBar(*group);
    for (const auto& bar : bars_)
        if (bar->Visible()) UpdateBar(*bar);
}

void CommandBars::UpdateControlsSoon() {
    if (!updateTimer_) {
        updateTimer_ = std::make_unique<QTimer>();
        updateTimer_->setSingleShot(true);
        updateTimer_->setInterval(0);
        QObject::connect(updateTimer_.get(), &QTimer::timeout, updateTimer_.get(), [this] { UpdateControls(); });
    }
    if (!updateTimer_->isActive()) updateTimer_->start();
}

void CommandBars::RecalcLayout() {
    UpdateControls();
    if (ResizeClient_) {
        QRect client = host_.centralWidget() ? host_.centralWidget()->geometry() : host_.rect();
        ResizeClient_(client);
    }
}

void CommandBars::RaiseExecute(CommandBarControl& control) {
    if (Execute_) Execute_(control);
}

void CommandBars::RaiseUpdate(CommandBarControl& control) {
    if (Update_) Update_(control);
}

namespace {

// A pane takes the look the first time it is on screen rather than when the
// look is given: a pane's sheet puts every control of its window under Qt's
// style-sheet style, which keeps rule data for each one, and the panes behind
// the shown tab of their group are drawn nowhere until their tab is chosen.
// The look comes with the show, move or resize that brings the pane on
// screen, before its first paint.
class StyleALaVue : public QObject {
public:
    static void Donner(QDockWidget& volet, const QString& sheet) {
        // Found by name: the class has no meta-object of its own to be cast to.
        auto* attente = static_cast<StyleALaVue*>(volet.findChild<QObject*>(kNom, Qt::FindDirectChildrenOnly));
        if (AlEcran(volet)) {
            delete attente;
            volet.setStyleSheet(sheet);
            return;
        }
        if (!attente) attente = new StyleALaVue(volet);
        attente->sheet_ = sheet;
    }
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) && AlEcran(volet_)) {
            volet_.removeEventFilter(this);
            setParent(nullptr);
            volet_.setStyleSheet(sheet_);
            deleteLater();
        }
        return false;
    }

private:
    static constexpr QLatin1StringView kNom{"qbStyleALaVue"};
    explicit StyleALaVue(QDockWidget& volet) : QObject(&volet), volet_(volet) {
        setObjectName(kNom);
        volet.installEventFilter(this);
    }
    static bool AlEcran(const QWidget& volet) { return volet.isVisible() && !volet.visibleRegion().isEmpty(); }
    QDockWidget& volet_;
    QString sheet_;
};

// Gives the window's own dialogs and panes the look, as the window's style
// sheet would reach them: under a style sheet their controls take the application's
// palette rather than the dialog's, which shows in their outlines. A dialog
// with a sheet of its own keeps it.
class StyleDesFenetres : public QObject {
public:
    explicit StyleDesFenetres(QWidget& host) : QObject(&host) { host.installEventFilter(this); }
    void Changer(QWidget& host, const QString& sheet) {
        const QString before = std::exchange(sheet_, sheet);
        for (QObject* child : host.children())
            if (auto* window = qobject_cast<QWidget*>(child)) Suivre(*window, before);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished)
            if (auto* window = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                Suivre(*window, sheet_);
        return false;
    }

private:
    void Suivre(QWidget& window, const QString& before) {
        const QString own = window.styleSheet();
        // A pane made after the look was given takes it as the others did.
        auto* volet = qobject_cast<QDockWidget*>(&window);
        if (!(window.isWindow() || volet) || !(own.isEmpty() || own == before) || own == sheet_) return;
        if (volet) StyleALaVue::Donner(*volet, sheet_);
        else window.setStyleSheet(sheet_);
    }
    QString sheet_;
};

} // namespace

void CommandBars::SetVisualStyle(int style) {
    if (style < 0 || style > 5) return;
    style_ = style;
    // Only the ribbon, the status bar, the panes and the dialogs take the
    // colours, a pane the first time it is on screen. A sheet on the whole
    // window would put every control of its tool bars, holders and canvas
    // (about two thousand in the main window) under Qt's style-sheet style
    // as well, which restyles and keeps rule data for each one while drawing
    // them just as the plain style does.
    const QString sheet = VisualStyleSheet(style);
    if (ribbon_) ribbon_->setStyleSheet(sheet);
    for (QStatusBar* status : host_.findChildren<QStatusBar*>()) status->setStyleSheet(sheet);
    for (QDockWidget* dock : host_.findChildren<QDockWidget*>()) StyleALaVue::Donner(*dock, sheet);
    if (!windowStyle_) windowStyle_ = new StyleDesFenetres(host_);
    static_cast<StyleDesFenetres*>(windowStyle_.data())->Changer(host_, sheet);
}

QString VisualStyleSheet(int style) {
    if (style < 0 || style > 5) return {};
    // Three colour schemes: blue, black, silver.
    struct Scheme {
        const char* face;
        const char* light;
        const char* text;
        const char* border;
    };
    static const Scheme schemes[3] = {
        {"#c4d9f1", "#e3eefb", "#15428b", "#8db2e3"},
        {"#535353", "#6f6f6f", "#ffffff", "#2e2e2e"},
        {"#d3d7de", "#eef0f3", "#2b2b2b", "#a7acb5"},
    };
    const Scheme& s = schemes[style / 2];
    // Odd styles shade the ribbon; even ones keep it flat.
    const QString face = style % 2 == 1
                             ? QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
                                   .arg(QLatin1String(s.light), QLatin1String(s.face))
                             : QString::fromLatin1(s.face);
    return QStringLiteral("QWidget#ribbon { background: %1; }"
                          "QWidget#ribbon QLabel, QWidget#ribbon QToolButton, QTabBar#ribbonTabs { color: %2; }"
                          "QTabBar#ribbonTabs::tab { background: %1; color: %2; border: 1px solid %3;"
                          " padding: 3px 12px; }"
                          "QTabBar#ribbonTabs::tab:selected { background: %4; font-weight: bold; }"
                          "QToolButton#ribbonFileButton { background: %3; color: %2; font-weight: bold;"
                          " padding: 3px 10px; border: 1px solid %3; }"
                          "QFrame#ribbonGroup { border: 1px solid %3; border-radius: 3px; }"
                          "QStackedWidget#ribbonPages { background: %4; border-top: 1px solid %3; }"
                          "QStatusBar { background: %1; color: %2; }"
                          "QDockWidget::title { background: %4; color: %2; padding: 3px; }")
        .arg(face, QLatin1String(s.text), QLatin1String(s.border), QLatin1String(s.light));
}

} // namespace qb
