#!/usr/bin/env bash
# Lists the C++ files that clang-format (the version Debian ships:
# clang-format 14) would change under .clang-format, and exits 1 when there
# is any. Nothing is rewritten; `clang-format -i FILE` formats a file.
# Usage: scripts/check-format.sh [FILE...]   (default: every .cpp and .h of
#        src/, tests/, bench/ and fuzz/ that git knows)
set -uo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
formatter=${CLANG_FORMAT:-clang-format}
if ! command -v "$formatter" >/dev/null; then
    echo "check-format: $formatter is not installed (apt-get install clang-format)" >&2
    exit 2
fi
if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
        'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
fi
changed=0
for file in "${files[@]}"; do
    if ! "$formatter" --style=file "$file" | cmp -s - "$file"; then
        echo "$file"
        changed=$((changed + 1))
    fi
done
if [ $changed -gt 0 ]; then
    echo "check-format: clang-format would change $changed of ${#files[@]} files (clang-format -i FILE...)" >&2
    exit 1
fi
exit 0
