// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/FontFaces.h"

// Colours and fonts of the window, as plain values that any front end can turn into its own.
// Font sizes are in pixels, so that a scale factor scales them with the window.
namespace look {

struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kAqua{0, 255, 255};
inline constexpr Colour kLime{0, 255, 0};
inline constexpr Colour kYellow{255, 255, 0};
inline constexpr Colour kMaroon{128, 0, 0};
inline constexpr Colour kNavy{0, 0, 128};
// Black as a fixed colour, and the system's colour of text in windows, which is black too on
// the desktops the game was made for; a control's font names the one it was given.
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWindowText{0, 0, 0};
// The window's own colour, behind everything: slate blue.
inline constexpr Colour kSlateBlue{128, 128, 192};

struct FontLook {
    Colour colour;
    int pixels = 11;
    bool bold = false;
    const char* face = kSansSerifFace;
};

} // namespace look
