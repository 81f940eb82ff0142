// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorBox.h"

#include "ApplicationTitle.h"
#include "Error.h"
#include "MessageBoxTexts.h"
#include "Writing.h"

ErrorBox applicationErrorBox(const std::exception_ptr& error, const Translator& translate)
{
    Text message;
    try {
        // Rethrowing brings back the error's type, so the pointer must hold an error. GameError is
        // caught first because it is a std::exception too; an error that is neither leaves this
        // function uncaught.
        std::rethrow_exception(error);
    } catch (const GameError& e) {
        const Writing writing = writingOf(translate);
        message = e.message(translate, [&writing](const std::string& piece) { return isolatedIn(piece, writing); });
    } catch (const std::exception& e) {
        message = e.what();
    }
    return {kApplicationTitle, fillIn(translate(messages::kErrorSentence), {message}), translate(messages::kBoxButton)};
}
