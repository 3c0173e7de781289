#!/usr/bin/env bash
# Builds the Debian package from the build folder, checks it with lintian, installs it on this machine
# with apt-get, runs the installed programs, purges the package and checks that nothing of it is left.
# Skipped (exit 77) unless run as root, in a sanitizer build, and where a Klangora installed otherwise
# would be overwritten or removed.
# Usage: package_test.sh BUILD_DIR VERSION FIXTURE.mid [sanitizer]
set -uo pipefail
BUILD=$(cd "$1" && pwd)
VERSION=$2
FIXTURE=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
MODE=${4:-}
PKG=klangora

skip() { echo "Pakettest übersprungen: $*"; exit 77; }
[ "$MODE" = sanitizer ] && skip "im Sanitizer-Build; das Paket wird aus dem normalen Build geprüft."
[ "$(id -u)" -eq 0 ] || skip "er braucht root (apt-get install und purge)."
status=$(dpkg-query -W -f='${db:Status-Status}' "$PKG" 2>/dev/null)
if [ -n "$status" ] && [ "$status" != not-installed ]; then
  skip "das Paket $PKG ist auf diesem Rechner schon installiert ($status); der Test würde es entfernen."
fi
for f in /usr/bin/klangora /usr/bin/klangora-cli /usr/share/klangora; do
  [ -e "$f" ] && skip "$f gibt es schon, nicht aus dem Paket; der Test würde es überschreiben und löschen."
done

WORK=$(mktemp -d)
installed=0
cleanup() {
  # A failed check must not leave the package on the machine.
  if [ "$installed" = 1 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=300 "$PKG" >/dev/null 2>&1
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT
failures=0
fail() { echo "FEHLER: $*" >&2; failures=$((failures + 1)); }
finish() {
  if [ "$failures" -ne 0 ]; then echo "$failures Fehler" >&2; exit 1; fi
}
apt() { DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300 "$@"; }

# The package.
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/pkg" >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log"; fail "cpack -G DEB"; finish; }
DEB=$WORK/pkg/${PKG}_${VERSION}_amd64.deb
[ -f "$DEB" ] || { ls "$WORK/pkg"; fail "$(basename "$DEB") wurde nicht gebaut"; finish; }
depends=$(dpkg-deb -f "$DEB" Depends)
echo "Depends: $depends"
for d in fluid-soundfont-gm libfluidsynth3 libqt6widgets6 libc6; do
  [[ ", $depends," == *", $d "* || ", $depends," == *", $d,"* ]] || fail "Depends nennt $d nicht"
done

# The package holds what install() installs, manual pages compressed, plus Debian's copyright and changelog.
DESTDIR=$WORK/inst cmake --install "$BUILD" --prefix /usr >"$WORK/install.log" 2>&1 ||
  { cat "$WORK/install.log"; fail "cmake --install"; finish; }
(cd "$WORK/inst" && find . ! -type d | sed -e 's|^\.||' -e '\|^/usr/share/man/|{/\.gz$/!s/$/.gz/}'
 echo /usr/share/doc/$PKG/copyright; echo /usr/share/doc/$PKG/changelog.gz) | sort >"$WORK/expected.txt"
dpkg-deb --fsys-tarfile "$DEB" | tar -t | grep -v '/$' | sed 's|^\.||' | sort >"$WORK/packaged.txt"
if ! diff "$WORK/expected.txt" "$WORK/packaged.txt" >"$WORK/contents.diff"; then
  cat "$WORK/contents.diff"; fail "das Paket enthält nicht genau, was cmake --install installiert (< fehlt, > zu viel)"
fi

# lintian: no errors; warnings are listed.
lintian --fail-on error "$DEB" >"$WORK/lintian.txt" 2>&1 || fail "lintian meldet Fehler"
grep -v "running with root privileges" "$WORK/lintian.txt"

# Installed on this machine the way a user does it.
(cd "$WORK/pkg" && apt install --no-install-recommends "./$(basename "$DEB")") >"$WORK/apt.log" 2>&1
installed=1
[ "$(dpkg-query -W -f='${db:Status-Status}' "$PKG" 2>/dev/null)" = installed ] ||
  { cat "$WORK/apt.log"; fail "apt-get install ./$(basename "$DEB")"; finish; }
dpkg -L "$PKG" | sort >"$WORK/owned.txt"

run() {
  env -i PATH=/usr/bin:/bin HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" \
    LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen "$@"
}
mkdir -p "$WORK/home"
[ "$(run sh -c 'command -v klangora-cli')" = /usr/bin/klangora-cli ] || fail "klangora-cli liegt nicht in /usr/bin"
run klangora-cli info "$FIXTURE" >"$WORK/info.txt" 2>&1 || { cat "$WORK/info.txt"; fail "installiertes klangora-cli info"; }
"$BUILD/bin/klangora-cli" info "$FIXTURE" >"$WORK/info-build.txt" 2>&1
cmp -s "$WORK/info.txt" "$WORK/info-build.txt" ||
  { diff "$WORK/info-build.txt" "$WORK/info.txt"; fail "installiertes klangora-cli info gibt anderes aus als der Build"; }
run klangora --measure-startup >"$WORK/start.txt" 2>&1 || fail "installiertes klangora startet nicht"
cat "$WORK/start.txt"
grep -q "Hauptfenster" "$WORK/start.txt" || fail "klangora --measure-startup meldet nichts"
for page in klangora klangora-cli; do
  [ "$(run man -w "$page")" = "/usr/share/man/man1/$page.1.gz" ] || fail "man findet $page(1) nicht"
done
# The desktop's trigger has registered the entry for MIDI files.
grep -q "audio/midi=.*de.klangora.Klangora.desktop" /usr/share/applications/mimeinfo.cache 2>/dev/null ||
  fail "der Desktop-Eintrag ist nicht für audio/midi eingetragen"

# Removed again: the package is gone and so is every file and folder of its own.
apt purge "$PKG" >"$WORK/purge.log" 2>&1 || { cat "$WORK/purge.log"; fail "apt-get purge $PKG"; }
status=$(dpkg-query -W -f='${db:Status-Status}' "$PKG" 2>/dev/null)
[ -z "$status" ] || [ "$status" = not-installed ] || fail "$PKG ist nach purge noch im Zustand $status"
installed=0
while IFS= read -r path; do
  if [ -L "$path" ] || { [ -e "$path" ] && [ ! -d "$path" ]; }; then
    fail "$path ist nach purge noch da"
  elif [ -d "$path" ] && [ -z "$(ls -A "$path")" ] && ! dpkg-query -S "$path" >/dev/null 2>&1; then
    fail "leerer Ordner $path ist nach purge noch da"
  fi
done <"$WORK/owned.txt"
for d in /usr/share/klangora /usr/share/doc/$PKG; do
  [ -e "$d" ] && fail "$d ist nach purge noch da"
done
grep -q "de.klangora.Klangora.desktop" /usr/share/applications/mimeinfo.cache 2>/dev/null &&
  fail "mimeinfo.cache nennt den Desktop-Eintrag nach purge noch"

finish
echo "Paket $(basename "$DEB") gebaut, installiert, geprüft und wieder entfernt."
