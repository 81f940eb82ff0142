// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Question.h"
#include "Random.h"
#include "SessionState.h"
#include "TextEntry.h"
#include "core/Clock.h"
#include "core/Feedback.h"
#include "core/TimeOfDay.h"
#include "core/Translate.h"
#include "core/Utf8.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

// A message box the rules ask for: its kind and its text. Error boxes are captioned "Error",
// information boxes "Information", and custom boxes with the application's title.
struct Notice {
    MessageKind kind = MessageKind::Custom;
    Translatable text;
};

// What a press of a setup screen's OK decided.
struct SetupOutcome {
    std::optional<Notice> box;     // the one message of this press, if any
    bool passed = false;           // the next screen opens (after the time screen: the quiz)
    bool emptyOtherNumber = false; // the number typed after "Other : " was refused: empty it
};

// The question now on screen.
struct QuestionOutcome {
    Text questionText;  // "12 - 5 ="
    TimeOfDay deadline; // the local time of day by which it must be answered (hour 0 to 23)
};

// What a checked answer or a time-out decided. The sound has already been played, at its
// moment: a wrong answer's before the log is written, a right answer's after it and after the
// question number moved on.
struct AnswerOutcome {
    bool right = false;
    Text mark;                 // "" for a right answer, "x" for a wrong one
    BeepKind sound = BeepKind::Default;
    bool soundBeforeLog = false;
    std::optional<Notice> box; // after the hundredth answer: "You have finished."
    bool finished = false;     // the quiz is over; otherwise the next question follows
};

// The game's rules over the one session record, without a window: every change to the
// record is made here. The window passes each event in and applies the outcome: sounds,
// boxes, captions, screen changes, announcements. The quiz reads the clock for the
// questions and their deadlines, counts characters as the platform does, and plays its
// sounds through a port at the moment they belong to.
class Quiz {
public:
    using SoundPort = std::function<void(BeepKind)>;

    Quiz(TSessionState& session, const Clock& clock, CharacterStarts characters, SoundPort play);

    const TSessionState& session() const { return m_session; }

    // One typed character for the name (on the name screen) or the answer (during the
    // quiz): "\b" is Backspace, "\r" Enter.
    EntryStep typeName(std::string_view character);
    EntryStep typeAnswer(std::string_view character);

    // The OK of each setup screen. Subjects in the order addition, subtraction,
    // multiplication, division; the preset range by its place on screen (0 - 5, 0 - 10,
    // 0 - 12, 0 - 15, 0 - 20); the time box by its place (5 to 60 seconds).
    SetupOutcome chooseSubjects(const std::array<bool, 4>& checked);
    SetupOutcome chooseRange(std::optional<std::size_t> preset, bool otherChosen, std::string_view otherText);
    SetupOutcome chooseTime(std::optional<std::size_t> timeBox);

    // Draws the next question and works out its deadline.
    QuestionOutcome nextQuestion();

    // Whether an answer waits to be checked; an empty one is not checked at all.
    bool hasAnswer() const { return !m_session.AnswerText.empty(); }
    // Judges the answer, counts, scores, grades, logs it and moves on to the next question
    // number. An answer that is not a whole number raises ConversionError and changes
    // nothing.
    AnswerOutcome checkAnswer();
    // The deadline passed: the answer is "-1", whatever was typed so far.
    void timeOut();

    // The results screen's message (none before the first answer) as the report prints it.
    void keepResultMessage(std::optional<Text> message);

private:
    void Data(const Text& answer, const Text& mark);

    TSessionState& m_session;
    const Clock& m_clock;
    CharacterStarts m_characters;
    SoundPort m_play;
    RandomGenerator m_random; // one generator for the whole program
};

// The time of day a question shown at `shownAt` must be answered by.
TimeOfDay deadlineAfter(const TimeOfDay& shownAt, int timeLimitSeconds);
