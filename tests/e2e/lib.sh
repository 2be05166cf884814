# Shared steps of the end-to-end scripts: a private Xvfb, the real program
# copied into a temp folder, the window manager's close request, and a
# loop-mounted volume of the receiver's size. Source it, then call e2e_init.
# Not a test itself (the test glob only picks up test_*.sh).

skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*"
    [ -n "${work:-}" ] && [ -s "$work/program.log" ] && cat "$work/program.log"
    exit 1
}

# Skips unless every named tool is on the PATH.
e2e_need() {
    local tool
    for tool in "$@"; do command -v "$tool" >/dev/null || skip "$tool is missing"; done
}

# Runs the calling script again in a mount namespace of its own (call it
# first, with the script's arguments), so that what it mounts is seen by
# nothing else on the machine and goes with it. A script that will mount a
# receiver-sized volume sets E2E_RECEIVER=1 first: the volume lock is then
# taken before the namespace is made, so that no other script's volume is
# mounted at that moment and copied into it for good.
e2e_private_mounts() {
    if [ -z "${E2E_PRIVATE_MOUNTS:-}" ]; then
        [ "$(id -u)" = 0 ] || skip "a mount namespace of its own needs root"
        command -v unshare >/dev/null || skip "unshare is missing"
        if [ -n "${E2E_RECEIVER:-}" ]; then
            exec 9>/tmp/tunebook-receiver-volume.lock
            flock 9
        fi
        E2E_PRIVATE_MOUNTS=1 exec unshare -m --propagation private bash "$0" "$@"
    fi
}

work=
program_pid=
xvfb_pid=
server_pid=
rx=
rx_mounted=
e2e_cleanup() {
    # Every step guarded: callers may run under set -e, and a failed kill must
    # not leave the volume mounted.
    if [ -n "$program_pid" ]; then kill -KILL "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; fi
    if [ -n "${server_pid:-}" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    if [ -n "$rx_mounted" ]; then umount "$rx" 2>/dev/null || umount -l "$rx" 2>/dev/null || true; fi
    if [ -n "$work" ]; then rm -rf "$work" || true; fi
    return 0
}

# Makes $work (with $work/program for the executable) and cleans it up on exit.
e2e_init() {
    work=$(mktemp -d "/tmp/tunebook-e2e-$1.XXXXXX")
    mkdir -p "$work/program"
    trap e2e_cleanup EXIT
}

# xdotool cannot send WM_DELETE_WINDOW (windowclose destroys the window), so a
# small Xlib client built beside the tests does, as a window manager would.
e2e_build_wmdelete() {
    [ -x "${E2E_WMDELETE:-}" ] || skip "the wmdelete helper was not built (no Xlib headers)"
    ln -sf "$E2E_WMDELETE" "$work/wmdelete"
}

# The menu bar and the tool bar stand above the pages: every place on a page is
# this many pixels lower in the window than the tab control's own coordinates.
e2e_top=75
# A y of the tab control's coordinates in the window's.
at_y() { echo $(($1 + e2e_top)); }

# Xvfb picks a free display itself and writes its number to fd 3.
e2e_start_xvfb() {
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.err" &
    xvfb_pid=$!
    local _
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || skip "Xvfb did not start: $(cat "$work/xvfb.err")"
    DISPLAY=:$(head -n1 "$work/display")
    export DISPLAY
}

# Starts $work/program/tunebook (a copy of $1) and sets $window to its main
# window. Variables set in front of the call reach the program's environment.
e2e_start_program() {
    cp "$1" "$work/program/tunebook"
    # No bus to talk to: Qt's D-Bus thread otherwise leaves a libdbus buffer
    # behind that the leak checker of a sanitized build reports at exit.
    # The per-user cache and settings of the run stay in its work folder.
    mkdir -p "$work/user/cache" "$work/user/config" "$work/user/state"
    DBUS_SESSION_BUS_ADDRESS=disabled: DBUS_SYSTEM_BUS_ADDRESS=disabled: \
        XDG_CACHE_HOME="$work/user/cache" XDG_CONFIG_HOME="$work/user/config" \
        XDG_STATE_HOME="$work/user/state" \
        QT_QPA_PLATFORM=xcb "$work/program/tunebook" >"$work/program.log" 2>&1 &
    program_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tunebook_Veltro-60$' | head -n1) || true
    [ -n "$window" ] || fail "the main window did not appear"
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 0.5
}

# Closes the main window as the close button does and waits for a clean exit.
e2e_close_program() {
    "$work/wmdelete" "$window"
    local _ status
    for _ in $(seq 300); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$program_pid" 2>/dev/null && fail "the program did not end on WM_DELETE_WINDOW"
    wait "$program_pid" && status=0 || status=$?
    program_pid=
    [ "$status" -eq 0 ] || fail "exit status $status"
}

# Waits up to 20 s for a condition given as a command.
wait_for() {
    local _
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Mounts an empty volume of the receiver's size at $rx. Only one such volume at
# a time (the lock the receiver scripts share), or each search finds the other's.
e2e_mount_receiver() {
    [ "$(id -u)" = 0 ] || skip "mounting a loop device needs root"
    e2e_need mkfs.ext2 flock mount umount truncate
    [ -e /dev/loop-control ] || ls /dev/loop[0-9]* >/dev/null 2>&1 || skip "no loop device"
    # Held already (fd 9) when taken before a namespace of the script's own.
    if [ -z "${E2E_PRIVATE_MOUNTS:-}" ] || [ -z "${E2E_RECEIVER:-}" ]; then
        exec 9>/tmp/tunebook-receiver-volume.lock
        flock 9
    fi
    truncate -s $((999 * 1024)) "$work/rx.img"
    mkfs.ext2 -q -F -b 1024 -N 16 -m 0 "$work/rx.img" 999 || skip "mkfs.ext2 failed"
    rx=$work/rx
    mkdir -p "$rx"
    mount -o loop,minixdf "$work/rx.img" "$rx" 2>"$work/mount.err" ||
        skip "loop mount failed: $(cat "$work/mount.err")"
    rx_mounted=1
}

# $work/pixels: "pixels WINDOW X Y W H" prints the colours of that
# rectangle of the window, one per line, so two cells can be compared for what
# the screen shows without a screenshot tool.
e2e_build_pixels() {
    [ -x "${E2E_PIXELS:-}" ] || skip "the pixels helper was not built (no Xlib headers)"
    ln -sf "$E2E_PIXELS" "$work/pixels"
}

# Serves the files of folder $1 over HTTP on 127.0.0.1, on a port of the
# system's choosing, written to $work/port once the server listens. Sets
# $server_pid; e2e_cleanup stops it. Requests are logged to $work/server.log.
e2e_serve_folder() {
    e2e_need python3
    cat >"$work/serve.py" <<'PY'
import functools, http.server, os, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
server = http.server.HTTPServer(("127.0.0.1", 0), handler)
with open(sys.argv[2] + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
os.rename(sys.argv[2] + ".tmp", sys.argv[2])
server.serve_forever()
PY
    python3 "$work/serve.py" "$1" "$work/port" 2>"$work/server.log" &
    server_pid=$!
    local _
    for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
    [ -s "$work/port" ] || skip "the HTTP server did not start: $(cat "$work/server.log")"
}

# Prints a visible window named by the pattern $1 other than the main window,
# waiting up to 20 s; fails the call when none comes.
e2e_other_window() {
    local _ found
    for _ in $(seq 200); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "$window" | head -n1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

# Waits up to 20 s until a menu of the program shows, so that the keys that
# follow reach the menu and not the window under it. A popup menu is a window
# of the program's own; call it while no other window of the program is up.
e2e_wait_menu() {
    local _
    for _ in $(seq 200); do
        xdotool search --onlyvisible --classname '^tunebook$' 2>/dev/null | grep -qvx "$window" &&
            return 0
        sleep 0.1
    done
    fail "no menu came up"
}

# Answers the message box that has come up (title $1) with Return and waits
# until it is gone.
e2e_answer_box() {
    local box _
    box=$(e2e_other_window "$1") || fail "no message box '$1'"
    xdotool windowfocus --sync "$box" 2>/dev/null
    xdotool key --clearmodifiers Return
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -qvx "$window" || break
        sleep 0.1
    done
}
