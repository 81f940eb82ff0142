// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window makes the controls of a screen when the game first needs them. These tests
// never ask for controls(), which makes every control at once: they find each control on
// the window by its name, as a player finds it on the screen, so that every screen is made
// by the game itself, in the order a game goes.

#include "support/FormFixture.h"
#include "form/HelpText.h"
#include "platform/Translation.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

using Names = std::set<std::string>;

class ScreensMadeWhenNeeded : public FormFixture {
public:
    template <class Control = QWidget>
    Control* named(const char* name) const
    {
        return form->findChild<Control*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }

    void clickNamed(const char* name)
    {
        QWidget* control = named(name);
        ASSERT_NE(control, nullptr) << name << " is not made";
        click(control);
    }

    // The form's controls that the window has made so far.
    Names made() const
    {
        Names names;
        for (const ControlDescription& control : formControls()) {
            if (named(control.name))
                names.insert(control.name);
        }
        return names;
    }

    // The form's controls a window now shows, the status line left out.
    static Names shownOn(const TForm1& window)
    {
        Names names;
        for (const ControlDescription& control : formControls()) {
            const auto* widget =
                window.findChild<QWidget*>(QString::fromLatin1(control.name), Qt::FindDirectChildrenOnly);
            if (widget && !widget->isHidden() && control.id != ControlId::NStatusLine1)
                names.insert(control.name);
        }
        return names;
    }
    Names shown() const { return shownOn(*form); }

    static Names namesOf(Screen screen)
    {
        Names names{"Image1", "Image2"};
        for (const ControlId control : screenControls(screen))
            names.insert(controlDescription(control).name);
        return names;
    }

    // From the title screen to the time screen, each control found on its screen.
    void toTimeScreenByName()
    {
        clickNamed("Start");
        type("ann\r");
        clickNamed("CheckBox1");
        clickNamed("SubBtn");
        clickNamed("RadioButton1");
        clickNamed("NumBtn");
    }

    // ... and on to the first question.
    void startQuizByName()
    {
        toTimeScreenByName();
        clickNamed("CheckBox5");
        clickNamed("TimeBtn");
    }

    // Presses Tab and says which control then holds the focus.
    std::string tabbedTo()
    {
        press(Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused->objectName().toStdString() : std::string("(none)");
    }
};

TEST_F(ScreensMadeWhenNeeded, aNewWindowHasMadeOnlyWhatTheTitleScreenShows)
{
    Names title = namesOf(Screen::Title);
    EXPECT_EQ(shown(), title);
    title.insert("NStatusLine1");
    EXPECT_EQ(made(), title);
    // Nor anything of the kinds only other screens show.
    EXPECT_TRUE(form->findChildren<QCheckBox*>().isEmpty());
    EXPECT_TRUE(form->findChildren<QRadioButton*>().isEmpty());
    EXPECT_TRUE(form->findChildren<QLineEdit*>().isEmpty());
    EXPECT_TRUE(form->findChildren<QPlainTextEdit*>().isEmpty());
}

TEST_F(ScreensMadeWhenNeeded, controlsMadeBeforeTheWindowShowsStayHiddenTillTheirScreenShows)
{
    TForm1 early(session, FormServices{clock, boxes, beeper, exit, printer, profile.writer(), tickers.maker(),
                                       notifications.publisher()});
    early.controls(); // every control made while the window is not yet shown
    early.show();
    EXPECT_EQ(shownOn(early), namesOf(Screen::Title));
}

TEST_F(ScreensMadeWhenNeeded, eachScreenIsMadeWhenItFirstShowsAndShowsJustItsOwn)
{
    const auto expectScreen = [this](Screen screen, const char* caption) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(form->Caption(), caption);
        EXPECT_EQ(shown(), namesOf(screen));
    };
    clickNamed("HlpBtn");
    expectScreen(Screen::Help, "Quorvel - Help");
    EXPECT_EQ(named("Label3"), nullptr) << "the name screen is made before it is needed";
    clickNamed("ClsHlp");
    clickNamed("Start");
    expectScreen(Screen::Name, "Quorvel - Your Name");
    EXPECT_EQ(named("CheckBox1"), nullptr) << "the subjects screen is made before it is needed";
    type("ann\r");
    expectScreen(Screen::Subjects, "Quorvel - Subjects");
    clickNamed("CheckBox1");
    clickNamed("SubBtn");
    expectScreen(Screen::Range, "Quorvel - Number Range");
    clickNamed("RadioButton1");
    clickNamed("NumBtn");
    expectScreen(Screen::Time, "Quorvel - Time Limit");
    EXPECT_EQ(named("Prob"), nullptr) << "the quiz screen is made before it is needed";
    clickNamed("CheckBox5");
    clickNamed("TimeBtn");
    EXPECT_EQ(form->currentScreen(), Screen::Quiz);
    EXPECT_EQ(shown(), namesOf(Screen::Quiz));
    EXPECT_EQ(named("ResName"), nullptr) << "the results screen is made before it is needed";
    press(Qt::Key_Escape);
    EXPECT_EQ(form->currentScreen(), Screen::Results);
    EXPECT_EQ(shown(), namesOf(Screen::Results));
    clickNamed("ResBtn");
    EXPECT_EQ(form->currentScreen(), Screen::Closing);
    EXPECT_EQ(shown(), namesOf(Screen::Closing));
}

TEST_F(ScreensMadeWhenNeeded, aScreenMadeLateLiesInTheFormsOrderUnderThePictures)
{
    startQuizByName();
    // The question, made last, still lies under the corner picture, as first in the form.
    const QWidget* question = named("Prob");
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(question->geometry().contains(10, 10));
    EXPECT_EQ(form->childAt(10, 10), named("Image1"));
    // And the send button lies behind the quiz's Exit button.
    EXPECT_EQ(form->childAt(named("NoBtn")->geometry().center()), named("ExtBtn"));
}

TEST_F(ScreensMadeWhenNeeded, tabRunsThroughAScreenMadeLateInTheFormsOrder)
{
    toTimeScreenByName();
    named("CheckBox5")->setFocus(Qt::TabFocusReason);
    std::vector<std::string> order;
    for (int i = 0; i < 7; ++i)
        order.push_back(tabbedTo());
    EXPECT_EQ(order, (std::vector<std::string>{"CheckBox6", "CheckBox7", "CheckBox8", "TimeBtn", "CheckBox9",
                                                "CheckBox10", "CheckBox5"}));
}

TEST_F(ScreensMadeWhenNeeded, keysReachTheGameFromTheControlsOfAScreenMadeLate)
{
    // Enter in the own-number field, made with the range screen, presses the screen's OK.
    clickNamed("Start");
    type("ann\r");
    clickNamed("CheckBox2");
    clickNamed("SubBtn");
    clickNamed("RadioButton5");
    clickNamed("ONum");
    ASSERT_EQ(QApplication::focusWidget(), named("ONum"));
    type("42\r");
    EXPECT_EQ(form->Caption(), "Quorvel - Time Limit");
    EXPECT_EQ(session.NumberRange, 42);
    // Escape on the quiz screen, with the focus on the window, presses its Exit.
    clickNamed("CheckBox5");
    clickNamed("TimeBtn");
    press(Qt::Key_Escape);
    EXPECT_EQ(form->currentScreen(), Screen::Results);
}

TEST_F(ScreensMadeWhenNeeded, theHelpScreenMadeOnDemandHoldsTheInstructions)
{
    clickNamed("HlpBtn");
    auto* memo = named<QPlainTextEdit>("Memo1");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText().toStdString(), helpText(platform::translateText));
    EXPECT_TRUE(memo->isReadOnly());
    clickNamed("ClsHlp");
    EXPECT_EQ(form->Caption(), "Velquist Presents:");
    EXPECT_TRUE(memo->isHidden());
}

} // namespace
