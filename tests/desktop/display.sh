# Sourced by the tests of a real window: makes $work, a folder that goes with the script, and starts a virtual
# display of the given size, on which the game runs without sound.
# Usage: start_display WxH
start_display() {
    work=$(mktemp -d)
    trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
    mkfifo "$work/display"
    Xvfb -displayfd 3 -noreset -screen 0 "${1}x24" 3>"$work/display" 2>/dev/null &
    read -r number <"$work/display"
    export DISPLAY=:$number SDL_AUDIODRIVER=dummy
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
}
