// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translate.h"

#include <cstddef>

// Fills the numbered markers of a text format with its pieces and supplies the English text where
// no translation is wanted. Both public overloads pass through one template, so literal lists and
// stored vectors follow the same rules.
Text keepEnglish(const Translatable& text)
{
    return Text(text.english);
}

namespace {

template <class Pieces>
Text fillInPieces(std::string_view format, const Pieces& pieces)
{
    Text filled;
    filled.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const bool marker = format[i] == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9';
        // A marker is one digit long: "%12" with one piece "a" gives "a2". "%0" is no marker.
        const std::size_t piece = marker ? static_cast<std::size_t>(format[i + 1] - '1') : 0;
        if (marker && piece < pieces.size()) {
            filled += *(pieces.begin() + static_cast<std::ptrdiff_t>(piece));
            // Skips the digit, which belongs to the marker just filled.
            ++i;
        } else {
            filled += format[i];
        }
    }
    return filled;
}

} // namespace

Text fillIn(std::string_view format, std::initializer_list<std::string_view> pieces)
{
    return fillInPieces(format, pieces);
}

Text fillIn(std::string_view format, const std::vector<std::string>& pieces)
{
    return fillInPieces(format, pieces);
}
