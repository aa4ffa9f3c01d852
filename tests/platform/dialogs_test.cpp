/*
 * Drives dialogs from a script instead of a user: while a DialogScript is alive, message boxes,
 * file pickers and text prompts take their replies from it. Answers are queued before the calls,
 * and the script logs each request for later inspection. A request with no answer queued gets a
 * default reply and adds to the unexpected count.
 */
#include "platform/dialogs.h"

#include <gtest/gtest.h>

TEST(Dialogs, ScriptAnswersInOrderAndRecordsWhatWasAsked) {
    qb::DialogScript script;
    script.answerMessage(vb::vbNo);
    script.answerFile(QStringLiteral("/tmp/a.qbt"));

    EXPECT_EQ(vb::MsgBox(QStringLiteral("Sauver ?"), vb::vbYesNo + vb::vbQuestion, QStringLiteral("Titre")), vb::vbNo);
    EXPECT_EQ(qb::AskOpenFileName(QStringLiteral("Ouvrir"), QStringLiteral("(*.qbt)|*.qbt")), QStringLiteral("/tmp/a.qbt"));

    ASSERT_EQ(script.asked().size(), 2u);
    EXPECT_EQ(script.asked()[0].text, QStringLiteral("Sauver ?"));
    EXPECT_EQ(script.asked()[0].title, QStringLiteral("Titre"));
    EXPECT_EQ(script.asked()[0].style, vb::vbYesNo + vb::vbQuestion);
    EXPECT_EQ(script.unexpected(), 0);
}

TEST(Dialogs, AnUnexpectedDialogTakesTheCancellingAnswer) {
    qb::DialogScript script;
    struct Case {
        int style;
        int answer;
    };
    for (const Case& c : {Case{vb::vbOKOnly, vb::vbOK}, Case{vb::vbYesNo, vb::vbNo},
                          Case{vb::vbYesNoCancel, vb::vbCancel}, Case{vb::vbAbortRetryIgnore, vb::vbAbort}})
        EXPECT_EQ(vb::MsgBox(QStringLiteral("?"), c.style), c.answer);
    EXPECT_TRUE(qb::AskSaveFileName(QStringLiteral("t"), QString()).isEmpty());
    // Four message boxes plus the save prompt. Unanswered requests are logged too, so entry 0 is
    // the first box, which was given no title.
    EXPECT_EQ(script.unexpected(), 5);
    EXPECT_EQ(script.asked()[0].title, QStringLiteral("Quillobant"));
}

TEST(Dialogs, PipeFiltersBecomeQtFilters) {
    // The first label already shows its pattern, so nothing is appended; the second gains "(*.jpg
    // *.png)", its semicolon turned into a space.
    EXPECT_EQ(qb::QtFilterFromPipeFilter(QStringLiteral("Projet (*.qbt)|*.qbt|Images|*.jpg;*.png")),
              QStringLiteral("Projet (*.qbt);;Images (*.jpg *.png)"));
}

TEST(Dialogs, TextPromptTellsCancelFromAnEmptyAnswer) {
    qb::DialogScript script;
    // A null QString still fills the optional, so it stands for an accepted empty answer; nullopt
    // stands for cancel.
    script.answerText(QString());
    script.answerText(std::nullopt);

    const std::optional<QString> empty = vb::InputBox(QStringLiteral("Nom ?"), QString(), QStringLiteral("Forme"));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_FALSE(vb::InputBox(QStringLiteral("Nom ?")).has_value());
    EXPECT_FALSE(vb::InputBox(QStringLiteral("Encore ?")).has_value()); // nothing left: cancelled, and flagged

    ASSERT_EQ(script.asked().size(), 3u);
    EXPECT_EQ(script.asked()[0].kind, qb::ScriptedDialog::Kind::Text);
    EXPECT_EQ(script.asked()[0].title, QStringLiteral("Quillobant"));
    // The prompt's default text is logged in the filter field.
    EXPECT_EQ(script.asked()[0].filter, QStringLiteral("Forme"));
    EXPECT_EQ(script.unexpected(), 1);
}
