// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FormFixture.h"

namespace {


// Builds the whole record a test compares with boxes.shown, so a wrong message kind or a wrong
// title fails the test just as a wrong text does.
ShownBox error(const char* text)
{
    return {MessageKind::Error, "Error", text};
}

// Each test starts on the subjects screen, with the name entered as "ann" and accepted with Enter.
// The tests then walk on from there through the real controls, so a helper that stops early leaves
// the game on an earlier screen.
class SetupScreens : public FormFixture {
public:
    void SetUp() override
    {
        FormFixture::SetUp();
        goToNameScreen();
        type("ann\r");
        ASSERT_EQ(form->Caption(), "Quorvel - Subjects");
    }

    // Ticks CheckBox1, which makes the subject mask 1, and presses OK. A failed ASSERT in here
    // ends this helper, not the test that called it.
    void toRangeScreen()
    {
        click(form->controls().CheckBox1);
        click(form->controls().SubBtn);
        ASSERT_EQ(form->Caption(), "Quorvel - Number Range");
        // Empties the record so that a test compares just the boxes its own steps bring up.
        boxes.shown.clear();
    }

    // Goes by way of RadioButton2, so a test that starts here has a number range of 10.
    void toTimeScreen()
    {
        toRangeScreen();
        click(form->controls().RadioButton2);
        click(form->controls().NumBtn);
        ASSERT_EQ(form->Caption(), "Quorvel - Time Limit");
        boxes.shown.clear();
    }
};

// OK is refused: one error box, the same screen, and a mask still at 0.
TEST_F(SetupScreens, subjectsOkWithNothingCheckedShowsItsErrorAndStays)
{
    click(form->controls().SubBtn);
    EXPECT_EQ(boxes.shown, std::vector<ShownBox>{error("You MUST select at least one SUBJECT to begin Quorvel")});
    EXPECT_EQ(form->Caption(), "Quorvel - Subjects");
    EXPECT_EQ(session.SubjectMask, 0);
}

struct SubjectsCase {
    const char* name;
    // Pointers to members, because the table of cases is built before there is a form. The test
    // applies each one to the controls of its own window.
    std::vector<TCheckBox* FormControls::*> checked;
    // The sum of the ticked boxes' bits: 1, 2, 4 and 8 for CheckBox1 to CheckBox4. CheckBox1 with
    // CheckBox4 gives 1 + 8 = 9, and all four give 15.
    int mask;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// SubjectsCase. Without it a failure would print the raw bytes of the case.
void PrintTo(const SubjectsCase& c, std::ostream* out)
{
    *out << c.name;
}

class SubjectsScreen : public SetupScreens, public ::testing::WithParamInterface<SubjectsCase> {};

TEST_P(SubjectsScreen, giveTheirMaskAndOpenTheRangeScreen)
{
    for (TCheckBox* FormControls::*box : GetParam().checked)
        click(form->controls().*box);
    click(form->controls().SubBtn);
    EXPECT_EQ(session.SubjectMask, GetParam().mask);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(form->Caption(), "Quorvel - Number Range");
    // The own-number field is in view from the start but stays disabled until RadioButton5 is
    // chosen.
    EXPECT_FALSE(form->controls().ONum->isEnabled());
    EXPECT_FALSE(form->controls().ONum->isHidden());
}

// The case names become part of the test names, so they may hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Masks, SubjectsScreen,
    ::testing::Values(SubjectsCase{"additionAndDivision", {&FormControls::CheckBox1, &FormControls::CheckBox4}, 9},
                      SubjectsCase{"allFour",
                                   {&FormControls::CheckBox1, &FormControls::CheckBox2, &FormControls::CheckBox3, &FormControls::CheckBox4},
                                   15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupScreens, enterPressesOkEvenWhileACheckBoxHoldsTheFocus)
{
    click(form->controls().CheckBox3);
    // The click both ticks the box and gives it the focus. The test means nothing unless the box
    // holds the focus when Enter arrives.
    ASSERT_EQ(QApplication::focusWidget(), form->controls().CheckBox3);
    press(Qt::Key_Return);
    EXPECT_EQ(session.SubjectMask, 4);
    EXPECT_EQ(form->Caption(), "Quorvel - Number Range");
}

TEST_F(SetupScreens, enterWithNoSubjectShowsTheMessageFromACheckBoxToo)
{
    click(form->controls().CheckBox3);
    click(form->controls().CheckBox3); // unchecked again, focus stays on it
    press(Qt::Key_Return);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(form->Caption(), "Quorvel - Subjects");
}

TEST_F(SetupScreens, spaceTogglesTheFocusedBox)
{
    click(form->controls().CheckBox2);
    // The click has already ticked the box, so the first Space clears it and the second ticks it
    // again.
    press(Qt::Key_Space);
    EXPECT_FALSE(form->controls().CheckBox2->isChecked());
    press(Qt::Key_Space);
    EXPECT_TRUE(form->controls().CheckBox2->isChecked());
}

// The window shows what the game decides of every box. Clicked one after another in both
// directions, each range button and each time box is left the only one chosen, and a subject
// ticked and cleared again does not count: the quiz is the one chosen last.
TEST_F(SetupScreens, aPlayerWhoChangesTheirMindPlaysTheLastChoice)
{
    const FormControls& c = form->controls();
    // CheckBox2 is ticked and then cleared, so CheckBox3 alone counts and the mask is 4, not 6.
    click(c.CheckBox2);
    click(c.CheckBox3);
    click(c.CheckBox2);
    EXPECT_FALSE(c.CheckBox2->isChecked());
    click(c.SubBtn);
    ASSERT_EQ(session.SubjectMask, 4);

    // In the order of their values, 5, 10, 12, 15 and 20, with the own number last. That is why
    // RadioButton6 stands third.
    const std::vector<TRadioButton*> ranges = {c.RadioButton1, c.RadioButton2, c.RadioButton6,
                                               c.RadioButton3, c.RadioButton4, c.RadioButton5};
    std::vector<TRadioButton*> road = ranges;
    // Adds the way back without its first step, since the last button has just been clicked. That
    // makes 6 + 5 = 11 clicks, ending on RadioButton1, whose range is 5.
    road.insert(road.end(), ranges.rbegin() + 1, ranges.rend());
    for (TRadioButton* chosen : road) {
        click(chosen);
        for (TRadioButton* range : ranges)
            EXPECT_EQ(range->isChecked(), range == chosen) << range->objectName().toStdString();
        EXPECT_EQ(c.ONum->isEnabled(), chosen == c.RadioButton5);
    }
    click(c.NumBtn);
    ASSERT_EQ(session.NumberRange, 5);

    const std::vector<TCheckBox*> times = {c.CheckBox5, c.CheckBox6, c.CheckBox7,
                                           c.CheckBox8, c.CheckBox9, c.CheckBox10};
    // Here the way runs backwards first, from CheckBox10 down to CheckBox5, and then forwards to
    // CheckBox10, whose limit is 60. The forward part skips CheckBox5 because a second click in a
    // row would clear it and leave no time chosen.
    std::vector<TCheckBox*> choices(times.rbegin(), times.rend());
    choices.insert(choices.end(), times.begin() + 1, times.end());
    for (TCheckBox* chosen : choices) {
        click(chosen);
        for (TCheckBox* time : times)
            EXPECT_EQ(time->isChecked(), time == chosen) << time->objectName().toStdString();
    }
    click(c.TimeBtn);
    EXPECT_EQ(session.TimeLimit, 60);
    // CheckBox3 is the one subject left in the mask, so the first question has to use its
    // operator.
    EXPECT_EQ(session.Operator, "x");
}

// One press of OK on the range screen shows at most one message.
struct RangeCase {
    const char* name;
    // Whether the test chooses RadioButton5 and types into ONum before OK. When false, typed is
    // not used.
    bool other;
    QString typed;
    std::vector<ShownBox> shown;
    QString left; // ONum afterwards
    bool passes;
    // NumberRange after the press; -1 means that the press left it alone.
    int range;
};

void PrintTo(const RangeCase& c, std::ostream* out)
{
    *out << c.name;
}

class RangeOk : public SetupScreens, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeOk, showsAtMostOneMessageForEachPress)
{
    const RangeCase& c = GetParam();
    toRangeScreen();
    // No case expects a press to write -1, so a value still at -1 shows that nothing was stored.
    session.NumberRange = -1; // to see whether the press wrote it
    if (c.other) {
        click(form->controls().RadioButton5);
        click(form->controls().ONum);
        type(c.typed);
    }
    click(form->controls().NumBtn);
    EXPECT_EQ(boxes.shown, c.shown);
    EXPECT_EQ(form->controls().ONum->text(), c.left);
    EXPECT_EQ(form->Caption(), c.passes ? "Quorvel - Time Limit" : "Quorvel - Number Range");
    EXPECT_EQ(session.NumberRange, c.range);
}

// A refused text is cleared from the field and leaves the range at -1, as "07" does. An empty
// field is refused too, but the range becomes 0. A single "0" is accepted as the range 0. The
// names hold blanks, so the tests are numbered instead.
INSTANTIATE_TEST_SUITE_P(Cases, RangeOk, ::testing::Values(
        RangeCase{"no range chosen", false, "", {error("You MUST select a set of NUMBERS to begin Quorvel")}, "", false, -1},
        RangeCase{"Other with nothing typed", true, "", {error("You MUST enter a NUMBER to begin Quorvel")}, "", false, 0},
        RangeCase{"a leading zero", true, "07", {error("You MUST enter NUMBERS to begin Quorvel")}, "", false, -1},
        RangeCase{"a blank before the digit", true, " 7", {error("You MUST enter NUMBERS to begin Quorvel")}, "", false, -1},
        RangeCase{"a letter", true, "a", {error("You MUST enter NUMBERS to begin Quorvel")}, "", false, -1},
        RangeCase{"0", true, "0", {}, "0", true, 0},
        RangeCase{"99", true, "99", {}, "99", true, 99}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(SetupScreens, otherEnablesTheFieldAndAPresetGreysItOutKeepingItsText)
{
    toRangeScreen();
    click(form->controls().RadioButton5);
    EXPECT_TRUE(form->controls().ONum->isEnabled());
    click(form->controls().ONum);
    type("7");
    // The preset now decides: the 7 stays in the disabled field, yet Enter stores 12 and brings up
    // no message.
    click(form->controls().RadioButton6);
    EXPECT_FALSE(form->controls().ONum->isEnabled());
    EXPECT_EQ(form->controls().ONum->text(), QStringLiteral("7"));
    EXPECT_FALSE(form->controls().RadioButton5->isChecked());
    press(Qt::Key_Return);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(session.NumberRange, 12);
    EXPECT_EQ(form->Caption(), "Quorvel - Time Limit");
}

// Pairs a range button with the number it stands for. The button is a pointer to member, as the
// form does not exist yet when the pairs are listed.
class PresetRange : public SetupScreens,
                    public ::testing::WithParamInterface<std::pair<TRadioButton* FormControls::*, int>> {};

TEST_P(PresetRange, givesItsValue)
{
    toRangeScreen();
    click(form->controls().*GetParam().first);
    click(form->controls().NumBtn);
    EXPECT_EQ(session.NumberRange, GetParam().second);
}

// The test names are made from the values, as in range12, so no two presets here may share a
// value.
INSTANTIATE_TEST_SUITE_P(Presets, PresetRange,
                         ::testing::Values(std::pair{&FormControls::RadioButton1, 5}, std::pair{&FormControls::RadioButton2, 10},
                                           std::pair{&FormControls::RadioButton6, 12}, std::pair{&FormControls::RadioButton3, 15},
                                           std::pair{&FormControls::RadioButton4, 20}),
                         [](const auto& info) { return "range" + std::to_string(info.param.second); });

TEST_F(SetupScreens, digitsTypedIntoTheFieldGoNowhereElse)
{
    toRangeScreen();
    click(form->controls().RadioButton5);
    click(form->controls().ONum);
    type("123");
    EXPECT_EQ(form->controls().ONum->text(), QStringLiteral("12")); // at most 2 characters
    // The name and the answer are typed through the window itself, so this shows that neither of
    // them also took the digits meant for the field.
    EXPECT_EQ(session.PlayerName, "Ann");
    EXPECT_EQ(session.AnswerText, "");
}

TEST_F(SetupScreens, timeBoxesActAsOneChoice)
{
    toTimeScreen();
    click(form->controls().CheckBox9);
    click(form->controls().CheckBox6);
    EXPECT_TRUE(form->controls().CheckBox6->isChecked());
    EXPECT_FALSE(form->controls().CheckBox9->isChecked());
    // Counts over all six boxes, so a third box left ticked would be noticed as well.
    int checked = 0;
    for (TCheckBox* box : {form->controls().CheckBox5, form->controls().CheckBox6, form->controls().CheckBox7, form->controls().CheckBox8, form->controls().CheckBox9,
                           form->controls().CheckBox10})
        checked += box->isChecked();
    EXPECT_EQ(checked, 1);
}

TEST_F(SetupScreens, clickingTheChosenTimeAgainLeavesNoneAndOkRefuses)
{
    toTimeScreen();
    // A marker: the refused OK must leave the limit unwritten.
    session.TimeLimit = -1;
    click(form->controls().CheckBox7);
    click(form->controls().CheckBox7);
    EXPECT_FALSE(form->controls().CheckBox7->isChecked());
    click(form->controls().TimeBtn);
    EXPECT_EQ(boxes.shown, std::vector<ShownBox>{error("You MUST enter a TIME LIMIT to begin Quorvel")});
    EXPECT_EQ(session.TimeLimit, -1);
    EXPECT_EQ(form->Caption(), "Quorvel - Time Limit");
}

TEST_F(SetupScreens, timeOkStartsTheQuizOnlyAfterTheInformationBoxIsClosed)
{
    toTimeScreen();
    click(form->controls().CheckBox9);
    click(form->controls().CheckBox6);
    std::string captionWhileOpen;
    // Starts as true so that the test fails if no box opens and the callback does not run.
    bool quizShownWhileOpen = true;
    // Runs while the message box is open, the one moment at which the state before the quiz can be
    // seen. It writes to locals of this test, so they must outlive each box the test opens.
    boxes.whileOpen = [&](const ShownBox&) {
        captionWhileOpen = form->Caption();
        quizShownWhileOpen = !form->controls().Prob->isHidden() || !form->controls().ExtBtn->isHidden() || form->controls().Alarm1->Enabled();
    };
    click(form->controls().TimeBtn);

    EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{
                               {MessageKind::Information, "Information", "Click OKAY when you are ready to begin!"}}));
    // The first question is already counted in the caption while the box is open, but its controls
    // are still hidden and the alarm is not yet running.
    EXPECT_EQ(captionWhileOpen, "Quorvel - Question #1");
    EXPECT_FALSE(quizShownWhileOpen);
    EXPECT_EQ(session.TimeLimit, 10);
    EXPECT_EQ(session.QuestionNo, 1);
    EXPECT_EQ(session.Score, 100);
    EXPECT_EQ(session.CorrectCount, 0);
    EXPECT_EQ(session.WrongCount, 0);
    EXPECT_EQ(session.Grade, "N");
    EXPECT_EQ(form->currentScreen(), Screen::Quiz);
    // Compares the whole set, so a control left over from the time screen fails the test too.
    EXPECT_EQ(shownControls(), (std::set<std::string>{"Image1", "Image2", "Prob", "Label6", "Crt", "Wrn", "Scr",
                                                      "Grd", "NoBtn", "ExtBtn"}));
    EXPECT_TRUE(form->controls().Alarm1->Enabled());

    // Answer entry is bound now: typed characters echo in the answer label.
    type("12");
    EXPECT_EQ(session.AnswerText, "12");
    // The answer is echoed with three trailing blanks, where the name has five.
    EXPECT_EQ(form->controls().Label6->Caption(), "12   ");
    EXPECT_EQ(session.PlayerName, "Ann");
}

} // namespace
