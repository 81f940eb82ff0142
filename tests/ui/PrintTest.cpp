// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/Report.h"
#include "support/FormFixture.h"

namespace {


// Takes a quiz with two answered questions to its results screen, leaves by printing or by OK, and
// checks what reaches the recording printer, the message boxes and the results file. SetUp plays
// the quiz through the window itself, so the tests start with question 3 shown but unanswered. A
// successful print and OK both lead to the file being written, three entries for each answered
// question, hence six writes.
class Printing : public FormFixture {
public:
    void SetUp() override
    {
        FormFixture::SetUp();
        startQuiz({&FormControls::CheckBox1}, &FormControls::RadioButton2, &FormControls::CheckBox8);
        type("1\r"); // answered, right or wrong
        type("2\r");
        press(Qt::Key_Escape);
        ASSERT_EQ(form->Caption(), "Quorvel - Results");
    }
};

TEST_F(Printing, printsTwoPagesTheFirstBlankThenLeavesAsOkDoes)
{
    // Built before the click, so the expected items come from the session as it stood on the
    // results screen.
    const std::vector<TPrintItem> report = BuildReport(session);
    click(form->controls().PrtBtn);

    EXPECT_EQ(printer.jobs, 1);
    EXPECT_FALSE(printer.open);
    ASSERT_EQ(printer.pages.size(), 2u);
    EXPECT_TRUE(printer.pages[0].empty());
    ASSERT_EQ(printer.pages[1].size(), report.size());
    for (std::size_t i = 0; i < report.size(); ++i) {
        EXPECT_EQ(printer.pages[1][i],
                  (RecordingPrinter::Item{report[i].X, report[i].Y, report[i].Text, 15}));
    }
    EXPECT_EQ(printer.pages[1].back().text, session.ResultMessage);

    EXPECT_EQ(shownControls(), (std::set<std::string>{"Image1", "Image2", "Label7", "BitBtn3"}));
    EXPECT_EQ(profile.writes.size(), 6u);
    EXPECT_EQ(session.QuestionNo, 3);
}

TEST_F(Printing, withoutAPrinterShowsTheErrorAndKeepsTheResultsScreen)
{
    for (const char* failure : {"There is no default printer currently selected", "Printer selected is not valid",
                                "Printing in progress"}) {
        // Cleared on each pass, so comparing with a one-element list proves one box per failure.
        boxes.shown.clear();
        printer.failure = failure;
        click(form->controls().PrtBtn);
        EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{MessageKind::Error, "Quorvel 3.1", std::string(failure) + "."}}));
        EXPECT_EQ(form->currentScreen(), Screen::Results);
        EXPECT_TRUE(profile.writes.empty());
        EXPECT_EQ(printer.jobs, 0);
    }
    // Print again once the printer is back, or leave with OK.
    printer.failure.clear();
    press(Qt::Key_Return);
    EXPECT_EQ(form->currentScreen(), Screen::Closing);
    EXPECT_EQ(profile.writes.size(), 6u);
}

TEST_F(Printing, aResultsFileThatCannotBeWrittenShowsItsErrorOnTheClosingScreen)
{
    // The list stops at two of the six writes: nothing more is written after the failure, yet the
    // closing screen opens and can still end the program.
    profile.failAt = 2;
    press(Qt::Key_Return);
    EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{MessageKind::Error, "Quorvel 3.1",
                                                   "Unable to write to " + session.ResultsDir + "tolvek.dat."}}));
    EXPECT_EQ(profile.writes.size(), 2u);
    EXPECT_EQ(form->currentScreen(), Screen::Closing);
    press(Qt::Key_Return);
    EXPECT_EQ(exit.calls, 1);
}

} // namespace
