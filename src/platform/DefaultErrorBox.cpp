// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DefaultErrorBox.h"

#include "Translation.h"
#include "core/ApplicationTitle.h"
#include "core/Error.h"
#include "core/MessageBoxTexts.h"

#include <stdexcept>

namespace platform {

void showDefaultErrorBox(MessageBoxes& boxes, const std::string& message)
{
    boxes.ShowMessageBox(MessageKind::Error, kApplicationTitle, fillIn(translateText(messages::kErrorSentence), {message}),
                         translateText(messages::kBoxButton));
}

void showDefaultErrorBox(MessageBoxes& boxes, const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const GameError& e) {
        // The format in the player's language; the pieces as they are.
        showDefaultErrorBox(boxes, e.message(translateText));
    } catch (const std::exception& e) {
        showDefaultErrorBox(boxes, e.what());
    }
}

} // namespace platform
