// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DefaultErrorBox.h"

#include "core/ApplicationTitle.h"
#include "core/Error.h"

#include <stdexcept>

namespace platform {

void ShowDefaultErrorBox(MessageBoxes& boxes, const std::string& message)
{
    boxes.ShowMessageBox(MessageKind::Error, kApplicationTitle, message + ".");
}

void ShowDefaultErrorBox(MessageBoxes& boxes, const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EError& e) {
        ShowDefaultErrorBox(boxes, e.Message());
    } catch (const std::exception& e) {
        ShowDefaultErrorBox(boxes, e.what());
    }
}

} // namespace platform
