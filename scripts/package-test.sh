#!/usr/bin/env bash
# Builds the Debian package from this checkout, checks it with lintian, installs
# it (dpkg -i, then apt-get install -f for its dependencies), runs the
# installed /usr/bin/tunebook under Xvfb with a scratch HOME, closes it as a
# window manager would and checks that the lists landed in
# $HOME/.local/share/tunebook; then removes the package again.
#
#   BUILD_DIR  plain build for the package (default build-package/; tests off)
#
# Needs root (it installs into /usr); without it the check is skipped.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build-package}

if [ "$(id -u)" -ne 0 ]; then
  echo "== Package check skipped: installing the package needs root"
  exit 0
fi
if dpkg-query -W -f='${Status}' tunebook 2>/dev/null | grep -q 'install ok installed'; then
  echo "== Package check skipped: a tunebook package is installed already; it stays untouched" >&2
  exit 0
fi

work=$(mktemp -d /tmp/tunebook-package.XXXXXX)
xvfb_pid= program_pid= installed=
cleanup() {
  [ -n "$program_pid" ] && { kill -KILL "$program_pid" 2>/dev/null || true; }
  [ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
  [ -n "$installed" ] && { dpkg -r tunebook >/dev/null 2>&1 || true; }
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [ -s "$work/program.log" ] && cat "$work/program.log" >&2; exit 1; }

echo "== Package build in $build"
# Debian's hardening flags, as a Debian package build would use them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUNEBOOK_WERROR=ON \
  -DTUNEBOOK_BUILD_TESTS=OFF -DTUNEBOOK_BUILD_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
rm -f "$build"/tunebook_*.deb
cmake --build "$build" -j "$(nproc)" --target package >"$work/package.log" 2>&1 ||
  { cat "$work/package.log" >&2; fail "the package did not build"; }
debs=("$build"/tunebook_*_amd64.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no tunebook_<version>_amd64.deb in $build"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "tunebook_${version}_amd64.deb" ] || fail "unexpected name $(basename "$deb")"
echo "$(basename "$deb"): Depends: $(dpkg-deb -f "$deb" Depends)"

echo "== lintian"
lintian_status=0
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors"

echo "== Install"
installed=1
dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || true
DEBIAN_FRONTEND=noninteractive apt-get install -f -y -qq >>"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log" >&2; fail "apt-get install -f failed"; }
dpkg-query -W -f='${Status}' tunebook | grep -q 'install ok installed' ||
  { cat "$work/dpkg.log" >&2; fail "the package is not installed"; }
for path in /usr/bin/tunebook /usr/share/man/man1/tunebook.1.gz \
    /usr/share/applications/io.github.tunebook.Tunebook.desktop \
    /usr/share/metainfo/io.github.tunebook.Tunebook.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/io.github.tunebook.Tunebook.svg; do
  [ -f "$path" ] || fail "not installed: $path"
done
appstreamcli validate --no-net /usr/share/metainfo/io.github.tunebook.Tunebook.metainfo.xml >/dev/null ||
  fail "appstreamcli rejects the installed metainfo"
out=$(/usr/bin/tunebook --version)
[ "$out" = "tunebook $version" ] || fail "--version printed '$out', not 'tunebook $version'"
out=$(/usr/bin/tunebook-cli --version)
[ "$out" = "tunebook-cli $version" ] || fail "tunebook-cli --version printed '$out'"

echo "== The installed program under Xvfb"
# The window manager's close request, as tests/e2e sends it.
c++ -O1 -o "$work/wmdelete" "$here/tests/e2e/tools/wmdelete.cpp" -lX11 || fail "cannot build wmdelete"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.err" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
mkdir -p "$work/home"
(cd "$work" && exec env -i PATH=/usr/bin:/bin HOME="$work/home" DISPLAY=":$(head -n1 "$work/display")" \
  LC_ALL=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=disabled: DBUS_SYSTEM_BUS_ADDRESS=disabled: \
  QT_QPA_PLATFORM=xcb /usr/bin/tunebook) >"$work/program.log" 2>&1 &
program_pid=$!
export DISPLAY=":$(head -n1 "$work/display")"
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tunebook_Veltro-60$' | head -n1) || true
[ -n "$window" ] || fail "the installed program's window did not appear"
"$work/wmdelete" "$window"
for _ in $(seq 300); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program did not end on WM_DELETE_WINDOW"
status=0; wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
lists=$work/home/.local/share/tunebook
for f in List.ini User.ini; do [ -s "$lists/$f" ] || fail "no $f in $lists"; done
[ ! -e /usr/bin/List.ini ] || fail "the installed program wrote its lists into /usr/bin"

echo "== Remove"
dpkg -r tunebook >/dev/null
installed=
[ ! -e /usr/bin/tunebook ] || fail "/usr/bin/tunebook is still there after dpkg -r"
echo "== Package check passed: $(basename "$deb")"
