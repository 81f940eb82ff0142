// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuorvelApplication.h"

#include "platform/DefaultErrorBox.h"

#include <exception>

QuorvelApplication::QuorvelApplication(int& argc, char** argv)
    : QApplication(argc, argv), m_ownBoxes(std::make_unique<platform::DialogMessageBoxes>()),
      m_errorBoxes(m_ownBoxes.get())
{
    // The application name, not the display name: Qt appends a display name to every
    // window title, and the window's captions must read exactly as the game sets them.
    setApplicationName(QString::fromLatin1(kApplicationTitle));
    // Lets the desktop match the window to its menu entry and icon.
    setDesktopFileName(QStringLiteral("org.quorvel.Quorvel"));
}

QuorvelApplication::~QuorvelApplication() = default;

void QuorvelApplication::setErrorBoxes(platform::MessageBoxes* boxes)
{
    m_errorBoxes = boxes ? boxes : m_ownBoxes.get();
}

bool QuorvelApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception&) {
        platform::showDefaultErrorBox(*m_errorBoxes, std::current_exception());
        return true;
    }
}
