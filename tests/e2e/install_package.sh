#!/usr/bin/env bash
# Installation: the desktop entry and the AppStream file validate; the install step puts
# every file in its standard place; the Debian package installs and removes cleanly.
# Usage: install_package.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
SOURCE=$1
BUILD=$2
TMP=$(mktemp -d /tmp/quorvel-install.XXXXXX)
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop-file-validate "$SOURCE/resources/org.quorvel.Quorvel.desktop"
appstreamcli validate --no-net --explain "$SOURCE/resources/org.quorvel.Quorvel.metainfo.xml"

DESTDIR="$TMP/stage" cmake --install "$BUILD" --prefix /usr >/dev/null
for file in usr/bin/quorvel usr/share/applications/org.quorvel.Quorvel.desktop \
            usr/share/metainfo/org.quorvel.Quorvel.metainfo.xml; do
    [[ -f "$TMP/stage/$file" ]] || fail "cmake --install did not put $file"
done
for size in 16 24 32 48 64 128 256; do
    icon="$TMP/stage/usr/share/icons/hicolor/${size}x${size}/apps/org.quorvel.Quorvel.png"
    [[ "$(identify -format '%wx%h' "$icon")" == "${size}x${size}" ]] || fail "icon ${size} missing or of the wrong size"
done

# The package: built, installed for real, run, removed.
(cd "$TMP" && cpack -G DEB -B "$TMP/package" --config "$BUILD/CPackConfig.cmake" >/dev/null)
deb=$(ls "$TMP"/package/quorvel_*.deb)
info=$(dpkg-deb --info "$deb")
[[ "$info" == *"Depends:"*"libqt6widgets6"* ]] || fail "the package does not depend on Qt"
if [[ $(id -u) -ne 0 ]]; then
    echo "not root: the package was built and checked, not installed"
    exit 0
fi
dpkg -r quorvel >/dev/null 2>&1 || true
dpkg -i "$deb" >/dev/null
[[ -x /usr/bin/quorvel ]] || fail "the package did not install /usr/bin/quorvel"
[[ -f /usr/share/icons/hicolor/48x48/apps/org.quorvel.Quorvel.png ]] || fail "no icon after install"
QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/quorvel & pid=$!
sleep 1
kill -0 "$pid" || fail "the installed program did not start"
kill "$pid"
dpkg -r quorvel >/dev/null
[[ -e /usr/bin/quorvel || -e /usr/share/applications/org.quorvel.Quorvel.desktop ]] && fail "files left after removal"
dpkg -s quorvel >/dev/null 2>&1 && fail "the package is still installed"
echo PASS
