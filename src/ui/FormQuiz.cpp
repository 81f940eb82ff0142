// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The quiz: drawing each question, arming its deadline, checking the answers and ending
// the quiz.

#include "TForm1.h"
#include "core/ApplicationTitle.h"
#include "game/Deadline.h"
#include "game/Question.h"
#include "game/Scoring.h"
#include "platform/Beeper.h"
#include "core/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Translation.h"

#include <QtGlobal>

#include <string>

namespace {

TTimeOfDay timeOfDay(const ClockReading& reading)
{
    return {reading.Hour, reading.Minute, reading.Second, reading.Millisecond};
}

} // namespace

void TForm1::bindQuizHandlers()
{
    connectClick(NoBtn, &TForm1::NoBtnClick);
    connectClick(ExtBtn, &TForm1::ExtBtnClick);
    connectClick(ResBtn, &TForm1::ResBtnClick);
    connectClick(PrtBtn, &TForm1::PrtBtnClick);
}

void TForm1::showRunningTotals()
{
    Scr->setCaption(scoreCaption(Session.Score, platform::translateText));
    Crt->setCaption(correctCaption(Session.CorrectCount, platform::translateText));
    Wrn->setCaption(wrongCaption(Session.WrongCount, platform::translateText));
    Grd->setCaption(gradeCaption(Session.Grade, platform::translateText));
}

void TForm1::Go()
{
    setCaption(screenCaption(Screen::Quiz));
    showRunningTotals();
    showControls({Prob, Label6});

    const TQuestion question = drawQuestion(Random, Session.SubjectMask, Session.NumberRange,
                                            [this] { return timeOfDay(m_services.clock.UtcTime()); });
    Session.FirstOperand = question.FirstOperand;
    Session.SecondOperand = question.SecondOperand;
    Session.Operator = question.Operator;

    // The deadline is written in the alarm's 12-hour form; past midnight it is hour 0.
    Alarm1->AmPm = TAmPm::am;
    const TDeadline deadline = deadlineAfter(timeOfDay(m_services.clock.LocalTime()), Session.TimeLimit);
    Alarm1->SetTimeOfDay(deadline.Hour, deadline.Minute, deadline.Second);
    Alarm1->SetEnabled(true);

    Prob->setCaption(questionText(Session.FirstOperand, Session.Operator, Session.SecondOperand));
    Announcer->say(Prob->text());
}

void TForm1::NoBtnClick(QObject*)
{
    CheckAns();
}

void TForm1::AlarmDone(TAlarm*, Text)
{
    Alarm1->SetEnabled(false);
    Session.AnswerText = "-1";
    CheckAns();
}

void TForm1::CheckAns()
{
    if (Session.AnswerText.empty())
        return;
    Prob->setCaption("");
    const std::int32_t expected = ExpectedResult(Session.FirstOperand, Session.Operator, Session.SecondOperand);
    const Text answer = Session.AnswerText;
    // An answer that is not a whole number raises its error here, before anything counts.
    const std::int32_t given = TextToInteger(answer);

    const bool wrong = given != expected;
    if (wrong)
        Session.WrongCount += 1;
    else
        Session.CorrectCount += 1;
    const std::int32_t percentage = Session.CorrectCount * 100 / Session.QuestionNo;
    Session.Score = percentage;
    Session.Grade = GradeScale(percentage);
    showRunningTotals();
    // Right or wrong, by the count that grew, then the new score and grade.
    Announcer->say((wrong ? Wrn : Crt)->text() + QStringLiteral(", ") + Scr->text() + QStringLiteral(", ") + Grd->text());

    // The wrong-answer sound comes before the log is written, the right-answer sound after.
    Text mark;
    if (wrong) {
        mark = "x";
        m_services.beeper.MessageBeep(platform::BeepKind::Exclamation);
    }
    Data(answer, mark);
    Session.QuestionNo += 1;
    if (!wrong)
        m_services.beeper.MessageBeep(platform::BeepKind::Default);

    Label6->setCaption("");
    Session.AnswerText.clear();
    if (Session.QuestionNo <= kQuestionCount)
        Go();
    else
        NoMore();
}

void TForm1::Data(const Text& answer, const Text& mark)
{
    const int i = Session.QuestionNo;
    Session.CheckLog[i] = mark;
    Session.QuestionLog[i] = questionLogText(Session.FirstOperand, Session.Operator, Session.SecondOperand);
    Session.AnswerLog[i] = answer;
}

void TForm1::NoMore()
{
    // Off before the box: no time-out may arrive after the hundredth answer.
    Alarm1->SetEnabled(false);
    m_services.boxes.ShowMessageBox(platform::MessageKind::Custom, kApplicationTitle,
                                    platform::translateText(QT_TRANSLATE_NOOP("Quorvel", "You have finished.")));
    Results();
}

void TForm1::ExtBtnClick(QObject*)
{
    Alarm1->SetEnabled(false);
    Results();
}
