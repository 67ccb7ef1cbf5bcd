#!/bin/bash
# Usage: engine-wall.sh WALL COMPILER [NINJA BUILD_DIR]
# An engine file that reaches a file of the sources outside the engine, by any path, fails to compile; and every
# engine file of a build made with Ninja is compiled through that check.
set -euo pipefail
wall=$1 compiler=$2 ninja=${3-} build=${4-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tree=$work/tree
mkdir -p "$tree/src/engine" "$tree/src/util" "$tree/out"
echo 'inline int game = 1;' >"$tree/src/util/Game.h"
echo 'inline int engine = 1;' >"$tree/src/engine/Part.h"
ln -s ../util/Game.h "$tree/src/engine/Linked.h"
printf '#include "Part.h"\n#include <vector>\n' >"$tree/src/engine/Fine.cpp"
echo '#include "../util/Game.h"' >"$tree/src/engine/Climbing.cpp"
echo "#include \"$tree/src/util/Game.h\"" >"$tree/src/engine/Absolute.cpp"
echo '#include "Linked.h"' >"$tree/src/engine/ThroughALink.cpp"
printf '#include "Part.h"\n#include "Linked.h"\n' >"$tree/src/engine/Part2.h"
echo '#include "Part2.h"' >"$tree/src/engine/Indirect.cpp"

compile() {
    local name=$1
    shift
    bash "$wall" "$tree" "$tree/src/engine" "$compiler" -MD -MT "$name.o" -MF "$tree/out/$name.o.d" "$@" \
        -o "$tree/out/$name.o" -c "$tree/src/engine/$name.cpp" 2>&1
}

compile Fine >/dev/null
[[ -f $tree/out/Fine.o ]]

for name in Climbing Absolute ThroughALink Indirect; do
    if output=$(compile $name) || [[ $output != *'outside src/engine/'*'src/util/Game.h'* ]]; then
        echo "$name.cpp: expected the wall to stop it, got: $output" >&2
        exit 1
    fi
    if [[ -e $tree/out/$name.o ]]; then
        echo "$name.cpp: the object of a file that broke the wall was left" >&2
        exit 1
    fi
done

# Without the list of opened files there is nothing to check, and that is no pass.
if output=$(bash "$wall" "$tree" "$tree/src/engine" "$compiler" -o "$tree/out/Bare.o" -c "$tree/src/engine/Fine.cpp" 2>&1); then
    echo "a compile without a dependency file passed the wall: $output" >&2
    exit 1
fi

[[ -n $ninja ]] || exit 0
commands=$("$ninja" -C "$build" -t commands engine | grep -- ' -c .*/src/engine/')
[[ -n $commands ]]
if unchecked=$(grep -v 'engine-wall\.sh' <<<"$commands"); then
    echo "engine files compiled without the wall: $unchecked" >&2
    exit 1
fi
