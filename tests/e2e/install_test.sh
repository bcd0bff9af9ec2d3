#!/usr/bin/env bash
# Installs a build into a scratch prefix, and again staged with DESTDIR under another
# prefix, and checks what lands there: the program, a manual page that renders without
# groff warnings, a desktop entry that desktop-file-validate accepts silently and that
# starts the installed program, the hicolor icons, and AppStream metadata that
# appstreamcli accepts without a warning and whose launchable is that desktop entry.
# Usage: tests/e2e/install_test.sh BUILD_DIR
# Needs: groff, desktop-file-validate (desktop-file-utils), appstreamcli (appstream).
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Checks the installation of prefix $2 found under the directory $1.
check_install() {
  local root=$1 prefix=$2
  local base=$root$prefix
  [[ -x $base/bin/va_vazuv ]] || fail "no $base/bin/va_vazuv"
  ASAN_OPTIONS=detect_leaks=0 "$base/bin/va_vazuv" --version | grep -q '^va_vazuv ' ||
    fail "the installed program does not run"

  local man=$base/share/man/man1/va_vazuv.1
  [[ -f $man ]] || fail "no manual page $man"
  local warnings
  warnings=$(groff -man -Tutf8 -ww -z "$man" 2>&1) || fail "groff failed: $warnings"
  [[ -z $warnings ]] || fail "groff warns about the manual page: $warnings"
  local text
  text=$(groff -man -Tascii -P-c -P-b -P-o -P-u "$man" 2>/dev/null)
  for expected in "--zoom" "Space" "Up, Down" "Exit status" "STANDARD OUTPUT" "1920=width" \
    "CSV COLUMNS" "xResultant" "FILES"; do
    grep -qF -- "$expected" <<<"$text" || fail "the manual page lacks '$expected'"
  done

  local id=org.vavazuv.VaVazuv
  local entry=$base/share/applications/$id.desktop
  [[ -f $entry ]] || fail "no desktop entry $entry"
  local said
  said=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate failed: $said"
  [[ -z $said ]] || fail "desktop-file-validate says: $said"
  grep -qx "Exec=\"$prefix/bin/va_vazuv\" --fit" "$entry" ||
    fail "the desktop entry does not start $prefix/bin/va_vazuv: $(grep ^Exec "$entry")"

  local metainfo=$base/share/metainfo/$id.metainfo.xml
  [[ -f $metainfo ]] || fail "no AppStream metadata $metainfo"
  said=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli: $said"
  ! grep -qE '^[EW]:' <<<"$said" || fail "appstreamcli warns: $said"
  grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the AppStream metadata does not launch $id.desktop"

  for size in 48 64 128 256; do
    local icon=$base/share/icons/hicolor/${size}x${size}/apps/va_vazuv.png
    [[ -f $icon ]] || fail "no icon $icon"
    [[ $(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
      fail "$icon is no PNG"
  done
}

cmake --install "$build" --prefix "$work/home/.local" >/dev/null
check_install "" "$work/home/.local"

DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/va_vazuv >/dev/null
check_install "$work/stage" /opt/va_vazuv
[[ ! -e /opt/va_vazuv ]] || fail "the staged install wrote outside DESTDIR"
echo "PASS: install"
