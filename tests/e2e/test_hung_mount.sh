#!/usr/bin/env bash
# A mount whose statfs never answers (a FUSE file system that keeps the
# question), in a mount namespace of the test's own, beside a volume of the
# receiver's size: the window comes up and keeps answering while the mount
# appears, the command line still finds the receiver past it, and SIGTERM
# ends the command line at once even while it waits for the silent mount.
# $1 = tunebook executable, $2 = tests/data. E2E_CLI, E2E_SILENTFUSE: the
# command line and the silent file system. Exit 77 = skipped.
set -u
. "$(dirname "$0")/lib.sh"
E2E_RECEIVER=1
e2e_private_mounts "$@"
exe=$1 data=$2

cli=${E2E_CLI:-}
fuse=${E2E_SILENTFUSE:-}
[ -x "$cli" ] || skip "tunebook-cli was not built"
[ -x "$fuse" ] || skip "the silent file system was not built"
[ -c /dev/fuse ] || skip "no /dev/fuse"
e2e_need Xvfb xdotool timeout
e2e_init hung-mount
e2e_build_wmdelete
e2e_mount_receiver
cp "$data/startup/List.ini" "$data/startup/User.ini" "$work/program/"

# The silent mount goes first at the end: while it is held the asking
# processes it holds cannot end, so they would keep the namespace alive.
fuse_pid=
hung=$work/hung
stop_fuse() {
    if [ -n "$fuse_pid" ]; then kill -KILL "$fuse_pid" 2>/dev/null; wait "$fuse_pid" 2>/dev/null; fi
    umount -l "$hung" 2>/dev/null
    fuse_pid=
}
trap 'stop_fuse; e2e_cleanup' EXIT
mount_silent() {
    mkdir -p "$hung"
    "$fuse" "$hung" >"$work/fuse.out" 2>&1 &
    fuse_pid=$!
    wait_for grep -q mounted "$work/fuse.out" || skip "FUSE mount failed: $(cat "$work/fuse.out")"
    # The mount holds a statfs for good: asked from here, it never answers
    # (and the asker cannot be killed until the file system goes).
    stat -f "$hung" </dev/null >/dev/null 2>&1 &
    local asker=$!
    sleep 1
    kill -0 "$asker" 2>/dev/null || fail "the silent mount answered a statfs"
}

e2e_start_xvfb
e2e_start_program "$exe"
# Mounted under the running window: its watch sees the table change and asks.
mount_silent
sleep 2
kill -0 "$program_pid" 2>/dev/null || fail "the program ended"

# The command line finds the receiver past the silent mount.
found=$(timeout 20 "$cli" receiver 2>"$work/cli.err")
status=$?
[ "$status" = 0 ] || fail "receiver: status $status, $(cat "$work/cli.err")"
[ "$found" = "$rx" ] || fail "receiver printed '$found', not $rx"

# SIGTERM while it waits for the silent mount's answer ends it at once.
for attempt in 1 2 3; do
    "$cli" receiver >/dev/null 2>&1 &
    cli_pid=$!
    sleep 0.2
    kill -TERM "$cli_pid" 2>/dev/null
    ended=
    for _ in $(seq 20); do kill -0 "$cli_pid" 2>/dev/null || { ended=1; break; }; sleep 0.1; done
    [ -n "$ended" ] || fail "tunebook-cli receiver outlived SIGTERM by 2 s (attempt $attempt)"
    wait "$cli_pid" 2>/dev/null
done

# The window still takes the close request and writes its lists.
e2e_close_program
cmp "$work/program/List.ini" "$data/startup/List.expected.ini" || fail "List.ini not as written"
cmp "$work/program/User.ini" "$data/startup/User.expected.ini" || fail "User.ini not as written"

# Started with the silent mount already there, the window comes up too. (The
# children the last one left asking share its executable: a new copy must be
# a new file.)
rm -f "$work/program/tunebook"
e2e_start_program "$exe"
e2e_close_program
echo "PASS"
