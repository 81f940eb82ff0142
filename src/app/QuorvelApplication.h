#pragma once

#include "game/SessionState.h"

#include <QApplication>

namespace platform {
class MessageBoxes;
}

// The application object. Its title is the program's name on the desktop, and it shows
// the default error box for any error that escapes an event handler: the error's text
// followed by ".", captioned with the title, with an error icon and one OK button.
// The handler's remaining steps are skipped and the program goes on.
class QuorvelApplication : public QApplication {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Quorvel 3.1";

    QuorvelApplication(int& argc, char** argv);

    void setErrorBoxes(platform::MessageBoxes* boxes) { m_errorBoxes = boxes; }
    bool notify(QObject* receiver, QEvent* event) override;

    // The default error box for one error message (Windows-1252 text).
    static void ShowDefaultErrorBox(platform::MessageBoxes& boxes, const Text& message);

private:
    platform::MessageBoxes* m_errorBoxes = nullptr;
};
