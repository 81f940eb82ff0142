// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/ApplicationTitle.h"

#include <QApplication>

namespace platform {
class MessageBoxes;
}

// The application object. Its title is the program's name on the desktop, and it shows
// the default error box for any error that escapes an event handler: the error's text
// followed by ".", captioned with the title, with an error icon and one OK button.
// The handler's remaining steps are skipped and the program goes on. (The window catches
// its own handlers' errors before they unwind through Qt's code, which is not built to
// clean up after them; this is the net for everything else.)
class QuorvelApplication : public QApplication {
    Q_OBJECT
public:

    QuorvelApplication(int& argc, char** argv);

    void setErrorBoxes(platform::MessageBoxes* boxes) { m_errorBoxes = boxes; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    platform::MessageBoxes* m_errorBoxes = nullptr;
};
