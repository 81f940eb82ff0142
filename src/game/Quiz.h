// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Question.h"
#include "Random.h"
#include "SessionState.h"
#include "Setup.h"
#include "TextEntry.h"
#include "core/Clock.h"
#include "core/Feedback.h"
#include "core/TimeOfDay.h"
#include "core/Translate.h"
#include "core/Utf8.h"

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string_view>

// A message box the rules ask for: its kind and its text. Error boxes are captioned "Error",
// information boxes "Information", and custom boxes with the application's title.
struct Notice {
    MessageKind kind = MessageKind::Custom;
    Translatable text;
};

// What a press of a setup screen's OK decided.
struct SetupOutcome {
    std::optional<Notice> notice;    // the one message of this press, if any
    bool passed = false;           // the next screen opens (after the time screen: the quiz)
    bool emptyOtherNumber = false; // the number typed after "Other : " was refused: empty it
};

// The question now on screen.
struct QuestionOutcome {
    Text questionText;  // "12 - 5 ="
    TimeOfDay deadline; // the local time of day by which it must be answered (hour 0 to 23)
};

// What a checked answer or a time-out decided. Its sound has been played through the
// quiz's port at its moment: a wrong answer's before the log is written, a right answer's
// after it and after the question number moved on.
struct AnswerOutcome {
    bool right = false;
    Text mark;             // "" for a right answer, "x" for a wrong one
    bool finished = false; // that was the hundredth answer; otherwise the next question follows
};

// Where the quiz stands. Each call names the phases it is allowed in; any other call is
// refused with QuizPhaseError, whatever the build.
enum class QuizPhase {
    Naming,   // the name is typed
    Setup,    // subjects, range and time limit are chosen in that order, each as often as needed
    Asking,   // questions are drawn and answered
    Finished, // the hundredth answer is in
    Over,     // the results are kept
};

class QuizPhaseError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The game's rules over the one session record, without a window: every change to the
// record is made here. A front end passes each event in and shows the outcome. The quiz reads
// the clock for the questions and their deadlines, counts characters as the platform does,
// and plays its sounds through a port at the moment they belong to.
class Quiz {
public:
    using SoundPort = std::function<void(BeepKind)>;
    // The message of the results screen for a grade and a name; none for "N".
    using ResultMessage = std::function<std::optional<Text>(const Text& grade, const Text& playerName)>;

    Quiz(TSessionState& session, const Clock& clock, CharacterStarts characters, SoundPort play);

    const TSessionState& session() const { return m_session; }
    QuizPhase phase() const { return m_phase; }

    // One typed character for the name (Naming) or the answer (Asking, a question drawn):
    // "\b" is Backspace, "\r" Enter. A name accepted by Enter moves on to Setup.
    EntryStep typeName(std::string_view character);
    EntryStep typeAnswer(std::string_view character);

    // The OK of each setup screen (Setup), each once the one before has passed. Subjects in
    // the order addition, subtraction, multiplication, division; the preset range (0 to 99)
    // and the time limit (1 to 60 seconds) by their values, another value refused with
    // std::invalid_argument. A time limit taken starts the quiz (Asking).
    SetupOutcome chooseSubjects(const SubjectChecks& checked);
    SetupOutcome chooseRange(std::optional<std::int32_t> presetRange, bool otherChosen, std::string_view otherText);
    SetupOutcome chooseTime(std::optional<std::int32_t> seconds);

    // Draws the next question and works out its deadline (Asking, the last one answered).
    QuestionOutcome nextQuestion();

    // Whether an answer waits to be checked; an empty one is not checked at all.
    bool hasAnswer() const { return !m_session.AnswerText.empty(); }
    // Judges the answer (Asking, a question drawn), counts, scores, grades, logs it and moves
    // on to the next question number; nothing for an empty answer. An answer that is not a
    // whole number raises ConversionError and changes nothing.
    std::optional<AnswerOutcome> checkAnswer();
    // The deadline passed: the answer is "-1", whatever was typed so far, and is checked.
    AnswerOutcome timeOut();

    // The quiz ends, after the hundredth answer or early (Asking or Finished): the results
    // screen's message is kept as the report prints it.
    void finish(const ResultMessage& message);

private:
    void allowedIn(std::initializer_list<QuizPhase> phases, const char* call) const;
    AnswerOutcome judge(std::int32_t given);
    void Data(const Text& answer, const Text& mark);

    TSessionState& m_session;
    const Clock& m_clock;
    CharacterStarts m_characters;
    SoundPort m_play;
    RandomGenerator m_random; // one generator for the whole quiz
    QuizPhase m_phase = QuizPhase::Naming;
    void drawnAlready(bool drawn, const char* call) const;

    bool m_questionDrawn = false; // a question is on screen, waiting for its answer
    bool m_subjectsPassed = false;
    bool m_rangePassed = false;
};

// The time of day a question shown at `shownAt` must be answered by.
TimeOfDay deadlineAfter(const TimeOfDay& shownAt, int timeLimitSeconds);
