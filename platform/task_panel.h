// A task panel: groups with a caption button, each opened and closed on its
// own (unlike QToolBox, several may be open at once). The groups scroll when
// the open ones are taller than the panel: the QR-code dialog's fixed window
// holds less than its three groups open.
#ifndef PLATFORM_TASK_PANEL_H
#define PLATFORM_TASK_PANEL_H

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace qb {

class TaskPanel : public QWidget {
public:
    explicit TaskPanel(QWidget* parent = nullptr);

    // Adds a group holding content (the panel takes it); returns its position from 1.
    int AddGroup(int32_t id, const QString& caption, QWidget* content);
    int GroupCount() const { return int(groups_.size()); }
    int32_t GroupId(int index1) const;
    bool Expanded(int index1) const;
    void SetExpanded(int index1, bool expanded);
    QWidget* Content(int index1) const;
    // The text of the group's caption button.
    QString Caption(int index1) const;
    void SetCaption(int index1, const QString& caption);
    // Clicks the group's caption, as the user does.
    void Toggle(int index1);

    // A group opened or closed (position from 1, new state).
    std::function<void(int, bool)> GroupExpanded_;

private:
    struct Group {
        int32_t id;
        QToolButton* header;
        QWidget* content;
    };
    std::vector<Group> groups_;
    QScrollArea* defilement_;
    // The headers and contents, one under the other, inside defilement_.
    QWidget* groupes_;
    QVBoxLayout* layout_;
};

} // namespace qb

#endif
