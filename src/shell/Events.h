// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Text.h"
#include "form/Controls.h"

#include <optional>
#include <variant>

// Every event a window can see, named by control.
namespace event {

// A push button pressed, or a check box or radio button clicked (by the pointer, a touch,
// Space or an assistive tool). A window leaves the box as it was: the shell answers with the
// check of every box the click changes, the clicked one first.
struct Click {
    ControlId control;
};
// The player changed an edit field's text.
struct Edited {
    ControlId control;
    Text text;
};

// A key press and the control that held the keyboard focus (none: the window itself).
struct Key {
    enum class Kind {
        Enter,
        Escape,
        Space,
        Character, // any other key that types a character: its text (Backspace is "\b")
        Other,     // Tab, the arrows and other keys that type nothing
    };
    Kind kind = Kind::Other;
    Text text;                    // what the key shows or types, as UTF-8
    bool shiftCtrlOrAlt = false;
    std::optional<ControlId> focused{};
    bool ctrl = false;            // Ctrl among them: a letter then types its control character
    bool platformShortcut = false; // the Command or Windows key held: the system's, no character
};
// Text committed by a dead key or an input method.
struct Composed {
    Text text;
};

// The alarm reached its time.
struct AlarmRang {};
// The message box the shell asked for was closed.
struct BoxClosed {};
// The window was closed by its close box, its system menu or the system's close key.
struct WindowClosed {};

} // namespace event

using Event = std::variant<event::Click, event::Edited, event::Key, event::Composed, event::AlarmRang,
                           event::BoxClosed, event::WindowClosed>;
