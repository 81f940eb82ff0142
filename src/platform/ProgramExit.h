// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {

// Ends the program with exit code 0. Once called, no game step runs any more: a test
// double records the call; the real one stops all input and timer events at once and
// leaves the message loop, so that start-up's last step tears the window down and returns 0.
class ProgramExit {
public:
    virtual ~ProgramExit() = default;
    virtual void EndProgram() = 0;
};

// Named for what it does: it leaves the event loop; main() then ends the process.
class EventLoopExit final : public ProgramExit {
public:
    EventLoopExit() = default;
    EventLoopExit(const EventLoopExit&) = delete;
    EventLoopExit& operator=(const EventLoopExit&) = delete;
    void EndProgram() override;
};

} // namespace platform
