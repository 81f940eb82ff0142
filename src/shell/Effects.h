// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Feedback.h"
#include "core/Text.h"
#include "core/TimeOfDay.h"
#include "form/Controls.h"
#include "results/Report.h"
#include "results/ResultsFile.h"

#include <utility>
#include <variant>
#include <vector>

// What the game asks of a window, one step at a time. A window applies each in the order it
// comes and decides nothing of its own.
namespace effect {

struct Show {
    ControlId control;
    bool operator==(const Show&) const = default;
};
// Hiding the control that holds the keyboard focus passes the focus to the window itself.
struct Hide {
    ControlId control;
    bool operator==(const Hide&) const = default;
};
struct WindowCaption {
    Text caption;
    bool operator==(const WindowCaption&) const = default;
};
// A label's text; the label then fits its size to it, keeping its left edge.
struct Caption {
    ControlId control;
    Text caption;
    bool operator==(const Caption&) const = default;
};
// A word-wrapping label's width.
struct Width {
    ControlId control;
    int width;
    bool operator==(const Width&) const = default;
};
// A check box ticked or cleared, a radio button chosen or not. Not a click.
struct Check {
    ControlId control;
    bool checked;
    bool operator==(const Check&) const = default;
};
struct Enable {
    ControlId control;
    bool enabled;
    bool operator==(const Enable&) const = default;
};
// An edit field's text.
struct EditText {
    ControlId control;
    Text text;
    bool operator==(const EditText&) const = default;
};
// Composed characters (dead keys, input methods) are taken only where text is typed; where
// the typed text is a number (the answers), an on-screen keyboard offers digits.
struct ComposedText {
    bool accepted;
    bool number = false;
    bool operator==(const ComposedText&) const = default;
};
// A modal message box with one OK button. The window tells the shell when it is closed.
struct Box {
    MessageKind kind;
    Text caption;
    Text text;
    Text button = "OK"; // the caption of its button, in the player's language
    bool operator==(const Box&) const = default;
};
struct Sound {
    BeepKind kind;
    bool operator==(const Sound&) const = default;
};
// What a screen reader is told, when the keyboard focus does not move.
struct Announce {
    Text text;
    bool operator==(const Announce&) const = default;
};
// The alarm armed for a local time of day (hour 0 to 23), or switched off.
struct ArmAlarm {
    TimeOfDay deadline;
    bool operator==(const ArmAlarm& other) const
    {
        return secondOfDay(deadline) == secondOfDay(other.deadline);
    }
};
struct StopAlarm {
    bool operator==(const StopAlarm&) const = default;
};
// The results file: every key in its order, each written as it comes (an existing file is
// updated key by key, as a profile file is).
struct WriteResults {
    Text path;
    std::vector<ProfileEntry> entries;
    bool operator==(const WriteResults&) const = default;
};
// The report on the default printer, laid out in printer pixels.
struct Print {
    std::vector<TPrintItem> items;
    bool operator==(const Print&) const = default;
};
struct EndProgram {
    int exitCode = 0;
    bool operator==(const EndProgram&) const = default;
};

} // namespace effect

using Effect = std::variant<effect::Show, effect::Hide, effect::WindowCaption, effect::Caption, effect::Width,
                            effect::Check, effect::Enable, effect::EditText, effect::ComposedText, effect::Box,
                            effect::Sound, effect::Announce, effect::ArmAlarm, effect::StopAlarm,
                            effect::WriteResults, effect::Print, effect::EndProgram>;

// Where the shell sends its effects, each as soon as it is decided, so that a sound comes at
// its moment in the game. A window applies them at once; a step that fails (a printer, a
// full disk) throws, and the shell ends the handler there, as any error ends it.
class EffectSink {
public:
    virtual ~EffectSink() = default;
    virtual void apply(const Effect& effect) = 0;
};

// Keeps the effects in a list, for a front end that applies them after the event, and for
// tests.
class EffectList final : public EffectSink {
public:
    void apply(const Effect& effect) override { effects.push_back(effect); }
    std::vector<Effect> take() { return std::exchange(effects, {}); }

    std::vector<Effect> effects;
};
