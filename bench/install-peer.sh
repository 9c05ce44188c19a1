#!/usr/bin/env bash
# Installs the roguelike the benchmark measures the game beside (Debian's
# nethack-console, /usr/games/nethack), with apt-get through the same script
# as the build's packages. For the benchmark only: no test needs it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
exec "$here/scripts/setup-packages.sh" nethack-console
