// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The printer module: Qt Print Support, and the print system's client with it, is loaded
// when the first report is printed, not when the game starts. The module has one entry
// point, which opens the default printer for a job.

class QPagedPaintDevice;

enum class PrinterOpening : int {
    Opened = 0,
    NoDefaultPrinter = 1,
    NotValid = 2,
};

// Opens the default printer, with no dialog, at the given device pixels per inch. Returns
// the job's device, which the caller owns, and says Opened; or returns null and says why.
using OpenDefaultPrinterFunction = QPagedPaintDevice* (*)(int dotsPerInch, PrinterOpening* outcome);
inline constexpr const char* kOpenDefaultPrinterSymbol = "quorvel_open_default_printer";

// Whether the print system refused the job just ended (a queue that takes no jobs): the
// job never reached the queue, and the report is not printed. A queue that holds its jobs
// (stopped) has taken it, and a backend that fails later fails after the job has gone.
using JobRefusedFunction = int (*)();
inline constexpr const char* kJobRefusedSymbol = "quorvel_job_refused";
