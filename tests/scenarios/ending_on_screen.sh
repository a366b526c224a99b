#!/usr/bin/env bash
# Runs the real executable on an X server with a window manager and tells it to end while the object server plays a
# test run: the run may not hold the painter until its window is closed. Usage: ending_on_screen.sh QVPAINT ORDERS_TXT
set -euo pipefail
[[ ${3-} == --on-display ]] || exec xvfb-run -a -s '-screen 0 1280x900x24' "$0" "$1" "$2" --on-display

qvpaint=$1
# shellcheck source=on_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/on_display.sh"
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
servers() { pgrep -P "$painter" -x qvoodef || true; }

openbox --startup 'touch managed' >/dev/null 2>&1 &
eventually test -e managed
env -u DISPLAY "$qvpaint" -I "$2" orders

for signal in TERM HUP; do
    "$qvpaint" orders &
    painter=$!
    eventually is_active 'Quovant - orders.gs'
    xdotool key F5
    eventually shown 'Order entry'
    [[ -n $(servers) ]] || { echo "No object server plays the run." >&2; exit 1; }

    kill -"$signal" "$painter"
    for _ in {1..20}; do
        has_ended && break
        sleep 0.1
    done
    if ! has_ended; then
        echo "Two seconds after SIG$signal the painter still waits for the played window." >&2
        exit 1
    fi
    if wait "$painter"; then
        echo "After SIG$signal the painter reported success." >&2
        exit 1
    fi
    if shown 'Order entry'; then
        echo "The played window outlived the painter." >&2
        exit 1
    fi
done
