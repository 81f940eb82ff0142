# Shared by scripts/run and scripts/test: install what is missing, then configure and
# build incrementally with the default preset.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT"

"$ROOT/scripts/install-deps"

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/quorvel-xdg.XXXXXX)}"
[[ -d "$XDG_RUNTIME_DIR" ]] || mkdir -m 700 -p "$XDG_RUNTIME_DIR"

build_quorvel() {
    # Configure again when the presets or a CMake file changed since the last configure.
    if [[ ! -f build/default/build.ninja ]] || [[ CMakePresets.json -nt build/default/CMakeCache.txt ]]; then
        cmake --preset default
    fi
    cmake --build --preset default
}
