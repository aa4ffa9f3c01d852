/*
 * Shows the notice through frm_Done::Afficher and reads back its text, size, timer and lifetime.
 * The mode and output tab in mod_Declaration choose the text when a notice loads, not when one
 * already up is shown again. Both are shared globals, so the fixture closes the notice and resets
 * them after each test.
 */
#include "pdf/frm_Done.h"

#include "core/state_resources.h"
#include "document/state_project.h"
#include "document/tool_modes.h"
#include "support/numbered_captions.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

namespace {

namespace d = mod_Declaration;

class DoneNoticeTest : public testing::Test {
protected:
    void SetUp() override { SetNumberedCaptions(); }
    void TearDown() override {
        // The notice may already have closed itself on its timer, and then Instance() is null.
        if (frm_Done::Instance()) frm_Done::Instance()->close();
        d::ModeOutil = 0;
        d::OngletSortie = 0;
        d::Captions.clear();
    }
};

TEST_F(DoneNoticeTest, ASecondShowingOnlyRaisesAndTheNoticeGoesOnItsFirstTime) {
    frm_Done::Afficher();
    frm_Done* notice = frm_Done::Instance();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Label1->text(), "#624");
    EXPECT_EQ(notice->size(), QSize(271, 41));
    // Runs well past the 100 ms margin checked below, so a restarted timer would be told apart.
    QTest::qWait(300);
    d::ModeOutil = tool_modes::OutilPublication; // would choose another text on a new load
    d::OngletSortie = 5;
    frm_Done::Afficher();
    EXPECT_EQ(frm_Done::Instance(), notice);
    EXPECT_EQ(notice->Label1->text(), "#624");
    // Not restarted: a restart would leave about the whole time (the timer is
    // coarse, so its remaining time is only known to a few percent).
    EXPECT_LT(notice->Timer1.remainingTime(), frm_Done::DureeMs - 100);
    EXPECT_TRUE(QTest::qWaitFor([] { return frm_Done::Instance() == nullptr; }, 3000));
}

TEST_F(DoneNoticeTest, ThePrintPanelOfThePublishingModeSaysSaved) {
    struct Cas {
        int32_t mode, onglet;
        const char* texte;
    };
    // Only the first row meets both conditions; each of the others breaks one of them.
    const Cas cas[] = {
        {tool_modes::OutilPublication, 5, "#461"},
        {tool_modes::OutilPublication, 4, "#624"},
        {tool_modes::OutilSelection, 5, "#624"},
    };
    for (const Cas& c : cas) {
        d::ModeOutil = c.mode;
        d::OngletSortie = c.onglet;
        frm_Done::Afficher();
        ASSERT_NE(frm_Done::Instance(), nullptr);
        EXPECT_EQ(frm_Done::Instance()->Label1->text(), c.texte) << c.mode << " " << c.onglet;
        // A notice left open would keep its text for the next row, so each row needs a new load.
        frm_Done::Instance()->close();
        EXPECT_EQ(frm_Done::Instance(), nullptr);
    }
}

} // namespace
