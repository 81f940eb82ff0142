// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClockFormat.h"

#include "core/ClockLayout.h"

#include <vector>

namespace {

ClockField fieldOf(QChar letter)
{
    switch (letter.unicode()) {
    case 'h':
    case 'H':
        return ClockField::Hour;
    case 'm':
        return ClockField::Minute;
    case 's':
        return ClockField::Second;
    case 'a':
    case 'A':
    case 'B': // a flexible day period ("in the afternoon"), which Qt shows as AM or PM
        return ClockField::DayPeriod;
    default:
        return ClockField::Dropped; // time zone, milliseconds, or a letter Qt does not know
    }
}

bool showsLetters(const QString& text)
{
    for (const QChar c : text) {
        if (c.isLetter() || c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('[')
            || c == QLatin1Char(']'))
            return true;
    }
    return false;
}

// A Qt time pattern split into fields (runs of one ASCII letter, "AP" and "ap" as one) and
// literal text, quotes resolved.
std::vector<ClockPiece> piecesOf(const QString& pattern)
{
    std::vector<ClockPiece> pieces;
    const auto literal = [&pieces](const QString& text) {
        pieces.push_back({ClockField::Literal, text.toStdString(), showsLetters(text)});
    };
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\'') && i + 1 < pattern.size() && pattern[i + 1] == QLatin1Char('\'')) {
            literal(QStringLiteral("'"));
            i += 2;
        } else if (c == QLatin1Char('\'')) {
            // Quoted text runs to the next lone quote; two quotes inside stand for one.
            QString text;
            qsizetype end = i + 1;
            for (; end < pattern.size(); ++end) {
                if (pattern[end] != QLatin1Char('\''))
                    text += pattern[end];
                else if (end + 1 < pattern.size() && pattern[end + 1] == QLatin1Char('\''))
                    text += pattern[++end];
                else
                    break;
            }
            literal(text);
            i = end + 1;
        } else if (c.isLetter() && c.unicode() < 0x80) {
            qsizetype end = i + 1;
            while (end < pattern.size() && pattern[end] == c)
                ++end;
            if ((c == QLatin1Char('A') || c == QLatin1Char('a')) && end < pattern.size()
                && pattern[end] == (c == QLatin1Char('A') ? QLatin1Char('P') : QLatin1Char('p')))
                ++end;
            const ClockField field = fieldOf(c);
            // Minutes and seconds always show two digits; a day period as Qt writes it.
            const QString letters = field == ClockField::Minute   ? QStringLiteral("mm")
                                    : field == ClockField::Second ? QStringLiteral("ss")
                                    : c == QLatin1Char('B')       ? QStringLiteral("AP")
                                                                  : pattern.mid(i, end - i);
            pieces.push_back({field, letters.toStdString()});
            i = end;
        } else {
            literal(QString(c));
            ++i;
        }
    }
    return pieces;
}

QString quoted(const QString& literal)
{
    // The blank beside a day period needs no quotes.
    if (literal.isEmpty() || literal == QLatin1String(" "))
        return literal;
    QString text = literal;
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

QString timeOfDayFormat(const QLocale& locale)
{
    QString format;
    for (const ClockPiece& piece : clockLayout(piecesOf(locale.timeFormat(QLocale::LongFormat)),
                                               piecesOf(locale.timeFormat(QLocale::ShortFormat)))) {
        const QString text = QString::fromStdString(piece.text);
        format += piece.field == ClockField::Literal ? quoted(text) : text;
    }
    return format;
}
