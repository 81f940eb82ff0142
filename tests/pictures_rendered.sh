#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The pictures with a vector source are made from it: scripts/render-pictures renders them
# again into a temporary folder, and each committed picture has the same size and, but for
# the renderer's edge smoothing, the same pixels. A source changed without its pictures
# rendered again fails here.
# Usage: pictures_rendered.sh SOURCE_DIR
set -euo pipefail
SOURCE=$1
for program in rsvg-convert convert compare identify; do
    command -v "$program" >/dev/null || { echo "SKIP: not installed: $program (librsvg2-bin, imagemagick)"; exit 77; }
done
TMP=$(mktemp -d /tmp/quorvel-pictures.XXXXXX)
trap 'rm -rf "$TMP"' EXIT
trap 'exit 143' TERM
"$SOURCE/scripts/render-pictures" "$TMP"
failed=0
checked=0
while read -r picture; do
    relative=${picture#"$TMP"/}
    committed="$SOURCE/resources/$relative"
    size=$(identify -format '%wx%h' "$picture")
    if [[ ! -f "$committed" ]]; then
        echo "FAIL: $relative is rendered but not in resources/"; failed=1; continue
    fi
    [[ "$(identify -format '%wx%h' "$committed")" == "$size" ]] ||
        { echo "FAIL: resources/$relative is not $size"; failed=1; continue; }
    # Pixels that differ by more than a renderer's rounding, against the picture's area.
    differing=$(compare -metric AE -fuzz 8% "$committed" "$picture" null: 2>&1 || true)
    area=$(( ${size%x*} * ${size#*x} ))
    if (( ${differing%.*} * 100 > area )); then
        echo "FAIL: resources/$relative differs from its source in $differing of $area pixels"; failed=1
    fi
    checked=$((checked + 1))
done < <(find "$TMP" -name '*.png' | sort)
(( checked > 0 )) || { echo "FAIL: nothing was rendered"; exit 1; }
(( failed == 0 )) || exit 1
echo "PASS: $checked pictures are their sources'"
