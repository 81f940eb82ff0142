// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DefaultErrorBox.h"

#include "Translation.h"
#include "core/ErrorBox.h"

namespace platform {

// Turns a caught exception into an error box in the user's language and waits until that box is
// closed.
void showDefaultErrorBox(MessageBoxes& boxes, const std::exception_ptr& error)
{
    // Wording is chosen here, with translateText passed in as the translator.
    const ErrorBox box = applicationErrorBox(error, translateText);
    boxes.ShowMessageBox(MessageKind::Error, box.caption, box.text, box.button);
}

} // namespace platform
