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

#include <functional>

#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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
    // Root writes into a read-only folder anyway; a folder that is a file stops everyone.
    std::ofstream(dir / "a file", std::ios::binary) << "not a folder";
    std::string target = (dir / "a file" / "tolvek.dat").string();
    if (::geteuid() != 0) {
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

// Only a regular file is written. A FIFO would hold the game until somebody read it, and a
// link planted where the results go would have them replace whatever it names: each is
// refused at once, and left as it was.
TEST_F(ProfileFile, anythingButARegularFileAtThePathIsRefusedAtOnceAndLeftAsItWas)
{
    const fs::path elsewhere = dir / "elsewhere.dat";
    struct Case {
        const char* name;
        std::function<void()> make;
        std::function<bool()> leftAsItWas;
    };
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); },
         [&] { return fs::is_fifo(path); }},
        {"a socket",
         [&] {
             const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             ASSERT_LT(path.size(), sizeof address.sun_path);
             std::copy(path.begin(), path.end(), address.sun_path);
             ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             ::close(listening);
         },
         [&] { return fs::is_socket(path); }},
        {"a folder", [&] { fs::create_directory(path); }, [&] { return fs::is_directory(path); }},
        {"a link to another file",
         [&] {
             std::ofstream(elsewhere, std::ios::binary) << "[OTHER]\r\nA=1\r\n";
             fs::create_symlink(elsewhere, path);
         },
         [&] { return fs::is_symlink(path) && readFile(elsewhere) == "[OTHER]\r\nA=1\r\n"; }},
        {"a link to nothing", [&] { fs::create_symlink(elsewhere, path); },
         [&] { return fs::is_symlink(path) && !fs::exists(elsewhere); }},
        {"a link to a device", [&] { fs::create_symlink("/dev/null", path); },
         [&] { return fs::is_symlink(path) && fs::is_character_file("/dev/null"); }},
    };
    for (const Case& c : cases) {
        fs::remove_all(path);
        fs::remove(elsewhere);
        c.make();
        EXPECT_THROW(platform::WritePrivateProfileString("RESULTS", "Question1", "1 + 1", path), std::runtime_error)
            << c.name;
        EXPECT_TRUE(c.leftAsItWas()) << c.name;
        fs::remove_all(path);
    }
}

// A temporary that a killed update left behind is removed by the next update; one of an
// update still running is not.
TEST_F(ProfileFile, anUpdateRemovesTheTemporariesOfAProcessThatIsGone)
{
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const fs::path left = path + ".tmp" + std::to_string(gone) + ".3";
    const fs::path running = path + ".tmp" + std::to_string(::getppid()) + ".1";
    const fs::path other = dir / "tolvek.dat.tmpnotes";
    for (const fs::path& each : {left, running, other})
        std::ofstream(each, std::ios::binary) << "[RESULTS]\r\n";
    platform::WritePrivateProfileString("RESULTS", "Question1", "1 + 1", path);
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_EQ(read(), "[RESULTS]\r\nQuestion1=1 + 1\r\n");
}

// In a child of its own, with a small file system in a mount namespace of its own (the
// machine's mount table never sees it): `run` returns the child's exit code, 77 where the
// machine allows no such namespace.
int inSmallFileSystem(const fs::path& where, const std::function<int()>& run)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=16k") != 0)
            ::_exit(77);
        ::_exit(run());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// Every line of a results file whole, the keys in their order with nothing changed.
bool wholeResults(const std::string& content, int& questions)
{
    std::istringstream lines(content);
    std::string line;
    if (!std::getline(lines, line) || line != "[RESULTS]\r")
        return false;
    questions = 0;
    int keys = 0;
    while (std::getline(lines, line)) {
        const int n = keys / 3 + 1;
        const char* names[] = {"Question", "Answer", "Check"};
        const char* values[] = {"12 + 7", "19", ""};
        if (line != names[keys % 3] + std::to_string(n) + "=" + values[keys % 3] + "\r")
            return false;
        ++keys;
        questions = keys / 3;
    }
    return content.back() == '\n';
}

// A disk that fills: where the file itself has room, it is written whole though a second
// copy would not fit beside it; where it has none, it stays as it was, every line whole.
// Written in place (a folder that takes no new file) just the same.
TEST_F(ProfileFile, aFullDiskLeavesTheFileWholeAndWritesItWhereItFits)
{
    const fs::path small = dir / "small";
    fs::create_directory(small);
    const std::string target = (small / "tolvek.dat").string();
    for (const bool folderTakesNoNewFile : {false, true}) {
        const int code = inSmallFileSystem(small, [&] {
            // Three pages free: room for the file of three pages, not for a copy beside it
            // once it is past two.
            std::ofstream(small / "filler", std::ios::binary) << std::string(4 * 1024, 'x');
            std::ofstream(target, std::ios::binary) << "[RESULTS]\r\n";
            if (folderTakesNoNewFile) {
                ::chmod(target.c_str(), 0666);
                ::chmod(small.c_str(), 0555);
                if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
                    return 77;
            }
            int failures = 0;
            for (int n = 1; n <= 320; ++n) {
                for (const auto& [key, value] : {std::pair{"Question", "12 + 7"}, {"Answer", "19"}, {"Check", ""}}) {
                    try {
                        platform::WritePrivateProfileString("RESULTS", key + std::to_string(n), value, target);
                    } catch (const std::runtime_error&) {
                        ++failures;
                    }
                    int questions = 0;
                    if (!wholeResults(readFile(target), questions)) {
                        std::fprintf(stderr, "torn after %s%d:\n%s\n", key, n, readFile(target).c_str());
                        return 1;
                    }
                }
            }
            const std::size_t size = fs::file_size(target);
            for (const auto& entry : fs::directory_iterator(small)) {
                if (entry.path().filename().string().find(".tmp") != std::string::npos)
                    return 3;
            }
            // The disk filled, and the file grew past what two copies leave room for (a
            // little over four pages).
            if (!(failures > 0 && size > 8192))
                std::fprintf(stderr, "%d failures, %zu bytes\n", failures, size);
            return failures > 0 && size > 8192 ? 0 : 2;
        });
        if (code == 77)
            GTEST_SKIP() << "no mount namespace of the test's own here";
        EXPECT_EQ(code, 0) << (folderTakesNoNewFile ? "in place" : "beside it") << ": 1 torn, 2 not written where it fit, 3 a temporary left";
    }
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
