// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The printer raises its error when it fails in the middle of a job, as it does when a job
// cannot start: the job is given up, nothing claims success, and the next job can start.

#include "core/Error.h"
#include "platform/Printer.h"

#include <QBuffer>
#include <QPaintEngine>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A paint engine that draws nothing and whose job ends in failure.
class EngineThatFailsAtTheEnd final : public QPaintEngine {
public:
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return false; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    Type type() const override { return User; }
};

// A PDF device of the test's own that can fail halfway: at its next page or at its end.
class PdfThatFails final : public QPdfWriter {
public:
    enum class Failure { None, NewPage, End };
    PdfThatFails(QIODevice* out, Failure failure) : QPdfWriter(out), m_failure(failure) { setResolution(300); }
    bool newPage() override
    {
        switch (m_failure) {
        case Failure::NewPage: return false;
        case Failure::End: return true; // pages go to the failing engine, not to the PDF's
        case Failure::None: break;
        }
        return QPdfWriter::newPage();
    }

protected:
    QPaintEngine* paintEngine() const override
    {
        return m_failure == Failure::End ? &m_failingEngine : QPdfWriter::paintEngine();
    }

private:
    Failure m_failure;
    mutable EngineThatFailsAtTheEnd m_failingEngine;
};

class PrinterJob : public ::testing::Test {
public:
    // A job on a PDF in memory; the print system refuses it once it is handed over where
    // `refused` says so.
    platform::DefaultPrinter printerThat(PdfThatFails::Failure failure, bool refused = false)
    {
        return platform::DefaultPrinter(
            [this, failure] {
                output.setData({});
                output.open(QIODevice::WriteOnly);
                return std::make_unique<PdfThatFails>(&output, failure);
            },
            [refused] { return refused; });
    }
    static void printReport(platform::Printer& printer)
    {
        printer.beginDoc();
        printer.newPage();
        printer.setFontSize(15);
        printer.textOut(100, 100, "Quorvel Results for Łucja!");
        printer.endDoc();
    }
    static std::string errorOf(platform::Printer& printer)
    {
        try {
            printReport(printer);
        } catch (const GameError& error) {
            return error.message();
        }
        return "no error";
    }

    QBuffer output;
};

TEST_F(PrinterJob, thatSucceedsIsAWholeDocumentOfTwoPages)
{
    platform::DefaultPrinter printer = printerThat(PdfThatFails::Failure::None);
    printReport(printer);
    const QByteArray pdf = output.data();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/Count 2"));
}

TEST_F(PrinterJob, thatFailsAtANewPageOrAtItsEndRaisesTheErrorAndCanStartAgain)
{
    for (const auto failure : {PdfThatFails::Failure::NewPage, PdfThatFails::Failure::End}) {
        platform::DefaultPrinter printer = printerThat(failure);
        EXPECT_EQ(errorOf(printer), "The report could not be printed");
        // The failed job is given up: a new one starts instead of "Printing in progress".
        EXPECT_EQ(errorOf(printer), "The report could not be printed");
    }
}

// A queue that takes no jobs refuses the report as it is handed over: the printer's error
// as for one that cannot be opened, and the next job starts afresh.
TEST_F(PrinterJob, refusedByThePrintSystemRaisesThatThePrinterIsNotValid)
{
    platform::DefaultPrinter refusing = printerThat(PdfThatFails::Failure::None, true);
    EXPECT_EQ(errorOf(refusing), "Printer selected is not valid");
    EXPECT_EQ(errorOf(refusing), "Printer selected is not valid");
    platform::DefaultPrinter taking = printerThat(PdfThatFails::Failure::None, false);
    EXPECT_EQ(errorOf(taking), "no error");
}

TEST_F(PrinterJob, stillOpenRefusesASecondJob)
{
    platform::DefaultPrinter printer = printerThat(PdfThatFails::Failure::None);
    printer.beginDoc();
    try {
        printer.beginDoc();
        ADD_FAILURE() << "a second job started";
    } catch (const GameError& error) {
        EXPECT_EQ(error.message(), "Printing in progress");
    }
    printer.endDoc();
}

} // namespace
