#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Each file of another package that the page is made from can be given where a system keeps
# it elsewhere than Debian does: configured with one sound given from another folder, the
# page's build takes it from there; with one given where there is none, the configure step
# stops and says which option gives it.
#   build_paths.sh SOURCE-FOLDER
set -uo pipefail
SOURCE=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v em++ >/dev/null || { echo "SKIP: the page's build needs Emscripten (the emscripten package)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/sounds"
cp /usr/share/sounds/freedesktop/stereo/bell.oga "$work/sounds/bell.oga" || fail "no bell.oga to copy"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

cmake -S "$SOURCE" --preset web -B "$work/given" -DQUORVEL_PAGE_bell_oga="$work/sounds/bell.oga" >"$work/given.log" 2>&1 ||
    fail "configure with a sound given elsewhere: $(tail -5 "$work/given.log")"
grep -qF "$work/sounds/bell.oga" "$work/given/build.ninja" || fail "the build does not take bell.oga from where it was given"
grep -qF "/usr/share/sounds/freedesktop/stereo/bell.oga" "$work/given/build.ninja" &&
    fail "the build still takes bell.oga from Debian's folder"

cmake -S "$SOURCE" --preset web -B "$work/missing" -DQUORVEL_PAGE_bell_oga="$work/nowhere/bell.oga" >"$work/missing.log" 2>&1 &&
    fail "configure went on without bell.oga"
tr -s ' \n' ' ' <"$work/missing.log" | grep -qF -- "-DQUORVEL_PAGE_bell_oga=PATH" ||
    fail "the configure step does not say how to give bell.oga: $(tail -5 "$work/missing.log")"
echo "PASS: a file the page needs is taken from where it is given, and a missing one is named with its option"
