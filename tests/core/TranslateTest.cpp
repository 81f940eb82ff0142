// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts built from pieces are translated as whole formats, so a language can reorder the
// pieces; without a translation every text is the English one.

#include "core/Translate.h"
#include "game/Scoring.h"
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

// A pretend translation that puts the name first, as some languages would.
Text nameFirst(std::string_view english)
{
    static const std::map<std::string_view, Text> table = {
        {"Try again, %1. I know you can do better!", "%1, versuch es noch einmal!"},
        {"Quorvel Results for %1!     Total Questions: %2", "%2 Fragen: %1"},
        {"Grade: %1", "Note %1"},
    };
    const auto found = table.find(english);
    return found == table.end() ? Text(english) : found->second;
}

TEST(Translation, reordersThePiecesOfAFormat)
{
    EXPECT_EQ(gradeMessage("F ", "Ann", nameFirst), "Ann, versuch es noch einmal!");
    EXPECT_EQ(gradeCaption("B+", nameFirst), "Note B+");

    TSessionState session{};
    session.PlayerName = "Ann";
    session.QuestionNo = 4;
    EXPECT_EQ(BuildReport(session, nameFirst).front().Text, "3 Fragen: Ann");
}

TEST(Translation, withoutOneEveryTextIsTheEnglishOne)
{
    EXPECT_EQ(gradeMessage("A+", "Ann"), "Great job, Ann. You did excellent!");
    EXPECT_EQ(scoreCaption(75), "Score: 75%");
    EXPECT_EQ(scoreAnswersCaption(75), "Score  : 75%");
    EXPECT_EQ(wrongAnswersCaption(2), "Wrong : 2");
    // A name that looks like a marker is kept as typed.
    EXPECT_EQ(gradeMessage("F ", "%1 %2"), "Try again, %1 %2. I know you can do better!");
}

} // namespace
