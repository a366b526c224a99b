# Sourced by the scripts that run the real executable on an X server: a home of its own that goes at the end, with
# whatever the script started, and the waits that they share.
export HOME
HOME=$(mktemp -d)
cd "$HOME"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$HOME"' EXIT
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME XDG_CONFIG_HOME
# The offscreen scenarios look for leaks. Here they would be those of the X libraries.
export ASAN_OPTIONS=detect_leaks=0

eventually() {
    for _ in {1..300}; do
        "$@" && return
        sleep 0.1
    done
    echo "Gave up waiting for: $*" >&2
    exit 1
}
is_active() { [[ $(xdotool getactivewindow getwindowname 2>/dev/null) == "$1" ]]; }
has_ended() { ! kill -0 "$painter" 2>/dev/null; }
point_at() { xdotool mousemove --window "$main_window" "$1" "$2" sleep 0.2; }

# Starts the painter on a new screenset, draws a window in its workspace as a person would, and saves the screenset as
# NAME.gs. Leaves the painter's process in `painter` and its main window in `main_window`.
start_and_save_a_window() {
    "$qvpaint" &
    painter=$!
    eventually is_active 'Quovant - Untitled'
    main_window=$(xdotool getactivewindow)

    xdotool key ctrl+shift+n sleep 0.5
    point_at 300 250
    xdotool mousedown 1
    point_at 500 400
    point_at 700 550
    xdotool mouseup 1 sleep 0.5 key ctrl+s
    eventually is_active 'Save screenset as'
    xdotool type "$1" && xdotool key Return
    eventually is_active "Quovant - $1.gs"
}
