#!/usr/bin/env bash
# Builds the web edition and prints its figures (page weight, load to title,
# idle task time) with their goals.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/build-web.sh" "$here/build/web"
"$here/tests/web/install.sh"
exec node "$here/bench/web_bench.mjs" "$here/build/web"
