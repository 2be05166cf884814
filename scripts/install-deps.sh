#!/usr/bin/env bash
# Installs what Tunebook needs from Debian's packages.
#
#   scripts/install-deps.sh --run    what building and running the program needs
#   scripts/install-deps.sh [--test] that, and what the tests, the benchmarks,
#                                    the fuzz build and the package check need
#
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkg-config
  # clang builds the unoptimised program in half the time g++ takes.
  clang
  qt6-base-dev qt6-base-dev-tools libgl-dev libicu-dev
  # The timeline's SVG pictures: Qt SVG's generator.
  qt6-svg-dev
  # The translations: Qt6LinguistTools for CMake, lrelease, Qt's own German.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # The SVG icon is read by Qt's image plugin at run time.
  libqt6svg6
  # Qt's TLS backend opens libssl3 at run time for https:// sources; the
  # tests make their throwaway certificates with openssl.
  libssl3 ca-certificates openssl
  # A virtual display for a machine without one.
  xvfb xauth
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev libinih-dev
  xdotool x11-utils libx11-dev
  desktop-file-utils appstream
  e2fsprogs util-linux
  libclang-rt-14-dev
  # The format check (-DTUNEBOOK_CHECK_FORMAT=ON).
  clang-format
  dpkg-dev file lintian man-db
  # A private session bus for the reminders' notification test.
  dbus-daemon dbus-session-bus-common
)

case "${1:---test}" in
  --run) packages=("${run_packages[@]}") ;;
  --test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "Usage: $0 [--run|--test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then SUDO=sudo; else
    echo "Missing packages: ${missing[*]}. Run this as root to install them." >&2; exit 1
  fi
else SUDO=; fi

# apt's own lines show that something is happening: a first install fetches
# a few hundred megabytes.
echo "Installing packages… (${#missing[@]} missing: ${missing[*]})"
echo "Updating the package lists…"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends \
  -o Dpkg::Progress-Fancy=0 "${missing[@]}"
