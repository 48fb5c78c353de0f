// The scripted UI driver of the tests: a box the test did not expect, or an expected box that
// never showed, fails the test that runs it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "ScriptedUiDriver.h"
#include "platform/UiDriver.h"

using namespace platform;
using testsupport::ScriptedUiDriver;

namespace {

TEST(ScriptedUiDriverTest, UnexpectedBoxFailsWithItsText)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUiDriver ui;
            MessageBox("Disk full", "Error", MB_ICONERROR);
        },
        "did not expect was shown: \"Disk full\"");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUiDriver ui;
            ShowMessage("Done");
        },
        "\"Done\"");
}

TEST(ScriptedUiDriverTest, DeclaredBoxThatNeverShowsFails)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUiDriver ui;
            ui.ExpectBox("Saved", 2);
            ShowMessage("Saved");
        },
        "was not shown: \"Saved\"");
}

TEST(ScriptedUiDriverTest, AnsweredAndDeclaredBoxesPass)
{
    ScriptedUiDriver ui;
    ui.AnswerBoxes({IDNO});
    EXPECT_EQ(MessageBox("Save changes?", "Confirm", MB_YESNO), IDNO);
    ui.ExpectBox("Not valid file ");
    ui.ExpectBoxStartingWith("Cannot create file \"/tmp/");
    MessageBox("Cannot create file \"/tmp/x.tmp\".", "Error", MB_ICONERROR);
    ShowMessage("Not valid file ");
    ui.CheckBoxes();
    EXPECT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.messages.size(), 1u);
}

} // namespace
