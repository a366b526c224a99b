#!/usr/bin/env bash
# Runs the real executable on an X server with a window manager. With real mouse and key input it draws a window with
# a button, saves and leaves. Usage: real_input.sh QVPAINT
set -euo pipefail
[[ ${2-} == --on-display ]] || exec xvfb-run -a -s '-screen 0 1280x900x24' "$0" "$1" --on-display

qvpaint=$1
# shellcheck source=on_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/on_display.sh"

openbox --startup 'touch managed' >/dev/null 2>&1 &
eventually test -e managed
start_and_save_a_window 'my file'

xdotool key alt+c sleep 0.5 key p sleep 0.5
point_at 400 350
xdotool click 1 sleep 0.5 key ctrl+s sleep 0.2 key F3
eventually has_ended
wait "$painter"

env -u DISPLAY "$qvpaint" -VO 'my file'
grep -q WINDOW1 'my file.cpy'
grep -q BUTTON1 'my file.cpy'

if env -u DISPLAY "$qvpaint" 2>report; then exit 1; fi
[[ $(wc -l <report) == 1 ]]
