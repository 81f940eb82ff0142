// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The results screen and the closing screen.

#include "TForm1.h"
#include "results/GradeMessages.h"
#include "platform/Printer.h"
#include "results/Report.h"
#include "results/ResultsFile.h"

void TForm1::Results()
{
    Hide({Scr, Crt, Wrn, Grd, NoBtn, ExtBtn, Prob, Label6});
    acceptComposedText(false);
    setCaption("Quorvel - Results");
    // With no answer yet the grade is "N", which has no message: the line stays empty
    // rather than showing the label's own name.
    ResName->setCaption(GradeMessage(Session.Grade, Session.PlayerName).value_or(Text()));
    ResName->setLabelWidth(473);
    Session.ResultMessage = ResName->caption();
    Show({ResName});
    CorAns->setCaption(CorrectAnswersCaption(Session.CorrectCount));
    Show({CorAns});
    WrnAns->setCaption(WrongAnswersCaption(Session.WrongCount));
    Show({WrnAns});
    ScrAns->setCaption(ScoreAnswersCaption(Session.Score));
    Show({ScrAns});
    GrdAns->setCaption(GradeAnswersCaption(Session.Grade));
    Show({GrdAns});
    Show({ResBtn, PrtBtn});
}

void TForm1::ResBtnClick(QObject*)
{
    Hide({CorAns, WrnAns, ScrAns, GrdAns, ResBtn, PrtBtn, ResName});
    Show({BitBtn3, Label7});
    SaveResults();
}

void TForm1::SaveResults()
{
    SaveResultsFile(Session, m_services.writeProfile);
}

void TForm1::PrtBtnClick(QObject* Sender)
{
    const std::vector<TPrintItem> items = BuildReport(Session);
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
