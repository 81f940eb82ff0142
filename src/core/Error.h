// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Translate.h"

#include <stdexcept>
#include <string>
#include <vector>

// An error of the game's own, raised to end a handler and shown by the default error box.
// It keeps its whole message, which may hold any byte (a typed answer with a NUL in it),
// where what() stops at the first NUL. It keeps its English format ("%1" marking each
// piece) and the pieces, so that the box can translate the format before the pieces go in.
class GameError : public std::runtime_error {
public:
    explicit GameError(const Translatable& format, std::vector<std::string> pieces = {})
        : std::runtime_error(fillIn(format.english, pieces)), m_format(format), m_pieces(std::move(pieces)),
          m_message(fillIn(m_format.english, m_pieces))
    {
    }
    const std::string& message() const { return m_message; }
    // The message with its format in the language of the translation.
    std::string message(const Translator& translate) const { return fillIn(translate(m_format), m_pieces); }
    // The same, each piece passed through `piece` first (to set a typed text apart).
    template <class PieceFunction>
    std::string message(const Translator& translate, PieceFunction piece) const
    {
        std::vector<std::string> pieces;
        for (const std::string& each : m_pieces)
            pieces.push_back(piece(each));
        return fillIn(translate(m_format), pieces);
    }

private:
    Translatable m_format; // the format is a marked literal, which lives as long as the program
    std::vector<std::string> m_pieces;
    std::string m_message;
};
