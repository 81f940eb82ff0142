// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ResultsFile.h"

#include "core/ResultsFileName.h"
#include "core/Utf8.h"

#include <string>

void saveResultsFile(const TSessionState& session, const ProfileWrite& write)
{
    const Text path = session.ResultsDir + Text(kResultsFileName);
    const int answered = session.QuestionNo - 1;
    for (int n = 1; n <= answered; ++n) {
        const std::string number = std::to_string(n);
        write("RESULTS", "Question" + number, toWindows1252(session.QuestionLog[n]), path);
        write("RESULTS", "Answer" + number, toWindows1252(session.AnswerLog[n]), path);
        write("RESULTS", "Check" + number, toWindows1252(session.CheckLog[n]), path);
    }
}
