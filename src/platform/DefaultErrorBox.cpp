// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DefaultErrorBox.h"

#include "core/ApplicationTitle.h"
#include "core/Error.h"
#include "Translation.h"

#include <stdexcept>

namespace platform {

void showDefaultErrorBox(MessageBoxes& boxes, const std::string& message)
{
    boxes.ShowMessageBox(MessageKind::Error, kApplicationTitle, message + ".");
}

void showDefaultErrorBox(MessageBoxes& boxes, const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EError& e) {
        // The format in the player's language where it has one; the pieces as they are.
        showDefaultErrorBox(boxes, e.Message([](std::string_view format) {
            return translationOf(format).value_or(Text(format));
        }));
    } catch (const std::exception& e) {
        showDefaultErrorBox(boxes, translationOf(e.what()).value_or(e.what()));
    }
}

} // namespace platform
