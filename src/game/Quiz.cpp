// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Quiz.h"

#include "Messages.h"
#include "Scoring.h"
#include "Setup.h"
#include "core/Writing.h"

#include <string>
#include <utility>

namespace {

// Carries one game through its phases, from the name over the setup choices and the questions to
// the end, and keeps the game's data in the session. Calls made out of turn throw QuizPhaseError
// before they change the session. During the quiz, nextQuestion puts a question into the session,
// typed characters build the answer, and checkAnswer or timeOut passes it to judge, which scores
// and logs it and clears the way for the next draw.
SetupOutcome refused(const Translatable& message)
{
    return {Notice{MessageKind::Error, message}, false, false};
}

const char* nameOf(QuizPhase phase)
{
    switch (phase) {
    case QuizPhase::Naming:
        return "while the name is typed";
    case QuizPhase::Setup:
        return "during setup";
    case QuizPhase::Asking:
        return "during the quiz";
    case QuizPhase::Finished:
        return "after the hundredth answer";
    case QuizPhase::Over:
        return "after the quiz";
    }
    return "";
}

} // namespace

TimeOfDay deadlineAfter(const TimeOfDay& shownAt, int timeLimitSeconds)
{
    // Works on a count of seconds, so no carry is needed here: 10:59:50 is second 39590, and 20
    // seconds later is 39610, or 11:00:10.
    return timeOfDayAt(moveSecondOfDay(secondOfDay(shownAt), timeLimitSeconds));
}

Quiz::Quiz(TSessionState& session, const Clock& clock, CharacterStarts characters, SoundPort play)
    : m_session(session), m_clock(clock), m_characters(std::move(characters)), m_play(std::move(play))
{
}

void Quiz::allowedIn(std::initializer_list<QuizPhase> phases, const char* call) const
{
    for (const QuizPhase phase : phases) {
        if (phase == m_phase)
            return;
    }
    // The parts join into one sentence, such as "typing a name is not allowed during setup".
    throw QuizPhaseError(std::string(call) + " is not allowed " + nameOf(m_phase));
}

// Refuses a call that needs a question on screen (drawn) or none (not drawn).
void Quiz::drawnAlready(bool drawn, const char* call) const
{
    if (m_questionDrawn != drawn)
        throw QuizPhaseError(std::string(call) + (drawn ? " is not allowed before a question is drawn"
                                                        : " is not allowed before the question on screen is answered"));
}

EntryStep Quiz::typeName(std::string_view character)
{
    allowedIn({QuizPhase::Naming}, "typing a name");
    EntryStep step = enterCharacter(m_session.PlayerName, character, kNameEntry, m_characters);
    // The buffer is stored after each character, since the next call continues from it; the phase
    // moves on only once the name is accepted.
    m_session.PlayerName = step.buffer;
    if (step.accepted)
        m_phase = QuizPhase::Setup;
    return step;
}

EntryStep Quiz::typeAnswer(std::string_view character)
{
    allowedIn({QuizPhase::Asking}, "typing an answer");
    drawnAlready(true, "typing an answer");
    EntryStep step = enterCharacter(m_session.AnswerText, character, kAnswerEntry, m_characters);
    m_session.AnswerText = step.buffer;
    // An accepted step is only reported here. The answer is not judged until checkAnswer is
    // called.
    return step;
}

SetupOutcome Quiz::chooseSubjects(const SubjectChecks& checked)
{
    allowedIn({QuizPhase::Setup}, "choosing subjects");
    m_session.SubjectMask = subjectMaskOf(checked);
    // An empty choice also withdraws an earlier pass, so chooseRange throws until a subject is
    // chosen.
    m_subjectsPassed = m_session.SubjectMask != 0;
    if (!m_subjectsPassed)
        return refused(messages::kNoSubject);
    return {std::nullopt, true, false};
}

SetupOutcome Quiz::chooseRange(std::optional<std::int32_t> presetRange, bool otherChosen, std::string_view otherText)
{
    allowedIn({QuizPhase::Setup}, "choosing a range");
    if (!m_subjectsPassed)
        throw QuizPhaseError("choosing a range is not allowed before the subjects are chosen");
    if (presetRange && (*presetRange < 0 || *presetRange > kLargestRange))
        throw std::invalid_argument("a range of " + std::to_string(*presetRange) + " is not one of 0 to 99");
    // Withdrawn before the checks, so that a refusal below keeps chooseTime locked even if an
    // earlier range had passed.
    m_rangePassed = false;
    if (presetRange)
        m_session.NumberRange = *presetRange;
    // Runs after the preset is stored, so the typed number wins when both are given: preset 10
    // with "25" typed leaves 25.
    if (otherChosen) {
        if (otherText.empty()) {
            m_session.NumberRange = 0;
        } else if (const auto range = rangeFromText(otherText)) {
            m_session.NumberRange = *range;
        } else {
            // The text is refused and emptied; no other check follows.
            return {Notice{MessageKind::Error, messages::kBadNumber}, false, true};
        }
    }
    if (!presetRange && !otherChosen)
        return refused(messages::kNoRange);
    // Empty text has already set the range to 0 above; the refusal keeps that 0 from being taken
    // as a choice.
    if (otherChosen && otherText.empty())
        return refused(messages::kNoNumber);
    m_rangePassed = true;
    return {std::nullopt, true, false};
}

SetupOutcome Quiz::chooseTime(std::optional<std::int32_t> seconds)
{
    allowedIn({QuizPhase::Setup}, "choosing a time limit");
    if (!m_subjectsPassed || !m_rangePassed)
        throw QuizPhaseError("choosing a time limit is not allowed before the subjects and the range are chosen");
    if (seconds && (*seconds < 1 || *seconds > kLongestTimeLimit))
        throw std::invalid_argument("a time limit of " + std::to_string(*seconds) + " seconds is not one of 1 to 60");
    if (!seconds)
        return refused(messages::kNoTime);
    m_session.TimeLimit = *seconds;
    // Questions count from 1, because judge divides by this number and the logs use it as their
    // index.
    m_session.QuestionNo = 1;
    m_session.Score = 100;
    m_session.CorrectCount = 0;
    m_session.WrongCount = 0;
    m_session.Grade = "N";
    m_phase = QuizPhase::Asking;
    return {Notice{MessageKind::Information, messages::kReady}, true, false};
}

QuestionOutcome Quiz::nextQuestion()
{
    allowedIn({QuizPhase::Asking}, "drawing a question");
    drawnAlready(false, "drawing a question");
    // The draw reads UTC through the callback, while the deadline below is set in local time.
    const Question question = drawQuestion(m_random, m_session.SubjectMask, m_session.NumberRange,
                                           [this] { return m_clock.utcTime().time; });
    m_session.FirstOperand = question.FirstOperand;
    m_session.SecondOperand = question.SecondOperand;
    // The operation is kept as its text; judge and Data turn it back through questionIn, which
    // throws on a text that is no operator's.
    m_session.Operator = operatorText(question.Operation);
    m_questionDrawn = true;
    return {questionText(question), deadlineAfter(m_clock.localTime().time, m_session.TimeLimit)};
}

std::optional<AnswerOutcome> Quiz::checkAnswer()
{
    allowedIn({QuizPhase::Asking}, "checking an answer");
    drawnAlready(true, "checking an answer");
    // With no answer yet, nothing is counted and the question stays open for more typing or a
    // time-out.
    if (!hasAnswer())
        return std::nullopt;
    // An answer that is not a whole number raises its error here, before anything counts.
    const std::int32_t given = AnswerToInteger(m_session.AnswerText);
    // The logs and the results file keep the answer's digits in ASCII: Windows-1252 has no
    // others.
    m_session.AnswerText = asciiDigits(m_session.AnswerText).value_or(m_session.AnswerText);
    return judge(given);
}

AnswerOutcome Quiz::timeOut()
{
    allowedIn({QuizPhase::Asking}, "a time-out");
    drawnAlready(true, "a time-out");
    // No drawn question has a negative result, so -1 always counts as wrong. The text is set too,
    // because the log takes the answer from there.
    m_session.AnswerText = "-1";
    return judge(-1);
}

AnswerOutcome Quiz::judge(std::int32_t given)
{
    // Read back before any count changes, so an error from questionIn leaves the score as it was.
    const Question shown = questionIn(m_session);
    const Text answer = m_session.AnswerText;

    AnswerOutcome outcome;
    outcome.right = given == expectedResult(shown);
    if (outcome.right)
        m_session.CorrectCount += 1;
    else
        m_session.WrongCount += 1;
    // The percentage of right answers among the questions so far, rounded down: 2 right at
    // question 3 give 200 / 3 = 66. Multiplying first matters, as 2 / 3 would be 0 in whole
    // numbers. QuestionNo must still be that of the question being judged.
    m_session.Score = m_session.CorrectCount * 100 / m_session.QuestionNo;
    m_session.Grade = GradeScale(m_session.Score);

    // The wrong-answer sound comes before the log is written, the right-answer sound after
    // it and after the question number has moved on.
    outcome.mark = outcome.right ? "" : "x";
    if (!outcome.right)
        m_play(BeepKind::Exclamation);
    // Must run before the number moves on, or the entry would land in the next question's slot.
    Data(answer, outcome.mark);
    m_session.QuestionNo += 1;
    if (outcome.right)
        m_play(BeepKind::Default);

    m_session.AnswerText.clear();
    m_questionDrawn = false;
    // The number has already moved on, so with 100 questions this turns true at 101, after the
    // last answer is logged.
    outcome.finished = m_session.QuestionNo > kQuestionCount;
    if (outcome.finished)
        m_phase = QuizPhase::Finished;
    return outcome;
}

void Quiz::Data(const Text& answer, const Text& mark)
{
    // The number is the index itself, so the first question goes to entry 1 and entry 0 is not
    // written here.
    const int i = m_session.QuestionNo;
    m_session.CheckLog[i] = mark;
    m_session.QuestionLog[i] = questionLogText(questionIn(m_session));
    m_session.AnswerLog[i] = answer;
}

void Quiz::finish(const ResultMessage& message)
{
    // Asking is allowed as well, so a player can stop early; a question still on screen is then
    // neither counted nor logged.
    allowedIn({QuizPhase::Asking, QuizPhase::Finished}, "ending the quiz");
    // Uses the grade of the last judged answer, or the "N" from chooseTime if there was none.
    // Where no message is given, the text is left empty.
    m_session.ResultMessage = message(m_session.Grade, m_session.PlayerName).value_or(Text());
    m_phase = QuizPhase::Over;
}
