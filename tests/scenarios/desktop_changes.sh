#!/usr/bin/env bash
# Runs the real executable on an X server with a window manager, in desktop mode. The person moves and sizes a
# painted window with the window manager, holding Alt and dragging it: the painter keeps that place and size, asks
# whether to save them, and the window comes back so. Usage: desktop_changes.sh QVPAINT PRODUCT_CFG
set -euo pipefail
[[ ${3-} == --on-display ]] || exec xvfb-run -a -s '-screen 0 1280x900x24' "$0" "$1" "$2" --on-display

qvpaint=$1
# shellcheck source=on_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/on_display.sh"
# Where the painted window stands on the screen, and how large it is; it is a window of its own only in desktop mode.
painted_at() {
    local id
    id=$(xdotool search --onlyvisible --name '^Window$' | head -1)
    [[ -n $id ]] && xdotool getwindowgeometry "$id" | sed -n 's/^ *Position: \([0-9-]*,[0-9-]*\).*/\1/p'
}
painted_size() {
    xdotool getwindowgeometry "$(xdotool search --onlyvisible --name '^Window$' | head -1)" |
        sed -n 's/^ *Geometry: //p'
}
# Holding Alt, drags with the mouse button given from the lower right of the painted window, which stands at X,Y.
drag_with_alt() {
    local x=$((${2%,*} + 300)) y=$((${2#*,} + 220))
    xdotool mousemove "$x" "$y" sleep 0.2 keydown alt sleep 0.2 mousedown "$1" sleep 0.2 \
        mousemove $((x + 50)) $((y + 30)) sleep 0.2 mousemove $((x + 150)) $((y + 70)) sleep 0.2 \
        mouseup "$1" sleep 0.2 keyup alt sleep 0.5
}
# The windows are made anew for the desktop; the painter has settled once the new one is selected.
on_desktop() {
    painted_at >/dev/null || xdotool key alt+v sleep 0.3 key d
    eventually painted_at >/dev/null
    sleep 1
}

cp "$2" .qv.cfg

openbox --startup 'touch managed' >/dev/null 2>&1 &
eventually test -e managed
start_and_save_a_window moved
on_desktop
drawn_at=$(painted_at)
drawn_size=$(painted_size)
drag_with_alt 1 "$drawn_at"
moved=$(painted_at)
drag_with_alt 3 "$moved"
sized=$(painted_size)
echo "drawn at $drawn_at as $drawn_size, moved to $moved, sized to $sized"
[[ $moved != "$drawn_at" && $sized != "$drawn_size" && $(painted_at) == "$moved" ]]

# They are a change of the screenset like any other.
xdotool windowactivate --sync "$main_window" key F3
eventually is_active 'Quovant'
xdotool key Return
eventually has_ended
wait "$painter"

"$qvpaint" moved.gs &
painter=$!
eventually is_active 'Quovant - moved.gs'
on_desktop
[[ $(painted_at) == "$moved" && $(painted_size) == "$sized" ]]
xdotool key F3
eventually has_ended
wait "$painter"
