#!/bin/bash
# Usage: installed.sh CMAKE BUILD_FOLDER
# An installed game finds its library and its assets from any directory, wherever its prefix has been moved.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$1" --install "$2" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
cd /

entry=$work/moved/share/applications/bosunvale.desktop
icon=$work/moved/share/pixmaps/$(sed -n 's/^Icon=//p' "$entry").png
[[ -s $icon ]] || { echo "The desktop entry's icon is missing: $icon" >&2; exit 1; }

# The assets are looked for before the display is, so this complaint means that they were found.
program=$work/moved/bin/$(sed -n 's/^Exec=//p' "$entry")
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program" --save-dir "$work" 2>&1 || true)
[[ $said == *"no display"* ]] || { echo "The installed game said: $said" >&2; exit 1; }
