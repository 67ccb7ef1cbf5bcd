#!/bin/bash
# Usage: engine-wall.sh SOURCE_DIR ENGINE_DIR COMPILER ARGUMENT...
# The launcher of every engine compile: it compiles, then reads the dependency file that the compiler wrote (-MF), and
# fails the compile when any file that the compiler opened lies in the source tree outside ENGINE_DIR. The paths are
# resolved as the system resolves them, so neither "../", nor an absolute path, nor a link gets a game header in.
set -uo pipefail

sources=$(realpath -e "$1") && engine=$(realpath -e "$2") || exit
shift 2

"$@" || exit

depfile='' object=''
while (($# > 0)); do
    case $1 in
        -MF) depfile=${2-} && shift ;;
        -MF*) depfile=${1#-MF} ;;
        -o) object=${2-} && shift ;;
    esac
    shift
done
fail() {
    echo "$*" >&2
    # An object that broke the wall must not be taken as built.
    [[ -n $object ]] && rm -f -- "$object"
    [[ -n $depfile ]] && rm -f -- "$depfile"
    exit 1
}
[[ -n $depfile && -f $depfile ]] || fail "error: the engine's wall needs the compiler's dependency file (-MD -MF)"

# "object: file file \<newline> file ...", where a blank inside a name has a backslash before it.
mapfile -t opened < <(sed -z -e 's/\\\n/ /g' -e 's/^[^:]*: //' "$depfile" |
    sed -z -e 's/\\ /\x01/g' | tr -s ' \n\t' '\n' | tr '\001' ' ' | sed '/^$/d')
((${#opened[@]} > 0)) || fail "error: $depfile names no files"

mapfile -d '' -t resolved < <(realpath -z -m -- "${opened[@]}")
((${#resolved[@]} == ${#opened[@]})) || fail "error: the files named in $depfile cannot be resolved"
breaches=()
for i in "${!opened[@]}"; do
    file=${opened[i]} real=${resolved[i]}
    if [[ $real == "$sources"/* && $real != "$engine"/* ]]; then
        breaches+=("  ${real#"$sources"/}$([[ $file != "$real" ]] && echo " (reached as $file)")")
    fi
done
if ((${#breaches[@]} > 0)); then
    fail "error: the engine includes files outside ${engine#"$sources"/}/, and it must know nothing of the game:
$(printf '%s\n' "${breaches[@]}")"
fi
