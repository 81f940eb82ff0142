#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one of the page's tests: the type check of its scripts, or a browser test on the
# built site. Skips (77), saying what is missing, without Node.js, the test packages
# (npm ci in tests/web), the built page (the "web" preset) or Chromium.
#   run_test.sh types
#   run_test.sh SCRIPT.mjs SITE-FOLDER [ARGS...]
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
command -v node >/dev/null || { echo "SKIP: not installed: nodejs"; exit 77; }
[[ -d "$HERE/node_modules" ]] || { echo "SKIP: the test packages are not installed (npm ci in tests/web)"; exit 77; }
if [[ "$1" == types ]]; then
    # The page's scripts, then the service worker, which runs with another set of globals.
    node "$HERE/node_modules/typescript/bin/tsc" -p "$HERE/tsconfig.json"
    exec node "$HERE/node_modules/typescript/bin/tsc" -p "$HERE/tsconfig.worker.json"
fi
[[ -f "$2/quorvel.wasm" ]] || { echo "SKIP: the page is not built (cmake --build --preset web)"; exit 77; }
script=$1
shift
exec node "$HERE/$script" "$@"
