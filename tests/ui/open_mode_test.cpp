/*
 * Checks how the dialog that asks how to open a picture trades its state with globals. Building
 * the form reads its texts from Captions, selects the option held in ModeOuverture and lowers
 * OuvertureAnnulee, so a test sets these before construction. Once closed, ModeOuverture holds the
 * selected option, and Cancel or reject() has raised the flag. The form is not run modally: its
 * buttons are clicked directly.
 */
#include "i18n/state_captions.h"
#include "support/numbered_captions.h"
#include "ui/frm_ModeOuverture.h"
#include "ui/state_dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

class OpenModeDialog : public ::testing::Test {
protected:
    void SetUp() override {
        SetNumberedCaptions();
        mod_Declaration::ModeOuverture = 0;
        mod_Declaration::OuvertureAnnulee = false;
    }
    void TearDown() override { mod_Declaration::Captions.clear(); }
};

TEST_F(OpenModeDialog, TakesItsTextsFromTheCaptionTable) {
    frm_ModeOuverture form;
    EXPECT_EQ(form.windowTitle(), "#644");
    EXPECT_EQ(form.lblTitre->text(), "#880");
    EXPECT_EQ(form.optChoix[1]->text(), "#881");
    // The numbers run against the indexes: option 1 takes caption 881 and option 0 takes 882.
    EXPECT_EQ(form.optChoix[0]->text(), "#882");
    EXPECT_EQ(form.cmdAnnuler->text(), "#80");
    EXPECT_EQ(form.cmdOK->text(), "OK");
}

TEST_F(OpenModeDialog, KeepsTheDesignTextsWithoutACaptionTable) {
    // SetUp has filled the table, so it is emptied before the form is built.
    mod_Declaration::Captions.clear();
    frm_ModeOuverture form;
    EXPECT_EQ(form.windowTitle(), "Que voulez-vous faire ?");
    EXPECT_EQ(form.optChoix[0]->text(), "Remplacer l'image existante");
}

// The stored mode selects its option; a value that names no option leaves the
// design selection ("replace") and the stored value as it was.
TEST_F(OpenModeDialog, StartsOnTheStoredMode) {
    struct Case {
        int32_t stored;
        int selected;
        int32_t after;
    };
    for (const Case c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{7, 0, 7}}) {
        SCOPED_TRACE(c.stored);
        mod_Declaration::ModeOuverture = c.stored;
        // Raised beforehand, so that finding it lowered proves that construction resets it.
        mod_Declaration::OuvertureAnnulee = true;
        frm_ModeOuverture form;
        EXPECT_TRUE(form.optChoix[size_t(c.selected)]->isChecked());
        EXPECT_EQ(mod_Declaration::ModeOuverture, c.after);
        EXPECT_FALSE(mod_Declaration::OuvertureAnnulee);
    }
}

TEST_F(OpenModeDialog, SecondDialogStartsOnTheFirstChoice) {
    {
        frm_ModeOuverture first;
        first.optChoix[1]->click();
        first.cmdOK->click();
        EXPECT_EQ(first.result(), QDialog::Accepted);
    }
    EXPECT_EQ(mod_Declaration::ModeOuverture, 1);
    EXPECT_FALSE(mod_Declaration::OuvertureAnnulee);
    frm_ModeOuverture second;
    EXPECT_TRUE(second.optChoix[1]->isChecked());
}

TEST_F(OpenModeDialog, CancelKeepsTheOptionSelectedAtClose) {
    frm_ModeOuverture form;
    form.optChoix[1]->click();
    form.optChoix[0]->click();
    form.cmdAnnuler->click();
    EXPECT_TRUE(mod_Declaration::OuvertureAnnulee);
    EXPECT_EQ(mod_Declaration::ModeOuverture, 0);
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

TEST_F(OpenModeDialog, EscapeCountsAsCancel) {
    frm_ModeOuverture form;
    // QDialog calls reject() for the Escape key, so no key event is needed.
    form.reject();
    EXPECT_TRUE(mod_Declaration::OuvertureAnnulee);
}

} // namespace
