// Message boxes and file, folder and colour dialogs as the program calls them,
// over Qt. Callers pass the message box's button sets and icons and compare its
// results by the numbers below (vbYesNo 4, vbYes 6, ...).
// Tests install a DialogScript: every dialog then takes its answer from the
// script and is recorded, and no modal window ever opens.
#ifndef PLATFORM_DIALOGS_H
#define PLATFORM_DIALOGS_H

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

namespace vb {

// Button sets, icons and default buttons; they are added together.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Shows a message box and returns the button pressed. The title defaults to
// the program's name.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());

// Asks for one line of text. Cancel gives no value, so that callers can tell
// it from an empty answer. The title defaults to the program's name.
std::optional<QString> InputBox(const QString& prompt, const QString& title = QString(),
                                const QString& defaultText = QString());

} // namespace vb

namespace qb {

// A filter as the program writes it: "Description|*.a;*.b|Other|*.c".
QString QtFilterFromPipeFilter(const QString& pipeFilter);
// The ending the first pattern of a Qt filter list's first filter names
// ("qbt" for "Projet (*.qbt);;Tous (*.*)"), or none ("*.*", "*").
QString EndingOfFilter(const QString& qtFilter);
// The path with ".ending" added when it has no ending of its own.
QString WithEnding(const QString& path, const QString& ending);

// Returns the chosen path, or an empty text when cancelled. chosenFilter:
// the filter selected when the dialog opens, counted from 0 (the project,
// document and import dialogs open on their own kind, after "all files").
QString AskOpenFileName(const QString& title, const QString& pipeFilter, const QString& folder = {},
                        QWidget* parent = nullptr, int chosenFilter = 0);
QStringList AskOpenFileNames(const QString& title, const QString& pipeFilter, const QString& folder = {},
                             QWidget* parent = nullptr);
// Asks before overwriting an existing file. A name typed without an ending
// takes the ending of the filter chosen (a scripted answer: of the first
// filter); a filter naming no single ending ("*.*") adds none.
QString AskSaveFileName(const QString& title, const QString& pipeFilter, const QString& suggested = {},
                        QWidget* parent = nullptr);
QString AskFolder(const QString& title, const QString& folder = {}, QWidget* parent = nullptr);
// custom: the dialog's 16 custom colours, offered and given back as the
// user left them (also when cancelled); fullOpen: the custom-colour part
// shown at once.
using CustomColours = std::array<QColor, 16>;
std::optional<QColor> AskColour(const QColor& initial, QWidget* parent = nullptr, CustomColours* custom = nullptr,
                                bool fullOpen = true);

// One dialog that a script answered.
struct ScriptedDialog {
    enum class Kind { MessageBox, OpenFile, OpenFiles, SaveFile, Folder, Colour, Text };
    Kind kind;
    QString text;  // prompt of a message box or text prompt, title of the others
    QString title; // title of a message box or text prompt
    int style = 0; // style of a message box
    QString filter{}; // the filters a file dialog offered, as the program wrote them; a text prompt's default
    std::vector<QColor> customColours{}; // the custom colours a colour dialog offered
    int chosenFilter = 0; // the filter an open dialog selected at start, counted from 0
};

// Answers for the dialogs, in the order they will be asked. A dialog asked
// with no answer left takes the cancelling answer and is flagged unexpected.
class DialogScript {
public:
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    void answerMessage(int result) { messages_.push_back(result); }
    void answerFile(const QString& path) { files_.push_back(path); }
    void answerColour(std::optional<QColor> colour) { colours_.push_back(colour); }
    // No value answers Cancel.
    void answerText(std::optional<QString> text) { texts_.push_back(std::move(text)); }
    // The custom colours the user defines in the next colour dialog.
    void defineCustomColours(const std::vector<QColor>& colours) { customs_.push_back(colours); }
    std::vector<QColor> takeCustomColours();

    const std::vector<ScriptedDialog>& asked() const { return asked_; }
    int unexpected() const { return unexpected_; }
    int pendingAnswers() const { return int(messages_.size() + files_.size() + colours_.size() + texts_.size()); }

    // The script in force, or null when dialogs are real.
    static DialogScript* current();

    int takeMessage(const ScriptedDialog& d);
    QString takeFile(const ScriptedDialog& d);
    std::optional<QColor> takeColour(const ScriptedDialog& d);
    std::optional<QString> takeText(const ScriptedDialog& d);

private:
    std::deque<int> messages_;
    std::deque<QString> files_;
    std::deque<std::optional<QColor>> colours_;
    std::deque<std::optional<QString>> texts_;
    std::deque<std::vector<QColor>> customs_;
    std::vector<ScriptedDialog> asked_;
    int unexpected_ = 0;
    DialogScript* previous_ = nullptr;
};

} // namespace qb

#endif
