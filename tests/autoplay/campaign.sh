#!/bin/bash
# Usage: campaign.sh AUTOPLAY
# Plays one game to its final score, then loads the save kept at each story quest and plays on from it.
# Last, the monkey gets a short while with those saves.
set -euo pipefail
autoplay=$1
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT

"$autoplay" --seed 1 --judge --keep-saves "$saves"
for quest in {01..12}; do
    echo "From story quest $quest:"
    "$autoplay" --seed 2 --from "$saves/quest$quest.bin" --weeks 6
done
"$autoplay" --monkey --seed 1 --actions 8000 --from "$saves"
