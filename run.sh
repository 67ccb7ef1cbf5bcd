#!/bin/bash
# Installs what is missing, builds the game and starts it. Options go to the game; try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install-packages.sh" play
if [[ ! -f $root/build/release/build.ninja ]]; then
    cmake -S "$root" --preset release -DBOSUNVALE_TESTS=OFF --log-level=WARNING
fi
cmake --build "$root/build/release" --target bosunvale bosunvale-replay
exec "$root/build/release/bosunvale" "$@"
