// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ticker.h"

#include <QTimer>

namespace {

class TimerTicker final : public Ticker {
public:
    // The component owns its ticker, so the timer needs no parent of its own.
    explicit TimerTicker(std::function<void()> onTick)
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(onTick));
    }
    void setInterval(int milliseconds) override { m_timer.setInterval(milliseconds); }
    int interval() const override { return m_timer.interval(); }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<Ticker> makeTimerTicker(QObject*, std::function<void()> onTick)
{
    return std::make_unique<TimerTicker>(std::move(onTick));
}
