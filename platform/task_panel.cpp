/*
 * Stacks caption buttons and contents in a scrolled column, and closes a group by hiding its
 * content. The button's checked state is the one record of whether a group is open. Groups are
 * only appended, so a position, counted from 1, stays valid. A click or Toggle raises
 * GroupExpanded_; a direct SetExpanded does not.
 */
#include "platform/task_panel.h"

#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace qb {

TaskPanel::TaskPanel(QWidget* parent)
    : QWidget(parent), defilement_(new QScrollArea(this)), groupes_(new QWidget), layout_(new QVBoxLayout(groupes_)) {
    layout_->setContentsMargins(2, 2, 2, 2);
    // The stretch stays last and takes the spare height, which keeps the groups packed at the top.
    layout_->addStretch(1);
    // Open groups keep their heights; a scroll bar reaches what the panel cannot hold.
    defilement_->setFrameShape(QFrame::NoFrame);
    defilement_->setWidgetResizable(true);
    defilement_->setWidget(groupes_);
    // The window's own background shows through, as before the panel scrolled.
    defilement_->viewport()->setAutoFillBackground(false);
    // Must follow setWidget, which turns the background fill on.
    groupes_->setAutoFillBackground(false);
    auto* cadre = new QVBoxLayout(this);
    cadre->setContentsMargins(0, 0, 0, 0);
    cadre->addWidget(defilement_);
}

int TaskPanel::AddGroup(int32_t id, const QString& caption, QWidget* content) {
    auto* header = new QToolButton(groupes_);
    header->setText(caption);
    header->setCheckable(true);
    header->setChecked(true);
    header->setArrowType(Qt::DownArrow);
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    content->setParent(groupes_);
    // The index of the final stretch: with one group present the count is 3, so the header goes in
    // at 2 and the content at 3.
    const int at = layout_->count() - 1;
    layout_->insertWidget(at, header);
    layout_->insertWidget(at + 1, content);
    groups_.push_back({id, header, content});
    const int index1 = int(groups_.size());
    // The position is captured, not a reference to the Group, which a later push_back could move.
    connect(header, &QToolButton::clicked, this, [this, index1] {
        // The button has already flipped its own state.
        SetExpanded(index1, groups_[size_t(index1 - 1)].header->isChecked());
        if (GroupExpanded_) GroupExpanded_(index1, Expanded(index1));
    });
    return index1;
}

int32_t TaskPanel::GroupId(int index1) const {
    return index1 >= 1 && index1 <= GroupCount() ? groups_[size_t(index1 - 1)].id : 0;
}

bool TaskPanel::Expanded(int index1) const {
    return index1 >= 1 && index1 <= GroupCount() && groups_[size_t(index1 - 1)].header->isChecked();
}

void TaskPanel::SetExpanded(int index1, bool expanded) {
    if (index1 < 1 || index1 > GroupCount()) return;
    Group& group = groups_[size_t(index1 - 1)];
    // setChecked emits no clicked signal, so the handler set in AddGroup does not run again from
    // here.
    group.header->setChecked(expanded);
    group.header->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    group.content->setVisible(expanded);
}

QWidget* TaskPanel::Content(int index1) const {
    return index1 >= 1 && index1 <= GroupCount() ? groups_[size_t(index1 - 1)].content : nullptr;
}

QString TaskPanel::Caption(int index1) const {
    return index1 >= 1 && index1 <= GroupCount() ? groups_[size_t(index1 - 1)].header->text() : QString();
}

void TaskPanel::SetCaption(int index1, const QString& caption) {
    if (index1 >= 1 && index1 <= GroupCount()) groups_[size_t(index1 - 1)].header->setText(caption);
}

void TaskPanel::Toggle(int index1) {
    // click() flips the checked state and runs the handler before it returns; on a disabled button
    // it does nothing.
    if (index1 >= 1 && index1 <= GroupCount()) groups_[size_t(index1 - 1)].header->click();
}

} // namespace qb
