// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The quiz: each question with its deadline, the answers and time-outs, and the end of the
// quiz. The quiz model decides; these handlers show what it decided.

#include "TForm1.h"
#include "game/Setup.h"
#include "game/Totals.h"
#include "platform/Translation.h"

void TForm1::bindQuizHandlers()
{
    connectClick(NoBtn, &TForm1::NoBtnClick);
    connectClick(ExtBtn, &TForm1::ExtBtnClick);
    connectClick(ResBtn, &TForm1::ResBtnClick);
    connectClick(PrtBtn, &TForm1::PrtBtnClick);
}

void TForm1::showRunningTotals()
{
    const TotalsCaptions totals = totalsCaptions(session(), totalsFormats(TotalsScreen::Quiz), platform::translateText);
    Scr->setCaption(totals.score);
    Crt->setCaption(totals.correct);
    Wrn->setCaption(totals.wrong);
    Grd->setCaption(totals.grade);
}

void TForm1::Go()
{
    setCaption(screenCaption(Screen::Quiz));
    showRunningTotals();
    showControls({Prob, Label6});

    const QuestionOutcome question = m_quiz.nextQuestion();
    // The deadline is written in the alarm's 12-hour form; past midnight it is hour 0.
    Alarm1->AmPm = TAmPm::am;
    Alarm1->setTimeOfDay(question.deadline.hour, question.deadline.minute, question.deadline.second);
    Alarm1->setEnabled(true);

    Prob->setCaption(question.questionText);
    m_announcer->say(Prob->text());
}

void TForm1::NoBtnClick(QObject*)
{
    CheckAns();
}

void TForm1::AlarmDone(TAlarm*, Text)
{
    Alarm1->setEnabled(false);
    m_quiz.timeOut();
    CheckAns();
}

void TForm1::CheckAns()
{
    if (!m_quiz.hasAnswer())
        return;
    Prob->setCaption("");
    // An answer that is not a whole number raises its error here, before anything counts;
    // the sound is played by the model at its moment.
    const AnswerOutcome outcome = m_quiz.checkAnswer();
    showRunningTotals();
    // Right or wrong, by the count that grew, then the new score and grade.
    m_announcer->say((outcome.right ? Crt : Wrn)->text() + QStringLiteral(", ") + Scr->text() + QStringLiteral(", ")
                     + Grd->text());
    Label6->setCaption("");
    if (outcome.finished)
        NoMore();
    else
        Go();
}

void TForm1::NoMore()
{
    // Off before the box: no time-out may arrive after the hundredth answer.
    Alarm1->setEnabled(false);
    showBox({MessageKind::Custom, quiz_messages::kFinished});
    Results();
}

void TForm1::ExtBtnClick(QObject*)
{
    Alarm1->setEnabled(false);
    Results();
}
