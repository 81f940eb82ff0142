// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test helper: updates an INI file key after key until it is killed.
// Usage: profile_update_loop FILE ROUND
#include "platform/ProfileFile.h"

#include <string>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const std::string path = argv[1];
    const std::string round = argv[2];
    for (int pass = 0;; ++pass) {
        for (int n = 1; n <= 300; ++n)
            platform::WritePrivateProfileString("RESULTS", "Key" + std::to_string(n),
                                                "Value" + round + "." + std::to_string(pass), path);
    }
}
