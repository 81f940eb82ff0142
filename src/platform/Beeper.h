// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Feedback.h"

#include <memory>

namespace platform {

// The system's sounds, as MessageBeep plays them.
class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void MessageBeep(BeepKind kind) = 0;
};

// Plays the desktop's event sounds. On a machine that cannot play them (no sound card,
// no sound theme) every call is silent and reports nothing.
class SystemBeeper final : public Beeper {
public:
    SystemBeeper();
    ~SystemBeeper() override;
    SystemBeeper(const SystemBeeper&) = delete;
    SystemBeeper& operator=(const SystemBeeper&) = delete;
    void MessageBeep(BeepKind kind) override;

private:
    struct Backend;
    std::unique_ptr<Backend> m_backend;
};

} // namespace platform
