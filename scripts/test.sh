#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Each GUI test
# program starts an X server of its own (Xvfb), with or without a desktop.
# ROVAK_CTEST_ARGS adds arguments for ctest (-j4, say).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
dir="${ROVAK_BUILD_DIR:-build}"
scripts/build.sh "$dir" "$@"
export NO_AT_BRIDGE=1
cd "$dir"
ctest --output-on-failure ${ROVAK_CTEST_ARGS:-}
