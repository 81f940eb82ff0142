// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Controls.h"
#include "core/Translate.h"

#include <optional>

// How any window presents a control of the form: what it shows before a handler writes to
// it, the colour of its caption, its box and whether its picture is mirrored. The desktop
// and the page both ask here, so that neither decides it on its own.

// What a control shows before any handler has written to it, in the player's language.
Text startTextOf(const ControlDescription& control, const Translator& translate);

// The colour a control's caption is drawn in: its font's colour, or none where the system's
// button-text colour draws it (a standard push button, whatever its font colour says; a
// bitmap button, a label and the other controls draw their font colour).
std::optional<look::Colour> captionColour(const ControlDescription& control);

// The colour behind a control's text, where it has one of its own: the help text and the
// status line are the window's colour, and cover what lies beneath them.
std::optional<look::Colour> backgroundColour(const ControlDescription& control);

// The control's box: in a window written right to left, mirrored (as far from the right edge
// as the form puts it from the left).
Bounds placedBox(const ControlDescription& control, bool rightToLeft);

// Whether a corner picture is drawn mirrored. The right corner's is the left one's mirror;
// a window written right to left is mirrored whole, so its left corner shows the mirror.
bool drawnMirrored(ControlId picture, bool rightToLeft);

// The control that holds the keyboard focus when the window opens.
inline constexpr ControlId kFocusAtStart = ControlId::Start;

// The settings the form gives the two components.
struct StatusLineSettings {
    bool showDate = false;    // the time alone
    look::Colour innerFrame;  // its panels' inner frame
    look::Colour colour;      // behind its panels
};
const StatusLineSettings& statusLineSettings();

struct AlarmSettings {
    bool enabled = false;
    int hour = 1; // 1 to 12, with pm
    int minute = 1;
    int second = 1;
    bool pm = false;
};
const AlarmSettings& alarmSettings();
