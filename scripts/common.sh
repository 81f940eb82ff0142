# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the scripts: install what is missing, then configure and build incrementally.
# The caller names the package sets it needs in QUORVEL_PACKAGE_SETS (scripts/packages.txt).
# QUORVEL_NO_INSTALL=1 (or --no-install to scripts/test and scripts/run) skips the install
# step, for a machine where the packages are there already or that has no apt-get.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT"

if [[ "${QUORVEL_NO_INSTALL:-}" == 1 ]]; then
    echo "Not installing packages (QUORVEL_NO_INSTALL=1)."
elif ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "Not installing packages: this machine has no apt-get. scripts/packages.txt lists what the build and the tests use (sets: ${QUORVEL_PACKAGE_SETS:-all})."
else
    # shellcheck disable=SC2086 # the sets are words
    "$ROOT/scripts/install-deps" ${QUORVEL_PACKAGE_SETS:-}
fi

if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    XDG_RUNTIME_DIR=$(mktemp -d /tmp/quorvel-xdg.XXXXXX)
    # Made for this run: removed when it ends.
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
export XDG_RUNTIME_DIR
[[ -d "$XDG_RUNTIME_DIR" ]] || mkdir -m 700 -p "$XDG_RUNTIME_DIR"
# The page: the "web" preset under Emscripten, and the browser tests' packages. Says so and
# does nothing where Emscripten or Node.js is missing.
build_web() {
    if ! command -v em++ >/dev/null || ! command -v node >/dev/null; then
        echo "Not building the page: Emscripten (em++) or Node.js is not installed."
        return 0
    fi
    # Emscripten's tools look for Debian's own Node.js modules there.
    export NODE_PATH=/usr/share/nodejs
    build_preset web
    if [[ ! -d tests/web/node_modules ]] || [[ tests/web/package-lock.json -nt tests/web/node_modules ]]; then
        (cd tests/web && npm ci --no-audit --no-fund)
    fi
}

# CMake takes the compiler launcher from here when a build folder is first configured.
if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
fi

# build_preset PRESET [TARGET...]: configures the preset's folder when it is new or the
# presets changed since, then builds the targets (all of them when none is named).
build_preset() {
    local preset=$1
    shift
    local folder="build/$preset"
    if [[ ! -f "$folder/build.ninja" ]] || [[ CMakePresets.json -nt "$folder/CMakeCache.txt" ]]; then
        cmake --preset "$preset" >/dev/null
    fi
    if (($# > 0)); then
        cmake --build "$folder" --target "$@"
    else
        cmake --build --preset "$preset"
    fi
}
