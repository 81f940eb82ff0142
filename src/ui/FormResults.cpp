// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The results screen and the closing screen.

#include "TForm1.h"
#include "results/GradeMessages.h"
#include "platform/Printer.h"
#include "platform/Translation.h"
#include "results/Report.h"
#include "results/ResultsFile.h"

void TForm1::Results()
{
    leave(Screen::Quiz);
    // With no answer yet the grade is "N", which has no message: the line stays empty
    // rather than showing the label's own name.
    ResName->setCaption(gradeMessage(Session.Grade, Session.PlayerName, platform::translateText).value_or(Text()));
    ResName->setLabelWidth(473);
    Session.ResultMessage = ResName->caption();
    CorAns->setCaption(correctAnswersCaption(Session.CorrectCount, platform::translateText));
    WrnAns->setCaption(wrongAnswersCaption(Session.WrongCount, platform::translateText));
    ScrAns->setCaption(scoreAnswersCaption(Session.Score, platform::translateText));
    GrdAns->setCaption(gradeAnswersCaption(Session.Grade, platform::translateText));
    enter(Screen::Results);
    for (const TLabel* label : {ResName, CorAns, WrnAns, ScrAns, GrdAns})
        Announcer->say(label->text());
}

void TForm1::ResBtnClick(QObject*)
{
    leave(Screen::Results);
    enter(Screen::Closing);
    Announcer->say(Label7->text());
    SaveResults();
}

void TForm1::SaveResults()
{
    saveResultsFile(Session, m_services.writeProfile);
}

void TForm1::PrtBtnClick(QObject* Sender)
{
    const std::vector<TPrintItem> items = BuildReport(Session, platform::translateText);
    platform::Printer& printer = m_services.printer;
    // A printer that cannot start the job raises its error here, before anything is drawn.
    printer.BeginDoc();
    // The page the job opened is left blank: the report goes on the second page.
    printer.NewPage();
    printer.SetFontSize(15);
    for (const TPrintItem& item : items)
        printer.TextOut(item.X, item.Y, item.Text);
    printer.EndDoc();
    ResBtnClick(Sender);
}
