#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tunebook.
#
#   scripts/run.sh [--folder DIR] [--build-only]
#
# The program runs as a copy placed in DIR, which thereby becomes its program
# folder: the working copies List.ini and User.ini, config.ini and backups/
# live there, outside the build, so deleting the build never deletes the lists.
# DIR defaults to the per-user folder, ${XDG_DATA_HOME:-~/.local/share}/tunebook.
# --build-only builds and places the copy but does not start it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
folder=
start=yes
while [ $# -gt 0 ]; do
  case "$1" in
    --folder) [ $# -ge 2 ] || { echo "--folder needs a folder" >&2; exit 2; }; folder=$2; shift 2 ;;
    --folder=*) folder=${1#--folder=}; shift ;;
    --build-only) start=; shift ;;
    -h|--help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "Unknown option: $1 (see --help)" >&2; exit 2 ;;
  esac
done
"$here/scripts/install-deps.sh" --run
# Only the program, in a build of its own, by clang, unoptimised and without
# debug information (the libraries build as unity builds over precompiled Qt
# headers): a first build on two cores takes about 40 s, where g++ -O2 -g took
# two and a half minutes and g++ -O0 80 s. Lists of a few hundred stations
# need no optimiser; the Debian package is built fully optimised.
# A newer compiler's new warning never stops a user's build; CI builds this
# same configuration with warnings as errors (TUNEBOOK_WERROR=ON).
build=${BUILD_DIR:-$here/build-run}
BUILD_DIR=$build BUILD_TYPE=Release BUILD_TARGETS=tunebook "$here/scripts/build.sh" \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_RELEASE="-O0 -DNDEBUG" \
  -DTUNEBOOK_WERROR="${TUNEBOOK_WERROR:-OFF}"
# The per-user folder as the program itself names it.
[ -n "$folder" ] || folder=$("$build/src/app/tunebook" --print-user-folder)
mkdir -p "$folder"
exe="$folder/tunebook"
# A fresh copy each time; install replaces a running program's file safely.
install -m 755 "$build/src/app/tunebook" "$exe"
echo "Lists are kept in $("$exe" --print-folder)"
[ -n "$start" ] || exit 0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset)."
  echo "Starting Tunebook on a virtual display (Xvfb); it will not be visible on this screen."
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$exe"
fi
exec "$exe"
