#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation as a distribution makes it: the desktop entry and the AppStream file
# validate; cmake --install puts every file in its standard place; the Debian package
# passes lintian, installs into a throwaway root (the machine's package database is never
# touched), runs from there, and an ordinary player's game ends without an error box, its
# results file in the player's data folder; then the package is removed cleanly.
# Usage: install_package.sh SOURCE_DIR BUILD_DIR ARTEFACTS
SOURCE=$1
BUILD=$2
ARTEFACTS=$3
source "$(dirname "$0")/lib.sh"
need desktop-file-validate appstreamcli cpack lintian dpkg-deb identify setpriv

desktop-file-validate "$SOURCE/resources/org.quorvel.Quorvel.desktop" || fail "desktop entry"
appstreamcli validate --no-net --explain "$SOURCE/resources/org.quorvel.Quorvel.metainfo.xml" || fail "AppStream file"
# A software centre shows the summary on one line: at most 35 characters in every language.
long=$(python3 -c 'import sys, xml.etree.ElementTree as t
for s in t.parse(sys.argv[1]).iter("summary"):
    if len(s.text or "") > 35: print(s.get("{http://www.w3.org/XML/1998/namespace}lang", "en"), len(s.text), s.text)' \
       "$SOURCE/resources/org.quorvel.Quorvel.metainfo.xml")
[[ -z "$long" ]] || fail "summaries longer than 35 characters: $long"
# Every text of the AppStream file is in every language the game speaks: the summary, each
# paragraph of the description and each screenshot's caption.
languages=$(sed -n 's/^set(QUORVEL_LANGUAGES \(.*\))$/\1/p' "$SOURCE/translations/Languages.cmake")
untranslated=$(python3 -c 'import sys, xml.etree.ElementTree as t
lang = "{http://www.w3.org/XML/1998/namespace}lang"
root = t.parse(sys.argv[1]).getroot()
texts = [("summary", root.findall("summary"))]
for p in root.find("description"):
    if p.get(lang) is None:
        texts.append(("the paragraph \"%s...\"" % " ".join(p.text.split())[:30], []))
    texts[-1][1].append(p)
texts += [("caption of screenshot %d" % k, s.findall("caption")) for k, s in enumerate(root.iter("screenshot"))]
for what, elements in texts:
    missing = set(sys.argv[2].split()) - {e.get(lang) for e in elements}
    if missing: print(what, "lacks", " ".join(sorted(missing)))' \
    "$SOURCE/resources/org.quorvel.Quorvel.metainfo.xml" "$languages")
[[ -z "$untranslated" ]] || fail "the AppStream file: $untranslated"
# Each screenshot the AppStream file names is one of docs/, published on the site under its
# name, at the size the file gives.
shots=$(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">https://quorvel.org/screenshots/\([^<]*\)</image>.*|\3 \1x\2|p' \
        "$SOURCE/resources/org.quorvel.Quorvel.metainfo.xml")
[[ $(grep -c . <<<"$shots") == 3 ]] || fail "the AppStream file does not name three screenshots of the site: $shots"
while read -r name size; do
    [[ -f "$SOURCE/docs/$name" ]] || fail "the screenshot $name is not in docs/"
    [[ "$(identify -format '%wx%h' "$SOURCE/docs/$name")" == "$size" ]] || fail "docs/$name is not $size"
done <<<"$shots"

# The package comes only from a build for /usr; cpack says so for any other.
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$BUILD/CMakeCache.txt")
if [[ "$prefix" != /usr ]]; then
    refusal=$(cd "$E2E_TMP" && cpack -G DEB -B "$E2E_TMP/package" --config "$BUILD/CPackConfig.cmake" 2>&1) &&
        fail "cpack made a package of a build for $prefix"
    [[ "$refusal" == *"-DCMAKE_INSTALL_PREFIX=/usr"* ]] || fail "cpack failed without saying why: $refusal"
    echo "SKIP: this build is for $prefix: the package and its installed game are checked on a build for /usr"
    exit 77
fi

stage="$E2E_TMP/stage"
DESTDIR="$stage" cmake --install "$BUILD" --prefix /usr >/dev/null
for file in usr/games/quorvel usr/share/applications/org.quorvel.Quorvel.desktop \
            usr/share/metainfo/org.quorvel.Quorvel.metainfo.xml usr/share/man/man6/quorvel.6.gz \
            usr/share/doc/quorvel/README.md usr/share/doc/quorvel/NEWS.md usr/share/doc/quorvel/LICENSE; do
    [[ -f "$stage/$file" ]] || fail "cmake --install did not put $file"
done
# Debian's copyright file and changelog are for its package alone.
for file in copyright changelog.gz; do
    [[ -e "$stage/usr/share/doc/quorvel/$file" ]] && fail "cmake --install put Debian's $file"
done
readelf -d "$stage/usr/games/quorvel" | grep -Eq 'RPATH|RUNPATH' && fail "the program carries a run-time search path"
# Print Support comes with the printer module, loaded at the first report, not with the program.
module=$(find "$stage/usr/lib" -path '*/quorvel/quorvel-printer.so' 2>/dev/null)
[[ -n "$module" ]] || fail "cmake --install did not put the printer module into the library folder"
readelf -d "$stage/usr/games/quorvel" | grep -q 'libQt6PrintSupport' && fail "the program itself loads Qt Print Support"
readelf -d "$module" | grep -q 'libQt6PrintSupport' || fail "the printer module does not bring Qt Print Support"
readelf -d "$module" | grep -Eq 'RPATH|RUNPATH' && fail "the printer module carries a run-time search path"
strings -e l "$stage/usr/games/quorvel" | grep -qx "${module#"$stage"}" || fail "the program does not look for its module at ${module#"$stage"}"
svg="$stage/usr/share/icons/hicolor/scalable/apps/org.quorvel.Quorvel.svg"
[[ "$(identify -format '%wx%h' "$svg" 2>/dev/null)" == "256x256" ]] || fail "the scalable icon is missing or not the 256-unit drawing"
for size in 16 24 32 48 64 128 256; do
    icon="$stage/usr/share/icons/hicolor/${size}x${size}/apps/org.quorvel.Quorvel.png"
    [[ "$(identify -format '%wx%h' "$icon")" == "${size}x${size}" ]] || fail "icon ${size} missing or of the wrong size"
done

# The package, and what Debian's checker says of it: no error, no warning.
(cd "$E2E_TMP" && cpack -G DEB -B "$E2E_TMP/package" --config "$BUILD/CPackConfig.cmake" >/dev/null) || fail "cpack"
deb=$(ls "$E2E_TMP"/package/quorvel_*.deb)
mkdir -p "$ARTEFACTS"
cp "$deb" "$ARTEFACTS/"
info=$(dpkg-deb --info "$deb")
docs=$(dpkg-deb --contents "$deb" | sed -n 's|.* \./usr/share/doc/quorvel/||p' | sort | xargs)
[[ "$docs" == "NEWS.md README.md changelog.gz copyright" ]] || fail "the package's documentation folder holds: $docs"
[[ "$info" == *"Depends:"*"libqt6widgets6"* ]] || fail "the package does not depend on Qt"
# A game on Qt's private API depends on the very Qt it was built with, named once.
depends=$(sed -n 's/^ Depends: //p' <<<"$info" | tr ',' '\n' | sed 's/^ *//')
abi=$(grep -c '^qt6-base-abi ' <<<"$depends")
if grep -q 'QUORVEL_QT_PRIVATE_API:INTERNAL=ON' "$BUILD/CMakeCache.txt"; then
    [[ "$abi" == 1 ]] || fail "the package names qt6-base-abi $abi times: $depends"
else
    [[ "$abi" == 0 ]] || fail "a game without Qt's private API depends on qt6-base-abi: $depends"
fi
[[ "$info" == *"Depends:"*"libqt6printsupport6"* ]] || fail "the package does not depend on Qt Print Support"
recommends=$(dpkg-deb --field "$deb" Recommends)
for package in qt6-wayland qt6-translations-l10n libcanberra0 libcanberra-pulse sound-theme-freedesktop \
               fonts-freefont-ttf fonts-wqy-microhei fonts-noto-ui-core; do
    [[ ", $recommends," == *", $package,"* ]] || fail "the package does not recommend $package: $recommends"
done
report=$(lintian --no-tag-display-limit "$deb" 2>&1) || true
echo "$report"
grep -E '^[EW]: ' <<<"$report" && fail "lintian reports errors or warnings"

# Installed into a root of its own, with an empty package database.
root="$E2E_TMP/root"
mkdir -p "$root/var/lib/dpkg/"{info,updates,triggers}
touch "$root/var/lib/dpkg/status"
machine_before=$(dpkg -l 2>/dev/null | md5sum)
dpkg --root="$root" --force-depends --force-script-chrootless --force-not-root -i "$deb" >/dev/null || fail "dpkg -i"
game="$root/usr/games/quorvel"
[[ -x "$game" ]] || fail "the package did not install /usr/games/quorvel"
[[ -f "$root/usr/share/icons/hicolor/48x48/apps/org.quorvel.Quorvel.png" ]] || fail "no icon after install"

# An ordinary player runs the installed game: its folder takes no new file for them.
player_dir="$E2E_TMP/player"
mkdir -p "$player_dir/home"
as_player=()
if [[ $(id -u) -eq 0 ]]; then
    chown -R 65534:65534 "$player_dir"
    chmod 755 "$E2E_TMP"
    as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
    chmod a-w "$root/usr/games"
fi
# A short game of the installed game: one answer, 99, then the results and the closing
# screen; the results file must reach the given one, and no error box open.
play_installed() { # RESULTS-FILE
    wait_for_title "Velquist Presents:"
    keys Return
    expect_title "Quorvel - Your Name"
    keys a n n Return
    expect_title "Quorvel - Subjects"
    choose_addition_to_five 260 28   # 30 seconds
    close_box "Information"
    xdotool windowfocus --sync "$WINDOW"
    keys 9 9 Return Escape
    expect_title "Quorvel - Results"
    keys Return              # OK: the closing screen, and the results file is written
    wait_for_results "$1" 1
    grep -q $'^Answer1=99\r$' "$1" || fail "results file: $(cat -A "$1")"
    xdotool search --onlyvisible --name '^Quorvel 3.1$' >/dev/null 2>&1 && fail "an error box opened"
    keys Return
    expect_exit_code 0
}

start_x
(cd "$player_dir" && exec "${as_player[@]}" env HOME="$player_dir/home" XDG_DATA_HOME= "$game" \
    >"$E2E_TMP/game.log" 2>&1) &
GAME_PID=$!
play_installed "$player_dir/home/.local/share/quorvel/tolvek.dat"
[[ -e "$root/usr/games/tolvek.dat" ]] && fail "a results file beside the installed program"
chmod u+w "$root/usr/games"

# One who may write the installed game's folder (root, a kiosk) still leaves it alone: a
# results file there is neither removed at start nor written; theirs goes to their own data
# folder.
printf 'kept\r\n' >"$root/usr/games/tolvek.dat"
runner_home="$E2E_TMP/runner"
mkdir -p "$runner_home"
(cd "$runner_home" && exec env HOME="$runner_home" XDG_DATA_HOME= "$game" >"$E2E_TMP/game.log" 2>&1) &
GAME_PID=$!
play_installed "$runner_home/.local/share/quorvel/tolvek.dat"
[[ "$(cat "$root/usr/games/tolvek.dat")" == $'kept\r' ]] || fail "the installed game's folder was written: $(cat -A "$root/usr/games/tolvek.dat")"
rm "$root/usr/games/tolvek.dat"

dpkg --root="$root" --force-script-chrootless --force-not-root -r quorvel >/dev/null || fail "dpkg -r"
[[ -e "$game" || -e "$root/usr/share/applications/org.quorvel.Quorvel.desktop" ]] && fail "files left after removal"
[[ "$(dpkg -l 2>/dev/null | md5sum)" == "$machine_before" ]] || fail "the machine's package database changed"
echo PASS
