#!/bin/bash
# Usage: hostile-saves.sh AUTOPLAY
# Edits a kept save to the limits of what it can hold, and lets the sensible player and the monkey play on from it:
# they must take it as the game does. Every pirate is as tough as a number goes, every price and the gold too, the ship
# is gone, and the story offers name quests that no catalogue holds. A second save stands in the calendar's last week.
set -euo pipefail
autoplay=$1
key=$(sed -n 's/.*name="saveKey">\([A-Za-z]*\)<.*/\1/p' "$(dirname "$autoplay")/assets/settings.xml")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The save file is enciphered by adding the key, repeated, bit by bit; doing it again deciphers it.
cipher() {
    perl -e 'local $/; my $text = <STDIN>; my $key = shift;
             print $text ^ substr($key x (length($text) / length($key) + 1), 0, length($text));' "$key"
}

"$autoplay" --seed 1 --weeks 30 --keep-saves "$work/kept" >/dev/null
mkdir "$work/hostile"
cipher <"$work/kept/quest02.bin" | perl -pe '
    s#(<(stamina|health|cost|Money) type="int">)-?\d+#${1}2147483647#;
    s#(<id type="string">)R::id::quest(\d+)#${1}chart$2#;
    s#(<shipType type="string">)[^<]*#$1#;
    s#</Events>#<element9 type="Event"><id type="int">2</id><cost type="int">2147483647</cost></element9>$&#;' \
    >"$work/edited.xml"
cipher <"$work/edited.xml" >"$work/hostile/1-limits.bin"
perl -pe 's#(<Year type="int">)\d+#${1}999#; s#(<Month type="int">)\d+#${1}12#; s#(<Week type="int">)\d+#${1}4#;' \
    "$work/edited.xml" | cipher >"$work/hostile/2-last-week.bin"
grep -q '<stamina type="int">2147483647' "$work/edited.xml"
grep -q '<id type="string">chart2' "$work/edited.xml"

"$autoplay" --seed 2 --from "$work/hostile/1-limits.bin" --weeks 6
"$autoplay" --seed 2 --from "$work/hostile/2-last-week.bin"
"$autoplay" --monkey --seed 950447 --actions 3000 --from "$work/hostile"
