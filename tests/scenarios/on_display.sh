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
