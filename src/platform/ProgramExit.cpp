// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramExit.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace platform {

namespace {

// Swallows everything that could run a game step: input, timers, window activation.
class EverythingStops final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Timer:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void EventLoopExit::EndProgram()
{
    // No close request is made: nothing may refuse, and no game step may follow. The windows
    // leave the screen at once; the window and its components are destroyed when the message
    // loop has returned, and the program ends with 0.
    QApplication::instance()->installEventFilter(new EverythingStops(QApplication::instance()));
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

} // namespace platform
