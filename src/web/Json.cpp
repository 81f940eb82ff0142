// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Json.h"

#include <cstdio>

// Builds JSON text by appending to one string, m_out, while one flag, m_first, decides whether a
// comma goes before the next key or array element. Opening a bracket sets the flag; key, element
// and close clear it, so whatever follows a closed nested value gets its comma. Values write no
// comma themselves, so the caller calls key or element before each one.
void JsonWriter::escaped(char32_t c)
{
    switch (c) {
    case '"': m_out += "\\\""; return;
    case '\\': m_out += "\\\\"; return;
    case '\n': m_out += "\\n"; return;
    case '\r': m_out += "\\r"; return;
    case '\t': m_out += "\\t"; return;
    default: break;
    }
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
    m_out += escape;
}

void JsonWriter::text(std::string_view utf8)
{
    m_out += '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // UTF-8 passes as it is; only quotes, backslashes and control characters are escaped.
        if (byte < 0x20 || c == '"' || c == '\\')
            escaped(byte);
        else
            m_out += c;
    }
    m_out += '"';
}

void JsonWriter::bytes(std::string_view bytes)
{
    m_out += '"';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\')
            escaped(byte);
        else
            m_out += c;
    }
    m_out += '"';
}

void JsonWriter::key(std::string_view name)
{
    if (!m_first)
        m_out += ',';
    m_first = false;
    text(name);
    m_out += ':';
}

void JsonWriter::open(char bracket)
{
    m_out += bracket;
    m_first = true;
}

void JsonWriter::close(char bracket)
{
    m_out += bracket;
    m_first = false;
}

void JsonWriter::element()
{
    if (!m_first)
        m_out += ',';
    m_first = false;
}
