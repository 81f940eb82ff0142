// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrinterModule.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

#include <dlfcn.h>

// C linkage keeps the exported name unmangled; it must stay equal to kOpenDefaultPrinterSymbol, by
// which the program looks it up.
extern "C" Q_DECL_EXPORT QPagedPaintDevice* quorvel_open_default_printer(int dotsPerInch, PrinterOpening* outcome)
{
    // Nothing may leave a function called across the module's edge but its result.
    try {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            *outcome = PrinterOpening::NoDefaultPrinter;
            return nullptr;
        }
        auto printer = std::make_unique<QPrinter>(info, QPrinter::PrinterResolution);
        printer->setResolution(dotsPerInch);
        // Position (0, 0) is then the corner of the printable area, not of the sheet.
        printer->setFullPage(false);
        printer->setDocName(QString());
        if (!printer->isValid()) {
            *outcome = PrinterOpening::NotValid;
            return nullptr;
        }
        *outcome = PrinterOpening::Opened;
        // Ownership passes to the caller only here; on the earlier exits the unique_ptr deletes
        // the printer.
        return printer.release();
    } catch (...) {
        *outcome = PrinterOpening::NotValid;
        return nullptr;
    }
}

// Qt hands the finished job to the print system when the painter ends, and keeps what the
// system answered to itself; the print system's client library, which Qt's print support
// has loaded, still holds the answer as its last status. Statuses from 0x0400 on are the
// Internet Printing Protocol's errors (0x0506: the queue takes no jobs).
extern "C" Q_DECL_EXPORT int quorvel_job_refused()
{
    void* client = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!client)
        return 0; // no such print system in this process: nothing to ask
    using LastStatus = int (*)();
    const auto lastStatus = reinterpret_cast<LastStatus>(::dlsym(client, "cupsLastError"));
    const int status = lastStatus ? lastStatus() : 0;
    ::dlclose(client);
    return status >= 0x0400 ? 1 : 0;
}
