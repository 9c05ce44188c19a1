#!/usr/bin/env bash
# The house's floors: which folder of src/ may include which. Each folder
# names the folders it stands on; it may include its own headers and those
# of every folder below it, and nothing else. The build runs this check (the
# target check_layers), so an include that runs up a floor, or across from
# one platform folder into another that it does not stand on, stops the
# build with the file and the line. The include roots (src/CMakeLists.txt)
# refuse most of these at compile time too; this check also catches a
# header no file compiles yet, and says which rule it breaks.
# Usage: scripts/check-layers.sh [SRC_FOLDER]   (exit 1 when a rule is broken)
set -uo pipefail
src="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"

# folder: the folders it stands on (the ones below follow from these)
declare -A below=(
    [console]=""
    [lang]=""
    [play]="console lang"
    [world]="play"
    [finale]="play"
    [actions]="world finale"
    [saves]="world"
    [shell]="actions saves world"
    [web]="shell"
    [platform/system]=""
    [platform/speaker]=""
    [platform/terminal]="console lang platform/system platform/speaker"
    [platform/plain]="console lang platform/system platform/speaker"
    [platform/program]="shell platform/terminal platform/plain platform/system platform/speaker"
)

# Every folder a folder may see: itself and all below it.
Reach() {
    local seen=" $1 " queue=($1) next folder
    while ((${#queue[@]})); do
        folder=${queue[0]}
        queue=("${queue[@]:1}")
        for next in ${below[$folder]}; do
            [[ $seen == *" $next "* ]] && continue
            seen+="$next "
            queue+=("$next")
        done
    done
    echo "$seen"
}

status=0
for folder in "${!below[@]}"; do
    [ -d "$src/$folder" ] || continue
    reach=$(Reach "$folder")
    while IFS=: read -r file line text; do
        included=${text#*\"}
        included=${included%\"*}
        target=${included%/*}
        # A platform header names its folder as platform/NAME.
        [[ $target == platform/*/* ]] && target=$(echo "$target" | cut -d/ -f1-2)
        [[ $target == */* && $target != platform/* ]] && target=${target%%/*}
        [[ $included != */* ]] && continue  # a header beside the file
        if [[ $reach != *" $target "* ]]; then
            echo "${file#"$src"/}:$line: $folder may not include \"$included\" ($folder stands on: ${below[$folder]:-nothing})" >&2
            status=1
        fi
    done < <(grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$src/$folder"/*.cpp "$src/$folder"/*.h 2>/dev/null)
done
exit $status
