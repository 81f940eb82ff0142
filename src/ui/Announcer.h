// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>

#include <functional>

// Tells a screen reader what the window shows when the keyboard focus does not move: a
// new caption, the question, the typed answer, the totals. Screen readers do not speak a
// label whose text changes, but they do speak a notification: a hidden widget with the
// accessible role Notification whose name holds the text, shown to them by an ObjectShow
// event. Texts said within one handler are spoken together, in order, once the handler is
// done, so that none of them is cut off by the next. Nothing is drawn and the focus never
// moves.
class Announcer : public QObject {
    Q_OBJECT
public:
    // Where accessibility events go: Qt's bridge to screen readers, or a test's recorder.
    using Publish = std::function<void(QAccessibleEvent* event)>;

    Announcer(QWidget* window, Publish publish);

    // Queues a text; empty texts are left out.
    void say(const QString& text);

    // The object name that gives a widget the Notification role.
    static const char* const kNotificationName;

private:
    void speak();

    Publish m_publish;
    QWidget* m_notifications[2] = {};
    int m_next = 0;
    QStringList m_queue;
};
