#!/bin/bash
# Usage: run-host.sh JDK_BIN BUILD_DIR WithHostClasses|WithoutHostClasses
# Plays the game in a real JVM that checks every JNI call.
set -euo pipefail
jdk=$1 build=$2
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sources=("$here"/host/*.java)
receivers=false
if [[ $3 == WithHostClasses ]]; then
    sources+=("$here"/receivers/*.java)
    receivers=true
fi
"$jdk/javac" -d "$work" "${sources[@]}"

# The host names this folder in a Java string; the save lands here only if that is converted properly.
saves="$work/é島🦜"
mkdir "$saves"
SDL_AUDIODRIVER=dummy "$jdk/java" -Xcheck:jni -XX:ErrorFile="$work/crash.log" -Djava.library.path="$build" -cp "$work" \
    org.bosunvale.TestHost "$build" "$work" $receivers 2>&1 | tee "$work/log"

if grep -qiE 'warning|error' "$work/log"; then
    echo "The run was not clean." >&2
    exit 1
fi
[[ -s $saves/pirateSave.bin ]] || { echo "No game was saved." >&2; exit 1; }
