/*
 * Shows the program's modal prompts (messages, text input, file and folder choice, colour choice)
 * through Qt, or answers them from a script without opening a window. Each asking function first
 * looks at the current DialogScript; if there is one, the question is logged in it and the next
 * queued answer is returned. Otherwise the Qt dialog runs and its outcome is translated into the
 * same kind of result, so callers cannot tell the two paths apart. File filters arrive in pipe
 * form and are converted to Qt's form, from which the default file ending is also derived.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace qb {
namespace {

// The innermost live script, or null when real dialogs are to be shown. Outer scripts are reached
// through previous_.
DialogScript* g_script = nullptr;

// The answer that stands for backing out, chosen by the button set in the low three bits of the
// style. Sets with a Cancel button reach the default case; Yes/No has none, so it gives vbNo.
int CancellingAnswer(int style) {
    switch (style & 7) {
    case vb::vbOKOnly: return vb::vbOK;
    case vb::vbAbortRetryIgnore: return vb::vbAbort;
    case vb::vbYesNo: return vb::vbNo;
    default: return vb::vbCancel;
    }
}

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int result;
};

// The order of each list matters: the caller picks the default button by its index and takes the
// last entry as the escape button. No list is empty, because an unlisted button set falls back to
// a single OK.
std::vector<ButtonSpec> ButtonsOf(int style) {
    using B = QMessageBox;
    switch (style & 7) {
    case vb::vbOKCancel: return {{B::Ok, vb::vbOK}, {B::Cancel, vb::vbCancel}};
    case vb::vbAbortRetryIgnore: return {{B::Abort, vb::vbAbort}, {B::Retry, vb::vbRetry}, {B::Ignore, vb::vbIgnore}};
    case vb::vbYesNoCancel: return {{B::Yes, vb::vbYes}, {B::No, vb::vbNo}, {B::Cancel, vb::vbCancel}};
    case vb::vbYesNo: return {{B::Yes, vb::vbYes}, {B::No, vb::vbNo}};
    case vb::vbRetryCancel: return {{B::Retry, vb::vbRetry}, {B::Cancel, vb::vbCancel}};
    default: return {{B::Ok, vb::vbOK}};
    }
}

// The icon bits are compared as one masked field, not tested one by one, so a combination that
// matches no case shows no icon.
QMessageBox::Icon IconOf(int style) {
    switch (style & 0x70) {
    case vb::vbCritical: return QMessageBox::Critical;
    case vb::vbQuestion: return QMessageBox::Question;
    case vb::vbExclamation: return QMessageBox::Warning;
    case vb::vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int ShowRealMessageBox(const QString& prompt, int style, const QString& title) {
    QMessageBox box(IconOf(style), title, prompt, QMessageBox::NoButton, QApplication::activeWindow());
    const std::vector<ButtonSpec> buttons = ButtonsOf(style);
    for (const ButtonSpec& b : buttons) box.addButton(b.button);
    // Bits 8 and 9 hold the default button's index from 0: a style with 0x100 gives 1, the second
    // button. An index past the list, such as 2 with Yes/No, leaves the choice to Qt.
    const size_t defaultIndex = size_t((style >> 8) & 3);
    if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex].button);
    box.setEscapeButton(buttons.back().button);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const ButtonSpec& b : buttons)
        if (b.button == pressed) return b.result;
    // Reached when exec() returns a value that belongs to none of the listed buttons.
    return CancellingAnswer(style);
}

} // namespace

// Scripts nest: a new one hides the one before it until it is destroyed. They must be destroyed in
// reverse order of creation, or g_script would be set back to a script that is no longer current.
DialogScript::DialogScript() : previous_(g_script) { g_script = this; }
DialogScript::~DialogScript() { g_script = previous_; }
DialogScript* DialogScript::current() { return g_script; }

// Logs the question before looking for an answer, so unanswered ones are recorded too. With the
// queue empty it counts the question as unexpected and backs out instead of waiting for a user.
int DialogScript::takeMessage(const ScriptedDialog& d) {
    asked_.push_back(d);
    if (messages_.empty()) {
        ++unexpected_;
        return CancellingAnswer(d.style);
    }
    const int answer = messages_.front();
    messages_.pop_front();
    return answer;
}

// Open, save and folder questions draw on this one queue, so answers must be queued in the order
// the dialogs come up. An empty string means cancelled, as it does from Qt's file dialogs.
QString DialogScript::takeFile(const ScriptedDialog& d) {
    asked_.push_back(d);
    if (files_.empty()) {
        ++unexpected_;
        return {};
    }
    QString answer = files_.front();
    files_.pop_front();
    return answer;
}

// Running out of answers gives nullopt, which callers see as a cancelled input, unlike an empty
// text.
std::optional<QString> DialogScript::takeText(const ScriptedDialog& d) {
    asked_.push_back(d);
    if (texts_.empty()) {
        ++unexpected_;
        return std::nullopt;
    }
    std::optional<QString> answer = texts_.front();
    texts_.pop_front();
    return answer;
}

std::optional<QColor> DialogScript::takeColour(const ScriptedDialog& d) {
    asked_.push_back(d);
    if (colours_.empty()) {
        ++unexpected_;
        return std::nullopt;
    }
    std::optional<QColor> answer = colours_.front();
    colours_.pop_front();
    return answer;
}

// Turns "Text (*.txt)|*.txt;*.log|Any|*.*" into "Text (*.txt *.log);;Any (*.*)". Parts are read in
// pairs of description and patterns; a last part without a partner is dropped, so an empty filter
// gives an empty result.
QString QtFilterFromPipeFilter(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        const QString description = parts[i].trimmed();
        // Descriptions often carry their own "(*.x)"; do not repeat it.
        filters << (description.contains('(') ? description.left(description.indexOf('(')).trimmed()
                                              : description) +
                       " (" + patterns + ")";
    }
    return filters.join(";;");
}

// chosenFilter counts from 0. An index outside the list yields an empty string, which preselects
// no filter.
QString AskOpenFileName(const QString& title, const QString& pipeFilter, const QString& folder, QWidget* parent,
                        int chosenFilter) {
    if (DialogScript* s = DialogScript::current())
        return s->takeFile({ScriptedDialog::Kind::OpenFile, title, {}, 0, pipeFilter, {}, chosenFilter});
    const QString filters = QtFilterFromPipeFilter(pipeFilter);
    // The dialog opens on the filter it is handed back when that is one of its own.
    QString chosen = filters.split(QStringLiteral(";;")).value(chosenFilter);
    return QFileDialog::getOpenFileName(parent, title, folder, filters, &chosen);
}

QStringList AskOpenFileNames(const QString& title, const QString& pipeFilter, const QString& folder,
                             QWidget* parent) {
    if (DialogScript* s = DialogScript::current()) {
        const QString answer = s->takeFile({ScriptedDialog::Kind::OpenFiles, title, {}, 0});
        // Several scripted names come as one string separated by newlines. The empty answer is
        // handled apart because splitting it would give a list with one empty name.
        return answer.isEmpty() ? QStringList{} : answer.split('\n');
    }
    return QFileDialog::getOpenFileNames(parent, title, folder, QtFilterFromPipeFilter(pipeFilter));
}

// Takes the ending from the first pattern of the first filter: "Text (*.txt *.log)" gives "txt",
// while "Any (*.*)" gives an empty string, meaning that no ending is to be added.
QString EndingOfFilter(const QString& qtFilter) {
    static const QRegularExpression first(QStringLiteral("\\(\\s*\\*\\.([^\\s*?;)]+)"));
    const QRegularExpressionMatch m = first.match(qtFilter.section(QStringLiteral(";;"), 0, 0));
    return m.hasMatch() ? m.captured(1) : QString();
}

// Adds the ending only to a name without a suffix: with "txt", "report" becomes "report.txt" but
// "report.v2" stays as it is. An empty path stays empty, so a cancelled dialog is still
// recognised.
QString WithEnding(const QString& path, const QString& ending) {
    if (path.isEmpty() || ending.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path + QLatin1Char('.') + ending;
}

QString AskSaveFileName(const QString& title, const QString& pipeFilter, const QString& suggested,
                        QWidget* parent) {
    const QString filters = QtFilterFromPipeFilter(pipeFilter);
    // A scripted answer is what the user typed, under the first filter.
    if (DialogScript* s = DialogScript::current())
        return WithEnding(s->takeFile({ScriptedDialog::Kind::SaveFile, title, {}, 0, pipeFilter}),
                          EndingOfFilter(filters));
    // The dialog adds the chosen filter's ending to a name typed without
    // one before it asks about replacing an existing file.
    QFileDialog dialog(parent, title, suggested, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Set once by hand because filterSelected is raised only when the user picks a filter. After
    // that the handler keeps the suffix in step, clearing it for a filter without a fixed ending.
    dialog.setDefaultSuffix(EndingOfFilter(filters));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(EndingOfFilter(filter)); });
    if (dialog.exec() != QDialog::Accepted) return {};
    // A system dialog may leave the ending out: it is added all the same.
    return WithEnding(dialog.selectedFiles().value(0), EndingOfFilter(dialog.selectedNameFilter()));
}

QString AskFolder(const QString& title, const QString& folder, QWidget* parent) {
    if (DialogScript* s = DialogScript::current())
        return s->takeFile({ScriptedDialog::Kind::Folder, title, {}, 0});
    return QFileDialog::getExistingDirectory(parent, title, folder);
}

// Unlike the other queues, an empty one here is not counted as unexpected: defining custom colours
// is optional.
std::vector<QColor> DialogScript::takeCustomColours() {
    if (customs_.empty()) return {};
    std::vector<QColor> colours = customs_.front();
    customs_.pop_front();
    return colours;
}

// custom is read and written: its colours are offered in the dialog, and those defined there come
// back in it, even when the user cancels and the result is nullopt.
std::optional<QColor> AskColour(const QColor& initial, QWidget* parent, CustomColours* custom, bool fullOpen) {
    if (DialogScript* s = DialogScript::current()) {
        ScriptedDialog d{ScriptedDialog::Kind::Colour, {}, {}, 0, {}, {}};
        if (custom) d.customColours.assign(custom->begin(), custom->end());
        const std::optional<QColor> answer = s->takeColour(d);
        // Taken even when custom is null, so each scripted colour question uses up one queued set.
        // Two defined colours replace entries 0 and 1 and leave the rest unchanged.
        const std::vector<QColor> defined = s->takeCustomColours();
        if (custom)
            for (size_t i = 0; i < defined.size() && i < custom->size(); ++i) (*custom)[i] = defined[i];
        return answer;
    }
    // Qt keeps custom colours for the whole application, not per dialog, so the caller's set is
    // loaded before the dialog is made and copied back after it closes.
    if (custom)
        for (int i = 0; i < int(custom->size()); ++i) QColorDialog::setCustomColor(i, (*custom)[size_t(i)]);
    QColorDialog dialog(initial, parent);
    Q_UNUSED(fullOpen); // Qt's dialog always shows its custom colours.
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (custom)
        for (int i = 0; i < int(custom->size()); ++i) (*custom)[size_t(i)] = QColorDialog::customColor(i);
    const QColor c = dialog.selectedColor();
    if (!accepted || !c.isValid()) return std::nullopt;
    return c;
}

} // namespace qb

namespace vb {

// The default title is filled in before the script is consulted, so the script logs the title a
// user would see.
int MsgBox(const QString& prompt, int style, const QString& title) {
    const QString shownTitle = title.isEmpty() ? QStringLiteral("Quillobant") : title;
    if (qb::DialogScript* s = qb::DialogScript::current())
        return s->takeMessage({qb::ScriptedDialog::Kind::MessageBox, prompt, shownTitle, style});
    return qb::ShowRealMessageBox(prompt, style, shownTitle);
}

std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    const QString shownTitle = title.isEmpty() ? QStringLiteral("Quillobant") : title;
    if (qb::DialogScript* s = qb::DialogScript::current())
        return s->takeText({qb::ScriptedDialog::Kind::Text, prompt, shownTitle, 0, defaultText});
    bool ok = false;
    const QString answer =
        QInputDialog::getText(QApplication::activeWindow(), shownTitle, prompt, QLineEdit::Normal, defaultText, &ok);
    // The flag separates cancelling from confirming an empty field; the returned string is empty
    // in both cases.
    if (!ok) return std::nullopt;
    return answer;
}

} // namespace vb
