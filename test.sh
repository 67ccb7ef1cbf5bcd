#!/bin/bash
# Usage: test.sh [release|sanitize] [CTEST OPTION]...
# Installs what is missing, builds everything and runs the tests. It needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ ${1-} == release || ${1-} == sanitize ]]; then
    preset=$1
    shift
fi

tools/install-packages.sh play test
cmake --preset "$preset" -DBOSUNVALE_TESTS=ON --log-level=WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
