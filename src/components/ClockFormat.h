// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

// The format of the time of day on the status line's clock, from the locale's long time
// format: its hour, then minutes and seconds of two digits each, in their order with the
// separators between them, and its day period (before or after the time, as the locale puts
// it) on 12-hour locales; a flexible day period ("B") shows as AM or PM. A time zone, text
// around it, milliseconds, words and pattern letters Qt does not know are left out; a
// separator that would show letters becomes the one the locale's short format uses, or ":".
QString timeOfDayFormat(const QLocale& locale);
