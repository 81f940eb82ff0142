// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPagedPaintDevice>

#include <functional>
#include <memory>
#include <string>

namespace platform {

// The system's default printer, as the game prints on it: a job of pages on which lines
// of text are drawn at device-pixel positions. Texts are UTF-8.
// beginDoc raises GameError, before anything is drawn, with "There is no default printer
// currently selected", "Printer selected is not valid" or "Printing in progress"; newPage
// and endDoc raise "The report could not be printed" when the printer fails during the job,
// which is then given up, and endDoc "Printer selected is not valid" when the print system
// refuses the finished job (a queue that takes no jobs).
class Printer {
public:
    virtual ~Printer() = default;
    virtual void beginDoc() = 0;
    virtual void newPage() = 0;
    virtual void setFontSize(int points) = 0;
    virtual void textOut(int x, int y, const std::string& text) = 0;
    // The same with x measured from the page's right edge to the text's right end.
    virtual void textOutFromRight(int x, int y, const std::string& text) = 0;
    virtual void endDoc() = 0;
};

// Prints through Qt Print Support (CUPS on Linux) on the default printer, with no dialog,
// at a fixed 300 device pixels per inch. Print Support comes with the printer module, which
// is loaded when the first job opens the default printer.
class DefaultPrinter final : public Printer {
public:
    // Opens the paint device of a new job, or raises the printer's error. The default one
    // opens the system's default printer; tests hand in a device of their own.
    using DeviceOpener = std::function<std::unique_ptr<QPagedPaintDevice>()>;
    // Whether the print system refused the job that has just ended. The default one asks the
    // print system through the printer module.
    using JobRefused = std::function<bool()>;

    explicit DefaultPrinter(DeviceOpener open = openDefaultPrinter, JobRefused refused = lastJobRefused);
    ~DefaultPrinter() override;
    DefaultPrinter(const DefaultPrinter&) = delete;
    DefaultPrinter& operator=(const DefaultPrinter&) = delete;
    void beginDoc() override;
    void newPage() override;
    void setFontSize(int points) override;
    void textOut(int x, int y, const std::string& text) override;
    void textOutFromRight(int x, int y, const std::string& text) override;
    void endDoc() override;

    static std::unique_ptr<QPagedPaintDevice> openDefaultPrinter();
    static bool lastJobRefused();

private:
    [[noreturn]] void giveUp();

    struct Job;
    DeviceOpener m_open;
    JobRefused m_refused;
    std::unique_ptr<Job> m_job; // the job being printed, between beginDoc and endDoc
};

} // namespace platform
