// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClockFormat.h"

#include <vector>

namespace {

enum class Part { Hour, Minute, Second, DayPeriod, Dropped, Literal };

struct Piece {
    Part part;
    QString text; // the pattern letters of a field, or the literal text itself
};

Part fieldOf(QChar letter)
{
    switch (letter.unicode()) {
    case 'h':
    case 'H':
        return Part::Hour;
    case 'm':
        return Part::Minute;
    case 's':
        return Part::Second;
    case 'a':
    case 'A':
    case 'B': // a flexible day period ("in the afternoon"), which Qt shows as AM or PM
        return Part::DayPeriod;
    default:
        return Part::Dropped; // time zone, milliseconds, or a letter Qt does not know
    }
}

// The pattern split into fields (runs of one ASCII letter, "AP" and "ap" as one) and literal
// text, quotes resolved.
std::vector<Piece> piecesOf(const QString& pattern)
{
    std::vector<Piece> pieces;
    const auto literal = [&pieces](const QString& text) {
        if (!pieces.empty() && pieces.back().part == Part::Literal)
            pieces.back().text += text;
        else
            pieces.push_back({Part::Literal, text});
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
            const Part part = fieldOf(c);
            // Minutes and seconds always show two digits; a day period as Qt writes it.
            const QString field = part == Part::Minute   ? QStringLiteral("mm")
                                  : part == Part::Second ? QStringLiteral("ss")
                                  : c == QLatin1Char('B') ? QStringLiteral("AP")
                                                          : pattern.mid(i, end - i);
            pieces.push_back({part, field});
            i = end;
        } else {
            literal(QString(c));
            ++i;
        }
    }
    return pieces;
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

QString quoted(const QString& literal)
{
    if (literal.isEmpty())
        return {};
    QString text = literal;
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// The separator the locale puts between hour and minute in its short format, when it shows
// no letters; ":" otherwise.
QString plainSeparator(const QLocale& locale)
{
    const std::vector<Piece> pieces = piecesOf(locale.timeFormat(QLocale::ShortFormat));
    for (std::size_t i = 0; i + 2 < pieces.size(); ++i) {
        if (pieces[i].part == Part::Hour && pieces[i + 1].part == Part::Literal && pieces[i + 2].part == Part::Minute
            && !showsLetters(pieces[i + 1].text) && !pieces[i + 1].text.trimmed().isEmpty())
            return pieces[i + 1].text.trimmed();
    }
    return QStringLiteral(":");
}

} // namespace

QString timeOfDayFormat(const QLocale& locale)
{
    std::vector<Piece> kept;
    QString pending; // literal text since the last kept field
    for (const Piece& piece : piecesOf(locale.timeFormat(QLocale::LongFormat))) {
        if (piece.part == Part::Literal) {
            pending += piece.text;
        } else if (piece.part != Part::Dropped) {
            if (!kept.empty())
                kept.push_back({Part::Literal, pending});
            kept.push_back(piece);
            pending.clear();
        }
    }

    QString format;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const Piece& piece = kept[i];
        if (piece.part != Part::Literal) {
            format += piece.text;
            continue;
        }
        const bool besideDayPeriod = kept[i - 1].part == Part::DayPeriod || kept[i + 1].part == Part::DayPeriod;
        if (besideDayPeriod) {
            // The day period keeps a blank where the locale puts one.
            format += piece.text.contains(QLatin1Char(' ')) || piece.text.contains(QChar(0x202F)) ? QStringLiteral(" ")
                                                                                                  : QString();
        } else {
            const QString separator = piece.text.trimmed();
            format += quoted(separator.isEmpty() || showsLetters(separator) ? plainSeparator(locale) : piece.text);
        }
    }
    return format;
}
