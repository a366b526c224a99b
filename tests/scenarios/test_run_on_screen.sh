#!/usr/bin/env bash
# Runs the real executable on an X server with a window manager and plays the order-entry example: a test run closed
# from its window frame, a run with the trace ended by the dialog, whose trace is then read and closed, a run whose
# window another program destroys, and the start-up run of the test switch, during which the painter's own window
# stays away.
# Usage: test_run_on_screen.sh QVPAINT ORDERS_TXT
set -euo pipefail
[[ ${3-} == --on-display ]] || exec xvfb-run -a -s '-screen 0 1280x900x24' "$0" "$1" "$2" --on-display

qvpaint=$1
# shellcheck source=on_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/on_display.sh"
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
gone() { ! shown "$1"; }
played() { xdotool search --onlyvisible --name '^Order entry$' | head -1; }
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
