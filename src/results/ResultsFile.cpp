// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ResultsFile.h"

#include "core/Error.h"
#include "core/ProfileText.h"
#include "core/ResultsFileName.h"
#include "core/Utf8.h"

#include <string>

// Turns the session's logs into an ordered list of entries, which either build a new file's bytes
// in memory or go one by one to the caller's write function. Both routes share that list, so keys
// and order agree. The path is plain concatenation: ResultsDir must bring its own trailing
// separator.
Text resultsFilePath(const TSessionState& session)
{
    return session.ResultsDir + Text(kResultsFileName);
}

std::vector<ProfileEntry> resultsFileEntries(const TSessionState& session)
{
    std::vector<ProfileEntry> entries;
    // QuestionNo is one ahead of the answered count: 4 gives n = 1 to 3, so nine entries.
    const int answered = session.QuestionNo - 1;
    for (int n = 1; n <= answered; ++n) {
        const std::string number = std::to_string(n);
        entries.push_back({"RESULTS", "Question" + number, toWindows1252(session.QuestionLog[n])});
        entries.push_back({"RESULTS", "Answer" + number, toWindows1252(session.AnswerLog[n])});
        entries.push_back({"RESULTS", "Check" + number, toWindows1252(session.CheckLog[n])});
    }
    return entries;
}

std::string newResultsFileBytes(const std::vector<ProfileEntry>& entries)
{
    std::string bytes;
    // Each pass takes the whole text so far, so entry order matters.
    for (const ProfileEntry& entry : entries)
        bytes = updateProfileText(bytes, entry.section, entry.key, entry.value);
    return bytes;
}

void writeResultsEntries(const Text& path, const std::vector<ProfileEntry>& entries, const ProfileWrite& write)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        try {
            write(entries[i].section, entries[i].key, entries[i].value, path);
        } catch (const GameError&) {
            // Every key written before stays, whole: the box says which questions the file
            // keeps, each with its three keys.
            const std::size_t kept = i / 3;
            if (kept == 0)
                throw;
            //: Error box when the results file could be written only in part (a full disk); %1 is
            //: the file's full path, %2 the number of the last question it keeps whole (with its
            //: answer and mark), all those before it kept too.
            throw GameError(TRANSLATABLE("Quorvel", "Unable to write to %1; the file keeps the answers up to question %2"),
                            {path, std::to_string(kept)});
        }
    }
}

void saveResultsFile(const TSessionState& session, const ProfileWrite& write)
{
    writeResultsEntries(resultsFilePath(session), resultsFileEntries(session), write);
}
