#!/usr/bin/env bash
# Runs the real executable on an X server with a window manager, which draws frames, and has it bring back its desktop
# several times in a row: each start puts the main window where the last one left it. Usage: layout_returns.sh QVPAINT
# PRODUCT_CFG [SHOTS_PREFIX]
set -euo pipefail
[[ ${4-} == --on-display ]] || exec xvfb-run -a -s '-screen 0 1280x900x24' "$0" "$1" "$2" "${3-}" --on-display

qvpaint=$1
shots=$3
# shellcheck source=on_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/on_display.sh"
desktop() { sed -n '/^\[QVINIT\]/,/^\[/p' .qv.cfg | grep -v '^\['; }

sed -E 's/^(AUTO RESTART +)NO$/\1YES/' "$2" >.qv.cfg
grep -Eq '^AUTO RESTART +YES$' .qv.cfg

openbox --startup 'touch managed' >/dev/null 2>&1 &
eventually test -e managed

places=()
for run in 1 2 3 4; do
    "$qvpaint" &
    painter=$!
    eventually is_active 'Quovant - Untitled'
    main_window=$(xdotool getactivewindow)
    if [[ $run == 1 ]]; then
        xdotool windowmove "$main_window" 160 140
        sleep 0.5
    fi
    [[ -z $shots ]] || import -window root "$shots-$run.png"
    xdotool key F3
    eventually has_ended
    wait "$painter"
    places+=("$(desktop)")
    echo "run $run:" "${places[-1]}"
done

[[ -n ${places[1]} ]]
for run in 2 3; do
    [[ ${places[$run]} == "${places[1]}" ]]
done
