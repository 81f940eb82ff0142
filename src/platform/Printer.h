// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

namespace platform {

// The system's default printer, as the game prints on it: a job of pages on which lines
// of text are drawn at device-pixel positions. Texts are Windows-1252 bytes.
// BeginDoc raises std::runtime_error, before anything is drawn, with
// "There is no default printer currently selected", "Printer selected is not valid" or
// "Printing in progress".
class Printer {
public:
    virtual ~Printer() = default;
    virtual void BeginDoc() = 0;
    virtual void NewPage() = 0;
    virtual void SetFontSize(int points) = 0;
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual void EndDoc() = 0;
};

// Prints through Qt Print Support (CUPS on Linux) on the default printer, with no dialog,
// at a fixed 300 device pixels per inch.
class DefaultPrinter final : public Printer {
public:
    DefaultPrinter();
    ~DefaultPrinter() override;
    DefaultPrinter(const DefaultPrinter&) = delete;
    DefaultPrinter& operator=(const DefaultPrinter&) = delete;
    void BeginDoc() override;
    void NewPage() override;
    void SetFontSize(int points) override;
    void TextOut(int x, int y, const std::string& text) override;
    void EndDoc() override;

private:
    struct Job;
    std::unique_ptr<Job> m_job; // the job being printed, between BeginDoc and EndDoc
};

} // namespace platform
