// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QuorvelApplication.h"
#include "app/StartUp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv)
{
    // Widget tests run without a display unless the caller chose a platform.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt wants a private runtime folder; a fresh one keeps it quiet, and goes when the tests end.
    std::string runtimeFolder;
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        char folder[] = "/tmp/quorvel-tests-XXXXXX";
        if (mkdtemp(folder)) {
            runtimeFolder = folder;
            setenv("XDG_RUNTIME_DIR", folder, 1);
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        QuorvelApplication application(argc, argv);
        installFontSubstitutes();
        result = RUN_ALL_TESTS();
    }
    // A filter that names no test (a misspelt language, a test renamed) is a failure, not a
    // quiet pass of nothing.
    if (result == 0 && !GTEST_FLAG_GET(list_tests) && ::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "No test matches the filter '%s'.\n", GTEST_FLAG_GET(filter).c_str());
        result = 1;
    }
    if (!runtimeFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(runtimeFolder, ignored);
    }
    return result;
}
