#!/usr/bin/env bash
# Runs the real executable on an X server with a window manager and plays the order-entry example: a test run closed
# from its window frame, a run with the trace ended by the dialog, whose trace is then read and closed, a run whose
# window another program destroys, and the start-up run of the test switch, during which the painter's own window
# stays away; and a wide window played at twice the scale, whose frame stays on the screen.
# Usage: test_run_on_screen.sh QVPAINT ORDERS_TXT
set -euo pipefail
[[ ${3-} == --on-display ]] || exec xvfb-run -a -s '-screen 0 1280x900x24' "$0" "$1" "$2" --on-display

qvpaint=$1
# shellcheck source=on_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/on_display.sh"
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
gone() { ! shown "$1"; }
played_named() { xdotool search --onlyvisible --name "^$1\$" | head -1; }
played() { played_named 'Order entry'; }
# Whether the window's outer edges lie within a screen of this width and height.
framed_within() {
    local x y width height
    read -r x y width height < <(xwininfo -id "$1" |
        awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2}
             END {print x, y, w, h}')
    ((x >= 0 && y >= 0 && x + width <= $2 && y + height <= $3))
}
# The window that the window manager stacks above all others.
on_top() {
    local stack
    stack=$(xprop -root _NET_CLIENT_LIST_STACKING)
    [[ $(xdotool getwindowname "${stack##*, }") == "$1" ]]
}
# Keys go to the window that has the focus, so the played window is given it first.
to_played() { xdotool windowactivate --sync "$(played)" key "$1"; }

openbox --startup 'touch managed' >/dev/null 2>&1 &
eventually test -e managed
env -u DISPLAY "$qvpaint" -I "$2" orders

"$qvpaint" orders &
painter=$!
main='Quovant - orders.gs'
eventually is_active "$main"

# Closed from its frame, the run ends and the painter takes input again.
xdotool key F5
eventually shown 'Order entry'
to_played alt+F4
eventually gone 'Order entry'
eventually is_active "$main"

# The run with the trace shows the dialog beside the played window; the dialog's LEAVE on Escape ends the run, and
# the trace stays to be read, in front of the painter and with the focus, until the person closes it.
xdotool key shift+F5
eventually shown 'Dialog of orders'
eventually shown 'Order entry'
to_played Escape
eventually gone 'Order entry'
eventually is_active 'Dialog of orders'
on_top 'Dialog of orders'
xdotool key alt+F4
eventually gone 'Dialog of orders'
eventually is_active "$main"

# A played window that another program destroys ends the run as its close would, and the next run plays.
xdotool key F5
eventually shown 'Order entry'
xdotool windowclose "$(played)"
eventually is_active "$main"
xdotool key shift+F5
eventually shown 'Dialog of orders'
to_played Escape
eventually gone 'Order entry'
eventually is_active 'Dialog of orders'
xdotool key Escape
eventually gone 'Dialog of orders'
eventually is_active "$main"
xdotool windowactivate --sync "$(xdotool search --name '^Quovant - orders.gs$' | head -1)"
xdotool key F3
eventually has_ended
wait "$painter"

# The test switch plays at once, and the painter shows itself only when the run has ended.
"$qvpaint" -T orders &
painter=$!
eventually shown 'Order entry'
for _ in {1..10}; do
    if shown "$main"; then
        echo "The painter's window is on the screen during the start-up run." >&2
        exit 1
    fi
    sleep 0.1
done
to_played alt+F4
eventually is_active "$main"
xdotool key F3
eventually has_ended
wait "$painter"

# At twice the scale, a played window too wide for the room beside its painted place is moved back far enough that its
# whole frame, the window manager's borders included, stays on the screen.
cat >wide.txt <<'SCREENSET'
quovant-screenset 1
screenset id=WIDE first-window=WIDE
window WIDE class=window title="Wide window" x=1092 y=576 width=2440 height=1640 style=63 blobs=1
text x=64 y=128 value="Top left"
SCREENSET
env -u DISPLAY "$qvpaint" -I wide.txt wide
QT_SCALE_FACTOR=2 "$qvpaint" wide &
painter=$!
eventually is_active 'Quovant - wide.gs'
xdotool key F5
eventually shown 'Wide window'
# The frame is the ancestor of the played window just below the root window.
frame=$(played_named 'Wide window')
root=$(xwininfo -root | awk '/Window id:/ {print $4}')
while parent=$(xwininfo -tree -id "$frame" | awk '/Parent window id:/ {print $4}') && [[ $parent != "$root" ]]; do
    frame=$parent
done
eventually framed_within "$frame" 1280 900
xdotool windowactivate --sync "$(played_named 'Wide window')" key alt+F4
eventually is_active 'Quovant - wide.gs'
xdotool key F3
eventually has_ended
wait "$painter"
