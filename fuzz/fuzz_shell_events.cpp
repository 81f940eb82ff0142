// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game shell fed any events in any order: a click on any control, shown on the screen or
// not, any key with any text, any modifiers and any focus, composed text, the alarm with the
// clock moved on, a box closed. Nothing crashes; every change of screen is one of the game's
// ways; no box tells of a call the game refused; the session's counts always add up to the
// questions answered; the logs never hold more than the questions asked; every results file
// has three keys a question, each value a line of its own.
#include "core/Clock.h"
#include "shell/GameShell.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

class FuzzClock final : public Clock {
public:
    ClockReading localTime() const override { return reading(); }
    ClockReading utcTime() const override { return reading(); }
    long long monotonicMs() const override { return seconds * 1000LL; }
    ClockReading reading() const
    {
        const int second = seconds % kSecondsPerDay;
        return {2026, 12, 16, timeOfDayAt(second)};
    }
    int seconds = 36000;
};

void check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TSessionState session{};
    FuzzClock clock;
    EffectList effects;
    GameShell shell{session, clock, codePointStarts, keepEnglish, effects};
    Screen screen = shell.currentScreen();
    for (std::size_t i = 0; i + 2 < size; i += 3) {
        const auto control = static_cast<ControlId>(data[i + 1] % kControlCount);
        const std::uint8_t detail = data[i + 2];
        switch (data[i] % 8) {
        case 0:
            shell.handle(event::Click{control});
            break;
        case 1: {
            event::Key key{event::Key::Kind::Character, std::string(1, static_cast<char>('a' + detail % 26)), true,
                           (detail & 0x40) ? std::optional(control) : std::nullopt};
            key.ctrl = (detail & 1) != 0;
            key.platformShortcut = (detail & 2) != 0;
            shell.handle(key);
            break;
        }
        case 2:
            shell.handle(event::Key{static_cast<event::Key::Kind>(detail % 5), std::string(1, static_cast<char>(detail)),
                                    (detail & 0x80) != 0, (detail & 0x40) ? std::optional(control) : std::nullopt});
            break;
        case 3:
            shell.handle(event::Composed{std::string(reinterpret_cast<const char*>(data + i + 1), 2)});
            break;
        case 4:
            shell.handle(event::Edited{control, std::string(1, static_cast<char>('0' + detail % 12))});
            break;
        case 5:
            clock.seconds += detail % 64;
            shell.handle(event::AlarmRang{});
            break;
        case 6:
            shell.handle(event::BoxClosed{});
            break;
        default:
            shell.handle(event::Key{event::Key::Kind::Character, std::to_string(detail % 10)});
            break;
        }
        check(isTransition(screen, shell.currentScreen()));
        screen = shell.currentScreen();
        const int asked = session.QuestionNo > 0 ? session.QuestionNo - 1 : 0;
        check(asked <= kQuestionCount);
        check(session.CorrectCount + session.WrongCount == asked);
        for (int n = asked + 1; n <= kQuestionCount; ++n)
            check(session.QuestionLog[n].empty() && session.AnswerLog[n].empty());
        for (const Effect& effect : effects.take()) {
            if (const auto* box = std::get_if<effect::Box>(&effect))
                check(box->text.find("not allowed") == std::string::npos);
            if (const auto* file = std::get_if<effect::WriteResults>(&effect)) {
                check(file->entries.size() == static_cast<std::size_t>(3 * asked));
                for (const ProfileEntry& entry : file->entries)
                    check(entry.value.find_first_of("\r\n") == std::string::npos);
            }
        }
    }
    return 0;
}
