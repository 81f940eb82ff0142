// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// A little JSON writer for what the page reads: objects and arrays written in order, texts
// escaped. The caller writes the commas through `next`.
class JsonWriter {
public:
    // A UTF-8 text as a JSON string.
    void text(std::string_view utf8);
    // Bytes (the results file) as a JSON string whose characters are the bytes 0 to 255.
    void bytes(std::string_view bytes);
    void number(long long value) { m_out += std::to_string(value); }
    void boolean(bool value) { m_out += value ? "true" : "false"; }
    void null() { m_out += "null"; }
    void raw(std::string_view json) { m_out += json; }
    // `"key":`, after a comma unless it opens its object.
    void key(std::string_view name);
    void open(char bracket);
    void close(char bracket);
    // The comma before an element of an array that is not its first.
    void element();

    const std::string& str() const { return m_out; }

private:
    void escaped(char32_t c);

    std::string m_out;
    bool m_first = true;
};
