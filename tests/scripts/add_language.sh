#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The README's steps for adding a language, followed as a contributor follows them, in a
# copy of the sources: the new language's file is filled with every text, survives the next
# build with its translations, compiles to a table that holds them, and the fit test finds
# the draft.
#   add_language.sh SOURCE-FOLDER FIT-TEST-PROGRAM LRELEASE LCONVERT GENERATOR
set -uo pipefail
SOURCE=$1 TESTS=$2 LRELEASE=$3 LCONVERT=$4 GENERATOR=$5
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
command -v cmake >/dev/null || skip "not installed: cmake"
command -v python3 >/dev/null || skip "not installed: python3"

work=$(mktemp -d)
trap '[[ -n "${KEEP:-}" ]] || rm -rf "$work"' EXIT
# A language the game does not speak; lupdate takes the language from the file's name.
xx=eo
copy=$work/quorvel
mkdir -p "$copy"
tar -C "$SOURCE" --exclude=./build --exclude=./.git -cf - . | tar -C "$copy" -xf - || fail "could not copy the sources"
[[ ! -e "$copy/translations/quorvel_$xx.ts" ]] || fail "the game already speaks $xx: pick another language for this test"
cd "$copy" || fail "no copy"

# The number of messages, finished translations and vanished entries of a translation file.
count() {
    python3 - "$1" <<'EOF'
import sys, xml.etree.ElementTree as t
messages = t.parse(sys.argv[1]).getroot().iter("message")
total = finished = vanished = 0
for m in messages:
    total += 1
    kind = m.find("translation").get("type")
    finished += kind is None and bool(m.find("translation").text)
    vanished += kind in ("vanished", "obsolete")
print(total, finished, vanished)
EOF
}
expected=$(count "$SOURCE/translations/quorvel_de.ts" | cut -d' ' -f1)

# Step 1: the language in the list, its file made by update_translations.
sed -i "s/^set(QUORVEL_LANGUAGES \(.*\))$/set(QUORVEL_LANGUAGES \1 $xx)/" translations/Languages.cmake
grep -q " $xx)$" translations/Languages.cmake || fail "could not add $xx to translations/Languages.cmake"
# A plain configure with the build's own generator: what a contributor's build/default is,
# whether made by the presets or by hand.
cmake -S . -B build/default -G "$GENERATOR" >"$work/configure.log" 2>&1 || { tail -20 "$work/configure.log"; fail "configure failed"; }
cmake --build build/default --target update_translations >"$work/update.log" 2>&1 ||
    { tail -20 "$work/update.log"; fail "update_translations failed"; }
ts=translations/quorvel_$xx.ts
[[ -f "$ts" ]] || fail "update_translations made no $ts"
read -r total finished vanished < <(count "$ts")
[[ "$total $vanished" == "$expected 0" ]] || fail "$ts holds $total texts ($vanished vanished), not the $expected texts of the game"
grep -q "language=\"$xx\"" "$ts" || fail "$ts does not name its language $xx"

# Step 2: translated (here, each text as its source, which keeps every marker).
python3 - "$ts" <<'EOF' || fail "could not translate $ts"
import sys, re
path = sys.argv[1]
text = open(path, encoding="utf-8").read()
def translate(m):
    source = re.search(r"<source>(.*?)</source>", m.group(0), re.S).group(1)
    return re.sub(r'<translation type="unfinished"></translation>', "<translation>" + source.replace("\\", "\\\\") + "</translation>", m.group(0))
open(path, "w", encoding="utf-8").write(re.sub(r"<message>.*?</message>", translate, text, flags=re.S))
EOF

# Qt does not translate its own texts into this language: the game's own, from the model.
[[ ! -e "/usr/share/qt6/translations/qtbase_$xx.qm" ]] || fail "Qt translates $xx: pick another language for this test"
sed "s/language=\"hi\"/language=\"$xx\"/" translations/qt/qt_hi.ts |
    python3 -c 'import sys, re
text = re.sub(r"<translation>.*?</translation>", "<translation></translation>", sys.stdin.read())
print(re.sub(r"<source>(.*?)</source>(\s*)<translation></translation>",
             lambda m: "<source>" + m.group(1) + "</source>" + m.group(2) + "<translation>«" + m.group(1) + "»</translation>", text), end="")' \
    >"translations/qt/qt_$xx.ts" || fail "could not write translations/qt/qt_$xx.ts"

# The next build (here, its translation tables) keeps the translations.
cmake --build build/default --target quorvel_ui_lrelease >"$work/build.log" 2>&1 ||
    { tail -20 "$work/build.log"; fail "the build after update_translations failed"; }
read -r total finished vanished < <(count "$ts")
[[ "$total $finished $vanished" == "$expected $expected 0" ]] ||
    fail "after the next build $ts holds $total texts, $finished translated, $vanished vanished"
"$LCONVERT" -i "build/default/translations/quorvel_$xx.qm" -o "$work/compiled.ts" || fail "no compiled table for $xx"
read -r total finished vanished < <(count "$work/compiled.ts")
[[ "$finished" == "$expected" ]] || fail "the game's table for $xx holds $finished of the $expected texts"

# Step 3: the draft compiled by hand and the fit test run on it, without building anything.
mkdir -p "$work/$xx"
"$LRELEASE" "$ts" -qm "$work/$xx/quorvel_$xx.qm" >"$work/lrelease.log" 2>&1 || fail "lrelease failed: $(cat "$work/lrelease.log")"
"$LRELEASE" "translations/qt/qt_$xx.ts" -qm "$work/$xx/qt_$xx.qm" >"$work/lrelease.log" 2>&1 ||
    fail "lrelease failed on Qt's texts: $(cat "$work/lrelease.log")"
QT_QPA_PLATFORM=offscreen QUORVEL_TRANSLATIONS=$work/$xx QUORVEL_ARTEFACTS=$work/$xx/shots \
    "$TESTS" --gtest_filter="Languages/InLanguage.*/$xx" >"$work/fit.log" 2>&1
status=$?
if ! grep -q "^\[  PASSED  \] [1-9]" "$work/fit.log"; then
    skipped=$(grep -m 1 "SKIPPED" -A 1 "$work/fit.log" | tail -1)
    grep -q "^\[  SKIPPED \]" "$work/fit.log" && ((status == 0)) && skip "the fit test skips here: $skipped"
    tail -20 "$work/fit.log"; fail "the fit test ran no test of the draft $xx"
fi
((status == 0)) || { tail -30 "$work/fit.log"; fail "the fit test failed on the draft $xx"; }
[[ -n "$(find "$work/$xx/shots" -name "*.png" -print -quit 2>/dev/null)" ]] || fail "the fit test saved no picture of the draft's screens"
echo "the README's steps add $xx: $expected texts kept through the next build, compiled, and fitted"
