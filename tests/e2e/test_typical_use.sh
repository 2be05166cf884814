#!/usr/bin/env bash
# A listener's session with the real program and real keys and clicks: Load
# From Receiver (Ctrl+L), a new frequency typed over an AM row's cell
# (double-click, type, Enter), Save To Receiver (Ctrl+S), close. The row's band
# must follow on screen, and the receiver's files and the working copies must
# then hold exactly that one change.
# $1 = tunebook executable, $2 = tests/data. Exit 77 = skipped.
set -u
exe=$1
data=$2
. "$(dirname "$0")/lib.sh"

e2e_need Xvfb xdotool cmp
e2e_init typical
e2e_mount_receiver
e2e_build_wmdelete
e2e_build_pixels

cp "$data/typical/List.ini" "$data/typical/User.ini" "$rx/"
# Other lists in the working copies, so the loaded ones can only come from the receiver.
cp "$data/startup/List.ini" "$data/startup/User.ini" "$work/program/"

# The receiver's List.ini with the second AM row at 7325 kHz (short wave now).
sed 's/^Frequency=999\r$/Frequency=7325\r/' "$data/typical/List.ini" >"$work/List.expected.ini"
cmp -s "$work/List.expected.ini" "$data/typical/List.ini" && fail "the fixture lacks the 999 kHz row"

e2e_start_xvfb
e2e_start_program "$exe"

# Places in the 820-wide window: tabs at y 13, first row at 54, rows 20 high;
# the AM list's Frequency column runs from x 265 to 528.
am_tab_x=110 am_freq_x=400 row2_y=$(at_y 74) empty_y=$(at_y 300)
# The inside of a Band cell (x 528 to 791), in the rows' own coordinates.
band_cell() { "$work/pixels" "$window" 532 "$(at_y $((54 + 20 * ($1 - 1) - 7)))" 60 14; }
# The Ctrl keys are the lists' own: a click on the list's empty part gives it
# the keyboard without selecting a row.
press_on_list() {
    xdotool mousemove --window "$window" 300 $empty_y click 1
    sleep 0.3
    xdotool key --clearmodifiers "$1"
}
loaded() {
    head -c 2 "$work/program/List.ini" | cmp -s - <(printf '\xff\xfe') &&
        iconv -f UTF-16LE -t UTF-8 "$work/program/List.ini" 2>/dev/null | grep -q 'Programme=Medium One'
}

press_on_list ctrl+l
wait_for loaded || fail "Ctrl+L did not bring the receiver's lists into the working copy"

xdotool mousemove --window "$window" $am_tab_x "$(at_y 13)" click 1
sleep 0.3
# Rows 2 (MW) and 3 (SW) selected, so they are drawn alike but for their text
# (unselected, the rows alternate their colours).
select_rows_2_and_3() {
    xdotool mousemove --window "$window" 60 "$(at_y 74)" click 1
    sleep 0.2
    xdotool keydown shift mousemove --window "$window" 60 "$(at_y 94)" click 1 keyup shift
    sleep 0.3
}
select_rows_2_and_3
[ "$(band_cell 2)" != "$(band_cell 3)" ] || fail "the Band cells of MW and SW rows look the same"
xdotool mousemove --window "$window" $am_freq_x $row2_y sleep 0.2 click --repeat 2 --delay 80 1
sleep 0.3
xdotool key ctrl+a type --delay 20 7325
xdotool key Return
sleep 0.3
# The band follows the new frequency: row 2 now reads SW like row 3.
select_rows_2_and_3
[ "$(band_cell 2)" = "$(band_cell 3)" ] || fail "the edited row's band is not SW"

# Editing touches only the window's lists; the receiver waits for the save.
cmp -s "$rx/List.ini" "$data/typical/List.ini" || fail "the edit reached the receiver before Ctrl+S"

press_on_list ctrl+s
wait_for cmp -s "$rx/List.ini" "$work/List.expected.ini" ||
    fail "the receiver's List.ini after Ctrl+S:$(echo; cat -A "$rx/List.ini")"
cmp "$rx/User.ini" "$data/typical/User.ini" || fail "the receiver's User.ini changed"
[ "$(ls -A "$rx" | sort | tr '\n' ' ')" = "List.ini User.ini lost+found " ] ||
    fail "the receiver holds more than its two files: $(ls -A "$rx")"

# The save keeps what it replaced on the receiver.
backup=$(ls -d "$work/program/backups"/*/ 2>/dev/null | tail -n1)
[ -n "$backup" ] || fail "no backup of the receiver's files"
cmp "$backup/List.ini" "$data/typical/List.ini" || fail "the backup List.ini is not the receiver's old one"
cmp "$backup/User.ini" "$data/typical/User.ini" || fail "the backup User.ini is not the receiver's old one"

e2e_close_program

# Between runs the working copies are the receiver's files, byte for byte.
cmp "$work/program/List.ini" "$work/List.expected.ini" || fail "working List.ini:$(echo; cat -A "$work/program/List.ini")"
cmp "$work/program/User.ini" "$data/typical/User.ini" || fail "working User.ini differs"
# The close touched the working copies only.
cmp "$rx/List.ini" "$work/List.expected.ini" || fail "closing changed the receiver's List.ini"
echo "PASS"
