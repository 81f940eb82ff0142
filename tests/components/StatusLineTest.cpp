// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/ClockFormat.h"
#include "components/Nstatln.h"
#include "support/Faces.h"
#include "support/FormFixture.h"

#include <QProgressBar>
#include <QPushButton>

#include <memory>

namespace {

// A status line on a 474 × 161 owner, with the clock standing at 15:07:09 on 15 Dec 2026.
class StatusLine : public ::testing::Test {
public:
    // The clock is set before the status line is built, so the first text already shows 15:07:09.
    // The locale is fixed so that the expected texts do not depend on the machine's settings.
    void SetUp() override
    {
        owner.resize(474, 161);
        clock.now = {2026, 12, 15, {15, 7, 9, 0}};
        line = new TNStatusLine(&owner, clock, tickers.maker());
        line->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        owner.show();
    }

    // One tick of a status line's timer, as the timer would deliver it.
    void tick(TNStatusLine* statusLine) { tickers.of(statusLine).tick(); }

    ManualTickers tickers;
    QWidget owner;
    SteppedClock clock;
    TNStatusLine* line = nullptr;
};

TEST_F(StatusLine, holdsItselfAgainstTheOwnersBottomEdge)
{
    // The line is 25 high and as wide as its owner, so its top is 161 - 25 = 136, and after the
    // resize below 200 - 25 = 175. No tick is needed in between.
    EXPECT_EQ(line->geometry(), QRect(0, 136, 474, 25));
    owner.resize(600, 200);
    EXPECT_EQ(line->geometry(), QRect(0, 175, 600, 25));
    EXPECT_EQ(line->Space(), 5);
    EXPECT_EQ(line->VertMargin(), 3);
    EXPECT_EQ(line->HorizMargin(), 3);
    EXPECT_EQ(line->Interval(), 1000);
    EXPECT_TRUE(line->ShowDate() && line->ShowTime());
    EXPECT_TRUE(line->GaugePanel->isHidden());
    EXPECT_TRUE(line->StatusGauge->isHidden());
    EXPECT_EQ(line->focusPolicy(), Qt::NoFocus);
}

TEST_F(StatusLine, clockShowsDateTimeBothOrNeither)
{
    struct Case {
        bool date, time;
        QLocale locale;
        const char* text;
    };
    // Without the faces the line is fitted in, the panel's room cannot be told.
    const std::string missingFaces = missingFacesTheWindowIsFittedIn();
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const Case cases[] = {
        {true, true, us, "12/15/26 3:07:09\u202fPM"},
        {true, false, us, "12/15/26"},
        {false, true, us, "3:07:09\u202fPM"},
        {false, false, us, ""},
        {false, true, QLocale::c(), "15:07:09"},
        {false, true, QLocale(QLocale::German, QLocale::Germany), "15:07:09"},
    };
    for (const Case& c : cases) {
        line->setLocale(c.locale);
        line->setShowDate(c.date);
        line->setShowTime(c.time);
        // The table's texts are UTF-8 and hold U+202F before the designator, so they are decoded
        // as such before blanks are made equal on both sides.
        QString expected = QString::fromUtf8(c.text);
        // Locales differ in the blank before the designator; any blank will do.
        EXPECT_EQ(line->ClockPanel->text().replace(QChar(0x202F), QLatin1Char(' ')),
                  expected.replace(QChar(0x202F), QLatin1Char(' ')));
        // The panel shows its whole text with room on both sides, and takes no room without one.
        const int textWidth = QFontMetrics(line->font()).horizontalAdvance(line->ClockPanel->text());
        // With both parts off the panel is expected to have no width at all, whichever fonts are
        // installed, so this check needs no measuring faces.
        if (!(c.date || c.time)) {
            EXPECT_EQ(line->ClockPanel->width(), 0);
        } else if (missingFaces.empty()) {
            // The text must have more than 4 pixels to spare, yet less than 40, so a panel that
            // clips its text fails and so does one that is far too wide.
            EXPECT_GT(line->ClockPanel->width(), textWidth + 4);
            EXPECT_LT(line->ClockPanel->width(), textWidth + 40);
        }
    }
    // Skipping comes last, so the texts have been checked by now and any failure among them still
    // counts.
    if (!missingFaces.empty())
        GTEST_SKIP() << "the panel's room was not measured: " << missingFaces;
}

// The clock shows the time of day and nothing else, in every locale Qt knows: no time zone,
// no bracket, no word but the day period, no blank at either end, minutes and seconds of
// two digits; and the panel measured for it holds it whole and leaves the message panel at
// least half of the line.
TEST_F(StatusLine, clockShowsTheTimeOfDayAloneInEveryLocale)
{
    const std::string missingFaces = missingFacesTheWindowIsFittedIn();
    line->setShowDate(false);
    const QList<QLocale> locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                            QLocale::AnyTerritory);
    // An empty or very short list would let the loop below pass without checking much.
    ASSERT_GT(locales.size(), 300);
    for (const QLocale& locale : locales) {
        SCOPED_TRACE(locale.name().toStdString() + " " + locale.timeFormat(QLocale::LongFormat).toStdString());
        const QString format = timeOfDayFormat(locale);
        // The times cover midnight, one-digit hours, minutes and seconds, noon, an afternoon hour
        // and the last minute of the day, so both day periods and the padding are met.
        for (const QTime time : {QTime(0, 0, 0), QTime(3, 7, 9), QTime(12, 30, 45), QTime(15, 7, 9), QTime(23, 59, 58)}) {
            const QString text = locale.toString(time, format);
            SCOPED_TRACE(text.toStdString());
            ASSERT_FALSE(text.isEmpty());
            EXPECT_EQ(text, text.trimmed());
            QString rest = text;
            // Letters of the day period are allowed, so both designators are taken out first; any
            // letter that is left belongs to a word or a time zone.
            rest.remove(locale.amText(), Qt::CaseInsensitive).remove(locale.pmText(), Qt::CaseInsensitive);
            QString digits;
            // Taken by code point, not by QChar, because some scripts have their digits outside
            // the 16-bit range, where one digit would be split into two surrogates.
            for (const char32_t c : rest.toUcs4()) {
                EXPECT_FALSE(QChar::isLetter(c)) << "a letter that is no day period: " << static_cast<unsigned>(c);
                EXPECT_FALSE(QStringLiteral("()[]{}<>").contains(QChar(c))) << "a bracket";
                // Digits of every script are turned into "0" to "9", so one comparison serves all
                // locales: 3:07:09 becomes "30709", whatever its separators.
                if (QChar::isDigit(c))
                    digits += QChar(u'0' + QChar::digitValue(c));
            }
            // The minutes and the seconds are there, two digits each, after the hour.
            const QString minuteSecond = QStringLiteral("%1%2").arg(time.minute(), 2, 10, QLatin1Char('0'))
                                             .arg(time.second(), 2, 10, QLatin1Char('0'));
            // Only the end is compared, because the hour is the locale's own affair: "30709" and
            // "150709" both end in "0709".
            EXPECT_TRUE(digits.endsWith(minuteSecond)) << digits.toStdString();
        }
        line->setLocale(locale);
        line->setShowTime(true); // measures the panel for this locale
        // Without the faces only the widths are left out; the texts of the remaining locales are
        // still checked.
        if (!missingFaces.empty())
            continue;
        // Half of the 474 pixels is 237 at most, so even the widest locale leaves the message
        // panel its share.
        EXPECT_LE(line->ClockPanel->width(), line->width() / 2);
        EXPECT_GE(line->ClockPanel->width(),
                  QFontMetrics(line->font()).horizontalAdvance(line->ClockPanel->text()));
    }
    if (!missingFaces.empty())
        GTEST_SKIP() << "the panel's room was not measured: " << missingFaces;
}

TEST_F(StatusLine, clockFollowsTheClockAtEachTick)
{
    line->setShowDate(false);
    // Only the hour and the second change. The minute stays 7 from SetUp, which gives 9:07:59 AM
    // after the tick.
    clock.now.time.hour = 9;
    clock.now.time.second = 59;
    tick(line);
    EXPECT_EQ(line->ClockPanel->text().replace(QChar(0x202F), QLatin1Char(' ')), QStringLiteral("9:07:59 AM"));
}

TEST_F(StatusLine, arrangesItsPanelsSideBySide)
{
    line->setShowDate(false);
    const QRect clockBox = line->ClockPanel->geometry();
    const QRect message = line->MessagePanel->geometry();
    // QRect::right() is left + width - 1, so 1 is added to get the edge itself: 474 less the
    // margin of 3 is 471.
    EXPECT_EQ(clockBox.right() + 1, 474 - 3);
    EXPECT_EQ(clockBox.top(), 3);
    // The height is what the two vertical margins leave: 25 - 2 * 3 = 19.
    EXPECT_EQ(clockBox.height(), 19);
    EXPECT_EQ(message.left(), 3);
    EXPECT_EQ(message.top(), 3);
    EXPECT_EQ(message.height(), 19);
    EXPECT_EQ(message.right() + 1, clockBox.left() - 5);

    line->setShowTime(false);
    EXPECT_EQ(line->ClockPanel->width(), 0);
    // Without a clock the gap of 5 goes as well, so the message panel has everything between the
    // margins: 474 - 2 * 3 = 468.
    EXPECT_EQ(line->MessagePanel->geometry(), QRect(3, 3, 468, 19));
}

TEST_F(StatusLine, spaceAndMarginMoveNothingUntilTheNextRefreshOrResize)
{
    line->setShowDate(false);
    const QRect before = line->MessagePanel->geometry();
    line->setSpace(20);
    line->setHorizMargin(10);
    // The setters only store their values here; the tick below is what applies them.
    EXPECT_EQ(line->MessagePanel->geometry(), before);

    tick(line);
    EXPECT_EQ(line->MessagePanel->x(), 10);
    EXPECT_EQ(line->MessagePanel->geometry().right() + 1, line->ClockPanel->x() - 20);
    EXPECT_EQ(line->ClockPanel->geometry().right() + 1, 474 - 10);

    const QRect moved = line->MessagePanel->geometry();
    line->setSpace(5);
    // Still the old gap of 20, since nothing has refreshed the line after setSpace(5).
    EXPECT_EQ(line->MessagePanel->geometry(), moved);
    owner.resize(500, 161); // a resize arranges at once
    EXPECT_EQ(line->MessagePanel->geometry().right() + 1, line->ClockPanel->x() - 5);
}

TEST_F(StatusLine, theClockPanelIsMeasuredAgainOnlyAfterAChangeOfLayout)
{
    line->setShowDate(false); // measured for "3:07:09 PM"
    const int narrow = line->ClockPanel->width();
    clock.now.time.hour = 12;
    clock.now.time.minute = 58;
    tick(line); // "12:58:09 PM" is wider, but the panel keeps its width
    EXPECT_EQ(line->ClockPanel->width(), narrow);
    // Any change of layout makes the next tick measure again, even one that has nothing to do with
    // the text. The clock still stands at 12:58:09, so the growth comes from the measuring alone.
    line->setSpace(6);
    tick(line);
    EXPECT_GT(line->ClockPanel->width(), narrow);
    const int wide = line->ClockPanel->width();
    QFont larger = line->font();
    larger.setPixelSize(20);
    // A new font counts as a change of layout too. The time is the same as before, so only the
    // larger letters can widen the panel.
    line->setFont(larger);
    tick(line);
    EXPECT_GT(line->ClockPanel->width(), wide);
}

TEST_F(StatusLine, intervalSetsHowManyTicksEachTimerRunTakes)
{
    struct Case {
        int interval;
        int period;       // of the timer, ms
        int ticksPerRun;  // timer ticks between two OnTimerRun
    };
    // Up to 1000 ms the timer takes the interval as it is. Above that it ticks every 1000 ms, and
    // the interval is rounded to the nearest whole number of ticks: 2499 gives 2, 2500 gives 3 and
    // 65535 gives 66.
    const Case cases[] = {
        {500, 500, 1}, {1499, 1000, 1}, {2499, 1000, 2}, {2500, 1000, 3}, {65535, 1000, 66}, {1000, 1000, 1},
    };
    for (const Case& c : cases) {
        // A new status line for each case starts its tick count at zero, so nothing is carried
        // over from the previous interval.
        TNStatusLine fresh(&owner, clock, tickers.maker());
        fresh.setInterval(c.interval);
        int runs = 0;
        fresh.OnTimerRun = [&](QObject* sender) {
            EXPECT_EQ(sender, &fresh);
            ++runs;
        };
        EXPECT_EQ(tickers.of(&fresh).interval(), c.period) << c.interval;
        EXPECT_TRUE(tickers.of(&fresh).isActive()) << c.interval;
        for (int ticks = 1; ticks <= 3 * c.ticksPerRun; ++ticks) {
            tick(&fresh);
            // Integer division gives the runs due so far. With 3 ticks per run, ticks 1 and 2 give
            // 0, ticks 3 to 5 give 1, and tick 6 gives 2, so a run that comes early or late is
            // caught at its very tick.
            EXPECT_EQ(runs, ticks / c.ticksPerRun) << c.interval << " tick " << ticks;
        }
    }
}

TEST_F(StatusLine, anIntervalBelow100OrUnchangedChangesNothing)
{
    int runs = 0;
    line->OnTimerRun = [&](QObject*) { ++runs; };
    line->setInterval(2500); // a run every third tick
    // Taken after the first setInterval, which may start the timer, so that only the two calls
    // below can change the count.
    const int starts = tickers.of(line).starts;
    // One of the three ticks is used up before the calls that must have no effect. If either of
    // them reset the count, the run would come at the fourth tick, not the third.
    tick(line);
    line->setInterval(99);
    EXPECT_EQ(line->Interval(), 2500);
    line->setInterval(2500);
    EXPECT_EQ(tickers.of(line).starts, starts); // the timer was not restarted
    tick(line);
    EXPECT_EQ(runs, 0);
    tick(line); // the third tick since the interval was set, as before
    EXPECT_EQ(runs, 1);
}

TEST_F(StatusLine, captionIsReadBackWithItsLeadingBlank)
{
    line->setCaption(QStringLiteral("Ready"));
    // The blank is part of the stored caption, so what is read back differs from what was set, and
    // "Ready" counts 6 characters, not 5.
    EXPECT_EQ(line->Caption(), QStringLiteral(" Ready"));
    EXPECT_EQ(line->Caption().size(), 6);
}

TEST_F(StatusLine, hintsTakeThePartAfterTheFirstBar)
{
    QWidget parent;
    parent.setStatusTip(QStringLiteral("short|long one|more"));
    QWidget child(&parent);
    // The child has no tip yet, so its parent's is used. Only the first bar divides: "short" is
    // dropped and the second bar stays in the text.
    EXPECT_EQ(hintFor(&child), QStringLiteral("long one|more"));
    child.setStatusTip(QStringLiteral("own"));
    // A tip of its own comes before the parent's, and without a bar it is taken whole.
    EXPECT_EQ(hintFor(&child), QStringLiteral("own"));
    EXPECT_EQ(hintFor(nullptr), QString());
}

class StatusLineInTheWindow : public FormFixture {};

TEST_F(StatusLineInTheWindow, showsTheHintOfTheControlUnderThePointer)
{
    TNStatusLine* line = form->controls().NStatusLine1;
    EXPECT_EQ(line->geometry(), QRect(0, 136, 474, 25));
    EXPECT_FALSE(line->ShowDate());
    EXPECT_EQ(line->Color(), QColor(128, 128, 192));
    EXPECT_EQ(line->palette().color(QPalette::WindowText), QColor(0, 255, 0));

    line->setCaption(QStringLiteral("Ready"));
    // The point lies on the window's bare ground, so the caption set just before gives way to the
    // window's own hint.
    QTest::mouseMove(form.get(), QPoint(237, 20));
    EXPECT_EQ(line->MessagePanel->text(), QString::fromUtf8(TForm1::kWindowHint.english));
    // geometry() is in the coordinates of the parent, so its centre is a right target only while
    // the button sits directly in the form.
    QTest::mouseMove(form.get(), form->controls().Start->geometry().center());
    EXPECT_EQ(line->MessagePanel->text(), QStringLiteral("Click here to START"));
    QTest::mouseMove(form.get(), form->controls().Quit->geometry().center());
    EXPECT_EQ(line->MessagePanel->text(), QStringLiteral("Click here to EXIT"));
    QTest::mouseMove(form.get(), form->controls().OmbLine->geometry().center()); // a label has no hint
    EXPECT_EQ(line->MessagePanel->text(), QString::fromUtf8(TForm1::kWindowHint.english));
    // The status line covers y from 136 to 160. It has no hint of its own either, so the window's
    // is shown.
    QTest::mouseMove(form.get(), QPoint(237, 150)); // the status line itself
    EXPECT_EQ(line->MessagePanel->text(), QString::fromUtf8(TForm1::kWindowHint.english));
}

TEST(StatusLineLifetime, aDestroyedStatusLineReceivesNoHintAndTheNextOneDoes)
{
    SteppedClock clock;
    ManualTickers tickers;
    QWidget window;
    window.resize(300, 120);
    auto* button = new QPushButton(QStringLiteral("Go"), &window);
    button->setGeometry(10, 10, 80, 30);
    button->setStatusTip(QStringLiteral("Press"));
    auto* line = new TNStatusLine(&window, clock, tickers.maker());
    window.show();
    QApplication::setActiveWindow(&window);
    // Qt sends a status tip when the pointer enters a widget, so it is first placed outside the
    // button, which covers x 10 to 89 and y 10 to 39. The next move to (50, 25) is then a real
    // entry.
    QTest::mouseMove(&window, QPoint(200, 60));
    QTest::mouseMove(&window, QPoint(50, 25));
    EXPECT_EQ(line->MessagePanel->text(), QStringLiteral("Press"));
    delete line; // a hint that reached it now would touch freed memory (the sanitizers look)
    // The same two moves again, now with no status line in the window to take the hint.
    QTest::mouseMove(&window, QPoint(200, 60));
    QTest::mouseMove(&window, QPoint(50, 25));
    auto* next = new TNStatusLine(&window, clock, tickers.maker());
    // A child made after its window was shown stays hidden until it is shown itself.
    next->show();
    // The pointer was left on the button, so it has to go out before it can enter again and bring
    // the hint to the new status line.
    QTest::mouseMove(&window, QPoint(200, 60));
    EXPECT_EQ(next->MessagePanel->text(), QString());
    QTest::mouseMove(&window, QPoint(50, 25));
    EXPECT_EQ(next->MessagePanel->text(), QStringLiteral("Press"));
}

} // namespace
