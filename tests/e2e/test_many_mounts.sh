#!/usr/bin/env bash
# A thousand mounted file systems, in a mount namespace of the test's own:
# the idle window, once up, takes little processor time watching for the
# receiver among them (it looks again when the mount table changes, not all
# over every second).
# $1 = tunebook executable, $2 = tests/data. Exit 77 = skipped.
set -u
. "$(dirname "$0")/lib.sh"
e2e_private_mounts "$@"
exe=$1 data=$2

e2e_need Xvfb xdotool getconf
e2e_init many-mounts
e2e_build_wmdelete
cp "$data/startup/List.ini" "$data/startup/User.ini" "$work/program/"
for i in $(seq 1000); do
    mkdir -p "$work/mounts/$i"
    mount -t tmpfs -o size=64k "m$i" "$work/mounts/$i" || skip "tmpfs mount $i failed"
done

# Processor time of a process so far, in clock ticks (user and system).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

e2e_start_xvfb
e2e_start_program "$exe"
sleep 2
before=$(cpu_ticks "$program_pid")
sleep 5
after=$(cpu_ticks "$program_pid")
used=$((after - before))
hz=$(getconf CLK_TCK)
# Five idle seconds; a tenth of a core (half a second) is generous.
[ "$used" -le $((hz / 2)) ] || fail "the idle window used $used ticks of $hz a second in 5 s"
echo "idle window: $used ticks in 5 s ($hz a second)"
e2e_close_program
echo "PASS"
