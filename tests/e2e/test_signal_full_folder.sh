#!/usr/bin/env bash
# The program folder on a full disk (a small tmpfs in a mount namespace of
# the test's own), the window ended by SIGTERM and by SIGINT (a kill, Ctrl+C):
# no box waits for a click; the failure goes to standard error, the exit
# status is not 0, and the working copies stay as they were on disk.
# $1 = tunebook executable, $2 = tests/data. Exit 77 = skipped.
set -u
. "$(dirname "$0")/lib.sh"
e2e_private_mounts "$@"
exe=$1 data=$2

e2e_need Xvfb xdotool md5sum
e2e_init signal-full
e2e_start_xvfb
folder=$work/full
mkdir -p "$folder"
full_mounted=
trap '[ -n "$full_mounted" ] && umount -l "$folder" 2>/dev/null; e2e_cleanup' EXIT

for signal in TERM INT; do
    mount -t tmpfs -o size=256k tunebook-full "$folder" || skip "tmpfs mount failed"
    full_mounted=1
    cp "$data/startup/List.ini" "$data/startup/User.ini" "$folder/"
    mkdir -p "$work/user/cache" "$work/user/config"
    DBUS_SESSION_BUS_ADDRESS=disabled: DBUS_SYSTEM_BUS_ADDRESS=disabled: \
        XDG_CACHE_HOME="$work/user/cache" XDG_CONFIG_HOME="$work/user/config" \
        QT_QPA_PLATFORM=xcb "$exe" --folder "$folder" >"$work/program.log" 2>&1 &
    program_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tunebook_Veltro-60$' | head -n1) || true
    [ -n "$window" ] || fail "the main window did not appear"
    sleep 1
    # Not a byte left for the next write.
    cat /dev/zero >"$folder/filler" 2>/dev/null
    before=$(cd "$folder" && md5sum List.ini User.ini)

    kill "-$signal" "$program_pid"
    for _ in $(seq 200); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$program_pid" 2>/dev/null && fail "SIG$signal did not end the program in 20 s"
    wait "$program_pid" && status=0 || status=$?
    program_pid=
    [ "$status" -ne 0 ] || fail "SIG$signal: exit status 0 after a failed write"
    [ "$status" -lt 128 ] || fail "SIG$signal: killed by the signal ($status), not ended by it"
    grep -q "The station lists could not be saved to $folder/List.ini" "$work/program.log" ||
        fail "SIG$signal: the failure was not told on standard error"
    [ "$(cd "$folder" && md5sum List.ini User.ini)" = "$before" ] ||
        fail "SIG$signal: the working copies changed"
    umount "$folder" || umount -l "$folder"
    full_mounted=
    echo "SIG$signal: told on standard error, status $status, working copies as they were"
done
echo "PASS"
