#!/usr/bin/env bash
# The real program under Xvfb, ended by SIGTERM, SIGINT and SIGHUP in turn
# (a kill, Ctrl+C, a closed terminal): every one runs the shutdown, which
# leaves exactly the writer's bytes and no lock behind.
# $1 = tunebook executable, $2 = tests/data. Exit 77 = skipped.
set -euo pipefail
exe=$1 data=$2
. "$(dirname "$0")/lib.sh"

e2e_need Xvfb xdotool
e2e_init signals
e2e_start_xvfb

for signal in TERM INT HUP; do
    rm -rf "$work/program"
    mkdir "$work/program"
    cp "$data/startup/List.ini" "$data/startup/User.ini" "$work/program/"
    e2e_start_program "$exe"

    kill "-$signal" "$program_pid"
    for _ in $(seq 300); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$program_pid" 2>/dev/null; then echo "SIG$signal did not end the program"; exit 1; fi
    wait "$program_pid" && status=0 || status=$?
    program_pid=
    [ "$status" -eq 0 ] || { echo "SIG$signal: exit status $status"; exit 1; }

    cmp "$work/program/List.ini" "$data/startup/List.expected.ini"
    cmp "$work/program/User.ini" "$data/startup/User.expected.ini"
    [ ! -e "$work/program/tunebook.lock" ] || { echo "SIG$signal: lock left behind"; exit 1; }
    echo "SIG$signal: working copies as written"
done
