#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The shell's event fuzzer built to WebAssembly, under Node.js. Skips (77) without Node.js
# or without the build (the "web" preset).
#   run_fuzz.sh FUZZER.js RUNS
set -euo pipefail
command -v node >/dev/null || { echo "SKIP: not installed: nodejs"; exit 77; }
[[ -f "$1" ]] || { echo "SKIP: the WebAssembly build is not there (cmake --build --preset web)"; exit 77; }
exec node --no-experimental-fetch "$1" "$2"
