// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Writing.h"
#include "game/Scoring.h"
#include "platform/Characters.h"
#include "platform/ProfileFile.h"
#include "results/Report.h"
#include "support/FormFixture.h"
#include "support/InsertionsBothWays.h"
#include "support/TempDir.h"


#include <filesystem>
#include <fstream>
#include <cstring>
#include <sstream>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <csignal>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Typed input of every kind: nothing crashes, nothing is lost, the results file keeps its
// shape.
class HostileInput : public FormFixture {
public:
    // This window writes real files.
    ProfileWrite profileWriter() override { return &platform::WritePrivateProfileString; }

    const fs::path dir = programFolder.path();

    void useProgramDir(const std::string& programDir)
    {
        session.ProgramDir = programDir;
        session.ResultsDir = programDir;
    }
    fs::path resultsFile() const { return dir / "tolvek.dat"; }

    // Two answers, one right and one wrong, then Exit and OK.
    void playTwoAndLeave()
    {
        startQuiz({&FormControls::CheckBox1}, &FormControls::RadioButton2, &FormControls::CheckBox8);
        type(QString::number(expectedAnswer()) + "\r");
        type("99\r");
        press(Qt::Key_Escape);
        boxes.shown.clear();
        press(Qt::Key_Return);
        ASSERT_EQ(form->currentScreen(), Screen::Closing);
    }

    void expectResultsIn(const std::string& content, int answered)
    {
        for (int n = 1; n <= answered; ++n) {
            const std::string k = std::to_string(n);
            EXPECT_NE(content.find("\r\nQuestion" + k + "=" + session.QuestionLog[n] + "\r\nAnswer" + k + "=" +
                                   session.AnswerLog[n] + "\r\nCheck" + k + "=" + session.CheckLog[n] + "\r\n"),
                      std::string::npos)
                << n;
        }
    }

};

TEST_F(HostileInput, everyCharacterCodeOnTheNameScreenIsKeptAsTyped)
{
    goToNameScreen();
    std::string group;
    for (int code = 0; code < 256; ++code) {
        if (code == 8 || code == 13 || (code >= 'a' && code <= 'z') || code == ' ')
            continue; // Backspace and Enter act; letters and blanks are cased by rule
        group.push_back(static_cast<char>(code));
        typeByte(static_cast<unsigned char>(code));
        if (group.size() == 15 || code == 255) {
            EXPECT_EQ(session.PlayerName, fromWindows1252(group)) << "up to code " << code;
            EXPECT_EQ(form->controls().Label4->text(), QString::fromStdString(fromWindows1252(group)) + QStringLiteral("     "));
            for (std::size_t i = 0; i < group.size(); ++i)
                press(Qt::Key_Backspace);
            ASSERT_EQ(session.PlayerName, "");
            group.clear();
        }
    }

    // A name of high bytes is accepted, shown and printed as typed.
    const std::string bytes = "\xC9l\xE8ne \x80\xF7\xFF";
    for (const char c : bytes)
        typeByte(static_cast<unsigned char>(c));
    press(Qt::Key_Return);
    ASSERT_EQ(form->currentScreen(), Screen::Subjects);
    const Text name = "Élène €÷ÿ";
    EXPECT_EQ(session.PlayerName, name);
    setUpQuiz({&FormControls::CheckBox1}, &FormControls::RadioButton1, &FormControls::CheckBox5);
    type(QString::number(expectedAnswer()) + "\r");
    press(Qt::Key_Escape);
    EXPECT_EQ(form->controls().ResName->Caption(), "Great job, " + name + ". You did excellent!");
    EXPECT_EQ(form->controls().ResName->text(), QString::fromStdString(form->controls().ResName->Caption()));
    click(form->controls().PrtBtn);
    ASSERT_EQ(printer.pages.size(), 2u);
    EXPECT_EQ(printer.pages[1][0].text, "Quorvel Results for " + name + "!     Total Questions: 1");
}

// Names in any script are kept whole as a reader sees them: shown, said, printed, and taken
// back one whole character at a time with Backspace.
struct NameCase {
    const char* name;
    const char* typed;
    const char* kept;       // as the name screen keeps it
    const char* afterBack;  // after one Backspace
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.name;
}

class NamesOfEveryScript : public HostileInput, public ::testing::WithParamInterface<NameCase> {
public:};

TEST_P(NamesOfEveryScript, areShownSaidPrintedAndTakenBackWhole)
{
    const NameCase& c = GetParam();
    goToNameScreen();
    type(QString::fromUtf8(c.typed));
    EXPECT_EQ(session.PlayerName, c.kept);
    // Wherever it shows, a name that could turn the sentence around it (a right-to-left one)
    // is set apart from it, so that it reads the same on every screen and on paper.
    const Text shown = isolatedIn(c.kept, Writing{});
    EXPECT_EQ(controls().Label4->text(), QString::fromStdString(shown) + QStringLiteral("     "));
    press(Qt::Key_Backspace);
    EXPECT_EQ(session.PlayerName, c.afterBack);
    type(QString::fromUtf8(c.kept).mid(QString::fromUtf8(c.afterBack).size()));
    ASSERT_EQ(session.PlayerName, c.kept);
    press(Qt::Key_Return);
    ASSERT_EQ(form->currentScreen(), Screen::Subjects);

    setUpQuiz({&FormControls::CheckBox1}, &FormControls::RadioButton1, &FormControls::CheckBox5);
    type(QString::number(expectedAnswer()) + "\r");
    press(Qt::Key_Escape);
    const Text message = "Great job, " + shown + ". You did excellent!";
    EXPECT_EQ(controls().ResName->text(), QString::fromStdString(message));
    QApplication::processEvents();
    ASSERT_FALSE(notifications.heard.isEmpty());
    EXPECT_TRUE(notifications.heard.back().contains(QString::fromStdString(message)))
        << notifications.heard.back().toStdString();
    click(controls().PrtBtn);
    ASSERT_EQ(printer.pages.size(), 2u);
    EXPECT_EQ(printer.pages[1][0].text, "Quorvel Results for " + shown + "!     Total Questions: 1");
    EXPECT_EQ(printer.pages[1].back().text, message);
    // The results file holds only the question, the answer and the mark, as for any name.
    const Text question = session.QuestionLog[1];
    EXPECT_EQ(readFile(resultsFile()), "[RESULTS]\r\nQuestion1=" + question + "\r\nAnswer1=" + session.AnswerLog[1]
                                           + "\r\nCheck1=\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    HostileInput, NamesOfEveryScript,
    ::testing::Values(NameCase{"Polish", "łucja", "łucja", "łucj"},
                      NameCase{"Cyrillic", "анна", "анна", "анн"},
                      NameCase{"Chinese", "王小明", "王小明", "王小"},
                      NameCase{"CombiningAccent", "jose\u0301", "Jose\u0301", "Jos"},
                      NameCase{"EmojiWithModifier", "zo\u00eb \U0001F44D\U0001F3FD", "Zo\u00eb \U0001F44D\U0001F3FD", "Zo\u00eb "},
                      NameCase{"FamilyEmoji", "ann \U0001F469\u200D\U0001F467", "Ann \U0001F469\u200D\U0001F467", "Ann "},
                      NameCase{"Hebrew", "שלום", "שלום", "שלו"},
                      NameCase{"ArabicWithLatin", "ali علي", "Ali علي", "Ali عل"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostileInput, everyCharacterCodeInAnAnswerIsJudgedOrRefusedAndTheFileKeepsItsShape)
{
    useProgramDir(dir.string() + "/");
    startQuiz({&FormControls::CheckBox1}, &FormControls::RadioButton2, &FormControls::CheckBox8);
    int judged = 0;
    int refused = 0;
    for (int code = 0; code < 256; ++code) {
        if (code == 8 || code == 13 || code == 27)
            continue; // Backspace edits, Enter sends, Escape leaves
        const int before = session.QuestionNo;
        boxes.shown.clear();
        type("7");
        typeByte(static_cast<unsigned char>(code));
        const std::string sent = session.AnswerText;
        press(Qt::Key_Return);
        if (session.QuestionNo == before + 1) {
            ++judged;
            EXPECT_EQ(session.AnswerLog[before], sent);
            EXPECT_TRUE(boxes.shown.empty());
        } else {
            ++refused;
            ASSERT_EQ(boxes.shown.size(), 1u) << code;
            EXPECT_EQ(boxes.shown[0].text, "'" + sent + "' is not a valid integer value.") << code;
            EXPECT_EQ(session.AnswerText, sent); // kept, to be corrected
            press(Qt::Key_Backspace);
            press(Qt::Key_Backspace);
        }
    }
    EXPECT_EQ(judged, 10); // 70 to 79
    EXPECT_EQ(refused, 243);

    // The edges of what six characters can hold.
    for (const char* answer : {"999999", "-99999", "$FFFFF", "+00000", "1234567"})
        type(QString::fromLatin1(answer) + "\r");
    EXPECT_EQ(session.AnswerLog[11], "999999");
    EXPECT_EQ(session.AnswerLog[15], "123457");
    EXPECT_EQ(session.WrongCount + session.CorrectCount, 15);

    press(Qt::Key_Escape);
    press(Qt::Key_Return);
    const std::string content = readFile(resultsFile());
    std::istringstream lines(content);
    std::string line;
    int count = 0;
    // Each line is the section line or Question, Answer or Check with a number, "=" and a
    // value, ended by CR LF.
    const auto wellFormed = [](const std::string& text) {
        if (text == "[RESULTS]\r")
            return true;
        if (text.empty() || text.back() != '\r' || text.find('\r') != text.size() - 1)
            return false;
        for (const char* word : {"Question", "Answer", "Check"}) {
            const std::size_t length = std::strlen(word);
            if (text.compare(0, length, word) != 0)
                continue;
            const std::size_t equals = text.find('=');
            return equals != std::string::npos && equals > length &&
                   text.find_first_not_of("0123456789", length) == equals;
        }
        return false;
    };
    while (std::getline(lines, line)) {
        ++count;
        EXPECT_TRUE(wellFormed(line)) << line;
    }
    EXPECT_EQ(count, 1 + 3 * 15);
}

// An existing results file of any kind: updated, or refused with its message.
struct ExistingFile {
    const char* name;
    std::function<void(const fs::path& file)> prepare;
    bool updated;
    bool keepsItsBytes; // an update leaves every earlier byte where it was
};

void PrintTo(const ExistingFile& c, std::ostream* out)
{
    *out << c.name;
}

class ExistingResultsFile : public HostileInput, public ::testing::WithParamInterface<ExistingFile> {};

TEST_P(ExistingResultsFile, isUpdatedOrRefusedWithItsMessage)
{
    const ExistingFile& c = GetParam();
    useProgramDir(dir.string() + "/");
    c.prepare(resultsFile());
    const std::string before = fs::is_regular_file(resultsFile()) ? readFile(resultsFile()) : std::string();
    playTwoAndLeave();
    if (c.updated) {
        EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].text;
        const std::string after = readFile(resultsFile());
        expectResultsIn(after, 2);
        if (c.keepsItsBytes) {
            EXPECT_EQ(after.compare(0, before.size(), before), 0);
        }
    } else {
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "Unable to write to " + resultsFile().string() + ".");
        EXPECT_EQ(form->currentScreen(), Screen::Closing);
        if (fs::is_regular_file(resultsFile())) {
            EXPECT_EQ(readFile(resultsFile()), before);
        }
    }
}

const std::string kJunk("\x00\xff\x01[RESULTS\r\n\x7f=\x00\n\n;x\r", 19);

INSTANTIATE_TEST_SUITE_P(
    Kinds, ExistingResultsFile,
    ::testing::Values(
        ExistingFile{"binaryJunk", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << kJunk; }, true, true},
        ExistingFile{"noLineEnds",
                     [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "Question1=old"; }, true, false},
        ExistingFile{"aHugeFile",
                     [](const fs::path& p) {
                         std::ofstream out(p, std::ios::binary);
                         for (int i = 0; i < 40000; ++i)
                             out << "Line" << i << "=some text of an earlier run\r\n";
                     },
                     true, true},
        ExistingFile{"aDirectoryOfThatName", [](const fs::path& p) { fs::create_directory(p); }, false, false},
        ExistingFile{"aReadOnlyFile",
                     [](const fs::path& p) {
                         std::ofstream(p, std::ios::binary) << "[RESULTS]\r\n";
                         fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
                     },
                     ::geteuid() == 0, false}), // only the superuser may write it
    [](const auto& info) { return std::string(info.param.name); });

// A link planted where the results go after the game started (one found at start is
// removed) is not written through: the results would replace whatever it names.
TEST_F(HostileInput, aSymbolicLinkPlantedAfterStartIsNotWrittenThrough)
{
    useProgramDir(dir.string() + "/");
    std::ofstream(dir / "elsewhere.dat", std::ios::binary) << "[OTHER]\r\nA=1\r\n";
    fs::create_symlink(dir / "elsewhere.dat", resultsFile());
    playTwoAndLeave();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Unable to write to " + resultsFile().string() + ".");
    EXPECT_TRUE(fs::is_symlink(resultsFile()));
    EXPECT_EQ(readFile(dir / "elsewhere.dat"), "[OTHER]\r\nA=1\r\n");
    EXPECT_EQ(form->currentScreen(), Screen::Closing);
}

TEST_F(HostileInput, aFolderThatCannotBeWrittenShowsTheMessageAndTheGameEndsNormally)
{
    useProgramDir("/proc/"); // not writable, not even by the superuser
    playTwoAndLeave();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], (ShownBox{MessageKind::Error, "Quorvel 3.1",
                                        "Unable to write to /proc/tolvek.dat."}));
    press(Qt::Key_Return);
    EXPECT_EQ(exit.calls, 1);
}

// A small file system in a mount namespace of the test's own: the machine's mount table
// never sees it, and a crash leaves no mount behind. False where namespaces are not allowed.
bool mountSmallFileSystem(const fs::path& where)
{
    if (::unshare(CLONE_NEWNS) != 0)
        return false;
    // Nothing mounted from here on may travel back to the machine's namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    return ::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=16k") == 0;
}

// A full disk: a small file system of its own where the machine allows mounting one,
// otherwise a file-size limit that makes the writes fail the same way.
TEST_F(HostileInput, aFullDiskNeverLeavesATornFile)
{
    const fs::path small = dir / "small";
    fs::create_directory(small);
    const bool mounted = mountSmallFileSystem(small);
    struct Unmount {
        bool mounted;
        fs::path where;
        ~Unmount()
        {
            if (mounted)
                ::umount(where.c_str());
        }
    } unmount{mounted, small};
    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);

    // An earlier run's file, then a long run that does not fit in the room left (the file
    // itself would fit where a copy beside it does not, and then it is written: see the
    // profile file's tests).
    std::ofstream(small / "tolvek.dat", std::ios::binary) << "[RESULTS]\r\nQuestion1=old\r\n";
    if (mounted) {
        std::ofstream filler(small / "filler", std::ios::binary);
        filler << std::string(12 * 1024, 'x');
    }
    useProgramDir(small.string() + "/");
    startQuiz({&FormControls::CheckBox1}, &FormControls::RadioButton2, &FormControls::CheckBox8);
    while (session.QuestionNo <= 100)
        type("12\r"); // a hundred answers: more than the room left
    ASSERT_EQ(form->currentScreen(), Screen::Results);
    boxes.shown.clear();
    if (!mounted) {
        struct rlimit limit = saved;
        limit.rlim_cur = 600;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    press(Qt::Key_Return);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldSignal);

    // What is there is whole: every line complete, the keys written before the failure in
    // order; the box says how many questions the file keeps.
    const std::string content = readFile(small / "tolvek.dat");
    ASSERT_FALSE(content.empty());
    int kept = 0;
    for (std::size_t at = content.find("\nCheck"); at != std::string::npos; at = content.find("\nCheck", at + 1))
        ++kept;
    ASSERT_GT(kept, 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Unable to write to " + (small / "tolvek.dat").string() + "; the file keeps the answers up to question "
                                       + std::to_string(kept) + ".");
    EXPECT_EQ(form->currentScreen(), Screen::Closing);
    EXPECT_EQ(content.back(), '\n');
    EXPECT_EQ(content.rfind("[RESULTS]\r\nQuestion1=", 0), 0u);
    for (const auto& entry : fs::directory_iterator(small))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// Somebody sets the clock while a question waits (a daylight-saving change, a manual
// change): the question still times out after its own time limit, once, forward or back.
TEST_F(HostileInput, aClockSetForwardOrBackWhileAQuestionWaits)
{
    clock.set(10, 0, 0);
    startQuiz({&FormControls::CheckBox1}, &FormControls::RadioButton2, &FormControls::CheckBox7); // 15 s
    const auto secondsUntilTimeOut = [this]() {
        const int question = session.QuestionNo;
        for (int s = 1; s <= 100; ++s) {
            tickOneSecond();
            if (session.QuestionNo != question)
                return s;
        }
        return -1;
    };

    tickOneSecond();
    clock.set(11, 0, 1); // an hour forward, one second into question 1
    EXPECT_EQ(secondsUntilTimeOut(), 14);
    EXPECT_EQ(session.WrongCount, 1);

    tickOneSecond();
    tickOneSecond();
    clock.set(10, 0, 2); // an hour back, two seconds into question 2
    EXPECT_EQ(secondsUntilTimeOut(), 13);
    EXPECT_EQ(session.WrongCount, 2);
    EXPECT_EQ(session.QuestionNo, 3);

    // An answer in between still counts as usual.
    tickOneSecond();
    clock.set(9, 30, 0);
    tickOneSecond();
    type(QString::number(expectedAnswer()) + "\r");
    EXPECT_EQ(session.CorrectCount, 1);
    EXPECT_EQ(session.QuestionNo, 4);
}

// A long insertion ends as its characters typed one by one would, with the platform's own
// segmentation: whole graphemes of every script, and pieces that join the ones beside them.
TEST(LongInsertionWithThePlatformsCharacters, leavesTheEntryAsTypingEachCharacterWould)
{
    const std::vector<Text> plain = {"a", "b", "Z", " ", "7", "é", "ж", "Ω", "ש", "ب", "क", "ক", "あ", "ア", "你", "가", "Ａ", "-", "٣"};
    const std::vector<Text> others = {
        "e\u0301", "\u0301", "क्ष", "कि", "\u094D", "ক্", "\u09BE", "ก", "\u0E33", "\u0E40", "\u1100", "\u1161",
        "\u11A8", "\u3131", "😀", "\U0001F3FD", "\u200D", "👍🏽", "🇫", "🇷", "🇫🇷", "\u1000", "\u103C", "\u1039",
        "\u0600", "\u064E", "\u05B4", "\b", "নি", "بَ", "שִ", "n\u0303", "\u0E01\u0E33",
    };
    EXPECT_EQ(InsertionsBothWays(platform::characterStarts).firstDifference(plain, others, 20270105), "");
}

} // namespace
