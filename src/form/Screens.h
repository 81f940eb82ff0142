// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Translate.h"

#include <array>
#include <cstddef>
#include <optional>

enum class ControlId : std::size_t;

// The nine screens of the window. A screen is the set of controls shown together with the
// window's caption.
enum class Screen : std::size_t { Title, Help, Name, Subjects, Range, Time, Quiz, Results, Closing };

inline constexpr std::array kAllScreens = {
    Screen::Title, Screen::Help, Screen::Name, Screen::Subjects, Screen::Range,
    Screen::Time, Screen::Quiz, Screen::Results, Screen::Closing,
};
inline constexpr std::size_t kScreenCount = kAllScreens.size();

// Where the characters typed on a screen go: nowhere, to the name or to the answer.
enum class TypedText { Nowhere, Name, Answer };

// One screen: its caption, the buttons that Enter and Escape press there, and where typed
// characters go. Which controls it shows is said by each control (Controls.h).
struct ScreenDescription {
    Translatable caption;
    std::optional<ControlId> defaultButton;
    std::optional<ControlId> cancelButton;
    TypedText typedText = TypedText::Nowhere;
};

const ScreenDescription& screenDescription(Screen screen);

// The ways from one screen to another; a failed check keeps its screen, and the program
// ends from the title screen, the closing screen or any screen whose window is closed.
struct Transition {
    Screen from;
    Screen to;
};
inline constexpr std::array kTransitions = {
    Transition{Screen::Title, Screen::Name},     Transition{Screen::Title, Screen::Help},
    Transition{Screen::Help, Screen::Title},     Transition{Screen::Name, Screen::Subjects},
    Transition{Screen::Subjects, Screen::Range}, Transition{Screen::Range, Screen::Time},
    Transition{Screen::Time, Screen::Quiz},      Transition{Screen::Quiz, Screen::Results},
    Transition{Screen::Results, Screen::Closing},
};
// Whether the game may go from one screen to the other (staying on a screen is no move).
constexpr bool isTransition(Screen from, Screen to)
{
    if (from == to)
        return true;
    for (const Transition& transition : kTransitions) {
        if (transition.from == from && transition.to == to)
            return true;
    }
    return false;
}
inline bool takesTypedText(Screen screen)
{
    return screenDescription(screen).typedText != TypedText::Nowhere;
}
