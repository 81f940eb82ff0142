// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The results screen, the report and the closing screen.

#include "TForm1.h"
#include "game/Totals.h"
#include "platform/Printer.h"
#include "platform/Translation.h"
#include "results/GradeMessages.h"
#include "results/Report.h"
#include "results/ResultsFile.h"

void TForm1::Results()
{
    leave(Screen::Quiz);
    // With no answer yet the grade is "N", which has no message: the line stays empty
    // rather than showing the label's own name.
    m_quiz.keepResultMessage(gradeMessage(session().Grade, session().PlayerName, platform::translateText));
    ResName->setCaption(session().ResultMessage);
    ResName->setLabelWidth(473);
    const TotalsCaptions totals = totalsCaptions(session(), totalsFormats(TotalsScreen::Results), platform::translateText);
    CorAns->setCaption(totals.correct);
    WrnAns->setCaption(totals.wrong);
    ScrAns->setCaption(totals.score);
    GrdAns->setCaption(totals.grade);
    enter(Screen::Results);
    for (const TLabel* label : {ResName, CorAns, WrnAns, ScrAns, GrdAns})
        m_announcer->say(label->text());
}

void TForm1::ResBtnClick(QObject*)
{
    leave(Screen::Results);
    enter(Screen::Closing);
    m_announcer->say(Label7->text());
    SaveResults();
}

void TForm1::SaveResults()
{
    saveResultsFile(session(), m_services.writeProfile);
}

void TForm1::PrtBtnClick(QObject* Sender)
{
    const std::vector<PrintItem> items = BuildReport(session(), platform::translateText);
    platform::Printer& printer = m_services.printer;
    // A printer that cannot start the job raises its error here, before anything is drawn;
    // one that fails during the job raises it when the page or the job ends.
    printer.beginDoc();
    // The page the job opened is left blank: the report goes on the second page.
    printer.newPage();
    printer.setFontSize(15);
    for (const PrintItem& item : items)
        printer.textOut(item.x, item.y, item.text);
    printer.endDoc();
    ResBtnClick(Sender);
}
