// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

// An error of the game's own, raised to end a handler and shown by the default error box.
// It keeps its whole message, which may hold any byte (a typed answer with a NUL in it),
// where what() stops at the first NUL.
class EError : public std::runtime_error {
public:
    explicit EError(std::string message) : std::runtime_error(message), m_message(std::move(message)) {}
    const std::string& Message() const { return m_message; }

private:
    std::string m_message;
};
