// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Printer.h"

#include "Cp1252.h"

#include <QtGlobal>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>
#include <stdexcept>

namespace platform {

namespace {

// The report is laid out in device pixels. At 300 per inch its 75-pixel line pitch is
// 18 points, so 15-point lines read as designed.
constexpr int kDevicePixelsPerInch = 300;

} // namespace

struct DefaultPrinter::Job {
    std::unique_ptr<QPrinter> printer;
    QPainter painter;
};

DefaultPrinter::DefaultPrinter() = default;

DefaultPrinter::~DefaultPrinter()
{
    if (m_job)
        m_job->painter.end();
}

void DefaultPrinter::BeginDoc()
{
    if (m_job)
        throw std::runtime_error(QT_TRANSLATE_NOOP("Quorvel", "Printing in progress"));
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw std::runtime_error(QT_TRANSLATE_NOOP("Quorvel", "There is no default printer currently selected"));

    auto job = std::make_unique<Job>();
    job->printer = std::make_unique<QPrinter>(info, QPrinter::PrinterResolution);
    job->printer->setResolution(kDevicePixelsPerInch);
    job->printer->setFullPage(false);
    job->printer->setDocName(QString());
    if (!job->printer->isValid() || !job->painter.begin(job->printer.get()))
        throw std::runtime_error(QT_TRANSLATE_NOOP("Quorvel", "Printer selected is not valid"));
    QFont font(QStringLiteral("MS Sans Serif"));
    job->painter.setFont(font);
    m_job = std::move(job);
}

void DefaultPrinter::NewPage()
{
    if (m_job)
        m_job->printer->newPage();
}

void DefaultPrinter::SetFontSize(int points)
{
    if (!m_job)
        return;
    QFont font = m_job->painter.font();
    font.setPointSize(points);
    m_job->painter.setFont(font);
}

void DefaultPrinter::TextOut(int x, int y, const std::string& text)
{
    if (!m_job || text.empty())
        return;
    // The text's top-left corner is at (x, y); Qt draws from the baseline.
    const QFontMetrics metrics(m_job->painter.font(), m_job->printer.get());
    m_job->painter.drawText(x, y + metrics.ascent(), fromCp1252(text));
}

void DefaultPrinter::EndDoc()
{
    if (!m_job)
        return;
    m_job->painter.end();
    m_job.reset();
}

} // namespace platform
