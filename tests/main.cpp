// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QuorvelApplication.h"
#include "app/StartUp.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Widget tests run without a display unless the caller chose a platform.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        // Qt wants a private runtime folder; a fresh one keeps it quiet.
        char folder[] = "/tmp/quorvel-tests-XXXXXX";
        if (mkdtemp(folder))
            setenv("XDG_RUNTIME_DIR", folder, 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QuorvelApplication application(argc, argv);
    installFontSubstitutes();
    return RUN_ALL_TESTS();
}
