// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game shell plays whole games without any window: events in, effects out, in order.

#include "form/Choices.h"
#include "game/Scoring.h"
#include "shell/GameShell.h"
#include "support/InsertionsBothWays.h"
#include "support/SteppedClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace {

using enum ControlId;

class Shell : public ::testing::Test {
public:
    explicit Shell(Translator translate = keepEnglish) : shell{session, clock, codePointStarts, std::move(translate), sink}
    {
        clock.set(10, 0, 0, 250);
    }

    std::vector<Effect> send(const Event& event)
    {
        shell.handle(event);
        std::vector<Effect> effects = sink.take();
        // A front end closes each box the shell opens, as a player presses its OK.
        while (shell.boxOpen()) {
            shell.handle(event::BoxClosed{});
            for (Effect& later : sink.take())
                effects.push_back(std::move(later));
        }
        all.insert(all.end(), effects.begin(), effects.end());
        return effects;
    }
    std::vector<Effect> click(ControlId control) { return send(event::Click{control}); }
    // A check box or radio button clicked by the player.
    void choose(ControlId control) { click(control); }
    void type(const std::string& text)
    {
        for (const char c : text) {
            if (c == '\r')
                send(event::Key{event::Key::Kind::Enter, "\r"});
            else
                send(event::Key{event::Key::Kind::Character, std::string(1, c)});
        }
    }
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

// A game of its own, for a test that plays several side by side.
class OneGame final : public Shell {
    void TestBody() override {}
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
    // The caption starts with a right-to-left mark: a window manager lays it out right to left.
    EXPECT_EQ(shell.caption(), "\u200FQuorvel - Question #١");
    const Question question = questionIn(session);
    const auto shown = only<effect::Caption>(all);
    const auto prob = std::find_if(shown.rbegin(), shown.rend(), [](const effect::Caption& c) { return c.control == Prob; });
    ASSERT_NE(prob, shown.rend());
    EXPECT_EQ(prob->caption, withDigits(std::to_string(question.FirstOperand), writingOf(rightToLeftTranslation())) +
                              " + " +
                              withDigits(std::to_string(question.SecondOperand), writingOf(rightToLeftTranslation())) +
                              " =");

    // The answer typed in ASCII digits is shown and said in the language's digits; a mixture
    // of digit systems stays as typed.
    const Writing arabic = writingOf(rightToLeftTranslation());
    const auto echoed = [&](const std::vector<Effect>& effects) {
        const auto captions = only<effect::Caption>(effects);
        return std::pair{captions.empty() ? Text() : captions.back().caption, only<effect::Announce>(effects).back().text};
    };
    send(event::Key{event::Key::Kind::Character, "4"});
    EXPECT_EQ(echoed(send(event::Key{event::Key::Kind::Character, "2"})),
              std::pair(Text("\u2068" + arabic.digits[4] + arabic.digits[2] + "\u2069   "), Text(arabic.digits[4] + arabic.digits[2] + "   ")));
    EXPECT_EQ(session.AnswerText, "42");
    EXPECT_EQ(echoed(send(event::Key{event::Key::Kind::Character, arabic.digits[7]})).second, "42" + arabic.digits[7] + "   ");
    for (int i = 0; i < 3; ++i)
        send(event::Key{event::Key::Kind::Character, "\b"});

    // The answer typed in Arabic-Indic digits is right, and logged in ASCII.
    const std::string answer = std::to_string(rightAnswer());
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
    EXPECT_EQ(only<effect::Enable>(click(RadioButton5)), (std::vector<effect::Enable>{{ONum, true}}));
    send(event::Edited{ONum, "07"});
    const std::vector<Effect> refused = click(NumBtn);
    EXPECT_EQ(only<effect::EditText>(refused), (std::vector<effect::EditText>{{ONum, ""}}));
    send(event::Edited{ONum, "7"});
    click(NumBtn);
    ASSERT_EQ(shell.currentScreen(), Screen::Time);
    EXPECT_EQ(session.NumberRange, 7);
    choose(CheckBox5);
    const std::vector<Effect> second = click(CheckBox10);
    EXPECT_EQ(only<effect::Check>(second), (std::vector<effect::Check>{{CheckBox10, true}, {CheckBox5, false}}));
    click(TimeBtn);
    EXPECT_EQ(session.TimeLimit, 60);
}

// A window whose boxes are modal closes each one before the effect that opened it returns.
// What follows the box still waits until the handler that opened it has finished, as on a
// window that closes its boxes later: a line after a box runs in one order on both.
TEST_F(Shell, whatFollowsABoxRunsAfterItsHandlerWhenTheBoxClosesWithinIt)
{
    class ModalBoxes final : public EffectSink {
    public:
        void apply(const Effect& effect) override
        {
            seen.push_back(effect);
            if (std::holds_alternative<effect::Box>(effect)) {
                shell->handle(event::BoxClosed{});
                seen.push_back(effect::Announce{"the box has returned"});
            }
        }
        GameShell* shell = nullptr;
        std::vector<Effect> seen;
    } modal;
    TSessionState record{};
    GameShell desktop{record, clock, codePointStarts, keepEnglish, modal};
    modal.shell = &desktop;
    desktop.handle(event::Click{Start});
    for (const char* key : {"a", "n", "n"})
        desktop.handle(event::Key{event::Key::Kind::Character, key});
    desktop.handle(event::Key{event::Key::Kind::Enter, "\r"});
    for (const ControlId control : {CheckBox1, SubBtn, RadioButton2, NumBtn, CheckBox7})
        desktop.handle(event::Click{control});
    modal.seen.clear();
    desktop.handle(event::Click{TimeBtn});

    // From the box on, as a window that closes the box later sees it.
    const auto fromTheBox = [](std::vector<Effect> effects) {
        effects.erase(effects.begin(), std::find_if(effects.begin(), effects.end(), [](const Effect& e) {
                          return std::holds_alternative<effect::Box>(e);
                      }));
        return effects;
    };
    startQuiz();
    std::vector<Effect> later = fromTheBox(all);
    ASSERT_FALSE(later.empty());
    later.insert(later.begin() + 1, effect::Announce{"the box has returned"});
    EXPECT_EQ(fromTheBox(modal.seen), later);
    EXPECT_EQ(desktop.currentScreen(), Screen::Quiz);
    EXPECT_TRUE(desktop.alarmArmed());
}

// A paste or an on-screen keyboard's word goes in character by character, but the window
// shows and a screen reader hears the entry once, as it is at the end; what follows an
// accepted name still comes in its order.
TEST_F(Shell, oneInsertionOfManyCharactersShowsAndAnnouncesTheEntryOnce)
{
    click(Start);
    std::string pasted;
    for (int i = 0; i < 2000; ++i)
        pasted += "ab ";
    const std::vector<Effect> long_ = send(event::Composed{pasted});
    EXPECT_EQ(long_.size(), 2u);
    EXPECT_EQ(only<effect::Caption>(long_).size(), 1u);
    ASSERT_EQ(only<effect::Announce>(long_).size(), 1u);
    EXPECT_EQ(only<effect::Announce>(long_)[0].text, session.PlayerName + Text(kNameEntry.trailingSpaces));

    for (int i = 0; i < 20; ++i)
        send(event::Key{event::Key::Kind::Character, "\b"});
    const std::vector<Effect> accepted = send(event::Composed{"ann\rxyz"});
    EXPECT_EQ(session.PlayerName, "Ann");
    EXPECT_EQ(shell.currentScreen(), Screen::Subjects);
    // The name's echo, then the screen change with the new caption spoken; the characters
    // after Enter go nowhere.
    const Text echo = "Ann" + Text(kNameEntry.trailingSpaces);
    EXPECT_EQ(accepted.front(), Effect(effect::Caption{Label4, echo}));
    EXPECT_EQ(accepted.at(1), Effect(effect::Announce{echo}));
    EXPECT_EQ(accepted.at(2), Effect(effect::Hide{Label3}));
    EXPECT_EQ(only<effect::Announce>(accepted).back().text, "Quorvel - Subjects");
}

// A long insertion ends as its characters typed one by one would, whatever it holds: the
// runs of plain characters the shell skips once the entry is full, and the marks, joiners,
// jamo, Backspaces and Enters between them, which it types.
TEST(LongInsertion, leavesTheEntryAsTypingEachCharacterWould)
{
    const std::vector<Text> plain = {"a", "b", "Z", " ", "7", "\xC3\xA9", "\xD0\xB6", "\xD7\xA9", "\xD8\xA8",
                                     "\xE0\xA4\x95", "\xE0\xA6\x95", "\xE3\x81\x82", "\xE4\xBD\xA0", "\xEA\xB0\x80"};
    const std::vector<Text> others = {
        "\xCC\x81",         // a combining acute
        "\xE0\xA5\x8D",     // the Devanagari virama
        "\xE1\x84\x80",     // a leading jamo
        "\xE1\x85\xA1",     // a vowel jamo
        "\xE1\x86\xA8",     // a trailing jamo
        "\xF0\x9F\x98\x80", // an emoji
        "\xE2\x80\x8D",     // the zero-width joiner
        "\xF0\x9F\x87\xAB", // a regional indicator
        "\xE1\x80\x80",     // Myanmar
        "\xD8\x80",         // an Arabic sign that goes before its number
        "\b",
        "\xFF",             // ill-formed
    };
    const InsertionsBothWays both(codePointStarts);
    const std::vector<std::pair<const char*, Text>> cases = {
        {"a mark after a full entry", Text(40, 'a') + "\xCC\x81"},
        {"jamo after a full entry", Text(40, 'a') + "\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8"},
        {"Backspace in the middle of a run", Text(30, 'x') + "\b\b" + Text(30, 'y') + "\b"},
        {"a word's start after a space", Text(15, 'a') + " b" + Text(10, 'c') + " d"},
    };
    for (const auto& [what, text] : cases) {
        const auto [inserted, typed] = both.onTheNameScreen(text);
        EXPECT_EQ(inserted, typed) << what;
        const auto [answer, keyed] = both.onTheQuizScreen(text);
        EXPECT_EQ(answer, keyed) << what;
    }
    EXPECT_EQ(both.firstDifference(plain, others, 20270103), "");
}

// What a long insertion costs grows with the entry, not with the insertion: the characters
// are counted once, and the entry again only where a character changed it.
TEST(LongInsertion, countsTheEntryOnlyWhereACharacterChangedIt)
{
    int counted = 0;
    const CharacterStarts counting = [&](std::string_view utf8) {
        ++counted;
        return codePointStarts(utf8);
    };
    TSessionState session{};
    SteppedClock clock;
    EffectList sink;
    GameShell shell{session, clock, counting, keepEnglish, sink};
    shell.handle(event::Click{Start});
    Text pasted;
    for (int i = 0; i < 20000; ++i)
        pasted += "ab\xD0\xB6 \xE4\xBD\xA0";
    counted = 0;
    shell.handle(event::Composed{pasted});
    EXPECT_LT(counted, 400) << "the entry was counted for each of 100,000 characters";
    // Fifteen characters, and the last one typed in the sixteenth place.
    EXPECT_EQ(session.PlayerName, "Ab\xD0\xB6 \xE4\xBD\xA0" "ab\xD0\xB6 \xE4\xBD\xA0" "ab\xD0\xB6 \xE4\xBD\xA0\xE4\xBD\xA0");
}

// What a window shows of the boxes: every Check the shell answers with, applied in order.
std::map<ControlId, bool> ticksShown(const std::vector<Effect>& effects)
{
    std::map<ControlId, bool> shown;
    for (const Effect& effect : effects) {
        if (const auto* check = std::get_if<effect::Check>(&effect))
            shown[check->control] = check->checked;
    }
    return shown;
}

// Of the given boxes, those ticked.
template <class Boxes, class Control>
std::vector<ControlId> ticked(const std::map<ControlId, bool>& shown, const Boxes& boxes, Control controlOf)
{
    std::vector<ControlId> found;
    for (const auto& box : boxes) {
        const auto it = shown.find(controlOf(box));
        if (it != shown.end() && it->second)
            found.push_back(it->first);
    }
    return found;
}

// A player who changes their mind on a setup screen plays the choice made last: each pair
// of range buttons and of time boxes, chosen one after the other, and subjects ticked and
// cleared again. The window is told every box that changes, and only the last choice stays.
TEST_F(Shell, aPlayerWhoChangesTheirMindPlaysTheLastChoice)
{
    for (const ControlId first : kRangeButtons) {
        for (const ControlId last : kRangeButtons) {
            if (first == last)
                continue;
            OneGame game;
            game.click(Start);
            game.type("ann\r");
            game.click(CheckBox2);
            game.click(CheckBox1);
            game.click(CheckBox2); // cleared again: addition alone
            game.click(SubBtn);
            ASSERT_EQ(game.session.SubjectMask, 1);
            game.send(event::Edited{ONum, "7"});
            game.click(first);
            game.click(last);
            EXPECT_EQ(ticked(ticksShown(game.all), kRangeButtons, [](ControlId id) { return id; }),
                      std::vector<ControlId>{last});
            EXPECT_EQ(only<effect::Enable>(game.all).back(), (effect::Enable{ONum, last == RadioButton5}));
            game.click(NumBtn);
            ASSERT_EQ(game.shell.currentScreen(), Screen::Time) << controlDescription(last).name;
            const auto preset = std::find_if(kPresetRangeChoices.begin(), kPresetRangeChoices.end(),
                                             [&](const Choice& choice) { return choice.control == last; });
            EXPECT_EQ(game.session.NumberRange, preset == kPresetRangeChoices.end() ? 7 : preset->value)
                << controlDescription(first).name << " then " << controlDescription(last).name;
        }
    }
    for (const Choice& first : kTimeLimitChoices) {
        for (const Choice& last : kTimeLimitChoices) {
            if (first.control == last.control)
                continue;
            OneGame game;
            game.click(Start);
            game.type("ann\r");
            game.click(CheckBox3);
            game.click(SubBtn);
            game.click(RadioButton2);
            game.click(NumBtn);
            game.all.clear();
            game.click(first.control);
            game.click(last.control);
            EXPECT_EQ(ticked(ticksShown(game.all), kTimeLimitChoices, [](const Choice& choice) { return choice.control; }),
                      std::vector<ControlId>{last.control});
            game.click(TimeBtn);
            ASSERT_EQ(game.shell.currentScreen(), Screen::Quiz);
            EXPECT_EQ(game.session.TimeLimit, last.value);
            // The first question's deadline is the last time chosen from now (10:00:00).
            EXPECT_EQ(secondOfDay(only<effect::ArmAlarm>(game.all).back().deadline), 10 * 3600 + last.value);
            EXPECT_EQ(game.session.Operator, "x");
        }
    }
}

TEST_F(Shell, aClickOnTheChosenRangeKeepsItAndAClickOnAChosenSubjectOrTimeClearsIt)
{
    click(Start);
    type("ann\r");
    EXPECT_EQ(only<effect::Check>(click(CheckBox4)), (std::vector<effect::Check>{{CheckBox4, true}}));
    EXPECT_EQ(only<effect::Check>(click(CheckBox4)), (std::vector<effect::Check>{{CheckBox4, false}}));
    click(SubBtn);
    EXPECT_EQ(shell.currentScreen(), Screen::Subjects); // nothing chosen
    click(CheckBox4);
    click(SubBtn);
    click(RadioButton3);
    EXPECT_EQ(only<effect::Check>(click(RadioButton3)), (std::vector<effect::Check>{{RadioButton3, true}}));
    click(NumBtn);
    EXPECT_EQ(session.NumberRange, 15);
    click(CheckBox8);
    EXPECT_EQ(only<effect::Check>(click(CheckBox8)), (std::vector<effect::Check>{{CheckBox8, false}}));
    click(TimeBtn);
    EXPECT_EQ(only<effect::Box>(all).back().text, "You MUST enter a TIME LIMIT to begin Quorvel");
}

// A window reports only what its screen shows; a click it reports from another screen (a
// button still on its way out, a page out of step) changes nothing.
TEST_F(Shell, aClickOnAControlTheScreenDoesNotShowChangesNothing)
{
    struct Case {
        const char* name;
        int stepsToScreen; // 0 the title screen, 1 the name screen, 2 the quiz
        ControlId control;
    };
    const Case cases[] = {
        {"Print on the title screen", 0, PrtBtn},
        {"the time OK on the title screen", 0, TimeBtn},
        {"a time box on the title screen", 0, CheckBox5},
        {"Start on the name screen", 1, Start},
        {"Start during the quiz", 2, Start},
        {"Help during the quiz", 2, HlpBtn},
        {"a range button during the quiz", 2, RadioButton1},
        {"OK of the closing screen during the quiz", 2, BitBtn3},
    };
    for (const Case& c : cases) {
        OneGame game;
        if (c.stepsToScreen == 1)
            game.click(Start);
        if (c.stepsToScreen == 2)
            game.startQuiz();
        const Screen before = game.shell.currentScreen();
        const bool armed = game.shell.alarmArmed();
        EXPECT_TRUE(game.click(c.control).empty()) << c.name;
        EXPECT_EQ(game.shell.currentScreen(), before) << c.name;
        EXPECT_EQ(game.shell.alarmArmed(), armed) << c.name;
    }
    // Nor does the range field's text from another screen.
    click(Start);
    send(event::Edited{ONum, "7"});
    type("ann\r");
    click(CheckBox1);
    click(SubBtn);
    click(RadioButton5);
    click(NumBtn);
    EXPECT_EQ(only<effect::Box>(all).back().text, "You MUST enter a NUMBER to begin Quorvel");
}

// Ctrl with a letter types its control character whether the window reports the letter (a
// browser) or the character (X11); the Command or Windows key types nothing, and a screen
// without an entry leaves such keys to the system.
TEST_F(Shell, whatAKeyWithCtrlOrTheSystemKeyTypesIsTheShellsToSay)
{
    using Kind = event::Key::Kind;
    const auto withHeld = [](Text text, bool ctrl, bool system) {
        event::Key key{Kind::Character, std::move(text), true};
        key.ctrl = ctrl;
        key.platformShortcut = system;
        return key;
    };
    EXPECT_FALSE(shell.handle(withHeld("r", true, false))) << "Ctrl+R on the title screen is the system's";
    EXPECT_FALSE(shell.handle(withHeld("r", false, true))) << "Command+R is the system's";
    click(Start);
    type("an");
    EXPECT_TRUE(shell.handle(withHeld("b", true, false)));
    EXPECT_TRUE(shell.handle(withHeld("\x02", true, false)));
    EXPECT_TRUE(shell.handle(withHeld("B", true, false)));
    EXPECT_FALSE(shell.handle(withHeld("c", false, true)));
    EXPECT_TRUE(shell.handle(withHeld("\xC3\xA9", true, false))) << "AltGr on a browser in Windows holds Ctrl";
    EXPECT_EQ(session.PlayerName, "An\x02\x02\x02\xC3\xA9");
}

// Random events in random order, any control, any key: nothing crashes, the counts add up,
// the logs hold no more than the questions asked and the results file is well formed.
TEST_F(Shell, randomEventsKeepTheGameWhole)
{
    std::mt19937 random(20261216);
    const std::vector<std::string> keys = {"1", "7", "\b", "a", "-", "$", "\xC3\xA9", "\x1b", " "};
    for (int game = 0; game < 40; ++game) {
        TSessionState record{};
        EffectList effects;
        GameShell random_shell{record, clock, codePointStarts, keepEnglish, effects};
        Screen screen = random_shell.currentScreen();
        for (int step = 0; step < 600; ++step) {
            const auto control = static_cast<ControlId>(random() % kControlCount);
            switch (random() % 6) {
            case 0:
                random_shell.handle(event::Click{control});
                break;
            case 1:
                random_shell.handle(event::Key{event::Key::Kind::Space, " ", false, control});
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
                random_shell.handle(event::BoxClosed{});
                break;
            }
            ASSERT_TRUE(isTransition(screen, random_shell.currentScreen()))
                << static_cast<int>(screen) << " to " << static_cast<int>(random_shell.currentScreen());
            screen = random_shell.currentScreen();
            // No box the shell shows is one of its own errors: a phase refused, a screen
            // out of its road.
            for (const Effect& effect : effects.effects) {
                if (const auto* box = std::get_if<effect::Box>(&effect)) {
                    ASSERT_EQ(box->text.find("not allowed"), std::string::npos) << box->text;
                }
            }
            const int asked = std::max(record.QuestionNo - 1, 0);
            ASSERT_EQ(record.CorrectCount + record.WrongCount, asked);
            ASSERT_LE(asked, kQuestionCount);
            for (const Effect& effect : effects.take()) {
                if (const auto* file = std::get_if<effect::WriteResults>(&effect)) {
                    ASSERT_EQ(file->entries.size(), static_cast<std::size_t>(3 * asked));
                    for (const ProfileEntry& entry : file->entries)
                        ASSERT_EQ(entry.value.find_first_of("\r\n"), std::string::npos);
                }
            }
        }
    }
}

} // namespace
