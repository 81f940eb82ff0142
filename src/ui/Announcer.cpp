// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

const char* const Announcer::kNotificationName = "QuorvelNotification";

namespace {

// The accessible side of a notification widget: its role, and its name as the text to say.
class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
};

QAccessibleInterface* notificationFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->objectName() == QLatin1String(Announcer::kNotificationName))
        return new NotificationAccessible(widget);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* window, Publish publish) : QObject(window), m_publish(std::move(publish))
{
    static const bool installed = [] {
        QAccessible::installFactory(notificationFactory);
        return true;
    }();
    (void)installed;
    // Two widgets in turn: a screen reader reads the name when it gets to the event, so a
    // text must stay on its widget until the next one is spoken.
    for (QWidget*& notification : m_notifications) {
        notification = new QWidget;
        // The name decides the role, so it comes before the widget joins the window.
        notification->setObjectName(QLatin1String(kNotificationName));
        notification->setParent(window);
        notification->hide();
    }
}

void Announcer::say(const QString& text)
{
    const QString said = text.trimmed();
    if (said.isEmpty())
        return;
    if (m_queue.isEmpty())
        QTimer::singleShot(0, this, &Announcer::speak);
    m_queue.append(said);
}

void Announcer::speak()
{
    if (m_queue.isEmpty())
        return;
    // One text after another, each closed so that a screen reader pauses between them.
    QString spoken;
    for (const QString& text : m_queue) {
        if (!spoken.isEmpty())
            spoken += QLatin1Char(' ');
        spoken += text;
        if (!QStringLiteral(".!?:=").contains(text.back()))
            spoken += QLatin1Char('.');
    }
    m_queue.clear();
    QWidget* notification = m_notifications[m_next];
    m_next = (m_next + 1) % 2;
    notification->setAccessibleName(spoken);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    m_publish(&shown);
}
