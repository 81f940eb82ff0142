// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Ticker.h"
#include "core/Writing.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QProgressBar;

class Clock;

/**
 * A status line: a panel held against the bottom edge of its owner, with a message panel
 * at the left, a gauge panel in the middle (hidden unless shown) and a clock panel at the
 * right.
 *
 * - The message panel shows the application's hint: the status tip of the widget under the
 *   mouse pointer or of its nearest parent that has one (the part after the first "|"). It
 *   changes only when that text changes; a destroyed status line receives nothing.
 * - The clock panel shows the date (short format of the widget's locale), the time of day
 *   (hours, minutes and seconds in the order and with the separators of the locale's long
 *   format, and its day period on 12-hour locales; never a time zone) or both, refreshed at
 *   every tick of the status timer. Its width is measured again at the next refresh after the
 *   margins, the font or what it shows change.
 * - OnTimerRun is raised every Interval milliseconds; above 1000 the clock still refreshes
 *   every second and OnTimerRun comes every Interval / 1000 seconds, a half rounding up.
 * - Space, HorizMargin and VertMargin move the panels at the next refresh or resize.
 */
class TNStatusLine : public QFrame {
    Q_OBJECT
public:
    TNStatusLine(QWidget* owner, const Clock& clock, const MakeTicker& makeTicker = makeTimerTicker);
    ~TNStatusLine() override;

    int Space() const { return m_space; }
    void setSpace(int space);
    int VertMargin() const { return m_vertMargin; }
    void setVertMargin(int margin);
    int HorizMargin() const { return m_horizMargin; }
    void setHorizMargin(int margin);
    std::uint16_t Interval() const { return m_interval; }
    void setInterval(int interval);
    bool ShowDate() const { return m_showDate; }
    void setShowDate(bool show);
    bool ShowTime() const { return m_showTime; }
    void setShowTime(bool show);
    QColor iForeColor() const { return m_foreColor; }
    void setiForeColor(const QColor& colour);
    QColor iBackColor() const { return m_backColor; }
    void setiBackColor(const QColor& colour);
    QString Caption() const;
    void setCaption(const QString& caption);
    QColor Color() const;
    void setColor(const QColor& colour);
    // The digits the clock is written in (the locale may give others).
    void setDigits(const Writing& writing);

    std::function<void(QObject* Sender)> OnTimerRun;

    QLabel* MessagePanel = nullptr;
    QFrame* GaugePanel = nullptr;
    QProgressBar* StatusGauge = nullptr;
    QLabel* ClockPanel = nullptr;

    // The application's hint handler.
    void ShowAppHint(const QString& hint);
    void RefreshClock();
    void ArrangePanels();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The status timer's tick: the interval's handler or the countdown's, as Interval chose.
    void tick();
    void IntervalTick();
    void CountdownTick();
    QString clockText() const;
    void holdAgainstOwnerBottom();

    const Clock& m_clock;
    std::unique_ptr<Ticker> StatusTimer;
    bool LayoutDirty = true;
    int TicksLeft = 1;
    int TicksPerRun = 0;
    bool m_countdown = false;
    int m_space = 5;
    int m_vertMargin = 3;
    int m_horizMargin = 3;
    std::uint16_t m_interval = 1000;
    Writing m_writing;
    bool m_showDate = true;
    bool m_showTime = true;
    QColor m_foreColor{192, 192, 192}; // clSilver
    QColor m_backColor{0, 0, 128};     // clNavy
    QString m_appHint;
};

// The hint the application shows for a widget: its status tip or that of its nearest
// parent that has one, the part after the first "|".
QString hintFor(const QWidget* widget);
