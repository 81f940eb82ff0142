// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/ApplicationTitle.h"
#include "platform/MessageBoxes.h"

#include <QApplication>

#include <memory>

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
    ~QuorvelApplication() override;

    // The application's own message boxes: they live as long as the application, so that
    // no error can reach a box that is gone. The window shows its boxes through them too.
    platform::DialogMessageBoxes& messageBoxes() { return *m_ownBoxes; }
    // Where the default error box opens: another set of boxes (a test's), or the
    // application's own again with nullptr.
    void setErrorBoxes(platform::MessageBoxes* boxes);
    platform::MessageBoxes& errorBoxes() { return *m_errorBoxes; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::unique_ptr<platform::DialogMessageBoxes> m_ownBoxes;
    platform::MessageBoxes* m_errorBoxes = nullptr;
};
