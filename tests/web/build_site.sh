#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Brings the page the browser tests play up to date with the sources before they run, so that
# they never test a page older than the game (a caption changed in the form fails them).
# Skips (77) where the page's build folder has not been configured (the "web" preset).
#   build_site.sh WEB-BUILD-FOLDER
set -euo pipefail
[[ -f "$1/build.ninja" || -f "$1/Makefile" ]] || { echo "SKIP: the page's build is not configured (cmake --preset web)"; exit 77; }
# Emscripten's tools look for Debian's own Node.js modules there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
exec cmake --build "$1"
