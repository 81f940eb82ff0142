// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

QMessageBox::Icon iconFor(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Custom:
        return QMessageBox::NoIcon;
    }
    // Reached only by a value outside the named kinds.
    return QMessageBox::NoIcon;
}

} // namespace

void DialogMessageBoxes::ShowMessageBox(MessageKind kind, const std::string& caption, const std::string& text,
                                        const std::string& button)
{
    QMessageBox box(iconFor(kind), QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok, m_parent);
    // The OK button was asked for in the constructor, so the lookup finds it.
    if (!button.empty())
        box.button(QMessageBox::Ok)->setText(QString::fromStdString(button));
    // Left to itself, the box guesses the format, and a message that looks like HTML would be
    // shown as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(m_parent ? Qt::WindowModal : Qt::ApplicationModal);
    // Runs a nested event loop: the caller waits here while timers and other events are still
    // delivered.
    box.exec();
}

} // namespace platform
