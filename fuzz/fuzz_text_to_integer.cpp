// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TextToInteger on any text, UTF-8 or not: it returns a number or raises the conversion
// error with the text as typed, never anything else. Whatever it accepts reads back as the
// same number in plain decimal, and holds nothing but ASCII.
#include "game/Scoring.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const std::int32_t value = TextToInteger(text);
        if (TextToInteger(std::to_string(value)) != value)
            std::abort();
        if (text.find_first_not_of(' ') == std::string::npos)
            std::abort(); // blanks alone are never a number
        for (const char c : text) {
            if (static_cast<unsigned char>(c) >= 0x80)
                std::abort(); // a digit of another script is no digit
        }
    } catch (const ConversionError& error) {
        if (error.message() != "'" + text + "' is not a valid integer value")
            std::abort();
    }
    return 0;
}
