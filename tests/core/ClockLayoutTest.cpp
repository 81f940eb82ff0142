// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ClockLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A locale's format taken apart, in a short hand: "{h}" an hour, "{m}" minutes, "{s}"
// seconds, "{a}" the day period, "{z}" something dropped (a time zone); any other text a
// literal, with a letter in it when it holds one of the letters or brackets of "Lx()[]".
std::vector<ClockPiece> parts(const std::string& shorthand)
{
    std::vector<ClockPiece> pieces;
    for (std::size_t i = 0; i < shorthand.size();) {
        if (shorthand[i] == '{') {
            const char letter = shorthand[i + 1];
            const ClockField field = letter == 'h'   ? ClockField::Hour
                                     : letter == 'm' ? ClockField::Minute
                                     : letter == 's' ? ClockField::Second
                                     : letter == 'a' ? ClockField::DayPeriod
                                                     : ClockField::Dropped;
            pieces.push_back({field, std::string(1, letter)});
            i += 3;
            continue;
        }
        const std::size_t end = shorthand.find('{', i);
        const std::string text = shorthand.substr(i, end - i);
        pieces.push_back({ClockField::Literal, text, text.find_first_of("Lx()[]") != std::string::npos});
        i = end == std::string::npos ? shorthand.size() : end;
    }
    return pieces;
}

TEST(ClockLayout, keepsTheTimeOfDayAloneInTheLocalesOrderWithItsSeparators)
{
    const struct {
        const char* longFormat;
        const char* shortFormat;
        const char* clock;
    } cases[] = {
        {"{h}:{m}:{s}\u202f{a} {z}", "{h}:{m}\u202f{a}", "h:m:s a"},    // a narrow blank before the day period
        {"{h}:{m}:{s} {z}", "{h}:{m}", "h:m:s"},                         // the time zone and its blank
        {"{z} {h}:{m}:{s}", "{h}:{m}", "h:m:s"},                         // text before the first field
        {"{a}{h}:{m}:{s}", "{a}{h}:{m}", "ah:m:s"},                      // no blank after the day period
        {"{a} {h}Lx {m}Lx {s}Lx {z}", "{a} {h}:{m}", "a h:m:s"},         // words between the fields
        {"{h}Lx{m}Lx{s}Lx", "{h}.{m}", "h.m.s"},                         // the short format's separator
        {"{h}Lx{m}Lx{s}", "{h}Lx{m}", "h:m:s"},                          // ... unless it shows letters too
        {"{h} {m} {s}", "{h}{m}", "h:m:s"},                              // blanks alone, and none in short
        {"{h}:{m}:{s}.{z} {a}", "{h}:{m} {a}", "h:m:s a"},               // milliseconds between two fields
        {"{h} : {m} : {s}", "{h}:{m}", "h : m : s"},                     // a separator keeps its blanks
        {"({h}:{m}:{s})", "{h}:{m}", "h:m:s"},                           // brackets around the whole
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.longFormat);
        EXPECT_EQ(joinedText(clockLayout(parts(each.longFormat), parts(each.shortFormat))), each.clock);
    }
}

TEST(ClockLayout, givesEachFieldAsItCameAndEveryLiteralWithoutLetters)
{
    const std::vector<ClockPiece> layout = clockLayout(parts("{h}Lx{m}Lx{s}Lx {z}"), parts("{h}Lx{m}"));
    const std::vector<ClockPiece> expected = {
        {ClockField::Hour, "h"}, {ClockField::Literal, ":"}, {ClockField::Minute, "m"},
        {ClockField::Literal, ":"}, {ClockField::Second, "s"},
    };
    EXPECT_EQ(layout, expected);
}

TEST(ClockLayout, givesMinutesAndSecondsTwoDigitsWhereTheyComeAsValues)
{
    const std::vector<ClockPiece> korean = {
        {ClockField::DayPeriod, "오전"}, {ClockField::Literal, " "}, {ClockField::Hour, "9"},
        {ClockField::Literal, "시 ", true}, {ClockField::Minute, "5"}, {ClockField::Literal, "분 ", true},
        {ClockField::Second, "7"}, {ClockField::Literal, "초 ", true}, {ClockField::Dropped, "UTC"},
    };
    const std::vector<ClockPiece> koreanShort = {
        {ClockField::DayPeriod, "오전"}, {ClockField::Literal, " "}, {ClockField::Hour, "9"},
        {ClockField::Literal, ":"}, {ClockField::Minute, "05"},
    };
    EXPECT_EQ(joinedText(clockLayout(korean, koreanShort)), "오전 9:05:07");
    // The hour keeps the locale's own form; pattern letters stay letters.
    EXPECT_EQ(joinedText(clockLayout(parts("{h}:{m}:{s}"), parts("{h}:{m}"))), "h:m:s");
}

TEST(ClockLayout, aFormatWithoutFieldsGivesNothing)
{
    EXPECT_TRUE(clockLayout(parts("Lx {z}"), parts("{h}:{m}")).empty());
    EXPECT_TRUE(clockLayout({}, {}).empty());
}

// The page gives the day period as the value it shows, which the clock writes in capitals
// as the desktop's pattern "AP" does; the desktop's pattern letters stay as they are.
TEST(ClockLayout, aDayPeriodGivenAsItsValueIsWrittenInCapitals)
{
    const std::vector<ClockPiece> page = {{ClockField::Hour, "9", false, true}, {ClockField::Literal, ":"},
                                          {ClockField::Minute, "05", false, true}, {ClockField::Literal, " "},
                                          {ClockField::DayPeriod, "p.m.", true, true}};
    EXPECT_EQ(joinedText(clockLayout(page, {})), "9:05 P.M.");
    const auto greek = [](const Text& text) { return text == "\xCF\x80.\xCE\xBC." ? Text("\xCE\xA0.\xCE\x9C.") : text; };
    std::vector<ClockPiece> inGreek = page;
    inGreek.back().text = "\xCF\x80.\xCE\xBC.";
    EXPECT_EQ(joinedText(clockLayout(inGreek, {}, greek)), "9:05 \xCE\xA0.\xCE\x9C.") << "the locale's capitals";
    std::vector<ClockPiece> desktop = page;
    desktop.back() = {ClockField::DayPeriod, "ap"};
    EXPECT_EQ(joinedText(clockLayout(desktop, {})), "9:05 ap") << "Qt's pattern letters";
}

} // namespace
