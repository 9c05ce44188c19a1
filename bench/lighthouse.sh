#!/usr/bin/env bash
# Lighthouse's scores of the web edition on mobile and desktop (performance,
# accessibility, best practices, and the layout shift), against Debian's
# chromium and the page served on a free localhost port. Lighthouse comes
# from npm into a temporary folder, left out of the repository.
# Usage: bench/lighthouse.sh [SITE_FOLDER], default build/web (built first).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
site="$(realpath -m "${1:-$here/build/web}")"
[ $# -gt 0 ] || "$here/scripts/build-web.sh" "$site"
"$here/tests/web/install.sh"
tools="$(mktemp -d "${TMPDIR:-/tmp}/tarven-lighthouse-XXXXXX")"
trap 'kill "${server:-}" 2>/dev/null || true; rm -rf "$tools"' EXIT
(cd "$tools" && npm init -y >/dev/null && npm install --no-audit --no-fund --loglevel=error lighthouse >/dev/null)
node -e "import('$here/src/web/serve.mjs').then(async (m) => { const s = await m.Serve('$site', 0);
  console.log(s.address().port); })" > "$tools/port" &
server=$!
for _ in $(seq 50); do [ -s "$tools/port" ] && break; sleep 0.1; done
url="http://127.0.0.1:$(cat "$tools/port")/"
for form in mobile desktop; do
    preset=()
    [ "$form" = desktop ] && preset=(--preset=desktop)
    CHROME_PATH="${CHROMIUM:-/usr/bin/chromium}" "$tools/node_modules/.bin/lighthouse" "$url" "${preset[@]}" --quiet \
        --chrome-flags="--headless --no-sandbox --disable-gpu" --output=json --output-path="$tools/$form.json" >/dev/null
    node -e "
      const r = require('$tools/$form.json'), c = r.categories, a = r.audits;
      console.log('$form: ' + ['performance', 'accessibility', 'best-practices'].map((k) => k + ' ' + Math.round(c[k].score * 100)).join(', ') +
                  ', CLS ' + a['cumulative-layout-shift'].numericValue.toFixed(3) +
                  '   (goals: accessibility and best practices 100, performance 95 or more, CLS 0.05 or less)');"
done
