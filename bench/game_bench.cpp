// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the game's hot paths: drawing and checking a question, a whole 100-question game
// through the window's handlers (offscreen), saving 100 answers and building their report.
#include "app/QuorvelApplication.h"
#include "game/Question.h"
#include "game/Scoring.h"
#include "platform/ProfileFile.h"
#include "results/Report.h"
#include "results/ResultsFile.h"
#include "support/Fakes.h"
#include "ui/TForm1.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Times one question's whole round without the window: draw it, work out the result, turn that
// into text, read it back, grade and word it. The answer is made from expectedResult itself, so
// each pass takes the path of a right answer.
void DrawAndCheckQuestion(benchmark::State& state)
{
    RandomGenerator random;
    int ms = 0;
    for (auto _ : state) {
        // The reading given to drawQuestion changes with each pass, its milliseconds staying
        // within 0 to 999. The first pass draws at 10:00:00.000 and, as ms has then moved on,
        // grades 1; the remainder by 101 keeps grades within 0 to 100.
        const TimeOfDay now{10, 0, 0, ms++ % 1000};
        const Question q = drawQuestion(random, 15, 20, [&] { return now; });
        const Text answer = std::to_string(expectedResult(q));
        const bool right = TextToInteger(answer) == expectedResult(q);
        // Without a visible use of the results the compiler could drop the work being timed.
        benchmark::DoNotOptimize(right);
        benchmark::DoNotOptimize(GradeScale(ms % 101));
        benchmark::DoNotOptimize(questionText(q));
    }
}
BENCHMARK(DrawAndCheckQuestion);

// Builds the state just after a finished game, its totals in step with its logs. The folder is
// taken as it stands, so a caller with a real one ends it with a separator.
TSessionState answeredSession(const std::string& dir)
{
    TSessionState s{};
    s.ProgramDir = dir;
    s.ResultsDir = dir;
    s.PlayerName = "Ann Lee";
    // One past the last question, as after the hundredth answer.
    s.QuestionNo = 101;
    s.CorrectCount = 90;
    s.WrongCount = 10;
    s.Score = 90;
    s.Grade = "A-";
    s.ResultMessage = "You did very good, Ann Lee! Try again!";
    // The logs are filled from index 1, so entry 7 holds "7 ÷ 1" and the answer "7".
    for (int n = 1; n <= 100; ++n) {
        s.QuestionLog[n] = std::to_string(n) + " ÷ 1";
        s.AnswerLog[n] = std::to_string(n);
        // Multiples of 10 get the "x": 10, 20 and so on to 100, ten marks that match WrongCount.
        s.CheckLog[n] = n % 10 ? "" : "x";
    }
    return s;
}

void BuildReportOf100(benchmark::State& state)
{
    const TSessionState s = answeredSession("");
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildReport(s));
}
BENCHMARK(BuildReportOf100);

void SaveResultsOf100(benchmark::State& state)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "quorvel-bench-save";
    fs::create_directories(dir);
    const TSessionState s = answeredSession(dir.string() + "/");
    for (auto _ : state) {
        // Deleting the last pass's file is kept off the clock. On the first pass there may be
        // none, which fs::remove accepts.
        state.PauseTiming();
        fs::remove(dir / "tolvek.dat");
        state.ResumeTiming();
        saveResultsFile(s, &platform::WritePrivateProfileString);
    }
    fs::remove_all(dir);
}
BENCHMARK(SaveResultsOf100)->Unit(benchmark::kMillisecond);

// A whole game through the window: setup by clicks, then 100 answers typed and sent.
void WholeGameThroughTheWindow(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TSessionState session{};
        SteppedClock clock;
        RecordingMessageBoxes boxes;
        RecordingBeeper beeper;
        RecordingExit exit;
        RecordingPrinter printer;
        RecordingProfileWriter profile;
        // Declared last, the form is destroyed before the session and the recorders it was given.
        TForm1 form(session, {clock, boxes, beeper, exit, printer, profile.writer()});
        form.show();
        QTest::mouseClick(form.controls().Start, Qt::LeftButton);
        QTest::keyClicks(&form, QStringLiteral("ann\r"));
        QTest::mouseClick(form.controls().CheckBox1, Qt::LeftButton);
        QTest::mouseClick(form.controls().CheckBox3, Qt::LeftButton);
        QTest::mouseClick(form.controls().SubBtn, Qt::LeftButton);
        QTest::mouseClick(form.controls().RadioButton4, Qt::LeftButton);
        QTest::mouseClick(form.controls().NumBtn, Qt::LeftButton);
        QTest::mouseClick(form.controls().CheckBox8, Qt::LeftButton);
        state.ResumeTiming();

        QTest::mouseClick(form.controls().TimeBtn, Qt::LeftButton);
        // The form updates this same session, so the loop ends once the hundredth answer moves
        // QuestionNo to 101.
        while (session.QuestionNo <= 100) {
            const int right = expectedResult(questionIn(session));
            QTest::keyClicks(&form, QString::number(right) + QLatin1Char('\r'));
            QApplication::processEvents(); // every screen update is painted
        }
        benchmark::DoNotOptimize(session.Score);

        state.PauseTiming();
        // A run in which some answer was lost or misjudged is reported as an error instead of a
        // time.
        if (session.CorrectCount != 100)
            state.SkipWithError("the game did not count every answer");
        state.ResumeTiming();
    }
}
BENCHMARK(WholeGameThroughTheWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when the application object is made, so the default must be set before
    // that; a value already set wins.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QuorvelApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
