#!/usr/bin/env bash
# Installs the build into a DESTDIR and starts the installed programs from there, far from the
# build's program directory: they must find their data as bin/../share/klangora and keep the
# user's settings in $XDG_CONFIG_HOME/klangora. Also validates the desktop entry, the metainfo
# and the manual page as installed.
# Usage: install_test.sh BUILD_DIR FIXTURE.mid
set -uo pipefail
BUILD=$1
FIXTURE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
ROOT=$WORK/root
PREFIX=/usr/local
P=$ROOT$PREFIX
failures=0
fail() { echo "FEHLER: $*" >&2; failures=$((failures + 1)); }

DESTDIR=$ROOT cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 || { cat "$WORK/install.log"; fail "cmake --install"; exit 1; }

for f in bin/klangora bin/klangora-cli \
         share/klangora/Instrumente.txt share/klangora/Schlagzeuginstrumente.txt share/klangora/ControlChange.txt \
         share/klangora/Noten.txt share/klangora/user.ini share/klangora/hotkeys.ini share/klangora/lastOpenedFiles.ini \
         share/klangora/Presets/Rock \
         share/applications/de.klangora.Klangora.desktop \
         share/icons/hicolor/scalable/apps/de.klangora.Klangora.svg \
         share/metainfo/de.klangora.Klangora.metainfo.xml \
         share/man/man1/klangora.1 share/man/man1/klangora-cli.1 share/man/en/man1/klangora-cli.1; do
  [ -e "$P/$f" ] || fail "$f wurde nicht installiert"
done
[ -e "$P/bin/Instrumente.txt" ] && fail "Daten liegen in bin/ statt in share/klangora"
[ -e "$P/share/klangora/desktop" ] && fail "Desktop-Dateien liegen in share/klangora"
# The manual goes along whenever the build has made it.
if [ -f "$BUILD/bin/Dokumentation.pdf" ] && [ ! -f "$P/share/doc/klangora/Dokumentation.pdf" ]; then
  fail "Dokumentation.pdf wurde nicht nach share/doc/klangora installiert"
fi

desktop-file-validate "$P/share/applications/de.klangora.Klangora.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$P/share/metainfo/de.klangora.Klangora.metainfo.xml" >"$WORK/as.log" 2>&1 ||
  { cat "$WORK/as.log"; fail "appstreamcli validate"; }
grep -q '<svg' "$P/share/icons/hicolor/scalable/apps/de.klangora.Klangora.svg" || fail "Symbol ist kein SVG"

# The page renders without warnings and names every subcommand the installed tool offers.
LANG=C.UTF-8 MANWIDTH=120 man --warnings -l "$P/share/man/man1/klangora-cli.1" >"$WORK/man.txt" 2>"$WORK/man.err" ||
  fail "man -l"
[ -s "$WORK/man.err" ] && { cat "$WORK/man.err"; fail "man -l meldet Warnungen"; }
grep -q "klangora-cli - " "$WORK/man.txt" || fail "Handbuchseite ohne NAME-Abschnitt"
LANG=C.UTF-8 MANWIDTH=120 man --warnings -l "$P/share/man/man1/klangora.1" >"$WORK/man-gui.txt" 2>"$WORK/man-gui.err" ||
  fail "man -l klangora.1"
[ -s "$WORK/man-gui.err" ] && { cat "$WORK/man-gui.err"; fail "man -l klangora.1 meldet Warnungen"; }
grep -q "klangora - " "$WORK/man-gui.txt" || fail "klangora.1 ohne NAME-Abschnitt"
LANG=C.UTF-8 MANWIDTH=120 man --warnings -l "$P/share/man/en/man1/klangora-cli.1" >"$WORK/man-en.txt" 2>"$WORK/man-en.err" ||
  fail "man -l en/klangora-cli.1"
[ -s "$WORK/man-en.err" ] && { cat "$WORK/man-en.err"; fail "man -l en/klangora-cli.1 meldet Warnungen"; }
grep -q "^EXIT STATUS" "$WORK/man-en.txt" || fail "englische Handbuchseite ohne EXIT STATUS"

# A clean environment: nothing points back at the build.
run() {
  env -i PATH=/usr/bin:/bin HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" \
    LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen "$@"
}
mkdir -p "$WORK/home"
run "$P/bin/klangora-cli" >/dev/null 2>"$WORK/usage.txt"
commands=$(sed -n 's/^ *klangora-cli \([a-z]*\) .*/\1/p' "$WORK/usage.txt" | sort -u)
[ -n "$commands" ] || fail "klangora-cli zeigt keine Aufrufe"
for c in $commands; do
  grep -Eq "^ {7}$c( |$)" "$WORK/man.txt" || fail "Handbuchseite beschreibt \"$c\" nicht"
  grep -Eq "^ {7}$c( |$)" "$WORK/man-en.txt" || fail "englische Handbuchseite beschreibt \"$c\" nicht"
done

run "$P/bin/klangora-cli" info "$FIXTURE" >"$WORK/info.txt" || fail "installiertes klangora-cli info"
run "$P/bin/klangora-cli" render "$FIXTURE" "$WORK/lied.wav" || fail "installiertes klangora-cli render"
[ -s "$WORK/lied.wav" ] || fail "render hat keine WAV-Datei geschrieben"

before=$(cd "$P/share/klangora" && find . -type f -exec md5sum {} + | sort)
run "$P/bin/klangora" --measure-startup >"$WORK/start.txt" 2>&1 || { cat "$WORK/start.txt"; fail "installiertes klangora startet nicht"; }
grep -q "Hauptfenster" "$WORK/start.txt" || fail "klangora --measure-startup meldet nichts"
cat "$WORK/start.txt"
for f in user.ini hotkeys.ini lastOpenedFiles.ini; do
  [ -f "$WORK/config/klangora/$f" ] || fail "$f nicht in \$XDG_CONFIG_HOME/klangora angelegt"
done
after=$(cd "$P/share/klangora" && find . -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || fail "das installierte Programm hat share/klangora verändert"

if [ "$failures" -ne 0 ]; then
  echo "$failures Fehler" >&2
  exit 1
fi
echo "Installation geprüft."
