// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Printer.h"

#include "core/Error.h"
#include "Translation.h"
#include "core/FontFaces.h"

#include "PrinterModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QLibrary>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// The report is laid out in device pixels. At 300 per inch its 75-pixel line pitch is
// 18 points, so 15-point lines have room between them.
constexpr int kDevicePixelsPerInch = 300;

//: Error box when Print is pressed and the system has no default printer.
constexpr Translatable kNoDefaultPrinter = TRANSLATABLE("Quorvel", "There is no default printer currently selected");
//: Error box when the default printer cannot be opened.
constexpr Translatable kNotValid = TRANSLATABLE("Quorvel", "Printer selected is not valid");
//: Error box when Print is pressed while a report is still being printed.
constexpr Translatable kInProgress = TRANSLATABLE("Quorvel", "Printing in progress");
//: Error box when the printer fails in the middle of printing the report.
constexpr Translatable kFailed = TRANSLATABLE("Quorvel", "The report could not be printed");

} // namespace

struct DefaultPrinter::Job {
    std::unique_ptr<QPagedPaintDevice> device;
    QPainter painter;
};

namespace {

// Where the printer module is: the installed game takes the installed one and nothing else;
// a build, or a copy run from its own folder, the one beside the program.
QString printerModulePath()
{
    const QString programDir = QDir::cleanPath(QCoreApplication::applicationDirPath());
    if (programDir == QDir::cleanPath(QStringLiteral(QUORVEL_INSTALLED_PROGRAM_DIR)))
        return QStringLiteral(QUORVEL_INSTALLED_PRINTER_MODULE);
    return programDir + QStringLiteral("/quorvel-printer.so");
}

// The module's entry point, loaded once and kept for the rest of the run (a QLibrary does not
// unload its library when it goes); null where the module cannot be loaded, which is said
// once on the standard error.
OpenDefaultPrinterFunction openDefaultPrinterFunction()
{
    static QLibrary module;
    static const OpenDefaultPrinterFunction function = [] {
        const QString path = printerModulePath();
        module.setFileName(path);
        const auto entry = reinterpret_cast<OpenDefaultPrinterFunction>(module.resolve(kOpenDefaultPrinterSymbol));
        if (!entry)
            qWarning("quorvel: cannot load the printer module %s (%s)", qPrintable(path),
                     qPrintable(QFileInfo::exists(path) ? module.errorString() : QStringLiteral("no such file")));
        return entry;
    }();
    return function;
}

} // namespace

// False where the module or the print system cannot say.
bool DefaultPrinter::lastJobRefused()
{
    static const auto refused = reinterpret_cast<JobRefusedFunction>([] {
        openDefaultPrinterFunction(); // the module is loaded with it
        return QLibrary(printerModulePath()).resolve(kJobRefusedSymbol);
    }());
    return refused && refused() != 0;
}

std::unique_ptr<QPagedPaintDevice> DefaultPrinter::openDefaultPrinter()
{
    const OpenDefaultPrinterFunction open = openDefaultPrinterFunction();
    if (!open)
        throw GameError(kNotValid);
    PrinterOpening outcome = PrinterOpening::NotValid;
    std::unique_ptr<QPagedPaintDevice> printer(open(kDevicePixelsPerInch, &outcome));
    if (outcome == PrinterOpening::NoDefaultPrinter)
        throw GameError(kNoDefaultPrinter);
    if (outcome != PrinterOpening::Opened || !printer)
        throw GameError(kNotValid);
    return printer;
}

DefaultPrinter::DefaultPrinter(DeviceOpener open, JobRefused refused)
    : m_open(std::move(open)), m_refused(std::move(refused))
{
}

DefaultPrinter::~DefaultPrinter()
{
    if (m_job && m_job->painter.isActive())
        m_job->painter.end();
}

void DefaultPrinter::beginDoc()
{
    if (m_job)
        throw GameError(kInProgress);
    auto job = std::make_unique<Job>();
    job->device = m_open();
    if (!job->painter.begin(job->device.get()))
        throw GameError(kNotValid);
    QFont face;
    face.setFamilies(faceFamilies(kSansSerifFace));
    job->painter.setFont(face);
    m_job = std::move(job);
}

void DefaultPrinter::giveUp()
{
    if (m_job->painter.isActive())
        m_job->painter.end();
    m_job.reset();
    throw GameError(kFailed);
}

void DefaultPrinter::newPage()
{
    if (m_job && !m_job->device->newPage())
        giveUp();
}

void DefaultPrinter::setFontSize(int points)
{
    if (!m_job)
        return;
    QFont font = m_job->painter.font();
    font.setPointSize(points);
    m_job->painter.setFont(font);
}

void DefaultPrinter::textOut(int x, int y, const std::string& text)
{
    if (!m_job || text.empty())
        return;
    // The text's top-left corner is at (x, y); Qt draws from the baseline.
    const QFontMetrics metrics(m_job->painter.font(), m_job->device.get());
    m_job->painter.drawText(x, y + metrics.ascent(), QString::fromStdString(text));
}

void DefaultPrinter::textOutFromRight(int x, int y, const std::string& text)
{
    if (!m_job || text.empty())
        return;
    // Right-aligned against a point x from the page's right edge, its top at y, laid out as
    // a right-to-left line.
    QPainter& painter = m_job->painter;
    const QRect line(0, y, std::max(0, m_job->device->width() - x), std::max(0, m_job->device->height() - y));
    painter.save();
    painter.setLayoutDirection(Qt::RightToLeft);
    painter.drawText(line, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromStdString(text));
    painter.restore();
}

void DefaultPrinter::endDoc()
{
    if (!m_job)
        return;
    if (!m_job->painter.end())
        giveUp();
    // A queue that takes no jobs refuses the report as it is handed over: as a printer that
    // cannot be opened, so the results stay and Print can be pressed again.
    const bool refused = m_refused();
    m_job.reset();
    if (refused)
        throw GameError(kNotValid);
}

} // namespace platform
