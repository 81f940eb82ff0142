// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Quiz.h"

#include "Scoring.h"
#include "Setup.h"

#include <utility>

namespace {

TimeOfDay timeOfDay(const ClockReading& reading)
{
    return {reading.hour, reading.minute, reading.second, reading.millisecond};
}

SetupOutcome refused(const Translatable& message)
{
    return {Notice{MessageKind::Error, message}, false, false};
}

} // namespace

TimeOfDay deadlineAfter(const TimeOfDay& shownAt, int timeLimitSeconds)
{
    return timeOfDayAt(moveSecondOfDay(secondOfDay(shownAt), timeLimitSeconds));
}

Quiz::Quiz(TSessionState& session, const Clock& clock, CharacterStarts characters, SoundPort play)
    : m_session(session), m_clock(clock), m_characters(std::move(characters)), m_play(std::move(play))
{
}

EntryStep Quiz::typeName(std::string_view character)
{
    EntryStep step = enterCharacter(m_session.PlayerName, character, kNameEntry, m_characters);
    m_session.PlayerName = step.buffer;
    return step;
}

EntryStep Quiz::typeAnswer(std::string_view character)
{
    EntryStep step = enterCharacter(m_session.AnswerText, character, kAnswerEntry, m_characters);
    m_session.AnswerText = step.buffer;
    return step;
}

SetupOutcome Quiz::chooseSubjects(const std::array<bool, 4>& checked)
{
    m_session.SubjectMask = subjectMaskOf(checked);
    if (m_session.SubjectMask == 0)
        return refused(quiz_messages::kNoSubject);
    return {std::nullopt, true, false};
}

SetupOutcome Quiz::chooseRange(std::optional<std::size_t> preset, bool otherChosen, std::string_view otherText)
{
    if (preset)
        m_session.NumberRange = kPresetRanges.at(*preset);
    if (otherChosen) {
        if (otherText.empty()) {
            m_session.NumberRange = 0;
        } else if (const auto range = rangeFromText(otherText)) {
            m_session.NumberRange = *range;
        } else {
            // The text is refused and emptied; no other check follows.
            return {Notice{MessageKind::Error, quiz_messages::kBadNumber}, false, true};
        }
    }
    if (!preset && !otherChosen)
        return refused(quiz_messages::kNoRange);
    if (otherChosen && otherText.empty())
        return refused(quiz_messages::kNoNumber);
    return {std::nullopt, true, false};
}

SetupOutcome Quiz::chooseTime(std::optional<std::size_t> timeBox)
{
    if (!timeBox)
        return refused(quiz_messages::kNoTime);
    m_session.TimeLimit = kTimeLimits.at(*timeBox);
    m_session.QuestionNo = 1;
    m_session.Score = 100;
    m_session.CorrectCount = 0;
    m_session.WrongCount = 0;
    m_session.Grade = "N";
    return {Notice{MessageKind::Information, quiz_messages::kReady}, true, false};
}

QuestionOutcome Quiz::nextQuestion()
{
    const Question question = drawQuestion(m_random, m_session.SubjectMask, m_session.NumberRange,
                                           [this] { return timeOfDay(m_clock.utcTime()); });
    m_session.FirstOperand = question.FirstOperand;
    m_session.SecondOperand = question.SecondOperand;
    m_session.Operator = question.Operator;
    return {questionText(question), deadlineAfter(timeOfDay(m_clock.localTime()), m_session.TimeLimit)};
}

AnswerOutcome Quiz::checkAnswer()
{
    const Question shown{m_session.FirstOperand, m_session.SecondOperand, m_session.Operator};
    const Text answer = m_session.AnswerText;
    // An answer that is not a whole number raises its error here, before anything counts.
    const std::int32_t given = TextToInteger(answer);

    AnswerOutcome outcome;
    outcome.right = given == expectedResult(shown);
    if (outcome.right)
        m_session.CorrectCount += 1;
    else
        m_session.WrongCount += 1;
    m_session.Score = m_session.CorrectCount * 100 / m_session.QuestionNo;
    m_session.Grade = GradeScale(m_session.Score);

    // The wrong-answer sound comes before the log is written, the right-answer sound after
    // it and after the question number has moved on.
    outcome.mark = outcome.right ? "" : "x";
    outcome.sound = outcome.right ? BeepKind::Default : BeepKind::Exclamation;
    outcome.soundBeforeLog = !outcome.right;
    if (outcome.soundBeforeLog)
        m_play(outcome.sound);
    Data(answer, outcome.mark);
    m_session.QuestionNo += 1;
    if (!outcome.soundBeforeLog)
        m_play(outcome.sound);

    m_session.AnswerText.clear();
    outcome.finished = m_session.QuestionNo > kQuestionCount;
    if (outcome.finished)
        outcome.box = Notice{MessageKind::Custom, quiz_messages::kFinished};
    return outcome;
}

void Quiz::Data(const Text& answer, const Text& mark)
{
    const int i = m_session.QuestionNo;
    m_session.CheckLog[i] = mark;
    m_session.QuestionLog[i] = questionLogText({m_session.FirstOperand, m_session.SecondOperand, m_session.Operator});
    m_session.AnswerLog[i] = answer;
}

void Quiz::timeOut()
{
    m_session.AnswerText = "-1";
}

void Quiz::keepResultMessage(std::optional<Text> message)
{
    m_session.ResultMessage = std::move(message).value_or(Text());
}
