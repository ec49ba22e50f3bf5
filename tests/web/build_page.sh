#!/usr/bin/env bash
# Builds the web page for the browser test (scripts/web.sh), or skips (exit 77) where the machine
# has no emscripten, with a line that says so.
set -euo pipefail
if ! command -v emcmake >/dev/null 2>&1; then
  echo "SKIPPED: no emscripten (Debian package emscripten; scripts/setup.sh installs it): the page is not built"
  exit 77
fi
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
TESSELLIA_WEB_BUILD_DIR="$1" bash "$root/scripts/web.sh"
