// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>

class QObject;

/**
 * A periodic timer as the components use it: while active it calls its handler every
 * interval, on the owner's thread, also while a modal box is open. Starting one that is
 * active restarts its period; the components check isActive() where that must not happen.
 */
class Ticker {
public:
    virtual ~Ticker() = default;
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// Makes the ticker of a component (`owner`), calling `onTick`; the component owns it. The
// real one is a QTimer; tests hand in tickers they tick by hand.
using MakeTicker = std::function<std::unique_ptr<Ticker>(QObject* owner, std::function<void()> onTick)>;

std::unique_ptr<Ticker> makeTimerTicker(QObject* owner, std::function<void()> onTick);
