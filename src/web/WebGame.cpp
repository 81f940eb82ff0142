// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game for the page: one shell over one session, driven from JavaScript through the C
// functions below. Each event function returns the effects it caused as JSON (PageJson.h);
// the text stays valid until the next call. The page sets the clock before every call.

#include "core/ClockLayout.h"
#include "core/DeadlineWatch.h"
#include "PageJson.h"
#include "core/Utf8.h"
#include "shell/GameShell.h"

#include <emscripten/emscripten.h>

#include <vector>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace {

// The browser's clock, as the page last read it.
class PageClock final : public Clock {
public:
    ClockReading local;
    ClockReading utc;
    long long monotonic = 0;

    ClockReading localTime() const override { return local; }
    ClockReading utcTime() const override { return utc; }
    long long monotonicMs() const override { return monotonic; }
};

// A time format's parts as the page writes them: each part a letter for its kind (h, m, s,
// a for the day period, l a literal, z anything else), 1 where it shows a letter or a
// bracket and 0 where not, and its text; the parts separated by U+001E.
std::vector<ClockPiece> clockPiecesOf(std::string_view written)
{
    std::vector<ClockPiece> pieces;
    std::size_t at = 0;
    while (at < written.size()) {
        const std::size_t end = std::min(written.find('\x1e', at), written.size());
        const std::string_view part = written.substr(at, end - at);
        at = end + 1;
        if (part.size() < 2)
            continue;
        const ClockField field = part[0] == 'h'   ? ClockField::Hour
                                 : part[0] == 'm' ? ClockField::Minute
                                 : part[0] == 's' ? ClockField::Second
                                 : part[0] == 'a' ? ClockField::DayPeriod
                                 : part[0] == 'l' ? ClockField::Literal
                                                  : ClockField::Dropped;
        pieces.push_back({field, validUtf8(part.substr(2)), part[1] == '1', field != ClockField::Literal});
    }
    return pieces;
}

// Keeps the effects for the page, and the alarm's deadline for the ticks.
class PageSink final : public EffectSink {
public:
    PageSink(const PageClock& clock) : m_clock(clock) {}

    void apply(const Effect& effect) override
    {
        if (const auto* arm = std::get_if<effect::ArmAlarm>(&effect))
            alarm.arm(secondOfDay(arm->deadline), secondOfDay(m_clock.local.time), m_clock.monotonic);
        else if (std::holds_alternative<effect::StopAlarm>(effect))
            alarm.disarm();
        effects.apply(effect);
    }

    EffectList effects;
    DeadlineWatch alarm;

private:
    const PageClock& m_clock;
};

// The text in capitals as the browser's language writes them.
EM_JS(char*, browserCapitals, (const char* text), {
    return allocateUTF8(UTF8ToString(text).toLocaleUpperCase());
});

Text capitalsOf(const Text& text)
{
    char* upper = browserCapitals(text.c_str());
    Text capitals = upper;
    std::free(upper);
    return capitals;
}

// Where each character of a text begins, as a reader sees characters (grapheme clusters:
// a letter with its accents, an emoji with its modifiers), by the browser's own rules;
// byte offsets into the UTF-8 text. Where the browser has no segmenter, each code point.
EM_JS(int, browserCharacterStarts, (const char* text, int length, int* starts, int capacity), {
    const decoded = UTF8ToString(text, length);
    if (typeof Intl === "undefined" || !Intl.Segmenter)
        return -1;
    let count = 0;
    let byte = 0;
    let previous = 0;
    // One segmenter for the page: making one is slow, and every typed character asks.
    Module.graphemes = Module.graphemes || new Intl.Segmenter(undefined, { granularity: "grapheme" });
    for (const part of Module.graphemes.segment(decoded)) {
        byte += lengthBytesUTF8(decoded.slice(previous, part.index));
        previous = part.index;
        if (count < capacity)
            HEAP32[(starts >> 2) + count] = byte;
        ++count;
    }
    return count;
});

std::vector<std::size_t> characterStarts(std::string_view utf8)
{
    std::vector<int> starts(utf8.size());
    const int count = browserCharacterStarts(utf8.data(), static_cast<int>(utf8.size()), starts.data(),
                                             static_cast<int>(starts.size()));
    if (count < 0 || count > static_cast<int>(starts.size()))
        return codePointStarts(utf8);
    return {starts.begin(), starts.begin() + count};
}

// The player's language: (context, English, role) to the translation. A text it lacks
// stays English.
std::map<std::tuple<std::string, std::string, std::string>, std::string> translations;

Text translated(const Translatable& text)
{
    const auto found = translations.find({text.context, text.english, text.role ? text.role : ""});
    return found == translations.end() ? Text(text.english) : found->second;
}

struct Game {
    TSessionState session{};
    PageClock clock;
    PageSink sink{clock};
    GameShell shell{session, clock, characterStarts, translated, sink};
};

std::unique_ptr<Game> game;
std::string reply;

const char* handled(const Event& event)
{
    const bool taken = game->shell.handle(event);
    reply = effectsJson(game->sink.effects.take(), taken);
    return reply.c_str();
}

// A control's number from the page; a number the form has no control for names none.
std::optional<ControlId> control(int id)
{
    if (id < 0 || static_cast<std::size_t>(id) >= kControlCount)
        return std::nullopt;
    return static_cast<ControlId>(id);
}

// The answer to an event that nothing takes: a look at the clock before the deadline, or a
// control number the form has no control for.
const char* nothingTaken()
{
    reply = effectsJson({}, false);
    return reply.c_str();
}

} // namespace

extern "C" {

// One text of the player's language, before the game starts.
EMSCRIPTEN_KEEPALIVE void quorvel_add_translation(const char* context, const char* english, const char* role,
                                                  const char* translation)
{
    translations[{context, english, role}] = translation;
}

// A new game on the title screen; returns the form to build the page from, in the player's
// language.
EMSCRIPTEN_KEEPALIVE const char* quorvel_start()
{
    game = std::make_unique<Game>();
    reply = formJson(translated, game->shell.caption());
    return reply.c_str();
}

// The local date and time, the UTC time of day, and milliseconds on a clock nobody sets.
EMSCRIPTEN_KEEPALIVE void quorvel_set_clock(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, int utcHour, int utcMinute, int utcSecond,
                                            double monotonicMs)
{
    game->clock.local = {year, month, day, {hour, minute, second, millisecond}};
    game->clock.utc = {year, month, day, {utcHour, utcMinute, utcSecond, millisecond}};
    game->clock.monotonic = static_cast<long long>(monotonicMs);
}

EMSCRIPTEN_KEEPALIVE const char* quorvel_click(int id)
{
    const std::optional<ControlId> clicked = control(id);
    return clicked ? handled(event::Click{*clicked}) : nothingTaken();
}

EMSCRIPTEN_KEEPALIVE const char* quorvel_edited(int id, const char* text)
{
    const std::optional<ControlId> edited = control(id);
    return edited ? handled(event::Edited{*edited, text}) : nothingTaken();
}

// kind: 0 Enter, 1 Escape, 2 Space, 3 a key that shows a character, 4 any other key. held:
// 1 Shift, 2 Ctrl, 4 Alt, 8 the Command or Windows key. focused: the control that holds the
// focus, or -1.
EMSCRIPTEN_KEEPALIVE const char* quorvel_key(int kind, const char* text, int held, int focused)
{
    event::Key key;
    key.kind = static_cast<event::Key::Kind>(kind >= 0 && kind <= 4 ? kind : 4);
    key.text = text;
    key.shiftCtrlOrAlt = (held & 7) != 0;
    key.ctrl = (held & 2) != 0;
    key.platformShortcut = (held & 8) != 0;
    key.focused = control(focused);
    return handled(key);
}

EMSCRIPTEN_KEEPALIVE const char* quorvel_composed(const char* text)
{
    return handled(event::Composed{text});
}

EMSCRIPTEN_KEEPALIVE const char* quorvel_box_closed()
{
    return handled(event::BoxClosed{});
}

EMSCRIPTEN_KEEPALIVE const char* quorvel_window_closed()
{
    return handled(event::WindowClosed{});
}

// A look at the clock, once a second and whenever the page comes back into view: the alarm
// rings once the clock has passed its deadline, however late the look comes.
EMSCRIPTEN_KEEPALIVE const char* quorvel_tick()
{
    if (game->sink.alarm.look(secondOfDay(game->clock.local.time), game->clock.monotonic))
        return handled(event::AlarmRang{});
    return nothingTaken();
}

// The status line's clock, laid out as the desktop lays it out, from the browser's long and
// short time formats taken apart, in the digits of the player's language.
EMSCRIPTEN_KEEPALIVE const char* quorvel_clock(const char* longFormat, const char* shortFormat)
{
    reply = withDigits(joinedText(clockLayout(clockPiecesOf(longFormat), clockPiecesOf(shortFormat), capitalsOf)),
                       writingOf(translated));
    return reply.c_str();
}

} // extern "C"
