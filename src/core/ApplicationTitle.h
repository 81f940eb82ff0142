// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The application's title: the name the desktop shows, and the caption of the default
// error box and of the end-of-quiz message.
inline constexpr const char* kApplicationTitle = "Quorvel 3.1";
