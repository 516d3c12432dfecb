#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. The GUI tests need a
# display: without one they run under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
dir="${ROVAK_BUILD_DIR:-build}"
scripts/build.sh "$dir" "$@"
export NO_AT_BRIDGE=1
cd "$dir"
if [ -n "${DISPLAY:-}" ]; then
  ctest --output-on-failure
else
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure
fi
