// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The quiz: each question with its deadline, the answers and time-outs, and the end of the
// quiz. The quiz model decides; these handlers say what the window shows of it.

#include "GameShell.h"
#include "game/Messages.h"
#include "game/Totals.h"

void GameShell::showRunningTotals()
{
    const TotalsCaptions totals = totalsCaptions(m_session, totalsFormats(TotalsWording::Running), m_translate);
    setCaptionOf(ControlId::Scr, totals.score);
    setCaptionOf(ControlId::Crt, totals.correct);
    setCaptionOf(ControlId::Wrn, totals.wrong);
    setCaptionOf(ControlId::Grd, totals.grade);
}

void GameShell::Go()
{
    setCaption(screenCaption(Screen::Quiz));
    showRunningTotals();
    send(effect::Show{ControlId::Prob});
    send(effect::Show{ControlId::Label6});

    const QuestionOutcome question = m_quiz.nextQuestion();
    m_alarmArmed = true;
    send(effect::ArmAlarm{question.deadline});

    const Text shown = questionText(questionIn(m_session), m_translate);
    setCaptionOf(ControlId::Prob, shown);
    send(effect::Announce{shown});
}

void GameShell::testing2(const Text& Key)
{
    const EntryStep step = m_quiz.typeAnswer(Key);
    // The answer is shown and said in the digits of the player's language, as the question is,
    // whichever digits the keyboard typed; a mixture of digit systems, which the check
    // refuses, stays as typed so that the player sees why.
    const Text shown = asciiDigits(step.buffer) ? withDigits(step.buffer, m_writing) : step.buffer;
    setCaptionOf(ControlId::Label6, isolatedIn(shown, m_writing) + Text(kAnswerEntry.trailingSpaces));
    send(effect::Announce{shown + Text(kAnswerEntry.trailingSpaces)});
}

void GameShell::NoBtnClick()
{
    CheckAns();
}

void GameShell::AlarmDone()
{
    m_alarmArmed = false;
    send(effect::StopAlarm{});
    setCaptionOf(ControlId::Prob, "");
    afterAnswer(m_quiz.timeOut());
}

void GameShell::CheckAns()
{
    if (!m_quiz.hasAnswer())
        return;
    setCaptionOf(ControlId::Prob, "");
    // An answer that is not a whole number raises its error in the model, before anything
    // counts; the sound reaches the window at its moment, through the model's port.
    if (const std::optional<AnswerOutcome> outcome = m_quiz.checkAnswer())
        afterAnswer(*outcome);
}

void GameShell::afterAnswer(const AnswerOutcome& outcome)
{
    showRunningTotals();
    // Right or wrong, by the count that grew, then the new score and grade.
    const TotalsCaptions totals = totalsCaptions(m_session, totalsFormats(TotalsWording::Running), m_translate);
    send(effect::Announce{(outcome.right ? totals.correct : totals.wrong) + ", " + totals.score + ", " + totals.grade});
    setCaptionOf(ControlId::Label6, "");
    if (outcome.finished)
        NoMore();
    else
        Go();
}

void GameShell::NoMore()
{
    // Off before the box: no time-out may arrive after the hundredth answer.
    m_alarmArmed = false;
    send(effect::StopAlarm{});
    showBox(MessageKind::Custom, m_translate(messages::kFinished), [this] { Results(); });
}

void GameShell::ExtBtnClick()
{
    m_alarmArmed = false;
    send(effect::StopAlarm{});
    Results();
}
