#!/bin/bash
# Usage: run.sh [SECONDS]
# Builds the fuzzer of the save file and runs it on one core, for ten minutes unless told otherwise.
# Needs the [fuzz] packages. The corpus grows in build/fuzz/corpus, and an input that fails lands in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset fuzz
cmake --build --preset fuzz
cd build/fuzz
mkdir -p corpus
exec ./save-fuzzer --seeds=corpus -max_total_time="${1:-600}" -max_len=200000 -timeout=30 corpus
