#!/usr/bin/env bash
# Installs what the browser test and the web benchmark need: Debian's
# chromium, node and npm, and puppeteer-core and axe-core from the lock file
# (npm ci, again only when the lock file changed).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
packages=(chromium)
# A node from elsewhere (NodeSource's nodejs) brings its own npm, which
# Debian's npm package would conflict with.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
"$here/../../scripts/setup-packages.sh" "${packages[@]}"
if [ ! -f "$here/node_modules/.package-lock.json" ] || \
   [ "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]; then
    (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi
