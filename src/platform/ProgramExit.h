#pragma once

namespace platform {

// Ends the program with exit code 0. The real one does not return; a test double records
// the call and returns, and the handler that called it has nothing left to do.
class ProgramExit {
public:
    virtual ~ProgramExit() = default;
    virtual void EndProgram() = 0;
};

// Tears down the application's windows (so their timers stop) and ends the process with 0.
class ProcessExit final : public ProgramExit {
public:
    [[noreturn]] void EndProgram() override;
};

} // namespace platform
