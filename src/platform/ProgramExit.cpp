#include "ProgramExit.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace platform {

void ProcessExit::EndProgram()
{
    // No close request is made: nothing may refuse and no game step may follow. Hiding the
    // windows first takes them off the screen at once, as the user expects.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    std::fflush(nullptr);
    std::exit(0);
}

} // namespace platform
