// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>

// The corner picture of the window (107 x 55, on the window's slate blue), its
// left-to-right mirror for the other corner, and the window's icon.
struct CornerPictures {
    QPixmap left;
    QPixmap right; // the left one mirrored, pixel for pixel
};

// The pictures drawn for a screen of this device pixel ratio, from the picture of that name: from the bitmap made at 1, 2
// or 3 times the size, the smallest that is not coarser than the screen.
CornerPictures cornerPictures(const char* name, qreal devicePixelRatio);

// The icon at every size it is drawn at; Qt picks the one for the screen.
QIcon quorvelIcon();
// The icon in its first, 32-pixel bitmap alone: what the window carries until it is up.
QIcon quorvelFirstIcon();
