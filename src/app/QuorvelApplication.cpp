#include "QuorvelApplication.h"

#include "game/Error.h"
#include "platform/MessageBoxes.h"

#include <exception>

QuorvelApplication::QuorvelApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The application name, not the display name: Qt appends a display name to every
    // window title, and the window's captions must read exactly as the game sets them.
    setApplicationName(QString::fromLatin1(kTitle));
    // Lets the desktop match the window to its menu entry and icon.
    setDesktopFileName(QStringLiteral("org.quorvel.Quorvel"));
}

void QuorvelApplication::ShowDefaultErrorBox(platform::MessageBoxes& boxes, const Text& message)
{
    boxes.ShowMessageBox(platform::MessageKind::Error, kTitle, message + ".");
}

bool QuorvelApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const EError& error) {
        if (m_errorBoxes)
            ShowDefaultErrorBox(*m_errorBoxes, error.Message());
        return true;
    } catch (const std::exception& error) {
        if (m_errorBoxes)
            ShowDefaultErrorBox(*m_errorBoxes, error.what());
        return true;
    }
}
