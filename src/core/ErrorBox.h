// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Text.h"
#include "Translate.h"

#include <exception>

// The application's error box for an error that ended a handler: the message ended as a
// sentence (a "." in English), the application's title as its caption, and the box button's
// word. An error of the game's own is shown with its format in the player's language, its
// pieces set apart from the sentence around them; any other error gives what().
struct ErrorBox {
    Text caption;
    Text text;
    Text button;
};
ErrorBox applicationErrorBox(const std::exception_ptr& error, const Translator& translate);
