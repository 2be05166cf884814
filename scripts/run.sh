#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tunebook.
#
#   scripts/run.sh [--folder DIR] [--build-only]
#
# The program runs as a copy placed in DIR, which thereby becomes its program
# folder: the working copies List.ini and User.ini, config.ini and backups/
# live there, outside the build, so deleting the build never deletes the lists.
# DIR defaults to the per-user folder, ${XDG_DATA_HOME:-~/.local/share}/tunebook.
# tunebook-cli is placed beside it and works on the same lists.
# --build-only builds and places the copies but does not start the window.
# Run with sudo, only the packages are installed as root: the build (when the
# checkout is theirs), the folder and the window belong to the user who ran sudo.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
folder=
user=
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  user=$SUDO_USER
fi
as_user() { if [ -n "$user" ]; then runuser -u "$user" -- "$@"; else "$@"; fi; }
start=yes
while [ $# -gt 0 ]; do
  case "$1" in
    --folder) [ $# -ge 2 ] || { echo "--folder needs a folder" >&2; exit 2; }; folder=$2; shift 2 ;;
    --folder=*) folder=${1#--folder=}; shift ;;
    --build-only) start=; shift ;;
    -h|--help) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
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
builder=
[ -n "$user" ] && [ "$(stat -c %U "$here")" = "$user" ] && builder=$user
echo "Building Tunebook (about a minute on two cores)…"
build_as() { if [ -n "$builder" ]; then runuser -u "$builder" -- "$@"; else "$@"; fi; }
build_as env BUILD_DIR="$build" BUILD_TYPE=Release BUILD_TARGETS="tunebook tunebook-cli" \
  "$here/scripts/build.sh" \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_RELEASE="-O0 -DNDEBUG" \
  -DTUNEBOOK_WERROR="${TUNEBOOK_WERROR:-OFF}"
# The per-user folder as the program itself names it, for the user who ran
# sudo (root's HOME and XDG_DATA_HOME are not theirs).
if [ -z "$folder" ]; then
  if [ -n "$user" ]; then
    folder=$(as_user env -u XDG_DATA_HOME HOME="$(getent passwd "$user" | cut -d: -f6)" \
      "$build/src/app/tunebook" --print-user-folder)
  else
    folder=$("$build/src/app/tunebook" --print-user-folder)
  fi
fi
as_user mkdir -p "$folder"
exe="$folder/tunebook"
# Fresh copies each time; install replaces a running program's file safely.
as_user install -m 755 "$build/src/app/tunebook" "$exe"
as_user install -m 755 "$build/src/cli/tunebook-cli" "$folder/tunebook-cli"
echo "Lists are kept in $(as_user "$exe" --print-folder); the command line is $folder/tunebook-cli"
[ -n "$start" ] || exit 0
run=(env)
if [ -n "$user" ]; then
  # The user's session bus and Wayland socket live in their runtime folder.
  runtime=/run/user/$(id -u "$user")
  [ -d "$runtime" ] && run+=(XDG_RUNTIME_DIR="$runtime")
  run=(runuser -u "$user" -- "${run[@]}")
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset)."
  echo "Starting Tunebook on a virtual display (Xvfb); it will not be visible on this screen."
  exec "${run[@]}" xvfb-run -a -s "-screen 0 1280x800x24" "$exe"
fi
echo "Starting Tunebook…"
exec "${run[@]}" "$exe"
