// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The results screen, the report and the closing screen.

#include "GameShell.h"
#include "game/Totals.h"
#include "results/GradeMessages.h"

void GameShell::Results()
{
    leave(Screen::Quiz);
    // With no answer yet the grade is "N", which has no message: the line stays empty
    // rather than showing the label's own name.
    m_quiz.finish([this](const Text& grade, const Text& name) {
        return gradeMessage(grade, isolatedIn(name, m_writing), m_translate);
    });
    setCaptionOf(ControlId::ResName, m_session.ResultMessage);
    send(effect::Width{ControlId::ResName, kGradeMessageWidth});
    const TotalsCaptions totals = totalsCaptions(m_session, totalsFormats(TotalsWording::Final), m_translate);
    setCaptionOf(ControlId::CorAns, totals.correct);
    setCaptionOf(ControlId::WrnAns, totals.wrong);
    setCaptionOf(ControlId::ScrAns, totals.score);
    setCaptionOf(ControlId::GrdAns, totals.grade);
    enter(Screen::Results);
    for (const Text& said : {m_session.ResultMessage, totals.correct, totals.wrong, totals.score, totals.grade}) {
        if (!said.empty())
            send(effect::Announce{said});
    }
}

void GameShell::ResBtnClick()
{
    leave(Screen::Results);
    enter(Screen::Closing);
    send(effect::Announce{m_translate(controlDescription(ControlId::Label7).caption)});
    SaveResults();
}

void GameShell::SaveResults()
{
    send(effect::WriteResults{resultsFilePath(m_session), resultsFileEntries(m_session)});
}

void GameShell::PrtBtnClick()
{
    // A printer that fails raises its error while the window prints, and this handler ends
    // there: the results screen stays.
    send(effect::Print{BuildReport(m_session, m_translate)});
    ResBtnClick();
}
