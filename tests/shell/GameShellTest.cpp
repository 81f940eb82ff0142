// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game shell plays whole games without any window: events in, effects out, in order.

#include "form/Choices.h"
#include "game/Scoring.h"
#include "shell/GameShell.h"
#include "support/SteppedClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using enum ControlId;

// Drives one shell by events and collects what it puts into `sink`. Tests reach a screen through
// the helpers below, then check the effects of a single event, the session the shell writes to, or
// `all`, which keeps every effect that went through send().
class Shell : public ::testing::Test {
public:
    explicit Shell(Translator translate = keepEnglish) : shell{session, clock, codePointStarts, std::move(translate), sink}
    {
        clock.set(10, 0, 0, 250);
    }

    // Returns the effects of this one event, including those that follow when its boxes close, in
    // the order they came. The shell's own answer, whether it took the event, is dropped; a test
    // that needs it, or needs a box to stay open, calls shell.handle() directly.
    std::vector<Effect> send(const Event& event)
    {
        shell.handle(event);
        std::vector<Effect> effects = sink.take();
        // A front end closes each box the shell opens, as a player presses its OK.
        while (shell.boxOpen()) {
            // Closing a box can let the shell go on and open another, so the loop asks again after
            // each one and collects what came in between.
            shell.handle(event::BoxClosed{});
            for (Effect& later : sink.take())
                effects.push_back(std::move(later));
        }
        all.insert(all.end(), effects.begin(), effects.end());
        return effects;
    }
    std::vector<Effect> click(ControlId control) { return send(event::Click{control}); }
    // A check box or radio button clicked by the player: its change, then its click.
    void choose(ControlId control)
    {
        send(event::Changed{control, true});
        send(event::Click{control});
    }
    // Sends one key for each byte, so it suits ASCII only. A character of several bytes would be
    // torn apart; tests send such a character as one Key event.
    void type(const std::string& text)
    {
        for (const char c : text) {
            if (c == '\r')
                send(event::Key{event::Key::Kind::Enter, "\r"});
            else
                send(event::Key{event::Key::Kind::Character, std::string(1, c)});
        }
    }
    // Goes through the name, subject, number range and time screens in that order, each needing a
    // choice before its button leads on. The box shown before the first question is closed by
    // send(), so on return the quiz is running and its alarm is armed.
    void startQuiz()
    {
        click(Start);
        type("ann\r");
        choose(CheckBox1);
        click(SubBtn);
        choose(RadioButton2);
        click(NumBtn);
        choose(CheckBox7);
        click(TimeBtn);
    }
    // Worked out from the question now in the session. Call it before sending Enter, because an
    // accepted answer moves the session on to the next question.
    int rightAnswer() const
    {
        return expectedResult(questionIn(session));
    }

    // Picks the effects of one kind and keeps their order; get_if gives null for the other kinds,
    // which are passed over.
    template <class Kind>
    static std::vector<Kind> only(const std::vector<Effect>& effects)
    {
        std::vector<Kind> found;
        for (const Effect& effect : effects) {
            if (const auto* kind = std::get_if<Kind>(&effect))
                found.push_back(*kind);
        }
        return found;
    }

    // The shell is built from the session, the clock and the sink, so these must be declared
    // before it.
    TSessionState session{};
    SteppedClock clock;
    EffectList sink;
    GameShell shell;
    // Grows over the whole test and is not cleared, so the latest effect of a kind is at the back.
    std::vector<Effect> all;
};

TEST_F(Shell, startsOnTheTitleScreenAndItsButtonsLeadOnOrOut)
{
    EXPECT_EQ(shell.currentScreen(), Screen::Title);
    EXPECT_EQ(shell.caption(), "Velquist Presents:");
    const std::vector<Effect> help = click(HlpBtn);
    EXPECT_EQ(shell.currentScreen(), Screen::Help);
    EXPECT_EQ(help.front(), Effect(effect::Hide{Label1}));
    EXPECT_EQ(only<effect::WindowCaption>(help), std::vector<effect::WindowCaption>{{"Quorvel - Help"}});
    click(ClsHlp);
    EXPECT_EQ(shell.currentScreen(), Screen::Title);
    EXPECT_EQ(click(Quit), std::vector<Effect>{effect::EndProgram{0}});
}

TEST_F(Shell, composedTextIsTakenOnTheNameAndQuizScreensAndTheAnswersAreNumbers)
{
    // What each screen says of composed text as it opens: taken, and taken as a number.
    using Composed = effect::ComposedText;
    EXPECT_EQ(only<Composed>(click(Start)), (std::vector<Composed>{{true, false}}));
    // Enter on an empty name does not leave the screen, so nothing new is said about composed
    // text.
    EXPECT_EQ(only<Composed>(send(event::Key{event::Key::Kind::Enter, "\r"})), (std::vector<Composed>{}));
    type("ann");
    EXPECT_EQ(only<Composed>(send(event::Key{event::Key::Kind::Enter, "\r"})), (std::vector<Composed>{{false, false}}));
    choose(CheckBox1);
    click(SubBtn);
    choose(RadioButton2);
    click(NumBtn);
    choose(CheckBox7);
    // The quiz is the one screen here that takes composed text as a number; leaving it by ExtBtn
    // switches composed text off again.
    EXPECT_EQ(only<Composed>(click(TimeBtn)), (std::vector<Composed>{{true, true}}));
    EXPECT_EQ(only<Composed>(click(ExtBtn)), (std::vector<Composed>{{false, false}}));
}

TEST_F(Shell, keyRulesPressTheScreensButtonsAndFeedTheEntryOnlyOnItsScreen)
{
    using Kind = event::Key::Kind;
    struct Case {
        const char* name;
        event::Key key;
        bool taken;
        Screen after;
    };
    // The cases share one shell and run in order: the fifth opens the help screen, where the sixth
    // begins. `taken` is what handle() returns, false where the key is left to the focused
    // control.
    const Case cases[] = {
        {"Tab serves the focused control", {Kind::Other, "\t", false, Start}, false, Screen::Title},
        {"Space presses the focused button itself", {Kind::Space, " ", false, Start}, false, Screen::Title},
        {"a letter on the title screen is dropped", {Kind::Character, "a", false, std::nullopt}, true, Screen::Title},
        {"Enter with Ctrl presses nothing", {Kind::Enter, "\r", true, std::nullopt}, true, Screen::Title},
        {"Enter presses the focused push button", {Kind::Enter, "\r", false, HlpBtn}, true, Screen::Help},
        {"Escape has no button on the help screen", {Kind::Escape, "\x1b", false, std::nullopt}, true, Screen::Help},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell.handle(c.key), c.taken) << c.name;
        EXPECT_EQ(shell.currentScreen(), c.after) << c.name;
    }
    click(ClsHlp);
    send(event::Key{Kind::Enter, "\r", false, std::nullopt}); // the default button, Start
    ASSERT_EQ(shell.currentScreen(), Screen::Name);
    send(event::Key{Kind::Escape, "\x1b"}); // no cancel button: the name entry takes it as 27
    type("bo");
    // The literal is split because a hex escape takes in every hex digit after it, and "b" is one.
    // Joined, the escape would read as 1bb.
    EXPECT_EQ(session.PlayerName, "\x1b" "bo");
    // Composed text can bring several characters in one event, and they are added to the name
    // together.
    send(event::Composed{"b\xC3\xA9"});
    EXPECT_EQ(session.PlayerName, "\x1b" "bob\xC3\xA9");
}

TEST_F(Shell, aWholeGameByEventsEndsWithTheResultsFileAndTheReport)
{
    startQuiz();
    const auto boxes = only<effect::Box>(all);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (effect::Box{MessageKind::Information, "Information", "Click OKAY when you are ready to begin!"}));
    EXPECT_EQ(shell.currentScreen(), Screen::Quiz);
    EXPECT_EQ(shell.caption(), "Quorvel - Question #1");
    // The clock has not moved since the constructor set it, so the deadline can be compared with
    // an exact second.
    EXPECT_EQ(only<effect::ArmAlarm>(all).back().deadline.second, 15);

    // A right answer, a wrong one, then a time-out.
    type(std::to_string(rightAnswer()) + "\r");
    std::vector<Effect> wrong;
    // The digits go in first and Enter is sent by itself, so `wrong` holds the effects of the
    // refusal alone. One right out of two gives the score of 50%.
    type(std::to_string(rightAnswer() + 1));
    wrong = send(event::Key{event::Key::Kind::Enter, "\r"});
    EXPECT_EQ(only<effect::Sound>(wrong), std::vector<effect::Sound>{{BeepKind::Exclamation}});
    EXPECT_EQ(only<effect::Announce>(wrong).front().text, "Wrong: 1, Score: 50%, Grade: F ");
    const std::vector<Effect> timeOut = send(event::AlarmRang{});
    EXPECT_EQ(timeOut.front(), Effect(effect::StopAlarm{}));
    // A time-out is logged as the answer "-1" and counts as an answered question, so the game is
    // now at question 4.
    EXPECT_EQ(session.AnswerLog[3], "-1");
    EXPECT_EQ(session.QuestionNo, 4);

    click(ExtBtn);
    EXPECT_EQ(shell.currentScreen(), Screen::Results);
    EXPECT_FALSE(shell.alarmArmed());
    EXPECT_TRUE(send(event::AlarmRang{}).empty()); // no time-out after the quiz
    const std::vector<Effect> printed = click(PrtBtn);
    const auto report = only<effect::Print>(printed);
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0].items, BuildReport(session));
    const auto written = only<effect::WriteResults>(printed);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].entries, resultsFileEntries(session));
    // Three questions with a question, an answer and a check entry each. The fourth was on screen
    // when the quiz was left and is not written.
    EXPECT_EQ(written[0].entries.size(), 9u);
    EXPECT_EQ(shell.currentScreen(), Screen::Closing);
    EXPECT_EQ(click(BitBtn3), std::vector<Effect>{effect::EndProgram{0}});
}

TEST_F(Shell, anErrorEndsOnlyItsHandlerAndShowsTheApplicationsErrorBox)
{
    startQuiz();
    type("1-");
    const std::vector<Effect> refused = send(event::Key{event::Key::Kind::Enter, "\r"});
    const auto boxes = only<effect::Box>(refused);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (effect::Box{MessageKind::Error, "Quorvel 3.1", "'1-' is not a valid integer value."}));
    // The refused text is not counted as an answer, so the player stays on question 1.
    EXPECT_EQ(session.QuestionNo, 1);
    EXPECT_TRUE(shell.alarmArmed()); // the question's time still runs
}

// A language written right to left, with its own digits and signs, and a box button of its
// own; every other text stays English, so the test reads what the player's text does.
Translator rightToLeftTranslation()
{
    return [](const Translatable& text) -> Text {
        const std::string english = text.english;
        // The role may be null, and a std::string must not be built from a null pointer.
        const std::string role = text.role ? text.role : "";
        if (role == "writing direction")
            return "RTL";
        if (role == "digits")
            return "٠١٢٣٤٥٦٧٨٩";
        if (role == "multiplication sign")
            return "×";
        if (role == "addition sign")
            return "+";
        if (role == "message box button")
            return "موافق";
        return keepEnglish(text);
    };
}

// Hands the translator to the base constructor, as the shell receives it when it is built. The
// helpers of Shell work unchanged.
class ShellInARightToLeftLanguage : public Shell {
public:
    ShellInARightToLeftLanguage() : Shell(rightToLeftTranslation()) {}
};

TEST_F(ShellInARightToLeftLanguage, showsTheLanguagesDigitsAndSignsAndKeepsTheResultsFileInAscii)
{
    startQuiz();
    EXPECT_EQ(only<effect::Box>(all).front().button, "موافق");
    EXPECT_EQ(shell.caption(), "Quorvel - Question #١");
    const Question question = questionIn(session);
    const auto shown = only<effect::Caption>(all);
    // Searches from the back, since the label may have been given other captions before the one
    // now on screen.
    const auto prob = std::find_if(shown.rbegin(), shown.rend(), [](const effect::Caption& c) { return c.control == Prob; });
    ASSERT_NE(prob, shown.rend());
    EXPECT_EQ(prob->caption, withDigits(std::to_string(question.FirstOperand), writingOf(rightToLeftTranslation())) +
                              " + " +
                              withDigits(std::to_string(question.SecondOperand), writingOf(rightToLeftTranslation())) +
                              " =");

    // The answer typed in Arabic-Indic digits is right, and logged in ASCII.
    const std::string answer = std::to_string(rightAnswer());
    // Each ASCII digit picks the language's digit of the same value: '7' - '0' is 7 and gives the
    // eighth entry of `digits`. It is sent as one key although it takes several bytes.
    for (const char digit : answer)
        send(event::Key{event::Key::Kind::Character, writingOf(rightToLeftTranslation()).digits[digit - '0']});
    send(event::Key{event::Key::Kind::Enter, "\r"});
    EXPECT_EQ(session.CorrectCount, 1);
    EXPECT_EQ(session.AnswerLog[1], answer);
    EXPECT_EQ(session.QuestionLog[1].find("\xC3\x97"), std::string::npos); // the log keeps the design's signs

    // A refused answer is quoted apart from the sentence around it.
    send(event::Key{event::Key::Kind::Character, "b"});
    const auto refused = only<effect::Box>(send(event::Key{event::Key::Kind::Enter, "\r"}));
    ASSERT_EQ(refused.size(), 1u);
    // U+2068 and U+2069 open and close a directional isolate, so the quoted text cannot reorder
    // the sentence around it. The typed "b" comes back as a capital.
    EXPECT_EQ(refused[0].text, "'\u2068B\u2069' is not a valid integer value.");
    EXPECT_EQ(refused[0].button, "موافق");

    click(ExtBtn);
    EXPECT_NE(session.ResultMessage.find("\u2068Ann\u2069"), std::string::npos);
}

TEST_F(Shell, aRightToLeftNameIsSetApartInTheEchoTheGradeMessageAndTheErrorBox)
{
    click(Start);
    // Each string is one character, whatever its length in bytes, and makes one key event.
    for (const char* key : {"נ", "ו", "ע", "ה", " ", "l", "e", "e"})
        send(event::Key{event::Key::Kind::Character, key});
    const auto echoes = only<effect::Caption>(all);
    EXPECT_EQ(echoes.back().control, Label4);
    // The isolate closes right after the name, and the five blanks of the echo stay outside it.
    EXPECT_EQ(echoes.back().caption, "\u2068נועה Lee\u2069     ");
    type("\r");
    EXPECT_EQ(session.PlayerName, "נועה Lee"); // the name itself stays as typed
    choose(CheckBox1);
    click(SubBtn);
    choose(RadioButton2);
    click(NumBtn);
    choose(CheckBox7);
    click(TimeBtn);

    send(event::Key{event::Key::Kind::Character, "ب"});
    const auto refused = only<effect::Box>(send(event::Key{event::Key::Kind::Enter, "\r"}));
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].text, "'\u2068ب\u2069' is not a valid integer value.");
    // The refused letter is still in the entry; without this backspace the right answer would be
    // added behind it and refused too.
    send(event::Key{event::Key::Kind::Character, "\b"});
    type(std::to_string(rightAnswer()) + "\r");
    click(ExtBtn);
    EXPECT_EQ(session.ResultMessage, "Great job, \u2068נועה Lee\u2069. You did excellent!");
}

TEST_F(Shell, whileABoxIsOpenClicksAndKeysAreDroppedUntilItCloses)
{
    click(Start);
    type("ann\r");
    // Sent straight to the shell, because send() would close the box at once.
    shell.handle(event::Click{SubBtn}); // no subject: an error box
    ASSERT_TRUE(shell.boxOpen());
    // Empties the sink of the box's own effects, so the check below sees only what the next two
    // events cause.
    sink.take();
    shell.handle(event::Click{SubBtn});
    shell.handle(event::Key{event::Key::Kind::Enter, "\r"});
    EXPECT_TRUE(sink.take().empty());
    shell.handle(event::BoxClosed{});
    EXPECT_FALSE(shell.boxOpen());
    EXPECT_EQ(shell.currentScreen(), Screen::Subjects);
}

TEST_F(Shell, timeBoxesActAsOneChoiceAndTheRangeFieldFollowsOther)
{
    click(Start);
    type("ann\r");
    choose(CheckBox4);
    click(SubBtn);
    EXPECT_EQ(only<effect::Enable>(send(event::Changed{RadioButton5, true})),
              (std::vector<effect::Enable>{{ONum, true}}));
    // "07" is refused and the field is emptied, while the plain "7" that follows is accepted and
    // becomes the range.
    send(event::Edited{ONum, "07"});
    const std::vector<Effect> refused = click(NumBtn);
    EXPECT_EQ(only<effect::EditText>(refused), (std::vector<effect::EditText>{{ONum, ""}}));
    send(event::Edited{ONum, "7"});
    click(NumBtn);
    ASSERT_EQ(shell.currentScreen(), Screen::Time);
    EXPECT_EQ(session.NumberRange, 7);
    choose(CheckBox5);
    // The change and the click are sent apart, not through choose(), to get at the effects of the
    // click. It is the click that clears the box ticked before.
    send(event::Changed{CheckBox10, true});
    const std::vector<Effect> second = click(CheckBox10);
    EXPECT_EQ(only<effect::Check>(second), (std::vector<effect::Check>{{CheckBox5, false}}));
    click(TimeBtn);
    EXPECT_EQ(session.TimeLimit, 60);
}

// Random events in random order, any control, any key: nothing crashes, the counts add up,
// the logs hold no more than the questions asked and the results file is well formed.
TEST_F(Shell, randomEventsKeepTheGameWhole)
{
    // The seed is fixed and mt19937 gives the same numbers everywhere, so a failing run can be
    // repeated. A change in the number or order of the random() calls gives other games.
    std::mt19937 random(20261216);
    const std::vector<std::string> keys = {"1", "7", "\b", "a", "-", "$", "\xC3\xA9", "\x1b", " "};
    // Each game has its own record, sink and shell; only the clock is shared and runs on from game
    // to game.
    for (int game = 0; game < 40; ++game) {
        TSessionState record{};
        EffectList effects;
        GameShell random_shell{record, clock, codePointStarts, keepEnglish, effects};
        for (int step = 0; step < 600; ++step) {
            // Controls of other screens come up as well, so the shell also meets clicks and
            // changes that do not belong to the current screen.
            const auto control = static_cast<ControlId>(random() % kControlCount);
            switch (random() % 6) {
            case 0:
                random_shell.handle(event::Click{control});
                break;
            case 1:
                random_shell.handle(event::Changed{control, random() % 2 == 0});
                break;
            case 2:
                random_shell.handle(event::Key{event::Key::Kind::Enter, "\r", random() % 4 == 0,
                                               random() % 2 ? std::optional(control) : std::nullopt});
                break;
            case 3:
                random_shell.handle(
                    event::Key{event::Key::Kind::Character, keys[random() % keys.size()], false, std::nullopt});
                break;
            case 4:
                clock.advance(static_cast<int>(random() % 20));
                random_shell.handle(event::AlarmRang{});
                break;
            default:
                // Also sent while no box is open. An open box stays until this case comes up, so
                // other events meet it in the meantime.
                random_shell.handle(event::BoxClosed{});
                break;
            }
            // A fresh record has QuestionNo 0, which would give -1 here; max makes it no question
            // asked.
            const int asked = std::max(record.QuestionNo - 1, 0);
            ASSERT_EQ(record.CorrectCount + record.WrongCount, asked);
            ASSERT_LE(asked, kQuestionCount);
            for (const Effect& effect : effects.take()) {
                if (const auto* file = std::get_if<effect::WriteResults>(&effect)) {
                    ASSERT_EQ(file->entries.size(), static_cast<std::size_t>(3 * asked));
                    // A line break inside a value would start a new line in the results file and
                    // break its key=value form.
                    for (const ProfileEntry& entry : file->entries)
                        ASSERT_EQ(entry.value.find_first_of("\r\n"), std::string::npos);
                }
            }
        }
    }
}

} // namespace
