// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Translate.h"
#include "game/SessionState.h"

#include <string>
#include <vector>

// One line of text of the printed report, its top-left corner in printer device pixels.
struct TPrintItem {
    int X = 0;
    int Y = 0;
    std::string Text;
    // Mirrored for a language written right to left: X is the distance of the text's right
    // end from the page's right edge.
    bool FromRight = false;
    bool operator==(const TPrintItem&) const = default;
};

// The report, from the session record alone: the header, the summary, every answered
// question in three columns filled top to bottom (mark, number, question and answer), and
// the grade message below them. The texts, the operation signs and the digits are the
// language's; in a language written right to left the page is mirrored.
std::vector<TPrintItem> BuildReport(const TSessionState& session, const Translator& translate = keepEnglish);

// The report's type size, in points.
inline constexpr int kReportFontSize = 15;
// The pages left blank before the report: the page the job opens.
inline constexpr int kBlankPagesBeforeReport = 1;
// The resolution a window without a printer of its own (a browser's print) lays the report's
// printer pixels out at: the usual desktop printer's.
inline constexpr int kReportDotsPerInch = 300;

// Prints the report through a print job (beginDoc, newPage, setFontSize, textOut, endDoc).
// The page the job opens is left blank: the report goes on the second page. A job that cannot
// start raises its error before anything is drawn; one that fails during the job raises it
// when the page or the job ends.
template <class PrintJob>
void printReport(PrintJob& job, const std::vector<TPrintItem>& items)
{
    job.beginDoc();
    for (int blank = 0; blank < kBlankPagesBeforeReport; ++blank)
        job.newPage();
    job.setFontSize(kReportFontSize);
    for (const TPrintItem& item : items)
        if (item.FromRight)
            job.textOutFromRight(item.X, item.Y, item.Text);
        else
            job.textOut(item.X, item.Y, item.Text);
    job.endDoc();
}
