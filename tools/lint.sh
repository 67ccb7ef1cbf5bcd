#!/bin/bash
# Usage: [JOBS=N] lint.sh [FILE.cpp]...
# Runs the checks of .clang-tidy over these sources, or over all of src/ and tools/, which takes some minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh play lint
[[ -f build/release/compile_commands.json ]] || cmake --preset release -DBOSUNVALE_TESTS=OFF --log-level=WARNING

sources=("$@")
((${#sources[@]} > 0)) || mapfile -t sources < <(find src tools -name '*.cpp' | sort)

# The commands are GCC's, with warning options that clang does not know.
printf '%s\0' "${sources[@]}" |
    xargs -0 -n 1 -P "${JOBS:-3}" clang-tidy-16 -p build/release --quiet --extra-arg=-Wno-unknown-warning-option \
        2> >(grep -v ' generated\.$' >&2)
echo "No findings in ${#sources[@]} files."
