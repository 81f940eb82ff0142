// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts built from pieces are translated as whole formats, so a language can reorder the
// pieces; without a translation every text is the English one.

#include "core/Translate.h"
#include "game/Totals.h"
#include "results/GradeMessages.h"
#include "results/Report.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(FillIn, putsEachPieceAtItsMarkerInOnePass)
{
    const struct {
        const char* format;
        std::initializer_list<std::string_view> pieces;
        const char* filled;
    } cases[] = {
        {"Score: %1%", {"75"}, "Score: 75%"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"Hello, %1!", {"%2 100%"}, "Hello, %2 100%!"}, // a piece is not filled in again
        {"%3 has no piece", {"a"}, "%3 has no piece"},
        {"100% and %", {}, "100% and %"},
        {"%1%1", {"x"}, "xx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fillIn(c.format, c.pieces), c.filled) << c.format;
}

// A pretend translation that puts the name first, as some languages would, and tells the
// quiz screen's grade from the results screen's by their roles.
Text nameFirst(const Translatable& text)
{
    static const std::map<std::pair<std::string_view, std::string_view>, Text> table = {
        {{"Try again, %1. I know you can do better!", ""}, "%1, versuch es noch einmal!"},
        {{"Quorvel Results for %1!     Total Questions: %2", ""}, "%2 Fragen: %1"},
        {{"Grade: %1", "quiz screen"}, "Note %1"},
        {{"Correct: %1", "results screen"}, "Richtig %1"},
    };
    const auto found = table.find({text.english, text.role ? text.role : ""});
    return found == table.end() ? Text(text.english) : found->second;
}

TSessionState withTotals(int correct, int wrong, int score, const Text& grade)
{
    TSessionState session{};
    session.CorrectCount = correct;
    session.WrongCount = wrong;
    session.Score = score;
    session.Grade = grade;
    return session;
}

TEST(Translation, reordersThePiecesOfAFormat)
{
    EXPECT_EQ(gradeMessage("F ", "Ann", nameFirst), "Ann, versuch es noch einmal!");
    const TSessionState totals = withTotals(1, 2, 33, "B+");
    EXPECT_EQ(totalsCaptions(totals, totalsFormats(TotalsWording::Running), nameFirst).grade, "Note B+");
    EXPECT_EQ(totalsCaptions(totals, totalsFormats(TotalsWording::Running), nameFirst).correct, "Correct: 1");
    EXPECT_EQ(totalsCaptions(totals, totalsFormats(TotalsWording::Final), nameFirst).correct, "Richtig 1");

    TSessionState session{};
    session.PlayerName = "Ann";
    session.QuestionNo = 4;
    EXPECT_EQ(BuildReport(session, nameFirst).front().Text, "3 Fragen: Ann");
}

TEST(Translation, withoutOneEveryTextIsTheEnglishOne)
{
    EXPECT_EQ(gradeMessage("A+", "Ann"), "Great job, Ann. You did excellent!");
    const TSessionState totals = withTotals(1, 2, 75, "C ");
    EXPECT_EQ(totalsCaptions(totals, totalsFormats(TotalsWording::Running)).score, "Score: 75%");
    EXPECT_EQ(totalsCaptions(totals, totalsFormats(TotalsWording::Final)).score, "Score  : 75%");
    EXPECT_EQ(totalsCaptions(totals, totalsFormats(TotalsWording::Final)).wrong, "Wrong : 2");
    // A name that looks like a marker is kept as typed.
    EXPECT_EQ(gradeMessage("F ", "%1 %2"), "Try again, %1 %2. I know you can do better!");
}

} // namespace
