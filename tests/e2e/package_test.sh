#!/usr/bin/env bash
# Installs the Debian package the way a user does, `apt-get install ./va-vazuv_*.deb`, in a
# throw-away minimal Debian root (debootstrap; chroot) that has none of the build
# dependencies, and checks what a user gets: the program runs and says its version, `man
# va_vazuv` shows the manual page, a headless run writes its screenshot, and the desktop
# entry, metainfo and copyright are in place. Then `apt-get purge --autoremove` must leave
# the root exactly as it was before the install.
# Usage: tests/e2e/package_test.sh DEB    (as root: debootstrap, chroot and mount need it)
# The fresh root's base is kept as build/package-test/base-SUITE.tar, so that later runs
# skip debootstrap (a few minutes, mostly downloading); delete it to start from scratch.
set -euo pipefail
if [[ $# -ne 1 || ! -f $1 ]]; then
  echo "usage: $0 DEB" >&2
  exit 2
fi
if [[ $(id -u) -ne 0 ]]; then
  exec sudo "$0" "$@"
fi
deb=$(realpath "$1")
source_root=$(cd "$(dirname "$0")/../.." && pwd)
work="$source_root/build/package-test"
target="$work/root"
# The release the package's dependencies were found on.
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
base="$work/base-$suite.tar"
started=$SECONDS
fail() {
  echo "FAIL: package: $*" >&2
  exit 1
}
say() {
  echo "package test: $* ($((SECONDS - started)) s)"
}

# The root never holds anything of the machine: only its own /proc is mounted, and it is
# deleted only once nothing is mounted beneath it.
mounted_below() {
  grep -q " $target/" /proc/mounts
}
clean_up() {
  if mountpoint -q "$target/proc" 2>/dev/null; then
    umount "$target/proc" 2>/dev/null || umount -l "$target/proc"
  fi
  if mounted_below; then
    echo "package test: something is still mounted under $target; not deleting it" >&2
    return
  fi
  rm -rf "$target"
}
trap clean_up EXIT
clean_up
mkdir -p "$work"

if [[ ! -f $base ]]; then
  command -v debootstrap >/dev/null || "$source_root/scripts/deps" package
  debootstrap --variant=minbase "$suite" "$target" >"$work/debootstrap.log" 2>&1 ||
    fail "debootstrap failed: $(tail -5 "$work/debootstrap.log")"
  tar -C "$target" --numeric-owner -cf "$base.tmp" . && mv "$base.tmp" "$base"
  say "debootstrap made a minimal $suite root"
else
  mkdir -p "$target"
  tar -C "$target" --numeric-owner -xf "$base"
  say "unpacked the minimal $suite root from $(basename "$base")"
fi
cp /etc/resolv.conf "$target/etc/resolv.conf"
# Nothing installed in the root may start a service on the machine.
printf '#!/bin/sh\nexit 101\n' >"$target/usr/sbin/policy-rc.d"
chmod 755 "$target/usr/sbin/policy-rc.d"
mount -t proc proc "$target/proc"

in_root() {
  chroot "$target" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
# Everything in the root but what changes on its own (logs, caches, apt's and dpkg's
# bookkeeping, scratch files) and the backups of the account files (passwd-, shadow-, ...)
# that appear when a dependency's system user (dbus's) is removed again.
list_root() {
  in_root find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp \
    -o -path /root -o -path /var/cache -o -path /var/log -o -path /var/lib/apt \
    -o -path /var/lib/dpkg \) -prune -o -print | grep -vxE '/etc/(passwd|group|shadow|gshadow)-' |
    LC_ALL=C sort
}

in_root apt-get update -qq >"$work/apt.log" 2>&1 || fail "apt-get update: $(tail -5 "$work/apt.log")"
# man-db is the user's, not the package's: it is there before and stays after.
in_root apt-get install -y -qq man-db >>"$work/apt.log" 2>&1 ||
  fail "installing man-db: $(tail -5 "$work/apt.log")"
for build_dependency in g++ cmake pkg-config libpng-dev libsdl2-dev help2man; do
  if in_root dpkg-query -W -f='${Status}\n' "$build_dependency" 2>/dev/null | grep -q installed; then
    fail "the fresh root has $build_dependency"
  fi
done
list_root >"$work/before.txt"

cp "$deb" "$target/tmp/"
name=$(basename "$deb")
in_root sh -c "cd /tmp && apt-get install -y ./$name" >"$work/install.log" 2>&1 ||
  fail "apt-get install ./$name: $(tail -5 "$work/install.log")"
say "apt-get installed $name and $(grep -c '^Setting up' "$work/install.log") packages in all"

version=$(dpkg-deb -f "$deb" Version)
[[ $(in_root dpkg-query -W -f='${Version}' va-vazuv) == "$version" ]] || fail "va-vazuv $version is not installed"
said=$(in_root dpkg --verify va-vazuv) || true
[[ -z $said ]] || fail "dpkg --verify: $said"
[[ $(in_root sh -c 'command -v va_vazuv') == /usr/bin/va_vazuv ]] || fail "va_vazuv is not on PATH"
[[ $(in_root va_vazuv --version) == "va_vazuv ${version%-*}" ]] ||
  fail "va_vazuv --version says '$(in_root va_vazuv --version 2>&1)'"

page=$(in_root env MANPAGER=cat MANWIDTH=80 man va_vazuv 2>"$work/man.err") || fail "man va_vazuv failed"
[[ ! -s $work/man.err ]] || fail "man va_vazuv warns: $(cat "$work/man.err")"
for expected in "va_vazuv - animate" "--dist1" "Up, Down" "CSV COLUMNS"; do
  grep -qF -- "$expected" <<<"$page" || fail "man va_vazuv lacks '$expected'"
done

# Headless, with no display in the environment: the screenshot is a 1920 x 1080 PNG.
in_root sh -c 'cd /tmp && va_vazuv --headless --dist1 100 --frames 2 --screenshot /tmp/x.png' \
  >"$work/run.log" 2>&1 || fail "the headless run failed: $(cat "$work/run.log")"
header=$(od -An -tx1 -N24 "$target/tmp/x.png" | tr -d ' \n')
[[ $header == 89504e470d0a1a0a0000000d494844520000078000000438 ]] ||
  fail "/tmp/x.png is no 1920 x 1080 PNG: $header"

entry=$target/usr/share/applications/org.vavazuv.VaVazuv.desktop
grep -qx 'Exec="/usr/bin/va_vazuv" --fit' "$entry" || fail "the desktop entry does not start /usr/bin/va_vazuv --fit"
[[ -f $target/usr/share/metainfo/org.vavazuv.VaVazuv.metainfo.xml ]] || fail "no AppStream metadata"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$target/usr/share/doc/va-vazuv/copyright" || fail "no machine-readable copyright file"
[[ -f $target/usr/share/icons/hicolor/256x256/apps/va_vazuv.png ]] || fail "no icon"
say "va_vazuv --version, man va_vazuv and a headless run work; its files are in place"

in_root apt-get purge -y --autoremove va-vazuv >"$work/purge.log" 2>&1 ||
  fail "apt-get purge: $(tail -5 "$work/purge.log")"
if in_root dpkg-query -W -f='${Status}\n' va-vazuv 2>/dev/null | grep -q .; then
  fail "dpkg still knows va-vazuv after the purge"
fi
list_root >"$work/after.txt"
if ! diff -u "$work/before.txt" "$work/after.txt" >"$work/left.diff"; then
  fail "the purge left the root changed: $(head -20 "$work/left.diff")"
fi
say "apt-get purge --autoremove left the root as it was"
echo "PASS: package"
