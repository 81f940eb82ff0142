// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MessageBoxes.h"

#include <exception>
#include <string>

namespace platform {

// The application's default error box for an error that ended a handler: its message
// followed by ".", captioned with the application title, with an error icon and one OK
// button. The program goes on.
void showDefaultErrorBox(MessageBoxes& boxes, const std::string& message);

// The same for the error being handled in a catch block: the game's own errors keep their
// whole message (any byte), others give what().
void showDefaultErrorBox(MessageBoxes& boxes, const std::exception_ptr& error);

} // namespace platform
