// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>
#include <QStringList>

#include <functional>

// What a screen reader hears as notifications: the window's accessibility events, taken
// where Qt's bridge to screen readers would take them, with the text of each notification
// shown.
class HeardNotifications {
public:
    // Publishes the window's accessibility events here.
    std::function<void(QAccessibleEvent*)> publisher()
    {
        return [this](QAccessibleEvent* event) {
            QAccessibleInterface* item = event->accessibleInterface();
            if (event->type() == QAccessible::ObjectShow && item && item->role() == QAccessible::Notification)
                heard.append(item->text(QAccessible::Name));
        };
    }

    QStringList heard;
};
