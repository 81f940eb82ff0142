// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/Nstatln.h"
#include "support/FormFixture.h"

#include <QProgressBar>
#include <QPushButton>

#include <memory>

namespace {

// A status line on a 474 × 161 owner, with the clock standing at 15:07:09 on 15 Dec 2026.
class StatusLine : public ::testing::Test {
public:
    void SetUp() override
    {
        owner.resize(474, 161);
        clock.now = {2026, 12, 15, 15, 7, 9, 0};
        line = new TNStatusLine(&owner, clock);
        line->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        owner.show();
    }

    QWidget owner;
    SteppedClock clock;
    TNStatusLine* line = nullptr;
};

TEST_F(StatusLine, holdsItselfAgainstTheOwnersBottomEdge)
{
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
        line->SetShowDate(c.date);
        line->SetShowTime(c.time);
        QString expected = QString::fromUtf8(c.text);
        // Locales differ in the blank before the designator; any blank will do.
        EXPECT_EQ(line->ClockPanel->text().replace(QChar(0x202F), QLatin1Char(' ')),
                  expected.replace(QChar(0x202F), QLatin1Char(' ')));
        // The panel shows its whole text with room on both sides, and takes no room without one.
        const int textWidth = QFontMetrics(line->font()).horizontalAdvance(line->ClockPanel->text());
        if (c.date || c.time) {
            EXPECT_GT(line->ClockPanel->width(), textWidth + 4);
            EXPECT_LT(line->ClockPanel->width(), textWidth + 40);
        } else {
            EXPECT_EQ(line->ClockPanel->width(), 0);
        }
    }
}

TEST_F(StatusLine, clockFollowsTheClockAtEachTick)
{
    line->SetShowDate(false);
    clock.now.Hour = 9;
    clock.now.Second = 59;
    line->TimerTick();
    EXPECT_EQ(line->ClockPanel->text().replace(QChar(0x202F), QLatin1Char(' ')), QStringLiteral("9:07:59 AM"));
}

TEST_F(StatusLine, arrangesItsPanelsSideBySide)
{
    line->SetShowDate(false);
    const QRect clockBox = line->ClockPanel->geometry();
    const QRect message = line->MessagePanel->geometry();
    EXPECT_EQ(clockBox.right() + 1, 474 - 3);
    EXPECT_EQ(clockBox.top(), 3);
    EXPECT_EQ(clockBox.height(), 19);
    EXPECT_EQ(message.left(), 3);
    EXPECT_EQ(message.top(), 3);
    EXPECT_EQ(message.height(), 19);
    EXPECT_EQ(message.right() + 1, clockBox.left() - 5);

    line->SetShowTime(false);
    EXPECT_EQ(line->ClockPanel->width(), 0);
    EXPECT_EQ(line->MessagePanel->geometry(), QRect(3, 3, 468, 19));
}

TEST_F(StatusLine, spaceAndMarginMoveNothingUntilTheNextRefreshOrResize)
{
    line->SetShowDate(false);
    const QRect before = line->MessagePanel->geometry();
    line->SetSpace(20);
    line->SetHorizMargin(10);
    EXPECT_TRUE(line->layoutDirty());
    EXPECT_EQ(line->MessagePanel->geometry(), before);

    line->TimerTick();
    EXPECT_FALSE(line->layoutDirty());
    EXPECT_EQ(line->MessagePanel->x(), 10);
    EXPECT_EQ(line->MessagePanel->geometry().right() + 1, line->ClockPanel->x() - 20);
    EXPECT_EQ(line->ClockPanel->geometry().right() + 1, 474 - 10);

    const QRect moved = line->MessagePanel->geometry();
    line->SetSpace(5);
    EXPECT_EQ(line->MessagePanel->geometry(), moved);
    owner.resize(500, 161); // a resize arranges at once
    EXPECT_EQ(line->MessagePanel->geometry().right() + 1, line->ClockPanel->x() - 5);
}

TEST_F(StatusLine, intervalSetsHowManyTicksEachTimerRunTakes)
{
    struct Case {
        int interval;
        int period;       // of the timer, ms
        int ticksPerRun;  // timer ticks between two OnTimerRun
    };
    const Case cases[] = {
        {500, 500, 1}, {1499, 1000, 1}, {2499, 1000, 2}, {2500, 1000, 3}, {65535, 1000, 66}, {1000, 1000, 1},
    };
    for (const Case& c : cases) {
        TNStatusLine fresh(&owner, clock);
        fresh.SetInterval(c.interval);
        int runs = 0;
        fresh.OnTimerRun = [&](QObject* sender) {
            EXPECT_EQ(sender, &fresh);
            ++runs;
        };
        EXPECT_EQ(fresh.timerPeriod(), c.period) << c.interval;
        for (int tick = 1; tick <= 3 * c.ticksPerRun; ++tick) {
            fresh.TimerTick();
            EXPECT_EQ(runs, tick / c.ticksPerRun) << c.interval << " tick " << tick;
        }
    }
}

TEST_F(StatusLine, anIntervalBelow100OrUnchangedChangesNothing)
{
    line->SetInterval(2500);
    line->TimerTick(); // TicksLeft 3 -> 2
    const int left = line->ticksLeft();
    line->SetInterval(99);
    EXPECT_EQ(line->Interval(), 2500);
    line->SetInterval(2500);
    EXPECT_EQ(line->ticksLeft(), left);
    EXPECT_EQ(line->ticksPerRun(), 3);
}

TEST_F(StatusLine, captionIsReadBackWithItsLeadingBlank)
{
    line->SetCaption(QStringLiteral("Ready"));
    EXPECT_EQ(line->Caption(), QStringLiteral(" Ready"));
    EXPECT_EQ(line->Caption().size(), 6);
}

TEST_F(StatusLine, hintsTakeThePartAfterTheFirstBar)
{
    QWidget parent;
    parent.setStatusTip(QStringLiteral("short|long one|more"));
    QWidget child(&parent);
    EXPECT_EQ(HintFor(&child), QStringLiteral("long one|more"));
    child.setStatusTip(QStringLiteral("own"));
    EXPECT_EQ(HintFor(&child), QStringLiteral("own"));
    EXPECT_EQ(HintFor(nullptr), QString());
}

class StatusLineInTheWindow : public FormFixture {};

TEST_F(StatusLineInTheWindow, showsTheHintOfTheControlUnderThePointer)
{
    TNStatusLine* line = form->NStatusLine1;
    EXPECT_EQ(line->geometry(), QRect(0, 136, 474, 25));
    EXPECT_FALSE(line->ShowDate());
    EXPECT_EQ(line->Color(), QColor(128, 128, 192));
    EXPECT_EQ(line->palette().color(QPalette::WindowText), QColor(0, 255, 0));

    line->SetCaption(QStringLiteral("Ready"));
    QTest::mouseMove(form.get(), QPoint(237, 20));
    EXPECT_EQ(line->MessagePanel->text(), QString::fromLatin1(TForm1::kWindowHint));
    QTest::mouseMove(form.get(), form->Start->geometry().center());
    EXPECT_EQ(line->MessagePanel->text(), QStringLiteral("Click here to START"));
    QTest::mouseMove(form.get(), form->Quit->geometry().center());
    EXPECT_EQ(line->MessagePanel->text(), QStringLiteral("Click here to EXIT"));
    QTest::mouseMove(form.get(), form->OmbLine->geometry().center()); // a label has no hint
    EXPECT_EQ(line->MessagePanel->text(), QString::fromLatin1(TForm1::kWindowHint));
    QTest::mouseMove(form.get(), QPoint(237, 150)); // the status line itself
    EXPECT_EQ(line->MessagePanel->text(), QString::fromLatin1(TForm1::kWindowHint));
}

TEST(StatusLineLifetime, aDestroyedStatusLineReceivesNoHint)
{
    SteppedClock clock;
    QWidget window;
    window.resize(300, 120);
    auto* button = new QPushButton(QStringLiteral("Go"), &window);
    button->setGeometry(10, 10, 80, 30);
    button->setStatusTip(QStringLiteral("Press"));
    auto* line = new TNStatusLine(&window, clock);
    window.show();
    QApplication::setActiveWindow(&window);
    QTest::mouseMove(&window, QPoint(200, 60));
    QTest::mouseMove(&window, QPoint(50, 25));
    EXPECT_EQ(line->MessagePanel->text(), QStringLiteral("Press"));
    delete line;
    QTest::mouseMove(&window, QPoint(200, 60));
    QTest::mouseMove(&window, QPoint(50, 25));
    SUCCEED(); // reaching here without touching freed memory (checked under the sanitizers)
}

} // namespace
