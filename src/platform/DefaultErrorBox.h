// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MessageBoxes.h"

#include <exception>

namespace platform {

// The application's default error box (core/ErrorBox.h) for an error that ended a handler,
// with an error icon and one OK button. The program goes on.
void showDefaultErrorBox(MessageBoxes& boxes, const std::exception_ptr& error);

} // namespace platform
