#!/bin/bash
# Usage: install-packages.sh SECTION...
# Installs the packages of these sections of packages.txt that are missing.
set -euo pipefail

mapfile -t wanted < <(awk -v sections=" $* " '
    /^\[/ { chosen = index(sections, " " substr($1, 2, length($1) - 2) " "); next }
    chosen && NF && !/^#/ { print $1 }' "$(dirname "$0")/../packages.txt")
if ((${#wanted[@]} == 0)); then
    echo "Name sections of packages.txt: play, test, fuzz, lint or tools." >&2
    exit 2
fi

# Elsewhere the packages have other names, so only what the build looks for can be checked.
if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    missing=()
    for program in c++ cmake ninja pkg-config; do
        command -v $program >/dev/null || missing+=("$program")
    done
    for library in sdl2 SDL2_image SDL2_mixer SDL2_ttf tinyxml zlib; do
        pkg-config --exists $library 2>/dev/null || missing+=("$library")
    done
    ((${#missing[@]} == 0)) && exit 0
    echo "Missing: ${missing[*]}" >&2
    echo "Install your system's counterparts of these Debian packages: ${wanted[*]}" >&2
    exit 1
fi

missing=()
for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Please run as root: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq || echo "The package lists could not be updated; trying the old ones." >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
