// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ProfileFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Exercises the profile writer at two levels: first the pure text update, which turns old content
// plus a section, key and value into new content, then the write to a real file. The disk tests
// share a fixture with a temporary folder and a file path in it, and judge a write by the bytes it
// leaves after success, refusal or a kill. Where folder permissions matter for an update in place,
// the write goes through a helper that gives up root's rights, so the files must be prepared
// before the folder is closed to new ones.
TEST(ProfileText, updatesOneKeyAndKeepsEveryOtherLineByteForByte)
{
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    };
    // Only the value changes when a key is found: for key "a", the line "  A  =1" becomes "  A
    // =2", so the match ignores case and blanks while the file's own spelling stays. A last line
    // without its end gets one before a new section follows, or the two would run together. The
    // binary case passes its lengths, 7 and 23, because a string built from a plain literal would
    // stop at the leading NUL.
    const Case cases[] = {
        {"new file", "", "RESULTS", "Question1", "7 + 5", "[RESULTS]\r\nQuestion1=7 + 5\r\n"},
        {"new section after other text", "; notes\r\n[OTHER]\r\na=1\r\n", "RESULTS", "Check1", "",
         "; notes\r\n[OTHER]\r\na=1\r\n[RESULTS]\r\nCheck1=\r\n"},
        {"new section after a last line without its end", "[OTHER]\r\na=1", "RESULTS", "k", "v",
         "[OTHER]\r\na=1\r\n[RESULTS]\r\nk=v\r\n"},
        {"key replaced in place, its case kept", "[RESULTS]\r\nquestion1=old\r\nAnswer1=3\r\n", "results",
         "QUESTION1", "new", "[RESULTS]\r\nquestion1=new\r\nAnswer1=3\r\n"},
        {"new key at the end of its section, before blank lines and the next section",
         "[RESULTS]\r\nA=1\r\n\r\n[NEXT]\r\nB=2\r\n", "RESULTS", "C", "3",
         "[RESULTS]\r\nA=1\r\nC=3\r\n\r\n[NEXT]\r\nB=2\r\n"},
        {"comments, blank and malformed lines kept", "[RESULTS]\r\n; Check1=comment\r\n\r\ngarbage line\r\n",
         "RESULTS", "Check1", "x", "[RESULTS]\r\n; Check1=comment\r\n\r\ngarbage line\r\nCheck1=x\r\n"},
        {"LF file kept as LF where untouched", "[RESULTS]\nA=1\nB=2\n", "RESULTS", "A", "9",
         "[RESULTS]\nA=9\nB=2\n"},
        {"key in another section is not touched", "[OTHER]\r\nA=1\r\n[RESULTS]\r\n", "RESULTS", "A", "2",
         "[OTHER]\r\nA=1\r\n[RESULTS]\r\nA=2\r\n"},
        {"blanks around the key and the section name", "[ RESULTS ]\r\n  A  =1\r\n", "RESULTS", "a", "2",
         "[ RESULTS ]\r\n  A  =2\r\n"},
        {"Windows-1252 bytes pass through", "[RESULTS]\r\n", "RESULTS", "Question1", "12 \xF7 3",
         "[RESULTS]\r\nQuestion1=12 \xF7 3\r\n"},
        {"binary junk kept", std::string("\x00\x01\xff[x\r\n", 7), "RESULTS", "A", "1",
         std::string("\x00\x01\xff[x\r\n[RESULTS]\r\nA=1\r\n", 23)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::updateProfileText(c.before, c.section, c.key, c.value), c.after) << c.name;
}

class ProfileFile : public ::testing::Test {
public:
    std::string read() const { return readFile(path); }

    // Members are initialised in the order they are declared, so the folder must come before the
    // two paths derived from it.
    TempDir temp{"profile"};
    const fs::path dir = temp.path();
    const std::string path = (dir / "tolvek.dat").string();
};

TEST_F(ProfileFile, isCreatedAndUpdatedOnDisk)
{
    platform::WritePrivateProfileString("RESULTS", "Question1", "7 + 5", path);
    platform::WritePrivateProfileString("RESULTS", "Answer1", "12", path);
    // Differs from the first key only in case, so it must replace that line, not add a third one.
    platform::WritePrivateProfileString("RESULTS", "question1", "9 x 3", path);
    EXPECT_EQ(read(), "[RESULTS]\r\nQuestion1=9 x 3\r\nAnswer1=12\r\n");
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(ProfileFile, thatCannotBeWrittenRaisesItsText)
{
    // Root writes into a read-only folder anyway; a read-only file system stops everyone.
    std::string target = "/sys/tolvek.dat";
    if (::geteuid() != 0) {
        // The file does not exist yet, so taking write permission from the folder is enough to
        // make its creation fail.
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        target = path;
    }
    try {
        platform::WritePrivateProfileString("RESULTS", "Question1", "1 + 1", target);
        ADD_FAILURE() << "wrote " << target;
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + target);
    }
}

// Runs the write as an ordinary user, for whom a folder's permissions hold: in this process
// when it is one, otherwise in a child that gives up the superuser's rights first. True when
// the write returned without an error.
bool writeAsOrdinaryUser(const std::string& key, const std::string& value, const std::string& path)
{
    // An exception cannot cross from the child to the parent, so the outcome is reduced to a bool
    // that fits an exit status.
    const auto write = [&] {
        try {
            platform::WritePrivateProfileString("RESULTS", key, value, path);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    };
    if (::geteuid() != 0)
        return write();
    const pid_t child = ::fork();
    // The child leaves through _exit, so it neither returns into the test run nor flushes output
    // buffers copied from the parent. Its status is 0 for written, 1 for refused and 2 for rights
    // that could not be dropped.
    if (child == 0) {
        const gid_t nogroup = 65534;
        const uid_t nobody = 65534;
        // The user id goes last: once it is no longer root's, the process may not change its
        // groups.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0)
            ::_exit(2);
        ::_exit(write() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Kept apart from a refused write, so that callers can skip the test instead of reporting a
    // wrong result.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
        throw std::runtime_error("cannot drop the superuser's rights");
    // A child ended by a signal has no exit status and counts as a failed write.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(ProfileFile, aWritableFileInAFolderThatTakesNoNewFileIsUpdatedInPlace)
{
    // A shared folder: the file may be written by everyone, the folder takes no new file.
    std::ofstream(path, std::ios::binary) << "[RESULTS]\r\nQuestion1=an earlier run, longer than this one\r\n";
    // Everything but the execute bits is mode 0666, which lets the unprivileged child write a file
    // that root created.
    fs::permissions(path, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
    // The second name shares the inode. Replacing the file by a rename would leave this name with
    // the old content, which the checks below would notice.
    fs::create_hard_link(path, dir / "teacher.dat");
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec
                             | fs::perms::others_read | fs::perms::others_exec);

    bool wrote = false;
    try {
        wrote = writeAsOrdinaryUser("Question1", "7 + 5", path) && writeAsOrdinaryUser("Answer1", "12", path);
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << error.what();
    }
    EXPECT_TRUE(wrote);
    // The first write shrinks the file from 59 bytes to 28, so a tail of the old text would show
    // here if the file were not cut to its new length.
    EXPECT_EQ(read(), "[RESULTS]\r\nQuestion1=7 + 5\r\nAnswer1=12\r\n");
    // The same file: same inode, same owner, and the other link sees the new content.
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(readFile(dir / "teacher.dat"), read());
    // The two names of the one file, and no temporary beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(ProfileFile, aReadOnlyFileInAFolderThatTakesNoNewFileStillRaisesItsText)
{
    std::ofstream(path, std::ios::binary) << "[RESULTS]\r\n";
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec
                             | fs::perms::others_read | fs::perms::others_exec);
    // Starts as true so that only a refusal reported by the helper can satisfy the check below.
    bool wrote = true;
    try {
        wrote = writeAsOrdinaryUser("Question1", "7 + 5", path);
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << error.what();
    }
    EXPECT_FALSE(wrote);
    EXPECT_EQ(read(), "[RESULTS]\r\n");
}

TEST_F(ProfileFile, aDirectoryOfThatNameRaisesItsText)
{
    fs::create_directory(path);
    EXPECT_THROW(platform::WritePrivateProfileString("RESULTS", "A", "1", path), std::runtime_error);
    // The name must not have been cleared to make room for a file.
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(ProfileFile, killedDuringALongRunOfUpdatesIsNeverTorn)
{
    // A helper process updates the file key after key; it is killed mid-run several times,
    // at different points, and the file must each time be a whole, well-formed version.
    const QString helper = QCoreApplication::applicationDirPath() + QStringLiteral("/profile_update_loop");
    // The path stays the same from round to round, so later rounds start on the file that the
    // previous kill left.
    for (int round = 0; round < 4; ++round) {
        QProcess writer;
        writer.start(helper, {QString::fromStdString(path), QString::number(round)});
        ASSERT_TRUE(writer.waitForStarted());
        // Wait (on the file, not the clock) until the run is well under way.
        const std::size_t wanted = 200 + 400 * static_cast<std::size_t>(round);
        // The size wanted is 200, 600, 1000 and then 1400 bytes. The loop also stops when the
        // helper ends by itself, so a helper that fails early is caught by the size check below
        // instead of hanging the test. The wait for output serves as a pause of at most 5 ms.
        while (read().size() < wanted && writer.state() == QProcess::Running)
            writer.waitForReadyRead(5);
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        // The helper must be gone before the file is read, or a last update could still change it.
        writer.waitForFinished();

        const std::string content = read();
        ASSERT_GE(content.size(), wanted);
        std::istringstream lines(content);
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line, "[RESULTS]\r");
        int n = 0;
        while (std::getline(lines, line)) {
            // Keys must run Key1, Key2 and so on without a gap, so a lost or repeated line shows
            // as a wrong number at its place.
            ++n;
            ASSERT_EQ(line.back(), '\r') << "line " << n;
            ASSERT_EQ(line.rfind("Key" + std::to_string(n) + "=Value", 0), 0u) << line;
        }
        // getline also accepts a last line without its LF, so a file cut just before that byte
        // would pass the loop above.
        EXPECT_EQ(content.back(), '\n');
        // A temporary of the killed update may stay beside the file; the file itself is whole.
        for (const auto& entry : fs::directory_iterator(dir)) {
            // Leftovers are cleared so that they do not pile up over the rounds.
            if (entry.path() != path)
                fs::remove(entry.path());
        }
    }
}

} // namespace
