// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Characters.h"

#include "core/Utf8.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace platform {

std::vector<std::size_t> characterStarts(std::string_view utf8)
{
    // The boundaries are found on UTF-16 and mapped back to UTF-8 offsets through the code
    // points, ill-formed parts as U+FFFD.
    const std::vector<std::size_t> byteOfCodePoint = codePointStarts(utf8);
    const std::u32string codePoints = codePointsOf(utf8);
    QString text;
    std::vector<std::size_t> byteOfUnit;
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        const QString units = QString::fromUcs4(&codePoints[i], 1);
        byteOfUnit.insert(byteOfUnit.end(), static_cast<std::size_t>(units.size()), byteOfCodePoint[i]);
        text += units;
    }
    std::vector<std::size_t> starts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // Qt may put a boundary between the two halves of a surrogate pair (an emoji after a
    // Devanagari letter): a character begins only where a code point does.
    for (qsizetype at = 0; at >= 0 && at < text.size(); at = finder.toNextBoundary()) {
        if (!text.at(at).isLowSurrogate())
            starts.push_back(byteOfUnit[static_cast<std::size_t>(at)]);
    }
    return starts;
}

} // namespace platform
