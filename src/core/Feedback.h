// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the game gives the player besides the window: the two system sounds and the three
// kinds of message box. The rules decide which; the platform plays and shows them.

// Exclamation for a wrong answer or a time-out, Default for a right one.
enum class BeepKind { Exclamation, Default };

// The icon a message box carries: Error and Information show theirs, Custom none.
enum class MessageKind { Error, Information, Custom };
