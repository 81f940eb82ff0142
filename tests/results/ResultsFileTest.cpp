// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ProfileFile.h"
#include "results/ResultsFile.h"
#include "support/TempDir.h"

#include "core/Error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Checks the results file from session logs to bytes on disk: answer() fills the logs, save()
// hands the session to saveResultsFile with the real profile writer, and file() reads back
// tolvek.dat. Calls to answer() must go in rising order, because QuestionNo follows the last one.
// A test outside the fixture passes ready-made entries to writeResultsEntries with a writer that
// throws at a chosen key, so the error message is checked without a disk.
class ResultsFile : public ::testing::Test {
public:
    void SetUp() override
    {
        session.ProgramDir = temp.programDir();
        session.ResultsDir = temp.programDir();
    }

    void answer(int n, const Text& question, const Text& given, const Text& mark)
    {
        session.QuestionLog[n] = question;
        session.AnswerLog[n] = given;
        session.CheckLog[n] = mark;
        // QuestionNo is one past the last answered question: after answer(3, ...) it is 4, and
        // questions 1 to 3 are written.
        session.QuestionNo = n + 1;
    }
    void save() { saveResultsFile(session, &platform::WritePrivateProfileString); }
    std::string file() const { return readFile(dir / "tolvek.dat"); }

    TempDir temp{"results"};
    // Initialised from temp, so it must stay declared after it.
    const fs::path dir = temp.path();
    TSessionState session{};
};

TEST_F(ResultsFile, isNotCreatedWhenNoQuestionWasAnswered)
{
    // The first question is still open, so there is nothing to write.
    session.QuestionNo = 1;
    save();
    EXPECT_FALSE(fs::exists(dir / "tolvek.dat"));
}

TEST_F(ResultsFile, holdsEveryAnsweredQuestionByteForByte)
{
    answer(1, "7 + 5", "12", "");
    answer(2, "9 x 3", "28", "x");
    // "-1" is what the shell logs for a question that timed out.
    answer(3, "12 ÷ 3", "-1", "x");
    save();
    // Windows-1252: the division sign is the one byte 0xF7.
    EXPECT_EQ(file(), "[RESULTS]\r\n"
                      "Question1=7 + 5\r\nAnswer1=12\r\nCheck1=\r\n"
                      "Question2=9 x 3\r\nAnswer2=28\r\nCheck2=x\r\n"
                      "Question3=12 \xF7 3\r\nAnswer3=-1\r\nCheck3=x\r\n");
}

TEST_F(ResultsFile, ofAHundredQuestionsHas301Lines)
{
    for (int n = 1; n <= 100; ++n)
        answer(n, std::to_string(n) + " + 0", std::to_string(n), "");
    save();
    const std::string content = file();
    // One section line and three keys for each question: 1 + 3 * 100 = 301.
    EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 301);
    EXPECT_NE(content.find("\r\nQuestion100=100 + 0\r\nAnswer100=100\r\nCheck100=\r\n"), std::string::npos);
    // "Check100=" and its line end are 9 + 2 = 11 bytes, so nothing follows the last key.
    EXPECT_EQ(content.size() - content.rfind("Check100=\r\n"), 11u);
}

TEST_F(ResultsFile, updatesAnOlderLongerFileInPlace)
{
    Text older = "[RESULTS]\r\n";
    for (int n = 1; n <= 50; ++n)
        older += "Question" + std::to_string(n) + "=old\r\nAnswer" + std::to_string(n) + "=0\r\nCheck" +
                 std::to_string(n) + "=x\r\n";
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before save() runs.
    std::ofstream(dir / "tolvek.dat", std::ios::binary) << older;
    // Only 30 of the 150 keys get new values; questions 11 to 50 must survive.
    for (int n = 1; n <= 10; ++n)
        answer(n, "new", "1", "");
    save();

    Text expected = "[RESULTS]\r\n";
    for (int n = 1; n <= 50; ++n) {
        const bool fresh = n <= 10;
        expected += "Question" + std::to_string(n) + (fresh ? "=new" : "=old") + "\r\nAnswer" + std::to_string(n) +
                    (fresh ? "=1" : "=0") + "\r\nCheck" + std::to_string(n) + (fresh ? "=" : "=x") + "\r\n";
    }
    EXPECT_EQ(file(), expected);
}

// A disk that fills while the keys go in: the box says how many questions the file keeps
// (all three keys of each), or, where not one is whole, only that it cannot be written.
TEST(ResultsFileWriter, saysHowManyQuestionsTheFileKeepsWhereAWriteFails)
{
    std::vector<ProfileEntry> entries;
    for (int n = 1; n <= 4; ++n) {
        for (const char* key : {"Question", "Answer", "Check"})
            entries.push_back({"RESULTS", key + std::to_string(n), "1"});
    }
    // failsAt counts from 0, so failsAt / 3 questions are whole: 2 / 3 = 0 gives the short
    // message, while 11 / 3 = 3 names question 3 although two keys of question 4 went in.
    const struct {
        std::size_t failsAt; // the key that cannot be written
        std::string message;
    } cases[] = {
        {0, "Unable to write to /x/tolvek.dat"},
        {2, "Unable to write to /x/tolvek.dat"},
        {3, "Unable to write to /x/tolvek.dat; the file keeps the answers up to question 1"},
        {11, "Unable to write to /x/tolvek.dat; the file keeps the answers up to question 3"},
    };
    for (const auto& c : cases) {
        std::size_t written = 0;
        const ProfileWrite failing = [&](std::string_view, std::string_view, std::string_view, const Text& path) {
            // Only successful keys are counted, so written is also the index of the key now being
            // tried.
            if (written == c.failsAt)
                throw GameError(TRANSLATABLE("Quorvel", "Unable to write to %1"), {path});
            ++written;
        };
        try {
            writeResultsEntries("/x/tolvek.dat", entries, failing);
            ADD_FAILURE() << "no error at key " << c.failsAt;
        } catch (const GameError& error) {
            EXPECT_EQ(error.message(), c.message) << "at key " << c.failsAt;
        }
        EXPECT_EQ(written, c.failsAt);
    }
}

} // namespace
